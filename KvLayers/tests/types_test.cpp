// What the layer types add besides their restyle: the lease layer's lessee
// flag, its requery test and its legend, record count and posted-number
// check; the field layers' legend and 3-D switch; the map frame's legend,
// final-border mode and rebuild test; data sets only when switched on.
#include "layers_env.h"

#include "Kv2DLayer.h"
#include "Kv3DLayer.h"
#include "KvBoundaryLineLayers.h"
#include "KvConcessionCountyLayers.h"
#include "KvDb.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvExternalLayers.h"
#include "KvFieldLayers.h"
#include "KvFinalBorderLayer.h"
#include "KvLandCultureLayer.h"
#include "KvLeaseBlockLayer.h"
#include "KvLeaseLayer.h"
#include "KvLegend.h"
#include "KvProjectInfo.h"

#include <memory>

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;

// The layer types with the keys of the user set being refreshed settable.
template <class T>
class Refreshing : public T
{
public:
    void Keys(const std::string& post, const std::string& uset)
    {
        this->m_strPostKey = post;
        this->m_strUsetKey = uset;
    }
};

class Types : public LayerTest
{
protected:
    void Wire(CKvLayer& layer, E_Layer number)
    {
        UseLayer(number);
        layer.SetLayerID(number);
        layer.SetSettings(&m_settings);
        layer.SetDispMap(&m_map.map);
    }
    // n items drawn in a user set: each posts one hidden text of culture 0.
    void Drawn(E_Layer layer, int post, int uset, int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* text = new CKvDispText;
            text->SetLabel("x");
            m_map.map.AddItem(text, layer, post, uset, C_CULT_ALPHA_TEXT, false);
        }
    }
    static std::vector<std::string> Describe(const std::vector<CKvLegend*>& entries)
    {
        std::vector<std::string> out;
        for (const CKvLegend* e : entries)
            out.push_back(std::to_string(e->GetSymbolNum()) + " '" + e->GetDesc() + "' " +
                          std::to_string(e->GetColor()) + " " + std::to_string(e->GetBoundColor()));
        return out;
    }

    RecordingMap m_map{&m_bounds};
};

TEST_F(Types, TheLesseeFlagFollowsTheLastPostWithChosenTexts)
{
    CKvLeaseLayer leases;
    Wire(leases, L_LEASES);
    Set("ON_OFF", true);
    const std::pair<Names, Names> orders[] = {{{"LEASE_ID", "LESSEE_&_PERCENT1"}, {"LEASE_ID"}},
                                              {{"LEASE_ID"}, {"LEASE_ID", "LESSEE_&_PERCENT1"}}};
    for (const auto& [first, second] : orders) {
        Layout({{"Post#1", {"USET#0"}}, {"Post#2", {"USET#0"}}, {"Post#3", {"USET#0"}}});
        Set("Post#1\\CHOSEN_LIST_ITEMS", first);
        Set("Post#2\\CHOSEN_LIST_ITEMS", second);
        Set("Post#3\\CHOSEN_LIST_ITEMS", Names{}); // an empty list changes nothing
        std::unique_ptr<CKvDb> set(leases.CreateDataSet(&m_progress, &m_bounds));
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(leases.GetLesseeItems(), second.size() == 2);
    }
    Set("ON_OFF", false);
    EXPECT_EQ(leases.CreateDataSet(&m_progress, &m_bounds), nullptr);
}

TEST_F(Types, AChangeOfChosenTextsIsARequeryOnlyAcrossLesseeTexts)
{
    CKvLeaseLayer leases;
    Wire(leases, L_LEASES);
    Set("ON_OFF", true);
    Layout({{"Post#1", {"USET#0"}}});
    Set("POST_REQUERY", Names{"CHOSEN_LIST_ITEMS"});
    Set("Post#1\\CHOSEN_LIST_ITEMS", Names{"LESSEE_&_PERCENT1"});
    std::unique_ptr<CKvDb>(leases.CreateDataSet(&m_progress, &m_bounds)); // the flag: lessees shown
    struct Case {
        Names chosen;
        bool requery;
    };
    const Case cases[] = {
        {{"LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2"}, false},
        {{"LEASE_ID", "LESSEE_&_PERCENT1"}, true},
    };
    for (const Case& c : cases) {
        m_settings.ResetChanged();
        Set("Post#1\\CHOSEN_LIST_ITEMS", c.chosen);
        EXPECT_EQ(leases.IsPostRequeryChanged("Post#1"), c.requery);
    }
    // Asked twice without a requery: the rebuild list holds the key once.
    m_settings.ResetChanged();
    Set("Post#1\\CHOSEN_LIST_ITEMS", Names{"LESSEE_&_PERCENT3"});
    EXPECT_FALSE(leases.IsPostRequeryChanged("Post#1"));
    EXPECT_FALSE(leases.IsPostRequeryChanged("Post#1"));
    Names rebuild;
    ASSERT_TRUE(m_settings.GetVecString("POST_REBUILD", rebuild));
    EXPECT_EQ(std::count(rebuild.begin(), rebuild.end(), "CHOSEN_LIST_ITEMS"), 1);
    EXPECT_TRUE(leases.IsPostRebuildChanged("Post#1"));
}

