// Saving maps: a save that fails half way (a full disk, a file that cannot
// be replaced) keeps every file saved before and the map's changes, and
// says so; the work folder removed while the program runs is made again
// before a save and the Save As dialog starts in it; Save As refuses names
// a file cannot have; the replace questions (a name in other letter case,
// a map another program wrote since, a map opened and built again) and
// their No; a Save As that failed leaves the map where it was saved; links
// written where they point; cleared label offsets leave no offset file.
#include "tambrin_testenv.h"

#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvGuiSizingDlg.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "fault_walk.h"
#include "filesize_limit.h"
#include "kvfs.h"
#include "kvfs_fault.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>

using namespace tambrintest;
using namespace tambrin;

namespace {

bool Logged(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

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
    // Save As through its dialog, answered with `path` and the map filter.
    void SaveAs(const fs::path& path) { CommandWithFile(ID_FILE_SAVE_AS, path); }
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

    // the disk is full before the settings file is whole (the map this
    // window saved: no "Overwrite it?")
    {
        const std::map<std::string, std::string> before = FileContents(Saved());
        kvtest::FileSizeLimit full(std::min(SizeOf(mpi), SizeOf(map)) / 2);
        ASSERT_TRUE(full.Ok());
        Frame()->OnCommand(ID_SAVE_MAP);
        ASSERT_EQ(m_boxes->Count(), 1u);
        EXPECT_EQ(m_boxes->Texts()[0], "The map could not be saved to " + map.string() +
                                           ": Can't write to settings file " + mpi.string() +
                                           ": File too large.\nThe files saved before are kept.");
        const std::vector<std::string> log = LogLines();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find("The map could not be saved to " + map.string() + ": ") != std::string::npos;
        })) << "the failure is in the log too";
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
    // the settings and the drawing were written: nothing is replaced
    {
        fs::remove(off);
        fs::create_directories(off / "in the way");
        const std::map<std::string, std::string> before = FileContents(Saved());
        m_boxes->Clear();
        Frame()->OnCommand(ID_SAVE_MAP);
        ASSERT_EQ(m_boxes->Count(), 1u);
        EXPECT_EQ(m_boxes->Texts()[0], "The map could not be saved to " + map.string() + ": " + off.string() +
                                           " is a folder.\nThe files saved before are kept.");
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
        ASSERT_EQ(m_boxes->Count(), 1u);
        EXPECT_EQ(m_boxes->Texts()[0].rfind("The map could not be saved to " + map.string() + ": ", 0), 0u)
            << m_boxes->Texts()[0];
        EXPECT_EQ(FileContents(Saved()), before);
        EXPECT_TRUE(Doc()->IsMapChanged());
    }

    // with room again the save replaces all three, and leaves nothing else
    const std::map<std::string, std::string> before = FileContents(Saved());
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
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

// A file where the map folder belongs: Save Map says that the file stands
// there, and leaves it as it was.
TEST_F(SaveMap, AFileInThePlaceOfTheMapFolderIsSaid)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path saved = Saved().parent_path(); // without its separator
    fs::remove_all(saved);
    std::ofstream(saved) << "a file of the user's";
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(m_boxes->Texts()[0], "The folder " + saved.string() + "/ cannot be made: the file " + saved.string() +
                                       " stands in its place.\nThe map was not saved.");
    std::ifstream in(saved);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "a file of the user's");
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

// Save As with the saved map's name in small letters: the name ends on the
// saved map's files, so the question comes first.  No changes nothing (and
// is logged), Yes writes the saved map's files under their own spelling,
// with no label offset file left of the map saved before.
TEST_F(SaveMap, SaveAsOfANameInOtherLetterCaseAsksBeforeItReplacesTheMap)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "TAMBRIN PC - TAMBRIN@DEMO") << "no map shown yet";
    BuildFirstBlockMap();
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    ChangeTheMap(1);
    Frame()->OnCommand(ID_SAVE_MAP);
    ASSERT_TRUE(fs::exists(SavedFile(".off")));
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    ASSERT_NE(lower, name);
    const fs::path typed = Saved() / (lower + ".map");
    const std::map<std::string, std::string> before = FileContents(Saved());
    const std::vector<std::string> asked = {name + ".map and " + name +
                                            ".mpi already exist.\nDo you want to replace them?"};
    // the offsets cleared before the save (the map saved then has none), and a setting changed
    Doc()->GetDispMap()->ResetOffsetItems(L_ALL_LAYERS);
    Doc()->GetSettingsManager()->GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 99);
    Doc()->MapChanged(true);

    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);
    SaveAs(typed);
    EXPECT_EQ(m_boxes->Texts(), asked);
    EXPECT_EQ(FileContents(Saved()), before);
    EXPECT_TRUE(Doc()->IsMapChanged());
    EXPECT_TRUE(Logged(LogLines(), (Saved() / (name + ".map")).string() + " was not replaced."));

    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    SaveAs(typed);
    EXPECT_EQ(m_boxes->Texts(), asked);
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), name);
    const std::map<std::string, std::string> after = FileContents(Saved());
    std::vector<std::string> names;
    for (const auto& [file, bytes] : after)
        names.push_back(file);
    EXPECT_EQ(names, (std::vector<std::string>{name + ".map", name + ".mpi"}))
        << "no file of the small name, no offsets";
    EXPECT_NE(after.at(name + ".mpi"), before.at(name + ".mpi"));
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "TAMBRIN PC - TAMBRIN@DEMO - " + name) << "the map shown is named";
}

