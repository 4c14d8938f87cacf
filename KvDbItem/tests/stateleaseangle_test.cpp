// The text angle of state leases, seen through the label of a lease block:
// the reference block each area, block and extension takes (each reference
// outline in the main dataset is turned by an angle of its own), the top-edge
// angle of reference outlines built in the grid, the cache of angles, failed
// queries that are logged and tried again at the next build, the main
// dataset's tables read whatever the map's dataset, and another service's
// own reference blocks after a logon to it.
#include "land_testutil.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDispText.h"
#include "kvmessagebox.h"
#include "test_service.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TestMap;

namespace {

constexpr double kAnglePi = 3.14159265358979323846;

std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A reference outline from grid points of zone 3 (feet), in order; an
// extension of one blank is stored as null.
void InsertOutline(CKvDbAbsDataMgr& mgr, const std::string& area, const std::string& block, const std::string& ext,
                   int refnum, const std::vector<CKvDispPoint>& grid)
{
    mgr.Insert("insert into TAMBRIN.GULF_MEXICO_LBI (areacode, lbnum, lbext, refnum) values ('" + area + "', " + block +
               ", " + (ext == " " ? std::string("null") : "'" + ext + "'") + ", " + std::to_string(refnum) + ")");
    for (size_t i = 0; i < grid.size(); ++i) {
        double lat = 0.0, lon = 0.0;
        CKvUtilLLdrv::XYdrv(grid[i].GetX(), grid[i].GetY(), &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
        mgr.Insert("insert into TAMBRIN.GULF_MEXICO_LBV (refnum, ptnum, ptype, lat, lon) values (" +
                   std::to_string(refnum) + ", " + std::to_string(i + 1) + ", 'd', " + Number(lat) + ", " +
                   Number(lon) + ")");
    }
}

// A square of side 5000 ft about (2000000, 50000) turned by `degrees`,
// listed clockwise from the corner `first` (0 top-left, 1 top-right ...).
std::vector<CKvDispPoint> Square(double degrees, int first)
{
    const double c = std::cos(degrees * kAnglePi / 180.0), s = std::sin(degrees * kAnglePi / 180.0);
    const double corners[4][2] = {{-2500, 2500}, {2500, 2500}, {2500, -2500}, {-2500, -2500}};
    std::vector<CKvDispPoint> square;
    for (int k = 0; k < 4; ++k) {
        const double* p = corners[(first + k) % 4];
        square.emplace_back(2000000 + p[0] * c - p[1] * s, 50000 + p[0] * s + p[1] * c, 0, true);
    }
    return square;
}

// The reference blocks of the state-lease areas, each turned by an angle of
// its own (a square turned by less than 10 degrees from its top-right
// corner: 270 + a, corrected to a), keyed by area#block#extension.
const std::map<std::string, double>& ReferenceAngles()
{
    static const std::map<std::string, double> angles = [] {
        const char* const keys[] = {"42071#18#19A", "42071#39# ",  "42071#100# ", "42057#10#A",  "42057#101# ",
                                    "42007#100# ",  "42355#10# ",  "42355#59#A",  "42167#40# ",  "42167#160# ",
                                    "42350#1# ",    "42273#166# ", "42273#2# ",   "42352#22# ",  "42352#2# ",
                                    "42322#55# ",   "42322#114# ", "42489#488# ", "42356#2# ",   "42354#322# ",
                                    "42321#200# ",  "42261#300# "};
        std::map<std::string, double> made;
        double degrees = 0.0;
        for (const char* key : keys)
            made[key] = degrees += 0.45;
        return made;
    }();
    return angles;
}

void InsertReferenceOutlines()
{
    static bool inserted = false;
    if (inserted)
        return;
    inserted = true;
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    std::set<std::string> areas = {"42039", "42056", "42058", "42061", "42201"};
    for (const auto& [key, degrees] : ReferenceAngles())
        areas.insert(key.substr(0, 5));
    for (const std::string& area : areas)
        mgr.Insert("insert into TAMBRIN.GULF_MEXICO_CONNAM2 values ('" + area + "', 'STATE', 'ST', 3)");
    InsertOutline(mgr, "42039", "20", " ", 1, Square(9.0, 0));  // top-right corner highest: 279 -> 9
    // From the top-right corner, the top-left a foot lower: 270 -> 0.
    std::vector<CKvDispPoint> level = Square(0.0, 1);
    level[3].SetY(level[3].GetY() - 1.0);
    InsertOutline(mgr, "42056", "100", " ", 2, level);
    InsertOutline(mgr, "42058", "225", " ", 3, Square(5.0, 3)); // 275 -> 5
    // The highest vertex's edge runs at 259.9 degrees: kept.
    const double a = 259.9 * kAnglePi / 180.0;
    InsertOutline(mgr, "42061", "666", " ", 4,
                  {{2000000, 60000, 0, true},
                   {2000000 + 1000 * std::cos(a), 60000 + 1000 * std::sin(a), 0, true},
                   {1990000, 40000, 0, true},
                   {2010000, 40000, 0, true}});
    InsertOutline(mgr, "42201", "360", " ", 5, {{2000000, 60000, 0, true}, {2001000, 50000, 0, true}});
    int refnum = 10;
    for (const auto& [key, degrees] : ReferenceAngles()) {
        const size_t hash = key.find('#', 6);
        InsertOutline(mgr, key.substr(0, 5), key.substr(6, hash - 6), key.substr(hash + 1), ++refnum,
                      Square(degrees, 0));
    }
    mgr.Disconnect();
}

// The process logs on with a wrong password while it lives: the outline
// query's own connection fails.
class WrongPassword
{
public:
    WrongPassword() : m_password(CKvDbInfo::GetPassword()) { CKvDbInfo().SetPassword("wrong"); }
    ~WrongPassword() { CKvDbInfo().SetPassword(m_password); }
    WrongPassword(const WrongPassword&) = delete;
    WrongPassword& operator=(const WrongPassword&) = delete;

private:
    std::string m_password;
};

// A lease block of the area, labelled in every build.
struct Block
{
    explicit Block(TestMap& m, const std::string& area = "42008", int number = 12, const std::string& ext = "NO")
    {
        item.SetItemID("LB");
        item.SetAreaCode(area);
        item.SetBlock(number);
        item.SetExtension(ext);
        landtest::AddGridPoints(item, landtest::Rectangle(1990000, 40000, 2010000, 60000));
        m.settings.SetBoolean(m.Key("ALL_BLOCKS"), true);
        m.settings.SetString(m.Key("TEXT_PLACEMENT"), "CENTER");
        m.settings.SetDouble(m.Key("TEXT_HEIGHT"), 0.01);
        m.settings.SetString(m.Key("EXT_POSTING"), "###EXT");
    }
    CKvDbLeaseBlockItem item;
};

// The degree of the one label of the lease-block layer.
double LabelDegree(TestMap& m)
{
    const std::vector<Drawn> labels = m.Of(C_CULT_LB_TEXT, "text", L_LEASE_BLOCKS);
    EXPECT_EQ(labels.size(), 1u);
    return labels.empty() ? std::nan("") : labels.front().record.degree;
}

// The outline queries run since the mark: the statements logged right after
// their connection (an error repeats the statement after its Oracle text).
std::vector<std::string> Queries(const LogMark& mark)
{
    const std::vector<std::string> lines = mark.Lines();
    std::vector<std::string> queries;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind("SELECT lat,lon", 0) == 0 && lines[i - 1].rfind("CONNECT ", 0) == 0)
            queries.push_back(lines[i]);
    return queries;
}

std::string Asked(const std::string& area, const std::string& block, const std::string& ext)
{
    return "AND areacode = '" + area + "' AND lbnum = '" + block + "' AND nvl(lbext,' ')= '" + ext + "'";
}

} // namespace

