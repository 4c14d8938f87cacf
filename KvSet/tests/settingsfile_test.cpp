// The settings text file: the block format against hand-written files, the
// reader's rules and limits, old-format colours, failures, and post files.
#include "KvSettings.h"
#include "kvset_support.h"
#include "kvfs.h"
#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using kvsettest::DataFile;
using kvsettest::Messages;
using kvsettest::ReadText;
using kvsettest::TempFolder;
using kvsettest::WriteText;

namespace {

class SettingsFile : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { kvsettest::LoadTestColors(); }
    void SetUp() override { kvsettest::ClearMessages(); }

    // Reads one block from text into the store.
    static bool Read(CKvSettings& s, const std::string& text, const std::string& dataset = std::string())
    {
        std::istringstream in(text);
        return s.ReadNewSettings(in, dataset);
    }

    static CKvSettings AllTypes()
    {
        CKvSettings s;
        s.SetVecInteger("AREAS", {1, -2});
        s.SetDouble("BIG", 1234567.0);
        s.SetInteger("COLOR", 5);
        s.SetString("DATASET", "GULF MEXICO NORTH");
        s.SetDouble("DEPTH", 1234.5);
        s.SetString("EMPTY", "");
        s.SetVecString("EMPTY_LIST", {});
        s.SetVecBoolean("FLAGS", {true, false});
        s.SetString("INDENT", "  two blanks");
        s.SetVecDouble("LEVELS", {0.5, 100.0});
        s.SetBoolean("ON_OFF", true);
        s.SetVecString("POST_LIST", {"Post#1", ""});
        s.SetVecString("POST_REQUERY", {"X"});
        s.SetVecString("Post#1\\POST_REQUERY", {"Y"});
        s.SetDouble("SMALL", 0.0001);
        return s;
    }
};

std::string StringOf(const CKvSettings& s, const std::string& key)
{
    std::string value = "<missing>";
    s.GetString(key, value);
    return value;
}

int SavedIntOf(const CKvSettings& s, const std::string& key)
{
    int value = -9999;
    s.GetInteger(key, value);
    return value;
}

} // namespace

