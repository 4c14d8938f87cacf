// The check-list legend binder on a settings store: the rows after a
// reload, "Select All" as a table of clicks (its state and every row's
// stored check mark), unchecking rows, the attribute controls of a checked
// and an unchecked row, what a bound control's command and a change of row
// write, and the restricted mode.
#include "KvGuiCLBControl.h"

#include "KvColorButton.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvdialog.h"
#include "kvtestapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace kvui;

namespace {

enum { IDC_LEGEND_LIST = 200, IDC_LEGEND_ALL = 201, IDC_LEGEND_COLOR = 210, IDC_LEGEND_BOLD = 211, IDC_LEGEND_SIZE = 220,
       IDC_LEGEND_SIZE_SPIN = 221, IDC_LEGEND_FONT = 230 };

const std::string kPrefix = "Post#1\\LEGEND_DETAIL";
const std::vector<std::string> kRows = {"WELL_LEGEND", "LEASE_LEGEND", "PIPE_LEGEND"};

DialogResource LegendResource()
{
    DialogResource r;
    r.id = 920;
    r.caption = "Legends";
    r.cx = 220;
    r.cy = 120;
    r.controls = {
        {IDC_LEGEND_ALL, Kind::CheckBox, "Select All", 5, 5, 60, 10, st::ThreeState},
        {IDC_LEGEND_LIST, Kind::ListBox, "", 5, 18, 100, 90, 0},
        {IDC_LEGEND_COLOR, Kind::Button, "FULCLRBTN", 110, 18, 38, 12, 0},
        {IDC_LEGEND_BOLD, Kind::CheckBox, "Bold", 110, 34, 50, 10, 0},
        {IDC_LEGEND_SIZE, Kind::Edit, "", 110, 48, 30, 12, 0},
        {IDC_LEGEND_SIZE_SPIN, Kind::UpDown, "", 140, 48, 10, 12, 0},
        {IDC_LEGEND_FONT, Kind::ComboBox, "", 110, 64, 80, 60, st::DropList},
    };
    return r;
}

// A legend page: rows Well (checked), Lease (not) and Pipeline (checked),
// each with its colour, bold flag, size and font; every notification goes
// to the binder as the host's routing gives it.
class LegendHost : public KvDialog
{
public:
    explicit LegendHost(CKvSettings* store, bool allow = true)
        : KvDialog((TestApplication(), LegendResource()))
    {
        const char* texts[] = {"Well Legend", "lease legend", "Pipeline Legend"};
        const int colors[] = {3, 5, 7};
        for (int r = 0; r < 3; ++r) {
            const std::string row = kPrefix + "\\" + kRows[r] + "\\";
            store->SetString(row + "CLBITEM_DESC", texts[r]);
            store->SetBoolean(row + "CLB_ITEM_CHECK_STATUS", r != 1);
            store->SetInteger(row + "COLOR", colors[r]);
            store->SetBoolean(row + "BOLD", r == 2);
            store->SetDouble(row + "SIZE", 0.1 * (r + 1));
            store->SetString(row + "FONT", r == 0 ? "Times" : "Arial");
        }
        store->SetVecString(kPrefix + "\\SUB_DIR_VEC", kRows);

        color = new CColorButton;
        color->AutoLoad(IDC_LEGEND_COLOR, this);
        size = new CNumEdit;
        Place(IDC_LEGEND_SIZE, size);
        size->SetRange(0.0, 5.0);
        auto* spin = new CNumSpinCtrl;
        Place(IDC_LEGEND_SIZE_SPIN, spin);
        spin->SetBuddy(size);
        spin->SetRange(0.0, 5.0);
        Item<QComboBox>(IDC_LEGEND_FONT)->addItems({"Arial", "Courier", "Times"});

        legend.SetSettings(store);
        legend.SetPrefix(kPrefix);
        legend.InitializeControls(this, IDC_LEGEND_ALL, List());
        legend.AddCColorButton(color, "COLOR");
        legend.AddCheckBox(Item<QCheckBox>(IDC_LEGEND_BOLD), "BOLD");
        legend.AddUpDownCtrl(spin, size, "SIZE");
        legend.AddComboBox(Item<QComboBox>(IDC_LEGEND_FONT), "FONT");
        legend.SetAllowLimitation(allow);
        legend.RefreshData();
        m_bReady = true;
    }

