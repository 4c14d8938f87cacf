// A built map changed by its user: the custom map builder with the data set
// switch by the UTM zone of the map's centre, the map properties (what a
// change of name, bounds, projection or scale asks to be done again), the
// map scale, and the automatic layers turned off before a build.
#include "mapview_env.h"

#include "KvGuiCustomDlg.h"
#include "KvGuiProjCtrl.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <QComboBox>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using namespace viewtest;

std::string UserKey(const std::string& key)
{
    return CKvDbInfo::GetUsername() + "\\" + key;
}

class MapUpdate : public MapView
{
protected:
    MapUpdate() : MapView(true) {}

    // Every layer off, in the settings and in the layer manager: builds and
    // refreshes then query nothing.
    void AllLayersOff()
    {
        CKvSettingsManager* settings = doc->GetSettingsMgr();
        for (E_Layer l = settings->GetFirstLayer(); l != L_NO_LAYER; l = settings->GetNextLayer()) {
            settings->GetLayerSettings(l)->SetBoolean(KVS_ON_OFF, false);
            doc->GetLayerManager()->SetLayerOn(l, false);
        }
    }
    bool LayerOn(E_Layer layer)
    {
        bool on = false;
        doc->GetSettingsMgr()->GetLayerSettings(layer)->GetBoolean(KVS_ON_OFF, on);
        return on;
    }
    // The DATASET of the layer's first post and user set.
    void SetDataset(E_Layer layer, const std::string& dataset)
    {
        CKvSettings* s = doc->GetSettingsMgr()->GetLayerSettings(layer);
        s->SetVecString(KVS_POST_LIST, {"Post#1"});
        s->SetVecString("Post#1\\" + KVS_USET_LIST, {"USET#0"});
        s->SetString("Post#1\\USET#0\\" + KVS_DATASET, dataset);
    }
    std::string Dataset(E_Layer layer)
    {
        std::string value;
        doc->GetSettingsMgr()->GetLayerSettings(layer)->GetString("Post#1\\USET#0\\" + KVS_DATASET, value);
        return value;
    }
    QTreeWidgetItem* Item(const std::string& title) { return tree->FindLayerHTREEITEM(title); }
};

// ---------------------------------------------------------------------------
// Custom maps

// The projection the custom builder's "More..." chooser answers.
int s_nChosenProjection = 0;

bool AnswerChooser(int, CKvGuiProjCtrl::ChooserAnswer& answer)
{
    answer.projection = s_nChosenProjection;
    answer.utmZone = s_nChosenProjection % 100;
    return true;
}

// Fills the custom map builder with a latitude/longitude window given in
// whole degrees and a projection, and accepts it.
class CustomMap : public MapUpdate
{
protected:
    bool Build(const std::string& name, int latMin, int lonMin, int latMax, int lonMax, int projection,
               std::array<int, 4> minutes = {0, 0, 0, 0})
    {
        s_nChosenProjection = projection;
        CKvGuiProjCtrl::S_SetChooserHook(AnswerChooser);
        temptest::DialogScript fill(
            [&](kvui::KvDialog& d) {
                auto& dialog = static_cast<CKvGuiCustomDlg&>(d);
                temptest::DialogScript::Press(dialog, CKvGuiCustomDlg::IDC_LL_BOUND);
                // Degree and minute edits of the four values.
                const int texts[][3] = {{1247, 1248, latMin}, {1241, 1242, lonMin}, {1226, 1231, latMax},
                                        {1244, 1245, lonMax}};
                for (int i = 0; i < 4; ++i) {
                    dialog.SetDlgItemText(texts[i][0], std::to_string(texts[i][2]));
                    dialog.SetDlgItemText(texts[i][1], std::to_string(minutes[static_cast<size_t>(i)]));
                }
                auto* projections = dialog.Item<QComboBox>(CKvGuiCustomDlg::IDC_PROJECTION);
                projections->setCurrentIndex(CKvGuiProjCtrl::MORE_INDEX);
                dialog.OnSelchangePrimprojCombo();
                dialog.SetDlgItemText(CKvGuiCustomDlg::IDC_NAME, name);
                temptest::DialogScript::Press(dialog, kvui::IDOK);
            },
            CKvGuiCustomDlg::IDD);
        const bool result = doc->InspectCustom();
        CKvGuiProjCtrl::S_SetChooserHook(nullptr);
        EXPECT_EQ(fill.Runs(), 1);
        return result;
    }
};

