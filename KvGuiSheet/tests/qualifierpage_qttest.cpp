// The qualifier-sets page in a sheet, on the control library's test
// database: the enabling rules of "Color Fill", "Plot Boundary" and "Color
// Band" as a table, New writing the set's dataset before its dialog, the
// dataset combo, the GIS variant, refused notification codes, the band
// width's range, a picked colour reaching the selected set, and what a
// reload and a save write (a store diff).
#include "KvGuiQualifierPg.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "guictl_db.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace kvui;
using QualPg = CKvGuiQualifierPg;

namespace {

// A layer's page: leases, with the lease family's datasets and the test's
// selection dialog.
class LeasePage : public CKvGuiQualifierPg
{
public:
    explicit LeasePage(CKvProjectInfo* info)
        : CKvGuiQualifierPg(info)
    {
        SetLayer(L_LEASES);
        SetDatasetCtrl(DSI_LEH, IDC_DATASET);
    }
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override
    {
        ++dialogs;
        return new sheettest::AreaSelectDlg(settings, prefix, this);
    }
    using CKvGuiQualifierPg::PreDispatch;
    int dialogs = 0;
};

class OnePageSheet : public CKvGuiPropertySheet
{
public:
    explicit OnePageSheet(CKvProjectInfo* info)
        : CKvGuiPropertySheet(info)
        , page(new LeasePage(info))
    {
        AddPage(page);
    }
    ~OnePageSheet() override { delete page; }
    LeasePage* page;
};

class QualifierPage : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        TestApplication();
        Sql({"create table GULF_MEXICO_LEH (lenum varchar2(10))", "create table TEXAS_LEH (lenum varchar2(10))"});
        CKvDbDatasetSet::Clear();
        CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
        kvsheet::ResetMemory();
        FillStore();
    }
    // Post#1 in Select mode with three sets, the second filled.
    void FillStore()
    {
        store.DeleteAll();
        store.SetBoolean("Post#1\\ALL_QUALIFIERS", false);
        store.SetBoolean("Post#1\\SELECT_QUALIFIER", true);
        store.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
        store.SetVecString("Post#1\\TEMP_USET_LIST", {"USET#0"});
        for (int n = 1; n <= 3; ++n) {
            const std::string set = "Post#1\\USET#" + std::to_string(n) + "\\";
            store.SetString(set + "QUAL_NAME", "Set " + std::to_string(n));
            store.SetBoolean(set + "PLOT_BOUNDARY", true);
            store.SetBoolean(set + "LEASE_COLOR_FILL", n == 2);
            store.SetInteger(set + "COLOR", n);
            store.SetInteger(set + "WIDTH", 2);
            store.SetInteger(set + "TYPE", 1);
            store.SetInteger(set + "FILL_COLOR", 10 + n);
            store.SetBoolean(set + "COLOR_BAND", false);
            store.SetDouble(set + "COLOR_BAND_WIDTH", 0.25);
            store.SetString(set + "DATASET", "GULF_MEXICO");
        }
    }
    void TearDown() override
    {
        sheet.reset();
        CKvDbDatasetSet::Clear();
        GuiDb::TearDown();
    }

    LeasePage& Open(CKvProjectInfo* info = nullptr)
    {
        sheet = std::make_unique<OnePageSheet>(info);
        sheet->SetSettings(&store);
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        return *sheet->page;
    }
    static void Click(LeasePage& page, int id)
    {
        if (auto* box = page.Item<QAbstractButton>(id); box && box->isCheckable() && id != QualPg::IDC_ALL &&
                                                        id != QualPg::IDC_SELECT)
            box->toggle();
        else if (box && box->isCheckable())
            box->setChecked(true);
        page.SendCommand(id);
    }
    static void Choose(LeasePage& page, int row)
    {
        auto* list = page.Item<QListWidget>(QualPg::IDC_LIST);
        if (row < 0)
            list->clearSelection();
        else
            list->setCurrentRow(row);
    }
    static bool Enabled(LeasePage& page, int id) { return page.GetDlgItem(id)->isEnabled(); }

    CKvSettings store;
    std::unique_ptr<OnePageSheet> sheet;
};

const int kValueControls[] = {QualPg::IDC_PLOT_BOUNDARY, QualPg::IDC_COLOR, QualPg::IDC_WIDTH, QualPg::IDC_TYPE,
                              QualPg::IDC_COLOR_FILL, QualPg::IDC_FILL_COLOR};

} // namespace

