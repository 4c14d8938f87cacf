// The directional survey's geometry: the path in map X/Y and in latitude/
// longitude (checked against PROJ), offsets in feet and metres, the bottom
// marker and the straight path, azimuths from quadrants and between grid
// norths, true north, and the point of the path at a depth.
#include "dbitem_env.h"

#include "KvDbDirectionalItem.h"
#include "KvUtilLLdrv.h"

#include <cmath>
#include <memory>

using itemtest::TestMap;

namespace {

const CKvDispPoint kSurfaceLL(28.60, -91.40, 0, true);
// PROJ: cs2cs EPSG:4267 EPSG:26782 of the surface location.
const double kSurfaceX = 1978601.256650, kSurfaceY = -24238.814178;

std::unique_ptr<CKvDbDirectionalItem> Survey(TestMap& m, const std::string& api = "177074000100",
                                             const CKvDispPoint& surface = kSurfaceLL)
{
    auto item = std::make_unique<CKvDbDirectionalItem>(surface, surface);
    item->SetItemID(api);
    item->SetAPINum(api);
    item->SetIndex(0);
    item->SetDataPara(&m.para);
    double x = 0, y = 0;
    CKvDataItem::ConvertLLDrv(&m.para, surface.GetX(), surface.GetY(), &x, &y, m.bounds.GetPrimeProj());
    item->SetSurfacePointXY(CKvDispPoint(x, y, 0, true));
    item->SetBottomPointXY(CKvDispPoint(x, y, 0, true));
    return item;
}

void Station(CKvDbDirectionalItem& d, double east, double north, double md, double tvd)
{
    d.AddPoint(east, north, true);
    d.AddMD(md);
    d.AddTVD(tvd);
    d.AddSubSea(tvd - d.GetDE());
}

class Probe : public CKvDbDirectionalItem
{
public:
    using CKvDbDirectionalItem::CKvDbDirectionalItem;
    using CKvDbDirectionalItem::DistanceBetweenSurfBott;
    using CKvDbDirectionalItem::GetIndexByDepth;
};

} // namespace

TEST(DirectionalGeometry, TheAreaProjectionAddsOffsetsToTheMapPoints)
{
    TestMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m);
    EXPECT_EQ(d->GetAreaProjection(), 3);
    Station(*d, 0, 0, 0, 0);
    Station(*d, 300, 400, 1000, 950);
    Station(*d, 600, 800, 2000, 1900);
    d->AddPoint(-1, -1, true); // bottom marker
    d->AddMD(2500);
    d->AddTVD(2400);
    d->SetBottomPointXY(CKvDispPoint(kSurfaceX + 700, kSurfaceY + 1000, 0, true));
    const std::vector<CKvDispPoint> path = d->GetActualXYPoints(3);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path[0].GetX(), kSurfaceX, 0.03);
    EXPECT_NEAR(path[0].GetY(), kSurfaceY, 0.03);
    EXPECT_NEAR(path[2].GetX() - path[0].GetX(), 600, 1e-6);
    EXPECT_NEAR(path[2].GetY() - path[0].GetY(), 800, 1e-6);
    EXPECT_NEAR(path[3].GetX(), kSurfaceX + 700, 1e-6); // the marker is the bottom hole
    EXPECT_EQ(path[3].GetZ(), 0.0);
    const std::vector<CKvDispPoint> offsets = d->GetOffsetXYPoints(3);
    EXPECT_EQ(offsets[3].GetX(), -1.0); // a marker stays a marker
}

TEST(DirectionalGeometry, OffsetsBecomeLatitudeLongitudeAsPROJSays)
{
    TestMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m);
    Station(*d, 0, 0, 0, 0);
    Station(*d, 0, 1000, 1000, 1000);
    Station(*d, 1000, 0, 2000, 2000);
    std::vector<CKvDispPoint> geographic;
    d->GetActualLLPoints(&geographic);
    ASSERT_EQ(geographic.size(), 3u);
    // cs2cs -I EPSG:4267 EPSG:26782 of the surface plus each offset
    const double expected[3][2] = {{28.60, -91.40}, {28.6027496796, -91.4000018126}, {28.6000015624, -91.3968845529}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(geographic[i].GetX(), expected[i][0], 2e-9) << i;
        EXPECT_NEAR(geographic[i].GetY(), expected[i][1], 2e-9) << i;
    }
    const std::vector<CKvDispPoint> ll = d->GetOffsetLLPoints();
    EXPECT_NEAR(ll[1].GetX(), 0.0027496796, 2e-9);
}