TEST_F(SettingsFile, WritesTheHandWrittenFile)
{
    TempFolder folder;
    CKvSettings s = AllTypes();
    ASSERT_TRUE(s.WriteSettingsFile(folder.File("out.tsf")));
    EXPECT_EQ(ReadText(folder.File("out.tsf")), ReadText(DataFile("all_types.tsf")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SettingsFile, ReadsTheHandWrittenFileBack)
{
    CKvSettings s;
    ASSERT_TRUE(s.ReadSettingsFile(DataFile("all_types.tsf"), ""));
    CKvSettings expected = AllTypes();
    expected.Delete("POST_REQUERY");
    ASSERT_EQ(s.GetSettingsCount(), expected.GetSettingsCount());
    EXPECT_EQ(StringOf(s, "DATASET"), "GULF MEXICO NORTH");
    EXPECT_EQ(StringOf(s, "EMPTY"), "");
    EXPECT_EQ(StringOf(s, "INDENT"), "  two blanks");
    double big = 0;
    ASSERT_TRUE(s.GetDouble("BIG", big));
    EXPECT_EQ(big, 1234570.0); // six significant digits
    std::vector<std::string> posts;
    ASSERT_TRUE(s.GetVecString("POST_LIST", posts));
    EXPECT_EQ(posts, (std::vector<std::string>{"Post#1", ""}));
    std::vector<std::string> list = {"x"};
    ASSERT_TRUE(s.GetVecString("EMPTY_LIST", list));
    EXPECT_TRUE(list.empty());
    std::vector<bool> flags;
    ASSERT_TRUE(s.GetVecBoolean("FLAGS", flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    std::vector<double> levels;
    ASSERT_TRUE(s.GetVecDouble("LEVELS", levels));
    EXPECT_EQ(levels, (std::vector<double>{0.5, 100.0}));
    std::vector<int> areas;
    ASSERT_TRUE(s.GetVecInteger("AREAS", areas));
    EXPECT_EQ(areas, (std::vector<int>{1, -2}));
    EXPECT_FALSE(s.GetVecString("POST_REQUERY", list));
    EXPECT_TRUE(s.GetVecString("Post#1\\POST_REQUERY", list));
    EXPECT_EQ(s.GetVersion(), 5.1);
}

TEST_F(SettingsFile, ReaderRules)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"string on the next line", "2 NAME\n next line\nEND_OF_FILE\n", "NAME", "next line"},
        {"one blank stripped", "2 NAME    four\nEND_OF_FILE\n", "NAME", "   four"},
        {"blank marker", "2 NAME ##BLANK##\nEND_OF_FILE\n", "NAME", ""},
        {"carriage returns", "2 NAME text\r\nEND_OF_FILE\r\n", "NAME", "text"},
        {"every carriage return of the line end", "2 NAME text\r\r\nEND_OF_FILE\n", "NAME", "text"},
        {"a tab in a text", "2 NAME a\tb\nEND_OF_FILE\n", "NAME", "a\tb"},
    };
    for (const Case& c : cases) {
        CKvSettings s;
        EXPECT_TRUE(Read(s, c.text)) << c.name;
        EXPECT_EQ(StringOf(s, c.key), c.value) << c.name;
        EXPECT_EQ(s.GetSettingsCount(), 1) << c.name;
    }
    EXPECT_TRUE(Messages().empty());
}

// Numbers are read in the file's form, whole: a plus sign, leading zeros and
// an exponent as a stream reads them, the point a point.
TEST_F(SettingsFile, NumbersReadInTheFilesForm)
{
    CKvSettings s;
    ASSERT_TRUE(Read(s, "0 A +7\n0 B -007\n1 C 2.5e-3\n1 D -.5\n3 E 1\n4 F\n +1\n -2\nEND_OF_LIST\n"
                        "5 G\n 1e+20\nEND_OF_LIST\n7 H\n 0\n 1\nEND_OF_LIST\nEND_OF_FILE\n"));
    EXPECT_EQ(SavedIntOf(s, "A"), 7);
    EXPECT_EQ(SavedIntOf(s, "B"), -7);
    double d = 0;
    ASSERT_TRUE(s.GetDouble("C", d));
    EXPECT_EQ(d, 0.0025);
    ASSERT_TRUE(s.GetDouble("D", d));
    EXPECT_EQ(d, -0.5);
    std::vector<int> ints;
    ASSERT_TRUE(s.GetVecInteger("F", ints));
    EXPECT_EQ(ints, (std::vector<int>{1, -2}));
    std::vector<double> reals;
    ASSERT_TRUE(s.GetVecDouble("G", reals));
    EXPECT_EQ(reals, std::vector<double>{1e20});
    std::vector<bool> flags;
    ASSERT_TRUE(s.GetVecBoolean("H", flags));
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SettingsFile, VersionLine)
{
    struct Case
    {
        const char* line;
        double version;
        int color; // LAYER_COLOR 3 as read after the line
    };
    const Case cases[] = {
        {"", 5.1, 103}, // no version line: old, the store's version untouched
        {"# KORVANE TAMBRIN PC VER 5.1\n", 5.1, 3},
        {"# KORVANE TAMBRIN PC VER 5.100000\n", 5.1, 3},
        {"# KORVANE TAMBRIN PC VER 5\n", 5.0, 103},
        {"# KORVANE TAMBRIN PC VER 5.1 \n", 0.0, 103}, // the trailing blank is the character found
        {"# KORVANE\n", 0.0, 103},
    };
    for (const Case& c : cases) {
        CKvSettings s;
        ASSERT_TRUE(Read(s, std::string(c.line) + "0 LAYER_COLOR 3\n0 COUNT 3\nEND_OF_FILE\n")) << c.line;
        EXPECT_EQ(s.GetVersion(), c.version) << c.line;
        EXPECT_EQ(SavedIntOf(s, "LAYER_COLOR"), c.color) << c.line;
        EXPECT_EQ(SavedIntOf(s, "COUNT"), 3) << c.line;
    }
}

TEST_F(SettingsFile, OldFormatWritesFortyColourCodes)
{
    CKvSettings s;
    s.SetInteger("LAYER_COLOR", 103);
    s.SetInteger("Post#1\\COLOR_FILL", 139);
    s.SetInteger("SIZE", 103);
    std::ostringstream out;
    ASSERT_TRUE(s.WriteSettingsFile(out, true));
    EXPECT_EQ(out.str(), "# KORVANE TAMBRIN PC VER 5\n"
                         "0 LAYER_COLOR 3\n"
                         "0 Post#1\\COLOR_FILL 39\n"
                         "0 SIZE 103\n"
                         "END_OF_FILE\n");
    EXPECT_EQ(SavedIntOf(s, "LAYER_COLOR"), 103);

    CKvSettings back;
    ASSERT_TRUE(Read(back, out.str()));
    EXPECT_EQ(SavedIntOf(back, "LAYER_COLOR"), 103);
    EXPECT_EQ(SavedIntOf(back, "Post#1\\COLOR_FILL"), 139);
}

TEST_F(SettingsFile, StreamFormatAppliesToDoublesAndVersion)
{
    CKvSettings s;
    s.SetDouble("D", 0.5);
    std::ostringstream out;
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.setf(std::ios::showpoint);
    out.precision(6);
    s.WriteSettingsFile(out, false);
    EXPECT_EQ(out.str(), "# KORVANE TAMBRIN PC VER 5.100000\n1 D 0.500000\nEND_OF_FILE\n");
}

TEST_F(SettingsFile, DatasetArgument)
{
    CKvSettings s;
    s.SetInteger("OLD", 1);
    ASSERT_TRUE(Read(s, "# KORVANE TAMBRIN PC VER 5.1\n0 COLOR 4\n6 POST_REQUERY\n a\nEND_OF_LIST\nEND_OF_FILE\n",
                     "GULF_MEXICO"));
    EXPECT_EQ(SavedIntOf(s, "GULF_MEXICO\\COLOR"), 4);
    std::vector<std::string> list;
    EXPECT_TRUE(s.GetVecString("GULF_MEXICO\\POST_REQUERY", list));
    EXPECT_EQ(SavedIntOf(s, "OLD"), 1);

    ASSERT_TRUE(Read(s, "0 NEW 2\nEND_OF_FILE\n", "##BLANK##"));
    EXPECT_EQ(SavedIntOf(s, "NEW"), 2);
    EXPECT_EQ(SavedIntOf(s, "OLD"), 1);

    ASSERT_TRUE(Read(s, "0 ONLY 3\nEND_OF_FILE\n", ""));
    EXPECT_EQ(s.GetSettingsCount(), 1);
}

TEST_F(SettingsFile, ReadingSetsChangedFlagsByTheChangeRules)
{
    CKvSettings s;
    s.SetInteger("SAME", 4);
    s.SetInteger("OTHER", 4);
    s.ResetChanged();
    ASSERT_TRUE(Read(s, "# KORVANE TAMBRIN PC VER 5.1\n0 SAME 4\n0 OTHER 5\n2 NEW N/A\nEND_OF_FILE\n",
                     "##BLANK##"));
    bool changed = true;
    s.GetChanged("SAME", changed);
    EXPECT_FALSE(changed);
    s.GetChanged("OTHER", changed);
    EXPECT_TRUE(changed);
    s.GetChanged("NEW", changed);
    EXPECT_FALSE(changed);
}

TEST_F(SettingsFile, DamagedBlocksAreSaidAndReadOn)
{
    const char* damaged[] = {
        "0 A 1\n0 B 2\n",                          // no END_OF_FILE
        "0 A 1\n0 B two\n0 C 3\nEND_OF_FILE\n",     // an integer that can't be read
        "0 A 1\n3 B 2\n0 C 3\nEND_OF_FILE\n",       // a boolean that is neither 0 nor 1
        "0 A 1\n4 B\n 1\n",                        // a list without its end
    };
    for (const char* text : damaged) {
        kvsettest::ClearMessages();
        CKvSettings s;
        EXPECT_FALSE(Read(s, text)) << text;
        ASSERT_EQ(Messages().size(), 1u) << text;
        EXPECT_EQ(Messages()[0], "\n Error reading settings file! Undefined type found!");
        EXPECT_EQ(SavedIntOf(s, "A"), 1) << text;
        if (std::string(text).find("0 C 3") != std::string::npos) {
            EXPECT_EQ(SavedIntOf(s, "C"), 3) << text << ": the line after it is read";
        }
    }
}

// A damaged file is named with each line that does not read and what is
// wrong with it, whatever that is, as a file cut short is; each line is
// passed over (a number that does not read is taken as 0, a flag as the one
// before it) and the rest of the file is read.  The store then holds what
// the file gives, as its written form shows.
TEST_F(SettingsFile, ADamagedFileIsNamedWithEachLineThatDoesNotReadAndReadOn)
{
    TempFolder folder;
    const std::string longText(300, 'y');
    struct Case
    {
        const char* what;
        std::string text;               // after "# ... VER 5.1" and "0 A 1"
        std::vector<std::string> where; // ", line <n>: <what>" of each line named
        std::string item;               // what the store writes of B
        bool rest = true;               // "0 C 3" and the end follow
    };
    const Case cases[] = {
        {"a whole number that is none", "0 B two\n", {", line 3: \"two\" is no whole number"}, "0 B 0\n"},
        {"more after a number", "0 B 12abc\n", {", line 3: \"12abc\" is no whole number"}, "0 B 12\n"},
        {"a second value", "1 B 1.5 2\n", {", line 3: more follows its value: \"2\""}, "1 B 1.5\n"},
        {"a number that is none", "1 B notanumber\n", {", line 3: \"notanumber\" is no number"}, "1 B 0\n"},
        {"a flag that is neither", "\n  3 B 2\n", {", line 4: \"2\" is neither 0 nor 1"}, "3 B 0\n"},
        {"a line of no item type", "SCALE notanumber\n", {", line 3: \"SCALE\" is no item type"}, ""},
        {"an item type of another program", "9 JUNK 4\n", {", line 3: \"9\" is no item type"}, ""},
        {"a line of garbage", "@@@\n", {", line 3: \"@@@\" is no item type"}, ""},
        {"a binary line", std::string("\x01\x02\xff garbage\x7f\n"), {", line 3: byte 1 in column 1 is no text"}, ""},
        {"a binary byte in a text", "2 B abc\x1b[0m\n", {", line 3: byte 27 in column 8 is no text"}, ""},
        {"a zero byte in a key", std::string("0 B\0X 1\n", 8), {", line 3: byte 0 in column 4 is no text"}, ""},
        {"an item without its key", "0\n", {", line 3: the line ends before its key"}, ""},
        {"an item without its value",
         "0 B\n5\n",
         {", line 3: the line ends before its value", ", line 4: the line ends before its key"},
         ""},
        {"a list element that is no number", "4 B\n 1\n x\nEND_OF_LIST\n", {", line 5: \"x\" is no whole number"},
         "4 B\n 1\n 0\nEND_OF_LIST\n"},
        {"a real list element that is none", "5 B\n 1.5\n\n 2,5\nEND_OF_LIST\n", {", line 6: \"2,5\" is no number"},
         "5 B\n 1.5\n 2\nEND_OF_LIST\n"},
        {"a flag list element that is neither", "7 B\n 1\n x\n 0\nEND_OF_LIST\n",
         {", line 5: \"x\" is neither 0 nor 1"}, "7 B\n 1\n 1\n 0\nEND_OF_LIST\n"},
        {"a text list element of binary bytes", std::string("6 B\n one\n \x02\x03\n two\nEND_OF_LIST\n"),
         {", line 5: byte 2 in column 2 is no text"}, "6 B\n one\n two\nEND_OF_LIST\n"},
        {"a text on the next line that is binary", std::string("2 B\n\x04\n"),
         {", line 4: byte 4 in column 1 is no text"}, ""},
        {"a text too long", "2 B " + longText + "\n",
         {", line 3: the line is longer than 255 characters: it is taken cut"}, "2 B " + longText.substr(0, 254) + "\n"},
        {"several lines", "0 B x\n@@@\n9 J\n", {", line 3: \"x\" is no whole number", ", line 4: \"@@@\" is no item type",
          ", line 5: \"9\" is no item type"}, "0 B 0\n"},
        {"a list without its end", "4 B\n 1\nEND_OF_FILE\n", {", line 5: the list ends without \"END_OF_LIST\""},
         "4 B\n 1\nEND_OF_LIST\n", false},
        {"cut after an item", "0 B 2\n", {", line 4: the file ends before \"END_OF_FILE\""}, "0 B 2\n", false},
        {"cut in a list", "4 B\n 1\n", {", line 5: the file ends before \"END_OF_FILE\""}, "", false},
        {"cut after a key", "2 B", {", line 3: the file ends before \"END_OF_FILE\""}, "", false},
    };
    for (const Case& c : cases) {
        kvsettest::ClearMessages();
        const std::string file = folder.File("damaged.tsf");
        const std::string text = "# KORVANE TAMBRIN PC VER 5.1\n0 A 1\n" + c.text + (c.rest ? "0 C 3\nEND_OF_FILE\n" : "");
        WriteText(file, text);
        CKvSettings s;
        EXPECT_TRUE(s.ReadSettingsFile(file, "") == false) << c.what;
        std::string said = "\n Error reading settings file! Undefined type found!";
        for (const std::string& where : c.where)
            said += "\n" + file + where;
        ASSERT_EQ(Messages().size(), 1u) << c.what;
        EXPECT_EQ(Messages()[0], said) << c.what;
        std::ostringstream written;
        s.WriteSettingsFile(written, false);
        EXPECT_EQ(written.str(), "# KORVANE TAMBRIN PC VER 5.1\n0 A 1\n" + c.item + (c.rest ? "0 C 3\n" : "") +
                                     "END_OF_FILE\n")
            << c.what;
        EXPECT_EQ(ReadText(file), text) << c.what;
    }

    // many lines: the first five, and how many more
    kvsettest::ClearMessages();
    const std::string file = folder.File("many.tsf");
    WriteText(file, "@1\n@2\n@3\n@4\n@5\n@6\n@7\n0 C 3\nEND_OF_FILE\n");
    CKvSettings s;
    s.ReadSettingsFile(file, "");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(file + ", line 5: \"@5\" is no item type\n(and 2 more)"), std::string::npos)
        << Messages()[0];
    EXPECT_EQ(SavedIntOf(s, "C"), 3);
}