TEST_F(QualifierPage, EnablingRulesFollowTheModeTheSelectionAndTheThreeBoxes)
{
    struct Case
    {
        const char* what;
        int row;                    // selected in Select mode (-1 none)
        std::vector<int> clicks;    // in order
        std::vector<int> enabled;   // of kValueControls and the band width
        std::vector<int> disabled;
    };
    const Case cases[] = {
        {"a set with its boundary on", 0, {}, {QualPg::IDC_PLOT_BOUNDARY, QualPg::IDC_COLOR, QualPg::IDC_WIDTH,
                                               QualPg::IDC_TYPE, QualPg::IDC_COLOR_FILL},
         {QualPg::IDC_FILL_COLOR, QualPg::IDC_BAND_WIDTH}},
        {"a filled set", 1, {}, {QualPg::IDC_FILL_COLOR}, {QualPg::IDC_BAND_WIDTH}},
        {"boundary off", 0, {QualPg::IDC_PLOT_BOUNDARY}, {QualPg::IDC_PLOT_BOUNDARY, QualPg::IDC_COLOR_FILL},
         {QualPg::IDC_COLOR, QualPg::IDC_WIDTH, QualPg::IDC_TYPE}},
        {"no set selected, whatever is clicked", -1, {QualPg::IDC_COLOR_FILL, QualPg::IDC_PLOT_BOUNDARY}, {},
         {QualPg::IDC_PLOT_BOUNDARY, QualPg::IDC_COLOR, QualPg::IDC_WIDTH, QualPg::IDC_TYPE, QualPg::IDC_COLOR_FILL,
          QualPg::IDC_FILL_COLOR}},
        {"no set selected, then All", -1, {QualPg::IDC_ALL}, {QualPg::IDC_PLOT_BOUNDARY, QualPg::IDC_COLOR_FILL}, {}},
        {"band on: fill off, colour and width on", 0, {QualPg::IDC_COLOR_BAND},
         {QualPg::IDC_FILL_COLOR, QualPg::IDC_BAND_WIDTH, QualPg::IDC_BAND_SPIN}, {}},
        {"band off again without fill", 0, {QualPg::IDC_COLOR_BAND, QualPg::IDC_COLOR_BAND}, {},
         {QualPg::IDC_FILL_COLOR, QualPg::IDC_BAND_WIDTH, QualPg::IDC_BAND_SPIN}},
        {"fill on takes the band off", 0, {QualPg::IDC_COLOR_BAND, QualPg::IDC_COLOR_FILL},
         {QualPg::IDC_FILL_COLOR}, {QualPg::IDC_BAND_WIDTH}},
    };
    for (const Case& c : cases) {
        FillStore();
        LeasePage& page = Open();
        Choose(page, c.row);
        for (int id : c.clicks)
            Click(page, id);
        for (int id : c.enabled)
            EXPECT_TRUE(Enabled(page, id)) << c.what << ": " << id;
        for (int id : c.disabled)
            EXPECT_FALSE(Enabled(page, id)) << c.what << ": " << id;
        if (c.clicks == std::vector<int>{QualPg::IDC_COLOR_BAND}) {
            EXPECT_FALSE(page.IsDlgButtonChecked(QualPg::IDC_COLOR_FILL)) << c.what;
        }
        if (c.clicks == std::vector<int>{QualPg::IDC_COLOR_BAND, QualPg::IDC_COLOR_FILL}) {
            EXPECT_FALSE(page.IsDlgButtonChecked(QualPg::IDC_COLOR_BAND)) << c.what;
        }
    }
}

TEST_F(QualifierPage, NewWritesTheDatasetOfTheNewSetBeforeItsDialogShows)
{
    LeasePage& page = Open();
    std::string seen = "(missing)";
    sheettest::OnNext<sheettest::AreaSelectDlg>([this, &seen](sheettest::AreaSelectDlg& d) {
        store.GetString("Post#1\\USET#4\\DATASET", seen);
        d.SendCommand(IDCANCEL);
    });
    Click(page, QualPg::IDC_NEW);
    EXPECT_EQ(page.dialogs, 1);
    EXPECT_EQ(seen, "GULF_MEXICO");
    std::string dataset;
    EXPECT_FALSE(store.GetString("Post#1\\USET#4\\DATASET", dataset)) << "gone with the cancelled set";

    sheettest::Confirm(true);
    Click(page, QualPg::IDC_NEW);
    EXPECT_EQ(page.Item<QListWidget>(QualPg::IDC_LIST)->count(), 4);
    std::string area;
    EXPECT_TRUE(store.GetString("Post#1\\USET#4\\AREA", area));

    // Edit opens the dialog of the selected set, and of no set without one
    Choose(page, 1);
    sheettest::Confirm(false);
    Click(page, QualPg::IDC_EDIT);
    EXPECT_EQ(page.dialogs, 3);
    Choose(page, -1);
    page.EnableItem(QualPg::IDC_EDIT, true);
    Click(page, QualPg::IDC_EDIT);
    EXPECT_EQ(page.dialogs, 3);
}

