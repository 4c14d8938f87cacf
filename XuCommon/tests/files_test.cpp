// Logical units, the interactive file opener, file inquiry, path
// completion, the home folder and the zone-constant loader.
#include "XuCommon.h"
#include "xforc.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using xutest::ScriptedConsole;
using xutest::TempHome;

namespace {

namespace fs = std::filesystem;

std::vector<int> TakeUnits(int count, int group)
{
    std::vector<int> units;
    for (int i = 0; i < count; ++i) {
        int unit = -1;
        int status = -9;
        getlun(&unit, &group, &status);
        if (status != 0)
            break;
        units.push_back(unit);
    }
    return units;
}

void FreeUnits(const std::vector<int>& units)
{
    for (int u : units)
        freelun(&u);
}

TEST(UnitPool, GroupsOfSixtyFourNumbersAndSixtyFourInUse)
{
    const std::vector<int> first = TakeUnits(2, 0);
    EXPECT_EQ(first, (std::vector<int>{36, 37}));
    const std::vector<int> g1 = TakeUnits(1, 1);
    EXPECT_EQ(g1, std::vector<int>{136});
    const std::vector<int> outside = TakeUnits(1, 12);
    const std::vector<int> negative = TakeUnits(1, -1);
    EXPECT_EQ(outside, std::vector<int>{38});
    EXPECT_EQ(negative, std::vector<int>{39});

    // 5 are out; 59 more fill the pool, across groups.
    const std::vector<int> rest = TakeUnits(59, 9);
    EXPECT_EQ(rest.size(), 59u);
    EXPECT_EQ(rest.front(), 936);
    int unit = 0;
    int status = 0;
    const int group = 3;
    getlun(&unit, &group, &status);
    EXPECT_EQ(status, -1);

    freelun(&rest.back());
    getlun(&unit, &group, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(unit, 336);
    FreeUnits(first);
    FreeUnits(g1);
    FreeUnits(outside);
    FreeUnits(negative);
    FreeUnits(rest);
    freelun(&unit);
    const std::vector<int> again = TakeUnits(65, 0);
    EXPECT_EQ(again.size(), 64u);
    FreeUnits(again);
}

TEST(UnitPool, FullGroupRefusesAndFreedNumberReturns)
{
    const std::vector<int> all = TakeUnits(64, 2);
    ASSERT_EQ(all.size(), 64u);
    EXPECT_EQ(all.front(), 236);
    EXPECT_EQ(all.back(), 299);
    FreeUnits(all);
    // A number that was not handed out does not lower the count below what
    // is in use.
    const int stray = 250;
    freelun(&stray);
    const std::vector<int> again = TakeUnits(65, 4);
    EXPECT_EQ(again.size(), 64u);
    FreeUnits(again);
}

TEST(UnitPool, FreelunClosesUnitsOutsideThePoolAboveSix)
{
    TempHome home;
    const std::string file = (home.Path() / "unit20.txt").string();
    ASSERT_TRUE(xforc::Open(20, file, "UNKNOWN").IsOk());
    const int twenty = 20;
    freelun(&twenty);
    EXPECT_FALSE(xforc::InquireUnit(20).opened);
    for (int standard : {5, 6}) {
        freelun(&standard);
        EXPECT_TRUE(xforc::InquireUnit(standard).opened) << standard;
    }
}

struct OpenResult
{
    int status = 99;
    int notfound = -7;
    std::string name;
    std::string full;
    std::string output;
};

OpenResult GetFil(const std::string& input, std::string name, int usegiven, int unit, int retry, int kind, int form)
{
    ScriptedConsole console(input);
    OpenResult r;
    name.resize(80, ' ');
    std::string full(80, '#');
    const int width = 80;
    const int unused = 0;
    getfil(name.data(), &width, &usegiven, &unit, &retry, &kind, &form, &unused, &r.notfound, full.data(), &width,
           &r.status);
    r.name = name;
    r.full = full;
    r.output = console.Output();
    return r;
}

std::string Trim(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

TEST(GetFil, ExistingFileRequiredAndMissing)
{
    TempHome home;
    const std::string missing = (home.Path() / "none.dat").string();
    OpenResult r = GetFil("", missing, 1, 40, 0, 1, 2);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.notfound, 1);
    EXPECT_EQ(r.output, " ** Must be an old file **\n *** Can`t find : " + missing + "***\n");
    EXPECT_EQ(Trim(r.full), missing);

    r = GetFil("xx\n", missing, 1, 40, 1, 1, 2);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("Enter filename (\"xx\" = exit) :  "), std::string::npos);
    EXPECT_EQ(Trim(r.name), "xx");

    // Other kinds are refused quietly.
    r = GetFil("", missing, 1, 40, 0, 4, 2);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.output, "");
}

