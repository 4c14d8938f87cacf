// The well-history, file-image, application-to-drill and pressure kinds on
// the demo database: which history sets each kind reads, the values of its
// records against the tables, the detail items tried in turn, the owners'
// image indexes, and the golden well description.
#include "wells_env.h"

#include "wells/KvRepColumns.h"
#include "wells/KvRepDbWbhp.h"
#include "wells/KvRepDbWeh.h"

#include <cmath>
#include <map>
#include <set>

namespace welltest {
namespace {

class WellDetails : public WellsTest
{
protected:
    // Wells of the global dataset that are in both history sets.
    std::vector<std::string> InBothSets(int most)
    {
        std::vector<std::string> ids;
        for (const auto& r : Query("select o.well_id from GOMDATA.OOSA_WEH_HDR o, GOMDATA.SCOUT_WEH_HDR s,"
                                   " TAMBRIN.GULF_MEXICO_WELL_OFFSHORE x, TAMBRIN.GULF_MEXICO_WELL_HDR h where"
                                   " o.well_id = s.well_id and h.well_id = o.well_id and x.refnum = h.refnum"
                                   " order by 1")) {
            if (static_cast<int>(ids.size()) < most)
                ids.push_back(r[0]);
        }
        return ids;
    }
};

// A well in SCOUT and OOSA: the first history set of the list that the
// kind reads gives its rows; weh_abhloc declines SCOUT; a lower-case name
// and a missing detail list give nothing.
TEST_P(WellDetails, HistoryKindsReadTheirSetsInListOrder)
{
    const std::vector<std::string> ids = InBothSets(3);
    ASSERT_EQ(ids.size(), 3u);
    const std::string clause = LinkClause("WELL_ID", ids);
    const auto remarks = [&](const Fetched& f) {
        std::multiset<std::string> r;
        for (int i = 0; i < f.count; ++i)
            r.insert(f.Text(i, "Remark"));
        return r;
    };
    const auto tableRemarks = [&](const std::string& set, const char* table, const char* extra) {
        std::multiset<std::string> r;
        for (const auto& row : Query("select nvl(t.remark, ' ') from " + set + "_WEH_HDR h, " + set + table +
                                     " t where h.refnum = t.refnum " + extra + " and h.well_id in (" + Quoted(ids) +
                                     ")"))
            r.insert(row[0]);
        return r;
    };
    const Fetched drlg = Fetch("weh_drlg", kMain + ";GOMDATA.SCOUT,GOMDATA.OOSA", clause);
    EXPECT_EQ(remarks(drlg), tableRemarks("GOMDATA.SCOUT", "_WEH_DRLG", ""));
    const Fetched drlgOosa = Fetch("weh_drlg", kMain + ";GOMDATA.OOSA,GOMDATA.SCOUT", clause);
    EXPECT_EQ(remarks(drlgOosa), tableRemarks("GOMDATA.OOSA", "_WEH_DRLG", ""));
    const Fetched abh = Fetch("weh_abhloc", kMain + ";GOMDATA.SCOUT,GOMDATA.OOSA", clause);
    EXPECT_EQ(remarks(abh), tableRemarks("GOMDATA.OOSA", "_WEH_ABHLOC", ""));
    EXPECT_GT(abh.count, 0);
    EXPECT_EQ(Fetch("weh_drlg", kMain + ";GOMDATA.oosa", clause).count, 0);
    EXPECT_EQ(Fetch("weh_drlg", kMain, clause).count, 0);
    EXPECT_EQ(Fetch("weh_abhloc", kMain + ";GOMDATA.SCOUT", clause).count, 0);
    // Proposed bottom hole and surface: the same columns, the two location types.
    const Fetched pbl = Fetch("weh_pbl", kMain + ";GOMDATA.SCOUT", clause);
    const Fetched psl = Fetch("weh_psl", kMain + ";GOMDATA.SCOUT", clause);
    EXPECT_EQ(remarks(pbl), tableRemarks("GOMDATA.SCOUT", "_WEH_SPBHLOC", "and t.loc_type = '04'"));
    EXPECT_EQ(remarks(psl), tableRemarks("GOMDATA.SCOUT", "_WEH_SPBHLOC", "and t.loc_type = '02'"));
    EXPECT_EQ(pbl.format.numCols, psl.format.numCols);
}

// The values of the history records against the tables: the location
// texts run together, the mud weight in tenths, the header joined to its
// maintenance row.
TEST_P(WellDetails, HistoryRecordsHoldTheTablesValues)
{
    const std::vector<std::string> ids = InBothSets(4);
    ASSERT_FALSE(ids.empty());
    const std::string clause = LinkClause("WELL_ID", ids);
    const Fetched pbl = Fetch("weh_pbl", kMain + ";GOMDATA.SCOUT", clause);
    ASSERT_GT(pbl.count, 0);
    std::map<std::string, std::string> locations;
    for (const auto& r : Query("select h.well_id, s.ns_offset, s.ns_dir, s.ew_offset, s.ew_dir, s.blk_num,"
                               " nvl(s.blk_ext, '') from GOMDATA.SCOUT_WEH_HDR h, GOMDATA.SCOUT_WEH_SPBHLOC s where"
                               " h.refnum = s.refnum and s.loc_type = '04'")) {
        const std::string ext = r[6] == "<null>" ? "" : r[6];
        locations[r[0]] = r[1] + "F" + r[2] + "L & " + r[3] + "F" + r[4] + "L OF " + r[5] + ext;
    }
    for (int i = 0; i < pbl.count; ++i)
        EXPECT_EQ(pbl.Text(i, "Location"), locations[pbl.Text(i, "Well ID")]);

    const Fetched drlg = Fetch("weh_drlg", kMain + ";GOMDATA.SCOUT", clause);
    std::map<std::pair<std::string, int>, double> muds;
    for (const auto& r : Query("select h.well_id, d.rec_seq, d.mud_wt from GOMDATA.SCOUT_WEH_HDR h,"
                               " GOMDATA.SCOUT_WEH_DRLG d where h.refnum = d.refnum"))
        muds[{r[0], std::stoi(r[1])}] = r[2] == "<null>" ? -1 : std::stod(r[2]) / 10;
    ASSERT_GT(drlg.count, 0);
    for (int i = 0; i < drlg.count; ++i)
        EXPECT_DOUBLE_EQ(drlg.Double(i, "Mud Weight"), (muds[{drlg.Text(i, "Well ID"), drlg.Int(i, "Record Seq")}]));

    const Fetched hdr = Fetch("weh_hdr", kMain + ";GOMDATA.SCOUT", clause);
    EXPECT_EQ(hdr.count, Count("select count(*) from GOMDATA.SCOUT_WEH_HDR h, GOMDATA.SCOUT_WEH_MAINT m where"
                               " h.refnum = m.refnum and h.well_id in (" + Quoted(ids) + ")"));
    for (int i = 0; i < hdr.count; ++i) {
        const Rows r = Query("select h.prop_md, m.prospect_name, nvl(to_char(h.td_date,'MM/DD/YYYY'),' ') from"
                             " GOMDATA.SCOUT_WEH_HDR h, GOMDATA.SCOUT_WEH_MAINT m where h.refnum = m.refnum and"
                             " h.well_id = '" + hdr.Text(i, "Well ID") + "'");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(hdr.Int(i, "Prop MD"), static_cast<int>(std::trunc(std::stod(r[0][0]))));
        EXPECT_EQ(hdr.Text(i, "Prospect Name"), r[0][1]);
        EXPECT_EQ(hdr.Text(i, "TD Date"), r[0][2] == " " ? "" : r[0][2]);
        EXPECT_EQ(hdr.Int(i, "ATD ST1"), -1); // null in the table
    }
}

// The well-file images of a well from the first owner whose index has rows;
// without a detail list, the owner "tambrin".
TEST_P(WellDetails, FileImagesComeFromTheFirstOwnerWithRows)
{
    EnsureTable("GOMDATA.MMS_WELL_FILE_INDEX",
                "FILE_ID VARCHAR2(30), FILE_TYPE VARCHAR2(50), FILE_SIZE NUMBER, PATH VARCHAR2(30), WELL_ID"
                " VARCHAR2(20), LEASE_NUMBER VARCHAR2(10), WELL_NUMBER VARCHAR2(10), WELL_SUFFIX VARCHAR2(10),"
                " AREA_ABBR VARCHAR2(2), AREACODE VARCHAR2(10), BLOCK_NUMBER NUMBER, BLOCK_EXT VARCHAR2(3), RUN_DATE"
                " DATE, RELEASE_DATE DATE",
                true);
    std::vector<std::string> ids;
    for (const auto& r : Query("select distinct well_id from TAMBRIN.MMS_WELL_FILE_INDEX order by 1"))
        ids.push_back(r[0]);
    ASSERT_GT(ids.size(), 2u);
    ids.resize(3);
    const std::string clause = LinkClause("WELL_ID", ids);
    const long rows = Count("select count(*) from TAMBRIN.MMS_WELL_FILE_INDEX where well_id in (" + Quoted(ids) + ")");
    EXPECT_EQ(Fetch("wfileimage", kMain, clause).count, rows);
    EXPECT_EQ(Fetch("wfileimage", kMain + ";GOMDATA.TEST,TAMBRIN.GULF_MEXICO", clause).count, rows);
    EXPECT_EQ(Fetch("wfileimage", kMain + ";GOMDATA.TEST", clause).count, 0);
    // A row's cells in their fields.
    const Fetched f = Fetch("wfileimage", kMain, LinkClause("WELL_ID", {ids[0]}));
    const Rows r = Query("select file_id, file_type, file_size, path, to_char(run_date,'mm/dd/yyyy') from"
                         " TAMBRIN.MMS_WELL_FILE_INDEX where well_id = '" + ids[0] + "' order by file_id");
    ASSERT_EQ(f.count, static_cast<int>(r.size()));
    std::map<std::string, int> byId;
    for (int i = 0; i < f.count; ++i)
        byId[f.Text(i, "File ID")] = i;
    for (const auto& row : r) {
        const int i = byId.at(row[0]);
        EXPECT_EQ(f.Text(i, "File Type"), row[1]);
        EXPECT_EQ(f.Text(i, "File Size"), row[2]);
        EXPECT_EQ(f.Text(i, "Path"), row[3]);
        EXPECT_EQ(f.Text(i, "Run Date"), row[4]);
    }
}

// Pressure tests: a detail list is required; a well without tests in the
// first detail dataset is looked up in the next; the well description.
TEST_P(WellDetails, PressureTestsTryTheNextDatasetAndDescribeTheWell)
{
    EnsureTable("GOMDATA.TEST_WELL_BHP",
                "WELL_ID VARCHAR2(20), FIELD_NAME VARCHAR2(10), LEASE_NUMBER VARCHAR2(10), DIZI_NAME VARCHAR2(60),"
                " RESERVOIR_NAME VARCHAR2(30), TEST_DATE DATE, TEST_TIME NUMBER, TEST_TEMP NUMBER, SHUT_IN_PRES NUMBER,"
                " TEST_MD NUMBER, TEST_TVD NUMBER, BH_PRES NUMBER, REMARKS VARCHAR2(255)",
                true);
    std::vector<std::string> ids;
    for (const auto& r : Query("select distinct b.well_id from TAMBRIN.GULF_MEXICO_WELL_BHP b, GOMDATA.TEST_WELL_HDR"
                               " t where t.well_id = b.well_id order by 1", true))
        ids.push_back(r[0]);
    for (const auto& r : Query("select distinct well_id from TAMBRIN.GULF_MEXICO_WELL_BHP order by 1")) {
        if (ids.size() < 6 && std::find(ids.begin(), ids.end(), r[0]) == ids.end())
            ids.push_back(r[0]);
    }
    ASSERT_GT(ids.size(), 2u);
    const std::string clause = LinkClause("WELL_ID", ids);
    const long rows = Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_BHP where well_id in (" + Quoted(ids) + ")");
    EXPECT_EQ(Fetch("wbhp", kMain, clause).count, 0); // no detail list: nothing queried
    const Fetched f = Fetch("wbhp", kMain + ";GOMDATA.TEST,TAMBRIN.GULF_MEXICO", clause);
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    EXPECT_EQ(f.count, rows);
    for (int i = 0; i < f.count; ++i)
        EXPECT_EQ(f.Text(i, "Dataset"), "TAMBRIN.GULF_MEXICO");
    // The description of the first row from the tables.
    const Rows d = Query("select c.area_abbr, o.bott_block, nvl(o.bott_bext, ' '), h.well_number, op.map_name from"
                         " TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o,"
                         " TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_OPERATORS op where h.refnum = o.refnum"
                         " and c.stcode = o.bott_area and op.code = h.operator_code and h.well_id = '" +
                         f.Text(0, "API Number") + "'");
    ASSERT_EQ(d.size(), 1u);
    std::string company = d[0][4];
    std::replace(company.begin(), company.end(), ' ', '_');
    EXPECT_EQ(f.Text(0, "Well Description"), d[0][0] + d[0][1] + "_" + d[0][3] + "_" + company);
    EXPECT_EQ(f.Text(0, "Company"), d[0][4]);
}

TEST(WellDescriptionText, TheWorkedExample)
{
    // Area EI, bottom block 123, extension "A" with blanks, well A001,
    // company SAMPLE OPERATING CO; a missing block writes -1.
    EXPECT_EQ(kvrepwell::WellDescription("EI", 123, " A  ", "A001", "SAMPLE OPERATING CO"),
              "EI123A_A001_SAMPLE_OPERATING_CO");
    EXPECT_EQ(kvrepwell::WellDescription("SS", -1, " ", "001", "X"), "SS-1_001_X");
}

// Applications to drill: the dataset column shows the dataset without its
// owner; one progress text per row.
TEST_P(WellDetails, ApplicationsShowTheirDatasetAndProgress)
{
    std::vector<std::string> ids;
    for (const auto& r : Query("select well_id from TAMBRIN.GULF_MEXICO_WELL_APD order by 1"))
        ids.push_back(r[0]);
    ASSERT_GT(ids.size(), 2u);
    ids.resize(3);
    const Fetched f = Fetch("wapd", kMain, LinkClause("WELL_ID", ids));
    ASSERT_EQ(f.count, 3);
    for (int i = 0; i < f.count; ++i)
        EXPECT_EQ(f.Text(i, "Dataset"), "GULF_MEXICO");
    EXPECT_EQ(std::count_if(f.progress.begin(), f.progress.end(),
                            [](const std::string& t) { return t.rfind("Getting APD Data[", 0) == 0; }),
              3);
    const Rows r = Query("select a.well_id, op.operator, c.areaname, to_char(a.apd_received_date,'mm/dd/yyyy') from"
                         " TAMBRIN.GULF_MEXICO_WELL_APD a, TAMBRIN.GULF_MEXICO_OPERATORS op,"
                         " TAMBRIN.GULF_MEXICO_CONNAM2 c where op.code = a.company_code and c.stcode = a.bott_area"
                         " and a.well_id = '" + ids[0] + "'");
    ASSERT_EQ(r.size(), 1u);
    for (int i = 0; i < f.count; ++i) {
        if (f.Text(i, "API Number") != ids[0])
            continue;
        EXPECT_EQ(f.Text(i, "Company Name"), r[0][1]);
        EXPECT_EQ(f.Text(i, "Bottom Area Name"), r[0][2]);
        EXPECT_EQ(f.Text(i, "APD Received Date"), r[0][3]);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WellDetails, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
