// Saving maps: a save that fails half way (a full disk, a file that cannot
// be replaced) keeps every file saved before and the map's changes, and
// says so; the work folder removed while the program runs is made again
// before a save and the Save As dialog starts in it; Save As refuses names
// a file cannot have.
#include "tambrin_testenv.h"

#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "filesize_limit.h"
#include "kvfs.h"

#include <algorithm>

using namespace tambrintest;
using namespace tambrin;

namespace {

size_t SizeOf(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<size_t>(size);
}

class SaveMap : public TambrinApp
{
protected:
    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }
    fs::path Saved() const { return kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName()); }
    fs::path SavedFile(const char* extension) const
    {
        return Saved() / (Doc()->GetSettingsManager()->GetMapName() + extension);
    }
    // A change to every one of the map's three files.
    void ChangeTheMap(int n)
    {
        Doc()->GetDispMap()->SetOffsetPoint("LABEL-" + std::to_string(n), CKvDispPoint(n, -n, 0.0, true));
        Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", n);
        Doc()->GetDispMap()->SetOffsetPoint("LABEL-0", CKvDispPoint(0, n, 0.0, true));
        Doc()->MapChanged(true);
    }
};

} // namespace

// The settings file cannot be written (the disk full before it), the label
// offsets cannot replace theirs after the settings and the drawing were
// written, and the drawing, made the larger file, cannot be written after
// the settings: each time every saved file keeps its bytes, nothing is left
// beside them, the map stays changed, and the user is told.  The save
// question answered Yes then keeps the map too.
TEST_F(SaveMap, ASaveThatFailsHalfWayKeepsTheSavedFiles)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    ChangeTheMap(1);
    Frame()->OnCommand(ID_SAVE_MAP);
    m_boxes->Clear();
    const fs::path mpi = SavedFile(".mpi"), map = SavedFile(".map"), off = SavedFile(".off");
    for (const fs::path& file : {mpi, map, off})
        ASSERT_TRUE(fs::exists(file)) << file;
    const std::map<int, int> drawn = DrawnCounts();
    ChangeTheMap(2);

    // the disk is full before the settings file is whole
    {
        const std::map<std::string, std::string> before = FileContents(Saved());
        kvtest::FileSizeLimit full(std::min(SizeOf(mpi), SizeOf(map)) / 2);
        ASSERT_TRUE(full.Ok());
        Frame()->OnCommand(ID_SAVE_MAP);
        ASSERT_EQ(m_boxes->Count(), 2u);
        EXPECT_EQ(m_boxes->Texts()[0], "Map name already exists! Overwrite it?");
        EXPECT_EQ(m_boxes->Texts()[1], "Can't write to settings file " + mpi.string());
        EXPECT_EQ(FileContents(Saved()), before);
        EXPECT_TRUE(Doc()->IsMapChanged());

        // the save question's Yes with a save that fails: the template does
        // not replace the map
        m_boxes->Clear();
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        EXPECT_EQ(m_boxes->Texts().front(), "Would you like to save the current map?");
        EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
        EXPECT_EQ(DrawnCounts(), drawn);
        EXPECT_TRUE(Doc()->IsMapChanged());
        EXPECT_EQ(FileContents(Saved()), before);
    }

    // the label offsets cannot replace theirs (a folder of that name), after
    // the settings and the drawing were written: both are put back
    {
        fs::remove(off);
        fs::create_directories(off / "in the way");
        const std::map<std::string, std::string> before = FileContents(Saved());
        m_boxes->Clear();
        Frame()->OnCommand(ID_SAVE_MAP);
        ASSERT_EQ(m_boxes->Count(), 2u);
        EXPECT_EQ(m_boxes->Texts()[1], "The map could not be saved to " + map.string() +
                                           ": its label offsets could not be written.\nThe files saved before are kept.");
        EXPECT_EQ(FileContents(Saved()), before);
        EXPECT_TRUE(Doc()->IsMapChanged());
        fs::remove_all(off);
    }

    // the drawing cannot be written after the settings were: a line of many
    // vertices makes it the larger file (the demo map's is not), so that the
    // disk fills up in it
    {
        std::vector<CKvDispPoint> vertices;
        for (int i = 0; i < 5000; ++i)
            vertices.emplace_back(1900000.0 + i, 100000.0 + (i % 2), 0.0, true);
        const E_Layer layer = static_cast<E_Layer>(drawn.begin()->first);
        ASSERT_TRUE(Doc()->GetDispMap()->AddItem(new CKvDispPolyLine(vertices), layer, 1, 0,
                                                 static_cast<KVCulture>(0), false));
        Doc()->MapChanged(true);
        const std::map<std::string, std::string> before = FileContents(Saved());
        kvtest::FileSizeLimit full(SizeOf(mpi) + 4096);
        ASSERT_TRUE(full.Ok());
        m_boxes->Clear();
        Frame()->OnCommand(ID_SAVE_MAP);
        ASSERT_EQ(m_boxes->Count(), 2u);
        EXPECT_EQ(m_boxes->Texts()[1].rfind("The map could not be saved to " + map.string() + ": ", 0), 0u)
            << m_boxes->Texts()[1];
        EXPECT_EQ(FileContents(Saved()), before);
        EXPECT_TRUE(Doc()->IsMapChanged());
    }

    // with room again the save replaces all three, and leaves nothing else
    const std::map<std::string, std::string> before = FileContents(Saved());
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"Map name already exists! Overwrite it?"});
    EXPECT_FALSE(Doc()->IsMapChanged());
    const std::map<std::string, std::string> after = FileContents(Saved());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : after)
        names.push_back(name);
    std::vector<std::string> expected{map.filename().string(), mpi.filename().string(), off.filename().string()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_NE(after.at(mpi.filename().string()), before.at(mpi.filename().string()));
    EXPECT_FALSE(before.count(off.filename().string())) << "the folder in its place was taken away";
}

