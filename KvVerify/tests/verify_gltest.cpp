// The verification library in the editor host on a display: the spot table
// of externVerify (regular block by its lines, irregular block from a
// vertex, outside, load only, null slots, an unknown mode, a message too
// long, the visible dialog handing nothing back), spots checked against
// PROJ's grid (XuCommon/tests/data/la_south_cs2cs.txt), the preview bitmap
// read by QImage, the log without the password, and Test_In_Out against
// GEOS where installed.
#include "editor_env.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#ifdef KV_HAVE_GEOS
#include <geos_c.h>
#endif

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using Grid = std::pair<double, double>;

const std::map<Grid, edtest::LatLon>& VerifyCs2cs()
{
    return edtest::EditorCs2cs();
}

const std::vector<Grid> kVerifySquare = {
    {2000000, 205280}, {2005280, 205280}, {2005280, 200000}, {2000000, 200000}, {2000000, 205280}};
const std::vector<Grid> kVerifySlanted = {
    {2005280, 200000}, {2010560, 200000}, {2010560, 205280}, {2005280, 205000}, {2005280, 200000}};
// The slanted block from its north-east corner round, with a vertex on the
// north edge: the closing vertex matches the north-east corner again, at
// the end of the list.
const std::vector<Grid> kVerifyFromCorner = {{2010560, 205280}, {2010560, 200000}, {2005280, 200000},
                                             {2005280, 205000}, {2007920, 205280}, {2010560, 205280}};

constexpr const char* kVerifyPassword = "tambrin";

class VerifyLib : public edtest::EditorInstallation
{
protected:
    void SetUp() override
    {
        edtest::EditorInstallation::SetUp();
        ASSERT_GE(VerifyCs2cs().size(), 14u);
        AddArea("17705", 3);
        AddBlock(1, "17705", 100, "", Geographic(kVerifySquare));
        AddBlock(2, "17705", 101, "", Geographic(kVerifySlanted));
        AddBlock(3, "17705", 102, "", Geographic(kVerifyFromCorner));
    }

    static std::vector<edtest::LatLon> Geographic(const std::vector<Grid>& grid)
    {
        std::vector<edtest::LatLon> out;
        for (const Grid& g : grid)
            out.push_back(VerifyCs2cs().at(g));
        return out;
    }

    struct Call
    {
        std::string block = "100", ns, nsDist, ew, ewDist;
        std::string type = "t", zone = "z", mode = "0", prefix = "GULF_MEXICO";
    };

    std::vector<std::string> Command(const Call& c) const
    {
        return {"verify", "-1", "-1", "17705", c.block, " ", c.ns, c.nsDist, c.ew, c.ewDist, "TAMBRIN",
                kVerifyPassword, "TEST", c.prefix, c.type, c.zone, c.mode};
    }

    std::string Log() const { return edtest::EditorReadAll(WorkFolder() / "Verify" / "Verify.log"); }
};

void ExpectSpot(const edtest::EditorRun& run, double x, double y)
{
    double sx = 0, sy = 0;
    ASSERT_EQ(std::sscanf(run.values.at("SPOT").c_str(), "%lf %lf", &sx, &sy), 2) << run.output;
    EXPECT_NEAR(sx, x, 1.0) << run.output;
    EXPECT_NEAR(sy, y, 1.0) << run.output;
}

