// The county-line and state-line sheets on a test database with the land
// tables of three datasets: their tabs, the options page's defaults, its
// two rules and the GIS restriction (also after a click), the move of the
// older line keys into USET#0, number fields without a value, and the
// qualifier page: no fill, no band, the layer's datasets, New with the
// layer's selection dialog.
#include "KvGuiCountyStateSheets.h"

#include "KvColorButton.h"
#include "KvGuiCultureSelectsDlgs.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "culturedb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <memory>

using namespace kvui;

namespace {

using V = std::vector<std::string>;

class CountyState : public sheettest::CultureDb
{
protected:
    // The layer's sheet over `store` under Post#1.
    static std::unique_ptr<CKvGuiPropertySheet> Open(E_Layer layer, CKvSettings& store, CKvProjectInfo* info = nullptr)
    {
        std::unique_ptr<CKvGuiPropertySheet> sheet;
        if (layer == L_COUNTY_LINES)
            sheet = std::make_unique<CKvGuiCLSheet>(info);
        else
            sheet = std::make_unique<CKvGuiSLSheet>(info);
        sheet->SetSettings(&store);
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        return sheet;
    }
    static CKvGuiLineNameOptPg* Options(CKvGuiPropertySheet& sheet)
    {
        return dynamic_cast<CKvGuiLineNameOptPg*>(sheet.GetPage(1));
    }
    static bool Enabled(KvDialog* page, int id) { return page->GetDlgItem(id)->isEnabled(); }
    static void Click(KvDialog* page, int id) { page->Item<QAbstractButton>(id)->click(); }
    static int Value(KvDialog* page, int id) { return page->Item<CColorButton>(id)->GetCWTValue(); }
};

} // namespace

TEST_F(CountyState, TheTabsInEveryProjectAndASheetMadeWithACaptionHasNone)
{
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    for (E_Layer layer : {L_COUNTY_LINES, L_STATE_LINES})
        for (CKvProjectInfo* info : {static_cast<CKvProjectInfo*>(nullptr), &gis}) {
            std::unique_ptr<CKvGuiPropertySheet> sheet(CKvGuiPropertySheet::S_CreatePropSheet(layer, info));
            ASSERT_EQ(sheet->GetPageCount(), 2);
            EXPECT_NE(dynamic_cast<CKvGuiQualifierPg*>(sheet->GetPage(0)), nullptr);
            EXPECT_EQ(sheet->GetPage(0)->windowTitle().toStdString(), "Qualifier Sets");
            EXPECT_EQ(sheet->GetPage(1)->windowTitle().toStdString(), "Line and Text Options");
        }
    CKvGuiCLSheet county("County Lines", nullptr, 0);
    CKvGuiSLSheet state("State Lines", nullptr, 0);
    EXPECT_EQ(county.GetPageCount() + state.GetPageCount(), 0);
}

TEST_F(CountyState, EmptySettingsShowTheDefaultsAndASaveWritesThem)
{
    for (E_Layer layer : {L_COUNTY_LINES, L_STATE_LINES}) {
        CKvSettings store;
        auto sheet = Open(layer, store);
        CKvGuiLineNameOptPg* page = Options(*sheet);
        const KvLineNameLayout& s = page->GetLayout();
        EXPECT_TRUE(page->IsDlgButtonChecked(s.postName)) << layer;
        EXPECT_FALSE(page->IsDlgButtonChecked(s.byDistance)) << layer;
        EXPECT_FALSE(page->IsDlgButtonChecked(s.checkFit)) << layer;
        EXPECT_TRUE(page->IsDlgButtonChecked(s.centerAll)) << layer;
        EXPECT_EQ(Value(page, s.color), 8) << layer;
        EXPECT_EQ(Value(page, s.weight), 0) << layer;
        EXPECT_EQ(page->GetDlgItemText(s.heightEdit), "0.100") << layer;
        EXPECT_EQ(page->GetDlgItemText(s.distanceEdit), "0.030") << layer;
        EXPECT_FALSE(Enabled(page, s.distanceEdit) || Enabled(page, s.distanceSpin)) << layer;
        for (int id : {s.color, s.weight, s.heightEdit, s.heightSpin, s.checkFit, s.centerAll})
            EXPECT_TRUE(Enabled(page, id)) << layer << " " << id;

        sheet->SaveData();
        const std::string p = std::string("Post#1\\") + s.prefix;
        bool on = false;
        int number = -1;
        double value = -1;
        EXPECT_TRUE(store.GetBoolean(p + "POST_NAME", on) && on);
        EXPECT_TRUE(store.GetBoolean(p + "POST_BY_DIST", on) && !on);
        EXPECT_TRUE(store.GetBoolean(p + "CHECKFIT", on) && !on);
        EXPECT_TRUE(store.GetBoolean(p + "CENTER_ALL_TEXT", on) && on);
        EXPECT_TRUE(store.GetInteger(p + "TEXT_COLOR", number) && number == 8);
        EXPECT_TRUE(store.GetInteger(p + "TEXT_WEIGHT", number) && number == 0);
        EXPECT_TRUE(store.GetDouble(p + "TEXT_HEIGHT", value) && value == 0.1);
        EXPECT_TRUE(store.GetDouble(p + "DIST", value) && value == 0.03);
    }
}

