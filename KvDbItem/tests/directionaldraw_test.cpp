// What a directional survey draws: nothing when switched off or too close
// to vertical, the straight line of a well without survey with its 400 and
// 800 feet rules, the surveyed path trimmed at the locations, station
// circles and depth labels, the cultures of a second user set, the hidden
// markers and the file of posted surveys; and a build-and-hold survey whose
// stations come from an independent minimum-curvature computation
// (tests/data/mincurve_reference.py), drawn on a map of its own grid and on
// a UTM map (checked against PROJ).
#include "dbitem_env.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWellSubItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

struct DirMap : TestMap
{
    DirMap()
    {
        settings.SetBoolean(Key("DIR_SHOW_DIR"), true);
        settings.SetBoolean(Key("DIR_SHOW_STRAIGHT"), true);
        settings.SetInteger(Key("DIR_DIST_FROM_LOC"), 0);
        const std::string sub = Key("MUL_WELLDIR");
        settings.SetVecString(sub + "\\USET_LIST", {"USET#1", "USET#2"});
        settings.SetInteger(sub + "\\USET#1\\COLOR", 5);
        settings.SetInteger(sub + "\\USET#1\\INACTIVE_WELL_COLOR", 6);
        settings.SetInteger(sub + "\\USET#1\\LINE_WIDTH", 1);
        settings.SetInteger(sub + "\\USET#1\\LINE_TYPE", 2);
        settings.SetInteger(sub + "\\USET#2\\COLOR", 7);
        settings.SetString(sub + "\\USET#1\\DATASET", "GULF_MEXICO");
        settings.SetString(sub + "\\USET#2\\DATASET", "GULF_MEXICO");
        para.SetFilePostedDirItems(posted.get());
        CKvDbWellSubItem::S_SetWellColor(9);
    }
    itemtest::TempStream posted;
};

// A survey of the Eugene Island area, in the map's own grid: offsets are
// added to the surface point (0, 0) directly.
std::unique_ptr<CKvDbDirectionalItem> Survey(int index, const CKvDispPoint& bottom)
{
    auto d = std::make_unique<CKvDbDirectionalItem>(CKvDispPoint(), CKvDispPoint());
    d->SetItemID("177074000100");
    d->SetAPINum("177074000100");
    d->SetIndex(index);
    d->SetSurfacePointXY(CKvDispPoint(0, 0, 0, true));
    d->SetBottomPointXY(bottom);
    return d;
}

void Station(CKvDbDirectionalItem& d, double east, double north, double tvd)
{
    d.AddPoint(east, north, true);
    d.AddMD(tvd);
    d.AddTVD(tvd);
    d.AddSubSea(tvd - d.GetDE());
}

std::vector<std::pair<double, double>> StationXY(const std::vector<CKvDispPoint>& points)
{
    std::vector<std::pair<double, double>> xy;
    for (const CKvDispPoint& p : points)
        xy.emplace_back(std::round(p.GetX() * 1000) / 1000, std::round(p.GetY() * 1000) / 1000);
    return xy;
}

} // namespace

TEST(DirectionalDrawing, NothingWhenSwitchedOffOrCloseToVertical)
{
    {
        DirMap m;
        m.settings.SetBoolean(m.Key("DIR_SHOW_DIR"), false);
        m.settings.SetBoolean(m.Key("DIR_SHOW_STRAIGHT"), false);
        std::unique_ptr<CKvDbDirectionalItem> d = Survey(0, CKvDispPoint(500, 0, 0, true));
        Station(*d, 0, 0, 0);
        Station(*d, 500, 0, 1000);
        d->BuildItem(&m.para);
        EXPECT_TRUE(m.Draw().empty());
        EXPECT_TRUE(m.posted.Bytes().empty());
    }
    {
        DirMap m;
        m.settings.SetInteger(m.Key("DIR_MIN_OFFSET"), 50);
        std::unique_ptr<CKvDbDirectionalItem> d = Survey(0, CKvDispPoint(0, 0, 0, true));
        Station(*d, 0, 0, 0);
        Station(*d, 0, 0, 1000);
        d->BuildItem(&m.para);
        EXPECT_TRUE(m.Draw().empty());
    }
}

