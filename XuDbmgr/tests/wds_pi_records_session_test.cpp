// Dwights WDS and PI 297 files as a new user brings them, loaded on a
// scripted console: fields that do not convert, positions no place has,
// control bytes, records cut short, files without a record of the format,
// and coordinates kept with the digits the file gives.  The tables and the
// logs are checked after each load.
#include "xudbmgr_fixture.h"

#include <fstream>

namespace xutest {

namespace {

// A record of `width` columns with texts placed at their columns.
struct PiRec
{
    std::string text;
    explicit PiRec(std::size_t width) : text(width, ' ') {}
    PiRec& At(std::size_t col, const std::string& s)
    {
        text.replace(col - 1, s.size(), s);
        return *this;
    }
    // The record as a file line: without its trailing blanks.
    std::string Line() const { return text.substr(0, text.find_last_not_of(' ') + 1); }
};

PiRec Wds(const std::string& key, const char* type)
{
    return PiRec(250).At(1, key).At(9, type);
}

// An offshore Dwights well: location, surface and bottom coordinates
// 28.985821 / -89.641634, names and depths, dates.  The key is "W" and the
// API's last five digits.
std::vector<PiRec> WdsRecords(const std::string& api, const std::string& operatorName = "Cypress Point Oil")
{
    const std::string key = "W" + api.substr(7);
    return {Wds(key, "10").At(11, api).At(23, "00").At(37, "    0").At(54, " 6663N    6512W"),
            Wds(key, "18").At(177, "28.98582189.641634").At(198, "15").At(201, "   2540912").At(213, "    120057"),
            Wds(key, "28").At(177, "28.98582189.641634").At(201, "   2540912").At(213, "    120057"),
            Wds(key, "20").At(27, operatorName).At(73, "OCS G01058").At(105, "A001").At(111, "WD7")
                .At(174, " 9400 9238").At(215, "   95KBF"),
            Wds(key, "21").At(25, "19860829GULF DRILLING").At(57, "RIG 1").At(81, " 9500 9338").At(130, "10000")
                .At(135, "19860927ACP&A")};
}

PiRec Card(const char* kind)
{
    return PiRec(80).At(1, kind);
}

// A PI well: header at 28.98582 / -89.64163, depth 9500, completed
// 1986-09-27, block 7, the operator, a "DA" card whose blank bottom-hole
// position is the surface one, and the end card.
constexpr std::size_t kDa = 3;
std::vector<PiRec> PiWell(const std::string& api, const std::string& operatorName = "Cypress Point Oil")
{
    return {Card("A").At(2, api + "00").At(16, " 28.98582  89.64163").At(53, "OIL   ").At(59, "   95KB 9500")
                .At(71, "19860927"),
            Card("BO").At(3, "G01058").At(12, "   7"),
            Card("C").At(2, operatorName).At(25, "OCS G01058").At(44, "A001").At(54, "C100000"),
            Card("DA").At(22, "WD7").At(39, "RIG 1"),
            Card("END")};
}

std::string PiCounter(const char* label, int n)
{
    const std::string value = std::to_string(n);
    return std::string(label) + std::string(10 - value.size(), ' ') + value;
}

const char* const kErrors = " Number of ERRORS  in  Logfile         = ";

class WdsPiRecords : public DemoDatabase
{
protected:
    // The records as a file (each ended by a line end unless `lastEnd` is
    // false).
    std::string Write(const std::string& dataset, const std::vector<PiRec>& records, bool lastEnd)
    {
        const std::string file = m_folder + "/" + dataset + ".dat";
        std::ofstream out(file, std::ios::binary);
        for (std::size_t i = 0; i < records.size(); ++i)
            out << records[i].Line() << (i + 1 < records.size() || lastEnd ? "\n" : "");
        return file;
    }
    Session LoadWds(const std::string& dataset, const std::vector<PiRec>& records, bool lastEnd = true)
    {
        std::vector<std::string> a = Logon();
        for (const std::string& s :
             {std::string("2"), std::string("2"), dataset, std::string(), std::string(), std::string(), std::string(),
              Write(dataset, records, lastEnd), std::string(), std::string(), std::string("n")})
            a.push_back(s);
        return Run(a);
    }
    // With directional surveys.
    Session LoadPi(const std::string& dataset, const std::vector<PiRec>& records, bool lastEnd = true)
    {
        std::vector<std::string> a = Logon();
        for (const std::string& s : {std::string("2"), std::string("3"), std::string("y"), dataset, std::string(),
                                     std::string(), std::string(), std::string(), Write(dataset, records, lastEnd),
                                     std::string(), std::string(), std::string(), std::string("n")})
            a.push_back(s);
        return Run(a);
    }
};

std::vector<PiRec> Join(std::initializer_list<std::vector<PiRec>> parts)
{
    std::vector<PiRec> all;
    for (const std::vector<PiRec>& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(WdsPiRecords, DwightsFieldErrorsReachTheErrorLogAndCount)
{
    struct Case
    {
        std::size_t record; // of the well
        std::size_t column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, 37, "  1X4", " *** ERROR reading Township/Range/ Sect number ***"},
        {0, 62, " 65A2", " *** ERROR reading Township/Range/ Sect number ***"}, // listed once only
        {1, 177, "28.A12345", " *** ERROR reading Lat/Long locations ***"},
        {2, 186, "89.6X8300", " *** ERROR reading Lat/Long locations ***"},
        {3, 179, " 92X8", " *** ERROR reading mdepth ***"},
        {4, 81, "12O45", " *** ERROR reading record type 21 ***"},
    };
    std::vector<PiRec> records;
    std::vector<std::string> apis;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        apis.push_back("1770540001" + std::to_string(10 + i));
        std::vector<PiRec> well = WdsRecords(apis.back());
        well[cases[i].record].At(cases[i].column, cases[i].text);
        records.insert(records.end(), well.begin(), well.end());
    }
    // A remark without a line number.
    records.push_back(Wds(records.back().text.substr(0, 8), "40").At(12, "XX").At(25, "A REMARK"));
    const Session s = LoadWds("WFE", records);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // Every well is written, the bad fields as 0.
    EXPECT_EQ(Count("WFE_WELL_HDR"), 6);
    EXPECT_EQ(Value("select count(*) from WFE_WELL_HDR where mdepth = 0"), "1");
    const std::string log = WellLog("error", "wfe");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Occurrences(log, std::string(cases[i].message) + " for API : " + apis[i] + "\n"), 1)
            << cases[i].message << "\n" << log;
    EXPECT_EQ(Occurrences(log, " *** ERROR reading record type 40 *** for API : " + apis.back()), 1) << log;
    EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, 7))) << s.output;
    // The reader's own listing keeps its rule: the location error once.
    EXPECT_TRUE(Contains(s.output, " Number of data processing errors detected =      6")) << s.output;
}

