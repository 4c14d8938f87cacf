// The field family's kinds (field, fpool, fsand, fres, fplay, fprd) on the
// fixture database: byte layouts, what each column takes from its table,
// the field's barrels of oil equivalent, missing values and cut texts.
#include "kinds_env.h"

#include "KvRepDbFieldKinds.h"

#include <cmath>
#include <cstring>
#include <map>

namespace reptest {
namespace {

TEST(FieldRecords, KeepTheirByteLayouts)
{
    struct Case
    {
        const char* key;
        int size, columns;
        std::vector<std::pair<int, LayoutColumn>> spots; // column index and what it is
    };
    const Case cases[] = {
        {"field",
         992,
         83,
         {{0, {"Field Name", 0, 31, 0}},
          {1, {"Field Code", 32, 4, 8}},
          {2, {"Status", 36, 16, 0}},
          {3, {"Classification", 52, 31, 0}},
          {4, {"Hydrocarbon Type", 83, 2, 0}},
          {5, {"Field Structure", 85, 26, 0}},
          {12, {"Water Depth", 264, 8, 4}},
          {20, {"Discovered Gas (MCF)", 328, 8, 5}},
          {40, {"Dominant Reservoir Type", 509, 26, 0}},
          {49, {"Proportion Oil", 600, 8, 10}},
          {81, {"Gas Reservoirs' Recoverable BOE (BOE)", 880, 8, 5}},
          {82, {"Dataset", 888, 100, 0}}}},
        {"fpool",
         648,
         68,
         {{0, {"Pool Name", 0, 16, 0}},
          {1, {"Play Name", 16, 16, 0}},
          {2, {"Field Name", 32, 30, 0}},
          {3, {"Discovery Date", 62, 11, 11}},
          {5, {"Discovery Well ID", 84, 21, 0}},
          {12, {"Proved Remaining Gas (MCF)", 160, 8, 5}},
          {40, {"Initial Pressure", 424, 8, 4}},
          {67, {"Count Of Sands In The Pool", 640, 8, 4}}}},
        {"fsand",
         696,
         71,
         {{0, {"Sand Name", 0, 31, 0}},
          {1, {"Play Name", 31, 16, 0}},
          {2, {"Pool name", 47, 16, 0}},
          {3, {"Field name", 63, 31, 0}},
          {4, {"Sand", 94, 11, 0}},
          {20, {"First Prod Date", 248, 11, 11}},
          {42, {"Average Permeability", 464, 8, 4}},
          {70, {"Count Of Total Reservoirs", 688, 8, 4}}}},
        {"fres",
         720,
         71,
         {{0, {"Res Name", 0, 21, 0}},
          {1, {"Res Code", 24, 4, 8}},
          {2, {"Play Name", 28, 16, 0}},
          {3, {"Field Name", 44, 31, 0}},
          {4, {"Sand Name", 75, 31, 0}},
          {5, {"Discovery Year", 108, 4, 8}},
          {12, {"Drive Mech", 198, 21, 0}},
          {42, {"Producing Gor Date", 456, 11, 11}},
          {70, {"Avg Well Depth", 712, 8, 4}}}},
        {"fplay",
         192,
         15,
         {{0, {"Play Name", 0, 16, 0}},
          {1, {"Play Code", 16, 4, 8}},
          {4, {"System", 47, 13, 0}},
          {14, {"Average Daily Water Prod (BBLS)", 184, 8, 5}}}},
        {"fprd",
         80,
         8,
         {{0, {"Field Name", 0, 21, 0}},
          {1, {"Report Year", 24, 4, 8}},
          {2, {"Orig Oil Reserves(BBLS)", 32, 8, 5}},
          {7, {"Rem Gas Reserves(MCF)", 72, 8, 5}}}},
    };
    for (const Case& c : cases) {
        ExpectSpots(c.key, c.size, c.columns, c.spots);
        const KvDataFmt f = FormatOf(c.key);
        for (int i = 0; i < f.numCols; ++i)
            EXPECT_EQ(f.colWidth[i], 100);
    }
}

TEST(FieldRecords, ShowTheirDefaultColumns)
{
    struct Case
    {
        const char* key;
        std::vector<int> visible;
        int left, right;
    };
    const Case cases[] = {
        {"field", {0, 2, 6, 8, 9, 10, 11, 12}, 100, 800}, {"fpool", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 100, 800},
        {"fsand", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 100, 800}, {"fres", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 100, 800},
        {"fplay", {0, 2, 3, 4, 5, 6, 7, 8}, 100, 800},    {"fprd", {0, 1, 2, 3, 4, 5, 6, 7}, 140, 940},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const KvDataFmt f = FormatOf(c.key);
        EXPECT_EQ(VisibleColumns(f), c.visible);
        EXPECT_EQ(f.windowRect[0], c.left);
        EXPECT_EQ(f.windowRect[2], c.right);
        EXPECT_EQ(SortColumns(f), std::vector<int>{0});
    }
}

TEST(FieldRecords, BoeCountsSixMcfToTheBarrel)
{
    struct Case
    {
        double oil, gas, boe;
    };
    for (const Case& c : {Case{1000, 600, 1100}, Case{1000, -1, 1000}, Case{-1, 600, 100}, Case{-1, -1, -1},
                          Case{0, 0, 0}, Case{-1.00000005, 60, 10}, Case{-0.9999, 0, -0.9999}})
        EXPECT_DOUBLE_EQ(ComputeBoe(c.oil, c.gas), c.boe) << c.oil << " " << c.gas;
}

class FieldKinds : public KindsTest
{
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // the rows go into GULF_MEXICO once per service: the links' sub-selects name its tables
        static bool filled[2] = {false, false};
        bool& done = filled[GetParam() == Backend::Server ? 1 : 0];
        if (done)
            return;
        done = true;
        Sql({"insert into GULF_MEXICO_FIELD_HDR (FIELD_NAME, FIELD_CODE, STATUS, CLASIFICATION, DISCOVERY_DATE, "
             "PROVED_REC_OIL, PROVED_REC_GAS, PROVED_REM_OIL, UNPROVED_REC_GAS, TOTAL_OIL_PROD, TOTAL_GAS_PROD, "
             "AVG_DAILY_OIL_PROD, AVG_DAILY_GAS_PROD, WATER_DEPTH, INITIAL_PREASURE, PROPORTION_OIL, FIELD_ALIAS) "
             "values ('EI 330 FIELD', 330.7, 'PRODUCING', 'MAJOR', to_date('05/01/1971','mm/dd/yyyy'), 1000, 600, "
             "1000, 600, 0, 0, -1.00000005, 60, 245.5, 4321, .25, 'EI330')",
             "insert into GULF_MEXICO_FIELD_HDR (FIELD_NAME, STATUS) values ('ALPHA', null)",
             "insert into GULF_MEXICO_FIELD_HDR (FIELD_NAME, STATUS) values ('BRAVO', 'EXPIRED')",
             "insert into GULF_MEXICO_POOL_HDR (POOL_NAME, PLAY_NAME, FIELD_NAME, WATER_DEPTH, NUM_SANDS) values "
             "('POOL A', 'PLAY X', 'EI 330 FIELD', 200, 3)",
             "insert into GULF_MEXICO_POOL_HDR (POOL_NAME, PLAY_NAME, FIELD_NAME) values ('POOL B', 'PLAY Y', "
             "'ALPHA')",
             "insert into GULF_MEXICO_SANDS_HDR (SAND_NAME, PLAY_NAME, POOL_NAME, FIELD_NAME, SAND, "
             "AVG_PERMEABILITY) values ('SAND A', 'PLAY X', 'POOL A', 'EI 330 FIELD', 'A', 150)",
             "insert into GULF_MEXICO_SANDS_HDR (SAND_NAME, PLAY_NAME, POOL_NAME, FIELD_NAME) values ('SAND B', "
             "'PLAY Y', 'POOL B', 'ALPHA')",
             "insert into GULF_MEXICO_RES_HDR (RES_NAME, RES_CODE, PLAY_NAME, FIELD_NAME, SAND_NAME, "
             "DISCOVERY_YEAR, OIL_ACRE_FEET_VOLUMN, GAS_PROUDCTION_RATIO, PRODUCING_GOR_DATE) values ('RES 1', 5, "
             "'PLAY X', 'EI 330 FIELD', 'SAND A', 1975.7, 12000, 0.4, to_date('07/04/1990','mm/dd/yyyy'))",
             "insert into GULF_MEXICO_RES_HDR (RES_NAME, PLAY_NAME, FIELD_NAME, SAND_NAME) values ('RES 2', "
             "'PLAY Y', 'ALPHA', 'SAND B')",
             "insert into GULF_MEXICO_PLAY_HDR (PLAY_NAME, PLAY_CODE, REGION, SYSTEM, TOTAL_OIL_PROD) values "
             "('PLAY X', 7, 'GULF', 'TERTIARY', 5000)",
             "insert into GULF_MEXICO_PLAY_HDR (PLAY_NAME) values ('PLAY Y')",
             "insert into GULF_MEXICO_FIELD_PROD values ('EI 330 FIELD', 2003, 1000, 600, 400, 200, 600, 400)",
             "insert into GULF_MEXICO_FIELD_PROD values ('A FIELD NAME OF 26 CHARS', null, null, 10, null, 5, "
             "null, null)"});
    }
};

TEST_P(FieldKinds, FieldsTakeTheirHeaderAndComputeTheirBoe)
{
    ASSERT_EQ(Fetch("field", "FIELD_NAME in ('EI 330 FIELD', 'ALPHA')"),
              Count("select count(*) from GULF_MEXICO_FIELD_HDR where FIELD_NAME in ('EI 330 FIELD', 'ALPHA')"));
    std::map<std::string, const KvRepFieldRecord*> fields;
    for (const KvRepFieldRecord* r : All<KvRepFieldRecord>())
        fields[r->fieldName] = r;
    const KvRepFieldRecord& ei = *fields.at("EI 330 FIELD");
    EXPECT_EQ(ei.fieldCode, 330) << "truncated toward zero";
    EXPECT_STREQ(ei.status, "PRODUCING");
    EXPECT_STREQ(ei.clasification, "MAJOR");
    EXPECT_STREQ(ei.discoveryDate, "05/01/1971");
    EXPECT_STREQ(ei.lastResDiscDate, " ");
    EXPECT_EQ(ei.waterDepth, 245.5);
    EXPECT_EQ(ei.initialPreasure, 4321);
    EXPECT_EQ(ei.proportionOil, .25);
    EXPECT_STREQ(ei.fieldAlias, "EI330");
    EXPECT_STREQ(ei.dataset, "GULF_MEXICO");
    // the worked examples of the barrels of oil equivalent
    EXPECT_EQ(ei.provedRecBoe, 1100);
    EXPECT_EQ(ei.provedRemBoe, 1000);
    EXPECT_EQ(ei.unprovedRecBoe, 100);
    EXPECT_EQ(ei.discoveredBoe, -1);
    EXPECT_EQ(ei.totalProdBoe, 0);
    EXPECT_DOUBLE_EQ(ei.avgDailyProdBoe, 10);
    const KvRepFieldRecord& alpha = *fields.at("ALPHA");
    EXPECT_EQ(alpha.fieldCode, -1);
    EXPECT_STREQ(alpha.status, " ");
    EXPECT_EQ(alpha.waterDepth, -1);
    EXPECT_EQ(alpha.inPlaceBoe, -1);
    EXPECT_EQ(m_sink.Progresses().back(), "Getting Field Data[1]");
    // a dataset named without its owner keeps its whole name
    ASSERT_EQ(Fetch("field", "FIELD_NAME = 'BRAVO'", "GULF_MEXICO"), 1);
    EXPECT_STREQ(At<KvRepFieldRecord>(0).dataset, "GULF_MEXICO");
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(FieldKinds, PoolsSandsReservoirsPlaysAndProductionAsTheirTablesHoldThem)
{
    ASSERT_EQ(Fetch("fpool", "POOL_NAME like 'POOL%'"),
              Count("select count(*) from GULF_MEXICO_POOL_HDR where POOL_NAME like 'POOL%'"));
    for (const KvRepPoolRecord* r : All<KvRepPoolRecord>()) {
        if (std::strcmp(r->poolName, "POOL B") == 0) {
            // the pool's texts without a value show -1, the sand's a blank
            EXPECT_STREQ(r->discoveryWellId, "-1");
            EXPECT_STREQ(r->geologicalAge, "-1");
            EXPECT_STREQ(r->provedStatus, "-") << "-1 cut to the field's one character";
            EXPECT_STREQ(r->dominantResDrive, "-1");
            EXPECT_STREQ(r->discoveryDate, " ");
            EXPECT_EQ(r->waterDepth, -1);
        } else {
            EXPECT_STREQ(r->fieldName, "EI 330 FIELD");
            EXPECT_EQ(r->waterDepth, 200);
            EXPECT_EQ(r->numSands, 3);
        }
    }
    ASSERT_EQ(Fetch("fsand", "SAND_NAME like 'SAND%'"), 2);
    for (const KvRepSandRecord* r : All<KvRepSandRecord>()) {
        if (std::strcmp(r->sandName, "SAND B") == 0) {
            EXPECT_STREQ(r->discoveryWellId, " ");
            EXPECT_STREQ(r->sand, " ");
        } else {
            EXPECT_STREQ(r->sand, "A");
            EXPECT_STREQ(r->poolName, "POOL A");
            EXPECT_EQ(r->avgPermeability, 150);
        }
    }
    ASSERT_EQ(Fetch("fres", "RES_NAME like 'RES%'"), 2);
    for (const KvRepReservoirRecord* r : All<KvRepReservoirRecord>()) {
        if (std::strcmp(r->resName, "RES 1") == 0) {
            EXPECT_EQ(r->resCode, 5);
            EXPECT_EQ(r->discoveryYear, 1975);
            EXPECT_EQ(r->oilAcreFeetVolumn, 12000);
            EXPECT_EQ(r->gasProudctionRatio, 0.4);
            EXPECT_STREQ(r->producingGorDate, "07/04/1990");
            EXPECT_STREQ(r->sandName, "SAND A");
        } else {
            EXPECT_EQ(r->discoveryYear, -1);
            EXPECT_STREQ(r->initialPressureDate, " ");
        }
    }
    ASSERT_EQ(Fetch("fplay", "PLAY_NAME like 'PLAY%'"), 2);
    for (const KvRepPlayRecord* r : All<KvRepPlayRecord>())
        if (std::strcmp(r->playName, "PLAY X") == 0) {
            EXPECT_EQ(r->playCode, 7);
            EXPECT_STREQ(r->system, "TERTIARY");
            EXPECT_EQ(r->totalOilProd, 5000);
            EXPECT_EQ(r->totalGasProd, -1);
        }
    ASSERT_EQ(Fetch("fprd", "1 = 1"), Count("select count(*) from GULF_MEXICO_FIELD_PROD"));
    for (const KvRepFieldProdRecord* r : All<KvRepFieldProdRecord>()) {
        if (r->reportYear == 2003) {
            EXPECT_EQ(r->remOilReserves, 600);
            EXPECT_EQ(r->cumGasProd, 200);
        } else if (std::strncmp(r->fieldName, "A FIELD", 7) == 0) {
            EXPECT_STREQ(r->fieldName, "A FIELD NAME OF 26 C") << "cut to 20 characters";
            EXPECT_EQ(r->reportYear, -1);
            // nothing derived from the others
            EXPECT_EQ(r->remGasReserves, -1);
            EXPECT_EQ(r->origGasReserves, 10);
        }
    }
    EXPECT_EQ(m_sink.Progresses().back().rfind("Getting Field Production Data[", 0), 0u);
    EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
}

TEST_P(FieldKinds, ADatasetWithoutTheTablesGivesAnEmptyTabAndNoClauseAnError)
{
    for (const char* key : {"field", "fpool", "fsand", "fres", "fplay", "fprd"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Fetch(key, "1 = 1", "TAMBRIN.NOLEASE"), 0);
        EXPECT_TRUE(m_sink.Texts().empty()) << m_sink.Texts().front();
    }
    EXPECT_NE(LogText().find("NOLEASE_PLAY_HDR"), std::string::npos);
    // no clause: the where clause is empty and the database says so
    EXPECT_EQ(Fetch("fprd", ""), 0);
    ASSERT_EQ(m_sink.Texts().size(), 1u);
    EXPECT_NE(m_sink.Texts().front().find("ORA-"), std::string::npos) << m_sink.Texts().front();
}

INSTANTIATE_TEST_SUITE_P(Backends, FieldKinds, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
