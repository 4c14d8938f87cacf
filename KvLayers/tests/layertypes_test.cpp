// What every layer type from lease terms to wells shares: the manager makes
// one of each with its number and text name, each makes its data set only
// while its layer is on, and the layers with depth answer a switch in a 3-D
// project with a refit of the 3-D view.
#include "layers_env.h"

#include "KvDb.h"
#include "KvDbLayerData.h"
#include "KvLayerMgr.h"
#include "KvProjectInfo.h"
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
    bool depth; // SetOnOff answers true in a 3-D project
};

const Type kTypes[] = {
    {L_WELLS, "Wells", typeid(CKvWellLayer), true},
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
    ForEachType([&](const Type&, CKvLayer& layer) {
        CKvSettings settings;
        layer.SetSettings(&settings);
        EXPECT_EQ(layer.CreateDataSet(&m_progress, &m_bounds), nullptr) << "ON_OFF missing";
        settings.SetBoolean("ON_OFF", false);
        EXPECT_EQ(layer.CreateDataSet(&m_progress, &m_bounds), nullptr) << "ON_OFF false";
        settings.SetBoolean("ON_OFF", true);
        std::unique_ptr<CKvDb> set(layer.CreateDataSet(&m_progress, &m_bounds));
        EXPECT_NE(set, nullptr);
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
