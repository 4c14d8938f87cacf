// The two-list chooser over a dialog's list boxes: registration order and
// sorted display, moves in both directions, Move Up and Down with their
// button rules, double clicks and duplicate texts.
#include "KvDualListManager.h"

#include "duallist_support.h"
#include "kvdialog.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

using namespace kvui;
using namespace duallisttest;

namespace {

class DualList : public ::testing::Test
{
protected:
    DualList()
        : dialog((TestApplication(), Resource(st::Sort | st::ExtendedSel, st::ExtendedSel)))
    {
        manager.InitializeControls(&dialog, AVAIL, CHOSEN, ADD, REMOVE, UP, DOWN, ADDALL, REMOVEALL);
    }

    QListWidget* List(int id) { return dialog.Item<QListWidget>(id); }
    std::vector<std::string> Texts(int id) { return duallisttest::Texts(List(id)); }
    std::vector<std::string> Selected(int id) { return SelectedTexts(List(id)); }
    void Select(int id, std::vector<int> rows)
    {
        List(id)->clearSelection();
        for (int r : rows)
            List(id)->item(r)->setSelected(true);
        manager.V_ProcessCmdMsg(id, CKvDualListManager::CODE_SELCHANGE);
    }
    bool Enabled(int id) { return dialog.GetDlgItem(id)->isEnabled(); }
    void Load(std::vector<const char*> available, std::vector<const char*> chosen)
    {
        manager.ResetAvailableList();
        manager.ResetChoosenList();
        for (const char* t : available)
            manager.AddItemToAvailableList(t);
        for (const char* t : chosen)
            manager.AddItemToChoosenList(t);
        manager.PopulateListBoxes();
    }

    KvDialog dialog;
    CKvDualListManager manager;
};

using V = std::vector<std::string>;

} // namespace

TEST_F(DualList, SortedAvailableListAndChosenOrderOfRegistration)
{
    Load({"B", "A", "C"}, {"C", "A"});
    EXPECT_EQ(Texts(AVAIL), V{"B"});
    EXPECT_EQ(Texts(CHOSEN), (V{"C", "A"}));
    EXPECT_EQ(manager.GetChoosenListCount(), 2);
    EXPECT_STREQ(manager.GetSelItem(0), "C");
    EXPECT_STREQ(manager.GetSelItem(1), "A");
    EXPECT_STREQ(manager.GetSelItem(2), "");
    EXPECT_STREQ(manager.GetSelItem(-1), "");

    Load({"B", "A", "C"}, {});
    EXPECT_EQ(Texts(AVAIL), (V{"A", "B", "C"}));
    // a text never registered changes nothing
    manager.AddItemToChoosenList("Z");
    manager.PopulateListBoxes();
    EXPECT_EQ(manager.GetChoosenListCount(), 0);
    EXPECT_FALSE(Enabled(REMOVE));
    EXPECT_FALSE(Enabled(REMOVEALL));
    EXPECT_TRUE(Enabled(ADDALL));
}

TEST_F(DualList, AddMovesTheSelectionToTheEndAndReselects)
{
    Load({"A", "B", "C", "D"}, {"D"});
    Select(AVAIL, {1});
    ASSERT_EQ(manager.V_ProcessCmdMsg(ADD, 0), 1);
    EXPECT_EQ(Texts(CHOSEN), (V{"D", "B"}));
    EXPECT_EQ(Selected(CHOSEN), V{"B"});
    // the entry that took the moved entry's place
    EXPECT_EQ(Selected(AVAIL), V{"C"});
    Select(AVAIL, {1});
    manager.V_ProcessCmdMsg(ADD, 0);
    EXPECT_EQ(Texts(AVAIL), V{"A"});
    EXPECT_EQ(Selected(AVAIL), V{"A"}); // the list became shorter: its last entry
    EXPECT_EQ(Texts(CHOSEN), (V{"D", "B", "C"}));

    Select(CHOSEN, {0, 2});
    manager.V_ProcessCmdMsg(REMOVE, 0);
    EXPECT_EQ(Texts(AVAIL), (V{"A", "C", "D"}));
    EXPECT_EQ(Selected(AVAIL), (V{"C", "D"}));
    EXPECT_EQ(Texts(CHOSEN), V{"B"});

    manager.V_ProcessCmdMsg(ADDALL, 0);
    EXPECT_EQ(Texts(CHOSEN), (V{"B", "A", "C", "D"}));
    EXPECT_TRUE(Texts(AVAIL).empty());
    EXPECT_EQ(Selected(CHOSEN), V{"B"});
    EXPECT_FALSE(Enabled(ADD));
    EXPECT_FALSE(Enabled(ADDALL));
    manager.V_ProcessCmdMsg(REMOVEALL, 0);
    EXPECT_TRUE(Texts(CHOSEN).empty());
    EXPECT_EQ(Texts(AVAIL), (V{"A", "B", "C", "D"}));
}

