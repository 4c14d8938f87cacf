// The water depth's sheet on its real defaults (a refresh and a save
// change nothing), the range texts against printf "%g", the New... cases
// up to the depth limit (no zero-width or repeated range, ranges changed
// behind the page), Delete, the min/max checks on leaving a field, the
// unit switch, the dataset choice, and the text and line page's rules.
#include "KvGuiWDContourSheet.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include <cstdio>
#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using Range = CKvGuiWDRangeOptPg;
using PostPage = CKvGuiWDPostOptPg;

const std::string kWd = "Post#1\\";

struct Depths
{
    double minimum, maximum;
};

class WaterDepth : public ::testing::Test
{
protected:
    WaterDepth()
        : store((TestApplication(), LayerDefaults(L_WATER_DEPTH)))
    {
    }
    // Ranges named `names` with these depths; intervals 10, 20, 30.
    void Ranges(const std::vector<std::string>& names, const std::vector<Depths>& depths)
    {
        std::vector<std::string> old;
        store->GetVecString(kWd + KVS_WD_RANGE_LIST, old);
        for (const std::string& name : old)
            store->DeleteDataset(kWd + name);
        store->SetVecString(kWd + KVS_WD_RANGE_LIST, names);
        for (size_t i = 0; i < names.size() && i < depths.size(); ++i) {
            const std::string p = kWd + names[i] + "\\";
            store->SetDouble(p + KVS_WD_RANGE_MIN, depths[i].minimum);
            store->SetDouble(p + KVS_WD_RANGE_MAX, depths[i].maximum);
            store->SetDouble(p + KVS_WD_CONTOUR_INTERVAL, 10);
            store->SetDouble(p + KVS_WD_ANNOTATE_INTERVAL, 20);
            store->SetDouble(p + KVS_WD_HEAVY_LINE_INTERVAL, 30);
        }
    }
    Range& Open()
    {
        sheet = std::make_unique<CKvGuiWDContourSheet>(&info);
        sheet->SetSettings(store.get());
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        return *sheet->GetRangePage();
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        store->GetVecString(kWd + KVS_WD_RANGE_LIST, names);
        return names;
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        QListWidget* list = sheet->GetRangePage()->Item<QListWidget>(Range::IDC_RANGE_LIST);
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
    double Value(const std::string& range, const std::string& key)
    {
        double value = -1;
        store->GetDouble(kWd + range + "\\" + key, value);
        return value;
    }
    std::vector<double> Values(const std::string& range)
    {
        std::vector<double> values;
        for (const std::string* key : {&KVS_WD_RANGE_MIN, &KVS_WD_RANGE_MAX, &KVS_WD_CONTOUR_INTERVAL,
                                       &KVS_WD_ANNOTATE_INTERVAL, &KVS_WD_HEAVY_LINE_INTERVAL})
            values.push_back(Value(range, *key));
        return values;
    }
    static void Select(Range& page, int row)
    {
        QListWidget* list = page.Item<QListWidget>(Range::IDC_RANGE_LIST);
        sheettest::SelectTexts(list, {list->item(row)->text().toStdString()});
    }

    std::unique_ptr<CKvSettings> store;
    CKvProjectInfo info;
    std::unique_ptr<CKvGuiWDContourSheet> sheet;
    MessageCapture boxes;
};

TEST_F(WaterDepth, OnItsDefaultsTheSheetWritesBackWhatItRead)
{
    const auto before = StoreEntries(*store);
    Open();
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        tabs.push_back(sheet->GetPage(i)->windowTitle().toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Contour Options", "Text and Line Options"}));
    EXPECT_EQ(Texts().size(), Names().size());
    sheet->SaveData();
    EXPECT_TRUE(ChangedKeys(before, StoreEntries(*store)).empty());
    EXPECT_TRUE(boxes.Texts().empty());

    CKvGuiWDContourSheet bare("Water Depth", nullptr, 0);
    EXPECT_EQ(bare.GetPageCount(), 0);
}

TEST_F(WaterDepth, RangeTextsPrintTheirDepthsAsPrintfG)
{
    const Depths cases[] = {{0, 100}, {20, 2500}, {50000, 50000}, {0.5, 12.25}, {1234567, 3.14159265}, {-0.0, 1e-7}};
    for (const Depths& c : cases) {
        char expected[128];
        std::snprintf(expected, sizeof expected, "%g To %g Ft", c.minimum, c.maximum);
        EXPECT_EQ(Range::S_RangeText(c.minimum, c.maximum, "Ft"), expected);
    }
}

TEST_F(WaterDepth, NewExtendsTheRangesUpToTheDepthLimitAndNoFurther)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> names;
        std::vector<Depths> depths;
        std::string added;            // "" for none
        std::vector<double> values;   // of the added range
        std::vector<double> lastAfter; // min and max of the range before it, when cut
    };
    const Case cases[] = {
        {"empty", {}, {}, "Range#1", {20, 100, 20, 20, 40}, {}},
        {"ending at 500", {"Range#1", "Range#2", "Range#3", "Range#4"}, {{0, 100}, {100, 200}, {200, 300}, {300, 500}},
         "Range#5", {500, 1000, 1000, 1000, 2000}, {}},
        {"doubling past the limit", {"Range#1", "Range#2"}, {{0, 100}, {100, 40000}}, "Range#3",
         {40000, 50000, 1000, 1000, 2000}, {}},
        {"the limit cut in two", {"Range#1", "Range#2"}, {{0, 100}, {20000, 50000}}, "Range#3",
         {40000, 50000, 1000, 1000, 2000}, {20000, 40000}},
        {"one range", {"Range#1"}, {{0, 400}}, "Range#2", {400, 50000, 1000, 1000, 2000}, {}},
        {"gaps in the numbers", {"Range#1", "Range#3", "Range#7"}, {{0, 10}, {10, 20}, {20, 30}}, "Range#8",
         {30, 60, 1000, 1000, 2000}, {}},
        // no zero-width range, none that repeats the last
        {"one range to the limit", {"Range#1"}, {{0, 50000}}, "", {}, {}},
        {"no room to double", {"Range#1", "Range#2"}, {{0, 100}, {30000, 50000}}, "", {}, {}},
        {"half the limit", {"Range#1", "Range#2"}, {{0, 100}, {25000, 50000}}, "", {}, {}},
    };
    for (const Case& c : cases) {
        Ranges(c.names, c.depths);
        Range& page = Open();
        boxes.Clear();
        page.SendCommand(Range::IDC_NEW);
        const std::vector<std::string> names = Names();
        if (c.added.empty()) {
            EXPECT_EQ(names, c.names) << c.what;
            EXPECT_EQ(Texts().size(), c.names.size()) << c.what;
            ASSERT_EQ(boxes.Count(), 1u) << c.what;
            EXPECT_NE(boxes.Texts().front().find("no room"), std::string::npos) << c.what;
            EXPECT_EQ(Values(c.names.back())[1], c.depths.back().maximum) << c.what << ": the last range stays";
            continue;
        }
        ASSERT_EQ(names.size(), c.names.size() + 1) << c.what;
        EXPECT_EQ(names.back(), c.added) << c.what;
        EXPECT_EQ(Values(c.added), c.values) << c.what;
        EXPECT_EQ(Texts().back(), Range::S_RangeText(c.values[0], c.values[1], "Ft")) << c.what;
        EXPECT_EQ(kvsheet::CurSel(page.Item<QListWidget>(Range::IDC_RANGE_LIST)), int(names.size()) - 1) << c.what;
        if (!c.lastAfter.empty()) {
            const std::vector<double> cut = Values(c.names.back());
            EXPECT_EQ(cut, (std::vector<double>{c.lastAfter[0], c.lastAfter[1], 10, 20, 30})) << c.what;
            EXPECT_EQ(Texts()[names.size() - 2], Range::S_RangeText(c.lastAfter[0], c.lastAfter[1], "Ft"));
        }
        EXPECT_TRUE(boxes.Texts().empty()) << c.what;
    }
}

