// Changing drawn objects through their dialogs: the property change of a
// text, a polyline and a filled polygon, clearing the custom layer, search
// and replace from the editor, and the mode stack behind redo.
#include "KvColorButton.h"
#include "KvColorFillCtrlDlg.h"
#include "KvGuiClearCustomObjDlg.h"
#include "KvGuiSearchReplaceDlg.h"
#include "KvGuiVerticeBuilder.h"
#include "KvNewLineCtrlDlg.h"
#include "KvNewTextDlg.h"
#include "edit_testenv.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QDoubleSpinBox>

using edittest::DialogScript;
using edittest::EditView;
using edittest::MapOf;

namespace {

CKvDispText* Text(const char* label, int x, int y, float height = 8.0f)
{
    auto* text = new CKvDispText;
    text->SetLabel(label);
    text->SetPoint(MapOf(x, y));
    text->SetVertHeight(height);
    return text;
}

CKvDispGroup* FilledSquare(int x, int y, int side)
{
    const std::vector<CKvDispPoint> ring{MapOf(x, y), MapOf(x + side, y), MapOf(x + side, y + side),
                                         MapOf(x, y + side), MapOf(x, y)};
    auto* group = new CKvDispGroup;
    group->SetOrigin(ring[0]);
    auto* outline = new CKvDispPolyLine(ring);
    outline->SetColor(5, 0);
    auto* fill = new CKvDispPolygon(ring);
    fill->SetFill(true);
    fill->SetColor(6, 0);
    group->AddPrimitive(1, outline);
    group->AddPrimitive(2, fill);
    return group;
}

// Selects the object at (x, y) in EM_PROPERTY and asks for its properties
// with `answer` working on the dialog.
void ChangeProperty(EditView& view, int x, int y, std::function<void(kvui::KvDialog&)> answer)
{
    if (view.editor->GetCurMode() != EM_PROPERTY)
        view.Command(EM_PROPERTY);
    view.Click(x, y);
    ASSERT_EQ(view.editor->GetItemsCount(), 1) << "one object under (" << x << ", " << y << ")";
    DialogScript script(answer);
    view.Click(0, 0, Qt::RightButton);
    EXPECT_EQ(script.Runs(), 1);
    EXPECT_EQ(view.editor->GetItemsCount(), 0) << "the selection ends with the change";
}

} // namespace

TEST(EditProperty, TextChangeReplacesTheTextWithTheDialogsValues)
{
    EditView view(true, 40); // 1:40, so that 8 map feet are 0.2 inch
    view.Add(Text("OLD", 100, 100, 8.0f), L_CUSTOM, C_CULT_CUSTOM_TEXT);
    view.Refresh();
    std::string shownText;
    double shownHeight = 0;
    ChangeProperty(view, 100, 96, [&](kvui::KvDialog& d) {
        shownText = d.GetDlgItemText(CKvNewTextDlg::IDC_TEXT);
        shownHeight = d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_HEIGHT)->value();
        d.SetDlgItemText(CKvNewTextDlg::IDC_TEXT, "NEW");
        d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_HEIGHT)->setValue(0.1);
        DialogScript::Press(d, kvui::IDOK);
    });
    EXPECT_EQ(shownText, "OLD");
    EXPECT_NEAR(shownHeight, 0.2, 1e-9) << "8 map feet at 1:40";
    auto texts = view.Items(L_CUSTOM, C_CULT_CUSTOM_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    auto* text = static_cast<CKvDispText*>(texts[0].get());
    EXPECT_EQ(text->GetLabel(), "NEW");
    EXPECT_FLOAT_EQ(text->GetVertHeight(), 4.0f);
    EXPECT_EQ(text->GetVertJustify(), 'a') << "a one-letter justification is no word: kept";
}

TEST(EditProperty, PolylineColourChangesInPlaceAndANewVertexReplacesIt)
{
    EditView view;
    const unsigned id =
        view.Add(new CKvDispPolyLine({MapOf(20, 100), MapOf(100, 100), MapOf(100, 40)}), L_CUSTOM,
                 C_CULT_CUSTOM_POLYGON_TEXT);
    view.Refresh();
    ChangeProperty(view, 60, 100, [](kvui::KvDialog& d) {
        d.Item<QComboBox>(CKvNewLineCtrlDlg::IDC_LINE_COLOR)->setCurrentIndex(12);
        DialogScript::Press(d, kvui::IDOK);
    });
    auto same = view.Item(L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT, id);
    ASSERT_TRUE(same) << "changed in place: the same pick id";
    EXPECT_EQ(same->GetColor(), 12);
    EXPECT_EQ(static_cast<CKvDispPolyLine*>(same.get())->GetSize(), 3);

    view.Refresh();
    ChangeProperty(view, 60, 100, [](kvui::KvDialog& line) {
        DialogScript builder(
            [](kvui::KvDialog& b) {
                b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_X, "150");
                b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_Y, "150");
                DialogScript::Press(b, CKvGuiVerticeBuilder::IDC_ADD);
                DialogScript::Press(b, CKvGuiVerticeBuilder::IDC_ACCEPT);
            },
            CKvGuiVerticeBuilder::IDD);
        DialogScript::Press(line, CKvNewLineCtrlDlg::IDC_NEW_VERTICES);
        EXPECT_EQ(builder.Runs(), 1);
        DialogScript::Press(line, kvui::IDOK);
    });
    EXPECT_FALSE(view.Item(L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT, id)) << "the old polyline is gone";
    auto lines = view.Items(L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT);
    ASSERT_EQ(lines.size(), 1u);
    auto* line = static_cast<CKvDispPolyLine*>(lines[0].get());
    ASSERT_EQ(line->GetSize(), 4);
    EXPECT_DOUBLE_EQ(line->GetPoint(3).GetX(), 150.0);
    EXPECT_DOUBLE_EQ(line->GetPoint(3).GetY(), 150.0);
    EXPECT_EQ(line->GetColor(), 12);
}

