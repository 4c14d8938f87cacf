// Zoom, pan, fitting and scrolling of the map view, the pick of an item
// under a pixel on a template, and the window pick's rubber band against
// PROJ: a window of 800 x 400 pixels on a map of 40 x 20 units shows 0.05
// units a pixel when fitted, so every expected window below is worked out
// by hand from the click or drag pixels.
#include "mapview_env.h"

#include "KvDispPolyLine.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <QAction>
#include <QWheelEvent>

#include <cmath>

namespace {

using namespace viewtest;

constexpr double kTight = 1e-9;

void ExpectViewPort(const CKvDispPoint& ll, const CKvDispPoint& ur, double x1, double y1, double x2, double y2,
                    double tolerance = kTight)
{
    EXPECT_NEAR(ll.GetX(), x1, tolerance);
    EXPECT_NEAR(ll.GetY(), y1, tolerance);
    EXPECT_NEAR(ur.GetX(), x2, tolerance);
    EXPECT_NEAR(ur.GetY(), y2, tolerance);
}

class Navigation : public MapView
{
protected:
    void SetUp() override
    {
        MapView::SetUp();
        if (HasFatalFailure())
            return;
        ResizeClient(800, 400);
        UseMapBounds(0, 0, 40, 20);
    }
    void ExpectView(double x1, double y1, double x2, double y2, double tolerance = kTight)
    {
        CKvDispPoint ll, ur;
        ViewPort(ll, ur);
        ExpectViewPort(ll, ur, x1, y1, x2, y2, tolerance);
    }
    void ZoomClick(QPoint at)
    {
        view->OnZoominButton();
        Click(at);
    }
    void ZoomDrag(QPoint from, QPoint to)
    {
        view->OnZoominButton();
        Press(from);
        Drag(to);
        Release(to);
    }
};

TEST_F(Navigation, FittingShowsTheWholeMapAtOneScale)
{
    ExpectView(0, 0, 40, 20);
    EXPECT_DOUBLE_EQ(view->GetScale(), 0.05);
    EXPECT_EQ(view->GetZoomIndex(), 0);
    // A map narrower than the window is centred across it.
    UseMapBounds(0, 0, 20, 20);
    ExpectView(-10, 0, 30, 20);
    UseMapBounds(0, 0, 40, 10);
    ExpectView(0, -5, 40, 15);
}

TEST_F(Navigation, AClickZoomsToHalfTheViewPortAroundItInsideTheMap)
{
    const struct
    {
        QPoint click;
        double x1, y1, x2, y2;
    } cases[] = {
        {{400, 200}, 10, 5, 30, 15},  // centre: 20 x 10 around (20, 10)
        {{100, 100}, 0, 10, 20, 20},  // around (5, 15), pulled right by 5
        {{760, 380}, 20, 0, 40, 10},  // around (38, 1), pulled left 8 and up 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click.x());
        UseMapBounds(0, 0, 40, 20);
        ZoomClick(c.click);
        ExpectView(c.x1, c.y1, c.x2, c.y2);
        EXPECT_DOUBLE_EQ(view->GetScale(), 0.025);
        EXPECT_EQ(view->GetZoomIndex(), 1);
        ASSERT_EQ(view->GetZoomHistory().size(), 1u);
        EXPECT_DOUBLE_EQ(view->GetZoomHistory()[0].scale, 0.05);
        EXPECT_DOUBLE_EQ(view->GetZoomHistory()[0].lowerLeft.GetX(), 0);
        EXPECT_FALSE(view->GetZoominState()) << "a zoom disarms itself";
    }
}

TEST_F(Navigation, ADragZoomsToItsRectangleAndAFlatDragCountsAsAClick)
{
    // Zoom In shows itself checked from its press to the zoom made
    QAction zoomIn(nullptr);
    view->OnUpdateZoomin(&zoomIn);
    EXPECT_FALSE(zoomIn.isChecked());
    view->OnZoominButton();
    view->OnUpdateZoomin(&zoomIn);
    EXPECT_TRUE(zoomIn.isCheckable());
    EXPECT_TRUE(zoomIn.isChecked());
    ZoomDrag({100, 100}, {300, 200}); // (5, 15) to (15, 10)
    view->OnUpdateZoomin(&zoomIn);
    EXPECT_FALSE(zoomIn.isChecked());
    ExpectView(5, 10, 15, 15);
    EXPECT_DOUBLE_EQ(view->GetScale(), 0.0125);

    UseMapBounds(0, 0, 40, 20);
    // No height: x 5..15 at y 15, widened by a quarter of the view port
    // (10 x 5) to 30 x 10, fitted to 30 x 15, then pulled inside.
    ZoomDrag({100, 100}, {300, 100});
    ExpectView(0, 5, 30, 20);
    EXPECT_DOUBLE_EQ(view->GetScale(), 0.0375);
}

TEST_F(Navigation, FiveZoomsFillTheHistoryAndOneZoomOutFreesItAgain)
{
    QAction zoomIn(nullptr), zoomPercent(nullptr), zoomOut(nullptr);
    view->OnUpdateUnzoom(&zoomOut);
    EXPECT_FALSE(zoomOut.isEnabled());

    // 20 % off each side: 40 x 20 becomes 24 x 12, then 14.4 x 7.2, ...
    double width = 40, left = 0;
    std::vector<double> lefts, scales;
    for (int step = 1; step <= 5; ++step) {
        lefts.push_back(left);
        scales.push_back(width / 800);
        left += width * 0.2;
        width *= 0.6;
        view->OnZoomPercentButton();
        EXPECT_EQ(view->GetZoomIndex(), step);
        CKvDispPoint ll, ur;
        ViewPort(ll, ur);
        EXPECT_NEAR(ll.GetX(), left, 1e-9) << step;
        EXPECT_NEAR(ur.GetX() - ll.GetX(), width, 1e-9) << step;
    }
    view->OnUpdateZoomin(&zoomIn);
    view->OnUpdateZoomPercent(&zoomPercent);
    view->OnUpdateUnzoom(&zoomOut);
    EXPECT_FALSE(zoomIn.isEnabled());
    EXPECT_FALSE(zoomPercent.isEnabled());
    EXPECT_TRUE(zoomOut.isEnabled());
    ASSERT_EQ(view->GetZoomHistory().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(view->GetZoomHistory()[i].lowerLeft.GetX(), lefts[i], 1e-9) << i;
        EXPECT_NEAR(view->GetZoomHistory()[i].scale, scales[i], 1e-12) << i;
    }

    view->OnUnzoomButton();
    EXPECT_EQ(view->GetZoomIndex(), 4);
    view->OnUpdateZoomin(&zoomIn);
    view->OnUpdateZoomPercent(&zoomPercent);
    EXPECT_TRUE(zoomIn.isEnabled());
    EXPECT_TRUE(zoomPercent.isEnabled());
    CKvDispPoint ll, ur;
    ViewPort(ll, ur);
    EXPECT_NEAR(ll.GetX(), lefts[4], 1e-9);
    EXPECT_NEAR(view->GetScale(), scales[4], 1e-12);
    EXPECT_EQ(view->GetZoomHistory().size(), 4u);
}

TEST_F(Navigation, ZoomOutWithoutAZoomOnlyDisarms)
{
    view->OnZoominButton();
    ASSERT_TRUE(view->GetZoominState());
    view->OnUnzoomButton();
    EXPECT_FALSE(view->GetZoominState());
    EXPECT_EQ(view->GetZoomIndex(), 0);
    ExpectView(0, 0, 40, 20);
}

TEST_F(Navigation, ZoomingOutToTheStartRefitsAResizedWindow)
{
    ZoomClick({400, 200});
    ResizeClient(1000, 400);
    view->OnUnzoomButton();
    EXPECT_EQ(view->GetZoomIndex(), 0);
    // 40 x 20 in 1000 x 400: 0.05 a pixel, 5 units on either side.
    ExpectView(-5, 0, 45, 20);
    EXPECT_DOUBLE_EQ(view->GetScale(), 0.05);
}

TEST_F(Navigation, AWiderWindowShowsMoreMapToTheRightOrPullsBack)
{
    ResizeClient(800, 600);
    UseMapBounds(0, 0, 800, 600);
    ASSERT_DOUBLE_EQ(view->GetScale(), 1.0);
    ZoomDrag({0, 300}, {400, 600}); // the lower-left quarter at 0.5 a pixel
    ExpectView(0, 0, 400, 300);
    ASSERT_DOUBLE_EQ(view->GetScale(), 0.5);
    ResizeClient(1000, 600);
    ExpectView(0, 0, 500, 300);

    ResizeClient(800, 600);
    UseMapBounds(0, 0, 800, 600);
    ZoomDrag({400, 300}, {800, 600}); // the lower-right quarter
    ExpectView(400, 0, 800, 300);
    ResizeClient(1000, 600);
    ExpectView(300, 0, 800, 300); // 100 more, pulled back inside the map
}

TEST_F(Navigation, ShiftingKeepsTheWindowInsideTheFittedMapAsFarAsThereIsRoom)
{
    const struct
    {
        const char* what;
        double x1, y1, x2, y2; // requested
        double ex1, ey1, ex2, ey2;
    } cases[] = {
        {"5 past the right, 3 of room", 3, 5, 45, 15, 0, 5, 42, 15},
        {"2 short on the left", -2, 5, 30, 15, 0, 5, 32, 15},
        {"6 below, 2 of room above", 5, -6, 15, 18, 5, -4, 15, 20},
        {"3 above, 4 of room below", 5, 4, 15, 23, 5, 1, 15, 20},
        {"inside", 5, 5, 15, 15, 5, 5, 15, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKvDispPoint ll = P(c.x1, c.y1), ur = P(c.x2, c.y2);
        EXPECT_TRUE(view->ShiftViewPort(ll, ur));
        ExpectViewPort(ll, ur, c.ex1, c.ey1, c.ex2, c.ey2);
    }
}

TEST_F(Navigation, ScrollingMovesTheZoomedWindowWithinTheMap)
{
    ZoomClick({400, 200}); // 10..30 x 5..15
    ASSERT_DOUBLE_EQ(view->GetConvertionRatio(), 20.0) << "800 scroll units over 40 map units";
    // The thumb from 200 (map x 10) to 400: 10 map units to the right.
    view->OnHScroll(CKvScrollView::SB_THUMBPOSITION, 400);
    ExpectView(20, 5, 40, 15);
    // Further right there is no room.
    EXPECT_TRUE(view->V_DoScroll(5, 0, 0));
    ExpectView(20, 5, 40, 15);
    EXPECT_TRUE(view->V_DoScroll(-3, 2, 0));
    ExpectView(17, 7, 37, 17);
    EXPECT_FALSE(view->V_DoScroll(0, 0, 0));

    EXPECT_FALSE(view->OnScrollBy(QSize(4, 4), false));
    ExpectView(17, 7, 37, 17);
    EXPECT_TRUE(view->OnScrollBy(QSize(-4, -4), true));
    ExpectView(13, 3, 33, 13);
}

// The wheel moves the map as the scroll bars' arrows do, three lines a
// notch: a line is a tenth of the visible window, 1 map unit up and down
// and 2 sideways here.
TEST_F(Navigation, TheWheelScrollsAZoomedMapAsTheBarsDo)
{
    auto wheel = [this](QPoint angle) {
        QWidget* window = view->GetGLWindow();
        const QPointF at(400, 200);
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
        Settle();
    };
    wheel({0, -120});
    ExpectView(0, 0, 40, 20); // the whole map: nothing to scroll
    ZoomClick({400, 200});    // 10..30 x 5..15
    ASSERT_TRUE(view->IsScrollBarEnabled(CKvScrollView::SB_VERT));
    wheel({0, 120});
    ExpectView(10, 8, 30, 18);
    wheel({0, -120});
    wheel({0, -120});
    ExpectView(10, 2, 30, 12);
    wheel({-120, 0});
    ExpectView(16, 2, 36, 12);
    for (int i = 0; i < 5; ++i)
        wheel({0, -120});
    ExpectView(16, 0, 36, 10); // no further than the map's edge
}

TEST_F(Navigation, ATemplatePickReturnsTheItemUnderThePixel)
{
    CKvDispMap* map = doc->GetDispMap();
    map->Clear(true);
    UseMapBounds(0, 0, 40, 20);
    auto line = [&](double y, const std::string& id) {
        auto* item = new CKvDispPolyLine({P(0, y), P(40, y)});
        item->SetID(id);
        map->AddItem(item, L_TEMPLATE, 0, 0, C_CULT_TEMPLATE, false);
    };
    line(10, "WC17700");    // pixel row 200
    line(15, "UNDEFINED");  // pixel row 100
    line(5, "EI17709");     // pixel row 300
    map->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
              static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
    view->OnDraw();

    std::string label;
    EXPECT_EQ(view->GetPickString({400, 200}, label), 1);
    EXPECT_EQ(label, "WC17700");
    EXPECT_EQ(view->GetPickString({100, 300}, label), 1);
    EXPECT_EQ(label, "EI17709");
    EXPECT_TRUE(view->GetPicked().empty()) << "a template pick keeps no items";

    label = "unchanged";
    EXPECT_EQ(log->Count("Pick Item not found"), 0u);
    EXPECT_EQ(view->GetPickString({400, 100}, label), 0);
    EXPECT_EQ(view->GetPickString({400, 150}, label), 0);
    EXPECT_EQ(label, "unchanged");
    EXPECT_EQ(log->Count("Pick Item not found"), 2u);
}

TEST_F(Navigation, AClickOnARegionLabelBringsUpItsAreaTemplate)
{
    CKvDispMap* map = doc->GetDispMap();
    map->Clear(true);
    UseMapBounds(0, 0, 40, 20);
    auto line = [&](double y, const std::string& id) {
        auto* item = new CKvDispPolyLine({P(0, y), P(40, y)});
        item->SetID(id);
        map->AddItem(item, L_TEMPLATE, 0, 0, C_CULT_TEMPLATE, false);
    };
    line(15, "ABCD");               // pixel row 100
    line(10, "WEST CAMERON 17700"); // pixel row 200
    map->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
              static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
    view->OnDraw();
    ASSERT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);

    Click({400, 100});
    EXPECT_EQ(log->Count("Not a valid area name: ABCD"), 1u);
    EXPECT_TRUE(view->GetAreaMessages().empty());
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);

