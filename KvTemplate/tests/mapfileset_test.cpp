// A map's drawing, settings and label offsets saved as one set by the map
// save's writers, in a child process killed (kill -9) at every step of the
// commit and at moments spread over the writing: the next open finds the
// whole old map or the whole new one (its drawing's bounds those of its own
// settings, its label offsets its own), and nothing of the killed save
// beside it.
#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvDispView.h"
#include "KvMapFileSet.h"
#include "KvSettingsManager.h"
#include "disp_testenv.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sstream>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One of the two maps: its corners, and the label offset it keeps (none
// for the second).
struct Version
{
    double left, bottom, right, top;
    std::string offset;
    int lines = 2500; // of its drawing
};

const Version kOld = {1000, 2000, 31000, 22000, "e222+API-OLD"};
const Version kNew = {-5000, 100, 45000, 40100, ""};

class MapFileSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = m_install.root / "maps";
        fs::create_directories(m_folder);
    }
    void TearDown() override { kvfs::FileSet::SetStepHook(nullptr); }

    std::string MapPath() const { return (m_folder / "North.map").string(); }

    // Saves `version` as the map save does: the set handed to the writers of
    // the settings, the drawing and the label offsets, then committed.  Some
    // thousand lines make a drawing of about a megabyte.
    bool Save(const Version& version, int pipe = -1, std::chrono::steady_clock::duration* took = nullptr) const
    {
        CKvSettingsManager settings(true);
        CKvMapBounds& bounds = settings.GetMapBounds();
        bounds.SetXMin(version.left);
        bounds.SetYMin(version.bottom);
        bounds.SetXMax(version.right);
        bounds.SetYMax(version.top);
        CKvDispMap map(nullptr);
        map.SetUseWaitCursor(false);
        map.SetMapBound(CKvDispPoint(version.left, version.bottom, 0, true),
                        CKvDispPoint(version.right, version.top, 0, true));
        for (int i = 0; i < version.lines; ++i) {
            auto* line = new CKvDispPolyLine;
            for (int k = 0; k < 12; ++k)
                line->AddPoint(CKvDispPoint(version.left + i, version.bottom + k, 0.0, true));
            map.AddItem(line, L_KV_DRAWING, 0, 0, static_cast<KVCulture>(750), false);
        }
        if (!version.offset.empty())
            map.SetOffsetPoint(version.offset, CKvDispPoint(12.5, -3, 0, true));
        const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(MapPath());
        kvfs::FileSet set(files.journal, files.Members());
        if (!set.Open())
            return false;
        settings.SetFileSet(&set);
        map.SetFileSet(&set);
        if (pipe >= 0 && ::write(pipe, "s", 1) != 1)
            return false;
        const auto start = std::chrono::steady_clock::now();
        CKvDispFileIO drawing(&map);
        map.SetOffsetFileName(MapPath());
        const bool saved = settings.SaveMapAs(m_folder.string() + "/", "North", true, false) &&
                           drawing.SaveFile(MapPath()) && map.SaveOffsetItems() >= 0 && set.Commit();
        if (took)
            *took = std::chrono::steady_clock::now() - start;
        return saved;
    }

    // The map as an open finds it: the set made whole and checked, then its
    // drawing's corners, its settings' bounds and its label offsets.
    ::testing::AssertionResult OpensWhole(const std::string& moment, const Version* expected = nullptr) const
    {
        if (!CKvMapFileSet::S_CheckToOpen(MapPath()))
            return ::testing::AssertionFailure() << moment << ": the map does not open";
        CKvDispMap drawing(nullptr);
        drawing.SetUseWaitCursor(false);
        CKvDispFileIO file(&drawing);
        if (!file.LoadFile(MapPath()))
            return ::testing::AssertionFailure() << moment << ": the drawing cannot be read";
        CKvDispPoint lowerLeft, upperRight;
        drawing.GetMapBound(lowerLeft, upperRight);
        CKvSettingsManager settings(true);
        settings.SetPathName(m_folder.string() + "/");
        settings.SetMapName("North");
        if (!settings.LoadMap(true))
            return ::testing::AssertionFailure() << moment << ": the settings cannot be read";
        const CKvMapBounds& bounds = settings.GetMapBounds();
        drawing.SetOffsetFileName(MapPath());
        const int offsets = drawing.LoadOffsetItems();
        for (const Version* version : {&kOld, &kNew}) {
            const bool drawn = lowerLeft.GetX() == version->left && upperRight.GetY() == version->top;
            if (drawn && expected && version != expected)
                return ::testing::AssertionFailure() << moment << ": the map is of the other save";
            const bool set = bounds.GetXMin() == version->left && bounds.GetYMax() == version->top;
            if (drawn != set)
                return ::testing::AssertionFailure() << moment << ": the drawing and the settings are of two saves";
            if (!drawn)
                continue;
            if (offsets != (version->offset.empty() ? 0 : 1) ||
                (!version->offset.empty() && !drawing.IsOffsetIDExisted(version->offset)))
                return ::testing::AssertionFailure() << moment << ": the label offsets are of another save";
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(m_folder))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            const std::vector<std::string> expected =
                version->offset.empty() ? std::vector<std::string>{"North.map", "North.mpi"}
                                        : std::vector<std::string>{"North.map", "North.mpi", "North.off"};
            if (names != expected)
                return ::testing::AssertionFailure()
                       << moment << ": the killed save left " << ::testing::PrintToString(names);
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << moment << ": the map is of neither save";
    }

    // The old map saved, then the new one saved by a child that `kill`
    // kills once it has started writing (or that kills itself at `step`).
    void SaveKilled(const std::function<void(pid_t)>& kill, int step) const
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        ASSERT_TRUE(Save(kOld));
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            static int stopAt;
            stopAt = step;
            if (step >= 0)
                kvfs::FileSet::SetStepHook([](int at) {
                    if (at == stopAt)
                        ::raise(SIGKILL);
                });
            Save(kNew, ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        char started = 0;
        if (::read(ends[0], &started, 1) == 1)
            kill(child);
        ::close(ends[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }

    disptest::TempInstall m_install;
    kvui::MessageCapture m_boxes;
    fs::path m_folder;
};

} // namespace