TEST(StateLeaseAngle, TheReferenceBlockOfEachAreaBlockAndExtension)
{
    InsertReferenceOutlines();
    const struct
    {
        const char* area;
        int block;
        const char* ext;
        const char* reference; // area#block#extension, or none
    } cases[] = {
        {"42071", 12, "NO", "42071#18#19A"}, {"42071", 35, "NO", "42071#39# "},  {"42071", 41, "NO", "42071#100# "},
        {"42057", 5, "A", "42057#10#A"},     {"42057", 5, " ", "42057#101# "},   {"42057", 24, "A", "42057#101# "},
        {"42355", 150, " ", "42007#100# "},  {"42355", 450, " ", "42355#10# "},  {"42355", 1, "NO", "42007#100# "},
        {"42355", 1, " ", "42355#10# "},     {"42355", 59, "A", "42355#59#A"},   {"42355", 72, "B", "42355#10# "},
        {"42355", 0, " ", "42007#100# "},    {"42006", 3, "NO", "42007#100# "},  {"42391", 3, "NO", "42007#100# "},
        {"42167", 35, "NO", "42167#40# "},   {"42167", 140, "NO", "42167#160# "}, {"42350", 64, "NO", "42350#1# "},
        {"42350", 65, "NO", "42007#100# "},  {"42273", 131, "NO", "42273#166# "}, {"42273", 188, "NO", "42273#2# "},
        {"42352", 27, "NO", "42352#22# "},   {"42352", 28, "NO", "42352#2# "},   {"42322", 95, "NO", "42322#55# "},
        {"42322", 96, "NO", "42322#114# "},  {"42489", 1, "NO", "42489#488# "},  {"42356", 9, "NO", "42356#2# "},
        {"42040", 1, "NO", nullptr},         {"42599", 1, "NO", nullptr},        {"41999", 1, "NO", nullptr},
        {"42600", 1, "NO", nullptr},         {"", 1, "NO", nullptr},             {"ABC", 1, "NO", nullptr},
    };
    for (const auto& c : cases) {
        TestMap m;
        Block block(m, c.area, c.block, c.ext);
        LogMark mark;
        block.item.BuildItem(&m.para);
        const std::string what = std::string(c.area) + " " + std::to_string(c.block) + " [" + c.ext + "]";
        if (!c.reference) {
            EXPECT_TRUE(Queries(mark).empty()) << what;
            EXPECT_NEAR(LabelDegree(m), 0.0, 1e-9) << what;
            continue;
        }
        EXPECT_NEAR(std::remainder(LabelDegree(m) - ReferenceAngles().at(c.reference), 360.0), 0.0, 1e-6)
            << what << " should take " << c.reference;
    }
}

