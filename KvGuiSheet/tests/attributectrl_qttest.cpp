// The attribute binder on a settings store: what the controls show for an
// entry (stored values, defaults by position, values that do not count),
// associations, what a save writes (a store diff), the group's enabling by
// the selection, and who deletes the bound controls.
#include "KvGuiAttributeCtrl.h"

#include "KvColorButton.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvdialog.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kvui;

namespace {

enum { IDC_LIST = 100, IDC_SHOW_CHECK = 101, IDC_FILL = 102, IDC_COLOR_CHOICE = 110, IDC_WIDTH = 111, IDC_SIZE = 120,
       IDC_SIZE_SPIN = 121, IDC_STYLE = 130 };

DialogResource AttrResource(std::uint64_t listStyle)
{
    DialogResource r;
    r.id = 900;
    r.caption = "Attributes";
    r.cx = 200;
    r.cy = 120;
    r.controls = {
        {IDC_LIST, Kind::ListBox, "", 5, 5, 80, 100, listStyle},
        {IDC_SHOW_CHECK, Kind::CheckBox, "Show", 95, 5, 60, 10, 0},
        {IDC_FILL, Kind::CheckBox, "Fill", 95, 18, 60, 10, 0},
        {IDC_COLOR_CHOICE, Kind::Button, "FULCLRBTN", 95, 32, 30, 12, 0},
        {IDC_WIDTH, Kind::Button, "WIDTHBTN", 130, 32, 30, 12, 0},
        {IDC_SIZE, Kind::Edit, "", 95, 50, 40, 12, 0},
        {IDC_SIZE_SPIN, Kind::UpDown, "", 135, 50, 10, 12, 0},
        {IDC_STYLE, Kind::ComboBox, "", 95, 68, 80, 60, st::DropList},
    };
    return r;
}

// A dialog with the binder over Post#1\USET_LIST = USET#1, USET#3: the
// colour button has the default 7, the width button none; the spin 0.75,
// the combo "Italic", the check box "Show" true.
struct Host
{
    explicit Host(std::uint64_t listStyle = 0)
        : dialog(std::make_unique<KvDialog>((TestApplication(), AttrResource(listStyle))))
        , binder(std::make_unique<CKvGuiAttributeCtrl>())
    {
        auto* list = dialog->Item<QListWidget>(IDC_LIST);
        list->addItems({"First", "Third"});
        color = new CColorButton;
        color->AutoLoad(IDC_COLOR_CHOICE, dialog.get());
        width = new CColorButton;
        width->AutoLoad(IDC_WIDTH, dialog.get());
        edit = new CNumEdit;
        dialog->Place(IDC_SIZE, edit);
        spin = new CNumSpinCtrl;
        dialog->Place(IDC_SIZE_SPIN, spin);
        spin->SetBuddy(edit);
        spin->SetRange(0.0, 10.0);
        combo = dialog->Item<QComboBox>(IDC_STYLE);
        combo->addItems({"Normal", "Bold", "Italic", "Bold Italic"});
        show = dialog->Item<QCheckBox>(IDC_SHOW_CHECK);

        binder->InitializeControls(dialog.get(), IDC_LIST, "USET_LIST");
        binder->AddBoundaryButton(color, "COLOR");
        binder->SetCColorDefault("COLOR", 7);
        binder->AddBoundaryButton(width, "WIDTH");
        binder->AddCheckBox(show, "SHOW");
        binder->SetCheckBoxDefault("SHOW", true);
        binder->AddUpDownCtrl(spin, "SIZE");
        binder->SetSpinDefault("SIZE", 0.75);
        binder->AddComboBox(combo, "STYLE");
        binder->SetComboDefault("STYLE", "Italic");

        store.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#3"});
        binder->SetCurrentSetting(&store);
        binder->SetCurrentPost("Post#1");
        // what the controls showed before an entry was selected
        ShowAll(1, 1, 0.2, 0, false);
    }

    void ShowAll(int c, int w, double size, int style, bool checked)
    {
        color->SetChange(c);
        width->SetChange(w);
        spin->SetPos(size);
        combo->setCurrentIndex(style);
        show->setChecked(checked);
    }

    void Select(int row)
    {
        kvsheet::SetCurSel(dialog->Item<QListWidget>(IDC_LIST), row);
        binder->UpDateButton();
        binder->EnableControls();
    }

