// The final border laid out again for a printed page, on the frame map of
// finalborder_test.cpp (zone 3, grid X 1,800,000 to 1,900,000 and Y 100,000
// to 160,000 at 2000 feet per inch: a sheet of 102,400 x 71,400 feet with
// the layer defaults).  The page measures items with a stand-in for the
// print context: a text's cell is 1/0.7 of its height and each character
// 0.6 of it wide, a symbol reaches 2000 of its units around its centre (the
// scale bar 8000 along it).  What the print lays out is read back from the
// display map and measured the same way.
#include "frame_testutil.h"

#include "KvDbFinalBorderItem.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"

#include <map>
#include <memory>
#include <regex>
#include <set>

using frametest::Members;
using frametest::OfKind;
using itemtest::Drawn;
using itemtest::TestMap;

namespace {

using Frame = CKvDbFinalBorderItem;
using PrintMap = frametest::FrameMap<Frame>;

constexpr double kCellPerHeight = 1.0 / 0.7;
constexpr double kWidthPerCharacter = 0.6;

// The stand-in page: map units / unitsPerInch from the map's lower-left
// corner (map X 1,700,000, Y 0).
struct FakePage
{
    double unitsPerInch;

    void Add(T_KV_PAGE_BOX& box, double x, double y) const
    {
        box.Add((x - 1700000.0) / unitsPerInch, y / unitsPerInch);
    }
    void Measure(const CKvDisplayItem& item, T_KV_PAGE_BOX& box, double& cell) const
    {
        if (const auto* group = dynamic_cast<const CKvDispGroup*>(&item)) {
            for (const CKvDisplayItem* member : const_cast<CKvDispGroup*>(group)->GetGroupList())
                Measure(*member, box, cell);
        } else if (const auto* line = dynamic_cast<const CKvDispPolyLine*>(&item)) {
            for (const CKvDispPoint& p : line->GetVertices())
                Add(box, p.GetX(), p.GetY());
        } else if (const auto* text = dynamic_cast<const CKvDispText*>(&item)) {
            const double h = text->GetVertHeight();
            const double width = kWidthPerCharacter * h * static_cast<double>(text->GetLabel().size());
            const double x = text->GetHorzJustify() == 'l'   ? text->GetPoint().GetX()
                             : text->GetHorzJustify() == 'r' ? text->GetPoint().GetX() - width
                                                             : text->GetPoint().GetX() - width / 2.0;
            const double baseline = text->GetPoint().GetY() - 0.625 * h;
            Add(box, x, baseline - 0.25 * h * kCellPerHeight);
            Add(box, x + width, baseline + 0.75 * h * kCellPerHeight);
            const double inches = h * kCellPerHeight / unitsPerInch;
            if (cell == 0.0 || inches < cell)
                cell = inches;
        } else if (const auto* symbol = dynamic_cast<const CKvDispSymbols*>(&item)) {
            const double along = (symbol->GetSymbolNum() == 25 ? 8000.0 : 2000.0) * symbol->GetScale();
            const double across = 2000.0 * symbol->GetScale();
            Add(box, symbol->GetCenter().GetX() - along, symbol->GetCenter().GetY() - across);
            Add(box, symbol->GetCenter().GetX() + along, symbol->GetCenter().GetY() + across);
        }
    }
    T_KV_PAGE_BOX operator()(CKvDisplayItem& item, double& cell) const
    {
        T_KV_PAGE_BOX box;
        cell = 0.0;
        Measure(item, box, cell);
        return box;
    }
};

T_KV_FRAME_PAGE Page(int printScale, double width, double height, double minimalCell)
{
    T_KV_FRAME_PAGE page;
    page.printScale = printScale;
    page.unitsPerInch = printScale;
    page.minimalCell = minimalCell;
    page.width = width;
    page.height = height;
    page.measure = FakePage{page.unitsPerInch};
    return page;
}

bool Apart(const T_KV_PAGE_BOX& a, const T_KV_PAGE_BOX& b)
{
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
}

bool Within(const T_KV_PAGE_BOX& inner, const T_KV_PAGE_BOX& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

// The boxes of what the map holds, culture by culture, on the stand-in page.
std::map<int, T_KV_PAGE_BOX> Elements(TestMap& m, double unitsPerInch, double* smallestCell = nullptr)
{
    const FakePage page{unitsPerInch};
    std::map<int, T_KV_PAGE_BOX> boxes;
    const std::vector<int> cultures = m.map.GetCultureList(L_FINAL_BORDER, 1, 0);
    for (unsigned id = CKvDispMap::FIRST_PICK_ID + 1; id < CKvDispMap::FIRST_PICK_ID + 200; ++id)
        for (int culture : cultures) {
            std::unique_ptr<CKvDisplayItem> item(
                m.map.GetItem(L_FINAL_BORDER, 1, 0, static_cast<KVCulture>(culture), id));
            if (!item)
                continue;
            double cell = 0.0;
            page.Measure(*item, boxes[culture], cell);
            if (smallestCell && cell > 0.0 && culture != C_CULT_FB_TRIMLINE_TEXT &&
                (*smallestCell == 0.0 || cell < *smallestCell))
                *smallestCell = cell;
        }
    return boxes;
}

// The elements keep clear of one another, of the map box and of the border
// lines (the title block's bottom row stands on the border line, its
// descent over it), and the sheet handed to the map fits the page.
void ExpectLaidOut(PrintMap& f, const T_KV_FRAME_PAGE& page)
{
    const double descent = 0.25 * kCellPerHeight * 0.1 * 2000 * f.frame.GetGrowth() / page.unitsPerInch;
    std::map<int, T_KV_PAGE_BOX> boxes = Elements(f.m, page.unitsPerInch);
    const T_KV_PAGE_BOX border = boxes[C_CULT_FB_BDRLINE_TEXT];
    T_KV_PAGE_BOX mapBox;
    FakePage{page.unitsPerInch}.Add(mapBox, 1800000, 100000);
    FakePage{page.unitsPerInch}.Add(mapBox, 1900000, 160000);
    // The scale element stands between the arrow's head and tail.
    const int elements[] = {C_CULT_FB_PROJ_TEXT, C_CULT_FB_SCALE_TEXT, C_CULT_FB_TITLEBLK_TEXT};
    for (int culture : elements) {
        ASSERT_TRUE(boxes[culture].valid) << culture;
        T_KV_PAGE_BOX inner = boxes[culture];
        if (culture == C_CULT_FB_TITLEBLK_TEXT)
            inner.bottom += descent;
        EXPECT_TRUE(Within(inner, border)) << culture;
        EXPECT_TRUE(Apart(boxes[culture], mapBox)) << culture;
    }
    EXPECT_TRUE(Within(boxes[C_CULT_FB_NORTHARW_TEXT], border));
    for (int a : elements) {
        for (int b : elements) {
            if (a < b) {
                EXPECT_TRUE(Apart(boxes[a], boxes[b])) << a << " and " << b;
            }
        }
    }
    CKvDispPoint ll, ur;
    f.m.map.GetMapBoundTemp(ll, ur);
    EXPECT_LE((ur.GetX() - ll.GetX()) / page.unitsPerInch, page.width + 1e-9);
    EXPECT_LE((ur.GetY() - ll.GetY()) / page.unitsPerInch, page.height + 1e-9);
    EXPECT_NEAR(ll.GetY(), (border.bottom - 0.1 * 2000 / page.unitsPerInch) * page.unitsPerInch, 1e-6)
        << "the sheet holds the moved border and its trim";
}

std::string Statement(TestMap& m)
{
    for (const Drawn& d : OfKind(Members(m, C_CULT_FB_SCALE_TEXT, L_FINAL_BORDER), "text"))
        if (d.record.label.rfind("SCALE", 0) == 0)
            return d.record.label;
    return std::string();
}

// The tick labels of the scale bar and their X positions, west to east.
std::vector<std::pair<double, std::string>> Ticks(TestMap& m)
{
    std::vector<std::pair<double, std::string>> ticks;
    for (const Drawn& d : OfKind(Members(m, C_CULT_FB_SCALE_TEXT, L_FINAL_BORDER), "text"))
        if (d.record.label.rfind("SCALE", 0) != 0)
            ticks.emplace_back(d.record.points[0].GetX(), d.record.label);
    return ticks;
}

} // namespace

// A letter-size room of 7.5 x 10 inches: the sheet (102,400 feet wide)
// fits its width at 13,654 feet to the inch, leaving 4.8 inches below it.
// The frame's smallest text (0.1 inch, a cell of 0.1 / 0.7 inch) would
// print 0.0209 inch high; the page wants 0.1: the elements grow together as
// far as they keep clear, and the text area grows to hold them.
TEST(FramePrint, ElementsGrowTogetherTowardTheSmallestCellAndKeepClear)
{
    PrintMap f;
    const T_KV_FRAME_PAGE page = Page(13654, 7.5, 10.0, 0.1);
    const double growth = f.frame.LayOutForPrint(&f.m.para, page);
    const double wanted = 0.1 / (0.1 * kCellPerHeight * 2000 / 13654.0);
    EXPECT_GT(growth, 2.0) << "the texts grow well beyond their shrunk size";
    EXPECT_LE(growth, wanted + 1e-9) << "never beyond the smallest cell wanted";
    EXPECT_GT(f.frame.GetTextAreaGrowth(), 0.0) << "the text area holds the grown elements";
    ExpectLaidOut(f, page);
    double smallest = 0.0;
    Elements(f.m, page.unitsPerInch, &smallest);
    // a text keeps its height as a float
    const double cell = 0.1 * kCellPerHeight * 2000 / 13654.0 * growth;
    EXPECT_NEAR(smallest, cell, cell * 2e-7);
    EXPECT_EQ(Statement(f.m), "SCALE : 1\" = 13654'");
}

// With the same room but no text cell asked for, and on a page that gives
// the text area no room beyond the sheet the settings lay out, the frame
// stays as the settings lay it out.
TEST(FramePrint, WithoutRoomOrAWantedCellTheFrameKeepsItsLayout)
{
    const struct
    {
        const char* what;
        double height;
        double minimalCell;
    } cases[] = {{"no cell wanted", 10.0, 0.0}, {"no room below", 71400.0 / 13654.0, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintMap screen;
        screen.frame.BuildItem(&screen.m.para);
        PrintMap f;
        const T_KV_FRAME_PAGE page = Page(13654, 7.5, c.height, c.minimalCell);
        f.frame.LayOutForPrint(&f.m.para, page);
        if (c.minimalCell == 0.0) {
            EXPECT_EQ(f.frame.GetGrowth(), 1.0);
            EXPECT_EQ(f.frame.GetTextAreaGrowth(), 0.0);
        } else {
            EXPECT_LT(f.frame.GetGrowth(), 2.0) << "the hanging scale has little room to grow down";
        }
        ExpectLaidOut(f, page);
        if (c.minimalCell == 0.0) {
            // every primitive as on the screen, the scale statement aside
            // (the build's hidden placeholder text, culture 0, is no part of
            // a print)
            std::vector<Drawn> a = screen.m.Draw(L_FINAL_BORDER), b = f.m.Draw(L_FINAL_BORDER);
            std::erase_if(a, [](const Drawn& d) { return d.record.culture == 0; });
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i].record.label.rfind("SCALE", 0) == 0)
                    continue;
                EXPECT_EQ(a[i].record.label, b[i].record.label) << i;
                ASSERT_EQ(a[i].record.points.size(), b[i].record.points.size()) << i;
                for (size_t k = 0; k < a[i].record.points.size(); ++k) {
                    EXPECT_EQ(a[i].record.points[k].GetX(), b[i].record.points[k].GetX()) << i;
                    EXPECT_EQ(a[i].record.points[k].GetY(), b[i].record.points[k].GetY()) << i;
                }
            }
        }
    }
}

