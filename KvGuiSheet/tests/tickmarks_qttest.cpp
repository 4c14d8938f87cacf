// The tick marks' sheet on its real defaults (a refresh and a save change
// only USE_DEFAULTS), and each page: the fallbacks of an empty store, the
// legacy decimal-degree increment replaced by its parts, the X/Y
// increments and their steps, the zone that switches grid ticks off, the
// unit labels, the enabling rules right after opening and after a command,
// the boundary page in a GIS project.
#include "KvGuiTickMarksSheet.h"

#include "KvColorButton.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using LL = CKvGuiTickMarksLLPg;
using XY = CKvGuiTickMarksXYPg;
using Bnd = CKvGuiTickMarksBndPg;

const std::string kTick = "Post#1\\";

class TickSheet : public ::testing::Test
{
protected:
    TickSheet()
        : store((TestApplication(), LayerDefaults(L_TICK_MARKS)))
    {
    }
    // The sheet on the store, under `post`.
    CKvGuiTickMarksSheet& Open(const std::string& post = "Post#1")
    {
        sheet = std::make_unique<CKvGuiTickMarksSheet>(&info);
        sheet->SetSettings(store.get());
        sheet->SetPost(post);
        sheet->RefreshData();
        return *sheet;
    }
    static bool Enabled(KvDialog& page, int id) { return page.GetDlgItem(id)->isEnabled(); }
    static std::string Text(KvDialog& page, int id) { return page.GetDlgItemText(id); }

    std::unique_ptr<CKvSettings> store;
    CKvProjectInfo info;
    std::unique_ptr<CKvGuiTickMarksSheet> sheet;
};

TEST_F(TickSheet, OnItsDefaultsTheSheetWritesBackOnlyUseDefaults)
{
    const auto before = StoreEntries(*store);
    CKvGuiTickMarksSheet& s = Open();
    std::vector<std::string> tabs;
    for (int i = 0; i < s.GetPageCount(); ++i)
        tabs.push_back(s.GetPage(i)->windowTitle().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"XY Tick Mark Options", "Lat/Long Tick Mark Options",
                                              "Map Boundary Options"}));
    EXPECT_EQ(s.GetActiveIndex(), 0);
    s.SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), std::set<std::string>{kTick + KVS_USE_DEFAULTS});
    bool useDefaults = true;
    EXPECT_TRUE(store->GetBoolean(kTick + KVS_USE_DEFAULTS, useDefaults));
    EXPECT_FALSE(useDefaults);
}

