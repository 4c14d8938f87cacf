// The lease-map settings file, the dataset list and the dataset strings.
#include "mapgfx_settings.h"
#include "GuiSettings_p.h"

#include "filesize_limit.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"

#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace mapgfx;

// The file layout written out from the record tables, independently of the
// library's structures.
class GuiSetGolden
{
public:
    GuiSetGolden()
        : bytes(530444, '\0')
    {
        std::memcpy(bytes.data(), "tambrin_report", 14);
        const float version = 5.2f;
        std::memcpy(bytes.data() + 20, &version, 4);
        const int L = 24;
        for (int off : {0, 4, 8, 12, 16, 20, 24, 28, 32, 56, 60, 64, 68, 72, 84, 96, 108, 120, 124, 128, 132, 148,
                        160, 164, 172, 176, 228})
            Int(L + off, 1);
        const int shorts[][2] = {{36, 6},  {76, 6},  {88, 6},  {100, 7}, {112, 5}, {140, 6}, {142, 5}, {144, 7},
                                 {152, 5}, {184, 7}, {186, 6}, {190, 6}, {192, 4}, {194, 2}, {232, 5}, {768, 2},
                                 {772, 6}, {774, 3}, {776, 5}, {778, 4}, {780, 2}, {782, 6}};
        for (const auto& s : shorts)
            Short(L + s[0], static_cast<short>(s[1]));
        const int F = L + 960;
        const int formats[7] = {2, 2, 1, 4, 1, 1, 1};
        for (int i = 0; i < 7; ++i)
            Int(F + 4 * i, formats[i]);
        const int S = F + 28;
        Int(S + 4, 3);
        for (int i = 0; i < 3; ++i) {
            Int(S + 8 + 4 * i, 3 + 2 * i + (i == 2 ? 2 : 0));
            Int(S + 48 + 4 * i, 3 + 2 * i + (i == 2 ? 2 : 0));
        }
        const int C = S + 100;
        const int cgm[8] = {1000, 36, 1, 0, 1, 1, 1, 0};
        for (int i = 0; i < 8; ++i)
            Int(C + 4 * i, cgm[i]);
        const int B = C + 32 + 16 * 33080;
        std::memcpy(bytes.data() + B, "11111111Y", 9);
        std::memcpy(bytes.data() + B + 10, "1111111", 7);
    }
    void Int(int at, int v) { std::memcpy(bytes.data() + at, &v, 4); }
    void Short(int at, short v) { std::memcpy(bytes.data() + at, &v, 2); }
    std::string bytes;
};

constexpr int kSetDatasets = 24 + 960 + 28 + 100 + 32; // first dataset record

class GuiSettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
        GuiSetUserName("SCOTT");
        GuiSetEntryKind(1);
        GuiSetWindowMode(0);
        settings = inst.UserWork() / "SETTINGS";
        fs::create_directories(settings);
    }
    fs::path SetFile() const { return settings / "SCOTT.set"; }
    void WriteItx(const std::string& text) { kvtest::WriteAll(settings / "dataset.itx", text); }
    int LoadedScale() const { return GuiRecords().cgm.value[0]; }

    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    fs::path settings;
};

