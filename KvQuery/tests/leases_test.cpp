// The lease builder: table names, connections, dispatch and the area
// criterion; the lessee match (largest share, any, all, percent ranges) and
// the company match in its five roles.
//
// Lessees (lease: owner share): G00100 ALPHA OIL 60, BETA GAS 40; G00101
//   BETA GAS 50, O'NEIL ENERGY 50; G00102 O'NEIL ENERGY 100; G00200 ALPHA OIL
//   25, GAMMA 75; G00330 GAMMA 100; G00600 BETA GAS 70, ALPHA OIL 30.
// Operators in the header: G00100 and G00200 ALPHA OIL, G00101 BETA GAS
//   ETAL, G00102 O'NEIL ENERGY, G00330 GAMMA, G00600 BETA GAS.  Bids: ALPHA
//   OIL and GAMMA on G00100, GAMMA and ABC OIL on G00330.  Operating rights:
//   DELTA on G00200, ALPHA OIL on G00330; designated operators EPSILON on
//   G00200, GAMMA on G00330.
#include "query_env.h"

#include "KvDbInfo.h"
#include "KvException.h"
#include "KvLeasesQueryBuilder.h"

using namespace qtest;

namespace {

const Ids kAllLeases = {"G00100", "G00101", "G00102", "G00200", "G00330", "G00600"};

class OpenLeases : public CKvLeasesQueryBuilder
{
public:
    using CKvLeasesQueryBuilder::CKvLeasesQueryBuilder;
    std::vector<std::string> Tables() const
    {
        return {m_strLehTable,    m_strLeoTable,   m_strBhiTable,     m_strBhvTable,
                m_strOpLevelTable, m_strOpDesTable, m_strOpRightTable, m_strLproTable};
    }
};

class Leases : public QueryDb
{
protected:
    Ids Run(bool* plain = nullptr)
    {
        CKvLeasesQueryBuilder builder(&m_settings, kKey, m_machine, "LE", kLeases, "LENUM", kOwner, std::string(),
                                      nullptr);
        return Result(builder, "LENUM", "LE", plain);
    }

    void Lessees(const std::vector<std::string>& names, bool include)
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField("LESSEE_NAME", names, "not_used", include);
    }

    void Companies(const std::vector<std::string>& names, const std::vector<std::string>& roles, bool include = true)
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField("COMPANY_NAME", names, "not_used", include);
        for (const std::string& role : roles)
            Set("COMPANY_NAME\\COMPANY_MATCH_" + role, true);
    }
};

TEST_F(Leases, TableNamesComeFromTheTableExpression)
{
    OpenLeases owned(&m_settings, kKey, m_machine, "LE", kLeases, "LENUM", kOwner, std::string(), nullptr);
    EXPECT_EQ(owned.Tables(), (std::vector<std::string>{kLeases, "TAMBRIN.GULF_MEXICO_LEO", "TAMBRIN.GULF_MEXICO_BHI",
                                                        "TAMBRIN.GULF_MEXICO_BHV", "TAMBRIN.GULF_MEXICO_OPLEVEL",
                                                        "TAMBRIN.GULF_MEXICO_OPDES", "TAMBRIN.GULF_MEXICO_OPRIGHT",
                                                        "TAMBRIN.GULF_MEXICO_LPRO"}));
    OpenLeases bare(&m_settings, kKey, m_machine, "LE", "LEASES", "LENUM", kOwner, std::string(), nullptr);
    EXPECT_EQ(bare.Tables()[1], "LEASES_LEO");
}

TEST_F(Leases, ConstructorThrowsWhenItCannotConnect)
{
    CKvDbInfo wrong("TAMBRIN", "not-the-password", "TEST");
    EXPECT_THROW(OpenLeases(&m_settings, kKey, m_machine, "LE", kLeases, "LENUM", kOwner, std::string(), nullptr),
                 CKvException);
    CKvDbInfo right("TAMBRIN", "tambrin", "TEST");
}

TEST_F(Leases, AreaCriterionKeepsWhenSelectIsMissing)
{
    Field("ABE", 9);
    Set("ABE\\AREA_OPTION", "stcode");
    Set("ABE\\AREA_LIST", std::vector<std::string>{"17707"});
    EXPECT_EQ(Run(), (Ids{"G00100", "G00101", "G00102"}));
}

TEST_F(Leases, StatusListWithoutNoBidBlocksIsAPlainList)
{
    ListField("LEASE_STATUS", {"PROD"}, "stat");
    bool plain = false;
    EXPECT_EQ(Run(&plain), (Ids{"G00100", "G00102", "G00600"}));
    EXPECT_TRUE(plain);
    EXPECT_TRUE(TempIds("L2").empty());
}

