// Halvik files as a new user brings them, loaded on a scripted console:
// positions no place has, control bytes, records cut short, files without
// a Halvik record, and coordinates kept with the digits the file gives.
// The tables are checked after each load.
#include "xudbmgr_fixture.h"

#include "XuCommon.h"

#include <filesystem>
#include <fstream>

namespace xutest {

namespace {

// A header record of 276 columns with texts placed at their columns.
struct Rec
{
    std::string text = std::string(276, ' ');
    Rec& At(std::size_t col, const std::string& s)
    {
        text.replace(col - 1, s.size(), s);
        return *this;
    }
};

// An offshore header: block A 7, depth 9500, surface 28.98582 / -89.64163,
// elevation 95.
Rec RecordsHeader(const std::string& api, const std::string& operatorName = "Cypress Point Oil")
{
    Rec r;
    r.At(1, "1").At(2, api).At(15, operatorName).At(45, "OCS G01058").At(75, "A-001").At(81, "WD7");
    r.At(120, "A").At(121, "      7").At(140, "860927").At(146, " 9500").At(151, "OIL");
    r.At(186, "2898582").At(193, "08964163").At(202, "   95");
    return r;
}

Rec Offsets(const std::string& api)
{
    Rec r;
    r.At(1, "4").At(2, api).At(14, "S").At(15, " 1200").At(20, "FNL").At(24, " 3300").At(29, "FEL");
    r.text.resize(37);
    return r;
}

std::string Counter(const char* label, int n)
{
    const std::string value = std::to_string(n);
    return std::string(label) + std::string(10 - value.size(), ' ') + value;
}

template <class Base>
class HalvikRecordsOn : public Base
{
protected:
    // The lines as a file (each ended by a line end unless `lastEnd` is
    // false), loaded into a new dataset.
    Session Load(const std::string& dataset, const std::vector<std::string>& lines, bool lastEnd = true)
    {
        const std::string file = WriteFile(dataset, lines, lastEnd);
        std::vector<std::string> a = this->Logon();
        for (const char* s : {"2", "1", dataset.c_str(), "", "", "", "", file.c_str(), "", "", "n"})
            a.push_back(s);
        return this->Run(a);
    }

    // The same into the dataset's tables, there already: no drop, no source
    // code checks.
    Session LoadAgain(const std::string& dataset, const std::vector<std::string>& lines)
    {
        const std::string file = WriteFile(dataset, lines, true);
        std::vector<std::string> a = this->Logon();
        for (const char* s : {"2", "1", dataset.c_str(), "", file.c_str(), "", "", "", "", "n"})
            a.push_back(s);
        return this->Run(a);
    }

    std::string WriteFile(const std::string& dataset, const std::vector<std::string>& lines, bool lastEnd)
    {
        const std::string file = this->m_folder + "/" + dataset + ".dat";
        std::ofstream out(file, std::ios::binary);
        for (std::size_t i = 0; i < lines.size(); ++i)
            out << lines[i] << (i + 1 < lines.size() || lastEnd ? "\n" : "");
        return file;
    }

