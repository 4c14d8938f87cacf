// The Halliburton, Schlumberger and OpenWorks loaders on a scripted
// console: the sample listings (written from a demo database survey) loaded
// into a fresh demo database and their station rows compared with the
// listing's values; well ids typed or taken from "API" lines; overwrites;
// and listings that fail leaving the tables as they were.
#include "xudbmgr_fixture.h"

#include "vendorsamples.h"
#include "wdir_listings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>

namespace xutest {

namespace {

// The directional menu's entry of each loader.
enum class Listing { Halliburton = 2, Schlumberger = 3, OpenWorks = 4 };

struct Listed
{
    double md, inc, azi, tvd, ns, ew;
};

// The stations of a sample listing, read back by the listing's own columns.
std::vector<Listed> ListedStations(const std::string& path, Listing kind)
{
    std::vector<Listed> out;
    for (std::string line : FileLines(path)) {
        line.resize(120, ' ');
        const auto at = [&line](std::size_t first, std::size_t width) {
            return std::atof(line.substr(first - 1, width).c_str());
        };
        if (kind == Listing::Halliburton) {
            if (line.find(',') != 12 || line[74] != ',')
                continue;
            const double ns = at(52, 7) * (line[60] == 'S' ? -1 : 1);
            const double ew = at(63, 9) * (line[73] == 'W' ? -1 : 1);
            out.push_back({at(4, 9), at(15, 7), at(29, 7), at(41, 9), ns, ew});
        } else if (kind == Listing::Schlumberger) {
            if (line.find('.') != 11 || line.substr(0, 3) == "API")
                continue;
            out.push_back({at(6, 9), at(16, 7), at(24, 7), at(40, 9), at(59, 9), at(69, 7)});
        } else {
            if (line.find('.') != 5 || line[0] != ' ')
                continue;
            out.push_back({at(1, 8), at(9, 8), at(17, 8), at(25, 10), at(38, 10), at(51, 10)});
        }
    }
    return out;
}

class ListingLoad : public DemoDatabase
{
protected:
    struct Pass
    {
        std::string file;
        std::string wellId;         // typed at the API prompt (Halliburton, OpenWorks)
        bool asksOverwrite = false;
        bool overwrite = true;
    };

    // One run of the loader over the passes, into dataset DIRT.
    Session Load(Listing kind, const std::vector<Pass>& passes, bool /*tablesExist*/)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"4", "1"})
            a.push_back(s);
        a.push_back(std::to_string(static_cast<int>(kind)));
        a.push_back(""); // continue
        for (std::size_t i = 0; i < passes.size(); ++i) {
            const Pass& p = passes[i];
            a.push_back("DIRT");
            // keep the tables, or create them (the dialogue asks no access mode)
            a.push_back("");
            a.push_back(p.file);
            if (kind != Listing::Schlumberger)
                a.push_back(p.wellId);
            if (p.asksOverwrite)
                a.push_back(p.overwrite ? "" : "n");
            if (p.asksOverwrite && !p.overwrite)
                break; // back in the menu
            a.push_back(i + 1 < passes.size() ? "" : "n"); // another listing of this format
        }
        a.push_back("n"); // the closing question
        return Run(a);
    }

    Rows Stations()
    {
        return Query("select refnum, mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi from DIRT_WDIR_SURV "
                     "order by refnum, mdepth");
    }

    // The station rows of the refnum against the listing's stations.
    void ExpectStations(const std::string& refnum, const std::vector<Listed>& listed)
    {
        const Rows rows = Query("select mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi from DIRT_WDIR_SURV "
                                "where refnum = " + refnum + " order by rowid");
        ASSERT_EQ(rows.size(), listed.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Listed& l = listed[i];
            // MDEPTH keeps five whole digits: the nearest whole foot.
            EXPECT_EQ(std::atof(rows[i][0].c_str()), std::round(l.md)) << "station " << i;
            EXPECT_NEAR(std::atof(rows[i][1].c_str()), l.tvd, 0.005) << "station " << i;
            EXPECT_NEAR(std::atof(rows[i][2].c_str()), l.inc, 0.005) << "station " << i;
            EXPECT_NEAR(std::atof(rows[i][3].c_str()), l.azi, 0.005) << "station " << i;
            EXPECT_NEAR(std::atof(rows[i][4].c_str()), l.ew, 0.005) << "station " << i;
            EXPECT_NEAR(std::atof(rows[i][5].c_str()), l.ns, 0.005) << "station " << i;
            EXPECT_EQ(rows[i][6], "0") << "station " << i;
        }
    }

    long AllRows()
    {
        long n = 0;
        for (const char* t : {"DIRT_WDIR_HDR", "DIRT_WDIR_SURV", "DIRT_WDIR_SRUN", "DIRT_WDIR_SSUM", "DIRT_WDIR_TIES",
                              "DIRT_WDIR_COMM"})
            n += Count(t);
        return n;
    }
};

