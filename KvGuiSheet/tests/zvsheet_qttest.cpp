// The ZV sheet and its pages (on the control library's test database, which
// gives the datasets): the pages by layer and kind of project as a table,
// the first page's dataset or colour, its colour fill and colour under
// Post#1, the well datasets page's "Clip" kept apart from the inactive-well
// box, the well text page's texts and hidden options, the directionals and
// tops, the Z tick marks and the unit text colour.
#include "ZVGuiPropertySheet.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "ZVGuiPages.h"
#include "sheet_support.h"
#include "wellpage_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using V = std::vector<std::string>;
using Keys = std::set<std::string>;

enum Project { ZV, THREE_D, LEASE_COLOR_MAP };

class ZVSheet : public wellpagetest::WellPageTest
{
protected:
    void SetUp() override
    {
        WellPageTest::SetUp();
        Sql({"create table GULF_MEXICO_LEH (lenum varchar2(10))", "create table TEXAS_LEH (lenum varchar2(10))",
             "create table GULF_MEXICO_FIELD_HDR (name varchar2(10))"});
    }
    void TearDown() override
    {
        sheet.reset();
        WellPageTest::TearDown();
    }
    CZVGuiPropertySheet& Open(E_Layer layer, Project kind = ZV, const std::string& post = "Post#1",
                              CKvSettings* settings = nullptr)
    {
        info.SetIsZV(kind == ZV);
        info.SetIs3D(kind == THREE_D);
        info.SetIsZVLeaseColorMap(kind == LEASE_COLOR_MAP);
        sheet.reset();
        sheet = std::make_unique<CZVGuiPropertySheet>(layer, &info);
        sheet->SetSettings(settings ? settings : store.get());
        if (post != "Post#1")
            sheet->SetPost(post);
        sheet->RefreshData();
        Settle();
        return *sheet;
    }
    V Tabs() const
    {
        V tabs;
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            tabs.push_back(sheet->GetPageTitle(i));
        return tabs;
    }
    template <class P> P& PageOf(int index) { return *dynamic_cast<P*>(sheet->GetPage(index)); }
    static bool Shown(const KvDialog& page, int id) { return page.GetDlgItem(id) && !page.GetDlgItem(id)->isHidden(); }

    std::unique_ptr<CZVGuiPropertySheet> sheet;
};

int Int(CKvSettings& s, const std::string& key, int fallback = -99)
{
    s.GetInteger(key, fallback);
    return fallback;
}

bool Bool(CKvSettings& s, const std::string& key, bool fallback)
{
    s.GetBoolean(key, fallback);
    return fallback;
}

bool Exists(CKvSettings& s, const std::string& key)
{
    bool changed = false;
    return s.GetChanged(key, changed);
}

} // namespace

TEST_F(ZVSheet, ThePagesByLayerAndKindOfProject)
{
    struct Case {
        E_Layer layer;
        Project kind;
        V tabs;
    };
    const Case cases[] = {
        {L_WELLS, THREE_D, {"Dataset", "Text Control", "Directionals/Tops", "Report Format"}},
        {L_WELLS, LEASE_COLOR_MAP, {}},
        {L_LEASES, ZV, {"Dataset", "Text Control", "Report Format"}},
        {L_LEASES, LEASE_COLOR_MAP, {"Qualifier Sets", "Text Control", "Report Format"}},
        {L_APDS, ZV, {"Dataset", "Text Control"}},
        {L_TICK_MARKS, ZV, {"Dataset"}},
        {L_TICK_MARKS, THREE_D, {"Dataset", "Z Tick Mark Specifications"}},
        {L_WATER_DEPTH, ZV, {"Dataset"}},
        {L_PLATFORMS, ZV, {"Dataset", "Text Control"}},
        {L_PIPELINES, ZV, {"Dataset", "Text Control"}},
        {L_PLANS, ZV, {"Dataset", "Text Control"}},
        {L_SHORELINES, LEASE_COLOR_MAP, {"Dataset"}},
        {L_LEASE_BLOCKS, LEASE_COLOR_MAP, {"Qualifier Sets"}},
        {L_CONCESSIONS, LEASE_COLOR_MAP, {"Qualifier Sets"}},
        {L_FIELDS, LEASE_COLOR_MAP, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + " kind " + std::to_string(c.kind));
        auto settings = LayerDefaults(c.layer);
        info.SetIs3D(c.kind == THREE_D);
        info.SetIsZVLeaseColorMap(c.kind == LEASE_COLOR_MAP);
        CZVGuiPropertySheet fresh(c.layer, &info);
        EXPECT_EQ(fresh.GetLayer(), c.layer);
        EXPECT_TRUE(fresh.GetDatasetFlag());
        EXPECT_EQ(fresh.GetPost(), "Post#1");
        Open(c.layer, c.kind, "Post#1", settings.get());
        EXPECT_EQ(Tabs(), c.tabs);
        sheet->SaveData();
    }
}

