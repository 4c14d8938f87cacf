// The main frame: the split client area, creation, command routing and the
// idle update of the commands, window messages, Run on the area/block bar,
// and closing.
#include "TambrinPCFrame.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvGuiMapRptProjChooser.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvToolBar.h"
#include "KvWindowMessage.h"
#include "TambrinPCAbout.h"
#include "TambrinPCDoc.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "TambrinPCSplash.h"
#include "TambrinPCViews.h"
#include "kvmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

using namespace tambrin;

CTambrinPC3SplitterFrame::CTambrinPC3SplitterFrame(CTambrinPCDoc* doc, const std::string& commandLine)
    : m_pDoc(doc)
    , m_strCommandLine(commandLine)
{
    UpdateTitle();
    setObjectName("CTambrinPC3SplitterFrame");
}

std::string CTambrinPC3SplitterFrame::S_Title()
{
    // "TAMBRIN PC" with whom the program is logged on as, and where: on a
    // site of several users and services the window says which it is.
    const std::string user = CKvDbInfo::GetUsername();
    const std::string service = CKvDbInfo::GetConnectType();
    if (user.empty())
        return "TAMBRIN PC";
    return "TAMBRIN PC - " + user + (service.empty() ? "" : "@" + service);
}

void CTambrinPC3SplitterFrame::UpdateTitle()
{
    // The framework adds the document's title: here the name of the map
    // shown, once there is one (two windows on one home say which map each
    // holds), and not the title a map file keeps from where it was saved.
    std::string text = S_Title();
    const std::string name = m_pDoc ? m_pDoc->GetSettingsManager()->GetMapName() : std::string();
    if (m_pDoc && m_pDoc->GetState() == CKvDispDoc::STATE_MAP_BUILT && !name.empty())
        text += " - " + name;
    const QString title = QString::fromStdString(text);
    if (windowTitle() != title)
        setWindowTitle(title);
}

CTambrinPC3SplitterFrame::~CTambrinPC3SplitterFrame()
{
    CommonFrameWork::S_SetMainFrame(nullptr);
}

bool CTambrinPC3SplitterFrame::OnCreateClient()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    m_pOuter = new QSplitter(Qt::Horizontal, this);
    m_pTreeView = new CTambrinPCTreeView(m_pOuter);
    m_pOuter->addWidget(m_pTreeView);
    m_pInner = new QSplitter(Qt::Vertical, m_pOuter);
    m_pOuter->addWidget(m_pInner);
    m_pMapView = new CTambrinPCMapView(m_pInner);
    m_pInner->addWidget(m_pMapView);
    m_pLogView = new CTambrinPCLogView(m_pInner);
    m_pInner->addWidget(m_pLogView);
    m_pOuter->setSizes({size.width() / 8, size.width() - size.width() / 8});
    m_pInner->setSizes({size.height() * 4 / 5, size.height() / 5});
    setCentralWidget(m_pOuter);
    // views join the document in the frame's order: the tree first, the map second
    m_pTreeView->SetDocument(m_pDoc);
    m_pMapView->SetDocument(m_pDoc);
    m_pActiveView = m_pMapView;
    return true;
}

bool CTambrinPC3SplitterFrame::Create()
{
    CTambrinPCSplashWnd::ShowSplashScreen(this);
    if (!OnCreateClient())
        return false;
    CommonFrameWork::S_SetMainFrame(this);
    CreateMenus();
    LoadWindowPlacement();
    CreateToolBars();
    if (!CreateABEBarAndStatus())
        return false;
    DockBars();
    RestoreBarState();
    m_pABEBar->GetAreaCombo()->setFocus();

    m_pIdle = new QTimer(this);
    // the menus are brought up to date when they open, the bars at idle time
    connect(m_pIdle, &QTimer::timeout, this, [this] { UpdateBars(); });
    m_pIdle->start(250);
    return true;
}

void CTambrinPC3SplitterFrame::AddAction(QMenu* menu, int id, const char* text)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_actions.emplace(id, action);
}

