// The drawing record and the display-list store: what each record code adds,
// line splitting, attribute carry-over, removal by label and key, the pick
// labels and their id ranges, the palette and the screen colour rules.
#include "mapgfx_draw.h"

#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kDrawListsTestList = 500;

class DrawLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grpClearAllDisplayLists();
        grpResetDrawRecord();
        grpDrawRecord().list = kDrawListsTestList;
    }
    void TearDown() override
    {
        grpClearAllDisplayLists();
        grpClearPickLabels(1, kMapPickSlots);
        grpResetPickRanges();
    }

    static void Add(int code, float x = 0, float y = 0)
    {
        GrpDrawRecord& r = grpDrawRecord();
        r.code = static_cast<unsigned char>(code);
        r.x1 = x;
        r.y1 = y;
        grpAddDrawRecord();
    }

    static std::vector<const GrpPrimitive*> Items(int n = kDrawListsTestList)
    {
        std::vector<const GrpPrimitive*> out;
        for (const GrpPrimitive* p = grpDisplayList(n)->head; p; p = p->next)
            out.push_back(p);
        return out;
    }
};

TEST_F(DrawLists, LongLinesSplitIntoJoinedPiecesOf499Points)
{
    Add(13, 0, 0);
    for (int i = 1; i <= 600; ++i)
        Add(14, static_cast<float>(i), static_cast<float>(2 * i));
    Add(20);
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    const GrpPolyGeom* a = grpPolyOf(items[0]);
    const GrpPolyGeom* b = grpPolyOf(items[1]);
    EXPECT_EQ(a->count, 499);
    EXPECT_EQ(b->count, 103);
    // The second piece starts where the first ended.
    EXPECT_EQ(b->points[0], a->points[2 * 498]);
    EXPECT_EQ(b->points[1], a->points[2 * 498 + 1]);
    EXPECT_EQ(b->points[2 * 102], 600.0f);
    // The list is linked both ways with its tail.
    EXPECT_EQ(items[1]->prev, items[0]);
    EXPECT_EQ(grpDisplayList(kDrawListsTestList)->tail, items[1]);
}

// An allocator whose call number g_failCall (from 1) fails, or every call
// from it on when g_failOn is set.
int g_allocCalls = 0, g_failCall = 0;
bool g_failOn = false;

void* FailingCalloc(std::size_t count, std::size_t size)
{
    ++g_allocCalls;
    if (g_allocCalls == g_failCall || (g_failOn && g_allocCalls >= g_failCall))
        return nullptr;
    return std::calloc(count, size);
}

