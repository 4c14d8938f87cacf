// The title blocks of the final border: the built-in layout (worked from
// the layer defaults: 6 inches wide, 1.35 inches high with every line
// empty), the company name and telephone from the installation, the
// template symbol of the shipped UserTitle.tab (symbol 701, four texts)
// with its texts replaced from the settings, and the graphic files.
//
// TitleFrame map of finalborder_test.cpp: 2000 feet per inch, the block's
// lower-right corner LOWER_RIGHT(BORDER) at 1901000, 90000.
#include "frame_testutil.h"

#include "KvDbFinalBorderItem.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvUtilGeo.h"
#include "kvregistry.h"

using frametest::Members;
using frametest::OfKind;
using itemtest::Drawn;
using itemtest::TestMap;

namespace {

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";
constexpr double kTitleX0 = 1901000;
constexpr double kTitleY0 = 90000;

class TitleFrame : public CKvDbFinalBorderItem
{
public:
    using CKvDbFinalBorderItem::AddGraphicFile;
    using CKvDbFinalBorderItem::AddTitleBlock;
    using CKvDbFinalBorderItem::AddTitleBlockTemplate;
    using CKvDbFinalBorderItem::GetExternalTBProp;
    using CKvDbFinalBorderItem::GetOffsetPtLoc;
    using CKvDbFinalBorderItem::SetLatLonBounds;
};

struct TitleMap : frametest::FrameMap<TitleFrame>
{
    void Set(const std::string& word, const std::string& value)
    {
        m.settings.SetString(Key("TITLE_BLOCK_DETAIL\\" + word), value);
    }
    void Set(const std::string& word, double value) { m.settings.SetDouble(Key("TITLE_BLOCK_DETAIL\\" + word), value); }
    std::vector<Drawn> Block() { return Members(m, C_CULT_FB_TITLEBLK_TEXT, L_FINAL_BORDER); }
};

void ExpectLine(const Drawn& d, const std::vector<std::pair<double, double>>& offsets, int width,
                const std::string& what)
{
    ASSERT_EQ(d.record.kind, "polyline") << what;
    ASSERT_EQ(d.record.points.size(), offsets.size()) << what;
    for (size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(d.record.points[i].GetX(), kTitleX0 + offsets[i].first, 1e-6) << what << " " << i;
        EXPECT_NEAR(d.record.points[i].GetY(), kTitleY0 + offsets[i].second, 1e-6) << what << " " << i;
    }
    EXPECT_EQ(d.record.width, width) << what;
}

// The shipped user title file (symbol 701, "Standard title block") and
// user symbol file (the graphic 600).
void LoadTemplate()
{
    static const bool loaded = [] {
        const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
        const std::string folder = std::string(source ? source : ".") + "/home/template/";
        return CKvDispSymbols::S_LoadSymbols(folder + "UserTitle.tab", "-1", true, "", false) &&
               CKvDispSymbols::S_LoadSymbols(folder + "user.tab", "-1", true, "", false);
    }();
    ASSERT_TRUE(loaded);
}

void ChooseTemplate(TitleMap& f, const std::vector<std::string>& entries)
{
    f.m.settings.SetString(f.Key("TITLE_BLOCK_TEMPLATE"), "Standard title block");
    f.m.settings.SetVecString(f.Key("TITLE_BLOCK_TEMPLATE\\SUB_DIR_VEC"), entries);
    for (const std::string& e : entries)
        f.m.settings.SetString(f.Key("TITLE_BLOCK_TEMPLATE\\" + e + "\\CLBITEM_DESC"), "Standard title block");
}

} // namespace

