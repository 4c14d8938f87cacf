// The lease colour map frame: creation of the toolbar and the panes, the
// commands of the menu and the toolbar, activation.
#include "ZVLeaseColorMapFrame.h"

#include "KvDispView.h"
#include "ZVLeaseColorMapDoc.h"
#include "ZVLeaseColorMapViews.h"
#include "kvmessagebox.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

namespace {

struct LeaseColorCommand
{
    int id;
    const char* text;   // menu text
    const char* prompt; // status-bar prompt, a line feed, tool tip
};

const LeaseColorCommand kLeaseColorCommands[] = {
    {CZVLeaseColorMapFrame::ID_GULF_OF_MEXICO, "&New", "Gulf Of Mexico Lease Color Map\nGulf Of Mexico"},
    {CZVLeaseColorMapFrame::ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As"},
    {CZVLeaseColorMapFrame::ID_FILE_PRINT, "&Print...", "Print the active document\nPrint"},
    {CZVLeaseColorMapFrame::ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview"},
    {CZVLeaseColorMapFrame::ID_APP_EXIT, "E&xit", "Exit\nExit"},
    {CZVLeaseColorMapFrame::ID_ZOOM_AREA, "Zoom in", "Zoom in an screen area\nZoom Area"},
    {CZVLeaseColorMapFrame::ID_ZOOM_PERCENT, "Zoom In Percent", "Zoom In Percentage\nZoom In Percent"},
    {CZVLeaseColorMapFrame::ID_UNZOOM, "Zoom Out", "UnZoom\nUnZoom"},
    {CZVLeaseColorMapFrame::ID_PAN, "Pan", "Pan\nPan"},
    {CZVLeaseColorMapFrame::ID_FILE_NEW, "Gulf of Mexico", "Load a new map of Gulf of Mexico\nGulf of Mexico"},
};

const LeaseColorCommand* LeaseColorCommandOf(int id)
{
    for (const LeaseColorCommand& command : kLeaseColorCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// Toolbar 4001, in its order.
const int kLeaseColorToolbar[] = {CZVLeaseColorMapFrame::ID_FILE_NEW, CZVLeaseColorMapFrame::ID_ZOOM_AREA,
                                  CZVLeaseColorMapFrame::ID_ZOOM_PERCENT, CZVLeaseColorMapFrame::ID_UNZOOM,
                                  CZVLeaseColorMapFrame::ID_PAN};

} // namespace

CZVLeaseColorMapFrame::PaneSizes CZVLeaseColorMapFrame::S_PaneSizes(int clientWidth, int screenHeight)
{
    const int tree = clientWidth / 6;
    const int right = clientWidth - (clientWidth / 6) / 2 - clientWidth / 6;
    const int log = screenHeight / 6;
    return PaneSizes{tree, screenHeight, right, screenHeight - log, right, log};
}

CZVLeaseColorMapFrame::CZVLeaseColorMapFrame(QWidget* parent)
    : CZVModuleFrame(parent)
    , m_pDoc(CZVLeaseColorMapDoc::CreateObject())
{
    setObjectName("CZVLeaseColorMapFrame");
    m_pDoc->OnNewDocument();
    setWindowTitle(QString::fromStdString(m_pDoc->GetTitle()));
    if (!OnCreate() || !OnCreateClient())
        return;
    m_bCreated = true;
    m_pLog->OnInitialUpdate();
    m_pTree->OnInitialUpdate();
    m_pView->OnInitialUpdate();
    // The commands' states follow the view as the framework's idle updates do.
    m_pIdle = new QTimer(this);
    m_pIdle->setInterval(200);
    connect(m_pIdle, &QTimer::timeout, this, [this] { UpdateCommandUI(); });
    m_pIdle->start();
    UpdateCommandUI();
}

CZVLeaseColorMapFrame::~CZVLeaseColorMapFrame()
{
    if (m_pIdle)
        m_pIdle->stop();
    // The views go before their document.
    delete m_pOuter;
    m_pOuter = nullptr;
}

QAction* CZVLeaseColorMapFrame::MakeAction(int id, const char* text)
{
    if (QAction* existing = FindAction(id))
        return existing;
    const LeaseColorCommand* command = LeaseColorCommandOf(id);
    auto* action = new QAction(QString::fromUtf8(text ? text : command ? command->text : ""), this);
    action->setData(id);
    if (command) {
        const QString prompt = QString::fromUtf8(command->prompt);
        action->setStatusTip(prompt.section('\n', 0, 0));
        action->setToolTip(prompt.section('\n', 1));
    }
    connect(action, &QAction::triggered, this, [this, id] {
        RunCommand(id);
        UpdateCommandUI();
    });
    m_mapActions[id] = action;
    return action;
}

QAction* CZVLeaseColorMapFrame::FindAction(int id) const
{
    const auto it = m_mapActions.find(id);
    return it == m_mapActions.end() ? nullptr : it->second;
}

bool CZVLeaseColorMapFrame::OnCreate()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction(MakeAction(ID_GULF_OF_MEXICO, "&New"));
    file->addAction(MakeAction(ID_FILE_SAVE_AS, nullptr));
    file->addSeparator();
    file->addAction(MakeAction(ID_FILE_PRINT, nullptr));
    file->addAction(MakeAction(ID_FILE_PRINT_PREVIEW, nullptr));
    file->addSeparator();
    file->addAction(MakeAction(ID_APP_EXIT, nullptr));
    QMenu* view = menuBar()->addMenu("&View");
    connect(view, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
    view->addAction(MakeAction(ID_ZOOM_AREA, "Zoom in"));
    view->addAction(MakeAction(ID_UNZOOM, "Zoom Out"));
    view->addAction(MakeAction(ID_PAN, "Pan"));

    m_pToolBar = new QToolBar("Toolbar", this);
    m_pToolBar->setObjectName(QString::number(IDR_TOOLBAR));
    m_pToolBar->setIconSize(QSize(20, 20));
    m_pToolBar->setMovable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : kLeaseColorToolbar)
        m_pToolBar->addAction(MakeAction(id, id == ID_ZOOM_PERCENT ? "Zoom In Percent" : nullptr));
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    return true;
}

bool CZVLeaseColorMapFrame::OnCreateClient()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->size().height() : 768;
    const int clientWidth = width() > 0 ? width() : 640;
    m_sizes = S_PaneSizes(clientWidth, screenHeight);

    m_pOuter = new QSplitter(Qt::Horizontal, this);
    m_pTree = new CZVLeaseColorMapTreeView(m_pOuter);
    if (!m_pOuter || !m_pTree) {
        KvShowMessage("Error setting up splitter frames!", "Init Error!", KV_MB_OK | KV_MB_ICONERROR);
        return false;
    }
    m_pOuter->addWidget(m_pTree);
    m_pInner = new QSplitter(Qt::Vertical, m_pOuter);
    m_pOuter->addWidget(m_pInner);
    m_pView = new CZVLeaseColorMapView(m_pInner);
    m_pLog = new CZVLeaseColorMapLogView(m_pInner);
    m_pInner->addWidget(m_pView);
    m_pInner->addWidget(m_pLog);
    m_pTree->resize(m_sizes.treeWidth, m_sizes.treeHeight);
    m_pView->resize(m_sizes.mapWidth, m_sizes.mapHeight);
    m_pLog->resize(m_sizes.logWidth, m_sizes.logHeight);
    m_pOuter->setSizes({m_sizes.treeWidth, m_sizes.mapWidth});
    m_pInner->setSizes({m_sizes.mapHeight, m_sizes.logHeight});
    setCentralWidget(m_pOuter);
    // The tree first: the map view is the document's second view.
    m_pTree->SetDocument(m_pDoc.get());
    m_pView->SetDocument(m_pDoc.get());
    m_pLog->SetDocument(m_pDoc.get());
    m_pActive = m_pView;
    return true;
}

void CZVLeaseColorMapFrame::SetActiveView(CView* view, bool notify)
{
    if (!view)
        return;
    m_pActive = view;
    if (notify && !view->hasFocus())
        view->setFocus(Qt::MouseFocusReason);
}

bool CZVLeaseColorMapFrame::RunCommand(int id)
{
    if (!m_bCreated)
        return false;
    switch (id) {
    case ID_GULF_OF_MEXICO:
        m_pDoc->OnGulfMexicoTemplate();
        return true;
    case ID_FILE_NEW:
        m_pDoc->OnFileNew();
        return true;
    case ID_ZOOM_AREA:
        m_pView->OnZoominButton();
        return true;
    case ID_ZOOM_PERCENT:
        m_pView->OnZoomPercentButton();
        return true;
    case ID_UNZOOM:
        m_pView->OnUnzoomButton();
        return true;
    case ID_PAN:
        m_pView->OnCustomPan();
        return true;
    case ID_APP_EXIT:
        close();
        return true;
    default:
        // Save As, printing and print set-up belong to the bases and the host.
        return false;
    }
}

void CZVLeaseColorMapFrame::UpdateCommandUI()
{
    if (!m_bCreated)
        return;
    const std::pair<int, void (CZVLeaseColorMapView::*)(QAction*)> handlers[] = {
        {ID_ZOOM_AREA, &CZVLeaseColorMapView::OnUpdateZoominButton},
        {ID_ZOOM_PERCENT, &CZVLeaseColorMapView::OnUpdateZoominpercentButton},
        {ID_UNZOOM, &CZVLeaseColorMapView::OnUpdateUnzoomButton},
        {ID_PAN, &CZVLeaseColorMapView::OnUpdatePanButton},
    };
    for (const auto& [id, handler] : handlers)
        if (QAction* action = FindAction(id))
            (m_pView->*handler)(action);
    // The caption follows the document's title, which the map's settings
    // name only once the view has loaded them.
    const QString title = QString::fromStdString(m_pDoc->GetTitle());
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CZVLeaseColorMapFrame::ActivateFrame(int showCommand)
{
    if (showCommand == -1)
        showCommand = SW_SHOWMAXIMIZED;
    if (showCommand == SW_SHOWMAXIMIZED) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            if (!window->isMaximized())
                window->showMaximized();
        } else if (!isMaximized()) {
            showMaximized();
        }
    }
    if (!m_bCreated)
        return;
    if (CKvDispView* view = m_pDoc->V_GetMapView())
        view->FitMapIntoView();
    m_pDoc->UpdateAllViews(nullptr, CZVLeaseColorMapDoc::kUpdateHint);
    m_pView->setFocus(Qt::OtherFocusReason);
}

void CZVLeaseColorMapFrame::showEvent(QShowEvent* event)
{
    CZVModuleFrame::showEvent(event);
    if (m_bShown)
        return;
    m_bShown = true;
    ActivateFrame(-1);
}
