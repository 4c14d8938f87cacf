// The scout builder (detail check boxes read from a second settings store)
// and the permit builder (area, lease and company criteria by row id).
//
// Permits: P1 surface 17707 100 (lease G12345), bottom 17707 101 (G00102),
//   company 100; P2 surface 17709 330 (G00330), bottom 17708 200 (G00200),
//   company 200; P3 surface and bottom 17708 201 (G00200), company 300.
#include "query_env.h"

#include "KvScoutQueryBuilder.h"
#include "KvWapdQueryBuilder.h"

using namespace qtest;

namespace {

const std::string kPermits = "TAMBRIN.GULF_MEXICO_WELL_APD";
const std::string kPermitId = "ROWIDTOCHAR(ROWID)";

class ScoutWapd : public QueryDb
{
protected:
    Ids Permits(const std::string& wells)
    {
        return Column("select rowidtochar(rowid) from " + kPermits + " where well_id in (" + wells + ")");
    }

    Ids RunPermits()
    {
        CKvWapdQueryBuilder builder(&m_settings, kKey, m_machine, "WA", kPermits, kPermitId, kOwner);
        Ids ids = Result(builder, kPermitId, "WA");
        m_where = builder.GetStrWhere();
        return ids;
    }

    Ids RunScout(CKvSettings& subLayers)
    {
        CKvScoutQueryBuilder builder(&m_settings, &subLayers, kKey, m_machine, "WE",
                                     "TAMBRIN.GULF_MEXICO_well_hdr h, TAMBRIN.GULF_MEXICO_well_offshore o, "
                                     "TAMBRIN.GULF_MEXICO_well_loc l",
                                     "h.well_id", kOwner, std::string());
        return Result(builder, "h.well_id", "WE");
    }

    static void DirectionalSets(CKvSettings& store)
    {
        store.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0", "USET#1"});
        store.SetString("Post#1\\MUL_WELLDIR\\USET#0\\DATASET", "DIRA");
        store.SetString("Post#1\\MUL_WELLDIR\\USET#1\\DATASET", "DIRB");
    }

    std::string m_where;
};

TEST_F(ScoutWapd, ScoutDetailsComeFromTheSubLayerStore)
{
    Field("CHECK_DIR", 10);
    Set("CHECK_DIR\\SELECT", true);
    CKvSettings subLayers;
    DirectionalSets(subLayers);
    EXPECT_EQ(RunScout(subLayers), (Ids{"W1", "W3"}));
    // the same user sets in the main store alone are not seen
    CKvSettings empty;
    DirectionalSets(m_settings);
    EXPECT_TRUE(RunScout(empty).empty());
}

TEST_F(ScoutWapd, ScoutLogImagesWithoutSubLayerSets)
{
    Field("CHECK_IMAGE", 10);
    Set("CHECK_IMAGE\\SELECT", false);
    CKvSettings subLayers;
    EXPECT_EQ(RunScout(subLayers), (Ids{"W1", "W2", "W3"}));
}

TEST_F(ScoutWapd, PermitsBySurfaceOrBottomArea)
{
    AreaField("ABE", "stcode", {"17708"}, {});
    EXPECT_EQ(RunPermits(), Permits("'P2', 'P3'"));
    AreaField("ABE", "stcode", {"17708"}, {}, false);
    EXPECT_EQ(RunPermits(), Permits("'P1'"));
}

TEST_F(ScoutWapd, PermitLeaseAndCompanyCriteria)
{
    struct Case
    {
        const char* field;
        std::vector<std::string> values;
        bool include;
        std::string wells;
    };
    const Case cases[] = {
        {"LEASE", {"G12345"}, true, "'P1'"}, // surface lease listed, bottom not
        {"LEASE", {"G00102"}, true, "'P1'"},
        {"LEASE", {"G12345"}, false, "'P2', 'P3'"},
        {"LEASE", {"G0020*"}, true, "'P2', 'P3'"},
        {"COMPANY_NAME", {"O'NEIL ENERGY"}, true, "'P3'"},
        {"COMPANY_NAME", {"ALPHA*", "GAMMA"}, true, "'P1'"},
        {"COMPANY_NAME", {"NOBODY"}, true, "''"},
    };
    for (const Case& c : cases) {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
        ListField(c.field, c.values, "not_used", c.include);
        EXPECT_EQ(RunPermits(), Permits(c.wells)) << c.field << " " << c.values[0] << " " << c.include;
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(ScoutWapd, PermitWhereStringHasNoExtraClause)
{
    ListField("WELL", {"P2"}, "well_id");
    EXPECT_EQ(RunPermits(), Permits("'P2'"));
    EXPECT_EQ(m_where, " and  (well_id = 'P2') ");
}

} // namespace