TEST_F(CustomMap, TheDatasetFollowsTheUtmZoneOfTheMapsCentre)
{
    // Centre longitudes and their zones: -150 is 6 (Alaska), -90 is 16 and
    // -102 is 14 (Gulf of Mexico), -108 is 13 and -84 is 17 (neither).
    const struct
    {
        int lonMin, lonMax, projection;
        const char* dataset; // null: unchanged
    } cases[] = {{-151, -149, 106, "ALASKA83"}, {-91, -89, 116, "GULF_MEXICO"}, {-103, -101, 114, "GULF_MEXICO"},
                 {-109, -107, 113, nullptr},     {-85, -83, 117, nullptr},      {-151, -149, 106, "ALASKA83"}};
    AllLayersOff();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lonMin);
        const std::string before = CKvDbDatasetSet::S_GetGlobalDataset();
        SetDataset(L_WELLS, "GULF_MEXICO");
        SetDataset(L_LEASES, "ALASKA83");
        SetDataset(L_PIPELINES, "SCOUT");
        ASSERT_TRUE(Build("Zone test", 29, c.lonMin, 30, c.lonMax, c.projection));
        const std::string now = CKvDbDatasetSet::S_GetGlobalDataset();
        EXPECT_EQ(now, c.dataset ? std::string(c.dataset) : before);
        if (c.dataset) {
            EXPECT_EQ(Dataset(L_WELLS), c.dataset);
            EXPECT_EQ(Dataset(L_LEASES), c.dataset);
        } else {
            EXPECT_EQ(Dataset(L_WELLS), "GULF_MEXICO");
            EXPECT_EQ(Dataset(L_LEASES), "ALASKA83");
        }
        EXPECT_EQ(Dataset(L_PIPELINES), "SCOUT") << "other names stay";
        EXPECT_EQ(doc->GetMapBoundPtr()->GetPrimeProj(), c.projection);
    }
    EXPECT_TRUE(boxes->Texts().empty());
}

TEST_F(CustomMap, ACustomWindowBuildsItsLayersFromTheDatabase)
{
    doc->OnPickMultiple();
    // A window of 28 01' to 28 59' north, 91 59' to 91 01' west.
    ASSERT_TRUE(Build("Custom Block Map", 28, -91, 28, -91, 115, {1, 59, 59, 1}));
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(doc->GetTitle(), "Custom Block Map");
    EXPECT_FALSE(doc->IsPickOne());
    EXPECT_FALSE(doc->IsPickMult());
    EXPECT_FALSE(doc->IsPickWin());
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    EXPECT_TRUE(bounds->GetCustomMapFlag());
    EXPECT_FALSE(bounds->GetPickOneFlag() || bounds->GetPickMultFlag() || bounds->GetPickWinFlag());
    EXPECT_NEAR(bounds->GetLatMin(), 28 + 1 / 60.0, 1e-9);
    EXPECT_NEAR(bounds->GetLonMin(), -(91 + 59 / 60.0), 1e-9);
    EXPECT_NEAR(bounds->GetLatMax(), 28 + 59 / 60.0, 1e-9);
    EXPECT_NEAR(bounds->GetLonMax(), -(91 + 1 / 60.0), 1e-9);
    EXPECT_FALSE(doc->GetSettingsMgr()->GetXYBounded());
    // Built and saved (no "Automatically Add Data" switch): not changed since.
    EXPECT_TRUE(temptest::Exists(doc->GetSettingsMgr()->GetPathName() + "Custom Block Map.map"));
    EXPECT_FALSE(doc->IsMapChanged());
    EXPECT_EQ(CKvDbDatasetSet::S_GetGlobalDataset(), "GULF_MEXICO");

    // The log, without line ends of its own.
    for (const char* line : {"Pick Custom: ", "Map Name: Custom Block Map", "Map Type: LL-bounded",
                             "Map Projection: 115", "Map bounds: ", "LatMin: 28.0167", "LatMax: 28.9833",
                             "LonMin: -91.9833", "LonMax: -91.0167",
                             "Right click on the left window to configure the layers."})
        EXPECT_EQ(log->Count(line), 1u) << line;
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u) << "the build completed";
    EXPECT_EQ(log->Count("The Automatically Add Data option is off."), 1u) << "no switch: off, and saved";

    // Every lease block with a corner in the window is drawn.
    char sql[256];
    std::snprintf(sql, sizeof sql,
                  "select count(distinct refnum) from TAMBRIN.GULF_MEXICO_LBV where lat between %.9f and %.9f "
                  "and lon between %.9f and %.9f",
                  28 + 1 / 60.0, 28 + 59 / 60.0, -(91 + 59 / 60.0), -(91 + 1 / 60.0));
    const Rows blocks = Query(sql);
    ASSERT_EQ(blocks.size(), 1u);
    CKvDispMap* map = doc->GetDispMap();
    int outlines = 0;
    std::vector<int> posts;
    map->GetPostList(L_LEASE_BLOCKS, posts);
    for (int post : posts)
        for (int uset : map->GetUSetList(L_LEASE_BLOCKS, post))
            outlines += map->GetCultureCount(L_LEASE_BLOCKS, post, uset, C_CULT_LB_BOUND);
    EXPECT_GT(outlines, 0);
    EXPECT_EQ(outlines, std::stoi(blocks[0][0]));
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
}

