// What a build that fails leaves: the map counts as changed only by what
// the user changed, the saved map is replaced by one missing layers only
// after a question that names them, and the save question comes on every
// road that replaces a changed map.
#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayerMgr.h"
#include "KvSettings.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"
#include "TambrinPCViews.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "kvfs.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <QTimer>

using namespace tambrintest;
using namespace tambrin;

namespace {

const char* const kSaveQuestion = "Would you like to save the current map?";
const char* const kWellsDataset = "Post#1\\USET#1\\DATASET";

class BuildState : public TambrinApp
{
protected:
    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }
    fs::path Saved() const { return kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName()); }
    // The Wells layer's query fails from now on: its data set names tables
    // the database does not hold.  The test's means, not a change of the
    // user's: the map stays as changed or unchanged as it was.
    void BreakTheWellsQuery()
    {
        const bool changed = Doc()->IsMapChanged();
        Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetString(kWellsDataset, "NOSUCH");
        Doc()->MapChanged(changed);
    }
    // The area and number of the demo data's second lease block.
    static std::pair<std::string, std::string> SecondBlock()
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Select("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI order by refnum");
        std::pair<std::string, std::string> block(db.GetItem(1, 0), db.GetItem(1, 1));
        db.Disconnect();
        return block;
    }
    // Map > Rebuild..., answered Yes.
    void Rebuild()
    {
        m_boxes->Answer(KV_IDYES);
        Frame()->OnCommand(ID_MAP_REBUILD);
    }
};

} // namespace

// The Wells query fails in a rebuild of a saved map: the map before the
// rebuild comes back whole, drawn, unchanged, so another map replaces it
// without a question and the saved files keep their bytes.  With a change
// of the user's before it, the rebuild leaves the map changed, and the map
// Save writes is the whole map, byte for byte the one saved before.
TEST_F(BuildState, AFailedRebuildLeavesTheMapBeforeItWhole)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    ASSERT_FALSE(Doc()->IsMapChanged());
    const std::map<std::string, std::string> saved = FileContents(Saved());
    ASSERT_EQ(saved.size(), 2u) << "the map and its settings";

    BreakTheWellsQuery();
    m_boxes->Clear();
    Rebuild();
    ASSERT_EQ(m_boxes->Count(), 2u);
    EXPECT_EQ(m_boxes->Texts()[1].rfind("The layer Wells could not be loaded completely.", 0), 0u);
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_EQ(DrawnCounts(), built);
    EXPECT_TRUE(Doc()->GetLayerManager()->GetIncompleteLayers().empty());
    const std::vector<std::string> log = LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.rfind("The build did not complete: the map shown before it is back", 0) ==
                                       0;
                            }),
              1)
        << log.back();
    m_boxes->Clear();
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_EQ(FileContents(Saved()), saved);

    // the same with a change of the user's before the rebuild
    Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetString(kWellsDataset, "GULF_MEXICO");
    ASSERT_EQ(BuildFirstBlockMap(), built);
    const std::string map = Doc()->GetSettingsManager()->GetMapName() + ".map";
    const std::map<std::string, std::string> before = FileContents(Saved());
    BreakTheWellsQuery();
    Doc()->MapChanged(true);
    Rebuild();
    EXPECT_TRUE(Doc()->IsMapChanged());
    EXPECT_EQ(DrawnCounts(), built);
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_EQ(m_boxes->Count(), 0u) << "the map this window saved, whole again: no question";
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_EQ(FileContents(Saved()).at(map), before.at(map));
}

// A changed map and every road that puts another in its place: the save
// question comes first, and Cancel leaves the map as it is, without a
// builder or a file dialog shown.
TEST_F(BuildState, TheSaveQuestionComesOnEveryRoadThatReplacesTheMap)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    const fs::path map = Saved() / (name + ".map");
    const auto second = SecondBlock();
    const std::string &area = second.first, &block = second.second;
    int dialogs = 0;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        ++dialogs;
        dlg.SetResult({map.string()}, 1);
        return kvui::IDOK;
    });
    struct Road
    {
        const char* what;
        std::function<void()> walk;
    };
    const Road roads[] = {
        {"Run on the area/block bar",
         [&] {
             Frame()->OnAreaBlock(area + "#" + block);
             Frame()->OnABERun();
         }},
        {"Map > Region > Gulf of Mexico", [&] { Frame()->OnCommand(ID_REGION_GULF_MEXICO); }},
        {"Map > Region > Eastern Gulf", [&] { Frame()->OnCommand(ID_REGION_EAST); }},
        {"File > New", [&] { Frame()->OnCommand(ID_FILE_NEW); }},
        {"File > Open", [&] { Frame()->OnCommand(ID_FILE_OPEN); }},
        {"a recent map",
         [&] {
             CTambrinPCRecentFiles::Instance().Add(map.string());
             Frame()->OnCommand(ID_FILE_MRU_FIRST);
         }},
        {"Map > Custom", [&] { Frame()->OnCommand(ID_FILE_NEW_CUSTOM); }},
    };
    for (const Road& road : roads) {
        Doc()->MapChanged(true);
        m_boxes->Clear();
        m_boxes->Answer(KV_IDCANCEL);
        dialogs = 0;
        bool modal = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&modal] {
            if (QWidget* shown = QApplication::activeModalWidget()) {
                modal = true;
                shown->close();
            }
        });
        closer.start(0);
        road.walk();
        closer.stop();
        EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{kSaveQuestion}) << road.what;
        EXPECT_FALSE(modal) << road.what;
        EXPECT_EQ(dialogs, 0) << road.what;
        EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT) << road.what;
        EXPECT_EQ(DrawnCounts(), built) << road.what;
        EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), name) << road.what;
        EXPECT_TRUE(Doc()->IsMapChanged()) << road.what;
    }
}

