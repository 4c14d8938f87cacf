// The sorted list, its header, the wrappers and the in-place combo.
#include "GuiWrappers.h"
#include "SortedListCtrl.h"

#include "kvcontrols.h"
#include "kvdialog.h"
#include "kvtestapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "settle.h"

#include <gtest/gtest.h>

using namespace kvui;

namespace {

class Row : public CItemInfo
{
public:
    Row(int key, int* alive) : CItemInfo(key), m_alive(alive) { ++*m_alive; }
    ~Row() override { --*m_alive; }

private:
    int* m_alive;
};

class NumberList : public CSortedListCtrl
{
public:
    NumberList(bool sortable, int* alive) : CSortedListCtrl(sortable, true), m_alive(alive)
    {
        setColumnCount(3);
        setHeaderLabels({"Name", "Key", "Other"});
    }
    void Add(const std::string& name, int key)
    {
        const int row = InsertItem(GetTotalRows(), name);
        SetItemData(row, new Row(key, m_alive));
        SetCellContent(row, 1, std::to_string(key));
    }
    int CompareItems(CItemInfo* a, CItemInfo* b) override
    {
        const int d = a->GetItem() - b->GetItem();
        return IsAscSorted() ? d : -d;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int r = 0; r < GetTotalRows(); ++r) {
            std::string text;
            GetCellContent(r, 0, text);
            names.push_back(text);
        }
        return names;
    }

private:
    int* m_alive;
};

class SortedListTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }
    int alive = 0;
};

TEST_F(SortedListTest, HeaderClicksSortAndToggle)
{
    {
        NumberList list(true, &alive);
        list.Add("b", 2);
        list.Add("c", 3);
        list.Add("a", 1);
        list.resize(400, 200);
        list.show();
        ttutiltest::Settle();
        EXPECT_EQ(list.GetSortedColumn(), CSortedListCtrl::NOT_SORTED);
        auto click = [&](int column) {
            QHeaderView* h = list.header();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
            ttutiltest::Settle();
        };
        click(2);
        EXPECT_EQ(list.GetSortedColumn(), 2);
        EXPECT_TRUE(list.IsAscSorted());
        EXPECT_EQ(list.Names(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_TRUE(list.header()->isSortIndicatorShown());
        click(2);
        EXPECT_FALSE(list.IsAscSorted());
        EXPECT_EQ(list.Names(), (std::vector<std::string>{"c", "b", "a"}));
        click(0);
        EXPECT_EQ(list.GetSortedColumn(), 0);
        EXPECT_TRUE(list.IsAscSorted());
        EXPECT_EQ(list.header()->sortIndicatorSection(), 0);
        list.DeleteRow(0);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0); // the list deleted every row's data
}

TEST_F(SortedListTest, NotSortableIgnoresClicksAndDefaultCompareKeepsOrder)
{
    NumberList list(false, &alive);
    list.Add("b", 2);
    list.Add("a", 1);
    list.resize(300, 200);
    list.show();
    ttutiltest::Settle();
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ttutiltest::Settle();
    EXPECT_EQ(list.GetSortedColumn(), CSortedListCtrl::NOT_SORTED);
    EXPECT_FALSE(list.header()->isSortIndicatorShown());
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"b", "a"}));

    CSortedListCtrl plain(true, false);
    plain.setColumnCount(1);
    for (const char* t : {"z", "x", "y"})
        plain.InsertItem(plain.GetTotalRows(), t);
    plain.SortColumn(0, true);
    std::vector<std::string> order;
    for (int r = 0; r < 3; ++r) {
        std::string t;
        plain.GetCellContent(r, 0, t);
        order.push_back(t);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"z", "x", "y"}));
}