TEST_F(CustomMap, ClosingTheBuilderChangesNothing)
{
    const std::string title = doc->GetTitle();
    temptest::DialogScript close([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); }, CKvGuiCustomDlg::IDD);
    EXPECT_TRUE(doc->InspectCustom());
    EXPECT_EQ(close.Runs(), 1);
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_TRUE(doc->IsPickOne());
    EXPECT_EQ(log->Count("Pick Custom: "), 0u);
}

// ---------------------------------------------------------------------------
// Map properties and map scale

// A map built by window: 1,400,000 to 1,800,000 by 9,900,000 to
// 10,300,000 feet of UTM zone 15, latitudes and longitudes by cs2cs, at
// 1:48,000, zoomed in once, with every layer off.
class MapProperties : public MapUpdate
{
protected:
    void SetUp() override
    {
        MapUpdate::SetUp();
        if (HasFatalFailure())
            return;
        AllLayersOff();
        CKvMapBounds bounds;
        bounds.SetXMin(1400000);
        bounds.SetXMax(1800000);
        bounds.SetYMin(9900000);
        bounds.SetYMax(10300000);
        bounds.SetLatMin(27.2802625183);
        bounds.SetLonMin(-93.7404065456);
        bounds.SetLatMax(28.3819980997);
        bounds.SetLonMax(-92.5035416014);
        bounds.SetPrimeProj(115);
        bounds.SetScale(48000);
        bounds.SetFeet(true);
        bounds.SetPickWinFlag(true);
        bounds.SetPickMapPercent("#");
        doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
        doc->GetBounds() = bounds;
        doc->GetSettingsMgr()->SetMapName("Window Map");
        doc->UpdateTitleName();
        doc->GetDispMap()->SetMapBound(P(1400000, 9900000), P(1800000, 10300000));
        view->ResetZoom();
        view->FitMapIntoView();
        view->OnZoomPercentButton();
        ASSERT_EQ(view->GetZoomIndex(), 1);
        doc->GetDispMap()->SetOffsetPoint("LABEL-1", P(1500000, 10000000));
    }
    void XYBounded(bool xy)
    {
        doc->GetSettingsMgr()->SetXYBounded(xy);
        doc->GetBounds().SetXYBounded(xy);
    }
    // Runs the properties dialog with a change made by `change`, then OK.
    bool Update(const std::function<void(CKvGuiMapBuildingProp&)>& change, bool external = false)
    {
        temptest::DialogScript answer(
            [&change](kvui::KvDialog& d) {
                auto& dialog = static_cast<CKvGuiMapBuildingProp&>(d);
                change(dialog);
                temptest::DialogScript::Press(dialog, kvui::IDOK);
            },
            CKvGuiQuickOffBldDlg::IDD);
        const bool result = doc->OnUpdateMapProperties(external);
        EXPECT_EQ(answer.Runs(), 1);
        return result;
    }
    // What the update did: "none", "name", "rebuild" or "requery".
    std::string Done()
    {
        if (log->CountStarting("Begin Updating Map Properties") == 0)
            return log->Count("Cancel Modifying Map Properties") == 1 && doc->GetTitle() != "Window Map" ? "name"
                                                                                                           : "none";
        return view->GetZoomIndex() == 0 ? "requery" : "rebuild";
    }
};

