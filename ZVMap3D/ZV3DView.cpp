#include "ZV3DView.h"

#include "ZV3DDoc.h"
#include "ZV3DGeometry.h"

#include "KvDispCustom.h"
#include "KvDispGL3D.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilGeo.h"
#include "kvavi.h"
#include "kvkeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

constexpr KVCulture kZV3DAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

// The draw order of the 3-D map: water depth and tick marks last.
const int kZV3DDrawOrder[] = {2,  3,  4,  6,  7,  8,  13, 15, 16, 17, 18, 25, 26, 28, 30, 50, 51, 52, 53, 54, 60,
                              61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 90, 91, 92, 93, 94, 10, 31};

} // namespace

CZV3DView::CZV3DView(QWidget* parent) : CZVTempView(parent)
{
    // The 3-D context takes the place of the plain one before the window
    // makes its rendering context, not at the initial update.
    delete m_pGL;
    m_pGL = new CKvDispGL3D();
    m_pCursor = CKvDispCustom::LoadCursorA("3DGARRO.cur");
    SetUnixStylePick(true);
    m_Timer0.setSingleShot(true);
    m_Timer0.setInterval(REBUILD_DELAY_MS);
    connect(&m_Timer0, &QTimer::timeout, this, [this] { OnTimer0(); });
    m_Timer1.setSingleShot(true);
    connect(&m_Timer1, &QTimer::timeout, this, [this] { ZV3DCreateAVI(); });
    connect(GetGLWindow(), &CKvGLWidget::glResized, this, [this](int, int) {
        if (m_bRecording) {
            m_bRecording = false;
            m_bResizedWhileRecording = true;
        }
        if (m_pMap && GetDocument() && GetDocument()->GetZV3DReadyFlag())
            FitMapIntoView();
    });
}

CZV3DView::~CZV3DView()
{
    // A recording under way is finished with the frames it has.
    if (m_pAviWriter)
        kvavi::AviWriterClose(m_pAviWriter);
    m_pAviWriter = nullptr;
}

CZV3DDoc* CZV3DView::GetDocument() const
{
    return dynamic_cast<CZV3DDoc*>(CView::GetDocument());
}

CKvDispGL3D* CZV3DView::GetGL3D() const
{
    return static_cast<CKvDispGL3D*>(m_pGL);
}

void CZV3DView::OnInitialUpdate()
{
    CZV3DDoc* doc = GetDocument();
    if (doc) {
        SetMap(doc->GetDispMap());
        doc->GetLayerManager()->QueryDatasets();
        CKvDispOrder* order = doc->GetDispMap()->GetDispOrder();
        order->ClearLayerOrderMap();
        int position = 0;
        for (int layer : kZV3DDrawOrder)
            order->SetLayerOrder(position++, static_cast<E_Layer>(layer));
        m_bLight = doc->GetUserBool("SHOW_LIGHT", false);
        GetGL3D()->SetLightFlag(m_bLight);
        m_bRotText = doc->GetUserBool("DYN_ROT_TEXT", true);
        GetGL3D()->SetDynRotTextFlag(m_bRotText);
        m_bPrintWhite = doc->GetUserBool("PRINT_WHITE_BK", true);
    }
    UpdateStatusBar();
    CKvTempView::OnInitialUpdate();
    SetUnixStylePick(true);
}

void CZV3DView::SetStatusPanes(QLabel* angle, QLabel* offset)
{
    m_pAnglePane = angle;
    m_pOffsetPane = offset;
}

void CZV3DView::UpdateFrameTitle()
{
    CZV3DDoc* doc = GetDocument();
    // the frame is the view's nearest main window: in a host the top-level
    // window is the host's
    for (QWidget* frame = parentWidget(); doc && frame; frame = frame->parentWidget())
        if (auto* main = qobject_cast<QMainWindow*>(frame)) {
            main->setWindowTitle(QString::fromStdString(doc->CDocument::GetTitle()));
            return;
        }
}

