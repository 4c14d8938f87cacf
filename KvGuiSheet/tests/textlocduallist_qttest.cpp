// The text-location chooser's lessee-and-percentage labels: the next free
// label is offered whenever one is chosen, at most one waits on the
// available side, Add All keeps one chosen, and random commands never break
// those rules.
#include "KvTextLocDualListMgr.h"

#include "duallist_support.h"
#include "kvdialog.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <random>

using namespace kvui;
using namespace duallisttest;

namespace {

std::string Label(int blanks)
{
    return "Lessee and Percentage" + std::string(blanks, ' ');
}

using V = std::vector<std::string>;

class TextLocDualList : public ::testing::Test
{
protected:
    TextLocDualList()
        : dialog((TestApplication(), Resource(st::Sort | st::ExtendedSel, st::ExtendedSel)))
    {
        lists.InitializeControls(&dialog, AVAIL, CHOSEN, ADD, REMOVE, UP, DOWN, ADDALL, REMOVEALL);
    }

    QListWidget* List(int id) { return dialog.Item<QListWidget>(id); }
    V Texts(int id) { return duallisttest::Texts(List(id)); }
    V Labels(int id)
    {
        V out;
        for (const std::string& t : Texts(id))
            if (CKvTextLocDualListMgr::S_IsLNPEntry(t))
                out.push_back(t);
        return out;
    }
    int Row(int id, const std::string& text)
    {
        for (int r = 0; r < List(id)->count(); ++r)
            if (List(id)->item(r)->text().toStdString() == text)
                return r;
        return -1;
    }
    void Select(int id, const V& texts)
    {
        List(id)->clearSelection();
        for (const std::string& t : texts) {
            const int r = Row(id, t);
            ASSERT_GE(r, 0) << "'" << t << "'";
            List(id)->item(r)->setSelected(true);
        }
        lists.V_ProcessCmdMsg(id, CKvDualListManager::CODE_SELCHANGE);
    }
    void Command(int id, const V& select = {})
    {
        if (!select.empty())
            Select(id == ADD ? AVAIL : CHOSEN, select);
        lists.V_ProcessCmdMsg(id, 0);
    }
    void Load(const V& available, const V& chosen)
    {
        lists.ResetAvailableList();
        lists.ResetChoosenList();
        for (const std::string& t : available)
            lists.AddItemToAvailableList(t.c_str());
        for (const std::string& t : chosen)
            lists.AddItemToChoosenList(t.c_str());
        lists.PopulateListBoxes();
    }

    KvDialog dialog;
    CKvTextLocDualListMgr lists;
};

} // namespace

