// The layer tree beside the map: its groups and layers brought into line
// with the settings, the icon and label clicks, the context menu's commands
// by layer state and document state, and the colour and count look-ups.
#include "mapview_env.h"

#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <QTreeWidget>

namespace {

using namespace viewtest;

class LayerTree : public MapView
{
protected:
    LayerTree() : MapView(true) {}
    QTreeWidgetItem* Item(const std::string& title) { return tree->FindLayerHTREEITEM(title); }
    bool LayerOn(E_Layer layer)
    {
        bool on = false;
        doc->GetSettingsMgr()->GetLayerSettings(layer)->GetBoolean(KVS_ON_OFF, on);
        return on;
    }
};

TEST_F(LayerTree, TheTreeShowsEveryLayerAsItsSettingsSay)
{
    QTreeWidget* control = tree->GetTreeCtrl();
    ASSERT_GE(control->topLevelItemCount(), 2);
    EXPECT_EQ(CKvTempTreeView::GetItemText(control->topLevelItem(0)), "Offshore Layers");
    EXPECT_EQ(CKvTempTreeView::GetItemText(control->topLevelItem(1)), "Onshore Layers");
    for (const char* title : {"Wells", "Leases", "Lease Blocks", "Pipelines", "Concessions", "Tick Marks"}) {
        QTreeWidgetItem* item = Item(title);
        ASSERT_NE(item, nullptr) << title;
        const E_Layer layer = CKvLayerInfo::GetLayerEnum(title);
        EXPECT_EQ(CKvTempTreeView::GetItemImage(item),
                  LayerOn(layer) ? CKvTempTreeView::TREE_LAYER_ON : CKvTempTreeView::TREE_LAYER_OFF)
            << title;
        EXPECT_EQ(doc->GetLayerManager()->GetLayer(layer)->GetOnOff(), LayerOn(layer)) << title;
    }
}

TEST_F(LayerTree, AnIconClickSwitchesALayerOnAndALabelClickOnlySelectsIt)
{
    QTreeWidgetItem* pipelines = Item("Pipelines");
    ASSERT_NE(pipelines, nullptr);
    if (CKvTempTreeView::GetItemImage(pipelines) != CKvTempTreeView::TREE_LAYER_OFF) {
        tree->SetCurrentItem(pipelines);
        tree->OnTestingOff();
    }
    ASSERT_EQ(CKvTempTreeView::GetItemImage(pipelines), CKvTempTreeView::TREE_LAYER_OFF);
    tree->OnLButtonDown(pipelines, CKvTempTreeView::HIT_ON_LABEL);
    EXPECT_EQ(CKvTempTreeView::GetItemImage(pipelines), CKvTempTreeView::TREE_LAYER_OFF);
    EXPECT_EQ(CKvTempTreeView::GetSelectedItem(), "Pipelines");
    EXPECT_FALSE(LayerOn(L_PIPELINES));

    tree->OnLButtonDown(pipelines, CKvTempTreeView::HIT_ON_ICON);
    EXPECT_EQ(CKvTempTreeView::GetItemImage(pipelines), CKvTempTreeView::TREE_LAYER_ON);
    EXPECT_TRUE(LayerOn(L_PIPELINES));
    EXPECT_TRUE(doc->GetLayerManager()->GetLayer(L_PIPELINES)->GetOnOff());
    tree->OnLButtonDown(pipelines, CKvTempTreeView::HIT_ON_ICON);
    EXPECT_EQ(CKvTempTreeView::GetItemImage(pipelines), CKvTempTreeView::TREE_LAYER_OFF);
    EXPECT_FALSE(LayerOn(L_PIPELINES));
}

TEST_F(LayerTree, TheContextMenuOffersWhatTheLayerAndTheMapAllow)
{
    using T = CKvTempTreeView;
    tree->OnRclick(tree->GetTreeCtrl()->topLevelItem(0));
    EXPECT_EQ(tree->menus, 0) << "no menu on a group";
    EXPECT_TRUE(tree->GetLastMenuEnabled().empty());

    QTreeWidgetItem* pipelines = Item("Pipelines");
    tree->SetCurrentItem(pipelines);
    tree->OnTestingOff();
    tree->OnRclick(pipelines);
    EXPECT_EQ(tree->menus, 1);
    EXPECT_EQ(tree->GetLastMenuEnabled(),
              (std::vector<int>{T::ID_TESTING_ON, T::ID_TESTING_CONFIG, T::ID_TESTING_SAVE, T::ID_TESTING_LOAD}));

    // The menu's On command switches the layer on.
    tree->command = T::ID_TESTING_ON;
    tree->OnRclick(pipelines);
    EXPECT_EQ(CKvTempTreeView::GetItemImage(pipelines), T::TREE_LAYER_ON);
    tree->command = 0;
    tree->OnRclick(pipelines);
    EXPECT_EQ(tree->GetLastMenuEnabled(),
              (std::vector<int>{T::ID_TESTING_OFF, T::ID_TESTING_CONFIG, T::ID_TESTING_SAVE, T::ID_TESTING_LOAD}))
        << "no rebuild while templates are shown";
    doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    tree->OnRclick(pipelines);
    EXPECT_EQ(tree->GetLastMenuEnabled(), (std::vector<int>{T::ID_TESTING_OFF, T::ID_TESTING_CONFIG, T::ID_TESTING_SAVE,
                                                            T::ID_TESTING_LOAD, T::ID_TESTING_REBUILD}));
    // Save... and Load..., which have no command, are shown greyed
    EXPECT_EQ(tree->offered, (std::vector<int>{T::ID_TESTING_OFF, T::ID_TESTING_CONFIG, T::ID_TESTING_REBUILD}));
}

TEST_F(LayerTree, ColoursAndCountsComeFromTheFirstGroupsOwnLayers)
{
    QTreeWidgetItem* first = tree->GetTreeCtrl()->topLevelItem(0);
    int on = 0;
    for (int i = 0; i < first->childCount(); ++i)
        on += CKvTempTreeView::GetItemImage(first->child(i)) > CKvTempTreeView::TREE_LAYER_OFF;
    EXPECT_EQ(tree->GetNumberLayersOn(), on);
    EXPECT_EQ(tree->GetLayerColor("Lease Blocks"), CKvTempTreeView::GetItemImage(Item("Lease Blocks")));
    EXPECT_EQ(tree->GetLayerColor("County Lines"), 0) << "an onshore layer";
    EXPECT_EQ(tree->GetLayerColor("No Such Layer"), 0);
}

} // namespace