TEST(BuiltInTitleBlock, EmptyLinesGiveTheSmallestBlock)
{
    TitleMap f;
    f.Set("MAP_TITLE", "NORTH SHELF");
    f.Set("DATE", "01/02/2024");
    f.frame.AddTitleBlock(&f.m.para);
    const std::vector<Drawn> block = f.Block();
    ASSERT_EQ(block.size(), 12u); // three lines, the title, four labels and four values
    // H = 0.3 + 2 x (0.1 + 0.3) + 4 x 0.025 + 0.15 = 1.35 inches = 2700 ft;
    // W = 6 inches = 12000 ft; a bottom row r = 0.15 inch = 300 ft.
    ExpectLine(block[0], {{0, 0}, {0, 2700}, {-12000, 2700}, {-12000, 0}, {0, 0}}, 2, "outline");
    ExpectLine(block[1],
               {{0, 300}, {-12000, 300}, {-12000, 600}, {-9000, 600}, {-9000, 0}, {-6000, 0}, {-6000, 600},
                {-3000, 600}, {-3000, 0}},
               1, "grid");
    ExpectLine(block[2], {{0, 600}, {-12000, 600}, {-12000, 900}, {0, 900}}, 2, "title rule");

    const std::vector<Drawn> texts = OfKind(block, "text");
    const std::vector<std::string> labels = {"NORTH SHELF", "DATE",   "01/02/2024", "AREA",       "GULF MEXICO",
                                             "STATE/NATION", "U.S.A.", "MAP NUMBER", "001"};
    ASSERT_EQ(texts.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(texts[i].record.label, labels[i]) << i;
    EXPECT_NEAR(texts[0].record.points[0].GetX(), kTitleX0 - 6000, 1e-6);
    EXPECT_NEAR(texts[0].record.points[0].GetY(), kTitleY0 + 1800, 1e-6);
    EXPECT_NEAR(texts[0].record.height, 600, 1e-3);
    const double columns[] = {-10500, -7500, -4500, -1500};
    for (size_t c = 0; c < 4; ++c) {
        const Drawn& label = texts[1 + 2 * c];
        const Drawn& value = texts[2 + 2 * c];
        EXPECT_NEAR(label.record.points[0].GetX(), kTitleX0 + columns[c], 1e-6) << c;
        EXPECT_NEAR(label.record.points[0].GetY(), kTitleY0 + 450, 1e-6) << c;
        EXPECT_NEAR(value.record.points[0].GetY(), kTitleY0 + 150, 1e-6) << c;
        EXPECT_NEAR(value.record.height, 200, 1e-3) << c;
    }
    EXPECT_EQ(f.m.Of(C_CULT_FB_TITLEBLK_TEXT, "group", L_FINAL_BORDER)[0].record.id, "TITLE_BLOCK_DETAIL");
}

TEST(BuiltInTitleBlock, APresentLineTakesItsBandBelowTheTitle)
{
    TitleMap f;
    f.Set("PHONE", "555-0100");
    f.frame.AddTitleBlock(&f.m.para);
    const std::vector<Drawn> block = f.Block();
    // H grows by the phone's 0.15 + 0.15 inch to 1.65 inches = 3300 ft.
    EXPECT_NEAR(block[0].record.points[1].GetY(), kTitleY0 + 3300, 1e-6);
    const std::vector<Drawn> texts = OfKind(block, "text");
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[1].record.label, "555-0100");
    EXPECT_NEAR(texts[1].record.points[0].GetY(), kTitleY0 + 1050, 1e-6);
    EXPECT_NEAR(texts[1].record.height, 300, 1e-3);
}

TEST(BuiltInTitleBlock, CompanyNameAndPhoneComeFromTheInstallation)
{
    ASSERT_TRUE(kvreg::SetValue(kKey, "COMPANY_NAME", "GULF SURVEYS LTD"));
    ASSERT_TRUE(kvreg::SetValue(kKey, "COMPANY_PHONE", "(504) 555-0100"));
    TitleMap installed;
    kvreg::DeleteValue(kKey, "COMPANY_NAME");
    kvreg::DeleteValue(kKey, "COMPANY_PHONE");
    installed.frame.AddTitleBlock(&installed.m.para);
    const std::vector<Drawn> texts = OfKind(installed.Block(), "text");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].record.label, "GULF SURVEYS LTD");
    EXPECT_EQ(texts[2].record.label, "(504) 555-0100");

    TitleMap plain; // nothing installed: both lines empty, and left out
    plain.frame.AddTitleBlock(&plain.m.para);
    EXPECT_EQ(OfKind(plain.Block(), "text").size(), 9u);
}

