// The database engine's test environment (see dbengine_env.h).
#include "dbengine_env.h"

#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "kvesql.h"
#include "kvschema.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dbtest {

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

Cs2csTable Cs2cs()
{
    Cs2csTable table;
    const char* data = std::getenv("TAMBRIN_TEST_DATA");
    std::ifstream in(std::string(data ? data : ".") + "/cs2cs_nad27.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        int zone;
        double lat, lon, x, y;
        if (s >> zone >> lat >> lon >> x >> y)
            table[{zone, lat, lon}] = {x, y};
    }
    EXPECT_FALSE(table.empty()) << "cs2cs_nad27.txt not found";
    return table;
}

namespace {

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";

} // namespace

void EngineDb::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "kvdbengineXXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_home = m_root / "home";
    m_work = m_root / "work";
    m_oracleHome = m_home / "oracle";
    fs::create_directories(m_work);
    fs::create_directories(m_oracleHome);

    kvreg::SetFile((m_root / "registry.ini").string());
    kvreg::SetValue(kKey, "HOME_DIR", m_home.string());
    kvreg::SetValue(kKey, "WORK_DIR", m_work.string());
    CKvUtRegistry::S_SetHomePath(kKey);
    CKvUtRegistry::S_SetWorkPath(kKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");

    // The engine finds the Oracle home as <HOME_DIR>/oracle by itself.
    kvora::SetOracleHome(m_oracleHome.string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "SCOTT", "tiger", message)) << message;

    CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
    info.Set11gDB(false);

    m_logFile = std::make_unique<CKvLogFile>("dbtest");
    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
}

void EngineDb::TearDown()
{
    CKvLog::AttachLogFile(nullptr);
    m_logFile.reset();
    kvreg::SetFile("");
    for (auto set : {CKvUtRegistry::S_SetHomePath, CKvUtRegistry::S_SetWorkPath, CKvUtRegistry::S_SetHomeKey,
                     CKvUtRegistry::S_SetWorkKey})
        set("");
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

std::string EngineDb::LogText() const
{
    return m_logFile ? ReadAll(kvfs::NativePath(m_logFile->GetFileName())) : std::string();
}

void EngineDb::Sql(const std::vector<std::string>& statements, const std::string& user)
{
    kvora::Error error;
    const std::string password = user == "SCOTT" ? "tiger" : "tambrin";
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon(user, password, m_service, error);
    ASSERT_NE(session, nullptr) << error.text;
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
    }
    ASSERT_TRUE(session->Commit(error)) << error.text;
}

std::string EngineDb::Value(const std::string& query)
{
    kvora::Error error;
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon("TAMBRIN", "tambrin", m_service, error);
    if (!session) {
        ADD_FAILURE() << error.text;
        return std::string();
    }
    try {
        kvora::Cursor c(*session);
        c.Parse(query);
        c.Execute();
        std::string text;
        if (c.Fetch() && c.RenderText(0, text))
            return text;
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << query << "\n -> " << e.what();
    }
    return std::string();
}

void EngineDb::CreateSchema(const std::string& dataset, const std::vector<std::string_view>& families)
{
    kvora::esql::Context ctx;
    try {
        ctx.Connect("TAMBRIN", "tambrin", m_service);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    kvschema::Outcome outcome;
    std::string error;
    const bool ok = dataset.empty() ? kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)
                                    : kvschema::CreateDataset(ctx, "TAMBRIN", dataset, families, outcome, error);
    ASSERT_TRUE(ok) << error;
    ctx.Commit(true);
}