TEST_F(ZVSheet, TheFirstPageOffersTheDatasetOrTheColourOnly)
{
    auto leases = LayerDefaults(L_LEASES);
    Open(L_LEASES, ZV, "Post#1", leases.get());
    CZVGuiDatasetPg& page = PageOf<CZVGuiDatasetPg>(0);
    EXPECT_EQ(sheet->GetPageTitle(0), "Dataset");
    for (int id : {int(CZVGuiDatasetPg::IDC_DATASET_GROUP), int(CZVGuiDatasetPg::IDC_DATASET_LABEL),
                   int(CZVGuiDatasetPg::IDC_DATASET)})
        EXPECT_TRUE(Shown(page, id)) << id;
    auto* combo = page.Item<QComboBox>(CZVGuiDatasetPg::IDC_DATASET);
    EXPECT_EQ(combo->count(), 2) << "the lease family";
    for (int id : {int(CKvGuiQualifierPg::IDC_LIST), int(CKvGuiQualifierPg::IDC_NEW), int(CKvGuiQualifierPg::IDC_ALL),
                   int(CZVGuiDatasetPg::IDC_ZV_COLOR_FILL)})
        EXPECT_FALSE(Shown(page, id)) << id;

    // no dataset: "Color"
    auto border = LayerDefaults(L_FINAL_BORDER);
    info.SetIs3D(false);
    sheet = std::make_unique<CZVGuiPropertySheet>(L_FINAL_BORDER, &info);
    sheet->SetDatasetFlag(false);
    sheet->SetSettings(border.get());
    sheet->RefreshData();
    CZVGuiDatasetPg& colour = PageOf<CZVGuiDatasetPg>(0);
    EXPECT_EQ(sheet->GetPageTitle(0), "Color");
    for (int id : {int(CZVGuiDatasetPg::IDC_DATASET_GROUP), int(CZVGuiDatasetPg::IDC_DATASET_LABEL),
                   int(CZVGuiDatasetPg::IDC_DATASET)})
        EXPECT_FALSE(Shown(colour, id)) << id;
    EXPECT_TRUE(Shown(colour, CZVGuiDatasetPg::IDC_LAYER_COLOR));
}

