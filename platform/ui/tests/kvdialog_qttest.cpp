// Dialogs built from resource tables: controls at their ids and positions,
// dialog units, the OK/Cancel paths, notifications, radio groups, up-down.
#include "kvcontrols.h"
#include "kvdialog.h"

#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace kvui;

namespace {

QApplication& App() { return TestApplication(); }

DialogResource Sample()
{
    DialogResource r;
    r.id = 500;
    r.caption = "Sample";
    r.cx = 300;
    r.cy = 120;
    r.controls = {
        {IDC_STATIC, Kind::GroupBox, "Frame", 7, 6, 280, 60, 0},
        {IDC_STATIC, Kind::Static, "&Name", 17, 13, 51, 8, 0},
        {100, Kind::Edit, "", 17, 27, 85, 14, st::AutoHScroll},
        {101, Kind::Edit, "", 110, 27, 60, 14, st::Password},
        {102, Kind::ComboBox, "", 180, 27, 85, 71, st::DropDown | st::Sort},
        {103, Kind::ComboBox, "", 180, 45, 85, 71, st::DropList},
        {110, Kind::RadioButton, "A", 17, 70, 30, 10, st::Group},
        {111, Kind::RadioButton, "B", 50, 70, 30, 10, 0},
        {112, Kind::RadioButton, "C", 90, 70, 30, 10, st::Group},
        {113, Kind::RadioButton, "D", 130, 70, 30, 10, 0},
        {120, Kind::CheckBox, "Check", 17, 85, 60, 10, 0},
        {121, Kind::CheckBox, "Hidden", 90, 85, 60, 10, st::Hidden},
        {130, Kind::ListBox, "", 200, 70, 40, 30, st::ExtendedSel},
        {140, Kind::Edit, "5", 17, 100, 40, 14, st::Number},
        {141, Kind::UpDown, "", 0, 0, 10, 14, st::AutoBuddy | st::SetBuddyInt | st::AlignRight},
        {150, Kind::ListView, "", 245, 70, 50, 30, 0},
        {151, Kind::Progress, "", 60, 100, 40, 8, st::Disabled},
        {152, Kind::Slider, "", 100, 100, 40, 12, 0},
        {153, Kind::Tab, "", 0, 0, 300, 5, 0},
        {IDOK, Kind::Button, "OK", 180, 100, 50, 14, st::Default},
        {IDCANCEL, Kind::Button, "Cancel", 240, 100, 50, 14, 0},
    };
    return r;
}

// A dialog that records what ran.
class Probe : public KvDialog
{
public:
    explicit Probe(const DialogResource& r) : KvDialog(r) {}
    int inits = 0, oks = 0, cancels = 0;

protected:
    bool OnInitDialog() override
    {
        ++inits;
        return true;
    }
    void OnOK() override
    {
        ++oks;
        KvDialog::OnOK();
    }
    void OnCancel() override
    {
        ++cancels;
        KvDialog::OnCancel();
    }
};

// Runs `action` once the dialog's event loop is running.
void Later(std::function<void()> action) { QTimer::singleShot(0, action); }

} // namespace

TEST(KvDialog, BaseUnitsFollowTheWindowsRuleOnAFixedPitchFont)
{
    App();
    // With every letter the same width w, (52 w / 26 + 1) / 2 is w itself.
    QFont mono("DejaVu Sans Mono", 10);
    QFontMetrics fm(mono);
    QSize base = DialogBaseUnits(mono);
    EXPECT_EQ(base.width(), fm.horizontalAdvance(QLatin1Char('M')));
    EXPECT_EQ(base.height(), fm.height());
}