TEST_F(MapFileSet, AKillAtAnyMomentOfASaveLeavesOneWholeMap)
{
    // how long the writing of the new map takes, to spread the kills over it
    ASSERT_TRUE(Save(kOld));
    std::chrono::steady_clock::duration took{};
    ASSERT_TRUE(Save(kNew, -1, &took));
    ASSERT_TRUE(OpensWhole("a save not killed"));

    // at every step of the commit
    for (int step = 0; step <= 6; ++step) {
        SaveKilled([](pid_t) {}, step);
        EXPECT_TRUE(OpensWhole("killed at step " + std::to_string(step)));
    }
    // at moments spread over the whole save, from its start
    constexpr int kMoments = 24;
    for (int moment = 0; moment < kMoments; ++moment) {
        const auto delay = took * moment / (kMoments - 4);
        SaveKilled(
            [&](pid_t child) {
                std::this_thread::sleep_for(delay);
                ::kill(child, SIGKILL);
            },
            -1);
        EXPECT_TRUE(OpensWhole("killed " + std::to_string(std::chrono::duration<double, std::milli>(delay).count()) +
                               " ms into the save"));
    }
    EXPECT_TRUE(m_boxes.Texts().empty()) << m_boxes.Texts().front();
}

// A save killed after its journal, then the folder moved (renamed, as a user
// renames or restores Savefiles): the open in the new folder finishes the
// save there and finds the new map whole.  A file of the earlier journal's
// name that is none (the lease-map window's settings of a user named like
// the map) is left byte for byte by saves, kills and opens; one that is a
// journal of an earlier version is finished.
TEST_F(MapFileSet, AStoppedSaveIsFinishedWhereTheFolderIsNow)
{
    const fs::path first = m_folder;
    for (const int step : {1, 2, 3}) {
        m_folder = first;
        SaveKilled([](pid_t) {}, step);
        m_folder = first.string() + "_moved";
        fs::remove_all(m_folder);
        fs::rename(first, m_folder);
        EXPECT_TRUE(OpensWhole("killed at step " + std::to_string(step) + ", the folder moved", &kNew));
        fs::remove_all(m_folder);
    }
    m_folder = first;

    const std::string settings = "[LeaseMap]\nCOLOR_FILL=1\nDATASET=GULF_MEXICO\n";
    const fs::path lease = m_folder / "North.set";
    for (const int step : {-1, 2}) {
        SaveKilled([](pid_t) {}, step);
        std::ofstream(lease, std::ios::binary) << settings;
        EXPECT_TRUE(CKvMapFileSet::S_CheckToOpen(MapPath()));
        ASSERT_TRUE(Save(kNew));
        std::string kept;
        EXPECT_TRUE(kvfs::ReadFile(lease.string(), kept) && kept == settings) << "step " << step << ": " << kept;
    }

    // an earlier version's journal: the new settings in place, the new
    // drawing still in its temporary
    fs::remove(lease);
    ASSERT_TRUE(Save(kOld));
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(MapPath());
    const fs::path oldDrawing = m_install.root / "old.map";
    fs::copy_file(files.map, oldDrawing, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Save(kNew));
    fs::rename(files.map, files.map + ".tmpAbCdEf");
    fs::copy_file(oldDrawing, files.map);
    std::ofstream(files.earlierJournal, std::ios::binary)
        << "TAMBRIN FILE SET 1\nput\n" << files.map << ".tmpAbCdEf\n" << files.map << "\nend\n";
    EXPECT_TRUE(OpensWhole("an earlier version's journal", &kNew));
}

