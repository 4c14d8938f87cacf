// The express builders of the quick search: one where-clause for the
// caller's well statement (header alias WELLHDR), with the area criterion
// as IN conditions, lists as text however long, detail data as EXISTS
// sub-queries and production as a well-id sub-query.
#include "query_env.h"

#include "KvExpressQueryBuilder.h"
#include "KvExpressWellQueryBuilder.h"

using namespace qtest;

namespace {

const std::string kCaller = "select WELLHDR.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR WELLHDR, "
                            "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE off where WELLHDR.refnum = off.refnum";

class Express : public QueryDb
{
protected:
    // The wells of the caller's statement with the builder's where-clause.
    Ids Run(const std::string& extra = std::string())
    {
        CKvExpressWellQueryBuilder builder(&m_settings, kKey, m_machine, "WE",
                                           "TAMBRIN.GULF_MEXICO_WELL_HDR WELLHDR, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE off",
                                           "WELLHDR.well_id", kOwner, extra);
        m_plain = builder.ExecuteQuery(true);
        m_where = builder.GetStrWhere();
        return Column(kCaller + m_where);
    }

    void SubLayer(const std::string& subLayer, const std::vector<std::string>& datasets)
    {
        std::vector<std::string> usets;
        for (std::size_t i = 0; i < datasets.size(); ++i) {
            usets.push_back("USET#" + std::to_string(i));
            m_settings.SetString("Post#1\\" + subLayer + "\\" + usets.back() + "\\DATASET", datasets[i]);
        }
        m_settings.SetVecString("Post#1\\" + subLayer + "\\USET_LIST", usets);
    }

    bool m_plain = false;
    std::string m_where;
};

TEST_F(Express, AreaCriterionAsConditions)
{
    struct Case
    {
        std::vector<std::string> areas, blocks;
        bool bottomOnly, include;
        Ids wells;
    };
    const Case cases[] = {
        {{"17708"}, {}, false, true, {"W2", "W4"}},
        {{"17708"}, {}, true, true, {"W4"}},
        // rejecting: neither location may lie in the list
        {{"17708"}, {}, false, false, {"W1", "W3"}},
        {{"17708"}, {}, true, false, {"W1", "W2", "W3"}},
        // a block listed without an area
        {{""}, {"330"}, false, true, {"W3"}},
        {{"17707"}, {"101"}, false, true, {"W2"}},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        AreaField("ABE", "stcode", c.areas, c.blocks, c.include);
        Set("ABE\\ABE_WE_BOTT_ONLY", c.bottomOnly);
        EXPECT_EQ(Run(), c.wells) << c.areas[0] << " " << c.bottomOnly << " " << c.include;
        EXPECT_TRUE(m_plain);
    }
    const std::string m = "'" + m_machine + "'";
    EXPECT_EQ(m_where, " and (  ((bott_area,bott_block||bott_bext)  in (SELECT area,blockext FROM "
                       "TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m + " and blockext is not null)  or bott_area in "
                       "(SELECT area FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m + " and blockext is null) or "
                       "bott_block||bott_bext in (SELECT blockext FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m +
                       " and area is null)) or  ((surf_area,surf_block||surf_bext)  in (SELECT area,blockext FROM "
                       "TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m + " and blockext is not null)  or surf_area in "
                       "(SELECT area FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m + " and blockext is null) or "
                       "surf_block||surf_bext in (SELECT blockext FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id=" + m +
                       " and area is null)) ) ");
}

TEST_F(Express, ListsStayTextHoweverLong)
{
    std::vector<std::string> codes = {"100", "400"};
    for (int i = 1; i <= 10; ++i)
        codes.push_back(std::to_string(i));
    ListField("OPERATOR_CODE", codes, "operator_code");
    EXPECT_EQ(Run(), (Ids{"W1", "W3"}));
    EXPECT_TRUE(m_plain);
    EXPECT_EQ(m_where.find(" and  (operator_code in ('100', '400', '1',"), 0u) << m_where;
}

TEST_F(Express, DetailDataAsExistsSubQueries)
{
    Field("CHECK_DIR", 10);
    SubLayer("MUL_WELLDIR", {"DIRA", "DIRB"});
    Set("CHECK_DIR\\SELECT", true);
    EXPECT_EQ(Run(), (Ids{"W1", "W3"}));
    EXPECT_EQ(m_where, " and  exists ( select distinct well_id from TAMBRIN.DIRA_wdir_hdr where "
                       "TAMBRIN.DIRA_wdir_hdr.well_id  = WELLHDR.WELL_ID  UNION select distinct well_id from "
                       "TAMBRIN.DIRB_wdir_hdr where TAMBRIN.DIRB_wdir_hdr.well_id  = WELLHDR.WELL_ID  )");
    Set("CHECK_DIR\\SELECT", false);
    EXPECT_EQ(Run(), (Ids{"W2", "W4"}));
    EXPECT_EQ(m_where.find(" and  not  exists ( "), 0u);
}

TEST_F(Express, LogImagesAlwaysUseTheSharedIndexOfTheWell)
{
    Field("CHECK_IMAGE", 10);
    SubLayer("MUL_LOGIMAGE", {"LOGA"});
    Set("CHECK_IMAGE\\SELECT", true);
    EXPECT_EQ(Run(), (Ids{"W4"}));
    // without user sets only the log-image kind adds a condition
    m_settings.DeleteAll();
    Set("DATASET", kDataset);
    Field("CHECK_TOPS", 10);
    Set("CHECK_TOPS\\SELECT", true);
    EXPECT_EQ(Run().size(), 4u);
    EXPECT_EQ(m_where, "");
}

TEST_F(Express, ProductionAsAWellIdSubQuery)
{
    m_settings.SetVecString("Post#1\\MUL_WELLPROD\\USET_LIST", {"USET#0"});
    m_settings.SetString("Post#1\\MUL_WELLPROD\\USET#0\\DATASET", "PROD");
    Field("OIL_PROD", 5);
    Set("OIL_PROD\\COLUMN_NAME", "mon_oprod");
    Set("OIL_PROD\\MINIMUM", 1000.0);
    Set("PRODUCTION_TERM", "TOTAL");
    EXPECT_EQ(Run(), (Ids{"W1"}));
    EXPECT_TRUE(m_plain);
    EXPECT_EQ(m_where, " and well_id in ( select well_id from TAMBRIN.PROD_well_dizi group by well_id having  "
                       "sum(nvl(TOTAL_OIL_PROD, 0)) >= 1000 )");
}

TEST_F(Express, RangesAreTextAndTheExtraClauseIsLeftOut)
{
    Field("DEPTH", 5);
    Set("DEPTH\\COLUMN_NAME", "mdepth");
    Set("DEPTH\\MINIMUM", 10000.0);
    Set("DEPTH\\MAXIMUM", 20000.0);
    EXPECT_EQ(Run(" and 1 = 0"), (Ids{"W2", "W4"}));
    EXPECT_EQ(m_where, " and  (nvl(mdepth,0) between 10000.000000 and 20000.000000) ");
}

TEST_F(Express, PlainExpressBuilderIsTheBase)
{
    ListField("AREA", {"17709"}, "areacode");
    CKvExpressQueryBuilder builder(&m_settings, kKey, m_machine, "LB", "TAMBRIN.GULF_MEXICO_LBI", "refnum", kOwner,
                                   " and refnum < 9");
    EXPECT_EQ(Result(builder, "refnum", "LB"), (Ids{"7", "8"}));
    EXPECT_EQ(builder.GetStrWhere(), " and  (areacode = '17709')  and refnum < 9");
}

} // namespace
