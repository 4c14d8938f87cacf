// The legends of the final border: the width and box of a legend, the grid
// of its entries down columns or along rows, the entry texts with or
// without their counts, the symbol and line samples, and the colour rule of
// the first legend in the list.
//
// LegendFrame map of finalborder_test.cpp at 2000 feet per inch; the legends of
// the layer defaults (WELL_LEGEND first, LEASE_LEGEND second, all off).
#include "frame_testutil.h"

#include "KvDbFinalBorderItem.h"

using frametest::Members;
using frametest::OfKind;
using itemtest::Drawn;
using itemtest::TestMap;

namespace {

class LegendFrame : public CKvDbFinalBorderItem
{
public:
    using CKvDbFinalBorderItem::AddLegend;
    using CKvDbFinalBorderItem::GetLegendBoundaryBox;
    using CKvDbFinalBorderItem::GetLegendWidth;
    using CKvDbFinalBorderItem::GetOffsetPtLoc;
    using CKvDbFinalBorderItem::GetRidOfCountFromLegend;
};

struct Entry
{
    const char* text;
    bool on;
    int symbol;
    int symbolColour;
    int colour;
};

struct LegendMap : frametest::FrameMap<LegendFrame>
{
    std::string Prefix(const std::string& legend) const { return m.Key("LEGEND_DETAIL\\" + legend); }
    // Switches the legend on with the entries (keys E1, E2 ...), its corner
    // at UPPER_LEFT(MAP), text height 0.1 inch = 200 ft.
    void Legend(const std::string& legend, const std::vector<Entry>& entries)
    {
        const std::string p = Prefix(legend) + "\\";
        m.settings.SetBoolean(p + "CLB_ITEM_CHECK_STATUS", true);
        m.settings.SetString(p + "OFFSET_FROM", "UPPER_LEFT(MAP)");
        m.settings.SetDouble(p + "XOFFSET", 0.0);
        m.settings.SetDouble(p + "YOFFSET", 0.0);
        m.settings.SetDouble(p + "LEGEND_TEXT_HT", 0.1);
        std::vector<std::string> keys;
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string key = "E" + std::to_string(i + 1);
            keys.push_back(key);
            const std::string e = p + key + "\\";
            m.settings.SetString(e + "CLBITEM_DESC", entries[i].text);
            m.settings.SetBoolean(e + "CLB_ITEM_CHECK_STATUS", entries[i].on);
            m.settings.SetInteger(e + "SYMBOL_NUMBER", entries[i].symbol);
            m.settings.SetInteger(e + "SYMBOL_COLOR", entries[i].symbolColour);
            m.settings.SetInteger(e + "COLOR", entries[i].colour);
        }
        m.settings.SetVecString(p + "SUB_DIR_VEC", keys);
    }
    void Set(const std::string& legend, const std::string& word, const std::string& value)
    {
        m.settings.SetString(Prefix(legend) + "\\" + word, value);
    }
    void Set(const std::string& legend, const std::string& word, bool value)
    {
        m.settings.SetBoolean(Prefix(legend) + "\\" + word, value);
    }
    std::vector<CKvDispPoint> Box(const std::string& legend)
    {
        std::vector<CKvDispPoint> box;
        frame.GetLegendBoundaryBox(box, &m.para, Prefix(legend), CKvDispPoint(0, 0, 0, true));
        return box;
    }
    std::vector<Drawn> Drawn_() { return Members(m, C_CULT_FB_LEGEND_TEXT, L_FINAL_BORDER); }
};

std::vector<Entry> Entries(int n)
{
    static const char* names[] = {"A (1)", "B (2)", "C (3)", "D (4)", "E (5)", "F (6)", "G (7)"};
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back({names[i], true, 0, 1, 2});
    return entries;
}

// Width and height of a box hanging from (0, 0).
std::pair<double, double> Size(const std::vector<CKvDispPoint>& box)
{
    return {box[2].GetX() - box[0].GetX(), box[0].GetY() - box[2].GetY()};
}

} // namespace

TEST(Legend, WidthFollowsTheLongestEntryShown)
{
    LegendMap f;
    f.Legend("PIPE_LEGEND", {{"ABCDEFGHI", true, 0, 0, 0}, {"A MUCH LONGER ENTRY TEXT", false, 0, 0, 0}});
    // (9 + 3) x 0.1 x 0.75
    EXPECT_NEAR(f.frame.GetLegendWidth(&f.m.para, f.Prefix("PIPE_LEGEND")), 0.9, 1e-12);
    f.Legend("PIPE_LEGEND", {});
    EXPECT_NEAR(f.frame.GetLegendWidth(&f.m.para, f.Prefix("PIPE_LEGEND")), 0.3, 1e-12); // at least 1
}