void CZV3DView::UpdateStatusBar()
{
    const CKvDispGL3D* gl = GetGL3D();
    if (m_pAnglePane)
        m_pAnglePane->setText(QString::fromStdString(ZV3DAngleText(
            gl->GetGL3DCubePara(GL3D_ROT_X), gl->GetGL3DCubePara(GL3D_ROT_Y), gl->GetGL3DCubePara(GL3D_ROT_Z))));
    if (m_pOffsetPane)
        m_pOffsetPane->setText(QString::fromStdString(ZV3DOffsetText(gl->GetGL3DCubePara(GL3D_TRANS_X),
                                                                     gl->GetGL3DCubePara(GL3D_TRANS_Y),
                                                                     gl->GetGL3DCubePara(GL3D_TRANS_Z))));
}

bool CZV3DView::V_Compute3DBoundry()
{
    CZV3DDoc* doc = GetDocument();
    if (!doc || !doc->GetZV3DReadyFlag() || !m_pMap)
        return false;
    doc->GetLayerManager()->ComputeMaxDepth();
    int interval = 4000;
    if (CKvSettings* ticks = doc->GetSettingsMgr()->GetLayerSettings(L_TICK_MARKS))
        ticks->GetInteger("Post#1\\XY_Z_INTERVAL", interval);
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    const ZV3DCube cube = ZV3DComputeCube(bounds->GetXMin(), bounds->GetYMin(), bounds->GetXMax(), bounds->GetYMax(),
                                          bounds->GetZMax(), interval, m_dLastDiagonal);
    m_dLastDiagonal = cube.spaceDiagonal;
    CKvDispPoint lowerLeft(cube.minX, cube.minY, 0.0, true);
    CKvDispPoint upperRight(cube.maxX, cube.maxY, 0.0, true);
    CKvUtilGeo geo;
    geo.AddViewport(lowerLeft, upperRight, 0.1);
    m_pMap->SetMapBound(lowerLeft, upperRight);
    GetGL3D()->SetGL3DCenter(cube.centerX, cube.centerY, cube.centerZ);
    return cube.changed;
}

void CZV3DView::DrawWhole()
{
    if (!m_pMap || !IsGLCreated())
        return;
    m_pGL->Start();
    m_pMap->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kZV3DAllCultures, false);
    m_pGL->Render();
    // The draw only compiled the map: a full paint shows it, not the
    // cleared picture the draw left.
    GetGLWindow()->Redraw();
}

void CZV3DView::RedrawAll3D()
{
    DrawWhole();
}

void CZV3DView::StartTimer0()
{
    m_Timer0.start();
}

void CZV3DView::OnTimer0()
{
    m_Timer0.stop();
    if (m_bRebuildPending && (m_bRotText || m_bLight)) {
        RedrawAll3D();
        m_bRebuildPending = false;
    }
}

void CZV3DView::AfterMove()
{
    UpdateStatusBar();
    GetGLWindow()->update();
}

void CZV3DView::Rotate(int axis, bool up, bool pending)
{
    CKvDispGL3D* gl = GetGL3D();
    if (axis == 0)
        gl->SetRotX(up);
    else if (axis == 1)
        gl->SetRotY(up);
    else
        gl->SetRotZ(up);
    if (pending)
        m_bRebuildPending = true;
    if (axis != 1)
        StartTimer0();
    AfterMove();
}

void CZV3DView::Translate(int axis, bool up)
{
    CKvDispGL3D* gl = GetGL3D();
    if (axis == 0)
        gl->SetX(up);
    else if (axis == 1)
        gl->SetY(up);
    else
        gl->SetZ(up);
    AfterMove();
}

void CZV3DView::MoveLight(int axis, bool up)
{
    if (axis == 0)
        GetGL3D()->SetLightX(up);
    else
        GetGL3D()->SetLightY(up);
    GetGLWindow()->update();
}

void CZV3DView::OnRotateYUp()
{
    Rotate(1, true, false);
}

void CZV3DView::OnRotateYDown()
{
    Rotate(1, false, false);
}

void CZV3DView::On3dShiftZUp()
{
    Translate(2, true);
}