TEST_F(CountyState, TheRulesOfTheTwoSwitchesAndTheGisRestrictionThatOutlastsAClick)
{
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    for (E_Layer layer : {L_COUNTY_LINES, L_STATE_LINES}) {
        for (CKvProjectInfo* info : {static_cast<CKvProjectInfo*>(nullptr), &gis}) {
            CKvSettings store;
            store.SetBoolean(std::string("Post#1\\") + (layer == L_COUNTY_LINES ? "CL_" : "SL_") + "POST_BY_DIST", true);
            auto sheet = Open(layer, store, info);
            CKvGuiLineNameOptPg* page = Options(*sheet);
            const KvLineNameLayout& s = page->GetLayout();
            const bool open = info == nullptr;
            const std::vector<int> restricted = {s.checkFit, s.byDistance, s.distanceEdit, s.distanceSpin,
                                                 s.distanceLabel, s.weightLabel, s.weight};
            const auto check = [&](const char* when) {
                for (int id : restricted)
                    EXPECT_EQ(Enabled(page, id), open) << layer << " " << when << " " << id;
            };
            check("after the reload");
            // the name off and on again, the distance off and on again
            for (int i = 0; i < 2; ++i)
                Click(page, s.postName);
            check("after the name's clicks");
            page->CheckDlgButton(s.byDistance, false);
            page->SendCommand(s.byDistance);
            EXPECT_FALSE(Enabled(page, s.distanceEdit));
            page->CheckDlgButton(s.byDistance, true);
            page->SendCommand(s.byDistance);
            check("after the distance's clicks");

            // the name unchecked takes the text controls; their values are
            // still written
            Click(page, s.postName);
            for (int id : {s.color, s.weight, s.heightEdit, s.heightSpin, s.checkFit, s.centerAll})
                EXPECT_FALSE(Enabled(page, id)) << layer << " " << id;
            page->Item<CColorButton>(s.color)->SetChange(3);
            sheet->SaveData();
            int color = 0;
            store.GetInteger(std::string("Post#1\\") + s.prefix + "TEXT_COLOR", color);
            EXPECT_EQ(color, 3);
        }
    }
}

TEST_F(CountyState, TheOlderLineKeysMoveIntoTheFirstSet)
{
    const struct
    {
        E_Layer layer;
        const char* prefix;
        bool optionsAlone; // the options page moves them as well
    } layers[] = {{L_COUNTY_LINES, "CL_", false}, {L_STATE_LINES, "SL_", true}};
    for (const auto& l : layers) {
        const std::string p = std::string("Post#1\\") + l.prefix;
        CKvSettings store;
        store.SetBoolean(p + "POST_LINE", true);
        store.SetBoolean("Post#1\\USET#0\\PLOT_BOUNDARY", false);
        store.SetInteger(p + "LINE_COLOR", 5);
        store.SetInteger(p + "LINE_TYPE", 2);
        store.SetString(p + "LINE_WIDTH", "3"); // another type: stays
        store.SetInteger("Post#1\\USET#0\\COLOR", 9);
        // The qualifier page moves them when it initialises, before its
        // set controls load: the set shows them.
        auto sheet = Open(l.layer, store);
        bool plot = true;
        int color = 0, type = 0;
        EXPECT_TRUE(store.GetBoolean("Post#1\\USET#0\\PLOT_BOUNDARY", plot) && plot) << l.prefix;
        EXPECT_TRUE(store.GetInteger("Post#1\\USET#0\\COLOR", color) && color == 5) << l.prefix;
        EXPECT_TRUE(store.GetInteger("Post#1\\USET#0\\TYPE", type) && type == 2) << l.prefix;
        std::string width;
        EXPECT_TRUE(store.GetString(p + "LINE_WIDTH", width)) << l.prefix;
        int gone = 0;
        EXPECT_FALSE(store.GetInteger(p + "LINE_COLOR", gone) || store.GetInteger(p + "LINE_TYPE", gone)) << l.prefix;
        auto* qualifier = dynamic_cast<CKvGuiQualifierPg*>(sheet->GetPage(0));
        EXPECT_EQ(Value(qualifier, CKvGuiQualifierPg::IDC_COLOR), 5) << l.prefix;
        EXPECT_TRUE(qualifier->IsDlgButtonChecked(CKvGuiQualifierPg::IDC_PLOT_BOUNDARY)) << l.prefix;

        // keys that come back later (a map of an earlier form loaded):
        // moved by the next refresh of the state-line options page only
        store.SetInteger(p + "LINE_COLOR", 7);
        sheet->RefreshData();
        store.GetInteger("Post#1\\USET#0\\COLOR", color);
        EXPECT_EQ(color, l.optionsAlone ? 7 : 5) << l.prefix;
    }
}