TEST(StateLeaseAngle, TopEdgeAnglesOfReferenceOutlines)
{
    InsertReferenceOutlines();
    const struct
    {
        const char* area;
        int block;
        double degrees;
    } cases[] = {{"42039", 1, 9.0}, {"42056", 1, 0.0}, {"42058", 1, 5.0}, {"42061", 1, 259.9}, {"42201", 1, 0.0}};
    for (const auto& c : cases) {
        TestMap m;
        Block block(m, c.area, c.block);
        block.item.BuildItem(&m.para);
        // Angles compared on the circle: the grid round trip may land a hair below 360.
        EXPECT_NEAR(std::remainder(LabelDegree(m) - c.degrees, 360.0), 0.0, 1e-6) << c.area;
    }
    // Without rotation the label stands upright.
    TestMap m;
    m.settings.SetBoolean(m.Key("ROTATE_STATE_LEASES_TEXT"), false);
    Block block(m, "42039", 1);
    block.item.BuildItem(&m.para);
    EXPECT_NEAR(LabelDegree(m), 0.0, 1e-9);
}

TEST(StateLeaseAngle, EachReferenceBlockIsReadOnce)
{
    InsertReferenceOutlines();
    TestMap m;
    Block first(m, "42354", 1), second(m, "42354", 2); // both take 42354 block 322
    LogMark mark;
    first.item.BuildItem(&m.para);
    second.item.BuildItem(&m.para);
    first.item.BuildItem(&m.para);
    EXPECT_EQ(Queries(mark).size(), 1u);
    const std::vector<Drawn> labels = m.Of(C_CULT_LB_TEXT, "text", L_LEASE_BLOCKS);
    ASSERT_EQ(labels.size(), 3u);
    for (const Drawn& label : labels)
        EXPECT_NEAR(label.record.degree, ReferenceAngles().at("42354#322# "), 1e-6);
}

