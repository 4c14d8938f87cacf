// The frame and document rules around the map: the enable and check rules
// by document state and template, the layer submenu on the tree's item,
// Rebuild's question, the log options kept per user, the reminder date kept
// at close, the area/block bar's Run and its "ALL", the status panes of the
// mouse position, the title and Connection's tip, the About text and the splash
// window.
#include "tambrin_testenv.h"

#include "KvDispMap.h"
#include "KvGuiDbInfo.h"
#include "KvGuiMapRptProjChooser.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvMapBounds.h"
#include "KvReportRequests.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "TambrinPCAbout.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCLogOptionsDlg.h"
#include "TambrinPCSplash.h"
#include "TambrinPCViews.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <ctime>
#include <regex>

using namespace tambrintest;
using namespace tambrin;

namespace {

class FrameRules : public TambrinApp
{
protected:
    bool Enabled(int id)
    {
        Frame()->UpdateCommandUI();
        return Frame()->Action(id)->isEnabled();
    }
    bool Checked(int id)
    {
        Frame()->UpdateCommandUI();
        return Frame()->Action(id)->isChecked();
    }
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : LogLines())
            if (line.rfind(text, 0) == 0)
                return true;
        return false;
    }
};

std::string Today(const char* format)
{
    std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, format, std::localtime(&now));
    return text;
}

} // namespace

TEST_F(FrameRules, CommandsFollowTheDocumentState)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    for (int id : {ID_SETTINGS_LOAD_DEFAULTS, ID_SETTINGS_RESET, ID_CHANGE_WORK_FOLDER, ID_SETTINGS_CONNECTION,
                   ID_XY_BOUNDED, ID_PICK_ONE})
        EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {ID_MAP_REBUILD, ID_MAP_REFRESH, ID_MAP_PROPERTIES, ID_MAP_SCALE, ID_EXPORT, ID_IMPORT})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_NE(Checked(ID_XY_BOUNDED), Checked(ID_LL_BOUNDED));
    EXPECT_TRUE(Checked(ID_PICK_ONE));

    // Stop Picking waits for the first pick of a multiple pick
    Frame()->OnCommand(ID_PICK_MULTIPLE);
    EXPECT_TRUE(Checked(ID_PICK_MULTIPLE));
    EXPECT_FALSE(Enabled(ID_PICK_STOP));
    Doc()->AddTemplate("17709#1");
    EXPECT_TRUE(Enabled(ID_PICK_STOP));

    // the United States template shown: no multiple or window pick there
    Frame()->OnCommand(ID_REGION_USA);
    ASSERT_EQ(Doc()->GetMapBoundPtr()->GetTemplateType(), 0);
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_FALSE(Enabled(ID_PICK_MULTIPLE));
    EXPECT_FALSE(Enabled(ID_PICK_WINDOW));
    // and the area/block bar is off for it
    EXPECT_FALSE(Frame()->GetABEBar()->GetEnableABE());
}

TEST_F(FrameRules, LayerSubmenuFollowsTheTreesItem)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CKvTempTreeView* tree = Frame()->GetTreeView();
    tree->SetCurrentItem(nullptr);
    EXPECT_FALSE(Enabled(ID_LAYER_ON));
    EXPECT_FALSE(Enabled(ID_LAYER_CONFIG));
    const auto groups = tree->GetTreeCtrl()->findItems("Field Layers", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(groups.size(), 1);
    tree->SetCurrentItem(groups.front());
    EXPECT_FALSE(Enabled(ID_LAYER_ON));
    QTreeWidgetItem* prospects = tree->FindLayerHTREEITEM("Prospects");
    ASSERT_NE(prospects, nullptr);
    tree->SetCurrentItem(prospects);
    ASSERT_FALSE(tree->GetLayerState("Prospects"));
    EXPECT_TRUE(Enabled(ID_LAYER_ON));
    EXPECT_FALSE(Enabled(ID_LAYER_OFF));
    EXPECT_FALSE(Enabled(ID_LAYER_REBUILD));
    tree->SetCurrentItem(tree->FindLayerHTREEITEM("Lease Blocks"));
    ASSERT_TRUE(tree->GetLayerState("Lease Blocks"));
    EXPECT_FALSE(Enabled(ID_LAYER_ON));
    EXPECT_TRUE(Enabled(ID_LAYER_OFF));
    EXPECT_TRUE(Enabled(ID_LAYER_CONFIG));
    // a template is shown: nothing to rebuild
    EXPECT_FALSE(Enabled(ID_LAYER_REBUILD));
}

