// The OOSA and Scout record readers' decoding of one well, line by line,
// with lookups that answer from a small table instead of the database.
#include "oosa_p.h"
#include "scout_p.h"

#include "XuCommon.h"
#include "XuDbmgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

using xudbmgr::WellRecord;
using xudbmgr::hist::Control;

std::string HistText(std::string_view field)
{
    const std::size_t end = field.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(field.substr(0, end + 1));
}

// A line of `width` columns with values placed at their columns.
class Line
{
public:
    Line(const char* code, std::size_t width = 230) : m_text(width, ' ') { Put(46, code); }
    Line& Put(std::size_t col, std::string_view value)
    {
        m_text.replace(col - 1, value.size(), value);
        return *this;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Lookups from a table: one operator, one area, block ranges 1-999 of the
// codes given, a lease, base projection 3, and positions on a grid whose
// feet are millionths of a degree.
class TableLookups : public xudbmgr::hist::Lookups
{
public:
    bool OperatorName(int code, std::string& name) override
    {
        const auto it = operators.find(code);
        if (it == operators.end())
            return false;
        name = it->second;
        return true;
    }
    bool AddOperator(int code, const std::string& name) override
    {
        if (operators.count(code))
            return false;
        operators[code] = name;
        return true;
    }
    std::string AreaByName(const std::string& pattern) override { return pattern == "WEST DELTA%" ? "WD" : ""; }
    std::string AreaByStateCounty(const std::string& code) override { return code == "17719" ? "WD" : ""; }
    std::string BlockRange(const std::string& area, int block) override
    {
        return ranges.count(area) && block >= 1 && block <= 999 ? ranges.at(area) : std::string();
    }
    bool LeaseBlock(const std::string& lease, std::string& area, int& block, std::string& ext) override
    {
        if (lease != "G1058")
            return false;
        area = "17719";
        block = 7;
        ext = "";
        return true;
    }
    bool BaseProjection(const std::string&, int& zone) override
    {
        zone = 3;
        return true;
    }
    int Locate(const std::string&, int block, const std::string&, int ns, char nsLetter, int ew, char ewLetter,
               double& lat, double& lon, double& x, double& y) override
    {
        if (block == 66)
            return -5;
        x = 1000000.0 + (ewLetter == 'W' ? ew : -ew);
        y = 2000000.0 + (nsLetter == 'S' ? ns : -ns);
        ToGeographic(x, y, lat, lon);
        return 0;
    }
    bool ToGeographic(double x, double y, double& lat, double& lon) override
    {
        if (conversionFails)
            return false;
        lat = y / 1e5;
        lon = -x / 1e5;
        return true;
    }
    bool Failed() const override { return false; }

    std::map<int, std::string> operators{{3078, "CYPRESS POINT OIL"}};
    std::map<std::string, std::string> ranges{{"17719", "17719"}};
    bool conversionFails = false; // ToGeographic gives no position
};

// The header line of a well: API, operator, lease, well number, status.
Line HistHeader(std::string_view api, std::string_view status = " OIL", std::size_t width = 230)
{
    Line h("01", width);
    h.Put(13, "    7").Put(19, "3078").Put(23, "F").Put(31, "A ").Put(33, "000002").Put(58, "WD7 FLD");
    h.Put(83, "WEST DELTA").Put(108, "CYPRESS POINT OIL").Put(144, "001058").Put(169, api).Put(187, status);
    return h;
}

Line HistSurface(std::size_t width = 230)
{
    return Line("02", width).Put(58, " 6663N 6512W17719    7");
}

Line HistCoordinates(std::size_t width = 230)
{
    return Line("03", width)
        .Put(51, "G01058")
        .Put(58, "    2540912      120057")
        .Put(89, "1986082919860927009338")
        .Put(162, "009500")
        .Put(174, "009500")
        .Put(180, "     28.98582121    -89.64163421");
}

struct Oosa
{
    Control c;
    TableLookups lookups;
    WellRecord w;
    std::string previous;

    Oosa()
    {
        c.history = true;
        c.phonyCounter = 7;
        xudbmgr::wellhist.count = 0;
    }
    int Decode(const std::vector<Line>& lines)
    {
        xudbmgr::oosa::Collected k;
        xudbmgr::hist::ResetWell(c);
        xudbmgr::wellhist.count = 0;
        for (const Line& l : lines) {
            if (l.Text().substr(45, 2) == "01")
                k.open = true;
            xudbmgr::oosa::TakeLine(l.Text(), l.Text(), k, c);
        }
        const int rc = xudbmgr::oosa::Decode(k, lookups, c, previous, 0, w);
        previous = c.baseApi;
        return rc;
    }
};

class Quiet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_out = std::tmpfile();
        xucommon::SetConsoleStreams(nullptr, m_out);
    }
    void TearDown() override
    {
        xucommon::SetConsoleStreams(nullptr, nullptr);
        std::fclose(m_out);
    }
    std::FILE* m_out = nullptr;
};

