// The map view: construction and destruction, the OpenGL context on the
// drawing window with its start-up settings, drawing, sizing, the drawing
// window's events and the small accessors.
#include "KvDispView.h"

#include "KvDbInfo.h"
#include "KvDispCustomExt.h"
#include "KvDispDoc.h"
#include "KvDispGL.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispMetaFile.h"
#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvLog.h"
#include "KvUvException.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvViewOverlay_p.h"
#include "kvkeys.h"
#include "kvmsgbox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPrinter>
#include <QTimer>
#include <QWheelEvent>

#include <cstring>

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

// Renderers that draw in software: the counterpart of the generic format.
bool IsSoftwareRenderer(const char* renderer)
{
    if (!renderer)
        return false;
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(renderer, name))
            return true;
    return false;
}

} // namespace

CKvDispView::CKvDispView(QWidget* parent)
    : CKvScrollView(parent)
{
    ResetZoom();
    m_pGL = new CKvDispGL();
    m_pCustom = new CKvDispCustomExt();
    // an edit of the drawing changes the document's map
    m_pCustom->SetEditHook([this] {
        if (CKvDispDoc* doc = GetDispDocument())
            doc->V_OnMapEdited();
    });
    m_pGLWidget = new CKvGLWidget();
    // a click gives the map the keys; Tab passes it by, as it shows no focus
    m_pGLWidget->setFocusPolicy(Qt::ClickFocus);
    m_pGLWidget->setMouseTracking(true);
    m_pGLWidget->installEventFilter(this);
    SetClientWidget(m_pGLWidget);
    m_pOverlay = new kvtemplate::ViewOverlay(m_pGLWidget);
    // connected first: the window may make its context as soon as it shows
    connect(m_pGLWidget, &CKvGLWidget::glReady, this, [this] { Drawn([this] { CreateGLContext(); }); });
    connect(m_pGLWidget, &CKvGLWidget::glResized, this,
            [this](int width, int height) { Drawn([this, width, height] { OnSize(width, height); }); });
    connect(m_pGLWidget, &CKvGLWidget::glPaint, this, [this] { Drawn([this] { OnDraw(); }); });
}

void CKvDispView::Drawn(const std::function<void()>& draw)
{
    try {
        draw();
        m_strDrawFailure.clear();
    } catch (const CKvUvException& e) {
        const std::string text = e.GetErrorMessage(false, false);
        if (text == m_strDrawFailure)
            return;
        m_strDrawFailure = text;
        CKvLog::Output(text, KVLOG_SYSTEM, true);
        // said after the paint, not inside it
        QTimer::singleShot(0, this, [text] { KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING); });
    }
}

CKvDispView::~CKvDispView()
{
    OnDestroy();
    CloseConverters();
    delete m_pGL;
    m_pGL = nullptr;
    if (m_pMetaFile) {
        m_pMetaFile->Quit();
        delete m_pMetaFile;
        m_pMetaFile = nullptr;
    }
    ClearPicked();
    m_vReportItems.clear();
    delete m_pCustom;
    m_pCustom = nullptr;
    m_dqZoomHistory.clear();
}

CKvDispDoc* CKvDispView::GetDispDocument() const
{
    return dynamic_cast<CKvDispDoc*>(GetDocument());
}

