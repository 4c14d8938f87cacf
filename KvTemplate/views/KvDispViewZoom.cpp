// The map view's navigation: fitting the whole map, zooming by rectangle,
// click or percentage with the zoom history, scrolling inside the fitted
// map, keeping the window on resize, and the left-button dispatch between
// zooming and the read-out tools.
#include "KvDispView.h"

#include "KvDispCustomExt.h"
#include "KvDispDoc.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispUtil.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvViewOverlay_p.h"
#include "kvkeys.h"
#include "kvmsgbox.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

#include <cmath>
#include <cstdlib>

namespace {

// A request this close in X or Y is a click, not a drag.
constexpr double kClickSize = 0.01;

CKvDispPoint Point(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// Bounds whose grid corners are the view port, for pixel conversions.
CKvMapBounds ViewPortBounds(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    CKvMapBounds bounds;
    bounds.SetMinXY(lowerLeft);
    bounds.SetMaxXY(upperRight);
    return bounds;
}

class WaitCursor
{
public:
    WaitCursor()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

void CKvDispView::ResetZoom()
{
    m_bFitOnResize = false;
    m_bZoomIn = false;
    m_nZoomIndex = 0;
    m_dqZoomHistory.clear();
}

void CKvDispView::FitMapIntoViewUntilMoved()
{
    m_bFitOnResize = FitMapIntoView();
}

bool CKvDispView::FitMapIntoView()
{
    if (!GetGLWindow() || !m_pMap)
        return false;
    const CRect client = GetClientRect();
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetMapBound(lowerLeft, upperRight);
    CKvDispDoc* doc = GetDispDocument();
    if (doc && doc->GetLayerManager() && doc->GetLayerManager()->GetActiveMap())
        CKvUtilGeo().AddViewport(lowerLeft, upperRight, m_dViewPortPercent);
    const double oldScale = m_dScale;
    CKvDispPoint fittedLowerLeft, fittedUpperRight;
    m_dScale = CKvDispUtil::S_FitMapIntoView(client, lowerLeft, upperRight, fittedLowerLeft, fittedUpperRight);
    if (m_nZoomIndex == 0) {
        m_bFitOnResize = true;
        m_pMap->SetViewPort(fittedLowerLeft, fittedUpperRight);
        m_ptMapMin = fittedLowerLeft;
        m_ptMapMax = fittedUpperRight;
        ResetScrollTotalRange();
        UpdateScrollBar();
        return true;
    }
    // Zoomed in: the view stays; the step back to the full map is renewed.
    if (!m_dqZoomHistory.empty())
        m_dqZoomHistory.front() = KvZoomHistoryEntry{fittedLowerLeft, m_dScale};
    m_dScale = oldScale;
    return true;
}

const char* const CKvDispView::kZoomInEnded = "Zoomed in. Zoom In is off again: press it for another zoom.";

void CKvDispView::ShowStatusNote(const std::string& text)
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        QStatusBar* bar = main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!bar)
            continue;
        if (text.empty())
            bar->clearMessage();
        else
            bar->showMessage(QString::fromStdString(text));
        return;
    }
}

void CKvDispView::OnZoominButton()
{
    ShowStatusNote(std::string());
    m_bZoomIn = true;
    CKvLog::Output("Hold the left mouse button to select an area to zoom, or click once to Auto-Zoom.", KVLOG_HELP);
}

// The map program's "Zoom Area" is this step into the middle of the view;
// the box dragged after Zoom In is the zoom to an area (the README says so).
void CKvDispView::OnZoomPercentButton()
{
    ZoomInByPercentage(20);
}

void CKvDispView::OnUpdateZoomin(QAction* ui)
{
    if (!ui)
        return;
    ui->setEnabled(IsZoomInEnabled());
    // Zoom In is a mode until its zoom is made: checked as Pan is.
    ui->setCheckable(true);
    ui->setChecked(m_bZoomIn);
}

void CKvDispView::OnUpdateZoomPercent(QAction* ui)
{
    if (ui)
        ui->setEnabled(IsZoomInEnabled());
}

void CKvDispView::OnUpdateUnzoom(QAction* ui)
{
    if (ui)
        ui->setEnabled(IsZoomOutEnabled());
}