// Without memory a record is reported once and left out as far as it could
// not be made; the store stays whole and takes the next record once memory
// is back.
TEST_F(DrawLists, NoMemoryIsReportedOnceAndLeavesTheStoreWhole)
{
    enum class Left { Nothing, PrimitiveWithoutText, PolylineWithoutPoints };
    struct Case
    {
        const char* name;
        bool text;     // a text record, else a three-point polyline
        int failCall;  // of the record's allocations: primitive, geometry, text or points
        bool failOn;
        Left left;
    };
    const Case cases[] = {
        {"every allocation", true, 1, true, Left::Nothing},
        {"the primitive", true, 1, false, Left::Nothing},
        {"the geometry", true, 2, false, Left::Nothing},
        {"the text", true, 3, false, Left::PrimitiveWithoutText},
        {"the polyline's geometry", false, 2, false, Left::Nothing},
        {"the polyline's points", false, 3, false, Left::PolylineWithoutPoints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grpClearAllDisplayLists();
        kvui::MessageCapture boxes;
        g_allocCalls = 0;
        g_failCall = c.failCall;
        g_failOn = c.failOn;
        grpSetListAllocator(FailingCalloc);
        int added = 1;
        GrpDrawRecord& r = grpDrawRecord();
        if (c.text) {
            grpSetRecordText("12000 MD");
            r.code = 22;
            added = grpAddDrawRecord();
        } else {
            Add(13, 0, 0);
            Add(14, 10, 0);
            r.code = 20;
            r.x1 = 10;
            r.y1 = 10;
            added = grpAddDrawRecord();
        }
        grpSetListAllocator(nullptr);
        EXPECT_EQ(added, 0);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Not enough memmory!"});
        const auto items = Items();
        switch (c.left) {
        case Left::Nothing: EXPECT_TRUE(items.empty()); break;
        case Left::PrimitiveWithoutText:
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(grpTextOf(items[0])->text, nullptr);
            break;
        case Left::PolylineWithoutPoints:
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(grpPolyOf(items[0])->count, 0);
            EXPECT_EQ(grpPolyOf(items[0])->points, nullptr);
            break;
        }
        // Memory back: the next record is added whole.
        grpSetRecordText("12000 MD");
        r.code = 22;
        EXPECT_EQ(grpAddDrawRecord(), 1);
        ASSERT_EQ(Items().size(), items.size() + 1);
        EXPECT_STREQ(grpTextOf(Items().back())->text, "12000 MD");
        EXPECT_EQ(boxes.Count(), 1u);
    }
}

TEST_F(DrawLists, PolygonPointsStopAtTheBuffer)
{
    Add(7, 0, 0);
    for (int i = 1; i <= 600; ++i)
        Add(8, static_cast<float>(i), 1);
    Add(20);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(grpPolyOf(items[0])->count, 499);
    EXPECT_EQ(grpPolyOf(items[0])->points[2 * 498], 498.0f);
}

TEST_F(DrawLists, RecordCodesAddTheirPrimitives)
{
    struct Case
    {
        const char* what;
        int code;
        float size;
        std::vector<int> types; // primitives added, in order
    };
    const std::vector<Case> cases = {
        {"arc", 1, 5, {kPrimArc}},
        {"circle", 2, 5, {kPrimCircle}},
        {"circle of size 0", 2, 0, {}},
        {"symbol-scale circle", 4, 0, {kPrimCircle}},
        {"triangle", 10, 0, {kPrimPolygon}},
        {"two-point line", 12, 0, {kPrimPolyline}},
        {"text", 22, 0, {kPrimText}},
        {"symbol", 50, 0, {kPrimSymbol}},
        {"nothing", 17, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grpClearDisplayList(kDrawListsTestList);
        GrpDrawRecord& r = grpDrawRecord();
        r.size = c.size;
        r.x2 = 10;
        r.y3 = 10;
        grpSetRecordText("T");
        Add(c.code, 1, 1);
        const auto items = Items();
        ASSERT_EQ(items.size(), c.types.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->type, c.types[i]);
        if (c.code == 10) {
            EXPECT_EQ(grpPolyOf(items[0])->count, 4);
        }
    }
}

TEST_F(DrawLists, PolygonsNeedTwoPointsAndContinuationKeepsTheStartAttributes)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.pickId = 7;
    Add(7, 0, 0); // dropped: the next code-7 starts again
    Add(7, 1, 1);
    r.pickId = 99; // points of the polygon keep id 7 and list 500
    r.list = 3;
    r.colour = 5;
    r.dim = 1;
    r.lineWidth = 3;
    r.dashed = 1;
    r.background = 0;
    Add(8, 2, 1);
    Add(8, 2, 2);
    // The record that ends the polygon has another pen: the polygon keeps
    // the pen of the records that collected its points.
    r.colour = 2;
    r.dim = 0;
    r.lineWidth = 1;
    r.dashed = 0;
    r.background = 1;
    Add(20);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(grpPolyOf(items[0])->count, 3);
    EXPECT_EQ(items[0]->pickId, 7);
    EXPECT_EQ(items[0]->colour, 5);
    EXPECT_EQ(items[0]->dim, 1);
    EXPECT_EQ(items[0]->lineWidth, 3);
    EXPECT_EQ(items[0]->background, 0);
    EXPECT_EQ(grpPolyOf(items[0])->dashed, 1);
    EXPECT_EQ(grpDisplayList(3)->head, nullptr);
}

TEST_F(DrawLists, EachCollectedFigureKeepsItsOwnPen)
{
    // Two dashed/solid polygons and two polylines in a row, each ended by the
    // next one's start record: none takes the pen of the record after it.
    GrpDrawRecord& r = grpDrawRecord();
    struct Figure
    {
        int start, point, colour, dashed, width;
    };
    const Figure figures[] = {{7, 8, 3, 1, 2}, {7, 8, 5, 0, 1}, {13, 14, 6, 1, 4}, {13, 14, 1, 0, 1}};
    for (const Figure& f : figures) {
        r.colour = static_cast<short>(f.colour);
        r.dashed = static_cast<unsigned char>(f.dashed);
        r.lineWidth = static_cast<unsigned char>(f.width);
        Add(f.start, 0, 0);
        Add(f.point, 1, 0);
        Add(f.point, 1, 1);
    }
    r.colour = 7;
    r.dashed = 0;
    r.lineWidth = 1;
    Add(20);
    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->colour, figures[i].colour) << i;
        EXPECT_EQ(grpPolyOf(items[i])->dashed, figures[i].dashed) << i;
        EXPECT_EQ(items[i]->lineWidth, figures[i].width) << i;
    }
}