TEST_F(WaterDepth, NewAfterTheRangesChangedBehindThePageAddsNoSecondRangeOne)
{
    Ranges({"Range#1", "Range#2", "Range#3"}, {{0, 100}, {100, 200}, {200, 300}});
    Range& page = Open();
    // another writer keeps two of the three
    Ranges({"Range#1", "Range#2"}, {{0, 100}, {100, 700}});
    page.SendCommand(Range::IDC_NEW);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Range#1", "Range#2", "Range#3"}));
    EXPECT_EQ(Values("Range#1"), (std::vector<double>{0, 100, 10, 20, 30})) << "Range#1 keeps its values";
    EXPECT_EQ(Values("Range#3"), (std::vector<double>{700, 1400, 1000, 1000, 2000}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 To 100 Ft", "100 To 700 Ft", "700 To 1400 Ft"}));
}

TEST_F(WaterDepth, DeleteRemovesTheRangesKeysAndSelectsItsNeighbour)
{
    Ranges({"Range#1", "Range#2", "Range#20"}, {{0, 100}, {100, 200}, {200, 300}});
    Range& page = Open();
    Select(page, 1);
    page.SendCommand(Range::IDC_DELETE);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Range#1", "Range#20"}));
    EXPECT_EQ(Value("Range#2", KVS_WD_RANGE_MIN), -1) << "its keys are gone";
    EXPECT_EQ(Values("Range#20")[0], 200);
    QListWidget* list = page.Item<QListWidget>(Range::IDC_RANGE_LIST);
    EXPECT_EQ(kvsheet::CurSel(list), 1);
    EXPECT_EQ(page.GetDlgItemText(Range::IDC_RANGE_MIN), "200");
    // the last entry: its neighbour before it
    page.SendCommand(Range::IDC_DELETE);
    EXPECT_EQ(kvsheet::CurSel(list), 0);
    page.SendCommand(Range::IDC_DELETE);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(list->count(), 0);
    for (int id : {Range::IDC_RANGE_MIN, Range::IDC_HEAVY_SPIN, Range::IDC_SUFFIX})
        EXPECT_FALSE(page.GetDlgItem(id)->isEnabled()) << id;
    // nothing selected: nothing happens
    page.SendCommand(Range::IDC_DELETE);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(WaterDepth, LeavingABoundThatMeetsOrCrossesTheOtherIsCorrected)
{
    struct Case
    {
        int field;
        const char* typed;
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {Range::IDC_RANGE_MIN, "100", "Error! Min and Max can not be equal!\n", "99"},
        {Range::IDC_RANGE_MIN, "150", "Error! Min cannot be greater than max!\n", "99"},
        {Range::IDC_RANGE_MAX, "20", "Error! Min and Max can not be equal!\n", "21"},
        {Range::IDC_RANGE_MAX, "10", "Error! Max cannot be less than min!\n", "21"},
    };
    for (const Case& c : cases) {
        Ranges({"Range#1"}, {{20, 100}});
        Range& page = Open();
        boxes.Clear();
        page.SetDlgItemText(c.field, c.typed);
        LeaveEdit(page.GetDlgItem(c.field));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.typed;
        EXPECT_EQ(page.GetDlgItemText(c.field), c.shown) << c.typed;
        const std::string key = c.field == Range::IDC_RANGE_MIN ? KVS_WD_RANGE_MIN : KVS_WD_RANGE_MAX;
        EXPECT_EQ(Value("Range#1", key), std::atof(c.shown)) << c.typed;
        EXPECT_EQ(Texts().front(), c.field == Range::IDC_RANGE_MIN ? "99 To 100 Ft" : "20 To 21 Ft") << c.typed;
    }
    // an interval is stored as typed; an emptied one keeps its value
    Ranges({"Range#1"}, {{20, 100}});
    Range& page = Open();
    page.SetDlgItemText(Range::IDC_CONTOUR, "25");
    EXPECT_EQ(Value("Range#1", KVS_WD_CONTOUR_INTERVAL), 25);
    page.SetDlgItemText(Range::IDC_CONTOUR, "");
    sheet->SaveData();
    EXPECT_EQ(Value("Range#1", KVS_WD_CONTOUR_INTERVAL), 25);
}

TEST_F(WaterDepth, TheUnitSwitchChangesTheSuffixNotTheDepths)
{
    Ranges({"Range#1", "Range#2"}, {{0, 100}, {100, 2500}});
    store->Delete(kWd + KVS_WD_METER_SUFFIX);
    Range& page = Open();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 To 100 Ft", "100 To 2500 Ft"}));
    page.CheckDlgButton(Range::IDC_FEET, false);
    page.CheckDlgButton(Range::IDC_METER, true);
    page.SendCommand(Range::IDC_METER);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0 To 100 M", "100 To 2500 M"}));
    EXPECT_EQ(page.GetDlgItemText(Range::IDC_SUFFIX), "M");
    EXPECT_EQ(Values("Range#2")[1], 2500);
    bool feet = true;
    store->GetBoolean(kWd + KVS_WD_FEET, feet);
    EXPECT_FALSE(feet);
    // a suffix typed renames every text and is kept for the unit
    page.SetDlgItemText(Range::IDC_SUFFIX, "m");
    EXPECT_EQ(Texts().back(), "100 To 2500 m");
    std::string suffix;
    store->GetString(kWd + KVS_WD_METER_SUFFIX, suffix);
    EXPECT_EQ(suffix, "m");

    // an active map locks the unit
    store->SetBoolean(kWd + KVS_ACTIVE_MAP, true);
    Range& locked = Open();
    EXPECT_TRUE(locked.IsDlgButtonChecked(Range::IDC_METER));
    EXPECT_TRUE(locked.GetDlgItem(Range::IDC_METER)->isEnabled());
    EXPECT_FALSE(locked.GetDlgItem(Range::IDC_FEET)->isEnabled());
}

TEST_F(WaterDepth, TheGlobalDatasetIsTakenWhenItChangedSinceTheLastRefresh)
{
    const std::string key = kWd + KVS_USET_1 + "\\" + KVS_DATASET;
    CKvDbDatasetSet::S_SetGlobalDataset("");
    Range& page = Open();
    auto* combo = page.Item<QComboBox>(Range::IDC_DATASET);
    combo->clear();
    for (const char* name : {"ALASKA83", "GULF_MEXICO"})
        combo->addItem(name);
    struct Case
    {
        const char* global;
        bool keepStored; // SET_DEFAULT_TEMPLATE_DS
        const char* shown;
        const char* storedAfter;
    };
    // one after the other in one process: the page remembers the last global
    const Case cases[] = {
        {"ALASKA83", false, "ALASKA83", "ALASKA83"},       // changed: taken
        {"ALASKA83", false, "GULF_MEXICO", "GULF_MEXICO"}, // the same: the stored one shows
        {"NOWHERE", false, "ALASKA83", "NOWHERE"},         // not listed: stored, the first entry shown
        {"ALASKA83", true, "GULF_MEXICO", "GULF_MEXICO"},  // the layer keeps its own
    };
    for (const Case& c : cases) {
        CKvDbDatasetSet::S_SetGlobalDataset(c.global);
        store->SetString(key, KVS_GULF_MEXICO);
        if (c.keepStored)
            store->SetBoolean(KVS_SET_DEFAULT_TEMPLATE_DS, true);
        sheet->RefreshData();
        EXPECT_EQ(combo->currentText().toStdString(), c.shown) << c.global;
        std::string stored;
        store->GetString(key, stored);
        EXPECT_EQ(stored, c.storedAfter) << c.global;
    }
    CKvDbDatasetSet::S_SetGlobalDataset("");
}

TEST_F(WaterDepth, TheTextAndLinePageFollowsItsBoxesAndTheGisProject)
{
    using P = PostPage;
    store->SetBoolean(kWd + KVS_WD_PLOT_TEXT, false);
    store->Delete(kWd + KVS_WD_PLOT_MULT_TEXT);
    P& page = *(Open(), sheet->GetPostPage());
    for (int id : {P::IDC_TEXT_WEIGHT, P::IDC_TEXT_COLOR, P::IDC_TEXT_HEIGHT})
        EXPECT_FALSE(page.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_TRUE(page.IsDlgButtonChecked(P::IDC_PLOT_MULTIPLE));
    EXPECT_TRUE(page.GetDlgItem(P::IDC_DISTANCE)->isEnabled());
    page.CheckDlgButton(P::IDC_PLOT_TEXT, true);
    page.SendCommand(P::IDC_PLOT_TEXT);
    EXPECT_TRUE(page.GetDlgItem(P::IDC_TEXT_HEIGHT)->isEnabled());

    // an emptied number writes nothing, not its range minimum
    double height = 0;
    store->GetDouble(kWd + KVS_WD_TEXT_HEIGHT, height);
    page.SetDlgItemText(P::IDC_TEXT_HEIGHT, "");
    page.SetDlgItemText(P::IDC_DISTANCE, "");
    sheet->SaveData();
    double after = -1, distance = -1;
    store->GetDouble(kWd + KVS_WD_TEXT_HEIGHT, after);
    store->GetDouble(kWd + KVS_WD_DIST_BETWEEN_TEXT, distance);
    EXPECT_EQ(after, height);
    EXPECT_EQ(distance, 5.0);

    info.SetISGIS(true);
    store->SetInteger(kWd + KVS_WD_LINETYPE, 3);
    P& gis = *(Open(), sheet->GetPostPage());
    for (int id : {P::IDC_CUSTOM_OFFSET, P::IDC_PLOT_TEXT, P::IDC_PLOT_MULTIPLE, P::IDC_DISTANCE, P::IDC_PLOT_HEAVY,
                   P::IDC_HEAVY_WIDTH, P::IDC_TEXT_WEIGHT, P::IDC_LINE_TYPE})
        EXPECT_FALSE(gis.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_TRUE(gis.GetDlgItem(P::IDC_LINE_COLOR)->isEnabled());
    store->SetInteger(kWd + KVS_WD_LINETYPE, 0);
    sheet->SaveData();
    int type = 0;
    store->GetInteger(kWd + KVS_WD_LINETYPE, type);
    EXPECT_EQ(type, 3) << "disabled controls are saved too";

    // a missing text height leaves the field empty
    store->Delete(kWd + KVS_WD_TEXT_HEIGHT);
    P& empty = *(Open(), sheet->GetPostPage());
    EXPECT_EQ(empty.GetDlgItemText(P::IDC_TEXT_HEIGHT), "");
}

} // namespace
