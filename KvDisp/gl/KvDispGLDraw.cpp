// CKvDispGL: the primitives.  Each Draw slot wraps its V_GL slot in the
// item's display list; polylines become line strips broken at pen-up
// vertices, filled polygons and circles go through the GLU tessellator
// (alpha blended, or exclusive-or for items being edited), arcs are strips in
// 10-degree steps, and symbols call their definition's list inside the
// symbol's transform.
#include "KvDispGL.h"

#include "KvDispGLRecord_p.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "kvmsgbox.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr int kCirclePoints = 36;
constexpr int kArcStep = 10;

// What the tessellator callbacks share: the vertices made by combining, and
// the recorder the triangles go to (null: to OpenGL).
struct TessData
{
    std::vector<std::unique_ptr<std::array<double, 3>>> combined;
    CKvGLRecorder* recorder = nullptr;
};

void TessBegin(GLenum type, void* polygonData)
{
    if (CKvGLRecorder* recorder = static_cast<TessData*>(polygonData)->recorder)
        recorder->Begin(type);
    else
        glBegin(type);
}

void TessVertex(void* vertex, void* polygonData)
{
    const double* v = static_cast<const double*>(vertex);
    if (CKvGLRecorder* recorder = static_cast<TessData*>(polygonData)->recorder)
        recorder->Vertex(v[0], v[1]);
    else
        glVertex2d(v[0], v[1]);
}

void TessEnd(void* polygonData)
{
    if (CKvGLRecorder* recorder = static_cast<TessData*>(polygonData)->recorder)
        recorder->End();
    else
        glEnd();
}

void TessError(GLenum code)
{
    const GLubyte* text = gluErrorString(code);
    KvShowMessage(text ? reinterpret_cast<const char*>(text) : "", "polygon", KV_MB_OK);
}

void TessCombine(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4], void** out, void* polygonData)
{
    auto* data = static_cast<TessData*>(polygonData);
    data->combined.push_back(std::make_unique<std::array<double, 3>>(
        std::array<double, 3>{coords[0], coords[1], coords[2]}));
    *out = data->combined.back()->data();
}

} // namespace

// ---------------------------------------------------------------------------
// List wrappers

template <class Item>
void CKvDispGL::CompileItem(Item& item, void (CKvDispGL::*draw)(Item&))
{
    GLNewList(item);
    (this->*draw)(item);
    GLEndList(item);
    if (!m_bDrawAgain)
        return;
    GLNewList(item);
    (this->*draw)(item);
    GLEndList(item);
}

void CKvDispGL::DrawGroup(CKvDispGroup& group)
{
    CompileItem(group, &CKvDispGL::V_GLGroup);
}

void CKvDispGL::DrawCircle(CKvDispCircle& circle)
{
    CompileItem(circle, &CKvDispGL::V_GLCircle);
}

void CKvDispGL::DrawPolyLine(CKvDispPolyLine& polyline)
{
    CompileItem(polyline, &CKvDispGL::V_GLPolyline);
}

void CKvDispGL::DrawPolygon(CKvDispPolygon& polygon)
{
    CompileItem(polygon, &CKvDispGL::V_GLPolygon);
}

void CKvDispGL::DrawText(CKvDispText& text)
{
    CompileItem(text, &CKvDispGL::V_GLText);
}

void CKvDispGL::DrawArc(CKvDispArc& arc)
{
    CompileItem(arc, &CKvDispGL::V_GLArc);
}

void CKvDispGL::DrawSymbol(CKvDispSymbols& symbol)
{
    CompileItem(symbol, &CKvDispGL::V_GLSymbol);
}

void CKvDispGL::V_GLGroup(CKvDispGroup& group)
{
    // the base's member walk; members carry pick id -1 and compile into
    // the group's list
    CKvDisplayContext::DrawGroup(group);
}

// ---------------------------------------------------------------------------
// Vertices and strips

void CKvDispGL::V_GLVertice(CKvDispPoint& point)
{
    if (CKvGLRecorder* recorder = Recorder())
        recorder->Vertex(static_cast<GLfloat>(point.GetX()), static_cast<GLfloat>(point.GetY()));
    else
        glVertex2f(static_cast<GLfloat>(point.GetX()), static_cast<GLfloat>(point.GetY()));
}

void CKvDispGL::V_GLBegin()
{
    if (CKvGLRecorder* recorder = Recorder())
        recorder->Begin(GL_LINE_STRIP);
    else
        glBegin(GL_LINE_STRIP);
}

void CKvDispGL::V_GLEnd()
{
    if (CKvGLRecorder* recorder = Recorder())
        recorder->End();
    else
        glEnd();
}

