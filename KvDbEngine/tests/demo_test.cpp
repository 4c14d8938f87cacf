// The engine on a freshly built small demo database: logon, dataset
// discovery and owners, block and area boxes, projections and angles, area
// and operator lookups, lease-status and pipeline words.  Every lookup must
// find rows in the demo data.
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbUtil.h"
#include "KvMapBounds.h"
#include "KvTableOwner.h"
#include "KvUtRegistry.h"
#include "demo_database.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";

class Demo : public ::testing::Test
{
protected:
    // One demo database for the whole program.
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "kvdemodbXXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            s_error = "no temporary folder";
            return;
        }
        s_root = pattern;
        const fs::path home = s_root / "home";
        const fs::path source = fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template";
        fs::create_directories(home / "template");
        fs::copy_file(source / "gulstnm.tab", home / "template" / "gulstnm.tab");

        demodb::Options options;
        options.home = std::getenv("TAMBRIN_BINARY_DIR");
        options.oracleHome = (home / "oracle").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = 200;
        options.sizes.blocks = 400;
        demodb::BuildReport report;
        s_built = demodb::BuildDemoDatabase(options, report, s_error);
    }

    static void TearDownTestSuite()
    {
        std::error_code ec;
        fs::remove_all(s_root, ec);
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_built) << "the demo database was not built: " << s_error;
        // The installation: the demo database lies in <HOME_DIR>/oracle.
        kvreg::SetFile((s_root / "registry.ini").string());
        kvreg::SetValue(kKey, "HOME_DIR", (s_root / "home").string());
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        CKvDbUtil reset; // empties the operator and status caches
    }

    void TearDown() override
    {
        kvreg::SetFile("");
        CKvUtRegistry::S_SetHomePath("");
        CKvUtRegistry::S_SetHomeKey("");
    }

    // Rows of a query through the engine itself.
    static std::vector<std::vector<std::string>> Rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> rows;
        CKvDbAbsDataMgr mgr;
        mgr.Connect();
        for (int r = 0; r < mgr.Select(sql); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < mgr.NumberOfCols(); ++c)
                row.push_back(mgr.GetItem(r, c));
            rows.push_back(std::move(row));
        }
        mgr.Disconnect();
        return rows;
    }

    static bool Contains(const std::vector<std::string>& v, const std::string& x)
    {
        return std::find(v.begin(), v.end(), x) != v.end();
    }

    static fs::path s_root;
    static bool s_built;
    static std::string s_error;
};

fs::path Demo::s_root;
bool Demo::s_built = false;
std::string Demo::s_error;

TEST_F(Demo, DiscoveryFindsTheDemoDatasetsAndOwners)
{
    for (E_DATASET_INDEX family : {DSI_LEH, DSI_LEO, DSI_WELL_HDR, DSI_PLI, DSI_PLAT_MAS, DSI_LBI, DSI_FIELD_HDR,
                                   DSI_WDIR_HDR, DSI_MII, DSI_SHI}) {
        EXPECT_TRUE(Contains(CKvDbDatasetSet::GetDataListVec(family), "GULF_MEXICO")) << GetDatasetSuffix(family);
        EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(family, "GULF_MEXICO"), "TAMBRIN") << GetDatasetSuffix(family);
    }
    EXPECT_TRUE(Contains(CKvDbDatasetSet::GetDataListVec(DSI_WELL_HDR), "TEST"));
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_WELL_HDR, "TEST"), "GOMDATA");
    EXPECT_EQ(CKvTableOwner().GetTableOwner(), "TAMBRIN");
}