TEST_F(TextLocDualList, LabelsAndMonikers)
{
    EXPECT_EQ(CKvTextLocDualListMgr::S_LNPLabel(0), "Lessee and Percentage");
    EXPECT_EQ(CKvTextLocDualListMgr::S_LNPLabel(9), "Lessee and Percentage         ");
    EXPECT_EQ(CKvTextLocDualListMgr::S_LNPMoniker(0), "LESSEE_&_PERCENT1");
    EXPECT_EQ(CKvTextLocDualListMgr::S_LNPMoniker(9), "LESSEE_&_PERCENT10");
    const struct { const char* text; bool label; } cases[] = {
        {"Lessee and Percentage", true},   {"Lessee and Percentage   ", true},
        {"Lessee and Percentage\t", false}, {" Lessee and Percentage", false},
        {"lessee and percentage", false},  {"Lessee and Percent", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvTextLocDualListMgr::S_IsLNPEntry(c.text), c.label) << "'" << c.text << "'";

    Load({"Well Number", Label(0)}, {});
    EXPECT_EQ(lists.GetNextLNP(), std::make_pair(std::string("LESSEE_&_PERCENT1"), Label(0)));
    EXPECT_TRUE(lists.IsLNPAvail());
    EXPECT_TRUE(lists.GetSelectLNP().empty());
}

TEST_F(TextLocDualList, AddingALabelOffersTheNext)
{
    Load({"Well Number", Label(0)}, {});
    Command(ADD, {Label(0)});
    EXPECT_EQ(Texts(CHOSEN), V{Label(0)});
    EXPECT_EQ(Texts(AVAIL), (V{Label(1), "Well Number"}));
    EXPECT_EQ(lists.GetSelectLNP(), V{Label(0)});

    // one after another, up to the label with nine blanks, then none
    for (int k = 1; k < 10; ++k) {
        ASSERT_EQ(Labels(AVAIL), V{Label(k)});
        Command(ADD, {Label(k)});
    }
    EXPECT_EQ(Labels(CHOSEN).size(), 10u);
    EXPECT_EQ(Texts(AVAIL), V{"Well Number"});
    EXPECT_EQ(lists.GetNextLNP(), (std::pair<std::string, std::string>()));
    for (const std::string& t : Texts(AVAIL))
        EXPECT_FALSE(t.empty());
}

TEST_F(TextLocDualList, LoadingChosenLabelsOffersTheNextFree)
{
    // as a page reloads a stored list of three labels
    Load({"Well Number", Label(0)}, {Label(0), Label(1), Label(2)});
    EXPECT_EQ(Texts(CHOSEN), (V{Label(0), Label(1), Label(2)}));
    EXPECT_EQ(Labels(AVAIL), V{Label(3)});
    // a text never registered changes nothing, a label included
    lists.AddItemToChoosenList(Label(7).c_str());
    lists.PopulateListBoxes();
    EXPECT_EQ(Texts(CHOSEN).size(), 3u);
}

TEST_F(TextLocDualList, RemovingALabelKeepsOneAvailable)
{
    Load({"Well Number", Label(0)}, {Label(0), Label(1)});
    ASSERT_EQ(Labels(AVAIL), V{Label(2)});
    // a label is already available: the removed one is dropped
    Command(REMOVE, {Label(0)});
    EXPECT_EQ(Texts(CHOSEN), V{Label(1)});
    EXPECT_EQ(Labels(AVAIL), V{Label(2)});
    // adding that label offers the lowest free label again
    Command(ADD, {Label(2)});
    EXPECT_EQ(Texts(CHOSEN), (V{Label(1), Label(2)}));
    EXPECT_EQ(Labels(AVAIL), V{Label(0)});

    // removing two labels at once returns one of them
    Load({"Well Number", Label(0)}, {});
    Command(ADD, {Label(0)});
    Command(ADD, {Label(1)});
    Command(ADD, {"Well Number"});
    ASSERT_EQ(Labels(AVAIL), V{Label(2)});
    Command(REMOVE, {Label(0), Label(1), "Well Number"});
    EXPECT_TRUE(Texts(CHOSEN).empty());
    EXPECT_EQ(Labels(AVAIL), V{Label(2)});
    EXPECT_EQ(Texts(AVAIL).size(), 2u);
}

TEST_F(TextLocDualList, RemovingTheOnlyLabelReturnsIt)
{
    // the available side has no label: the page registered none but the
    // chosen one (the table keeps its text when the available side is reset)
    Load({Label(0), "Well Number"}, {Label(0)});
    lists.ResetAvailableList();
    lists.PopulateListBoxes();
    ASSERT_TRUE(Texts(AVAIL).empty());
    Command(REMOVE, {Label(0)});
    EXPECT_EQ(Texts(AVAIL), V{Label(0)});
    EXPECT_TRUE(Texts(CHOSEN).empty());
}

TEST_F(TextLocDualList, AddAllKeepsOneLabelChosen)
{
    Load({"Well Number", "Company", Label(0)}, {Label(0), "Company", Label(1), Label(2)});
    ASSERT_EQ(Labels(AVAIL), V{Label(3)});
    Command(ADDALL);
    // the first label in chosen order stays; the others leave both sides
    EXPECT_EQ(Texts(CHOSEN), (V{Label(0), "Company", "Well Number"}));
    EXPECT_EQ(Texts(AVAIL), V{Label(1)});

    // with the label chosen second in order
    Load({"Well Number", Label(0)}, {Label(0), Label(1)});
    Command(REMOVE, {Label(0)});
    ASSERT_EQ(Texts(CHOSEN), V{Label(1)});
    Command(ADDALL);
    EXPECT_EQ(Labels(CHOSEN), V{Label(1)});
    EXPECT_EQ(Texts(AVAIL), V{Label(0)});
}

TEST_F(TextLocDualList, RemoveAllReturnsOneLabel)
{
    Load({Label(0), "Well Number"}, {Label(0), Label(1), Label(2), Label(3), "Well Number"});
    ASSERT_EQ(Labels(AVAIL), V{Label(4)});
    Command(REMOVEALL);
    EXPECT_EQ(Labels(AVAIL), V{Label(4)});
    EXPECT_EQ(Texts(AVAIL).size(), 2u);

    // four chosen and none available: exactly one comes back
    Load({Label(0), "Well Number"}, {Label(0), Label(1), Label(2), Label(3)});
    lists.ResetAvailableList();
    lists.PopulateListBoxes();
    ASSERT_TRUE(Texts(AVAIL).empty());
    Command(REMOVEALL);
    EXPECT_EQ(Texts(AVAIL), V{Label(0)});
    EXPECT_TRUE(Texts(CHOSEN).empty());
}

// Whatever the user does, no label is chosen twice, at most one waits on
// the available side, one waits there unless all ten are chosen (once a
// label was offered), and the other texts are on exactly one side.
TEST_F(TextLocDualList, RandomCommandsKeepTheLabelRules)
{
    const V others{"Company Name", "Well Number", "Received Date", "Approved Date"};
    std::mt19937 random(33);
    for (int run = 0; run < 20; ++run) {
        V available = others;
        available.push_back(Label(0));
        Load(available, {});
        for (int step = 0; step < 60; ++step) {
            const int ids[] = {ADD, REMOVE, ADDALL, REMOVEALL, UP, DOWN};
            const int id = ids[random() % 6];
            if (id != ADDALL && id != REMOVEALL) {
                QListWidget* list = List(id == ADD ? AVAIL : CHOSEN);
                list->clearSelection();
                for (int r = 0; r < list->count(); ++r)
                    if (random() % 3 == 0)
                        list->item(r)->setSelected(true);
            }
            lists.V_ProcessCmdMsg(id, 0);
            SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(step));
            V chosenLabels = Labels(CHOSEN);
            std::sort(chosenLabels.begin(), chosenLabels.end());
            ASSERT_EQ(std::adjacent_find(chosenLabels.begin(), chosenLabels.end()), chosenLabels.end());
            const std::size_t waiting = Labels(AVAIL).size();
            ASSERT_EQ(waiting, chosenLabels.size() == 10 ? 0u : 1u);
            for (const std::string& t : others)
                ASSERT_EQ((Row(AVAIL, t) >= 0) + (Row(CHOSEN, t) >= 0), 1) << t;
            ASSERT_EQ(Texts(AVAIL).size() + Texts(CHOSEN).size(), others.size() + chosenLabels.size() + waiting);
        }
    }
}
