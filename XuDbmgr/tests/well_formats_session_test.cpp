// The well loader on Dwights WDS and PI 297 files, the Halvik well shape
// loader and the operator table builder, on a scripted console over a
// fresh demo database.  The sample files were written from the demo
// database's wells; their values are taken back from the files' columns
// here, and the PI stations compared with the demo's computed surveys.
#include "xudbmgr_fixture.h"

#include "ora_cursor.h"
#include "shape_session.h"
#include "wellsamples.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace xutest {

namespace {

std::string FormatCols(const std::string& line, std::size_t first, std::size_t last)
{
    std::string s = line.size() >= first ? line.substr(first - 1, last - first + 1) : std::string();
    const std::size_t end = s.find_last_not_of(' ');
    const std::size_t begin = s.find_first_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

std::string FormatUpper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class WellFormats : public DemoDatabase
{
protected:
    Session Answers(std::initializer_list<std::string> list)
    {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), list.begin(), list.end());
        return Run(a);
    }
    // The well loader with format `typed` into a new dataset.
    Session Load(const char* typed, const std::string& dataset, const std::string& file)
    {
        return Answers({"2", typed, dataset, "", "", "", "", file, "", "", "n"});
    }
    // The PI format with its directional surveys into a new dataset.
    Session LoadPi(const std::string& dataset, const std::string& file)
    {
        return Answers({"2", "3", "y", dataset, "", "", "", "", file, "", "", "", "n"});
    }
};

struct WdsWell
{
    std::string api, operatorName;
    int mdepth = 0, completion = 0;
    double lat = 0, lon = 0;
};

std::map<std::string, WdsWell> ReadWds(const std::string& path)
{
    std::map<std::string, WdsWell> wells;
    std::map<std::string, std::string> keys;
    for (const std::string& l : FileLines(path)) {
        const std::string key = l.substr(0, 8), type = l.substr(8, 2);
        if (type == "10")
            keys[key] = FormatCols(l, 11, 22);
        WdsWell& w = wells[keys[key]];
        w.api = keys[key];
        if (type == "18") {
            w.lat = std::atof(FormatCols(l, 177, 185).c_str());
            w.lon = -std::atof(FormatCols(l, 186, 194).c_str());
        } else if (type == "20") {
            w.operatorName = FormatCols(l, 27, 51);
        } else if (type == "21") {
            w.mdepth = std::atoi(FormatCols(l, 81, 85).c_str());
            w.completion = std::atoi(FormatCols(l, 135, 142).c_str());
        }
    }
    return wells;
}

TEST_F(WellFormats, DwightsWellsLoadWithTheirValuesAndTheOnshoreWellItsTownship)
{
    const std::map<std::string, WdsWell> file = ReadWds(DataFile("dwights_wells.dat"));
    ASSERT_EQ(file.size(), 41u);
    const Session s = Load("2", "DWS", DataFile("dwights_wells.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of data processing errors detected =      0"));
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         =         41"));
    EXPECT_FALSE(Contains(s.output, "not part of this version"));
    const Rows rows = Query("select h.well_id, op.operator, h.mdepth, to_char(h.dizi_date,'yyyymmdd'), h.source, "
                            "l.surf_lat, l.surf_long from DWS_WELL_HDR h, DWS_WELL_LOC l, DWS_OPERATORS op where "
                            "l.refnum = h.refnum and op.code = h.operator_code");
    ASSERT_EQ(rows.size(), file.size());
    for (const Row& r : rows) {
        const auto it = file.find(r[0]);
        ASSERT_NE(it, file.end()) << r[0];
        const WdsWell& w = it->second;
        EXPECT_EQ(r[1], FormatUpper(w.operatorName)) << r[0];
        EXPECT_EQ(std::atoi(r[2].c_str()), w.mdepth) << r[0];
        EXPECT_EQ(std::atoi(r[3].c_str()), w.completion) << r[0];
        EXPECT_EQ(r[4], "WDS");
        // The digits of the file, not those of a float.
        EXPECT_EQ(std::atof(r[5].c_str()), w.lat) << r[0];
        EXPECT_EQ(std::atof(r[6].c_str()), w.lon) << r[0];
    }
    EXPECT_EQ(Query("select ons.surf_twn_num, ons.surf_twn_ns, ons.surf_rge_num, ons.surf_rge_ew, ons.surf_section, "
                    "l.location_type from DWS_WELL_HDR h, DWS_WELL_LOC l, DWS_WELL_ONSHORE ons where l.refnum = "
                    "h.refnum and ons.refnum = h.refnum and h.well_id = '170010012300'"),
              (Rows{{"12", "N", "5", "W", "140", "ONS"}}));
}