TEST_F(ZVSheet, TheColourFillOfSomeLayersAndTheLayerColourUnderPost1)
{
    auto fields = LayerDefaults(L_FIELDS);
    fields->Delete("Post#1\\LAYER_COLOR");
    Open(L_FIELDS, ZV, "Post#1", fields.get());
    CZVGuiDatasetPg& page = PageOf<CZVGuiDatasetPg>(0);
    EXPECT_TRUE(Shown(page, CZVGuiDatasetPg::IDC_ZV_COLOR_FILL));
    EXPECT_EQ(page.Item<CColorButton>(CZVGuiDatasetPg::IDC_LAYER_COLOR)->GetCWTValue(), 8) << "absent: 8";
    page.CheckDlgButton(CZVGuiDatasetPg::IDC_ZV_COLOR_FILL, true);
    sheet->SaveData();
    EXPECT_TRUE(Bool(*fields, "Post#1\\USET#0\\LEASE_COLOR_FILL", false));
    EXPECT_FALSE(Bool(*fields, "Post#1\\USET#0\\PLOT_BOUNDARY", true));
    EXPECT_EQ(Int(*fields, "Post#1\\LAYER_COLOR"), 8);

    // leases: no colour fill; the two keys keep what the set holds (the
    // rule would have made them opposite)
    auto leases = LayerDefaults(L_LEASES);
    leases->SetBoolean("Post#1\\USET#0\\LEASE_COLOR_FILL", true);
    leases->SetBoolean("Post#1\\USET#0\\PLOT_BOUNDARY", true);
    Open(L_LEASES, ZV, "Post#1", leases.get());
    EXPECT_FALSE(Shown(PageOf<CZVGuiDatasetPg>(0), CZVGuiDatasetPg::IDC_ZV_COLOR_FILL));
    sheet->SaveData();
    EXPECT_TRUE(Bool(*leases, "Post#1\\USET#0\\LEASE_COLOR_FILL", false));
    EXPECT_TRUE(Bool(*leases, "Post#1\\USET#0\\PLOT_BOUNDARY", false));

    // another post: the colour is read where it is written, under Post#1
    leases->SetInteger("Post#1\\LAYER_COLOR", 12);
    leases->SetInteger("Post#2\\LAYER_COLOR", 3);
    Open(L_LEASES, ZV, "Post#2", leases.get());
    EXPECT_EQ(PageOf<CZVGuiDatasetPg>(0).Item<CColorButton>(CZVGuiDatasetPg::IDC_LAYER_COLOR)->GetCWTValue(), 12);
    sheet->SaveData();
    EXPECT_EQ(Int(*leases, "Post#1\\LAYER_COLOR"), 12);
    EXPECT_EQ(Int(*leases, "Post#2\\LAYER_COLOR"), 3);
}

TEST_F(ZVSheet, TheWellDatasetsPageKeepsClipApartFromTheInactiveWellBox)
{
    using W = CZVGuiWellDatasetPg;
    Open(L_WELLS, ZV);
    W& page = PageOf<W>(0);
    EXPECT_FALSE(Shown(page, W::IDC_CLIP));
    for (int id : {int(W::IDC_IMPORT), int(W::IDC_EXPORT), int(W::IDC_SELECT), int(W::IDC_ALL), int(W::IDC_APPLY_ALL),
                   int(W::IDC_OPTIONS_GROUP), int(W::IDC_WIDTH), int(W::IDC_DISPLAY_TOPS)})
        EXPECT_FALSE(Shown(page, id)) << id;
    EXPECT_TRUE(Shown(page, W::IDC_POST_INACTIVE2));
    store->Delete("Post#1\\ADV_CLIP_WELLS");
    sheet->SaveData();
    EXPECT_FALSE(Exists(*store, "Post#1\\ADV_CLIP_WELLS")) << "not 3-D: neither read nor written";

    Sql({"create table TEXAS_WELL_HDR (api varchar2(12))"});
    CKvDbDatasetSet::Clear();
    Open(L_WELLS, THREE_D);
    W& two = PageOf<W>(0);
    hosted = &two;
    ASSERT_TRUE(Shown(two, W::IDC_CLIP));
    EXPECT_TRUE(two.IsDlgButtonChecked(W::IDC_CLIP)) << "absent: checked";
    // two datasets selected: the colours go grey, "Clip" does not
    Add(W::IDC_AVAILABLE, W::IDC_ADD, {"TEXAS"});
    Select(W::IDC_CHOSEN, {"GULF_MEXICO", "TEXAS"});
    EXPECT_FALSE(Enabled(W::IDC_COLOR));
    EXPECT_TRUE(Enabled(W::IDC_CLIP));
    // the inactive-well option is the other box's, Clip its own key
    two.CheckDlgButton(W::IDC_CLIP, false);
    two.CheckDlgButton(W::IDC_POST_INACTIVE2, true);
    sheet->SaveData();
    EXPECT_FALSE(Bool(*store, "Post#1\\ADV_CLIP_WELLS", true));
    EXPECT_TRUE(Bool(*store, "Post#1\\POST_INACTIVEWELL_DIFF_COLOR", false));
}