TEST_F(WdsPiRecords, PiFieldErrorsReachTheErrorLogAndCount)
{
    struct Case
    {
        std::size_t card; // of the well, or past its cards: a card added
        PiRec added;
        std::size_t column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, Card(""), 16, " 28.9X582", " *** ERROR reading surface latitude of card A ***"},
        {0, Card(""), 66, " 95O0", " *** ERROR reading measured depth of card A ***"},
        {0, Card(""), 75, "1X", " *** ERROR reading completion date of card A ***"},
        {1, Card(""), 12, "  7A", " *** ERROR reading block number of card BO ***"},
        {9, Card("BF").At(3, " 6663FNL  65X2FWL"), 0, "", " *** ERROR reading east-west footage of card BF ***"},
        {9, Card("BT").At(3, "03").At(11, "S 1Z"), 0, "", " *** ERROR reading section number of card BT ***"},
        {kDa, Card(""), 61, "  4X0", " *** ERROR reading water depth of card DA ***"},
        {9, Card("U2").At(6, " 1000  998.50  2.5X 48.57      20S      30W"), 0, "",
         " *** ERROR reading inclination of card U2 ***"},
    };
    std::vector<PiRec> cards;
    std::vector<std::string> apis;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        apis.push_back("1770540001" + std::to_string(10 + i));
        std::vector<PiRec> well = PiWell(apis.back());
        if (c.card < well.size())
            well[c.card].At(c.column, c.text);
        else
            well.insert(well.end() - 1, c.added);
        cards.insert(cards.end(), well.begin(), well.end());
    }
    const Session s = LoadPi("PFE", cards);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("PFE_WELL_HDR"), 8);
    EXPECT_EQ(Query("select h.mdepth, to_char(h.dizi_date,'yyyymmdd') from PFE_WELL_HDR h where well_id in ('" +
                    apis[1] + "', '" + apis[2] + "') order by well_id"),
              (Rows{{"0", "19860927"}, {"9500", kNull}}));
    const std::string log = WellLog("error", "pfe");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Occurrences(log, std::string(cases[i].message) + " for API : " + apis[i] + "\n"), 1)
            << cases[i].message << "\n" << log;
    // The surface latitude that does not read leaves the well without a
    // whole position: logged too.
    EXPECT_TRUE(Contains(log, " Bad Surface and/or Bottom hole Location, API : " + apis[0])) << log;
    EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, 9))) << s.output;
    // The reader's own listing stays without lines.
    EXPECT_EQ(FileLines(m_folder + "/whcs_error.lis"), std::vector<std::string>());
}