TEST_F(MapProperties, AChangeAsksOnlyForWhatItNeeds)
{
    using Change = std::function<void(CKvGuiMapBuildingProp&)>;
    const struct
    {
        const char* what;
        bool xy;
        Change change;
        const char* done;
    } cases[] = {
        {"nothing", true, [](CKvGuiMapBuildingProp&) {}, "none"},
        {"name", true, [](CKvGuiMapBuildingProp& d) { d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, "Renamed"); },
         "name"},
        {"XMin by 0.005", true, [](CKvGuiMapBuildingProp& d) { d.GetBounds().SetXMin(1400000.005); }, "none"},
        {"XMin by 0.02", true, [](CKvGuiMapBuildingProp& d) { d.GetBounds().SetXMin(1400000.02); }, "requery"},
        {"YMax by 0.02", true, [](CKvGuiMapBuildingProp& d) { d.GetBounds().SetYMax(10300000.02); }, "requery"},
        {"LatMin by 0.0000005", false, [](CKvGuiMapBuildingProp& d) { d.GetBounds().SetLatMin(27.2802630183); },
         "none"},
        {"LatMin by 0.00001", false, [](CKvGuiMapBuildingProp& d) { d.GetBounds().SetLatMin(27.2802725183); },
         "requery"},
        {"XMin by 0.02 on a latitude/longitude map", false,
         [](CKvGuiMapBuildingProp& d) { d.GetBounds().SetXMin(1400000.02); }, "none"},
        {"scale", true, [](CKvGuiMapBuildingProp& d) { d.SetScale(24000); }, "rebuild"},
        {"projection", true, [](CKvGuiMapBuildingProp& d) { d.SetProj(116); }, "rebuild"},
        {"projection and bounds", true,
         [](CKvGuiMapBuildingProp& d) {
             d.SetProj(116);
             d.GetBounds().SetXMax(1700000);
         },
         "requery"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        SCOPED_TRACE(c.what);
        XYBounded(c.xy);
        const bool result = Update(c.change);
        EXPECT_EQ(Done(), c.done);
        EXPECT_EQ(result, std::string(c.done) != "none");
        EXPECT_TRUE(doc->IsPickOne());
        EXPECT_FALSE(doc->IsPickWin());
        CKvDispPoint offset;
        EXPECT_TRUE(doc->GetDispMap()->GetOffsetPoint("LABEL-1", offset)) << "label offsets stay";
        if (std::string(c.done) == "requery" || std::string(c.done) == "rebuild") {
            EXPECT_EQ(log->CountStarting("Finish Updating Map Properties"), 1u);
            EXPECT_EQ(log->Count("Map Scale: " + std::to_string(doc->GetMapBoundPtr()->GetScale())), 1u);
            EXPECT_EQ(log->Count("Pick By Window"), 1u);
        } else {
            EXPECT_EQ(log->Count("Cancel Modifying Map Properties"), 1u);
        }
    }
}

TEST_F(MapProperties, TheNewValuesAreTheMapsAfterAnUpdate)
{
    XYBounded(true);
    ASSERT_TRUE(Update([](CKvGuiMapBuildingProp& d) {
        d.SetScale(24000);
        d.GetBounds().SetXMax(1700000);
        d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, "Smaller");
    }));
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    EXPECT_EQ(bounds->GetScale(), 24000);
    EXPECT_DOUBLE_EQ(bounds->GetXMax(), 1700000);
    EXPECT_EQ(doc->GetTitle(), "Smaller");
    CKvDispPoint ll, ur;
    doc->GetDispMap()->GetMapBound(ll, ur);
    EXPECT_DOUBLE_EQ(ur.GetX(), 1700000);
    EXPECT_EQ(log->Count("Map Name: Smaller\n") + log->Count("Map Name: Smaller"), 1u);
}

// The external map interface's requery neither resets the zoom nor fits
// the view.
TEST_F(MapProperties, AnExternalRequeryKeepsTheZoom)
{
    XYBounded(true);
    EXPECT_TRUE(Update([](CKvGuiMapBuildingProp& d) { d.GetBounds().SetXMin(1300000); }, true));
    EXPECT_EQ(log->CountStarting("Begin Updating Map Properties"), 1u);
    EXPECT_EQ(view->GetZoomIndex(), 1);
    EXPECT_DOUBLE_EQ(doc->GetMapBoundPtr()->GetXMin(), 1300000);
}

