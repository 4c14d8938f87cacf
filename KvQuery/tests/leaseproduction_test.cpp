// Lease production criteria: the production-date window and the monthly,
// yearly and total production ranges over the monthly lease production.
//
// Production (lease: month oil gas): G00100 200301 100, 200302 300,
//   200401 nothing; G00102 199803 1000, 200011 2000; G00330 200312 50 600;
//   G00200 199512 10 (and 5 water).
#include "query_env.h"

#include "KvLeasesQueryBuilder.h"

using namespace qtest;

namespace {

const std::string kLpro = "SELECT DISTINCT lenum FROM TAMBRIN.GULF_MEXICO_LPRO";

class LeaseProduction : public QueryDb
{
protected:
    void Reset()
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
    }

    Ids Run(bool* plain = nullptr)
    {
        CKvLeasesQueryBuilder builder(&m_settings, kKey, m_machine, "LE", "TAMBRIN.GULF_MEXICO_LEH", "LENUM", kOwner,
                                      std::string(), nullptr);
        return Result(builder, "LENUM", "LE", plain);
    }

    void Window(const std::string& min, const std::string& max)
    {
        Set("PROD_DATE\\MINIMUM", min);
        Set("PROD_DATE\\MAXIMUM", max);
    }

    void Production(const std::string& name, const std::string& term, double min, double max,
                    const std::string& expression)
    {
        Field(name, 5);
        Set(name + "\\COLUMN_NAME", expression);
        Set(name + "\\MINIMUM", min);
        Set(name + "\\MAXIMUM", max);
        Set(name + "\\SELECT", true);
        Set("PRODUCTION_TERM", term);
    }

    std::vector<std::string> Queries() { return Statements(kLpro); }
};

TEST_F(LeaseProduction, DateWindowInMonthsOrWholeYears)
{
    Field("PROD_DATE", 4);
    Set("PROD_DATE\\SELECT", true);
    Window("03/15/1998", "11/1/2000");
    EXPECT_EQ(Run(), (Ids{"G00102"}));
    EXPECT_EQ(Queries(), (std::vector<std::string>{kLpro + " WHERE proddate BETWEEN 199803 AND 200011"}));
    // the same window written day first, the layout stored with the criterion
    Window("15/3/1998", "1/11/2000");
    Set("PROD_DATE\\DATE_FORMAT", "dd/MM/yyyy");
    EXPECT_EQ(Run(), (Ids{"G00102"}));
    EXPECT_EQ(Queries().back(), kLpro + " WHERE proddate BETWEEN 199803 AND 200011");
    Set("PROD_DATE\\DATE_FORMAT", "MM/dd/yyyy");

    Reset();
    Window("03/15/1998", "11/1/2000");
    Production("OIL_PROD", "YEAR", 1, -1000, "oil_prod");
    EXPECT_EQ(Run(), (Ids{"G00102"}));
    EXPECT_EQ(Queries().back(), kLpro + " WHERE proddate BETWEEN 199801 AND 200012 GROUP BY lenum HAVING "
                                        "SUM(oil_prod)/COUNT(distinct TRUNC(proddate/100))  >= 1");
}

TEST_F(LeaseProduction, DateWindowWithOneDateOrNone)
{
    Field("PROD_DATE", 4);
    Window("1/1/2003", "");
    EXPECT_EQ(Run(), (Ids{"G00100", "G00330"}));
    EXPECT_EQ(Queries().back(), kLpro + " WHERE proddate >= 200301");
    Window("", "");
    bool plain = true;
    EXPECT_EQ(Run(&plain).size(), 6u); // no month to test
    EXPECT_FALSE(plain);
    // only the date that the leading numbers give reaches the statement
    Window("1/1/2003 or 1=1", "");
    EXPECT_EQ(Run(), (Ids{"G00100", "G00330"}));
    EXPECT_EQ(Queries().back(), kLpro + " WHERE proddate >= 200301");
    Window("x/1/2003 or 1=1", "");
    EXPECT_EQ(Run().size(), 6u); // no date: no month to test
}