TEST(BuiltInTitleBlock, LineWidthsJustificationAndSwitch)
{
    const struct
    {
        int width;
        int outline, grid;
    } widths[] = {{2, 3, 2}, {5, 5, 5}, {0, 1, 0}};
    for (const auto& w : widths) {
        TitleMap f;
        f.m.settings.SetInteger(f.Key("TITLE_BLOCK_DETAIL\\TD_LINE_WIDTH"), w.width);
        f.Set("HORIZONTAL_JUST", "left");
        f.frame.AddTitleBlock(&f.m.para);
        const std::vector<Drawn> block = f.Block();
        EXPECT_EQ(block[0].record.width, w.outline) << w.width;
        EXPECT_EQ(block[1].record.width, w.grid) << w.width;
        EXPECT_EQ(block[2].record.width, w.outline) << w.width;
        EXPECT_EQ(OfKind(block, "text")[0].record.horzJust, 'r'); // "left" is not "LEFT"
    }
    TitleMap off;
    off.m.settings.SetBoolean(off.Key("TITLE_BLOCK_DETAIL\\CLB_ITEM_CHECK_STATUS"), false);
    off.frame.AddTitleBlock(&off.m.para);
    EXPECT_TRUE(off.m.Of(C_CULT_FB_TITLEBLK_TEXT, "", L_FINAL_BORDER).empty());
}

TEST(TemplateTitleBlock, TextsOfTheSymbolAreReplacedByPosition)
{
    LoadTemplate();
    TitleMap f;
    ChooseTemplate(f, {"701"});
    f.Set("TB_TEXT01", "EUGENE ISLAND");
    f.Set("TEXT01_TS", 0.25);
    f.Set("TB_TEXT02", "GULF SURVEYS");
    f.Set("TEXT02_TS", 0.0);
    f.frame.AddTitleBlockTemplate(&f.m.para);
    const std::vector<Drawn> block = f.Block();
    ASSERT_EQ(block.size(), 5u);
    EXPECT_EQ(block[0].record.kind, "symbol");
    EXPECT_EQ(block[0].record.symbol, 701);
    EXPECT_NEAR(block[0].record.height, 0.5, 1e-12); // factor 1 at 2000 ft per inch
    const std::vector<Drawn> texts = OfKind(block, "text");
    ASSERT_EQ(texts.size(), 4u);
    // A height of 0.25 inch whatever the factor; 0 keeps the template's own
    // 480 units at the symbol's scale; a missing key keeps the last label.
    EXPECT_EQ(texts[0].record.label, "EUGENE ISLAND");
    EXPECT_NEAR(texts[0].record.height, 500, 1e-3);
    EXPECT_EQ(texts[1].record.label, "GULF SURVEYS");
    EXPECT_NEAR(texts[1].record.height, 240, 1e-3);
    EXPECT_EQ(texts[2].record.label, "GULF SURVEYS");
    EXPECT_NEAR(texts[2].record.height, 200, 1e-3);
    // The anchor: the block point plus the member's anchor at the scale.
    EXPECT_NEAR(texts[1].record.points[0].GetX(), kTitleX0 + 0.5 * 12000, 1e-6);
    EXPECT_NEAR(texts[1].record.points[0].GetY(), kTitleY0 + 0.5 * 4200, 1e-6);
    EXPECT_EQ(texts[1].record.horzJust, 'c');
    EXPECT_EQ(texts[1].record.vertJust, 'o');
}

TEST(TemplateTitleBlock, TheScaleFactorSizesTheTemplatesOwnHeights)
{
    LoadTemplate();
    TitleMap f;
    ChooseTemplate(f, {"701"});
    f.Set("SCALE_FACTOR", 2.0);
    f.frame.AddTitleBlockTemplate(&f.m.para);
    const std::vector<Drawn> texts = OfKind(f.Block(), "text");
    ASSERT_EQ(texts.size(), 4u);
    // 2000 x 2 x 0.00025 = 1: the template's own 640 units.
    EXPECT_NEAR(texts[0].record.height, 640, 1e-3);
}

TEST(TemplateTitleBlock, ThePropertiesOfAPositionFromFifteenOnStayAsTheyWere)
{
    TitleMap f;
    f.Set("TB_TEXT15", "LAST");
    f.Set("TEXT15_TS", 0.1);
    CKvDispText text;
    text.SetVertHeight(400);
    std::string label = "before";
    double height = 7.0;
    f.frame.GetExternalTBProp(&text, 15, label, height);
    EXPECT_EQ(label, "before");
    EXPECT_EQ(height, 7.0);
    f.frame.GetExternalTBProp(&text, 14, label, height);
    EXPECT_EQ(label, "LAST");
    EXPECT_NEAR(height, 200, 1e-9);
}

