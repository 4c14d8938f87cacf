// The line item: the vertex record (golden file written by hand), the
// conversion of the vertices to map coordinates (checked against PROJ),
// and the duplicate, closure, orientation and reversal checks.
#include "dbitem_env.h"

#include "KvDbLineDataItem.h"

using itemtest::TempStream;

namespace {

class DataLine : public CKvDbLineDataItem
{
public:
    using CKvDbLineDataItem::CheckClosedPolygon;
    using CKvDbLineDataItem::CheckDuplicatePoints;
    using CKvDbLineDataItem::ConvertVertices;
    using CKvDbLineDataItem::FindDirection;
    using CKvDbLineDataItem::SortClockWise;

    DataLine() { SetItemID("L1"); }
};

std::vector<CKvDispPoint> Points(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<CKvDispPoint> points;
    for (const auto& [x, y] : xy)
        points.emplace_back(x, y, 0.0, true);
    return points;
}

std::string PointsText(const std::vector<CKvDispPoint>& points)
{
    std::string text;
    for (const CKvDispPoint& p : points)
        text += "(" + std::to_string(p.GetX()) + "," + std::to_string(p.GetY()) + ")";
    return text;
}

} // namespace

TEST(CKvDbLineDataItem, VertexRecordIsBlockedByCoordinateAndReadsBack)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    DataLine line;
    line.AddPoint(28.25, -90.5, true);
    line.AddPoint(28.5, -90.25, false);
    EXPECT_TRUE(line.SleepItem(&para, 0));
    EXPECT_TRUE(line.GetPointsList().empty()); // slept items hold no vertices
    EXPECT_EQ(stream.Bytes(), itemtest::Golden("vertex_record.hex"));

    stream.Rewind();
    DataLine back;
    back.AddPoint(1, 2, true); // replaced, not extended
    EXPECT_TRUE(back.WakeItem(&para, 0));
    const std::vector<CKvDispPoint>& points = back.GetPointsList();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].GetX(), 28.25);
    EXPECT_EQ(points[0].GetY(), -90.5);
    EXPECT_EQ(points[0].GetZ(), 0.0);
    EXPECT_TRUE(points[0].GetDown());
    EXPECT_EQ(points[1].GetY(), -90.25);
    EXPECT_FALSE(points[1].GetDown());
}

TEST(CKvDbLineDataItem, AVertexCountTheFileCannotHoldIsRefused)
{
    using itemtest::F64;
    using itemtest::I32;
    // Two vertices take 50 bytes: a count of 3 over them, and counts that
    // would ask for gigabytes, are refused before anything is read.
    const std::string two =
        I32(2) + F64(1) + F64(2) + F64(3) + F64(4) + F64(0) + F64(0) + std::string("\x01\x01", 2);
    for (const std::string& bytes :
         {I32(3) + two.substr(4), I32(0x7fffffff) + two.substr(4), I32(-1) + two.substr(4), two.substr(0, 40)}) {
        TempStream stream;
        stream.Fill(bytes);
        CKvDataPara para;
        para.SetStreamObject(stream.get(), 0);
        DataLine line;
        line.AddPoint(9, 9, true);
        EXPECT_FALSE(line.WakeItem(&para, 0)) << bytes.size();
        EXPECT_TRUE(line.GetPointsList().empty());
    }
    TempStream stream;
    stream.Fill(two);
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    DataLine line;
    EXPECT_TRUE(line.WakeItem(&para, 0));
    EXPECT_EQ(line.GetPointsList().size(), 2u);
}

TEST(CKvDbLineDataItem, ARecordThatIsNotWrittenKeepsItsVertices)
{
    FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    CKvDataPara para;
    para.SetStreamObject(readOnly, 0);
    DataLine line;
    line.AddPoint(28.25, -90.5, true);
    EXPECT_FALSE(line.SleepItem(&para, 0));
    EXPECT_EQ(line.GetPointsList().size(), 1u);
    std::fclose(readOnly);
}

TEST(CKvDbLineDataItem, AnEmptyListIsItsCountAlone)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    DataLine line;
    EXPECT_TRUE(line.SleepItem(&para, 0));
    EXPECT_EQ(stream.Bytes(), itemtest::I32(0));
    stream.Rewind();
    DataLine back;
    EXPECT_TRUE(back.WakeItem(&para, 0));
    EXPECT_TRUE(back.GetPointsList().empty());
    // A count the file cannot hold is a damaged record.
    stream.Fill(itemtest::I32(5) + itemtest::F64(1.0));
    EXPECT_FALSE(back.WakeItem(&para, 0));
    EXPECT_TRUE(back.GetPointsList().empty());
}