TEST_F(TickSheet, AnEmptyStoreShowsTheFallbacksOfEveryPage)
{
    store->DeleteAll();
    CKvGuiTickMarksSheet& s = Open();
    LL& ll = *s.GetLLPage();
    int d = -1, m = -1;
    double sec = -1;
    ll.GetLatIncrement().GetDMS(d, m, sec);
    EXPECT_EQ((std::vector<double>{double(d), double(m), sec}), (std::vector<double>{0, 5, 0}));
    EXPECT_DOUBLE_EQ(ll.Item<CNumEdit>(LL::IDC_TICK_SIZE)->GetValue(), 0.55);
    EXPECT_DOUBLE_EQ(ll.Item<CNumEdit>(LL::IDC_TEXT_SIZE)->GetValue(), 0.2);
    EXPECT_DOUBLE_EQ(ll.Item<CNumEdit>(LL::IDC_TEXT_OFFSET)->GetValue(), 0.2);
    EXPECT_EQ(ll.Item<CColorButton>(LL::IDC_TEXT_WEIGHT)->GetCWTValue(), 1);
    const std::pair<int, const char*> lists[] = {
        {LL::IDC_LAT_LOCATION, "EAST"},   {LL::IDC_LAT_DIRECTION, "VERTICAL"},
        {LL::IDC_LAT_CORNER, "BOTH"},     {LL::IDC_LAT_CORNER_DIRECTION, "VERTICAL"},
        {LL::IDC_LON_LOCATION, "SOUTH"},  {LL::IDC_LON_DIRECTION, "HORIZONTAL"},
        {LL::IDC_LON_CORNER, "BOTH"},     {LL::IDC_LON_CORNER_DIRECTION, "HORIZONTAL"}};
    for (const auto& [id, text] : lists)
        EXPECT_EQ(Text(ll, id), text) << id;
    for (int id : {LL::IDC_EDGE_TICKS, LL::IDC_LAT_ON, LL::IDC_LAT_CORNER_ON, LL::IDC_LON_ON, LL::IDC_LON_CORNER_ON,
                   LL::IDC_CENTER_TICKS})
        EXPECT_TRUE(ll.IsDlgButtonChecked(id)) << id;

    XY& xy = *s.GetXYPage();
    EXPECT_EQ(Text(xy, XY::IDC_X_INCREMENT), "10000");
    EXPECT_EQ(Text(xy, XY::IDC_Y_INCREMENT), "10000");
    // both spins step by the increment shown
    for (int spin : {XY::IDC_X_INCREMENT_SPIN, XY::IDC_Y_INCREMENT_SPIN})
        EXPECT_DOUBLE_EQ(xy.Item<CNumSpinCtrl>(spin)->GetDelta(), 10000.0) << spin;
    EXPECT_DOUBLE_EQ(xy.Item<CNumEdit>(XY::IDC_TICK_SIZE)->GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(xy.Item<CNumEdit>(XY::IDC_TEXT_OFFSET)->GetValue(), 0.05);
    EXPECT_FALSE(xy.IsDlgButtonChecked(XY::IDC_EDGE_TICKS));
    EXPECT_EQ(Text(xy, XY::IDC_X_LOCATION), "BOTH");
    EXPECT_EQ(Text(xy, XY::IDC_Y_DIRECTION), "VERTICAL");

    Bnd& bnd = *s.GetBoundsPage();
    EXPECT_TRUE(bnd.IsDlgButtonChecked(Bnd::IDC_BOUNDS_ON));
    s.SaveData();
    bool on = false;
    EXPECT_TRUE(store->GetBoolean(kTick + KVS_TM_BNDS_ON, on));
    EXPECT_TRUE(on);
}

TEST_F(TickSheet, ALegacyDecimalIncrementIsShownAndReplacedByItsPartsOnSave)
{
    const std::string lat = kTick + KVS_LL_LAT_TICK_INCREMENT;
    store->SetDouble(lat, 0.25);
    LL& ll = *Open().GetLLPage();
    int d = -1, m = -1;
    double sec = -1;
    ll.GetLatIncrement().GetDMS(d, m, sec);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(m, 15);
    EXPECT_DOUBLE_EQ(sec, 0.0);
    ll.GetLatIncrement().SetDMS(0, 30, 0.0);
    sheet->SaveData();
    double legacy = 0;
    EXPECT_FALSE(store->GetDouble(lat, legacy)) << "the decimal item is gone";
    int minutes = 0;
    store->GetInteger(lat + "\\" + KVS_MINUTES, minutes);
    EXPECT_EQ(minutes, 30);
    // the next refresh shows what was saved
    sheet->RefreshData();
    ll.GetLatIncrement().GetDMS(d, m, sec);
    EXPECT_EQ(m, 30);
}

TEST_F(TickSheet, TheLatLongRowsFollowTheirBoxesAndTheEdgeBox)
{
    store->SetBoolean(kTick + KVS_LL_EDGE_TICKS, false);
    store->SetBoolean(kTick + KVS_LL_ANNOTATE_LON_CORNER_ON, false);
    store->SetString(kTick + KVS_LL_ANNOTATE_LAT_LOCATION, "NW");
    LL& ll = *Open().GetLLPage();
    // a text no entry begins leaves the list as it was
    EXPECT_NE(Text(ll, LL::IDC_LAT_LOCATION), "NW");
    ll.SendCommand(LL::IDC_CENTER_TICKS);
    for (int id : {LL::IDC_EDGE_COLOR, LL::IDC_LAT_ON, LL::IDC_LAT_LOCATION, LL::IDC_LON_CORNER_ON,
                   LL::IDC_LON_CORNER_COLOR})
        EXPECT_FALSE(Enabled(ll, id)) << id;
    ll.CheckDlgButton(LL::IDC_EDGE_TICKS, true);
    ll.SendCommand(LL::IDC_EDGE_TICKS);
    for (int id : {LL::IDC_EDGE_COLOR, LL::IDC_LAT_ON, LL::IDC_LAT_LOCATION, LL::IDC_LON_CORNER_ON})
        EXPECT_TRUE(Enabled(ll, id)) << id;
    for (int id : {LL::IDC_LON_CORNER, LL::IDC_LON_CORNER_DIRECTION, LL::IDC_LON_CORNER_COLOR})
        EXPECT_FALSE(Enabled(ll, id)) << id;
    ll.CheckDlgButton(LL::IDC_CENTER_TICKS, false);
    ll.SendCommand(LL::IDC_CENTER_TICKS);
    EXPECT_FALSE(Enabled(ll, LL::IDC_CENTER_COLOR));
    // a typed location is saved as typed
    ll.Item<QComboBox>(LL::IDC_LON_LOCATION)->setEditText("NW");
    sheet->SaveData();
    std::string location;
    store->GetString(kTick + KVS_LL_ANNOTATE_LON_LOCATION, location);
    EXPECT_EQ(location, "NW");
    // the reader's spelling of the latitude corner direction
    std::string direction;
    EXPECT_TRUE(store->GetString(kTick + KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON, direction));
}

TEST_F(TickSheet, TheXYIncrementsTheirStepsAndTheirSavedIntegers)
{
    store->Delete(kTick + KVS_XY_Y_TICK_INCREMENT);
    store->SetInteger(kTick + KVS_XY_X_TICK_INCREMENT, 5000);
    XY& xy = *Open().GetXYPage();
    EXPECT_EQ(Text(xy, XY::IDC_Y_INCREMENT), "5000");
    EXPECT_DOUBLE_EQ(xy.Item<CNumSpinCtrl>(XY::IDC_Y_INCREMENT_SPIN)->GetDelta(), 5000.0);
    EXPECT_DOUBLE_EQ(xy.Item<CNumSpinCtrl>(XY::IDC_X_INCREMENT_SPIN)->GetDelta(), 1000.0);
    xy.SetDlgItemText(XY::IDC_X_INCREMENT, "2500.7");
    sheet->SaveData();
    int x = 0, y = 0;
    store->GetInteger(kTick + KVS_XY_X_TICK_INCREMENT, x);
    store->GetInteger(kTick + KVS_XY_Y_TICK_INCREMENT, y);
    EXPECT_EQ(x, 2500);
    EXPECT_EQ(y, 5000);
}

TEST_F(TickSheet, TheUnitLabelsFollowTheUnitsOfTheActiveMapOnly)
{
    store->SetString(kTick + KVS_UNITS, KVS_METERS);
    struct Case
    {
        const char* post;
        bool active;
        bool meters;
    };
    // ACTIVE_MAP is read under the sheet's own post
    for (const Case& c : {Case{"Post#1", true, true}, Case{"Post#1", false, false}, Case{"Post#2", true, true}}) {
        store->Delete("Post#1\\" + KVS_ACTIVE_MAP);
        store->SetBoolean(std::string(c.post) + "\\" + KVS_ACTIVE_MAP, c.active);
        XY& xy = *Open(c.post).GetXYPage();
        EXPECT_EQ(xy.GetDlgItem(XY::IDC_X_METERS)->isVisibleTo(&xy), c.meters) << c.post << c.active;
        EXPECT_EQ(xy.GetDlgItem(XY::IDC_Y_FEET)->isVisibleTo(&xy), !c.meters) << c.post << c.active;
        store->Delete(std::string(c.post) + "\\" + KVS_ACTIVE_MAP);
    }
}

TEST_F(TickSheet, RowsTheStoreSwitchedOffShowDisabledFromTheStart)
{
    store->SetBoolean(kTick + KVS_XY_EDGE_TICKS, false);
    XY& xy = *Open().GetXYPage();
    // no command yet: the rules already hold
    for (int id : {XY::IDC_EDGE_COLOR, XY::IDC_X_ON, XY::IDC_X_LOCATION, XY::IDC_Y_ON, XY::IDC_Y_COLOR})
        EXPECT_FALSE(Enabled(xy, id)) << id;
    for (int id : {XY::IDC_EDGE_TICKS, XY::IDC_X_INCREMENT, XY::IDC_CENTER_TICKS})
        EXPECT_TRUE(Enabled(xy, id)) << id;
    // values kept and saved
    sheet->SaveData();
    bool x = false;
    store->GetBoolean(kTick + KVS_XY_ANNOTATE_X, x);
    EXPECT_TRUE(x);
}

TEST_F(TickSheet, ZoneNinetyNineSwitchesTheGridTicksOffForGood)
{
    store->SetInteger(kTick + KVS_PROJ_UTM_ZONE, XY::NO_GRID_ZONE);
    XY& xy = *Open().GetXYPage();
    for (int id : {XY::IDC_EDGE_TICKS, XY::IDC_X_ON, XY::IDC_Y_ON, XY::IDC_CENTER_TICKS}) {
        EXPECT_FALSE(xy.IsDlgButtonChecked(id)) << id;
        EXPECT_FALSE(Enabled(xy, id)) << id;
    }
    for (int id : {XY::IDC_X_INCREMENT, XY::IDC_TEXT_WEIGHT, XY::IDC_X_LOCATION})
        EXPECT_FALSE(Enabled(xy, id)) << id;
    sheet->SaveData();
    for (const std::string* key : {&KVS_XY_EDGE_TICKS, &KVS_XY_ANNOTATE_X, &KVS_XY_ANNOTATE_Y, &KVS_XY_CENTER_TICKS}) {
        bool on = true;
        EXPECT_TRUE(store->GetBoolean(kTick + *key, on));
        EXPECT_FALSE(on) << *key;
    }
}

TEST_F(TickSheet, TheBoundaryLineTypeStaysOffInAGisProject)
{
    struct Case
    {
        bool gis;
        bool on;
        bool color, type, typeLabel;
    };
    const Case cases[] = {{false, true, true, true, true},
                          {false, false, false, false, true},
                          {true, true, true, false, false},
                          {true, false, false, false, false}};
    for (const Case& c : cases) {
        info.SetISGIS(c.gis);
        store->SetInteger(kTick + KVS_TM_BOUNDS_TYPE, 3);
        Bnd& bnd = *Open().GetBoundsPage();
        bnd.CheckDlgButton(Bnd::IDC_BOUNDS_ON, c.on);
        bnd.SendCommand(Bnd::IDC_BOUNDS_ON);
        const std::string what = std::string(c.gis ? "GIS" : "plain") + (c.on ? " on" : " off");
        EXPECT_EQ(Enabled(bnd, Bnd::IDC_LINE_COLOR), c.color) << what;
        EXPECT_EQ(Enabled(bnd, Bnd::IDC_LINE_WEIGHT), c.color) << what;
        EXPECT_EQ(Enabled(bnd, Bnd::IDC_LINE_TYPE), c.type) << what;
        EXPECT_EQ(Enabled(bnd, Bnd::IDC_LINE_TYPE_LABEL), c.typeLabel) << what;
        // the values are written whatever is enabled
        store->SetInteger(kTick + KVS_TM_BOUNDS_TYPE, 0);
        sheet->SaveData();
        int type = 0;
        store->GetInteger(kTick + KVS_TM_BOUNDS_TYPE, type);
        EXPECT_EQ(type, 3) << what;
    }
    // a page made without project information knows no GIS rule
    info.SetISGIS(true);
    auto* bare = new Bnd;
    PageHost host(bare);
    host.SetSettings(store.get());
    host.SetPost("Post#1");
    host.RefreshData();
    bare->CheckDlgButton(Bnd::IDC_BOUNDS_ON, true);
    bare->SendCommand(Bnd::IDC_BOUNDS_ON);
    EXPECT_TRUE(Enabled(*bare, Bnd::IDC_LINE_TYPE));
}

} // namespace