void CKvDispView::OnInitialUpdate()
{
    CKvScrollView::OnInitialUpdate();
    if (m_pGLWidget->context() && m_pGLWidget->isValid())
        CreateGLContext();

    // Start-up settings of the document's global settings.
    CKvDispDoc* doc = GetDispDocument();
    CKvSettings* global = doc ? doc->GetGlobalSettings() : nullptr;
    if (global) {
        const std::string user = CKvDbInfo::GetUsername() + "\\";
        int value = 0;
        if (global->GetInteger(user + KVS_BACKGRD_COLOR, value))
            m_pGL->SetBKColor(value);
        if (global->GetInteger(user + KVS_BACKGRD_BRIGHTNESS_INDEX, value) && value >= 0 && value <= 9)
            m_pGL->SetBKBrightIndex(value);
        if (global->GetInteger(user + KVS_POLYGONFILL_BRIGHTNESS_INDEX, value) && value >= 0 && value <= 9)
            m_pGL->SetPFBrightIndex(value);
        bool memory = true;
        global->GetBoolean(KVS_MEMORY_MANAGEMENT, memory);
        if (m_pMap)
            m_pMap->SetMemManage(memory);
        global->GetBoolean(KVS_UNIX_STYLE_PICK, m_bUnixStylePick);
        bool digitalTV = false;
        global->GetBoolean(KVS_DIGITAL_TV_OPTION, digitalTV);
        m_bDigitalTV = digitalTV;
    } else if (m_pMap) {
        m_pMap->SetMemManage(true);
    }
    SetFontSetting();
    // The editor draws on the drawing window, whose pixels its points are.
    m_pCustom->SetParent(m_pGLWidget);
    if (m_pMap)
        m_pCustom->SetMapRef(m_pMap);
}

void CKvDispView::CreateGLContext()
{
    if (m_bGLCreated)
        return;
    m_bGLCreated = m_pGL->Create(m_pGLWidget);
    if (!m_bGLCreated)
        return;
    if (m_pMap)
        m_pMap->SetContext(m_pGL);
    m_pGL->Resize(0, 0, m_pGLWidget->GetWidth(), m_pGLWidget->GetHeight());

    // The pixel format actually in use.  Qt's windows are true colour: no
    // palette is needed or built.  ("detected": the lines' old misspelling
    // mended.)
    m_pGL->Start();
    const char* renderer = nullptr;
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    if (IsSoftwareRenderer(renderer))
        CKvLog::Output("PFD_GENERIC_FORMAT detected.", KVLOG_SYSTEM);
    CKvLog::Output("PFD_SUPPORT_OPENGL detected.", KVLOG_SYSTEM);
    m_pGL->SetFontIndex(0);
    if (m_pMap) {
        m_pCustom->SetMapRef(m_pMap);
        // A redraw replays only what a full draw compiled: what was loaded
        // before the window had its context (the first template, a map
        // opened at start-up) is compiled now.
        m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    }
}

void CKvDispView::OnDestroy()
{
    if (m_bGLCreated) {
        if (m_pMap && m_pMap->GetContext() == m_pGL)
            m_pMap->SetContext(nullptr);
        m_pGL->Destroy();
        m_bGLCreated = false;
    }
}

void CKvDispView::OnUpdate(CView*, std::intptr_t, void*)
{
    // a redraw even when a presented picture waits to be shown: a full
    // draw just before (the map settings) only compiled the map
    m_pGLWidget->Redraw();
}

void CKvDispView::OnDraw()
{
    if (!m_pMap || !m_bGLCreated)
        return;
    CKvDisplayContext* previous = const_cast<CKvDisplayContext*>(m_pMap->GetContext());
    m_pMap->SetContext(m_pGL);
    m_pGL->Resize(0, 0, m_pGLWidget->GetWidth(), m_pGLWidget->GetHeight());
    m_pGL->Start();
    m_pMap->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures);
    m_pGL->Render();
    m_pCustom->SetScale(m_dScale);
    m_pCustom->V_ShowExtraGraphics();
    if (previous && previous->GetType() != CKvDisplayContext::CTX_OPENGL)
        m_pMap->SetContext(previous);
}

void CKvDispView::RedrawAll()
{
    if (!m_pMap)
        return;
    if (m_bGLCreated)
        m_pGL->Start();
    m_pMap->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures);
    if (m_bGLCreated)
        m_pGL->Render();
}