using OosaReader = Quiet;
using ScoutReader = Quiet;
using HistoryValues = Quiet;

TEST_F(OosaReader, ApiNumbersAreNormalisedMadeUpAndMarked)
{
    struct Case
    {
        const char* api;
        const char* expected;
        bool madeUp;
    };
    const Case cases[] = {
        {"600000000000", "6000000007X0", true}, // the state code alone, then made up
        {"0000012345  ", "100001234500", false}, // no state and county: "10000"
        {"17719400010", "177194000100", false},
        {"1771", "1771000007X0", true},
    };
    for (const Case& c : cases) {
        Oosa o;
        ASSERT_EQ(o.Decode({HistHeader(c.api), HistSurface(), HistCoordinates()}), 0) << c.api;
        EXPECT_EQ(HistText(o.w.apinum.View()), c.expected) << c.api;
        EXPECT_EQ(!o.c.trusted, c.madeUp) << c.api;
    }
    Oosa o;
    ASSERT_EQ(o.Decode({HistHeader("177194000100"), HistSurface()}), 0);
    ASSERT_EQ(o.Decode({HistHeader("177194000100"), HistSurface()}), 0);
    EXPECT_EQ(HistText(o.w.apinum.View()), "177194000101");
    EXPECT_TRUE(o.c.duplicate);
    EXPECT_EQ(o.Decode({HistHeader("177212004400")}), -3);
}

TEST_F(OosaReader, HeaderValuesIntoTheRecord)
{
    Oosa o;
    ASSERT_EQ(o.Decode({HistHeader("177194000100", "AP+A "), HistSurface(), HistCoordinates()}), 0);
    const WellRecord& w = o.w;
    EXPECT_EQ(HistText(w.type.View()), "P&A");
    EXPECT_EQ(HistText(w.wellnum.View()), "A2");
    EXPECT_EQ(HistText(w.ocsnum.View()), "G1058");
    EXPECT_EQ(HistText(w.coname.View()), "CYPRESS POINT OIL");
    EXPECT_EQ(w.cocode, 3078);
    EXPECT_EQ(HistText(w.fldname.View()), "WD WD7");
    EXPECT_EQ(w.surfblk, 7);
    EXPECT_EQ(HistText(w.surfnstxt.View()), "FNL");
    EXPECT_EQ(w.surfnsoff, 6663);
    EXPECT_EQ(HistText(w.surfewtxt.View()), "FWL");
    EXPECT_EQ(w.spuddate, 19860829);
    EXPECT_EQ(w.compdate, 19860927);
    EXPECT_EQ(w.mdepth, 9500);
    // The full-precision position beside the record's floats.
    EXPECT_NEAR(xudbmgr::wellcomp.precise_coords[1], 28.98582121, 1e-9);
    EXPECT_NEAR(xudbmgr::wellcomp.precise_coords[0], -89.64163421, 1e-9);
    EXPECT_NEAR(w.surflat, 28.98582121, 1e-5);
    // A straight hole: the bottom takes the surface position.
    EXPECT_TRUE(o.c.bottomReplaced);
    EXPECT_EQ(w.bottlat, w.surflat);
    EXPECT_EQ(HistText(w.leasename.View()), "G01058");
}

