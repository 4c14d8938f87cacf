// Numeric and date range criteria: the where-string forms, limits that are
// not set, the strict id-query form and the join-table prefix of dates.
#include "query_env.h"

#include "KvQueryBuilder.h"

#include <cmath>

using namespace qtest;

namespace {

class BoundsBuilder : public CKvQueryBuilder
{
public:
    using CKvQueryBuilder::BuildBoundsSet;
    using CKvQueryBuilder::CKvQueryBuilder;
};

class Range : public QueryDb
{
protected:
    Ids Run(const std::string& table = kBlocks, const std::string& id = "refnum", bool joinTable = false)
    {
        CKvQueryBuilder builder(&m_settings, kKey, m_machine, "LB", table, id, kOwner, std::string());
        builder.SetUseJointableFlag(joinTable);
        Ids ids = Result(builder, id, "LB");
        m_where = builder.GetStrWhere();
        return ids;
    }

    void Depth(double min, double max, bool include = true)
    {
        m_settings.DeleteAll();
        Field("DEPTH", 5);
        Set("DEPTH\\COLUMN_NAME", "avg_wdepth");
        Set("DEPTH\\MINIMUM", min);
        Set("DEPTH\\MAXIMUM", max);
        Set("DEPTH\\SELECT", include);
    }