TEST_F(WdsPiRecords, PositionsNoPlaceHasAreLoggedCountedAndNotStored)
{
    struct Case
    {
        const char* name;
        bool surface;        // else the bottom hole
        std::size_t wdsColumn; // of the "18" or "28" record
        const char* wdsText;
        std::size_t piColumn;  // of the header or the "DA" card
        const char* piText;
    };
    const Case cases[] = {
        {"latitude 95", true, 177, "95.000000", 16, " 95.00000"},
        {"longitude 200", true, 186, "200.00000", 25, " 200.00000"},
        {"latitude beyond any number", true, 177, "    1E999", 16, "    1E999"},
        {"a latitude the well line cannot hold", true, 177, "99999999.", 16, "99999999."},
        {"bottom latitude -91", false, 177, "-91.00000", 3, "-91.0000"},
        {"bottom longitude 181", false, 186, "181.00000", 11, " 181.00000"},
    };
    std::vector<PiRec> wds, pi;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string api = "1770540001" + std::to_string(10 + i);
        std::vector<PiRec> well = WdsRecords(api);
        well[c.surface ? 1 : 2].At(c.wdsColumn, c.wdsText);
        wds.insert(wds.end(), well.begin(), well.end());
        well = PiWell(api);
        well[c.surface ? 0 : kDa].At(c.piColumn, c.piText);
        pi.insert(pi.end(), well.begin(), well.end());
    }
    const std::vector<PiRec> sound = WdsRecords("177054000199"), soundPi = PiWell("177054000199");
    wds.insert(wds.end(), sound.begin(), sound.end());
    pi.insert(pi.end(), soundPi.begin(), soundPi.end());
    for (const bool isPi : {false, true}) {
        const std::string ds = isPi ? "PPOS" : "WPOS";
        const Session s = isPi ? LoadPi(ds, pi) : LoadWds(ds, wds);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        const Rows rows = Query("select h.well_id, l.surf_lat, l.surf_long, l.bott_lat, l.bott_long from " + ds +
                                "_WELL_HDR h, " + ds + "_WELL_LOC l where l.refnum = h.refnum order by h.well_id");
        ASSERT_EQ(rows.size(), std::size(cases) + 1) << ds;
        // The sound well keeps the digits of the file.
        const Row place = isPi ? Row{"28.98582", "-89.64163"} : Row{"28.985821", "-89.641634"};
        EXPECT_EQ(rows.back(), (Row{"177054000199", place[0], place[1], place[0], place[1]})) << ds;
        const std::string log = WellLog("error", isPi ? "ppos" : "wpos");
        int zeroed = 0;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // A PI bottom hole is the surface; the Dwights one has a record
            // of its own.
            const bool surfaceGone = cases[i].surface, bottomGone = !cases[i].surface || isPi;
            const Row zero = {"0", "0"};
            const Row surface = surfaceGone ? zero : place, bottom = bottomGone ? zero : place;
            EXPECT_EQ(rows[i], (Row{rows[i][0], surface[0], surface[1], bottom[0], bottom[1]}))
                << ds << " " << cases[i].name;
            EXPECT_EQ(Occurrences(log, " Bad Surface and/or Bottom hole Location, API : " + rows[i][0]), 1)
                << ds << " " << cases[i].name << "\n" << log;
            zeroed += surfaceGone && bottomGone;
        }
        EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, static_cast<int>(std::size(cases))))) << s.output;
        EXPECT_TRUE(Contains(s.output, PiCounter(" Number of Zeroed Lat/Long Wells       = ", zeroed))) << s.output;
    }
}