void CKvDispView::OnSize(int width, int height)
{
    m_pGL->Resize(0, 0, width, height);
    // A map shown whole is fitted again at each resize until it is zoomed or
    // scrolled, rather than keeping its scale and lower-left corner, which
    // cut it off on one side and left the other side of the view empty (a
    // window manager also sizes the maximised window only after it is shown).
    if (m_bFitOnResize && m_nZoomIndex == 0)
        FitMapIntoView();
    else
        UpdateView();
}

void CKvDispView::DrawItem(CKvDisplayItem* item)
{
    if (!m_bGLCreated || !item)
        return;
    m_pGL->Start();
    m_pGL->DrawDispItem(item);
    m_pGL->Render();
}

void CKvDispView::ConfigFont(CKvDisplayContext* context)
{
    CKvDispDoc* doc = GetDispDocument();
    if (!doc || !context || !doc->GetGlobalSettings())
        return;
    int font = 0;
    if (doc->GetGlobalSettings()->GetInteger(CKvDbInfo::GetUsername() + "\\" + KVS_FONT_USED, font))
        context->SetFontIndex(font);
}

void CKvDispView::SetFontSetting()
{
    CKvDispDoc* doc = GetDispDocument();
    if (!doc || !doc->GetSettingsMgr())
        return;
    for (int layer = 1; layer <= 99; ++layer)
        if (CKvSettings* settings = doc->GetSettingsMgr()->GetLayerSettings(static_cast<E_Layer>(layer)))
            settings->SetInteger(KVS_FONT_USED, 0);
}

bool CKvDispView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pGLWidget)
        return CKvScrollView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const kvui::MouseMessage message = kvui::MouseMessageFromEvent(event);
        const QPoint point(message.x, message.y);
        switch (message.message) {
        case WM_LBUTTONDOWN: OnLButtonDown(message.flags, point); break;
        case WM_LBUTTONUP: OnLButtonUp(message.flags, point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(message.flags, point); break;
        case WM_RBUTTONUP: OnRButtonUp(message.flags, point); break;
        case WM_MBUTTONDOWN: OnMButtonDown(message.flags, point); break;
        case WM_MBUTTONUP: OnMButtonUp(message.flags, point); break;
        case WM_MOUSEMOVE:
            OnSetCursor();
            OnMouseMove(message.flags, point);
            break;
        default: break;
        }
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const unsigned vk = static_cast<unsigned>(kvui::VirtualKeyFromEvent(key));
        const unsigned repeat = key->isAutoRepeat() ? 1u : 0u;
        if (event->type() == QEvent::KeyPress)
            OnKeyDown(vk, repeat, 0);
        else
            OnKeyUp(vk, repeat, 0);
        return false;
    }
    case QEvent::Enter:
        OnSetCursor();
        return false;
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    default:
        return CKvScrollView::eventFilter(watched, event);
    }
}

void CKvDispView::ClearPicked()
{
    for (CKvDispPickedItem* picked : m_vPicked) {
        delete picked->GetPickedItem();
        delete picked;
    }
    m_vPicked.clear();
}

bool CKvDispView::SaveUserGraphics(KvPendingPolyline pending)
{
    const bool saved = m_pCustom->SaveGraphics(pending);
    m_bEditMode = false;
    m_eEventMode = static_cast<KVEventMode>(EVENT_NONE);
    return saved;
}

bool CKvDispView::AddSpecialPolygon(const std::string& path)
{
    return m_pCustom->AddSpecialPolygon(path);
}

void CKvDispView::SetDigitalTVOption(bool on)
{
    m_bDigitalTV = on;
    CKvDispCustomExt::SetOpenGLoption(on);
}

void CKvDispView::OnUpdateCustomPan(QAction* ui)
{
    const bool on = (m_nPanFlags & PAN_ON) != 0;
    if (ui) {
        ui->setCheckable(true);
        ui->setChecked(on);
    }
    if (!on)
        m_nPanFlags &= ~static_cast<unsigned>(PAN_ANCHOR);
}