TEST(Legend, TheGridRunsDownColumnsOrAlongRowsOfTheConstrainedSize)
{
    // 7 entries "A (1)".. of 5 characters: w = 0.6 inch = 1200 ft; a cell
    // is 2 x 0.1 inch = 400 ft high.
    const struct
    {
        int entries;
        const char* size;
        bool byColumn;
        double width, height;          // of the box, feet
        std::vector<double> x, y;      // of the entries' cells (upper-left)
    } cases[] = {
        {7, "3", true, 3 * 1200, 3 * 400, {0, 0, 0, 1200, 1200, 1200, 2400}, {0, -400, -800, 0, -400, -800, 0}},
        {7, "3", false, 3 * 1200, 3 * 400, {0, 1200, 2400, 0, 1200, 2400, 0}, {0, 0, 0, -400, -400, -400, -800}},
        {2, "5", true, 1200, 2 * 400, {0, 0}, {0, -400}},
        {2, "5", false, 2 * 1200, 400, {0, 1200}, {0, 0}},
        // A size below 1 sets no limit: one column or row.
        {3, "0", true, 1200, 3 * 400, {0, 0, 0}, {0, -400, -800}},
        {3, "", false, 3 * 1200, 400, {0, 1200, 2400}, {0, 0, 0}},
        {3, "-2", true, 1200, 3 * 400, {0, 0, 0}, {0, -400, -800}},
    };
    for (const auto& c : cases) {
        LegendMap f;
        f.Legend("PIPE_LEGEND", Entries(c.entries));
        f.Set("PIPE_LEGEND", "CONSTRAIN_SIZE", std::string(c.size));
        f.Set("PIPE_LEGEND", "CONSTRAIN_ROW", c.byColumn);
        const std::string what = std::to_string(c.entries) + " by " + c.size + (c.byColumn ? " down" : " across");
        const auto [w, h] = Size(f.Box("PIPE_LEGEND"));
        EXPECT_NEAR(w, c.width, 1e-6) << what;
        EXPECT_NEAR(h, c.height, 1e-6) << what;

        f.frame.AddLegend(&f.m.para);
        const std::vector<Drawn> texts = OfKind(f.Drawn_(), "text");
        ASSERT_EQ(texts.size(), static_cast<size_t>(c.entries)) << what;
        // Texts 3 text heights (600 ft) and 0.05 inch (100 ft) right of the
        // cell, half a cell (200 ft) down, from UPPER_LEFT(MAP).
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_NEAR(texts[i].record.points[0].GetX(), 1800000 + c.x[i] + 700, 1e-6) << what << " " << i;
            EXPECT_NEAR(texts[i].record.points[0].GetY(), 160000 + c.y[i] - 200, 1e-6) << what << " " << i;
        }
    }
}

TEST(Legend, AnEmptyLegendCollapsesOntoItsCorner)
{
    LegendMap f;
    f.Legend("PIPE_LEGEND", {{"OFF (1)", false, 0, 0, 0}});
    const auto [w, h] = Size(f.Box("PIPE_LEGEND"));
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);
    f.Set("PIPE_LEGEND", "SHOW_BOUND", true);
    f.frame.AddLegend(&f.m.para);
    EXPECT_EQ(f.m.Of(C_CULT_FB_LEGEND_TEXT, "group", L_FINAL_BORDER).size(), 1u);
}

TEST(Legend, CountsAreKeptOrCutAndTheTitleStemFillsBareCounts)
{
    const std::vector<Entry> entries = {{"OIL (12)", true, 0, 0, 0}, {"(7)", true, 0, 0, 0},
                                        {"GAS", true, 0, 0, 0}};
    const struct
    {
        const char* legend;
        bool keepCounts;
        std::vector<std::string> labels;
    } cases[] = {
        {"PIPE_LEGEND", false, {"OIL ", "Pipe", "GAS"}},
        {"PIPE_LEGEND", true, {"OIL (12)", "Pipe(7)", "GAS"}},
        {"WELL_LEGEND", false, {"OIL (12)", "(7)", "GAS"}},
        {"WELL_LEGEND", true, {"OIL (12)", "(7)", "GAS"}},
    };
    for (const auto& c : cases) {
        LegendMap f;
        f.Legend(c.legend, entries);
        f.Set(c.legend, "DISPLAY_COUNT", c.keepCounts);
        f.frame.AddLegend(&f.m.para);
        std::vector<std::string> labels;
        for (const Drawn& d : OfKind(f.Drawn_(), "text"))
            labels.push_back(d.record.label);
        EXPECT_EQ(labels, c.labels) << c.legend << " " << c.keepCounts;
    }
    LegendFrame frame;
    const std::pair<std::string, std::string> cuts[] = {
        {"OIL (12)", "OIL "}, {"A (1) (2)", "A (1) "}, {"(3)", ""}, {"NO COUNT", "NO COUNT"}};
    for (const auto& [text, cut] : cuts) {
        std::string t = text;
        frame.GetRidOfCountFromLegend(t);
        EXPECT_EQ(t, cut) << text;
    }
}