// Label offsets the map could not read when it was opened are kept beside
// the map ("North.off.damaged") by the save that replaces them, and the
// save says so; the map's own offsets are saved in their place.
TEST_F(MapFileSet, DamagedLabelOffsetsAreKeptWhenTheMapIsSaved)
{
    ASSERT_TRUE(Save(kOld));
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(MapPath());
    std::ofstream(files.off, std::ios::binary) << "CULTURE NAME X Y\nEI20_LABEL 5.5\n";
    CKvDispMap map(nullptr);
    map.SetUseWaitCursor(false);
    ASSERT_EQ(CKvDispView::S_ReadMapFile(&map, MapPath(), nullptr), CKvDispView::MapRead::Current);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0].rfind("The label offset file " + files.off + " cannot be read: ", 0), 0u)
        << m_boxes.Texts()[0];
    map.SetOffsetPoint("EI21_LABEL", CKvDispPoint(1.5, 2, 0, true));
    std::string error;
    bool own = false;
    ASSERT_TRUE(CKvDispView::S_SaveMapFile(&map, MapPath(), false, error, &own)) << error;
    EXPECT_TRUE(own);
    ASSERT_EQ(m_boxes.Texts().size(), 2u);
    EXPECT_EQ(m_boxes.Texts()[1], "The file " + files.off + " could not be read when it was opened. This save "
                                  "replaced it, and keeps it as " + files.off + ".damaged.");
    std::string kept, saved;
    ASSERT_TRUE(kvfs::ReadFile(files.off + ".damaged", kept));
    EXPECT_EQ(kept, "CULTURE NAME X Y\nEI20_LABEL 5.5\n");
    ASSERT_TRUE(kvfs::ReadFile(files.off, saved));
    EXPECT_NE(saved.find("EI21_LABEL"), std::string::npos) << saved;
    // the next save has nothing more to keep
    ASSERT_TRUE(CKvDispView::S_SaveMapFile(&map, MapPath(), false, error)) << error;
    EXPECT_EQ(m_boxes.Texts().size(), 2u);
    m_boxes.Clear();
}

// The journal gives each new file the hash of its bytes (by which a stop's
// recovery knows a file copied since), for drawings from a few records to
// several times the writer's buffer.
TEST_F(MapFileSet, TheJournalHashesEachNewFileWhole)
{
    static std::string journal;
    static std::vector<std::string> wrong;
    static int checked;
    journal = CKvDispFileIO::S_SetFiles(MapPath()).journal;
    checked = 0;
    kvfs::FileSet::SetStepHook([](int step) {
        if (step != 1)
            return;
        std::string text;
        if (!kvfs::ReadFile(journal, text)) {
            wrong.push_back("no journal");
            return;
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line != "put")
                continue;
            std::string temp, named, stamp;
            std::getline(lines, temp);
            std::getline(lines, named);
            std::getline(lines, stamp);
            std::string bytes;
            if (!kvfs::ReadFile((fs::path(journal).parent_path() / temp).string(), bytes)) {
                wrong.push_back(named + ": its temporary cannot be read");
                continue;
            }
            kvfs::Fnv1a hash;
            hash.Add(bytes.data(), bytes.size());
            std::ostringstream hex;
            hex << std::hex << hash.Value();
            if (stamp.substr(stamp.rfind(' ') + 1) != hex.str())
                wrong.push_back(named + " (" + std::to_string(bytes.size()) + " bytes): " + stamp + ", not " +
                                hex.str());
            ++checked;
        }
    });
    for (const int lines : {0, 1, 2700, 2800, 9000}) {
        Version version = kNew;
        version.lines = lines;
        ASSERT_TRUE(Save(version)) << lines << " lines";
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    EXPECT_GE(checked, 10); // the drawing and the settings of each save
    EXPECT_TRUE(m_boxes.Texts().empty()) << m_boxes.Texts().front();
}
