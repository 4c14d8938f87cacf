// The trimming and prospect library in the editor host on the demo database
// (SQLite files, and the PostgreSQL test server where one runs): prospect
// outlines placed on demo blocks, blocks the demo three-mile line cuts
// trimmed and compared with GEOS's pieces of the same block and line, the
// rows written to the exchange tables, failed writes that leave them as
// they were, the messages and modes, and the "Trim LB3" dialog scripted.
#include "editor_env.h"
#include "mapdemo_support.h"

#include "kvesql.h"
#include "kvregistry.h"
#include "kvschema.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#ifdef KV_HAVE_GEOS
#include <geos_c.h>
#endif

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using mapdemo::Backend;

constexpr const char* kTrimEditorKey = "SOFTWARE\\KORVANE\\TAMBRINEditor";
constexpr const char* kTrimNoOption = "  \n  Please select option to trim Lease Block with: TML,8GL or Shore Line.";

// Latitude, longitude.
using TrimLL = std::pair<double, double>;

class TrimDemo : public ::testing::TestWithParam<Backend>
{
protected:
    static void TearDownTestSuite() { mapdemo::CleanUp(); }

    void SetUp() override
    {
        std::string why;
        if (!mapdemo::Use(GetParam(), why)) {
            if (GetParam() == Backend::Server)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
        const char* bin = std::getenv("TAMBRIN_BINARY_DIR");
        kvreg::SetValue(kTrimEditorKey, "HOME_DIR", bin ? bin : ".");
        kvreg::SetValue(kTrimEditorKey, "WORK_DIR", mapdemo::WorkFolder());
        fs::create_directories(Work() / "output");
        for (const char* table : {"TEMP_PROSPECT", "TEMP_LEHLEL"})
            ASSERT_EQ(mapdemo::Execute(std::string("delete from TAMBRIN.") + table), "");
    }

    static fs::path Work() { return fs::path(mapdemo::WorkFolder()) / edtest::EditorLoginName(); }

    edtest::EditorRun Run(const std::vector<std::vector<std::string>>& commands, const std::vector<int>& clicks = {},
                          bool qapp = false, const std::string& edits = {})
    {
        return edtest::RunEditorHost(kvreg::File(), fs::path(mapdemo::WorkFolder()) / "host.out", "XUTrimLB",
                                     commands, {}, clicks, qapp, edits);
    }

    static std::vector<std::string> Prospect(int refnum, const std::string& points, int mode,
                                             const std::string& prefix = "GULF_MEXICO")
    {
        return {"prospect", std::to_string(refnum), "extra", "TAMBRIN", "tambrin", "DEMO", prefix, points,
                std::to_string(mode)};
    }

    static std::vector<std::string> Trim(int refnum, const std::string& area, int block, const std::string& ranges,
                                         const std::string& option, int mode, const std::string& source = "N",
                                         const std::string& lines = "GULF_MEXICO")
    {
        return {"trim", std::to_string(refnum), area, std::to_string(block), " ", "", source, "TAMBRIN", "tambrin",
                "DEMO", "GULF_MEXICO", ranges, option, std::to_string(mode), lines};
    }

    static std::vector<TrimLL> Rows(const std::string& table, int refnum)
    {
        std::vector<TrimLL> out;
        const mapdemo::Rows rows = mapdemo::Query("select seq, lat, lon from TAMBRIN." + table +
                                                  " where refnum = " + std::to_string(refnum) + " order by seq");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][0], std::to_string(i + 1));
            out.emplace_back(std::stod(rows[i][1]), std::stod(rows[i][2]));
        }
        return out;
    }

    static std::vector<TrimLL> BlockVertices(const std::string& area, int block)
    {
        std::vector<TrimLL> out;
        for (const auto& r : mapdemo::Query("select v.lat, v.lon from TAMBRIN.GULF_MEXICO_LBI i, "
                                            "TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and i.areacode = '" +
                                            area + "' and i.lbnum = " + std::to_string(block) + " order by v.ptnum"))
            out.emplace_back(std::stod(r[0]), std::stod(r[1]));
        return out;
    }
};