    // Names in Windows-1252 are stored as UTF-8; a byte above 127 in the
    // well type refuses the record into the unprocessed log, as one error.
    void Windows1252Names()
    {
        // "ÉNERGIE ŒUVRE DU GOLFE" and "CAFÉ BAYOU" in Windows-1252.
        const Rec latin = RecordsHeader("177054000101", "\xC9NERGIE \x8CUVRE DU GOLFE").At(81, "CAF\xC9 BAYOU      ");
        const Rec badType = RecordsHeader("177054000102").At(151, "O\xCFL");
        const Session s = Load("LAT", {latin.text, badType.text, RecordsHeader("177054000103", "Sound Operator").text});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(this->Query("select h.well_id, op.operator, h.field_name from LAT_WELL_HDR h, LAT_OPERATORS op "
                              "where op.code = h.operator_code order by h.well_id"),
                  (Rows{{"177054000101", "\u00C9NERGIE \u0152UVRE DU GOLFE", "CAF\u00C9 BAYOU"},
                        {"177054000103", "SOUND OPERATOR", "WD7"}}));
        // 22 characters in 24 bytes; the map name of 16 characters takes
        // the first 16 (in 18 bytes).
        EXPECT_EQ(this->Value("select map_name from LAT_OPERATORS where operator like '%GOLFE'"),
                  "\u00C9NERGIE \u0152UVRE DU");
        const std::string unprocessed = this->WellLog("unprocessed", "lat");
        EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: byte 207 in its well type"), 1) << unprocessed;
        EXPECT_TRUE(Contains(unprocessed, "177054000102")) << unprocessed;
        EXPECT_EQ(Occurrences(this->WellLog("error", "lat"), " Record not loaded (byte 207 in its well type)"), 1);
        EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 1))) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 2)));
    }

    // Windows-1252 names that fill their fields are stored whole, each byte
    // a character of the column's width; a byte the code page leaves
    // undefined is stored as the C1 control of its number, and said with
    // the well and its line, on the console and in the error log.
    void Windows1252FieldsFilledAndUndefinedBytes()
    {
        // an operator of 25 characters in 31 bytes of UTF-8, a field name of 30 in 60
        const std::string field(30, '\xC9');
        const Rec filled = RecordsHeader("177054000401", "SOCI\xC9T\xC9 P\xC9TROLI\xC8RE \xC0 L\xCELE").At(81, field);
        const Rec undefined = RecordsHeader("177054000402", "Cypress \x81Point Oil").At(81, "WD\x9D");
        const Session s = Load("UND", {filled.text, undefined.text, RecordsHeader("177054000403").text});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        std::string stored;
        for (int i = 0; i < 30; ++i)
            stored += "\u00C9";
        EXPECT_EQ(this->Query("select h.well_id, op.operator, h.field_name from UND_WELL_HDR h, UND_OPERATORS op "
                              "where op.code = h.operator_code order by h.well_id"),
                  (Rows{{"177054000401", "SOCI\u00C9T\u00C9 P\u00C9TROLI\u00C8RE \u00C0 L\u00CELE", stored},
                        {"177054000402", "CYPRESS \u0081POINT OIL", "WD\u009D"},
                        {"177054000403", "CYPRESS POINT OIL", "WD7"}}));
        const std::string said[] = {
            " *** Well 177054000402, line 2 of the file: byte 129 in its operator name is no character of "
            "Windows-1252: stored as the control character U+0081 ***",
            " *** Well 177054000402, line 2 of the file: byte 157 in its field name is no character of "
            "Windows-1252: stored as the control character U+009D ***"};
        const std::string log = this->WellLog("error", "und");
        for (const std::string& line : said) {
            EXPECT_EQ(Occurrences(s.output, line + "\n"), 1) << line << "\n" << s.output;
            EXPECT_EQ(Occurrences(log, line), 1) << line << "\n" << log;
        }
        EXPECT_EQ(Occurrences(s.output, "Windows-1252"), 2) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 2))) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 3)));
    }

    // Names with letters beyond ASCII, in UTF-8 and in Windows-1252, are
    // stored with every letter in upper case.
    void NamesInUpperCaseWhole()
    {
        const Rec utf8 = RecordsHeader("177054000201", "caf\u00e9 p\u00e9trole \u00e9nergie")
                             .At(81, "\u00f1and\u00fa bayou       ");
        const Rec latin = RecordsHeader("177054000202", "m\xfcller \xf1" "and\xfa oil").At(81, "caf\xe9 ba\xff");
        const Session s = Load("UPC", {utf8.text, latin.text});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(this->Query("select h.well_id, op.operator, h.field_name from UPC_WELL_HDR h, UPC_OPERATORS op "
                              "where op.code = h.operator_code order by h.well_id"),
                  (Rows{{"177054000201", "CAF\u00c9 P\u00c9TROLE \u00c9NERGIE", "\u00d1AND\u00da BAYOU"},
                        {"177054000202", "M\u00dcLLER \u00d1AND\u00da OIL", "CAF\u00c9 BA\u0178"}}));
    }

    // A well that comes twice in a file loaded into new tables: added the
    // first time, updated under the same reference number the second, and
    // the next new well takes the next number.
    void AWellTwiceIsAddedThenUpdated()
    {
        const Rec again = RecordsHeader("177054000301", "Second Operator").At(146, "12000");
        const Session s = Load("TWICE", {RecordsHeader("177054000301").text, Offsets("177054000301").text,
                                         RecordsHeader("177054000302").text, again.text,
                                         RecordsHeader("177054000303").text});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 3))) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  updated       = ", 1))) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 0))) << s.output;
        EXPECT_EQ(this->Query("select h.refnum, h.well_id, h.mdepth, op.operator from TWICE_WELL_HDR h, "
                              "TWICE_OPERATORS op where op.code = h.operator_code order by h.refnum"),
                  (Rows{{"1", "177054000301", "12000", "SECOND OPERATOR"},
                        {"2", "177054000302", "9500", "CYPRESS POINT OIL"},
                        {"3", "177054000303", "9500", "CYPRESS POINT OIL"}}));
        for (const char* table : {"TWICE_WELL_LOC", "TWICE_WELL_OFFSHORE"})
            EXPECT_EQ(this->Value(std::string("select count(*) from ") + table), "3") << table;
    }
};

