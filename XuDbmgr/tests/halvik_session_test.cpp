// The well loader on a scripted console: the sample Halvik file (written
// from the demo database's wells) and its malformed variants loaded into a
// fresh demo database, the rows checked against the file and the wells'
// positions checked against their blocks through the geodesy library.
#include "xudbmgr_fixture.h"

#include "demo_areas.h"
#include "gdrv.h"

#include <cmath>
#include <ctime>
#include <cstdlib>
#include <map>
#include <set>

namespace xutest {

namespace {

// What a header record and its offset records of the file say.
struct FileWell
{
    std::string api;
    std::string operatorName;
    int mdepth = 0;
    int completion = 0;
    double lat = 0, lon = 0;
};

std::string Cols(const std::string& line, std::size_t first, std::size_t last)
{
    std::string s = line.size() >= first ? line.substr(first - 1, last - first + 1) : std::string();
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<FileWell> ReadFile(const std::string& path)
{
    std::vector<FileWell> wells;
    for (const std::string& line : FileLines(path)) {
        if (line.empty() || line[0] < '1' || line[0] > '3')
            continue;
        FileWell w;
        w.api = Cols(line, 2, 13);
        w.operatorName = Upper(Cols(line, 15, 39));
        w.mdepth = std::atoi(Cols(line, 146, 150).c_str());
        if (!Cols(line, 140, 145).empty()) {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            const int yy = std::atoi(Cols(line, 140, 141).c_str());
            w.completion = (yy > (local.tm_year + 1900) % 100 ? 19000000 : 20000000) + yy * 10000 +
                           std::atoi(Cols(line, 142, 145).c_str());
        }
        w.lat = std::atof(Cols(line, 186, 192).c_str()) / 1e5;
        w.lon = -std::atof(Cols(line, 193, 200).c_str()) / 1e5;
        wells.push_back(w);
    }
    return wells;
}

class HalvikLoad : public DemoDatabase
{
protected:
    // The well loader into a dataset that does not exist yet.
    Session FirstLoad(const std::string& file, const std::string& dataset = "HLV")
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"2", "1", dataset.c_str(), "", "", "", "", file.c_str(), "", "", "n"})
            a.push_back(s);
        return Run(a);
    }
    // The well loader into the existing dataset HLV, keeping its tables.
    Session NextLoad(const std::string& file)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"2", "1", "HLV", "", file.c_str(), "", "", "", "", "n"})
            a.push_back(s);
        return Run(a);
    }
};