TEST_F(Types, LegendEntriesOfTheUserSetsShown)
{
    CKvLeaseLayer leases;
    Wire(leases, L_LEASES);
    Set("ON_OFF", true);
    Layout({{"Post#1", {"USET#0", "USET#1", "USET#2"}}, {"Post#2", {"USET#0"}}});
    Set("Post#1\\LEASE_BOUND_COLOR", 14);
    Set("Post#1\\USET#0\\LEASE_COLOR_FILL", true);
    Set("Post#1\\USET#0\\COLOR_BAND", true);
    Set("Post#1\\USET#0\\COLOR", 5);
    Set("Post#1\\USET#0\\QUAL_NAME", "Active");
    Set("Post#1\\USET#1\\COLOR_BAND", true);
    Set("Post#1\\USET#1\\COLOR", 6);
    Set("Post#1\\USET#1\\QUAL_NAME", "Banded");
    Set("Post#1\\USET#2\\QUAL_NAME", "Plain");
    Set("Post#2\\ON_OFF", false);
    Drawn(L_LEASES, 1, 0, 3);
    Drawn(L_LEASES, 1, 2, 1);
    Drawn(L_LEASES, 2, 0, 1);
    std::vector<CKvLegend*> entries;
    leases.AddLegendEntries(entries);
    EXPECT_EQ(Describe(entries), (std::vector<std::string>{"500 'Active (3)' 5 0", "501 'Banded (0)' 6 0",
                                                           "51 'Plain (1)' 14 0"}));
    for (CKvLegend* e : entries)
        delete e;

    // The fields: the entry's colour is the fill colour; an unfilled,
    // unbanded user set has symbol 0 with the bound colour.
    CKvFieldLayer fields;
    Wire(fields, L_FIELDS);
    m_settings.DeleteAll();
    Set("ON_OFF", true);
    Layout({{"Post#3", {"USET#0", "USET#1"}}});
    Set("Post#3\\LEASE_BOUND_COLOR", 9);
    Set("Post#3\\USET#0\\FILL_COLOR", 4);
    Set("Post#3\\USET#0\\QUAL_NAME", "Producing");
    Set("Post#3\\USET#1\\LEASE_COLOR_FILL", true);
    Set("Post#3\\USET#1\\COLOR", 2);
    Set("Post#3\\USET#1\\FILL_COLOR", 7);
    Drawn(L_FIELDS, 3, 0, 12);
    Drawn(L_FIELDS, 3, 1, 1);
    entries.clear();
    fields.AddLegendEntries(entries);
    EXPECT_EQ(Describe(entries), (std::vector<std::string>{"0 'Producing (12)' 4 9", "500 ' (1)' 7 2"}));
    for (CKvLegend* e : entries)
        delete e;
    // Off: none.
    Set("ON_OFF", false);
    entries.clear();
    fields.AddLegendEntries(entries);
    EXPECT_TRUE(entries.empty());
}

TEST_F(Types, RecordCountAndPostedLeaseNumbers)
{
    Refreshing<CKvLeaseLayer> leases;
    Wire(leases, L_LEASES);
    Set("ON_OFF", true);
    Drawn(L_LEASES, 1, 0, 4);
    leases.Keys("Post#1", "USET#0");
    leases.LogRecordCount();
    EXPECT_EQ(LogCount("4 Records of Leases Displayed", false), 1);
    Set("ON_OFF", false);
    leases.LogRecordCount();
    EXPECT_EQ(LogCount("4 Records of Leases Displayed", false), 1);
}

