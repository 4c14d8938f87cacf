// A new map of the demo database: the layer defaults with every layer
// switched on, built by the layer manager over the Gulf and its coast.  It
// builds without a message box, and every layer whose data lie in the
// database draws something.
#include "layers_env.h"
#include "demomap_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispLayer.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "demo_database.h"
#include "kvfs.h"
#include "kvtestapp.h"

#include <cstdlib>

namespace layertest
{
namespace
{

// Every layer of the manager's table but the user's own drawing and the
// layers of outside files: their data are not rows of the database.
const E_Layer kLayers[] = {
    L_LEASES,       L_WELLS,         L_APDS,           L_PLANS,           L_FAIRWAYS,        L_3MILE_LINES,
    L_8G_LINES,     L_LEASE_TERM,    L_SHORELINES,     L_PIPELINES,       L_CONCESSIONS,     L_LEASE_BLOCKS,
    L_PLATFORMS,    L_PROSPECTS,     L_UNITS,          L_TICK_MARKS,      L_2D_SHOTPOINTS,   L_3D_SHOTPOINTS,
    L_WATER_DEPTH,  L_FIELDS,        L_FIELD_BLOCKS,   L_RESERVOIRS,      L_SANDS,           L_FINAL_BORDER,
    L_COUNTY_LINES, L_STATE_LINES,   L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_PLANNING_AREA,
};

class EveryLayerDemoMap : public LayerTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        std::string error;
        const std::string service = DemoService(200, 400, error);
        ASSERT_FALSE(service.empty()) << "the demo database was not built: " << error;
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, service);
        CKvDbDatasetSet::Clear();
        // The Gulf from Texas to Alabama, with the coast, clipped as the map
        // document clips a map bounded by latitude and longitude.
        m_bounds.SetLatMin(25.5);
        m_bounds.SetLatMax(31.5);
        m_bounds.SetLonMin(-98.0);
        m_bounds.SetLonMax(-87.5);
        m_bounds.SetScale(500000);
        m_map.map.GetScissors()->CreateLLBounds(m_bounds);
    }

    // The display items of a layer, all posts, user sets and cultures.
    int Drawn(E_Layer layer)
    {
        int count = 0;
        CKvDispLayer* display = m_map.map.GetDispLayer(layer);
        std::vector<int> posts;
        if (display)
            display->GetPostList(posts);
        for (int post : posts) {
            for (int uset : display->GetUSetList(post)) {
                for (int culture : display->GetCultureList(post, uset))
                    count += display->GetCultureCount(post, uset, culture);
            }
        }
        return count;
    }

    CKvSettingsManager m_settingsMgr{true};
    RecordingMap m_map{&m_bounds};
    CKvLayerMgr m_mgr;
};

TEST_F(EveryLayerDemoMap, BuildsWithoutAMessageAndDrawsEveryLayer)
{
    for (E_Layer layer : kLayers) {
        ASSERT_NE(m_mgr.GetLayer(layer), nullptr) << CKvLayerInfo::GetLayerTitle(layer);
        m_settingsMgr.GetLayerSettings(layer)->SetBoolean("ON_OFF", true);
    }
    m_mgr.SetSettingsManager(&m_settingsMgr);
    m_mgr.SetMap(&m_map.map);
    m_mgr.SetBounds(&m_bounds);
    for (E_Layer layer : kLayers) {
        m_mgr.GetQueryOrder()->AddLayer(layer);
        m_mgr.SetLayerOn(layer, true);
    }
    EXPECT_FALSE(m_mgr.ExecuteQuery(L_ALL_LAYERS, true, false, false));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    for (E_Layer layer : kLayers)
        EXPECT_GT(Drawn(layer), 0) << CKvLayerInfo::GetLayerTitle(layer);
}

} // namespace
} // namespace layertest