void CZV3DView::On3dShiftZDown()
{
    Translate(2, false);
}

void CZV3DView::SetPosition(bool threeD)
{
    if (threeD)
        GetGL3D()->SetRotTransVals(-70, 0, 30, 0, 0, 0, 0, 4000, 0);
    else
        GetGL3D()->SetRotTransVals(0, 0, 0, 0, 0, 0, 0, 0, 0);
    ResetZoom();
    FitMapIntoView();
    UpdateStatusBar();
    RedrawAll3D();
}

void CZV3DView::SetMapSize(int size)
{
    CZV3DDoc* doc = GetDocument();
    if (!doc)
        return;
    if (doc->GetUserInt("MAP_SIZE_X", 1) == size && doc->GetUserInt("MAP_SIZE_Y", 1) == size)
        return;
    doc->SetUserInt("MAP_SIZE_X", size);
    doc->SetUserInt("MAP_SIZE_Y", size);
    doc->Inspect();
}

void CZV3DView::ZV3DOnKeyDown(unsigned key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = (modifiers & Qt::ControlModifier) && m_bLight;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool arrow = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
    if (arrow) {
        if (ctrl) {
            if (key == VK_RIGHT || key == VK_LEFT)
                MoveLight(0, key == VK_RIGHT);
            else
                MoveLight(1, key == VK_UP);
        } else if (shift) {
            if (key == VK_UP || key == VK_DOWN)
                Translate(1, key == VK_UP);
            else
                Translate(0, key == VK_RIGHT);
        } else if (key == VK_UP || key == VK_DOWN) {
            Rotate(0, key == VK_DOWN, true);
        } else {
            Rotate(2, key == VK_RIGHT, true);
        }
    }
    UpdateStatusBar();
    GetGLWindow()->update();
    CKvTempView::OnKeyDown(key, 0, 0);
}

void CZV3DView::OnKeyDown(unsigned key, unsigned, unsigned)
{
    ZV3DOnKeyDown(key, m_eKeyModifiers);
}

bool CZV3DView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetGLWindow() && event->type() == QEvent::KeyPress)
        m_eKeyModifiers = static_cast<QKeyEvent*>(event)->modifiers();
    return CZVTempView::eventFilter(watched, event);
}

void CZV3DView::OnMouseMove(unsigned flags, QPoint point)
{
    CKvTempView::OnMouseMove(flags, point);
    GetGLWindow()->setFocus();
}

bool CZV3DView::OnSetCursor()
{
    if (m_pCursor)
        GetGLWindow()->setCursor(*m_pCursor);
    return true;
}

bool CZV3DView::OnCommand(int id)
{
    CZV3DDoc* doc = GetDocument();
    switch (id) {
    case ID_TILT_MORE: Rotate(0, true, false); return true;
    case ID_TILT_LESS: Rotate(0, false, false); return true;
    case ID_CLOCKWISE: Rotate(2, false, false); return true;
    case ID_COUNTER_CLOCKWISE: Rotate(2, true, false); return true;
    case ID_CUBE_LEFT: Translate(0, false); return true;
    case ID_CUBE_RIGHT: Translate(0, true); return true;
    case ID_CUBE_UP: Translate(1, true); return true;
    case ID_CUBE_DOWN: Translate(1, false); return true;
    case ID_LIGHT_UP: MoveLight(1, true); return true;
    case ID_LIGHT_DOWN: MoveLight(1, false); return true;
    case ID_LIGHT_LEFT: MoveLight(0, false); return true;
    case ID_LIGHT_RIGHT: MoveLight(0, true); return true;
    case ID_LIGHT:
        m_bLight = !m_bLight;
        GetGL3D()->SetLightFlag(m_bLight);
        if (doc)
            doc->SetUserBool("SHOW_LIGHT", m_bLight);
        GetGLWindow()->update();
        return true;
    case ID_ROTATE_TEXT:
        m_bRotText = !m_bRotText;
        GetGL3D()->SetDynRotTextFlag(m_bRotText);
        if (doc)
            doc->SetUserBool("DYN_ROT_TEXT", m_bRotText);
        RedrawAll3D();
        return true;
    case ID_RESET_3D: SetPosition(true); return true;
    case ID_VIEW_2D: SetPosition(false); return true;
    case ID_MAP_1X1: SetMapSize(1); return true;
    case ID_MAP_3X3: SetMapSize(3); return true;
    case ID_ZOOM_IN:
        OnZoominButton();
        // the base view's help line speaks of a click that zooms: here a
        // click starts the box
        m_bZoomPrompt = true;
        ShowMessageLine();
        return true;
    case ID_ZOOM_OUT: OnUnzoomButton(); return true;
    case ID_MAP_SETTINGS: OnMapProperty(); return true;
    case ID_UNIX_PICK: SetUnixStylePick(!GetUnixStylePick()); return true;
    case ID_PRINT_WHITE:
        m_bPrintWhite = !m_bPrintWhite;
        if (doc)
            doc->SetUserBool("PRINT_WHITE_BK", m_bPrintWhite);
        return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT: OnPrint(); return true;
    case ID_PRINT_PREVIEW: OnPrintPreview(); return true;
    case ID_COPY: OnEditCopy(); return true;
    case ID_AVI: OnFileAvi(); return true;
    case ID_AVI_STOP: OnFileAviStop(); return true;
    default: return false;
    }
}