TEST_F(HalvikLoad, TheSampleFileLoadsEveryWellWithItsValues)
{
    const std::vector<FileWell> file = ReadFile(DataFile("halvik_wells.dat"));
    ASSERT_GT(file.size(), 100u);
    const Session s = FirstLoad(DataFile("halvik_wells.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string added = " Number of Well Records  added         = " + std::string(10 - std::to_string(file.size()).size(), ' ') +
                              std::to_string(file.size());
    EXPECT_TRUE(Contains(s.output, added)) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of ERRORS  in  Logfile         =          0"));
    EXPECT_EQ(Count("HLV_WELL_HDR"), static_cast<long>(file.size()));
    EXPECT_EQ(Count("HLV_WELL_LOC"), static_cast<long>(file.size()));
    EXPECT_EQ(Count("HLV_WELL_OFFSHORE"), static_cast<long>(file.size()));
    EXPECT_EQ(Count("HLV_WELL_ONSHORE"), 0);

    std::set<std::string> operators;
    for (const FileWell& w : file)
        operators.insert(w.operatorName);
    EXPECT_EQ(Count("HLV_OPERATORS"), static_cast<long>(operators.size()));
    EXPECT_EQ(Value("select count(distinct source) from HLV_OPERATORS"), "1");

    const Rows rows = Query("select h.well_id, h.mdepth, to_char(h.dizi_date,'yyyymmdd'), h.source, l.surf_lat, "
                            "l.surf_long, l.location_type, op.operator, h.revision_date - h.entry_date from "
                            "HLV_WELL_HDR h, HLV_WELL_LOC l, HLV_OPERATORS op where l.refnum = h.refnum and op.code = "
                            "h.operator_code order by h.refnum");
    ASSERT_EQ(rows.size(), file.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const FileWell& f = file[i];
        EXPECT_EQ(r[0], f.api);
        EXPECT_EQ(std::atoi(r[1].c_str()), f.mdepth) << f.api;
        EXPECT_EQ(std::atoi(r[2].c_str()), f.completion) << f.api;
        EXPECT_EQ(r[3], "HLV");
        EXPECT_NEAR(std::atof(r[4].c_str()), f.lat, 5e-6) << f.api;
        EXPECT_NEAR(std::atof(r[5].c_str()), f.lon, 5e-6) << f.api;
        EXPECT_EQ(r[6], "OFF");
        EXPECT_EQ(r[7], f.operatorName);
        EXPECT_EQ(r[8], "0");
    }
    // The index set of the well tables.
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name in ('HLV_WELL_LOC_IDX1', 'HLV_WELL_LOC_IDX2', "
                    "'HLV_WELL_OFFSHORE_IDX1', 'HLV_WELL_OFFSHORE_IDX2')"),
              "4");
    EXPECT_TRUE(FileLines(m_folder + "/error_hlv_wel.log").empty());
}

// The offsets of the file, measured from the lines of the well's block,
// agree with the stored position: the block from the Gulf's grids, the
// position turned into the block's grid by the geodesy library.
TEST_F(HalvikLoad, PositionsAgreeWithTheirBlocksAndOffsets)
{
    ASSERT_EQ(FirstLoad(DataFile("halvik_wells.dat")).exitCode, 0);
    std::map<std::pair<std::string, int>, demodb::Block> blocks;
    const auto& areas = demodb::GulfAreas();
    for (const demodb::Block& b : demodb::AllBlocks())
        blocks[{areas[static_cast<std::size_t>(b.area)].code, b.number}] = b;

    const Rows rows = Query("select o.surf_area, o.surf_block, l.surf_lat, l.surf_long, o.surf_ns_offset, "
                            "o.surf_ns_text, o.surf_ew_offset, o.surf_ew_text, l.bott_lat, l.bott_long, "
                            "o.bott_ns_offset, o.bott_ns_text, o.bott_ew_offset, o.bott_ew_text from HLV_WELL_LOC l, "
                            "HLV_WELL_OFFSHORE o where o.refnum = l.refnum");
    ASSERT_FALSE(rows.empty());
    int checked = 0;
    for (const Row& r : rows) {
        const auto it = blocks.find({r[0], std::atoi(r[1].c_str())});
        ASSERT_NE(it, blocks.end()) << "no block " << r[0] << " " << r[1];
        const demodb::Block& b = it->second;
        const demodb::AreaDef& area = areas[static_cast<std::size_t>(b.area)];
        const bool metric = area.zone >= 100;
        const double feet = metric ? 3937.0 / 1200.0 : 1.0;
        const double size = demodb::BlockSize(area.kind);
        for (int end = 0; end < 2; ++end) {
            const int c = end * 6;
            double lat = std::atof(r[2 + c].c_str()), lon = std::atof(r[3 + c].c_str()), x = 0, y = 0;
            LLDRV_NEW(&lat, &lon, &x, &y, area.zone, 3, 1, metric ? 1 : 0, 1, 100.0f, 0.0f, 0.0f);
            const double fromNorth = (b.southWest.y + size - y) * feet, fromSouth = (y - b.southWest.y) * feet;
            const double fromEast = (b.southWest.x + size - x) * feet, fromWest = (x - b.southWest.x) * feet;
            const double ns = r[5 + c] == "FNL" ? fromNorth : fromSouth;
            const double ew = r[7 + c] == "FEL" ? fromEast : fromWest;
            EXPECT_NEAR(ns, std::atof(r[4 + c].c_str()), 6.0) << r[0] << " " << r[1] << (end ? " bottom" : " surface");
            EXPECT_NEAR(ew, std::atof(r[6 + c].c_str()), 6.0) << r[0] << " " << r[1] << (end ? " bottom" : " surface");
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(2 * rows.size()));
}

TEST_F(HalvikLoad, LoadingTheFileAgainUpdatesEveryWell)
{
    ASSERT_EQ(FirstLoad(DataFile("halvik_wells.dat")).exitCode, 0);
    const long wells = Count("HLV_WELL_HDR");
    const std::string operators = Value("select count(*) from HLV_OPERATORS");
    const Session s = NextLoad(DataFile("halvik_wells.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         =          0"));
    const std::string updated = std::to_string(wells);
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  updated       = " +
                                       std::string(10 - updated.size(), ' ') + updated));
    EXPECT_EQ(Count("HLV_WELL_HDR"), wells);
    EXPECT_EQ(Count("HLV_WELL_LOC"), wells);
    EXPECT_EQ(Value("select max(refnum) from HLV_WELL_HDR"), std::to_string(wells));
    EXPECT_EQ(Value("select count(*) from HLV_OPERATORS"), operators);
}

TEST_F(HalvikLoad, AnOnshoreWellGetsItsTownshipAndRange)
{
    const Session s = FirstLoad(DataFile("halvik_onshore.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select l.location_type, ons.surf_twn_num, ons.surf_twn_ns, ons.surf_rge_num, ons.surf_rge_ew, "
                    "o.lease_number, h.well_number from HLV_WELL_HDR h, HLV_WELL_LOC l, HLV_WELL_ONSHORE ons, "
                    "HLV_WELL_OFFSHORE o where l.refnum = h.refnum and ons.refnum = h.refnum and o.refnum = h.refnum"),
              (Rows{{"ONS", "12", "N", "5", "W", "SL05678", "1A"}}));
}