// The user's work folder removed while the program runs, with the swap
// files that held the map's drawing: Save Map makes the map folder again
// but writes nothing and says why; once the map is rebuilt it saves there,
// and Save As starts in the folder made again.
TEST_F(SaveMap, AMissingWorkFolderIsMadeAgainBeforeASave)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path saved = Saved();
    const fs::path map = SavedFile(".map");
    ChangeTheMap(3);
    fs::remove_all(UserWork());
    ASSERT_FALSE(fs::exists(saved));
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    ASSERT_EQ(m_boxes->Count(), 1u);
    const std::string said = m_boxes->Texts()[0];
    EXPECT_EQ(said.rfind("The map could not be saved to " + map.string() + ": ", 0), 0u) << said;
    EXPECT_NE(said.find("rebuild the map (Map > Rebuild...) and save it again"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_directory(saved));
    EXPECT_TRUE(FileContents(saved).empty());
    EXPECT_TRUE(Doc()->IsMapChanged());

    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_MAP_REBUILD);
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"Are you sure you would like to rebuild this map?"});
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    for (const char* extension : {".map", ".mpi", ".off"})
        EXPECT_TRUE(fs::exists(SavedFile(extension))) << extension;
    EXPECT_FALSE(Doc()->IsMapChanged());

    fs::remove_all(UserWork());
    std::string start;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
        start = dlg.GetInitialFolder();
        return kvui::IDCANCEL;
    });
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    ASSERT_TRUE(fs::is_directory(saved));
    EXPECT_TRUE(fs::equivalent(kvfs::NativePath(start), saved)) << start;
}

// Names Save As cannot use: said in the dialog, and nothing is written, no
// folder made.
TEST_F(SaveMap, SaveAsRefusesNamesAFileCannotHave)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path saved = Saved();
    const std::map<std::string, std::string> before = FileContents(saved);
    struct Case
    {
        fs::path chosen;
        std::string said;
    };
    const std::string characters = "\" can't be used: a file name must not contain any of the characters : * ? \" < > "
                                   "| \\ or control characters.";
    const Case cases[] = {
        {saved / "bad" / "na*me", "The name \"na*me" + characters},
        {saved / "na:me.map", "The name \"na:me.map" + characters},
        {saved / "bad" / "name", "The folder " + (saved / "bad").string() + " does not exist."},
    };
    for (const Case& c : cases) {
        m_boxes->Clear();
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
            dlg.SetResult({c.chosen.string()}, 1);
            return kvui::IDOK;
        });
        Frame()->OnCommand(ID_FILE_SAVE_AS);
        EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{c.said}) << c.chosen;
        EXPECT_FALSE(fs::exists(saved / "bad")) << c.chosen;
        EXPECT_EQ(FileContents(saved), before) << c.chosen;
    }
    // a name the dialog takes
    EXPECT_EQ(CTambrinPCFileDlg::S_RefusedName("good name", saved.string(), true), "");
    EXPECT_EQ(CTambrinPCFileDlg::S_RefusedName((saved / "good").string(), "", true), "");
}