TEST(GetFil, OpensAnExistingFileForReading)
{
    TempHome home;
    const std::string path = (home.Path() / "wells.dat").string();
    std::ofstream(path) << "first record\n";
    OpenResult r = GetFil(path + "\n", "", 0, 41, 0, 1, 2);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.notfound, 0);
    EXPECT_EQ(Trim(r.name), path);
    xforc::Char<20> record;
    EXPECT_TRUE(xforc::Read(41, "(a)", record).IsOk());
    EXPECT_EQ(record.Trimmed(), "first record");

    // The same file again: already open.
    r = GetFil("", path, 1, 42, 0, 1, 2);
    EXPECT_EQ(r.status, -34);
    EXPECT_EQ(r.output, " ** FILE ALREADY OPEN **\n");
    xforc::Close(41);
}

TEST(GetFil, NewFileOpensWithoutInquiryAndAnExistingOneFails)
{
    TempHome home;
    const std::string path = (home.Path() / "out.lis").string();
    OpenResult r = GetFil("", path, 1, 43, 0, 2, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.notfound, -7);
    EXPECT_TRUE(fs::exists(path));
    xforc::Close(43);

    r = GetFil("", path, 1, 43, 0, 2, 0);
    EXPECT_EQ(r.status, -xforc::kIoFileExists);
    EXPECT_EQ(r.output, " *** File Error code =    104 ***\n");
}

TEST(GetFil, ConfirmedFilesAndTheLeaveWords)
{
    TempHome home;
    const std::string path = (home.Path() / "old.dat").string();
    std::ofstream(path) << "x\n";
    OpenResult r = GetFil("\n", path, 1, 44, 0, 3, 0);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.output, " " + path + "\n     ... Old file OK ?  [ No ] ");

    const std::string fresh = (home.Path() / "new.dat").string();
    r = GetFil("\n", fresh, 1, 44, 0, 3, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, " " + fresh + "\n     ... New file OK ?  [ Yes ] ");
    xforc::Close(44);

    EXPECT_EQ(GetFil("NO\n", "", 0, 44, 0, 1, 2).status, 2);
    EXPECT_EQ(GetFil("XX\n", "", 0, 44, 0, 1, 2).status, 1);
    // Other case mixes are file names.
    EXPECT_EQ(GetFil("", (home.Path() / "Xx").string(), 1, 44, 0, 1, 2).status, -1);
}

TEST(GetFil, NotFoundErrorOfTheRunTimeIsReported)
{
    TempHome home;
    const std::string dir = (home.Path() / "a-folder").string();
    fs::create_directories(dir);
    // Kind 5 skips the missing-file refusal; a folder cannot be opened.
    const OpenResult r = GetFil("", dir, 1, 45, 0, 5, 2);
    EXPECT_LT(r.status, 0);
    EXPECT_NE(r.output.find(" *** File Error code = "), std::string::npos);
    EXPECT_NE(r.output.find(" *** " + dir + " is a folder, not a file ***\n"), std::string::npos) << r.output;
}

TEST(Inq, ExistenceOpenStateAndFullName)
{
    TempHome home;
    const std::string path = (home.Path() / "inq.txt").string();
    char full[100];
    int notfound = -1, opened = -1, status = -1;
    const int nwidth = static_cast<int>(path.size());
    const int fwidth = 100;
    inq(path.c_str(), &nwidth, full, &fwidth, &notfound, &opened, &status);
    EXPECT_EQ(notfound, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Trim(std::string(full, 100)), path);

    ASSERT_TRUE(xforc::Open(46, path, "UNKNOWN").IsOk());
    inq(path.c_str(), &nwidth, full, &fwidth, &notfound, &opened, &status);
    EXPECT_EQ(notfound, 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Trim(std::string(full, 100)), fs::canonical(path).string());
    xforc::Close(46);
}

TEST(SetFullPath, AbsolutePathsAreTerminated)
{
    char windows[] = "C:\\data\\a.txt      ";
    const int width = static_cast<int>(std::strlen(windows));
    int length = 0, status = 0;
    set_fullpath(windows, &width, &length, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(length, 13);
    EXPECT_EQ(std::string(windows), "C:\\data\\a.txt      ");

    char unix[] = "/data/a.txt    ";
    const int uwidth = static_cast<int>(std::strlen(unix));
    set_fullpath(unix, &uwidth, &length, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 11);
    EXPECT_STREQ(unix, "/data/a.txt");
}

TEST(HomeFolder, SetPathOrTwoLevelsAboveTheGeodesyLibrary)
{
    char buffer[100];
    EXPECT_EQ(SetPath("/opt/tambrin"), 13u);
    GetHomeDir(buffer);
    EXPECT_STREQ(buffer, "/opt/tambrin");

    SetPath("");
    GetHomeDir(buffer);
    const char* build = std::getenv("TAMBRIN_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(fs::path(buffer), fs::canonical(build));

    // A longer home folder is cut for the caller's 100 characters.
    const std::string deep = "/" + std::string(150, 'd');
    SetPath(deep.c_str());
    GetHomeDir(buffer);
    EXPECT_EQ(std::string(buffer), deep.substr(0, 99));
    SetPath("");
}

class ZoneConstants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.CopyShippedTemplate("con_dos.asc");
        // Loads something else first, so that the code of a test is read.
        ScriptedConsole quiet;
        ll2[0] = 99;
        rd_zonecon();
    }

    TempHome home;
};