    Click({400, 200});
    EXPECT_EQ(view->GetAreaMessages(), std::vector<std::string>{"17700#ALL"});
    ASSERT_GE(frame->messages.size(), 1u);
    EXPECT_EQ(frame->messages.back().message, CKvDispDoc::WM_KV_MAP_STATE);
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_AREA_TEMPLATES);
    EXPECT_EQ(doc->GetTitle(), "WEST CAMERON");
    EXPECT_TRUE(doc->GetPickList().empty());
    EXPECT_FALSE(map->GetLayerList().empty()) << "the area template is shown";
}

TEST_F(Navigation, TheOpenGLWindowIsSetUpFromTheGlobalSettings)
{
    EXPECT_EQ(log->Count("PFD_SUPPORT_OPENGL detected."), 1u) << "logged once, when the window was made";
    EXPECT_TRUE(view->IsGLCreated());
    EXPECT_TRUE(doc->GetDispMap()->GetMemManage()) << "no MEMORY_MANAGEMENT key: on";
    int font = -1, layers = 0, zero = 0;
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    for (int layer = 1; layer <= 99; ++layer)
        if (CKvSettings* store = settings->GetLayerSettings(static_cast<E_Layer>(layer))) {
            ++layers;
            zero += store->GetInteger(KVS_FONT_USED, font) && font == 0;
        }
    EXPECT_GT(layers, 20);
    EXPECT_EQ(zero, layers);
}