TEST_F(DualList, MoveUpAndDownAsTheBlocksAllow)
{
    struct Case
    {
        std::vector<int> selected;
        int command;
        V order;
        V selectedAfter;
    };
    const Case cases[] = {
        {{1, 3}, UP, {"B", "A", "D", "C"}, {"B", "D"}},
        {{0, 2}, UP, {"A", "C", "B", "D"}, {"A", "C"}},
        {{0, 2}, DOWN, {"B", "A", "D", "C"}, {"A", "C"}},
        {{2, 3}, DOWN, {"A", "B", "C", "D"}, {"C", "D"}},
    };
    for (const Case& c : cases) {
        Load({"A", "B", "C", "D"}, {"A", "B", "C", "D"});
        Select(CHOSEN, c.selected);
        manager.V_ProcessCmdMsg(c.command, 0);
        EXPECT_EQ(Texts(CHOSEN), c.order) << c.command << " " << c.selected[0];
        EXPECT_EQ(Selected(CHOSEN), c.selectedAfter) << c.command << " " << c.selected[0];
        for (int i = 0; i < 4; ++i)
            EXPECT_STREQ(manager.GetSelItem(i), c.order[i].c_str());
    }

    Load({"A", "B", "C", "D"}, {"A", "B", "C", "D"});
    Select(CHOSEN, {0, 1});
    EXPECT_FALSE(Enabled(UP));
    EXPECT_TRUE(Enabled(DOWN));
    Select(CHOSEN, {2, 3});
    EXPECT_TRUE(Enabled(UP));
    EXPECT_FALSE(Enabled(DOWN));
    Select(CHOSEN, {0, 3});
    EXPECT_TRUE(Enabled(UP));
    EXPECT_TRUE(Enabled(DOWN));
    Select(CHOSEN, {});
    EXPECT_FALSE(Enabled(UP));
    EXPECT_FALSE(Enabled(REMOVE));
}

TEST_F(DualList, DoubleClicksMoveAndForeignIdsAreLeftAlone)
{
    Load({"A", "B"}, {});
    Select(AVAIL, {1});
    EXPECT_EQ(manager.V_ProcessCmdMsg(AVAIL, CKvDualListManager::CODE_DBLCLK), 1);
    EXPECT_EQ(Texts(CHOSEN), V{"B"});
    Select(CHOSEN, {0});
    manager.V_ProcessCmdMsg(CHOSEN, CKvDualListManager::CODE_DBLCLK);
    EXPECT_EQ(Texts(AVAIL), (V{"A", "B"}));
    EXPECT_EQ(manager.V_ProcessCmdMsg(4242, 0), 0);
    EXPECT_EQ(manager.V_ProcessCmdMsg(AVAIL, 0), 0);
}

TEST_F(DualList, DuplicateTextsTakeTheFirstRegisteredItem)
{
    Load({"Same", "same", "Other"}, {"Same", "Same"});
    // the second call finds the first item again and appends it twice
    EXPECT_EQ(Texts(CHOSEN), (V{"Same", "Same"}));
    EXPECT_EQ(Texts(AVAIL), (V{"Other", "same"}));
    Select(AVAIL, {1});
    manager.V_ProcessCmdMsg(ADD, 0);
    // reselection goes by text without regard to case: the first match
    EXPECT_EQ(Texts(CHOSEN), (V{"Same", "Same", "same"}));
    EXPECT_TRUE(List(CHOSEN)->item(0)->isSelected());
}

TEST_F(DualList, TextsLeftOverFromBeforeAResetAreNotRegistered)
{
    Load({"A", "B", "C"}, {});
    // a new registration reuses number 0; B and C are left in the table
    Load({"X"}, {"C", "X"});
    EXPECT_EQ(Texts(CHOSEN), V{"X"});
    EXPECT_TRUE(Texts(AVAIL).empty());
    // had C been chosen, the next registration would have renamed it
    manager.AddItemToAvailableList("Y");
    manager.AddItemToAvailableList("Z");
    manager.PopulateListBoxes();
    EXPECT_EQ(Texts(CHOSEN), V{"X"});
    EXPECT_EQ(Texts(AVAIL), (V{"Y", "Z"}));
}