TEST_F(ListingLoad, EachFormatStoresTheStationsAsListed)
{
    struct Case
    {
        Listing kind;
        const char* file;
        const char* source;
    };
    const Case cases[] = {{Listing::Halliburton, "halliburton_survey.txt", kNull.c_str()},
                          {Listing::Schlumberger, "schlumberger_survey.txt", "SCHLUM"},
                          {Listing::OpenWorks, "openworks_survey.txt", "OPENWORK"}};
    const std::string today = Value("select to_char(sysdate,'yyyymmdd') from dual");
    int refnum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The formats load the same well one after the other: each pass
        // overwrites the survey of the one before.
        const bool again = refnum > 0;
        const Session s = Load(c.kind, {{DataFile(c.file), "177194000100", again}}, again);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        const std::string ref = std::to_string(++refnum);
        EXPECT_TRUE(Contains(s.output, " Processed well :  refnum, well_id    " + ref + "          177194000100")) << s.output;
        EXPECT_EQ(Contains(s.output, "Total wells processed :    1"), c.kind != Listing::Schlumberger);
        EXPECT_EQ(Query("select refnum, well_id, nvl(last_rev_by,'<null>'), to_char(entry_date,'yyyymmdd'), "
                        "to_char(rev_date,'yyyymmdd') from DIRT_WDIR_HDR"),
                  (Rows{{ref, "177194000100", c.source, today, today}}));
        const std::vector<Listed> listed = ListedStations(DataFile(c.file), c.kind);
        EXPECT_GT(listed.size(), 10u);
        ExpectStations(ref, listed);
        EXPECT_EQ(Count("DIRT_WDIR_SURV"), static_cast<long>(listed.size()));
        // The loader computes nothing and writes no other table.
        for (const char* t : {"DIRT_WDIR_SRUN", "DIRT_WDIR_SSUM", "DIRT_WDIR_TIES", "DIRT_WDIR_COMM"})
            EXPECT_EQ(Count(t), 0) << t;
    }
}

TEST_F(ListingLoad, OddLinesAreTakenByTheirOwnRules)
{
    const Session h = Load(Listing::Halliburton, {{DataFile("halliburton_odd_lines.txt"), "ODD1"}}, false);
    ASSERT_EQ(h.exitCode, 0) << h.output;
    // More than six commas still a station; a depth that is no number
    // refuses its line, said with it; a lower-case s keeps the offset
    // positive.
    EXPECT_EQ(Query("select mdepth, yoffset, xoffset from DIRT_WDIR_SURV order by rowid"),
              (Rows{{"8000", "759.67", "806.34"}, {"8500", "836.86", "888.14"}, {"9500", "992.25", "1051.74"}}));
    EXPECT_TRUE(Contains(h.output, " *** Station line 5 not loaded (MD ABC.DEF is no number) : ABC.DEF,   13.00     ,"
                                   "   46.66   ,   8851.48,  914.06  N,   969.94  E, ***\n"))
        << h.output;

    ASSERT_EQ(Load(Listing::Schlumberger, {{DataFile("schlumberger_odd_lines.txt"), ""}}, true).exitCode, 0);
    EXPECT_EQ(Query("select mdepth, yoffset, xoffset from DIRT_WDIR_SURV where refnum = 2 order by rowid"),
              (Rows{{"9000", "914.06", "969.94"}, {"9500", "-992.25", "1051.74"}}));

    const Session o = Load(Listing::OpenWorks, {{DataFile("openworks_odd_lines.txt"), "ODD3"}}, true);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    // The heading of seven periods is a line of no numbers: not a station
    // of zeros, but refused and said.
    EXPECT_EQ(Query("select mdepth, tvd, yoffset, xoffset from DIRT_WDIR_SURV where refnum = 3 order by rowid"),
              (Rows{{"9000", "8851.48", "914.06", "969.94"}, {"9500", "9338.66", "-992.25", "-1052.74"}}));
    EXPECT_TRUE(Contains(o.output, " *** Station line 2 not loaded (MD NOTE. TH is no number) : NOTE. THE. HEADING. "
                                   "HAS. SEVEN. PERIODS. . ***\n"))
        << o.output;
}