TEST_F(GuiSettingsFile, DefaultsWriteTheGoldenLayout)
{
    EXPECT_EQ(GuiLoadSettings(3), 1); // no file: defaults
    EXPECT_EQ(GuiSaveSettingsToFile(1), 1);
    const std::string written = kvtest::ReadAll(SetFile());
    ASSERT_EQ(written.size(), 530444u);
    const std::string golden = GuiSetGolden().bytes;
    for (std::size_t i = 0; i < golden.size(); ++i)
        ASSERT_EQ(written[i], golden[i]) << "offset " << i;
    // no temporary stays behind
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(settings))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(GuiSettingsFile, RoundTripKeepsEveryByte)
{
    WriteItx("WELL: KV.GULF_MEXICO KV.EXTRA LEASE: KV.GULF_MEXICO");
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiRecords().cgm.value[0] = 2500;
    GuiRecords().datasets[0].selected = 2;
    std::strcpy(GuiRecords().datasets[0].selectedNames[1], "EXTRA");
    GuiRecords().datasets[0].colors[1] = 3;
    GuiRecords().layers.bytes[300] = 0x5a; // a reserved byte travels as it is
    ASSERT_EQ(GuiSaveSettingsToFile(0), 1);
    const std::string first = kvtest::ReadAll(settings / "SCOTT.ini");

    std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
    ASSERT_EQ(GuiLoadSettings(2), 1);
    EXPECT_EQ(GuiRecords().cgm.value[0], 2500);
    EXPECT_EQ(GuiGetSelectedCount(11), 2);
    EXPECT_STREQ(GuiGetDatasetStr(11, 1), "KV.EXTRA");
    ASSERT_EQ(GuiSaveSettingsToFile(0), 1);
    EXPECT_EQ(kvtest::ReadAll(settings / "SCOTT.ini"), first);
}

TEST_F(GuiSettingsFile, ContentChecksDecideBetweenFileAndDefaults)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiRecords().cgm.value[0] = 777; // marks a file that was taken
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    const std::string good = kvtest::ReadAll(SetFile());

    auto put32 = [](std::string& b, int at, int v) { std::memcpy(b.data() + at, &v, 4); };
    auto put16 = [](std::string& b, int at, short v) { std::memcpy(b.data() + at, &v, 2); };
    auto version = [](std::string& b, float v) { std::memcpy(b.data() + 20, &v, 4); };
    const int sizes = 24 + 960 + 28;
    // A file that is not taken is said with what in it does not read (its
    // byte) and left as it is.
    struct Case
    {
        const char* what;
        std::function<void(std::string&)> change;
        const char* said; // null: the file is taken
    } cases[] = {
        {"unchanged", [](std::string&) {}, nullptr},
        {"one byte short", [](std::string& b) { b.pop_back(); },
         "it ends at byte 530443, inside its report options record (bytes 530424 to 530443)"},
        {"version 5.25", [&](std::string& b) { version(b, 5.25f); },
         "its first 24 bytes are no lease map settings header (\"tambrin_report\", version 5.2)"},
        {"version 5.2005", [&](std::string& b) { version(b, 5.2005f); }, nullptr},
        {"foreign name", [](std::string& b) { b[0] = 'T'; },
         "its first 24 bytes are no lease map settings header (\"tambrin_report\", version 5.2)"},
        {"four sizes, entry 1 is 4 x 4",
         [&](std::string& b) {
             put32(b, sizes + 4, 4);
             put32(b, sizes + 12, 4);
             put32(b, sizes + 52, 4);
             put32(b, sizes + 20, 10);
             put32(b, sizes + 60, 10);
         },
         "the value 4 at byte 1024 (its map sizes record) is not 5"},
        {"four sizes, entry 3 is 10 x 10",
         [&](std::string& b) {
             put32(b, sizes + 4, 4);
             put32(b, sizes + 20, 10);
             put32(b, sizes + 60, 10);
         },
         nullptr},
        {"pipeline colour 8", [&](std::string& b) { put16(b, 24 + 112, 8); }, nullptr},
        {"lease colour 8", [&](std::string& b) { put16(b, 24 + 76, 8); },
         "the value 8 at byte 100 (its layer settings record) is not one of 0 to 7"},
        {"wells colour 9", [&](std::string& b) { put16(b, 24 + 36, 9); },
         "the value 9 at byte 60 (its layer settings record) is not one of 0 to 8"},
        {"brightness 10", [&](std::string& b) { put32(b, sizes + 96, 10); },
         "the value 10 at byte 1108 (its map sizes record) is not one of 0 to 9"},
        {"bid format 7", [&](std::string& b) { put32(b, 24 + 960 + 12, 7); },
         "the value 7 at byte 996 (its report formats record) is not one of 0 to 6"},
        {"negative well format", [&](std::string& b) { put32(b, 24 + 960, -1); },
         "the value -1 at byte 984 (its report formats record) is not one of 0 to 3"},
        {"platform format not tested", [&](std::string& b) { put32(b, 24 + 960 + 24, 9); }, nullptr},
        {"501 available datasets", [&](std::string& b) { put32(b, kSetDatasets + 60, 501); },
         "the value 501 at byte 1204 (its dataset record) is not one of 0 to 500"},
        {"negative selected count", [&](std::string& b) { put32(b, kSetDatasets + 33080 + 64, -7); },
         "the value -7 at byte 34288 (its dataset record) is not one of 0 to 500"},
        {"selected count 501", [&](std::string& b) { put32(b, kSetDatasets + 64, 501); },
         "the value 501 at byte 1208 (its dataset record) is not one of 0 to 500"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.change(bytes);
        kvtest::WriteAll(SetFile(), bytes);
        std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
        boxes.Clear();
        EXPECT_EQ(GuiLoadSettings(3), 1) << c.what;
        EXPECT_EQ(LoadedScale(), c.said ? 1000 : 777) << c.what;
        std::vector<std::string> said; // of the settings file (this folder holds no dataset list)
        for (const std::string& text : boxes.Texts())
            if (text.rfind("The lease map settings file ", 0) == 0)
                said.push_back(text);
        if (c.said) {
            EXPECT_EQ(said, std::vector<std::string>{"The lease map settings file " + SetFile().string() +
                                                     " could not be read: " + c.said +
                                                     ".\nThe lease map keeps its default settings."})
                << c.what;
        } else {
            EXPECT_TRUE(said.empty()) << c.what << ": " << said.front();
        }
        EXPECT_EQ(kvtest::ReadAll(SetFile()), bytes) << c.what;
    }
}

