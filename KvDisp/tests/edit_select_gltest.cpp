// Selecting, moving, rotating and erasing drawn objects with synthetic
// mouse and key events: single and multiple selection, the labels of a
// well chosen from a popup menu, move and rotate drags committed at the
// release, erase with undo, arrow-key nudging and the button states.
#include "KvDispEditUi_p.h"
#include "edit_testenv.h"
#include "kvmessagebox.h"

#include <QAction>

using edittest::EditView;
using edittest::MapOf;

namespace {

// A view with a custom text at window (100, 100), a polyline along window
// row 160 from x 20 to 80 and a circle around window (150, 50).
class Selecting : public ::testing::Test
{
protected:
    Selecting()
    {
        auto* text = new CKvDispText;
        text->SetLabel("T1");
        text->SetPoint(MapOf(100, 100));
        text->SetVertHeight(8.0f);
        textId = view.Add(text, L_CUSTOM, C_CULT_CUSTOM_TEXT);
        lineId = view.Add(new CKvDispPolyLine({MapOf(20, 160), MapOf(80, 160)}), L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT);
        circleId = view.Add(new CKvDispCircle(MapOf(150, 50), 10.0), L_CUSTOM, C_CULT_CUSTOM_CIRCLE_TEXT);
        view.Refresh();
    }

    CKvDispPoint TextPoint()
    {
        auto item = view.Item(L_CUSTOM, C_CULT_CUSTOM_TEXT, textId);
        return item ? static_cast<CKvDispText*>(item.get())->GetPoint() : CKvDispPoint();
    }
    bool Visible(int culture, unsigned id)
    {
        auto item = view.Item(L_CUSTOM, culture, id);
        return item && item->GetVisibility();
    }

    disptest::LogCapture log;
    EditView view;
    unsigned textId = 0, lineId = 0, circleId = 0;
};

typedef std::vector<unsigned> Ids;

} // namespace

TEST_F(Selecting, SingleClicksReplaceTheSelectionAndEmptyMapClearsIt)
{
    view.Command(EM_SELECT);
    view.Click(100, 100);
    EXPECT_EQ(view.SelectedIds(), Ids{textId});
    view.Click(50, 160);
    EXPECT_EQ(view.SelectedIds(), Ids{lineId});
    view.Click(180, 180);
    EXPECT_TRUE(view.SelectedIds().empty());
    EXPECT_EQ(log.Count("No Item found"), 1u);
}

TEST_F(Selecting, ListModesAddToTheSelectionAndKeepItOnEmptyMap)
{
    view.Command(EM_ERASE);
    view.Click(100, 100);
    view.Click(50, 160);
    view.Click(100, 100); // already selected: not picked again
    view.Click(180, 180);
    EXPECT_EQ(view.SelectedIds(), (Ids{textId, lineId}));
    EXPECT_EQ(log.Count("No Item found"), 2u);
    EXPECT_EQ(log.Count("Click right mouse button to erase selected items."), 2u);
    EXPECT_EQ(log.Count("Total item in buffer = 2"), 1u);
}

TEST_F(Selecting, MoveDragMovesBySecondPositionToReleaseAndCommits)
{
    view.Command(EM_MOVE);
    view.Click(100, 100);
    view.Click(180, 180, Qt::RightButton);
    EXPECT_EQ(log.Count("Pick base point, and start move."), 1u);
    view.Press(100, 100); // the base point
    view.Move(110, 100, Qt::LeftButton);
    view.Move(120, 90, Qt::LeftButton);
    view.Move(130, 80, Qt::LeftButton);
    const CKvDispPoint during = TextPoint();
    EXPECT_DOUBLE_EQ(during.GetX(), 100.0) << "only ghosts while dragging";
    view.Release(130, 80);
    const CKvDispPoint after = TextPoint();
    EXPECT_DOUBLE_EQ(after.GetX(), 120.0) << "from the first drag position (110, 100) to the release";
    EXPECT_DOUBLE_EQ(after.GetY(), 120.0);
    EXPECT_TRUE(view.SelectedIds().empty()) << "committed and released";
    EXPECT_TRUE(edittest::DrawnIn(view.Image(), QRect(110, 68, 20, 14))) << "drawn at its new place";
    EXPECT_FALSE(edittest::DrawnIn(view.Image(), QRect(90, 88, 20, 14))) << "and no longer at the old one";
}