    CKvSettings store;
    std::unique_ptr<KvDialog> dialog;
    std::unique_ptr<CKvGuiAttributeCtrl> binder; // goes before its dialog
    CColorButton* color;
    CColorButton* width;
    CNumEdit* edit;
    CNumSpinCtrl* spin;
    QComboBox* combo;
    QCheckBox* show;
};

struct Shown
{
    int color, width;
    double size;
    std::string style;
    bool show;
};

struct DefaultCase
{
    const char* what;
    std::function<void(CKvSettings&)> store; // values of Post#1\USET#3
    Shown expected;
};

const std::string kSet = "Post#1\\USET#3\\";

} // namespace

TEST(AttributeCtrl, AnEntryShowsItsValuesAndDefaultsFillOnlyWhatIsMissing)
{
    const DefaultCase cases[] = {
        {"nothing stored: every default, the width keeps what it showed", [](CKvSettings&) {},
         {7, 1, 0.75, "Italic", true}},
        {"everything stored",
         [](CKvSettings& s) {
             s.SetInteger(kSet + "COLOR", 5);
             s.SetInteger(kSet + "WIDTH", 3);
             s.SetDouble(kSet + "SIZE", 0.5);
             s.SetString(kSet + "STYLE", "Bold");
             s.SetBoolean(kSet + "SHOW", false);
         },
         {5, 3, 0.5, "Bold", false}},
        {"a colour below 0 is not shown, and it is no missing value for the default",
         [](CKvSettings& s) { s.SetInteger(kSet + "COLOR", -1); }, {1, 1, 0.75, "Italic", true}},
        {"a colour held as text counts as missing", [](CKvSettings& s) { s.SetString(kSet + "COLOR", "5"); },
         {7, 1, 0.75, "Italic", true}},
        {"an empty combo text leaves the combo", [](CKvSettings& s) { s.SetString(kSet + "STYLE", ""); },
         {7, 1, 0.75, "Normal", true}},
        {"a combo text selects the first row beginning with it, whatever the case",
         [](CKvSettings& s) { s.SetString(kSet + "STYLE", "bold it"); }, {7, 1, 0.75, "Bold Italic", true}},
    };
    for (const DefaultCase& c : cases) {
        Host host;
        c.store(host.store);
        host.Select(1);
        EXPECT_EQ(host.color->GetCWTValue(), c.expected.color) << c.what;
        EXPECT_EQ(host.width->GetCWTValue(), c.expected.width) << c.what;
        EXPECT_DOUBLE_EQ(host.spin->GetPos(), c.expected.size) << c.what;
        EXPECT_EQ(host.combo->currentText().toStdString(), c.expected.style) << c.what;
        EXPECT_EQ(host.show->isChecked(), c.expected.show) << c.what;
        EXPECT_TRUE(host.color->isEnabled()) << c.what;
    }
}

TEST(AttributeCtrl, ASaveWritesTheControlsOfTheRowsEntryAndNothingElse)
{
    Host host;
    host.Select(1);
    host.ShowAll(12, 4, 2.5, 3, true);
    host.store.SetBoolean(kSet + "SHOW", false);
    const std::set<std::string> before = sheettest::StoreLines(host.store);
    host.show->setEnabled(false); // a disabled box keeps its stored value
    host.binder->UpDateSettings(1, false);
    const std::set<std::string> after = sheettest::StoreLines(host.store);
    EXPECT_EQ(sheettest::Minus(after, before),
              (std::vector<std::string>{"0 Post#1\\USET#3\\COLOR 12", "0 Post#1\\USET#3\\WIDTH 4",
                                        "1 Post#1\\USET#3\\SIZE 2.5", "2 Post#1\\USET#3\\STYLE Bold Italic"}));
    EXPECT_TRUE(sheettest::Minus(before, after).empty());

    // the spins alone
    host.ShowAll(13, 5, 3.5, 0, true);
    host.binder->OnChangeEdit(0);
    EXPECT_EQ(sheettest::Minus(sheettest::StoreLines(host.store), after),
              std::vector<std::string>{"1 Post#1\\USET#1\\SIZE 3.5"});

    // a row beyond the entries names no entry: nothing is written under
    // "Post#1\\"
    host.dialog->Item<QListWidget>(IDC_LIST)->addItem("Stray");
    const std::set<std::string> kept = sheettest::StoreLines(host.store);
    host.binder->UpDateSettings(2, false);
    host.binder->UpDateSettings(-1, false);
    EXPECT_EQ(sheettest::StoreLines(host.store), kept);
}