// A line written into the file: at its end, the records at the start are
// taken; inside them, what no longer reads gives the defaults.  Either is
// said once and the file kept beside the one the next save writes.
TEST_F(GuiSettingsFile, ALineWrittenIntoTheFileIsSaidAndKeptUntilASave)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiRecords().cgm.value[0] = 777;
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    const std::string good = kvtest::ReadAll(SetFile());
    const struct
    {
        const char* what;
        std::string bytes;
        int scale; // 777: the records were taken
        std::string said;
    } cases[] = {
        {"at its end", good + "@@@\n", 777,
         "could not be read whole: it is 530448 bytes long, 4 more than its seven records (530444 bytes).\nThe "
         "lease map takes its settings from the records at its start."},
        // "@\n" where a colour is
        {"in its layer settings", std::string(good).insert(24 + 74, "@@@\n"), 1000,
         "could not be read: the value 2624 at byte 100 (its layer settings record) is not one of 0 to 7.\nThe "
         "lease map keeps its default settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvtest::WriteAll(SetFile(), c.bytes);
        boxes.Clear();
        for (int load = 0; load < 3; ++load)
            ASSERT_EQ(GuiLoadSettings(3), 1);
        EXPECT_EQ(LoadedScale(), c.scale);
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>{"The lease map settings file " + SetFile().string() + " " + c.said});
        EXPECT_EQ(kvtest::ReadAll(SetFile()), c.bytes);
        boxes.Clear();
        ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
        EXPECT_EQ(kvtest::ReadAll(SetFile().string() + ".damaged"), c.bytes);
        EXPECT_EQ(kvtest::ReadAll(SetFile()).size(), good.size());
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                     kvfs::DamagedKeptText(SetFile().string(), SetFile().string() + ".damaged")});
        fs::remove(SetFile().string() + ".damaged");
    }
}

// A file the program did not read (another program wrote into it since)
// that does not read whole: the save says it and keeps it beside the new
// one; a whole one it replaces without a word.
TEST_F(GuiSettingsFile, AFileNotReadThatDoesNotReadWholeIsKeptByTheSave)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    const std::string good = kvtest::ReadAll(SetFile());
    const std::string damaged = SetFile().string() + ".damaged";
    kvtest::WriteAll(SetFile(), good + "@@@\n");
    boxes.Clear();
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    EXPECT_EQ(kvtest::ReadAll(damaged), good + "@@@\n");
    EXPECT_EQ(kvtest::ReadAll(SetFile()), good);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The lease map settings file " + SetFile().string() +
                                                      " could not be read whole: it is 530448 bytes long, 4 more "
                                                      "than its seven records (530444 bytes).\nThis save replaced "
                                                      "it, and keeps it as " + damaged + "."});
    fs::remove(damaged);
    boxes.Clear();
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(fs::exists(damaged));
}