TEST_F(ListingLoad, TheLastApiLineNamesTheWell)
{
    const Session s = Load(Listing::Schlumberger, {{DataFile("schlumberger_two_api.txt"), ""}}, false);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum, well_id from DIRT_WDIR_HDR"), (Rows{{"1", "177194000100"}}));
    EXPECT_EQ(Count("DIRT_WDIR_SURV"), 6); // stations before and after the second API line

    // A listing without an API line names no well, also in a later pass
    // (the id of the pass before is not carried over): it is not loaded.
    const Session t = Load(Listing::Schlumberger,
                           {{DataFile("schlumberger_survey.txt"), "", true}, {DataFile("schlumberger_no_api.txt"), ""}},
                           true);
    EXPECT_EQ(t.exitCode, 1) << t.output;
    EXPECT_TRUE(Contains(t.output, " *** The survey was not loaded: the file " + DataFile("schlumberger_no_api.txt") +
                                       " holds no \"API\" line with a well id; it ends at line " +
                                       std::to_string(FileLines(DataFile("schlumberger_no_api.txt")).size()) + " ***\n"))
        << t.output;
    EXPECT_EQ(Query("select refnum, nvl(well_id,'<null>') from DIRT_WDIR_HDR order by refnum"),
              (Rows{{"2", "177194000100"}}));
    EXPECT_EQ(Value("select count(*) from DIRT_WDIR_SURV where refnum = 3"), "0");
}

TEST_F(ListingLoad, AnOverwrittenSurveyTakesTheNextRefnum)
{
    ASSERT_EQ(Load(Listing::Halliburton, {{DataFile("halliburton_survey.txt"), "177194000100"}}, false).exitCode, 0);
    const long stations = Count("DIRT_WDIR_SURV");
    // Two passes of one run: the second finds the first pass's survey.
    const Session s = Load(Listing::OpenWorks,
                           {{DataFile("openworks_survey.txt"), "177194000100", true},
                            {DataFile("openworks_odd_lines.txt"), "177194000100", true}},
                           true);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " This directional survey exists in WDIR table."), 2);
    EXPECT_TRUE(Contains(s.output, " Number of Directionals / maximum refnum in WDIR_HDR table  =       1      2"));
    EXPECT_EQ(Query("select refnum, last_rev_by from DIRT_WDIR_HDR"), (Rows{{"3", "OPENWORK"}}));
    EXPECT_EQ(Count("DIRT_WDIR_SURV"), 2); // the odd lines' stations, without their heading
    EXPECT_NE(stations, 2);

    // Refused: the loader returns and the tables are unchanged.
    const Rows before = Stations();
    const Session r = Load(Listing::Halliburton,
                           {{DataFile("halliburton_survey.txt"), "177194000100", true, false}}, true);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"3"}}));
    EXPECT_EQ(Stations(), before);
}

// A depth of six digits does not fit MDEPTH: the station insert fails, and
// the pass (the deletes of the survey it replaces included) is undone.
TEST_F(ListingLoad, AFailedListingLeavesTheTablesAsTheyWere)
{
    ASSERT_EQ(Load(Listing::Halliburton, {{DataFile("halliburton_survey.txt"), "177194000100"}}, false).exitCode, 0);
    const Rows before = Stations();
    const long total = AllRows();
    for (const auto& [kind, file] : {std::pair{Listing::Halliburton, "halliburton_too_deep.txt"},
                                     std::pair{Listing::Schlumberger, "schlumberger_too_deep.txt"},
                                     std::pair{Listing::OpenWorks, "openworks_too_deep.txt"}}) {
        SCOPED_TRACE(file);
        const Session s = Load(kind, {{DataFile(file), "177194000100", true}}, true);
        EXPECT_NE(s.exitCode, 0);
        EXPECT_TRUE(Contains(s.output, " ORACLE error: code is")) << s.output;
        EXPECT_TRUE(Contains(s.output, " in INSERT INTO  TAMBRIN.DIRT_WDIR_SURV values("));
        EXPECT_TRUE(
            Contains(s.output, " *** The survey was not loaded: the directional tables are as they were before it ***"));
        EXPECT_EQ(Query("select refnum, well_id from DIRT_WDIR_HDR"), (Rows{{"1", "177194000100"}}));
        EXPECT_EQ(Stations(), before);
        EXPECT_EQ(AllRows(), total);
    }
}

TEST_F(ListingLoad, AListingLongerThanTheStationTableIsRefused)
{
    std::vector<vendorsamples::ListingStation> many(1501);
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i].md = 10.0 * static_cast<double>(i);
        many[i].tvd = many[i].md;
    }
    const std::string file = m_folder + "/long.txt";
    std::string error;
    ASSERT_TRUE(vendorsamples::WriteLines(file, vendorsamples::OpenWorksListing("LONG", many), error)) << error;
    const Session s = Load(Listing::OpenWorks, {{file, "LONG"}}, false);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " *** The listing holds more than  1500 station lines: it is not loaded ***"))
        << s.output;
    EXPECT_EQ(AllRows(), 0);

    // 1,500 stations fit.
    many.pop_back();
    ASSERT_TRUE(vendorsamples::WriteLines(file, vendorsamples::OpenWorksListing("LONG", many), error)) << error;
    const Session t = Load(Listing::OpenWorks, {{file, "LONG"}}, true);
    ASSERT_EQ(t.exitCode, 0) << t.output;
    EXPECT_EQ(Count("DIRT_WDIR_SURV"), 1500);
}

