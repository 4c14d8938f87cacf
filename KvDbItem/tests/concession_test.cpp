// Concessions: the outline densified for a map projection ending in 99,
// checked against PROJ's UTM grid (tests/data/concession_utm_line.txt),
// with the item's own vertices left as they were; the name split into
// lines, the ring the label goes into, the label's lines and their shrunk
// size.
#include "land_testutil.h"

#include "KvUtilGeo.h"

#include <fstream>
#include <sstream>

using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TestMap;
using landtest::ConcessionProbe;
using landtest::Rectangle;

namespace {

// The concession's vertices (latitude, longitude): two long edges, a short
// one and a long one with the pen up.
void AddEdges(CKvDbLineDataItem& item)
{
    item.AddPoint(28.0, -92.0, true);
    item.AddPoint(28.0, -90.0, true);
    item.AddPoint(29.5, -91.0, true);
    item.AddPoint(29.55, -91.02, true);
    item.AddPoint(20.0, -80.0, false);
}

// The reference points of one densified edge, k = 1 to 19.
std::vector<CKvDispPoint> EdgeReference(int edge)
{
    std::ifstream in(itemtest::TestData("concession_utm_line.txt"));
    std::vector<CKvDispPoint> points;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int e = 0, k = 0;
        double lat = 0, lon = 0;
        fields >> e >> k >> lat >> lon;
        if (e == edge)
            points.emplace_back(lat, lon, 0, true);
    }
    return points;
}

void StraightLineMap(TestMap& m)
{
    m.bounds.SetXYBounded(false);
    m.bounds.SetPrimeProj(1599);
    m.bounds.SetFeet(false);
    m.bounds.SetLonMin(-93.0);
    m.bounds.SetLonMax(-89.0);
}

} // namespace

TEST(Concession, LongEdgesRunStraightInTheUtmGrid)
{
    TestMap m;
    StraightLineMap(m);
    ConcessionProbe item;
    AddEdges(item);
    std::vector<CKvDispPoint> out;
    item.InterpolateForStraightMercator(&m.para, out);
    ASSERT_EQ(out.size(), 1u + 20u + 20u + 1u + 1u);
    for (int edge = 0; edge < 2; ++edge) {
        const std::vector<CKvDispPoint> reference = EdgeReference(edge);
        ASSERT_EQ(reference.size(), 19u);
        for (size_t k = 0; k < 19; ++k) {
            const CKvDispPoint& p = out[1 + 20 * edge + k];
            EXPECT_NEAR(p.GetX(), reference[k].GetX(), 1e-7) << edge << " " << k + 1;
            EXPECT_NEAR(p.GetY(), reference[k].GetY(), 1e-7) << edge << " " << k + 1;
            EXPECT_TRUE(p.GetDown());
        }
        // The twentieth point is the edge's end vertex itself.
        EXPECT_EQ(out[20 + 20 * edge].GetX(), item.GetPointsList()[1 + edge].GetX());
        EXPECT_EQ(out[20 + 20 * edge].GetY(), item.GetPointsList()[1 + edge].GetY());
    }
    EXPECT_EQ(out[41].GetY(), -91.02); // a short edge stays one segment
    EXPECT_FALSE(out[42].GetDown());   // a long edge with the pen up as well

    // Any other projection, or bounds given in X/Y: the outline as it is.
    for (int variant = 0; variant < 2; ++variant) {
        TestMap n;
        StraightLineMap(n);
        if (variant == 0)
            n.bounds.SetPrimeProj(1515);
        else
            n.bounds.SetXYBounded(true);
        item.InterpolateForStraightMercator(&n.para, out);
        EXPECT_EQ(out.size(), 5u);
    }
}

TEST(Concession, DrawingKeepsTheItemsOwnVertices)
{
    TestMap m;
    StraightLineMap(m);
    ConcessionProbe item;
    item.SetAreaCode("C1");
    AddEdges(item);
    item.BuildItem(&m.para);
    item.BuildItem(&m.para);
    ASSERT_EQ(item.GetPointsList().size(), 5u);
    EXPECT_EQ(item.GetPointsList()[1].GetY(), -90.0);
    const std::vector<Drawn> lines = m.Of(C_CULT_CONCESSION_LINE, "polyline", L_CONCESSIONS);
    ASSERT_EQ(lines.size(), 2u);
    // 43 vertices and the closing one.
    EXPECT_EQ(lines[0].record.points.size(), 44u);
    EXPECT_EQ(lines[1].record.points.size(), 44u);
    EXPECT_EQ(lines[0].record.colour, 8);
    EXPECT_EQ(lines[0].record.id, "C1");
}