TEST_F(WellFormats, DwightsFieldsThatDoNotReadAreListedAndTheWellsStillLoad)
{
    const Session s = Load("2", "DWSBAD", DataFile("dwights_bad.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::vector<std::string> errors = FileLines(m_folder + "/dwight_error.lis");
    int latLong = 0, type21 = 0, type40 = 0, section = 0;
    for (const std::string& l : errors) {
        latLong += l == " *** ERROR reading Lat/Long locations ***";
        type21 += l == " *** ERROR reading record type 21 ***";
        type40 += l == " *** ERROR reading record type 40 ***";
        section += l == " *** ERROR reading Township/Range/ Sect number ***";
    }
    EXPECT_EQ(latLong, 1);
    EXPECT_EQ(type21, 1);
    EXPECT_EQ(type40, 2); // both remarks of the well
    EXPECT_EQ(section, 1);
    EXPECT_TRUE(Contains(s.output, " Number of data processing errors detected =      5")) << s.output;
    // Every well is loaded; the one without coordinates is logged as zeroed.
    EXPECT_EQ(Count("DWSBAD_WELL_HDR"), 6);
    EXPECT_EQ(Count("DWSBAD_WELL_LOC"), 6);
    // The latitude that does not read leaves the surface to the bottom
    // hole; the well without coordinates is zeroed.
    EXPECT_TRUE(Contains(s.output, " Number of Zeroed Lat/Long Wells       =          1"));
}

// The PI stations are the demo database's computed surveys: the rows
// written give them back to the file's precision.
TEST_F(WellFormats, PiWellsLoadWithTheirDirectionalStations)
{
    const Session s = LoadPi("PIW", DataFile("pi297_wells.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         =         40"));
    EXPECT_TRUE(Contains(s.output, " Number of ERRORS  in  Logfile         =          0"));
    int cards = 0;
    for (const std::string& l : FileLines(DataFile("pi297_wells.dat")))
        cards += l.rfind("U2", 0) == 0;
    EXPECT_EQ(Count("piw_wdir_surv"), cards);
    const Rows diff = Query(
        "select count(*), max(abs(s.inc_ang - d.inc_ang)), max(abs(s.azimuth - d.azimuth)), max(abs(s.tvd - d.tvd)) "
        "from piw_wdir_hdr h, piw_wdir_surv s, GULF_MEXICO_WDIR_HDR dh, GULF_MEXICO_WDIR_SURV d where s.refnum = "
        "h.refnum and dh.well_id = h.well_id and d.refnum = dh.refnum and d.mdepth = s.mdepth");
    ASSERT_EQ(diff.size(), 1u);
    EXPECT_EQ(std::atoi(diff[0][0].c_str()), cards);
    EXPECT_LE(std::atof(diff[0][1].c_str()), 0.0051);
    EXPECT_LE(std::atof(diff[0][2].c_str()), 0.0051);
    EXPECT_LE(std::atof(diff[0][3].c_str()), 0.0051);
    // Bottom positions of the deviated wells are the demo's.
    const Rows far = Query("select count(*) from PIW_WELL_HDR h, PIW_WELL_LOC l, GULF_MEXICO_WELL_HDR g, "
                           "GULF_MEXICO_WELL_LOC gl where l.refnum = h.refnum and g.well_id = h.well_id and gl.refnum "
                           "= g.refnum and (abs(l.bott_lat - gl.bott_lat) > 0.00001 or abs(l.bott_long - "
                           "gl.bott_long) > 0.00001)");
    EXPECT_EQ(far, (Rows{{"0"}}));
}

TEST_F(WellFormats, PiCardsThatDoNotReadCountAsZero)
{
    const Session s = LoadPi("PIBAD", DataFile("pi297_bad.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Northeast location records, fix the program."));
    EXPECT_EQ(Count("PIBAD_WELL_HDR"), 4);
    EXPECT_EQ(Value("select count(*) from PIBAD_WELL_HDR where mdepth = 0"), "1");
    EXPECT_EQ(Value("select count(*) from PIBAD_WELL_LOC where surf_lat = 0"), "1");
}

TEST_F(WellFormats, TheWellShapefileLoadsSurfaceAndBottomRecords)
{
    const std::string base = DataFile("wellshape");
    const Session load = Answers({"8", "6", "WSH", "", base, "", "", "", "", "n"});
    ASSERT_EQ(load.exitCode, 0) << load.output;
    EXPECT_TRUE(Contains(load.output, " Number of NEW Location wells         =          4"));
    EXPECT_TRUE(Contains(load.output, " Number of updated Wells              =          1"));
    EXPECT_TRUE(Contains(load.output, " --- Normal completion ---"));
    // The record without a position is said with its number and API number,
    // on the console and in the log, and counted.
    const std::string unplaced =
        " *** Record       6 of " + base + ".dbf (API number 17003009990000): no surface position: not loaded ***";
    EXPECT_TRUE(Contains(load.output, unplaced + "\n")) << load.output;
    const std::vector<std::string> log = FileLines(m_folder + "/wsh_halvik.log");
    EXPECT_NE(std::find(log.begin(), log.end(), unplaced), log.end());
    EXPECT_TRUE(Contains(load.output, " Number of records without a position =          1\n"));
    EXPECT_EQ(Query("select h.well_id, l.location_type, l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, "
                    "to_char(h.dizi_date,'yyyymmdd'), h.source, op.operator from WSH_WELL_HDR h, WSH_WELL_LOC l, "
                    "WSH_OPERATORS op where l.refnum = h.refnum and op.code = h.operator_code order by h.well_id"),
              (Rows{{"17001001230000", "ONS", "30.081234", "-92.665432", "30.081234", "-92.665432", "19970611", "HLV",
                     "BAYOU STATE OIL"},
                    {"17001001240000", "ONS", "30.082222", "-92.661111", "30.079999", "-92.659999", "20051231", "HLV",
                     "BAYOU STATE OIL"},
                    {"42000005680000", "ONS", "28.754321", "-97.223456", "28.754321", "-97.223456", kNull, "HLV",
                     "LONE STAR PETROLEUM"},
                    {"42001005670000", "OST", "28.654321", "-97.123456", "28.654321", "-97.123456", "19991231", "HLV",
                     "LONE STAR PETROLEUM"}}));
    EXPECT_EQ(Query("select surf_twn_num, surf_twn_ns, surf_rge_num, surf_rge_ew, surf_section from "
                    "WSH_WELL_ONSHORE where refnum = 1"),
              (Rows{{"12", "N", "5", "W", "14"}}));
    EXPECT_EQ(Count("WSH_WELL_ONSTEXAS"), 1);
}

// Dates of a well shapefile that are no dates of the calendar: the well is
// stored without them, and each is said with its record.

// A table cut inside a record (a copy stopped) is said and loads nothing,
// where its records past the cut read as records without a position.
TEST_F(WellFormats, ACutWellShapeTableLoadsNothing)
{
    for (const char* ext : {".shp", ".shx"})
        std::filesystem::copy_file(DataFile("wellshape") + ext, m_folder + "/cut" + ext);
    CopyDbfCutInRecord(DataFile("wellshape") + ".dbf", m_folder + "/cut.dbf", 2);
    const std::string base = m_folder + "/cut";
    const Session load = Answers({"8", "6", "WSH", "", base, "", "", "", "", "n"});
    EXPECT_EQ(load.exitCode, 1) << load.output;
    EXPECT_TRUE(Contains(load.output, " *** " + base + ".dbf holds 2 whole records of the 6 its header counts: the "
                                      "file may be cut; nothing of it is loaded ***\n"))
        << load.output;
    EXPECT_FALSE(Contains(load.output, "no surface position")) << load.output;
    EXPECT_FALSE(Contains(load.output, "Normal completion")) << load.output;
    // (nor the tables made for it, of the making the failed load undid)
    EXPECT_EQ(Value("select count(*) from user_tables where table_name = 'WSH_WELL_HDR'"), "0");
}
TEST_F(WellFormats, WellShapeDatesThatAreNoDatesAreSaidWithTheirRecord)
{
    wellsamples::ShapeRecord w;
    w.api = "17001001250000";
    w.operatorName = "BAYOU STATE OIL";
    w.wellClass = "OIL";
    w.compDate = 991340; // month 13
    w.updated = 990230;  // 30 February
    w.x = -92.66;
    w.y = 30.08;
    const std::string base = m_folder + "/baddates";
    std::string error;
    ASSERT_TRUE(wellsamples::WriteWellShapefile(base, {w}, error)) << error;
    const Session s = Answers({"8", "6", "WBD", "", base, "", "", "", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    for (const char* what : {"COMPDATE 991340", "UPDT 990230"})
        EXPECT_TRUE(Contains(s.output, " *** Record       1 of " + base + ".dbf (API number 17001001250000): " + what +
                                           " is no date: stored without it ***\n"))
            << what << "\n" << s.output;
    EXPECT_EQ(Query("select well_id, nvl(to_char(dizi_date,'yyyymmdd'),'-'), nvl(to_char(revision_date,'yyyymmdd'),'-') "
                    "from WBD_WELL_HDR"),
              (Rows{{"17001001250000", "-", "-"}}));
}

// A dataset without an operator table of its own: no operator step, and
// the operators of its wells are those of the shared table.  The demo's
// GOMDATA owns well tables of SCOUT; the logon user's own are made.
TEST_F(WellFormats, AWellShapeDatasetWithoutOperatorTableUsesTheSharedOne)
{
    const long shared = Count("GULF_MEXICO_OPERATORS");
    const std::string gomdata = Value("select count(*) from GOMDATA.SCOUT_WELL_HDR");
    const Session s = Answers({"8", "6", "scout", "", DataFile("wellshape"), "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, " Operator Table SCOUT_OPERATORS")) << s.output;
    EXPECT_FALSE(Contains(s.output, " Operator Table is : ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---")) << s.output;
    EXPECT_FALSE(Contains(s.output, "exists ***")) << s.output;
    EXPECT_EQ(Count("SCOUT_WELL_HDR"), 4);
    EXPECT_EQ(Value("select count(*) from GOMDATA.SCOUT_WELL_HDR"), gomdata);
    EXPECT_EQ(Value("select count(*) from user_tables where table_name = 'SCOUT_OPERATORS'"), "0");
    // Its two operators are added to the shared table and carried by the wells.
    EXPECT_EQ(Count("GULF_MEXICO_OPERATORS"), shared + 2);
    EXPECT_EQ(Query("select h.well_id, op.operator from SCOUT_WELL_HDR h, GULF_MEXICO_OPERATORS op where "
                    "op.code = h.operator_code and h.well_id in ('17001001230000', '42001005670000') order by 1"),
              (Rows{{"17001001230000", "BAYOU STATE OIL"}, {"42001005670000", "LONE STAR PETROLEUM"}}));
}

TEST_F(WellFormats, AShapefileThatCannotBeOpenedIsSaidAtItsQuestion)
{
    // No shapefile at all: said at the question, which asks again; no more
    // names, no table made.
    const std::string question = " Enter input SHAPE filename (no extension) : [ no more ]  *** ";
    Session s = Answers({"8", "6", "WSH", "", m_folder + "/missing", "", "", "", "", "n"});
    EXPECT_TRUE(Contains(s.output, question + m_folder + "/missing.shp could not be opened: file not found ***\n"))
        << s.output;
    EXPECT_FALSE(Contains(s.output, " --- Normal completion ---"));
    const std::string made = "select count(*) from user_tables where table_name like 'WSH%'";
    EXPECT_EQ(Value(made), "0");
    // A shapefile without its table, and a folder: the same.
    for (const char* ext : {".shp", ".shx"})
        std::filesystem::copy_file(DataFile("wellshape") + ext, m_folder + "/notable" + ext);
    std::filesystem::create_directory(m_folder + "/folder.shp");
    for (const std::string& name : {std::string("notable"), std::string("folder")}) {
        s = Answers({"8", "6", "WSH", "", m_folder + "/" + name, ""});
        EXPECT_TRUE(Contains(s.output, question + m_folder +
                                           (name == "notable" ? "/notable.dbf could not be opened: file not found ***\n"
                                                              : "/folder.shp is a folder, not a file ***\n")))
            << s.output;
        EXPECT_FALSE(Contains(s.output, "DBFOpen(")) << s.output;
        EXPECT_EQ(Value(made), "0");
    }
}

TEST_F(WellFormats, TheOperatorTableBuilder)
{
    Session s = Answers({"12", "abc", "", "", "", "y", "abc", "y", "scout", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " Operator Table ABC_OPERATORS is NOT found"), 1);
    EXPECT_EQ(Occurrences(s.output, " >>>> Operator Table ABC_OPERATORS already exists"), 1);
    EXPECT_EQ(Occurrences(s.output, " Return to main menu  ? "), 3);
    EXPECT_EQ(Value("select count(*) from user_tables where table_name = 'ABC_OPERATORS'"), "1");
    EXPECT_EQ(Value("select count(*) from user_tables where table_name = 'SCOUT_OPERATORS'"), "0");

    // A table of the old layout: kept on No, made anew on Yes.
    {
        kvora::Cursor c(*m_session);
        c.Parse("create table OLD_OPERATORS (code number, name_20 varchar2(20))");
        c.Execute();
    }
    s = Answers({"12", "old", "n", "y", "old", "y", "", "", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " Operator Table OLD_OPERATORS is an OLD STRUCTURED table"), 2);
    EXPECT_EQ(Occurrences(s.output, " *** PLEASE use scripts to convert this OLD structured table to a NEW one ***"), 1);
    EXPECT_EQ(Value("select count(*) from all_tab_columns where table_name = 'OLD_OPERATORS' and column_name = "
                    "'NAME_20'"),
              "0");
    EXPECT_EQ(Value("select count(*) from all_tab_columns where table_name = 'OLD_OPERATORS' and column_name = "
                    "'MAP_NAME'"),
              "1");
}

} // namespace

} // namespace xutest