    QListWidget* List() const { return Item<QListWidget>(IDC_LEGEND_LIST); }
    QCheckBox* All() const { return Item<QCheckBox>(IDC_LEGEND_ALL); }
    void Choose(int row) { List()->setCurrentRow(row); }
    void Check(int row, bool checked) { List()->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked); }
    std::vector<bool> Marks() const
    {
        std::vector<bool> marks;
        for (int r = 0; r < List()->count(); ++r)
            marks.push_back(List()->item(r)->checkState() == Qt::Checked);
        return marks;
    }

    CKvGuiCLBControl legend;
    CColorButton* color = nullptr;
    CNumEdit* size = nullptr;

protected:
    bool PreDispatch(int id, int code) override
    {
        if (m_bReady)
            legend.V_ProcessCmdMsg(id, code);
        return KvDialog::PreDispatch(id, code);
    }

private:
    bool m_bReady = false;
};

std::vector<bool> Statuses(const CKvSettings& store)
{
    std::vector<bool> statuses;
    for (const std::string& row : kRows) {
        bool checked = false;
        store.GetBoolean(kPrefix + "\\" + row + "\\CLB_ITEM_CHECK_STATUS", checked);
        statuses.push_back(checked);
    }
    return statuses;
}

} // namespace

TEST(CheckLegend, AReloadShowsTheRowsAndTheFirstRowsValuesWithNoRowChosen)
{
    CKvSettings store;
    LegendHost host(&store);
    ASSERT_EQ(host.List()->count(), 3);
    EXPECT_EQ(host.List()->item(1)->text().toStdString(), "lease legend");
    EXPECT_EQ(host.Marks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(kvsheet::CurSel(host.List()), -1);
    EXPECT_EQ(host.All()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(host.color->GetCWTValue(), 3);
    EXPECT_DOUBLE_EQ(host.size->GetValue(), 0.1);
    EXPECT_EQ(host.GetDlgItemText(IDC_LEGEND_FONT), "Times");
    EXPECT_FALSE(host.color->isEnabled());
    EXPECT_FALSE(host.size->isEnabled());
    EXPECT_FALSE(host.GetDlgItem(IDC_LEGEND_SIZE_SPIN)->isEnabled());
    EXPECT_FALSE(host.GetDlgItem(IDC_LEGEND_FONT)->isEnabled());

    // no rows: "Select All" shows checked
    CKvSettings empty;
    LegendHost none(&empty);
    empty.SetVecString(kPrefix + "\\SUB_DIR_VEC", {});
    none.legend.RefreshData();
    EXPECT_EQ(none.List()->count(), 0);
    EXPECT_EQ(none.All()->checkState(), Qt::Checked);
}

TEST(CheckLegend, SelectAllChecksOrClearsEveryRowAndStoresIt)
{
    struct Step
    {
        Qt::CheckState box;       // after the click
        std::vector<bool> marks;  // shown and stored
    };
    // from indeterminate: cleared, checked, indeterminate, cleared
    const Step steps[] = {{Qt::Unchecked, {false, false, false}},
                          {Qt::Checked, {true, true, true}},
                          {Qt::PartiallyChecked, {false, false, false}},
                          {Qt::Unchecked, {false, false, false}}};
    CKvSettings store;
    LegendHost host(&store);
    for (const Step& step : steps) {
        host.All()->click();
        EXPECT_EQ(host.All()->checkState(), step.box);
        EXPECT_EQ(host.Marks(), step.marks);
        EXPECT_EQ(Statuses(store), step.marks);
    }
}

TEST(CheckLegend, UncheckingRowsLeavesSelectAllIndeterminateUntilNoneIsChecked)
{
    CKvSettings store;
    LegendHost host(&store);
    host.Choose(0);
    host.Check(0, false);
    EXPECT_EQ(host.All()->checkState(), Qt::PartiallyChecked) << "Pipeline is still checked";
    host.Choose(2);
    host.Check(2, false);
    EXPECT_EQ(host.All()->checkState(), Qt::Unchecked);
    EXPECT_EQ(Statuses(store), (std::vector<bool>{false, false, false}));

    // a fully checked list: unchecking one row
    host.All()->click(); // cleared to checked
    ASSERT_EQ(host.All()->checkState(), Qt::Checked);
    host.Choose(1);
    host.Check(1, false);
    EXPECT_EQ(host.All()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(host.Marks(), (std::vector<bool>{true, false, true}));
    bool lease = true;
    store.GetBoolean(kPrefix + "\\LEASE_LEGEND\\CLB_ITEM_CHECK_STATUS", lease);
    EXPECT_FALSE(lease);
}

TEST(CheckLegend, AnUncheckedRowDisablesItsControlsAndCheckingItReloadsThem)
{
    CKvSettings store;
    LegendHost host(&store);
    host.Choose(2);
    EXPECT_TRUE(host.color->isEnabled());
    EXPECT_EQ(host.color->GetCWTValue(), 7);
    host.Check(2, false);
    for (int id : {IDC_LEGEND_COLOR, IDC_LEGEND_BOLD, IDC_LEGEND_SIZE, IDC_LEGEND_SIZE_SPIN, IDC_LEGEND_FONT})
        EXPECT_FALSE(host.GetDlgItem(id)->isEnabled()) << id;
    host.Check(2, true);
    EXPECT_TRUE(host.size->isEnabled());
    EXPECT_TRUE(host.color->isEnabled());
    EXPECT_TRUE(host.GetDlgItem(IDC_LEGEND_BOLD)->isEnabled());
    EXPECT_EQ(host.color->GetCWTValue(), 7);
    EXPECT_TRUE(host.IsDlgButtonChecked(IDC_LEGEND_BOLD)) << "the row's values";
}

TEST(CheckLegend, ABoundControlWritesTheChosenRowAtOnceAndAnotherRowGetsTheControlsFirst)
{
    CKvSettings store;
    LegendHost host(&store);
    host.Choose(0);
    host.color->SetChange(12);
    host.SendCommand(IDC_LEGEND_COLOR); // the colour picked
    int color = 0;
    store.GetInteger(kPrefix + "\\WELL_LEGEND\\COLOR", color);
    EXPECT_EQ(color, 12);
    auto* font = host.Item<QComboBox>(IDC_LEGEND_FONT);
    font->setCurrentIndex(1);
    emit font->activated(1);
    std::string text;
    store.GetString(kPrefix + "\\WELL_LEGEND\\FONT", text);
    EXPECT_EQ(text, "Courier");

    // typed into the size without a command: saved into row 0 when row 2
    // is chosen, before row 2's values show
    host.size->setText("2.5");
    host.Choose(2);
    double size = 0.0;
    store.GetDouble(kPrefix + "\\WELL_LEGEND\\SIZE", size);
    EXPECT_DOUBLE_EQ(size, 2.5);
    EXPECT_DOUBLE_EQ(host.size->GetValue(), 0.3);
    EXPECT_EQ(host.color->GetCWTValue(), 7);
    EXPECT_EQ(host.legend.GetCurrentRow(), 2);
    host.legend.SaveData();
    store.GetDouble(kPrefix + "\\PIPE_LEGEND\\SIZE", size);
    EXPECT_DOUBLE_EQ(size, 0.3);
}

TEST(CheckLegend, RestrictedModeLeavesOnlyTheLeaseLegend)
{
    CKvSettings store;
    LegendHost host(&store, false);
    EXPECT_EQ(host.Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(host.List()->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(host.List()->item(1)->flags() & Qt::ItemIsEnabled) << "\"lease legend\": case does not count";
    EXPECT_FALSE(host.List()->item(2)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(host.All()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(host.All()->isEnabled());
    EXPECT_EQ(Statuses(store), (std::vector<bool>{false, false, false}));

    host.Choose(1);
    host.Check(1, true);
    EXPECT_EQ(Statuses(store), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(host.All()->isEnabled());
}