// The map this window built and saved is saved again without a question;
// once another program has written its files, Save Map asks and says so,
// and No is logged (and opens Save As, as ever).
TEST_F(SaveMap, SaveMapAsksOnlyAboutAMapAnotherProgramWroteSince)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    ChangeTheMap(4);
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_FALSE(Doc()->IsMapChanged());

    // another window saves the map: its drawing written anew
    const fs::path map = SavedFile(".map"), other = Saved() / "other.tmp";
    fs::copy_file(map, other);
    fs::rename(other, map);
    const std::map<std::string, std::string> before = FileContents(Saved());
    ChangeTheMap(5);
    bool dialog = false;
    CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg&) {
        dialog = true;
        return kvui::IDCANCEL;
    });
    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);
    Frame()->OnCommand(ID_SAVE_MAP);
    ASSERT_EQ(m_boxes->Count(), 1u);
    const std::string said = m_boxes->Texts()[0];
    EXPECT_EQ(said.rfind("Map name already exists! Overwrite it?\nAnother window or program wrote this map's files at ",
                         0),
              0u)
        << said;
    EXPECT_NE(said.find(", after this window saved it."), std::string::npos) << said;
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(Logged(LogLines(), map.string() + " was not replaced."));
    EXPECT_EQ(FileContents(Saved()), before);

    m_boxes->Clear();
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_EQ(m_boxes->Count(), 1u);
    EXPECT_FALSE(Doc()->IsMapChanged());
    ChangeTheMap(6);
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
}

// Save As over the saved map, each look of the system's refused in turn
// and every question answered No: the map is never written over unasked;
// the question comes, or a box names the file and the cause.
TEST_F(SaveMap, ALookRefusedInASaveAsOverTheMapNeverReplacesItUnasked)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    Frame()->OnCommand(ID_SAVE_MAP);
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    const fs::path map = SavedFile(".map");
    const std::string asked = name + ".map and " + name + ".mpi already exist.\nDo you want to replace them?";
    const std::map<std::string, std::string> before = FileContents(Saved());
    const auto answerNo = [this] {
        m_boxes->Clear();
        for (int i = 0; i < 4; ++i)
            m_boxes->Answer(KV_IDNO);
    };
    answerNo();
    kvfs::fault::Count();
    SaveAs(map);
    const long looks = kvfs::fault::Calls(kvfs::fault::Domain::Files, kvfs::fault::Call::Stat);
    kvfs::fault::Off();
    ASSERT_EQ(m_boxes->Texts(), std::vector<std::string>{asked});
    int refused = 0;
    for (long n = 1; n <= looks; ++n) {
        SCOPED_TRACE("stat " + std::to_string(n));
        answerNo();
        kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Stat, n, EACCES);
        SaveAs(map);
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        ASSERT_TRUE(failed);
        const std::vector<std::string> texts = m_boxes->Texts();
        const bool said = std::any_of(texts.begin(), texts.end(),
                                      [&](const std::string& text) { return NamesFileAndCause(text, *failed); });
        refused += said && std::find(texts.begin(), texts.end(), asked) == texts.end();
        EXPECT_TRUE(texts == std::vector<std::string>{asked} || said)
            << failed->path << ": " << ::testing::PrintToString(texts);
        EXPECT_EQ(FileContents(Saved()), before);
    }
    EXPECT_GT(refused, 0) << "no refused look was said in place of the question";
}