TEST_F(Selecting, RotateTurnsTextsOnlyAndLogsTheRest)
{
    view.Command(EM_ROTATE);
    view.Click(100, 100);
    view.Click(50, 160);
    view.Click(0, 0, Qt::RightButton);
    EXPECT_EQ(log.Count("Pick base point, and start rotate."), 1u);
    view.Press(100, 100);
    view.Move(100, 50, Qt::LeftButton); // straight up: 90 degrees
    view.Release(100, 50);
    auto text = view.Item(L_CUSTOM, C_CULT_CUSTOM_TEXT, textId);
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->GetDegree(), 90.0);
    auto line = view.Item(L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT, lineId);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->GetDegree(), 0.0);
    EXPECT_EQ(log.Count("can't rotate this object"), 1u);
}

TEST_F(Selecting, ErasuresUndoLastGroupFirstAndCommitOnTheNextCommand)
{
    QAction undo;
    view.Command(EM_ERASE);
    view.editor->V_OnUpdateButtonStatus(&undo, EM_UNDO);
    EXPECT_FALSE(undo.isEnabled());
    view.Click(100, 100);
    view.Click(0, 0, Qt::RightButton);
    view.Click(50, 160);
    view.Click(0, 0, Qt::RightButton);
    EXPECT_FALSE(Visible(C_CULT_CUSTOM_TEXT, textId));
    EXPECT_FALSE(Visible(C_CULT_CUSTOM_POLYGON_TEXT, lineId));
    EXPECT_EQ(view.editor->GetEraseListCount(), 2);
    view.editor->V_OnUpdateButtonStatus(&undo, EM_UNDO);
    EXPECT_TRUE(undo.isEnabled());

    view.Command(EM_UNDO);
    EXPECT_TRUE(Visible(C_CULT_CUSTOM_POLYGON_TEXT, lineId)) << "the second group first";
    EXPECT_FALSE(Visible(C_CULT_CUSTOM_TEXT, textId));
    view.Command(EM_UNDO);
    EXPECT_TRUE(Visible(C_CULT_CUSTOM_TEXT, textId));
    EXPECT_TRUE(view.SelectedIds().empty());
    EXPECT_EQ(view.editor->GetCurMode(), EM_ERASE);

    view.Click(160, 50); // on the circle's outline
    view.Click(0, 0, Qt::RightButton);
    EXPECT_FALSE(Visible(C_CULT_CUSTOM_CIRCLE_TEXT, circleId));
    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_CIRCLE_TEXT), 1) << "erased, not yet deleted";
    view.Command(EM_MOVE);
    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_CIRCLE_TEXT), 0) << "committed";
    view.Command(EM_UNDO);
    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_CIRCLE_TEXT), 0) << "nothing left to undo";
}

TEST_F(Selecting, EraseNeedsSelectModeAndASelection)
{
    kvui::MessageCapture boxes;
    view.editor->V_DoErase();
    view.Command(EM_ERASE);
    view.editor->V_DoErase();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Not in select mode", "nothing selected"}));
}

TEST_F(Selecting, ArrowKeysNudgeTheSelectionByATenthOfTheScale)
{
    for (auto [scale, expected] : {std::pair{1000, 400.0}, {9, 100.0}}) {
        EditView nudged(true, scale);
        unsigned ids[2] = {};
        for (int i = 0; i < 2; ++i) {
            auto* text = new CKvDispText;
            text->SetLabel("N");
            text->SetPoint(MapOf(100, 60 + 80 * i));
            text->SetVertHeight(8.0f);
            ids[i] = nudged.Add(text, L_CUSTOM, C_CULT_CUSTOM_TEXT);
        }
        nudged.Refresh();
        nudged.Command(EM_INSERT); // takes the map scale
        nudged.Command(EM_SELECT);
        nudged.Click(100, 60);
        nudged.Key(Qt::Key_Right); // the command left the editor finalizing: no move yet
        nudged.Click(100, 140);    // the first text is written back, finalizing ends
        for (int i = 0; i < 3; ++i)
            nudged.Key(Qt::Key_Right);
        nudged.Command(EM_CLEAR_SELECTION); // writes the moved copy back
        auto first = nudged.Item(L_CUSTOM, C_CULT_CUSTOM_TEXT, ids[0]);
        auto second = nudged.Item(L_CUSTOM, C_CULT_CUSTOM_TEXT, ids[1]);
        ASSERT_TRUE(first && second);
        EXPECT_DOUBLE_EQ(static_cast<CKvDispText*>(first.get())->GetPoint().GetX(), 100.0) << "scale " << scale;
        EXPECT_DOUBLE_EQ(static_cast<CKvDispText*>(second.get())->GetPoint().GetX(), expected) << "scale " << scale;
        EXPECT_DOUBLE_EQ(static_cast<CKvDispText*>(second.get())->GetPoint().GetY(), 60.0) << "scale " << scale;
    }
}

TEST_F(Selecting, CtrlInPropertyModeOnlyWarns)
{
    view.Command(EM_PROPERTY);
    view.Click(100, 100);
    view.Key(Qt::Key_Control);
    EXPECT_EQ(log.Count("Multiple Item found"), 1u);
    EXPECT_EQ(view.SelectedIds(), Ids{textId});
}

