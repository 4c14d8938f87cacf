// The well production report: the worked BOE example, the completion and
// interval codes, the production period, the sum rows and their order,
// missing values in sums, the options in the registry, and the fetch on the
// demo database against the monthly rows' own sums.
#include "wells_env.h"

#include "KvDbAbsDataMgr.h"
#include "kvregistry.h"

#include "wells/KvRepDbWprd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include <unistd.h>

namespace welltest {
namespace {

// The kind with month rows of its own making.
class Wprd : public CKvRepDbWprd
{
public:
    void Month(const char* well, const char* completion, const char* interval, const char* date, int days,
               double oil, double gas, double water)
    {
        auto* r = static_cast<KvRepWprdRecord*>(std::calloc(1, sizeof(KvRepWprdRecord)));
        std::strcpy(r->wellId, well);
        std::strcpy(r->diziName, completion);
        std::strcpy(r->intervalCode, interval);
        std::strcpy(r->prodDate, date);
        std::strcpy(r->prodCode, "OIL");
        std::strcpy(r->wellStat, "PRD");
        r->days = days;
        r->oil = oil;
        r->gas = gas;
        r->water = water;
        r->injection = -1;
        m_vecRows.push_back(r);
        // the codes the fetch gives: by first month, then name
        std::vector<std::pair<std::string, std::string>> c, i;
        for (const KvRepWprdRecord* row : m_vecRows) {
            if (std::strcmp(row->wellId, well) == 0) {
                c.emplace_back(MakeYearMonth(row->prodDate), row->diziName);
                i.emplace_back(MakeYearMonth(row->prodDate), row->intervalCode);
            }
        }
        m_mapCompletionCodes[well] = MakeCodes(c, 'C');
        m_mapIntervalCodes[well] = MakeCodes(i, 'I');
        for (KvRepWprdRecord* row : m_vecRows) {
            if (std::strcmp(row->wellId, well) == 0) {
                const std::string sort = "_" + m_mapCompletionCodes[well][row->diziName] + "__" +
                                         m_mapIntervalCodes[well][row->intervalCode] + "_" +
                                         MakeYearMonth(row->prodDate);
                std::snprintf(row->sortInfo, sizeof row->sortInfo, "%s", sort.c_str());
            }
        }
    }
    static Codes Codes(const std::vector<std::pair<std::string, std::string>>& entries, char prefix)
    {
        return MakeCodes(entries, prefix);
    }
    // The rows built, each (summary, sort information) with the record.
    std::vector<KvRepWprdRecord> Build()
    {
        Clear();
        V_BuildReport();
        std::vector<KvRepWprdRecord> out;
        void** records = CreateDataPointer();
        for (int i = 0; i < GetNumItems(); ++i)
            out.push_back(*static_cast<KvRepWprdRecord*>(records[i]));
        FreeRecords(records, GetNumItems());
        Clear();
        return out;
    }
};

const KvRepWprdRecord* Find(const std::vector<KvRepWprdRecord>& rows, const std::string& summary,
                            const std::string& sort = "")
{
    for (const KvRepWprdRecord& r : rows) {
        if (summary == r.summary && (sort.empty() || sort == r.sortInfo))
            return &r;
    }
    return nullptr;
}

TEST(WellProduction, TheWorkedExampleOfBarrelsOfOilEquivalent)
{
    Wprd w;
    w.Month("177094000100", "S1", "01", "01/01/2000", 30, 10, 600, 5);
    const auto rows = w.Build();
    const KvRepWprdRecord* well = Find(rows, "Well total");
    ASSERT_NE(well, nullptr);
    EXPECT_DOUBLE_EQ(well->boe, 110.0);
    EXPECT_DOUBLE_EQ(well->mcfe, 660.0);
    EXPECT_DOUBLE_EQ(well->avgBoe, 110.0 / 30.0);
    EXPECT_DOUBLE_EQ(well->avgMcfe, 22.0);
    // Another factor, rebuilt without a fetch.
    w.m_fFactor = 5.8f;
    const auto again = w.Build();
    EXPECT_NEAR(Find(again, "Well total")->boe, 10 + 600 / 5.8, 1e-4);
    EXPECT_NEAR(Find(again, "Report Sum")->mcfe, 600 + 10 * 5.8, 1e-4);
}

TEST(WellProduction, CodesFollowTheFirstMonthThenTheName)
{
    const auto c = Wprd::Codes({{"199805", "A"}, {"199801", "B"}, {"199812", "A"}, {"199801", "AA"}}, 'C');
    EXPECT_EQ(c.at("AA"), "C00");
    EXPECT_EQ(c.at("B"), "C01");
    EXPECT_EQ(c.at("A"), "C02");
    std::vector<std::pair<std::string, std::string>> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.emplace_back("2000" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), "N" + std::to_string(i));
    const auto d = Wprd::Codes(eleven, 'I');
    EXPECT_EQ(d.at("N0"), "I00");
    EXPECT_EQ(d.at("N10"), "I10");
    EXPECT_EQ(Wprd::MakeYearMonth("03/01/2004"), "200403");
    EXPECT_EQ(Wprd::MakeYearMonth(" "), " ");
    EXPECT_EQ(Wprd::MakeProdDateTime("03/01/2004"), QDateTime(QDate(2004, 3, 1), QTime(18, 0)));
}

// The period compares the first of the month at 18:00 with the bounds.
TEST(WellProduction, ThePeriodTakesTheMonthsWhoseFirstDayEveningIsInside)
{
    Wprd w;
    for (int m = 1; m <= 12; ++m) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/01/2001", m);
        w.Month("W1", "S1", "01", date, 30, 100, 0, 0);
    }
    w.m_bDateRange = true;
    w.m_dtMinDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
    w.m_dtMaxDate = QDateTime(QDate(2001, 12, 1), QTime(0, 0));
    EXPECT_DOUBLE_EQ(Find(w.Build(), "Report Sum")->oil, 1100);
    w.m_dtMaxDate = QDateTime(QDate(2001, 12, 1), QTime(18, 0));
    EXPECT_DOUBLE_EQ(Find(w.Build(), "Report Sum")->oil, 1200);
}