using HalvikRecords = HalvikRecordsOn<DemoDatabase>;
using ServerHalvikRecords = HalvikRecordsOn<ServerDemoDatabase>;

TEST_F(HalvikRecords, Windows1252NamesAreStoredAsUtf8AndHighBytesInCodesAreRefused)
{
    Windows1252Names();
}

TEST_F(ServerHalvikRecords, Windows1252NamesAreStoredAsUtf8AndHighBytesInCodesAreRefused)
{
    Windows1252Names();
}

TEST_F(HalvikRecords, Windows1252FieldsFilledAreStoredWholeAndUndefinedBytesAreSaid)
{
    Windows1252FieldsFilledAndUndefinedBytes();
}

TEST_F(ServerHalvikRecords, Windows1252FieldsFilledAreStoredWholeAndUndefinedBytesAreSaid)
{
    Windows1252FieldsFilledAndUndefinedBytes();
}

// A byte beyond ASCII in a code that upper-casing changes (e9 and ff, whose
// upper cases are c9 and 9f) refuses the well with the file's byte: the
// reason, the error log and the unprocessed log's copy of the record hold
// the bytes of the file, not their upper cases.
TEST_F(HalvikRecords, ARefusedWellIsNamedWithTheBytesOfItsFile)
{
    struct Case
    {
        const char* what;
        std::size_t column;
        std::string text;
        const char* reason;
        std::string echoed; // the file's text in the unprocessed log; its upper case is not there
    };
    const Case cases[] = {
        {"e9 in the lease number", 45, "OCS G0\xe9" "058", "byte 233 in its lease number", "OCS G0\xe9" "058"},
        {"ff in the lease number", 45, "OCS G01\xff" "58", "byte 255 in its lease number", "OCS G01\xff" "58"},
        {"e9 in the well type", 151, "O\xe9L", "byte 233 in its well type", "Cypress Point Oil | A001"},
        {"ff in the well type", 151, "\xffIL", "byte 255 in its well type", "Cypress Point Oil | A001"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string dataset = "RAW" + std::to_string(i);
        const Rec refused = RecordsHeader("17705400050" + std::to_string(i)).At(c.column, c.text);
        const Session s = Load(dataset, {refused.text, RecordsHeader("177054000599").text});
        ASSERT_EQ(s.exitCode, 0) << c.what << s.output;
        EXPECT_EQ(Count(dataset + "_WELL_HDR"), 1) << c.what;
        std::string upper = c.echoed;
        xucommon::UpperLetters(upper.data(), upper.size());
        const std::string unprocessed = this->WellLog("unprocessed", "raw" + std::to_string(i));
        EXPECT_EQ(Occurrences(unprocessed, std::string("This record was not loaded: ") + c.reason), 1)
            << c.what << ": " << unprocessed;
        EXPECT_TRUE(Contains(unprocessed, c.echoed)) << c.what << ": " << unprocessed;
        EXPECT_FALSE(Contains(unprocessed, upper)) << c.what << ": " << unprocessed;
        EXPECT_EQ(Occurrences(this->WellLog("error", "raw" + std::to_string(i)),
                              std::string(" Record not loaded (") + c.reason + ")"),
                  1)
            << c.what;
    }
}

TEST_F(HalvikRecords, NamesAreStoredWithEveryLetterInUpperCase)
{
    NamesInUpperCaseWhole();
}

TEST_F(ServerHalvikRecords, NamesAreStoredWithEveryLetterInUpperCase)
{
    NamesInUpperCaseWhole();
}

TEST_F(HalvikRecords, AWellTwiceInAFileIsAddedThenUpdated)
{
    AWellTwiceIsAddedThenUpdated();
}

TEST_F(ServerHalvikRecords, AWellTwiceInAFileIsAddedThenUpdated)
{
    AWellTwiceIsAddedThenUpdated();
}

TEST_F(HalvikRecords, PositionsNoPlaceHasAreLoggedCountedAndNotStored)
{
    struct Case
    {
        const char* name;
        std::size_t column;
        const char* text;
        const char* zeroedPair; // "surface", "bottom" or "both"
    };
    const Case cases[] = {
        {"latitude 95", 186, "9500000", "both"}, // the bottom takes the surface
        {"longitude 200", 193, "20000000", "both"},
        {"latitude beyond any number", 186, "  1E999", "both"},
        {"bottom latitude -91", 262, "-91.000", "bottom"},
        {"bottom longitude 181", 269, "18100000", "bottom"},
    };
    std::vector<std::string> lines;
    int n = 0;
    for (const Case& c : cases) {
        Rec r = RecordsHeader("1770540001" + std::to_string(10 + n++));
        if (std::string(c.zeroedPair) == "bottom")
            r.At(210, "A").At(211, "      7").At(262, "2898000").At(269, "08964000");
        r.At(c.column, c.text);
        lines.push_back(r.text);
    }
    lines.push_back(RecordsHeader("177054000199").text); // a sound one
    const Session s = Load("POS", lines);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("POS_WELL_HDR"), 6);
    EXPECT_EQ(Value("select count(*) from POS_WELL_LOC where abs(surf_lat) > 90 or abs(bott_lat) > 90 or "
                    "abs(surf_long) > 180 or abs(bott_long) > 180"),
              "0");
    const Rows rows = Query("select h.well_id, l.surf_lat, l.surf_long, l.bott_lat, l.bott_long from POS_WELL_HDR h, "
                            "POS_WELL_LOC l where l.refnum = h.refnum order by h.well_id");
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string pair = cases[i].zeroedPair;
        EXPECT_EQ(rows[i][1] == "0" && rows[i][2] == "0", pair == "both") << cases[i].name;
        EXPECT_EQ(rows[i][3] == "0" && rows[i][4] == "0", true) << cases[i].name;
        EXPECT_EQ(Occurrences(WellLog("error", "pos"), " Bad Surface and/or Bottom hole Location, API : " + rows[i][0]), 1)
            << cases[i].name;
    }
    EXPECT_EQ(rows[5][1], "28.98582");
    EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 5))) << s.output;
    EXPECT_TRUE(Contains(s.output, Counter(" Number of Zeroed Lat/Long Wells       = ", 3)));
}

