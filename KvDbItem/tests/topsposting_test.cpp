// Posting formation tops: the letter "T" alone, lists of tops and bases in a
// column under the well's labels or along the well path, the type filter,
// the depth texts, the first-top label and the placeholder.
#include "dbitem_env.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWTopsItem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

// A map of 1:1000: one paper inch is 1000 feet, a grid step of 0.1 inch 100.
struct TopsMap : TestMap
{
    TopsMap()
    {
        bounds.SetScale(1000);
        settings.SetBoolean(Key("TOP_DISPLAY"), true);
        settings.SetBoolean(Key("TOP_POSTGEO"), true);
        settings.SetBoolean(Key("TOP_POSTNAME"), true);
        settings.SetInteger(Key("TOP_PLOTTOPS"), 1);
        settings.SetInteger(Key("TOP_TEXTANNOTE"), 1);
        settings.SetString(Key("TOP_TEXTHT"), "0.08 inch");
        settings.SetDouble(Key("TEX_GRIDSIZE"), 0.1);
        settings.SetVecString(Key("MUL_WELLTOP\\USET_LIST"), {"USET#1"});
        settings.SetInteger(Key("MUL_WELLTOP\\USET#1\\COLOR"), 5);
        settings.SetInteger(Key("MUL_WELLTOP\\USET#1\\LINE_WIDTH"), 2);
    }
    // Labels of culture 233 with the y of their anchors, top to bottom.
    std::vector<std::pair<double, std::string>> Column()
    {
        std::vector<std::pair<double, std::string>> lines;
        for (const Drawn& d : Of(C_CULT_WELL_TOP_TEXT, "text"))
            lines.emplace_back(std::round(d.record.points[0].GetY() * 1000) / 1000, d.record.label);
        std::sort(lines.rbegin(), lines.rend());
        return lines;
    }
};

constexpr double kTopsBottomX = 1000, kTopsBottomY = 2000;

std::unique_ptr<CKvDbWTopsItem> PostedTops()
{
    auto t = std::make_unique<CKvDbWTopsItem>();
    t->SetItemID("W1");
    t->SetIndex(0);
    t->SetBottomPointXY(CKvDispPoint(kTopsBottomX, kTopsBottomY, 0, true));
    return t;
}

void Top(CKvDbWTopsItem& t, const std::string& name, const std::string& type, double md, double tvd)
{
    t.AddName(name);
    t.AddType(type);
    t.AddEcozone("E" + name);
    t.AddTopMD(md);
    t.AddTopTVD(tvd);
    t.AddTopTime(1.5);
    t.AddBaseMD(md + 50);
    t.AddBaseTVD(tvd + 50);
    t.AddBaseTime(1.6);
}

// The well's own labels all at `steps` grid steps above the bottom hole.
void WellLabelsAt(TestMap& m, double steps)
{
    for (const char* label : {"WELL_NUMBER", "MEASURED_DEPTH", "TRUE_VERT_DEPTH", "API_NUMBER", "WELL_NAME"})
        m.settings.SetDouble(m.Key(std::string(label) + "\\TEX_VOFFSET"), steps);
}

} // namespace

TEST(TopsPosting, WithoutTheListsOnlyTheLetterIsPosted)
{
    TopsMap m;
    m.settings.SetBoolean(m.Key("TOP_DISPLAY"), false);
    m.settings.SetBoolean(m.Key("TOP_INDICATION"), true);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"FIRST_TOP_NAME"});
    std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
    Top(*t, "SAND1", "GEO", 1000, 1000);
    t->BuildItem(&m.para);
    EXPECT_TRUE(m.Of(C_CULT_WELL_TOP_TEXT, "text").empty());
    const std::vector<Drawn> letter = m.Of(C_CULT_WELL_TOP_INDICT, "text");
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_EQ(letter[0].record.label, "T");
    EXPECT_EQ(letter[0].record.horzJust, 'r');
    EXPECT_EQ(letter[0].record.colour, 5);
    EXPECT_EQ(m.Of(-64).size(), 1u); // the placeholder
}