// Builds that fail on every road that builds: the map before the build is
// back whole, drawn, with its name, state and changed flag, and the saved
// files keep their bytes.
TEST_F(BuildState, EveryFailedBuildLeavesTheMapBeforeIt)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const auto second = SecondBlock();
    const std::string &area = second.first, &block = second.second;
    auto run = [&] {
        Frame()->OnAreaBlock(area + "#" + block);
        OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        Frame()->OnABERun();
    };
    struct Road
    {
        const char* what;
        bool overTemplate; // the region template shown, else the first map
        bool changed;      // the map changed before
        std::function<void()> walk;
    };
    const Road roads[] = {
        {"Run over a map", false, true,
         [&] {
             m_boxes->Answer(KV_IDNO); // not saved first
             run();
         }},
        {"Run over the template", true, false, run},
        {"Map > Rebuild...", false, true, [&] { Rebuild(); }},
        {"Rebuild... of the Wells layer", false, false,
         [&] {
             CTambrinPCTreeView* tree = Frame()->GetTreeView();
             tree->ExternSelectOn(tree->FindLayerHTREEITEM("Wells"));
             m_boxes->Answer(KV_IDYES);
             tree->OnTestingRebuild();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetString(kWellsDataset, "GULF_MEXICO");
        BuildFirstBlockMap();
        if (road.overTemplate)
            Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        Doc()->MapChanged(road.changed);
        const std::map<int, int> before = DrawnCounts();
        const int state = Doc()->GetState();
        const std::string name = Doc()->GetSettingsManager()->GetMapName();
        const double latMin = Doc()->GetSettingsManager()->GetMapBounds().GetLatMin();
        const std::map<std::string, std::string> saved = FileContents(Saved());
        BreakTheWellsQuery();
        m_boxes->Clear();
        road.walk();
        const std::vector<std::string> boxes = m_boxes->Texts();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().rfind("The layer Wells could not be loaded completely.", 0), 0u) << boxes.back();
        EXPECT_EQ(DrawnCounts(), before);
        EXPECT_EQ(Doc()->GetState(), state);
        EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), name);
        EXPECT_EQ(Doc()->GetTitle(), name);
        EXPECT_EQ(Doc()->GetSettingsManager()->GetMapBounds().GetLatMin(), latMin);
        EXPECT_EQ(Doc()->IsMapChanged(), road.changed);
        EXPECT_EQ(FileContents(Saved()), saved);
    }
}

// Run on the same area: a map saved with drawing of the user's is not
// replaced by the build's save unasked; a map as a build saved it is, as
// before.
TEST_F(BuildState, ARunOnTheSameAreaAsksBeforeItReplacesTheUsersDrawing)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const std::map<std::string, std::string> built = FileContents(Saved());
    const std::string map = Doc()->GetSettingsManager()->GetMapName() + ".map";
    auto runAgain = [&] {
        OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        Frame()->OnABERun();
    };
    // the map as built: rebuilt and saved over, without a question
    m_boxes->Clear();
    runAgain();
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_FALSE(Doc()->IsMapChanged());

    // a text of the user's, saved with the map
    auto* text = new CKvDispText;
    text->SetLabel("MINE");
    text->SetPoint(CKvDispPoint(Doc()->GetMapBoundPtr()->GetXMin(), Doc()->GetMapBoundPtr()->GetYMin(), 0, true));
    Doc()->GetDispMap()->AddItem(text, L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT, false);
    Doc()->V_OnMapEdited(); // as the editor says it
    Frame()->OnCommand(ID_SAVE_MAP); // the map this window saved: no "Overwrite it?"
    ASSERT_FALSE(Doc()->IsMapChanged());
    const std::map<std::string, std::string> edited = FileContents(Saved());
    ASSERT_NE(edited.at(map), built.at(map));
    const char* const question = "holds drawing of your own (texts, lines, moved labels) that the map just built "
                                 "does not.\nDo you want to replace it?";
    for (const int answer : {KV_IDNO, KV_IDYES}) {
        m_boxes->Clear();
        m_boxes->Answer(answer);
        runAgain();
        const std::vector<std::string> boxes = m_boxes->Texts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(question), std::string::npos) << boxes[0];
        EXPECT_FALSE(Doc()->IsMapEdited());
        EXPECT_EQ(Doc()->IsMapChanged(), answer == KV_IDNO) << "the new map is saved only on Yes";
        if (answer == KV_IDNO)
            EXPECT_EQ(FileContents(Saved()), edited);
        else
            EXPECT_EQ(FileContents(Saved()).at(map), built.at(map));
        // the new map not saved is offered for saving before the next run
        if (answer == KV_IDNO)
            Doc()->MapChanged(false);
    }
}