// A saved map opened in this window, then its area built again: the save
// after the build asks before it replaces the map opened; No keeps it.
TEST_F(SaveMap, TheSaveAfterABuildAsksBeforeItReplacesAMapOpened)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    const fs::path map = SavedFile(".map");
    OpenRecent(map);
    ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    const std::map<std::string, std::string> before = FileContents(Saved());
    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);
    BuildFirstBlockMap();
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"A map named \"" + name + "\" is already saved in " +
                                                         Doc()->GetSettingsManager()->GetPathName() +
                                                         ".\nDo you want to replace it?"});
    EXPECT_EQ(FileContents(Saved()), before);
    EXPECT_TRUE(Logged(LogLines(), map.string() + " was not replaced."));
}

// Save As into a folder that cannot be written: the map is not saved (it
// says so, and the log too), nothing is written there, and the next Save
// Map writes where the map was saved before, without a question.
TEST_F(SaveMap, AFailedSaveAsLeavesTheMapWhereItWasSaved)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path folder = Saved();
    const std::map<std::string, std::string> before = FileContents(folder);
    ChangeTheMap(7);
    // permissions do not stop root: the process file system takes no files
    fs::path blocked = Work() / "read-only";
    fs::create_directories(blocked);
    fs::permissions(blocked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(blocked.c_str(), W_OK) == 0)
        blocked = "/proc";
    m_boxes->Clear();
    SaveAs(blocked / "Elsewhere.map");
    fs::permissions(Work() / "read-only", fs::perms::owner_all);
    ASSERT_EQ(m_boxes->Count(), 1u);
    const std::string said = m_boxes->Texts()[0];
    EXPECT_EQ(said.rfind("The map could not be saved to " + (blocked / "Elsewhere.map").string() + ": ", 0), 0u)
        << said;
    EXPECT_NE(said.find(".\nNothing was written."), std::string::npos) << said;
    EXPECT_TRUE(Logged(LogLines(), "The map could not be saved to " + (blocked / "Elsewhere.map").string()));
    EXPECT_FALSE(fs::exists(blocked / "Elsewhere.mpi"));
    EXPECT_EQ(Saved(), folder);
    EXPECT_TRUE(Doc()->IsMapChanged());

    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
    EXPECT_FALSE(Doc()->IsMapChanged());
    EXPECT_NE(FileContents(folder), before);
}

// Save As with the CGM and the template filter into a folder that cannot
// be written: nothing is written, and neither the map's folder nor its CGM
// folder changes, so that the next Save Map writes where the map was saved,
// without a question.
TEST_F(SaveMap, AFailedSaveAsOfEveryFilterChangesNothing)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path folder = Saved();
    const std::string cgmFolder = Doc()->GetSettingsManager()->GetCGMPathName();
    fs::path blocked = Work() / "read-only";
    fs::create_directories(blocked);
    fs::permissions(blocked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(blocked.c_str(), W_OK) == 0)
        blocked = "/proc";
    const struct
    {
        int filter;
        const char* file;
    } cases[] = {{2, "Elsewhere.cgm"}, {3, "Elsewhere.jie"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ChangeTheMap(c.filter);
        const std::map<std::string, std::string> before = FileContents(folder);
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
            dlg.SetResult({(blocked / c.file).string()}, c.filter);
            return kvui::IDOK;
        });
        // the CGM's size dialog; the template asks nothing (a handler left
        // waiting would meet the next test's windows)
        if (c.filter == 2)
            OnModal<CKvGuiSizingDlg>([](CKvGuiSizingDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        m_boxes->Clear();
        Frame()->OnCommand(ID_FILE_SAVE_AS);
        CTambrinPCFileDlg::S_SetScript(nullptr);
        ASSERT_EQ(m_boxes->Count(), 1u) << "the failure is said";
        EXPECT_NE(m_boxes->Texts()[0].find((blocked / c.file).string()), std::string::npos) << m_boxes->Texts()[0];
        EXPECT_FALSE(fs::exists(blocked / c.file));
        EXPECT_EQ(Saved(), folder);
        EXPECT_EQ(Doc()->GetSettingsManager()->GetCGMPathName(), cgmFolder);
        EXPECT_TRUE(Doc()->IsMapChanged());
        EXPECT_EQ(FileContents(folder), before);

        m_boxes->Clear();
        Frame()->OnCommand(ID_SAVE_MAP);
        EXPECT_TRUE(m_boxes->Texts().empty()) << m_boxes->Texts().front();
        EXPECT_FALSE(Doc()->IsMapChanged());
        EXPECT_NE(FileContents(folder), before) << "saved where it was saved before";
    }
    fs::permissions(Work() / "read-only", fs::perms::owner_all);
}