TEST_F(ZVSheet, TheWellTextPageOffersNoScoutOnlyTextsButTheDeepestMD)
{
    AddScout();
    Open(L_WELLS, ZV);
    auto& page = PageOf<CZVGuiWellTextPg>(1);
    hosted = &page;
    const V available = Texts(CKvGuiWellTextPage::IDC_AVAILABLE);
    ASSERT_FALSE(available.empty());
    EXPECT_EQ(std::count(available.begin(), available.end(), "Deepest MD"), 1);
    for (const char* scoutOnly : {"Last Mud Weight", "Proposed MD", "Proposed TVD", "Prospect Name"})
        EXPECT_EQ(std::count(available.begin(), available.end(), scoutOnly), 0) << scoutOnly;
    using T = CKvGuiWellTextPage;
    for (int id : {int(T::IDC_HJUST), int(T::IDC_VJUST), int(T::IDC_HOFFSET), int(T::IDC_GRID_SIZE),
                   int(T::IDC_WEIGHT), int(T::IDC_MORE_OPTIONS), int(T::IDC_PREVIEW)})
        EXPECT_FALSE(Shown(page, id)) << id;
    for (int id : {int(T::IDC_AVAILABLE), int(T::IDC_CHOSEN), int(T::IDC_ADD), int(T::IDC_HEIGHT)})
        EXPECT_TRUE(Shown(page, id)) << id;
    EXPECT_EQ(page.GetDlgItem(T::IDC_APPLY_CUSTOM_OFFSET), nullptr);
    EXPECT_EQ(page.GetDlgItem(T::IDC_GRID_SIZE_LABEL), nullptr) << "unnumbered";
}

TEST_F(ZVSheet, DirectionalsAndTopsUnderPost1)
{
    using D = CZVGuiDirTopsPg;
    store->SetBoolean("Post#1\\TOP_DISPLAY", true);
    store->SetBoolean("Post#1\\TOP_INDICATION", true);
    store->SetBoolean("Post#2\\TOP_DISPLAY", false);
    Open(L_WELLS, ZV, "Post#2");
    D& page = PageOf<D>(2);
    EXPECT_TRUE(page.IsDlgButtonChecked(D::IDC_DISPLAY_TOPS));
    EXPECT_FALSE(page.IsDlgButtonChecked(D::IDC_INDICATION));
    sheet->SaveData();
    EXPECT_FALSE(Bool(*store, "Post#1\\TOP_INDICATION", true));

    // the two top boxes exclude each other
    page.CheckDlgButton(D::IDC_INDICATION, true);
    page.SendCommand(D::IDC_INDICATION);
    EXPECT_FALSE(page.IsDlgButtonChecked(D::IDC_DISPLAY_TOPS));
    page.CheckDlgButton(D::IDC_DISPLAY_TOPS, true);
    page.SendCommand(D::IDC_DISPLAY_TOPS);
    EXPECT_FALSE(page.IsDlgButtonChecked(D::IDC_INDICATION));
    page.CheckDlgButton(D::IDC_DISPLAY_TOPS, false);
    page.SendCommand(D::IDC_DISPLAY_TOPS);
    page.CheckDlgButton(D::IDC_INDICATION, true);
    page.SendCommand(D::IDC_INDICATION);
    EXPECT_FALSE(page.IsDlgButtonChecked(D::IDC_DISPLAY_TOPS)) << "nothing else changes";

    // empty settings
    CKvSettings empty;
    Open(L_WELLS, ZV, "Post#1", &empty);
    D& fresh = PageOf<D>(2);
    EXPECT_FALSE(fresh.IsDlgButtonChecked(D::IDC_DISPLAY_TOPS));
    EXPECT_FALSE(fresh.IsDlgButtonChecked(D::IDC_INDICATION));
    EXPECT_TRUE(fresh.IsDlgButtonChecked(D::IDC_PLOT_TEXT));
    auto* combo = fresh.Item<QComboBox>(D::IDC_BHL_FROM);
    EXPECT_EQ(combo->currentText().toStdString(), "Well Info");
    combo->setCurrentIndex(1);
    fresh.V_SaveData();
    EXPECT_EQ(Int(empty, "Post#1\\DIR_BHL_FROM"), 1);
}

