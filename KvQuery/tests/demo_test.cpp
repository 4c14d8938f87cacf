// The builders on the demo database: each criterion's ids against a plain
// query written by hand for the same question on the same generated data.
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvFieldQueryBuilder.h"
#include "KvLeasesQueryBuilder.h"
#include "KvMisc.h"
#include "KvPipeQueryBuilder.h"
#include "KvPlatformQueryBuilder.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "KvWellQueryBuilder.h"
#include "demo_database.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
using Ids = std::set<std::string>;

const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";
const std::string kKey = "Post#1\\USET#0";
const std::string kDs = "TAMBRIN.GULF_MEXICO";

// A literal of the hand-written queries.
std::string Q(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

class Demo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "kvquerydemoXXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            s_error = "no temporary folder";
            return;
        }
        s_root = pattern;
        demodb::Options options;
        options.home = std::getenv("TAMBRIN_BINARY_DIR");
        options.oracleHome = (s_root / "home" / "oracle").string();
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
        fs::create_directories(s_root / "work");
        kvreg::SetFile((s_root / "registry.ini").string());
        kvreg::SetValue(kRegistryKey, "HOME_DIR", (s_root / "home").string());
        kvreg::SetValue(kRegistryKey, "WORK_DIR", (s_root / "work").string());
        CKvUtRegistry::S_SetHomePath(kRegistryKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkPath(kRegistryKey);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        kvora::SetOracleHome((s_root / "home" / "oracle").string());
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        m_machine = CKvMisc::GetMachineID(true);
        m_settings.SetString(kKey + "\\DATASET", "GULF_MEXICO");
    }

    void TearDown() override
    {
        EXPECT_TRUE(m_capture.Texts().empty()) << m_capture.Texts().front();
        kvreg::SetFile("");
        for (auto set : {CKvUtRegistry::S_SetHomePath, CKvUtRegistry::S_SetHomeKey, CKvUtRegistry::S_SetWorkPath,
                         CKvUtRegistry::S_SetWorkKey})
            set("");
    }

    // Column 0 of a query run straight through the stand-in.
    static std::vector<std::string> Rows(const std::string& sql)
    {
        std::vector<std::string> rows;
        kvora::Error status;
        auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", status);
        if (!session) {
            ADD_FAILURE() << status.text;
            return rows;
        }
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(sql);
            cursor.Execute();
            std::string text;
            while (cursor.Fetch())
                rows.push_back(cursor.RenderText(0, text) ? text : std::string());
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
        return rows;
    }

    static Ids Set(const std::string& sql)
    {
        const std::vector<std::string> rows = Rows(sql);
        return Ids(rows.begin(), rows.end());
    }

    // The builder's ids: its where-string on its table, or its temporary rows.
    Ids Run(CKvQueryBuilder& builder, const std::string& idColumn, const std::string& reportId)
    {
        if (builder.ExecuteQuery(true))
            return Set("select " + idColumn + " from " + builder.GetStrTable() + " where rownum != 0 " +
                       builder.GetStrWhere());
        return Set("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = '" + m_machine +
                   "' and report_id = '" + reportId + "'");
    }

    void List(const std::string& name, const std::vector<std::string>& values)
    {
        m_settings.SetVecString(kKey + "\\USED_FIELDS", {name});
        m_settings.SetInteger(kKey + "\\" + name + "\\CONTROL_TYPE", 1);
        m_settings.SetVecString(kKey + "\\" + name, values);
        m_settings.SetBoolean(kKey + "\\" + name + "\\SELECT", true);
    }

    void Area(const std::vector<std::string>& areas, const std::vector<std::string>& blocks)
    {
        m_settings.SetVecString(kKey + "\\USED_FIELDS", {"ABE"});
        m_settings.SetInteger(kKey + "\\ABE\\CONTROL_TYPE", 9);
        m_settings.SetString(kKey + "\\ABE\\AREA_OPTION", "stcode");
        m_settings.SetVecString(kKey + "\\ABE\\AREA_LIST", areas);
        m_settings.SetVecString(kKey + "\\ABE\\BEXT_LIST", blocks);
        m_settings.SetBoolean(kKey + "\\ABE\\SELECT", true);
    }

    CKvLeasesQueryBuilder Leases()
    {
        return CKvLeasesQueryBuilder(&m_settings, kKey, m_machine, "LE", kDs + "_LEH", "LENUM", "TAMBRIN",
                                     std::string(), nullptr);
    }

    static fs::path s_root;
    static bool s_built;
    static std::string s_error;

    CKvSettings m_settings;
    std::string m_machine;
    kvui::MessageCapture m_capture;
};

fs::path Demo::s_root;
bool Demo::s_built = false;
std::string Demo::s_error;

TEST_F(Demo, LeasesOfAnAreaAndOfOneBlock)
{
    const std::vector<std::string> areas =
        Rows("select areacode from " + kDs + "_LEH group by areacode order by count(*) desc, areacode");
    ASSERT_GE(areas.size(), 2u);
    const std::string block = Rows("select lbnum||lbext from " + kDs + "_LEH where areacode = '" + areas[1] +
                                   "' order by lenum")[0];
    const Ids expected = Set("select lenum from " + kDs + "_LEH where areacode = '" + areas[0] +
                             "' or (areacode = '" + areas[1] + "' and lbnum||lbext = '" + block + "')");
    EXPECT_GT(expected.size(), 1u);
    // "ALL" as the block, in any case, stands for the whole area as no block does
    for (const char* whole : {"", "ALL", " all "}) {
        Area({areas[0], areas[1]}, {whole, block});
        CKvLeasesQueryBuilder builder = Leases();
        EXPECT_EQ(Run(builder, "LENUM", "LE"), expected) << "[" << whole << "]";
    }
}