TEST_F(WdsPiRecords, DwightsRecordsWithControlBytesAreNotDecoded)
{
    std::vector<PiRec> bell = WdsRecords("177054000101");
    bell[0].text[44] = '\x07';
    std::vector<PiRec> badOperator = WdsRecords("177054000102", std::string("Bell") + '\x07' + "Energy");
    std::vector<PiRec> nul = WdsRecords("177054000103");
    nul[1].text[99] = '\0';
    nul[2].At(177, "28.98850089.638300");
    const Session s =
        LoadWds("WBIN", Join({bell, badOperator, nul, WdsRecords("177054000104", "Sound Operator")}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // No well of the bad location record; the others without their bad
    // records: no operator, the position of the bottom-hole record.
    EXPECT_EQ(Query("select h.well_id, nvl(op.operator, '-'), l.surf_lat, l.surf_long from WBIN_WELL_HDR h, "
                    "WBIN_WELL_LOC l, WBIN_OPERATORS op where l.refnum = h.refnum and op.code (+) = h.operator_code "
                    "order by h.well_id"),
              (Rows{{"177054000102", "-", "28.985821", "-89.641634"},
                    {"177054000103", "CYPRESS POINT OIL", "28.9885", "-89.6383"},
                    {"177054000104", "SOUND OPERATOR", "28.985821", "-89.641634"}}));
    EXPECT_EQ(Value("select count(*) from WBIN_OPERATORS where operator like '%BELL%'"), "0");
    const std::string unprocessed = WellLog("unprocessed", "wbin");
    EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: no DWIGHTS WDS record: control byte "), 3)
        << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte   7 in column  45")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte   0 in column 100")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "Bell?Energy")) << unprocessed;
    EXPECT_EQ(Occurrences(WellLog("error", "wbin"), " Record not loaded (no DWIGHTS WDS record: control byte "), 3);
    EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, 3))) << s.output;
}

// A blank line and a line that is no WDS record among a well's records:
// the well is stored whole, as without them; the text line goes to the
// unprocessed log and counts, the blank line is passed over.
TEST_F(WdsPiRecords, DwightsLinesOfNoRecordLeaveTheirWellWhole)
{
    const auto wells = [](bool lines) {
        std::vector<PiRec> first = WdsRecords("177054000101", "Sound Operator");
        if (lines) {
            first.insert(first.begin() + 3, PiRec(40).At(1, "@@@ this is no record ###"));
            first.insert(first.begin() + 2, PiRec(10));
        }
        return Join({first, WdsRecords("177054000102")});
    };
    const auto stored = [this](const std::string& ds) {
        return Query("select h.well_id, nvl(op.operator, '-'), h.mdepth, h.tvd, h.well_number, "
                     "to_char(h.spud_date, 'yyyymmdd'), l.surf_lat, l.bott_long from " + ds + "_WELL_HDR h, " + ds +
                     "_WELL_LOC l, " + ds + "_OPERATORS op where l.refnum = h.refnum and op.code (+) = "
                     "h.operator_code order by h.well_id");
    };
    ASSERT_EQ(LoadWds("WHOL", wells(false)).exitCode, 0);
    const Rows whole = stored("WHOL");
    ASSERT_EQ(whole.size(), 2u);
    ASSERT_EQ(whole[0][1], "SOUND OPERATOR");
    const Session s = LoadWds("WLIN", wells(true));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(stored("WLIN"), whole);
    const std::string unprocessed = WellLog("unprocessed", "wlin");
    EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: no DWIGHTS WDS record: columns 9-10 hold no "
                                       "record type"),
              1)
        << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "@@@ this is no record ###")) << unprocessed;
    EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, 1))) << s.output;
}

TEST_F(WdsPiRecords, PiCardsWithControlBytesAreNotDecoded)
{
    // A bad header without an end card: its cards are not the next well's.
    std::vector<PiRec> bell = PiWell("177054000101", "Rejected Operator");
    bell[0].text[39] = '\x07';
    bell[1].At(12, "  99");
    bell.pop_back();
    const std::vector<PiRec> bare = {PiWell("177054000102")[0], PiWell("177054000102")[kDa], Card("END")};
    std::vector<PiRec> badOperator = PiWell("177054000103", std::string("Bell") + '\x07' + "Energy");
    // A bad header right behind a well in hand: that well ends there.
    std::vector<PiRec> inHand = PiWell("177054000104");
    inHand.pop_back();
    std::vector<PiRec> next = PiWell("177054000105", "Rejected Operator");
    next[0].text[69] = '\x1b';
    const Session s = LoadPi("PBIN", Join({bell, bare, badOperator, inHand, next, PiWell("177054000106")}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select h.well_id, nvl(op.operator, '-'), o.surf_block from PBIN_WELL_HDR h, PBIN_WELL_OFFSHORE o, "
                    "PBIN_OPERATORS op where o.refnum = h.refnum and op.code (+) = h.operator_code order by h.well_id"),
              (Rows{{"177054000102", "-", "0"},
                    {"177054000103", "-", "7"},
                    {"177054000104", "CYPRESS POINT OIL", "7"},
                    {"177054000106", "CYPRESS POINT OIL", "7"}}));
    EXPECT_EQ(Value("select count(*) from PBIN_OPERATORS where operator like '%BELL%' or operator like 'REJECTED%'"),
              "0");
    const std::string unprocessed = WellLog("unprocessed", "pbin");
    EXPECT_EQ(Occurrences(unprocessed, "This record was not loaded: no PI 297 record: control byte "), 3)
        << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte   7 in column  40")) << unprocessed;
    EXPECT_TRUE(Contains(unprocessed, "control byte  27 in column  70")) << unprocessed;
    EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, 3))) << s.output;
}