// The window pick on the Gulf template (UTM zone 15 on NAD27, US survey
// feet), with no lease-block table to choose another projection from.  The
// view port puts pixel (200, 500) at grid (1,400,000, 9,900,000) and pixel
// (600, 100) at (1,800,000, 10,300,000), a thousand feet a pixel.
class WindowPick : public MapView
{
protected:
    void SetUp() override
    {
        MapView::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(doc->GetMapBoundPtr()->GetPrimeProj(), 115);
        doc->GetSettingsMgr()->GetLayerSettings(L_LEASE_BLOCKS)->SetVecString(KVS_POST_LIST, {});
        doc->OnPickByWindow();
        doc->GetDispMap()->SetViewPort(P(1200000, 9800000), P(2000000, 10400000));
        before = *doc->GetMapBoundPtr();
    }
    // The vertex of the band nearest to a grid point, and its distance.
    static double Nearest(const CKvDispPolygon& band, double x, double y)
    {
        double best = 1e300;
        for (int i = 0; i < band.GetSize(); ++i)
            best = std::min(best, std::hypot(band.GetPoint(i).GetX() - x, band.GetPoint(i).GetY() - y));
        return best;
    }
    // Cancels the map builder the release opens.
    void ReleaseAndCancel(QPoint at, int& builders)
    {
        temptest::DialogScript cancel([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); });
        Release(at);
        builders = cancel.Runs();
    }

    CKvMapBounds before;
};