TEST_F(Demo, BlockAndAreaBoxesOfEveryArea)
{
    kvui::MessageCapture boxes;
    const auto areas = Rows("select areacode, minlat, maxlat, minlon, maxlon, bproj from GULF_MEXICO_LBD");
    ASSERT_FALSE(areas.empty());
    int blocksChecked = 0;
    for (const auto& a : areas) {
        const std::string& area = a[0];
        CMinMax2Dd_t box;
        ASSERT_TRUE(CKvDbUtil::S_GetLLBounds(area, "ALL", " ", box, "GULF_MEXICO")) << area;
        EXPECT_EQ(box.m_dMinX, std::atof(a[1].c_str())) << area;
        EXPECT_EQ(box.m_dMaxY, std::atof(a[4].c_str())) << area;
        const int zone = std::atoi(a[5].c_str());
        EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea(area, "GULF_MEXICO") > 0, true) << area;

        const auto blocks = Rows("select lbnum, nvl(lbext,' ') from GULF_MEXICO_LBI where areacode = '" + area +
                                 "' and rownum <= 2");
        for (const auto& b : blocks) {
            CMinMax2Dd_t ll, xy;
            ASSERT_TRUE(CKvDbUtil::S_GetLLBounds(area, b[0], b[1], ll, "GULF_MEXICO")) << area << " " << b[0];
            EXPECT_LT(ll.m_dMinX, ll.m_dMaxX);
            EXPECT_LT(ll.m_dMinY, ll.m_dMaxY);
            ASSERT_TRUE(CKvDbUtil::S_GetXYBounds(area, b[0], b[1], xy, zone, "GULF_MEXICO", 0)) << area;
            EXPECT_LT(xy.m_dMinX, xy.m_dMaxX);
            // the middle of a block lies in an area box of its projection
            const double lat = (ll.m_dMinX + ll.m_dMaxX) / 2, lon = (ll.m_dMinY + ll.m_dMaxY) / 2;
            EXPECT_NE(CKvDbUtil::S_GetProjectionByLatLon(lat, lon, "GULF_MEXICO"), -1) << area << " " << b[0];
            EXPECT_NE(CKvDbUtil::S_GetAreacodeByLatLon(lat, lon, "GULF_MEXICO"), "") << area << " " << b[0];
            ++blocksChecked;
        }
    }
    EXPECT_GT(blocksChecked, 0);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Demo, GridAnglesOfTheAreas)
{
    const auto areas = Rows("select areacode, bproj from GULF_MEXICO_LBD");
    CKvMapBounds map;
    map.SetLatMin(28.0);
    map.SetLatMax(29.0);
    map.SetLonMin(-92.0);
    map.SetLonMax(-90.0);
    map.SetPrimeProj(115); // a UTM map over block grids of the State Plane
    map.SetFeet(false);
    CKvDbUtil::S_CalculateAngle(&map, "GULF_MEXICO");
    int turned = 0;
    for (const auto& a : areas) {
        const double angle = CKvDbUtil::S_GetAngle(a[0]);
        EXPECT_LT(std::abs(angle), 10.0) << a[0];
        EXPECT_EQ(angle, CKvDbUtil::S_GetProjectAngle(std::atoi(a[1].c_str()))) << a[0];
        turned += angle != 0.0;
    }
    EXPECT_EQ(turned, static_cast<int>(areas.size())); // the block grids' north differs from the map's
}

TEST_F(Demo, AreaLookupsOfEveryArea)
{
    const auto areas = Rows("select c.stcode, c.areaname, c.area_abbr, min(l.lbnum||l.lbext) from"
                            " GULF_MEXICO_CONNAM2 c, GULF_MEXICO_LBI l where c.stcode = l.areacode"
                            " group by c.stcode, c.areaname, c.area_abbr");
    ASSERT_FALSE(areas.empty());
    for (const auto& a : areas) {
        EXPECT_EQ(CKvDbUtil::S_GetAreaName(a[0], false), a[1]);
        EXPECT_EQ(CKvDbUtil::S_GetAreaName(a[0], true), a[2]);
        EXPECT_EQ(CKvDbUtil::S_GetArea(a[1], false), a[0]);
        EXPECT_TRUE(Contains(CKvDbUtil::S_GetAreacodesFromMMS(a[2]), a[0])) << a[2];
        EXPECT_TRUE(Contains(CKvDbUtil::S_GetAreacodesFromAreacodeWithWC(a[0].substr(0, 2) + "*"), a[0]));
        EXPECT_FALSE(CKvDbUtil::S_GetAreacodeFromMMSandBlk(a[2], a[3]).empty()) << a[2] << " " << a[3];
    }
}

TEST_F(Demo, OperatorsStatusesAndPipelineWords)
{
    const bool current = CKvDbUtil::S_IsOperatorTableDatasetCurrent("GULF_MEXICO");
    const auto operators = Rows(std::string("select code, db_name, map_name from ") +
                                (current ? "GULF_MEXICO_OPERATORS" : "KVI_OPERATORS"));
    ASSERT_FALSE(operators.empty());
    for (const auto& o : operators) {
        EXPECT_EQ(CKvDbUtil::S_GetOprName("GULF_MEXICO", o[0], true, KV_OPRNAME_OTHER_KEY, ""), o[1]);
        EXPECT_EQ(CKvDbUtil::S_GetOprName("GULF_MEXICO", o[0], true, KV_OPRNAME_MAP, ""), o[2]);
        EXPECT_EQ(CKvDbUtil::S_GetOprName("GULF_MEXICO", o[1], false, KV_OPRNAME_OTHER_KEY, ""), o[0]);
    }
    // every lease status of the demo data has an abbreviation in the shipped
    // file (NBL is its own)
    const auto statuses = Rows("select distinct stat from GULF_MEXICO_LEH where stat is not null");
    ASSERT_FALSE(statuses.empty());
    for (const auto& s : statuses) {
        if (s[0] == "NBL")
            EXPECT_EQ(CKvDbUtil::S_GetAbbrStatus(s[0]), "NBL");
        else
            EXPECT_NE(CKvDbUtil::S_GetAbbrStatus(s[0]), s[0]);
    }
    // and every pipeline status and product code has its words
    const auto pipes = Rows("select distinct nstatus, nprodcode from GULF_MEXICO_PLI");
    ASSERT_FALSE(pipes.empty());
    for (const auto& p : pipes) {
        EXPECT_NE(CKvDbUtil::S_GetPPFullStatus(p[0]), "") << p[0];
        EXPECT_NE(CKvDbUtil::S_GetPPFullProdCode(p[1]), "") << p[1];
    }
    EXPECT_EQ(CKvDbUtil::S_GetTableCreatedDate("GULF_MEXICO_LEH").size(), 10u);
}

} // namespace