// The store's own file read with lines that do not read is a file read: the
// store holds what it gives, and a save of the store keeps the file beside
// the new one; a file read whole afterwards keeps nothing more.
TEST_F(SettingsFile, AStoreReadDamagedKeepsTheFileUntilItSaves)
{
    TempFolder folder;
    const std::string file = folder.File("Globals.tsf");
    const std::string damaged = "# KORVANE TAMBRIN PC VER 5.1\n0 A 1\n@@@\n0 C 3\nEND_OF_FILE\n";
    WriteText(file, damaged);
    CKvSettings s;
    s.SetFilename(file);
    EXPECT_TRUE(s.ReadSettings(false));
    EXPECT_EQ(SavedIntOf(s, "C"), 3);
    EXPECT_EQ(ReadText(file), damaged);
    kvsettest::ClearMessages();
    ASSERT_TRUE(s.WriteSettings());
    EXPECT_EQ(ReadText(file + ".damaged"), damaged);
    EXPECT_EQ(ReadText(file), "# KORVANE TAMBRIN PC VER 5.1\n0 A 1\n0 C 3\nEND_OF_FILE\n");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kvfs::DamagedKeptText(file, file + ".damaged"));
    kvsettest::ClearMessages();
    EXPECT_TRUE(s.ReadSettings(false));
    ASSERT_TRUE(s.WriteSettings());
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-2"));
}