TEST_F(DrawLists, TemplateTransformAndArcAngles)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.transform = {10, 20, 2, 3, static_cast<float>(M_PI / 2)};
    r.size = 4;
    r.a1 = 30;
    r.a2 = 60;
    Add(1, 11, 21);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    const GrpArcGeom* a = grpArcOf(items[0]);
    // u = 2, v = 3 rotated by 90 degrees: (-3, 2).
    EXPECT_NEAR(a->x, -3.0f, 1e-5);
    EXPECT_NEAR(a->y, 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(a->radius, 8.0f);
    EXPECT_NEAR(a->start, -90 * 0.017453292f, 1e-6);
    EXPECT_NEAR(a->end, -30 * 0.017453292f, 1e-6);
    // The same transform both ways through the shared routines.
    const GrpPointF w = grpDataToWorld(11, 21, r.transform);
    EXPECT_NEAR(w.x, -3.0f, 1e-5);
    const GrpPointF d = grpWorldToData(w.x, w.y, r.transform);
    EXPECT_NEAR(d.x, 11.0f, 1e-4);
    EXPECT_NEAR(d.y, 21.0f, 1e-4);
}

TEST_F(DrawLists, TextHeightAngleAndFixedField)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.transform.xscale = 1.5f;
    r.transform.angle = 0.5f;
    r.textHeight = 3.4f;
    r.textAngle = 10;
    grpSetRecordText(std::string(200, 'x').c_str());
    Add(22, 0, 0);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    const GrpTextGeom* t = grpTextOf(items[0]);
    EXPECT_EQ(t->height, 5.0f); // trunc(3.4 * 1.5 + 0.5)
    EXPECT_NEAR(t->angle, 0.5f * 57.29578f + 10, 1e-4);
    EXPECT_EQ(std::string(t->text).size(), 93u);
    // Label and symbol-name fields are cut too.
    grpSetRecordLabel(std::string(40, 'y').c_str());
    grpSetRecordSymbolName(std::string(40, 'z').c_str());
    EXPECT_EQ(std::string(r.label).size(), 31u);
    EXPECT_EQ(std::string(r.symbolName).size(), 17u);
}

TEST_F(DrawLists, RemoveByLabelAndKeyKeepTheListLinked)
{
    GrpDrawRecord& r = grpDrawRecord();
    const int ids[] = {10, 11, 10, 12};
    grpSetPickLabelKey(10, "A-1", 3);
    grpSetPickLabelKey(11, "B-2", 4);
    grpSetPickLabel(12, "C-3");
    for (int id : ids) {
        r.pickId = id;
        r.size = 1;
        Add(2);
    }
    grpRemoveByLabel(kDrawListsTestList, "A-1");
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->pickId, 11);
    EXPECT_EQ(items[0]->prev, nullptr);
    EXPECT_EQ(grpDisplayList(kDrawListsTestList)->tail, items[1]);
    grpRecolourByKey(kDrawListsTestList, 4, 6);
    EXPECT_EQ(items[0]->colour, 6);
    EXPECT_EQ(items[1]->colour, 7);
    grpRemoveByKey(kDrawListsTestList, 4);
    items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->pickId, 12);
    grpSetListColour(kDrawListsTestList, 2);
    EXPECT_EQ(items[0]->colour, 2);
}

