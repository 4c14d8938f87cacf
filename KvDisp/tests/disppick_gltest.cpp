// Picking through the selection buffer: items drawn by a view's context
// are replayed into the pick context at a window point; the hits become one
// record per item, last hit first, filtered by the pick mode's culture sets.
// The passes here are driven the way the display map drives them: point,
// open, tags and list replays, close.
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPickGL.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvDispGLExtent_p.h"
#include "gl_testenv.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <memory>
#include <vector>

using gltest::GLCanvas;
using gltest::P;

namespace {

// One item the view shows: its list, layer and culture.
struct Shown
{
    unsigned pickId;
    E_Layer layer;
    KVCulture culture;
};

// A view of 100 x 100 pixels (a map unit a pixel) with items compiled in it.
class PickView
{
public:
    PickView()
    {
        EXPECT_TRUE(m_canvas.Ok());
        m_canvas.Frame();
    }

    // A horizontal line at map y (pixel row y from the bottom) under the pick id.
    void Line(unsigned pickId, double y, E_Layer layer = L_WELLS, KVCulture culture = C_CULT_WELL_BOTTOM)
    {
        CKvDispPolyLine line({P(0, y + 0.5), P(100, y + 0.5)});
        line.SetPickID(pickId);
        m_canvas.Gl().DrawDispItem(&line);
        m_shown.push_back({pickId, layer, culture});
    }
    void Add(CKvDisplayItem& item, E_Layer layer, KVCulture culture)
    {
        m_canvas.Gl().DrawDispItem(&item);
        m_shown.push_back({item.GetPickID(), layer, culture});
    }

    // A pass at the window point (y from the top); the picked pick ids.
    std::vector<unsigned> Pick(CKvDispPickGL& pick, int x, int y)
    {
        m_canvas.Gl().Start();
        pick.SetXpos(x);
        pick.SetYpos(y);
        pick.V_Open();
        for (const Shown& s : m_shown) {
            int layer = s.layer, culture = s.culture;
            pick.WriteTagInfo(1, &layer);
            pick.WriteTagInfo(4, &culture);
            pick.Redraw(s.pickId);
        }
        pick.V_Close();
        std::vector<unsigned> ids;
        for (CKvDispPickedItem* record : pick.GetPickedItemList())
            ids.push_back(record->GetPickID());
        return ids;
    }

    GLCanvas<>& Canvas() { return m_canvas; }

private:
    GLCanvas<> m_canvas;
    std::vector<Shown> m_shown;
};

typedef std::vector<unsigned> Ids;

} // namespace

TEST(DispPick, NothingUnderThePointGivesAnEmptyList)
{
    PickView view;
    view.Line(10001, 20);
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    EXPECT_EQ(view.Pick(pick, 50, 30), Ids{}) << "row 70 from the bottom is empty";
}

TEST(DispPick, WindowYCountsFromTheTop)
{
    PickView view;
    view.Line(10001, 20);
    view.Line(10002, 70);
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    EXPECT_EQ(view.Pick(pick, 50, 80), Ids{10001});
    EXPECT_EQ(view.Pick(pick, 50, 30), Ids{10002});
}

TEST(DispPick, HitsComeBackLastFirstAndOncePerItem)
{
    PickView view;
    view.Line(10001, 50);
    view.Line(10002, 51);
    view.Line(10003, 49);
    CKvDispGroup group; // two strokes, one record
    group.SetPickID(10004);
    group.AddPrimitive(1, new CKvDispPolyLine({P(0, 50.5), P(100, 50.5)}));
    group.AddPrimitive(2, new CKvDispPolyLine({P(50.5, 0), P(50.5, 100)}));
    view.Add(group, L_WELLS, C_CULT_WELL_BOTTOM);
    view.Line(10001, 50); // A again: its earlier record adds nothing
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    EXPECT_EQ(view.Pick(pick, 50, 50), (Ids{10001, 10004, 10003, 10002})) << "A counts where it was hit last";
}

TEST(DispPick, OnlyTheFirstFiftyHitsCount)
{
    PickView view;
    for (unsigned i = 0; i < 60; ++i)
        view.Line(10001 + i, 50);
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    const Ids ids = view.Pick(pick, 50, 50);
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.front(), 10050u);
    EXPECT_EQ(ids.back(), 10001u);
}