// The demo's GOMDATA owns well tables of the dataset TEST; the logon user
// has none: the loader makes and fills its own, and leaves GOMDATA's alone.
TEST_F(HalvikLoad, AnotherUsersTablesOfTheDatasetAreNotTakenForItsOwn)
{
    const std::string gomdata = Value("select count(*) from GOMDATA.TEST_WELL_HDR");
    const Session s = FirstLoad(DataFile("halvik_onshore.dat"), "TEST");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, " *** WELL_HDR table : TEST_WELL_HDR   exists ***"));
    EXPECT_TRUE(Contains(s.output, " Operator Table TEST_OPERATORS is NOT found"));
    EXPECT_EQ(Count("TEST_WELL_HDR"), 1);
    EXPECT_EQ(Count("TEST_OPERATORS"), 1);
    EXPECT_EQ(Value("select count(*) from GOMDATA.TEST_WELL_HDR"), gomdata);
}

struct Variant
{
    const char* file;
    const char* dataset;
    long wells;                                   // written
    std::vector<std::pair<std::string, int>> log; // error-log texts and how often
    std::vector<std::pair<std::string, int>> console;
    int zeroed, errors;
    long onshore;
    int exitCode = 0;
};

TEST_F(HalvikLoad, MalformedFilesGiveTheirLogLinesAndNoPartialWells)
{
    const std::vector<Variant> variants = {
        // Fields that do not convert are logged and counted too.
        {"halvik_bad_dates.dat", "BADDATES", 4,
         {{" Bad completion date of: ", 2}, {" Bad spud date of: ", 0},
          {" *** INTERNAL read ERROR on date *** ERR =  109 in line 7 of the file for API : 177074000100", 1}},
         {{" *** INTERNAL read ERROR on date *** ERR =", 1}},
         0, 3, 0},
        {"halvik_bad_locations.dat", "BADLOCS", 3,
         {{" Bad Surface and/or Bottom hole Location, API : ", 1},
          {" *** INTERNAL read ERROR on surface locations *** ERR =", 2}},
         {{" *** INTERNAL read ERROR on surface locations *** ERR =", 2}},
         2, 3, 0},
        // Headers that end before their surface position, with their line
        // ends, are read padded with blanks, as the well loader takes blank
        // positions: the one without its longitude logged as a bad
        // location, the one without either as zeroed; nothing is said of a
        // cut.
        {"halvik_short_records.dat", "SHORTREC", 3,
         {{" Bad Surface and/or Bottom hole Location, API : 177194000100", 1},
          {" Bad Surface and/or Bottom hole Location, API : ", 1},
          {"Record not loaded", 0}},
         {{"was not loaded", 0}, {"may be cut", 0}},
         1, 1, 0},
        {"halvik_unknown_areas.dat", "UNKNOWN", 2,
         {{"    API Number", 1}, {"| Area  Code | Blk. | Ext |", 1}},
         {},
         0, 1, 2},
    };
    for (const Variant& v : variants) {
        const Session s = FirstLoad(DataFile(v.file), v.dataset);
        ASSERT_EQ(s.exitCode, v.exitCode) << v.file << "\n" << s.output;
        const std::string ds = v.dataset;
        EXPECT_EQ(Count(ds + "_WELL_HDR"), v.wells) << v.file;
        // Every well has all of its rows.
        EXPECT_EQ(Count(ds + "_WELL_LOC"), v.wells) << v.file;
        EXPECT_EQ(Count(ds + "_WELL_OFFSHORE"), v.wells) << v.file;
        EXPECT_EQ(Count(ds + "_WELL_ONSHORE"), v.onshore) << v.file;
        EXPECT_EQ(Value("select count(*) from " + ds + "_WELL_LOC where location_type = 'ONS'"),
                  std::to_string(v.onshore))
            << v.file;
        const std::string log = WellLog("error", ds);
        for (const auto& [text, n] : v.log)
            EXPECT_EQ(Occurrences(log, text), n) << v.file << ": " << text << "\n" << log;
        for (const auto& [text, n] : v.console)
            EXPECT_EQ(Occurrences(s.output, text), n) << v.file << ": " << text;
        const auto counter = [](const char* label, int n) {
            const std::string value = std::to_string(n);
            return std::string(label) + std::string(10 - value.size(), ' ') + value;
        };
        EXPECT_TRUE(Contains(s.output, counter(" Number of Zeroed Lat/Long Wells       = ", v.zeroed))) << v.file;
        EXPECT_TRUE(Contains(s.output, counter(" Number of ERRORS  in  Logfile         = ", v.errors))) << v.file;
    }
    // Bad dates are stored as no date; the good one stays.
    EXPECT_EQ(Value("select count(*) from BADDATES_WELL_HDR where dizi_date is null"), "3");
}

} // namespace

} // namespace xutest