TEST(KvDialog, ControlsSitAtTheirIdsAndPositions)
{
    App();
    KvDialog dlg(Sample());
    const QSize b = dlg.BaseUnits();
    ASSERT_GT(b.width(), 0);
    ASSERT_GT(b.height(), 0);
    // 4 horizontal units are one average character, 8 vertical ones one line
    EXPECT_EQ(dlg.MapDialogRect(4, 8, 40, 16), QRect(b.width(), b.height(), 10 * b.width(), 2 * b.height()));
    EXPECT_EQ(dlg.size(), dlg.MapDialogRect(0, 0, 300, 120).size());
    EXPECT_EQ(dlg.windowTitle(), "Sample");

    struct Expect { int id; const char* type; QRect dlu; };
    const Expect table[] = {
        {100, "QLineEdit", {17, 27, 85, 14}},   {101, "QLineEdit", {110, 27, 60, 14}},
        {120, "QCheckBox", {17, 85, 60, 10}},   {110, "QRadioButton", {17, 70, 30, 10}},
        {130, "QListWidget", {200, 70, 40, 30}}, {150, "QTreeWidget", {245, 70, 50, 30}},
        {151, "QProgressBar", {60, 100, 40, 8}}, {152, "QSlider", {100, 100, 40, 12}},
        {IDOK, "QPushButton", {180, 100, 50, 14}}, {IDCANCEL, "QPushButton", {240, 100, 50, 14}},
    };
    for (const Expect& e : table) {
        QWidget* w = dlg.GetDlgItem(e.id);
        ASSERT_NE(w, nullptr) << e.id;
        EXPECT_STREQ(w->metaObject()->className(), e.type) << e.id;
        EXPECT_EQ(w->geometry(), dlg.MapDialogRect(e.dlu.x(), e.dlu.y(), e.dlu.width(), e.dlu.height())) << e.id;
    }
    // a combo keeps its x, y and width; its height is its own, not the drop list's
    QComboBox* combo = dlg.Item<QComboBox>(102);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->geometry().topLeft(), dlg.MapDialogRect(180, 27, 0, 0).topLeft());
    EXPECT_LT(combo->height(), dlg.MapDialogRect(0, 0, 0, 71).height());
    EXPECT_TRUE(combo->isEditable());
    EXPECT_FALSE(dlg.Item<QComboBox>(103)->isEditable());
    EXPECT_EQ(dlg.Item<QLineEdit>(101)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.Item<QListWidget>(130)->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(dlg.GetDlgItem(121)->isHidden());
    EXPECT_FALSE(dlg.GetDlgItem(151)->isEnabled());
    EXPECT_TRUE(dlg.Item<QPushButton>(IDOK)->isDefault());
    EXPECT_EQ(dlg.GetDlgItem(999), nullptr);
    // statics are kept in table order but not by id; the label's mnemonic reaches the edit
    ASSERT_EQ(dlg.Controls().size(), Sample().controls.size());
    auto* label = qobject_cast<QLabel*>(dlg.Controls()[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), dlg.GetDlgItem(100));
    // group boxes and tab controls lie behind the controls drawn over them
    QWidget* group = dlg.Controls()[0];
    EXPECT_EQ(dlg.childAt(dlg.GetDlgItem(100)->geometry().center()), dlg.GetDlgItem(100));
    EXPECT_NE(qobject_cast<QGroupBox*>(group), nullptr);
}

TEST(KvDialog, AReadOnlyEditShowsTheDialogsFace)
{
    App();
    DialogResource r;
    r.id = 501;
    r.caption = "Folder";
    r.cx = 200;
    r.cy = 40;
    r.controls = {{100, Kind::Edit, "/data/maps", 5, 5, 150, 12, st::ReadOnly | st::AutoHScroll},
                  {101, Kind::Edit, "", 5, 20, 150, 12, 0}};
    KvDialog dlg(r);
    auto* shown = dlg.Item<QLineEdit>(100);
    auto* typed = dlg.Item<QLineEdit>(101);
    ASSERT_TRUE(shown && typed);
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_EQ(shown->palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));
    EXPECT_FALSE(typed->isReadOnly());
    EXPECT_EQ(typed->palette().color(QPalette::Base), dlg.palette().color(QPalette::Base));
    EXPECT_NE(dlg.palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));

    // made read-only, or editable, by the dialog's code later: the look follows
    typed->setReadOnly(true);
    EXPECT_EQ(typed->palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));
    shown->setReadOnly(false);
    EXPECT_EQ(shown->palette().color(QPalette::Base), dlg.palette().color(QPalette::Base));
}

// A control placed over one of the table (a number field over an edit)
// takes its label, which names it, and its read-only look.
TEST(KvDialog, APlacedControlTakesTheLabelAndLookOfTheOneItReplaces)
{
    App();
    DialogResource r;
    r.id = 502;
    r.caption = "Height";
    r.cx = 200;
    r.cy = 40;
    r.controls = {{IDC_STATIC, Kind::Static, "Height (In.):", 5, 5, 50, 8, 0},
                  {100, Kind::Edit, "", 60, 5, 50, 12, 0}};
    KvDialog dlg(r);
    auto* label = qobject_cast<QLabel*>(dlg.Controls()[0]);
    auto* placed = new QLineEdit;
    placed->setReadOnly(true);
    dlg.Place(100, placed);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), placed);
    EXPECT_EQ(placed->palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));
    placed->setReadOnly(false);
    EXPECT_EQ(placed->palette().color(QPalette::Base), dlg.palette().color(QPalette::Base));
}