void EngineDb::CreateLeaseBlocks(const std::string& ds)
{
    CreateSchema(ds, {"areas"});
    const std::string lbi = "insert into " + ds + "_LBI (areacode, lbnum, lbext, pltpri, refnum) values ";
    std::vector<std::string> sql = {
        // Areas: the same abbreviation in federal and state waters.
        "insert into " + ds + "_CONNAM2 values ('17707', 'EUGENE ISLAND', 'EI', 3)",
        "insert into " + ds + "_CONNAM2 values ('17708', 'SOUTH MARSH ISLAND', 'SM', null)",
        "insert into " + ds + "_CONNAM2 values ('17709', 'SHIP SHOAL', 'SS', 3)",
        "insert into " + ds + "_CONNAM2 values ('42601', 'EUGENE ISLAND STATE SOUND', 'EI', 3)",
        "insert into " + ds + "_CONNAM2 values ('42701', 'EUGENE ISLAND STATE LEASE', 'EI', 3)",
        "insert into " + ds + "_CONNAM2 values ('42702', 'EUGENE ISLAND STATE LEASE 2', 'EI', 3)",
        "insert into " + ds + "_CONNAM2 values ('60701', 'EUGENE ISLAND SOUTH ADDITION', 'EI', 2)",
        "insert into " + ds + "_CONNAM2 values ('17710', 'MAIN PASS', 'MP', 3)",
        // Area boxes: 17707 and 17708 share the edge at latitude 28.9.
        "insert into " + ds + "_LBD values ('17707', -91.0, -91.6, 28.9, 28.4, 3, 'fe')",
        "insert into " + ds + "_LBD values ('17708', -91.4, -92.0, 29.3, 28.9, 26, 'fe')",
        "insert into " + ds + "_LBD values ('17709', -90.0, -90.1234567, 28.6, 28.1234567, 3, 'fe')",
        "insert into " + ds + "_LBD values ('60701', -96.8, -97.3, 28.0, 27.5, 2, 'fe')",
        // Blocks: 100 without extension, 100 A, 101, and 100 in the other areas.
        lbi + "('17707', 100, null, ' ', 1)",
        lbi + "('17707', 100, 'A', ' ', 2)",
        lbi + "('17707', 101, null, ' ', 3)",
        lbi + "('42601', 100, null, ' ', 6)",
        lbi + "('42701', 100, null, ' ', 4)",
        lbi + "('42702', 100, null, ' ', 5)",
        lbi + "('60701', 100, null, ' ', 7)",
    };
    // Square outlines of 0.05 degrees, the first vertex repeated.
    struct Block { int refnum; double lat, lon; };
    const Block blocks[] = {{1, 28.50, -91.30}, {2, 28.55, -91.30}, {3, 28.50, -91.25}, {4, 29.60, -91.40},
                            {5, 29.65, -91.40}, {6, 29.70, -91.40}, {7, 27.70, -97.00}};
    for (const Block& b : blocks) {
        const double lat[] = {b.lat, b.lat + 0.05, b.lat + 0.05, b.lat, b.lat};
        const double lon[] = {b.lon, b.lon, b.lon + 0.05, b.lon + 0.05, b.lon};
        for (int i = 0; i < 5; ++i) {
            std::ostringstream s;
            s.precision(17);
            s << "insert into " << ds << "_LBV values (" << b.refnum << ", " << i + 1 << ", '" << (i ? 'd' : 'u')
              << "', " << lat[i] << ", " << lon[i] << ")";
            sql.push_back(s.str());
        }
    }
    Sql(sql);
}

void EngineDb::CreateOperators()
{
    CreateSchema("", {});
    CreateSchema("GULF_MEXICO", {"operators"});
    const std::string columns = " (CODE, OPERATOR, DB_NAME, MAP_NAME, SHORT_NAME) values ";
    Sql({
        // a dataset table without every column of the shared one
        "create table OLD_OPERATORS (CODE number, DB_NAME varchar2(25), MAP_NAME varchar2(16),"
        " SHORT_NAME varchar2(12))",
        "insert into KVI_OPERATORS" + columns + "(100, 'SHARED ONE', 'SHARED ONE CO', 'SHARED1', 'SH1')",
        "insert into KVI_OPERATORS" + columns + "(200, 'SHARED TWO', 'SHARED TWO CO', 'SHARED2', 'SH2')",
        "insert into GULF_MEXICO_OPERATORS" + columns + "(100, 'GULF ONE', 'GULF ONE INC', 'GULF1', 'G1')",
        "insert into GULF_MEXICO_OPERATORS" + columns + "(300, 'O''NEIL', 'O''NEIL OIL', 'ONEIL', 'ON')",
        "insert into OLD_OPERATORS values (100, 'OLD ONE', 'OLD1', 'O1')",
    });
}

} // namespace dbtest