TEST_F(Selecting, ButtonStatesFollowSelectModeAndTheCurrentMode)
{
    struct Case
    {
        int code;
        bool enabledOff, enabledOn, checkedOn;
    } cases[] = {
        {EM_SELECT, true, true, true},      {EM_ERASE, true, true, true},   {EM_MOVE, true, true, false},
        {EM_SEARCH_REPLACE, true, true, false}, {EM_CLEAR_CUSTOM, true, true, false},
        {EM_UNDO, false, false, false},     {8, false, true, false},         {EM_CLEAR_SELECTION, false, true, false},
    };
    for (const Case& c : cases) {
        QAction off, on;
        view.editor->V_OnCustomCommandUI(&off, c.code);
        view.Command(EM_ERASE);
        view.Click(100, 100);
        view.editor->V_OnCustomCommandUI(&on, c.code);
        EXPECT_EQ(off.isEnabled(), c.enabledOff) << "code " << c.code << ", select mode off";
        EXPECT_FALSE(off.isChecked()) << "code " << c.code;
        EXPECT_EQ(on.isEnabled(), c.enabledOn) << "code " << c.code << ", select mode on";
        EXPECT_EQ(on.isChecked(), c.checkedOn) << "code " << c.code;
        view.Command(CKvDispCustomExt::END_COMMAND);
    }
}

// ---------------------------------------------------------------------
// Wells and their labels.
// ---------------------------------------------------------------------

namespace {

class WellLabels : public ::testing::Test
{
protected:
    WellLabels()
    {
        for (const char* id : {"W1", "W2"}) {
            auto* symbol = new CKvDispCircle(MapOf(60, 60), 6.0);
            symbol->SetFill(true);
            symbols.push_back(view.Add(symbol, L_WELLS, C_CULT_WELL_BOTTOM, id));
        }
        w1Number = view.Add(Label("1", 20, 20), L_WELLS, 222, "W1");
        w1Name = view.Add(Label("ONE", 20, 40), L_WELLS, 250, "W1");
        w1Line = view.Add(new CKvDispPolyLine({MapOf(0, 0), MapOf(5, 5)}), L_WELLS, 250, "W1");
        w2Number = view.Add(Label("2", 120, 20), L_WELLS, 222, "W2");
        w2Top = view.Add(Label("TOP", 120, 40), L_WELLS, 233, "W2");
        view.Refresh();
    }
    ~WellLabels() override { kvdispedit::SetPopupMenuHook(nullptr); }

    static CKvDispText* Label(const char* text, int x, int y)
    {
        auto* label = new CKvDispText;
        label->SetLabel(text);
        label->SetPoint(MapOf(x, y));
        label->SetVertHeight(6.0f);
        return label;
    }

    EditView view;
    std::vector<unsigned> symbols;
    unsigned w1Number = 0, w1Name = 0, w1Line = 0, w2Number = 0, w2Top = 0;
};

} // namespace

TEST_F(WellLabels, PopupMenuChoosesTheWellWhoseTextsAreSelected)
{
    std::vector<std::string> offered;
    kvdispedit::SetPopupMenuHook([&](const kvdispedit::MenuEntries& entries) {
        for (const auto& entry : entries)
            offered.push_back(entry.first);
        for (const auto& entry : entries)
            if (entry.first == "W2")
                return entry.second;
        return 0;
    });
    view.Command(EM_ERASE);
    view.Click(60, 60);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"W1", "W2"})) << "each id once";
    EXPECT_EQ(view.SelectedIds(), Ids{w2Number}) << "the number, not the symbol or the top label";
}

TEST_F(WellLabels, NoChoiceInTheMenuSelectsNothing)
{
    kvdispedit::SetPopupMenuHook([](const kvdispedit::MenuEntries&) { return 0; });
    view.Command(EM_ERASE);
    view.Click(60, 60);
    EXPECT_TRUE(view.SelectedIds().empty());
}

TEST_F(WellLabels, OneWellUnderTheCursorNeedsNoMenu)
{
    int menus = 0;
    kvdispedit::SetPopupMenuHook([&](const kvdispedit::MenuEntries&) { return ++menus, 0; });
    view.map.DeleteItem(view.Item(L_WELLS, C_CULT_WELL_BOTTOM, symbols[1]).get(), L_WELLS, 0, 0,
                        C_CULT_WELL_BOTTOM);
    view.Refresh();
    view.Command(EM_MOVE);
    view.Click(60, 60);
    EXPECT_EQ(menus, 0);
    Ids selected = view.SelectedIds();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (Ids{w1Number, w1Name})) << "texts only";
}
