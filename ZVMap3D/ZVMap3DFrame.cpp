#include "ZVMap3DFrame.h"

#include "ZV3DDoc.h"
#include "ZV3DView.h"

#include "KvDbUtil.h"
#include "KvDispGLWidget.h"
#include "KvLayerMgr.h"
#include "KvWindowMessage.h"
#include "kvmsgbox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "kvkeys.h"

namespace {

using kvui::DialogResource;
namespace st = kvui::st;
using Kind = kvui::Kind;

struct ZV3DMenuEntry
{
    const char* popup; // "File", "View|Move Light", ...
    int id;            // 0: separator
    const char* text;
    const char* prompt;
};

const ZV3DMenuEntry kZV3DMenu[] = {
    {"&File", 57607, "&Print...\tCtrl+P", ""},
    {"&File", 57609, "Print Pre&view", ""},
    {"&File", 57606, "P&rint Setup...", ""},
    {"&File", 36623, "&Print with White Background", "Print with white background"},
    {"&File", 0, "", ""},
    {"&File", 36624, "&Create AVI File...", "Create AVI file...\nCreate AVI File..."},
    {"&File", 36625, "&Stop Creating AVI File", "Stop create AVI file\nStop Create AVI File"},
    {"&File", 0, "", ""},
    {"&File", 57602, "&Close", "Close ZVMap3D\nClose"},
    {"&File", 57665, "E&xit", ""},
    {"&Edit", 57634, "&Copy\tCtrl+C", ""},
    {"&View", 36205, "&Workspace", "Show or hide the workspace\nToggle Workspace"},
    {"&View", 36208, "Set Workspace To Default ", "Set Workspace To Default Size and Positon\nDefault Workspace"},
    {"&View", 59392, "&Toolbar", ""},
    {"&View", 59393, "&Status Bar", ""},
    {"&View", 36613, "Zoom &In", "Zoom in an screen area\nZoom In"},
    {"&View", 36614, "Zoom &Out", "Unzoom\nZoom Out"},
    {"&View", 36617, "&Dynamically Rotate Text", "Dynamically rotate text\nDynamically Rotate Text"},
    {"&View", 36616, "L&ight", "Turn on/off light\nToggle Light"},
    {"&View", 36626, "&2D View", "View 2D map\n2D View"},
    {"&View", 36622, "Reset &3D View", "Reset 3D view to default\nReset 3d View"},
    {"&View|Move Light", 36620, "Up\tCtrl+Up Arrow", "Move the light upward\nMove Light Up"},
    {"&View|Move Light", 36621, "Down\tCtrl+Down Arrow", "Move the light downward\nMove Light Down"},
    {"&View|Move Light", 36618, "Left\tCtrl+Left Arrow", "Move the light to the left\nMove Light to Left"},
    {"&View|Move Light", 36619, "Right\tCtrl+Right Arrow", "Move the light to the right\nMove Light to Right"},
    {"&View|Move Cube", 36609, "&Up\tShift+Up Arrow", "Move the cube upward\nMove Cube Up"},
    {"&View|Move Cube", 36610, "&Down\tShift+Down Arrow", "Move the cube downward\nMove Cube Down"},
    {"&View|Move Cube", 36606, "Left\tShift+Left Arrow", "Move the cube to the left\nMove Cube to Left"},
    {"&View|Move Cube", 36607, "Right\tShift+Right Arrow", "Move the cube to the right\nMove Cube to Right"},
    {"&View|Rotate Cube", 36608, "Tilt &Less\tUp Arrow", "Tilt the cube less\nTilt Less"},
    {"&View|Rotate Cube", 36605, "Tilt &More\tDown Arrow", "Tilt the cube more\nTile More"},
    {"&View|Rotate Cube", 36611, "&Clockwise\tLeft Arrow", "Rotate the cube clockwise\nRotate Clockwise"},
    {"&View|Rotate Cube", 36612, "Co&unter-clockwise\tRight Arrow",
     "Rotate the cube counter-clockwise\nRotate Counter-Clockwise"},
    {"&Settings", 36631, "Save Settings as &Defaults", "Save settings as defaults\n&Save Settings as Defaults"},
    {"&Settings", 36632, "&Reset Settings", "Reset settings\nReset Settings"},
    {"&Settings", 36635, "&Connection...", "Connection\nConnection"},
    {"&Settings", 36634, "Report &Format...", "Report Format\nReport Format"},
    {"&Settings", 36633, "Se&rver...", "Server\nServer"},
    {"&Settings", 32956, "&Unix Style Pick", ""},
    {"&Map", 36627, "&1x1", "Build one block by one block map\nOne by One"},
    {"&Map", 36628, "&3x3", "Build three blocks by three blocks map\nThree by Three"},
    {"&Map", 36615, "&Map Settings...", "Change map settings...\nMap Settings..."},
    {"&Tools", 36211, "Create User Table...", "Create User Table\n User Table"},
    {"&Window", 36206, "&Quick Selections", "Quick Selections\nQuick Selections"},
    {"&Window", 36203, "&Detail Selections", "Quick Selections\nQuick Selections"},
    {"&Window", 36200, "&Map", "Map\nMap"},
    {"&Window", 36201, "&3D Map", "3D Map\n3D Map"},
    {"&Window", 36202, "&GOM Reports", "GOM Reports\nGOM Reports"},
    {"&Window", 36204, "&Color Lease Map", "Color Lease Map\nColor Lease Map"},
    {"&Help", 36207, "Contents", "Contents\nContents"},
    {"&Help", 57664, "&About TAMBRIN Report...",
     "Display program information, version number and copyright\nAbout"},
    {"&Help", 36210, "&Release Notes", "Display Release Notes"},
    {"&Help", 36209, "Download Latest", "Download latest version of ZV from Korvane Inc.\nDownload Latest"},
};

// Toolbar 15600; 0 is a separator.
const int kZV3DToolbar[] = {57634, 57607, 0,     36605, 36608, 36611, 36612, 36606, 36607, 36609, 36610, 0,
                            36622, 36626, 0,     36613, 36614, 0,     36624, 36625, 0,     36616, 36617, 57665};

const char* const kZV3DTreeLayers[] = {"Wells",      "Leases",       "Pipelines",  "Platforms",   "Lease Blocks",
                                       "Fairways",   "3 Mile Lines", "Shorelines", "Water Depth", "Tick Marks"};
const char* const kZV3DFieldLayers[] = {"Fields", "Sands", "Reservoirs"};
const char* const kZV3DApplyOrder[] = {"Wells",       "Leases",     "Lease Blocks", "Shorelines", "3 Mile Lines",
                                       "Pipelines",   "Fairways",   "Water Depth",  "Tick Marks", "Platforms"};
const char* const kZV3DApplyFields[] = {"Fields", "Reservoirs", "Sands"};
const char* const kZV3DRoot = "Offshore Layers";

} // namespace