TEST_F(VerifyLib, HiddenSpotTable)
{
    struct Case
    {
        const char* name;
        Call call;
        double x, y;        // spot expected (grid feet)
        const char* type;   // written back block type
        const char* ns;     // NS slot after the call
        const char* message;
    } cases[] = {
        {"FNL/FWL", {"100", "FNL", "1000", "FWL", "2000"}, 2002000, 204280, "0", "FNL|1000", "0"},
        {"FSL/FEL", {"100", "FSL", "1000", "FEL", "2000"}, 2003280, 201000, "0", "FSL|1000", "0"},
        {"PEW 3", {"101", "FNL FLN MIY FNO", "1000", "FWL FLW PEW FWO 3", "2000"}, 2008560, 201000, "1", "FNL|1000",
         "0"},
        {"MAX/MAY", {"101", "FNL FLN MAY FSO", "280", "FWL FLW MAX FWO", "5000"}, 2005560, 205000, "1", "FNL|280",
         "0"},
        {"lines, corner at the end", {"102", "FNL FLS LNS FNO", "1000", "FWL FLE LEW FWO", "2000"}, 2008560,
         201000, "1", "FNL|1000", "0"},
        {"load only", {"100", "FNL", "1000", "FWL", "2000", "t", "z", "1"}, 0, 0, "0", "FNL|1000", "0"},
        {"nulls", {"100", "FNL", "1000", "FWL", "2000", "-", "-"}, 2002000, 204280, "77", "FNL|1000", "0"},
        {"outside", {"100", "FNL", "1000", "FWL", "6000"}, -1, -1, "77", "FNL|1000",
         "Well location is not in this block\n Check area code and block, offsets info then use VERIFY button."},
        {"unknown code", {"100", "FXL", "1000", "FWL", "2000"}, -1, -1, "77", "FXL|1000", "Unknow Parameters"},
        {"no NS text", {"100", "", "1000", "FWL", "2000"}, -1, -1, "77", "|1000",
         "NS offset text is not correct\n Check offsets info then use VERIFY button."},
        {"no area", {"100", "FNL", "1000", "FWL", "2000", "t", "z", "0", "NO_SUCH"}, -1, -1, "77", "FNL|1000",
         "No Projection found\n Check area code info then use VERIFY button."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> command = Command(c.call);
        if (std::string(c.name) == "no area")
            command[3] = "99999";
        const edtest::EditorRun run = Host("KvVerify", {command});
        ASSERT_EQ(run.values.count("MESSAGE"), 1u) << run.output;
        EXPECT_EQ(run.values.at("MESSAGE"), c.message);
        ExpectSpot(run, c.x, c.y);
        EXPECT_EQ(run.values.at("TYPE"), c.type);
        EXPECT_EQ(run.values.at("NS"), c.ns);
        EXPECT_EQ(run.values.at("ZONE"), std::string(c.message) == "0" && c.call.zone != "-" ? "3" : "77");
        EXPECT_EQ(run.values.at("CANARY"), "kept");
        EXPECT_TRUE(run.boxes.empty()) << run.output;
    }
    // The spot of the first case lies where PROJ puts that grid point.
    EXPECT_EQ(VerifyCs2cs().count({2002000, 204280}), 1u);
}

TEST_F(VerifyLib, UnknownModeTouchesNothing)
{
    Call c{"100", "FNL", "1000", "FWL", "2000"};
    c.mode = "25";
    const edtest::EditorRun run = Host("KvVerify", {Command(c)});
    EXPECT_EQ(run.values.at("MESSAGE"), "");
    EXPECT_EQ(run.values.at("SPOT"), "-1.000 -1.000");
    EXPECT_EQ(run.values.at("NS"), "FNL|1000");
    EXPECT_EQ(run.values.at("TYPE"), "77");
}

TEST_F(VerifyLib, DatabaseErrorTooLongForTheMessage)
{
    Sql({"drop table GULF_MEXICO_LBV"});
    const edtest::EditorRun run = Host("KvVerify", {Command({"100", "FNL", "1000", "FWL", "2000"})});
    EXPECT_EQ(run.values.at("MESSAGE"), "message too long.") << run.output;
    EXPECT_EQ(run.values.at("SPOT"), "-1.000 -1.000");
}

TEST_F(VerifyLib, BitmapLogAndPassword)
{
    const edtest::EditorRun run = Host("KvVerify", {Command({"100", "FNL", "1000", "FWL", "2000"})});
    ASSERT_EQ(run.values.at("MESSAGE"), "0") << run.output;
    const QImage picture(QString::fromStdString((WorkFolder() / "output" / "temp.bmp").string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 50);
    EXPECT_GT(picture.height(), 50);
    const std::string log = Log();
    EXPECT_EQ(log.rfind("CKvVerifyApp::InitInstance\r\nOpen KvDbEngine.dll successfully\r\nexternVerify\r\n", 0), 0u)
        << log;
    EXPECT_NE(log.find("1000 FNL\r\n2000 FWL\r\nTAMBRIN\r\nTEST\r\nGULF_MEXICO\r\n0\r\n3\r\n0\r\n0"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(kVerifyPassword), std::string::npos);
}

// The visible dialog hands nothing back, with Accept as with Cancel (only a
// hidden run writes the results); the message is written either way.
TEST_F(VerifyLib, VisibleAcceptAndCancelHandNothingBack)
{
    Call c{"100", "FNL", "1000", "FWL", "2000"};
    c.mode = "10";
    for (const int button : {10001, 10003}) {
        SCOPED_TRACE(button);
        const edtest::EditorRun run = Host("KvVerify", {Command(c)}, {}, {10053, button}, button == 10001);
        EXPECT_NE(run.output.find("CLICK " + std::to_string(button)), std::string::npos) << run.output;
        EXPECT_EQ(run.values.at("MESSAGE"), "0") << run.output;
        EXPECT_EQ(run.values.at("SPOT"), "-1.000 -1.000");
        EXPECT_EQ(run.values.at("ZONE"), "77");
    }
}

TEST_F(VerifyLib, InOutUnitSquareAndShortTexts)
{
    const edtest::EditorRun run =
        Host("KvVerify", {{"inout", "0.5", "0.5", "4", "0 1 1 0", "0 0 1 1"},
                          {"inout", "2", "2", "4", "0 1 1 0", "0 0 1 1"},
                          {"inout", "1", "0.5", "4", "0 1 1 0", "0 0 1 1"},
                          {"inout", "0.5", "0.5", "0", "0 1 1 0", "0 0 1 1"},
                          {"inout", "0.5", "0.5", "9", "0 1 1 0", "0 0 1"}});
    EXPECT_NE(run.output.find("VAL INOUT 1\nVAL INOUT 0\nVAL INOUT 1\nVAL INOUT 0\nVAL INOUT 1\n"),
              std::string::npos)
        << run.output;
}

#ifdef KV_HAVE_GEOS
void VerifyGeosNotice(const char*, void*) {}

// A concave outline (an L with a notch): points clear of the boundary
// agree with GEOS.
TEST_F(VerifyLib, InOutAgreesWithGeos)
{
    const std::vector<Grid> outline = {{0, 0}, {100, 0}, {100, 40}, {60, 40}, {60, 100}, {30, 70}, {0, 100}};
    std::string xs, ys, wkt = "POLYGON((";
    for (const Grid& g : outline) {
        xs += std::to_string(g.first) + " ";
        ys += std::to_string(g.second) + " ";
        wkt += std::to_string(g.first) + " " + std::to_string(g.second) + ",";
    }
    wkt += "0 0))";
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSContext_setNoticeMessageHandler_r(h, VerifyGeosNotice, nullptr);
    GEOSWKTReader* reader = GEOSWKTReader_create_r(h);
    GEOSGeometry* polygon = GEOSWKTReader_read_r(h, reader, wkt.c_str());
    ASSERT_NE(polygon, nullptr);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(-10, 110);
    std::vector<std::vector<std::string>> commands;
    std::vector<int> expected;
    while (commands.size() < 300) {
        const double x = d(rng), y = d(rng);
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, 1, 2);
        GEOSCoordSeq_setXY_r(h, s, 0, x, y);
        GEOSGeometry* p = GEOSGeom_createPoint_r(h, s);
        double dist = 0;
        GEOSGeometry* ring = GEOSBoundary_r(h, polygon);
        GEOSDistance_r(h, ring, p, &dist);
        if (dist > 1e-3) {
            expected.push_back(GEOSContains_r(h, polygon, p) == 1 ? 1 : 0);
            commands.push_back({"inout", std::to_string(x), std::to_string(y), "7", xs, ys});
        }
        GEOSGeom_destroy_r(h, ring);
        GEOSGeom_destroy_r(h, p);
    }
    GEOSGeom_destroy_r(h, polygon);
    GEOSWKTReader_destroy_r(h, reader);
    GEOS_finish_r(h);
    const edtest::EditorRun run = Host("KvVerify", commands);
    std::istringstream out(run.output);
    std::size_t i = 0;
    for (std::string line; std::getline(out, line);)
        if (line.rfind("VAL INOUT ", 0) == 0 && i < expected.size()) {
            EXPECT_EQ(std::stoi(line.substr(10)), expected[i]) << commands[i][1] << " " << commands[i][2];
            ++i;
        }
    EXPECT_EQ(i, expected.size());
}
#endif

} // namespace
