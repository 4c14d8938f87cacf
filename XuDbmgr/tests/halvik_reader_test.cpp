// The Halvik well record reader on small files built column by column.
#include "XuCommon.h"
#include "test_folders.h"
#include "XuDbmgr.h"
#include "well_readers_p.h"
#include "xforc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using xudbmgr::welldata;

constexpr int kUnit = 77;

// A record of 276 columns with texts placed at their columns (from 1).
struct Rec
{
    std::string text = std::string(276, ' ');
    Rec& At(std::size_t col, const std::string& s)
    {
        text.replace(col - 1, s.size(), s);
        return *this;
    }
};

// A plain offshore header: API 177194000100, block A 7, completion
// 1986-09-27, depth 9500, status OIL, surface 28.98582 / -89.64163.
Rec Header(const std::string& api = "177194000100")
{
    Rec r;
    r.At(1, "1").At(2, api).At(15, "Cypress Point Oil").At(45, "OCS G01058").At(75, "A-001").At(81, "WD7");
    r.At(120, "A").At(121, "      7").At(140, "860927").At(146, " 9500").At(151, "OIL");
    r.At(186, "2898582").At(193, "08964163").At(202, "   95");
    return r;
}

struct Reading
{
    std::vector<int> statuses;
    std::vector<xudbmgr::WellRecord> wells;
    std::string console;
    std::vector<xudbmgr::readers::ReaderNotes> notes; // after each call
};

// Writes the records to a file and reads it well by well until the end or
// an error (at most `calls` reader calls).
// The lines as a file (its last line without its line end when
// `lastLineEnd` is false), read to its end.
Reading ReadAll(const std::vector<std::string>& lines, int calls = 10, bool lastLineEnd = true)
{
    const std::string path = tambrintest::MakeTempFile("xu-halvik-");
    {
        std::ofstream out(path);
        for (std::size_t i = 0; i < lines.size(); ++i)
            out << lines[i] << (i + 1 < lines.size() || lastLineEnd ? "\n" : "");
    }
    std::FILE* console = std::tmpfile();
    xucommon::SetConsoleStreams(nullptr, console);
    xforc::Open(kUnit, path, "OLD");
    Reading r;
    char text[461] = {};
    const int len = 460;
    for (int i = 0; i < calls; ++i) {
        int status = 0;
        rd_halvik_fmt(text, &len, &kUnit, &status);
        r.statuses.push_back(status);
        r.notes.push_back(xudbmgr::readers::LastReaderNotes());
        if (status != 0)
            break;
        r.wells.push_back(welldata);
    }
    xforc::Close(kUnit);
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::rewind(console);
    for (int c; (c = std::fgetc(console)) != EOF;)
        r.console.push_back(static_cast<char>(c));
    std::fclose(console);
    std::remove(path.c_str());
    return r;
}

std::string T(std::string_view field)
{
    return std::string(field.substr(0, field.find_last_not_of(' ') + 1));
}

int CurrentYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// Lines that are no records (text, control bytes) and the offset records
// of no well are passed over and noted for the unprocessed-record log;
// blank lines are passed over alone.
TEST(HalvikReader, PassesOverRecordsBeforeTheHeaderAndEndsWithMinusOne)
{
    const Reading none =
        ReadAll({"4 offset before anything", "X other", "", "\x01\x02 binary", "4ZZZZZZZZZZZZZS short"});
    EXPECT_EQ(none.statuses, (std::vector<int>{-1}));
    ASSERT_EQ(none.notes[0].rejected.size(), 4u);
    EXPECT_EQ(none.notes[0].rejected[0].record, "4 offset before anything");
    EXPECT_EQ(none.notes[0].rejected[0].reason, "an offset record (4) before the first header record (1 to 3)");
    EXPECT_EQ(none.notes[0].rejected[1].record, "X other");
    EXPECT_EQ(none.notes[0].rejected[1].reason, "column 1 holds no record kind (1 to 4)");
    EXPECT_EQ(none.notes[0].rejected[2].reason, "control byte   1 in column   1");
    EXPECT_EQ(none.notes[0].rejected[3].record, "4ZZZZZZZZZZZZZS short");
    // Offset records alone do not make a file a Halvik file.
    for (const auto& r : none.notes[0].rejected)
        EXPECT_FALSE(r.ofFormat) << r.record;

    Rec second = Header("177054000100");
    second.At(1, "3");
    const Reading two = ReadAll({"9 junk", Header().text, "5 ignored", second.text});
    ASSERT_EQ(two.statuses, (std::vector<int>{0, 0, -1}));
    EXPECT_EQ(T(two.wells[0].apinum.View()), "177194000100");
    EXPECT_EQ(T(two.wells[1].apinum.View()), "177054000100");
    ASSERT_EQ(two.notes[0].rejected.size(), 2u);
    EXPECT_EQ(two.notes[0].rejected[0].record, "9 junk");
    EXPECT_EQ(two.notes[0].rejected[1].record, "5 ignored");
    EXPECT_TRUE(two.notes[1].rejected.empty());
}