TEST(DirectionalGeometry, AMetricMapTakesTheOffsetsInMetres)
{
    TestMap m;
    m.bounds.SetFeet(false);
    m.bounds.SetPrimeProj(1615);
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m, "608124000100", CKvDispPoint(27.6, -92.9, 0, true));
    EXPECT_EQ(d->GetAreaProjection(), 1615);
    Station(*d, 0, 0, 0, 0);
    Station(*d, 3280.83333, 0, 1000, 900);
    const std::vector<CKvDispPoint> offsets = d->GetOffsetXYPoints(1615);
    EXPECT_NEAR(offsets[1].GetX(), 1000.0, 1e-6);
    Probe p{CKvDispPoint(), CKvDispPoint()};
    p.SetDataPara(&m.para);
    EXPECT_NEAR(p.DistanceBetweenSurfBott(CKvDispPoint(0, 0, 0, true), CKvDispPoint(300, 400, 0, true)),
                500 * 3.28083333, 1e-9);

    // The straight path of a well without survey holds map units.
    d->SetIndex(-1);
    EXPECT_NEAR(d->GetOffsetXYPoints(1615)[1].GetX(), 3280.83333, 1e-6);
}

TEST(DirectionalGeometry, AnotherProjectionGoesThroughLatitudeLongitude)
{
    TestMap m; // zone 3 map; the path asked for in UTM 15 (feet)
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m);
    Station(*d, 0, 0, 0, 0);
    Station(*d, 2000, 0, 1000, 900);
    const std::vector<CKvDispPoint> utm = d->GetActualXYPoints(1615);
    ASSERT_EQ(utm.size(), 2u);
    // cs2cs EPSG:26782 EPSG:26715 of the surface + (2000, 0) feet, in metres
    // 656450.200662 3164541.954775 and the surface itself; in US feet:
    const double toFeet = 3.28083333333;
    EXPECT_NEAR(utm[0].GetX(), 656450.200662 * toFeet, 0.1);
    EXPECT_NEAR(utm[0].GetY(), 3164541.954775 * toFeet, 0.1);
    const double moved = std::hypot(utm[1].GetX() - utm[0].GetX(), utm[1].GetY() - utm[0].GetY());
    EXPECT_NEAR(moved, 2000.0, 2.0); // scale factors of the two grids differ slightly
}

TEST(DirectionalGeometry, AzimuthsFromQuadrantsAndBetweenGridNorths)
{
    TestMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m);
    const struct
    {
        const char* quadrant;
        double angle, azimuth, gridNorth;
    } cases[] = {
        {"NE", 30, 30, 30}, {"SE", 30, 150, 150}, {"SW", 30, 210, 210}, {"NW", 30, 330, 330},
        {"", 30, -1, 359},  {"NE", -3, -3, 357},  {"NE", 725, 725, 5},  {"NE", -400, -400, -40},
    };
    for (const auto& c : cases) {
        d->AddDriftQuad(c.quadrant);
        d->AddAziQuadAngle(c.angle);
        d->AddPoint(0, 0, true);
    }
    const std::vector<double> azimuths = d->GetAzimuthDegree();
    std::vector<double> grid, angles;
    std::vector<std::string> quadrants;
    d->GetAzimuth_QuadAngle_DriftQuad_InGridNorth(grid, angles, quadrants, 3, 3);
    ASSERT_EQ(azimuths.size(), std::size(cases));
    ASSERT_EQ(grid.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_DOUBLE_EQ(azimuths[i], cases[i].azimuth) << i;
        EXPECT_NEAR(grid[i], cases[i].gridNorth, 1e-9) << i;
    }
    EXPECT_EQ(quadrants[5], "NW");
    EXPECT_NEAR(angles[5], 3.0, 1e-9);
}