TEST_F(ZVSheet, ZTickMarks)
{
    using Z = CZVGuiTickMarksZPg;
    auto ticks = LayerDefaults(L_TICK_MARKS);
    ticks->SetInteger("Post#1\\XY_Z_INTERVAL", 2500);
    ticks->SetBoolean("Post#1\\XY_Z_VERTICAL_WEST_WALL_ON", false);
    ticks->SetBoolean("Post#1\\XY_Z_VERTICAL_EAST_WALL_ON", true);
    ticks->Delete("Post#1\\XY_Z_VERTICAL_EAST_WALL_COLOR");
    Open(L_TICK_MARKS, THREE_D, "Post#1", ticks.get());
    Z& page = PageOf<Z>(1);
    EXPECT_EQ(page.Item<QComboBox>(Z::IDC_INTERVAL)->currentIndex(), -1);
    EXPECT_FALSE(page.IsDlgButtonChecked(Z::IDC_WEST));
    EXPECT_FALSE(page.GetDlgItem(Z::IDC_WEST_COLOR)->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(Z::IDC_EAST_COLOR)->isEnabled());
    EXPECT_EQ(page.Item<CColorButton>(Z::IDC_EAST_COLOR)->GetCWTValue(), 6);
    sheet->SaveData();
    EXPECT_EQ(Int(*ticks, "Post#1\\XY_Z_INTERVAL"), 2500);
    EXPECT_EQ(Int(*ticks, "Post#1\\XY_Z_VERTICAL_EAST_WALL_COLOR"), 6);

    // a box clicked rules its colour; a chosen interval is stored
    page.CheckDlgButton(Z::IDC_WEST, true);
    page.SendCommand(Z::IDC_WEST);
    EXPECT_TRUE(page.GetDlgItem(Z::IDC_WEST_COLOR)->isEnabled());
    auto* combo = page.Item<QComboBox>(Z::IDC_INTERVAL);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(page.GetInterval(), 2000);

    ticks->Delete("Post#1\\XY_Z_INTERVAL");
    Open(L_TICK_MARKS, THREE_D, "Post#1", ticks.get());
    EXPECT_EQ(PageOf<Z>(1).Item<QComboBox>(Z::IDC_INTERVAL)->currentText().toStdString(), "4000 Feet");
    sheet->SaveData();
    EXPECT_EQ(Int(*ticks, "Post#1\\XY_Z_INTERVAL"), 4000);
}

TEST_F(ZVSheet, TheUnitTextColourUnderPost1)
{
    CKvSettings units;
    units.SetInteger("Post#1\\ZV_TEXT_COLOR", 4);
    units.SetInteger("Post#2\\ZV_TEXT_COLOR", 9);
    auto* page = new CZVGuiUnitTextPg;
    PageHost unitHost(page);
    unitHost.SetSettings(&units);
    unitHost.SetPost("Post#2");
    unitHost.RefreshData();
    EXPECT_EQ(page->Item<CColorButton>(CZVGuiUnitTextPg::IDC_COLOR)->GetCWTValue(), 4);
    page->Item<CColorButton>(CZVGuiUnitTextPg::IDC_COLOR)->SetChange(7);
    unitHost.SaveData();
    EXPECT_EQ(Int(units, "Post#1\\ZV_TEXT_COLOR"), 7);
    EXPECT_EQ(Int(units, "Post#2\\ZV_TEXT_COLOR"), 9);
    CKvSettings none;
    unitHost.SetSettings(&none);
    unitHost.RefreshData();
    EXPECT_EQ(page->Item<CColorButton>(CZVGuiUnitTextPg::IDC_COLOR)->GetCWTValue(), 8);
}

