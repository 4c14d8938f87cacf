// CKvDispGL: the life of the OpenGL display context (creation on a device,
// making it current, presenting, releasing), the view projection, colours,
// line widths and stipples, and the display lists of items and symbols.
// The primitives are drawn in KvDispGLDraw.cpp, texts in KvDispGLText.cpp.
#include "KvDispGL.h"

#include "KvDispGLDevice.h"
#include "KvDispGLExtent_p.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvGLOutlineFont.h"
#include "kvmsgbox.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <algorithm>
#include <string>

int CKvDispGL::m_nFontIndex = 0;

namespace {

constexpr double kColorScale = 0.00392156862745098; // 1 / 255
constexpr float kInactiveLine = 0.6f;
constexpr float kInactiveFill = 0.4f;
constexpr double kProjectionDepth = 99999997952.0;  // 1e11 as a float

// Stipple pattern of a line type (repeat factor 1).
GLushort StipplePattern(unsigned char type)
{
    switch (type) {
    case 1: return 0x00FF;
    case 2: return 0x0303;
    case 3: return 0x030F;
    case 4: return 0x891F;
    default: return 0xFFFF;
    }
}

// Lets an item's Update make an OpenGL context current.
void StartContext(CKvDisplayContext* context)
{
    if (auto* gl = dynamic_cast<CKvDispGL*>(context))
        gl->Start();
}

struct StarterInstaller
{
    StarterInstaller() { CKvDisplayItem::S_SetContextStarter(StartContext); }
} g_installStarter;

} // namespace

CKvDispGL::CKvDispGL() : m_pRecorder(std::make_unique<CKvGLRecorder>())
{
    m_eType = CTX_OPENGL;
    m_bOpenGL = true;
    m_nFontIndex = 0;
}

CKvDispGL::~CKvDispGL()
{
    delete m_pOutlineFont;
}

CKvGLRecorder* CKvDispGL::Recorder() const
{
    return m_pRecorder->IsOn() ? m_pRecorder.get() : nullptr;
}

double CKvDispGL::S_Brightness(int index)
{
    return 1.0 - 0.1 * std::clamp(index, 0, BRIGHTNESS_COUNT - 1);
}

// ---------------------------------------------------------------------------
// Life of the rendering context

void CKvDispGL::ShowGLError(const char* caption) const
{
    std::string text = m_pDevice ? m_pDevice->GetLastError() : std::string();
    if (text.empty())
        text = "OpenGL is not available on this display.";
    KvShowMessage(text.c_str(), caption, KV_MB_OK | KV_MB_ICONINFORMATION);
}

bool CKvDispGL::Create(CKvGLDevice* device)
{
    m_pDevice = device;
    const QSurfaceFormat format = CKvGLDevice::WindowFormat();
    if (!device || !device->ChoosePixelFormat(format)) {
        ShowGLError("Specify Device Context's Pixel Format");
        return false;
    }
    if (!device->SetPixelFormat(format)) {
        ShowGLError("Set Device Context's Pixel Format");
        return false;
    }
    m_pRenderContext = device->CreateRenderContext();
    if (!m_pRenderContext) {
        ShowGLError("Create OpenGL Rendering Context");
        return false;
    }
    if (!device->MakeCurrent(m_pRenderContext)) {
        ShowGLError("Make OpenGL Rendering Context Current");
        device->DeleteRenderContext(m_pRenderContext);
        m_pRenderContext = nullptr;
        return false;
    }
    CreateCharDisplayList();
    {
        // constructing a symbol loads the symbol files once per process
        CKvDispSymbols loader(CKvDispPoint(0.0, 0.0, 0.0, true), 26);
    }
    CreateSymbolDisplayList();
    m_bSymbolListsBuilt = true;
    return true;
}

void CKvDispGL::Start()
{
    if (!m_pDevice || !m_pRenderContext || m_pDevice->IsCurrent(m_pRenderContext))
        return;
    if (!m_pDevice->MakeCurrent(m_pRenderContext))
        ShowGLError("Make OpenGL Rendering Context Current");
}