TEST_F(OosaReader, LocationsDirectionalPointsAndBadBottoms)
{
    Oosa o;
    // A first "02" without directions gives way to the second.
    const Line blank02 = Line("02").Put(58, " 1000  2000 17719    7");
    std::vector<Line> lines{HistHeader("177194000100"), blank02, HistSurface(), HistCoordinates()};
    for (int i = 1; i <= 12; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%06d%06d%5dN%5dE", i * 100, i * 90, i * 10, i * 20);
        lines.push_back(Line("05").Put(58, text).Put(208, " 28.98600 -89.64100"));
    }
    ASSERT_EQ(o.Decode(lines), 0);
    EXPECT_EQ(o.w.surfnsoff, 6663);
    EXPECT_EQ(o.w.mdepth, 1000); // the tenth point: more are not kept
    EXPECT_EQ(o.w.bottnsoff, 100);
    EXPECT_EQ(HistText(o.w.bottnstxt.View()), "NOS");
    EXPECT_EQ(HistText(o.w.bottewtxt.View()), "EOS");
    EXPECT_NEAR(o.w.bottlat, 28.986, 1e-6);

    Oosa far;
    const Line bottom = Line("04").Put(58, " 5672N 7564W17719    7").Put(208, " 28.98582 -89.44163");
    ASSERT_EQ(far.Decode({HistHeader("177194000200"), HistSurface(), HistCoordinates(), bottom}), 0);
    EXPECT_EQ(far.c.badLocations, 1);
    EXPECT_NEAR(far.w.bottlong, -89.44163, 1e-5); // kept as read
    EXPECT_EQ(HistText(far.w.bottnstxt.View()), "FNL");
}

TEST_F(OosaReader, HistoryEntriesAndDeletionLines)
{
    Oosa o;
    const Line drilling = Line("09").Put(48, "000").Put(58, "19990105SPUD").Put(90, "EXPLORATORY WELL");
    const Line deletion = Line("00").Put(1, "  1000");
    ASSERT_EQ(o.Decode({HistHeader("177194000100").Put(201, "F"), HistSurface(), HistCoordinates(), drilling, deletion}), 0);
    EXPECT_TRUE(o.c.seqZero);
    EXPECT_TRUE(o.c.exploratory);
    EXPECT_EQ(HistText(o.w.fldtype.View()), "E"); // an exploratory well is no field well
    ASSERT_EQ(o.c.deletions.size(), 1u);
    EXPECT_EQ(o.c.deletions[0].substr(0, 6), "  1000");
    // The "01", "03" and "09" lines give history entries under the API.
    ASSERT_GE(xudbmgr::wellhist.count, 3);
    for (int i = 0; i < xudbmgr::wellhist.count; ++i)
        EXPECT_EQ(HistText(xudbmgr::wellhist.entry[i].wellId.View()), "177194000100");
    EXPECT_EQ(HistText(xudbmgr::wellhist.entry[0].code.View()), "01");
    // The card list holds every line of the well but the deletion line.
    EXPECT_EQ(o.c.lines.size(), 4u);
}

TEST_F(OosaReader, AnOperatorTheTableLacksIsAdded)
{
    Oosa o;
    Line h = HistHeader("177194000100");
    h.Put(19, "4321");
    ASSERT_EQ(o.Decode({h, HistSurface()}), 0);
    EXPECT_TRUE(o.c.newOperator);
    EXPECT_EQ(o.lookups.operators.at(4321), "CYPRESS POINT OIL");
}

struct Scout
{
    Control c;
    TableLookups lookups;
    WellRecord w;
    std::string previous;