TEST(DirectionalDrawing, TheStraightLineOfAWellWithoutSurvey)
{
    // The rules measure feet in either kind of map: 400 ft short of a
    // location is 121.92 m short of it on a metric map.
    const double ft400 = 400 / 3.28083333;
    const struct
    {
        bool metric, surfaceCentre, bottomCentre, visible;
        double bottomX, startX, endX;
    } cases[] = {
        {false, true, true, true, -600, 0, -600},
        {false, true, false, true, -600, 0, -200},    // 600 > 400
        {false, false, false, false, -600, -400, -200}, // 600 <= 800
        {true, false, false, true, -600, -ft400, -600 + ft400}, // 1968.5 ft > 800
        {true, true, false, true, -200, 0, -200 + ft400},       // 656.2 ft > 400
        {true, false, false, false, -200, -ft400, -200 + ft400}, // 656.2 ft <= 800
    };
    for (const auto& c : cases) {
        DirMap m;
        m.bounds.SetFeet(!c.metric);
        m.settings.SetBoolean(m.Key("DIR_SURFACE_CENTER"), c.surfaceCentre);
        m.settings.SetBoolean(m.Key("DIR_BOTTOM_CENTER"), c.bottomCentre);
        m.settings.SetInteger(m.Key("DIR_LINE_WIDTH"), 3);
        m.settings.SetInteger(m.Key("DIR_LINE_TYPE"), 4);
        std::unique_ptr<CKvDbDirectionalItem> d = Survey(-1, CKvDispPoint(c.bottomX, 0, 0, true));
        Station(*d, 0, 0, 0);
        Station(*d, c.bottomX, 0, 10000);
        d->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw();
        ASSERT_EQ(drawn.size(), 1u); // no markers after a straight line
        const T_KV_RECORDED& line = drawn[0].record;
        EXPECT_EQ(line.kind, "polyline");
        EXPECT_EQ(line.culture, C_CULT_WELL_DIR_DEFLINE);
        EXPECT_EQ(drawn[0].visible, c.visible) << c.metric << c.bottomX;
        ASSERT_EQ(line.points.size(), 2u);
        EXPECT_NEAR(line.points[0].GetX(), c.startX, 1e-6) << c.metric << c.bottomX;
        EXPECT_NEAR(line.points[1].GetX(), c.endX, 1e-6) << c.metric << c.bottomX;
        EXPECT_NEAR(line.points[1].GetY(), 0.0, 1e-9);
        EXPECT_EQ(line.points[1].GetZ(), -10000.0);
        EXPECT_EQ(line.colour, 9);
        EXPECT_EQ(line.width, 3);
        EXPECT_EQ(line.type, 4);
        EXPECT_FALSE(line.inActive);
        EXPECT_TRUE(m.posted.Bytes().empty());
    }
    DirMap m;
    m.settings.SetBoolean(m.Key("POST_INACTIVEWELL_DIFF_COLOR"), true);
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(-1, CKvDispPoint(0, -900, 0, true));
    d->SetWellType("P&A");
    Station(*d, 0, 0, 0);
    Station(*d, 0, -900, 5000);
    d->BuildItem(&m.para);
    ASSERT_EQ(m.Of(C_CULT_WELL_DIR_DEFLINE).size(), 1u);
    EXPECT_TRUE(m.Of(C_CULT_WELL_DIR_DEFLINE)[0].record.inActive);
}