TEST(Legend, SamplesAndTheColourRuleOfTheFirstLegend)
{
    // Symbol 51 of the standard files; the lease legend is the second of
    // the list, the well legend the first.
    const std::vector<Entry> entries = {{"SYM (1)", true, 51, 3, 4}, {"LINE (2)", true, 0, 5, 6}};
    LegendMap f;
    f.Legend("WELL_LEGEND", entries);
    f.Legend("LEASE_LEGEND", entries);
    f.Set("LEASE_LEGEND", "OFFSET_FROM", std::string("LOWER_LEFT(MAP)"));
    f.frame.AddLegend(&f.m.para);
    // The display map draws the groups in its own order: look them up by id.
    auto byId = [](const std::vector<Drawn>& drawn, const std::string& id) {
        for (const Drawn& d : drawn)
            if (d.record.id == id)
                return d;
        ADD_FAILURE() << "no " << id;
        return Drawn{};
    };
    const std::vector<Drawn> groups = f.m.Of(C_CULT_FB_LEGEND_TEXT, "group", L_FINAL_BORDER);
    ASSERT_EQ(groups.size(), 2u);
    byId(groups, "LEGEND_DETAIL0");
    byId(groups, "LEGEND_DETAIL1");

    const std::vector<Drawn> symbols = OfKind(f.Drawn_(), "symbol");
    ASSERT_EQ(symbols.size(), 2u);
    // The first legend: colour SYMBOL_COLOR at the scale of the text height.
    const Drawn first = byId(symbols, "WELL_LEGEND#####SYM (1)");
    EXPECT_EQ(first.record.colour, 3);
    EXPECT_NEAR(first.record.height, 200 * 0.0025, 1e-12);
    // Later legends: outline COLOR (SYMBOL_COLOR fills), half as large again.
    const Drawn later = byId(symbols, "LEASE_LEGEND#####SYM (1)");
    EXPECT_EQ(later.record.colour, 4);
    EXPECT_NEAR(later.record.height, 200 * 0.0025 * 1.5, 1e-12);
    // The symbol one text height into its cell.
    EXPECT_NEAR(first.record.points[0].GetX(), 1800000 + 200, 1e-6);
    EXPECT_NEAR(first.record.points[0].GetY(), 160000 - 200, 1e-6);

    // The line sample: half an inch back from the text point, width 3.
    const Drawn line = byId(OfKind(f.Drawn_(), "polyline"), "WELL_LEGEND");
    EXPECT_EQ(line.record.colour, 6);
    EXPECT_EQ(line.record.width, 3);
    ASSERT_EQ(line.record.points.size(), 2u);
    EXPECT_NEAR(line.record.points[0].GetX(), 1800000 + 600, 1e-6);
    EXPECT_NEAR(line.record.points[1].GetX(), 1800000 + 600 - 1000, 1e-6);
    EXPECT_NEAR(line.record.points[0].GetY(), 160000 - 400 - 200, 1e-6);
}

TEST(Legend, RightAlignedEntriesEndBeforeTheirSamplesAndOffLegendsStillCount)
{
    LegendMap f;
    // WELL_LEGEND (position 0) off: the lease legend keeps position 1.
    f.Legend("LEASE_LEGEND", {{"ABCDEFGHI", true, 0, 0, 9}});
    f.Set("LEASE_LEGEND", "ALIGN_LEFT", false);
    f.Set("LEASE_LEGEND", "SHOW_BOUND", true);
    f.Set("LEASE_LEGEND", "SHOW_COLORFILL", true);
    f.frame.AddLegend(&f.m.para);
    const std::vector<Drawn> groups = f.m.Of(C_CULT_FB_LEGEND_TEXT, "group", L_FINAL_BORDER);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].record.id, "LEGEND_DETAIL1");
    const std::vector<Drawn> members = f.Drawn_();
    ASSERT_EQ(members.size(), 4u);
    // Outline, fill, text, sample; w = 0.9 inch = 1800 ft.
    EXPECT_EQ(members[0].record.kind, "polyline");
    EXPECT_EQ(members[1].record.kind, "polygon");
    EXPECT_TRUE(members[1].record.fill);
    EXPECT_NEAR(members[0].record.points[2].GetX(), 1800000 + 1800, 1e-6);
    EXPECT_EQ(members[2].record.horzJust, 'r');
    EXPECT_NEAR(members[2].record.points[0].GetX(), 1800000 + 1800 - 600 + 100, 1e-6);
    EXPECT_NEAR(members[3].record.points[0].GetX(), 1800000 + 1800 - 600 + 400, 1e-6);
    EXPECT_NEAR(members[3].record.points[1].GetX(), 1800000 + 1800 - 600 + 200, 1e-6);
    EXPECT_EQ(members[3].record.colour, 9);
}