    Scout()
    {
        c.history = true;
        c.phonyCounter = 1;
        ll2[0] = 0;
    }
    int Decode(const std::vector<Line>& lines)
    {
        xudbmgr::scout::Collected k;
        xudbmgr::hist::ResetWell(c);
        xudbmgr::wellhist.count = 0;
        for (const Line& l : lines) {
            if (l.Text().substr(45, 2) == "01")
                k.open = true;
            xudbmgr::scout::TakeLine(l.Text(), l.Text(), k, c);
        }
        const int rc = xudbmgr::scout::Decode(k, lookups, c, previous, w);
        previous = c.baseApi;
        return rc;
    }
};

TEST_F(ScoutReader, PhonyApisEndAtCharacterTen)
{
    struct Case
    {
        const char* api;
        int counter;
        const char* expected;
    };
    const Case cases[] = {
        {"", 1, "1000000001X0"},
        {"1770512", 1, "1770512001X0"},
        {"17705", 123, "1770500123X0"},
        {"177054000100", 1, "177054000100"},
    };
    for (const Case& c : cases) {
        Scout s;
        s.c.phonyCounter = c.counter;
        ASSERT_EQ(s.Decode({HistHeader(c.api, " OIL", 220), Line("10", 220)}), 0) << c.api;
        EXPECT_EQ(HistText(s.w.apinum.View()), c.expected) << c.api;
    }
}

TEST_F(ScoutReader, SurfaceFromBlockAndOffsetsBottomFromPoints)
{
    Scout s;
    const Line point = Line("05", 220).Put(58, "009500009338  991N 1052E");
    ASSERT_EQ(s.Decode({HistHeader("177194000100", " OIL", 220), HistSurface(220), HistCoordinates(220), point,
                        Line("10", 220)}),
              0);
    // Locate: 6663 from the north line, 6512 from the west line.
    EXPECT_DOUBLE_EQ(s.c.calcX, 1000000.0 + 6512);
    EXPECT_DOUBLE_EQ(s.c.calcY, 2000000.0 - 6663);
    EXPECT_NEAR(s.w.surflat, (2000000.0 - 6663) / 1e5, 1e-4);
    EXPECT_TRUE(s.c.xyDiffers); // the file's XY is far from it: the computed one stays
    // The bottom: the computed surface plus the point's distances.
    EXPECT_NEAR(s.w.bottlat, (2000000.0 - 6663 + 991) / 1e5, 1e-4);
    EXPECT_NEAR(s.w.bottlong, -(1000000.0 + 6512 + 1052) / 1e5, 1e-4);
    EXPECT_EQ(s.w.mdepth, 9500);
    EXPECT_EQ(ll2[0], 3);
}

TEST_F(ScoutReader, AnIrregularBlockAndAFileXyCloseToTheComputedOne)
{
    Scout s;
    Line surface = Line("02", 220).Put(58, " 6663N 6512W17719   66");
    ASSERT_EQ(s.Decode({HistHeader("177194000100", " OIL", 220), surface, Line("10", 220)}), 0);
    EXPECT_TRUE(s.c.irregular);

    Scout close;
    Line c03 = HistCoordinates(220);
    c03.Put(58, "    1006513     1993338");
    ASSERT_EQ(close.Decode({HistHeader("177194000100", " OIL", 220), HistSurface(220), c03, Line("10", 220)}), 0);
    EXPECT_TRUE(close.c.xyDiffers);
    EXPECT_DOUBLE_EQ(close.c.calcX, 1006513); // within 2 feet: the file's XY wins
    EXPECT_NEAR(close.w.surflat, 1993338 / 1e5, 1e-4);
}

