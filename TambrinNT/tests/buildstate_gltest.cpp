// What a build that fails leaves: the map counts as changed only by what
// the user changed, the saved map is replaced by one missing layers only
// after a question that names them, and the save question comes on every
// road that replaces a changed map.
#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvLayerMgr.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCRecentFiles.h"
#include "kvfs.h"

#include <QApplication>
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
    // the database does not hold.
    void BreakTheWellsQuery()
    {
        Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetString(kWellsDataset, "NOSUCH");
    }
    // Map > Rebuild..., answered Yes.
    void Rebuild()
    {
        m_boxes->Answer(KV_IDYES);
        Frame()->OnCommand(ID_MAP_REBUILD);
    }
};

} // namespace

// The Wells query fails in a rebuild of a saved map: the map stays
// unchanged, so another map replaces it without a question and the saved
// files keep their bytes.  With a change of the user's before it, the save
// question's Yes names the layers the map would be saved without; No there
// keeps the saved files and the map shown, and only a Yes replaces them.
TEST_F(BuildState, AFailedBuildDoesNotReplaceTheSavedMapUnasked)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    ASSERT_FALSE(Doc()->IsMapChanged());
    const std::map<std::string, std::string> saved = FileContents(Saved());
    ASSERT_EQ(saved.size(), 2u) << "the map and its settings";

    BreakTheWellsQuery();
    m_boxes->Clear();
    Rebuild();
    ASSERT_EQ(m_boxes->Count(), 2u);
    EXPECT_EQ(m_boxes->Texts()[1].rfind("The layer Wells could not be loaded completely.", 0), 0u);
    EXPECT_FALSE(Doc()->IsMapChanged());
    const std::vector<std::string> missing = Doc()->GetLayerManager()->GetIncompleteLayers();
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing.front(), "Wells");
    m_boxes->Clear();
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_EQ(FileContents(Saved()), saved);

    // the same with a change of the user's before the rebuild
    Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetString(kWellsDataset, "GULF_MEXICO");
    const std::map<int, int> built = BuildFirstBlockMap();
    BreakTheWellsQuery();
    Doc()->MapChanged(true);
    Rebuild();
    ASSERT_TRUE(Doc()->IsMapChanged());
    const std::map<int, int> partial = DrawnCounts();
    EXPECT_LT(partial.size(), built.size());
    const std::map<std::string, std::string> before = FileContents(Saved());
    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES); // save it (the map this window built and saved: no "Overwrite it?")
    m_boxes->Answer(KV_IDNO);  // not without the layers named
    Frame()->OnCommand(ID_REGION_GULF_MEXICO);
    const std::vector<std::string> asked = m_boxes->Texts();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], kSaveQuestion);
    std::string names;
    for (const std::string& title : Doc()->GetLayerManager()->GetIncompleteLayers())
        names += (names.empty() ? "" : ", ") + title;
    EXPECT_EQ(asked[1], "These layers could not be loaded completely: " + names +
                            ".\nThe map would be saved without what they did not draw, in place of the map saved "
                            "before.\nDo you want to save it all the same?");
    EXPECT_EQ(names.rfind("Wells, ", 0), 0u) << names;
    EXPECT_EQ(FileContents(Saved()), before);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT) << "the template did not replace the map";
    EXPECT_EQ(DrawnCounts(), partial);
    EXPECT_TRUE(Doc()->IsMapChanged());

    // Save Map asks the same; Yes replaces the saved map
    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_EQ(m_boxes->Count(), 1u);
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_NE(FileContents(Saved()), before);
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
    std::string area, block;
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Select("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI order by refnum");
        area = db.GetItem(1, 0);
        block = db.GetItem(1, 1);
        db.Disconnect();
    }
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