// A store's own file whose read the system refused (the look whether it is
// there, its open or a read of it) is no damaged file: the store holds none of it, so its save keeps no
// .damaged copy and does not write over the file, and says so with the
// file and the cause; once the file reads, the store saves it again.
TEST_F(SettingsFile, AStoreWhoseReadWasRefusedLeavesTheFileAsItIs)
{
    TempFolder folder;
    const std::string file = folder.File("Globals.tsf");
    const std::string sound = "# KORVANE TAMBRIN PC VER 5.1\n0 A 1\nEND_OF_FILE\n";
    for (const kvfs::fault::Call call : {kvfs::fault::Call::Stat, kvfs::fault::Call::Open, kvfs::fault::Call::Read}) {
        SCOPED_TRACE(kvfs::fault::CallName(call));
        WriteText(file, sound);
        kvsettest::ClearMessages();
        CKvSettings s;
        s.SetFilename(file);
        kvfs::fault::Fail(kvfs::fault::Domain::Files, call, 1, EIO);
        EXPECT_FALSE(s.ReadSettings(false));
        kvfs::fault::Off();
        ASSERT_TRUE(kvfs::fault::Failed());
        EXPECT_EQ(SavedIntOf(s, "A"), -9999);
        s.SetInteger("B", 2);
        EXPECT_FALSE(s.WriteSettings());
        EXPECT_EQ(ReadText(file), sound);
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[0], "Can't open settings file " + file + ": " + std::strerror(EIO) +
                                     ".\nSettings not read.");
        EXPECT_EQ(Messages()[1], "Can't write to settings file " + file + ": it could not be read (" +
                                     std::strerror(EIO) + ") and keeps what it holds");
        EXPECT_TRUE(s.ReadSettings(false));
        EXPECT_EQ(SavedIntOf(s, "A"), 1);
        EXPECT_TRUE(s.WriteSettings());
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    }
}