TEST(KvDialog, OkAndCancelEndTheDialogThroughTheirHandlers)
{
    App();
    struct Case { const char* name; std::function<void(Probe&)> act; int result, oks, cancels; };
    const Case cases[] = {
        {"OK button", [](Probe& d) { d.Item<QPushButton>(IDOK)->click(); }, IDOK, 1, 0},
        {"Cancel button", [](Probe& d) { d.Item<QPushButton>(IDCANCEL)->click(); }, IDCANCEL, 0, 1},
        {"Escape", [](Probe& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &esc);
         }, IDCANCEL, 0, 1},
        {"Enter on an edit", [](Probe& d) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(d.GetDlgItem(100), &enter);
         }, IDOK, 1, 0},
        {"close box", [](Probe& d) { d.close(); }, IDCANCEL, 0, 1},
        {"SendCommand", [](Probe& d) { d.SendCommand(IDOK); }, IDOK, 1, 0},
    };
    for (const Case& c : cases) {
        Probe dlg(Sample());
        Later([&] { c.act(dlg); });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.name;
        EXPECT_EQ(dlg.inits, 1) << c.name;
        EXPECT_EQ(dlg.oks, c.oks) << c.name;
        EXPECT_EQ(dlg.cancels, c.cancels) << c.name;
    }
}

TEST(KvDialog, MappedCommandReplacesTheDefaultOk)
{
    App();
    Probe dlg(Sample());
    int mapped = 0;
    dlg.OnCommand(IDOK, [&] {
        ++mapped;
        dlg.EndDialog(42);
    });
    Later([&] { dlg.Item<QPushButton>(IDOK)->click(); });
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(mapped, 1);
    EXPECT_EQ(dlg.oks, 0);
}

TEST(KvDialog, RadioGroupsAndProgrammaticChecks)
{
    App();
    KvDialog dlg(Sample());
    int clicks = 0;
    dlg.OnCommand(110, [&] { ++clicks; });
    dlg.CheckDlgButton(110, true); // no notification
    EXPECT_EQ(clicks, 0);
    dlg.CheckDlgButton(112, true); // another group: both stay checked
    EXPECT_TRUE(dlg.IsDlgButtonChecked(110));
    EXPECT_TRUE(dlg.IsDlgButtonChecked(112));
    dlg.Item<QRadioButton>(111)->click(); // same group as 110
    EXPECT_FALSE(dlg.IsDlgButtonChecked(110));
    EXPECT_TRUE(dlg.IsDlgButtonChecked(111));
    EXPECT_TRUE(dlg.IsDlgButtonChecked(112));
    dlg.Item<QRadioButton>(110)->click();
    EXPECT_EQ(clicks, 1);
    dlg.CheckDlgButton(110, false); // an exclusive group still lets code clear it
    EXPECT_FALSE(dlg.IsDlgButtonChecked(110));
    dlg.Item<QCheckBox>(120)->click();
    EXPECT_TRUE(dlg.IsDlgButtonChecked(120));
}

TEST(KvDialog, NotificationsReachTheirHandlers)
{
    App();
    KvDialog dlg(Sample());
    std::vector<std::string> seen;
    dlg.Connect(100, Notify::Changed, [&] { seen.push_back("edit " + dlg.GetDlgItemText(100)); });
    dlg.Connect(103, Notify::SelChange, [&] { seen.push_back("combo " + dlg.GetDlgItemText(103)); });
    dlg.Connect(130, Notify::DblClick, [&] { seen.push_back("list dblclick"); });
    dlg.SetDlgItemText(100, "abc");
    auto* combo = dlg.Item<QComboBox>(103);
    combo->addItems({"one", "two"}); // filled by code: no notification
    combo->setCurrentIndex(1);
    emit combo->activated(1); // what a user's choice sends
    auto* list = dlg.Item<QListWidget>(130);
    list->addItem("x");
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"edit abc", "combo two", "list dblclick"}));
}

