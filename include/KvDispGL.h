// CKvDispGL: the display context that puts the display model on a window
// through OpenGL (immediate mode with the compatibility profile).  Drawing is
// two-phase: drawing an item compiles it into a display list named by its
// pick id (nothing reaches the screen); a refresh sets the view (SetView:
// clear and orthographic projection) and replays the lists (Redraw), and
// Render presents the picture.  An item whose pick id is -1 (group members,
// symbol members, the editor's temporary items) opens no list: its commands
// run at once or go into the list being compiled.  The items a culture list
// draws in one go are kept together instead, a run (BeginBatch to EndBatch)
// at a time: recorded as vertex arrays (texts, symbols and their transforms
// applied), drawn with a call per stretch of one pen, or, in a context that
// does not record, as one shared list, each item's commands after a
// glLoadName of its pick id.
//
// Display-list numbers: an item's list is its pick id (above 10000), symbol
// definition n's list 2000 + n, the stroke glyph of character c 4000 + c,
// shared lists from 2^31.
// Text (stroke glyph lists and outline fonts) lives in KvDispGLText.cpp;
// the 3-D context (KvDispGL3D.h) and the pick context (KvDispPickGL.h)
// derive from this one.
#pragma once

#include "KvDispListContext.h"
#include "KvDisplayContext.h"
#include "KvDispTypes.h"

#include <memory>
#include <string>
#include <vector>

class CKvGLDevice;
class CKvGLArrayPass;
class CKvGLRecorder;
class CKvGLOutlineFont;
class QOpenGLContext;
struct T_KV_GL_EXTENT;
struct T_KV_GL_BATCH;

class CKvDispGL : public CKvDisplayContext, public CKvDispListContext
{
public:
    static constexpr unsigned SYMBOL_LIST_BASE = 2000;
    static constexpr unsigned CHAR_LIST_BASE = 4000;
    static constexpr int CHAR_LIST_COUNT = 178;
    static constexpr int BRIGHTNESS_COUNT = 10;
    // Filled polygons with more vertices are logged as too large.
    static constexpr int LARGE_POLYGON = 300;

    // Context kind 2 (OpenGL), OpenGL flag on; resets the font index to the
    // stroke font.
    CKvDispGL();
    // Deletes the outline font; the rendering context is released by Destroy.
    ~CKvDispGL() override;

    // Slots of the base, in slot order.
    void DrawGroup(CKvDispGroup& group) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;
    // Viewport, clear to the background colour, orthographic projection of
    // the two corners into the model-view matrix.
    void SetView(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) override;
    // Stored only; drawing does not apply them.
    void SetTransLate(double x, double y, double z) override;
    void SetRotate(double x, double y, double z) override;
    // 0 keeps the current font; 1 to 9 build the outline font of that face.
    void SetFontIndex(int index) override;

    // Slots added by this context.
    // Compiles the 178 stroke glyph lists and, for a font index above 0,
    // builds the outline font.
    virtual void CreateCharDisplayList();
    // Immediate filled polygon and symbol for the editor.
    virtual void V_OnTempPolygon(CKvDispPolygon& polygon);
    virtual void V_OnTempSymbols(CKvDispSymbols& symbol);

protected:
    virtual void V_GLSymbol(CKvDispSymbols& symbol);
    virtual void V_GLArc(CKvDispArc& arc);
    virtual void V_GLGroup(CKvDispGroup& group);
    virtual void V_GLCircle(CKvDispCircle& circle);
    virtual void V_GLPolyline(CKvDispPolyLine& polyline);
    virtual void V_GLPolygon(CKvDispPolygon& polygon);
    virtual void V_GLText(CKvDispText& text);
    virtual void V_GLStrokeText(CKvDispText& text);
    virtual void V_GLTrueTypeText(CKvDispText& text);
    virtual void V_GLVertice(CKvDispPoint& point);
    // Replays a list; false when it does not exist.
    virtual bool V_Redraw(unsigned list);
    // Replays a shared run of items; recorded runs in a row share the pass.
    virtual bool V_RedrawShared(const T_KV_GL_BATCH& batch, CKvGLArrayPass& pass);
    // Whether the context records shared runs as vertex arrays (else it
    // compiles them into shared lists).
    virtual bool V_RecordsShared() const { return true; }
    virtual void V_GLBegin();
    virtual void V_GLEnd();

public:
    // Sets the device's pixel format, makes and activates its rendering
    // context and compiles the glyph and symbol lists.  False, after a
    // message naming the failed step, when OpenGL cannot be had.
    bool Create(CKvGLDevice* device);
    // Makes this context's rendering context current unless it already is.
    void Start() override;
    // Start, present, and leave no context current; true.
    bool Render();
    // Releases the rendering context and with it every list.
    void Destroy();
    // Stores the pixel viewport; applied by the next SetView.
    bool Resize(double x, double y, double width, double height);
    void SetBKColor(KVColor colour) { m_eBKColor = colour; }
    KVColor GetBKColor() const { return m_eBKColor; }
    // Indexes 0 to 9 of the brightness table (1.0 down to 0.1).
    void SetBKBrightIndex(int index) { m_nBKBrightIndex = index; }
    void SetPFBrightIndex(int index) { m_nPFBrightIndex = index; }