TEST(DispPick, ModesFilterByLayerAndCulture)
{
    struct Case
    {
        EPickMode mode;
        int layer, culture;
        bool picked;
    };
    const Case cases[] = {
        {PICK_TEMPLATE, 25, 451, true},  {PICK_TEMPLATE, 3, 452, true},  {PICK_TEMPLATE, 25, 220, false},
        {PICK_TEMPLATE, 3, 11, false},   {PICK_REPORT, 25, 999, true},   {PICK_REPORT, 13, 139, true},
        {PICK_REPORT, 13, 140, false},   {PICK_REPORT, 3, 11, false},    {PICK_EDIT, 25, 221, false},
        {PICK_EDIT, 25, 220, true},      {PICK_EDIT, 25, 240, false},    {PICK_EDIT, 25, 231, true},
        {PICK_EDIT, 25, 241, false},     {PICK_EDIT, 25, 340, false},    {PICK_EDIT, 25, 40, false},
        {PICK_EDIT, 25, 245, true},      {PICK_EDIT, 13, 245, false},    {PICK_EDIT, 13, 141, true},
        {PICK_SNAP, 3, 11, true},        {PICK_SNAP, 3, 12, false},      {PICK_SNAP, 25, 11, false},
    };
    for (const Case& c : cases) {
        PickView view;
        view.Line(10001, 50, static_cast<E_Layer>(c.layer), static_cast<KVCulture>(c.culture));
        CKvDispPickGL pick;
        pick.SetPickMode(c.mode);
        EXPECT_EQ(view.Pick(pick, 50, 50), c.picked ? Ids{10001} : Ids{})
            << "mode " << c.mode << " layer " << c.layer << " culture " << c.culture;
        EXPECT_EQ(CKvDispPickGL::S_PassesMode(c.mode, static_cast<E_Layer>(c.layer), static_cast<KVCulture>(c.culture)),
                  c.picked);
    }
}

TEST(DispPick, CultureSetsHoldTheirCultures)
{
    CKvDispPickGL pick;
    EXPECT_EQ(CKvDispPickGL::S_GetTemplateSet().size(), 2u);
    EXPECT_EQ(CKvDispPickGL::S_GetReportSet().size(), 124u);
    EXPECT_EQ(CKvDispPickGL::S_GetEditSet().size(), 160u);
    for (const auto& entry : CKvDispPickGL::S_GetEditSet())
        EXPECT_TRUE(entry.second);
    EXPECT_EQ(pick.GetType(), CKvDisplayContext::CTX_PICK);
    EXPECT_EQ(pick.GetPickMode(), PICK_TEMPLATE);
}

TEST(DispPick, ResizeBeforeTheRefreshKeepsTheLastView)
{
    PickView view;
    view.Line(10001, 50);
    view.Canvas().Gl().Resize(0, 0, 50, 50); // not applied until the next SetView
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    EXPECT_EQ(view.Pick(pick, 75, 50), Ids{10001});
}

namespace {

int g_liveItems = 0;

class CountedItem : public CKvDispPolyLine
{
public:
    CountedItem() { ++g_liveItems; }
    ~CountedItem() override { --g_liveItems; }
};

} // namespace

TEST(DispPick, ASecondPassFreesTheFirstPassesRecordsAndItems)
{
    PickView view;
    view.Line(10001, 50);
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    ASSERT_EQ(view.Pick(pick, 50, 50), Ids{10001});
    pick.GetPickedItemList()[0]->SetPickedDispItem(new CountedItem);
    EXPECT_EQ(g_liveItems, 1);
    EXPECT_EQ(view.Pick(pick, 50, 10), Ids{});
    EXPECT_EQ(g_liveItems, 0);

    ASSERT_EQ(view.Pick(pick, 50, 50), Ids{10001});
    pick.GetPickedItemList()[0]->SetPickedDispItem(new CountedItem);
    {
        CKvDispPickGL other; // the destructor frees its own records too
        other.SetPickMode(PICK_REPORT);
        ASSERT_EQ(view.Pick(other, 50, 50), Ids{10001});
        other.GetPickedItemList()[0]->SetPickedDispItem(new CountedItem);
        EXPECT_EQ(g_liveItems, 2);
    }
    EXPECT_EQ(g_liveItems, 1);
}