TEST_F(Demo, LeasesOfListedLessees)
{
    const std::vector<std::string> owners =
        Rows("select owner from " + kDs + "_LEO group by owner order by count(*) desc, owner");
    ASSERT_GE(owners.size(), 2u);
    List("LESSEE_NAME", {owners[0], owners[1]});
    m_settings.SetBoolean(kKey + "\\LESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT", true);
    CKvLeasesQueryBuilder builder = Leases();
    const Ids expected = Set("select h.lenum from " + kDs + "_LEH h where exists (select 1 from " + kDs +
                             "_LEO o where o.ocsnum = h.lenum and (o.owner = " + Q(owners[0]) + " or o.owner = " +
                             Q(owners[1]) + "))");
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Run(builder, "LENUM", "LE"), expected);
}

TEST_F(Demo, OpenBlocksOfTheDataset)
{
    List("LEASE_STATUS", {"NBL"});
    m_settings.SetString(kKey + "\\LEASE_STATUS\\COLUMN_NAME", "stat");
    CKvLeasesQueryBuilder builder = Leases();
    builder.ExecuteQuery(true);
    const Ids expected = Set("select '#' || areacode || '#' || lbnum || '#' || nvl(lbext, ' ') || '#' from " + kDs +
                             "_LBI b where (select count(*) from " + kDs +
                             "_LEH h where h.areacode = b.areacode and h.lbnum = b.lbnum and nvl(h.lbext, ' ') = "
                             "nvl(b.lbext, ' ')) = 0");
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Set("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = '" + m_machine +
                  "' and report_id = 'L2'"),
              expected);
}

TEST_F(Demo, WellsDrilledFromOrIntoAnArea)
{
    const std::vector<std::string> areas = Rows("select bott_area from " + kDs +
                                                "_WELL_OFFSHORE where bott_area is not null group by bott_area order "
                                                "by count(*) desc, bott_area");
    ASSERT_FALSE(areas.empty());
    Area({areas[0]}, {});
    const std::string tables = kDs + "_well_hdr h, " + kDs + "_well_offshore o, " + kDs + "_well_loc l";
    CKvWellQueryBuilder builder(&m_settings, kKey, m_machine, "WE", tables, "h.well_id", "TAMBRIN", std::string());
    const Ids expected = Set("select w.well_id from " + kDs + "_WELL_HDR w where exists (select 1 from " + kDs +
                             "_WELL_OFFSHORE x where x.refnum = w.refnum and (x.surf_area = '" + areas[0] +
                             "' or x.bott_area = '" + areas[0] + "')) and exists (select 1 from " + kDs +
                             "_WELL_LOC p where p.refnum = w.refnum)");
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Run(builder, "h.well_id", "WE"), expected);
}

TEST_F(Demo, FieldsPlatformsAndPipelinesOfAnOperator)
{
    const std::vector<std::string> operators = Rows("select op.operator from " + kDs + "_FIELD_BLOCKS fb, " + kDs +
                                                    "_LEH h, " + kDs + "_OPERATORS op where fb.lease_number = h.lenum "
                                                    "and h.opc = op.code group by op.operator order by count(*) desc");
    ASSERT_FALSE(operators.empty());
    const std::string name = operators[0];

    List("OPERATOR", {name});
    CKvFieldQueryBuilder fields(&m_settings, kKey, m_machine, "FF", kDs + "_FIELD_HDR ", "field_name", "TAMBRIN",
                                std::string());
    EXPECT_EQ(Run(fields, "field_name", "FF"),
              Set("select f.field_name from " + kDs + "_FIELD_HDR f where f.field_name in (select fb.field_name from " +
                  kDs + "_FIELD_BLOCKS fb, " + kDs + "_LEH h, " + kDs + "_OPERATORS op where fb.lease_number = "
                  "h.lenum and h.opc = op.code and op.operator = " + Q(name) + ")"));

    List("ID_CODE", {name});
    CKvPlatformQueryBuilder platforms(&m_settings, kKey, m_machine, "PF", kDs + "_PLAT_MAS mas ", "mas.com_id_num",
                                      "TAMBRIN", std::string());
    EXPECT_EQ(Run(platforms, "mas.com_id_num", "PF"),
              Set("select m.com_id_num from " + kDs + "_PLAT_MAS m, " + kDs +
                  "_OPERATORS op where m.dizi_code = op.code and op.operator = " + Q(name)));

    List("ID_NOPCODE", {name});
    CKvPipeQueryBuilder pipes(&m_settings, kKey, m_machine, "PP", kDs + "_PLI pli", "nsegnum", "TAMBRIN",
                              std::string());
    EXPECT_EQ(Run(pipes, "nsegnum", "PP"),
              Set("select p.nsegnum from " + kDs + "_PLI p, " + kDs + "_OPERATORS op where p.nopcode = op.code and "
                  "op.operator = " + Q(name)));
}

} // namespace