// The bar of a grown frame is labelled in round steps of ground length, a
// step for each tick it is drawn apart; the statement names the page.
TEST(FramePrint, AGrownScaleBarIsLabelledInRoundStepsOfGround)
{
    const struct
    {
        bool feet;
        int printScale;
        double unitsPerInch;
        const char* statement;
        std::regex label;
    } cases[] = {
        {true, 13654, 13654, "SCALE : 1\" = 13654'", std::regex("\\d+")},
        // a metric map 1 : 520,000 on the page; the frame's 2 cm ticks
        {false, 520000, 520000 * 0.0254, "SCALE : 1 : 520,000", std::regex("[\\d.]+KM")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        PrintMap f(c.feet, c.feet ? 2000 : 25000);
        T_KV_FRAME_PAGE page = Page(c.printScale, 7.5, 10.0, 0.1);
        page.unitsPerInch = c.unitsPerInch;
        page.measure = FakePage{c.unitsPerInch};
        const double growth = f.frame.LayOutForPrint(&f.m.para, page);
        EXPECT_GT(growth, 1.5);
        EXPECT_EQ(Statement(f.m), c.statement);
        const auto ticks = Ticks(f.m);
        ASSERT_EQ(ticks.size(), 5u);
        EXPECT_EQ(ticks[0].second, "0");
        const double spacing = ticks[1].first - ticks[0].first; // map units of ground
        for (size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_TRUE(std::regex_match(ticks[i].second, c.label)) << ticks[i].second;
            EXPECT_NEAR(ticks[i].first - ticks[i - 1].first, spacing, 1e-6);
            const double ground = std::stod(ticks[i].second) * (c.feet ? 1.0 : 1000.0);
            EXPECT_NEAR(ground, i * spacing, 1e-6) << "a label names its distance from the first tick";
        }
        // a round step: 1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten,
        // no longer than the grown frame's inch (feet) or 2 cm (metres)
        const double mantissa = spacing / std::pow(10.0, std::floor(std::log10(spacing)));
        EXPECT_TRUE(std::set<double>({1, 1.5, 2, 2.5, 3, 4, 5, 6, 8}).count(std::round(mantissa * 10) / 10))
            << spacing;
        const double frameInch = growth * (c.feet ? 2000.0 : 25000.0 / 39.36999996);
        EXPECT_LE(spacing, frameInch * (c.feet ? 1.0 : 0.7874015748031495) + 1e-6);
    }
}

// On a page whose lines have a width, the elements placed from the border
// stand at the inner edge of its drawn line: the title block's corner lies
// half the border line's pen (width 5: six line units of 0.005 inch) inside
// the line's corner.
TEST(FramePrint, ElementsPlacedFromTheBorderStandInsideItsLine)
{
    PrintMap f;
    T_KV_FRAME_PAGE page = Page(13654, 7.5, 10.0, 0.0);
    page.lineUnit = 0.005;
    f.frame.LayOutForPrint(&f.m.para, page);
    const std::vector<Drawn> border = f.m.Of(C_CULT_FB_BDRLINE_TEXT, "polyline", L_FINAL_BORDER);
    const std::vector<Drawn> block = OfKind(Members(f.m, C_CULT_FB_TITLEBLK_TEXT, L_FINAL_BORDER), "polyline");
    ASSERT_EQ(border.size(), 1u);
    ASSERT_FALSE(block.empty());
    const double inset = 0.5 * 6 * 0.005 * 13654;
    const CKvDispPoint corner = border[0].record.points[3]; // lower right
    EXPECT_NEAR(block[0].record.points[0].GetX(), corner.GetX() - inset, 1e-6);
    EXPECT_NEAR(block[0].record.points[0].GetY(), corner.GetY() + inset, 1e-6);
    // the border line itself is where the settings put it
    PrintMap screen;
    screen.frame.BuildItem(&screen.m.para);
    const std::vector<Drawn> line = screen.m.Of(C_CULT_FB_BDRLINE_TEXT, "polyline", L_FINAL_BORDER);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].record.points[3].GetX(), corner.GetX());
    EXPECT_EQ(line[0].record.points[3].GetY(), corner.GetY());
}