// Every sum row with its texts; in byte order within a well the annual sums
// come first, then the well sum, then per completion its sum and per
// interval the months followed by the interval sum.
TEST(WellProduction, SumRowsAndTheirOrder)
{
    Wprd w;
    w.m_bMonth = w.m_bCompletion = w.m_bInterval = true;
    w.Month("W1", "S1", "01", "01/01/2000", 31, 100, 10, 1);
    w.Month("W1", "S1", "02", "06/01/2000", 30, 200, 20, 2);
    w.Month("W1", "S2", "01", "01/01/2001", 0, 300, 30, 3);
    w.Month("W2   ", "S1", "01", "02/01/2000", 28, 50, 5, 0);
    const auto rows = w.Build();
    // 4 months, 2 well sums, 3 completion sums, 4 interval sums, 3 annual sums, 1 report sum
    ASSERT_EQ(rows.size(), 17u);
    const KvRepWprdRecord* annual = Find(rows, "Annual Sum", "Well Annual_200012");
    ASSERT_NE(annual, nullptr);
    EXPECT_STREQ(annual->prodDate, "12/30/2000");
    EXPECT_DOUBLE_EQ(annual->oil, 300); // W1's two months of 2000
    const KvRepWprdRecord* interval = Find(rows, "Interval Sum", "_C00__I01_Total");
    ASSERT_NE(interval, nullptr);
    EXPECT_STREQ(Find(rows, "Completion Sum", "_C01_Total")->diziName, "S2");
    const KvRepWprdRecord* s2 = Find(rows, "Completion Sum", "_C01_Total");
    EXPECT_EQ(s2->days, 0);
    EXPECT_DOUBLE_EQ(s2->avgOil, 0); // no days: averages 0
    EXPECT_STREQ(Find(rows, "Well total")->prodDate, " ");
    EXPECT_STREQ(Find(rows, "Report Sum")->wellId, " ");
    // The well id of a sum row loses its trailing blanks.
    bool w2 = false;
    for (const KvRepWprdRecord& r : rows)
        w2 = w2 || (std::strcmp(r.wellId, "W2") == 0 && std::strcmp(r.summary, "Well total") == 0);
    EXPECT_TRUE(w2);
    // Ascending by well id, then sorting information.
    std::vector<std::string> sorts;
    for (const KvRepWprdRecord& r : rows) {
        if (std::strcmp(r.wellId, "W1") == 0)
            sorts.push_back(r.sortInfo);
    }
    std::sort(sorts.begin(), sorts.end());
    const std::vector<std::string> expected = {
        "Well Annual_200012", "Well Annual_200112", "Well Total",       "_C00_Total",
        "_C00__I00_200001",   "_C00__I00_Total",    "_C00__I01_200006", "_C00__I01_Total",
        "_C01_Total",         "_C01__I00_200101",   "_C01__I00_Total"};
    EXPECT_EQ(sorts, expected);
}