#ifdef KV_HAVE_GEOS
void TrimLibGeosNotice(const char*, ...)
{
}

// GEOS on latitude/longitude vertices, x the longitude.
struct TrimGeos
{
    TrimGeos() : h(initGEOS_r(TrimLibGeosNotice, TrimLibGeosNotice)) {}
    ~TrimGeos()
    {
        for (GEOSGeometry* g : owned)
            GEOSGeom_destroy_r(h, g);
        finishGEOS_r(h);
    }
    GEOSGeometry* Keep(GEOSGeometry* g)
    {
        if (g)
            owned.push_back(g);
        return g;
    }
    GEOSCoordSequence* Sequence(const std::vector<TrimLL>& points, bool close)
    {
        const std::size_t n = points.size() + (close ? 1 : 0);
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, static_cast<unsigned>(n), 2);
        for (std::size_t i = 0; i < n; ++i) {
            const TrimLL& p = points[i % points.size()];
            GEOSCoordSeq_setX_r(h, s, static_cast<unsigned>(i), p.second);
            GEOSCoordSeq_setY_r(h, s, static_cast<unsigned>(i), p.first);
        }
        return s;
    }
    // The ring closed when its last point is not its first.
    GEOSGeometry* Polygon(std::vector<TrimLL> points)
    {
        if (points.front() == points.back())
            points.pop_back();
        return Keep(GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, Sequence(points, true)), nullptr, 0));
    }
    GEOSGeometry* Line(const std::vector<TrimLL>& points)
    {
        return Keep(GEOSGeom_createLineString_r(h, Sequence(points, false)));
    }
    double Area(const GEOSGeometry* g)
    {
        double a = 0;
        GEOSArea_r(h, g, &a);
        return a;
    }
    GEOSContextHandle_t h;
    std::vector<GEOSGeometry*> owned;
};
#endif

// Every prospect of the demo placed on its block: the vertex numbers 1 to 4
// give the block's outline back, closed, in TEMP_PROSPECT.
TEST_P(TrimDemo, ProspectOutlinesOnDemoBlocks)
{
    const mapdemo::Rows prospects = mapdemo::Query(
        "select refnum, areacode, block_number from TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS order by refnum");
    ASSERT_GE(prospects.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) {
        const int refnum = std::stoi(prospects[p][0]);
        SCOPED_TRACE(refnum);
        const edtest::EditorRun run = Run({Prospect(refnum, "1 2 3 4", 3)});
        ASSERT_EQ(run.values.at("MESSAGE"), "0") << run.output;
        EXPECT_EQ(run.values.at("CANARY"), "kept");
        const std::vector<TrimLL> rows = Rows("TEMP_PROSPECT", refnum);
        const std::vector<TrimLL> block = BlockVertices(prospects[p][1], std::stoi(prospects[p][2]));
        ASSERT_EQ(rows.size(), 5u);
        ASSERT_EQ(block.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(rows[i].first, block[i % 4].first, 2e-6) << i;
            EXPECT_NEAR(rows[i].second, block[i % 4].second, 2e-6) << i;
        }
#ifdef KV_HAVE_GEOS
        TrimGeos g;
        const double ours = g.Area(g.Polygon(rows)), theirs = g.Area(g.Polygon(block));
        // The table keeps 6 decimals: about 4e-5 of a block's area.
        EXPECT_NEAR(ours / theirs, 1.0, 1e-4);
#endif
    }
    const std::string log = edtest::EditorReadAll(Work() / "XUProspect.log");
    EXPECT_EQ(log.rfind("externProspect\r\nSetPTAlltext\r\n", 0), 0u) << log;
    EXPECT_EQ(log.find("tambrin"), std::string::npos);
    const QImage picture(QString::fromStdString((Work() / "output" / "temp.bmp").string()));
    EXPECT_FALSE(picture.isNull());
}

