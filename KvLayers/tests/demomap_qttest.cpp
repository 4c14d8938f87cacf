// A map of the demo database built end to end through the layer manager:
// lease blocks, leases and fields over a window inside the data, their items
// counted in the layers' stores and on the display map and checked against
// counts the database gives for the same window.
#include "KvDb.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvDbLayerData.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "demo_database.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";

class DemoMap : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "kvdemomapXXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            s_error = "no temporary folder";
            return;
        }
        s_root = pattern;
        fs::create_directories(s_root / "work");
        // The home: the staged product's template folder (zone constants,
        // symbols) and the demo database in its Oracle home.
        fs::create_directories(s_root / "home");
        fs::create_directory_symlink(fs::path(std::getenv("TAMBRIN_BINARY_DIR")) / "template",
                                     s_root / "home" / "template");
        demodb::Options options;
        options.home = (s_root / "home").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = 100;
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
        kvui::TestApplication();
        ASSERT_TRUE(s_built) << "the demo database was not built: " << s_error;
        m_saved = {kvreg::File(),
                   CKvUtRegistry::S_GetHomePath(),
                   CKvUtRegistry::S_GetWorkPath(),
                   CKvUtRegistry::S_GetHomeKey(),
                   CKvUtRegistry::S_GetWorkKey(),
                   CKvDbInfo::GetUsername(),
                   CKvDbInfo::GetPassword(),
                   CKvDbInfo::GetConnectType()};
        m_restore = true;
        kvreg::SetFile((s_root / "registry.ini").string());
        kvreg::SetValue(kKey, "HOME_DIR", (s_root / "home").string());
        kvreg::SetValue(kKey, "WORK_DIR", (s_root / "work").string());
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetWorkPath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvUtRegistry::S_SetPathOnLLdrv();
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
    }

    // The registry, folders and logon go back to what the program had.
    void TearDown() override
    {
        if (!m_restore)
            return;
        kvreg::SetFile(m_saved.registry);
        CKvUtRegistry::S_SetHomePath(m_saved.homePath);
        CKvUtRegistry::S_SetWorkPath(m_saved.workPath);
        CKvUtRegistry::S_SetHomeKey(m_saved.homeKey);
        CKvUtRegistry::S_SetWorkKey(m_saved.workKey);
        CKvDbInfo(m_saved.user, m_saved.password, m_saved.service);
        CKvDbDatasetSet::Clear();
    }

    // One number from the database.
    static double Number(const std::string& sql)
    {
        try {
            CKvDbAbsDataMgr db;
            db.Connect();
            db.Select(sql);
            const double n = db.NumberOfRows() ? std::atof(db.GetItem(0, 0)) : -1.0;
            db.Disconnect();
            return n;
        } catch (const CKvException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.GetErrorMessage(true, true);
            return -1.0;
        }
    }
    static int Count(const std::string& sql) { return static_cast<int>(Number(sql)); }

    // A map over the bounds whose clipper keeps everything (the counts are
    // those of the query), with the layers on in their query order.
    struct Map
    {
        Map(CKvMapBounds& bounds, std::initializer_list<E_Layer> layers)
            : map(&settings)
        {
            map.SetUseWaitCursor(false);
            map.SetMapBoundPtr(&bounds);
            auto* clipper = new CKvDispMapClipper;
            std::vector<CKvDispPoint> everywhere = {{-1e9, -1e9, 0, true}, {-1e9, 1e9, 0, true}, {1e9, 1e9, 0, true},
                                             {1e9, -1e9, 0, true}, {-1e9, -1e9, 0, true}};
            clipper->CreateClipperByPassinBound(everywhere);
            map.SetScissors(clipper);
            manager.SetSettingsManager(&settings);
            manager.SetMap(&map);
            manager.SetBounds(&bounds);
            for (E_Layer layer : layers) {
                settings.GetLayerSettings(layer)->SetBoolean("ON_OFF", true);
                manager.GetQueryOrder()->AddLayer(layer);
                manager.SetLayerOn(layer, true);
            }
        }
        // A new map of the layers: true when every layer was built.
        bool Build()
        {
            return manager.ExecuteQuery(L_ALL_LAYERS, true, true, false) == CKvLayerMgr::kRefreshDone;
        }

        CKvSettingsManager settings{true};
        CKvDispMap map;
        CKvLayerMgr manager;
    };

    struct Saved
    {
        std::string registry, homePath, workPath, homeKey, workKey, user, password, service;
    };
    Saved m_saved;
    bool m_restore = false;

    static fs::path s_root;
    static bool s_built;
    static std::string s_error;
};