TEST_F(DrawLists, DirectionalListClearsItsLabels)
{
    grpSetPickLabel(30000, "W1");
    grpSetPickLabel(34999, "W2");
    grpSetPickLabel(35000, "W3");
    grpClearDisplayList(231);
    EXPECT_STREQ(grpGetPickLabel(30000), "");
    EXPECT_STREQ(grpGetPickLabel(34999), "");
    EXPECT_STREQ(grpGetPickLabel(35000), "W3");
}

TEST_F(DrawLists, PickLabelsHoldTextAndKey)
{
    grpSetPickLabelKey(5, "WELL-1", 42);
    long key = 0;
    EXPECT_STREQ(grpGetPickLabel(5), "WELL-1");
    ASSERT_EQ(grpGetPickKey(5, &key), 1);
    EXPECT_EQ(key, 42);
    grpSetPickLabel(5, "WELL-2");
    EXPECT_EQ(grpGetPickKey(5, &key), 0);
    // Long labels are cut to 49 characters, or shorter to keep the key.
    grpSetPickLabel(6, std::string(80, 'L').c_str());
    EXPECT_EQ(std::string(grpGetPickLabel(6)).size(), 49u);
    grpSetPickLabelKey(6, std::string(80, 'L').c_str(), 12345);
    ASSERT_EQ(grpGetPickKey(6, &key), 1);
    EXPECT_EQ(key, 12345);
    EXPECT_EQ(std::string(grpGetPickLabel(6)).size(), 43u);
    // Outside the table.
    EXPECT_STREQ(grpGetPickLabel(0), "");
    EXPECT_STREQ(grpGetPickLabel(kMapPickSlots + 1), "");
    grpSetPickLabel(kMapPickSlots + 1, "X"); // ignored
    EXPECT_EQ(grpPickSlot(kMapPickSlots + 1), nullptr);
}