void CZV3DView::OnUpdate(CView* sender, std::intptr_t hint, void* object)
{
    CZVTempView::OnUpdate(sender, hint, object);
    // the zoom done, its line goes
    if (m_bZoomPrompt && !GetZoominState()) {
        m_bZoomPrompt = false;
        ShowMessageLine();
    }
}

void CZV3DView::ShowMessageLine()
{
    if (m_pMessageBar)
        m_pMessageBar->showMessage(m_bRecording ? AVI_BUSY_TEXT : m_bZoomPrompt ? ZOOM_IN_TEXT : "Ready");
}

bool CZV3DView::OnUpdateCommand(int id, bool& enabled, bool& checked)
{
    CZV3DDoc* doc = GetDocument();
    enabled = true;
    checked = false;
    switch (id) {
    case ID_LIGHT:
        if (doc)
            m_bLight = doc->GetUserBool("SHOW_LIGHT", m_bLight);
        checked = m_bLight;
        return true;
    case ID_ROTATE_TEXT:
        if (doc)
            m_bRotText = doc->GetUserBool("DYN_ROT_TEXT", m_bRotText);
        checked = m_bRotText;
        return true;
    case ID_LIGHT_LEFT:
    case ID_LIGHT_RIGHT:
    case ID_LIGHT_UP:
    case ID_LIGHT_DOWN:
        if (doc)
            m_bLight = doc->GetUserBool("SHOW_LIGHT", m_bLight);
        enabled = m_bLight;
        return true;
    case ID_MAP_1X1:
    case ID_MAP_3X3: {
        const int size = id == ID_MAP_1X1 ? 1 : 3;
        checked = doc && doc->GetUserInt("MAP_SIZE_X", 1) == size && doc->GetUserInt("MAP_SIZE_Y", 1) == size;
        return true;
    }
    case ID_PRINT_WHITE:
        if (doc)
            m_bPrintWhite = doc->GetUserBool("PRINT_WHITE_BK", m_bPrintWhite);
        checked = m_bPrintWhite;
        return true;
    case ID_ZOOM_IN:
        enabled = IsZoomInEnabled();
        return true;
    case ID_ZOOM_OUT:
        enabled = IsZoomOutEnabled();
        return true;
    case ID_UNIX_PICK:
        checked = GetUnixStylePick();
        return true;
    case ID_AVI:
        enabled = !m_bRecording;
        ShowMessageLine();
        return true;
    case ID_AVI_STOP:
        enabled = m_bRecording;
        return true;
    case ID_COPY:
    case ID_RESET_3D:
    case ID_VIEW_2D:
        return true;
    default:
        return false;
    }
}