TEST_F(ZoneConstants, TransverseMercatorCodeTakesItsFamilyRecordAndMeridian)
{
    ScriptedConsole console;
    ll2[0] = 1015;
    ll2[5] = 4;
    rd_zonecon();
    EXPECT_DOUBLE_EQ(ll1[0], 6378137.0);
    EXPECT_DOUBLE_EQ(ll1[1], 0.0066943799901413165);
    EXPECT_DOUBLE_EQ(ll1[5], -93.0 * 0.017453292520882225);
    EXPECT_DOUBLE_EQ(ll1[7], 10000000.0);
    EXPECT_EQ(console.Output(), "");

    // The same code again reads nothing: a changed file is not seen.
    ll1[0] = 1.0;
    rd_zonecon();
    EXPECT_DOUBLE_EQ(ll1[0], 1.0);

    ll2[0] = 1061;
    ll2[5] = 1;
    ll3[0] = -91.5f;
    rd_zonecon();
    EXPECT_DOUBLE_EQ(ll1[5], -91.5 * 0.017453292520882225);
    EXPECT_DOUBLE_EQ(ll1[7], 0.0);
}

TEST_F(ZoneConstants, IllegalMeridianDigitsAndUnknownCodes)
{
    ScriptedConsole console;
    ll2[0] = 1000;
    rd_zonecon();
    EXPECT_EQ(console.Output(), " *** Error: GCON: Illegal CM/zonecode ***\n");

    // A code with no record keeps the constants held before.
    ll2[0] = 3;
    rd_zonecon();
    const double before = ll1[9];
    ll2[0] = 4321;
    rd_zonecon();
    EXPECT_DOUBLE_EQ(ll1[9], before);
    EXPECT_NE(console.Output().find(" *** Zone code 4321 not found in "), std::string::npos);
}

TEST(ZoneConstantFile, MissingFileIsReported)
{
    TempHome home;
    ScriptedConsole console;
    ll2[0] = 1016;
    rd_zonecon();
    EXPECT_EQ(console.Output(),
              "File " + (home.Path() / "template" / "con_dos.asc").string() + " not found! Graphics won't show correctly.\n");
}

} // namespace

// ---- how a record of a line file ends

namespace {

using xucommon::RecordEnd;
using xucommon::RecordField;
using xucommon::SeparatedField;

// A record of a number (5-9), a text (11-20), a needed number (22-25) and
// an optional number (27-28), of which the first three make it a record.
constexpr RecordField kFields[] = {
    {5, 9, "count"}, {11, 20, "name", true}, {22, 25, "depth", false, true}, {27, 28, "years"}};

xforc::LineRead Line(std::size_t length, bool unended)
{
    return {7, length, unended};
}

} // namespace

// A line with its line end is read padded with blanks, wherever it ends;
// the file's last line without its line end is cut where a whole line
// cannot end (before a field the record cannot do without, inside a number)
// and may be cut where one can (after a field, inside a text).  A needed
// field left blank, beyond the line's end or within it, is said as blank.
TEST(RecordEnds, ALineWithItsLineEndIsPaddedTheLastLineMayBeCut)
{
    const std::string whole = "    12345 NAME        2500 16";
    const struct
    {
        std::size_t length;
        bool unended;
        RecordEnd::Kind kind;
        const char* reason;
    } cases[] = {
        {whole.size(), false, RecordEnd::Whole, ""},
        {whole.size(), true, RecordEnd::Whole, ""},
        {25, false, RecordEnd::Whole, ""}, // before the years: blanks
        {27, false, RecordEnd::Whole, ""}, // inside the years
        {25, true, RecordEnd::Unended, ""},
        {27, true, RecordEnd::Cut, "line 7 ends at column 27, before the years: the file may be cut"},
        {15, true, RecordEnd::Cut, "line 7 ends at column 15, before the depth: the file may be cut"},
        {23, true, RecordEnd::Cut, "line 7 ends at column 23, before the depth: the file may be cut"},
        {15, false, RecordEnd::Blank, "line 7 leaves the depth blank (columns 22-25)"},
        {7, false, RecordEnd::Blank, "line 7 leaves the depth blank (columns 22-25)"},
    };
    for (const auto& c : cases) {
        const std::string record = whole.substr(0, c.length);
        const RecordEnd end = xucommon::CheckRecordEnd(Line(c.length, c.unended), record, kFields, 3);
        EXPECT_EQ(end.kind, c.kind) << c.length << " " << c.unended;
        EXPECT_EQ(end.reason, c.reason) << c.length << " " << c.unended;
        // Without the record's text the needed field is not looked at.
        if (c.kind != RecordEnd::Blank) {
            EXPECT_EQ(xucommon::CheckRecordEnd(Line(c.length, c.unended), kFields, 3).kind, c.kind) << c.length;
        }
    }
    // Blanks within a whole line leave the depth blank too.
    const std::string blanks = "    12345 NAME             16";
    EXPECT_EQ(xucommon::CheckRecordEnd(Line(blanks.size(), false), blanks, kFields, 3).kind, RecordEnd::Blank);
    // A text the last line ends inside may be cut there.
    EXPECT_EQ(xucommon::CheckRecordEnd(Line(13, true), kFields, 1).kind, RecordEnd::Unended);
}