TEST(TopsPosting, AColumnOfTopsAndBasesUnderTheWellsLabels)
{
    TopsMap m;
    m.settings.SetBoolean(m.Key("TOP_POSTDEPTHTOP"), true);
    m.settings.SetBoolean(m.Key("TOP_POSTDEPTHBASE"), true);
    m.settings.SetBoolean(m.Key("TOP_POSTECO"), true);
    WellLabelsAt(m, 1); // 0.1 inch above the anchor
    std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
    Top(*t, "A", "GEO", 1000, 1000);
    Top(*t, "B", "GEO", 2000, 2000);
    t->BuildItem(&m.para);
    EXPECT_EQ(m.Column(), (std::vector<std::pair<double, std::string>>{
                              {kTopsBottomY - 100, " A  EA "},
                              {kTopsBottomY - 200, ""}, // bases show neither name nor ecozone
                              {kTopsBottomY - 300, " B  EB "},
                              {kTopsBottomY - 400, ""},
                          }));
    for (const Drawn& d : m.Of(C_CULT_WELL_TOP_TEXT, "text")) {
        EXPECT_EQ(d.record.points[0].GetX(), kTopsBottomX);
        EXPECT_NEAR(d.record.height, 80.0, 1e-3);
        EXPECT_EQ(d.record.width, 2);
        EXPECT_EQ(d.record.degree, 0.0); // a column is not turned
    }
}

TEST(TopsPosting, TheColumnStartsUnderTheLowestLabelAtTheFirstTopPosted)
{
    TopsMap m;
    WellLabelsAt(m, -0.5); // neither tops nor bases chosen: the tops
    m.settings.SetDouble(m.Key("API_NUMBER\\TEX_VOFFSET"), -1); // the lowest
    m.settings.SetInteger(m.Key("TOP_PLOTTOPS"), 2);
    m.settings.SetBoolean(m.Key("TOP_POSTDEPTH"), true); // no depth in a column without depths
    std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
    Top(*t, "FAULT", "FLT", 500, 500); // faults are off
    Top(*t, "A", "GEO", 1000, 1000);
    Top(*t, "X", "XXX", 1500, 1500); // never posted
    Top(*t, "B", "GEO", 2000, 2000);
    t->BuildItem(&m.para);
    EXPECT_EQ(m.Column(), (std::vector<std::pair<double, std::string>>{
                              {kTopsBottomY - 100 - 100, " A "},
                              {kTopsBottomY - 300, " B "},
                          }));
}

TEST(TopsPosting, AlongThePathAtTheirSubSeaDepths)
{
    TopsMap m;
    m.settings.SetInteger(m.Key("TOP_PLOTTOPS"), 0);
    m.settings.SetInteger(m.Key("TOP_DEPTHTYPE"), 1);
    m.settings.SetBoolean(m.Key("TOP_PLOTNET"), true);
    m.settings.SetBoolean(m.Key("TOP_POSTDEPTH"), true);
    m.settings.SetBoolean(m.Key("TOP_POSTTIME"), true);
    // A survey due east of the surface (0, 0): sub-sea -80 to 1920.
    CKvDbDirectionalItem survey{CKvDispPoint(), CKvDispPoint()};
    survey.SetAPINum("177074000100");
    survey.SetSurfacePointXY(CKvDispPoint(0, 0, 0, true));
    survey.SetDE(80);
    survey.AddPoint(0, 0, true);
    survey.AddPoint(2000, 0, true);
    for (double tvd : {0.0, 2000.0}) {
        survey.AddTVD(tvd);
        survey.AddSubSea(tvd - 80);
    }
    survey.SetDataPara(&m.para);
    std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
    t->SetDE(80);
    t->SetDirItem(&survey);
    Top(*t, "A", "GEO", 980, 980);
    t->BuildItem(&m.para);
    std::map<std::string, Drawn> texts;
    for (const Drawn& d : m.Of(C_CULT_WELL_TOP_TEXT, "text"))
        texts[d.record.label] = d;
    ASSERT_EQ(texts.size(), 3u);
    // At sub-sea 900: 980 / 2000 of the way east.
    for (const auto& [label, d] : texts) {
        EXPECT_NEAR(d.record.points[0].GetX(), 980.0, 1e-6) << label;
        EXPECT_NEAR(d.record.points[0].GetZ(), -980.0, 1e-9) << label;
        EXPECT_NEAR(d.record.degree, 90.0, 1e-3) << label; // the path's direction
    }
    ASSERT_TRUE(texts.count("-"));
    ASSERT_TRUE(texts.count(" -900.0 "));
    EXPECT_EQ(texts[" -900.0 "].record.horzJust, 'r'); // opposite the label's side
    ASSERT_TRUE(texts.count(" A  1.5 "));
    EXPECT_EQ(texts[" A  1.5 "].record.horzJust, 'l');
}