TEST(AttributeCtrl, WithAssociationsTheButtonsFollowAnEntryOnlyWhileAnAssociatedBoxIsChecked)
{
    Host host;
    host.binder->SetCtrlAssociation(IDC_FILL, IDC_COLOR_CHOICE);
    host.store.SetInteger("Post#1\\USET#1\\COLOR", 5);
    host.store.SetInteger(kSet + "COLOR", 9);
    // the other controls' values are stored: a missing one would bring
    // every default in
    for (const std::string set : {"Post#1\\USET#1\\", kSet.c_str()}) {
        host.store.SetInteger(set + "WIDTH", 2);
        host.store.SetDouble(set + "SIZE", 1.0);
        host.store.SetString(set + "STYLE", "Bold");
    }
    host.Select(0);
    EXPECT_EQ(host.color->GetCWTValue(), 1) << "Fill unchecked: the button keeps its value, no default";
    host.dialog->CheckDlgButton(IDC_FILL, true);
    host.Select(0);
    EXPECT_EQ(host.color->GetCWTValue(), 5);
    host.Select(1);
    EXPECT_EQ(host.color->GetCWTValue(), 9);
    host.store.Delete(kSet + "COLOR");
    host.Select(1);
    EXPECT_EQ(host.color->GetCWTValue(), 9) << "no defaults on this path";
}

TEST(AttributeCtrl, TheGroupIsEnabledWhileARowIsSelectedAndTheCheckBoxesAreLeftAlone)
{
    for (std::uint64_t style : {std::uint64_t(0), st::ExtendedSel}) {
        Host host(style);
        auto* list = host.dialog->Item<QListWidget>(IDC_LIST);
        host.show->setEnabled(false);
        host.Select(-1);
        EXPECT_EQ(host.binder->GetSelectedRow(), -1);
        EXPECT_FALSE(host.color->isEnabled());
        EXPECT_FALSE(host.spin->isEnabled());
        EXPECT_FALSE(host.combo->isEnabled());
        EXPECT_FALSE(host.show->isEnabled()) << "EnableControls leaves the check boxes";
        host.binder->UpDateButton();
        EXPECT_FALSE(host.show->isEnabled()) << "no selection: UpDateButton does nothing";

        host.Select(0);
        EXPECT_TRUE(host.color->isEnabled());
        EXPECT_TRUE(host.combo->isEnabled());
        EXPECT_TRUE(host.show->isEnabled()) << "UpDateButton enables them";
        if (style == st::ExtendedSel) {
            // two rows selected: the focus row is the entry
            list->item(0)->setSelected(true);
            list->item(1)->setSelected(true);
            list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
            host.binder->EnableControls();
            EXPECT_TRUE(host.width->isEnabled());
            EXPECT_EQ(host.binder->GetSelectedRow(), 1);
        }
    }
}

TEST(AttributeCtrl, EntryNamesAreReadFromTheStoreEachTime)
{
    Host host;
    EXPECT_EQ(host.binder->GetPrefixName(1), "USET#3");
    host.store.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#8"});
    EXPECT_EQ(host.binder->GetPrefixName(1), "USET#8");
    EXPECT_EQ(host.binder->GetPrefixName(2), "");
    host.binder->SetPrefixSettingString("TEMP_USET_LIST");
    EXPECT_EQ(host.binder->GetPrefixName(0), "") << "no such list";
    EXPECT_TRUE(host.binder->SettingIsSet());
    EXPECT_TRUE(host.binder->PostIsSet());
}

TEST(AttributeCtrl, TheBoundButtonsAndSpinsAreDeletedOnceByWhicheverGoesFirst)
{
    {
        Host host;
        QPointer<CColorButton> color = host.color;
        QPointer<CNumSpinCtrl> spin = host.spin;
        QPointer<QComboBox> combo = host.combo;
        host.binder.reset();
        EXPECT_TRUE(color.isNull());
        EXPECT_TRUE(spin.isNull());
        EXPECT_FALSE(combo.isNull()) << "combos stay the dialog's";
    }
    {
        Host host;
        host.dialog.reset(); // the dialog's children go with it
        EXPECT_EQ(host.binder->GetBoundaryButtonVec().front().second, nullptr);
        host.binder->UpDateButton();
        host.binder->EnableControls();
        host.binder.reset();
    }
}