TEST_F(HalvikRecords, RecordsWithControlBytesAreNoWellsAndGoToTheUnprocessedLog)
{
    Rec bell = RecordsHeader("177054000101", std::string("Bell") + '\x07' + "Energy");
    Rec nul = RecordsHeader("177054000102");
    nul.text[50] = '\0';
    Rec binary = RecordsHeader("177054000103");
    for (std::size_t i = 0; i < 40; ++i)
        binary.text[100 + i] = static_cast<char>(0x80 + i * 3 - 7 * (i % 5));
    binary.text[104] = '\x1b';
    Rec offsets = Offsets("177054000104");
    offsets.text[16] = '\x02';
    const Session s = Load("BIN", {bell.text, Offsets("177054000101").text, nul.text, binary.text,
                                   RecordsHeader("177054000104", "Sound Operator").text, offsets.text});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // Only the sound well, without the offsets of the bad offset record.
    EXPECT_EQ(Query("select h.well_id, o.surf_ns_offset from BIN_WELL_HDR h, BIN_WELL_OFFSHORE o where o.refnum = "
                    "h.refnum"),
              (Rows{{"177054000104", "0"}}));
    EXPECT_EQ(Query("select operator from BIN_OPERATORS"), (Rows{{"SOUND OPERATOR"}}));
    const std::string unprocessed = WellLog("unprocessed", "bin");
    EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: no Halvik record: control byte "), 4) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte   7 in column  19")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte   0 in column  51")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "1177054000101 Bell?Energy")) << unprocessed;
    EXPECT_EQ(Occurrences(WellLog("error", "bin"), " Record not loaded (no Halvik record: control byte "), 4);
    // and the offsets of the refused bell header, which no well takes
    EXPECT_EQ(Occurrences(unprocessed, "an offset record (4) of a header record that was not loaded"), 1)
        << unprocessed;
    EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 5))) << s.output;
    EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 1)));
}