// A failed conversion of the file's XY or of a directional point gives the
// reader's status for a well the loader skips.
TEST_F(ScoutReader, AFailedConversionGivesItsStatus)
{
    Line c03 = HistCoordinates(220);
    c03.Put(58, "    1006513     1993338");
    const Line point = Line("05", 220).Put(58, "009500009338  991N 1052E");
    struct Case
    {
        std::vector<Line> lines;
        bool fails;
        int status;
    };
    const Case cases[] = {
        {{HistHeader("177194000100", " OIL", 220), HistSurface(220), c03, Line("10", 220)}, false, 0},
        {{HistHeader("177194000100", " OIL", 220), HistSurface(220), c03, Line("10", 220)}, true,
         xudbmgr::scout::kConversionFailed},
        {{HistHeader("177194000100", " OIL", 220), HistSurface(220), HistCoordinates(220), point, Line("10", 220)}, true,
         xudbmgr::scout::kConversionFailed},
        // No conversion runs: the file's XY is far from the computed one.
        {{HistHeader("177194000100", " OIL", 220), HistSurface(220), HistCoordinates(220), Line("10", 220)}, true, 0},
    };
    for (const Case& k : cases) {
        Scout s;
        s.lookups.conversionFails = k.fails;
        EXPECT_EQ(s.Decode(k.lines), k.status) << k.fails << " " << k.lines.size();
        EXPECT_EQ(HistText(s.w.apinum.View()), "177194000100");
    }
}

// Offsets are whole feet cut towards zero; a five-column field holding no
// number within an int reads as 0, as one that does not read.
TEST_F(ScoutReader, OffsetsBeyondAnIntReadAsZeroInBothReaders)
{
    struct Case
    {
        const char* field;
        int feet;
    };
    const Case cases[] = {{" 6663", 6663}, {"-45.7", -45}, {"7.2e9", 0}, {"-2e10", 0}, {"1e+99", 0}, {"  inf", 0}};
    for (const Case& k : cases) {
        const std::string offsets = std::string(k.field) + "N" + k.field + "W17719    7";
        Scout s;
        ASSERT_EQ(s.Decode({HistHeader("177194000100", " OIL", 220), Line("02", 220).Put(58, offsets),
                            Line("05", 220).Put(58, "009500009338" + std::string(k.field) + "N" + k.field + "E"),
                            Line("10", 220)}),
                  0)
            << k.field;
        EXPECT_EQ(s.w.surfnsoff, k.feet) << k.field;
        EXPECT_EQ(s.w.surfewoff, k.feet) << k.field;
        EXPECT_EQ(s.w.bottnsoff, k.feet) << k.field;
        EXPECT_EQ(s.w.bottewoff, k.feet) << k.field;

        Oosa o;
        ASSERT_EQ(o.Decode({HistHeader("177194000100"), Line("02").Put(58, offsets), HistCoordinates(),
                            Line("05").Put(58, "009500009338" + std::string(k.field) + "N" + k.field + "E")}),
                  0)
            << k.field;
        EXPECT_EQ(o.w.surfnsoff, k.feet) << k.field;
        EXPECT_EQ(o.w.surfewoff, k.feet) << k.field;
        EXPECT_EQ(o.w.bottnsoff, k.feet) << k.field;
        EXPECT_EQ(o.w.bottewoff, k.feet) << k.field;
    }
}

TEST_F(ScoutReader, TypesOperatorsAndFieldNames)
{
    Scout s;
    ASSERT_EQ(s.Decode({HistHeader("177194000100", "AACTV", 220), Line("10", 220)}), 0);
    EXPECT_EQ(HistText(s.w.type.View()), "DRL");
    EXPECT_TRUE(s.c.notCompleted);
    EXPECT_EQ(HistText(s.w.coname.View()), "CYPRESS POINT OIL");
    EXPECT_FALSE(s.c.noOperatorName);

    Scout unknown;
    Line h = HistHeader("177194000100", "A    ", 220);
    h.Put(19, "9999").Put(58, "1234 FLD                 ");
    ASSERT_EQ(unknown.Decode({h, Line("10", 220)}), 0);
    EXPECT_EQ(HistText(unknown.w.type.View()), "DRL");
    EXPECT_TRUE(unknown.c.noOperatorName);
    EXPECT_EQ(HistText(unknown.w.fldname.View()), "WD1234"); // a four-digit name joins the area code
}

