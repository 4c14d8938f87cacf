// The editor's mode transitions as a table of cases: each command from a
// given state, with the answer of the dialog it opens, gives the current
// mode, the select mode and the result the map view relies on.  Also the
// insert tool's profile entry, the question on leaving an unfinished
// polyline, the Delete key and the Snap button.
#include "edit_testenv.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <QAction>

using edittest::DialogScript;
using edittest::EditView;

namespace {

enum class Answer { None, Ok, Cancel };

// Runs `code` with `answer` given to the dialog it opens; its result.
bool RunCommand(EditView& view, int code, Answer answer)
{
    std::unique_ptr<DialogScript> script;
    if (answer != Answer::None)
        script = std::make_unique<DialogScript>([answer](kvui::KvDialog& d) {
            DialogScript::Press(d, answer == Answer::Ok ? kvui::IDOK : kvui::IDCANCEL);
        });
    const bool result = view.Command(code);
    if (script) {
        EXPECT_EQ(script->Runs(), 1) << "command " << code << " opens a dialog";
    }
    return result;
}

const char* const kProfileKey = "Software\\Korvane\\TAMBRIN PC\\EditBar";

} // namespace

TEST(EditModes, CommandsMoveBetweenModesAsTheTableSays)
{
    struct Step
    {
        int code;
        Answer answer;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> before;
        Step command;
        int mode;
        bool select, result;
    } cases[] = {
        {"erase from idle", {}, {EM_ERASE, Answer::None}, EM_ERASE, true, true},
        {"erase again leaves edit mode", {{EM_ERASE, Answer::None}}, {EM_ERASE, Answer::None}, EM_IDLE, false, false},
        {"property again", {{EM_PROPERTY, Answer::None}}, {EM_PROPERTY, Answer::None}, EM_IDLE, false, false},
        {"move again", {{EM_MOVE, Answer::None}}, {EM_MOVE, Answer::None}, EM_IDLE, false, false},
        {"rotate again", {{EM_ROTATE, Answer::None}}, {EM_ROTATE, Answer::None}, EM_IDLE, false, false},
        {"new line again", {{EM_NEW_LINE, Answer::None}}, {EM_NEW_LINE, Answer::None}, EM_IDLE, false, false},
        {"new text again", {{EM_NEW_TEXT, Answer::None}}, {EM_NEW_TEXT, Answer::None}, EM_IDLE, false, false},
        {"move after erase", {{EM_ERASE, Answer::None}}, {EM_MOVE, Answer::None}, EM_MOVE, true, true},
        {"select", {}, {EM_SELECT, Answer::None}, EM_SELECT, true, true},
        {"select again stays", {{EM_SELECT, Answer::None}}, {EM_SELECT, Answer::None}, EM_SELECT, true, true},
        {"end command", {{EM_MOVE, Answer::None}}, {CKvDispCustomExt::END_COMMAND, Answer::None}, EM_IDLE, false,
         false},
        {"clear selection goes back", {{EM_ERASE, Answer::None}}, {EM_CLEAR_SELECTION, Answer::None}, EM_ERASE,
         true, true},
        {"snap changes no mode", {{EM_ERASE, Answer::None}}, {EM_SNAP, Answer::None}, EM_ERASE, true, true},
        {"undo changes no mode", {}, {EM_UNDO, Answer::None}, EM_IDLE, false, false},
        {"options change no mode", {{EM_MOVE, Answer::None}}, {EM_CLOSE_POLYLINE, Answer::None}, EM_MOVE, true, true},
        {"polyline accepted", {}, {EM_NEW_POLYLINE, Answer::Ok}, EM_NEW_POLYLINE, true, true},
        {"polyline cancelled", {{EM_ERASE, Answer::None}}, {EM_NEW_POLYLINE, Answer::Cancel}, EM_IDLE, false, false},
        {"polyline again", {{EM_NEW_POLYLINE, Answer::Ok}}, {EM_NEW_POLYLINE, Answer::None}, EM_IDLE, false, false},
        {"colour fill accepted", {}, {EM_COLOR_FILL, Answer::Ok}, EM_COLOR_FILL, true, true},
        {"colour fill cancelled", {}, {EM_COLOR_FILL, Answer::Cancel}, EM_IDLE, false, false},
        {"colour fill again", {{EM_COLOR_FILL, Answer::Ok}}, {EM_COLOR_FILL, Answer::None}, EM_IDLE, false, false},
        {"search and replace cancelled", {}, {EM_SEARCH_REPLACE, Answer::Cancel}, EM_IDLE, false, false},
        {"clear custom without drawings", {}, {EM_CLEAR_CUSTOM, Answer::None}, EM_CLEAR_CUSTOM, true, true},
        {"pan", {{EM_ERASE, Answer::None}}, {EM_PAN, Answer::None}, EM_PAN, true, true},
    };
    for (const Case& c : cases) {
        EditView view(false);
        kvui::MessageCapture boxes;
        for (const Step& step : c.before)
            RunCommand(view, step.code, step.answer);
        const bool result = RunCommand(view, c.command.code, c.command.answer);
        EXPECT_EQ(view.editor->GetCurMode(), c.mode) << c.what;
        EXPECT_EQ(view.editor->GetSelectMode(), c.select) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(boxes.Count(), 0u) << c.what;
    }
}