// --- the bar -------------------------------------------------------------

CZV3DABEBar::CZV3DABEBar(QWidget* parent) : CZVABEBar(parent)
{
    SetIncludeAll(false);
}

CZV3DABEBar::~CZV3DABEBar() = default;

const DialogResource& CZV3DABEBar::Resource3D()
{
    static const DialogResource r{
        IDD, "", "MS Sans Serif", 8, 260, 19, 0,
        {
            {kvui::IDC_STATIC, Kind::Static, "Area", 5, 5, 18, 8, 0},
            {kvui::IDC_STATIC, Kind::Static, "Blk/Ext", 157, 5, 24, 8, 0},
            {IDC_AREA, Kind::ComboBox, "", 24, 3, 127, 76, st::DropDown | st::Sort | st::AutoHScroll},
            {IDC_BLOCK, Kind::ComboBox, "", 186, 3, 51, 75, st::DropDown | st::AutoHScroll},
            {IDC_LAYER, Kind::ComboBox, "", 264, 3, 68, 84, st::DropList | st::Hidden},
            {kvui::IDC_STATIC, Kind::Static, "Layer", 243, 5, 18, 8, st::Hidden},
            {IDC_MAP, Kind::RadioButton, "Map", 338, 5, 29, 10, st::Group | st::Hidden},
            {IDC_REPORT, Kind::RadioButton, "Report", 372, 5, 37, 10, st::Hidden},
            {IDC_RUN, Kind::Button, "Run", 241, 3, 15, 12, st::Default},
        }};
    return r;
}