// A header that is garbage behind its "1" (no API number) and text and
// control-byte lines go to the unprocessed log and count as errors; none is
// stored, nothing of the garbage is decoded.
TEST_F(HalvikRecords, GarbageAndTextLinesAreNoWellsAndGoToTheUnprocessedLog)
{
    const std::string garbage = "1" + std::string(275, 'X');
    const Session s = Load("JUNK", {garbage, "A line of text", std::string("\x01\x02\x03 bytes"),
                                    RecordsHeader("177054000104", "Sound Operator").text});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select well_id from JUNK_WELL_HDR"), (Rows{{"177054000104"}}));
    const std::string unprocessed = WellLog("unprocessed", "junk");
    EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: no Halvik record: "), 3) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "the API number XXXXXXXXXXXX does not read")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "column 1 holds no record kind (1 to 4)")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte   1 in column   1")) << unprocessed;
    EXPECT_FALSE(Contains(WellLog("error", "junk"), "INTERNAL read ERROR"));
    EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 3))) << s.output;
    EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 1)));
}

// Offset records that no well takes (before the first header, behind a
// header that is not loaded) are lines not loaded: each goes to the
// unprocessed log with a line in the error log, and counts.
TEST_F(HalvikRecords, OffsetRecordsOfNoWellGoToTheUnprocessedLog)
{
    Rec bell = RecordsHeader("177054000102", std::string("Bell") + '\x07' + "Energy");
    const Session s = Load("LONE", {"4ZZZZZZZZZZZZZS short", RecordsHeader("177054000101").text, bell.text,
                                    Offsets("177054000102").text, RecordsHeader("177054000103").text});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select well_id from LONE_WELL_HDR order by 1"), (Rows{{"177054000101"}, {"177054000103"}}));
    // The offsets of the refused header joined no other well.
    EXPECT_EQ(Value("select count(*) from LONE_WELL_OFFSHORE where surf_ns_offset <> 0"), "0");
    const std::string unprocessed = WellLog("unprocessed", "lone");
    EXPECT_TRUE(Contains(unprocessed, "This record was not loaded: no Halvik record: an offset record (4) before the "
                                      "first header record (1 to 3)\n" +
                                          std::string(79, '=') + "\n4ZZZZZZZZZZZZZS short\n"))
        << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "This record was not loaded: no Halvik record: an offset record (4) of a header "
                                      "record that was not loaded\n" +
                                          std::string(79, '=') + "\n4177054000102S 1200FNL  3300FEL\n"))
        << unprocessed;
    const std::string log = WellLog("error", "lone");
    EXPECT_EQ(Occurrences(log, " Record not loaded (no Halvik record: "), 3) << log;
    EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 3))) << s.output;
    EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 2)));
}