TEST(Concession, TheNameSplitsAtThreeBlanks)
{
    const struct
    {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"NORTH   MIDDLE   SOUTH", {"NORTH", "MIDDLE", "SOUTH"}},
        {"WORD   ", {"WORD", ""}},
        {"   WORD", {"WORD"}},
        {"ONE      TWO", {"ONE", "TWO"}},
        {"ONE    TWO", {"ONE", " TWO"}},
        {"ONE TWO", {"ONE TWO"}},
        {"", {}},
        {"NO", {"NO"}},
    };
    for (const auto& c : cases) {
        ConcessionProbe item;
        item.SetAreaName(c.name);
        item.SplitName();
        EXPECT_EQ(item.GetTextLines(), c.lines) << "[" << c.name << "]";
    }
    EXPECT_EQ(ConcessionProbe().GetAreaName(), "NO");
}

TEST(Concession, TheLabelRingNeedsFourPoints)
{
    for (auto [corners, accepted] : {std::pair{3, true}, {2, false}}) {
        TestMap m;
        m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.01);
        ConcessionProbe item;
        item.SetAreaCode("C2");
        item.SetDataPara(&m.para);
        std::vector<CKvDispPoint> ring = {{0, 0, 0, true}, {10000, 0, 0, true}, {10000, 10000, 0, true}};
        ring.resize(static_cast<size_t>(corners));
        ring.push_back(ring.front());
        LogMark mark;
        item.PostText(ring);
        EXPECT_EQ(m.Of(C_CULT_CONCESSION_TEXT, "text", L_CONCESSIONS).size(), accepted ? 1u : 0u) << corners;
        EXPECT_EQ(mark.Count("This polygon has less than 4 points - not valid!"), accepted ? 0u : 1u);
        // The ring is in the display map, hidden.
        const std::vector<Drawn> rings = m.Of(C_CULT_CONCESSION_LINE, "polygon", L_CONCESSIONS);
        ASSERT_EQ(rings.size(), accepted ? 1u : 0u);
        if (accepted) {
            EXPECT_FALSE(rings[0].visible);
            EXPECT_EQ(rings[0].record.colour, 4);
        }
    }
}

TEST(Concession, LabelLinesAndTheirShrunkSize)
{
    // A ring 10000 x 10000 map units at 1000 units to the inch.
    TestMap m;
    m.bounds.SetScale(1000);
    m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.2);
    m.settings.SetInteger(m.Key("TEXT_COLOR"), 5);
    ConcessionProbe item;
    item.SetAreaCode("C3");
    item.SetAreaName("NORTH   SOUTH");
    item.SetDataPara(&m.para);
    std::vector<CKvDispPoint> ring = Rectangle(0, 0, 10000, 10000);
    item.PostText(ring);
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(ring);
    std::map<std::string, T_KV_RECORDED> texts;
    for (const Drawn& d : m.Of(C_CULT_CONCESSION_TEXT, "text", L_CONCESSIONS))
        texts[d.record.label] = d.record;
    ASSERT_EQ(texts.size(), 2u);
    // A block of 1.5 x 2 - 0.5 = 2.5 lines of 200: the first line 250 up,
    // the second 300 below it.
    EXPECT_NEAR(texts["NORTH"].points[0].GetY(), centre.GetY() + 250, 1e-9);
    EXPECT_NEAR(texts["SOUTH"].points[0].GetY(), centre.GetY() - 50, 1e-9);
    EXPECT_NEAR(texts["SOUTH"].points[0].GetX(), centre.GetX(), 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(texts["NORTH"].height), 200.0f);
    EXPECT_EQ(texts["NORTH"].colour, 5);
    EXPECT_EQ(texts["NORTH"].id, "C3");

    // One line twice as wide as the ring and exactly as high: 50 percent.
    TestMap n;
    n.bounds.SetScale(1000);
    n.settings.SetDouble(n.Key("TEXT_HEIGHT"), 0.2);
    n.settings.SetBoolean(n.Key("SCALE_TEXT"), true);
    ConcessionProbe wide;
    wide.SetAreaCode("C4");
    wide.SetAreaName("ABCDEFGHIJ");
    wide.SetDataPara(&n.para);
    std::vector<CKvDispPoint> low = Rectangle(0, 0, 1000, 200);
    const CKvDispPoint lowCentre = CKvUtilGeo::S_FindPolylineCenter(low);
    wide.PostText(low);
    const std::vector<Drawn> label = n.Of(C_CULT_CONCESSION_TEXT, "text", L_CONCESSIONS);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(label[0].record.height), 100.0f);
    EXPECT_NEAR(label[0].record.points[0].GetY(), lowCentre.GetY(), 1e-9); // one line: no shift
}
