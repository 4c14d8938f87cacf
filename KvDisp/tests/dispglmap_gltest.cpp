// A display map drawn through the OpenGL context: two passes in draw order
// compiled into lists and replayed, picks through the map's pick context,
// the map drawn off screen and written as a 24-bit bitmap file (read back
// with Qt's own bitmap reader), and the preview dialog on its window or on
// a frame control; small stroke digits drawn whole.
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvGuiGLDlg.h"
#include "KvOffScreenRender.h"
#include "gl_testenv.h"
#include "kvtestwait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QWidget>

#include <GL/gl.h>

#include <cmath>
#include <filesystem>
#include <functional>

using gltest::GLCanvas;
using gltest::IsBackground;
using gltest::P;

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

// Four items on a map of 200 x 100 units: a lease fill (green), a lease
// block outline (red), a well (yellow disc) and a lease-block label.
void FillMap(CKvDispMap& map)
{
    auto* fill = new CKvDispPolygon({P(20, 20), P(80, 20), P(80, 80), P(20, 80), P(20, 20)});
    fill->SetFill(true);
    fill->SetFillStyle(FILL_STYLE_OPAQUE);
    fill->SetColor(6, 0);
    map.AddItem(fill, L_LEASES, 0, 0, static_cast<KVCulture>(137), false);

    auto* outline = new CKvDispPolyLine(
        {P(10.5, 10.5), P(190.5, 10.5), P(190.5, 90.5), P(10.5, 90.5), P(10.5, 10.5)});
    outline->SetColor(5, 0);
    map.AddItem(outline, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);

    auto* well = new CKvDispCircle(P(150, 50), 8.0);
    well->SetFill(true);
    well->SetColor(3, 0);
    map.AddItem(well, L_WELLS, 0, 0, C_CULT_WELL_BOTTOM, false);

    auto* label = new CKvDispText();
    label->SetLabel("A1");
    label->SetPoint(P(150, 70));
    label->SetVertHeight(12.0f);
    label->SetColor(7, 0);
    map.AddItem(label, L_LEASE_BLOCKS, 0, 0, static_cast<KVCulture>(12), false);
}

// The picture of the map at any size: the four items where they belong.
void ExpectMapPicture(const QImage& image)
{
    ASSERT_FALSE(image.isNull());
    auto at = [&image](double x, double y) {
        return gltest::PixelAt(image, static_cast<int>(x / 200.0 * image.width()),
                               static_cast<int>(y / 100.0 * image.height()));
    };
    EXPECT_EQ(at(50, 50), QColor(0, 255, 0)) << "lease fill";
    EXPECT_EQ(at(150, 50), QColor(255, 255, 0)) << "well";
    EXPECT_TRUE(IsBackground(at(110, 50)));
    int outline = 0, label = 0;
    const int edge = static_cast<int>(10.5 / 200.0 * image.width());
    for (int y = 0; y < image.height(); ++y) {
        bool red = false;
        for (int x = edge - 2; x <= edge + 2; ++x)
            red = red || gltest::PixelAt(image, x, y) == QColor(255, 0, 0);
        outline += red;
        for (int x = image.width() * 140 / 200; x < image.width() * 165 / 200; ++x)
            label += y > image.height() * 70 / 100 && gltest::PixelAt(image, x, y) == QColor(255, 255, 255);
    }
    EXPECT_GT(outline, image.height() / 2) << "lease block outline";
    EXPECT_GT(label, 10) << "label";
}

class DispGLMap : public ::testing::Test
{
protected:
    DispGLMap() : canvas(200, 100), map(nullptr)
    {
        map.SetDispFilePath("DispGLTest");
        map.SetViewPort(P(0, 0), P(200, 100));
        map.SetUseWaitCursor(false);
    }

    void Build()
    {
        ASSERT_TRUE(canvas.Ok());
        map.SetContext(&canvas.Gl());
        FillMap(map);
        map.Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
        map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    }

    GLCanvas<> canvas;
    CKvDispMap map;
};

std::string Bytes(const std::filesystem::path& path)
{
    return disptest::ReadAll(path);
}

