// The drawing of a run of items kept as vertex arrays instead of a display
// list: what the items' OpenGL calls would have drawn (strips, fans and
// triangles with their colour, line width, stipple and blending), their
// transforms applied to the vertices.  A redraw draws it with one call per
// run of primitives that share their state; a selection pass draws it
// item by item, each after a glLoadName of its pick id, so that the hits are
// those of the items' own commands.
#pragma once

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <vector>

struct T_KV_GL_PEN
{
    GLfloat color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    GLfloat width = 1.0f;
    GLushort stipple = 0xFFFF; // solid: stippling off
    bool blend = false;        // alpha blending of fills
    GLfloat text = 0.0f;       // the height of the text these strokes draw, 0 for none

    bool operator==(const T_KV_GL_PEN& other) const;
    bool operator!=(const T_KV_GL_PEN& other) const { return !(*this == other); }
};

class CKvGLGeometry;

// Strokes drawn by the smooth-line rasterizer without blending: every pixel
// a stroke touches takes its colour, so that the short strokes of a small
// text (the flag of a 1, the ends of a W) do not drop out and leave glyphs
// that read as turned over.  Off restores the plain rasterizer.
void CKvGLSmoothStrokes(bool on);
// The screen pixels a unit upwards of the current transform spans.
double CKvGLPixelsPerUnit();
// Whether a text `pixels` high on the screen is drawn with smooth strokes:
// the sizes at which the plain rasterizer drops short strokes (a symbol's
// strokes too).  Texts under a pixel show nothing either way, larger ones
// keep their strokes, and smooth lines cost the software rasterizer much
// of a redraw.
bool CKvGLSmoothText(double pixels);

// The OpenGL state of a sequence of recorded runs drawn one after the
// other: vertex arrays on and the pen of the last primitive drawn, so that
// a run sets only what changes.  End (or going) leaves stippling, blending
// and line smoothing off and the colour and width as the last run's items
// left them.
class CKvGLArrayPass
{
public:
    CKvGLArrayPass() = default;
    CKvGLArrayPass(const CKvGLArrayPass&) = delete;
    CKvGLArrayPass& operator=(const CKvGLArrayPass&) = delete;
    ~CKvGLArrayPass() { End(); }

    // Points the arrays at the run's vertices, opening the pass first.
    void Use(const GLfloat* vertices, const T_KV_GL_PEN& last);
    // Sets what differs from the pen in force.
    void Apply(const T_KV_GL_PEN& pen);
    void End();

private:
    bool m_bOpen = false;
    bool m_bFresh = true; // no pen set yet
    bool m_bSmooth = false;
    double m_dPixelsPerUnit = 0.0; // of the run's transform, read at Use
    T_KV_GL_PEN m_current;
    T_KV_GL_PEN m_last;
};

class CKvGLGeometry
{
public:
    // The next item's primitives follow.
    void StartItem() { m_vecItemPrims.push_back(static_cast<uint32_t>(m_vecFirsts.size())); }
    // A primitive of `count` vertices, the last ones added, drawn with `pen`.
    void AddPrimitive(GLenum mode, GLsizei count, const T_KV_GL_PEN& pen);
    void AddVertex(GLfloat x, GLfloat y)
    {
        m_vecXY.push_back(x);
        m_vecXY.push_back(y);
    }
    GLsizei VertexCount() const { return static_cast<GLsizei>(m_vecXY.size() / 2); }
    // What the items leave current after them: the last colour and width set.
    void SetLast(const T_KV_GL_PEN& pen) { m_last = pen; }
    // Drops the last item's primitives.
    void DropItem();
    // Adds another geometry's primitives after these, as if recorded here:
    // a run that goes on with the same state as the last one joins it, so
    // that runs of many geometries are drawn in few calls (no selection).
    void Append(const CKvGLGeometry& other);
    // Frees the spare capacity once the run is complete.
    void Shrink();

