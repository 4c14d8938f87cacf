// The lease export: the 62 columns of "Leases" and "LeasesText", lessees
// from the user set's own dataset, the statuses that are skipped or get a
// short label record, the sale year, the label point, and what clipping
// and a switched-off label set leave.
#include "shapefile_env.h"

#include "KvDbLeaseItem.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cstdlib>
#include <fstream>

namespace shptest
{
namespace
{

// A rectangle of the Louisiana South grid (EPSG:26782) x 1,800,000 to
// 1,900,000 ft, y 100,000 to 160,000 ft: its corners by cs2cs to EPSG:4267.
const double kRectangle[4][2] = {
    {28.94014753, -91.95852857}, {29.10514030, -91.95955355}, {29.10626742, -91.64644578}, {28.94127278, -91.64593328}};

std::unique_ptr<CKvDbLeaseItem> Lease(const std::string& status, int refnum)
{
    auto lease = std::make_unique<CKvDbLeaseItem>();
    lease->SetItemID(std::to_string(refnum));
    lease->SetAreacode("17709");
    lease->SetBlock("330 A");
    lease->SetExtension("A");
    lease->SetRefnum(std::to_string(refnum));
    lease->SetLeaseNum("OCS#G 1234");
    lease->SetAssignment("NO");
    lease->SetSaleName("185");
    lease->SetOpCode("900");
    lease->SetBid("1500000.5");
    lease->SetStatus(status);
    lease->SetMineral("OIL AND GAS");
    lease->SetAcreage("5000");
    lease->SetBidPerAcre("not known");
    lease->SetSaleDate("12/01/2003");
    lease->SetYears("5");
    lease->SetNumBlk("1");
    lease->SetRoyalty("16.667");
    lease->SetRegularLease("1");
    std::vector<std::string> owners{"900", "901", "977"};
    std::vector<double> shares{33.3333, 61.6667, 5.0};
    lease->SetOwnerCodes(owners);
    lease->SetPercents(shares);
    for (const auto& corner : kRectangle)
        lease->AddPoint(corner[0], corner[1], true);
    return lease;
}

class ShapeLeases : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        const fs::path home = kvfs::NativePath(
            CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
        fs::create_directories(home / "template");
        fs::copy_file(fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template" / "gulstnm.tab",
                      home / "template" / "gulstnm.tab", fs::copy_options::overwrite_existing);
        std::string error;
        Execute({OperatorTable("NEWDS_OPERATORS")}, error);
        ASSERT_TRUE(Execute({"delete from TAMBRIN.NEWDS_OPERATORS",
                             "insert into TAMBRIN.NEWDS_OPERATORS (code, operator, db_name, map_name, short_name) "
                             "values (900, 'SHELL OFFSHORE INC', 'SHELL OFFSHORE', 'NEW SHELL', 'NSH')"},
                            error))
            << error;
        ASSERT_TRUE(AddOperators(error)) << error;
        Layer(L_LEASES).SetString("Post#1\\USET#0\\DATASET", "GULF_MEXICO");
    }
};

TEST_F(ShapeLeases, ALeaseWithItsLabel)
{
    auto lease = Lease("PRODUCING", 1234);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    const Table polygons = ReadTable(Path("Leases.dbf"));
    ASSERT_EQ(polygons.fields.size(), 62u);
    EXPECT_EQ(polygons.fields[0], "AreaName");
    EXPECT_EQ(polygons.fields[3], "Refnum");
    EXPECT_EQ(polygons.fields[26], "QualifyCod") << "dBase names have ten characters";
    EXPECT_EQ(polygons.fields[61], "Less10_pct");
    ASSERT_EQ(polygons.rows.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"AreaName", "EUGENE ISLAND"}, {"BlockNumbe", "330"},  {"Extension", "A"},
        {"Refnum", "1234"},            {"LeaseNum", "OCS_G 1234"}, {"Assignment", ""},
        {"OpName", "SHELL"},           {"Bid", "1500000.500"},  {"Status", "PRODUCING"},
        {"Acreage", "5000.000"},       {"BidPerAcre", "0.000"}, {"SaleDate", "12/01/2003"},
        {"RegularLe", "Y"},            {"LeaseTerm", "5"},      {"Royalty", "16.667"},
        {"SaleYear", "2003"},          {"AreaCode", "17709"},   {"Dataset", "GULF_MEXICO"},
        {"DataType", "LE"},            {"Lessee01", "SHELL"},   {"Less01_pct", "33.33"},
        {"Lessee02", "CHEVRON"},       {"Less02_pct", "61.67"}, {"Lessee03", "977"},
        {"Less03_pct", "5.00"},        {"Lessee04", ""},        {"Less10_pct", ""}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(polygons.Cell(0, field), value) << field;
    // "%5.2f": five with a leading blank, the column left-justified.
    std::ifstream raw(Path("Leases.dbf"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_NE(bytes.find(" 5.00       "), std::string::npos);

    const Table labels = ReadTable(Path("LeasesText.dbf"));
    ASSERT_EQ(labels.rows.size(), 1u);
    EXPECT_EQ(labels.fields[0], "Refnum");
    EXPECT_EQ(labels.fields[1], "AreaName");
    EXPECT_EQ(labels.Cell(0, "Refnum"), "1234");
    EXPECT_EQ(labels.Cell(0, "AreaName"), "EUGENE ISLAND");
    EXPECT_EQ(labels.Cell(0, "Less01_pct"), "33.33%");
    EXPECT_EQ(labels.Cell(0, "SaleYear"), "2003");

    // The polygon as GDAL reads it; the label at the top centre of the
    // outline in the map's grid (cs2cs of x 1,850,000, y 160,000).
    const Ogr shapes = ReadWithGdal(Path("Leases.shp"));
    ASSERT_EQ(shapes.rows.size(), 1u);
    EXPECT_EQ(shapes.Cell(0, "WKT").rfind("POLYGON ((", 0), 0u);
    const std::vector<Shape> points = ReadShapes(Path("LeasesText.shp"));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].type, SHPT_POINTZ);
    EXPECT_NEAR(points[0].x[0], -91.80300054, 1e-7);
    EXPECT_NEAR(points[0].y[0], 29.10579778, 1e-7);
}

TEST_F(ShapeLeases, StatusesThatSkipOrShortenTheLabel)
{
    const struct
    {
        const char* status;
        bool allQualifiers;
        bool written;
        bool fullLabel;
    } cases[] = {
        {"NO INFO", true, false, false},  {"NO INFO", false, true, false}, {"NBL", false, true, false},
        {"DEFERRED", false, true, false}, {"No Info", true, true, true},    {"PRODUCING", true, true, true},
    };
    int expected = 0;
    std::vector<std::unique_ptr<CKvDbLeaseItem>> leases;
    for (size_t i = 0; i < std::size(cases); ++i)
        leases.push_back(Lease(cases[i].status, 100 + static_cast<int>(i)));
    // ALL_QUALIFIERS is a post setting: one export per case.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Renew();
        Layer(L_LEASES).SetBoolean("Post#1\\ALL_QUALIFIERS", c.allQualifiers);
        CKvDbLeaseItem* lease = leases[i].get();
        auto second = Lease("PRODUCING", 999);
        ASSERT_TRUE(Export(L_LEASES, {lease, second.get()})) << c.status;
        const Table polygons = ReadTable(Path("Leases.dbf"));
        const Table labels = ReadTable(Path("LeasesText.dbf"));
        ASSERT_EQ(polygons.rows.size(), c.written ? 2u : 1u) << c.status;
        ASSERT_EQ(labels.rows.size(), polygons.rows.size()) << c.status;
        EXPECT_EQ(ReadShapes(Path("LeasesText.shp")).size(), labels.rows.size()) << "a point per label record";
        // The next lease takes the next record in both tables.
        EXPECT_EQ(polygons.Cell(polygons.rows.size() - 1, "Refnum"), "999") << c.status;
        if (!c.written)
            continue;
        EXPECT_EQ(polygons.Cell(0, "Status"), c.status);
        EXPECT_EQ(labels.Cell(0, "Refnum"), std::to_string(100 + i));
        EXPECT_EQ(labels.Cell(0, "AreaName"), c.fullLabel ? "EUGENE ISLAND" : "") << c.status;
        EXPECT_EQ(labels.Cell(0, "OpName"), c.fullLabel ? "SHELL" : "") << c.status;
        ++expected;
    }
    EXPECT_EQ(expected, 5);
}