TEST(DirectionalGeometry, OffsetsTurnedToTrueNorth)
{
    // East of the central meridian: a station due true north of the surface
    // has a grid offset east or west, and none once turned.
    TestMap m;
    const CKvDispPoint surface(28.70, -90.4, 0, true), north(28.71, -90.4, 0, true);
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m, "177074000100", surface);
    double sx = 0, sy = 0, nx = 0, ny = 0;
    CKvUtilLLdrv::LLdrv(surface.GetX(), surface.GetY(), &sx, &sy, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::LLdrv(north.GetX(), north.GetY(), &nx, &ny, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    d->AddPoint(0, 0, true);
    d->AddPoint(nx - sx, ny - sy, true);
    d->AddDriftQuad("NE");
    d->AddDriftQuad("NE");
    d->AddAziQuadAngle(0);
    d->AddAziQuadAngle(10);
    std::vector<CKvDispPoint> offsets;
    std::vector<double> azimuths;
    d->GetOffsetXYAzimuthInTrueNorth(offsets, azimuths, 3);
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(offsets[0].GetX(), 0.0);
    EXPECT_EQ(azimuths[0], 0.0);
    EXPECT_GT(std::fabs(nx - sx), 10.0);
    EXPECT_NEAR(offsets[1].GetX(), 0.0, 0.05);
    EXPECT_NEAR(offsets[1].GetY(), std::hypot(nx - sx, ny - sy), 0.01);
    // The azimuth turns by the same angle as the offset.
    const double turned = std::atan2(nx - sx, ny - sy) * 180.0 / M_PI;
    EXPECT_NEAR(azimuths[1], 10.0 - turned, 0.01);
}

TEST(DirectionalGeometry, AzimuthsTurnByTheConvergenceOfPROJ)
{
    // Two stations at one point of South Marsh Island (zone 3 of the demo
    // database), the second bearing N45E in the grid of zone 3: true north
    // and the grid north of UTM zone 15 by proj -V's convergences there.
    double c3 = 0, c115 = 0;
    for (const itemtest::ProjPoint& p : itemtest::ProjPoints()) {
        if (p.lat != 28.75 || p.lon != -91.3)
            continue;
        if (p.zone == 3)
            c3 = p.convergence;
        if (p.zone == 115)
            c115 = p.convergence;
    }
    ASSERT_NE(c3, 0.0);
    ASSERT_NE(c115, 0.0);
    TestMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m, "177074000100", CKvDispPoint(28.75, -91.3, 0, true));
    Station(*d, 0, 0, 0, 0);
    Station(*d, 0, 0, 1000, 1000);
    for (int i = 0; i < 2; ++i) {
        d->AddDriftQuad("NE");
        d->AddAziQuadAngle(45);
    }
    std::vector<CKvDispPoint> offsets;
    std::vector<double> trueNorth;
    d->GetOffsetXYAzimuthInTrueNorth(offsets, trueNorth, 3);
    ASSERT_EQ(trueNorth.size(), 2u);
    EXPECT_EQ(trueNorth[0], 45.0); // the first station is never turned
    EXPECT_NEAR(trueNorth[1], 45.0 + c3, 1e-5);
    std::vector<double> azimuths, quadAngles;
    std::vector<std::string> quadrants;
    d->GetAzimuth_QuadAngle_DriftQuad_InGridNorth(azimuths, quadAngles, quadrants, 3, 115);
    ASSERT_EQ(azimuths.size(), 2u);
    EXPECT_NEAR(azimuths[1], 45.0 + c3 - c115, 1e-5);
    EXPECT_NEAR(quadAngles[1], 45.0 + c3 - c115, 1e-5);
    EXPECT_EQ(quadrants[1], "NE");
}

TEST(DirectionalGeometry, ThePointOfThePathAtADepth)
{
    TestMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(m);
    d->SetSurfacePointXY(CKvDispPoint(0, 0, 0, true));
    d->SetDE(100);
    Station(*d, 0, 0, 1100, 1000);
    Station(*d, 100, -100, 2100, 2000);
    const struct
    {
        double depth;
        int type;
        double x, y, angle;
        char side;
    } cases[] = {
        {1500, CKvDbDirectionalItem::DEPTH_TVD, 50, -50, 45, 'l'},
        {1000, CKvDbDirectionalItem::DEPTH_TVD, 0, 0, 0, 'l'},
        {1600, CKvDbDirectionalItem::DEPTH_MD, 50, -50, 45, 'l'},
        {1400, CKvDbDirectionalItem::DEPTH_SUBSEA, 50, -50, 45, 'l'},
        {3000, CKvDbDirectionalItem::DEPTH_TVD, 100, -100, 0, 'l'}, // below the survey: its end
        {500, CKvDbDirectionalItem::DEPTH_TVD, 0, 0, 0, 'l'},       // above: its start
    };
    for (const auto& c : cases) {
        double angle = -1;
        char side = '?';
        std::unique_ptr<CKvDispPoint> p(d->GetCoorForGivenDepth(c.depth, c.type, angle, side, 3));
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->GetX(), c.x, 1e-4) << c.depth << " " << c.type;
        EXPECT_NEAR(p->GetY(), c.y, 1e-4) << c.depth << " " << c.type;
        EXPECT_NEAR(angle, c.angle, 1e-3) << c.depth;
        EXPECT_EQ(side, c.side) << c.depth;
        EXPECT_EQ(p->GetZ(), 0.0);
    }
    Probe probe{CKvDispPoint(), CKvDispPoint()};
    EXPECT_EQ(probe.GetIndexByDepth(5, 7, {CKvDispPoint(), CKvDispPoint()}), -1); // no such kind

    // Going north the labels change side.
    std::unique_ptr<CKvDbDirectionalItem> up = Survey(m);
    up->SetSurfacePointXY(CKvDispPoint(0, 0, 0, true));
    Station(*up, 0, 0, 0, 0);
    Station(*up, 0, 100, 100, 100);
    double angle = 0;
    char side = '?';
    std::unique_ptr<CKvDispPoint> p(up->GetCoorForGivenDepth(50, CKvDbDirectionalItem::DEPTH_TVD, angle, side, 3));
    EXPECT_NEAR(p->GetY(), 50.0, 1e-9);
    EXPECT_EQ(side, 'r');

    // No path: a straight hole gives its bottom point.
    std::unique_ptr<CKvDbDirectionalItem> none = Survey(m);
    none->SetSurfacePointXY(CKvDispPoint(5, 6, 0, true));
    none->SetBottomPointXY(CKvDispPoint(5, 6, 0, true));
    std::unique_ptr<CKvDispPoint> q(none->GetCoorForGivenDepth(10, 0, angle, side, 3));
    EXPECT_EQ(q->GetX(), 5.0);
    EXPECT_EQ(side, 'l');
}
