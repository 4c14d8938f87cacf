// The 2-D survey sheet's pages: the multiple check of the text distance
// and increment (message, proposal, Yes and No), what an empty store
// shows, the posting and line-number rules, and the GIS project's
// exclusive line ends and fixed track line.  The 3-D survey sheet's pages:
// what an empty store shows and saves (one point-number location), the
// line-end and enabling rules, the symbol bases, and the GIS survey text.
#include "KvGui2DSheet.h"
#include "KvGui3DSheet.h"
#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPointSymbolButton.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvmessagebox.h"
#include "layerdb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

using namespace kvui;

namespace {

double SpinOf(KvDialog* page, int id)
{
    return page->Item<CNumSpinCtrl>(id)->GetPos();
}

class SeismicSheets : public sheettest::LayerSheetDb
{
};

} // namespace

TEST(SeismicChecks, TheNextTextDistanceAndIncrement)
{
    using A = CKvGui2DAnnotationPg;
    const struct { double text, symbol; std::optional<double> next; } distances[] = {
        {2.0, 0.05, std::nullopt}, {0.07, 0.05, 0.05}, {0.08, 0.05, 0.1}, {1.0, 0.3, 0.9},
        {0.5, 0.0, std::nullopt},  {0.1, 0.1, std::nullopt},
    };
    for (const auto& c : distances) {
        const auto next = A::S_NextTextDistance(c.text, c.symbol);
        ASSERT_EQ(next.has_value(), c.next.has_value()) << c.text << "/" << c.symbol;
        if (next) {
            EXPECT_DOUBLE_EQ(*next, *c.next) << c.text << "/" << c.symbol;
        }
    }
    const struct { int text, symbol; std::optional<int> next; } increments[] = {
        {45, 10, 50}, {44, 10, 40}, {4, 3, 6}, {40, 10, std::nullopt}, {7, 0, std::nullopt}, {5, 1, std::nullopt},
    };
    for (const auto& c : increments)
        EXPECT_EQ(A::S_NextTextIncrement(c.text, c.symbol), c.next) << c.text << "/" << c.symbol;
}

TEST_F(SeismicSheets, TheSaveOffersTheNextMultipleAndYesWritesIt)
{
    using A = CKvGui2DAnnotationPg;
    const std::string P = "Post#1\\";
    const struct
    {
        bool byDistance;
        double text, symbol; // distances or increments
        int answer;
        const char* proposal; // "" when no message
        double written;
    } cases[] = {
        {true, 2.0, 0.05, KV_IDYES, "", 2.0},
        {true, 0.07, 0.05, KV_IDYES, "0.05", 0.05},
        {true, 0.08, 0.05, KV_IDNO, "0.1", 0.08},
        {true, 0.4, 0.0, KV_IDYES, "", 0.4},
        {false, 45, 10, KV_IDYES, "50", 50},
        {false, 44, 10, KV_IDYES, "40", 40},
        {false, 4, 3, KV_IDNO, "6", 4},
        {false, 7, 0, KV_IDYES, "", 7},
    };
    for (const auto& c : cases) {
        Open(L_2D_SHOTPOINTS, false, true);
        auto* page = sheettest::PageOf<A>(*sheet);
        ASSERT_TRUE(page);
        sheettest::Click(page, c.byDistance ? A::IDC_BY_DISTANCE : A::IDC_BY_INCREMENT, true);
        page->CheckDlgButton(A::IDC_DB_POINTS, false);
        if (c.byDistance) {
            page->Item<CNumSpinCtrl>(A::IDC_TEXT_DISTANCE_SPIN)->SetPos(c.text);
            page->Item<CNumSpinCtrl>(A::IDC_DISTANCE_SPIN)->SetPos(c.symbol);
        } else {
            page->Item<CNumSpinCtrl>(A::IDC_TEXT_INCREMENT_SPIN)->SetPos(c.text);
            page->Item<CNumSpinCtrl>(A::IDC_INCREMENT_SPIN)->SetPos(c.symbol);
        }
        boxes.Clear();
        if (*c.proposal)
            boxes.Answer(c.answer);
        sheet->SaveData();
        const auto texts = boxes.Texts();
        if (*c.proposal == 0) {
            EXPECT_EQ(texts, std::vector<std::string>{}) << c.text;
        } else {
            ASSERT_EQ(texts.size(), 1u) << c.text;
            const std::string what = c.byDistance ? "Distance" : "Increment";
            EXPECT_EQ(texts[0], "Invalid! The Text " + what + " has to be a multiple of the Symbol " + what +
                                    "!\nThe next valid value is:  " + c.proposal +
                                    "\nWould you like to set the " + (c.byDistance ? "distance" : "increment") +
                                    " to the next valid value?");
        }
        if (c.byDistance) {
            double stored = -1;
            EXPECT_TRUE(store->GetDouble(P + "2D_TEXT_DISTANCE", stored));
            EXPECT_NEAR(stored, c.written, 1e-9) << c.text;
        } else {
            int stored = -1;
            EXPECT_TRUE(store->GetInteger(P + "2D_TEXT_INCREMENT", stored));
            EXPECT_EQ(stored, static_cast<int>(c.written)) << c.text;
        }
    }
}