TEST_F(Types, TheFieldLayerAsksForAFitInA3DProject)
{
    CKvProjectInfo project;
    CKvFieldLayer fields;
    CKvFieldBlockLayer blocks;
    for (CKvLayer* layer : std::initializer_list<CKvLayer*>{&fields, &blocks}) {
        layer->SetSettings(&m_settings);
        layer->SetProjInfo(&project);
        EXPECT_FALSE(layer->SetOnOff(true));
    }
    project.SetIs3D(true);
    EXPECT_TRUE(fields.SetOnOff(false));
    EXPECT_FALSE(blocks.SetOnOff(false));
}

TEST_F(Types, TheMapFrameCollectsTheLegendOfItsSources)
{
    Refreshing<CKvFinalBorderLayer> frame;
    CKvLeaseLayer leases;
    Wire(frame, L_FINAL_BORDER);
    CKvSettings leaseSettings;
    leaseSettings.SetLayerID(L_LEASES);
    leaseSettings.SetBoolean("ON_OFF", true);
    leaseSettings.SetVecString("POST_LIST", {"Post#1"});
    leaseSettings.SetVecString("Post#1\\USET_LIST", {"USET#0", "USET#1", "USET#2"});
    leases.SetLayerID(L_LEASES);
    leases.SetSettings(&leaseSettings);
    leases.SetDispMap(&m_map.map);
    Drawn(L_LEASES, 1, 0, 1);
    frame.SetLeaseLayer(&leases);
    Set("ON_OFF", true);
    Layout({{"Post#1", {"USET#0"}}});
    frame.Keys("Post#1", "USET#0");
    // A list of eight groups is replaced by the nine defaults.
    Set("Post#1\\LEGEND_DETAIL\\SUB_DIR_VEC", Names{"A", "B", "C", "D", "E", "F", "G", "H"});
    Set("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\LEGEND#7\\CLBITEM_DESC", "from an earlier run");
    std::unique_ptr<CKvDb> set(frame.CreateDataSet(&m_progress, &m_bounds));
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(m_map.map.FinalBorderIsOn());
    Names groups, entries;
    ASSERT_TRUE(m_settings.GetVecString("Post#1\\LEGEND_DETAIL\\SUB_DIR_VEC", groups));
    EXPECT_EQ(groups.size(), 9u);
    EXPECT_EQ(groups[1], "LEASE_LEGEND");
    ASSERT_TRUE(m_settings.GetVecString("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\SUB_DIR_VEC", entries));
    EXPECT_EQ(entries, (Names{"LEGEND#0", "LEGEND#1", "LEGEND#2"}));
    bool shown = false;
    ASSERT_TRUE(m_settings.GetBoolean("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\LEGEND#2\\CLB_ITEM_CHECK_STATUS", shown));
    EXPECT_TRUE(shown);
    std::string text;
    ASSERT_TRUE(m_settings.GetString("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\LEGEND#0\\CLBITEM_DESC", text));
    EXPECT_EQ(text, " (1)");
    // A group without a source gets an empty list; old entries stay, unlisted.
    ASSERT_TRUE(m_settings.GetVecString("Post#1\\LEGEND_DETAIL\\WELL_LEGEND\\SUB_DIR_VEC", entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(m_settings.GetString("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\LEGEND#7\\CLBITEM_DESC", text));

    // Ten groups stay as they are; the tenth gets an empty list.
    Set("Post#1\\LEGEND_DETAIL\\SUB_DIR_VEC", Names{"LEASE_LEGEND", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    set.reset(frame.CreateDataSet(&m_progress, &m_bounds));
    ASSERT_TRUE(m_settings.GetVecString("Post#1\\LEGEND_DETAIL\\SUB_DIR_VEC", groups));
    EXPECT_EQ(groups.size(), 10u);
    EXPECT_TRUE(m_settings.GetVecString("Post#1\\LEGEND_DETAIL\\J\\SUB_DIR_VEC", entries));
    // The first group is the wells' whatever its name: no source here.
    EXPECT_TRUE(m_settings.GetVecString("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\SUB_DIR_VEC", entries));
    EXPECT_TRUE(entries.empty());

    // Off: the final-border mode off, nothing made.
    Set("ON_OFF", false);
    EXPECT_EQ(frame.CreateDataSet(&m_progress, &m_bounds), nullptr);
    EXPECT_FALSE(m_map.map.FinalBorderIsOn());
}

TEST_F(Types, TheMapFrameSwitchesTheFinalBorderMode)
{
    CKvFinalBorderLayer frame;
    Wire(frame, L_FINAL_BORDER);
    frame.SetActiveMap(true);
    const CKvDispPoint zero(0, 0, 0, true);
    m_map.map.SetMapBound(CKvDispPoint(1, 2, 0, true), CKvDispPoint(3, 4, 0, true));
    m_map.map.SetMapBoundTemp(zero, zero); // never set
    EXPECT_TRUE(frame.SetOnOff(true));
    EXPECT_TRUE(m_map.map.FinalBorderIsOn());
    CKvDispPoint ll, ur;
    m_map.map.GetMapBoundTemp(ll, ur);
    EXPECT_EQ(std::make_pair(ll.GetX(), ur.GetY()), std::make_pair(1.0, 4.0));
    // Set: a later switch leaves them.
    m_map.map.SetMapBoundTemp(CKvDispPoint(5, 6, 0, true), CKvDispPoint(7, 8, 0, true));
    EXPECT_TRUE(frame.SetOnOff(false));
    EXPECT_FALSE(m_map.map.FinalBorderIsOn());
    m_map.map.GetMapBoundTemp(ll, ur);
    EXPECT_EQ(ll.GetX(), 5.0);
}

TEST_F(Types, TheMapFrameRebuildsForItsLegendAndGraphicFiles)
{
    CKvFinalBorderLayer frame;
    Wire(frame, L_FINAL_BORDER);
    Set("Post#1\\LEGEND_DETAIL\\SUB_DIR_VEC", Names{"LEASE_LEGEND"});
    Set("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\SUB_DIR_VEC", Names{"LEGEND#0"});
    Set("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\TD_FILL_COLOR", 1);
    Set("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\LEGEND#0\\CLBITEM_DESC", "a");
    Set("Post#1\\GRAPH_FILE_DETAIL\\SUB_DIR_VEC", Names{"logo"});
    Set("Post#1\\GRAPH_FILE_DETAIL\\logo\\SCALE_FACTOR", 1);
    Set("Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\OTHER", 1);
    const std::pair<std::string, bool> cases[] = {
        {"Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\TD_FILL_COLOR", true},
        {"Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\LEGEND#0\\CLBITEM_DESC", true},
        {"Post#1\\GRAPH_FILE_DETAIL\\logo\\SCALE_FACTOR", true},
        {"Post#1\\LEGEND_DETAIL\\LEASE_LEGEND\\OTHER", false},
    };
    for (const auto& [key, rebuild] : cases) {
        SCOPED_TRACE(key);
        m_settings.ResetChanged();
        int value = 0;
        std::string text;
        if (m_settings.GetInteger(key, value))
            Set(key, value + 1);
        else if (m_settings.GetString(key, text))
            Set(key, text + "b");
        EXPECT_EQ(frame.IsPostRebuildChanged("Post#1"), rebuild);
    }
    EXPECT_TRUE(frame.Refresh("Post#1", "USET#0"));
}

TEST_F(Types, DataSetsOnlyWhenSwitchedOn)
{
    std::vector<std::unique_ptr<CKvLayer>> layers;
    layers.push_back(std::make_unique<CKvLeaseBlockLayer>());
    layers.push_back(std::make_unique<CKv2DLayer>());
    layers.push_back(std::make_unique<CKv3DLayer>());
    layers.push_back(std::make_unique<CKvThreeMileLayer>());
    layers.push_back(std::make_unique<CKvEightMileLayer>());
    layers.push_back(std::make_unique<CKvFairwayLayer>());
    layers.push_back(std::make_unique<CKvConcessionLayer>());
    layers.push_back(std::make_unique<CKvCountyLineLayer>());
    layers.push_back(std::make_unique<CKvFieldLayer>());
    layers.push_back(std::make_unique<CKvFieldBlockLayer>());
    layers.push_back(std::make_unique<CKvExternalDataLayer>());
    layers.push_back(std::make_unique<CKvExternalShapeLayer>());
    layers.push_back(std::make_unique<CKvExternalDxfLayer>());
    layers.push_back(std::make_unique<CKvExternalLmLayer>());
    layers.push_back(std::make_unique<CKvLandCultureLayer>());
    for (const auto& layer : layers) {
        layer->SetSettings(&m_settings);
        m_settings.Delete("ON_OFF");
        EXPECT_EQ(layer->CreateDataSet(&m_progress, &m_bounds), nullptr);
        Set("ON_OFF", false);
        EXPECT_EQ(layer->CreateDataSet(&m_progress, &m_bounds), nullptr);
        Set("ON_OFF", true);
        std::unique_ptr<CKvDb> set(layer->CreateDataSet(&m_progress, &m_bounds));
        EXPECT_NE(set, nullptr);
    }
}

} // namespace
} // namespace layertest
