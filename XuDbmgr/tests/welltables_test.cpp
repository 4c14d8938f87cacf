// Reads and writes of a dataset's well tables through the well record, in
// the process's embedded-SQL connection to a demo database.
#include "xudbmgr_fixture.h"

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "load_wells_p.h"

#include <cmath>
#include <cstring>
#include <span>

namespace xutest {

namespace {

using xudbmgr::welldata;
using xudbmgr::wellcomp;

// On the demo database in a folder, or on the test server.
template <class Base>
class WellTableAccessOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_EQ(OraLogon("TAMBRIN", "tambrin", "DEMO"), 1);
        xudbmgr::wellstations = {};
        m_console = std::tmpfile();
        xucommon::SetConsoleStreams(nullptr, m_console);
    }
    void TearDown() override
    {
        xucommon::SetConsoleStreams(nullptr, nullptr);
        if (m_console)
            std::fclose(m_console);
        xudbmgr::wellstations = {};
        kvora::esql::DefaultContext().Rollback(true);
        Base::TearDown();
    }

    std::string Console()
    {
        std::string text;
        std::rewind(m_console);
        for (int c; (c = std::fgetc(m_console)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }

    void Exec(const std::string& sql)
    {
        kvora::esql::Context& ctx = kvora::esql::DefaultContext();
        ctx.ExecuteImmediate(sql);
        ASSERT_GE(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage() << "\n" << sql;
    }

    // The dataset's header, location and offshore tables, empty.
    void CreateWellTables(const std::string& ds)
    {
        Exec("create table " + ds + "_WELL_HDR (refnum number not null, well_id varchar(20), well_type varchar(8), "
             "well_number varchar(10), operator_code number, mdepth number, tvd number, depth_unit varchar(1), "
             "status_date date, dizi_date date, spud_date date, entry_date date, revision_date date, location_ref "
             "varchar(2), rigoper varchar(15), source varchar(10), last_rev_by varchar(10), wellname varchar(30), "
             "rigname varchar(15), field_name varchar(30), field_type varchar(1))");
        Exec("create table " + ds + "_WELL_LOC (refnum number not null, priority number, surf_lat number, surf_long "
             "number, bott_lat number, bott_long number, location_type varchar(3), source varchar(10))");
        Exec("create table " + ds + "_WELL_OFFSHORE (refnum number, surf_area varchar(6), surf_block number, "
             "surf_bext varchar(3), surf_ns_offset number, surf_ns_text varchar(4), surf_ew_offset number, "
             "surf_ew_text varchar(4), bott_area varchar(6), bott_block number, bott_bext varchar(3), bott_ns_offset "
             "number, bott_ns_text varchar(4), bott_ew_offset number, bott_ew_text varchar(4), lease_number "
             "varchar(10), lease_type varchar(1), depth_unit varchar(1), water_depth number, drilling_elevation "
             "number, elevation_datum varchar(2), elevation_unit varchar(1))");
    }

    int Read(int mode, const std::string& dataset, const std::string& key = "", int order = 0, int index = 0,
             int* count = nullptr)
    {
        char k[21];
        std::snprintf(k, sizeof k, "%-20s", key.c_str());
        char d[13];
        std::snprintf(d, sizeof d, "%-12s", dataset.c_str());
        const int klen = 20, dlen = 12;
        int n = 0, status = 99;
        rd_welldata(&mode, k, &klen, d, &dlen, &order, &index, &n, &status);
        if (count)
            *count = n;
        return status;
    }

    // A complete offshore well in the record, ready to write.
    void FillWell(const std::string& api, const std::string& operatorName)
    {
        xudbmgr::ClearWellRecord(welldata);
        welldata.apinum = api;
        welldata.surfscc = "17719";
        welldata.bottscc = "17719";
        welldata.surfblk = 7;
        welldata.bottblk = 7;
        welldata.surflat = 28.5f;
        welldata.surflong = -89.5f;
        welldata.bottlat = 28.51f;
        welldata.bottlong = -89.49f;
        welldata.coname = operatorName;
        welldata.type = "oil";
        welldata.wellnum = "a1";
        welldata.mdepth = 12000;
        welldata.tvd = 11800;
        welldata.wdepth = 120;
        welldata.elev = 80;
        welldata.elevdf = 90;
        welldata.elevkb = 100;
        welldata.compdate = 19950102;
        welldata.entdate = 20200304;
        welldata.source = "HLV";
        wellcomp.loc_kind = 0;
        std::fill(std::begin(wellcomp.precise_coords), std::end(wellcomp.precise_coords), 0.0);
        wellcomp.elev_datum.Blank();
        wellcomp.well_status_date.Blank();
        wellcomp.location_ref = "FW";
        wellcomp.source_marker.Blank();
    }

    int Write(int& mode)
    {
        int status = 99;
        wr_welldata(&mode, &status);
        return status;
    }

    // Prepares the writes for dataset T1 (tables, table names, statements).
    void PrepareT1()
    {
        CreateWellTables("T1");
        Exec("create table T1_OPERATORS (code number not null, operator varchar(60), db_name varchar(25), "
             "map_name varchar(16), short_name varchar(12), owned_by_code number, entry_date date, revision_date "
             "date, source varchar(3), last_rev_by varchar(10))");
        ASSERT_EQ(Read(8, "T1"), 0) << Console();
        xudbmgr::ResetWellWriteStatements();
    }

    void Commit() { kvora::esql::DefaultContext().Commit(); }
    kvora::esql::Context& Sql() { return kvora::esql::DefaultContext(); }

    // A well whose later insert is refused (its offshore row collides with a
    // row already there) keeps no row in any table; the wells around it are
    // written.
    void ExpectARefusedOffshoreRowUndoesItsWell()
    {
        PrepareT1();
        Exec("create unique index T1_WELL_OFFSHORE_REFNUM on T1_WELL_OFFSHORE (refnum)");
        FillWell("608555555500", "FIRST OPERATOR");
        int mode = 0;
        ASSERT_EQ(Write(mode), 0) << Console();
        Exec("insert into T1_WELL_OFFSHORE (refnum, surf_area) values (2, 'TAKEN')");
        FillWell("608555555600", "REFUSED OPERATOR");
        mode = 0;
        EXPECT_EQ(Write(mode), -1);
        EXPECT_EQ(wellcomp.max_refnum, 1);
        const std::string console = Console();
        EXPECT_NE(console.find("        2   Refnum for Well_id ---> 608555555600"), std::string::npos) << console;
        EXPECT_NE(console.find(" --- FATAL ERROR Writing Well record     2 ---"), std::string::npos) << console;
        EXPECT_NE(console.find(" ORACLE error: code is "), std::string::npos) << console;
        // The refused well's refnum is free again: the next well takes it.
        Exec("delete from T1_WELL_OFFSHORE where refnum = 2");
        FillWell("608555555700", "THIRD OPERATOR");
        mode = 0;
        ASSERT_EQ(Write(mode), 0) << Console();
        Commit();
        EXPECT_EQ(this->Query("select refnum, well_id from T1_WELL_HDR order by refnum"),
                  (Rows{{"1", "608555555500"}, {"2", "608555555700"}}));
        EXPECT_EQ(this->Query("select refnum from T1_WELL_LOC order by refnum"), (Rows{{"1"}, {"2"}}));
        EXPECT_EQ(this->Query("select refnum, surf_area from T1_WELL_OFFSHORE order by refnum"),
                  (Rows{{"1", "17719"}, {"2", "17719"}}));
        EXPECT_EQ(this->Query("select operator from T1_OPERATORS order by code"),
                  (Rows{{"FIRST OPERATOR"}, {"THIRD OPERATOR"}}));
    }

    std::FILE* m_console = nullptr;
};

using WellTableAccess = WellTableAccessOn<DemoDatabase>;
using ServerWellTableAccess = WellTableAccessOn<ServerDemoDatabase>;

std::string Trimmed(std::string_view field)
{
    const std::size_t end = field.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(field.substr(0, end + 1));
}

TEST_F(WellTableAccess, TheTableCheckCreatesTheOnshoreTablesAndFindsTheSharedOperators)
{
    CreateWellTables("T1");
    EXPECT_EQ(Read(8, "t1"), 0) << Console();
    EXPECT_EQ(Value("select count(*) from user_objects where object_name in ('T1_WELL_ONSHORE', 'T1_WELL_ONSTEXAS')"),
              "2");
    EXPECT_EQ(Trimmed(wellcomp.well_tables[xudbmgr::kWellOperators].View()), "GULF_MEXICO_OPERATORS");
    EXPECT_EQ(Trimmed(wellcomp.well_tables[xudbmgr::kWellHdr].View()), "T1_WELL_HDR");
    EXPECT_EQ(wellcomp.max_refnum, 0);
    EXPECT_EQ(Read(8, "GULF_MEXICO"), 0);
    EXPECT_EQ(wellcomp.max_refnum, std::atoi(Value("select max(refnum) from GULF_MEXICO_WELL_HDR").c_str()));
    EXPECT_EQ(Trimmed(wellcomp.well_tables[xudbmgr::kWellOperators].View()), "GULF_MEXICO_OPERATORS");
    wellcomp.max_refnum = 42;
    EXPECT_EQ(Read(9, "GULF_MEXICO"), 0);
    EXPECT_EQ(wellcomp.max_refnum, 0);
    EXPECT_EQ(Trimmed(wellcomp.location_ref.View()), "FW");
}

TEST_F(WellTableAccess, MissingTablesAndBadPrefixesAreRefused)
{
    ASSERT_EQ(Read(8, "GULF_MEXICO"), 0) << Console();
    for (const char* prefix : {"A-B", "1ABC", "", "X' OR 'A'='A", "T1 T2", "NOSUCH"}) {
        std::rewind(m_console);
        EXPECT_EQ(Read(8, prefix), -1) << prefix;
        EXPECT_NE(Console().find(" ***** Error reading the well table : "), std::string::npos) << prefix;
        EXPECT_NE(Console().find(" ORACLE error: code is "), std::string::npos) << prefix;
        // A name that is no dataset never becomes a table name.
        if (std::string(prefix) != "NOSUCH") {
            EXPECT_EQ(Trimmed(wellcomp.well_tables[xudbmgr::kWellHdr].View()), "GULF_MEXICO_WELL_HDR") << prefix;
        }
    }
}

TEST_F(WellTableAccess, ANewWellIsInsertedWithANewOperator)
{
    PrepareT1();
    FillWell("608111111100", "Bayou % Oil_Co");
    int mode = 0;
    ASSERT_EQ(Write(mode), 0) << Console();
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(wellcomp.max_refnum, 1);
    EXPECT_EQ(wellcomp.well_refnum, 1);
    Commit();
    EXPECT_EQ(Query("select refnum, well_id, well_type, well_number, operator_code, mdepth, tvd, depth_unit, "
                    "status_date, to_char(dizi_date,'yyyymmdd'), spud_date, to_char(entry_date,'yyyymmdd'), "
                    "location_ref, source, last_rev_by from T1_WELL_HDR"),
              (Rows{{"1", "608111111100", "OIL", "A1", "1", "12000", "11800", "F", kNull, "19950102", kNull,
                     "20200304", "FW", "HLV", kNull}}));
    EXPECT_EQ(Query("select code, operator, db_name, map_name, short_name, owned_by_code, "
                    "to_char(entry_date,'yyyymmdd'), source from T1_OPERATORS"),
              (Rows{{"1", "BAYOU % OIL_CO", "BAYOU % OIL_CO", "BAYOU % OIL_CO", "BAYOU % OIL_", "0", "20200304",
                     "PDI"}}));
    EXPECT_EQ(Query("select priority, surf_lat, surf_long, bott_lat, location_type, source from T1_WELL_LOC"),
              (Rows{{"1", "28.5", "-89.5", "28.5100002288818", "OFF", kNull}}));
    EXPECT_EQ(Query("select surf_area, surf_block, bott_block, depth_unit, water_depth, drilling_elevation, "
                    "elevation_datum, elevation_unit, lease_type from T1_WELL_OFFSHORE"),
              (Rows{{"17719", "7", "7", "F", "120", "80", kNull, "F", kNull}}));
    EXPECT_EQ(Count("T1_WELL_ONSHORE"), 0);
    EXPECT_EQ(Count("T1_WELL_ONSTEXAS"), 0);

    // The same name finds its code; a name that the first one matches only
    // as a pattern is a new operator.
    FillWell("608111111200", "Bayou % Oil_Co");
    mode = 0;
    ASSERT_EQ(Write(mode), 0);
    FillWell("608111111300", "Bayou X OilZCo");
    mode = 0;
    ASSERT_EQ(Write(mode), 0);
    Commit();
    EXPECT_EQ(Query("select well_id, operator_code from T1_WELL_HDR order by refnum"),
              (Rows{{"608111111100", "1"}, {"608111111200", "1"}, {"608111111300", "2"}}));
}

TEST_F(WellTableAccess, ValuesThatStoreAsNullOrByDatum)
{
    PrepareT1();
    struct Case
    {
        const char* api;
        const char* datum;
        short wdepth;
        const char* statusDate;
        const char* source;
        const char* depthUnit;
        std::vector<std::string> row; // elevation, water depth, status date, source, depth unit, loc source
    };
    const std::vector<Case> cases = {
        {"608000000100", "DF", -1, "19990101", "SCO", "", {"90", kNull, "19990101", kNull, "F", kNull}},
        {"608000000200", "KB", 10, "1999", "MMS", "M", {"100", "10", kNull, "MMS", "M", "MMS"}},
        {"608000000300", "", 10, "00000000", "HLV", "F", {"80", "10", kNull, "HLV", "F", kNull}},
    };
    for (const Case& c : cases) {
        FillWell(c.api, "");
        wellcomp.loc_kind = 1; // kept: the status date is not cleared
        wellcomp.loc_kind_code = "OFF";
        wellcomp.elev_datum = c.datum;
        welldata.wdepth = c.wdepth;
        wellcomp.well_status_date = c.statusDate;
        welldata.source = c.source;
        welldata.depthu = c.depthUnit;
        int mode = 0;
        ASSERT_EQ(Write(mode), 0) << c.api;
    }
    Commit();
    const Rows rows = Query("select o.drilling_elevation, o.water_depth, to_char(h.status_date,'yyyymmdd'), "
                            "h.source, h.depth_unit, l.source from T1_WELL_HDR h, T1_WELL_OFFSHORE o, T1_WELL_LOC l "
                            "where o.refnum = h.refnum and l.refnum = h.refnum order by h.refnum");
    ASSERT_EQ(rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(rows[i], cases[i].row) << cases[i].api;
}

TEST_F(WellTableAccess, AnExistingWellIsUpdatedUnderItsRefnum)
{
    PrepareT1();
    FillWell("608222222200", "");
    int mode = 0;
    ASSERT_EQ(Write(mode), 0);
    Exec("insert into T1_WELL_LOC values (1, 2, 1, 1, 1, 1, 'OFF', null)");
    FillWell("608222222200", "");
    welldata.mdepth = 13000;
    welldata.surflat = 29.25f;
    mode = 0;
    ASSERT_EQ(Write(mode), 0);
    EXPECT_EQ(mode, 0);
    Commit();
    EXPECT_EQ(Query("select refnum, mdepth from T1_WELL_HDR"), (Rows{{"1", "13000"}}));
    // Every location row of the well, at priority 1.
    EXPECT_EQ(Query("select priority, surf_lat from T1_WELL_LOC"), (Rows{{"1", "29.25"}, {"1", "29.25"}}));
}

TEST_F(WellTableAccess, OnshoreWellsGetTheirTownshipsAndTexasWellsTheirAbstracts)
{
    PrepareT1();
    FillWell("170010012300", "");
    welldata.surfscc = "17001";
    welldata.surftr = "  12 N   5 W";
    welldata.botttr = "_12_5N__3_0W";
    for (char& c : std::span<char>(welldata.botttr.Data(), 12))
        c = c == '_' ? ' ' : c;
    welldata.surfsurvn = 160;
    int mode = 0;
    ASSERT_EQ(Write(mode), 0) << Console();
    EXPECT_EQ(Trimmed(wellcomp.loc_kind_code.View()), "ONS");
    FillWell("420390012300", "");
    welldata.surfscc = "42039";
    welldata.surfabstn = 345;
    welldata.bottabstn = 346;
    mode = 0;
    ASSERT_EQ(Write(mode), 0) << Console();
    EXPECT_EQ(Trimmed(wellcomp.loc_kind_code.View()), "OST");
    Commit();
    EXPECT_EQ(Query("select surf_twn_num, surf_twn_ns, surf_rge_num, surf_rge_ew, bott_twn_num, bott_twn_ns, "
                    "bott_rge_num, bott_rge_ew, surf_section, meridian_code, surf_ew_dir, surf_ns_offset from "
                    "T1_WELL_ONSHORE"),
              (Rows{{"12", "N", "5", "W", "12", "N", "3", "W", "160", "   ", kNull, "0"}}));
    EXPECT_EQ(Query("select surf_abstract, bott_abstract, rail_dist, surf_twn_num from T1_WELL_ONSTEXAS"),
              (Rows{{"345", "346", kNull, "0"}}));
    EXPECT_EQ(Query("select location_type from T1_WELL_LOC order by refnum"), (Rows{{"ONS"}, {"OST"}}));
}

// A well whose write fails leaves nothing of itself; the well written
// before it in the same transaction stays.
TEST_F(WellTableAccess, AFailedWriteUndoesOnlyItsOwnWell)
{
    PrepareT1();
    FillWell("608333333300", "FIRST OPERATOR");
    int mode = 0;
    ASSERT_EQ(Write(mode), 0);
    kvora::esql::DefaultContext().Commit();
    Sqlite("tambrin.db", "CREATE TRIGGER xu_fail BEFORE INSERT ON T1_WELL_OFFSHORE WHEN NEW.refnum = 3 BEGIN SELECT "
                         "RAISE(ABORT, 'refused'); END");
    FillWell("608333333400", "SECOND OPERATOR");
    mode = 0;
    ASSERT_EQ(Write(mode), 0);
    FillWell("608333333500", "THIRD OPERATOR");
    mode = 0;
    EXPECT_EQ(Write(mode), -1);
    EXPECT_EQ(wellcomp.max_refnum, 2);
    const std::string console = Console();
    EXPECT_NE(console.find(" ERROR found while processing well = "), std::string::npos);
    EXPECT_NE(console.find("        3   Refnum for Well_id ---> 608333333500"), std::string::npos) << console;
    EXPECT_NE(console.find(" --- FATAL ERROR Writing Well record     3 ---"), std::string::npos) << console;
    EXPECT_NE(console.find(" ---------- Please report this error. ----------"), std::string::npos);
    Commit();
    EXPECT_EQ(Query("select well_id from T1_WELL_HDR order by refnum"), (Rows{{"608333333300"}, {"608333333400"}}));
    EXPECT_EQ(Count("T1_WELL_LOC"), 2);
    EXPECT_EQ(Count("T1_WELL_OFFSHORE"), 2);
    EXPECT_EQ(Query("select operator from T1_OPERATORS order by code"), (Rows{{"FIRST OPERATOR"}, {"SECOND OPERATOR"}}));
}

TEST_F(WellTableAccess, ARefusedLaterInsertUndoesItsWell)
{
    ExpectARefusedOffshoreRowUndoesItsWell();
}

TEST_F(ServerWellTableAccess, ARefusedLaterInsertUndoesItsWell)
{
    ExpectARefusedOffshoreRowUndoesItsWell();
}

// An operator added by work that was undone (a failed well, a rollback) is
// added again by the next well that names it.
TEST_F(WellTableAccess, AnUndoneOperatorIsAddedAgain)
{
    PrepareT1();
    Sqlite("tambrin.db", "CREATE TRIGGER xu_fail BEFORE INSERT ON T1_WELL_HDR WHEN NEW.well_id = '608444444400' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    FillWell("608444444400", "UNDONE OPERATOR");
    int mode = 0;
    ASSERT_EQ(Write(mode), -1);
    FillWell("608444444500", "UNDONE OPERATOR");
    mode = 0;
    ASSERT_EQ(Write(mode), 0) << Console();
    Commit();
    FillWell("608444444600", "ROLLED BACK OPERATOR");
    mode = 0;
    ASSERT_EQ(Write(mode), 0);
    Sql().Rollback();
    FillWell("608444444700", "ROLLED BACK OPERATOR");
    mode = 0;
    ASSERT_EQ(Write(mode), 0);
    Commit();
    EXPECT_EQ(Query("select h.well_id, o.operator from T1_WELL_HDR h, T1_OPERATORS o where o.code = "
                    "h.operator_code order by h.refnum"),
              (Rows{{"608444444500", "UNDONE OPERATOR"}, {"608444444700", "ROLLED BACK OPERATOR"}}));
}

TEST_F(WellTableAccess, QueriesFetchInBatchesOfOneHundred)
{
    const long rows = std::atol(Value("select count(*) from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l where "
                                      "l.refnum = h.refnum").c_str());
    ASSERT_GT(rows, 200);
    int count = 0;
    long total = 0;
    int status = Read(2, "GULF_MEXICO", "", 1, 0, &count);
    while (status == 0) {
        EXPECT_LE(count, 100);
        total += count;
        if (count < 100)
            break;
        status = Read(1, "GULF_MEXICO", "", 0, 0, &count);
    }
    EXPECT_EQ(total, rows);
    EXPECT_EQ(Read(1, "GULF_MEXICO", "", 0, 0, &count), -3);
    EXPECT_EQ(count, 0);
    for (int order : {2, 3, 4})
        EXPECT_EQ(Read(2, "GULF_MEXICO", "", order, 0, &count), 0) << "order " << order;
}

TEST_F(WellTableAccess, AKeyFindsTheWellsItBegins)
{
    const std::string api = Value("select min(well_id) from GULF_MEXICO_WELL_HDR where well_id like '17719%'");
    const std::string expected = Value("select count(*) from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l where "
                                       "l.refnum = h.refnum and h.well_id like '17719%'");
    int count = 0;
    ASSERT_EQ(Read(4, "GULF_MEXICO", "17719", 1, 0, &count), 0);
    EXPECT_EQ(std::to_string(count), expected);
    ASSERT_EQ(Read(7, "GULF_MEXICO", "", 0, 1), 0);
    EXPECT_EQ(Trimmed(welldata.apinum.View()), api);
    EXPECT_EQ(Trimmed(welldata.act.View()), "a");
    EXPECT_EQ(Trimmed(welldata.loflag.View()), "o");
    const Rows r = Query("select h.refnum, h.mdepth, o.surf_block, l.surf_lat, o.elevation_datum from "
                         "GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_OFFSHORE o where h.well_id "
                         "= '" + api + "' and l.refnum = h.refnum and o.refnum = h.refnum");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::to_string(wellcomp.well_refnum), r[0][0]);
    EXPECT_EQ(std::to_string(welldata.mdepth), r[0][1]);
    EXPECT_EQ(std::to_string(welldata.surfblk), r[0][2]);
    EXPECT_NEAR(wellcomp.precise_coords[1], std::atof(r[0][3].c_str()), 1e-9);
    EXPECT_EQ(Trimmed(wellcomp.elev_datum.View()), r[0][4] == kNull ? "KB" : r[0][4]);

    // Index 101 changes nothing.
    welldata.mdepth = -1;
    ASSERT_EQ(Read(7, "GULF_MEXICO", "", 0, 101), 0);
    EXPECT_EQ(welldata.mdepth, -1);
}

TEST_F(WellTableAccess, OnshoreRowsGiveTheTownshipAndRangeText)
{
    const Rows ons = Query("select h.well_id, o.surf_twn_num, o.surf_twn_ns, o.surf_rge_num, o.surf_rge_ew from "
                           "GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_ONSHORE o where o.refnum = h.refnum");
    ASSERT_FALSE(ons.empty());
    for (const Row& r : ons) {
        int count = 0;
        ASSERT_EQ(Read(4, "GULF_MEXICO", r[0], 0, 0, &count), 0);
        ASSERT_EQ(Read(7, "GULF_MEXICO", "", 0, 1), 0);
        // Whole part right-aligned in three columns, a blank, the tenths
        // digit and the letter, for the township and then the range.
        const auto part = [](const std::string& number, const std::string& letter) {
            const double v = std::atof(number.c_str());
            char buf[48];
            std::snprintf(buf, sizeof buf, "%3ld %ld%s", std::lround(v * 10) / 10, std::lround(v * 10) % 10,
                          letter.c_str());
            return std::string(buf);
        };
        EXPECT_EQ(std::string(welldata.surftr.View()), part(r[1], r[2]) + part(r[3], r[4])) << r[0];
    }
}

TEST_F(WellTableAccess, WellAssignCopiesTheRecordBothWays)
{
    char api[20], ext[2], name[40], tr[12];
    std::memcpy(api, "4200112345678901XXXX", 20);
    std::memcpy(ext, "ab", 2);
    std::memset(name, 'N', sizeof name);
    std::memcpy(tr, " 1 N 2 E    ", 12);
    float lon = -90.5f;
    short block = 77;
    int md = 15000;
    int mode = 1;
    char empty[1] = {' '};
    well_assign(api, 20, empty, 1, empty, 1, &lon, &lon, &lon, &lon, &block, ext, 2, empty, 1, empty, 1, empty, 1,
                &md, &md, tr, 12, &md, empty, 1, &md, empty, 1, &block, ext, 2, empty, 1, empty, 1, empty, 1, &md, &md,
                tr, 12, &md, empty, 1, &md, empty, 1, empty, 1, empty, 1, name, 40, empty, 1, empty, 1, name, 40, name,
                40, &block, &block, empty, 1, empty, 1, empty, 1, empty, 1, &md, &md, &md, &md, &md, &md, &block,
                &block, &block, &block, &md, &md, &md, &md, empty, 1, empty, 1, name, 40, empty, 1, empty, 1, empty, 1,
                empty, 1, empty, 1, empty, 1, &mode);
    EXPECT_EQ(std::string(welldata.apinum.View()), "42001123456789");
    EXPECT_EQ(std::string(welldata.surfext.View()), "ab ");
    EXPECT_EQ(std::string(welldata.leasename.View()), std::string(30, 'N'));
    EXPECT_EQ(welldata.surfblk, 77);
    EXPECT_EQ(welldata.mdepth, 15000);
    EXPECT_FLOAT_EQ(welldata.bottlong, -90.5f);

    char apiOut[16], extOut[5];
    welldata.surfext = "xy";
    mode = 2;
    well_assign(apiOut, 16, empty, 1, empty, 1, &lon, &lon, &lon, &lon, &block, extOut, 5, empty, 1, empty, 1, empty,
                1, &md, &md, tr, 12, &md, empty, 1, &md, empty, 1, &block, extOut, 5, empty, 1, empty, 1, empty, 1, &md,
                &md, tr, 12, &md, empty, 1, &md, empty, 1, empty, 1, empty, 1, name, 40, empty, 1, empty, 1, name, 40,
                name, 40, &block, &block, empty, 1, empty, 1, empty, 1, empty, 1, &md, &md, &md, &md, &md, &md, &block,
                &block, &block, &block, &md, &md, &md, &md, empty, 1, empty, 1, name, 40, empty, 1, empty, 1, empty, 1,
                empty, 1, empty, 1, empty, 1, &mode);
    EXPECT_EQ(std::string(apiOut, 16), "42001123456789  ");
    // The bottom extension is copied last: its upper-cased text is left.
    EXPECT_EQ(std::string(extOut, 5), "AB   ");
}

// The stations a PI record leaves for the well loader: one header row and
// one row per station under the directional counter, with the policy for
// wells already in the tables.
TEST_F(WellTableAccess, DirectionalStationsOfTheWellLoader)
{
    Exec("create table T1_WDIR_HDR (refnum number not null, well_id varchar2(20), entry_date date, rev_date date, "
         "last_rev_by varchar2(10), constraint pk_t1_wdir_hdr primary key (refnum))");
    Exec("create table T1_WDIR_SURV (refnum number not null, mdepth number(5,0), tvd number(8,2), inc_ang "
         "number(6,2), azimuth number(6,2), xoffset number(8,2), yoffset number(8,2), corr_azi number(6,2), "
         "constraint fk_t1_wdir_surv foreign key (refnum) references T1_WDIR_HDR (refnum) on delete cascade)");
    xudbmgr::WellStations& st = xudbmgr::wellstations;
    st.count = 2;
    st.station[0] = xudbmgr::WellStation(); // not what an earlier reader left
    st.station[0].api = "42001234560000";
    st.station[0].md = 1000;
    st.station[0].tvd = 999.5f;
    st.station[0].inclination = 2;
    st.station[0].azimuth = 360;
    st.station[1] = st.station[0];
    st.station[1].md = 2000;
    st.station[1].azimuth = 12.5f;
    st.station[1].ewOffset = 15;
    st.station[1].nsOffset = -3.25f;

    xudbmgr::wells::Pass p;
    p.dirHdr = "t1_wdir_hdr";
    p.dirSurv = "t1_wdir_surv";
    p.dirRefnum = 5;
    xudbmgr::wells::DirectionalRows(p);
    Commit();
    EXPECT_EQ(p.counters.directional, 3);
    EXPECT_EQ(Query("select refnum, well_id, last_rev_by, rev_date - entry_date from T1_WDIR_HDR"),
              (Rows{{"5", "42001234560000", "DBMGR", "0"}}));
    EXPECT_EQ(Query("select refnum, mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi from T1_WDIR_SURV "
                    "order by mdepth"),
              (Rows{{"5", "1000", "999.5", "2", "0", "0", "0", "0"}, {"5", "2000", "999.5", "2", "12.5", "15", "-3.25", "12.5"}}));

    // With the existing-survey check armed: policy 1 skips the well, 2
    // replaces its rows.
    Sql().Prepare("XU_DIR_EXISTS", "select well_id from t1_wdir_hdr where well_id = :c1 ");
    p.dirCheckArmed = true;
    p.dirRefnum = 6;
    p.policy = 1;
    xudbmgr::wells::DirectionalRows(p);
    EXPECT_NE(Console().find(" . . . Existing Directional Well, skipping API Number : 42001234560000"),
              std::string::npos);
    EXPECT_EQ(Query("select refnum from T1_WDIR_HDR"), (Rows{{"5"}}));
    p.policy = 2;
    xudbmgr::wells::DirectionalRows(p);
    Commit();
    EXPECT_EQ(Query("select refnum from T1_WDIR_HDR"), (Rows{{"6"}}));
    EXPECT_EQ(Query("select distinct refnum from T1_WDIR_SURV"), (Rows{{"6"}}));
}

// A field of known width binds the value its trimmed text does: ASCII
// copied whole and ended where the text ends, other text read as
// Windows-1252 unless it is UTF-8, cut to the variable's whole characters.
template <std::size_t N, std::size_t W>
void ExpectFieldBoundAsItsText()
{
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<std::string> texts;
    for (std::size_t length = 0; length <= N; ++length) {
        const std::string text = letters.substr(0, length);
        // After the text blanks, NULs, or both in turn.
        for (const std::string& tail : {std::string(" "), std::string(1, '\0'), std::string(" \0", 2)}) {
            std::string t = text;
            while (t.size() < N)
                t.push_back(tail[t.size() % tail.size()]);
            texts.push_back(t);
        }
        if (length == 0)
            continue;
        // Its last character beyond ASCII: Windows-1252, or UTF-8 of two or
        // three bytes (cut where the field ends).
        for (const char* high : {"\xe9", "\xc3\xa9", "\xe2\x82\xac"}) {
            std::string t = (text.substr(0, length - 1) + high).substr(0, N);
            t.resize(N, ' ');
            texts.push_back(t);
        }
        // A NUL inside it.
        std::string t = text + std::string(N - length, ' ');
        t[length / 2] = '\0';
        texts.push_back(t);
    }
    for (const std::string& text : texts) {
        const xforc::Char<N> field(text);
        xudbmgr::detail::TextVar<W> byText, byField;
        byText.ind = byField.ind = -1;
        byText.Set(xudbmgr::detail::TextView(field.View()));
        byField.SetField(field);
        EXPECT_EQ(std::string(byField.buf.data()), std::string(byText.buf.data())) << N << "/" << W << " '" << text << "'";
        EXPECT_EQ(byField.ind, 0);
    }
}

TEST(WellHostVariables, AFieldOfKnownWidthBindsTheValueOfItsText)
{
    ExpectFieldBoundAsItsText<1, 1>();
    ExpectFieldBoundAsItsText<2, 2>();
    ExpectFieldBoundAsItsText<3, 10>();
    ExpectFieldBoundAsItsText<4, 4>();
    ExpectFieldBoundAsItsText<5, 6>();
    ExpectFieldBoundAsItsText<6, 8>();
    ExpectFieldBoundAsItsText<8, 10>();
    ExpectFieldBoundAsItsText<10, 10>();
    ExpectFieldBoundAsItsText<12, 10>();
    ExpectFieldBoundAsItsText<14, 20>();
    ExpectFieldBoundAsItsText<15, 15>();
    ExpectFieldBoundAsItsText<25, 60>();
    ExpectFieldBoundAsItsText<30, 16>();
    ExpectFieldBoundAsItsText<30, 30>();

    // A variable of 16 characters holds 16 in UTF-8, however many bytes they take.
    xudbmgr::detail::TextVar<16> v;
    v.SetField(xforc::Char<30>("ABCDEFGHIJKLMNO\xc3\xa9"));
    EXPECT_EQ(std::string(v.buf.data()), "ABCDEFGHIJKLMNO\xc3\xa9");
    v.SetField(xforc::Char<30>("ABCDEFGHIJKLMN\xc3\xa9\xe2\x82\xacX"));
    EXPECT_EQ(std::string(v.buf.data()), "ABCDEFGHIJKLMN\xc3\xa9\xe2\x82\xac");
    v.SetField(xforc::Char<30>(std::string(20, '\xc9')));
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "\xc3\x89";
    EXPECT_EQ(std::string(v.buf.data()), sixteen);
    v.SetField(xforc::Char<30>("caf\xe9"));
    EXPECT_EQ(std::string(v.buf.data()), "caf\xc3\xa9");
    v.SetField(xforc::Char<12>("  A1  "));
    EXPECT_EQ(std::string(v.buf.data()), "  A1");
}

} // namespace

} // namespace xutest