// A header whose API number does not read is no well: noted, no field of it
// decoded (no read errors), the next well read.
TEST(HalvikReader, AHeaderWithoutAnApiNumberIsNoWell)
{
    const std::string garbage = "1" + std::string(275, 'X');
    for (const std::string& record : {garbage, Header("ABCDEFGHIJKL").text}) {
        const Reading r = ReadAll({record, Header("177054000100").text});
        ASSERT_EQ(r.statuses, (std::vector<int>{0, -1}));
        EXPECT_EQ(T(r.wells[0].apinum.View()), "177054000100");
        ASSERT_EQ(r.notes[0].rejected.size(), 1u);
        EXPECT_EQ(r.notes[0].rejected[0].reason,
                  "the API number " + T(std::string_view(record).substr(1, 12)) + " does not read");
        EXPECT_TRUE(r.notes[0].fieldErrors.empty());
        EXPECT_EQ(r.console.find("INTERNAL read ERROR"), std::string::npos) << r.console;
    }
    // an API of an unknown area is a well; a blank one is the loader's to log
    for (const char* api : {"AB1230000200", "            "}) {
        const Reading kept = ReadAll({Header(api).text});
        ASSERT_EQ(kept.wells.size(), 1u) << api;
        EXPECT_TRUE(kept.notes[0].rejected.empty()) << api;
    }
}

TEST(HalvikReader, BlankCompletionColumnsAreNoDate)
{
    Rec blank = Header();
    blank.At(140, "      ");
    const Reading r = ReadAll({blank.text});
    ASSERT_EQ(r.wells.size(), 1u);
    EXPECT_EQ(r.wells[0].compdate, 0); // written as NULL, not as the non-date 20000000
    EXPECT_TRUE(r.console.empty()) << r.console;
}

TEST(HalvikReader, DecodesTheHeaderIntoTheWellRecord)
{
    const Reading r = ReadAll({Header().text});
    ASSERT_EQ(r.wells.size(), 1u);
    const xudbmgr::WellRecord& w = r.wells[0];
    EXPECT_EQ(std::string(w.apinum.View()), "177194000100  ");
    EXPECT_EQ(T(w.surfscc.View()), "17719");
    EXPECT_EQ(T(w.bottscc.View()), "17719");
    EXPECT_EQ(T(w.coname.View()), "CYPRESS POINT OIL");
    EXPECT_EQ(T(w.leasename.View()), "OCS G01058");
    EXPECT_EQ(T(w.wellname.View()), "OCS G01058");
    EXPECT_EQ(T(w.wellnum.View()), "A001"); // only letters and digits remain
    EXPECT_EQ(T(w.fldname.View()), "WD7");
    EXPECT_EQ(w.surfblk, 7);
    EXPECT_EQ(w.bottblk, 7);
    EXPECT_EQ(w.compdate, 19860927);
    EXPECT_EQ(w.mdepth, 9500);
    EXPECT_EQ(w.tvd, 9500); // bottom at the surface and no offset record
    EXPECT_EQ(T(w.type.View()), "OIL");
    EXPECT_FLOAT_EQ(w.surflat, 28.98582f);
    EXPECT_FLOAT_EQ(w.surflong, -89.64163f);
    EXPECT_FLOAT_EQ(w.bottlat, 28.98582f);
    EXPECT_FLOAT_EQ(w.bottlong, -89.64163f);
    EXPECT_EQ(w.elev, 95);
    EXPECT_EQ(T(w.ocsnum.View()), "G01058");
    EXPECT_EQ(T(w.source.View()), "HLV");
    EXPECT_EQ(T(w.act.View()), "a");
    EXPECT_EQ(T(w.loflag.View()), "o");
    EXPECT_EQ(T(w.confl.View()), "Y");
    EXPECT_EQ(T(w.depthu.View()), "f");
    EXPECT_EQ(w.cocode, 0);
    EXPECT_EQ(w.spuddate, 0);
    EXPECT_TRUE(r.console.empty()) << r.console;
}