TEST_F(ShapeLeases, AbbreviatedStatusSaleYearsAndTenLessees)
{
    CKvSettings& settings = Layer(L_LEASES);
    settings.SetBoolean("Post#1\\STATUS\\ABBREVIATE_NAME", true);
    auto twelve = Lease("PRODUCING", 1);
    std::vector<std::string> owners;
    std::vector<double> shares;
    for (int i = 0; i < 12; ++i) {
        owners.push_back(std::to_string(960 + i));
        shares.push_back(100.0 / 12);
    }
    twelve->SetOwnerCodes(owners);
    twelve->SetPercents(shares);
    twelve->SetSaleDate("");
    auto odd = Lease("EXPIRED", 2);
    odd->SetSaleDate("12/1/3");
    auto full = Lease("PRODUCING", 3);
    std::vector<double> hundred{100.0};
    std::vector<std::string> one{"901"};
    full->SetOwnerCodes(one);
    full->SetPercents(hundred);
    ASSERT_TRUE(Export(L_LEASES, {twelve.get(), odd.get(), full.get()}));
    const Table polygons = ReadTable(Path("Leases.dbf"));
    ASSERT_EQ(polygons.rows.size(), 3u);
    EXPECT_EQ(polygons.Cell(0, "Status"), "PROD");
    EXPECT_EQ(polygons.Cell(1, "Status"), "EXP");
    EXPECT_EQ(polygons.Cell(0, "SaleYear"), "1900") << "an empty sale date";
    EXPECT_EQ(polygons.Cell(1, "SaleYear"), "") << "a date of three to six characters";
    EXPECT_EQ(polygons.Cell(0, "Lessee10"), "969");
    EXPECT_EQ(polygons.Cell(0, "Less10_pct"), "8.33");
    EXPECT_EQ(polygons.Cell(2, "Less01_pct"), "100.00");
    EXPECT_EQ(polygons.Cell(2, "Lessee02"), "");
}