bool CKvDispGL::Render()
{
    Start();
    if (m_pDevice) {
        m_pDevice->SwapBuffers();
        m_pDevice->DoneCurrent();
    }
    return true;
}

void CKvDispGL::Destroy()
{
    if (m_pOutlineFont) {
        // its lists live in the context going now
        Start();
        delete m_pOutlineFont;
        m_pOutlineFont = nullptr;
    }
    if (m_pDevice && m_pRenderContext)
        m_pDevice->DeleteRenderContext(m_pRenderContext);
    m_pRenderContext = nullptr;
    m_bSymbolListsBuilt = false;
}

bool CKvDispGL::Resize(double x, double y, double width, double height)
{
    m_dViewX = x;
    m_dViewY = y;
    m_dViewWidth = width;
    m_dViewHeight = height;
    return true;
}

void CKvDispGL::SetView(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    Start();
    glLoadIdentity();
    glViewport(static_cast<GLint>(m_dViewX), static_cast<GLint>(m_dViewY), static_cast<GLsizei>(m_dViewWidth),
               static_cast<GLsizei>(m_dViewHeight));
    float r = 0.0f, g = 0.0f, b = 0.0f;
    GLGetRGBColor(m_eBKColor, r, g, b);
    const float bright = static_cast<float>(S_Brightness(m_nBKBrightIndex));
    glClearColor(r * bright, g * bright, b * bright, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glOrtho(lowerLeft.GetX(), upperRight.GetX(), lowerLeft.GetY(), upperRight.GetY(), kProjectionDepth,
            -kProjectionDepth);
}

void CKvDispGL::SetTransLate(double x, double y, double z)
{
    m_dTranslate[0] = x;
    m_dTranslate[1] = y;
    m_dTranslate[2] = z;
}

void CKvDispGL::SetRotate(double x, double y, double z)
{
    m_dRotate[0] = x;
    m_dRotate[1] = y;
    m_dRotate[2] = z;
}

// ---------------------------------------------------------------------------
// Display lists

bool CKvDispGL::GLNewList(CKvDisplayItem& item)
{
    if (item.GetPickID() == static_cast<unsigned>(-1))
        return false;
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), true);
    // the box the item cannot leave, for picks
    T_KV_GL_EXTENT extent;
    const bool bounded = extents && CKvGLExtentTable::S_ItemExtent(item, extent);
    m_bItemShared = m_bBatching && extents;
    const bool record = m_bItemShared && V_RecordsShared();
    if (record && (m_bDrawAgain || !IsRecordable(item))) {
        // drawn from its own list, between runs
        CloseSharedRun();
        m_bItemShared = false;
    }
    if (m_bItemShared) {
        CKvGLBatchTable& batches = extents->Batches();
        if (batches.IsOpen() && !batches.Joins(item.GetPickID()))
            CloseSharedRun();
        if (!batches.IsOpen()) {
            const unsigned list = batches.Open(record);
            if (!record)
                glNewList(list, GL_COMPILE);
        }
        batches.Add(item.GetPickID(), bounded ? &extent : nullptr);
        extents->Remove(item.GetPickID());
        if (record) {
            m_pRecorder->Start(batches.OpenGeometry());
            return true;
        }
        // a selection pass names the hits of what follows by the item
        glLoadName(item.GetPickID());
        // Mesa replays a long run of items far faster when each starts with
        // a vertex flush; an empty push and pop of the current values is one
        glPushAttrib(GL_CURRENT_BIT);
        glPopAttrib();
        return true;
    }
    glNewList(item.GetPickID(), GL_COMPILE);
    if (extents) {
        extents->Batches().SetOwn(item.GetPickID());
        if (bounded)
            extents->Set(item.GetPickID(), extent);
        else
            extents->Remove(item.GetPickID());
    }
    return true;
}