TEST(HalvikReader, BottomColumnsBlankMeanTheBottomIsTheSurface)
{
    Rec r = Header();
    r.At(120, "S").At(121, "  A123 ").At(128, "S").At(129, "12A").At(134, "A").At(135, "  45");
    const xudbmgr::WellRecord w = ReadAll({r.text}).wells.at(0);
    EXPECT_EQ(w.surfblk, 123);
    EXPECT_EQ(T(w.surfext.View()), "A");
    EXPECT_EQ(T(w.surfsurvc.View()), "u"); // section kind S with a blank location text
    EXPECT_EQ(T(w.surfsurve.View()), "A");
    EXPECT_EQ(w.surfsurvn, 120);
    EXPECT_EQ(w.surfabstn, 45);
    EXPECT_EQ(w.bottblk, 123);
    EXPECT_EQ(T(w.bottext.View()), "A");
    EXPECT_EQ(T(w.bottsurvc.View()), "u");
    EXPECT_EQ(T(w.bottsurve.View()), "A");
    EXPECT_EQ(w.bottsurvn, 120);
    EXPECT_EQ(w.bottabstn, 45);
}

TEST(HalvikReader, SectionNumbersKeepOneImpliedDecimal)
{
    struct Case
    {
        const char* text;
        int section10;
        const char* letter;
    };
    for (const Case& c : {Case{"12A", 120, "A"}, Case{"3.5", 35, ""}, Case{" 7", 70, ""}, Case{"1.25", 13, ""}}) {
        Rec r = Header();
        r.At(128, "L").At(129, c.text);
        const xudbmgr::WellRecord w = ReadAll({r.text}).wells.at(0);
        EXPECT_EQ(w.surfsurvn, c.section10) << c.text;
        EXPECT_EQ(T(w.surfsurve.View()), c.letter) << c.text;
        EXPECT_EQ(T(w.surfsurvc.View()), "l");
    }
}

// Location kinds A and S: the block from the first to the last digit, the
// extension from the first three other characters; a block with another
// character between its digits does not read.
TEST(HalvikReader, AreaBlocksAndTheirExtensions)
{
    struct Case
    {
        const char* text; // columns 121-127
        int block;
        const char* ext;
        bool error;
    };
    const Case cases[] = {
        {"      7", 7, "", false},      {"  12345", 12345, "", false}, {"12 3   ", 123, "", false},
        {"12AB   ", 12, "AB", false},   {"ABCD 99", 99, "ABC", false},  {"-5     ", 5, "-", false},
        {"  7 X  ", 7, "X", false},     {"       ", 0, "", false},      {"1A2    ", 0, "A", true},
        {"X1 2-3Y", 0, "X-Y", true},    {"E 04 0 ", 40, "E", false},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"A", "S"}) {
            Rec r = Header();
            r.At(120, kind).At(121, c.text);
            const Reading read = ReadAll({r.text});
            ASSERT_EQ(read.wells.size(), 1u) << c.text;
            EXPECT_EQ(read.wells[0].surfblk, c.block) << c.text;
            EXPECT_EQ(T(read.wells[0].surfext.View()), c.ext) << c.text;
            EXPECT_EQ(read.notes[0].fieldErrors.size(), c.error ? 1u : 0u) << c.text;
        }
    }
}

TEST(HalvikReader, LocationTextsByKind)
{
    struct Case
    {
        const char* kind;
        const char* text;
        const char* locText; // 12 characters
        int block;
    };
    const Case cases[] = {
        {"T", "12N 5W ", "  12 N   5 W", 0},
        {"T", "3S12E  ", "   3 S  12 E", 0},
        {"B", "   77B ", "         77B", 0},
        {"B", "    77 ", "          77", 77},
        {"L", "  14   ", "L         14", 0},
    };
    for (const Case& c : cases) {
        Rec r = Header();
        r.At(120, c.kind).At(121, c.text);
        const xudbmgr::WellRecord w = ReadAll({r.text}).wells.at(0);
        EXPECT_EQ(std::string(w.surftr.View()), c.locText) << c.kind << " " << c.text;
        EXPECT_EQ(w.surfblk, c.block) << c.kind << " " << c.text;
    }
    Rec marked = Header();
    marked.At(117, "  1").At(120, "T").At(121, "BLK 9  ");
    const Reading r = ReadAll({marked.text});
    EXPECT_EQ(T(r.wells.at(0).surftr.View()), "BLK 9");
    EXPECT_NE(r.console.find(" ** Found Block/Township for API # 177194000100"), std::string::npos);
}