TEST_F(SettingsFile, LinesAreLimitedTo255Characters)
{
    CKvSettings s;
    const std::string longest(254, 'x');
    s.SetString("TEXT", longest);
    std::ostringstream out;
    s.WriteSettingsFile(out, false);
    CKvSettings back;
    ASSERT_TRUE(Read(back, out.str()));
    EXPECT_EQ(StringOf(back, "TEXT"), longest);
    EXPECT_TRUE(Messages().empty());

    const std::string tooLong(300, 'y');
    EXPECT_FALSE(Read(back, "2 TEXT " + tooLong + "\n0 AFTER 1\nEND_OF_FILE\n"));
    EXPECT_EQ(StringOf(back, "TEXT"), std::string(254, 'y'));
    EXPECT_EQ(SavedIntOf(back, "AFTER"), 1);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(SettingsFile, FileLevelFailures)
{
    TempFolder folder;
    CKvSettings s;
    EXPECT_FALSE(s.ReadSettingsFile("", ""));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(s.ReadSettings(false)); // no file name
    s.SetFilename(folder.File("missing.tsf"));
    EXPECT_FALSE(s.ReadSettings(true));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(s.ReadSettingsFile(folder.File("missing.tsf"), ""));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Can't open settings file " + folder.File("missing.tsf") + ".\nSettings not read.");

    // A failed read is reported, and what was read stays.
    kvsettest::ClearMessages();
    WriteText(folder.File("cut.tsf"), "0 A 1\n");
    EXPECT_FALSE(s.ReadSettingsFile(folder.File("cut.tsf"), ""));
    EXPECT_EQ(SavedIntOf(s, "A"), 1);

    // An empty store writes nothing and leaves the file alone.
    WriteText(folder.File("kept.tsf"), "old");
    CKvSettings empty;
    EXPECT_FALSE(empty.WriteSettingsFile(folder.File("kept.tsf")));
    EXPECT_EQ(ReadText(folder.File("kept.tsf")), "old");
    empty.SetFilename(folder.File("never.tsf"));
    EXPECT_FALSE(empty.WriteSettings());
    EXPECT_FALSE(std::filesystem::exists(folder.File("never.tsf")));

    kvsettest::ClearMessages();
    s.SetInteger("A", 1);
    const std::string unwritable = folder.File("no/such/folder.tsf");
    EXPECT_FALSE(s.WriteSettingsFile(unwritable));
    ASSERT_EQ(Messages().size(), 1u);
    // the file and the system's cause
    EXPECT_EQ(Messages()[0].rfind("Can't write to settings file " + unwritable + ": ", 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find(std::strerror(ENOENT)), std::string::npos) << Messages()[0];
}

TEST_F(SettingsFile, ConstructorReadsItsFile)
{
    TempFolder folder;
    WriteText(folder.File("Wells.tsf"), "# KORVANE TAMBRIN PC VER 5.1\n0 COLOR 7\nEND_OF_FILE\n");
    CKvSettings s(folder.File("Wells.tsf"), L_WELLS);
    EXPECT_EQ(SavedIntOf(s, "COLOR"), 7);
    EXPECT_EQ(s.GetLayerID(), L_WELLS);
    s.SetInteger("COLOR", 8);
    ASSERT_TRUE(s.WriteSettings());
    CKvSettings missing(folder.File("none.tsf"), L_LEASES);
    EXPECT_EQ(missing.GetSettingsCount(), 0);
    EXPECT_TRUE(Messages().empty());
    CKvSettings again(folder.File("Wells.tsf"), L_WELLS);
    EXPECT_EQ(SavedIntOf(again, "COLOR"), 8);
}

TEST_F(SettingsFile, PostFilesKeepColourNumbers)
{
    TempFolder folder;
    CKvSettings s;
    s.SetInteger("P\\COLOR", 103);
    s.SetString("P\\NAME", "North Slope");
    s.SetInteger("P", 1);
    s.SetInteger("Q\\OTHER", 2);
    std::ostringstream old;
    s.WriteSettingsFile(old, true); // leaves the old-format flag set
    ASSERT_TRUE(s.ExportSubset("P", folder.File("post.tpf")));
    EXPECT_EQ(ReadText(folder.File("post.tpf")), ReadText(DataFile("post_export.tpf")));

    ASSERT_TRUE(s.ImportSubset(folder.File("post.tpf"), "Q", true));
    EXPECT_EQ(SavedIntOf(s, "Q\\OTHER"), -9999);
    EXPECT_EQ(SavedIntOf(s, "Q\\COLOR"), 103);
    EXPECT_EQ(StringOf(s, "Q\\NAME"), "North Slope");

    CKvSettings merged;
    merged.SetInteger("COLOR", 1);
    merged.SetInteger("KEEP", 1);
    ASSERT_TRUE(merged.ImportSubset(folder.File("post.tpf"), "Q", false));
    EXPECT_EQ(SavedIntOf(merged, "COLOR"), 103);
    EXPECT_EQ(SavedIntOf(merged, "KEEP"), 1);

    // The post P1 is not part of P10.
    CKvSettings posts;
    posts.SetInteger("P1\\COLOR", 5);
    posts.SetInteger("P10\\COLOR", 6);
    posts.SetInteger("P10", 7);
    ASSERT_TRUE(posts.ExportSubset("P1", folder.File("p1.tpf")));
    EXPECT_EQ(ReadText(folder.File("p1.tpf")), "0 COLOR 5\nEND_OF_FILE\n");

    CKvSettings empty;
    EXPECT_FALSE(empty.ExportSubset("P", folder.File("none.tpf")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.tpf")));
    EXPECT_FALSE(merged.ImportSubset(folder.File("none.tpf"), "Q", true));
    EXPECT_EQ(Messages().size(), 1u);
}
