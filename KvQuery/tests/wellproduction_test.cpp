// Well production criteria: totals, monthly and yearly averages and daily
// rates over the production dataset of the post, the month window, the
// exclusion of months without production and the conversion factor.
//
// Production (dataset PROD, months as YYYYMM: oil, gas, days):
//   W1 200301: 100, 0, 30   200302: 300, 60, 28   200401: 0, 0, 0
//   W2 200306: 1000, 0, 30  200312: 2000, 600, 31
//   W3 200201: 10, 0, 10
// Completion totals (oil, gas): W1 1500, 6000; W2 500, 0; W3 -, 12000.
#include "query_env.h"

#include "KvWellQueryBuilder.h"

using namespace qtest;

namespace {

const std::string kTables = "TAMBRIN.GULF_MEXICO_well_hdr h, TAMBRIN.GULF_MEXICO_well_offshore o, "
                            "TAMBRIN.GULF_MEXICO_well_loc l";

class WellProduction : public QueryDb
{
protected:
    void SetUp() override
    {
        QueryDb::SetUp();
        Reset();
    }

    // Empty settings with the production sub-layer of the post.
    void Reset()
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        m_settings.SetVecString("Post#1\\MUL_WELLPROD\\USET_LIST", {"USET#0", "USET#1"});
        m_settings.SetString("Post#1\\MUL_WELLPROD\\USET#0\\DATASET", "PROD");
        m_settings.SetString("Post#1\\MUL_WELLPROD\\USET#1\\DATASET", "UNUSED");
    }

    void Production(const std::string& name, const std::string& term, double min, double max,
                    const std::string& column, bool include = true)
    {
        Field(name, 5);
        Set(name + "\\COLUMN_NAME", column);
        Set(name + "\\MINIMUM", min);
        Set(name + "\\MAXIMUM", max);
        Set(name + "\\SELECT", include);
        Set("PRODUCTION_TERM", term);
    }

    void Window(const std::string& first, const std::string& last)
    {
        Set("PROD_DATE\\ON_OFF", true);
        Set("PROD_DATE\\MINIMUM", first);
        Set("PROD_DATE\\MAXIMUM", last);
    }

    Ids Run()
    {
        CKvWellQueryBuilder builder(&m_settings, kKey, m_machine, "WE", kTables, "h.well_id", kOwner, std::string());
        return Result(builder, "h.well_id", "WE");
    }

    // The production statement of the last run.
    std::string Statement()
    {
        const std::vector<std::string> found = Statements("select well_id from TAMBRIN.PROD_");
        return found.empty() ? std::string() : found.back();
    }
};

TEST_F(WellProduction, TotalWithoutWindowUsesTheCompletionTotals)
{
    Production("OIL_PROD", "TOTAL", 1000, -1000, "mon_oprod");
    EXPECT_EQ(Run(), (Ids{"W1"}));
    EXPECT_EQ(Statement(),
              "select well_id from TAMBRIN.PROD_well_dizi group by well_id having  sum(nvl(TOTAL_OIL_PROD, 0)) >= 1000");
    Set("OIL_PROD\\SELECT", false);
    EXPECT_EQ(Run(), (Ids{"W2", "W3"}));
    EXPECT_EQ(Statement(),
              "select well_id from TAMBRIN.PROD_well_dizi group by well_id having not sum(nvl(TOTAL_OIL_PROD, 0)) >= 1000");
}

TEST_F(WellProduction, MonthlyAverageInAWindowWithoutEmptyMonths)
{
    Production("GAS_PROD", "MONTH", 100, -1000, "mon_gprod");
    Window("1/1/2003", "12/31/2003");
    Set("PRODUCTION_EXCLUDE", true);
    EXPECT_EQ(Run(), (Ids{"W2"}));
    EXPECT_EQ(Statement(), "select well_id from TAMBRIN.PROD_wpro_hdr h, TAMBRIN.PROD_wpro_dat d where h.refnum = "
                           "d.refnum and not (mon_oprod = 0 and mon_gprod=0 and mon_wprod=0)  and  (PROD_DATE between "
                           "200301 and  200312) group by well_id having  avg(mon_gprod) >= 100");
    // the same window in the user set's layout
    Window("2003 Jan 1", "2003 12 31");
    Set("DATE_FORMAT", "yyyy MMM dd");
    EXPECT_EQ(Run(), (Ids{"W2"}));
    EXPECT_NE(Statement().find("(PROD_DATE between 200301 and  200312)"), std::string::npos) << Statement();
}