TEST(HalvikReader, CompletionDatesTakeTheirCenturyFromTheCurrentYear)
{
    const int yy = CurrentYear() % 100;
    struct Case
    {
        std::string columns;
        int date;
    };
    const std::vector<Case> cases = {
        {"860927", 19860927},
        {"200115", 20200115},
        {"      ", 0},
        {std::string(yy < 10 ? "0" : "") + std::to_string(yy) + "0102", (2000 + yy) * 10000 + 102},
        {"990101", yy >= 99 ? 20990101 : 19990101},
    };
    for (const Case& c : cases) {
        Rec r = Header();
        r.At(140, c.columns);
        EXPECT_EQ(ReadAll({r.text}).wells.at(0).compdate, c.date) << c.columns;
    }
}

TEST(HalvikReader, LeaseNumbersFromTheLeaseName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"OCS G 1234", "G01234"}, {"OCS 01234", "G01234"}, {"ocs g12345", "G12345"},
        {"SL 5678", "SL05678"},   {"STATE 17", ""},       {"", ""},
        {"ocs g1\xe9" "34", "G1\xc9" "34"}, {"sl \xc3\xa9", "SL0\xc3\x89"},
    };
    for (const auto& [name, number] : cases) {
        Rec r = Header();
        r.At(45, std::string(30, ' ')).At(45, name);
        EXPECT_EQ(T(ReadAll({r.text}).wells.at(0).ocsnum.View()), number) << name;
    }
}

// The letters and digits of columns 75-80, upper-cased, whatever the text
// around them: ASCII, Windows-1252 or UTF-8.
TEST(HalvikReader, WellNumbersKeepTheirLettersAndDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"A-001 ", "A001"}, {"a-01b ", "A01B"},      {"zZ9 x~", "ZZ9X"}, {"      ", ""},
        {"\xe9" "a1  ", "A1"}, {"\xc3\xa9" "b2 q", "B2Q"}, {"12-{}`", "12"},
    };
    for (const auto& [columns, number] : cases) {
        Rec r = Header();
        r.At(75, columns);
        EXPECT_EQ(T(ReadAll({r.text}).wells.at(0).wellnum.View()), number) << columns;
    }
}

TEST(HalvikReader, StatusStGivesAnUndefinedTypeAndMarksTheWellNumber)
{
    Rec r = Header();
    r.At(151, "st ");
    const xudbmgr::WellRecord w = ReadAll({r.text}).wells.at(0);
    EXPECT_EQ(T(w.type.View()), "undt");
    EXPECT_EQ(T(w.wellnum.View()), "A001ST");
}

TEST(HalvikReader, LongitudesAreWestAndNinesMeanNoValue)
{
    Rec r = Header();
    r.At(193, "-8964163").At(202, "99999").At(210, "A").At(211, "      8").At(262, "2899000").At(269, "08960000");
    Rec offsets;
    offsets.At(1, "4").At(14, "B").At(33, "99999");
    const xudbmgr::WellRecord w = ReadAll({r.text, offsets.text}).wells.at(0);
    EXPECT_FLOAT_EQ(w.surflong, -89.64163f);
    EXPECT_FLOAT_EQ(w.bottlong, -89.6f);
    EXPECT_FLOAT_EQ(w.bottlat, 28.99f);
    EXPECT_EQ(w.elev, 0);
    EXPECT_EQ(w.tvd, 0); // the bottom is away from the surface
    EXPECT_EQ(w.bottblk, 8);
}