TEST_F(ZVSheet, TheLeaseTextPageShowsTheHeightsOnly)
{
    using L = CKvGuiLeasesTextLocPg;
    auto leases = LayerDefaults(L_LEASES);
    Open(L_LEASES, ZV, "Post#1", leases.get());
    auto& page = PageOf<CZVGuiLeaseTextPg>(1);
    for (int id : {int(L::IDC_HOR_LOC), int(L::IDC_VER_OFFSET), int(L::IDC_COLOR), int(L::IDC_WEIGHT),
                   int(L::IDC_PREVIEW), int(L::IDC_APPLY_TO_ALL), int(L::IDC_POST_AT_CENTER)})
        EXPECT_FALSE(Shown(page, id)) << id;
    for (int id : {int(L::IDC_AVAILABLE), int(L::IDC_CHOSEN), int(L::IDC_ADD), int(L::IDC_HEIGHT)})
        EXPECT_TRUE(Shown(page, id)) << id;
    for (int id : {int(L::IDC_SELECT_OPTABLE), int(L::IDC_HOR_LOC_LABEL), int(L::IDC_WEIGHT_LABEL)})
        EXPECT_EQ(page.GetDlgItem(id), nullptr) << id;
}

TEST_F(ZVSheet, ThePermitTextPageShowsTheHeightsOnly)
{
    using A = CKvGuiAPDTextLocPg;
    auto permits = LayerDefaults(L_APDS);
    permits->Delete("Post#1\\APPLY_CUSTOM_OFFSET");
    Open(L_APDS, ZV, "Post#1", permits.get());
    auto& page = PageOf<CZVGuiAPDTextPg>(1);
    for (int id : {int(A::IDC_TEXT_OFFSET), int(A::IDC_TEXT_COLOR), int(A::IDC_TEXT_WEIGHT), int(A::IDC_MORE_OPTIONS)})
        EXPECT_FALSE(Shown(page, id)) << id;
    for (int id : {int(A::IDC_AVAILABLE), int(A::IDC_CHOSEN), int(A::IDC_TEXT_HEIGHT)})
        EXPECT_TRUE(Shown(page, id)) << id;
    sheet->SaveData();
    EXPECT_FALSE(Exists(*permits, "Post#1\\APPLY_CUSTOM_OFFSET"));
}

TEST_F(ZVSheet, ThePlanTextPageShowsTheHeightsAndPostsBlockOrSiteTexts)
{
    using P = CZVGuiPlanTextPg;
    CKvSettings plans;
    Open(L_PLANS, ZV, "Post#1", &plans);
    auto& page = PageOf<P>(1);
    for (int id : {int(P::IDC_TEXT_OFFSET), int(P::IDC_TEXT_COLOR), int(P::IDC_TEXT_WEIGHT), int(P::IDC_MORE_OPTIONS),
                   int(P::IDC_VER_LOC), int(P::IDC_JUSTIFICATION), int(P::IDC_PROPERTIES_GROUP)})
        EXPECT_FALSE(Shown(page, id)) << id;
    for (int id : {int(P::IDC_AVAILABLE), int(P::IDC_CHOSEN), int(P::IDC_TEXT_HEIGHT), int(P::IDC_POST_BLOCK),
                   int(P::IDC_POST_SITE)})
        EXPECT_TRUE(Shown(page, id)) << id;
    EXPECT_EQ(page.GetDlgItem(P::IDC_JUSTIFICATION_LABEL), nullptr);

    // neither key stored: block texts
    EXPECT_TRUE(page.IsDlgButtonChecked(P::IDC_POST_BLOCK));
    EXPECT_FALSE(page.IsDlgButtonChecked(P::IDC_POST_SITE));
    page.CheckDlgButton(P::IDC_POST_BLOCK, false);
    page.SendCommand(P::IDC_POST_BLOCK);
    EXPECT_FALSE(page.IsDlgButtonChecked(P::IDC_POST_BLOCK));
    EXPECT_TRUE(page.IsDlgButtonChecked(P::IDC_POST_SITE));
    sheet->SaveData();
    EXPECT_FALSE(Bool(plans, "Post#1\\PLAN_POSTBLOCKTEXT", true));
    EXPECT_TRUE(Bool(plans, "Post#1\\PLAN_POSTSITETEXT", false));
}