TEST_F(GuiSettingsFile, UnterminatedTextsAreCutToTheirFields)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    std::string bytes = kvtest::ReadAll(SetFile());
    std::memset(bytes.data() + kSetDatasets, 'T', 60);                  // title
    std::memset(bytes.data() + kSetDatasets + 68, 'N', 20);             // first available name
    std::memset(bytes.data() + kSetDatasets + 20068, 'S', 20);          // first selected name
    std::memset(bytes.data() + bytes.size() - 20, 'Y', 20);             // both option strings
    kvtest::WriteAll(SetFile(), bytes);
    ASSERT_EQ(GuiLoadSettings(3), 1);
    const GuiDatasetLayer& well = GuiRecords().datasets[0];
    EXPECT_EQ(std::strlen(well.title), 59u);
    EXPECT_EQ(std::strlen(well.names[0]), 19u);
    EXPECT_EQ(std::strlen(well.selectedNames[0]), 19u);
    EXPECT_STREQ(GuiGetCheckboxStat(101), "YYYYYYYYY");
    EXPECT_STREQ(GuiGetCheckboxStat(100), "YYYYYYYYY");
}

TEST_F(GuiSettingsFile, RegistryUserAndModeFailures)
{
    EXPECT_EQ(GuiLoadSettings(4), 0);
    EXPECT_EQ(boxes.Texts().back(), "Invalid reading mode, can't read settings!");
    EXPECT_EQ(GuiSaveSettingsToFile(2), 0);

    // A user name that is no plain name never becomes a path.
    for (const char* user : {"../../escape", "a/b", "", "x\\y"}) {
        GuiSetUserName(user);
        EXPECT_EQ(GuiLoadSettings(3), 0) << user;
        EXPECT_EQ(GuiSaveSettingsToFile(1), 0) << user;
    }
    EXPECT_FALSE(fs::exists(inst.root / "escape.set"));
    EXPECT_FALSE(fs::exists(inst.work / "escape.set"));

    GuiSetUserName("SCOTT");
    kvtest::SetProductKeys(kvtest::TempInstall::KEY, "HOME_DIR", "NO_SUCH_VALUE");
    boxes.Clear();
    EXPECT_EQ(GuiLoadSettings(3), 0);
    EXPECT_EQ(GuiSaveSettingsToFile(1), 0);
    // the window reads its settings at each activation: the read says the
    // missing folder once, each save that the user asks for says it, each in
    // the one sentence of the work folder
    EXPECT_EQ(GuiLoadSettings(3), 0);
    EXPECT_EQ(GuiSaveSettingsToFile(1), 0);
    const std::string said = CKvUtRegistry::S_WorkFolderNotSet();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{said, said, said}));
}

TEST_F(GuiSettingsFile, FailedWriteReportsAndKeepsTheOldFile)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_EQ(GuiSaveSettingsToFile(0), 1);
    const std::string before = kvtest::ReadAll(settings / "SCOTT.ini");
    const struct
    {
        const char* what;
        bool forRoot; // root writes into read-only folders
        std::function<int()> save;
    } cases[] = {
        {"the disk full half way", true,
         [&] {
             const kvtest::FileSizeLimit full(before.size() / 2);
             EXPECT_TRUE(full.Ok());
             return GuiSaveSettingsToFile(0);
         }},
        {"a read-only folder", false,
         [&] {
             fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_exec);
             const int result = GuiSaveSettingsToFile(0);
             fs::permissions(settings, fs::perms::owner_all);
             return result;
         }},
    };
    for (const auto& c : cases) {
        if (!c.forRoot && ::geteuid() == 0)
            continue;
        SCOPED_TRACE(c.what);
        GuiRecords().cgm.value[0] = 5;
        boxes.Clear();
        EXPECT_EQ(c.save(), 0);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Texts()[0].rfind("Error in writting settings file ", 0), 0u);
        EXPECT_EQ(kvtest::ReadAll(settings / "SCOTT.ini"), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(settings), fs::directory_iterator()), 1)
            << "no temporary stays behind";
    }
}