TEST_F(FrameRules, RebuildAsksAndLogOptionsAreKeptPerUser)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    m_boxes->Answer(KV_IDNO);
    Doc()->OnRebuildMap();
    EXPECT_FALSE(Doc()->IsMapChanged());
    m_boxes->Answer(KV_IDYES);
    Doc()->OnRebuildMap();
    EXPECT_TRUE(Doc()->IsMapChanged());
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>(2, "Are you sure you would like to rebuild this map?"));

    const std::string key = "TAMBRIN\\LOG_CONFIG_PARAMS";
    OnModal<CTambrinPCLogOptionsDlg>([](CTambrinPCLogOptionsDlg& dlg) { dlg.SendCommand(kvui::IDCANCEL); });
    Doc()->OnLogOptions();
    std::string stored = "<none>";
    Doc()->GetGlobalSettings()->GetString(key, stored);
    EXPECT_EQ(stored, "<none>");
    OnModal<CTambrinPCLogOptionsDlg>([](CTambrinPCLogOptionsDlg& dlg) {
        dlg.CheckDlgButton(CTambrinPCLogOptionsDlg::IDC_SQL, true);
        dlg.SendCommand(kvui::IDOK);
    });
    Doc()->OnLogOptions();
    Doc()->GetGlobalSettings()->GetString(key, stored);
    EXPECT_EQ(stored.substr(0, 5), "1011 ");
}

TEST_F(FrameRules, TheReminderDateIsKeptAtClose)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(Doc()->GetFutureCheckTime(), Today("%Y %m %d"));
    const std::string file = Doc()->GetSettingsManager()->GetPathName() + "Globals.tsf";
    Doc()->SetFutureCheckTime("2031 01 02");
    Frame()->close();
    m_app.reset();
    CKvSettings globals;
    globals.SetFilename(file);
    ASSERT_TRUE(globals.ReadSettings(false));
    std::string date;
    EXPECT_TRUE(globals.GetString("FUTURE_CHECKTIME", date));
    EXPECT_EQ(date, "2031 01 02");
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(Doc()->GetFutureCheckTime(), "2031 01 02");
}

TEST_F(FrameRules, RunNeedsAreaAndBlockAndAllTakesEveryAreaCode)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    kvui::KvDialog* bar = Frame()->GetABEBar()->GetControls();
    Frame()->OnAreaBlock("#");
    Frame()->UpdateCommandUI();
    EXPECT_FALSE(bar->GetDlgItem(CTambrinPCABEBar::IDC_RUN)->isEnabled());
    EXPECT_FALSE(bar->GetDlgItem(CTambrinPCABEBar::IDC_MAP_REPORT)->isEnabled());
    Frame()->OnAreaBlock("17709#ALL");
    Frame()->UpdateCommandUI();
    EXPECT_TRUE(bar->GetDlgItem(CTambrinPCABEBar::IDC_RUN)->isEnabled());
    OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
    Frame()->OnABERun();
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    // the area's MMS code names both halves of Eugene Island
    EXPECT_TRUE(Logged("17709#ALL"));
    EXPECT_TRUE(Logged("17710#ALL"));
}