// Each load writes its error and unprocessed logs anew: a load without an
// error leaves both empty, whatever an earlier load wrote.
TEST_F(HalvikRecords, EachLoadStartsItsLogsAfresh)
{
    const Rec bell = RecordsHeader("177054000102", std::string("Bell") + '\x07' + "Energy");
    const Session first = Load("AGAIN", {RecordsHeader("177054000101").text, bell.text, "A line of text"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(Contains(first.output, Counter(" Number of ERRORS  in  Logfile         = ", 2))) << first.output;
    ASSERT_EQ(Occurrences(WellLog("error", "again"), " Record not loaded ("), 2);
    ASSERT_EQ(Occurrences(WellLog("unprocessed", "again"), "This record was not loaded: "), 2);

    const Session clean = LoadAgain("AGAIN", {RecordsHeader("177054000101").text, RecordsHeader("177054000103").text});
    ASSERT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_TRUE(Contains(clean.output, Counter(" Number of ERRORS  in  Logfile         = ", 0))) << clean.output;
    EXPECT_TRUE(Contains(clean.output, Counter(" Number of Well Records  updated       = ", 1))) << clean.output;
    for (const char* kind : {"error", "unprocessed"})
        EXPECT_EQ(std::filesystem::file_size(m_folder + "/" + kind + "_again_wel.log"), 0u) << kind;

    // A load with errors of its own: its lines alone.
    const Session third = LoadAgain("AGAIN", {"Another line of text", RecordsHeader("177054000103").text});
    ASSERT_EQ(third.exitCode, 0) << third.output;
    const std::string unprocessed = WellLog("unprocessed", "again");
    EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: "), 1) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "Another line of text")) << unprocessed;
    EXPECT_EQ(Occurrences(WellLog("error", "again"), " Record not loaded ("), 1);
}

// A file cut inside its last header: that well is refused and named on the
// console and in the logs with its line and what it lacks, and the load
// fails; the wells before it load.
TEST_F(HalvikRecords, ACutLastRecordIsNoWellAtZeroZero)
{
    Rec cut = RecordsHeader("177054000103");
    const Session s =
        Load("CUT", {RecordsHeader("177054000101").text, RecordsHeader("177054000102").text, cut.text.substr(0, 150)}, false);
    ASSERT_EQ(s.exitCode, 1) << s.output;
    EXPECT_EQ(Query("select well_id from CUT_WELL_HDR order by 1"), (Rows{{"177054000101"}, {"177054000102"}}));
    EXPECT_EQ(Value("select count(*) from CUT_WELL_LOC where surf_lat = 0"), "0");
    const std::string why = "line 3 ends at column 150, before the surface position: the file may be cut";
    EXPECT_TRUE(Contains(s.output, " *** The well of API Number 177054000103 was not loaded: " + why + " ***\n"))
        << s.output;
    EXPECT_TRUE(Contains(WellLog("unprocessed", "cut"), "This record was not loaded: " + why + "\n"));
    EXPECT_TRUE(Contains(WellLog("error", "cut"), " Record not loaded (" + why + ")"));
    EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 1)));
    EXPECT_TRUE(Contains(s.output, Counter(" Number of Zeroed Lat/Long Wells       = ", 0)));
}

// A last record without its line end, as editors save a file, is read
// whole: an offset record that ends early (without its east-west direction
// and TVD) loads its well with the offsets it has, as the same file with
// the line end does; the wells before it load.
TEST_F(HalvikRecords, ALastRecordWithoutItsLineEndIsReadWhole)
{
    const std::vector<std::string> lines = {RecordsHeader("177054000101").text, Offsets("177054000101").text,
                                            RecordsHeader("177054000102").text,
                                            Offsets("177054000102").text.substr(0, 28)};
    Rows loaded[2];
    for (const bool lastEnd : {false, true}) {
        const std::string ds = lastEnd ? "ENDED" : "UNENDED";
        const Session s = Load(ds, lines, lastEnd);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        loaded[lastEnd] = Query("select h.well_id, o.surf_ns_offset, o.surf_ns_text, o.surf_ew_offset, o.surf_ew_text from " + ds +
                                "_WELL_HDR h, " + ds + "_WELL_OFFSHORE o where o.refnum = h.refnum order by 1");
        EXPECT_FALSE(Contains(WellLog("unprocessed", ds), "This record was not loaded")) << ds;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of ERRORS  in  Logfile         = ", 0))) << s.output;
        EXPECT_TRUE(Contains(s.output, Counter(" Number of Well Records  added         = ", 2))) << s.output;
    }
    EXPECT_EQ(loaded[0], loaded[1]);
    ASSERT_EQ(loaded[0].size(), 2u);
    EXPECT_EQ(loaded[0][1][0], "177054000102");
    EXPECT_EQ(loaded[0][1][1], "1200");
}