// A missing value adds nothing to a sum or to the BOE; no rows and the
// defaults give one report sum of zeros.
TEST(WellProduction, MissingValuesAddNothing)
{
    Wprd w;
    w.Month("W1", "S1", "01", "01/01/2000", 30, -1, 600, -1);
    w.Month("W1", "S1", "01", "02/01/2000", -1, 10, -1, 4);
    const auto rows = w.Build();
    const KvRepWprdRecord* well = Find(rows, "Well total");
    ASSERT_NE(well, nullptr);
    EXPECT_DOUBLE_EQ(well->oil, 10);
    EXPECT_DOUBLE_EQ(well->gas, 600);
    EXPECT_DOUBLE_EQ(well->water, 4);
    EXPECT_EQ(well->days, 30);
    EXPECT_DOUBLE_EQ(well->boe, 100 + 10); // 600/6 and 10
    EXPECT_DOUBLE_EQ(well->avgOil, 10.0 / 30);
    EXPECT_DOUBLE_EQ(Find(rows, "Report Sum")->oil, 10);

    Wprd none;
    const auto empty = none.Build();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_STREQ(empty[0].summary, "Report Sum");
    EXPECT_EQ(empty[0].days, 0);
    EXPECT_DOUBLE_EQ(empty[0].boe, 0);
    EXPECT_DOUBLE_EQ(empty[0].avgMcfe, 0);
}

class WellProductionDb : public WellsTest
{
};