// Load User Defaults and Reset Settings serve a template shown (the start's
// too), not a built map, which keeps its settings: greyed there, each tip
// says why and where they are offered.
TEST_F(FrameRules, TheDefaultsAreOfferedWithATemplateAndGreyedUnderABuiltMapWithTheirTip)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const auto offered = [this](const char* when, bool on) {
        Frame()->UpdateCommandUI();
        for (int id : {ID_SETTINGS_LOAD_DEFAULTS, ID_SETTINGS_RESET}) {
            SCOPED_TRACE(std::string(when) + ", command " + std::to_string(id));
            QAction* action = Frame()->Action(id);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isEnabled(), on);
            // (an empty tip shows the command's text)
            EXPECT_EQ(action->statusTip().toStdString(),
                      on ? "" : "The map shown keeps the settings it was built with: the defaults are loaded, or "
                                "the settings reset, while a region or area template is shown (Map > Region).");
            if (!on) {
                EXPECT_EQ(action->toolTip(), action->statusTip());
            }
        }
    };
    offered("the start", true);
    BuildFirstBlockMap();
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    offered("a built map", false);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    offered("the region template again", true);
}

TEST_F(FrameRules, ConnectionIsGreyedUnderABuiltMapAndItsTipSaysWhy)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "TAMBRIN PC - TAMBRIN@DEMO");
    QAction* connection = Frame()->Action(ID_SETTINGS_CONNECTION);
    ASSERT_NE(connection, nullptr);
    ASSERT_EQ(connection->associatedObjects().size(), 1);
    auto* menu = qobject_cast<QMenu*>(connection->associatedObjects().front());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->toolTipsVisible()) << "the Settings menu shows its tips";

    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    EXPECT_TRUE(Enabled(ID_SETTINGS_CONNECTION));
    EXPECT_EQ(connection->statusTip(), "");
    BuildFirstBlockMap();
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_FALSE(Enabled(ID_SETTINGS_CONNECTION));
    EXPECT_TRUE(connection->toolTip().startsWith("The map shown was built from this connection"))
        << connection->toolTip().toStdString();
    EXPECT_EQ(connection->statusTip(), connection->toolTip());
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    EXPECT_TRUE(Enabled(ID_SETTINGS_CONNECTION));
    EXPECT_EQ(connection->statusTip(), "");

    // another login through it: the title follows
    OnModal<CKvGuiDbInfo>([](CKvGuiDbInfo& dlg) {
        dlg.SetDlgItemText(CKvGuiDbInfo::IDC_USER, "GOMDATA");
        dlg.SetDlgItemText(CKvGuiDbInfo::IDC_PASSWORD, "gomdata");
        dlg.SendCommand(kvui::IDOK);
    });
    Frame()->OnCommand(ID_SETTINGS_CONNECTION);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "TAMBRIN PC - GOMDATA@DEMO");
}

// A block the area does not hold ("ABC", no block number) is named and not
// built (the builder took it for the whole area); "Map Report" checked
// from a built map is not run, greyed, off the map: "Map" is checked.
TEST_F(FrameRules, RunSaysABlockTheAreaLacksAndRunsNoGreyedMapReport)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    kvui::KvDialog* bar = Frame()->GetABEBar()->GetControls();
    Frame()->OnAreaBlock("17709#ABC");
    Frame()->UpdateCommandUI();
    ASSERT_TRUE(bar->GetDlgItem(CTambrinPCABEBar::IDC_RUN)->isEnabled());
    int builders = 0;
    QTimer::singleShot(0, [&builders] {
        if (auto* builder = dynamic_cast<CKvGuiQuickOffBldDlg*>(QApplication::activeModalWidget())) {
            ++builders;
            builder->SendCommand(kvui::IDCANCEL);
        }
    });
    m_boxes->Clear();
    Frame()->OnABERun();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes->Texts(),
              std::vector<std::string>{"EI has no block \"ABC\": the Blk/Ext box takes a block of its list, or ALL."});
    EXPECT_EQ(builders, 0) << "nothing built";
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);

    bar->CheckDlgButton(CTambrinPCABEBar::IDC_MAP, false);
    bar->CheckDlgButton(CTambrinPCABEBar::IDC_REPORT, false);
    bar->CheckDlgButton(CTambrinPCABEBar::IDC_MAP_REPORT, true); // left from a built map
    Frame()->GetABEBar()->UpdateStateRules(CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_FALSE(bar->GetDlgItem(CTambrinPCABEBar::IDC_MAP_REPORT)->isEnabled());
    EXPECT_FALSE(bar->IsDlgButtonChecked(CTambrinPCABEBar::IDC_MAP_REPORT));
    EXPECT_TRUE(bar->IsDlgButtonChecked(CTambrinPCABEBar::IDC_MAP));
    EXPECT_EQ(Frame()->GetABEBar()->GetMode(), 0);
}