TEST(HalvikReader, OffsetRecordsSetTheSurfaceOrTheBottomPairs)
{
    Rec surf, bott, blank;
    surf.At(1, "4").At(14, "S").At(15, " 6663").At(20, "FEL ").At(24, " 6512").At(29, "FNL ").At(33, " 9338");
    bott.At(1, "4").At(14, "B").At(15, " 5672").At(20, "FSL ").At(24, " 7564").At(29, "FWL ").At(33, "99999");
    blank.At(1, "4").At(14, "B").At(15, "  100").At(24, "  200").At(33, "99999");
    const Reading r = ReadAll({Header().text, surf.text, bott.text, blank.text});
    const xudbmgr::WellRecord& w = r.wells.at(0);
    EXPECT_EQ(w.surfewoff, 6663);
    EXPECT_EQ(T(w.surfewtxt.View()), "FEL");
    EXPECT_EQ(w.surfnsoff, 6512);
    EXPECT_EQ(T(w.surfnstxt.View()), "FNL");
    EXPECT_EQ(w.bottnsoff, 5672);
    EXPECT_EQ(T(w.bottnstxt.View()), "FSL");
    EXPECT_EQ(w.bottewoff, 7564);
    EXPECT_EQ(T(w.bottewtxt.View()), "FWL");
    EXPECT_EQ(w.tvd, 9338);
}

TEST(HalvikReader, FieldsThatDoNotConvertAreReportedWithTheRecord)
{
    struct Case
    {
        std::size_t column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {146, "12X45", " *** INTERNAL read ERROR on depth *** ERR ="},
        {140, "8A0927", " *** INTERNAL read ERROR on date *** ERR ="},
        {193, "0X964163", " *** INTERNAL read ERROR on surface locations *** ERR ="},
        {202, "  9Z5", " *** INTERNAL read ERROR on elev *** ERR ="},
    };
    for (const Case& c : cases) {
        Rec r = Header();
        r.At(c.column, c.text);
        const Reading read = ReadAll({r.text});
        ASSERT_EQ(read.wells.size(), 1u) << c.text;
        EXPECT_EQ(read.console.find(c.message), 0u) << read.console;
        // The record follows in four lines of 80, 80, 80 and 36 columns.
        EXPECT_NE(read.console.find("\n" + r.text.substr(0, 80) + "\n"), std::string::npos) << c.text;
    }
    Rec bad = Header();
    bad.At(193, "0X964163");
    const xudbmgr::WellRecord w = ReadAll({bad.text}).wells.at(0);
    EXPECT_EQ(w.surflat, 0.0f); // both coordinates of the pair
    EXPECT_EQ(w.surflong, 0.0f);
    Rec offsets;
    offsets.At(1, "4").At(14, "S").At(15, "1A2").At(20, "FNL").At(24, "  300").At(29, "FEL");
    const Reading o = ReadAll({Header().text, offsets.text});
    EXPECT_EQ(o.console.find(" *** INTERNAL read ERROR on offsets *** ERR ="), 0u);
    EXPECT_EQ(o.wells.at(0).surfnsoff, 0);
}

TEST(HalvikReader, LocationFlagFromTheStateAndCountyCode)
{
    EXPECT_EQ(T(ReadAll({Header("177194000100").text}).wells.at(0).loflag.View()), "o");
    EXPECT_EQ(T(ReadAll({Header("170010012300").text}).wells.at(0).loflag.View()), "l");
}