TEST(DirectionalDrawing, ThePathStopsShortOfTheLocationsWhenAsked)
{
    const struct
    {
        bool surfaceCentre, bottomCentre;
        std::vector<std::pair<double, double>> path;
    } cases[] = {
        {true, true, {{0, 0}, {0, 300}, {0, 600}, {0, 1500}, {0, 2700}, {0, 3000}}},
        {false, true, {{0, 600}, {0, 1500}, {0, 2700}, {0, 3000}}},
        {true, false, {{0, 0}, {0, 300}, {0, 600}}},
    };
    for (const auto& c : cases) {
        DirMap m;
        m.settings.SetBoolean(m.Key("DIR_SURFACE_CENTER"), c.surfaceCentre);
        m.settings.SetBoolean(m.Key("DIR_BOTTOM_CENTER"), c.bottomCentre);
        m.settings.SetBoolean(m.Key("DIR_PLOT_TEXT"), false);
        std::unique_ptr<CKvDbDirectionalItem> d = Survey(0, CKvDispPoint(0, 3000, 0, true));
        for (double north : {0.0, 300.0, 600.0, 1500.0, 2700.0, 3000.0})
            Station(*d, 0, north, north);
        d->BuildItem(&m.para);
        const std::vector<Drawn> lines = m.Of(C_CULT_WELL_DIR_LINE, "polyline");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(StationXY(lines[0].record.points), c.path) << c.surfaceCentre << c.bottomCentre;
        EXPECT_EQ(lines[0].record.colour, 5);
        EXPECT_EQ(lines[0].record.width, 1);
        EXPECT_EQ(lines[0].record.type, 2);
        EXPECT_EQ(lines[0].record.points.back().GetZ(), -lines[0].record.points.back().GetY());
    }
}

TEST(DirectionalDrawing, StationsAreMarkedAndLabelledEveryInterval)
{
    DirMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(0, CKvDispPoint(4000, 0, 0, true));
    Station(*d, 0, 0, 0);
    Station(*d, 2500, 0, 2500);
    Station(*d, 4000, 0, 4000);
    d->BuildItem(&m.para);
    std::vector<std::pair<double, std::string>> marks;
    for (const Drawn& c : m.Of(C_CULT_WELL_DIR_LINETEXT, "circle")) {
        EXPECT_NEAR(c.record.height, 0.05 * 24000 * 0.25, 1e-9); // a quarter of the label height
        EXPECT_TRUE(c.record.fill);
        EXPECT_EQ(c.record.colour, 5);
        EXPECT_EQ(c.record.points[0].GetZ(), -c.record.points[0].GetX());
        marks.emplace_back(c.record.points[0].GetX(), "circle");
    }
    for (const Drawn& t : m.Of(C_CULT_WELL_DIR_LINETEXT, "text")) {
        // One label height to the left of the path, which runs east.
        EXPECT_NEAR(t.record.points[0].GetY(), 0.05 * 24000, 1e-9);
        EXPECT_EQ(t.record.horzJust, 'c');
        EXPECT_EQ(t.record.vertJust, 'o');
        marks.emplace_back(t.record.points[0].GetX(), t.record.label);
    }
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, (std::vector<std::pair<double, std::string>>{{1000, "1"},
                                                                 {1000, "circle"},
                                                                 {2000, "2"},
                                                                 {2000, "circle"},
                                                                 {3000, "3"},
                                                                 {3000, "circle"},
                                                                 {4000, "4"},
                                                                 {4000, "circle"}}));

    // Marks closer to the locations than the distance are left out.
    DirMap far;
    far.settings.SetInteger(far.Key("DIR_DIST_FROM_LOC"), 1000);
    std::unique_ptr<CKvDbDirectionalItem> e = Survey(0, CKvDispPoint(4000, 0, 0, true));
    Station(*e, 0, 0, 0);
    Station(*e, 2500, 0, 2500);
    Station(*e, 4000, 0, 4000);
    e->BuildItem(&far.para);
    EXPECT_EQ(itemtest::Labels(far.Of(C_CULT_WELL_DIR_LINETEXT, "text")).size(), std::string("1|2|3").size());
}

