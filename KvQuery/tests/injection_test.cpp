// Qualifier values, names and the machine id that try to change the SQL:
// quotes, statement separators and comment markers.  Values must compare as
// plain text, names must be refused, and no table may change.
#include "query_env.h"

#include "Kv2DQueryBuilder.h"
#include "KvLeasesQueryBuilder.h"
#include "KvLeaseBlockQueryBuilder.h"
#include "KvWellQueryBuilder.h"

using namespace qtest;

namespace {

const std::vector<std::string> kAttacks = {
    "x' or '1'='1",
    "'); delete from TAMBRIN.GULF_MEXICO_LEH; --",
    "G00100' --",
    "G00100'/*",
    "%' or lenum like '%",
    "G001*' or 'a'='a",
};

class Injection : public QueryDb
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(Count("select * from TAMBRIN.GULF_MEXICO_LEH"), 6);
        EXPECT_EQ(Count("select * from TAMBRIN.GULF_MEXICO_LBI"), 10);
        QueryDb::TearDown();
    }

    Ids Leases(bool plainAllowed = true, const std::string& machine = std::string())
    {
        CKvLeasesQueryBuilder builder(&m_settings, kKey, machine.empty() ? m_machine : machine, "LE", kLeases,
                                      "LENUM", kOwner, std::string(), nullptr);
        const bool plain = builder.ExecuteQuery(plainAllowed);
        m_where = builder.GetStrWhere();
        if (!plain)
            return TempIds("LE");
        return Column("select LENUM from " + kLeases + " where rownum != 0 " + m_where);
    }

    void Reset()
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
    }

    std::string m_where;
};