TEST_F(ShapeLeases, LesseesComeFromTheUserSetsDataset)
{
    Layer(L_LEASES).SetString("Post#1\\USET#0\\DATASET", "NEWDS");
    auto lease = Lease("PRODUCING", 7);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    const Table polygons = ReadTable(Path("Leases.dbf"));
    ASSERT_EQ(polygons.rows.size(), 1u);
    EXPECT_EQ(polygons.Cell(0, "Lessee01"), "NEW SHELL");
    EXPECT_EQ(polygons.Cell(0, "Dataset"), "NEWDS");
}

TEST_F(ShapeLeases, WithoutPostedTextOnlyThePolygonsAreWritten)
{
    Layer(L_LEASES).SetBoolean("Post#1\\USET#0\\POST_TEXT", false);
    auto lease = Lease("PRODUCING", 8);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    EXPECT_EQ(ReadTable(Path("Leases.dbf")).rows.size(), 1u);
    EXPECT_FALSE(fs::exists(Path("LeasesText.shp")));
    EXPECT_FALSE(fs::exists(Path("LeasesText.dbf")));
}

TEST_F(ShapeLeases, ALeaseOffTheMapOfAMapDocumentExport)
{
    m_converter->SetBrevane(true);
    auto lease = Lease("PRODUCING", 9);
    lease->GetPointsList().clear();
    for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{{26.0, -95.0}, {26.1, -95.0}, {26.1, -94.9}})
        lease->AddPoint(lat, lon, true);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    // Nothing to keep, yet the layer had data.
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{});
    EXPECT_EQ(LogCount("There is no Leases data. No SHP file created for this layer.", false), 0);
}

} // namespace
} // namespace shptest