TEST_F(LeaseProduction, RangesAndTerms)
{
    struct Case
    {
        const char* term;
        double min, max;
        bool exclude;
        std::string having;
        Ids leases;
    };
    const Case cases[] = {
        {"MONTH", 1000.9, 2000, false, " GROUP BY lenum HAVING AVG(oil_prod)  BETWEEN 1000 AND 2000", {"G00102"}},
        {"MONTH", 150, 250, false, " GROUP BY lenum HAVING AVG(oil_prod)  BETWEEN 150 AND 250", {}},
        {"MONTH", 150, 250, true,
         " WHERE (rownum!=0 and not (oil_prod = 0 and condn_prod=0 and gwg_prod=0 and owg_prod=0 and wtr_prod=0) ) "
         "GROUP BY lenum HAVING AVG(oil_prod)  BETWEEN 150 AND 250",
         {"G00100"}},
        {"YEAR", 300, 500, true,
         " WHERE rownum!=0 and not (oil_prod = 0 and condn_prod=0 and gwg_prod=0 and owg_prod=0 and wtr_prod=0)  "
         "GROUP BY lenum HAVING SUM(oil_prod)/COUNT(distinct TRUNC(proddate/100))  BETWEEN 300 AND 500",
         {"G00100"}},
        {"YEAR", 300, 500, false,
         " GROUP BY lenum HAVING SUM(oil_prod)/COUNT(distinct TRUNC(proddate/100))  BETWEEN 300 AND 500", {}},
        {"TOTAL", -1000, 50, false, " GROUP BY lenum HAVING SUM(oil_prod) <= 50", {"G00200", "G00330"}},
        {"", 1, -1000, false, "", {"G00100", "G00102", "G00200", "G00330"}},
    };
    for (const Case& c : cases) {
        Reset();
        Production("OIL_PROD", c.term, c.min, c.max, "oil_prod");
        Set("PRODUCTION_EXCLUDE", c.exclude);
        EXPECT_EQ(Run(), c.leases) << c.term << " " << c.min;
        EXPECT_EQ(Queries().back(), kLpro + c.having);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(LeaseProduction, ConversionFactorInTheExpression)
{
    Production("BOE", "TOTAL", 120, 200, "oil_prod+gwg_prod/CONV_FACTOR");
    Set("CONV_FACTOR", "x");
    EXPECT_EQ(Run(), (Ids{"G00330"})); // 50 + 600 / 6
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Invalid Conversion Factor used.\n6 is used for the Conversion Factor instead."}));
    Set("CONV_FACTOR", "12; delete from TAMBRIN.GULF_MEXICO_LPRO");
    EXPECT_EQ(Run(), (Ids{})); // 50 + 600 / 12
    EXPECT_EQ(Queries().back(), kLpro + " GROUP BY lenum HAVING SUM(oil_prod+gwg_prod/12) BETWEEN 120 AND 200");
    EXPECT_EQ(Count("select * from TAMBRIN.GULF_MEXICO_LPRO"), 7);
}

TEST_F(LeaseProduction, ExpressionStartingWithThePlaceholderIsKept)
{
    Production("OIL_PROD", "TOTAL", 1, -1000, "CONV_FACTOR*oil_prod");
    Set("CONV_FACTOR", "6");
    EXPECT_TRUE(Run().empty());
    ASSERT_EQ(Messages().size(), 1u); // the database rejects the unknown name
    EXPECT_NE(Messages()[0].find("ORA-00904"), std::string::npos) << Messages()[0];
}

TEST_F(LeaseProduction, DateFieldGivesWayToProductionRanges)
{
    Field("PROD_DATE", 4);
    Window("1/1/2003", "12/31/2003");
    Production("BOE", "TOTAL", 200, -1000, "oil_prod+gwg_prod/6");
    EXPECT_EQ(Run(), (Ids{"G00100"}));
    EXPECT_EQ(Queries().size(), 2u); // BOE does not take the window over
    Reset();
    Field("PROD_DATE", 4);
    Window("1/1/2003", "12/31/2003");
    Production("OIL_PROD", "TOTAL", 200, -1000, "oil_prod");
    EXPECT_EQ(Run(), (Ids{"G00100"}));
    // one statement more: the range with the window, no window of its own
    ASSERT_EQ(Queries().size(), 3u);
    EXPECT_EQ(Queries().back(), kLpro + " WHERE proddate BETWEEN 200301 AND 200312 GROUP BY lenum HAVING "
                                        "SUM(oil_prod) >= 200");
}

TEST_F(LeaseProduction, EmptyExpressionStillEndsWithTheIdTable)
{
    Production("GAS_PROD", "TOTAL", 1, -1000, "");
    bool plain = true;
    EXPECT_EQ(Run(&plain).size(), 6u);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(Queries().empty());
}

} // namespace