// One question, one answer: a changed map that this window wrote and opened
// again, or opened only, is saved on Yes to "Would you like to save the
// current map?" before another map replaces it, without a second question;
// the replace question comes only for a map another program wrote since,
// and says so.
TEST_F(SaveMap, YesToTheSaveQuestionSavesAMapOfThisWindowWithoutAnotherQuestion)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const fs::path map = SavedFile(".map"), mpi = SavedFile(".mpi");
    // a map another program wrote: a copy of the saved one under another name
    const fs::path copied = Saved() / "COPIED.map";
    fs::copy_file(map, copied);
    fs::copy_file(mpi, Saved() / "COPIED.mpi");
    const struct
    {
        const char* what;
        fs::path file;
        bool writtenSince; // another program writes the map after it was opened
    } cases[] = {
        {"this window's map, opened again", map, false},
        {"a map this window opened", copied, false},
        {"a map another program wrote since", copied, true},
    };
    int n = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRecent(c.file);
        ASSERT_EQ(fs::path(kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName() +
                                            Doc()->GetSettingsManager()->GetMapName() + ".map")),
                  c.file);
        ASSERT_FALSE(Doc()->IsMapChanged());
        if (c.writtenSince) {
            const fs::path other = Saved() / "other.tmp";
            fs::copy_file(c.file, other);
            fs::rename(other, c.file);
        }
        ChangeTheMap(++n);
        const std::string before = FileContents(Saved()).at(c.file.filename().string());
        m_boxes->Clear();
        m_boxes->Answer(KV_IDYES);
        m_boxes->Answer(KV_IDYES);
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        const std::vector<std::string> asked = m_boxes->Texts();
        ASSERT_EQ(asked.size(), c.writtenSince ? 2u : 1u) << asked.back();
        EXPECT_EQ(asked[0], "Would you like to save the current map?");
        if (c.writtenSince) {
            EXPECT_EQ(asked[1].rfind("Map name already exists! Overwrite it?\nAnother window or program wrote this "
                                     "map's files at ",
                                     0),
                      0u)
                << asked[1];
        }
        EXPECT_NE(FileContents(Saved()).at(c.file.filename().string()), before) << "saved";
        EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    }
}

// A map whose drawing and settings are links into another folder: a save
// writes the files the links name, and the links stay.
TEST_F(SaveMap, ASaveOfALinkedMapWritesTheFilesTheLinksName)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    const fs::path folder = Saved(), real = Work() / "real maps";
    fs::create_directories(real);
    for (const char* extension : {".map", ".mpi"}) {
        fs::rename(folder / (name + extension), real / (name + extension));
        fs::create_symlink(real / (name + extension), folder / (std::string("LINKED") + extension));
    }
    OpenRecent(folder / "LINKED.map");
    ASSERT_EQ(Doc()->GetSettingsManager()->GetMapName(), "LINKED");
    const std::map<std::string, std::string> before = FileContents(real);
    ChangeTheMap(8);
    m_boxes->Clear();
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_TRUE(m_boxes->Texts().empty()) << "the map this window opened: " << m_boxes->Texts().front();
    for (const char* extension : {".map", ".mpi"}) {
        EXPECT_TRUE(fs::is_symlink(folder / (std::string("LINKED") + extension))) << extension;
        EXPECT_NE(FileContents(real).at(name + extension), before.at(name + extension)) << extension;
    }
    int version = 0;
    std::string error;
    EXPECT_TRUE(CKvDispFileIO::S_CheckFile((real / (name + ".map")).string(), version, error)) << error;
}

// Offsets saved with the map, then cleared and the map saved again: no
// offset file is left, and the map opened again has no offsets.
TEST_F(SaveMap, ClearedLabelOffsetsLeaveNoOffsetFile)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    ChangeTheMap(9);
    Frame()->OnCommand(ID_SAVE_MAP);
    const fs::path map = SavedFile(".map"), off = SavedFile(".off");
    ASSERT_TRUE(fs::exists(off));
    Doc()->GetDispMap()->ResetOffsetItems(L_ALL_LAYERS);
    Doc()->MapChanged(true);
    Frame()->OnCommand(ID_SAVE_MAP);
    EXPECT_FALSE(fs::exists(off));
    OpenRecent(map);
    EXPECT_FALSE(Doc()->GetDispMap()->IsOffsetIDExisted("LABEL-9"));
    EXPECT_FALSE(Doc()->GetDispMap()->IsOffsetIDExisted("LABEL-0"));
}