TEST(HalvikReader, RecordsThatAreNoHalvikRecordsArePassedOverAndNoted)
{
    struct Case
    {
        const char* name;
        std::string record;
        const char* reason;
    };
    Rec bell = Header("177194000101");
    bell.At(19, "\x07");
    Rec nul = Header("177194000102");
    nul.text[50] = '\0';
    const Case cases[] = {
        {"a bell in the operator", bell.text, "control byte   7 in column  19"},
        {"a NUL in the lease name", nul.text, "control byte   0 in column  51"},
    };
    for (const Case& c : cases) {
        // The bad header, its offsets, then a sound well.
        const Reading r = ReadAll({c.record, "4177194000100S 1200FNL  3300FEL", Header("177054000100").text});
        ASSERT_EQ(r.statuses, (std::vector<int>{0, -1})) << c.name;
        EXPECT_EQ(T(r.wells[0].apinum.View()), "177054000100") << c.name;
        ASSERT_EQ(r.notes[0].rejected.size(), 2u) << c.name;
        EXPECT_EQ(r.notes[0].rejected[0].reason, c.reason) << c.name;
        EXPECT_EQ(r.notes[0].rejected[0].record.substr(0, 13), c.record.substr(0, 13)) << c.name;
        // its offsets, of no well now, with it
        EXPECT_EQ(r.notes[0].rejected[1].record, "4177194000100S 1200FNL  3300FEL") << c.name;
        EXPECT_EQ(r.notes[0].rejected[1].reason, "an offset record (4) of a header record that was not loaded")
            << c.name;
        EXPECT_TRUE(r.notes[1].rejected.empty()) << c.name;
    }
    // A header that ends before the end of its surface position, with its
    // line end, is read padded with blanks: the well of the padded header,
    // with its offsets, delivered whole.  As the file's last line without
    // its line end it is cut there: delivered as cut (the loader refuses
    // it).
    for (const std::size_t end : {190u, 150u}) {
        const std::string header = Header("177194000103").text;
        std::string padded = header.substr(0, end);
        padded.resize(header.size(), ' ');
        const Reading r =
            ReadAll({header.substr(0, end), "4177194000103S 1200FNL  3300FEL", Header().text});
        const Reading p = ReadAll({padded, "4177194000103S 1200FNL  3300FEL", Header().text});
        ASSERT_EQ(r.statuses, (std::vector<int>{0, 0, -1})) << end;
        EXPECT_EQ(T(r.wells[0].apinum.View()), "177194000103");
        EXPECT_TRUE(r.notes[0].end.cut.empty()) << end;
        EXPECT_FALSE(r.notes[0].end.unended) << end;
        EXPECT_TRUE(r.notes[0].rejected.empty());
        EXPECT_EQ(r.wells[0].surfnsoff, 1200);
        ASSERT_EQ(p.wells.size(), 2u);
        EXPECT_EQ(r.wells[0].surflat, p.wells[0].surflat) << end;
        EXPECT_EQ(r.wells[0].surflong, p.wells[0].surflong) << end;
        EXPECT_EQ(r.wells[0].mdepth, p.wells[0].mdepth) << end;
        EXPECT_EQ(T(r.wells[0].coname.View()), T(p.wells[0].coname.View())) << end;
        EXPECT_TRUE(r.notes[1].end.cut.empty());
        const Reading last = ReadAll({header.substr(0, end)}, 10, false);
        ASSERT_EQ(last.statuses, (std::vector<int>{0, -1})) << end;
        EXPECT_EQ(last.notes[0].end.cut, "line 1 ends at column " + std::to_string(end) +
                                             ", before the surface position: the file may be cut");
    }
    // A header without coordinates that goes on behind them is a well.
    Rec noPosition = Header("177194000105");
    noPosition.At(186, std::string(15, ' '));
    const Reading kept = ReadAll({noPosition.text});
    ASSERT_EQ(kept.statuses, (std::vector<int>{0, -1}));
    EXPECT_TRUE(kept.notes[0].rejected.empty());
    // An offset record with a control byte: the well keeps no offsets.
    const Reading offsets = ReadAll({Header().text, std::string("4177194000100S 12\x01") + "0FNL  3300FEL"});
    ASSERT_EQ(offsets.wells.size(), 1u);
    EXPECT_EQ(offsets.wells[0].surfnsoff, 0);
    ASSERT_EQ(offsets.notes[0].rejected.size(), 1u);
    EXPECT_EQ(offsets.notes[0].rejected[0].reason, "control byte   1 in column  18");
}

TEST(HalvikReader, FieldErrorsAreNotedForTheLoaderAndCoordinatesKeepTheirDigits)
{
    Rec r = Header();
    r.At(146, "12X45").At(202, "  9Z5");
    const Reading read = ReadAll({r.text});
    ASSERT_EQ(read.wells.size(), 1u);
    EXPECT_EQ(read.notes[0].fieldErrors,
              (std::vector<std::string>{" *** INTERNAL read ERROR on depth *** ERR =  109 in line 1 of the file",
                                        " *** INTERNAL read ERROR on elev *** ERR =  109 in line 1 of the file"}));
    EXPECT_EQ(xudbmgr::wellcomp.precise_coords[1], 28.98582);
    EXPECT_EQ(xudbmgr::wellcomp.precise_coords[0], -89.64163);
    EXPECT_EQ(xudbmgr::wellcomp.precise_coords[3], 28.98582);
}

