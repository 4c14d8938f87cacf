// The pick-boundary window: its document (picks fill the export page's
// bounds through the pick-boundary dialog), its frame with the region,
// zoom and pick-mode commands, and its view, which gives control back to
// the export page when it goes.
#include "KvPickBdry.h"

#include "KvDbDatasetSet.h"
#include "KvDispGL.h"
#include "KvExportBoundaryPages.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvMapBounds.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

CKvPickBdryDoc::CKvPickBdryDoc() = default;
CKvPickBdryDoc::~CKvPickBdryDoc() = default;

bool CKvPickBdryDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() && CKvTempDoc::OnNewDocument();
}

void CKvPickBdryDoc::RefreshFrameCommands()
{
    for (CView* view : GetViews())
        if (auto* frame = qobject_cast<CKvPickBdryFrame*>(view->window()))
            frame->RefreshCommands();
}

void CKvPickBdryDoc::OnCommand(int id)
{
    switch (id) {
    case ID_WEST_CENTRAL:
        SetXYBounded(m_bXYChoice);
        OnWestCentralTemplate();
        break;
    case ID_EAST:
        SetXYBounded(m_bXYChoice);
        OnEastTemplate();
        break;
    case ID_PICK_ONE: OnPickOne(); break;
    case ID_PICK_MULTIPLE: OnPickMultiple(); break;
    case ID_PICK_WINDOW: OnPickByWindow(); break;
    case ID_STOP: OnPickFinished(); break;
    case ID_ZOOM_IN:
        if (CKvDispView* view = V_GetMapView())
            view->OnZoominButton();
        return;
    case ID_ZOOM_OUT:
        if (CKvDispView* view = V_GetMapView())
            view->OnUnzoomButton();
        break;
    case ID_EXIT:
        if (!GetViews().empty())
            GetViews().front()->window()->close();
        return;
    default: return;
    }
    RefreshFrameCommands();
}

bool CKvPickBdryDoc::IsCommandChecked(int id) const
{
    switch (id) {
    case ID_PICK_ONE: return IsPickOne();
    case ID_PICK_MULTIPLE: return IsPickMult();
    case ID_PICK_WINDOW: return IsPickWin();
    default: return false;
    }
}

bool CKvPickBdryDoc::IsCommandEnabled(int id) const
{
    if (id == ID_STOP)
        return IsPickMult() && !m_vecPickList.empty();
    if (id == ID_ZOOM_OUT)
        if (CKvDispView* view = const_cast<CKvPickBdryDoc*>(this)->V_GetMapView())
            return view->IsZoomOutEnabled();
    if (id == ID_ZOOM_IN)
        if (CKvDispView* view = const_cast<CKvPickBdryDoc*>(this)->V_GetMapView())
            return view->IsZoomInEnabled();
    return true;
}

namespace {

void CloseWindowOf(CDocument* document)
{
    if (!document->GetViews().empty())
        QMetaObject::invokeMethod(document->GetViews().front()->window(), "close", Qt::QueuedConnection);
}

} // namespace

bool CKvPickBdryDoc::RunPickDialog(CKvPickBdryDlg& dialog, bool withScale)
{
    dialog.GetOwnerDataset(LeaseBlockPrefix());
    dialog.SetMode(m_bPickOne, m_bPickMult, m_bPickWin);
    dialog.SetXYBounded(m_bXYChoice);
    dialog.DoModal();
    const bool accepted = dialog.GetTermination();
    SetPickOneMode();
    dialog.SetMode(1, 0, 0);
    if (!accepted)
        return false;
    if (m_pPickedBounds) {
        *m_pPickedBounds = dialog.GetBounds();
        if (withScale)
            m_pPickedBounds->SetScale(dialog.GetScale());
        m_pPickedBounds->SetDefaultFlag(false);
    }
    CloseWindowOf(this);
    return true;
}

bool CKvPickBdryDoc::Inspect(std::vector<std::string>& picks)
{
    CKvPickBdryDlg dialog(GetViews().empty() ? nullptr : GetViews().front()->window());
    dialog.SetIDs(picks);
    return RunPickDialog(dialog, true);
}

CKvTempDoc::KV_RETURN_TYPE CKvPickBdryDoc::InspectWindow()
{
    CKvPickBdryDlg dialog(GetViews().empty() ? nullptr : GetViews().front()->window());
    if (m_bPickWin) {
        dialog.SetProj(GetBounds().GetPrimeProj());
        dialog.SetBounds(GetBounds());
    }
    return RunPickDialog(dialog, false) ? KV_MAP_BUILT : KV_NO_BUILD;
}

CKvPickBdryView::CKvPickBdryView(QWidget* parent)
    : CKvTempView(parent)
{
}

CKvPickBdryView::~CKvPickBdryView()
{
    OnViewDestroy();
}

void CKvPickBdryView::OnLButtonDown(unsigned flags, QPoint point)
{
    CKvTempView::OnLButtonDown(flags, point);
    if (auto* doc = dynamic_cast<CKvPickBdryDoc*>(GetDocument()))
        doc->RefreshFrameCommands();
}