TEST(StateLeaseAngle, AFailedQueryIsLoggedAndTriedAgainAtTheNextBuild)
{
    InsertReferenceOutlines();
    TestMap m;
    Block first(m, "42261", 1), second(m, "42261", 2); // both take 42261 block 300
    LogMark mark;
    kvui::MessageCapture boxes;
    {
        WrongPassword wrong;
        first.item.BuildItem(&m.para);
        EXPECT_GE(mark.Count("ORA-01017: invalid username/password; logon denied"), 1u);
        LogMark sameBuild;
        second.item.BuildItem(&m.para); // the same build: not again
        EXPECT_EQ(sameBuild.Count("CONNECT TAMBRIN TO TEST"), 0u);
    }
    EXPECT_TRUE(Queries(mark).empty());
    first.item.BuildItem(&m.para); // drawn again: the next build
    EXPECT_EQ(Queries(mark).size(), 1u);
    EXPECT_EQ(boxes.Count(), 0u);
    const std::vector<Drawn> labels = m.Of(C_CULT_LB_TEXT, "text", L_LEASE_BLOCKS);
    ASSERT_EQ(labels.size(), 3u);
    // Labelled upright while the query failed.
    EXPECT_NEAR(labels[0].record.degree, 0.0, 1e-9);
    EXPECT_NEAR(labels[1].record.degree, 0.0, 1e-9);
}

TEST(StateLeaseAngle, AMapOnAnotherDatasetReadsTheMainDatasetsReferenceBlocks)
{
    InsertReferenceOutlines();
    // A scout dataset has no lease-block tables; a dataset that is no table
    // name never reaches the statement.
    LogMark mark;
    for (const char* dataset : {"SCOUT", "X_LBI i, Y; drop table Z --"}) {
        TestMap m;
        m.settings.SetString(m.USetKey("DATASET"), dataset);
        Block block(m, "42321", 7);
        block.item.BuildItem(&m.para);
        EXPECT_NEAR(LabelDegree(m), ReferenceAngles().at("42321#200# "), 1e-6) << dataset;
    }
    // Read once, from the main dataset's tables.
    const std::vector<std::string> queries = Queries(mark);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_NE(queries[0].find("FROM TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"), std::string::npos)
        << queries[0];
    EXPECT_NE(queries[0].find(Asked("42321", "200", " ")), std::string::npos) << queries[0];
}

TEST(StateLeaseAngle, AnotherServiceHasItsOwnReferenceBlocks)
{
    InsertReferenceOutlines();
    auto degree = [] {
        TestMap m;
        Block block(m, "42352", 27); // takes 42352 block 22
        block.item.BuildItem(&m.para);
        return LabelDegree(m);
    };
    const double first = degree();
    EXPECT_NEAR(std::remainder(first - ReferenceAngles().at("42352#22# "), 360.0), 0.0, 1e-6);
    // a second service whose reference block is turned by 7 degrees
    ASSERT_NO_FATAL_FAILURE(tambrintest::MakeService(
        "SECOND", "GULF_MEXICO", {"areas"}, {"insert into TAMBRIN.GULF_MEXICO_CONNAM2 values ('42352', 'STATE', 'ST', 3)"}));
    CKvDbInfo second("TAMBRIN", "tambrin", "SECOND");
    {
        CKvDbAbsDataMgr mgr;
        mgr.Connect();
        InsertOutline(mgr, "42352", "22", " ", 1, Square(7.0, 0));
    }
    EXPECT_NEAR(std::remainder(degree() - 7.0, 360.0), 0.0, 1e-6);
    CKvDbInfo back("TAMBRIN", "tambrin", "TEST");
    EXPECT_NEAR(std::remainder(degree() - first, 360.0), 0.0, 1e-6);
}