int CZV3DABEBar::Create3D(QWidget* parent)
{
    if (!Create(parent, Resource3D()))
        return 0;
    GetControls()->OnCommand(IDC_RUN, [this] { OnRun(); });
    return 1;
}

void CZV3DABEBar::OnRun()
{
    KvSendMessage(KvMainWindowOf(this), WM_ZV_MAP3D_RUN, 0, 0);
}

// --- the layer tree --------------------------------------------------------

namespace {

// The keys pressed in the tree go to the 3-D view.
class ZV3DTreeKeys : public QObject
{
public:
    ZV3DTreeKeys(QObject* parent, CZV3DView** view) : QObject(parent), m_ppView(view) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !*m_ppView)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        (*m_ppView)->ZV3DOnKeyDown(static_cast<unsigned>(kvui::VirtualKeyFromEvent(key)), key->modifiers());
        return true;
    }

private:
    CZV3DView** m_ppView;
};

} // namespace

CZV3DTreeView::CZV3DTreeView(QWidget* parent) : CZVTempTreeView(parent)
{
    m_pKeys = new ZV3DTreeKeys(this, &m_pView);
    GetTreeCtrl()->installEventFilter(m_pKeys);
    connect(GetTreeCtrl(), &QTreeWidget::itemClicked, this, [this] { FocusView(); });
    connect(GetTreeCtrl(), &QTreeWidget::itemDoubleClicked, this, [this] { FocusView(); });
}

CZV3DTreeView::~CZV3DTreeView() = default;

void CZV3DTreeView::FocusView()
{
    if (m_pView) {
        m_pView->GetGLWindow()->setFocus();
        m_pView->raise();
    }
}

void CZV3DTreeView::V_RefreshTree()
{
    GetTreeCtrl()->clear();
    m_mapItemColor.clear();
    m_hItem = nullptr;
    QTreeWidgetItem* root = AddNewItem(kZV3DRoot, nullptr, nullptr, TREE_GROUP_CLOSED);
    V_InsertLayers(root);
}

void CZV3DTreeView::V_InsertLayers(QTreeWidgetItem* group)
{
    if (!group || GetItemText(group) != kZV3DRoot)
        return;
    std::vector<const char*> titles(std::begin(kZV3DTreeLayers), std::end(kZV3DTreeLayers));
    if (m_bFieldTables)
        titles.insert(titles.end(), std::begin(kZV3DFieldLayers), std::end(kZV3DFieldLayers));
    QTreeWidgetItem* after = nullptr;
    for (const char* title : titles) {
        after = AddNewItem(title, group, after, static_cast<E_KVTREE_COLOR>(2));
        SetInitColor(after, 3);
    }
}

void CZV3DTreeView::V_ApplySettingsToTree()
{
    std::vector<const char*> order(std::begin(kZV3DApplyOrder), std::end(kZV3DApplyOrder));
    if (m_bFieldTables)
        order.insert(order.end(), std::begin(kZV3DApplyFields), std::end(kZV3DApplyFields));
    for (const char* title : order)
        ApplySettingsToLayer(FindLayerHTREEITEM(title));
}

void CZV3DTreeView::V_Fit3DCubeIntoView()
{
    CKvTempDoc* doc = GetTempDocument();
    if (!m_pView || !doc)
        return;
    if (m_pView->GetZoomIndex() == 0 && m_pView->V_Compute3DBoundry())
        doc->GetLayerManager()->ExecuteQuery(L_TICK_MARKS, false, true, false);
}


// --- the frame -----------------------------------------------------------

CZVMap3DFrame::CZVMap3DFrame(QWidget* parent, std::unique_ptr<CZV3DDoc> document)
    : CZVModuleFrame(parent), m_pDoc(std::move(document))
{
    if (!m_pDoc) {
        m_pDoc = std::make_unique<CZV3DDoc>();
        m_pDoc->OnNewDocument();
    }
    // the caption is the document's title ("GULF_MEXICO OFFSHORE" when new),
    // not the map title, which is empty until a build
    setWindowTitle(QString::fromStdString(m_pDoc->CDocument::GetTitle()));
    OnCreate();
    if (!OnCreateClient())
        return;
    m_pDoc->SetABEBar(m_pBar);
    m_pView->SetStatusPanes(m_pAnglePane, m_pOffsetPane);
    m_pView->SetMessagePane(statusBar());
    m_pTree->OnInitialUpdate();
    m_pView->OnInitialUpdate();
    if (m_pBar)
        m_pBar->GetAreaCombo()->setFocus();
}