TEST(EditProperty, FilledPolygonsKeepTheirLayerWhenChanged)
{
    EditView view;
    view.Add(FilledSquare(20, 20, 40), L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT, "", 3);
    view.Add(FilledSquare(120, 120, 40), L_LANDMARK, C_CULT_EX_LM_COLORFILL, "", 2);
    view.Refresh();
    auto recolour = [](kvui::KvDialog& d) {
        d.Item<QComboBox>(CKvNewLineCtrlDlg::IDC_LINE_COLOR)->setCurrentIndex(9);
        DialogScript::Press(d, kvui::IDOK);
    };
    ChangeProperty(view, 20, 40, recolour);
    ChangeProperty(view, 120, 140, recolour);

    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 3, 0, C_CULT_CUSTOM_FILLPOLYGON_TEXT), 0);
    auto custom = view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT);
    ASSERT_EQ(custom.size(), 1u) << "a custom fill comes back under post 0, user set 0";
    EXPECT_EQ(static_cast<CKvDispGroup*>(custom[0].get())->GetGroupItem(1)->GetColor(), 9);
    auto landmark = view.Items(L_LANDMARK, C_CULT_EX_LM_COLORFILL, 2);
    ASSERT_EQ(landmark.size(), 1u) << "a Landmark fill stays in its layer, post and user set";
    EXPECT_EQ(static_cast<CKvDispGroup*>(landmark[0].get())->GetGroupItem(1)->GetColor(), 9);
}

// Each box of "Clear Customized Graphics" clears what it names: texts;
// lines and polygons, the drawn filled polygons among them; the colour
// fills of lease blocks, which are filled groups too (the block's id, or
// filed under the block's post).  A clear that removes something moves the
// map's change count, one that finds nothing of its kinds does not.
TEST(EditProperty, ClearingCustomObjectsByKind)
{
    struct Case
    {
        bool texts, polys, fills;
        int textsLeft, polylinesLeft, linesLeft, drawnFillsLeft, blockFillsLeft;
        bool layerKept;
    } cases[] = {
        {true, false, false, 0, 1, 1, 1, 2, true},
        {false, true, false, 1, 0, 1, 0, 2, true},
        {false, false, true, 1, 1, 1, 1, 0, true},
        {true, true, false, 0, 0, 1, 0, 2, true},
        {true, true, true, 0, 0, 0, 0, 0, false}, // nothing counted is left: the whole layer goes
    };
    const auto blockFills = [](EditView& view) {
        int fills = static_cast<int>(view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT, 2).size());
        for (const auto& item : view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT))
            fills += item->GetID().find('#') == std::string::npos ? 0 : 1;
        return fills;
    };
    for (const Case& c : cases) {
        EditView view(false);
        view.Add(Text("T", 20, 20), L_CUSTOM, C_CULT_CUSTOM_TEXT);
        view.Add(new CKvDispPolyLine({MapOf(0, 0), MapOf(9, 9)}), L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT);
        view.Add(new CKvDispPolyLine({MapOf(0, 9), MapOf(9, 0)}), L_CUSTOM, C_CULT_CUSTOM_LINE_TEXT);
        const unsigned drawn = view.Add(FilledSquare(60, 60, 20), L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT);
        view.Add(FilledSquare(100, 100, 20), L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT, "17709#41#");
        view.Add(FilledSquare(140, 140, 20), L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT, "", 2);
        const std::uint64_t changes = view.map.GetChangeCount();
        DialogScript script([&](kvui::KvDialog& d) {
            d.CheckDlgButton(CKvGuiClearCustomObjDlg::IDC_TEXTS, c.texts);
            d.CheckDlgButton(CKvGuiClearCustomObjDlg::IDC_POLYS, c.polys);
            d.CheckDlgButton(CKvGuiClearCustomObjDlg::IDC_COLOR_FILLS, c.fills);
            DialogScript::Press(d, kvui::IDOK);
        });
        EXPECT_FALSE(view.Command(EM_CLEAR_CUSTOM)) << "edit mode ends once cleared";
        EXPECT_EQ(script.Runs(), 1);
        EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT), c.textsLeft);
        EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_POLYGON_TEXT), c.polylinesLeft);
        EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_LINE_TEXT), c.linesLeft);
        EXPECT_EQ(view.Item(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT, drawn) != nullptr, c.drawnFillsLeft == 1);
        EXPECT_EQ(blockFills(view), c.blockFillsLeft);
        std::vector<int> posts;
        EXPECT_EQ(view.map.GetPostList(L_CUSTOM, posts) && !posts.empty(), c.layerKept);
        EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE);
        EXPECT_NE(view.map.GetChangeCount(), changes);
    }
    // nothing of the kind chosen on the map: nothing changes
    EditView view(false);
    view.Add(Text("T", 20, 20), L_CUSTOM, C_CULT_CUSTOM_TEXT);
    const std::uint64_t changes = view.map.GetChangeCount();
    DialogScript script([&](kvui::KvDialog& d) {
        d.CheckDlgButton(CKvGuiClearCustomObjDlg::IDC_COLOR_FILLS, true);
        DialogScript::Press(d, kvui::IDOK);
    });
    view.Command(EM_CLEAR_CUSTOM);
    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT), 1);
    EXPECT_EQ(view.map.GetChangeCount(), changes);
}