    // Draws every primitive in the pass.
    void Draw(CKvGLArrayPass& pass) const;
    // The same item by item, item k after glLoadName(names[k]).
    void Select(CKvGLArrayPass& pass, const std::vector<unsigned>& names) const;

private:
    struct Run
    {
        T_KV_GL_PEN pen;
        GLenum mode = GL_LINE_STRIP;
        uint32_t first = 0; // its first primitive
        uint32_t count = 0; // primitives
    };

    // Rewrites a strip or fan that starts at vertex `start` as lines or
    // triangles (not a stippled strip); the vertices it has now.
    GLsizei ToList(GLenum& mode, GLsizei start, GLsizei count, const T_KV_GL_PEN& pen);
    // Draws primitives [from, to) of the run with its pen.
    void DrawPrimitives(const Run& run, uint32_t from, uint32_t to, CKvGLArrayPass& pass) const;

    std::vector<GLfloat> m_vecXY;
    std::vector<GLint> m_vecFirsts; // per primitive
    std::vector<GLsizei> m_vecCounts;
    std::vector<Run> m_vecRuns;
    std::vector<uint32_t> m_vecItemPrims; // each item's first primitive
    T_KV_GL_PEN m_last;
};

// A redraw of the items of a culture list (pick ids in drawing order) as
// the batch tables of the rendering contexts stood when it was made: the
// recorded runs that follow each other merged into one geometry, between
// the items drawn from lists of their own or shared lists.  It draws what
// replaying the items one by one draws, in the same order and state, in a
// few calls; any change of a table (CKvGLBatchTable::S_Changed) retires it.
struct CKvGLPlan
{
    enum Kind : uint8_t { kArrays, kSharedList, kOwnList };
    struct Step
    {
        Kind kind = kArrays;
        unsigned list = 0;     // the list of a shared run or of an item
        uint32_t geometry = 0; // kArrays: in `geometries`
    };

    std::vector<unsigned> pickIds; // the items it draws
    unsigned stamp = 0;            // the tables' stamp when it was made
    bool matched = false;          // the shared runs met whole then
    std::vector<Step> steps;
    std::vector<CKvGLGeometry> geometries;
};

// Turns the drawing calls of items into a CKvGLGeometry: the current pen,
// the open primitive and a 2-D transform with its stack (translations,
// turns about z and scales, as the matrix calls they stand for).
class CKvGLRecorder
{
public:
    // Records the next item into `geometry`, from the identity transform.
    void Start(CKvGLGeometry& geometry);
    // Ends the item.
    void Stop();
    bool IsOn() const { return m_pGeometry != nullptr; }
    // Whether the item drew a strip of one point or a fan of two, which
    // its own list gives selection hits for in ways arrays do not.
    bool IsDegenerate() const { return m_bDegenerate; }

    void Color(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
    void LineWidth(GLfloat width) { m_pen.width = width; }
    void Stipple(GLushort pattern) { m_pen.stipple = pattern; }
    void Blend(bool on) { m_pen.blend = on; }
    // The strokes that follow draw a text `height` high in the units of the
    // transform in force (a symbol's, say); 0: no text.
    void Text(double height) { m_pen.text = static_cast<GLfloat>(height * std::hypot(m_transform.c, m_transform.d)); }

    void Begin(GLenum mode);
    void Vertex(double x, double y);
    void End();

    void Push();
    void Pop();
    void Translate(double x, double y);
    void Rotate(double degrees);
    void Scale(double x, double y);

private:
    struct Affine
    {
        double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0; // x' = a x + c y + e, y' = b x + d y + f
    };

    CKvGLGeometry* m_pGeometry = nullptr;
    T_KV_GL_PEN m_pen;
    Affine m_transform;
    std::vector<Affine> m_vecStack;
    GLenum m_eMode = GL_LINE_STRIP;
    GLsizei m_nBegin = -1; // first vertex of the open primitive, -1 outside one
    bool m_bDegenerate = false;
};