TEST_F(WellProduction, TermsAndBounds)
{
    struct Case
    {
        const char* term;
        double min, max;
        bool exclude;
        Ids wells;
    };
    const Case cases[] = {
        {"YEAR", 1000, -1000, false, {"W2"}},   // W1 400 over two years, W2 3000, W3 10
        {"YEAR", 300, 300, false, {}},
        {"YEAR", 390, 410, true, {"W1"}},       // without the empty month W1 has one year
        {"DAY", 10, -1000, false, {"W2"}},      // daily rates 6.9, 49.2, 1
        {"DAY", -1000, 5, false, {"W3"}},
        {"MONTH", 150, 250, false, {}}, // W1 averages 133.3
        {"MONTH", 1000, 2000, false, {"W2"}},
        {"TOTAL", -1000, -1000, false, {"W1", "W2", "W3", "W4"}}, // no bound: no criterion
    };
    for (const Case& c : cases) {
        Reset();
        Production("OIL_PROD", c.term, c.min, c.max, "mon_oprod");
        Set("PRODUCTION_EXCLUDE", c.exclude);
        EXPECT_EQ(Run(), c.wells) << c.term << " " << c.min << " " << c.max;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(WellProduction, WindowLimitsAreStrictAlone)
{
    Production("OIL_PROD", "TOTAL", 1000, -1000, "mon_oprod");
    Window("6/1/2003", "");
    EXPECT_EQ(Run(), (Ids{"W2"}));
    EXPECT_NE(Statement().find(" and  (PROD_DATE > 200306) group by well_id having  sum(mon_oprod) >= 1000"),
              std::string::npos)
        << Statement();
    Reset();
    Production("OIL_PROD", "TOTAL", 5, -1000, "mon_oprod");
    Window("", "01/31/2003");
    EXPECT_EQ(Run(), (Ids{"W3"}));
    EXPECT_NE(Statement().find("(PROD_DATE < 200301)"), std::string::npos);
}

TEST_F(WellProduction, BoundsInTheDefaultNumberFormat)
{
    Production("OIL_PROD", "MONTH", 1500000, -1000, "mon_oprod");
    EXPECT_TRUE(Run().empty());
    EXPECT_NE(Statement().find("avg(mon_oprod) >= 1.5e+06"), std::string::npos) << Statement();
    Production("OIL_PROD", "MONTH", 0.25, 12.5, "mon_oprod");
    EXPECT_EQ(Run(), (Ids{"W3"}));
    EXPECT_NE(Statement().find("between 0.25 and 12.5"), std::string::npos) << Statement();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(WellProduction, EquivalentsWithTheConversionFactor)
{
    // BOE: oil + gas / factor; an unusable factor becomes 6
    Production("BOE", "TOTAL", 2000, -1000, "mon_oprod+mon_gprod/CONV_FACTOR");
    Set("CONV_FACTOR", "0");
    EXPECT_EQ(Run(), (Ids{"W1", "W3"})); // 2500, 500, 2000
    EXPECT_NE(Statement().find("sum(nvl(TOTAL_GAS_PROD, 0))/6)"), std::string::npos) << Statement();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Invalid Conversion Factor used.\n6 is used for the Conversion Factor instead."}));
    // GE: oil * factor + gas; the factor is read even when the expression has no placeholder
    Reset();
    Production("GE", "TOTAL", -1000, 10000, "mon_gprod");
    Set("CONV_FACTOR", "5.8");
    EXPECT_EQ(Run(), (Ids{"W2"})); // 14700, 2900, 12000
    EXPECT_NE(Statement().find("sum(nvl(TOTAL_OIL_PROD, 0))*5.8 +"), std::string::npos) << Statement();
}

TEST_F(WellProduction, PlaceholderInTheMonthlyExpression)
{
    Production("BOE", "MONTH", 1000, -1000, "mon_oprod+mon_gprod/CONV_FACTOR");
    Set("CONV_FACTOR", "6 ) or (1=1");
    EXPECT_EQ(Run(), (Ids{"W2"})); // monthly 1000 and 2100
    EXPECT_NE(Statement().find("avg(mon_oprod+mon_gprod/6) >= 1000"), std::string::npos) << Statement();
}

TEST_F(WellProduction, NoProductionDatasetLeavesTheOtherCriteria)
{
    m_settings.Delete("Post#1\\MUL_WELLPROD\\USET#0\\DATASET");
    Production("OIL_PROD", "TOTAL", 1000, -1000, "mon_oprod");
    AreaField("ABE", "stcode", {"17709"}, {});
    EXPECT_EQ(Run(), (Ids{"W3"}));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Please set production dataset if you want to use prodcution as filter."}));
}

TEST_F(WellProduction, WindowDatesAreNumbersOnly)
{
    Production("OIL_PROD", "TOTAL", 1, -1000, "mon_oprod");
    Window("x/1/2003 or 1=1", "12/31/2003");
    EXPECT_EQ(Run(), (Ids{"W1", "W2", "W3"}));
    EXPECT_NE(Statement().find("(PROD_DATE < 200312)"), std::string::npos) << Statement();
    EXPECT_EQ(Statement().find("1=1"), std::string::npos);
    // a date followed by other text reads as that date
    Window("1/1/2003 or 1=1", "12/31/2003");
    EXPECT_EQ(Run(), (Ids{"W1", "W2"}));
    EXPECT_NE(Statement().find("(PROD_DATE between 200301 and  200312)"), std::string::npos) << Statement();
    EXPECT_EQ(Statement().find("1=1"), std::string::npos);
}

} // namespace