bool CKvDispGL::GLEndList(CKvDisplayItem& item)
{
    if (item.GetPickID() == static_cast<unsigned>(-1))
        return false;
    // a shared list ends with its run
    if (!m_bItemShared)
        glEndList();
    m_bItemShared = false;
    m_bDrawAgain = false;
    if (!m_pRecorder->IsOn())
        return true;
    const bool degenerate = m_pRecorder->IsDegenerate();
    m_pRecorder->Stop();
    if (degenerate) {
        // its own list, drawn again, picks as it always did
        CKvGLBatchTable& batches = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false)->Batches();
        batches.OpenGeometry().DropItem();
        batches.DropLast();
        m_bDrawAgain = true;
    }
    return true;
}

bool CKvDispGL::IsRecordable(const CKvDisplayItem& item) const
{
    switch (item.GetDispType()) {
    case KV_DISP_POLYLINE:
    case KV_DISP_CIRCLE:
    case KV_DISP_ARC:
        return true;
    case KV_DISP_POLYGON: {
        const auto& polygon = static_cast<const CKvDispPolygon&>(item);
        return !(polygon.GetFill() && polygon.IsCustomCode('c'));
    }
    case KV_DISP_TEXT:
    case KV_DISP_SYMBOL:
        return m_nFontIndex == 0;
    default:
        return false;
    }
}

void CKvDispGL::CloseSharedRun()
{
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
    if (!extents || !extents->Batches().IsOpen())
        return;
    if (!extents->Batches().IsOpenRecorded())
        glEndList();
    extents->Batches().Close();
}

void CKvDispGL::BeginBatch()
{
    m_bBatching = true;
}

void CKvDispGL::EndBatch()
{
    m_bBatching = false;
    CloseSharedRun();
}

bool CKvDispGL::ListsMatch(const std::vector<unsigned>& lists) const
{
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
    if (!extents)
        return true;
    const CKvGLPlan* plan = extents->Batches().StandingPlan(lists);
    return plan ? plan->matched : extents->Batches().Matches(lists);
}

bool CKvDispGL::IsShared(unsigned list) const
{
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
    return extents && extents->Batches().IsShared(list);
}

void CKvDispGL::RedrawItems(const std::vector<unsigned>& lists)
{
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
    if (!extents) {
        RedrawEach(lists);
        return;
    }
    // the items' recorded runs drawn together, as made for the last redraw
    // while no table changed
    const CKvGLPlan& plan = extents->Batches().PlanFor(lists);
    CKvGLArrayPass pass;
    for (const CKvGLPlan::Step& step : plan.steps) {
        switch (step.kind) {
        case CKvGLPlan::kArrays:
            plan.geometries[step.geometry].Draw(pass);
            break;
        case CKvGLPlan::kSharedList:
            pass.End();
            glCallList(step.list);
            break;
        case CKvGLPlan::kOwnList:
            pass.End(); // a list sets what it needs of what the arrays leave
            V_Redraw(step.list);
            break;
        }
    }
}

void CKvDispGL::RedrawEach(const std::vector<unsigned>& lists)
{
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
    if (!extents) {
        for (unsigned list : lists)
            V_Redraw(list);
        return;
    }
    const CKvGLBatchTable& batches = extents->Batches();
    CKvGLArrayPass pass;
    for (unsigned list : lists) {
        bool own = true;
        if (const CKvGLBatchTable::Batch* batch = batches.HeadOf(list, own)) {
            V_RedrawShared(*batch, pass);
        } else if (own) {
            pass.End(); // a list sets what it needs of what the arrays leave
            V_Redraw(list);
        }
    }
}

bool CKvDispGL::V_Redraw(unsigned list)
{
    if (!glIsList(list))
        return false;
    glCallList(list);
    return true;
}

bool CKvDispGL::V_RedrawShared(const T_KV_GL_BATCH& batch, CKvGLArrayPass& pass)
{
    if (batch.Recorded()) {
        batch.geometry->Draw(pass);
        return true;
    }
    pass.End();
    glCallList(batch.list);
    return true;
}

void CKvDispGL::Redraw(unsigned list)
{
    V_Redraw(list);
}

bool CKvDispGL::DeleteDispItem(CKvDisplayItem* item)
{
    if (!item)
        return true;
    CKvGLExtentTable* extents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
    if (extents)
        extents->Batches().SetNone(item->GetPickID());
    if (glIsList(item->GetPickID())) {
        CKvGLBatchTable::S_Changed(); // a list of contexts that share lists went
        glDeleteLists(item->GetPickID(), 1);
        if (extents)
            extents->Remove(item->GetPickID());
    }
    return true;
}