TEST_F(GuiSettingsFile, UnwritablePlacesFailTheSave)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    fs::create_directories(SetFile());
    boxes.Clear();
    EXPECT_EQ(GuiSaveSettingsToFile(1), 0);
    EXPECT_TRUE(fs::is_directory(SetFile()));
    fs::remove_all(settings);
    kvtest::WriteAll(settings, "a file where the folder belongs");
    EXPECT_EQ(GuiSaveSettingsToFile(0), 0);
    ASSERT_EQ(boxes.Count(), 2u);
    for (const std::string& text : boxes.Texts())
        EXPECT_EQ(text.rfind("Error in writting settings file ", 0), 0u) << text;
}

// What the save meets on its way is said with the file and the cause: a
// file where its folder belongs refuses it; a file it cannot read is kept
// beside the new one, as one that does not read whole.
TEST_F(GuiSettingsFile, AFolderInTheWayOrAFileNotReadIsSaidBySave)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    const std::string before = kvtest::ReadAll(SetFile());
    const std::string damaged = SetFile().string() + ".damaged";
    GuiRecords().cgm.value[0] = 7;
    boxes.Clear();
    // the save itself, whose first read is the file's
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Read, 1, EIO);
    EXPECT_TRUE(GuiSaveTo(SetFile().string()));
    kvfs::fault::Off();
    ASSERT_TRUE(kvfs::fault::Failed());
    EXPECT_EQ(kvfs::fault::Failed()->path, SetFile().string());
    EXPECT_TRUE(kvtest::ReadAll(damaged) == before);
    EXPECT_FALSE(kvtest::ReadAll(SetFile()) == before);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The lease map settings file " + SetFile().string() +
                                                      " could not be read: it cannot be read: " +
                                                      std::strerror(EIO) + ".\nThis save replaced it, and keeps "
                                                      "it as " + damaged + "."});
    // read whole again: replaced without a word, nothing more kept
    fs::remove(damaged);
    boxes.Clear();
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(fs::exists(damaged));

    fs::remove_all(settings);
    kvtest::WriteAll(settings, "a file where the folder belongs");
    boxes.Clear();
    EXPECT_EQ(GuiSaveSettingsToFile(1), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Error in writting settings file " + SetFile().string() +
                                                      ".\nThe folder " + settings.string() +
                                                      " could not be made: a file stands in its place."});
    EXPECT_EQ(kvtest::ReadAll(settings), "a file where the folder belongs");
}

class GuiDatasetList : public GuiSettingsFile
{
};