TEST_F(WindowPick, ALatLonBandFollowsTwoParallelsAndTwoMeridians)
{
    doc->SetXYBounded(false);
    Press({200, 500});
    // PROJ: cs2cs +proj=utm +zone=15 +datum=NAD27 +units=us-ft +to
    // +proj=longlat +datum=NAD27 of (1400000, 9900000).
    EXPECT_NEAR(view->GetAnchorLatitude(), 27.2802625183, 1e-7);
    EXPECT_NEAR(view->GetAnchorLongitude(), -93.7404065456, 1e-7);
    EXPECT_EQ(view->GetPickProjection(), 115);
    Drag({600, 100});
    const CKvDispPolygon& band = view->GetRubberBand();
    ASSERT_GE(band.GetSize(), 100);
    // PROJ forward of the box's corners and of its parallels' midpoints
    // (latitudes 27.2802625183 and 28.3819980997, longitudes -93.7404065456
    // and -92.5035416014); the parallels bow south between the corners.
    const double expected[][2] = {
        {1402415.770, 10300402.358}, // north-west
        {1800000.000, 10300000.000}, // north-east
        {1801619.733, 9899608.097},  // south-east
        {1400000.000, 9900000.000},  // south-west
        {1601209.146, 10299691.186}, // north, half way
        {1600811.214, 9899307.308},  // south, half way
    };
    for (const auto& p : expected)
        EXPECT_LT(Nearest(band, p[0], p[1]), 1.0) << p[0] << ", " << p[1];
    EXPECT_NEAR(band.GetPoint(0).GetX(), expected[0][0], 1.0);
    EXPECT_NEAR(band.GetPoint(0).GetY(), expected[0][1], 1.0);
    EXPECT_DOUBLE_EQ(band.GetPoint(band.GetSize() - 1).GetX(), band.GetPoint(0).GetX());
    EXPECT_DOUBLE_EQ(band.GetPoint(band.GetSize() - 1).GetY(), band.GetPoint(0).GetY());
    EXPECT_EQ(band.GetColor(), 8);

    int builders = 0;
    ReleaseAndCancel({600, 100}, builders);
    EXPECT_EQ(builders, 1);
    EXPECT_FALSE(view->IsWindowPickActive());
    EXPECT_EQ(view->GetLastBandColor(), 99);
    const CKvMapBounds* now = doc->GetMapBoundPtr();
    EXPECT_DOUBLE_EQ(now->GetLatMin(), before.GetLatMin()) << "a cancelled build keeps the bounds";
    EXPECT_DOUBLE_EQ(now->GetXMax(), before.GetXMax());
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_TRUE(doc->IsPickOne());
}