TEST(EditModes, WellSearchWithoutAWellsLayerSaysSoAndGoesIdle)
{
    EditView view(false);
    kvui::MessageCapture boxes;
    EXPECT_FALSE(view.Command(EM_WELL_SEARCH));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid! Wells Layer is not turned on!"});
    EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE);
    EXPECT_FALSE(view.editor->GetSelectMode());
}

TEST(EditModes, InsertFollowsTheProfileAndTheToolsWriteIt)
{
    struct Case
    {
        const char* stored; // null: no entry
        int mode;
    } cases[] = {{nullptr, EM_NEW_TEXT}, {"text", EM_NEW_TEXT}, {"TEXT", EM_NEW_TEXT},
                 {"Line", EM_NEW_LINE}, {"", EM_NEW_LINE},      {"Polyline", EM_NEW_LINE}};
    for (const Case& c : cases) {
        kvreg::DeleteKey(kProfileKey);
        if (c.stored)
            kvreg::SetValue(kProfileKey, "InsertMode", c.stored);
        EditView view(false);
        EXPECT_TRUE(view.Command(EM_INSERT));
        EXPECT_EQ(view.editor->GetCurMode(), c.mode) << (c.stored ? c.stored : "(none)");
    }
    EditView view(false);
    std::string stored;
    view.Command(EM_NEW_LINE);
    ASSERT_TRUE(kvreg::GetValue(kProfileKey, "InsertMode", stored));
    EXPECT_EQ(stored, "Line");
    view.Command(EM_NEW_TEXT);
    ASSERT_TRUE(kvreg::GetValue(kProfileKey, "InsertMode", stored));
    EXPECT_EQ(stored, "Text");
}

TEST(EditModes, LeavingAnUnfinishedPolylineAsksWhetherToSaveIt)
{
    for (int answer : {KV_IDYES, KV_IDNO}) {
        EditView view(false);
        RunCommand(view, EM_NEW_POLYLINE, Answer::Ok);
        view.Click(10, 10);
        view.Click(60, 40);
        kvui::MessageCapture boxes;
        boxes.Answer(answer);
        view.Command(EM_ERASE);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to save your current polyline ?"});
        EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_POLYGON_TEXT), answer == KV_IDYES ? 1 : 0);
        EXPECT_EQ(view.editor->GetCurMode(), EM_ERASE);
        EXPECT_FALSE(view.editor->IsPolylineInProgress());
    }
}

TEST(EditModes, SaveGraphicsOnlyAsksForAPolyline)
{
    EditView view(false);
    kvui::MessageCapture boxes;
    view.Command(EM_ERASE);
    EXPECT_FALSE(view.editor->SaveGraphics());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(view.editor->GetSelectMode());

    RunCommand(view, EM_NEW_POLYLINE, Answer::Ok);
    view.Click(10, 10);
    view.Click(60, 40);
    boxes.Answer(KV_IDYES);
    EXPECT_TRUE(view.editor->SaveGraphics());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Do you want to save your Editing Graphics?"});
    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_POLYGON_TEXT), 1);
    EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE);
}

TEST(EditModes, DeleteKeyActsAsTheEraseCommand)
{
    EditView view(false);
    view.Key(Qt::Key_Delete);
    EXPECT_EQ(view.editor->GetCurMode(), EM_ERASE);
    EXPECT_TRUE(view.editor->GetSelectMode());
    view.Key(Qt::Key_Delete);
    EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE) << "the second press leaves edit mode";
    EXPECT_FALSE(view.editor->GetSelectMode());
}

TEST(EditModes, SnapButtonWorksOnlyWhileAPolylineIsDrawn)
{
    EditView view(false);
    QAction snap;
    view.Command(EM_SNAP);
    EXPECT_TRUE(view.editor->GetSnapOn());
    view.editor->V_OnCustomCommandUI(&snap, EM_SNAP);
    EXPECT_FALSE(snap.isEnabled());
    EXPECT_FALSE(view.editor->GetSnapOn()) << "switched off without a polyline";

    RunCommand(view, EM_NEW_POLYLINE, Answer::Ok);
    view.Command(EM_SNAP);
    view.editor->V_OnCustomCommandUI(&snap, EM_SNAP);
    EXPECT_TRUE(snap.isEnabled());
    EXPECT_TRUE(snap.isChecked());
    EXPECT_TRUE(view.editor->GetSnapOn());
}

TEST(EditModes, PolylineOptionsToggle)
{
    EditView view(false);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(view.Command(EM_CLOSE_POLYLINE));
    QAction polyline;
    view.editor->V_OnCustomCommandUI(&polyline, EM_NEW_POLYLINE);
    EXPECT_TRUE(polyline.isEnabled());
    EXPECT_FALSE(polyline.isChecked());
    // closing twice is no closing: a polyline drawn now stays open
    RunCommand(view, EM_NEW_POLYLINE, Answer::Ok);
    for (auto [x, y] : {std::pair{10, 10}, {60, 10}, {60, 60}})
        view.Click(x, y);
    view.Click(0, 0, Qt::RightButton);
    auto lines = view.Items(L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(static_cast<CKvDispPolyLine*>(lines[0].get())->GetSize(), 3);
}