// Options as registry values of the report's key: a key without them gets
// the defaults written and reads false; a factor not above zero reads 6.
TEST_P(WellProductionDb, OptionsRoundTripThroughTheRegistry)
{
    const std::string key = "Software\\Korvane\\LRep5\\wprd test " + std::to_string(::getpid()) + " " +
                            std::to_string(static_cast<int>(GetParam())) + "\\Columns";
    Wprd w;
    EXPECT_FALSE(w.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_FALSE(w.m_bYear); // created as 0
    EXPECT_FLOAT_EQ(w.m_fFactor, 6.0f);
    std::string text;
    ASSERT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, key, "bFactor", text));
    EXPECT_EQ(text, "6.0");
    w.m_bMonth = w.m_bInterval = w.m_bDateRange = true;
    w.m_fFactor = 5.5f;
    w.m_dtMinDate = QDateTime(QDate(2001, 2, 3), QTime(0, 0));
    w.m_dtMaxDate = QDateTime(QDate(2002, 4, 5), QTime(0, 0));
    w.V_SetRegistryItems(kvreg::Root::CurrentUser, key);
    ASSERT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, key, "bFactor", text));
    EXPECT_EQ(text, "5.5000");
    Wprd r;
    EXPECT_TRUE(r.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_TRUE(r.m_bMonth && r.m_bInterval && r.m_bDateRange);
    EXPECT_FALSE(r.m_bCompletion || r.m_bYear || r.m_bWell || r.m_bReport);
    EXPECT_FLOAT_EQ(r.m_fFactor, 5.5f);
    EXPECT_EQ(r.m_dtMinDate, w.m_dtMinDate);
    EXPECT_EQ(r.m_dtMaxDate, w.m_dtMaxDate);
    ASSERT_TRUE(kvreg::SetValue(kvreg::Root::CurrentUser, key, "bFactor", "0"));
    EXPECT_TRUE(r.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_FLOAT_EQ(r.m_fFactor, 6.0f);
}

// On the demo database: the month rows of the wells, their sums against
// the tables' own sums, the kept rows rebuilt with other options.
TEST_P(WellProductionDb, TheMonthsAndSumsOfTheDemoWells)
{
    std::vector<std::string> ids;
    for (const auto& r : Query("select distinct well_id from TAMBRIN.GULF_MEXICO_WPRO_HDR order by 1"))
        ids.push_back(r[0]);
    ASSERT_GT(ids.size(), 3u);
    ids.resize(4);
    auto report = Make("wprd", "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO", LinkClause("WELL_ID", ids));
    auto* wprd = dynamic_cast<CKvRepDbWprd*>(report.get());
    ASSERT_NE(wprd, nullptr);
    const Fetched f = Fetch(*report);
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    const long months = Count("select count(*) from TAMBRIN.GULF_MEXICO_WPRO_HDR h, TAMBRIN.GULF_MEXICO_WPRO_DAT d"
                              " where h.refnum = d.refnum and h.well_id in (" + Quoted(ids) + ")");
    EXPECT_EQ(static_cast<long>(wprd->KeptRows().size()), months);
    const long years = Count("select count(distinct h.well_id||substr(to_char(d.prod_date),1,4)) from"
                             " TAMBRIN.GULF_MEXICO_WPRO_HDR h, TAMBRIN.GULF_MEXICO_WPRO_DAT d where h.refnum ="
                             " d.refnum and h.well_id in (" + Quoted(ids) + ")");
    EXPECT_EQ(f.count, static_cast<int>(ids.size() + years + 1)); // well, annual and report sums
    const Rows sums = Query("select h.well_id, sum(d.mon_oprod), sum(d.mon_gprod), sum(d.days_prod) from"
                            " TAMBRIN.GULF_MEXICO_WPRO_HDR h, TAMBRIN.GULF_MEXICO_WPRO_DAT d where h.refnum = d.refnum"
                            " and h.well_id in (" + Quoted(ids) + ") group by h.well_id");
    ASSERT_EQ(sums.size(), ids.size());
    for (const auto& s : sums) {
        bool found = false;
        for (int i = 0; i < f.count; ++i) {
            if (f.Text(i, "Summary Description") != "Well total" || f.Text(i, "Well Identifier") != s[0])
                continue;
            found = true;
            EXPECT_NEAR(f.Double(i, "Oil Production (BBLS)"), std::stod(s[1]), 0.5);
            EXPECT_NEAR(f.Double(i, "Gas Production (MCF)"), std::stod(s[2]), 0.5);
            EXPECT_EQ(f.Int(i, "Days On Production"), std::stoi(s[3]));
            EXPECT_NEAR(f.Double(i, "BOE"), std::stod(s[1]) + std::stod(s[2]) / 6.0, 0.5);
            EXPECT_EQ(f.Text(i, "Dataset"), "GULF_MEXICO");
        }
        EXPECT_TRUE(found) << s[0];
    }
    // The months themselves, without a new query.
    wprd->m_bMonth = true;
    wprd->m_bYear = wprd->m_bWell = wprd->m_bReport = false;
    report->Clear();
    wprd->V_BuildReport();
    EXPECT_EQ(report->GetNumItems(), months);
    void** records = report->CreateDataPointer();
    CKvRepDb::FreeRecords(records, report->GetNumItems());
    report->Clear();
    // Without a detail list nothing is queried.
    EXPECT_EQ(Fetch("wprd", "TAMBRIN.GULF_MEXICO", LinkClause("WELL_ID", ids)).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, WellProductionDb, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