// Fields that separators part: a line with its line end lacks none; the
// last line without its line end is cut before the end of its kind's
// fields, and inside its last number unless it is empty and may be; a
// text, or a field the loader does not read, may end it.
TEST(RecordEnds, TheLastNumberOfTheLastLineIsCutUnlessTheFormatTellsItWhole)
{
    constexpr SeparatedField kVertex[] = {{"X", true, true}, {"Y", true, true}};
    constexpr SeparatedField kTop[] = {{"API"}, {"depth", true}, {"name"}, {"age"}};
    const struct
    {
        std::vector<std::string> values;
        std::span<const SeparatedField> fields;
        bool unended;
        std::size_t read;
        RecordEnd::Kind kind;
    } cases[] = {
        {{"2200000.0", "146600.0"}, kVertex, false, std::string::npos, RecordEnd::Whole},
        {{"2200000.0", "14"}, kVertex, true, std::string::npos, RecordEnd::Cut},
        {{"2200000.0", ""}, kVertex, true, std::string::npos, RecordEnd::Cut},
        {{"2200000.0"}, kVertex, true, std::string::npos, RecordEnd::Cut},
        {{"2200000.0"}, kVertex, false, std::string::npos, RecordEnd::Whole},
        {{"177", "1140", "TEXT", "MIOCENE"}, kTop, true, 3, RecordEnd::Whole},
        {{"177", "1140", "TEXT"}, kTop, true, 3, RecordEnd::Cut},
        {{"177", "1140", "TEXT", "MIOCENE"}, kTop, true, std::string::npos, RecordEnd::Unended},
        {{"177", "1140"}, kTop, false, std::string::npos, RecordEnd::Whole},
        {{"177", "1140"}, std::span(kTop, 2), true, std::string::npos, RecordEnd::Cut},
        {{"177", ""}, std::span(kTop, 2), true, std::string::npos, RecordEnd::Unended},
    };
    for (const auto& c : cases) {
        const RecordEnd end = xucommon::CheckFieldsEnd(Line(30, c.unended), c.values, c.fields, c.read);
        EXPECT_EQ(end.kind, c.kind) << c.values.size() << " " << c.unended << " " << c.values.back();
        if (end.kind == RecordEnd::Cut) {
            EXPECT_EQ(end.reason, "line 7 ends at field " + std::to_string(c.values.size()) +
                                      ", before the end of the " + c.fields[c.values.size() - 1].what +
                                      ": the file may be cut");
        }
    }
}

// A last line cut inside its item key belongs to the item before it; one
// that holds its key columns whole (blank, or another item's) does not.
TEST(RecordEnds, ALastLineCutInsideItsKeyIsTheItemBeforeIt)
{
    EXPECT_TRUE(xucommon::CutInsideKey(Line(18, true), "177054", "177054000100", 24));
    EXPECT_TRUE(xucommon::CutInsideKey(Line(5, true), "", "177054000100", 24));
    EXPECT_FALSE(xucommon::CutInsideKey(Line(18, false), "177054", "177054000100", 24));
    EXPECT_FALSE(xucommon::CutInsideKey(Line(150, true), "", "177054000100", 24));
    EXPECT_FALSE(xucommon::CutInsideKey(Line(18, true), "177194", "177054000100", 24));
}

// An item the end of the file ends before its closing record is said with
// the file's last line.
TEST(RecordEnds, AnItemWithoutItsClosingRecordIsSaidWithTheLastLine)
{
    EXPECT_EQ(xucommon::FileEndsBefore(36, "the survey's end record (D|)"),
              "the file ends at line 36, before the survey's end record (D|): the file may be cut");
}