void CKvDispGL::V_GLPolyline(CKvDispPolyLine& polyline)
{
    GLSetColor(polyline);
    GLSetLineWidth(polyline);
    // A solid line's list leaves stippling off before its vertices and
    // changes no state after them, which Mesa compiles much faster.
    const bool stippled = m_bSymbolCompile || GLSetLineType(polyline);

    std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    const size_t n = vertices.size();
    V_GLBegin();
    for (size_t i = 0; i < n; ++i) {
        if (i == 0) {
            // a strip of one point draws nothing
            if (n > 1 && vertices[1].GetDown())
                V_GLVertice(vertices[0]);
            continue;
        }
        if (!vertices[i].GetDown()) {
            V_GLEnd();
            V_GLBegin();
            if (i + 1 == n)
                continue; // a pen-up last vertex starts nothing
        }
        V_GLVertice(vertices[i]);
    }
    V_GLEnd();
    if (stippled)
        StippleOff();
}

// ---------------------------------------------------------------------------
// Polygons

void CKvDispGL::V_GLPolygon(CKvDispPolygon& polygon)
{
    GLSetColor(polygon);
    GLSetLineWidth(polygon);
    GLSetFillColor(polygon);
    if (!polygon.GetFill()) {
        V_GLPolyline(polygon);
        return;
    }
    const std::vector<CKvDispPoint>& vertices = polygon.GetVertices();
    const int n = static_cast<int>(vertices.size());
    if (n > LARGE_POLYGON)
        CKvLog::Output("Polygon is too large", KVLOG_DEBUG, false);
    if (n == 0) {
        CKvLog::Output("Vertice = 0 ", KVLOG_DEBUG, false);
        return;
    }
    std::vector<double> points;
    points.reserve(static_cast<size_t>(n) * 3);
    for (const CKvDispPoint& p : vertices) {
        points.push_back(p.GetX());
        points.push_back(p.GetY());
        points.push_back(p.GetZ());
    }
    DrawTessPolygon(points.data(), n, polygon.IsCustomCode('c') ? 1 : 0);
}