// Map Report of the Wells on a built map asks "Choose Projection" first:
// Escape cancels the report, where it went on with the projection shown,
// and keeps the choice stored before; OK runs it with the one chosen.
TEST_F(FrameRules, EscapeOnChooseProjectionCancelsTheMapReport)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    CTambrinPCABEBar* abe = Frame()->GetABEBar();
    abe->UpdateStateRules(CKvDispDoc::STATE_MAP_BUILT);
    kvui::KvDialog* bar = abe->GetControls();
    bar->CheckDlgButton(CTambrinPCABEBar::IDC_MAP, false);
    bar->CheckDlgButton(CTambrinPCABEBar::IDC_REPORT, false);
    bar->CheckDlgButton(CTambrinPCABEBar::IDC_MAP_REPORT, true);
    auto* layers = bar->Item<QComboBox>(CKvABEBar::IDC_LAYER);
    layers->setCurrentIndex(layers->findText("Wells"));
    ASSERT_EQ(abe->GetMode(), 2);
    ASSERT_EQ(abe->GetLayer(), L_WELLS);
    CKvSettings* wells = Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS);
    wells->SetBoolean("RPT_USE_MAP_PROJ", true);
    kvrpt::Recorder recorder;
    kvrpt::SetRecorder(&recorder);
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "OK");
        recorder.Clear();
        kvui::ModalScript<kvui::KvDialog> chooser(
            [](kvui::KvDialog& dlg) { return dlg.windowTitle() == "Choose Projection"; },
            [escape](kvui::KvDialog& dlg) {
            dlg.CheckDlgButton(CKvGuiMapRptProjChooser::IDC_MAP_PROJECTION, false);
            dlg.CheckDlgButton(CKvGuiMapRptProjChooser::IDC_BASE_PROJECTION, true);
            if (escape)
                static_cast<QDialog&>(dlg).reject(); // what Escape and the close box do
            else
                dlg.SendCommand(kvui::IDOK);
        });
        Frame()->OnABERun();
        EXPECT_EQ(chooser.Runs(), 1);
        bool useMap = true;
        wells->GetBoolean("RPT_USE_MAP_PROJ", useMap);
        EXPECT_EQ(useMap, escape) << "the choice is taken on OK only";
        EXPECT_EQ(recorder.lists.size() + recorder.formatted.size() + recorder.idLists.size(), escape ? 0u : 1u);
    }
    kvrpt::SetRecorder(nullptr);
}

TEST_F(FrameRules, StatusPanesShowTheMousePosition)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPCMapView* view = Frame()->GetMapView();
    view->OnMouseMove(0, QPoint(20, 30));
    const CKvDispPoint expected = view->GetMapPosition(QPoint(20, 30));
    CTambrinPCStatusBar* status = Frame()->GetStatusBar();
    char x[64], y[64];
    std::snprintf(x, sizeof x, "X=%.2f", expected.GetX());
    std::snprintf(y, sizeof y, "Y=%.2f", expected.GetY());
    EXPECT_EQ(status->GetPaneText(2), x);
    EXPECT_EQ(status->GetPaneText(3), y);
    EXPECT_EQ(status->GetPaneWidth(2), 200);
    EXPECT_EQ(status->GetPaneWidth(3), 200);
    EXPECT_TRUE(std::regex_match(status->GetPaneText(2), std::regex("X=-?[0-9]+\\.[0-9]{2}")));
    EXPECT_EQ(Frame()->GetActiveView(), view);
}