TEST_F(SortedListTest, HitTestReportsTheLeftColumnOnABoundary)
{
    NumberList list(true, &alive);
    list.Add("a", 1);
    list.Add("b", 2);
    list.header()->resizeSection(0, 50);
    list.header()->resizeSection(1, 60);
    list.header()->resizeSection(2, 70);
    list.header()->setStretchLastSection(false);
    list.resize(400, 200);
    list.show();
    ttutiltest::Settle();
    const QRect row1 = list.visualItemRect(list.topLevelItem(1));
    const int y = row1.center().y();
    struct Case
    {
        int x, row, column;
    };
    const Case cases[] = {{10, 1, 0}, {50, 1, 0}, {51, 1, 1}, {110, 1, 1}, {111, 1, 2}, {179, 1, 2}, {180, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        int column = -5;
        EXPECT_EQ(list.HitTestEx(QPoint(c.x, y), &column), c.row);
        EXPECT_EQ(column, c.column);
    }
    EXPECT_EQ(list.GetCurRow(), -1);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, QPoint(55, y));
    EXPECT_EQ(list.GetCurRow(), 1);
    EXPECT_EQ(list.GetCurCol(), 1);
    list.DeleteRow(0);
    EXPECT_EQ(list.GetCurRow(), -1);
    EXPECT_EQ(list.GetCurCol(), -1);
}

TEST_F(SortedListTest, SeparatorsStopAtTheRightEdge)
{
    NumberList list(false, &alive);
    for (int c = 0; c < 3; ++c)
        list.header()->resizeSection(c, 100);
    list.header()->setStretchLastSection(false);
    list.resize(260, 200);
    list.show();
    ttutiltest::Settle();
    EXPECT_TRUE(list.SeparatorPositions().empty());
    list.EnableSeparatorLines(true);
    const int right = list.viewport()->width();
    std::vector<int> expected;
    for (int sum = 100; sum < right; sum += 100)
        expected.push_back(sum - 1);
    EXPECT_EQ(list.SeparatorPositions(), expected);
    EXPECT_TRUE(list.SetFullRowSel(true));
    EXPECT_FALSE(list.SetFullRowSel(true));
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(SortedListTest, ColumnNameAndRowSelect)
{
    NumberList list(true, &alive);
    list.Add("a", 1);
    list.Add("b", 2);
    std::string name = "kept";
    list.GetColumnName(7, name);
    EXPECT_EQ(name, "kept");
    list.GetColumnName(1, name);
    EXPECT_EQ(name, "Key");
    EXPECT_EQ(list.GetTotalCols(), 3);
    list.SetRowSelect(1);
    EXPECT_EQ(list.GetCurRow(), 1);
    EXPECT_TRUE(list.topLevelItem(1)->isSelected());
    list.SetText(12, 1, 2, "set");
    std::string text;
    list.GetCellContent(1, 2, text);
    EXPECT_EQ(text, "set");
}

// --- in-place combo -----------------------------------------------------

const DialogResource& ListDialogResource()
{
    static const DialogResource r{4610, "List", "MS Sans Serif", 8, 250, 150, st::ModalFrame | st::SysMenu,
                                  {{IDOK, Kind::Button, "OK", 190, 130, 50, 14, st::Default},
                                   {3001, Kind::Custom, "", 5, 5, 240, 120, 0}}};
    return r;
}

struct ComboCase
{
    const char* what;
    int startChoice;                  // the combo's first choice
    std::vector<Qt::Key> keys;        // typed into the combo
    bool focusAway;                   // then the focus moves to another control
    std::string cell;                 // the cell afterwards
};

TEST_F(SortedListTest, InPlaceComboKeys)
{
    const QStringList choices{"Oil", "Gas", "Water"};
    const std::vector<ComboCase> cases = {
        {"Return takes the first choice", 1, {Qt::Key_Return}, false, "Gas"},
        {"Down then Return takes the next choice", 0, {Qt::Key_Down, Qt::Key_Return}, false, "Gas"},
        {"Enter on the keypad as Return", 2, {Qt::Key_Enter}, false, "Water"},
        {"Escape keeps the old text", 0, {Qt::Key_Down, Qt::Key_Escape}, false, "old"},
        {"leaving the combo takes its text", 0, {Qt::Key_Down, Qt::Key_Down}, true, "Water"},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.what);
        int alive2 = 0; // outlives the dialog, whose list counts on it
        KvDialog dlg(ListDialogResource());
        auto* list = new NumberList(false, &alive2);
        dlg.Place(3001, list);
        list->Add("row", 1);
        list->SetCellContent(0, 2, "old");
        bool accepted = false;
        QObject::connect(&dlg, &QDialog::accepted, [&] { accepted = true; });
        dlg.show();
        dlg.activateWindow();
        ttutiltest::Settle();
        list->EditWithCombo(0, 2, choices, c.startChoice);
        ttutiltest::Settle();
        auto* combo = list->findChild<CInPlaceCombo*>();
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentIndex(), c.startChoice);
        EXPECT_EQ(combo->Item(), 0);
        EXPECT_EQ(combo->SubItem(), 2);
        for (Qt::Key key : c.keys)
            QTest::keyClick(combo, key);
        if (c.focusAway)
            dlg.GetDlgItem(IDOK)->setFocus();
        ttutiltest::Settle();
        std::string text;
        list->GetCellContent(0, 2, text);
        EXPECT_EQ(text, c.cell);
        // Return and Escape never reach the dialog around the list
        EXPECT_FALSE(accepted);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(list->findChild<CInPlaceCombo*>(), nullptr); // it closed itself
    }
}