int CKvDispGL::DrawTessPolygon(const double* points, int count, int mode)
{
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        KvShowMessage("Create Tessalate Polygon failed", "polygon", KV_MB_OK);
        return 0;
    }
    // the tessellator keeps pointers to its vertices: z is dropped
    std::vector<std::array<double, 3>> vertices;
    vertices.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (int i = 0; i < count; ++i)
        vertices.push_back({points[3 * i], points[3 * i + 1], 0.0});

    // a recorded item is never exclusive-or
    CKvGLRecorder* recorder = Recorder();
    if (mode == 1) {
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_XOR);
    } else if (recorder) {
        recorder->Blend(true);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(TessVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(TessEnd));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<_GLUfuncptr>(TessError));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(TessCombine));

    // the outline's last point repeats its first and is not passed
    TessData data;
    data.recorder = recorder;
    gluTessBeginPolygon(tess, &data);
    gluTessBeginContour(tess);
    for (int i = 0; i < count - 1; ++i)
        gluTessVertex(tess, vertices[static_cast<size_t>(i)].data(), vertices[static_cast<size_t>(i)].data());
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    if (mode != 0) {
        glFlush();
        glDisable(GL_COLOR_LOGIC_OP);
    } else if (recorder) {
        recorder->Blend(false);
    } else {
        glDisable(GL_BLEND);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Circles and arcs

void CKvDispGL::V_GLCircle(CKvDispCircle& circle)
{
    const CKvDispPoint& centre = circle.GetCenter();
    const double r = circle.GetRadius();
    GLSetColor(circle);
    GLSetLineWidth(circle);

    // 36 points every 10 degrees and the first again, which closes the
    // outline (the tessellator leaves the closing point out)
    std::vector<CKvDispPoint> points;
    points.reserve(kCirclePoints + 1);
    for (int i = 0; i <= kCirclePoints; ++i) {
        const double a = i / kDegreesPerRadian * 10.0;
        points.emplace_back(centre.GetX() + r * std::cos(a), centre.GetY() + r * std::sin(a), 0.0, true);
    }
    if (circle.GetFill()) {
        std::vector<double> coords;
        coords.reserve(points.size() * 3);
        for (const CKvDispPoint& p : points) {
            coords.push_back(p.GetX());
            coords.push_back(p.GetY());
            coords.push_back(0.0);
        }
        DrawTessPolygon(coords.data(), static_cast<int>(points.size()), 0);
        return;
    }
    V_GLBegin();
    for (CKvDispPoint& p : points)
        V_GLVertice(p);
    V_GLEnd();
}

void CKvDispGL::V_GLArc(CKvDispArc& arc)
{
    GLSetColor(arc);
    GLSetLineWidth(arc);
    V_GLBegin();
    const CKvDispPoint& origin = arc.GetCenter();
    const double r = arc.GetRadius();
    const int last = static_cast<int>(arc.GetEndAngle());
    for (int a = static_cast<int>(arc.GetStartAngle()); a <= last; a += kArcStep) {
        CKvDispPoint p(origin.GetX() + r * std::cos(a / kDegreesPerRadian),
                       origin.GetY() + r * std::sin(a / kDegreesPerRadian), 0.0, true);
        V_GLVertice(p);
    }
    V_GLEnd();
}

// ---------------------------------------------------------------------------
// Symbols

namespace {

// Definitions drawn member by member rather than through their list.
bool DrawsMemberByMember(int n)
{
    return (n >= 23 && n <= 26) || (n >= 500 && n <= 501) || (n >= 600 && n <= 799) || n >= 1000;
}

void SymbolTransform(const CKvDispSymbols& symbol, CKvGLRecorder* recorder)
{
    const CKvDispPoint& c = symbol.GetCenter();
    const GLfloat scale = static_cast<GLfloat>(symbol.GetScale());
    if (recorder) {
        recorder->Translate(static_cast<GLfloat>(c.GetX()), static_cast<GLfloat>(c.GetY()));
        recorder->Scale(scale, scale);
        recorder->Rotate(static_cast<GLfloat>(symbol.GetDegree()));
        return;
    }
    glTranslatef(static_cast<GLfloat>(c.GetX()), static_cast<GLfloat>(c.GetY()), static_cast<GLfloat>(c.GetZ()));
    glScalef(scale, scale, 1.0f);
    glRotatef(static_cast<GLfloat>(symbol.GetDegree()), 0.0f, 0.0f, 1.0f);
}

} // namespace

void CKvDispGL::StippleOff()
{
    if (CKvGLRecorder* recorder = Recorder())
        recorder->Stipple(0xFFFF);
    else
        glDisable(GL_LINE_STIPPLE);
}

void CKvDispGL::PushTransform()
{
    if (CKvGLRecorder* recorder = Recorder())
        recorder->Push();
    else
        glPushMatrix();
}

void CKvDispGL::PopTransform()
{
    if (CKvGLRecorder* recorder = Recorder())
        recorder->Pop();
    else
        glPopMatrix();
}

void CKvDispGL::V_GLSymbol(CKvDispSymbols& symbol)
{
    CKvGLRecorder* recorder = Recorder();
    if (!m_bSymbolListsBuilt && !recorder) {
        CreateSymbolDisplayList();
        m_bSymbolListsBuilt = true;
    }
    const int n = symbol.GetSymbolNum();
    if (DrawsMemberByMember(n)) {
        if (KvDispItemList* members = CKvDispSymbols::S_GetItemList(n)) {
            for (CKvDisplayItem* member : *members) {
                if (!member || !member->GetVisibility())
                    continue;
                PushTransform();
                SymbolTransform(symbol, recorder);
                DrawDispItem(member);
                PopTransform();
            }
        }
        m_bSymbolCompile = false;
        return;
    }
    PushTransform();
    GLSetColor(symbol);
    GLSetLineWidth(symbol);
    GLSetLineType(symbol);
    SymbolTransform(symbol, recorder);
    if (recorder)
        DrawDefinition(n);
    else
        glCallList(SYMBOL_LIST_BASE + static_cast<unsigned>(n));
    PopTransform();
    // the symbol's line type stays with the symbol, not with what follows
    StippleOff();
}

void CKvDispGL::DrawDefinitionMembers(int n)
{
    KvDispItemList* members = CKvDispSymbols::S_GetItemList(n);
    if (!members)
        return;
    for (CKvDisplayItem* member : *members) {
        if (!member || !member->GetVisibility())
            continue;
        PushTransform();
        DrawDispItem(member);
        PopTransform();
    }
}

// What the definition's list holds (see CreateSymbolDisplayList), recorded.
void CKvDispGL::DrawDefinition(int n)
{
    if (!glIsList(SYMBOL_LIST_BASE + static_cast<unsigned>(n)))
        return;
    const bool compiling = m_bSymbolCompile;
    m_bSymbolCompile = true;
    DrawDefinitionMembers(n);
    m_bSymbolCompile = compiling;
}

// ---------------------------------------------------------------------------
// The editor's immediate drawing

void CKvDispGL::V_OnTempPolygon(CKvDispPolygon& polygon)
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    GLSetColor(polygon);
    GLSetLineWidth(polygon);
    GLSetFillColor(polygon);
    glBegin(GL_POLYGON);
    for (const CKvDispPoint& p : polygon.GetVertices())
        glVertex2d(p.GetX(), p.GetY());
    V_GLEnd();
}

void CKvDispGL::V_OnTempSymbols(CKvDispSymbols& symbol)
{
    KvDispItemList* members = CKvDispSymbols::S_GetItemList(symbol.GetSymbolNum());
    if (!members)
        return;
    for (CKvDisplayItem* member : *members) {
        if (!member || !member->GetVisibility())
            continue;
        glPushMatrix();
        SymbolTransform(symbol, nullptr);
        if (member->GetDispType() == KV_DISP_POLYGON)
            V_OnTempPolygon(*static_cast<CKvDispPolygon*>(member));
        else
            DrawDispItem(member);
        glPopMatrix();
    }
}
