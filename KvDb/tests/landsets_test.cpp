// The onshore land-grid data sets on the fixture database: townships and
// sections (regular lattices and irregular polygons by the line settings),
// surveys and abstracts, land culture by service class; an id set, missing
// tables, and queries Cancel does not stop.
#include "kvdb_env.h"

#include "KvDbLandCultureItem.h"
#include "KvDbLandCultureSet.h"
#include "KvDbSrvAbsItem.h"
#include "KvDbTwnSecItem.h"
#include "KvDbTwnSecSet.h"

#include <algorithm>

namespace dbtest
{
namespace
{

class LandSets : public DataSetTest
{
protected:
    std::vector<std::string> Sorted() const
    {
        std::vector<std::string> ids = ItemIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(LandSets, RegularTownshipsCarryTheirCornerLattice)
{
    UseLayer(L_TOWNSHIP_SECTION);
    ASSERT_TRUE(RunSet<CKvDbTwnSecSet>());
    EXPECT_EQ(Statements("SELECT unique trkey"),
              std::vector<std::string>{"SELECT unique trkey, refnum, regflag FROM TAMBRIN.GULF_MEXICO_TRI where rownum "
                                       "!= 0  AND nvl(maxlon,0) >= -91.500278 AND nvl(maxlat,0) >= 28.499722 AND "
                                       "nvl(minlon,0) <= -90.499722 AND nvl(minlat,0) <= 29.500278 ORDER BY trkey, "
                                       "refnum"});
    // Township 2 ("y") has no corner: it is filed without id (and its record
    // is not read back).  No line is posted, so no irregular township is read.
    EXPECT_EQ(m_store->GetUSetSize(1, 0), 2);
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(Logged("SELECT DISTINCT TRI.REFNUM"));
    auto* regular = Item<CKvDbTwnSecItem>("1");
    ASSERT_NE(regular, nullptr);
    EXPECT_TRUE(regular->GetRegFlag());
    EXPECT_EQ(regular->GetTrKey(), "T01S-R01E");
    EXPECT_DOUBLE_EQ(regular->GetLatValue("1_1"), 29.001);
    EXPECT_DOUBLE_EQ(regular->GetLatValue("1_7"), 29.007);
    EXPECT_DOUBLE_EQ(regular->GetLatValue("2_1"), 29.008);
    EXPECT_DOUBLE_EQ(regular->GetLatValue("2_7"), 29.014);
    EXPECT_DOUBLE_EQ(regular->GetLonValue("2_7"), -91.0);
    // The query, one for the township with corners, nine to ten.
    EXPECT_EQ(m_progress.steps, 11);
}

TEST_F(LandSets, IrregularTownshipsByTheLinesPosted)
{
    UseLayer(L_TOWNSHIP_SECTION);
    struct Case {
        bool townships, sections;
        const char* filter;
        std::vector<std::string> ids;
    };
    // Beside the regular "1" (and the township without id, not read back).
    const Case cases[] = {
        {true, false, " AND SECNUM = 0", {"310T03S-R01E", "610T05S-R01E"}},
        {false, true, " AND SECNUM != 0", {"5201", "5202"}},
        {true, true, "", {"310T03S-R01E0", "520T03S-R01E1", "520T03S-R01E2", "610T05S-R01E0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Set(kKey + "\\TWN_POST_LINE", c.townships);
        Set(kKey + "\\SEC_POST_LINE", c.sections);
        const std::size_t logged = LogText().size();
        ASSERT_TRUE(RunSet<CKvDbTwnSecSet>());
        EXPECT_NE(LogText().find("TAMBRIN.GULF_MEXICO_TRV2 TRV WHERE TRI.REFNUM = TRV.REFNUM" + std::string(c.filter) +
                                     " AND nvl(maxlon,0) >= -91.500278",
                                 logged),
                  std::string::npos);
        std::vector<std::string> ids = c.ids;
        ids.insert(ids.begin(), "1");
        EXPECT_EQ(Sorted(), ids);
    }
    // Both kinds: the township outline counts its rows, the sections theirs.
    auto* outline = Item<CKvDbTwnSecItem>("310T03S-R01E0");
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->GetTownshipFlag());
    EXPECT_FALSE(outline->GetRegFlag());
    EXPECT_EQ(outline->GetItemCount(), 3);
    ASSERT_EQ(outline->GetPointsList().size(), 3u);
    EXPECT_FALSE(outline->GetPointsList()[0].GetDown());
    auto* second = Item<CKvDbTwnSecItem>("520T03S-R01E2");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetTownshipFlag());
    EXPECT_EQ(second->GetItemCount(), 6);
    EXPECT_EQ(second->GetSecNum(), "2");
}

TEST_F(LandSets, IrregularTownshipsOfAnIdSet)
{
    // The polygons of an id set are those of its townships.
    UseLayer(L_TOWNSHIP_SECTION);
    Set(kKey + "\\TWN_POST_LINE", true);
    std::vector<std::string> keys = {"T03S-R01E"};
    for (int k = 0; k < 10; ++k)
        keys.push_back("T9" + std::to_string(k));
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"TRKEY"});
    Set(kKey + "\\TRKEY\\CONTROL_TYPE", 1);
    Set(kKey + "\\TRKEY\\COLUMN_NAME", "trkey");
    Set(kKey + "\\TRKEY", keys);
    ASSERT_TRUE(RunSet<CKvDbTwnSecSet>());
    EXPECT_TRUE(Logged("FROM TAMBRIN.GULF_MEXICO_TRI WHERE refnum IN  (SELECT refnum  FROM TAMBRIN.tam2000_rpt_refnums "
                       "WHERE report_id = 'TS'  AND machine_id = '" +
                       m_machine + "') ORDER BY trkey, refnum"));
    EXPECT_EQ(Sorted(), std::vector<std::string>{"310T03S-R01E"});
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(LandSets, SurveysAndAbstracts)
{
    UseLayer(L_SURVEY_ABSTRACT);
    m_progress.cancelAfter = 0; // not polled
    ASSERT_TRUE(RunSet<CKvDbSrvAbsSet>());
    EXPECT_TRUE(Logged("SELECT unique refnum, svclass, subclass,  areacode, section, nctnam, survey,  sclat, sclon, "
                       "scang, sctht,  ablat, ablon, abang, abtht,  sulat, sulon, suang, sutht FROM "
                       "TAMBRIN.GULF_MEXICO_SAI where rownum != 0  AND refnum IN (SELECT distinct refnum from "
                       "TAMBRIN.GULF_MEXICO_SAV WHERE lat BETWEEN 28.499722 AND 29.500278 AND lon BETWEEN -91.500278 "
                       "AND -90.499722) ORDER BY svclass, refnum"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"1", "2", "3"}));
    auto* survey = Item<CKvDbSrvAbsItem>("1");
    ASSERT_NE(survey, nullptr);
    EXPECT_EQ(survey->GetSvClass(), "10");
    EXPECT_EQ(survey->GetSuClass(), "S");
    EXPECT_EQ(survey->GetSurvey(), "J. SMITH");
    EXPECT_EQ(survey->GetNctName(), "NCT");
    EXPECT_EQ(survey->GetSection(), "12");
    EXPECT_EQ(survey->GetAreacode(), "48245");
    ASSERT_EQ(survey->GetPointsList().size(), 2u);
    EXPECT_FALSE(survey->GetPointsList()[0].GetDown());
}

TEST_F(LandSets, LandCultureByServiceClass)
{
    UseLayer(L_LAND_CULTURE);
    ASSERT_TRUE(RunSet<CKvDbLandCultureSet>());
    EXPECT_TRUE(Logged("SELECT unique refnum, svclass, areacode, cultname,  db_lat, db_lon, db_angle, db_tht  FROM "
                       "TAMBRIN.GULF_MEXICO_CUI where rownum != 0  AND refnum IN (SELECT distinct refnum from "
                       "TAMBRIN.GULF_MEXICO_CUV WHERE lat BETWEEN 28.499722 AND 29.500278 AND lon BETWEEN -91.500278 "
                       "AND -90.499722) ORDER BY svclass, refnum"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"1", "2", "3", "4"}));
    struct Expected {
        const char* id;
        bool railroad, political;
        int count;
    };
    for (const Expected& e : {Expected{"1", true, false, 1}, Expected{"2", true, false, 2},
                              Expected{"3", false, false, 0}, Expected{"4", false, true, 1}}) {
        SCOPED_TRACE(e.id);
        auto* feature = Item<CKvDbLandCultureItem>(e.id);
        ASSERT_NE(feature, nullptr);
        EXPECT_EQ(feature->GetRailroadFlag(), e.railroad);
        EXPECT_EQ(feature->GetPoliticalFlag(), e.political);
        EXPECT_FALSE(feature->GetWaterFeatureFlag());
        EXPECT_EQ(feature->GetItemCount(), e.count);
    }
    auto* feature = Item<CKvDbLandCultureItem>("1");
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->GetCultName(), "FEATURE 1");
    EXPECT_EQ(feature->GetDbTextInfo().second.first, 45);
    ASSERT_EQ(feature->GetPointsList().size(), 2u);
    EXPECT_FALSE(feature->GetPointsList()[1].GetDown()); // "i"
    // The query, four features with vertices, six to ten.
    EXPECT_EQ(m_progress.steps, 11);
}

TEST_F(LandSets, MissingTablesAreFailedQueries)
{
    Set(kKey + "\\DATASET", "SECOND");
    UseLayer(L_TOWNSHIP_SECTION);
    EXPECT_FALSE(RunSet<CKvDbTwnSecSet>());
    EXPECT_TRUE(m_failed);
    UseLayer(L_SURVEY_ABSTRACT);
    EXPECT_FALSE(RunSet<CKvDbSrvAbsSet>());
    EXPECT_TRUE(m_failed);
    UseLayer(L_LAND_CULTURE);
    EXPECT_FALSE(RunSet<CKvDbLandCultureSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

} // namespace
} // namespace dbtest