RECT CKvDispView::FindFocusRect(QPoint a, QPoint b)
{
    return RECT{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

bool CKvDispView::QuickZoom(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    CKvDispPoint viewLowerLeft, viewUpperRight;
    m_pMap->GetViewPort(viewLowerLeft, viewUpperRight);
    const double quarterWidth = (viewUpperRight.GetX() - viewLowerLeft.GetX()) / 4.0;
    const double quarterHeight = (viewUpperRight.GetY() - viewLowerLeft.GetY()) / 4.0;
    lowerLeft.SetX(lowerLeft.GetX() - quarterWidth);
    lowerLeft.SetY(lowerLeft.GetY() - quarterHeight);
    upperRight.SetX(upperRight.GetX() + quarterWidth);
    upperRight.SetY(upperRight.GetY() + quarterHeight);
    return true;
}

bool CKvDispView::ShiftViewPort(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    auto shiftX = [&](double d) {
        lowerLeft.SetX(lowerLeft.GetX() + d);
        upperRight.SetX(upperRight.GetX() + d);
    };
    auto shiftY = [&](double d) {
        lowerLeft.SetY(lowerLeft.GetY() + d);
        upperRight.SetY(upperRight.GetY() + d);
    };
    if (upperRight.GetX() > m_ptMapMax.GetX()) {
        const double over = upperRight.GetX() - m_ptMapMax.GetX();
        const double room = lowerLeft.GetX() - m_ptMapMin.GetX();
        shiftX(over <= room ? -over : -room);
    } else if (lowerLeft.GetX() < m_ptMapMin.GetX()) {
        const double short_ = m_ptMapMin.GetX() - lowerLeft.GetX();
        const double room = m_ptMapMax.GetX() - upperRight.GetX();
        shiftX(short_ <= room ? short_ : room);
    }
    if (upperRight.GetY() > m_ptMapMax.GetY()) {
        const double over = upperRight.GetY() - m_ptMapMax.GetY();
        const double room = lowerLeft.GetY() - m_ptMapMin.GetY();
        shiftY(over <= room ? -over : -room);
    }
    if (lowerLeft.GetY() < m_ptMapMin.GetY()) {
        const double short_ = m_ptMapMin.GetY() - lowerLeft.GetY();
        const double room = m_ptMapMax.GetY() - upperRight.GetY();
        shiftY(short_ <= room ? short_ : room);
    }
    return true;
}

bool CKvDispView::ZoomOnLButtonDown(unsigned, QPoint point)
{
    if (!m_bZooming)
        m_ptLast = point;
    return true;
}

bool CKvDispView::ZoomOnMouseMove(unsigned, QPoint point)
{
    if (!m_bZooming)
        return false;
    const RECT r = FindFocusRect(m_ptLast, point);
    m_bRubberDrawn = 1;
    m_rcLastZoom = r;
    m_pOverlay->ShowRectangle(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
    return true;
}

bool CKvDispView::ZoomOnLButtonUp(unsigned, QPoint point)
{
    if (m_bDigitalTV)
        RedrawAll();
    const RECT r = FindFocusRect(m_ptLast, point);
    m_pOverlay->Clear();
    m_bZoomIn = false;
    m_bRubberDrawn = 0;
    if (!m_pMap)
        return false;

    CKvDispPoint viewLowerLeft, viewUpperRight;
    m_pMap->GetViewPort(viewLowerLeft, viewUpperRight);
    m_dqZoomHistory.push_back(KvZoomHistoryEntry{viewLowerLeft, m_dScale});

    const CRect client = GetClientRect();
    const CKvMapBounds view = ViewPortBounds(viewLowerLeft, viewUpperRight);
    CKvDispPoint lowerLeft = CKvDispUtil::S_ConvertWindowsPt(client, view, Point(r.left, r.bottom));
    CKvDispPoint upperRight = CKvDispUtil::S_ConvertWindowsPt(client, view, Point(r.right, r.top));
    if (std::fabs(upperRight.GetX() - lowerLeft.GetX()) <= kClickSize ||
        std::fabs(upperRight.GetY() - lowerLeft.GetY()) <= kClickSize)
        QuickZoom(lowerLeft, upperRight);

    CKvDispPoint newLowerLeft, newUpperRight;
    m_dScale = CKvDispUtil::S_FitMapIntoView(client, lowerLeft, upperRight, newLowerLeft, newUpperRight);
    // Inside the fitted map, axis by axis, keeping the size.
    auto shift = [&](double dx, double dy) {
        newLowerLeft = Point(newLowerLeft.GetX() + dx, newLowerLeft.GetY() + dy);
        newUpperRight = Point(newUpperRight.GetX() + dx, newUpperRight.GetY() + dy);
    };
    if (newLowerLeft.GetX() < m_ptMapMin.GetX())
        shift(m_ptMapMin.GetX() - newLowerLeft.GetX(), 0.0);
    if (newLowerLeft.GetY() < m_ptMapMin.GetY())
        shift(0.0, m_ptMapMin.GetY() - newLowerLeft.GetY());
    if (newUpperRight.GetX() > m_ptMapMax.GetX())
        shift(m_ptMapMax.GetX() - newUpperRight.GetX(), 0.0);
    if (newUpperRight.GetY() > m_ptMapMax.GetY())
        shift(0.0, m_ptMapMax.GetY() - newUpperRight.GetY());

    m_pMap->SetViewPort(newLowerLeft, newUpperRight);
    RedrawAll();
    UpdateScrollBar();
    if (GetDocument())
        GetDocument()->UpdateAllViews(nullptr, 0);
    return true;
}

void CKvDispView::ZoomInByPercentage(int percent)
{
    WaitCursor wait;
    const CRect client = GetClientRect();
    const int dx = client.Width() * percent / 100;
    const int dy = client.Height() * percent / 100;
    m_ptLast = QPoint(dx, dy);
    m_bZooming = false;
    ZoomOnLButtonUp(0, QPoint(client.right - dx, client.bottom - dy));
    ++m_nZoomIndex;
}

bool CKvDispView::ZoomOut()
{
    if (m_dqZoomHistory.empty() || !m_pMap)
        return false;
    const KvZoomHistoryEntry entry = m_dqZoomHistory.back();
    m_dqZoomHistory.pop_back();
    CKvDispPoint upperRight;
    CKvDispUtil::S_FindMapUR(GetClientRect(), entry.scale, entry.lowerLeft, upperRight);
    m_dScale = entry.scale;
    m_pMap->SetViewPort(entry.lowerLeft, upperRight);
    return true;
}

void CKvDispView::OnUnzoomButton()
{
    m_bZoomIn = false;
    // A rectangle under way is given up.
    if (m_bZooming) {
        m_bZooming = false;
        m_bSecondClick = false;
        m_bRubberDrawn = 0;
        m_pOverlay->Clear();
    }
    if (m_nZoomIndex <= 0)
        return;
    WaitCursor wait;
    ZoomOut();
    --m_nZoomIndex;
    RedrawAll();
    m_pCustom->SetScale(m_dScale);
    m_pCustom->V_ShowExtraGraphics();
    UpdateScrollBar();
    CKvDispDoc* doc = GetDispDocument();
    if (doc)
        doc->UpdateAllViews(nullptr, 0);
    if (m_nZoomIndex == 0 && doc && doc->GetProjInfo() && doc->GetProjInfo()->GetIs3D()) {
        CKvDispView* mapView = doc->V_GetMapView();
        if (mapView && mapView->V_Compute3DBoundry() && doc->GetLayerManager())
            doc->GetLayerManager()->ExecuteQuery(L_TICK_MARKS, false, true, false);
    }
    CKvDispView* mapView = doc ? doc->V_GetMapView() : this;
    if (mapView)
        mapView->FitMapIntoView();
}

bool CKvDispView::V_DoScroll(double dx, double dy, double dz)
{
    if (dx == 0.0 && dy == 0.0 && dz == 0.0)
        return false;
    if (!m_pMap)
        return false;
    m_bFitOnResize = false;
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetViewPort(lowerLeft, upperRight);
    lowerLeft = Point(lowerLeft.GetX() + dx, lowerLeft.GetY() + dy);
    upperRight = Point(upperRight.GetX() + dx, upperRight.GetY() + dy);
    if (upperRight.GetX() > m_ptMapMax.GetX() || lowerLeft.GetX() < m_ptMapMin.GetX() ||
        upperRight.GetY() > m_ptMapMax.GetY() || lowerLeft.GetY() < m_ptMapMin.GetY())
        ShiftViewPort(lowerLeft, upperRight);
    m_pMap->SetViewPort(lowerLeft, upperRight);
    UpdateScrollBar();
    return CKvScrollView::V_DoScroll(dx, dy, dz);
}

bool CKvDispView::OnScrollBy(QSize offset, bool doScroll)
{
    if (!doScroll)
        return false;
    // The pixel offsets are passed on as map offsets, unchanged.
    if (V_DoScroll(offset.width(), offset.height(), 0.0))
        GetGLWindow()->Redraw();
    return true;
}

void CKvDispView::ResetScrollTotalRange()
{
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetViewPort(lowerLeft, upperRight);
    SetScrollBarRange(QSize(static_cast<int>(lowerLeft.GetX()), static_cast<int>(lowerLeft.GetY())),
                      QSize(static_cast<int>(upperRight.GetX()), static_cast<int>(upperRight.GetY())));
}

void CKvDispView::UpdateScrollBar()
{
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetViewPort(lowerLeft, upperRight);
    UpdateScrollBars(RECT{static_cast<int>(lowerLeft.GetX()), static_cast<int>(upperRight.GetY()),
                          static_cast<int>(upperRight.GetX()), static_cast<int>(lowerLeft.GetY())});
}

// A resize keeps the scale and the lower-left corner: a larger window shows
// more of the map, it is not fitted again.
bool CKvDispView::UpdateView()
{
    if (!GetGLWindow() || !m_pMap)
        return false;
    CKvDispPoint lowerLeft, upperRight;
    m_pMap->GetViewPort(lowerLeft, upperRight);
    CKvDispUtil::S_FindMapUR(GetClientRect(), m_dScale, lowerLeft, upperRight);
    if (upperRight.GetX() > m_ptMapMax.GetX() || lowerLeft.GetX() < m_ptMapMin.GetX() ||
        upperRight.GetY() > m_ptMapMax.GetY() || lowerLeft.GetY() < m_ptMapMin.GetY())
        ShiftViewPort(lowerLeft, upperRight);
    m_pMap->SetViewPort(lowerLeft, upperRight);
    UpdateScrollBar();
    return true;
}

void CKvDispView::DrawRubberLine(QPoint to)
{
    m_pOverlay->ShowLine(QLine(m_ptAnchor, to));
}

void CKvDispView::OnMouseMovePan(unsigned flags, QPoint point)
{
    const bool panOn = (m_nPanFlags & PAN_ON) != 0;
    if (panOn && flags == MK_LBUTTON) {
        m_nPanFlags &= ~static_cast<unsigned>(PAN_ANCHOR);
        return;
    }
    if (panOn && !(m_nPanFlags & PAN_ANCHOR))
        return;
    DrawRubberLine(point);
    m_ptLast = point;
}

void CKvDispView::OnLButtonDown(unsigned flags, QPoint point)
{
    if (m_eEventMode == EVENT_COORDINATE) {
        UpdateCoordDlg(point);
        return;
    }
    if (m_eEventMode == EVENT_DISTANCE) {
        m_ptAnchor = point;
        m_bMeasuring = true;
        m_bRubberDrawn = 0;
        UpdateDistDlg(point, false);
        return;
    }
    if (!m_bZoomIn) {
        KvShowMessage("Unexpected Operation", "", KV_MB_OK);
        return;
    }
    if (m_bZooming) {
        m_bSecondClick = true;
        OnLButtonUp(flags, point);
        return;
    }
    ZoomOnLButtonDown(flags, point);
    m_bZooming = true;
    m_bRubberDrawn = 0;
}

void CKvDispView::OnMouseMove(unsigned flags, QPoint point)
{
    if (m_eEventMode == EVENT_DISTANCE && m_bMeasuring) {
        DrawRubberLine(point);
        m_bRubberDrawn = 1;
        m_ptLast = point;
        return;
    }
    if (m_bZooming)
        ZoomOnMouseMove(flags, point);
}

void CKvDispView::OnLButtonUp(unsigned flags, QPoint point)
{
    if (m_eEventMode == EVENT_DISTANCE) {
        m_bMeasuring = false;
        m_pOverlay->Clear();
        UpdateDistDlg(point, true);
        if (GetDocument())
            GetDocument()->UpdateAllViews(nullptr, 0);
        return;
    }
    bool counted = false;
    if (m_bUnixStylePick) {
        // A drag ends its rectangle too (not only a second click), so that a
        // drag never leaves a rectangle waiting.
        if (m_bZooming && !m_bSecondClick &&
            (point - m_ptLast).manhattanLength() >= QApplication::startDragDistance())
            m_bSecondClick = true;
        if (m_bSecondClick)
            counted = ZoomOnLButtonUp(flags, point);
    } else if (m_bZooming) {
        counted = ZoomOnLButtonUp(flags, point);
    } else if (m_nPanFlags & PAN_ON) {
        m_pCustom->V_OnLButtonUp(point);
    }
    if (counted) {
        if (m_nZoomIndex < 0)
            m_nZoomIndex = 0;
        ++m_nZoomIndex;
        m_bZooming = false;
        m_bSecondClick = false;
        // the tool ends with its one zoom: the next click is no zoom
        ShowStatusNote(kZoomInEnded);
    }
}