TEST_F(MapProperties, ClosingTheDialogChangesNothing)
{
    temptest::DialogScript close([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); }, CKvGuiQuickOffBldDlg::IDD);
    EXPECT_FALSE(doc->OnUpdateMapProperties(false));
    EXPECT_EQ(close.Runs(), 1);
    EXPECT_EQ(log->Count("Modifying Map Properties"), 1u);
    EXPECT_EQ(log->Count("Cancel Modifying Map Properties"), 0u);
    EXPECT_EQ(view->GetZoomIndex(), 1);
    EXPECT_EQ(doc->GetMapBoundPtr()->GetScale(), 48000);
    EXPECT_TRUE(doc->IsPickOne());
}

TEST_F(MapProperties, ANewScaleRebuildsTheMapAndTheSameScaleOnlyResetsTheZoom)
{
    auto answer = [](int scale) {
        return std::make_unique<temptest::DialogScript>(
            [scale](kvui::KvDialog& d) {
                if (scale == 0) {
                    d.EndDialog(kvui::IDCANCEL);
                    return;
                }
                static_cast<CKvGuiSizingDlg&>(d).SetScale(scale);
                temptest::DialogScript::Press(d, kvui::IDOK);
            },
            CKvGuiSizingDlg::IDD);
    };
    {
        auto cancel = answer(0);
        EXPECT_FALSE(doc->OnMapReSize());
        EXPECT_EQ(cancel->Runs(), 1);
    }
    EXPECT_EQ(log->CountStarting("Cancelled Map Size Update"), 1u);
    EXPECT_EQ(view->GetZoomIndex(), 1);

    CKvDispPoint offset;
    {
        auto same = answer(48000);
        EXPECT_TRUE(doc->OnMapReSize());
    }
    EXPECT_EQ(view->GetZoomIndex(), 0);
    EXPECT_TRUE(doc->GetDispMap()->GetOffsetPoint("LABEL-1", offset)) << "nothing was cleared";
    EXPECT_EQ(log->CountStarting("Finish Updating Map Size"), 1u);

    {
        auto other = answer(12000);
        EXPECT_TRUE(doc->OnMapReSize());
    }
    EXPECT_EQ(doc->GetMapBoundPtr()->GetScale(), 12000);
    EXPECT_FALSE(doc->GetDispMap()->GetOffsetPoint("LABEL-1", offset)) << "cleared with its label offsets";
    EXPECT_EQ(log->CountStarting("Finish Updating Map Size"), 2u);
    EXPECT_FALSE(doc->IsPickWin());
}

// ---------------------------------------------------------------------------
// Automatic layers

TEST_F(MapUpdate, WithAutomaticDataOffTheFirstGroupsLayersAreLeftOutButTickMarksShown)
{
    CKvSettings* global = doc->GetGlobalSettings();
    QTreeWidgetItem* leases = Item("Leases");
    QTreeWidgetItem* ticks = Item("Tick Marks");
    ASSERT_TRUE(leases && ticks);
    // Leases on, tick marks off.
    if (CKvTempTreeView::GetItemImage(leases) == CKvTempTreeView::TREE_LAYER_OFF)
        tree->OnLButtonDown(leases, CKvTempTreeView::HIT_ON_ICON);
    if (CKvTempTreeView::GetItemImage(ticks) != CKvTempTreeView::TREE_LAYER_OFF)
        tree->OnLButtonDown(ticks, CKvTempTreeView::HIT_ON_ICON);
    ASSERT_TRUE(LayerOn(L_LEASES));
    ASSERT_FALSE(LayerOn(L_TICK_MARKS));

    // Absent or on: nothing changes.
    EXPECT_TRUE(doc->TurnOffMapAutoData());
    global->SetBoolean(UserKey(KVS_MAP_AUTO_DATA), true);
    EXPECT_TRUE(doc->TurnOffMapAutoData());
    EXPECT_TRUE(LayerOn(L_LEASES));
    EXPECT_FALSE(LayerOn(L_TICK_MARKS));

    global->SetBoolean(UserKey(KVS_MAP_AUTO_DATA), false);
    EXPECT_FALSE(doc->TurnOffMapAutoData());
    EXPECT_TRUE(LayerOn(L_TICK_MARKS));
    EXPECT_EQ(CKvTempTreeView::GetItemImage(ticks), CKvTempTreeView::TREE_LAYER_ON);
    EXPECT_TRUE(doc->GetLayerManager()->GetLayer(L_TICK_MARKS)->GetOnOff());
    // Leases shown off; the tree's settings pass switches the layer off, so
    // the build neither queries nor draws it.
    EXPECT_FALSE(LayerOn(L_LEASES));
    EXPECT_EQ(CKvTempTreeView::GetItemImage(leases), CKvTempTreeView::TREE_LAYER_OFF);
    EXPECT_FALSE(doc->GetLayerManager()->GetLayer(L_LEASES)->GetOnOff());

    // Layers of the other groups keep their state.
    QTreeWidgetItem* platforms = Item("Platforms");
    ASSERT_NE(platforms, nullptr);
    if (CKvTempTreeView::GetItemImage(platforms) == CKvTempTreeView::TREE_LAYER_OFF)
        tree->OnLButtonDown(platforms, CKvTempTreeView::HIT_ON_ICON);
    EXPECT_FALSE(doc->TurnOffMapAutoData());
    EXPECT_TRUE(LayerOn(L_PLATFORMS));
}