// A file cut inside its last record, without its line end, before a field
// the record cannot do without: the well of that record is refused, named
// on the console and in the logs with the line and what it lacks, and the
// load fails; the wells before it load.
TEST_F(WdsPiRecords, CutLastRecordsChangeNoWell)
{
    const std::vector<PiRec> soundWds = WdsRecords("177054000101"), soundPi = PiWell("177054000101");
    std::vector<PiRec> noCoordinates = WdsRecords("177054000102");
    noCoordinates.erase(noCoordinates.begin() + 1, noCoordinates.begin() + 3);
    const struct
    {
        const char* dataset;
        bool pi;
        std::vector<PiRec> records;
        std::size_t cutAt;  // columns the last record keeps
        const char* before; // what it lacks
        Rows wells;         // well, surface and bottom longitude
        const char* cutWell; // the well refused, as far as the file names it
    } cases[] = {
        {"WCUT10", false, Join({soundWds, {WdsRecords("177054000102")[0]}}), 18, "API number",
         {{"177054000101", "-89.641634", "-89.641634"}}, "17705400"},
        {"WCUT18", false, Join({soundWds, noCoordinates, {WdsRecords("177054000102")[1]}}), 190, "surface position",
         {{"177054000101", "-89.641634", "-89.641634"}}, "177054000102"},
        {"PCUTA", true, Join({soundPi, {PiWell("177054000102")[0]}}), 30, "surface position",
         {{"177054000101", "-89.64163", "-89.64163"}}, "177054000102"},
        {"PCUTDA", true, Join({{soundPi[0], Card("DA").At(3, "28.98850 89.63830").At(22, "WD7")},
                               {Card("DA").At(3, "28.98850 89.63830")}}),
         15, "bottom-hole position", {}, "177054000101"},
    };
    for (const auto& c : cases) {
        std::vector<PiRec> records = c.records;
        records.back().text.resize(c.cutAt);
        const Session s = c.pi ? LoadPi(c.dataset, records, false) : LoadWds(c.dataset, records, false);
        ASSERT_EQ(s.exitCode, 1) << s.output;
        const std::string ds = c.dataset;
        EXPECT_EQ(Query("select h.well_id, l.surf_long, l.bott_long from " + ds + "_WELL_HDR h, " + ds +
                        "_WELL_LOC l where l.refnum = h.refnum order by 1"),
                  c.wells)
            << ds;
        const std::string why = "line " + std::to_string(records.size()) + " ends at column " +
                                std::to_string(c.cutAt) + ", before the " + c.before + ": the file may be cut";
        const std::string unprocessed = WellLog("unprocessed", ds);
        EXPECT_TRUE(Contains(unprocessed, "This record was not loaded: " + why + "\n")) << ds << "\n" << unprocessed;
        EXPECT_TRUE(Contains(WellLog("error", ds), " Record not loaded (" + why + ")")) << ds;
        EXPECT_TRUE(Contains(s.output,
                             std::string(" *** The well of API Number ") + c.cutWell + " was not loaded: " + why + " ***\n"))
            << ds << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, PiCounter(kErrors, 1))) << ds << "\n" << s.output;
    }
}

TEST_F(WdsPiRecords, AFileWithoutRecordsOfTheFormatSaysSo)
{
    const std::vector<PiRec> letter = {PiRec(40).At(1, "Dear operator,"), PiRec(40).At(1, "this is a letter.")};
    for (const bool pi : {false, true}) {
        const std::string ds = pi ? "PTEXT" : "WTEXT";
        const Session s = pi ? LoadPi(ds, letter) : LoadWds(ds, letter);
        EXPECT_NE(s.exitCode, 0) << ds;
        EXPECT_TRUE(Contains(s.output, " *** The file " + m_folder + "/" + ds + ".dat holds no " +
                                           (pi ? "PI 297" : "DWIGHTS WDS") + " records: nothing was loaded ***"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, " Number of Well Records  added")) << ds;
        EXPECT_EQ(Count(ds + "_WELL_HDR"), 0);
    }
}

} // namespace

} // namespace xutest
