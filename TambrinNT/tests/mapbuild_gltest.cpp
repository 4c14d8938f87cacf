// A map of demo blocks built the way a user builds it: the Gulf of Mexico
// region template, an area and block on the area/block bar, Run, OK in the
// map builder; then saved, replaced by a template and opened again with the
// same layers drawn.
#include "tambrin_testenv.h"

#include "KvDispMap.h"
#include "KvLayerInfo.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "TambrinPCViews.h"
#include "kvfs.h"
#include "kvkeys.h"

#include <QApplication>

using namespace tambrintest;
using namespace tambrin;

namespace {

class MapBuild : public TambrinApp
{
protected:
    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }
};

} // namespace

TEST_F(MapBuild, ABlockFromTheRegionTemplateBecomesAMap)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> counts = BuildFirstBlockMap();
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    // saved under its name in the map folder at the end of the build (the
    // user has no "Automatically Add Data" switch)
    CKvSettingsManager* settings = Doc()->GetSettingsManager();
    EXPECT_TRUE(fs::exists(kvfs::NativePath(settings->GetPathName() + settings->GetMapName() + ".map")));
    EXPECT_FALSE(Doc()->IsMapChanged());
    ASSERT_TRUE(counts.count(L_LEASE_BLOCKS)) << "no lease blocks drawn";
    EXPECT_GE(counts.at(L_LEASE_BLOCKS), 1);
    // the demo data of the first block and its margin hold leases and wells
    for (int layer : {L_LEASES, L_WELLS, L_TICK_MARKS})
        EXPECT_TRUE(counts.count(layer)) << "layer " << layer << " not drawn";
    // the build ran to its end
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Ending Map Build", 0) == 0; }),
              log.end());

    // the frame's bar now offers the map report
    Frame()->UpdateCommandUI();
    EXPECT_TRUE(Frame()->GetABEBar()->GetControls()->GetDlgItem(CTambrinPCABEBar::IDC_MAP_REPORT)->isEnabled());
    EXPECT_TRUE(Frame()->Action(ID_MAP_REBUILD)->isEnabled());
    EXPECT_FALSE(Frame()->Action(ID_SETTINGS_RESET)->isEnabled());
}

TEST_F(MapBuild, SavedClosedAndOpenedAgainDrawsTheSameLayers)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    ASSERT_FALSE(built.empty());

    const fs::path folder = Work() / "maps";
    fs::create_directories(folder);
    std::string title, filter;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        title = dlg.GetTitle();
        filter = dlg.GetFilter();
        dlg.SetResult({(folder / "block one").string()}, 1);
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(title, "Save TambrinPC Map");
    EXPECT_EQ(filter, "TambrinPC Maps (*.map)|*.map|CGM Files (*.cgm)|*.cgm|Template File (*.jie)|*.jie|");
    for (const char* ext : {".map", ".mpi"})
        EXPECT_TRUE(fs::exists(folder / (std::string("block one") + ext))) << ext;
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "block one");

    // another map replaces it without a question (nothing changed)
    Frame()->OnCommand(ID_REGION_WEST_CENTRAL);
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);

    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        title = dlg.GetTitle();
        dlg.SetResult({(folder / "block one.map").string()}, 1);
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(title, "Open TambrinPC File");
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), "block one");
    EXPECT_EQ(DrawnCounts(), built);
    EXPECT_FALSE(Doc()->IsMapChanged());
    ASSERT_GE(CTambrinPCRecentFiles::Instance().Count(), 1);
    EXPECT_EQ(CTambrinPCRecentFiles::Instance().Get(0), (folder / "block one.map").string());

    // through the recent-file list as well
    Frame()->OnCommand(ID_REGION_WEST_CENTRAL);
    Frame()->OnCommand(ID_FILE_MRU_FIRST);
    EXPECT_EQ(DrawnCounts(), built);
}

// The map folder as the user sees it: in the question before a saved map of
// the same name is replaced, and in the recent-file list.
TEST_F(MapBuild, TheReplaceQuestionAndTheRecentFilesNameTheFolderNatively)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    CKvSettingsManager* settings = Doc()->GetSettingsManager();
    const std::string name = settings->GetMapName();
    const fs::path saved = UserWork() / "Savefiles";
    EXPECT_EQ(settings->GetPathName(), saved.string() + "/");
    ASSERT_GE(CTambrinPCRecentFiles::Instance().Count(), 1);
    EXPECT_EQ(CTambrinPCRecentFiles::Instance().Get(0), (saved / (name + ".map")).string());

    // the same block in the next session: the saved map is not this one's
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    m_boxes->Clear();
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"A map named \"" + name + "\" is already saved in " +
                                                         saved.string() + "/.\nDo you want to replace it?"});
}