// A byte-order mark before the first record, as editors save UTF-8: every
// well loads as from the file without it, and no line is refused.
TEST_F(HalvikRecords, AByteOrderMarkBeforeTheFirstRecordIsPassedOver)
{
    struct Case
    {
        const char* format;
        const char* sample;
    };
    for (const Case& c : {Case{"1", "halvik_wells.dat"}, Case{"2", "dwights_wells.dat"}}) {
        const std::string plain = DataFile(c.sample);
        const std::string marked = m_folder + "/bom_" + c.sample;
        {
            std::ifstream in(plain, std::ios::binary);
            std::ofstream out(marked, std::ios::binary);
            out << "\xEF\xBB\xBF" << in.rdbuf();
        }
        std::vector<Session> runs;
        for (const std::string& ds : {std::string("PLAIN") + c.format, std::string("BOM") + c.format}) {
            std::vector<std::string> a = Logon();
            for (const std::string& x : {std::string("2"), std::string(c.format), ds, std::string(), std::string(),
                                         std::string(), std::string(), ds[0] == 'B' ? marked : plain, std::string(),
                                         std::string(), std::string("n")})
                a.push_back(x);
            runs.push_back(Run(a));
            ASSERT_EQ(runs.back().exitCode, 0) << runs.back().output;
        }
        const std::string tail = std::string("_WELL_HDR");
        EXPECT_GT(Count(std::string("PLAIN") + c.format + tail), 0) << c.sample;
        EXPECT_EQ(Query(std::string("select well_id, operator_code, mdepth from BOM") + c.format + tail + " order by 1"),
                  Query(std::string("select well_id, operator_code, mdepth from PLAIN") + c.format + tail +
                        " order by 1"))
            << c.sample;
        const std::size_t errors = runs[0].output.find(" Number of ERRORS  in  Logfile ");
        ASSERT_NE(errors, std::string::npos);
        EXPECT_TRUE(Contains(runs[1].output, runs[0].output.substr(errors, 53))) << runs[1].output;
        EXPECT_EQ(WellLog("unprocessed", std::string("bom") + c.format),
                  WellLog("unprocessed", std::string("plain") + c.format))
            << c.sample;
    }
}

TEST_F(HalvikRecords, AFileWithoutHalvikRecordsSaysSo)
{
    const struct
    {
        const char* dataset;
        std::vector<std::string> lines;
    } cases[] = {
        {"EMPTY", {}},
        {"TEXT", {"Dear operator,", "this is a letter, not a well file.", "4 nor is this line"}},
    };
    for (const auto& c : cases) {
        const Session s = Load(c.dataset, c.lines);
        EXPECT_NE(s.exitCode, 0) << c.dataset;
        EXPECT_TRUE(Contains(s.output, " *** The file " + m_folder + "/" + c.dataset +
                                           ".dat holds no Halvik records: nothing was loaded ***"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, " Number of Well Records  added")) << c.dataset;
        EXPECT_EQ(Count(std::string(c.dataset) + "_WELL_HDR"), 0);
    }
}

TEST_F(HalvikRecords, CoordinatesKeepTheDigitsOfTheFile)
{
    Rec r = RecordsHeader("177054000101");
    r.At(210, "A").At(211, "      7").At(262, "2898851").At(269, "08963831");
    const Session s = Load("DIG", {r.text, RecordsHeader("177054000102").At(186, "28.5   ").At(193, "-89.125 ").text});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select l.surf_lat, l.surf_long, l.bott_lat, l.bott_long from DIG_WELL_HDR h, DIG_WELL_LOC l "
                    "where l.refnum = h.refnum order by h.well_id"),
              (Rows{{"28.98582", "-89.64163", "28.98851", "-89.63831"}, {"28.5", "-89.125", "28.5", "-89.125"}}));
}