TEST_F(QualifierPage, TheDatasetComboWritesTheFirstSetsDatasetWhicheverSetIsSelected)
{
    LeasePage& page = Open();
    auto* combo = page.Item<QComboBox>(QualPg::IDC_DATASET);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText().toStdString(), "GULF_MEXICO");
    Choose(page, 2);
    const int texas = combo->findText("TEXAS");
    combo->setCurrentIndex(texas);
    emit combo->activated(texas);
    std::string first, third;
    store.GetString("Post#1\\USET#1\\DATASET", first);
    store.GetString("Post#1\\USET#3\\DATASET", third);
    EXPECT_EQ(first, "TEXAS");
    EXPECT_EQ(third, "GULF_MEXICO");
    // the save ties every set to it
    sheet->SaveData();
    store.GetString("Post#1\\USET#3\\DATASET", third);
    EXPECT_EQ(third, "TEXAS");
}

TEST_F(QualifierPage, AGisPageKeepsTheLineTypeDisabledAfterEveryReload)
{
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    LeasePage& page = Open(&gis);
    EXPECT_FALSE(Enabled(page, QualPg::IDC_TYPE));
    EXPECT_FALSE(Enabled(page, QualPg::IDC_TYPE_LABEL));
    EXPECT_TRUE(Enabled(page, QualPg::IDC_WIDTH));
    sheet->SetPost("Post#1");
    sheet->RefreshData();
    EXPECT_FALSE(Enabled(page, QualPg::IDC_TYPE));

    LeasePage& plain = Open();
    EXPECT_TRUE(Enabled(plain, QualPg::IDC_TYPE));
}

TEST_F(QualifierPage, CodesIsValidActionRefusesReachNeitherTheControlNorTheHandlers)
{
    LeasePage& page = Open();
    const std::set<std::string> before = sheettest::StoreLines(store);
    page.CheckDlgButton(QualPg::IDC_COLOR_FILL, true);
    EXPECT_FALSE(page.PreDispatch(QualPg::IDC_COLOR_FILL, 4));
    EXPECT_FALSE(page.PreDispatch(QualPg::IDC_LIST, 4));
    EXPECT_FALSE(page.PreDispatch(QualPg::IDC_NEW, 0x300));
    EXPECT_EQ(page.dialogs, 0);
    EXPECT_FALSE(Enabled(page, QualPg::IDC_FILL_COLOR)) << "the Color Fill rule did not run";
    EXPECT_EQ(sheettest::StoreLines(store), before);
    EXPECT_TRUE(page.PreDispatch(QualPg::IDC_COLOR_FILL, 0));
}

TEST_F(QualifierPage, ThePickedColourReachesTheSelectedSetAndTheBandWidthKeepsItsRange)
{
    LeasePage& page = Open();
    Choose(page, 2);
    auto* color = dynamic_cast<CColorButton*>(page.GetDlgItem(QualPg::IDC_COLOR));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->GetCWTValue(), 3);
    color->SetChange(17);
    page.SendCommand(QualPg::IDC_COLOR);
    int stored = 0;
    store.GetInteger("Post#1\\USET#3\\COLOR", stored);
    EXPECT_EQ(stored, 17);
    store.GetInteger("Post#1\\USET#1\\COLOR", stored);
    EXPECT_EQ(stored, 1);

    auto* spin = dynamic_cast<CNumSpinCtrl*>(page.GetDlgItem(QualPg::IDC_BAND_SPIN));
    ASSERT_NE(spin, nullptr);
    spin->SetPos(0.02);
    spin->Step(-1);
    spin->Step(-1);
    EXPECT_DOUBLE_EQ(spin->GetPos(), 0.01);
    spin->SetPos(0.99);
    spin->Step(1);
    spin->Step(1);
    EXPECT_DOUBLE_EQ(spin->GetPos(), 1.0);
}

TEST_F(QualifierPage, AReloadAndASaveWriteOnlyThePagesKeys)
{
    // a set without drawing values and a key of another page
    store.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2", "USET#3", "USET#9"});
    store.SetString("Post#1\\USET#9\\QUAL_NAME", "Bare");
    store.SetString("Post#1\\TEXT_ITEMS", "kept");
    const std::set<std::string> before = sheettest::StoreLines(store);
    Open();
    sheet->SaveData();
    const std::set<std::string> after = sheettest::StoreLines(store);
    EXPECT_TRUE(sheettest::Minus(before, after).empty());
    const std::vector<std::string> pageKeys = {"ALL_QUALIFIERS", "SELECT_QUALIFIER", "USET_LIST", "TEMP_USET_LIST",
                                               "DATASET",        "PLOT_BOUNDARY",    "LEASE_COLOR_FILL",
                                               "COLOR",          "WIDTH",            "TYPE",
                                               "FILL_COLOR",     "COLOR_BAND",       "COLOR_BAND_WIDTH"};
    for (const std::string& line : sheettest::Minus(after, before)) {
        const std::string key = line.substr(2, line.find(' ', 2) - 2);
        const std::string name = key.substr(key.rfind('\\') + 1);
        EXPECT_NE(std::find(pageKeys.begin(), pageKeys.end(), name), pageKeys.end()) << line;
        if (name != "DATASET") {
            EXPECT_EQ(key.find("USET#9\\"), std::string::npos) << "the bare set, never selected: " << line;
        }
    }
}