// A map this window wrote is its own also after it saved another one, and
// whatever spelling its folder was given: built again, it is replaced
// without a question.
TEST_F(MapBuild, AMapThisWindowWroteIsReplacedWithoutAQuestion)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    const fs::path saved = UserWork() / "Savefiles";
    ASSERT_TRUE(fs::exists(saved / (name + ".map")));
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        dlg.SetResult({(saved / "." / "another map").string()}, 1);
        return kvui::IDOK;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    ASSERT_TRUE(fs::exists(saved / "another map.map"));
    m_boxes->Clear();
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), name);
    EXPECT_EQ(m_boxes->Count(), 0u) << (m_boxes->Texts().empty() ? "" : m_boxes->Texts().front());
    EXPECT_FALSE(Doc()->IsMapChanged()) << "saved";
}

TEST_F(MapBuild, CommandStatesAskedAtEveryPumpOfTheBuildLeaveItWhole)
{
    // The build takes in events while it queries: the idle update of the
    // commands may run at any of them, with the map half made.
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    ASSERT_FALSE(built.empty());

    bool building = false;
    int duringQueries = 0;
    QTimer everyPump(Frame());
    QObject::connect(&everyPump, &QTimer::timeout, Frame(), [&] {
        Frame()->UpdateCommandUI();
        if (building && !QApplication::activeModalWidget() && Doc()->GetState() == CKvDispDoc::STATE_MAP_BUILT)
            ++duringQueries;
    });
    everyPump.start(0);
    building = true;
    EXPECT_EQ(BuildFirstBlockMap(), built);
    building = false;
    everyPump.stop();
    EXPECT_GT(duringQueries, 0) << "the build took in no events while it queried";
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_TRUE(Frame()->Action(ID_MAP_REBUILD)->isEnabled());
}

// "ZA" (Zoom Area) enlarges the middle 60 % of the window; Rebuild answered
// Yes draws the whole map again at zoom index 0.
TEST_F(MapBuild, ZoomAreaEnlargesTheMiddleAndARebuildFitsTheWholeMap)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    CTambrinPCMapView* view = Frame()->GetMapView();
    CKvDispPoint fullLL, fullUR;
    Doc()->GetDispMap()->GetViewPort(fullLL, fullUR);
    const double fullWidth = fullUR.GetX() - fullLL.GetX();

    Frame()->OnCommand(ID_ZOOM_PERCENT);
    EXPECT_EQ(view->GetZoomIndex(), 1);
    CKvDispPoint ll, ur;
    Doc()->GetDispMap()->GetViewPort(ll, ur);
    EXPECT_NEAR(ur.GetX() - ll.GetX(), 0.6 * fullWidth, 0.01 * fullWidth);
    EXPECT_NEAR((ll.GetX() + ur.GetX()) / 2, (fullLL.GetX() + fullUR.GetX()) / 2, 0.01 * fullWidth);

    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_MAP_REBUILD);
    EXPECT_EQ(view->GetZoomIndex(), 0);
    Doc()->GetDispMap()->GetViewPort(ll, ur);
    EXPECT_GE(ur.GetX() - ll.GetX(), fullWidth * 0.999) << "the whole map, in its widened bounds";
    EXPECT_FALSE(view->IsScrollBarEnabled(CKvScrollView::SB_HORZ));
}

// Zoom In makes one zoom: a click on the map zooms, the area/block bar
// keeps the area and block it was given (the area under the click is not
// put there with every block), and the status bar says the tool is off
// again; the next Zoom In takes that note away.
TEST_F(MapBuild, ZoomInZoomsOnceKeepsTheAreaBlockBarAndSaysItIsOff)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    ASSERT_FALSE(BuildFirstBlockMap().empty());
    CTambrinPCABEBar* bar = Frame()->GetABEBar();
    const std::string area = bar->GetArea(), block = bar->GetBlk(false);
    ASSERT_FALSE(area.empty());
    ASSERT_NE(block, "ALL");
    CTambrinPCMapView* view = Frame()->GetMapView();
    Frame()->OnCommand(ID_ZOOM_IN);
    ASSERT_TRUE(view->GetZoominState());
    const CRect client = view->GetClientRect();
    const QPoint middle(client.Width() / 2, client.Height() / 2);
    view->OnLButtonDown(MK_LBUTTON, middle);
    view->OnLButtonUp(0, middle);
    QApplication::processEvents();
    EXPECT_EQ(view->GetZoomIndex(), 1);
    EXPECT_FALSE(view->GetZoominState());
    EXPECT_TRUE(view->GetAreaMessages().empty());
    EXPECT_EQ(bar->GetArea(), area);
    EXPECT_EQ(bar->GetBlk(false), block);
    EXPECT_EQ(Frame()->GetStatusBar()->currentMessage().toStdString(), CKvDispView::kZoomInEnded);

    Frame()->OnCommand(ID_ZOOM_IN);
    EXPECT_TRUE(Frame()->GetStatusBar()->currentMessage().isEmpty());
}