TEST_F(CountyState, ANumberFieldWithoutAValueWritesNothing)
{
    for (E_Layer layer : {L_COUNTY_LINES, L_STATE_LINES}) {
        CKvSettings store;
        const std::string p = std::string("Post#1\\") + (layer == L_COUNTY_LINES ? "CL_" : "SL_");
        store.SetDouble(p + "TEXT_HEIGHT", 12.0);
        store.SetDouble(p + "DIST", 0.5);
        auto sheet = Open(layer, store);
        CKvGuiLineNameOptPg* page = Options(*sheet);
        EXPECT_EQ(page->GetDlgItemText(page->GetLayout().heightEdit), "");
        page->SetDlgItemText(page->GetLayout().distanceEdit, "");
        sheet->SaveData();
        double height = 0, distance = 0;
        store.GetDouble(p + "TEXT_HEIGHT", height);
        store.GetDouble(p + "DIST", distance);
        EXPECT_EQ(height, 12.0) << layer;
        EXPECT_EQ(distance, 0.5) << layer;
        page->SetDlgItemText(page->GetLayout().heightEdit, "0.2");
        sheet->SaveData();
        store.GetDouble(p + "TEXT_HEIGHT", height);
        EXPECT_EQ(height, 0.2) << layer;
    }
}

TEST_F(CountyState, TheQualifierPageHasNoFillNorBandAndNewOpensTheLayersDialog)
{
    using Q = CKvGuiQualifierPg;
    const struct
    {
        E_Layer layer;
        std::function<void()> expect;
    } cases[] = {
        {L_COUNTY_LINES,
         [] {
             sheettest::OnNext<CKvGuiCountySelectsDlg>([](CKvGuiCountySelectsDlg& d) { d.SendCommand(IDCANCEL); });
         }},
        {L_STATE_LINES,
         [] { sheettest::OnNext<CKvGuiStateSelectsDlg>([](CKvGuiStateSelectsDlg& d) { d.SendCommand(IDOK); }); }},
    };
    for (const auto& c : cases) {
        CKvSettings store;
        store.SetBoolean("Post#1\\SELECT_QUALIFIER", true);
        store.SetBoolean("Post#1\\ALL_QUALIFIERS", false);
        store.SetVecString("Post#1\\USET_LIST", {});
        auto sheet = Open(c.layer, store);
        auto* page = dynamic_cast<Q*>(sheet->GetPage(0));
        ASSERT_NE(page, nullptr);
        for (int id : {int(Q::IDC_COLOR_FILL), int(Q::IDC_FILL_COLOR), int(Q::IDC_FILL_COLOR_LABEL),
                       int(Q::IDC_COLOR_BAND), int(Q::IDC_BAND_WIDTH), int(Q::IDC_BAND_SPIN)})
            EXPECT_TRUE(page->GetDlgItem(id)->isHidden()) << c.layer << " " << id;
        EXPECT_FALSE(page->GetDlgItem(Q::IDC_PLOT_BOUNDARY)->isHidden());
        auto* combo = page->Item<QComboBox>(Q::IDC_DATASET);
        V datasets;
        for (int i = 0; i < combo->count(); ++i)
            datasets.push_back(combo->itemText(i).toStdString());
        // the catalog's statement has no order: the names compared sorted
        std::sort(datasets.begin(), datasets.end());
        EXPECT_EQ(datasets, (V{"ALASKA", "GULF_MEXICO", "TEXAS"})) << c.layer;

        c.expect();
        page->SendCommand(Q::IDC_NEW);
        std::string dataset;
        const bool kept = store.GetString("Post#1\\USET#1\\DATASET", dataset);
        const int sets = page->Item<QListWidget>(Q::IDC_LIST)->count();
        if (c.layer == L_COUNTY_LINES) {
            EXPECT_FALSE(kept) << "the cancelled set is gone";
            EXPECT_EQ(sets, 0);
        } else {
            EXPECT_TRUE(kept);
            EXPECT_EQ(dataset, "GULF_MEXICO");
            EXPECT_EQ(sets, 1);
        }
    }
}