TEST(KvDialog, PreDispatchHookSeesEveryNotificationAndMayRefuse)
{
    App();
    Probe dlg(Sample());
    std::vector<std::pair<int, int>> seen;
    bool pass = true;
    dlg.SetPreDispatchHook([&](int id, int code) {
        seen.emplace_back(id, code);
        return pass;
    });
    int handled = 0;
    dlg.Connect(100, Notify::Changed, [&] { ++handled; });
    dlg.Connect(120, Notify::Clicked, [&] { ++handled; });
    dlg.Connect(103, Notify::SelChange, [&] { ++handled; });
    dlg.Connect(130, Notify::DblClick, [&] { ++handled; });

    auto* combo = dlg.Item<QComboBox>(103);
    auto* list = dlg.Item<QListWidget>(130);
    combo->addItems({"one", "two"});
    list->addItem("x");
    auto notifyAll = [&] {
        dlg.SetDlgItemText(100, pass ? "a" : "b");
        dlg.Item<QCheckBox>(120)->click();
        emit combo->activated(1);
        emit list->itemDoubleClicked(list->item(0));
        QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(dlg.GetDlgItem(100), &lost);
        // the focus moving into a combo's own list is no loss
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(combo, &popup);
        combo->showPopup();
        combo->hidePopup();
        dlg.SendCommand(IDOK);
    };
    notifyAll();
    const std::vector<std::pair<int, int>> codes = {
        {100, nc::EditChange}, {120, nc::Clicked}, {103, nc::SelChange}, {130, nc::DblClick},
        {100, nc::KillFocus},  {103, nc::DropDown},  {IDOK, nc::Clicked}};
    EXPECT_EQ(seen, codes);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(dlg.oks, 1);

    // refused: neither the handlers nor OK run
    seen.clear();
    pass = false;
    notifyAll();
    EXPECT_EQ(seen, codes);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(dlg.oks, 1);
}

TEST(KvDialog, UpDownStepsItsBuddyInsideTheBuddysRightEdge)
{
    App();
    KvDialog dlg(Sample());
    auto* ud = dlg.Item<KvUpDown>(141);
    auto* buddy = dlg.Item<QLineEdit>(140);
    ASSERT_NE(ud, nullptr);
    EXPECT_EQ(ud->Buddy(), buddy);
    QRect whole = dlg.MapDialogRect(17, 100, 40, 14);
    EXPECT_EQ(buddy->geometry().left(), whole.left());
    EXPECT_EQ(ud->geometry().right(), whole.right());
    EXPECT_EQ(buddy->geometry().right() + 1, ud->geometry().left());

    int changes = 0;
    dlg.Connect(141, Notify::Changed, [&] { ++changes; });
    ud->SetRange(0, 7);
    ud->Step(1); // reads 5 from the buddy
    EXPECT_EQ(buddy->text(), "6");
    ud->Step(1);
    ud->Step(1); // clamped at 7
    EXPECT_EQ(buddy->text(), "7");
    ud->SetRange(10, 0); // reversed: up goes down
    ud->SetPos(5);
    ud->Step(1);
    EXPECT_EQ(ud->GetPos(), 4);
    EXPECT_EQ(changes, 4);
}

TEST(KvDialog, PlaceSwapsInACustomWidget)
{
    App();
    KvDialog dlg(Sample());
    QRect where = dlg.GetDlgItem(120)->geometry();
    auto* mine = new QPushButton("custom");
    dlg.Place(120, mine);
    EXPECT_EQ(dlg.GetDlgItem(120), mine);
    EXPECT_EQ(mine->parentWidget(), &dlg);
    EXPECT_EQ(mine->geometry(), where);
    int clicks = 0;
    dlg.OnCommand(120, [&] { ++clicks; });
    mine->click();
    EXPECT_EQ(clicks, 1);
}

TEST(KvControls, SortedStringsAndPrefixSearch)
{
    App();
    QComboBox combo;
    combo.setProperty(SORTED_PROPERTY, true);
    for (const char* s : {"ORCL", "example", "Beq-Local", "demo"})
        AddString(&combo, s);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_EQ(items, (QStringList{"Beq-Local", "demo", "example", "ORCL"}));
    EXPECT_EQ(FindString(&combo, -1, "EXAM"), 2);
    EXPECT_EQ(FindString(&combo, 2, "e"), 2); // wraps around to itself
    EXPECT_EQ(FindString(&combo, -1, "zzz"), -1);
    EXPECT_EQ(FindStringExact(&combo, -1, "orcl"), 3);
    EXPECT_EQ(FindStringExact(&combo, -1, "orc"), -1);
    EXPECT_EQ(SelectString(&combo, -1, "de"), 1);
    EXPECT_EQ(combo.currentIndex(), 1);

    QListWidget list; // unsorted: in insertion order
    AddString(&list, "b");
    AddString(&list, "a");
    EXPECT_EQ(list.item(0)->text(), "b");
    EXPECT_EQ(FindString(&list, -1, "A"), 1);
}