TEST(DispPick, PickPassLeavesTheViewDrawable)
{
    PickView view;
    view.Line(10001, 50);
    CKvDispPickGL pick;
    pick.SetPickMode(PICK_REPORT);
    view.Pick(pick, 50, 50);
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
    GLint depth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    view.Canvas().Frame();
    view.Canvas().Gl().Redraw(10001);
    EXPECT_EQ(view.Canvas().Pixel(50, 50), QColor(99, 94, 106)) << "colour 8 drawn again after the pick";
}

// The boxes that let a pick skip far items never leave out a hit: at every
// lit pixel and on a lattice around the items, a pick answers the same with
// the boxes as without them.
TEST(DispPick, SkippingFarListsChangesNoAnswer)
{
    auto* members = new KvDispItemList;
    members->push_back(new CKvDispPolyLine({P(0, 0), P(4, 0), P(4, 3)}));
    CKvDispSymbols::S_AddExternalSymbols(members, 27);
    auto* shifted = new KvDispItemList;
    shifted->push_back(new CKvDispPolyLine({P(2, 2), P(4, 2)}));
    CKvDispSymbols::S_AddExternalSymbols(shifted, 1200);

    std::vector<std::unique_ptr<CKvDisplayItem>> items;
    auto thick = std::make_unique<CKvDispPolyLine>(std::vector<CKvDispPoint>{P(20, 50), P(80, 50)});
    thick->SetLineWidth(20, 0);
    items.push_back(std::move(thick));
    auto listed = std::make_unique<CKvDispSymbols>(P(50, 50), 27);
    listed->SetScale(8.0);
    listed->SetDegree(135.0);
    listed->SetLineWidth(6, 0);
    items.push_back(std::move(listed));
    auto members1200 = std::make_unique<CKvDispSymbols>(P(40, 40), 1200);
    members1200->SetScale(10.0);
    members1200->SetDegree(-60.0);
    items.push_back(std::move(members1200));
    auto label = std::make_unique<CKvDispText>();
    label->SetLabel("WELL 12");
    label->SetPoint(P(70, 30));
    label->SetVertHeight(9.0f);
    label->SetHorzJustify('r');
    label->SetVertJustify('b');
    label->SetDegree(30.0);
    items.push_back(std::move(label));
    auto ring = std::make_unique<CKvDispCircle>(P(50, 50), 30.0);
    ring->SetLineWidth(4, 0);
    items.push_back(std::move(ring));

    unsigned id = 20001;
    for (auto& item : items) {
        item->SetPickID(id);
        PickView view;
        view.Add(*item, L_WELLS, C_CULT_WELL_BOTTOM);
        view.Canvas().Gl().Redraw(id);
        const QImage image = view.Canvas().Image();
        std::vector<std::pair<int, int>> points;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (!gltest::IsBackground(gltest::PixelAt(image, x, y)) || (x % 3 == 0 && y % 3 == 0))
                    points.emplace_back(x, 99 - y);

        CKvDispPickGL pick;
        pick.SetPickMode(PICK_REPORT);
        std::vector<Ids> culled;
        int hits = 0;
        for (const auto& [x, y] : points) {
            culled.push_back(view.Pick(pick, x, y));
            hits += !culled.back().empty();
        }
        // the same passes without the boxes
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        ASSERT_NE(CKvGLExtentTable::S_Of(context, false), nullptr);
        ASSERT_NE(CKvGLExtentTable::S_Of(context, false)->Find(id), nullptr) << "the item has a box";
        CKvGLExtentTable::S_Drop(context);
        for (size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(view.Pick(pick, points[i].first, points[i].second), culled[i])
                << "item " << id << " at " << points[i].first << ", " << points[i].second;
        EXPECT_GT(hits, 20) << id;
        ++id;
    }
    CKvDispSymbols::S_DeleteSymbol(27);
    CKvDispSymbols::S_DeleteSymbol(1200);
}