TEST_F(ScoutReader, RigAndElevationByReference)
{
    struct Case
    {
        const char* ref;
        int elev, df, kb;
    };
    const Case cases[] = {{"DF", 95, 95, 0}, {"  ", 95, 95, 95}, {"KB", 95, 95, 95}};
    for (const Case& c : cases) {
        Scout s;
        const Line rig = Line("08", 220).Put(68, "GULF DRILLING").Put(118, "000120").Put(124, "00095").Put(129, c.ref);
        ASSERT_EQ(s.Decode({HistHeader("177194000100", " OIL", 220), rig, Line("10", 220)}), 0);
        EXPECT_EQ(s.w.elev, c.elev) << c.ref;
        EXPECT_EQ(s.w.elevdf, c.df) << c.ref;
        EXPECT_EQ(s.w.elevkb, c.kb) << c.ref;
        EXPECT_EQ(s.w.wdepth, 120);
    }
}

TEST_F(HistoryValues, WellTypesLeaseNumbersAndWellNumbers)
{
    const std::pair<const char*, const char*> types[] = {
        {"SSUSP ", "SUSP"}, {"AJ+A  ", "J&A"}, {"CP+A  ", "P&A"}, {"NACTV ", "LOC"}, {"ANEW  ", "DRL"},
        {"N     ", "LOC"},  {" OIL  ", "OIL"}, {" SI   ", "???"}, {"      ", "???"}};
    for (const auto& [status, type] : types)
        EXPECT_EQ(xudbmgr::hist::WellType(HistHeader("1", status).Text()), type) << status;

    const std::pair<const char*, const char*> leases[] = {
        {"F001234", "G1234"},   {"F000880", "0880"},     {"F012345", "G12345"},
        {"S000123", "SL0123"},  {"S012345", "SL12345"},  {"S123456", "SL123456"}};
    for (const auto& [lease, number] : leases) {
        Line h = HistHeader("1");
        h.Put(23, std::string(1, lease[0]));
        if (lease[0] == 'F')
            h.Put(144, lease + 1);
        else
            h.Put(135, lease + 1);
        EXPECT_EQ(xudbmgr::hist::LeaseNumber(h.Text()), number) << lease;
    }
    EXPECT_EQ(xudbmgr::hist::SideTrack("177194000101", "A2ST"), "A2");
    EXPECT_EQ(xudbmgr::hist::SideTrack("177194000100", "A2ST"), "");
}

TEST_F(HistoryValues, DrillingRowsAreSortedByDateAndDepthsScaled)
{
    xudbmgr::hist::CardLists cards;
    cards[1].push_back(HistHeader("177194000100", " OIL", 220).Text());
    cards[3].push_back(HistCoordinates(220).Put(105, "123450").Put(138, "000000").Text());
    for (const char* date : {"19990105", "19981220", "19990101"})
        cards[9].push_back(Line("09", 220).Put(58, date).Text());
    cards[2].push_back(Line("02", 220).Put(58, " 6663N 6512W17719      A").Text());
    xudbmgr::hist::HistoryRows rows = xudbmgr::hist::BuildRows(cards, "177194000100");
    xudbmgr::hist::DrillingRow carried;
    carried.date = "19990102";
    carried.remark = "[KV CORR] FIXED";
    xudbmgr::hist::FinishDrilling(rows, {carried});
    ASSERT_EQ(rows.drilling.size(), 4u);
    std::map<std::string, int> seq;
    for (const auto& r : rows.drilling)
        seq[r.date] = r.recSeq;
    EXPECT_EQ(seq["19990105"], 4);
    EXPECT_EQ(seq["19981220"], 1);
    EXPECT_EQ(seq["19990101"], 2);
    EXPECT_EQ(seq["19990102"], 3);
    EXPECT_EQ(rows.header.depths[0], 12345);  // prop_tvd: above 50000 it lost a digit
    EXPECT_FALSE(rows.header.depths[5]);      // atd_st4 "000000": no value
    ASSERT_EQ(rows.locations.size(), 1u);
    EXPECT_EQ(rows.locations[0].ext, "A");    // column 81 when column 75 is blank
}

} // namespace