// A record shorter than one before it reads blank beyond its end, whether
// that one was read where the line stands (a whole record) or copied (a
// shorter one): here the bottom columns, blank, give the surface.
TEST(HalvikReader, AShorterRecordReadsBlankBeyondItsEnd)
{
    Rec bottom = Header("177054000301");
    bottom.At(210, "A").At(211, "     99").At(262, "29254090171690");
    Rec whole = Header("177054000302");
    whole.At(210, "A").At(211, "     88").At(262, "29254080171680");
    const std::string cut = Header("177054000303").text.substr(0, 209);
    const Reading read = ReadAll({bottom.text.substr(0, 275), cut, whole.text, cut, bottom.text.substr(0, 275), whole.text, cut});
    ASSERT_EQ(read.wells.size(), 7u);
    for (const std::size_t i : {1, 3, 6}) {
        EXPECT_EQ(read.wells[i].bottblk, 7) << i;
        EXPECT_EQ(read.wells[i].bottlat, read.wells[i].surflat) << i;
    }
    for (const std::size_t i : {0, 4})
        EXPECT_EQ(read.wells[i].bottblk, 99) << i;
    for (const std::size_t i : {2, 5})
        EXPECT_EQ(read.wells[i].bottblk, 88) << i;
}

// A line far longer than a record (10,000 characters): the field error
// names its line and says what is wrong with it.
TEST(HalvikReader, AFieldErrorOfALineLongerThanARecordSaysSo)
{
    Rec first = Header();
    Rec second = Header();
    second.At(2, "177054000200");
    std::string line = second.text + std::string(10000 - second.text.size(), 'X');
    line.replace(261, 15, "29X2540917X1690"); // bottom columns that do not read
    const Reading read = ReadAll({first.text, line});
    ASSERT_EQ(read.wells.size(), 2u);
    EXPECT_EQ(read.notes[1].fieldErrors,
              (std::vector<std::string>{" *** INTERNAL read ERROR on bottom locations *** ERR =  109 in line 2 of "
                                        "the file, whose text runs to column 10000: a HALVIK record has 276 columns,"
                                        " and those after them are not read"}));
    EXPECT_NE(read.console.find(read.notes[1].fieldErrors[0] + "\n"), std::string::npos) << read.console;
}

} // namespace

namespace {

// The first byte below 32 or equal to 127, wherever it falls in the words
// the search reads at once; bytes of 128 and above are no control bytes.
TEST(HalvikReader, FirstControlByteFindsTheFirstControlByteAnywhere)
{
    const std::string plain = std::string(40, 'A') + "\x80\xff\xc3\xa9 ~" + std::string(21, 'z');
    EXPECT_EQ(xudbmgr::readers::FirstControlByte(plain), std::string_view::npos);
    EXPECT_EQ(xudbmgr::readers::FirstControlByte(""), std::string_view::npos);
    for (const char control : {'\0', '\t', '\x1f', '\x7f'}) {
        for (const std::size_t at : std::vector<std::size_t>{0, 6, 7, 8, 9, 15, 16, 40, 45, plain.size() - 1}) {
            std::string text = plain;
            text[at] = control;
            if (at + 3 < text.size())
                text[at + 3] = '\x01'; // a later one is not reported
            EXPECT_EQ(xudbmgr::readers::FirstControlByte(text), at)
                << "byte " << static_cast<int>(control) << " at " << at;
        }
    }
    // Every length, sixty-four or sixteen bytes at a time and the last
    // sixteen read over those before: a control byte at any position, and
    // bytes of 128 to 159 and 255 that are none.
    for (std::size_t length = 1; length <= 200; ++length) {
        const char high[] = {'\x80', '\x9f', '\xff'};
        std::string text(length, 'x');
        for (std::size_t i = 0; i < length; i += 3)
            text[i] = high[i / 3 % 3];
        EXPECT_EQ(xudbmgr::readers::FirstControlByte(text), std::string_view::npos) << "length " << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string with = text;
            with[at] = '\x1f';
            EXPECT_EQ(xudbmgr::readers::FirstControlByte(with), at) << "length " << length << " at " << at;
        }
    }
}