// Pixels of a picture that differ from its lower-left corner (the
// background); -1 when there is no picture.
long TrimDrawnPixels(const fs::path& file)
{
    const QImage picture(QString::fromStdString(file.string()));
    if (picture.isNull())
        return -1;
    const QRgb background = picture.pixel(0, picture.height() - 1);
    long drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != background;
    return drawn;
}

// The visible dialog ("Prospect Bounds") shows the prospect's blocks at
// once; VERIFY adds the boundary and ACCEPT writes it as the hidden run
// does.
TEST_P(TrimDemo, TheVisibleProspectDialogDrawsTheBlocksAndWritesTheBoundary)
{
    const mapdemo::Rows prospects = mapdemo::Query(
        "select refnum, areacode, block_number from TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS order by refnum");
    ASSERT_FALSE(prospects.empty());
    const int refnum = std::stoi(prospects[0][0]);
    const fs::path picture = fs::path(mapdemo::WorkFolder()) / "host.out.png";
    fs::remove(picture);
    // A picture of the blocks and QUIT/EXIT; then VERIFY, a picture with
    // the boundary and ACCEPT.
    const edtest::EditorRun shown = Run({Prospect(refnum, "1 2 3 4", 10)}, {-1, 37030});
    ASSERT_NE(shown.output.find("PICTURE 1"), std::string::npos) << shown.output;
    const long blocks = TrimDrawnPixels(picture);
    EXPECT_GT(blocks, 100);
    EXPECT_TRUE(Rows("TEMP_PROSPECT", refnum).empty());

    const edtest::EditorRun accepted = Run({Prospect(refnum, "1 2 3 4", 10)}, {37028, -1, 37026});
    ASSERT_NE(accepted.output.find("PICTURE 1"), std::string::npos) << accepted.output;
    EXPECT_GT(TrimDrawnPixels(picture), blocks);
    EXPECT_EQ(accepted.values.at("MESSAGE"), "0");
    const std::vector<TrimLL> rows = Rows("TEMP_PROSPECT", refnum);
    const std::vector<TrimLL> block = BlockVertices(prospects[0][1], std::stoi(prospects[0][2]));
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_GE(block.size(), 4u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(rows[i].first, block[i % 4].first, 2e-6) << i;
        EXPECT_NEAR(rows[i].second, block[i % 4].second, 2e-6) << i;
    }
}