fs::path DemoMap::s_root;
bool DemoMap::s_built = false;
std::string DemoMap::s_error;

TEST_F(DemoMap, LeaseBlocksLeasesAndFieldsOfAWindow)
{
    kvui::MessageCapture boxes;
    const std::string g = "TAMBRIN.GULF_MEXICO";
    // A window over the middle of the blocks: half their extent each way.
    const double latLo = Number("select min(lat) from " + g + "_LBV"), latHi = Number("select max(lat) from " + g + "_LBV");
    const double lonLo = Number("select min(lon) from " + g + "_LBV"), lonHi = Number("select max(lon) from " + g + "_LBV");
    ASSERT_LT(latLo, latHi);
    CKvMapBounds bounds;
    bounds.SetLatMin(latLo + (latHi - latLo) / 4);
    bounds.SetLatMax(latHi - (latHi - latLo) / 4);
    bounds.SetLonMin(lonLo + (lonHi - lonLo) / 4);
    bounds.SetLonMax(lonHi - (lonHi - lonLo) / 4);
    bounds.SetXYBounded(false);
    bounds.SetFeet(true);
    bounds.SetScale(48000);
    bounds.SetPrimeProj(Count("select min(bproj) from " + g + "_LBD"));

    Map built(bounds, {L_LEASE_BLOCKS, L_LEASES, L_FIELDS});
    CKvDispMap& map = built.map;
    CKvLayerMgr& manager = built.manager;
    ASSERT_TRUE(built.Build()) << (CKvDb::S_GetBuildFailures().empty() ? "" : CKvDb::S_GetBuildFailures().front());
    EXPECT_TRUE(boxes.Texts().empty());

    // The window the data sets query: one arc-second wider on every side.
    const double arc = 1.0 / 3600.0;
    std::ostringstream w;
    w.precision(6);
    w << std::fixed;
    const auto between = [&](const char* lat, const char* lon) {
        std::ostringstream clause;
        clause.precision(6);
        clause << std::fixed << lat << " BETWEEN " << bounds.GetLatMin() - arc << " AND " << bounds.GetLatMax() + arc
               << " AND " << lon << " BETWEEN " << bounds.GetLonMin() - arc << " AND " << bounds.GetLonMax() + arc;
        return clause.str();
    };
    // Blocks with a corner in the window.
    const int blocks = Count("select count(*) from (select unique areacode, lbnum, nvl(lbext,' ') from " + g +
                             "_LBI where refnum in (select refnum from " + g + "_LBV where " + between("lat", "lon") +
                             "))");
    // Federal leases of a plotted status whose outline or block reaches the
    // window, without no-bid, no-information and deferred leases.
    const int leases =
        Count("select count(unique lenum) from " + g + "_LEH where (refnum in (select refnum from " + g +
              "_LEL where " + between("lat", "lon") + ") or (areacode, lbnum, nvl(lbext,' ')) in (select areacode, "
              "lbnum, nvl(lbext,' ') from " + g + "_LBI a, " + g + "_LBV b where " + between("lat", "lon") +
              " and a.refnum = b.refnum)) and lplana in ('W','C','E') and stat not in ('NBL','NO INFO','DEFERRED') "
              "and upper(plotflg) = 'Y'");
    // Every outer boundary of a field with an outer boundary whose box meets
    // the window.
    std::ostringstream box;
    box.precision(6);
    box << std::fixed << "nvl(maxlong,0) >= " << bounds.GetLonMin() - arc << " and nvl(minlong,0) <= "
        << bounds.GetLonMax() + arc << " and nvl(maxlat,0) >= " << bounds.GetLatMin() - arc
        << " and nvl(minlat,0) <= " << bounds.GetLatMax() + arc;
    const int fields = Count("select count(unique bnd.refnum) from " + g + "_field_hdr hdr, " + g + "_field_bnd_hdr bnd, " +
                             g + "_field_bnd_pts pts where hdr.field_name = bnd.field_name and bnd.refnum = pts.refnum "
                             "and upper(bnd.boundry_type) = 'O' and hdr.field_name in (select field_name from " + g +
                             "_field_bnd_hdr where " + box.str() + " and upper(boundry_type) = 'O')");
    ASSERT_GT(blocks, 0);
    ASSERT_GT(leases, 0);
    ASSERT_GT(fields, 0);

    const std::pair<E_Layer, int> expected[] = {{L_LEASE_BLOCKS, blocks}, {L_LEASES, leases}, {L_FIELDS, fields}};
    for (const auto& [layer, count] : expected) {
        SCOPED_TRACE(CKvLayerInfo::GetLayerTitle(layer));
        CKvLayer* object = manager.GetLayer(layer);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetLayerData()->GetUSetSize(1, 0), count);
        // Each item drawn posts one hidden text.
        EXPECT_EQ(map.GetCultureCount(layer, 1, 0, C_CULT_ALPHA_TEXT), count);
        EXPECT_EQ(object->GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_IGNORE);
        EXPECT_TRUE(manager.IsLayerHasData(layer));
    }
    // The blocks plot their outlines, the leases their bounds.
    EXPECT_EQ(map.GetCultureCount(L_LEASE_BLOCKS, 1, 0, C_CULT_LB_BOUND), blocks);
    EXPECT_EQ(map.GetCultureCount(L_LEASES, 1, 0, C_CULT_LEASE_BNDS), leases);
}