TEST_F(MapUpdate, ACompletedBuildIsSavedUnlessTheUserAddsDataAutomatically)
{
    AllLayersOff();
    CKvSettings* global = doc->GetGlobalSettings();
    const std::string folder = (ViewEnvironment::Install().work / "AutoSave").string() + "\\";
    doc->GetSettingsMgr()->SetPathName(folder);
    // The switch is absent at first.
    const struct
    {
        int autoData; // -1: absent
        const char* name;
        bool saved;
    } cases[] = {{-1, "No Switch", true}, {0, "Switch Off", true}, {1, "Switch On", false}, {0, "EAST 1/2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.autoData >= 0)
            global->SetBoolean(UserKey(KVS_MAP_AUTO_DATA), c.autoData == 1);
        const size_t offLines = log->Count("The Automatically Add Data option is off.");
        doc->PickList() = {"17709#20"};
        temptest::DialogScript accept(
            [&](kvui::KvDialog& d) {
                d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, c.name);
                temptest::DialogScript::Press(d, kvui::IDOK);
            },
            CKvGuiQuickOffBldDlg::IDD);
        ASSERT_TRUE(doc->InspectMult());
        EXPECT_EQ(accept.Runs(), 1);
        EXPECT_EQ(log->Count("The Automatically Add Data option is off.") - offLines, c.saved ? 1u : 0u);
        std::string file = c.name;
        std::replace(file.begin(), file.end(), '/', '-');
        for (const char* ext : {".map", ".mpi"})
            EXPECT_EQ(temptest::Exists(folder + file + ext), c.saved) << ext;
        EXPECT_EQ(doc->IsMapChanged(), !c.saved);
    }
    EXPECT_TRUE(boxes->Texts().empty());
}

TEST_F(MapUpdate, WithAutomaticDataOffALayerAtTheTopOfTheTreeChangesNothing)
{
    QTreeWidget* control = tree->GetTreeCtrl();
    tree->setGeometry(0, 0, 200, 120);
    Settle();
    QTreeWidgetItem* wells = Item("Wells");
    QTreeWidgetItem* leases = Item("Leases");
    ASSERT_TRUE(wells && leases);
    control->scrollToItem(leases, QAbstractItemView::PositionAtTop);
    Settle();
    ASSERT_EQ(CKvTempTreeView::GetItemText(tree->GetFirstVisibleItem()), "Leases");
    if (CKvTempTreeView::GetItemImage(leases) == CKvTempTreeView::TREE_LAYER_OFF)
        tree->OnLButtonDown(leases, CKvTempTreeView::HIT_ON_ICON);
    doc->GetGlobalSettings()->SetBoolean(UserKey(KVS_MAP_AUTO_DATA), false);
    EXPECT_FALSE(doc->TurnOffMapAutoData());
    EXPECT_TRUE(LayerOn(L_LEASES));
    EXPECT_EQ(CKvTempTreeView::GetItemImage(leases), CKvTempTreeView::TREE_LAYER_ON);
}

} // namespace