// A text area on another side grows on that side: the projection text
// alone, placed from a corner of that side, pushes the top (or the east)
// side out as it grows, and the sheet keeps its other three sides.
TEST(FramePrint, ATextAreaOnAnotherSideGrowsOnThatSide)
{
    const struct
    {
        const char* side;
        const char* anchor;
        double x, y;
    } cases[] = {{"TOP(MAP)", "UPPER_LEFT(BORDER)", 3.0, -0.5}, {"RIGHT(MAP)", "LOWER_RIGHT(BORDER)", -2.6, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        auto setUp = [&c](PrintMap& f) {
            f.m.settings.SetString(f.Key("BORDER_DETAIL\\BORDER_LINE\\TEXT_AREA_POS"), c.side);
            for (const char* off : {"SCALE_TEXT_DETAIL", "NORTH_ARROW_DETAIL", "TITLE_BLOCK_DETAIL"})
                f.m.settings.SetBoolean(f.Key(std::string(off) + "\\CLB_ITEM_CHECK_STATUS"), false);
            f.m.settings.SetString(f.Key("PROJ_TEXT_DETAIL\\OFFSET_FROM"), c.anchor);
            f.m.settings.SetDouble(f.Key("PROJ_TEXT_DETAIL\\XOFFSET"), c.x);
            f.m.settings.SetDouble(f.Key("PROJ_TEXT_DETAIL\\YOFFSET"), c.y);
        };
        PrintMap screen;
        setUp(screen);
        screen.frame.BuildItem(&screen.m.para);
        PrintMap f;
        setUp(f);
        const T_KV_FRAME_PAGE page = Page(13654, 10.0, 10.0, 0.1);
        EXPECT_GT(f.frame.LayOutForPrint(&f.m.para, page), 1.5);
        EXPECT_GT(f.frame.GetTextAreaGrowth(), 0.0);

        CKvDispPoint ll0, ur0, ll, ur;
        screen.m.map.GetMapBoundTemp(ll0, ur0);
        f.m.map.GetMapBoundTemp(ll, ur);
        const bool top = std::string(c.side) == "TOP(MAP)";
        EXPECT_NEAR(ur.GetY() - ur0.GetY(), top ? f.frame.GetTextAreaGrowth() : 0.0, 1e-6);
        EXPECT_NEAR(ur.GetX() - ur0.GetX(), top ? 0.0 : f.frame.GetTextAreaGrowth(), 1e-6);
        EXPECT_EQ(ll.GetX(), ll0.GetX());
        EXPECT_EQ(ll.GetY(), ll0.GetY());

        std::map<int, T_KV_PAGE_BOX> boxes = Elements(f.m, page.unitsPerInch);
        T_KV_PAGE_BOX mapBox;
        FakePage{page.unitsPerInch}.Add(mapBox, 1800000, 100000);
        FakePage{page.unitsPerInch}.Add(mapBox, 1900000, 160000);
        EXPECT_TRUE(Within(boxes[C_CULT_FB_PROJ_TEXT], boxes[C_CULT_FB_BDRLINE_TEXT]));
        EXPECT_TRUE(Apart(boxes[C_CULT_FB_PROJ_TEXT], mapBox));
    }
}

// The grid's annotation about the map needs room the border's sides do
// not leave at the page's scale (0.073 inch each way of the settings' half
// inch at 2000 feet to the inch): the sides move out to hold it, and the
// projection, scale and title block keep off it, as far as the printable
// part of the page holds the sheet; what the page has not is shared
// between the two sides in their measure.
TEST(FramePrint, TheBorderKeepsTheRoomOfTheGridsAnnotationAboutTheMap)
{
    const double sheetWidth = 102400.0 / 13654.0; // the settings' sheet across, inches
    const T_KV_PAGE_SIDES room{0.3, 0.35, 0.4, 0.25};
    const struct
    {
        const char* what;
        double pageWidth, pageHeight;
        double across; // inches the two sides together move out
    } cases[] = {
        {"room on the page", 8.5, 11.0, -1.0},
        {"room across for half of it", sheetWidth + 0.3, 11.0, 0.3},
        {"no room across", sheetWidth, 11.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintMap screen;
        screen.frame.BuildItem(&screen.m.para);
        PrintMap f;
        T_KV_FRAME_PAGE page = Page(13654, 7.5, 10.0, 0.1);
        page.mapRoom = room;
        page.pageWidth = c.pageWidth;
        page.pageHeight = c.pageHeight;
        f.frame.LayOutForPrint(&f.m.para, page);

        std::map<int, T_KV_PAGE_BOX> boxes = Elements(f.m, page.unitsPerInch);
        const T_KV_PAGE_BOX border = boxes[C_CULT_FB_BDRLINE_TEXT];
        const T_KV_PAGE_BOX before = Elements(screen.m, page.unitsPerInch)[C_CULT_FB_BDRLINE_TEXT];
        T_KV_PAGE_BOX mapBox;
        FakePage{page.unitsPerInch}.Add(mapBox, 1800000, 100000);
        FakePage{page.unitsPerInch}.Add(mapBox, 1900000, 160000);
        const double moved = (before.left - border.left) + (border.right - before.right);
        if (c.across < 0.0) {
            // each side as far from the map as the annotation needs
            EXPECT_NEAR(mapBox.left - border.left, room.left, 1e-6);
            EXPECT_NEAR(border.right - mapBox.right, room.right, 1e-6);
            EXPECT_NEAR(border.top - mapBox.top, room.top, 1e-6);
            EXPECT_GE(mapBox.bottom - border.bottom, room.bottom - 1e-6) << "the text area holds it";
        } else {
            EXPECT_NEAR(moved, c.across, 1e-6);
            if (c.across > 0.0) {
                // shared in the measure each side lacks
                const double offset = mapBox.left - before.left;
                EXPECT_NEAR((before.left - border.left) / (border.right - before.right),
                            (room.left - offset) / (room.right - offset), 1e-6);
            }
            EXPECT_NEAR(border.top - mapBox.top, room.top, 1e-6) << "room down the page";
        }
        // the elements keep off the annotation about the map
        T_KV_PAGE_BOX about = mapBox;
        about.left -= room.left;
        about.bottom -= room.bottom;
        about.right += room.right;
        about.top += room.top;
        const double descent = 0.25 * kCellPerHeight * 0.1 * 2000 * f.frame.GetGrowth() / page.unitsPerInch;
        for (int culture : {C_CULT_FB_PROJ_TEXT, C_CULT_FB_SCALE_TEXT, C_CULT_FB_TITLEBLK_TEXT}) {
            ASSERT_TRUE(boxes[culture].valid) << culture;
            EXPECT_TRUE(Apart(boxes[culture], about)) << culture;
            // (the title block's bottom row on the border line, its descent over it)
            T_KV_PAGE_BOX inner = boxes[culture];
            if (culture == C_CULT_FB_TITLEBLK_TEXT)
                inner.bottom += descent;
            EXPECT_TRUE(Within(inner, border)) << culture;
        }
        // the sheet on the printable part of the page
        CKvDispPoint ll, ur;
        f.m.map.GetMapBoundTemp(ll, ur);
        EXPECT_LE((ur.GetX() - ll.GetX()) / page.unitsPerInch, std::max(c.pageWidth, sheetWidth) + 1e-6);
        EXPECT_LE((ur.GetY() - ll.GetY()) / page.unitsPerInch, c.pageHeight + 1e-6);
    }
}