// A word that is no dataset is left out and named with its line (once a
// line), and the words after it are read.
TEST_F(GuiDatasetList, WordsFillTheKindsTheyFollow)
{
    struct Case
    {
        const char* text;
        int wells, leases, dirs;
        std::vector<std::string> bad; // the lines and words the message names
        const char* firstWell;
        const char* firstDir;
    } cases[] = {
        {"WELL: A.X B.Y LEASE: C.Z", 2, 1, 0, {}, "A.X", ""},
        {"WELL: A.X B.Y\nLEASE: C.Z broken", 2, 1, 0, {", line 2: \"broken\""}, "A.X", ""},
        {"A.X WELL_DIRS: A.P B.UQI", 1, 0, 2, {}, "A.X", "B.UQI"},
        {"WELL: A.X B.GULF_MEXICO WELL: C.Q", 1, 0, 0, {}, "C.Q", ""},
        {"WELL: A.X B. C.Y", 2, 0, 0, {", line 1: \"B.\""}, "A.X", ""},
        {"WELL: A.X OWNER_NAME_TWENTY_CHARS.Y A.NAME_OF_TWENTY_CHARS B.Y", 2, 0, 0, {}, "A.X", ""},
        // no kind name, no dataset either: the words after it go to the first kind
        {"\n\nWELLS: A.X", 1, 0, 0, {", line 3: \"WELLS:\""}, "A.X", ""},
        {"WELL: @@@ A.X\n@@@ !!!\nLEASE: C.Z", 1, 1, 0, {", line 1: \"@@@\"", ", line 2: \"@@@\""}, "A.X", ""},
    };
    const std::string list = (settings / "dataset.itx").string();
    for (const Case& c : cases) {
        WriteItx(c.text);
        boxes.Clear();
        std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
        ASSERT_EQ(GuiLoadSettings(3), 1) << c.text;
        EXPECT_EQ(GuiGetAvailableCount(11), c.wells) << c.text;
        EXPECT_EQ(GuiGetAvailableCount(16), c.leases) << c.text;
        EXPECT_EQ(GuiGetAvailableCount(12), c.dirs) << c.text;
        std::string said;
        if (!c.bad.empty())
            said = "The dataset list " + list + " has words that are no dataset; they are left out:";
        for (const std::string& bad : c.bad)
            said += "\n" + list + bad + " is no dataset (\"<owner>.<name>\")";
        EXPECT_EQ(boxes.Texts(), said.empty() ? std::vector<std::string>{} : std::vector<std::string>{said})
            << c.text;
        EXPECT_STREQ(GuiGetDatasetStr(11, 0), c.firstWell) << c.text;
        EXPECT_STREQ(GuiGetDatasetStr(12, 0), c.firstDir) << c.text;
    }
    WriteItx("WELL_DIRS: A.P B.UQI");
    ASSERT_EQ(GuiLoadSettings(3), 1);
    EXPECT_STREQ(GuiRecords().datasets[1].names[0], "UQI");
    EXPECT_STREQ(GuiRecords().datasets[1].names[1], "P");
    EXPECT_STREQ(GuiRecords().datasets[1].owners[1], "A");
}

// The window loads its settings at every activation: a list with a word
// that is no dataset, and a missing list, are said at the first load only,
// until the file changes.
TEST_F(GuiDatasetList, WhatIsWrongWithTheListIsSaidOnce)
{
    WriteItx("WELL: A.X @@@ B.Y");
    boxes.Clear();
    for (int load = 0; load < 5; ++load)
        ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("The dataset list ", 0), 0u) << boxes.Texts()[0];
    EXPECT_EQ(GuiGetAvailableCount(11), 2);
    // mended, then removed: the missing file is said once
    WriteItx("WELL: A.X B.Y");
    ASSERT_EQ(GuiLoadSettings(3), 1);
    fs::remove(settings / "dataset.itx");
    boxes.Clear();
    for (int load = 0; load < 5; ++load)
        ASSERT_EQ(GuiLoadSettings(3), 1);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Dataset file not found, program won't run correctly. Call Korvane."});
    // damaged again as before: said again
    WriteItx("WELL: A.X @@@ B.Y");
    boxes.Clear();
    ASSERT_EQ(GuiLoadSettings(3), 1);
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(GuiDatasetList, MissingFileKeepsTheListsOfTheSettingsFile)
{
    WriteItx("WELL: A.X B.Y");
    ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1);
    fs::remove(settings / "dataset.itx");
    boxes.Clear();
    ASSERT_EQ(GuiLoadSettings(3), 1);
    EXPECT_EQ(GuiGetAvailableCount(11), 2);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Dataset file not found, program won't run correctly. Call Korvane."});
}

TEST_F(GuiDatasetList, MoreThanFiveHundredAreDroppedWithAMessageEach)
{
    std::string text = "SHOT2D:";
    for (int i = 0; i < 502; ++i)
        text += " O.D" + std::to_string(i);
    WriteItx(text);
    ASSERT_EQ(GuiLoadSettings(3), 1);
    EXPECT_EQ(GuiGetAvailableCount(25), 500);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "Too many datasets. Only 500 used."));
}