QAction* CTambrinPC3SplitterFrame::Action(int id) const
{
    auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    for (CKvToolBar* bar : {m_pStandardBar, m_pMapBar, m_pPickBar, m_pEditBar, m_pOptionBar})
        if (bar)
            for (QAction* action : bar->actions())
                if (action->data().isValid() && action->data().toInt() == id)
                    return action;
    return nullptr;
}

bool CTambrinPC3SplitterFrame::OnCommand(int id)
{
    const int opened = m_pDoc ? m_pDoc->GetOpenedMaps() : 0;
    bool handled = (m_pMapView && m_pMapView->OnCmdMsg(id)) || (m_pDoc && m_pDoc->OnCmdMsg(id)) || OnFrameCommand(id);
    // A saved map opened (File > Open..., a recent map): the area and block
    // of the map before are no longer the map's, and the bar says nothing
    // of them (with its Area box empty it offers the opened map's report).
    if (m_pDoc && m_pABEBar && m_pDoc->GetOpenedMaps() != opened)
        m_pABEBar->ClearAreaBlock();
    UpdateCommandUI();
    return handled;
}

void CTambrinPC3SplitterFrame::UpdateCommandUI()
{
    std::vector<QAction*> actions;
    for (const auto& entry : m_actions)
        actions.push_back(entry.second);
    UpdateActions(actions);
    UpdateBars();
}

void CTambrinPC3SplitterFrame::UpdateBars()
{
    std::vector<QAction*> actions;
    for (CKvToolBar* bar : {m_pStandardBar, m_pMapBar, m_pPickBar, m_pEditBar, m_pOptionBar})
        if (bar && !bar->isHidden())
            for (QAction* action : bar->actions())
                if (action->data().isValid())
                    actions.push_back(action);
    UpdateActions(actions);
    if (m_pABEBar && m_pDoc)
        m_pABEBar->UpdateStateRules(m_pDoc->GetState());
    // a logon through Settings > Connection... shows at once
    UpdateTitle();
}

void CTambrinPC3SplitterFrame::UpdateActions(const std::vector<QAction*>& actions)
{
    for (QAction* action : actions) {
        const int id = action->data().toInt();
        if (!(m_pMapView && m_pMapView->OnUpdateCmdUI(id, action)) && !(m_pDoc && m_pDoc->OnUpdateCmdUI(id, action)))
            OnFrameUpdate(id, action);
    }
}

bool CTambrinPC3SplitterFrame::OnFrameCommand(int id)
{
    auto toggle = [this](int record, QToolBar* bar) {
        if (!bar || m_barRecord.size() != BAR_COUNT)
            return;
        m_barRecord[record] = bar->isHidden() ? 1 : 0;
        ApplyBar(record, bar);
    };
    switch (id) {
    case ID_VIEW_STANDARD: toggle(BAR_STANDARD, m_pStandardBar); return true;
    case ID_VIEW_MAP: toggle(BAR_MAP, m_pMapBar); return true;
    case ID_VIEW_PICK: toggle(BAR_PICK, m_pPickBar); return true;
    case ID_VIEW_ABE: toggle(BAR_ABE, m_pABEBar); return true;
    case ID_VIEW_EDIT:
        toggle(BAR_EDIT, m_pEditBar);
        if (m_barRecord.size() == BAR_COUNT) {
            m_barRecord[BAR_OPTION] = 0;
            ApplyBar(BAR_OPTION, m_pOptionBar);
        }
        return true;
    case ID_VIEW_OPTION:
        // toggled as the other bars: a flag that stayed 0 would never show it
        toggle(BAR_OPTION, m_pOptionBar);
        return true;
    case ID_VIEW_LABELS:
        if (m_barRecord.size() == BAR_COUNT) {
            m_barRecord[BAR_LABELS] = m_barRecord[BAR_LABELS] ? 0 : 1;
            ApplyLabels();
        }
        return true;
    case ID_FILE_NEW: OnFileNew(); return true;
    case ID_FILE_SAVE:
        // the document serialises nothing: saving it is saving its map
        if (m_pDoc)
            m_pDoc->OnSaveMap();
        return true;
    case ID_APP_ABOUT: {
        CTambrinPCAboutDlg about(this);
        about.DoModal();
        return true;
    }
    case ID_APP_EXIT: close(); return true;
    default: return false;
    }
}