TEST(EditProperty, ClearingOutsideEditModeIsRefused)
{
    EditView view(false);
    view.Add(Text("T", 20, 20), L_CUSTOM, C_CULT_CUSTOM_TEXT);
    kvui::MessageCapture boxes;
    view.editor->V_ClearColorFill();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Not in edit mode"});
    EXPECT_EQ(view.map.GetCultureCount(L_CUSTOM, 0, 0, C_CULT_CUSTOM_TEXT), 1);
}

TEST(EditProperty, SearchAndReplaceCommandReplacesTheLabelsOfTheLayer)
{
    EditView view;
    view.Add(Text("OCS-G 1", 40, 40), L_LEASES, 141);
    view.Add(Text("OCS-G 1", 80, 40), static_cast<E_Layer>(51), 142);
    view.Add(Text("OCS-G 1", 120, 40), L_WELLS, 222);
    view.Refresh();
    DialogScript script([](kvui::KvDialog& d) {
        d.SetDlgItemText(CKvGuiSearchReplaceDlg::IDC_SEARCH, "OCS-G 1");
        d.SetDlgItemText(CKvGuiSearchReplaceDlg::IDC_REPLACE, "OCS-G 2");
        DialogScript::Press(d, kvui::IDOK); // layer LEASES, the first entry
    });
    EXPECT_FALSE(view.Command(EM_SEARCH_REPLACE));
    EXPECT_EQ(script.Runs(), 1);
    auto label = [&](E_Layer layer, int culture) {
        auto items = view.Items(layer, culture);
        return items.size() == 1 ? static_cast<CKvDispText*>(items[0].get())->GetLabel() : std::string("?");
    };
    EXPECT_EQ(label(L_LEASES, 141), "OCS-G 2");
    EXPECT_EQ(label(static_cast<E_Layer>(51), 142), "OCS-G 2");
    EXPECT_EQ(label(L_WELLS, 222), "OCS-G 1");
    EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE);
    EXPECT_TRUE(edittest::DrawnNear(view.Image(), 40, 36)) << "the new text is shown";
}

TEST(EditProperty, CancelledFillColourKeepsTheSharedColour)
{
    EditView view(false);
    CKvDispCustomExt::m_eFillColor = 6;
    DialogScript script([](kvui::KvDialog& d) {
        qobject_cast<CColorButton*>(d.GetDlgItem(CKvColorFillCtrlDlg::IDC_FILL_COLOR))->SetChange(40);
        DialogScript::Press(d, kvui::IDCANCEL);
    });
    EXPECT_FALSE(view.editor->OpenColorFillCtrlDlg());
    EXPECT_EQ(CKvDispCustomExt::m_eFillColor, 6);
}

TEST(EditProperty, RedoNeedsTwoModesOnTheStack)
{
    EditView view(false);
    disptest::LogCapture log;
    view.editor->V_ReDo();
    view.editor->V_PopSelection();
    EXPECT_EQ(log.Count("No Item found"), 2u);
    view.editor->V_PushSelection(EM_MOVE);
    view.editor->V_PushSelection(EM_ROTATE);
    EXPECT_EQ(view.editor->GetPrevMode(), EM_MOVE) << "the top of the stack before the push";
    view.editor->V_ReDo();
    EXPECT_EQ(view.editor->GetCurMode(), EM_ROTATE);
    EXPECT_EQ(log.Count("No Item found"), 2u);
}