CZVMap3DFrame::~CZVMap3DFrame()
{
    // The views go before their document.
    delete m_pSplitter;
    m_pSplitter = nullptr;
}

QStatusBar* CZVMap3DFrame::GetStatusBarPtr() const
{
    return const_cast<CZVMap3DFrame*>(this)->statusBar();
}

QAction* CZVMap3DFrame::MakeAction(int id, const char* text, const char* prompt)
{
    auto it = m_mapActions.find(id);
    if (it != m_mapActions.end())
        return it->second;
    QString label = QString::fromUtf8(text);
    const int tab = label.indexOf('\t');
    QString shortcut;
    if (tab >= 0) {
        shortcut = label.mid(tab + 1);
        label = label.left(tab);
    }
    auto* action = new QAction(label, this);
    action->setData(id);
    const QString tip = QString::fromUtf8(prompt);
    action->setStatusTip(tip.section('\n', 0, 0));
    if (tip.contains('\n'))
        action->setToolTip(tip.section('\n', 1));
    // The arrow keys reach the view as keys; only Ctrl+P and Ctrl+C are
    // shortcuts of the menu.
    if (shortcut == "Ctrl+P" || shortcut == "Ctrl+C")
        action->setShortcut(QKeySequence(shortcut));
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_mapActions[id] = action;
    return action;
}

QAction* CZVMap3DFrame::FindAction(int id) const
{
    auto it = m_mapActions.find(id);
    return it == m_mapActions.end() ? nullptr : it->second;
}

void CZVMap3DFrame::BuildMenus()
{
    BuildMenuBar(
        kZV3DMenu, [this](const ZV3DMenuEntry& entry) { return MakeAction(entry.id, entry.text, entry.prompt); },
        [this] { UpdateCommandUI(); });
}

void CZVMap3DFrame::OnCreate()
{
    BuildMenus();
    m_pToolBar = new QToolBar("Toolbar", this);
    m_pToolBar->setObjectName("toolbar");
    m_pToolBar->setIconSize(QSize(20, 20));
    for (int id : kZV3DToolbar) {
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* action = id == ID_APP_EXIT ? ToolBarExit() : FindAction(id);
        if (!action) {
            const char* text = id == 36612 ? "Counter-clockwise" : "";
            action = MakeAction(id, text, "");
        }
        m_pToolBar->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);

    QStatusBar* status = statusBar();
    status->showMessage("Ready");
    m_pAnglePane = new QLabel("Reset Settings", status);
    m_pOffsetPane = new QLabel("Save settings as defaults", status);
    status->addPermanentWidget(m_pAnglePane);
    status->addPermanentWidget(m_pOffsetPane);

    m_pBar = new CZV3DABEBar(this);
    if (m_pBar->Create3D(this)) {
        m_pBar->setWindowTitle("Area/Block");
        m_pBar->setObjectName("Area/Block");
        addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, m_pBar);
    }
}

QAction* CZVMap3DFrame::ToolBarExit()
{
    // Departs from ending the host from the tool bar's Exit, without a
    // question, beside the view's buttons: it closes this window, as File >
    // Close does; File > Exit (the host's one menu bar) still ends the host.
    auto* action = new QAction("Exit", this);
    const char* const prompt = "Close ZVMap3D";
    action->setToolTip(prompt);
    action->setStatusTip(prompt);
    connect(action, &QAction::triggered, this, [this] { RunCommand(ID_FILE_CLOSE); });
    return action;
}