// --- wrappers -----------------------------------------------------------

const DialogResource& WrapperResource()
{
    static const DialogResource r{4611, "Wrappers", "MS Sans Serif", 8, 200, 100, st::ModalFrame,
                                  {{4001, Kind::ComboBox, "", 5, 5, 80, 60, st::DropList},
                                   {4002, Kind::Edit, "", 5, 30, 60, 12, 0},
                                   {4003, Kind::UpDown, "", 66, 30, 10, 12, 0},
                                   {4004, Kind::Edit, "", 5, 50, 60, 12, 0},
                                   {4005, Kind::UpDown, "", 66, 50, 10, 12, 0}}};
    return r;
}

TEST_F(SortedListTest, ComboWrapper)
{
    KvDialog dlg(WrapperResource());
    CGuiCombo combo(4001, &dlg);
    ASSERT_NE(combo.Combo(), nullptr);
    EXPECT_EQ(combo.AddString("Alpha", false), 0);
    EXPECT_EQ(combo.AddString("beta", false), 1);
    EXPECT_EQ(combo.AddString("ALPHA", false), -1);
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.AddString("Alpha", true), 2);
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.SetCurSel(3), -1);
    EXPECT_EQ(combo.SetCurSel(-1), -1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    std::string text = "x";
    combo.GetLBText(text);
    EXPECT_EQ(text, "beta");
    EXPECT_EQ(combo.FindIndexByString("BETA"), 1);
    EXPECT_EQ(combo.FindIndexByString("bet"), -1);
    combo.ResetContent();
    text = "kept";
    combo.GetLBText(text);
    EXPECT_EQ(text, "kept");
    combo.GetText(text);
    EXPECT_EQ(text, "");

    QTemporaryDir dir;
    for (const char* name : {"a.tsf", "b.tsf", "c.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("d.tsf");
    EXPECT_EQ(combo.Dir((dir.path() + "/*.tsf").toUtf8().constData()), 1);
    EXPECT_EQ(combo.GetCount(), 2);
}

TEST_F(SortedListTest, LeadingIntegerTable)
{
    const std::pair<const char*, int> cases[] = {
        {"42", 42},          {"  -17abc", -17}, {"+8", 8},   {"x12", 0},    {"", 0},
        {"\t 3 4", 3},       {"-", 0},          {"007", 7},  {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseLeadingInt(text), value) << text;
}

TEST_F(SortedListTest, SpinReadsItsBuddyWrapperOnly)
{
    KvDialog dlg(WrapperResource());
    CGuiEdit edit(4002, &dlg);
    CGuiSpinCtrl spin(4003, &edit, &dlg);
    EXPECT_EQ(spin.GetBuddy(), &edit);
    spin.SetRange(0, 100);
    spin.SetPos(25);
    EXPECT_EQ(spin.GetPos(), 25);
    edit.SetWindowTextA(" 61 m");
    EXPECT_EQ(spin.GetPos(), 61);

    // an up-down whose buddy is an edit no wrapper holds
    auto* other = dlg.Item<KvUpDown>(4005);
    other->SetBuddy(dlg.Item<QLineEdit>(4004), true);
    CGuiSpinCtrl plain(4005, nullptr, &dlg);
    other->SetBuddy(dlg.Item<QLineEdit>(4004), true);
    EXPECT_EQ(plain.GetBuddy(), nullptr);
    EXPECT_EQ(plain.GetPos(), -1);
}

} // namespace