    std::string m_where;
};

TEST_F(Range, NumericRangeForms)
{
    struct Case
    {
        double min, max;
        bool include;
        std::string where;
        Ids ids;
    };
    const Case cases[] = {
        {100, 500, true, " and  (nvl(avg_wdepth,0) between 100.000000 and 500.000000) ", {"3", "4", "7", "10"}},
        {450, -1000, true, " and  (nvl(avg_wdepth,0) >= 450.000000) ", {"7", "8", "9", "10"}},
        {-1000, 50, true, " and  (nvl(avg_wdepth,0) <= 50.000000) ", {"1", "5", "6"}},
        // NULL compares as 0: the block without depth lies inside and is dropped too
        {0, 100, false, " and not (nvl(avg_wdepth,0) between 0.000000 and 100.000000) ", {"3", "4", "7", "8", "9", "10"}},
        {12.5, 20, true, " and  (nvl(avg_wdepth,0) between 12.500000 and 20.000000) ", {"5"}},
    };
    for (const Case& c : cases) {
        Depth(c.min, c.max, c.include);
        EXPECT_EQ(Run(), c.ids) << c.where;
        EXPECT_EQ(m_where, c.where);
    }
}

TEST_F(Range, RangeWithoutLimitsAddsNoCriterion)
{
    for (bool include : {true, false}) {
        Depth(-1000, -1000, include);
        EXPECT_EQ(Run().size(), 10u);
        EXPECT_EQ(m_where, "");
    }
}

TEST_F(Range, MissingLimitKeysCountAsNoLimit)
{
    Field("DEPTH", 5);
    Set("DEPTH\\COLUMN_NAME", "avg_wdepth");
    Set("DEPTH\\MAXIMUM", 20.0);
    EXPECT_EQ(Run(), (Ids{"5", "6"}));
}

TEST_F(Range, LimitThatIsNoNumberSelectsNothing)
{
    Depth(INFINITY, 100);
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(Range, IdQueryFormComparesSingleLimitsStrictly)
{
    Depth(150, -1000);
    BoundsBuilder builder(&m_settings, kKey, m_machine, "LB", kBlocks, "refnum", kOwner, std::string());
    const std::string prefix = "select refnum from " + kBlocks + " where rownum != 0 ";
    EXPECT_EQ(*builder.BuildBoundsSet(prefix, kKey + "\\DEPTH", "", false), (Ids{"4", "7", "8", "9", "10"}));
    EXPECT_EQ(Run(), (Ids{"3", "4", "7", "8", "9", "10"}));
    // a given column replaces the field's own; two limits include both ends
    Depth(100, 200);
    EXPECT_EQ(*builder.BuildBoundsSet(prefix, kKey + "\\DEPTH", "lbnum", true), (Ids{"1", "2", "3", "4", "5"}));
    Depth(-1000, -1000);
    EXPECT_EQ(builder.BuildBoundsSet(prefix, kKey + "\\DEPTH", "", false), nullptr);
    EXPECT_EQ(Statements(prefix + " and  (").size(), 2u);
}

TEST_F(Range, DateRangeForms)
{
    struct Case
    {
        std::string min, max;
        bool include;
        std::string where;
        Ids ids;
    };
    const Case cases[] = {
        {"01/01/2001", "12/31/2003", true,
         " and  (spud_date between to_date('01/01/2001','MM/DD/YYYY') and to_date('12/31/2003','MM/DD/YYYY')) ",
         {"W1", "W2"}},
        {"", "01/01/2001", true, " and  (spud_date <= to_date('01/01/2001','MM/DD/YYYY')) ", {"W4"}},
        {"07/01/2003", "", false, " and not (spud_date >= to_date('07/01/2003','MM/DD/YYYY')) ", {"W1", "W4"}},
        {"", "", true, "", {"W1", "W2", "W3", "W4"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Field("SPUD", 4);
        Set("SPUD\\COLUMN_NAME", "spud_date");
        Set("SPUD\\MINIMUM", c.min);
        Set("SPUD\\MAXIMUM", c.max);
        Set("SPUD\\SELECT", c.include);
        EXPECT_EQ(Run("TAMBRIN.GULF_MEXICO_WELL_HDR", "well_id"), c.ids) << c.where;
        EXPECT_EQ(m_where, c.where);
    }
}

TEST_F(Range, DateColumnOfAJoinedTableIsQualified)
{
    Field("SPUD", 4);
    Set("SPUD\\COLUMN_NAME", "spud_date");
    Set("SPUD\\MAXIMUM", "01/01/2001");
    EXPECT_EQ(Run("TAMBRIN.GULF_MEXICO_WELL_HDR H, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE O", "H.well_id", true),
              (Ids{"W4"}));
    EXPECT_EQ(m_where, " and  (H.spud_date <= to_date('01/01/2001','MM/DD/YYYY')) ");
}

// The same dates written in each of the nine layouts, the layout stored with
// the criterion, for the user set or (for the criterion) over another one
// of the user set: one where-clause.
TEST_F(Range, DateLayoutsGiveOneWhereClause)
{
    struct Case
    {
        const char* format;
        const char* min;   // 2 February 1999
        const char* max;   // 1 July 2003
    };
    const Case cases[] = {
        {"MM/dd/yyyy", "2/2/1999", "7/1/2003"},     {"dd/MM/yyyy", "2/2/1999", "1/7/2003"},
        {"yyyy/MM/dd", "1999/2/2", "2003/7/1"},     {"MMM dd yyyy", "02 2 1999", "Jul 1 2003"},
        {"dd MMM yyyy", "2 02 1999", "1 07 2003"},  {"yyyy MMM dd", "1999 feb 2", "2003 07 1"},
        {"MM-dd-yyyy", "2-2-1999", "7-1-2003"},     {"dd-MM-yyyy", "2-2-1999", "1-7-2003"},
        {"yyyy-MM-dd", "1999-2-2", "2003-7-1"},     {"dd Mon yyyy", "2 Feb 1999", "01 07 2003"},
    };
    const std::string where =
        " and  (spud_date between to_date('02/02/1999','MM/DD/YYYY') and to_date('07/01/2003','MM/DD/YYYY')) ";
    enum class Stored { Criterion, UserSet, CriterionOverUserSet };
    for (const Case& c : cases) {
        for (const Stored stored : {Stored::Criterion, Stored::UserSet, Stored::CriterionOverUserSet}) {
            m_settings.DeleteAll();
            Field("SPUD", 4);
            Set("SPUD\\COLUMN_NAME", "spud_date");
            Set("SPUD\\MINIMUM", c.min);
            Set("SPUD\\MAXIMUM", c.max);
            if (stored != Stored::UserSet)
                Set("SPUD\\DATE_FORMAT", c.format);
            if (stored == Stored::UserSet)
                Set("DATE_FORMAT", c.format);
            if (stored == Stored::CriterionOverUserSet)
                Set("DATE_FORMAT", std::string(c.format).front() == 'd' ? "MM/dd/yyyy" : "dd/MM/yyyy");
            EXPECT_EQ(Run("TAMBRIN.GULF_MEXICO_WELL_HDR", "well_id"), (Ids{"W1", "W2", "W4"}))
                << c.format << " " << static_cast<int>(stored);
            EXPECT_EQ(m_where, where) << c.format << " " << static_cast<int>(stored);
        }
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Range, DateBoundsThatAreNoDatesInTheirLayout)
{
    // month-first bounds under a day-first layout of the user set: the 31st
    // month is no date, so nothing is selected instead of a swapped window
    Field("SPUD", 4);
    Set("SPUD\\COLUMN_NAME", "spud_date");
    Set("SPUD\\MINIMUM", "1/1/2001");
    Set("SPUD\\MAXIMUM", "12/31/2003");
    Set("DATE_FORMAT", "dd/MM/yyyy");
    EXPECT_TRUE(Run("TAMBRIN.GULF_MEXICO_WELL_HDR", "well_id").empty());
    EXPECT_EQ(m_where, "");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("dd/MM/yyyy"), std::string::npos) << Messages()[0];
    // the criterion's own layout, written with the bounds, is read first
    Set("SPUD\\DATE_FORMAT", "MM/dd/yyyy");
    EXPECT_EQ(Run("TAMBRIN.GULF_MEXICO_WELL_HDR", "well_id"), (Ids{"W1", "W2"}));
    // an unknown layout reads no date
    Set("SPUD\\DATE_FORMAT", "MM/DD/YYYY");
    EXPECT_TRUE(Run("TAMBRIN.GULF_MEXICO_WELL_HDR", "well_id").empty());
    EXPECT_EQ(Messages().size(), 2u);
}

} // namespace
