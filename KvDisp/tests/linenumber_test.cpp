// Line-number markers of seismic lines: the end symbols and rules of each
// marker type, their layout along the line, the turn by the angle and the
// rotation type, and the unit conversion of the symbol scale.
#include "KvDispPolyLine.h"
#include "KvDispSymbols.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using disptest::TempInstall;

namespace {

// The standard symbol files are tried (and missed) once, before the first test.
const bool g_lineNumberSymbolFiles = disptest::SymbolFilesOnceBefore(__FILE__);

// The built list, deleted with its items.
struct Built
{
    explicit Built(KvDispItemList* l) : list(l) {}
    ~Built()
    {
        if (list)
            for (CKvDisplayItem* item : *list)
                delete item;
        delete list;
    }
    std::vector<CKvDisplayItem*> Items() const
    {
        return list ? std::vector<CKvDisplayItem*>(list->begin(), list->end()) : std::vector<CKvDisplayItem*>();
    }
    KvDispItemList* list;
};

bool MarkerNear(const CKvDispPoint& p, double x, double y, double tolerance = 1e-6)
{
    return std::fabs(p.GetX() - x) <= tolerance && std::fabs(p.GetY() - y) <= tolerance;
}

} // namespace

TEST(LineNumberSymbol, EachMarkerTypePicksItsEndSymbolsAndRules)
{
    struct Case
    {
        int type, first, second;
        bool rules;
    };
    const Case cases[] = {{1, 201, 200, true},  {2, 201, 200, false}, {3, 205, 204, true}, {4, 205, 204, false},
                          {5, 203, 202, true},  {6, 203, 202, false}, {7, 207, 206, true}, {8, 207, 206, false}};
    for (const Case& c : cases) {
        CKvDispPoint point(100, 0, 0, true);
        Built built(CKvDispSymbols::S_BuildLineNumberSymbol(c.type, 24000, 400, 10, 1, 3, 0, point, 0, 2));
        const std::vector<CKvDisplayItem*> items = built.Items();
        ASSERT_EQ(items.size(), c.rules ? 4u : 2u) << "type " << c.type;
        auto* first = dynamic_cast<CKvDispSymbols*>(items.front());
        auto* second = dynamic_cast<CKvDispSymbols*>(items.back());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->GetSymbolNum(), c.first);
        EXPECT_EQ(second->GetSymbolNum(), c.second);
        if (c.rules) {
            EXPECT_EQ(items[1]->GetDispType(), KV_DISP_POLYLINE);
            EXPECT_EQ(items[2]->GetDispType(), KV_DISP_POLYLINE);
        }
        // With or without rules the number goes to their middle.
        EXPECT_TRUE(MarkerNear(point, 92.3, 0)) << "type " << c.type;
    }
}

TEST(LineNumberSymbol, LayoutAlongTheLine)
{
    // h = 10, g = 1, n = 3 at (100, 0): w = 5.
    CKvDispPoint point(100, 0, 0, true);
    Built built(CKvDispSymbols::S_BuildLineNumberSymbol(1, 24000, 400, 10, 1, 3, 0, point, 0, 0));
    const std::vector<CKvDisplayItem*> items = built.Items();
    ASSERT_EQ(items.size(), 4u);
    auto* first = dynamic_cast<CKvDispSymbols*>(items[0]);
    auto* upper = dynamic_cast<CKvDispPolyLine*>(items[1]);
    auto* lower = dynamic_cast<CKvDispPolyLine*>(items[2]);
    auto* second = dynamic_cast<CKvDispSymbols*>(items[3]);
    ASSERT_TRUE(first && upper && lower && second);
    EXPECT_TRUE(MarkerNear(first->GetCenter(), 96.5, 0));
    ASSERT_EQ(upper->GetSize(), 2);
    EXPECT_TRUE(MarkerNear(upper->GetPoint(0), 95.8, 0.7));
    EXPECT_TRUE(MarkerNear(upper->GetPoint(1), 88.8, 0.7));
    EXPECT_TRUE(MarkerNear(lower->GetPoint(0), 95.8, -0.7));
    EXPECT_TRUE(MarkerNear(lower->GetPoint(1), 88.8, -0.7));
    EXPECT_TRUE(MarkerNear(second->GetCenter(), 88.1, 0));
    EXPECT_TRUE(MarkerNear(point, 92.3, 0));
    // Scale: 1.4 h x the map scale (units flag 0) over the divisor.
    EXPECT_DOUBLE_EQ(first->GetScale(), 14.0 * 24000 / 400);
    EXPECT_DOUBLE_EQ(second->GetScale(), first->GetScale());
}