bool CZVMap3DFrame::OnCreateClient()
{
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pTree = new CZV3DTreeView(m_pSplitter);
    m_pView = new CZV3DView(m_pSplitter);
    if (!m_pTree || !m_pView) {
        KvShowMessage("Error setting up splitter frames!", "Init Error!", KV_MB_OK | KV_MB_ICONERROR);
        return false;
    }
    m_pSplitter->addWidget(m_pTree);
    m_pSplitter->addWidget(m_pView);
    // The tree first: the view is the document's second view.
    m_pTree->SetDocument(m_pDoc.get());
    m_pView->SetDocument(m_pDoc.get());
    m_pTree->Set3DView(m_pView);
    setCentralWidget(m_pSplitter);
    m_bSplitterReady = true;
    return true;
}

void CZVMap3DFrame::LayoutSplitter()
{
    if (!m_bSplitterReady || isMinimized())
        return;
    const int width = this->width();
    m_pSplitter->setSizes({std::max(50, static_cast<int>(0.15 * width)), std::max(50, static_cast<int>(0.85 * width))});
}

void CZVMap3DFrame::resizeEvent(QResizeEvent* event)
{
    CZVModuleFrame::resizeEvent(event);
    LayoutSplitter();
}

void CZVMap3DFrame::showEvent(QShowEvent* event)
{
    CZVModuleFrame::showEvent(event);
    ActivateFrame();
}

void CZVMap3DFrame::ActivateFrame()
{
    if (!m_pView)
        return;
    m_pView->FitMapIntoView();
    m_pDoc->UpdateAllViews(nullptr, 111);
    if (m_bFirstActivation) {
        m_bFirstActivation = false;
        m_pView->GetGLWindow()->update();
    }
}

void CZVMap3DFrame::OnMDIActivate() {}

void CZVMap3DFrame::UpdateCommandUI()
{
    for (auto& [id, action] : m_mapActions) {
        bool enabled = true, checked = false;
        if (m_pView && m_pView->OnUpdateCommand(id, enabled, checked)) {
            action->setEnabled(enabled);
            action->setCheckable(checked || action->isCheckable());
            action->setChecked(checked);
        } else if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR) {
            action->setCheckable(true);
            action->setChecked(id == ID_VIEW_TOOLBAR ? m_pToolBar->isVisible() : statusBar()->isVisible());
        }
    }
}

void CZVMap3DFrame::RunCommand(int id)
{
    if (m_pView && m_pView->OnCommand(id))
        return;
    switch (id) {
    case CZV3DDoc::ID_SAVE_DEFAULTS:
    case CZV3DDoc::ID_RESET_SETTINGS:
    case CZV3DDoc::ID_SERVER:
    case CZV3DDoc::ID_REPORT_FORMAT:
    case CZV3DDoc::ID_CONNECTION:
        m_pDoc->OnCommand(id);
        return;
    case ID_VIEW_TOOLBAR:
        m_pToolBar->setVisible(!m_pToolBar->isVisible());
        return;
    case ID_VIEW_STATUS_BAR:
        statusBar()->setVisible(!statusBar()->isVisible());
        return;
    case ID_PRINT_SETUP:
        if (m_pView)
            m_pView->OnFilePrintSetupCommand();
        return;
    case ID_FILE_CLOSE:
        if (QWidget* window = parentWidget())
            window->close();
        else
            close();
        return;
    case ID_APP_EXIT:
        if (QWidget* main = GetParentFrame())
            main->close();
        return;
    default:
        SendHostCommand(id);
        return;
    }
}

std::intptr_t CZVMap3DFrame::OnZVMainBuildMap3D(std::uintptr_t, std::intptr_t lParam)
{
    const auto* given = reinterpret_cast<const std::string*>(lParam);
    const std::string text = given ? *given : std::string();
    std::string area, rest;
    CZVABEBar::S_SplitAreaBlock(text, area, rest);
    std::string block, ext;
    CKvDbUtil::S_ParseBlockExt(block, ext, rest);
    m_pDoc->SetAreaCode(area);
    m_pDoc->SetBlockNum(block);
    m_pDoc->SetExt(ext);
    if (m_pBar)
        m_pBar->SetAreaBlock(area, rest);
    m_pDoc->ReBuildZV3D();
    return 0;
}

std::intptr_t CZVMap3DFrame::OnZVMap3DButtonRun(std::uintptr_t, std::intptr_t)
{
    m_pDoc->InspectABEBar();
    return 0;
}