// Tables of a schema script made again in the demo database, as the
// script makes them.
void MakeTables(const char* script, const char* dataset, const std::vector<std::string>& tables)
{
    try {
        kvora::esql::Context ctx;
        ctx.Connect("TAMBRIN", mapdemo::PasswordOf("TAMBRIN"), "DEMO");
        kvschema::Outcome outcome;
        std::string error;
        EXPECT_TRUE(kvschema::CreateTables(ctx, *kvschema::FindScript(script), "TAMBRIN", dataset, tables, outcome,
                                           error))
            << error;
        ctx.Commit(true);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

TEST_P(TrimDemo, ProspectListsAndModes)
{
    ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.TEMP_PROSPECT values (1, 1, 1.5, 2.5)"), "");
    struct Case
    {
        const char* name;
        const char* points;
        int mode;
        const char* message; // prefix of the message
        std::size_t rows;    // rows of prospect 1 afterwards
    } cases[] = {
        {"display only keeps the rows", "1 2 3", 0, "0", 1},
        {"boundary drawn, not written", "1 2 3", 2, "0", 1},
        {"closed and written", "1 2 3", 3, "0", 4},
        {"two different numbers", "1 3", 3, "0", 3},
        {"two equal numbers: none", "2 2", 3, "0", 0},
        {"a number beyond the vertices", "1 2 3", 3, "0", 4},
        {"stray number keeps the rows", "1 2 9", 3, "Point 9 is not a vertex", 4},
        {"unknown mode", "1 2", 25, "", 4},
        {"closes at once", "1 2 3", 4, "0", 4},
        {"stored boundary drawn", "", 5, "0", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const edtest::EditorRun run = Run({Prospect(1, c.points, c.mode)});
        ASSERT_EQ(run.values.count("MESSAGE"), 1u) << run.output;
        EXPECT_EQ(run.values.at("MESSAGE").rfind(c.message, 0), 0u) << run.values.at("MESSAGE");
        EXPECT_EQ(Rows("TEMP_PROSPECT", 1).size(), c.rows);
        EXPECT_TRUE(run.boxes.empty()) << run.output;
        if (std::string(c.name) == "closed and written") {
            // The log of the call, begun afresh.
            const std::string log = edtest::EditorReadAll(Work() / "XUProspect.log");
            for (const char* line : {"externProspect\r\nSetPTAlltext\r\n\r\n1 2 3\r\nText len=5\r\n1 => 1\r\n2 => 2\r\n"
                                     "3 => 3\r\nDisplayAll\r\n",
                                     "DrawLeaseBlock\r\nm_nPtAvail=4 vecPointInDrawBlock= 5\r\n",
                                     "CXUProspect-Button_Verify\r\n # Pt => 3\r\nDrawFinalLoc\r\n# of final Pt =4\r\n"})
                EXPECT_NE(log.find(line), std::string::npos) << line << "\n---\n" << log;
        }
    }
    const edtest::EditorRun bad = Run({Prospect(1, "1 2 3", 3, "GULF MEXICO")});
    EXPECT_EQ(bad.values.at("MESSAGE"), "No Projection found\n Check area code info then use VERIFY button.");
    EXPECT_EQ(Rows("TEMP_PROSPECT", 1).size(), 4u);

    // The visible dialog closes with QUIT/EXIT (the host's QApplication) or
    // its close box (the library's own) and writes nothing.
    for (const int click : {37030, 0}) {
        const edtest::EditorRun visible = Run({Prospect(1, "1 2", 10)}, {click}, click != 0);
        EXPECT_NE(visible.output.find("CLICK " + std::to_string(click)), std::string::npos) << visible.output;
        EXPECT_EQ(visible.values.at("MESSAGE"), "0");
        EXPECT_EQ(Rows("TEMP_PROSPECT", 1).size(), 4u);
    }

    // A missing table is a message; the host goes on.  The table comes back
    // with its rows for the tests after this one.
    const std::string columns = " (REFNUM NUMBER NOT NULL, AREACODE VARCHAR2(6), BLOCK_NUMBER NUMBER, "
                                "BLOCK_EXT VARCHAR2(3), LEASE_NUMBER VARCHAR2(10), OPERATOR_CODE NUMBER, "
                                "FIELD_NAME VARCHAR2(30), WATER_DEPTH NUMBER, SOURCE VARCHAR2(15))";
    ASSERT_EQ(mapdemo::Execute("create table TAMBRIN.PROSPECT_BLOCKS_KEPT" + columns), "");
    ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.PROSPECT_BLOCKS_KEPT select * from "
                               "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS"),
              "");
    struct Remake
    {
        ~Remake()
        {
            MakeTables("prospects", "GULF_MEXICO", {"GULF_MEXICO_PROSPECT_BLOCKS"});
            EXPECT_EQ(mapdemo::Execute("insert into TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS select * from "
                                       "TAMBRIN.PROSPECT_BLOCKS_KEPT"),
                      "");
            EXPECT_EQ(mapdemo::Execute("drop table TAMBRIN.PROSPECT_BLOCKS_KEPT"), "");
        }
    } remake;
    ASSERT_EQ(mapdemo::Execute("drop table TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS"), "");
    const edtest::EditorRun dropped = Run({Prospect(1, "1 2 3", 3), Prospect(1, "1 2", 25)});
    EXPECT_EQ(dropped.values.at("MESSAGE"), "");
    EXPECT_NE(dropped.output.find("VAL MESSAGE ORA-00942: table or view does not exist"), std::string::npos)
        << dropped.output;
    EXPECT_NE(dropped.output.find("DONE"), std::string::npos);
    EXPECT_EQ(Rows("TEMP_PROSPECT", 1).size(), 4u);
}

// The replacement is one transaction: an insert that fails (a unique index
// on the reference number refuses the second row) leaves the old row.
TEST_P(TrimDemo, FailedWritesLeaveTheTables)
{
    // The tables go back to the schema's at the end, without the indexes,
    // for the tests after this one.
    struct Remake
    {
        ~Remake()
        {
            for (const char* table : {"TEMP_PROSPECT", "TEMP_LEHLEL"})
                EXPECT_EQ(mapdemo::Execute(std::string("drop table TAMBRIN.") + table), "");
            MakeTables("fixed", "", {"TEMP_PROSPECT", "TEMP_LEHLEL"});
        }
    } remake;
    for (const char* table : {"TEMP_PROSPECT", "TEMP_LEHLEL"}) {
        ASSERT_EQ(mapdemo::Execute(std::string("insert into TAMBRIN.") + table + " values (1, 1, 1.5, 2.5)"), "");
        ASSERT_EQ(mapdemo::Execute(std::string("create unique index TAMBRIN.") + table + "_ONE on TAMBRIN." + table +
                                   " (REFNUM)"),
                  "");
    }
    const edtest::EditorRun prospect = Run({Prospect(1, "1 2 3 4", 3)});
    EXPECT_NE(prospect.values.at("MESSAGE"), "0") << prospect.output;
    const edtest::EditorRun trim = Run({Trim(1, "17711", 22, "1 4 1", "TML", 3)});
    EXPECT_NE(trim.values.at("MESSAGE"), "0") << trim.output;
    for (const char* table : {"TEMP_PROSPECT", "TEMP_LEHLEL"}) {
        const std::vector<TrimLL> rows = Rows(table, 1);
        ASSERT_EQ(rows.size(), 1u) << table;
        EXPECT_DOUBLE_EQ(rows[0].first, 1.5);
    }
}

// The line as the library reads it for a block: the pieces whose box
// touches the block's, in refnum and point order.
std::vector<TrimLL> TrimDemoLine(const std::vector<TrimLL>& block)
{
    double minLat = 1e9, maxLat = -1e9, minLon = 1e9, maxLon = -1e9;
    for (const TrimLL& p : block) {
        minLat = std::min(minLat, p.first), maxLat = std::max(maxLat, p.first);
        minLon = std::min(minLon, p.second), maxLon = std::max(maxLon, p.second);
    }
    char sql[600];
    std::snprintf(sql, sizeof sql,
                  "select v.lat, v.lon from TAMBRIN.GULF_MEXICO_MIV v, TAMBRIN.GULF_MEXICO_MII i where "
                  "v.refnum = i.refnum and i.maxlon >= %.6f and i.minlon <= %.6f and i.maxlat >= %.6f and "
                  "i.minlat <= %.6f order by v.refnum, v.ptnum",
                  minLon, maxLon, minLat, maxLat);
    std::vector<TrimLL> line;
    for (const auto& r : mapdemo::Query(sql))
        line.emplace_back(std::stod(r[0]), std::stod(r[1]));
    return line;
}

#ifdef KV_HAVE_GEOS
// Blocks the demo three-mile line cuts, trimmed by the runs that follow
// the line from its entry to its exit point and then the block's vertices
// round to the entry edge; the stored outline is the piece of the block
// that GEOS cuts off with the same line.
TEST_P(TrimDemo, TrimmedBlocksAgainstGeos)
{
    struct Block
    {
        const char* area;
        int number;
    } blocks[] = {{"17711", 22}, {"17709", 39}, {"17709", 2}};
    int refnum = 500;
    for (const Block& b : blocks) {
        SCOPED_TRACE(std::string(b.area) + "/" + std::to_string(b.number));
        TrimGeos g;
        const std::vector<TrimLL> block = BlockVertices(b.area, b.number);
        ASSERT_EQ(block.size(), 5u);
        GEOSGeometry* polygon = g.Polygon(block);
        const std::vector<TrimLL> line = TrimDemoLine(block);
        // First inside point i, first outside point j after it.
        const auto inside = [&](const TrimLL& p) {
            GEOSGeometry* pt = g.Keep(GEOSGeom_createPointFromXY_r(g.h, p.second, p.first));
            return GEOSContains_r(g.h, polygon, pt) == 1;
        };
        std::size_t i = 0;
        while (i < line.size() && !inside(line[i]))
            ++i;
        ASSERT_TRUE(i > 0 && i < line.size());
        std::size_t j = i;
        while (j < line.size() && inside(line[j]))
            ++j;
        ASSERT_LT(j, line.size());
        // The edges crossed (edge k from vertex k+1 to k+2).
        const auto edge = [&](const TrimLL& a, const TrimLL& c) {
            GEOSGeometry* seg = g.Line({a, c});
            for (int k = 0; k < 4; ++k)
                if (GEOSIntersects_r(g.h, seg, g.Line({block[k], block[k + 1]})) == 1)
                    return k;
            return -1;
        };
        const int kin = edge(line[i - 1], line[i]), kout = edge(line[j - 1], line[j]);
        ASSERT_GE(kin, 0);
        ASSERT_GE(kout, 0);
        ASSERT_NE(kin, kout);
        const int first = kout + 1 + 1 > 4 ? 1 : kout + 2, last = kin + 1;
        std::string ranges = std::to_string(100 + i) + " " + std::to_string(101 + j) + " 1 ";
        if (first <= last)
            ranges += std::to_string(first) + " " + std::to_string(last) + " 1";
        else
            ranges += std::to_string(first) + " 4 1 1 " + std::to_string(last) + " 1";
        ++refnum;
        const edtest::EditorRun run = Run({Trim(refnum, b.area, b.number, ranges, "TML", 3)});
        ASSERT_EQ(run.values.at("MESSAGE"), "0") << run.output;
        EXPECT_EQ(run.values.at("RANGES"), ranges);
        const std::vector<TrimLL> rows = Rows("TEMP_LEHLEL", refnum);
        ASSERT_EQ(rows.size(), (j - i + 2) + static_cast<std::size_t>((last - first + 4) % 4 + 1)) << ranges;
        GEOSGeometry* ours = g.Polygon(rows);
        ASSERT_EQ(GEOSisValid_r(g.h, ours), 1);
        // GEOS's pieces of the block cut by the line.
        std::vector<TrimLL> ring(block.begin(), block.end());
        GEOSGeometry* parts[2] = {g.Line(ring), g.Line(line)};
        GEOSGeometry* both = g.Keep(GEOSGeom_createCollection_r(g.h, GEOS_MULTILINESTRING, parts, 2));
        g.owned.erase(g.owned.end() - 3, g.owned.end() - 1); // the collection owns the two lines
        GEOSGeometry* noded = g.Keep(GEOSNode_r(g.h, both));
        const GEOSGeometry* nodedList[] = {noded};
        GEOSGeometry* pieces = g.Keep(GEOSPolygonize_r(g.h, nodedList, 1));
        GEOSGeometry* probe = g.Keep(GEOSPointOnSurface_r(g.h, ours));
        const GEOSGeometry* piece = nullptr;
        for (int n = 0; n < GEOSGetNumGeometries_r(g.h, pieces); ++n) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(g.h, pieces, n);
            if (GEOSContains_r(g.h, p, probe) == 1)
                piece = p;
        }
        ASSERT_NE(piece, nullptr);
        const double blockArea = g.Area(polygon), pieceArea = g.Area(piece), ourArea = g.Area(ours);
        EXPECT_LT(pieceArea, blockArea * 0.999);
        // The library cuts in grid coordinates, GEOS here in degrees: a line
        // segment some 30 km long is straight in one and slightly bent in the
        // other, a few metres along a block of 4.8 km.
        EXPECT_LT(std::fabs(ourArea - pieceArea) / blockArea, 2e-3);
        GEOSGeometry* diff = g.Keep(GEOSSymDifference_r(g.h, ours, piece));
        EXPECT_LT(g.Area(diff) / blockArea, 2e-3);
        // The rest of the block is GEOS's difference.
        GEOSGeometry* rest = g.Keep(GEOSDifference_r(g.h, polygon, ours));
        EXPECT_NEAR((g.Area(rest) + ourArea) / blockArea, 1.0, 1e-3);
    }
}
#endif