TEST_F(GuiDatasetList, DatasetStringsByCodeAndIndex)
{
    WriteItx("WELL: A.X LEASE: O.L1 P.L2");
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiSetTableOwner("KVOWNER");
    GuiSetWaterDepthDataset("KVOWNER.DEPTH15");
    GuiRecords().datasets[0].selected = 0;
    EXPECT_STREQ(GuiGetDatasetStr(11, 0), "");
    EXPECT_STREQ(GuiGetDatasetStr(45, 3), "KVOWNER.GULF_MEXICO");
    EXPECT_STREQ(GuiGetDatasetStr(10, 0), "KVOWNER.DEPTH15");
    EXPECT_STREQ(GuiGetDatasetStr(27, 0), "");
    EXPECT_STREQ(GuiGetDatasetStr(16, 500), "");
    EXPECT_STREQ(GuiGetDatasetStr(16, 0), "O.L1");

    GuiSetDatasetStr(16, "NEWOWN.NO_DATASET", 0);
    EXPECT_EQ(GuiGetSelectedCount(16), 0);
    EXPECT_STREQ(GuiRecords().datasets[5].owners[0], "NEWOWN");

    std::strcpy(GuiRecords().datasets[5].selectedNames[0], "L2");
    GuiRecords().datasets[5].selected = 1;
    GuiSetDatasetStr(16, "OWNER_OF_TWENTY_CHAR.L2", 0); // too long for its slot
    EXPECT_STREQ(GuiGetDatasetStr(16, 0), "P.L2");
    GuiSetDatasetStr(11, "Q.X", 0); // index beyond the wells selection
    EXPECT_STREQ(GuiRecords().datasets[0].owners[0], "A");
}

TEST_F(GuiDatasetList, OptionStringsAndAccessors)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    EXPECT_STREQ(GuiGetCheckboxStat(101), "11111111Y");
    EXPECT_STREQ(GuiGetCheckboxStat(100), "1111111");
    EXPECT_STREQ(GuiGetCheckboxStat(7), "");
    EXPECT_EQ(GuiSetCheckboxStat(101, nullptr), 0u);
    EXPECT_EQ(GuiSetCheckboxStat(101, "10101"), 6u);
    EXPECT_EQ(GuiSetCheckboxStat(100, "0000000000000000"), 0u);
    EXPECT_STREQ(GuiGetCheckboxStat(100), "000000000");
    EXPECT_EQ(GuiSetCheckboxStat(5, "1"), 0u);
    EXPECT_STREQ(GuiGetCheckboxStat(101), "10101");

    struct Case
    {
        int code;
        int on, color;
    } layers[] = {{4, 1, 7}, {8, 0, 0}, {10, 1, 4}, {12, 1, -1}, {17, -1, 6}, {21, 1, 5}, {25, 0, -1},
                  {27, 1, 5}, {29, 0, 3}, {33, 0, 6}, {34, -1, -1}, {3, -1, -1}};
    for (const Case& c : layers) {
        EXPECT_EQ(GuiGetLayerOn(c.code), c.on) << c.code;
        EXPECT_EQ(GuiGetLayerColor(c.code, 0), c.color) << c.code;
    }
    EXPECT_EQ(GuiGetReportFormat(20), 4);
    EXPECT_EQ(GuiGetReportFormat(27), -1);
    EXPECT_EQ(GuiGetMapSizeX(), 3);
    EXPECT_FLOAT_EQ(GuiGetBrightness(), 1.0f);
    EXPECT_EQ(GuiGetPipelineOption(6), 5);
    EXPECT_EQ(GuiGetPipelineOption(8), -1);
    GuiSnapshotLayerSettings();
    EXPECT_EQ(GuiComparePipelineSettings(21), 4);
    GuiRecords().layers.bytes[142] = 6; // gas pipeline colour
    EXPECT_EQ(GuiComparePipelineSettings(21), 2);
    EXPECT_EQ(GuiComparePipelineSettings(16), 4);
}

} // namespace
