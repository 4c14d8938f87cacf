// The map program's views: the map view's commands, status panes, version
// timer and Corner Call; the log and tree views.
#include "TambrinPCViews.h"

#include "KvWindowMessage.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCPrograms.h"
#include "TambrinPCVersionCheckDlg.h"

#include <QAction>
#include <QTimerEvent>

#include <map>

using namespace tambrin;

namespace {

CTambrinPC3SplitterFrame* FrameOf(QWidget* widget)
{
    return qobject_cast<CTambrinPC3SplitterFrame*>(KvMainWindowOf(widget));
}

} // namespace

CTambrinPCMapView::CTambrinPCMapView(QWidget* parent)
    : CKvTempView(parent)
{
}

CTambrinPCMapView::~CTambrinPCMapView() = default;

CTambrinPCDoc* CTambrinPCMapView::GetDocument() const
{
    return dynamic_cast<CTambrinPCDoc*>(CView::GetDocument());
}

int CTambrinPCMapView::EditorMode(int id)
{
    static const std::map<int, int> modes = {
        {32961, 16}, {32962, 6},  {32963, 10}, {32964, 13}, {32965, 14}, {32966, 11}, {32967, 12},
        {32968, 19}, {32969, 20}, {32970, 24}, {32971, 7},  {32972, 42}, {32973, 43}, {32974, 44},
        {32975, 45}, {33002, 25}, {33003, 28}, {33004, 29}, {33005, 30},
    };
    auto it = modes.find(id);
    return it == modes.end() ? -1 : it->second;
}

void CTambrinPCMapView::OnInitialUpdate()
{
    if (CKvDispDoc* doc = GetDispDocument())
        SetMap(doc->GetDispMap());
    CKvTempView::OnInitialUpdate();
    if (m_nVersionTimer == 0)
        m_nVersionTimer = startTimer(VERSION_CHECK_DELAY_MS);
    if (CTambrinPC3SplitterFrame* frame = FrameOf(this); frame && frame->GetStatusBar()) {
        CTambrinPCStatusBar* status = frame->GetStatusBar();
        status->AddPane(ID_INDICATOR_TITLE, 1);
        status->AddPane(ID_INDICATOR_X, 2);
        status->AddPane(ID_INDICATOR_Y, 3);
    }
}

void CTambrinPCMapView::OnMouseMove(unsigned flags, QPoint point)
{
    if (CTambrinPC3SplitterFrame* frame = FrameOf(this)) {
        frame->SetActiveView(this);
        if (CTambrinPCStatusBar* status = frame->GetStatusBar()) {
            const auto [x, y] = S_PositionTexts(GetMapPosition(point));
            for (int index : {2, 3}) {
                int id = 0, width = 0;
                unsigned style = 0;
                std::string text;
                if (!status->GetPaneInfoEx(index, id, style, width, text))
                    continue;
                text = index == 2 ? x : y;
                status->SetPaneInfoEx(index, id, style, 200, text);
            }
        }
    }
    CKvTempView::OnMouseMove(flags, point);
}

bool CTambrinPCMapView::event(QEvent* event)
{
    if (event->type() == CKvWindowMessage::EventType() &&
        static_cast<CKvWindowMessage*>(event)->Message() == WM_EVENT_MODE) {
        SetEventMode(static_cast<KVEventMode>(EVENT_NONE));
        return true;
    }
    return CKvTempView::event(event);
}

void CTambrinPCMapView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nVersionTimer && m_nVersionTimer != 0) {
        RunVersionCheck();
        return;
    }
    CKvTempView::timerEvent(event);
}

void CTambrinPCMapView::RunVersionCheck()
{
    // the check runs once per program run
    if (m_nVersionTimer != 0) {
        killTimer(m_nVersionTimer);
        m_nVersionTimer = 0;
    }
    CTambrinPCVersionCheckDlg check;
    CTambrinPCDoc* doc = GetDocument();
    if (doc)
        check.SetReminderDate(doc->GetFutureCheckTime());
    check.CheckLatestVersion();
    if (doc)
        doc->SetFutureCheckTime(check.GetReminderDate());
}

bool CTambrinPCMapView::OnCmdMsg(int id)
{
    if (id >= ID_CUSTOM_FIRST && id <= ID_CUSTOM_LAST && id != ID_PAN) {
        // a command of the range without an editor mode does nothing
        if (EditorMode(id) >= 0)
            V_OnCustomButtonClick(EditorMode(id));
        return true;
    }
    switch (id) {
    case ID_MAP_SETTINGS: OnMapProperty(); return true;
    case ID_CHECK_COORD: OnToolCheckCoord(); return true;
    case ID_CHECK_DIST: OnToolCheckDist(); return true;
    case ID_LATLON_CONVERTER: OnToolConverter(); return true;
    case ID_NAD_CONVERTER: OnToolNadConvert(); return true;
    case ID_ZOOM_OUT: OnUnzoomButton(); return true;
    case ID_ZOOM_IN: OnZoominButton(); return true;
    case ID_ZOOM_PERCENT: OnZoomPercentButton(); return true;
    case ID_LOG_IMAGES: OnToolLogimages(); return true;
    case ID_PAN: OnCustomPan(); return true;
    case ID_FILE_PRINT_SETUP: OnFilePrintSetup(); return true;
    case ID_FILE_PRINT: OnFilePrint(); return true;
    case ID_CORNER_CALL: StartOrthavel(); return true;
    default: return false;
    }
}

bool CTambrinPCMapView::OnUpdateCmdUI(int id, QAction* action)
{
    if (id >= ID_CUSTOM_FIRST && id <= ID_CUSTOM_LAST && id != ID_PAN) {
        if (EditorMode(id) >= 0) {
            action->setCheckable(true);
            V_OnCustomCommandUI(action, EditorMode(id));
        }
        return true;
    }
    switch (id) {
    case ID_ZOOM_IN: OnUpdateZoomin(action); return true;
    case ID_ZOOM_OUT: OnUpdateUnzoom(action); return true;
    case ID_ZOOM_PERCENT: OnUpdateZoomPercent(action); return true;
    case ID_LOG_IMAGES: OnUpdateToolLogImages(action); return true;
    case ID_PAN: OnUpdateCustomPan(action); return true;
    default: return false;
    }
}

CTambrinPCLogView::CTambrinPCLogView(QWidget* parent)
    : CKvLogView(parent)
{
}

CTambrinPCLogView::~CTambrinPCLogView() = default;

CTambrinPCTreeView::CTambrinPCTreeView(QWidget* parent)
    : CKvTempTreeView(parent)
{
}

CTambrinPCTreeView::~CTambrinPCTreeView() = default;