// A station line cut short is refused with its listing wherever it stands
// (here in the middle, its line end kept); a listing whose last line, a
// heading without its line end, may have lost the stations after it is
// loaded and said.
TEST_F(ListingLoad, AStationLineCutShortRefusesItsListing)
{
    for (const auto& [kind, sample] : {std::pair{Listing::Halliburton, "halliburton_survey.txt"},
                                       std::pair{Listing::Schlumberger, "schlumberger_survey.txt"},
                                       std::pair{Listing::OpenWorks, "openworks_survey.txt"}}) {
        SCOPED_TRACE(sample);
        std::vector<std::string> lines = FileLines(DataFile(sample));
        std::size_t station = lines.size() / 2;
        const auto isStation = [kind = kind](const std::string& line) {
            xudbmgr::wdirlist::StationValues v;
            return kind == Listing::Halliburton    ? xudbmgr::wdirlist::HalliburtonStation(line, v)
                   : kind == Listing::Schlumberger ? xudbmgr::wdirlist::SchlumbergerStation(line, v)
                                                   : xudbmgr::wdirlist::OpenWorksStation(line, v);
        };
        while (station < lines.size() && !isStation(lines[station]))
            ++station;
        ASSERT_LT(station + 1, lines.size());
        lines[station].resize(lines[station].size() / 2);
        lines[station].erase(lines[station].find_last_not_of(' ') + 1);
        const std::string file = m_folder + "/cut.txt";
        std::string error;
        ASSERT_TRUE(vendorsamples::WriteLines(file, lines, error)) << error;
        const Session s = Load(kind, {{file, "177194000100"}}, false);
        EXPECT_NE(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The survey of 177194000100 was not loaded: line " +
                                           std::to_string(station + 1) + " ends at column " +
                                           std::to_string(lines[station].size()) +
                                           ", before the end of its station values ***\n"))
            << s.output;
        EXPECT_EQ(AllRows(), 0);
    }

    // Cut inside its heading, before the stations: a survey of no station,
    // not loaded.
    std::ifstream in(DataFile("halliburton_survey.txt"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string file = m_folder + "/heading.txt";
    const std::string heading = text.substr(0, text.find("TRUE VERT"));
    std::ofstream(file, std::ios::binary) << heading;
    const Session s = Load(Listing::Halliburton, {{file, "177194000100"}}, true);
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The survey of 177194000100 was not loaded: the file " + file +
                                       " holds no station line; it ends at line " +
                                       std::to_string(std::count(heading.begin(), heading.end(), '\n') + 1) +
                                       " ***\n"))
        << s.output;
    EXPECT_EQ(AllRows(), 0);
}

// A listing of no station line (an empty file, one of headings alone) is
// no survey: it is not loaded, the file named, and the load fails; the
// tables stay as they were.
TEST_F(ListingLoad, AListingWithoutStationsIsRefused)
{
    const std::string file = m_folder + "/empty.txt";
    std::string error;
    ASSERT_TRUE(vendorsamples::WriteLines(file, {"TITLE ONLY", "", "MD, INC, AZ, TVD, NS, EW"}, error)) << error;
    const std::string nothing = m_folder + "/nothing.txt";
    std::ofstream(nothing, std::ios::binary).close();
    for (const auto& [kind, listing, id, ends] : {std::tuple{Listing::Halliburton, file, "177194000100", "; it ends at line 3"},
                                                  {Listing::OpenWorks, nothing, "177194000100", ""},
                                                  {Listing::Schlumberger, nothing, "", ""}}) {
        SCOPED_TRACE(listing);
        const Session s = Load(kind, {{listing, id}}, false);
        EXPECT_EQ(s.exitCode, 1) << s.output;
        EXPECT_TRUE(Contains(s.output, std::string(" *** The survey") + (*id ? " of " : "") + id +
                                           " was not loaded: the file " + listing + " holds no station line" + ends +
                                           " ***\n"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, "Processed well")) << s.output;
        EXPECT_EQ(AllRows(), 0);
    }
    // A well id of blanks is stored as null.
    const Session s = Load(Listing::Halliburton, {{DataFile("halliburton_survey.txt"), "   "}}, false);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum, nvl(well_id,'<null>') from DIRT_WDIR_HDR"), (Rows{{"1", kNull}}));
    EXPECT_GT(Count("DIRT_WDIR_SURV"), 10);
}

} // namespace

} // namespace xutest