TEST(TopsPosting, TheLetterSitsHalfAStepAboveTheVelocityLetter)
{
    const struct
    {
        double steps, y;
    } cases[] = {{0, 50}, {-1, -50 - 20}, {2, 250}};
    for (const auto& c : cases) {
        TopsMap m;
        m.settings.SetBoolean(m.Key("TOP_DISPLAY"), false);
        m.settings.SetBoolean(m.Key("TOP_INDICATION"), true);
        m.settings.SetDouble(m.Key("TEX_SYMBOLDISTANCE"), 0.02);
        m.settings.SetDouble(m.Key("LETTER_'V'_FOR_VEL.\\TEX_VOFFSET"), c.steps);
        std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
        t->BuildItem(&m.para);
        const std::vector<Drawn> letter = m.Of(C_CULT_WELL_TOP_INDICT, "text");
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_NEAR(letter[0].record.points[0].GetY(), kTopsBottomY + c.y, 1e-9) << c.steps;
    }
}

TEST(TopsPosting, TheFirstTopsNameBesideTheBottomHole)
{
    const struct
    {
        bool preview;
        const char *h, *v;
        std::string label;
        char horz, vert;
    } cases[] = {
        {false, "left", "above", "SHALLOW", 'l', 'b'},
        {true, "CENTER", "ON", "FIRST TOP NAME", 'c', 'o'},
    };
    for (const auto& c : cases) {
        TopsMap m;
        m.para.SetPreviewMap(c.preview);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"WELL_NAME", "FIRST_TOP_NAME"});
        m.settings.SetBoolean(m.Key("TOP_POSTGEO"), false); // no list, the label still
        m.settings.SetString(m.Key("FIRST_TOP_NAME\\TEX_HJUST"), c.h);
        m.settings.SetString(m.Key("FIRST_TOP_NAME\\TEX_VJUST"), c.v);
        m.settings.SetDouble(m.Key("FIRST_TOP_NAME\\TEX_HOFFSET"), 2);
        m.settings.SetDouble(m.Key("FIRST_TOP_NAME\\TEX_TEXTHT"), 0.1);
        std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
        Top(*t, "SHALLOW", "FLT", 500, 500);
        Top(*t, "DEEP", "GEO", 900, 900);
        t->BuildItem(&m.para);
        const std::vector<Drawn> texts = m.Of(C_CULT_WELL_TOP_TEXT, "text");
        ASSERT_EQ(texts.size(), 1u) << c.preview;
        EXPECT_EQ(texts[0].record.label, c.label);
        EXPECT_EQ(texts[0].record.horzJust, c.horz);
        EXPECT_EQ(texts[0].record.vertJust, c.vert);
        const double inch = c.preview ? 4000 : 1000; // a preview draws at its own scale
        EXPECT_NEAR(texts[0].record.points[0].GetX(), kTopsBottomX + 0.2 * inch, 1e-9);
        EXPECT_NEAR(texts[0].record.height, 0.1 * inch, 1e-3);
    }
}

TEST(TopsPosting, AWellOutsideTheMapPostsNothingAndNoPlaceholder)
{
    TopsMap m;
    m.SetClipBox(-10, -10, 10, 10);
    std::unique_ptr<CKvDbWTopsItem> t = PostedTops();
    Top(*t, "A", "GEO", 1000, 1000);
    t->BuildItem(&m.para);
    EXPECT_TRUE(m.Draw().empty());
}