TEST_F(Leases, LesseeMatchModes)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lessees;
        std::vector<std::string> flags;
        bool include;
        Ids leases;
    };
    const Case cases[] = {
        {"largest share, ties count", {"BETA GAS"}, {"HIGH_PERCENT"}, true, {"G00101", "G00600"}},
        {"largest share with quote", {"O'NEIL ENERGY"}, {"HIGH_PERCENT"}, true, {"G00101", "G00102"}},
        {"largest share, pattern", {"GAM*"}, {"HIGH_PERCENT"}, true, {"G00200", "G00330"}},
        {"no mode keeps nothing", {"GAMMA"}, {}, true, {}},
        {"no mode drops nothing", {"GAMMA"}, {}, false, kAllLeases},
        {"any lessee", {"ALPHA OIL", "GAMMA"}, {"ANY_PERCENT"}, true, {"G00100", "G00200", "G00330", "G00600"}},
        {"every lessee", {"ALPHA OIL", "BETA*"}, {"ANY_PERCENT", "AND"}, true, {"G00100", "G00600"}},
        {"every lessee, none", {"ALPHA OIL", "GAMMA", "BETA GAS"}, {"ANY_PERCENT", "AND"}, true, {}},
        {"AND needs ANY", {"ALPHA OIL"}, {"AND"}, true, {}},
    };
    for (const Case& c : cases) {
        Lessees(c.lessees, c.include);
        for (const std::string& flag : c.flags)
            Set("LESSEE_NAME\\LESSEE_MATCH_" + flag, true);
        EXPECT_EQ(Run(), c.leases) << c.name;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(Leases, PercentRangePerLessee)
{
    Lessees({"ALPHA OIL", "BETA GAS"}, true);
    Set("LESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT", true);
    Set("LESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT", false); // present: that is enough
    Set("LESSEE_NAME\\0\\MINIMUM", 20);
    Set("LESSEE_NAME\\0\\MAXIMUM", 40);
    Set("LESSEE_NAME\\1\\MINIMUM", 60);
    Set("LESSEE_NAME\\1\\MAXIMUM", 80);
    Set("LESSEE_NAME\\LESSEE_MATCH_AND", true);
    EXPECT_EQ(Run(), (Ids{"G00600"}));
    Set("LESSEE_NAME\\LESSEE_MATCH_AND", false);
    EXPECT_EQ(Run(), (Ids{"G00200", "G00600"}));
    // a lessee without its own range takes the one before it
    m_settings.Delete(kKey + "\\LESSEE_NAME\\1\\MINIMUM");
    m_settings.Delete(kKey + "\\LESSEE_NAME\\1\\MAXIMUM");
    EXPECT_EQ(Run(), (Ids{"G00100", "G00200", "G00600"}));
    EXPECT_EQ(Statements("SELECT ocsnum FROM TAMBRIN.GULF_MEXICO_LEO WHERE (owner IN ('BETA GAS') AND (opcent "
                         "BETWEEN 20 AND 40 ) )")
                  .size(),
              1u);
}

TEST_F(Leases, PercentRangeOfAPatternAndTheFirstDefault)
{
    Lessees({"O'N*"}, true);
    Set("LESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT", true);
    Set("LESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT", true);
    EXPECT_EQ(Run(), (Ids{"G00101", "G00102"}));
    EXPECT_EQ(Statements("SELECT ocsnum FROM TAMBRIN.GULF_MEXICO_LEO WHERE (owner LIKE ('O''N%') AND (opcent "
                         "BETWEEN 0 AND 100 ) )")
                  .size(),
              1u);
}

TEST_F(Leases, LesseeSelectDefaultsToDropping)
{
    Field("LESSEE_NAME", 1);
    Set("LESSEE_NAME", std::vector<std::string>{"GAMMA"});
    Set("LESSEE_NAME\\LESSEE_MATCH_HIGH_PERCENT", true);
    EXPECT_EQ(Run(), (Ids{"G00100", "G00101", "G00102", "G00600"}));
}

TEST_F(Leases, CompanyRoles)
{
    struct Case
    {
        std::vector<std::string> names, roles;
        Ids leases;
    };
    const Case cases[] = {
        {{"ALPHA OIL"}, {"OPERATOR"}, {"G00100", "G00200"}},
        {{"BETA GAS"}, {"OPERATOR"}, {"G00101", "G00600"}}, // " ETAL" is not part of the name
        {{"ALPHA OIL"}, {"LESSEE"}, {"G00100", "G00200", "G00600"}},
        {{"ALPHA OIL"}, {"BID"}, {"G00100"}},
        {{"GAM*"}, {"BID"}, {"G00100", "G00330"}},
        {{"ALPHA OIL"}, {"OPERATING_RIGHTS"}, {"G00330"}},
        {{"EPSILON"}, {"DESIGNATED_OPERATOR"}, {"G00200"}},
        {{"ALPHA OIL"}, {"BID", "OPERATING_RIGHTS", "DESIGNATED_OPERATOR"}, {"G00100", "G00330"}},
        {{"ALPHA OIL"}, {}, {}},
    };
    for (const Case& c : cases) {
        Companies(c.names, c.roles);
        EXPECT_EQ(Run(), c.leases) << c.names[0] << " " << (c.roles.empty() ? "" : c.roles[0]);
    }
    Companies({"GAMMA"}, {"LESSEE"}, false);
    EXPECT_EQ(Run(), (Ids{"G00100", "G00101", "G00102", "G00600"}));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

} // namespace