// A well's lease-number label stays off while its lease's label shows the
// number, and comes back once the lease is no longer drawn: the lease
// numbers of an earlier map do not keep it off.
TEST_F(DemoMap, AWellLeavesItsLeaseNumberToALeaseLabelOnlyWhileTheLeaseIsDrawn)
{
    kvui::MessageCapture boxes;
    const std::string g = "TAMBRIN.GULF_MEXICO";
    // A well on a federal lease that is not plotted (terminated, as most
    // old leases of the demo are).
    CKvDbAbsDataMgr db;
    db.Connect();
    db.Select("select o.lease_number, l.surf_lat, l.surf_long from " + g + "_WELL_OFFSHORE o, " + g +
              "_WELL_LOC l, " + g + "_LEH e where o.refnum = l.refnum and e.lenum = o.lease_number and "
              "upper(e.plotflg) = 'N' and e.lplana in ('W','C','E') and e.stat not in ('NBL','NO INFO','DEFERRED') "
              "order by o.lease_number");
    ASSERT_GT(db.NumberOfRows(), 0);
    const std::string lease = db.GetItem(0, 0);
    const double lat = std::atof(db.GetItem(0, 1)), lon = std::atof(db.GetItem(0, 2));
    db.FreeData();
    const auto plot = [&](const char* flag) {
        db.Update("update " + g + "_LEH set plotflg = '" + flag + "' where lenum = '" + lease + "'");
    };
    struct Unplot
    {
        std::function<void()> undo;
        ~Unplot() { undo(); }
    } unplot{[&] { plot("N"); }};

    CKvMapBounds bounds;
    bounds.SetLatMin(lat - 0.05);
    bounds.SetLatMax(lat + 0.05);
    bounds.SetLonMin(lon - 0.05);
    bounds.SetLonMax(lon + 0.05);
    bounds.SetXYBounded(false);
    bounds.SetFeet(true);
    bounds.SetScale(48000);
    bounds.SetPrimeProj(Count("select min(bproj) from " + g + "_LBD"));
    Map built(bounds, {L_LEASES, L_WELLS});
    const auto labels = [&] { return built.map.GetCultureCount(L_WELLS, 1, 1, C_CULT_WELL_OCSNUM_TEXT); };

    ASSERT_TRUE(built.Build());
    const int alone = labels();
    ASSERT_GT(alone, 0) << "no well of " << lease << " labels its lease number";

    plot("Y");
    ASSERT_TRUE(built.Build());
    EXPECT_GT(built.map.GetCultureCount(L_LEASES, 1, 0, C_CULT_LEASE_NUM_TEXT), 0) << lease << " is not labelled";
    EXPECT_LT(labels(), alone) << "the well repeats the number of " << lease << " beside its label";

    plot("N");
    ASSERT_TRUE(built.Build());
    EXPECT_EQ(labels(), alone) << "the lease number is kept off after " << lease << " left the map";
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