TEST(LineNumberSymbol, TheMarkerTurnsAboutTheLabelPoint)
{
    // Rotation type 1 adds 180 degrees to the angle of 10.
    CKvDispPoint point(100, 50, 0, true);
    Built built(CKvDispSymbols::S_BuildLineNumberSymbol(1, 24000, 400, 10, 1, 3, 10, point, 1, 2));
    const std::vector<CKvDisplayItem*> items = built.Items();
    ASSERT_EQ(items.size(), 4u);
    const double a = M_PI * 190.0 / 180.0;
    auto turned = [&](double dx, double dy) {
        return std::make_pair(100 + dx * std::cos(a) - dy * std::sin(a), 50 + dx * std::sin(a) + dy * std::cos(a));
    };
    auto* first = dynamic_cast<CKvDispSymbols*>(items[0]);
    auto* upper = dynamic_cast<CKvDispPolyLine*>(items[1]);
    auto* second = dynamic_cast<CKvDispSymbols*>(items[3]);
    EXPECT_DOUBLE_EQ(first->GetDegree(), 190.0);
    EXPECT_DOUBLE_EQ(second->GetDegree(), 190.0);
    auto [fx, fy] = turned(-3.5, 0);
    EXPECT_TRUE(MarkerNear(first->GetCenter(), fx, fy, 1e-5));
    auto [ux, uy] = turned(-4.2, 0.7);
    EXPECT_TRUE(MarkerNear(upper->GetPoint(0), ux, uy, 1e-5));
    auto [sx, sy] = turned(-11.9, 0);
    EXPECT_TRUE(MarkerNear(second->GetCenter(), sx, sy, 1e-5));
    auto [px, py] = turned(-7.7, 0);
    EXPECT_TRUE(MarkerNear(point, px, py, 1e-5));

    for (const auto& [type, turn] : std::vector<std::pair<int, double>>{{2, 270}, {3, 90}, {0, 0}, {7, 0}}) {
        CKvDispPoint p(0, 0, 0, true);
        Built b(CKvDispSymbols::S_BuildLineNumberSymbol(2, 24000, 400, 10, 1, 3, 10, p, type, 2));
        EXPECT_DOUBLE_EQ(b.Items().front()->GetDegree(), 10 + turn) << "rotation type " << type;
    }
}

TEST(LineNumberSymbol, OtherTypesBuildNothing)
{
    for (int type : {0, 9, -1}) {
        CKvDispPoint point(100, 0, 0, true);
        EXPECT_EQ(CKvDispSymbols::S_BuildLineNumberSymbol(type, 24000, 400, 10, 1, 3, 30, point, 1, 0), nullptr);
        EXPECT_TRUE(MarkerNear(point, 100, 0, 0));
    }
}

TEST(LineNumberSymbol, UnitConversion)
{
    EXPECT_NEAR(CKvDispSymbols::S_ConvertToXY(24000, 1, 39.36999996), 24000.0, 1e-9);
    EXPECT_DOUBLE_EQ(CKvDispSymbols::S_ConvertToXY(24000, 0, 2), 48000.0);
    EXPECT_DOUBLE_EQ(CKvDispSymbols::S_ConvertToXY(24000, 5, 2.5), 2.5);
}