TEST_F(FrameRules, AboutShowsWhenTheLeaseDataWereLoaded)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    std::string text;
    OnModal<CTambrinPCAboutDlg>([&](CTambrinPCAboutDlg& dlg) {
        text = dlg.GetDlgItemText(CTambrinPCAboutDlg::IDC_ABOUT_TEXT);
        dlg.SendCommand(kvui::IDOK);
    });
    Frame()->OnCommand(ID_APP_ABOUT);
    // the demo database was built today
    EXPECT_EQ(text.rfind("TambrinPC Version 14.8.1 \n(build on 08/26/2014)\n\nData Last Updated On: " +
                             Today("%m/%d/%Y") + "\n\n",
                         0),
              0u)
        << text;
}

// Help, as the menu gives it: the help file, which this test's home folder
// lacks, and the release notes, which nothing on the desktop opens, say so;
// About shows its window.
TEST_F(FrameRules, EachHelpCommandShowsAWindowOrSaysWhy)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    QMenu* help = nullptr;
    for (QAction* menu : Frame()->menuBar()->actions())
        if (menu->text() == "&Help")
            help = menu->menu();
    ASSERT_NE(help, nullptr);
    auto item = [help](const char* text) -> QAction* {
        for (QAction* action : help->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no Help item " << text;
        return nullptr;
    };
    // a desktop without a program for pages
    CKvTempDoc::S_SetShellOpen([](const std::string&) { return false; });
    item("&Contents")->trigger();
    item("&Release Notes")->trigger();
    CKvTempDoc::S_SetShellOpen(nullptr);
    const std::vector<std::string> said = m_boxes->Texts();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "The help content file can not be opened.") << "the test's home has no guide";
    const std::string notes = "Unable to open the Release Notes file.\nNo program on this desktop opens files of the "
                              "type text/html: open ";
    EXPECT_EQ(said[1].substr(0, notes.size()), notes);
    EXPECT_NE(said[1].find("/App/ReleaseNotes.html with one that does."), std::string::npos) << said[1];
    bool shown = false;
    OnModal<CTambrinPCAboutDlg>([&](CTambrinPCAboutDlg& dlg) {
        shown = dlg.isVisible();
        dlg.SendCommand(kvui::IDOK);
    });
    item("&About TAMBRIN PC...")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(FrameRules, TheSplashGoesAtTheFirstKey)
{
    kvui::TestApplication();
    CTambrinPCSplashWnd::EnableSplashScreen(true);
    struct Owner : QWidget
    {
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } owner;
    CTambrinPCSplashWnd::ShowSplashScreen(&owner);
    CTambrinPCSplashWnd* splash = CTambrinPCSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // a second one is not made while it shows
    CTambrinPCSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CTambrinPCSplashWnd::Current(), splash);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&owner, &key);
    EXPECT_EQ(CTambrinPCSplashWnd::Current(), nullptr);
    // the press that ended it went no further
    EXPECT_EQ(owner.keys, 0);
    QApplication::sendEvent(&owner, &key);
    EXPECT_EQ(owner.keys, 1);
    CTambrinPCSplashWnd::EnableSplashScreen(false);
    CTambrinPCSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CTambrinPCSplashWnd::Current(), nullptr);
}

TEST_F(FrameRules, TheSplashEndedWhileItIsShownIsLeftAlone)
{
    // Qt takes in the waiting events while it shows a splash window: a key
    // already waiting ends the splash before it is first painted
    kvui::TestApplication();
    CTambrinPCSplashWnd::EnableSplashScreen(true);
    QWidget owner;
    QApplication::postEvent(&owner, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    CTambrinPCSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CTambrinPCSplashWnd::Current(), nullptr);
    CTambrinPCSplashWnd::EnableSplashScreen(false);
}