bool CTambrinPC3SplitterFrame::OnFrameUpdate(int id, QAction* action)
{
    auto check = [action](QToolBar* bar) {
        action->setCheckable(true);
        action->setChecked(bar && !bar->isHidden());
    };
    switch (id) {
    case ID_VIEW_STANDARD: check(m_pStandardBar); return true;
    case ID_VIEW_MAP: check(m_pMapBar); return true;
    case ID_VIEW_PICK: check(m_pPickBar); return true;
    case ID_VIEW_EDIT: check(m_pEditBar); return true;
    case ID_VIEW_ABE: check(m_pABEBar); return true;
    case ID_VIEW_OPTION: check(m_pOptionBar); return true;
    case ID_VIEW_LABELS:
        action->setCheckable(true);
        action->setChecked(m_barRecord.size() == BAR_COUNT && m_barRecord[BAR_LABELS] != 0);
        return true;
    case ID_REGION_USA:
        // the area and block lists serve every template but the United States
        if (m_pABEBar && m_pDoc && m_pDoc->GetMapBoundPtr())
            m_pABEBar->SetEnableABE(m_pDoc->GetMapBoundPtr()->GetTemplateType() != 0);
        return false;
    default:
        return false;
    }
}

void CTambrinPC3SplitterFrame::OnFileNew()
{
    if (m_pDoc)
        m_pDoc->OnFileNew();
}

void CTambrinPC3SplitterFrame::UpdateRecentFileMenu()
{
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    // the list as the profile holds it: another window may have added to it
    recent.Load();
    // The gone entries leave the menu now and the list is written once the
    // menu closes: a refused write is said then, and the menu opens.
    if (recent.DropMissing())
        connect(
            m_pFileMenu, &QMenu::aboutToHide, this, [] { CTambrinPCRecentFiles::Instance().Save(); },
            Qt::SingleShotConnection);
    for (QAction* action : m_recentActions) {
        m_pFileMenu->removeAction(action);
        auto range = m_actions.equal_range(action->data().toInt());
        for (auto it = range.first; it != range.second;)
            it = it->second == action ? m_actions.erase(it) : std::next(it);
        delete action;
    }
    m_recentActions.clear();
    for (int i = 0; i < recent.Count(); ++i) {
        const int id = ID_FILE_MRU_FIRST + i;
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(recent.Get(i))), m_pFileMenu);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_pFileMenu->insertAction(m_pRecentSeparator, action);
        m_recentActions.push_back(action);
        m_actions.emplace(id, action);
    }
}

bool CTambrinPC3SplitterFrame::event(QEvent* event)
{
    if (event->type() != CKvWindowMessage::EventType())
        return QMainWindow::event(event);
    auto* message = static_cast<CKvWindowMessage*>(event);
    switch (message->Message()) {
    case WM_ABE_RUN:
        OnABERun();
        break;
    case WM_AREA_BLOCK:
        if (message->LParam())
            OnAreaBlock(reinterpret_cast<const char*>(message->LParam()));
        break;
    default:
        break; // 1041, the document's state: nothing to do here
    }
    return true;
}

void CTambrinPC3SplitterFrame::OnAreaBlock(const std::string& areaBlock)
{
    const size_t hash = areaBlock.find('#');
    m_pABEBar->SetArea(areaBlock.substr(0, hash));
    m_pABEBar->SetBlkExt(hash == std::string::npos ? std::string() : areaBlock.substr(hash + 1));
}