TEST(DirectionalDrawing, SubSeaDepthsCanBeLabelledNegative)
{
    DirMap m;
    m.settings.SetInteger(m.Key("DIR_DEPTH_TYPE"), 1);
    m.settings.SetInteger(m.Key("DIR_DEPTH_INTERVAL"), 2500);
    m.settings.SetBoolean(m.Key("DIR_PLOT_NEG"), true);
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(0, CKvDispPoint(0, -20000, 0, true));
    d->SetDE(100);
    Station(*d, 0, 0, 100);
    Station(*d, 0, -10000, 10100);
    d->BuildItem(&m.para);
    std::vector<std::string> labels;
    for (const Drawn& t : m.Of(C_CULT_WELL_DIR_LINETEXT, "text"))
        labels.push_back(t.record.label);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"-10", "-2.5", "-5", "-7.5"}));
}

TEST(DirectionalDrawing, ASecondUserSetDrawsUnderItsOwnCulturesAndPostsItsApiNumber)
{
    DirMap m;
    std::unique_ptr<CKvDbDirectionalItem> d = Survey(1, CKvDispPoint(3000, 0, 0, true));
    Station(*d, 0, 0, 0);
    Station(*d, 3000, 0, 3000);
    d->BuildItem(&m.para);
    std::map<int, std::vector<std::string>> kinds;
    for (const Drawn& x : m.Draw())
        kinds[x.record.culture].push_back(x.record.kind + (x.visible ? "" : " hidden"));
    for (auto& entry : kinds)
        std::sort(entry.second.begin(), entry.second.end());
    EXPECT_EQ(kinds[340], std::vector<std::string>{"polyline"});
    EXPECT_EQ(kinds[331], (std::vector<std::string>{"circle", "circle", "circle", "text", "text", "text"}));
    EXPECT_EQ(kinds[-60], std::vector<std::string>{"text hidden"});
    EXPECT_EQ(kinds[-1001], std::vector<std::string>{"text hidden"});
    EXPECT_EQ(m.Of(340)[0].record.colour, 7);
    EXPECT_EQ(m.posted.Bytes(), itemtest::Str("177074000100"));
}