// Numeric fields as the file gives them: blanks anywhere, signs, written
// points, exponents, and letters in a numeric column; each in a well of
// its own, with the value worked out by hand (fixed-column input ignores
// blanks; a field that does not convert leaves 0 and an error line),
// read back as Oracle writes numbers.
TEST_F(HalvikRecords, NumericFieldsAreStoredAsTheirColumnsReadThem)
{
    struct Case
    {
        const char* name;
        std::size_t column;      // of the header, or of the offset record for column 1015
        const char* text;
        const char* sql;         // the stored value, for the well's refnum :r
        const char* expected;
        const char* error;       // the error line of the well, or nullptr
    };
    const char* const depth = "select mdepth from NUM_WELL_HDR where refnum = :r";
    const char* const lat = "select surf_lat from NUM_WELL_LOC where refnum = :r";
    const char* const lon = "select surf_long from NUM_WELL_LOC where refnum = :r";
    const char* const elev = "select drilling_elevation from NUM_WELL_OFFSHORE where refnum = :r";
    const char* const ns = "select surf_ns_offset from NUM_WELL_OFFSHORE where refnum = :r";
    const char* const depthError = " *** INTERNAL read ERROR on depth *** ERR =  109";
    const char* const positionError = " *** INTERNAL read ERROR on surface locations *** ERR =  109";
    const Case cases[] = {
        {"plain depth", 146, " 9500", depth, "9500", nullptr},
        {"blanks inside the depth", 146, "1 2 3", depth, "123", nullptr},
        {"depth with its sign apart", 146, "-   5", depth, "-5", nullptr},
        {"plus sign", 146, "+ 7  ", depth, "7", nullptr},
        {"blank depth", 146, "     ", depth, "0", nullptr},
        {"sign alone", 146, "  -  ", depth, "0", nullptr},
        {"letters in the depth", 146, "12a45", depth, "0", depthError},
        {"a point in an integer", 146, "  1.5", depth, "0", depthError},
        {"a second sign", 146, "1-2  ", depth, "0", depthError},
        {"implied places", 186, "2898582", lat, "28.98582", nullptr},
        {"written point", 186, " 29.5  ", lat, "29.5", nullptr},
        {"blanks among the digits", 186, "2 8 9 8", lat, ".02898", nullptr},
        {"leading point", 186, "  -.5  ", lat, "-.5", nullptr},
        {"exponent", 186, " 2.9e1 ", lat, "29", nullptr},
        {"exponent sign alone", 186, "  29-0 ", lat, ".00029", nullptr},
        {"two points", 186, "2.9.8  ", lat, "0", positionError},
        {"letters in the latitude", 186, "28x8582", lat, "0", positionError},
        {"west longitude written negative", 193, " -89.125", lon, "-89.125", nullptr},
        {"longitude with implied places", 193, "08964163", lon, "-89.64163", nullptr},
        {"negative elevation", 202, "  -12", elev, "-12", nullptr},
        {"no elevation", 202, "99999", elev, "0", nullptr},
        {"elevation with blanks inside", 202, " 1 0 ", elev, "10", nullptr},
        {"offset with blanks inside", 1015, "12 34", ns, "1234", nullptr},
        {"negative offset", 1015, "  -12", ns, "-12", nullptr},
        {"letters in the offset", 1015, "FNL  ", ns, "0", " *** INTERNAL read ERROR on offsets *** ERR =  109"},
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string api = "17705400" + std::to_string(2000 + i);
        Rec header = RecordsHeader(api);
        Rec offsets = Offsets(api);
        if (c.column == 1015)
            offsets.At(15, c.text);
        else
            header.At(c.column, c.text);
        lines.push_back(header.text);
        lines.push_back(offsets.text);
    }
    const Session s = Load("NUM", lines);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string errors = WellLog("error", "num");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string api = "17705400" + std::to_string(2000 + i);
        const std::string refnum = Value("select refnum from NUM_WELL_HDR where well_id = '" + api + "'");
        ASSERT_FALSE(refnum.empty()) << c.name;
        std::string sql = c.sql;
        sql.replace(sql.find(":r"), 2, refnum);
        EXPECT_EQ(Value(sql), c.expected) << c.name << " [" << c.text << "]";
        // the field error names the line of its record: the header, or the
        // offsets after it
        const std::string line = " in line " + std::to_string(2 * i + (c.column == 1015 ? 2 : 1)) + " of the file";
        if (c.error)
            EXPECT_TRUE(Contains(errors, c.error + line + " for API : " + api)) << c.name << "\n" << errors;
        else
            EXPECT_FALSE(Contains(errors, " of the file for API : " + api)) << c.name << "\n" << errors;
    }
}

} // namespace

} // namespace xutest