unsigned U32(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
           static_cast<unsigned char>(bytes[at + 2]) << 16 | static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

unsigned U16(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// Waits for the event loop to show something.
bool WaitFor(const std::function<bool()>& done)
{
    return kvui::WaitUntil(done);
}

} // namespace

// ---------------------------------------------------------------------
// Drawing and picking through the display map.
// ---------------------------------------------------------------------

TEST_F(DispGLMap, DrawCompilesTheMapAndRedrawReplaysIt)
{
    Build();
    ExpectMapPicture(canvas.Image());

    // a refresh replays the lists without reading the items again
    canvas.Gl().SetBKColor(4);
    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    const QImage again = canvas.Image();
    EXPECT_EQ(gltest::PixelAt(again, 50, 50), QColor(0, 255, 0));
    EXPECT_EQ(gltest::PixelAt(again, 110, 50), QColor(58, 64, 105)) << "the new background";
}

TEST_F(DispGLMap, PickFindsTheItemsUnderThePointByMode)
{
    Build();
    canvas.Gl().Start();

    map.SetPickMode(PICK_REPORT);
    std::vector<CKvDispPickedItem*>& wells = map.Pick(150, 50);
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(wells[0]->GetLayer(), L_WELLS);
    EXPECT_EQ(wells[0]->GetCulture(), C_CULT_WELL_BOTTOM);
    ASSERT_NE(wells[0]->GetPickedItem(), nullptr);
    EXPECT_EQ(wells[0]->GetPickedItem()->GetDispType(), KV_DISP_CIRCLE);
    EXPECT_EQ(wells[0]->GetPickID(), wells[0]->GetPickedItem()->GetPickID());

    EXPECT_TRUE(map.Pick(10, 50).empty()) << "lease-block outlines are not in the report set";
    map.SetPickMode(PICK_SNAP);
    std::vector<CKvDispPickedItem*>& edges = map.Pick(10, 50);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0]->GetLayer(), L_LEASE_BLOCKS);
    EXPECT_EQ(edges[0]->GetCulture(), C_CULT_LB_BOUND);
    map.SetPickMode(PICK_TEMPLATE);
    EXPECT_TRUE(map.Pick(150, 50).empty());

    // the view draws as before after the picks
    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    ExpectMapPicture(canvas.Image());
}