TEST_F(Injection, ListValuesCompareAsText)
{
    for (const std::string& attack : kAttacks) {
        Reset();
        ListField("LEASE", {attack}, "lenum");
        EXPECT_TRUE(Leases().empty()) << attack;
        Reset();
        std::vector<std::string> many = {attack};
        for (int i = 0; i < 11; ++i)
            many.push_back("N" + std::to_string(i));
        ListField("LEASE", many, "lenum");
        EXPECT_TRUE(Leases().empty()) << attack;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Injection, AreaEntriesAndMachineIdAreLiterals)
{
    const std::string machine = "PC-O'Brien'); delete from TAMBRIN.TAM2000_TMP_ABE; --";
    AreaField("ABE", "stcode", {"a'or'1", "17708"}, {"100' or 'a'='a", ""});
    // the rows stand under that machine id, apart from this machine's
    EXPECT_TRUE(Leases(false, machine).empty());
    EXPECT_EQ(Column("select area || '/' || blockext from TAMBRIN.TAM2000_TMP_ABE where machine_id = 'PC-O''Brien''); "
                     "delete from TAMBRIN.TAM2000_TMP_ABE; --'"),
              (Ids{"17708/", "a'or'1/100' or 'a'='a"}));
    EXPECT_EQ(Column("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = 'PC-O''Brien''); "
                     "delete from TAMBRIN.TAM2000_TMP_ABE; --'"),
              (Ids{"G00200"}));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Injection, ColumnNamesAreRefused)
{
    for (const std::string& column :
         {std::string("lenum) or (1=1"), std::string("lenum = lenum --"), std::string("lenum; delete from x"),
          std::string("(select max(lenum) from TAMBRIN.GULF_MEXICO_LEH)")}) {
        Reset();
        ListField("LEASE", {"G00100"}, column);
        EXPECT_TRUE(Leases().empty()) << column;
        EXPECT_EQ(m_where.find("or (1=1"), std::string::npos);
    }
    EXPECT_EQ(Messages().size(), 4u);
    // a rejected criterion that drops rows drops none
    Reset();
    ListField("LEASE", {"G00100"}, "lenum --", false);
    EXPECT_EQ(Leases().size(), 6u);
}

TEST_F(Injection, DatasetNamesAreRefused)
{
    Set("DATASET", "GULF_MEXICO_LBI x, TAMBRIN.GULF_MEXICO");
    CKvLeaseBlockQueryBuilder builder(&m_settings, kKey, m_machine, "LB", "TAMBRIN.GULF_MEXICO_LBI", "refnum",
                                      kOwner, std::string());
    AreaField("ABE", "stcode", {"17707"}, {});
    EXPECT_TRUE(Result(builder, "refnum", "LB").empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("cannot be used"), std::string::npos);
    EXPECT_TRUE(Statements("SELECT  refnum  FROM").empty());
}

TEST_F(Injection, DateAndRangeValues)
{
    Field("SPUD", 4);
    Set("SPUD\\COLUMN_NAME", "spud_date");
    struct Case
    {
        const char* bound;
        bool selects;        // the bound reads as a date
        const char* where;   // part of the where-string
    };
    // a bound reads as the date its leading numbers give, and only that date
    // reaches the statement; a bound that is no date is refused
    const Case cases[] = {
        {"01/01/2001','MM/DD/YYYY') or (1=1) --", true, "spud_date >= to_date('01/01/2001','MM/DD/YYYY')"},
        {"x','MM/DD/YYYY') or (1=1) --", false, ""},
    };
    for (const Case& c : cases) {
        Set("SPUD\\MINIMUM", c.bound);
        CKvWellQueryBuilder builder(&m_settings, kKey, m_machine, "WE",
                                    "TAMBRIN.GULF_MEXICO_well_hdr h, TAMBRIN.GULF_MEXICO_well_offshore o, "
                                    "TAMBRIN.GULF_MEXICO_well_loc l",
                                    "h.well_id", kOwner, std::string());
        EXPECT_EQ(Result(builder, "h.well_id", "WE", nullptr, false).empty(), !c.selects) << c.bound;
        EXPECT_NE(builder.GetStrWhere().find(c.where), std::string::npos) << builder.GetStrWhere();
        EXPECT_EQ(builder.GetStrWhere().find("1=1"), std::string::npos) << builder.GetStrWhere();
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("not dates"), std::string::npos) << Messages()[0];
}

TEST_F(Injection, SearchTextPlanningAreasAndLessees)
{
    Set("DATASET", "SCOUT");
    Set("SEARCH_STRING", "x%' or remark like '%");
    Set("SEARCH_STRING\\ON_OFF", true);
    CKvWellQueryBuilder wells(&m_settings, kKey, m_machine, "WE",
                              "TAMBRIN.SCOUT_well_hdr h, TAMBRIN.SCOUT_well_offshore o, TAMBRIN.SCOUT_well_loc l",
                              "h.well_id", kOwner, std::string());
    EXPECT_TRUE(Result(wells, "h.well_id", "WE").empty());

    Reset();
    ListField("LEASE_STATUS", {"NBL"}, "stat");
    Set("PLANNING_AREA\\ON_OFF", true);
    Set("PLANNING_AREA", std::vector<std::string>{"C') or ('1'='1"});
    Leases();
    EXPECT_TRUE(TempIds("L2").empty());

    Reset();
    ListField("LESSEE_NAME", {"x') or ('1'='1", "GAMMA"}, "not_used");
    Set("LESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT", true);
    Set("LESSEE_NAME\\LESSEE_MATCH_AND", true);
    EXPECT_TRUE(Leases().empty());
    Set("LESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT", true);
    EXPECT_TRUE(Leases().empty());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Injection, ShotDatesGiveOnlyTheirMonthAndYear)
{
    ListField("2D_SHOT_DATE", {}, "not_used");
    Set("2D_SHOT_DATE\\2D_SHOT_DATE\\MINIMUM", "01/01/2004) or (1=1");
    CKv2DQueryBuilder builder(&m_settings, kKey, m_machine, "2D", "TAMBRIN.GULF_MEXICO_HDR", "distinct REFNUM",
                              kOwner, std::string());
    EXPECT_EQ(Result(builder, "distinct REFNUM", "2D"), (Ids{"3", "4"}));
    EXPECT_TRUE(Statements("1=1").empty());
}

} // namespace