// A control byte anywhere in a field refuses the well, a byte above 127
// only in a code; a NUL ends the field's text.  Fields of every width the
// checks read differently (a byte, a short word, whole words and the rest).
TEST(HalvikReader, UnsoundWellFindsTheByteAnywhereInAField)
{
    using xudbmgr::WellRecord;
    struct Case
    {
        xforc::Field (*field)(WellRecord&);
        const char* name; // of a code; nullptr for a name
    };
    const Case cases[] = {
        {[](WellRecord& w) { return w.leasetype.F(); }, "lease type"},
        {[](WellRecord& w) { return w.district.F(); }, "district"},
        {[](WellRecord& w) { return w.surfext.F(); }, "surface extension"},
        {[](WellRecord& w) { return w.surfewtxt.F(); }, "surface offset direction"},
        {[](WellRecord& w) { return w.surfscc.F(); }, "surface area"},
        {[](WellRecord& w) { return w.type.F(); }, "well type"},
        {[](WellRecord& w) { return w.wellnum.F(); }, "well number"},
        {[](WellRecord& w) { return w.ocsnum.F(); }, "lease number"},
        {[](WellRecord& w) { return w.surftr.F(); }, "surface block text"},
        {[](WellRecord& w) { return w.apinum.F(); }, "API number"},
        {[](WellRecord& w) { return w.rigoper.F(); }, nullptr},
        {[](WellRecord& w) { return w.coname.F(); }, nullptr},
        {[](WellRecord& w) { return w.wellname.F(); }, nullptr},
    };
    WellRecord w;
    xudbmgr::ClearWellRecord(w);
    w.apinum = "608100000100";
    w.coname = "Halvik Oil ~ Gas";
    EXPECT_EQ(xudbmgr::readers::UnsoundWell(w), "");
    for (const Case& c : cases) {
        const std::size_t width = c.field(w).Width();
        for (std::size_t at = 0; at < width; ++at) {
            const WellRecord sound = w;
            const auto with = [&](std::initializer_list<char> bytes) {
                WellRecord changed = sound;
                std::size_t i = at;
                for (const char b : bytes)
                    if (i < width)
                        c.field(changed).Data()[i++] = b;
                return xudbmgr::readers::UnsoundWell(changed);
            };
            for (const char control : {'\t', '\x7f'})
                EXPECT_EQ(with({control}), "control bytes in its text fields") << c.field(w).View() << " " << at;
            EXPECT_EQ(with({'\xcf'}), c.name ? std::string("byte 207 in its ") + c.name : std::string())
                << at;
            EXPECT_EQ(with({'\0', '\x01'}), "") << at;
        }
    }
}

// Letters a-z upper-cased in fields of every width, whatever stands
// around them, eight bytes at a time as one by one; the letters beyond
// ASCII by the loaders' rule (its cases are in XuCommon's tests).
const std::string kUpperSample = "ab{Zz`9 \xe9\xc3\xa9yQ@[m~a\x7f\x80kq caf\u00e9 \u00f1and\u00fa";

std::string UpperByTheRule(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    xucommon::UpperLettersBeyondAscii(text.data(), text.size());
    return text;
}

TEST(HalvikReader, UpperCasingReachesEveryLetterOfAField)
{
    for (std::size_t width = 0; width <= kUpperSample.size(); ++width) {
        for (std::size_t from = 0; from + width <= kUpperSample.size(); ++from) {
            std::string text = kUpperSample.substr(from, width);
            xudbmgr::detail::UpperInPlace(xforc::Field(text.data(), text.size()));
            EXPECT_EQ(text, UpperByTheRule(kUpperSample.substr(from, width))) << width << " from " << from;
        }
    }
}

// The same in fields of known width, read a word or sixteen bytes at a
// time: the bytes around the field are left as they are.
template <std::size_t N>
void ExpectUpperCasedField()
{
    for (std::size_t from = 0; from + N <= kUpperSample.size(); ++from) {
        struct
        {
            char before[8] = {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'};
            xforc::Char<N> field;
            char after[8] = {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'};
        } at;
        const std::string text = kUpperSample.substr(from, N);
        at.field = text;
        if (xudbmgr::detail::UpperAsciiInPlace(at.field))
            xucommon::UpperLettersBeyondAscii(at.field.Data(), N);
        else
            EXPECT_TRUE(kvora::IsAscii(text)) << N << " from " << from;
        EXPECT_EQ(at.field.View(), UpperByTheRule(text)) << N << " from " << from;
        EXPECT_EQ(xudbmgr::detail::AsciiField(at.field), kvora::IsAscii(text)) << N << " from " << from;
        EXPECT_EQ(std::string(at.before, 8) + at.field.Data()[N] + std::string(at.after, 8),
                  std::string(8, 'a') + '\0' + std::string(8, 'a'))
            << N << " from " << from;
    }
}

TEST(HalvikReader, UpperCasingReachesEveryLetterOfAFieldOfKnownWidth)
{
    []<std::size_t... N>(std::index_sequence<N...>) {
        (ExpectUpperCasedField<N + 1>(), ...);
    }(std::make_index_sequence<34>());
}

} // namespace