TEST_F(SeismicSheets, AnEmptyStoreShowsTheFallbacksAndTheRulesFollowTheBoxes)
{
    Open(L_2D_SHOTPOINTS, false, false);
    using A = CKvGui2DAnnotationPg;
    auto* page = sheettest::PageOf<A>(*sheet);
    for (int id : {A::IDC_BY_DISTANCE, A::IDC_BY_INCREMENT, A::IDC_DB_POINTS})
        EXPECT_FALSE(page->IsDlgButtonChecked(id)) << id;
    const std::pair<int, double> spins[] = {{A::IDC_SYMBOL_SIZE_SPIN, 0.02}, {A::IDC_DISTANCE_SPIN, 0.05},
                                            {A::IDC_INCREMENT_SPIN, 10},     {A::IDC_OFFSET_SPIN, 0},
                                            {A::IDC_TEXT_HEIGHT_SPIN, 0.06}, {A::IDC_TEXT_DISTANCE_SPIN, 2.0},
                                            {A::IDC_TEXT_INCREMENT_SPIN, 40}};
    for (const auto& [id, value] : spins)
        EXPECT_DOUBLE_EQ(SpinOf(page, id), value) << id;
    EXPECT_EQ(page->Item<CKvGuiPointSymbolButton>(A::IDC_SYMBOL_TYPE)->GetSymbol(), 13024u);
    EXPECT_EQ(page->Item<QComboBox>(A::IDC_LOCATION)->currentText().toStdString(), "RIGHT");

    using L = CKvGui2DLineNumOptPg;
    auto* numbers = sheettest::PageOf<L>(*sheet);
    EXPECT_EQ(numbers->Item<CKvGuiLineNumSymbolButton>(L::IDC_SYMBOL_TYPE)->m_nSymbol, 13047);
    EXPECT_DOUBLE_EQ(SpinOf(numbers, L::IDC_TEXT_HEIGHT_SPIN), 0.08);
    EXPECT_DOUBLE_EQ(SpinOf(numbers, L::IDC_BOTH_SPIN), 5.0);
    EXPECT_DOUBLE_EQ(SpinOf(numbers, L::IDC_INSIDE_SPIN), 2.0);
    EXPECT_EQ(numbers->Item<QComboBox>(L::IDC_PREFIX)->currentText().toStdString(), "PRE#");
    EXPECT_TRUE(numbers->IsDlgButtonChecked(L::IDC_APPLY_CUSTOM_OFFSET));

    // the posting rules: symbols off disable every symbol control; database
    // points disable every distance, increment and offset
    sheettest::Click(page, A::IDC_POST_SYMBOL, true);
    sheettest::Click(page, A::IDC_POST_ANNOTATION, true);
    sheettest::Click(page, A::IDC_BY_INCREMENT, true);
    EXPECT_TRUE(sheettest::Enabled(page, A::IDC_INCREMENT));
    EXPECT_TRUE(sheettest::Enabled(page, A::IDC_OFFSET));
    EXPECT_FALSE(sheettest::Enabled(page, A::IDC_DISTANCE));
    EXPECT_TRUE(sheettest::Enabled(page, A::IDC_TEXT_INCREMENT));
    EXPECT_FALSE(sheettest::Enabled(page, A::IDC_TEXT_DISTANCE));
    page->CheckDlgButton(A::IDC_BY_INCREMENT, false);
    sheettest::Click(page, A::IDC_DB_POINTS, true);
    for (int id : {A::IDC_DISTANCE, A::IDC_INCREMENT, A::IDC_OFFSET, A::IDC_TEXT_DISTANCE, A::IDC_TEXT_INCREMENT})
        EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
    sheettest::Click(page, A::IDC_POST_SYMBOL, false);
    for (int id : {A::IDC_SYMBOL_COLOR, A::IDC_SYMBOL_TYPE, A::IDC_SYMBOL_SIZE, A::IDC_SYMBOL_SAME_COLOR})
        EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
    sheettest::Click(page, A::IDC_POST_SYMBOL, true);
    EXPECT_TRUE(sheettest::Enabled(page, A::IDC_SYMBOL_SIZE));
    EXPECT_EQ(sheettest::Enabled(page, A::IDC_SYMBOL_COLOR), !page->IsDlgButtonChecked(A::IDC_SYMBOL_SAME_COLOR));
    EXPECT_FALSE(sheettest::Enabled(page, A::IDC_INCREMENT));

    // one line end stays on; the both-ends length only with both
    sheettest::Click(numbers, L::IDC_PLOT_LINE_NUMBERS, true);
    sheettest::Click(numbers, L::IDC_AT_BEGINNING, true);
    sheettest::Click(numbers, L::IDC_AT_END, true);
    EXPECT_TRUE(sheettest::Enabled(numbers, L::IDC_BOTH));
    sheettest::Click(numbers, L::IDC_AT_END, false);
    EXPECT_FALSE(sheettest::Enabled(numbers, L::IDC_BOTH));
    sheettest::Click(numbers, L::IDC_AT_BEGINNING, false);
    EXPECT_TRUE(numbers->IsDlgButtonChecked(L::IDC_AT_END));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

TEST_F(SeismicSheets, AGisProjectKeepsTheTrackLineAndOnlyThePlainLineNumberOptions)
{
    Open(L_2D_SHOTPOINTS, true, true);
    EXPECT_EQ(sheettest::PageOf<CKvGui2DAnnotationPg>(*sheet), nullptr);
    using Q = CKvGui2DQualifierPg;
    auto* qualifier = sheettest::PageOf<Q>(*sheet);
    EXPECT_TRUE(qualifier->IsDlgButtonChecked(Q::IDC_TRACK_LINE));
    EXPECT_FALSE(sheettest::Enabled(qualifier, Q::IDC_TRACK_LINE));
    EXPECT_FALSE(sheettest::Enabled(qualifier, Q::IDC_TYPE));
    EXPECT_TRUE(sheettest::Enabled(qualifier, Q::IDC_COLOR));

    using L = CKvGui2DLineNumOptPg;
    auto* numbers = sheettest::PageOf<L>(*sheet);
    // the defaults ask for both ends; a GIS project keeps one
    EXPECT_NE(numbers->IsDlgButtonChecked(L::IDC_AT_BEGINNING), numbers->IsDlgButtonChecked(L::IDC_AT_END));
    sheettest::Click(numbers, L::IDC_AT_END, true);
    EXPECT_FALSE(numbers->IsDlgButtonChecked(L::IDC_AT_BEGINNING));
    sheettest::Click(numbers, L::IDC_AT_BEGINNING, true);
    EXPECT_FALSE(numbers->IsDlgButtonChecked(L::IDC_AT_END));
    for (int id : {L::IDC_PLOT_LINE_NUMBERS, L::IDC_AT_BEGINNING, L::IDC_AT_END, L::IDC_TEXT_HEIGHT,
                   L::IDC_TEXT_SAME_COLOR})
        EXPECT_TRUE(sheettest::Enabled(numbers, id)) << id;
    for (int id : {L::IDC_FORCE_INSIDE, L::IDC_ADD_PREFIX, L::IDC_SYMBOL_TYPE, L::IDC_SYMBOL_COLOR, L::IDC_BOTH,
                   L::IDC_INSIDE, L::IDC_PREFIX, L::IDC_IGNORE_RESHOOT, L::IDC_APPLY_CUSTOM_OFFSET})
        EXPECT_FALSE(sheettest::Enabled(numbers, id)) << id;
}

TEST_F(SeismicSheets, AnEmptiedNumberOrAnUnknownListTextKeepsTheStoredValue)
{
    Open(L_2D_SHOTPOINTS, false, true);
    const std::string P = "Post#1\\";
    store->SetString(P + "2D_LN_PREFIX_OPT", "XYZ");
    sheet->RefreshData();
    using A = CKvGui2DAnnotationPg;
    auto* page = sheettest::PageOf<A>(*sheet);
    page->Item<QLineEdit>(A::IDC_TEXT_HEIGHT)->setText("");
    page->Item<QLineEdit>(A::IDC_INCREMENT)->setText("");
    sheet->SaveData();
    double height = 0;
    int increment = 0;
    std::string prefix;
    EXPECT_TRUE(store->GetDouble(P + "2D_TEXT_HEIGHT", height));
    EXPECT_DOUBLE_EQ(height, 0.06);
    EXPECT_TRUE(store->GetInteger(P + "2D_PT_INCREMENT", increment));
    EXPECT_EQ(increment, 10);
    EXPECT_TRUE(store->GetString(P + "2D_LN_PREFIX_OPT", prefix));
    EXPECT_EQ(prefix, "XYZ");
}

TEST_F(SeismicSheets, The3DPagesShowTheFallbacksAndSaveOneLocation)
{
    Open(L_3D_SHOTPOINTS, false, false);
    const std::string P = "Post#1\\";
    auto* inLine = sheettest::PageOf<CKvGui3DLineOptPg>(*sheet);
    auto* crossLine = sheettest::PageOf<CKvGui3DXLineOptPg>(*sheet);
    for (CKvGui3DLinePage* page : {static_cast<CKvGui3DLinePage*>(inLine), static_cast<CKvGui3DLinePage*>(crossLine)}) {
        const auto& i = page->GetIds();
        EXPECT_EQ(page->IsDlgButtonChecked(i.lineNumbers), page == crossLine);
        EXPECT_TRUE(page->IsDlgButtonChecked(i.atBeginning));
        EXPECT_FALSE(page->IsDlgButtonChecked(i.atEnd));
        EXPECT_DOUBLE_EQ(SpinOf(page, i.pointIncrementSpin), 10);
        EXPECT_DOUBLE_EQ(SpinOf(page, i.numberIncrementSpin), 10);
        EXPECT_DOUBLE_EQ(SpinOf(page, i.textHeightSpin), 0.08);
        EXPECT_EQ(page->Item<CColorButton>(i.color)->GetCWTValue(), 8);
        EXPECT_EQ(page->Item<CColorButton>(i.textColor)->GetCWTValue(), 8);
        EXPECT_EQ(page->Item<CColorButton>(i.symbolColor)->GetCWTValue(), 5);
        EXPECT_EQ(page->Item<CKvGuiLineNumSymbolButton>(i.symbol)->m_nSymbol, 13047);
        // one line end stays on
        sheettest::Click(page, i.lineNumbers, true);
        sheettest::Click(page, i.atBeginning, false);
        EXPECT_TRUE(page->IsDlgButtonChecked(i.atEnd));
        sheettest::Click(page, i.atEnd, false);
        EXPECT_TRUE(page->IsDlgButtonChecked(i.atBeginning));
        // the increments stop at 1, the offsets at 0
        double low = -1, high = -1;
        page->Item<CNumSpinCtrl>(i.pointIncrementSpin)->GetRange(low, high);
        EXPECT_EQ(low, 1);
        page->Item<CNumSpinCtrl>(i.numberOffsetSpin)->GetRange(low, high);
        EXPECT_EQ(low, 0);
        sheettest::Click(page, i.lineNumbers, false);
        for (int id : {i.textColor, i.numberIncrement, i.symbol, i.atBeginning, i.atEnd})
            EXPECT_FALSE(sheettest::Enabled(page, id)) << id;
        sheettest::Click(page, i.trackLine, false);
        EXPECT_FALSE(sheettest::Enabled(page, i.color));
        sheettest::Click(page, i.trackLine, true);
        EXPECT_TRUE(sheettest::Enabled(page, i.type));
    }

    using Pt = CKvGui3DPointOptPg;
    auto* points = sheettest::PageOf<Pt>(*sheet);
    EXPECT_TRUE(points->IsDlgButtonChecked(Pt::IDC_ALIGN_INLINE));
    EXPECT_TRUE(points->IsDlgButtonChecked(Pt::IDC_LOC_INLINE));
    EXPECT_FALSE(points->IsDlgButtonChecked(Pt::IDC_LOC_XLINE));
    EXPECT_FALSE(points->IsDlgButtonChecked(Pt::IDC_LOC_ABOVE));
    EXPECT_DOUBLE_EQ(SpinOf(points, Pt::IDC_SIZE_SPIN), 0.0225);
    EXPECT_EQ(points->Item<CKvGuiPointSymbolButton>(Pt::IDC_SYMBOL)->GetSymbol(), 13024u);
    EXPECT_DOUBLE_EQ(SpinOf(points, Pt::IDC_INCREMENT_SPIN), 100);
    EXPECT_DOUBLE_EQ(SpinOf(points, Pt::IDC_OFFSET_SPIN), 100);
    EXPECT_DOUBLE_EQ(SpinOf(points, Pt::IDC_TEXT_OFFSET_SPIN), 0.05);
    EXPECT_EQ(points->Item<CColorButton>(Pt::IDC_TEXT_COLOR)->GetCWTValue(), 6);
    sheettest::Click(points, Pt::IDC_ADD_POINTS, false);
    EXPECT_FALSE(sheettest::Enabled(points, Pt::IDC_SYMBOL));
    sheettest::Click(points, Pt::IDC_ADD_POINT_NUMBERS, true);
    EXPECT_TRUE(sheettest::Enabled(points, Pt::IDC_LOC_ABOVE));

    auto* survey = sheettest::PageOf<CKvGui3DSurveyTextOpt>(*sheet);
    EXPECT_TRUE(survey->IsDlgButtonChecked(CKvGui3DSurveyTextOpt::IDC_POST_NAME));
    EXPECT_DOUBLE_EQ(SpinOf(survey, CKvGui3DSurveyTextOpt::IDC_HEIGHT_SPIN), 0.05);

    sheet->SaveData();
    const struct { const char* key; bool value; } locations[] = {
        {"3D_LOC_INLINE", true}, {"3D_LOC_XLINE", false}, {"3D_LOC_ABOVE", false}};
    for (const auto& l : locations) {
        bool stored = !l.value;
        EXPECT_TRUE(store->GetBoolean(P + l.key, stored)) << l.key;
        EXPECT_EQ(stored, l.value) << l.key;
    }
    double radius = 0;
    EXPECT_TRUE(store->GetDouble(P + "3D_PT_SYMBOL_RADIUS", radius));
    EXPECT_DOUBLE_EQ(radius, 0.0225);
}

TEST_F(SeismicSheets, The3DSymbolTypesRoundTripOverTheirBases)
{
    Open(L_3D_SHOTPOINTS, false, true);
    const std::string P = "Post#1\\";
    store->SetInteger(P + "3D_INLINE_SYMBOL", 4);
    store->SetInteger(P + "3D_XLINE_SYMBOL", 6);
    store->SetInteger(P + "3D_PT_SYMBOL", 7);
    sheet->RefreshData();
    EXPECT_EQ(sheettest::PageOf<CKvGui3DLineOptPg>(*sheet)->Item<CKvGuiLineNumSymbolButton>(CKvGui3DLineOptPg::IDC_SYMBOL)->m_nSymbol, 13050);
    EXPECT_EQ(sheettest::PageOf<CKvGui3DXLineOptPg>(*sheet)->Item<CKvGuiLineNumSymbolButton>(CKvGui3DXLineOptPg::IDC_SYMBOL)->m_nSymbol, 13052);
    EXPECT_EQ(sheettest::PageOf<CKvGui3DPointOptPg>(*sheet)->Item<CKvGuiPointSymbolButton>(CKvGui3DPointOptPg::IDC_SYMBOL)->GetSymbol(), 13028u);
    store->SetInteger(P + "3D_INLINE_SYMBOL", 0);
    store->SetInteger(P + "3D_XLINE_SYMBOL", 0);
    store->SetInteger(P + "3D_PT_SYMBOL", 0);
    sheet->SaveData();
    const std::pair<const char*, int> back[] = {{"3D_INLINE_SYMBOL", 4}, {"3D_XLINE_SYMBOL", 6}, {"3D_PT_SYMBOL", 7}};
    for (const auto& [key, value] : back) {
        int stored = -1;
        EXPECT_TRUE(store->GetInteger(P + key, stored));
        EXPECT_EQ(stored, value) << key;
    }

    Open(L_3D_SHOTPOINTS, true, true);
    auto* survey = sheettest::PageOf<CKvGui3DSurveyTextOpt>(*sheet);
    sheettest::Click(survey, CKvGui3DSurveyTextOpt::IDC_POST_NAME, true);
    EXPECT_FALSE(sheettest::Enabled(survey, CKvGui3DSurveyTextOpt::IDC_WEIGHT));
    EXPECT_TRUE(sheettest::Enabled(survey, CKvGui3DSurveyTextOpt::IDC_COLOR));
}