namespace {

struct Reference
{
    double surfaceLat = 0, surfaceLon = 0, surfaceX = 0, surfaceY = 0;
    struct Station
    {
        double md, inc, azi, tvd, north, east, utmX, utmY;
    };
    std::vector<Station> stations;
    std::vector<std::array<double, 3>> marks; // TVD, north, east
};

Reference LoadReference()
{
    Reference r;
    std::ifstream in(itemtest::TestData("mincurve_reference.txt"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        std::string tag;
        row >> tag;
        if (tag == "surface") {
            row >> r.surfaceLat >> r.surfaceLon >> r.surfaceX >> r.surfaceY;
        } else if (tag == "station") {
            Reference::Station s{};
            row >> s.md >> s.inc >> s.azi >> s.tvd >> s.north >> s.east >> s.utmX >> s.utmY;
            r.stations.push_back(s);
        } else if (tag == "mark") {
            std::array<double, 3> m{};
            row >> m[0] >> m[1] >> m[2];
            r.marks.push_back(m);
        }
    }
    return r;
}

// The survey as the well data set hands it over: offsets east and north,
// depths, and each station's azimuth as a quadrant bearing.
std::unique_ptr<CKvDbDirectionalItem> ReferenceSurvey(const Reference& r, TestMap& m)
{
    const CKvDispPoint surface(r.surfaceLat, r.surfaceLon, 0, true);
    auto d = std::make_unique<CKvDbDirectionalItem>(surface, surface);
    d->SetItemID("177074000500");
    d->SetAPINum("177074000500");
    d->SetIndex(0);
    d->SetDE(85);
    for (const Reference::Station& s : r.stations) {
        d->AddPoint(s.east, s.north, true);
        d->AddMD(s.md);
        d->AddTVD(s.tvd);
        d->AddSubSea(s.tvd - 85);
        d->AddIncAngle(s.inc);
        d->AddAziQuadAngle(s.azi);
        d->AddDriftQuad("NE");
    }
    // The map points as the well sets them before building.
    double x = 0, y = 0;
    CKvDataItem::ConvertLLDrv(&m.para, r.surfaceLat, r.surfaceLon, &x, &y, m.bounds.GetPrimeProj());
    d->SetSurfacePointXY(CKvDispPoint(x, y, 0, true));
    const Reference::Station& last = r.stations.back();
    if (m.bounds.GetPrimeProj() == 3)
        d->SetBottomPointXY(CKvDispPoint(x + last.east, y + last.north, 0, true));
    else
        d->SetBottomPointXY(CKvDispPoint(last.utmX, last.utmY, 0, true));
    return d;
}

} // namespace

TEST(DirectionalDrawing, AMinimumCurvatureSurveyOnItsOwnGrid)
{
    const Reference r = LoadReference();
    ASSERT_EQ(r.stations.size(), 61u);
    ASSERT_EQ(r.marks.size(), 4u);
    DirMap m; // zone 3, feet
    std::unique_ptr<CKvDbDirectionalItem> d = ReferenceSurvey(r, m);
    d->BuildItem(&m.para);

    const std::vector<Drawn> lines = m.Of(C_CULT_WELL_DIR_LINE, "polyline");
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<CKvDispPoint>& path = lines[0].record.points;
    ASSERT_EQ(path.size(), r.stations.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // PROJ's surface point plus the minimum-curvature offset.
        EXPECT_NEAR(path[i].GetX(), r.surfaceX + r.stations[i].east, 0.03) << i;
        EXPECT_NEAR(path[i].GetY(), r.surfaceY + r.stations[i].north, 0.03) << i;
        EXPECT_NEAR(path[i].GetZ(), -r.stations[i].tvd, 1e-9) << i;
    }
    // The marks every 1000 feet of TVD lie on the chords between stations,
    // within their sagitta (under a foot at 3 degrees per 100 feet) of the
    // true arcs.
    const std::vector<Drawn> circles = m.Of(C_CULT_WELL_DIR_LINETEXT, "circle");
    ASSERT_EQ(circles.size(), r.marks.size());
    for (const Drawn& c : circles) {
        const double tvd = -c.record.points[0].GetZ();
        const auto mark = std::find_if(r.marks.begin(), r.marks.end(),
                                       [&](const std::array<double, 3>& mk) { return std::fabs(mk[0] - tvd) < 1e-6; });
        ASSERT_NE(mark, r.marks.end()) << tvd;
        EXPECT_NEAR(c.record.points[0].GetX(), r.surfaceX + (*mark)[2], 1.0) << tvd;
        EXPECT_NEAR(c.record.points[0].GetY(), r.surfaceY + (*mark)[1], 1.0) << tvd;
    }
}

TEST(DirectionalDrawing, AMinimumCurvatureSurveyOnAUTMMap)
{
    const Reference r = LoadReference();
    DirMap m;
    m.bounds.SetFeet(false);
    m.bounds.SetPrimeProj(1615);
    std::unique_ptr<CKvDbDirectionalItem> d = ReferenceSurvey(r, m);
    d->BuildItem(&m.para);
    const std::vector<Drawn> lines = m.Of(C_CULT_WELL_DIR_LINE, "polyline");
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<CKvDispPoint>& path = lines[0].record.points;
    ASSERT_EQ(path.size(), r.stations.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // cs2cs from the survey's grid (Louisiana South) to UTM zone 15.
        EXPECT_NEAR(path[i].GetX(), r.stations[i].utmX, 0.05) << i;
        EXPECT_NEAR(path[i].GetY(), r.stations[i].utmY, 0.05) << i;
    }
}