TEST_F(DrawLists, PickIdsStopAtTheirRangeEnd)
{
    struct Case
    {
        int range;
        long k;
        int id;
    };
    const Case cases[] = {
        {kPickLeaseBlock, 0, 115000},     {kPickLeaseBlock, 4999, 119999}, {kPickLeaseBlock, 5000, 0},
        {kPickLease, 0, 120000},          {kPickLease, 40000, 160000},     {kPickLease, 40001, 0},
        {kPick2DLine, 4999, 69999},       {kPick2DLine, 5000, 0},          {kPickWell, 0, 1},
        {kPickPipeline, 4999, 64999},     {kPickLease, -1, 0},             {kPickRangeCount, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grpPickId(c.range, c.k), c.id) << c.range << " " << c.k;
    // The menu's kind texts by id.
    int kind = 0;
    EXPECT_STREQ(grpPickKindText(0, &kind), "Well");
    EXPECT_STREQ(grpPickKindText(65000, &kind), "2D Shot Point");
    EXPECT_EQ(kind, 6);
    EXPECT_STREQ(grpPickKindText(119999, &kind), "Lease Block");
    EXPECT_STREQ(grpPickKindText(160000, &kind), "Lease");
    EXPECT_EQ(kind, 3);
    EXPECT_STREQ(grpPickKindText(160001, &kind), "");
}

TEST_F(DrawLists, ScreenColourRules)
{
    struct Case
    {
        int colour, flag, background, expected;
    };
    const Case cases[] = {
        {15, 1, 7, 0}, {7, 1, 7, 0},  {3, 1, 7, 4},  {11, 1, 7, 4}, {8, 1, 0, 7}, {0, 1, 0, 7},
        {11, 1, 3, 12}, {3, 1, 3, 4}, {5, 1, 3, 5},  {15, 0, 7, 15}, {7, 2, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grpResolveColourIndex(c.colour, c.flag, c.background), c.expected)
            << c.colour << " on " << c.background;
}

TEST_F(DrawLists, PaletteEntries)
{
    grpInitPalette();
    EXPECT_EQ(grpPaletteEntry(7).r, 1.0);
    EXPECT_EQ(grpPaletteEntry(15).g, 0.9375);
    EXPECT_EQ(grpPaletteEntry(39).b, 0.3125);
    EXPECT_EQ(grpPaletteEntry(23).b, 0.6562);
    EXPECT_EQ(grpPaletteEntry(4).b, 1.0);
}

TEST_F(DrawLists, MultiLineTextAndLabelledLines)
{
    grpPostMultiLineText("FIRST   SECOND", 0, 100, 10);
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(grpTextOf(items[0])->y, 102.5f);
    EXPECT_FLOAT_EQ(grpTextOf(items[1])->y, 87.5f);
    EXPECT_STREQ(grpTextOf(items[1])->text, "SECOND");

    auto line = [](int n) {
        PolyLine_t* l = PolyLineNew();
        for (int i = 0; i < n; ++i)
            PolyLineAddPoint(l, i * 10.0, 0.0, 0);
        return l;
    };
    struct Case
    {
        int points;
        const char* label;
        std::vector<float> labelX; // where labels land
        int lines;
    };
    const std::vector<Case> cases = {
        {9, "100", {}, 0},
        {12, "100", {50.0f, 100.0f}, 3},
        {12, "", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        grpClearDisplayList(kDrawListsTestList);
        PolyLine_t* l = line(c.points);
        grpDrawLabelledPointList(l, c.label, 5);
        PolyLineFree(l);
        std::vector<float> labels;
        int lines = 0;
        for (const GrpPrimitive* p : Items()) {
            if (p->type == kPrimText)
                labels.push_back(grpTextOf(p)->x);
            else if (p->type == kPrimPolyline)
                ++lines;
        }
        EXPECT_EQ(labels, c.labelX);
        EXPECT_EQ(lines, c.lines);
    }
    // A plain point list of one point draws nothing.
    grpClearDisplayList(kDrawListsTestList);
    PolyLine_t* one = line(1);
    grpDrawPointList(one);
    PolyLineFree(one);
    EXPECT_TRUE(Items().empty());
}

TEST_F(DrawLists, LabelPointsAndRanges)
{
    const double sx[] = {0, 10, 10, 0, 0}, sy[] = {0, 0, 10, 10, 0};
    GrpPointF p = grpLabelPoint(sx, sy, 5);
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.y, 10.0f);
    // Largest x + y left of the box centre: the centre.
    const double tx[] = {0, 4, 1}, ty[] = {0, 0, 20};
    p = grpLabelPoint(tx, ty, 3);
    EXPECT_EQ(p.x, 2.0f);
    EXPECT_EQ(p.y, 10.0f);
    EXPECT_EQ(grpExtentRange(sx, 0), 0.0);
    EXPECT_EQ(grpExtentRange(sx, 4), 10.0);
    const double nx[] = {0, 100, 30}, ny[] = {0, 0, 40};
    EXPECT_TRUE(grpNearEarlierPoint(nx, ny, 2));
    EXPECT_FALSE(grpNearEarlierPoint(nx, ny, 1));
}

TEST_F(DrawLists, RepeatedPicksAreDropped)
{
    GrpPickedBlocks& p = grpPickedBlocks();
    auto set = [&](std::vector<std::pair<const char*, const char*>> picks) {
        p.count = static_cast<int>(picks.size());
        for (std::size_t i = 0; i < picks.size(); ++i) {
            std::snprintf(p.areaCode[i], sizeof p.areaCode[i], "%s", picks[i].first);
            std::snprintf(p.block[i], sizeof p.block[i], "%s", picks[i].second);
        }
    };
    set({{"G1", "10"}, {"G2", "11"}, {"G1", "12"}});
    EXPECT_EQ(grpDropRepeatedPick(0), 0);
    EXPECT_EQ(p.count, 2);
    set({{"G1", "10"}, {"G2", "11"}, {"G1", "12"}});
    EXPECT_EQ(grpDropRepeatedPick(1), 1);
    EXPECT_EQ(p.count, 3);
    set({{"G1", "10"}, {"G1", "10"}});
    EXPECT_EQ(grpDropRepeatedPick(1), 0);
    EXPECT_EQ(p.count, 1);
    set({{"G1", "10"}, {"G1", "10"}});
    EXPECT_EQ(grpDropRepeatedPick(2), 1);
    p.count = 0;
}

} // namespace