TEST(TemplateTitleBlock, TheFirstEntryOfTheNameIsUsedAndAnUnknownNameAddsNothing)
{
    LoadTemplate();
    TitleMap first;
    ChooseTemplate(first, {"701", "702"});
    first.frame.AddTitleBlockTemplate(&first.m.para);
    EXPECT_EQ(first.m.Of(C_CULT_FB_TITLEBLK_TEXT, "group", L_FINAL_BORDER).size(), 1u);

    // 702 is no symbol of the table: nothing is added.
    TitleMap undefined;
    ChooseTemplate(undefined, {"702", "701"});
    undefined.frame.AddTitleBlockTemplate(&undefined.m.para);
    EXPECT_TRUE(undefined.m.Of(C_CULT_FB_TITLEBLK_TEXT, "", L_FINAL_BORDER).empty());

    TitleMap unknown;
    ChooseTemplate(unknown, {"701"});
    unknown.m.settings.SetString(unknown.Key("TITLE_BLOCK_TEMPLATE"), "Another");
    unknown.frame.AddTitleBlockTemplate(&unknown.m.para);
    EXPECT_TRUE(unknown.m.Of(C_CULT_FB_TITLEBLK_TEXT, "", L_FINAL_BORDER).empty());
}

TEST(GraphicFiles, EachEntryOnIsOneSymbolTurnedAboutTheMapCentre)
{
    LoadTemplate();
    // A map bounded by latitude: the frame turns by the centre angle.
    TestMap m;
    frametest::LLMap(m, 28.5, -92.5, 29.5, -91.5, 24000);
    frametest::WriteDefaults(m, L_FINAL_BORDER);
    TitleFrame frame;
    frame.SetDataPara(&m.para);
    frame.SetLatLonBounds();
    const std::string files = m.Key("GRAPH_FILE_DETAIL\\");
    m.settings.SetVecString(files + "SUB_DIR_VEC", {"601", "600"});
    m.settings.SetBoolean(files + "601\\CLB_ITEM_CHECK_STATUS", false);
    const std::string e = files + "600\\";
    m.settings.SetBoolean(e + "CLB_ITEM_CHECK_STATUS", true);
    m.settings.SetInteger(e + "TD_LINE_COLOR", 3);
    m.settings.SetInteger(e + "TD_TEXT_COLOR", 4);
    m.settings.SetInteger(e + "TD_FILL_COLOR", 5);
    m.settings.SetBoolean(e + "USE_ORIG_COLOR", false);
    m.settings.SetDouble(e + "SCALE_FACTOR", 1.5);
    m.settings.SetString(e + "OFFSET_FROM", "UPPER_LEFT(MAP)");
    m.settings.SetDouble(e + "XOFFSET", 1.0);
    m.settings.SetDouble(e + "YOFFSET", -1.0);
    frame.AddGraphicFile(&m.para);
    const std::vector<Drawn> symbols = m.Of(C_CULT_FB_GRAFILE_TEXT, "symbol", L_FINAL_BORDER);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].record.symbol, 600);
    EXPECT_EQ(symbols[0].record.id, "GRAPH_FILE_DETAIL600");
    EXPECT_EQ(symbols[0].record.colour, 3);
    EXPECT_NEAR(symbols[0].record.height, 24000 * 1.5 * 0.00025, 1e-12);

    const double angle = m.bounds.GetMapCenterAngle();
    CKvDispPoint expected = frame.GetOffsetPtLoc(&m.para, "UPPER_LEFT(MAP)", 1.0, -1.0);
    CKvUtilGeo::RotatePoint(expected, frame.GetOffsetPtLoc(&m.para, "CENTER(MAP)", 0, 0), angle);
    EXPECT_NEAR(symbols[0].record.points[0].GetX(), expected.GetX(), 1e-6);
    EXPECT_NEAR(symbols[0].record.points[0].GetY(), expected.GetY(), 1e-6);
    EXPECT_NEAR(symbols[0].record.degree, angle, 1e-12);
}
