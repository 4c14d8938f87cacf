// What every layer type from lease terms to wells shares: the manager makes
// one of each with its number and text name, each makes its data set only
// while its layer is on, and the layers with depth answer a switch in a 3-D
// project with a refit of the 3-D view.
#include "layers_env.h"

#include "KvDb.h"
#include "KvDbConcessionsSet.h"
#include "KvDbCountyStateSets.h"
#include "KvDbDepthSet.h"
#include "KvDbLayerData.h"
#include "KvDbLineCultureSets.h"
#include "KvDbMapFrameSets.h"
#include "KvDbPipeSet.h"
#include "KvDbPlanSet.h"
#include "KvDbPlatformSet.h"
#include "KvDbProspectSet.h"
#include "KvDbTwnSecSet.h"
#include "KvDbWellSet.h"
#include "KvDbZizuzUrevSet.h"
#include "KvLayerMgr.h"
#include "KvLeaseTermLayer.h"
#include "KvPipelineLayer.h"
#include "KvPlanLayer.h"
#include "KvPlanningAreaLayer.h"
#include "KvPlatformLayer.h"
#include "KvProjectInfo.h"
#include "KvProspectLayer.h"
#include "KvReservoirLayer.h"
#include "KvSandLayer.h"
#include "KvShorelineLayer.h"
#include "KvStateLineLayer.h"
#include "KvSurveyAbstractLayer.h"
#include "KvTickMarkLayer.h"
#include "KvTownshipSectionLayer.h"
#include "KvUnitLayer.h"
#include "KvWaterDepthLayer.h"
#include "KvWellLayer.h"

#include <memory>
#include <typeinfo>

namespace layertest
{
namespace
{

struct Type {
    E_Layer layer;
    const char* textId;
    const std::type_info& type;
    const std::type_info& dataSet;
    bool depth; // SetOnOff answers true in a 3-D project
};

const Type kTypes[] = {
    {L_LEASE_TERM, "Lease Term Data", typeid(CKvLeaseTermLayer), typeid(CKvDbLTILineSet), false},
    {L_PIPELINES, "Pipelines", typeid(CKvPipelineLayer), typeid(CKvDbPipeSet), false},
    {L_PLANNING_AREA, "Planning Area", typeid(CKvPlanningAreaLayer), typeid(CKvDbPlanAreaSet), false},
    {L_PLANS, "Plans", typeid(CKvPlanLayer), typeid(CKvDbPlanSet), false},
    {L_PLATFORMS, "Platforms", typeid(CKvPlatformLayer), typeid(CKvDbPlatformSet), false},
    {L_PROSPECTS, "Prospects", typeid(CKvProspectLayer), typeid(CKvDbProspectSet), false},
    {L_RESERVOIRS, "Reservoirs", typeid(CKvReservoirLayer), typeid(CKvDbReservoirSet), true},
    {L_SANDS, "Sands", typeid(CKvSandLayer), typeid(CKvDbSandSet), true},
    {L_SHORELINES, "Shorelines", typeid(CKvShorelineLayer), typeid(CKvDbShoreLineSet), false},
    {L_SURVEY_ABSTRACT, "Survey Abstract", typeid(CKvSurveyAbstractLayer), typeid(CKvDbSrvAbsSet), false},
    {L_STATE_LINES, "State Lines", typeid(CKvStateLineLayer), typeid(CKvDbStatelineSet), false},
    {L_TICK_MARKS, "Tick Marks", typeid(CKvTickMarkLayer), typeid(CKvDbTickSet), false},
    {L_TOWNSHIP_SECTION, "Township Section", typeid(CKvTownshipSectionLayer), typeid(CKvDbTwnSecSet), false},
    {L_UNITS, "Units", typeid(CKvUnitLayer), typeid(CKvDbUnitSet), false},
    {L_WATER_DEPTH, "Water Depth", typeid(CKvWaterDepthLayer), typeid(CKvDbDepthSet), true},
    {L_WELLS, "Wells", typeid(CKvWellLayer), typeid(CKvDbWellSet), true},
};

class LayerTypes : public LayerTest
{
protected:
    // Runs the check on the manager's object of each type.
    template <class Check>
    void ForEachType(Check check)
    {
        for (const Type& t : kTypes) {
            SCOPED_TRACE(t.textId);
            CKvLayer* layer = m_manager.GetLayer(t.layer);
            ASSERT_NE(layer, nullptr);
            check(t, *layer);
        }
    }

    CKvLayerMgr m_manager;
};

TEST_F(LayerTypes, TheManagerMakesEachTypeWithItsNumberAndName)
{
    ForEachType([&](const Type& t, CKvLayer& layer) {
        EXPECT_EQ(typeid(layer), t.type);
        EXPECT_EQ(layer.GetLayerID(), t.layer);
        EXPECT_EQ(layer.GetTextID(), t.textId);
        EXPECT_EQ(m_manager.GetLayerTextID(t.layer), t.textId);
    });
}

TEST_F(LayerTypes, ADataSetOnlyWhileTheLayerIsOn)
{
    ForEachType([&](const Type& t, CKvLayer& layer) {
        CKvSettings settings;
        layer.SetSettings(&settings);
        EXPECT_EQ(layer.CreateDataSet(&m_progress, &m_bounds), nullptr) << "ON_OFF missing";
        settings.SetBoolean("ON_OFF", false);
        EXPECT_EQ(layer.CreateDataSet(&m_progress, &m_bounds), nullptr) << "ON_OFF false";
        settings.SetBoolean("ON_OFF", true);
        std::unique_ptr<CKvDb> set(layer.CreateDataSet(&m_progress, &m_bounds));
        ASSERT_NE(set, nullptr);
        const CKvDb& made = *set;
        EXPECT_EQ(typeid(made), t.dataSet);
        // The tick marks' set takes the display map before the bounds: the
        // bounds still reach it.
        EXPECT_EQ(set->GetMapBounds(), &m_bounds);
        layer.SetSettings(nullptr);
    });
}

TEST_F(LayerTypes, LayersWithDepthRefitTheCubeOfA3DProject)
{
    CKvProjectInfo flat, cube;
    cube.SetIs3D(true);
    ForEachType([&](const Type& t, CKvLayer& layer) {
        CKvSettings settings;
        layer.SetSettings(&settings);
        for (bool on : {true, false}) {
            layer.SetProjInfo(nullptr);
            EXPECT_FALSE(layer.SetOnOff(on));
            layer.SetProjInfo(&flat);
            EXPECT_FALSE(layer.SetOnOff(on));
            layer.SetProjInfo(&cube);
            EXPECT_EQ(layer.SetOnOff(on), t.depth);
            bool stored = !on;
            EXPECT_TRUE(settings.GetBoolean("ON_OFF", stored));
            EXPECT_EQ(stored, on);
        }
        layer.SetProjInfo(nullptr);
        layer.SetSettings(nullptr);
    });
}

} // namespace
} // namespace layertest