void CKvPickBdryView::OnLButtonUp(unsigned flags, QPoint point)
{
    CKvTempView::OnLButtonUp(flags, point);
    if (auto* doc = dynamic_cast<CKvPickBdryDoc*>(GetDocument()))
        doc->RefreshFrameCommands();
}

void CKvPickBdryView::OnViewDestroy()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    // This window's OpenGL context goes with it.
    OnDestroy();
    if (!m_pPage)
        return;
    m_pPage->setEnabled(true);
    if (QWidget* sheet = m_pPage->GetSheet()) {
        sheet->setEnabled(true);
        sheet->raise();
    }
    m_pPage->raise();
    if (m_pPage->GetExpMapBounds() && !m_pPage->GetExpMapBounds()->GetDefaultFlag())
        m_pPage->UpdateCoordinates();
}

CKvPickBdryFrame::CKvPickBdryFrame(CKvPickBdryDoc* document, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_pDocument(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_pView = new CKvPickBdryView(this);
    setCentralWidget(m_pView);
    m_pView->SetDocument(document);
    m_pView->SetMap(document->GetDispMap());
    auto* toolbar = addToolBar("Pick Boundary");
    QMenu* file = menuBar()->addMenu("&File");
    QMenu* view = menuBar()->addMenu("&View");
    QMenu* region = view->addMenu("Region.");
    QMenu* pick = menuBar()->addMenu("&Pick Mode");
    // Menu and tool bar of the window; the prompt is the status-bar text,
    // the tip the tool tip.
    // Separators before an entry: in its menu, on the tool bar.
    const struct { int id; const char* text; QMenu* menu; bool tool; bool checkable; const char* prompt;
                   const char* tip; bool menuSeparator; bool toolSeparator; } commands[] = {
        {CKvPickBdryDoc::ID_EXIT, "E&xit", file, false, false, nullptr, nullptr, false, false},
        {CKvPickBdryDoc::ID_WEST_CENTRAL, "Western and Central Gulf", region, true, false,
         "Display Western and Central Gulf Template", "Western and Central Gulf", false, false},
        {CKvPickBdryDoc::ID_EAST, "Eastern Gulf", region, true, false, "Display Eastern Gulf of Mexico Template",
         "Eastern Gulf", false, false},
        {CKvPickBdryDoc::ID_ZOOM_IN, "Zoom In", view, true, false, "Zoom in an screen area", "Zoom In", true, true},
        {CKvPickBdryDoc::ID_ZOOM_OUT, "Zoom Out", view, true, false, "UnZoom", "Zoom Out", false, false},
        {CKvPickBdryDoc::ID_PICK_ONE, "Pick &One", pick, true, true, "Pick One", "Pick One", false, true},
        {CKvPickBdryDoc::ID_PICK_MULTIPLE, "Pick &Multiple", pick, true, true, "Pick Multiple", "Pick Multiple",
         false, false},
        {CKvPickBdryDoc::ID_PICK_WINDOW, "Pick by &Window", pick, true, true, "Pick By Window", "Pick By Window",
         false, false},
        {CKvPickBdryDoc::ID_STOP, "&Stop Picking", pick, true, false, "Stop Picking", "Stop Picking", true, false},
    };
    for (const auto& c : commands) {
        if (c.menuSeparator)
            c.menu->addSeparator();
        if (c.toolSeparator)
            toolbar->addSeparator();
        QAction* action = c.menu->addAction(c.text);
        action->setCheckable(c.checkable);
        if (c.prompt)
            action->setStatusTip(c.prompt);
        if (c.tip)
            action->setToolTip(c.tip);
        connect(action, &QAction::triggered, this, [this, id = c.id] { m_pDocument->OnCommand(id); });
        if (c.tool)
            toolbar->addAction(action);
        m_vActions.emplace_back(c.id, action);
    }
    view->addSeparator();
    QAction* showTools = toolbar->toggleViewAction();
    showTools->setText("&Toolbar");
    view->addAction(showTools);
    QAction* showStatus = view->addAction("&Status Bar");
    showStatus->setCheckable(true);
    showStatus->setChecked(true);
    connect(showStatus, &QAction::toggled, statusBar(), &QWidget::setVisible);
    pick->addSeparator();
    RefreshCommands();
}

CKvPickBdryFrame::~CKvPickBdryFrame()
{
    // The view goes first (it gives the page back), then the document.
    delete m_pView;
    m_pView = nullptr;
    delete m_pDocument;
}

QAction* CKvPickBdryFrame::GetAction(int id) const
{
    for (const auto& [command, action] : m_vActions)
        if (command == id)
            return action;
    return nullptr;
}

void CKvPickBdryFrame::RefreshCommands()
{
    for (const auto& [id, action] : m_vActions) {
        action->setEnabled(m_pDocument->IsCommandEnabled(id));
        if (action->isCheckable())
            action->setChecked(m_pDocument->IsCommandChecked(id));
    }
}

void CKvPickBdryFrame::closeEvent(QCloseEvent* event)
{
    if (m_pView)
        m_pView->OnViewDestroy();
    QMainWindow::closeEvent(event);
}