bool CTambrinPC3SplitterFrame::DatabaseAnswers()
{
    CKvDbAbsDataMgr db;
    try {
        db.Connect();
        db.Disconnect();
        return true;
    } catch (const CKvException& e) {
        CKvLog::Output(e.GetErrorMessage(true, true), KVLOG_SYSTEM, true);
        kvui::ShowMessage("The database does not answer, so nothing was run.\n\n" + e.GetErrorMessage(false, false),
                          "", KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
}

void CTambrinPC3SplitterFrame::OnABERun()
{
    if (!m_pDoc || !m_pMapView)
        return;
    // Every kind of run reads the database, whose look-ups would each fail
    // in silence: one that does not answer is said once.
    if (!DatabaseAnswers())
        return;
    // A map or a block report of an area or block that the lists do not
    // hold is said and not run: the builder would take a block of no
    // number ("ABC") for the whole area.
    if (m_pABEBar->GetMode() != 2) {
        const std::string why = m_pABEBar->BadInputText();
        if (!why.empty()) {
            kvui::ShowMessage(why, "", KV_MB_OK | KV_MB_ICONWARNING);
            return;
        }
    }
    const E_Layer layer = m_pABEBar->GetLayer();
    switch (m_pABEBar->GetMode()) {
    case 0: {
        const std::string block = m_pABEBar->GetBlk(true);
        if (m_pABEBar->GetAreaMode() == 0 && block == "ALL") {
            for (const std::string& code : CKvDbUtil::S_GetAreacodesFromMMS(m_pABEBar->GetArea()))
                m_pDoc->AddTemplate(code + "#" + block);
        } else {
            m_pDoc->AddTemplate(m_pABEBar->GetAreacode(false) + "#" + block);
        }
        m_pDoc->InspectMult();
        break;
    }
    case 1:
        m_pMapView->RunReport(layer, m_pABEBar->GetAreacode(true), m_pABEBar->GetBlk(true));
        break;
    case 2:
        if (layer == L_WELLS) {
            CKvSettings* wells = m_pDoc->GetSettingsManager()->GetLayerSettings(L_WELLS);
            bool useMap = true;
            if (wells)
                wells->GetBoolean("RPT_USE_MAP_PROJ", useMap);
            CKvGuiMapRptProjChooser chooser(this);
            chooser.SetRptUseMapProjFlag(useMap);
            // Escape (or the close box) cancels the report, where it went
            // on with the projection shown
            if (chooser.DoModal() != kvui::IDOK)
                return;
            if (wells)
                wells->SetBoolean("RPT_USE_MAP_PROJ", chooser.GetRptUseMapProjFlag());
        }
        m_pMapView->V_RunReportForMap(layer, m_pABEBar->GetAreacode(true), m_pABEBar->GetBlk(true), 1, 1);
        break;
    default:
        break;
    }
}

void CTambrinPC3SplitterFrame::closeEvent(QCloseEvent* event)
{
    // a save the user cancelled leaves the map unsaved: the window stays
    if (m_pDoc && !m_pDoc->AskToSaveOnExit()) {
        event->ignore();
        return;
    }
    SaveBarState();
    SaveWindowPlacement();
    CKvLog::Output("**********\n", KVLOG_SYSTEM, false);
    CKvLog::Output("Tambrin PC Exits.", KVLOG_HELP, true); // "Exits": the old "Exists" mended
    CKvLog::Output("Exiting Tambrin PC", KVLOG_HELP, false);
    CKvLog::Output("**********\n", KVLOG_SYSTEM, false);
    if (m_pIdle)
        m_pIdle->stop();
    // The program's other windows (report windows, the lease-map window)
    // go with it: one left open, minimised, kept the program running.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
}

CDocument* CTambrinPC3SplitterFrame::GetActiveDocument()
{
    return m_pDoc;
}

CTambrinPCDoc* CTambrinPC3SplitterFrame::GetActiveTambrinPCDoc()
{
    return m_pDoc;
}

CTambrinPCTreeView* CTambrinPC3SplitterFrame::GetFirstViewOfActiveDocument()
{
    return m_pDoc ? dynamic_cast<CTambrinPCTreeView*>(m_pDoc->GetView(0)) : nullptr;
}

void CTambrinPC3SplitterFrame::UpdateAllViewsOfActiveDocument()
{
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, 0);
}