TEST(CKvDbLineDataItem, VerticesConvertToTheMapGridWithZeroZ)
{
    // PROJ (cs2cs EPSG:4267 to EPSG:26782 and EPSG:26715) for the vertices.
    const struct
    {
        bool feet;
        int zone;
        double x, y;
    } cases[] = {{true, 3, 1946450.260459, -60574.489822}, {false, 1615, 646809.469791, 3153335.225100}};
    for (const auto& c : cases) {
        itemtest::TestMap m;
        m.bounds.SetFeet(c.feet);
        m.bounds.SetPrimeProj(c.zone);
        DataLine line;
        line.AddPoint(28.5, -91.5, false);
        line.GetPointsList()[0].SetZ(-1500.0);
        std::vector<CKvDispPoint> out = Points({{9, 9}});
        line.ConvertVertices(out, &m.para);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NEAR(out[0].GetX(), c.x, 0.03) << c.zone;
        EXPECT_NEAR(out[0].GetY(), c.y, 0.03) << c.zone;
        EXPECT_EQ(out[0].GetZ(), 0.0);
        EXPECT_FALSE(out[0].GetDown());
        EXPECT_EQ(line.GetPointsList()[0].GetZ(), -1500.0); // the stored list is unchanged
    }
}

TEST(CKvDbLineDataItem, DuplicateRunsKeepTheirLastVertex)
{
    const struct
    {
        std::vector<CKvDispPoint> in, out;
        size_t logged;
    } cases[] = {
        {Points({{0, 0}, {5, 5}, {5.0000005, 5}, {9, 9}}), Points({{0, 0}, {5.0000005, 5}, {9, 9}}), 1},
        {Points({{0, 0}, {5, 5}, {5, 5.0000005}}), Points({{0, 0}, {5, 5.0000005}}), 1},
        {Points({{0, 0}, {5, 5}, {5.00001, 5}}), Points({{0, 0}, {5, 5}, {5.00001, 5}}), 0},
    };
    for (const auto& c : cases) {
        itemtest::LogMark log;
        DataLine line;
        std::vector<CKvDispPoint> points = c.in;
        line.CheckDuplicatePoints(points);
        EXPECT_EQ(PointsText(points), PointsText(c.out));
        EXPECT_EQ(log.Count("L1 - There are duplicate points in the vector!"), c.logged) << PointsText(c.in);
    }
}

TEST(CKvDbLineDataItem, AnOpenOutlineIsClosedWithThePenUp)
{
    DataLine line;
    std::vector<CKvDispPoint> near = Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0.0000005, 0}});
    EXPECT_TRUE(line.CheckClosedPolygon(near));
    EXPECT_EQ(near.size(), 5u);

    itemtest::LogMark log;
    std::vector<CKvDispPoint> open = Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0.000002, 0}});
    EXPECT_FALSE(line.CheckClosedPolygon(open));
    ASSERT_EQ(open.size(), 6u);
    EXPECT_EQ(open.back().GetX(), 0.0);
    EXPECT_FALSE(open.back().GetDown());
    EXPECT_EQ(log.Count("L1 - This was not a closed polygon!"), 1u);
    EXPECT_EQ(log.Count("The first point has been added to the vector"), 1u);

    std::vector<CKvDispPoint> none;
    EXPECT_TRUE(line.CheckClosedPolygon(none));
    EXPECT_TRUE(none.empty());
}

TEST(CKvDbLineDataItem, DirectionIsTrueUnlessTheOutlineRunsClockwise)
{
    DataLine line;
    EXPECT_TRUE(line.FindDirection(Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})));
    EXPECT_FALSE(line.FindDirection(Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}})));
    itemtest::LogMark log;
    EXPECT_TRUE(line.FindDirection(Points({{0, 0}, {10, 0}})));
    EXPECT_EQ(log.Count("Can't find direction: L1 has no enough points"), 1u);

    std::vector<CKvDispPoint> abc = Points({{1, 1}, {2, 2}, {3, 3}});
    line.SortClockWise(abc);
    EXPECT_EQ(PointsText(abc), PointsText(Points({{3, 3}, {2, 2}, {1, 1}})));
}