TEST_F(WindowPick, AnXYBandIsTheGridRectangle)
{
    doc->SetXYBounded(true);
    Press({200, 500});
    Drag({600, 100});
    const CKvDispPolygon& band = view->GetRubberBand();
    ASSERT_EQ(band.GetSize(), 5);
    const double corners[5][2] = {
        {1400000, 9900000}, {1400000, 10300000}, {1800000, 10300000}, {1800000, 9900000}, {1400000, 9900000}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(band.GetPoint(i).GetX(), corners[i][0], 0.01) << i;
        EXPECT_NEAR(band.GetPoint(i).GetY(), corners[i][1], 0.01) << i;
    }
    int builders = 0;
    ReleaseAndCancel({600, 100}, builders);
    EXPECT_EQ(builders, 1);
}

TEST_F(WindowPick, AWindowWithoutWidthIsRefused)
{
    Press({300, 300});
    int builders = 0;
    ReleaseAndCancel({300, 300}, builders);
    EXPECT_EQ(builders, 0);
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"Not a valid window!"});
}

TEST_F(WindowPick, MeetingMeridiansLeaveTheCornersOnly)
{
    CKvMapBounds box;
    box.SetMinLL(P(-93.0, 27.0));
    box.SetMaxLL(P(-93.0, 28.0));
    const std::vector<CKvDispPoint> outline = view->BuildLatLonBounds(box);
    ASSERT_EQ(outline.size(), 5u);
    // PROJ: (-93, 28) and (-93, 27) in zone 15, US survey feet (-93 is
    // the zone's central meridian).
    EXPECT_NEAR(outline[0].GetX(), 1640416.667, 1.0);
    EXPECT_NEAR(outline[0].GetY(), 10160841.521, 1.0);
    EXPECT_NEAR(outline[2].GetX(), 1640416.667, 1.0);
    EXPECT_NEAR(outline[2].GetY(), 9797447.611, 1.0);
}

} // namespace