// A culture's items share one display list; erasing one of them, compiling
// one again elsewhere or dropping one's drawing leaves the others as they
// were, on the screen and to picks.
TEST_F(DispGLMap, ItemsOfASharedListAreErasedAndMovedAlone)
{
    ASSERT_TRUE(canvas.Ok());
    map.SetContext(&canvas.Gl());
    const KVCulture culture = C_CULT_WELL_BOTTOM;
    // five yellow wells in a row, and a red and a blue one overlapping
    const double xs[] = {20, 45, 70, 95, 120, 160, 168};
    const KVColor colours[] = {3, 3, 3, 3, 3, 5, 2};
    std::vector<unsigned> ids;
    for (size_t i = 0; i < std::size(xs); ++i) {
        auto* well = new CKvDispCircle(P(xs[i], 50), 6.0);
        well->SetFill(true);
        well->SetColor(colours[i], 0);
        map.AddItem(well, L_WELLS, 0, 0, culture, false);
        ids.push_back(well->GetPickID());
    }
    map.Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    canvas.Gl().Start();
    for (unsigned id : ids)
        EXPECT_FALSE(glIsList(id)) << "no list of its own: " << id;

    map.SetPickMode(PICK_REPORT);
    // the pick ids under a map point (y counts up; the window's y down)
    auto picked = [&](double x, double y) {
        std::vector<unsigned> found;
        canvas.Gl().Start();
        for (CKvDispPickedItem* record : map.Pick(static_cast<int>(x), static_cast<int>(100 - y)))
            found.push_back(record->GetPickID());
        return found;
    };
    const QColor yellow(255, 255, 0);
    auto expectWells = [&](const std::vector<size_t>& shown, const char* when) {
        const QImage image = canvas.Image();
        for (size_t i : shown) {
            EXPECT_EQ(gltest::PixelAt(image, static_cast<int>(xs[i]), 50), yellow) << when << ", well " << i;
            EXPECT_EQ(picked(xs[i], 50), std::vector<unsigned>{ids[i]}) << when << ", well " << i;
        }
    };
    expectWells({0, 1, 2, 3, 4}, "built");
    const QColor overlap = canvas.Pixel(164, 50);
    const QColor left = canvas.Pixel(155, 50), right = canvas.Pixel(173, 50);
    EXPECT_NE(left, right);
    EXPECT_TRUE(overlap == left || overlap == right) << overlap.name().toStdString();
    const std::vector<unsigned> both = picked(164, 50);
    EXPECT_EQ(both.size(), 2u);

    // the second well leaves the map
    auto* second = map.GetItem(L_WELLS, 0, 0, culture, ids[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(map.DeleteItem(second, L_WELLS, 0, 0, culture));
    delete second;
    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    EXPECT_TRUE(IsBackground(canvas.Pixel(45, 50)));
    EXPECT_TRUE(picked(45, 50).empty());
    expectWells({0, 2, 3, 4}, "after the erase");

    // the fourth moves down and is compiled again on its own
    auto* fourth = map.GetItem(L_WELLS, 0, 0, culture, ids[3]);
    ASSERT_NE(fourth, nullptr);
    static_cast<CKvDispCircle*>(fourth)->SetCenter(P(95, 20));
    EXPECT_TRUE(map.UpdateItem(fourth));
    canvas.Gl().Start();
    fourth->Draw(&canvas.Gl());
    delete fourth;
    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    EXPECT_TRUE(IsBackground(canvas.Pixel(95, 50)));
    EXPECT_TRUE(picked(95, 50).empty());
    EXPECT_EQ(canvas.Pixel(95, 20), yellow);
    EXPECT_EQ(picked(95, 20), std::vector<unsigned>{ids[3]});
    expectWells({0, 2, 4}, "after the move");

    // the fifth's drawing is dropped, as when its zone leaves the view
    CKvDisplayItem probe;
    probe.SetPickID(ids[4]);
    canvas.Gl().Start();
    canvas.Gl().DeleteDispItem(&probe);
    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    EXPECT_TRUE(IsBackground(canvas.Pixel(120, 50)));
    EXPECT_TRUE(picked(120, 50).empty());
    expectWells({0, 2}, "after the drop");
    EXPECT_EQ(canvas.Pixel(95, 20), yellow);

    // the overlapping pair keeps its drawing order and both its picks
    EXPECT_EQ(canvas.Pixel(164, 50), overlap);
    EXPECT_EQ(picked(164, 50), both);
}

// The items of one culture drawn in one go are kept together; each drawn
// alone again gets a list of its own.  The screen and the picks are the same
// either way: stippled and wide lines, a translucent fill over them, an
// unfilled circle and an arc, texts and symbols turned and scaled (one
// drawn from its definition's list, one member by member).
TEST_F(DispGLMap, SharedRunsDrawAndPickAsTheItemsOwnLists)
{
    ASSERT_TRUE(canvas.Ok());
    map.SetContext(&canvas.Gl());
    const KVCulture culture = C_CULT_WELL_BOTTOM;
    std::vector<unsigned> ids;
    auto add = [&](CKvDisplayItem* item, KVColor colour) {
        item->SetColor(colour, 0);
        map.AddItem(item, L_WELLS, 0, 0, culture, false);
        ids.push_back(item->GetPickID());
    };
    auto* dashed = new CKvDispPolyLine({P(5, 10), P(60, 40), P(95, 12), P(40, 90)});
    dashed->SetLineType(3, 0);
    add(dashed, 5);
    auto* wide = new CKvDispPolyLine({P(10, 60), P(90, 75), P(90, 95)});
    wide->SetLineWidth(2, 0);
    add(wide, 2);
    auto* fill = new CKvDispPolygon({P(20, 20), P(70, 25), P(60, 70), P(35, 80), P(15, 50), P(20, 20)});
    fill->SetFill(true);
    add(fill, 6);
    add(new CKvDispCircle(P(120, 20), 11.0), 4);
    add(new CKvDispArc(P(120, 70), 15.0, 20.0f, 250.0f), 7);
    auto* label = new CKvDispText();
    label->SetLabel("R7 x");
    label->SetPoint(P(103, 45));
    label->SetVertHeight(9.0f);
    label->SetDegree(33.0);
    add(label, 1);
    auto* oil = new CKvDispSymbols(P(160, 30), 33); // a definition drawn from its list
    oil->SetScale(0.09);
    oil->SetDegree(20.0);
    add(oil, 3);
    auto* dry = new CKvDispSymbols(P(175, 75), 32);
    dry->SetScale(0.1);
    add(dry, 5);
    // drawn member by member
    auto* marker = new CKvDispSymbols(P(140, 90), 26);
    marker->SetScale(0.008);
    marker->SetDegree(-15.0);
    add(marker, 2);
    // a lone pen-up vertex between two others makes a strip of one vertex,
    // which the line keeps drawing from a list of its own
    auto* broken = new CKvDispPolyLine({P(105, 95), P(125, 97), P(110, 85, 0, false), P(112, 82, 0, false),
                                        P(128, 84)});
    add(broken, 6);
    const unsigned alone = ids.back();
    ASSERT_TRUE(CKvDispSymbols::S_GetItemList(33) && CKvDispSymbols::S_GetItemList(32) &&
                CKvDispSymbols::S_GetItemList(26));
    map.Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
    map.SetPickMode(PICK_REPORT);

    // the picture and the pick ids every 3 pixels
    auto look = [&](QImage& image, std::vector<std::vector<unsigned>>& picks) {
        map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
        image = canvas.Image();
        picks.clear();
        for (int y = 1; y < 100; y += 3)
            for (int x = 1; x < 200; x += 3) {
                canvas.Gl().Start();
                std::vector<unsigned> found;
                for (CKvDispPickedItem* record : map.Pick(x, y))
                    found.push_back(record->GetPickID());
                picks.push_back(found);
            }
    };
    QImage shared, own;
    std::vector<std::vector<unsigned>> sharedPicks, ownPicks;
    look(shared, sharedPicks);
    canvas.Gl().Start();
    for (unsigned id : ids)
        EXPECT_EQ(glIsList(id) == GL_TRUE, id == alone) << id;
    // every item shows and is picked somewhere
    for (unsigned id : ids)
        EXPECT_TRUE(std::any_of(sharedPicks.begin(), sharedPicks.end(), [id](const std::vector<unsigned>& found) {
            return std::find(found.begin(), found.end(), id) != found.end();
        })) << "item " << id;

    for (unsigned id : ids) {
        CKvDisplayItem* item = map.GetItem(L_WELLS, 0, 0, culture, id);
        ASSERT_NE(item, nullptr);
        canvas.Gl().Start();
        item->Draw(&canvas.Gl());
        delete item;
        EXPECT_TRUE(glIsList(id)) << id;
    }
    look(own, ownPicks);
    ASSERT_EQ(shared.size(), own.size());
    int differing = 0;
    for (int y = 0; y < shared.height(); ++y)
        for (int x = 0; x < shared.width(); ++x)
            differing += shared.pixel(x, y) != own.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(sharedPicks, ownPicks);
}

namespace {

// A context that replays the items of a redraw one by one, as the screen
// did before its redraws were planned.
class OneByOneGL : public CKvDispGL
{
public:
    void RedrawItems(const std::vector<unsigned>& lists) override { RedrawEach(lists); }
};

// Many items of one culture, in runs of their own colour, width and
// stipple, fills between lines, texts, and a line drawn from a list of its
// own in the middle; a well layer over it.  The pick ids of the culture's
// items, in the order they were added.
std::vector<unsigned> FillManyItems(CKvDispMap& map)
{
    std::vector<unsigned> ids;
    const KVCulture lines = C_CULT_LB_BOUND;
    for (int i = 0; i < 60; ++i) {
        const double x = 3.0 * i + 5.0;
        CKvDisplayItem* item = nullptr;
        if (i % 7 == 3) {
            auto* fill = new CKvDispPolygon({P(x, 5), P(x + 9, 8), P(x + 4, 30), P(x, 5)});
            fill->SetFill(true);
            item = fill;
        } else if (i % 11 == 5) {
            auto* text = new CKvDispText();
            text->SetLabel("N" + std::to_string(i));
            text->SetPoint(P(x, 40));
            text->SetVertHeight(6.0f);
            item = text;
        } else if (i == 30) {
            // a lone pen-up vertex between two others: a list of its own
            item = new CKvDispPolyLine({P(x, 50), P(x + 8, 52), P(x + 3, 45, 0, false), P(x + 4, 42, 0, false),
                                        P(x + 9, 44)});
        } else {
            auto* line = new CKvDispPolyLine({P(x, 60), P(x + 6, 95), P(x + 2, 70)});
            line->SetLineWidth(i / 20, 0);
            line->SetLineType(i % 13 == 0 ? 3 : 0, 0);
            item = line;
        }
        item->SetColor(static_cast<KVColor>(1 + (i / 9) % 7), 0);
        map.AddItem(item, L_LEASE_BLOCKS, 0, 0, lines, false);
        ids.push_back(item->GetPickID());
    }
    for (int i = 0; i < 20; ++i) {
        auto* well = new CKvDispCircle(P(9.0 * i + 8.0, 25), 3.5);
        well->SetFill(i % 2 == 0);
        well->SetColor(3, 0);
        map.AddItem(well, L_WELLS, 0, 0, C_CULT_WELL_BOTTOM, false);
    }
    return ids;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace

// A redraw draws the recorded runs of a culture list together, as planned
// for it: the picture is the one that replaying the items one by one draws,
// drawn again from the plan, and after an item is erased or drawn again
// elsewhere, which makes the plan anew.
TEST(DispGLMapPlan, APlannedRedrawDrawsWhatTheItemsDrawOneByOne)
{
    GLCanvas<> planned(200, 100);
    GLCanvas<OneByOneGL> each(200, 100);
    ASSERT_TRUE(planned.Ok() && each.Ok());
    CKvDispMap plannedMap(nullptr), eachMap(nullptr);
    const std::vector<std::pair<CKvDispMap*, CKvDispGL*>> both = {{&plannedMap, &planned.Gl()},
                                                                  {&eachMap, &each.Gl()}};
    std::vector<unsigned> ids;
    for (auto [map, gl] : both) {
        map->SetDispFilePath("DispGLPlanTest");
        map->SetViewPort(P(0, 0), P(200, 100));
        map->SetUseWaitCursor(false);
        gl->Start();
        map->SetContext(gl);
        ids = FillManyItems(*map);
        map->Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
    }
    const auto redraw = [&](CKvDispMap& map, auto& canvas) {
        canvas.Gl().Start();
        map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
        return canvas.Image();
    };
    const QImage first = redraw(plannedMap, planned);
    const QImage reference = redraw(eachMap, each);
    long drawn = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            drawn += !IsBackground(gltest::PixelAt(reference, x, y));
    EXPECT_GT(drawn, 1000) << "the items show";
    EXPECT_EQ(DifferingPixels(first, reference), 0);
    EXPECT_EQ(DifferingPixels(redraw(plannedMap, planned), reference), 0) << "drawn again from the plan";

    // an item drawn again on its own (the items and their order as they
    // were), then one erased, in both maps alike
    const KVCulture lines = C_CULT_LB_BOUND;
    const auto change = [&](const std::function<void(CKvDispMap&, CKvDispGL&)>& what) {
        for (auto [map, gl] : both) {
            gl->Start();
            what(*map, *gl);
        }
        const QImage changed = redraw(eachMap, each);
        EXPECT_EQ(DifferingPixels(redraw(plannedMap, planned), changed), 0);
        return changed;
    };
    const QImage recoloured = change([&](CKvDispMap& map, CKvDispGL& gl) {
        CKvDisplayItem* item = map.GetItem(L_LEASE_BLOCKS, 0, 0, lines, ids[40]);
        ASSERT_NE(item, nullptr);
        item->SetColor(2, 0);
        EXPECT_TRUE(map.UpdateItem(item));
        item->Draw(&gl);
        delete item;
    });
    EXPECT_GT(DifferingPixels(recoloured, reference), 0) << "the new colour shows";
    const QImage erased = change([&](CKvDispMap& map, CKvDispGL&) {
        CKvDisplayItem* item = map.GetItem(L_LEASE_BLOCKS, 0, 0, lines, ids[10]);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(map.DeleteItem(item, L_LEASE_BLOCKS, 0, 0, lines));
        delete item;
    });
    EXPECT_GT(DifferingPixels(erased, recoloured), 0) << "the erased item goes";
}

// ---------------------------------------------------------------------
// Off-screen bitmaps.
// ---------------------------------------------------------------------

TEST_F(DispGLMap, OffScreenBitmapIsA24BitPictureOfTheTargetsSize)
{
    Build();
    QWidget target;
    target.resize(200, 100);
    const auto path = gltest::GLEnvironment::Install().root / "map.bmp";
    {
        CKvOffScreenRender renderer(&target, &map);
        ASSERT_TRUE(renderer.SaveBitmap(path.string()));
    }
    const std::string bytes = Bytes(path);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    EXPECT_EQ(U32(bytes, 10), 54u) << "no colour table";
    EXPECT_EQ(U32(bytes, 14), 40u);
    EXPECT_EQ(U32(bytes, 18), 200u);
    EXPECT_EQ(U32(bytes, 22), 100u);
    EXPECT_EQ(U16(bytes, 26), 1u);
    EXPECT_EQ(U16(bytes, 28), 24u);
    EXPECT_EQ(U32(bytes, 30), 0u);
    EXPECT_EQ(bytes.size(), 54u + 600u * 100u);

    const QImage image(QString::fromStdString(path.string()));
    ASSERT_EQ(image.size(), QSize(200, 100));
    ExpectMapPicture(image);
}

TEST_F(DispGLMap, SavingTwiceGivesTheSameFileAndTheScreenDrawsOn)
{
    Build();
    QWidget target;
    target.resize(120, 60);
    const auto first = gltest::GLEnvironment::Install().root / "first.bmp";
    const auto second = gltest::GLEnvironment::Install().root / "second.bmp";
    {
        CKvOffScreenRender renderer(&target, &map);
        ASSERT_TRUE(renderer.SaveBitmap(first.string()));
        ASSERT_TRUE(renderer.SaveBitmap(second.string()));
    }
    EXPECT_EQ(Bytes(first), Bytes(second));
    EXPECT_EQ(QImage(QString::fromStdString(first.string())).size(), QSize(120, 60));
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr) << "no context is left current";

    map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
    ExpectMapPicture(canvas.Image());
}

TEST_F(DispGLMap, UnwritableFileFailsWithoutAMessage)
{
    Build();
    QWidget target;
    target.resize(50, 50);
    kvui::MessageCapture boxes;
    CKvOffScreenRender renderer(&target, &map);
    EXPECT_FALSE(renderer.SaveBitmap("/nonexistent-folder/map.bmp"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(DispGLMap, EmptyTargetReportsTheBitmapFailure)
{
    Build();
    QWidget target;
    target.resize(0, 0);
    kvui::MessageCapture boxes;
    CKvOffScreenRender renderer(&target, &map);
    EXPECT_FALSE(renderer.SaveBitmap((gltest::GLEnvironment::Install().root / "none.bmp").string()));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Offscreen Render - Create DIB Failed");
    EXPECT_FALSE(std::filesystem::exists(gltest::GLEnvironment::Install().root / "none.bmp"));
}

// ---------------------------------------------------------------------
// The preview dialog.
// ---------------------------------------------------------------------

namespace {

// A tool's dialog: a frame control receives the drawing.
class FramedDialog : public CKvGuiGLDlg
{
public:
    static constexpr int IDC_FRAME = 1001;

    FramedDialog() : CKvGuiGLDlg(Resource(), P(0, 0), P(200, 100), "DispGLFramed") { SetGLFrame(IDC_FRAME); }
    static kvui::DialogResource Resource()
    {
        kvui::DialogResource resource = PreviewResource();
        resource.id = 2000;
        resource.controls.push_back({IDC_FRAME, kvui::Kind::Custom, "", 7, 7, 110, 55, 0});
        return resource;
    }
    using CKvGuiGLDlg::DlgWriteWindowToDIB;
};

class PreviewDialog : public CKvGuiGLDlg
{
public:
    PreviewDialog() : CKvGuiGLDlg(P(0, 0), P(200, 100), "DispGLPreview") {}
    using CKvGuiGLDlg::DlgWriteWindowToDIB;
};

template <class Dialog>
bool ShowAndPaint(Dialog& dialog)
{
    FillMap(*dialog.GetMap());
    dialog.GetMap()->SetUseWaitCursor(false);
    dialog.show();
    return WaitFor([&dialog] {
        return dialog.GetGLWindow() && dialog.GetGLWindow()->isValid() &&
               !IsBackground(gltest::PixelAt(dialog.GetGLWindow()->GrabImage(),
                                             dialog.GetGLWindow()->GetWidth() / 4,
                                             dialog.GetGLWindow()->GetHeight() / 2));
    });
}

} // namespace

TEST(DispGLDialog, PreviewDrawsTheMapOnItsClientArea)
{
    PreviewDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QString("Preview"));
    ASSERT_TRUE(ShowAndPaint(dialog));
    CKvGLWidget* window = dialog.GetGLWindow();
    EXPECT_EQ(window->size(), dialog.size());
    ExpectMapPicture(window->GrabImage());

    const auto saved = gltest::GLEnvironment::Install().root / "preview.bmp";
    ASSERT_TRUE(dialog.OffScreenSaveBitmap(saved.string()));
    const QImage picture(QString::fromStdString(saved.string()));
    EXPECT_EQ(picture.size(), QSize(window->GetWidth(), window->GetHeight()));
    ExpectMapPicture(picture);

    // the window draws on after the save
    window->update();
    QCoreApplication::processEvents();
    ExpectMapPicture(window->GrabImage());
}

TEST(DispGLDialog, FrameControlReceivesTheDrawing)
{
    FramedDialog dialog;
    ASSERT_TRUE(ShowAndPaint(dialog));
    CKvGLWidget* window = dialog.GetGLWindow();
    EXPECT_EQ(window->geometry(), dialog.MapDialogRect(7, 7, 110, 55));
    ExpectMapPicture(window->GrabImage());

    const auto offscreen = gltest::GLEnvironment::Install().root / "framed.bmp";
    ASSERT_TRUE(dialog.OffScreenSaveBitmap(offscreen.string()));
    EXPECT_EQ(QImage(QString::fromStdString(offscreen.string())).size(), window->size());

    const auto copied = gltest::GLEnvironment::Install().root / "copied.bmp";
    ASSERT_TRUE(dialog.DlgWriteWindowToDIB(copied.string()));
    const QImage copy(QString::fromStdString(copied.string()));
    EXPECT_EQ(copy.size(), window->size());
    ExpectMapPicture(copy);
}

TEST(DispGLDialog, WithoutAFileTheBitmapGoesToTheOutputFolder)
{
    PreviewDialog dialog;
    ASSERT_TRUE(ShowAndPaint(dialog));
    ASSERT_TRUE(dialog.OffScreenSaveBitmap());
    const auto expected = gltest::GLEnvironment::Install().UserWork() / "output" / "temp.bmp";
    EXPECT_TRUE(std::filesystem::exists(expected)) << expected;
    EXPECT_EQ(kvfs::NativePath(CKvGuiGLDlg::DefaultBitmapPath()), expected.string());
}

// A small "1" of the map's stroke font (a stem, a foot and a short flag at
// its top left) keeps its flag at every height and pixel phase a zoomed
// map gives it: without it the digit reads as turned over, as the
// longitude labels below a map frame did.
TEST(DispGLMapText, SmallDigitsKeepTheirShortStrokes)
{
    for (double height : {6.0, 7.0, 8.0, 9.0, 10.0}) {
        for (double phase : {0.0, 0.25, 0.5, 0.75}) {
            SCOPED_TRACE(testing::Message() << "height " << height << ", phase " << phase);
            GLCanvas<> canvas(40, 40);
            ASSERT_TRUE(canvas.Ok());
            CKvDispMap map(nullptr);
            map.SetDispFilePath("DispGLTest");
            map.SetViewPort(P(0, 0), P(40, 40));
            map.SetUseWaitCursor(false);
            map.SetContext(&canvas.Gl());
            auto* label = new CKvDispText();
            label->SetLabel("1");
            label->SetPoint(P(15 + phase, 15 + phase));
            label->SetVertHeight(static_cast<float>(height));
            label->SetHorzJustify('l');
            label->SetVertJustify('a');
            label->SetColor(7, 0);
            map.AddItem(label, L_TICK_MARKS, 0, 0, C_CULT_TICK_LL_LON_ANNO, false);
            map.Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
            map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
            const QImage image = canvas.Image();
            ASSERT_FALSE(image.isNull());
            // font units of height / 6 from the anchor (baseline on it): the
            // flag ends at (1, 5), the stem stands at x 2 from 0 to 6
            const double u = height / 6.0;
            auto lit = [&](double fx, double fy) {
                const int px = static_cast<int>(std::floor(15 + phase + fx * u));
                const int py = static_cast<int>(std::floor(15 + phase + fy * u));
                return !IsBackground(gltest::PixelAt(image, px, py));
            };
            EXPECT_TRUE(lit(2.0, 3.0)) << "the stem";
            EXPECT_TRUE(lit(1.0, 5.0)) << "the end of the flag at the top left of the stem";
        }
    }
}