    CKvGLDevice* GetDispContext() const { return m_pDevice; }
    void SetDispContext(CKvGLDevice* device) { m_pDevice = device; }
    QOpenGLContext* GetRenderContext() const { return m_pRenderContext; }
    void SetRenderContext(QOpenGLContext* context) { m_pRenderContext = context; }

    // Replays the list through V_Redraw (so the pick filter applies).
    void Redraw(unsigned list) override;
    // Deletes the item's list when there is one; true.
    bool DeleteDispItem(CKvDisplayItem* item) override;
    // Items drawn between these share display lists (see KvDispListContext.h).
    void BeginBatch() override;
    void EndBatch() override;
    bool ListsMatch(const std::vector<unsigned>& lists) const override;
    bool IsShared(unsigned list) const override;
    // Replays the items as planned for them (see CKvGLPlan): the recorded
    // runs that follow each other together.
    void RedrawItems(const std::vector<unsigned>& lists) override;
    // Compiles list 2000 + n of every defined symbol n.
    void CreateSymbolDisplayList();
    bool GetSymbolListsBuilt() const { return m_bSymbolListsBuilt; }

    // The process-wide text font index: 0 stroke font, 1 to 9 outline fonts.
    static int S_GetFontIndex() { return m_nFontIndex; }

    // The brightness of a table index (1.0 - 0.1 x index); indexes outside
    // 0 to 9 count as the nearest of them.
    static double S_Brightness(int index);

    // The colour drawn for `colour` against the background (99 is the
    // background itself; clashes with the background move to a neighbour).
    KVColor DispOverrideColor(KVColor colour) const;

protected:
    // Replays the items one by one, a shared run through V_RedrawShared in
    // place of its first item.
    void RedrawEach(const std::vector<unsigned>& lists);
    bool GLNewList(CKvDisplayItem& item);
    bool GLEndList(CKvDisplayItem& item);
    // GLNewList, the drawing slot and GLEndList, twice for an item whose
    // recording had to be dropped.
    template <class Item>
    void CompileItem(Item& item, void (CKvDispGL::*draw)(Item&));
    bool GLSetColor(CKvDisplayItem& item);
    bool GLSetLineWidth(CKvDisplayItem& item);
    // Stipples the line by its type; false for a solid line (stippling off).
    bool GLSetLineType(CKvDisplayItem& item);
    bool GLSetFillColor(CKvDisplayItem& item);
    bool GLGetRGBColor(int colour, float& red, float& green, float& blue);
    // Fills the outline (x, y, z triples; the last point repeats the first
    // and is not passed) through the GLU tessellator: mode 1 exclusive-or,
    // else alpha blending.  0 when no tessellator can be made, else 1.
    int DrawTessPolygon(const double* points, int count, int mode);
    // One stroke glyph as line strips, without a list call.
    void DrawStrokeFontLetter(char letter);
    // The recorder while an item is recorded into a shared run, else null.
    CKvGLRecorder* Recorder() const;
    // Stippling off, the matrix pushed and popped: recorded or in OpenGL.
    void StippleOff();
    void PushTransform();
    void PopTransform();
    // The visible members of definition n, each inside a pushed matrix.
    void DrawDefinitionMembers(int n);
    // The members of definition n as its list draws them.
    void DrawDefinition(int n);
    using CKvDisplayContext::DrawStrokeFontLetter;
    // Shows a failed set-up step: the device's reason under the caption.
    void ShowGLError(const char* caption) const;

    bool m_bSymbolCompile = false;   // CreateSymbolDisplayList is compiling
    bool m_bBatching = false;        // items go into the open shared list
    bool m_bItemShared = false;      // the item being compiled went there
    bool m_bDrawAgain = false;       // the item recorded last goes to a list of its own
    CKvGLDevice* m_pDevice = nullptr;          // not owned
    QOpenGLContext* m_pRenderContext = nullptr; // released by Destroy
    double m_dViewX = 0.0;           // pixel viewport set by Resize
    double m_dViewY = 0.0;
    double m_dViewWidth = 0.0;
    double m_dViewHeight = 0.0;
    bool m_bSymbolListsBuilt = false;
    KVColor m_eBKColor = 0;          // clear colour
    int m_nBKBrightIndex = 0;        // brightness of the clear colour
    int m_nPFBrightIndex = 3;        // alpha of blended polygon fills
    CKvGLOutlineFont* m_pOutlineFont = nullptr; // owned

    static int m_nFontIndex;

private:
    // Decodes a stroke glyph into line strips (shared by the glyph lists).
    void EmitStrokeGlyph(int code);
    // Whether the item's drawing can be recorded (not an outline-font text,
    // an exclusive-or fill or a group).
    bool IsRecordable(const CKvDisplayItem& item) const;
    // Ends the open shared run, when there is one.
    void CloseSharedRun();

    std::unique_ptr<CKvGLRecorder> m_pRecorder;
};