TEST_P(TrimDemo, TrimMessagesAndRunTypes)
{
    ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.TEMP_LEHLEL values (7, 1, 1.5, 2.5)"), "");
    struct Case
    {
        const char* name;
        std::vector<std::string> command;
        const char* message;
        std::size_t rows; // rows of reference number 7 afterwards
    } cases[] = {
        {"unknown mode", Trim(7, "17711", 22, "1 4 1", "TML", 23), "", 1},
        {"no option", Trim(7, "17711", 22, "1 4 1", "", 3), kTrimNoOption, 1},
        {"no projection", Trim(7, "99999", 22, "1 4 1", "TML", 3),
         "No Projection found\n Check area code info then use VERIFY button.", 1},
        {"missing line tables", Trim(7, "17711", 22, "1 4 1", "8GL", 0, "N", "NO_SUCH"), "message too long.", 1},
        {"display leaves the rows", Trim(7, "17711", 22, "1 4 1", "TML", 0), "0", 1},
        {"verify leaves the rows", Trim(7, "17711", 22, "1 4 1", "TML", 2), "0", 1},
        {"a number naming no point", Trim(7, "17711", 22, "1 6 1", "TML", 3), "Point 6 is not a point", 1},
        {"accept replaces the rows", Trim(7, "17711", 22, "1 4 1", "TML", 3), "0", 4},
        {"bad line dataset", Trim(7, "17711", 22, "1 4 1", "TML", 3, "N", "GULF;MEXICO"),
         "  \n   There is NO intersection Lease Block with Three Mile Line.", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const edtest::EditorRun run = Run({c.command});
        ASSERT_EQ(run.values.count("MESSAGE"), 1u) << run.output;
        EXPECT_EQ(run.values.at("MESSAGE").rfind(c.message, 0), 0u) << run.values.at("MESSAGE");
        EXPECT_EQ(run.values.at("RANGES"), c.command[11]);
        EXPECT_EQ(run.values.at("CANARY"), "kept");
        EXPECT_EQ(Rows("TEMP_LEHLEL", 7).size(), c.rows);
        EXPECT_TRUE(run.boxes.empty()) << run.output;
    }
    // The lease's own outline: its rows in TEMP_LEHLEL are the outline's.
    const mapdemo::Rows lease =
        mapdemo::Query("select refnum, count(*) from TAMBRIN.GULF_MEXICO_LEL group by refnum order by refnum");
    ASSERT_FALSE(lease.empty());
    const int leaseRef = std::stoi(lease[0][0]), count = std::stoi(lease[0][1]);
    const std::string leaseArea = mapdemo::Query("select areacode from TAMBRIN.GULF_MEXICO_LEH where refnum = " +
                                                 std::to_string(leaseRef))[0][0];
    const edtest::EditorRun run =
        Run({Trim(leaseRef, leaseArea, 0, "1 " + std::to_string(count) + " 1", "SHL", 3, "Y")});
    const std::string message = run.values.at("MESSAGE");
    if (message == "0") {
        const std::vector<TrimLL> rows = Rows("TEMP_LEHLEL", leaseRef);
        const mapdemo::Rows outline = mapdemo::Query("select lat, lon from TAMBRIN.GULF_MEXICO_LEL where refnum = " +
                                                     std::to_string(leaseRef) + " order by ptnum");
        ASSERT_EQ(rows.size(), outline.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_NEAR(rows[i].first, std::stod(outline[i][0]), 2e-5);
            EXPECT_NEAR(rows[i].second, std::stod(outline[i][1]), 2e-5);
        }
    } else {
        // A lease away from the shore: its outline is drawn, nothing stored.
        EXPECT_EQ(message, "  \n   There is NO intersection Lease Block with Shore Line.");
    }
}

// The "Trim LB3" dialog: the runs typed, TRIMLB, VERIFY and ACCEPT store the
// outline in TAMBRIN.temp_lehlel and the export answers 1; closing the
// window answers 0 and leaves the rows.
TEST_P(TrimDemo, DialogAcceptAndCancel)
{
    const std::vector<TrimLL> block = BlockVertices("17711", 22);
    const std::vector<TrimLL> line = TrimDemoLine(block);
    ASSERT_GE(line.size(), 8u);
    ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.TEMP_LEHLEL values (9, 1, 1.5, 2.5)"), "");
    const std::vector<std::string> open = {"trimtest", "9", "17711", "22", " ", "", "N", "TAMBRIN", "tambrin",
                                           "DEMO", "GULF_MEXICO"};
    edtest::EditorRun run = Run({open}, {0}, true);
    EXPECT_EQ(run.values.at("RESULT"), "0") << run.output;
    EXPECT_EQ(Rows("TEMP_LEHLEL", 9).size(), 1u);
    EXPECT_TRUE(run.boxes.empty()) << run.output;

    // Block vertices 1 to 4, then line points 7 and 8 (numbers from 1 after
    // the block's five rows and the one after them).
    run = Run({open}, {37023, 6, 7}, false, "37008=1;37009=4;37010=1;37011=7;37012=8;37013=1");
    EXPECT_EQ(run.values.at("RESULT"), "1") << run.output;
    const std::vector<TrimLL> rows = Rows("TEMP_LEHLEL", 9);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(rows[i].first, block[i].first, 2e-5) << i;
        EXPECT_NEAR(rows[i].second, block[i].second, 2e-5) << i;
    }

    // QUIT/EXIT closes with OK and writes nothing.
    run = Run({open}, {37027}, true);
    EXPECT_EQ(run.values.at("RESULT"), "1") << run.output;
    EXPECT_EQ(Rows("TEMP_LEHLEL", 9).size(), 6u);

    // VERIFY with a number that names no point (the one after the block's
    // rows) says so in a box.
    run = Run({open}, {6, 0}, true, "37008=4;37009=1;37010=1;37011=6;37012=6;37013=1");
    EXPECT_EQ(run.values.at("RESULT"), "0");
    ASSERT_EQ(run.boxes.size(), 1u) << run.output;
    EXPECT_EQ(run.boxes[0].text.rfind("Point 6 is not a point", 0), 0u);

    // The interactive run of externTrimLB is the same dialog.
    run = Run({Trim(9, "17711", 22, "1 4 1", "TML", 10)}, {0}, true);
    EXPECT_EQ(run.values.at("MESSAGE"), "0") << run.output;
    EXPECT_EQ(run.values.at("RANGES"), "1 4 1");
    EXPECT_EQ(Rows("TEMP_LEHLEL", 9).size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Backends, TrimDemo, ::testing::Values(Backend::File, Backend::Server),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return std::string(mapdemo::BackendName(info.param));
                         });

} // namespace