void CKvDispGL::CreateSymbolDisplayList()
{
    m_bSymbolCompile = true;
    for (int number : CKvDispSymbols::S_GetSymbolNumList()) {
        glNewList(SYMBOL_LIST_BASE + static_cast<unsigned>(number), GL_COMPILE);
        DrawDefinitionMembers(number);
        glEndList();
    }
    m_bSymbolCompile = false;
}

// ---------------------------------------------------------------------------
// Colours and line attributes

bool CKvDispGL::GLGetRGBColor(int colour, float& red, float& green, float& blue)
{
    int r = 0, g = 0, b = 0;
    GetRGBColor(colour, r, g, b);
    red = static_cast<float>(r * kColorScale);
    green = static_cast<float>(g * kColorScale);
    blue = static_cast<float>(b * kColorScale);
    return true;
}

KVColor CKvDispGL::DispOverrideColor(KVColor colour) const
{
    const KVColor bg = m_eBKColor;
    const bool darkBg = bg == 8 || bg == 16;
    if (colour == KV_COLOR_ERASE)
        return bg;
    if (darkBg && (colour == 8 || colour == 16))
        return 0;
    if (darkBg && (colour == 3 || colour == 11))
        return 4;
    if ((bg == 0 || bg == 8) && (colour == 0 || colour == 8))
        return 8;
    if (colour == bg || bg == colour + 8 || bg == colour - 8)
        return colour + 1;
    return colour;
}

bool CKvDispGL::GLSetColor(CKvDisplayItem& item)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    GLGetRGBColor(DispOverrideColor(item.GetColor()), r, g, b);
    if (item.GetInActive()) {
        r *= kInactiveLine;
        g *= kInactiveLine;
        b *= kInactiveLine;
    }
    if (m_bSymbolCompile && item.GetDispType() != KV_DISP_SYMBOL)
        return false;
    const float bright = static_cast<float>(item.GetBrightness());
    if (CKvGLRecorder* recorder = Recorder())
        recorder->Color(r * bright, g * bright, b * bright, 1.0f);
    else
        glColor3f(r * bright, g * bright, b * bright);
    return true;
}

bool CKvDispGL::GLSetLineWidth(CKvDisplayItem& item)
{
    if (m_bSymbolCompile && item.GetDispType() != KV_DISP_SYMBOL)
        return false;
    const GLfloat width = static_cast<GLfloat>(item.GetLineWidth()) + 1.0f;
    if (CKvGLRecorder* recorder = Recorder())
        recorder->LineWidth(width);
    else
        glLineWidth(width);
    return true;
}

bool CKvDispGL::GLSetLineType(CKvDisplayItem& item)
{
    const GLushort pattern = StipplePattern(item.GetLineType());
    if (CKvGLRecorder* recorder = Recorder()) {
        recorder->Stipple(pattern);
        return pattern != 0xFFFF;
    }
    if (pattern == 0xFFFF) {
        // a solid line draws the same unstippled
        glDisable(GL_LINE_STIPPLE);
        return false;
    }
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, pattern);
    return true;
}

bool CKvDispGL::GLSetFillColor(CKvDisplayItem& item)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    GLGetRGBColor(DispOverrideColor(item.GetColor()), r, g, b);
    if (item.GetInActive()) {
        r *= kInactiveFill;
        g *= kInactiveFill;
        b *= kInactiveFill;
    }
    if (m_bSymbolCompile)
        return false;
    if (item.GetFillStyle() == FILL_STYLE_BLENDED) {
        const float bright = static_cast<float>(item.GetBrightness());
        const float alpha = static_cast<float>(S_Brightness(m_nPFBrightIndex));
        if (CKvGLRecorder* recorder = Recorder())
            recorder->Color(r * bright, g * bright, b * bright, alpha);
        else
            glColor4f(r * bright, g * bright, b * bright, alpha);
    }
    return true;
}
