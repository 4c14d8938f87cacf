// The control library's test database (see guictl_db.h).
#include "guictl_db.h"

#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace guitest {

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::unique_ptr<kvora::Session> Logon(const std::string& service, const std::string& password)
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", password, service, error);
    EXPECT_NE(session, nullptr) << error.text;
    return session;
}

} // namespace

GuiDb::GuiDb() = default;
GuiDb::GuiDb(bool onServer)
    : m_bOnServer(onServer)
{
}
GuiDb::~GuiDb() = default;

void GuiDb::SetUp()
{
    const std::string host = Env("TAMBRIN_PG_HOST");
    if (m_bOnServer && host.empty())
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    m_install = std::make_unique<kvtest::TempInstall>();
    m_home = m_install->home;
    m_work = m_install->work;
    fs::create_directories(m_home / "oracle");
    kvora::SetOracleHome((m_home / "oracle").string());
    std::string message;
    if (m_bOnServer) {
        static int s_nDatabases = 0;
        m_strServerDatabase = "guictl_" + std::to_string(::getpid()) + "_" + std::to_string(++s_nDatabases);
        ASSERT_TRUE(kvora::CreateServerService("TEST", host, Env("TAMBRIN_PG_PORT"), m_strServerDatabase, message))
            << message;
    } else {
        ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    }
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "SCOTT", "tiger", message)) << message;
    CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
    info.Set11gDB(false);

    m_logFile = std::make_unique<CKvLogFile>("guictl");
    CKvLog::SetConfigParams("1011 0 500 90 1 REPLACE");
}

void GuiDb::TearDown()
{
    CKvLog::AttachLogFile(nullptr);
    m_logFile.reset();
    m_install.reset();
    if (!m_strServerDatabase.empty()) {
        std::string message;
        EXPECT_TRUE(kvora::DropServerDatabase(Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), m_strServerDatabase,
                                              message))
            << message;
    }
}

void GuiDb::UseService(const std::string& service, const std::string& password)
{
    m_strService = service;
    m_strPassword = password;
}

std::string GuiDb::LogText() const
{
    if (!m_logFile)
        return std::string();
    std::ifstream in(kvfs::NativePath(m_logFile->GetFileName()), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void GuiDb::Sql(const std::vector<std::string>& statements)
{
    auto session = Logon(m_strService, m_strPassword);
    ASSERT_NE(session, nullptr);
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
    }
    kvora::Error error;
    ASSERT_TRUE(session->Commit(error)) << error.text;
}

std::vector<std::vector<std::string>> GuiDb::Rows(const std::string& query)
{
    std::vector<std::vector<std::string>> rows;
    auto session = Logon(m_strService, m_strPassword);
    if (!session)
        return rows;
    try {
        kvora::Cursor c(*session);
        c.Parse(query);
        c.Execute();
        while (c.Fetch()) {
            std::vector<std::string> row;
            for (int i = 0; i < c.ColumnCount(); ++i) {
                std::string text;
                c.RenderText(i, text);
                row.push_back(text);
            }
            rows.push_back(row);
        }
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << query << "\n -> " << e.what();
    }
    return rows;
}

void GuiDb::CreateOwnerTables()
{
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)) << error;
    ctx.Commit(true);
}

void GuiDb::CreateLeaseBlocks()
{
    {
        kvora::esql::Context ctx;
        ctx.Connect("TAMBRIN", "tambrin", "TEST");
        kvschema::Outcome outcome;
        std::string error;
        ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "GULF_MEXICO", {"areas"}, outcome, error)) << error;
        ctx.Commit(true);
    }
    const std::string area = "insert into GULF_MEXICO_CONNAM2 values ";
    const std::string lbi = "insert into GULF_MEXICO_LBI (areacode, lbnum, lbext, pltpri, refnum) values ";
    std::vector<std::string> sql = {
        area + "('17707', 'EUGENE ISLAND', 'EI', 3)",
        area + "('17708', 'SOUTH MARSH ISLAND', 'SM', 3)",
        area + "('42601', 'EUGENE ISLAND STATE SOUND', 'EI', 3)",
        area + "('42701', 'EUGENE ISLAND STATE LEASE', 'EI', 3)",
        area + "('42201', 'VERMILION BAY', 'EI', 3)",
        area + "('60701', 'O''BRIEN AREA', null, 2)",
        lbi + "('17707', 100, null, ' ', 1)",
        lbi + "('17707', 100, 'A', ' ', 2)",
        lbi + "('17707', 101, null, ' ', 3)",
        lbi + "('17708', 200, null, ' ', 4)",
        lbi + "('42601', 100, null, ' ', 5)",
        lbi + "('42701', 100, null, ' ', 6)",
        lbi + "('42701', 12, null, ' ', 7)",
        lbi + "('42201', 100, null, ' ', 8)",
        lbi + "('60701', 7, null, ' ', 9)",
    };
    // South-west corners of the 0.05 degree squares.
    struct Block
    {
        int refnum;
        double lat, lon;
    };
    const Block blocks[] = {{1, 28.50, -91.30}, {2, 28.55, -91.30}, {3, 28.50, -91.25}, {4, 29.00, -92.00},
                            {5, 29.60, -91.40}, {6, 29.65, -91.40}, {7, 29.65, -91.35}, {8, 29.70, -92.10},
                            {9, 27.70, -97.00}};
    for (const Block& b : blocks) {
        const double lat[] = {b.lat, b.lat + 0.05, b.lat + 0.05, b.lat, b.lat};
        const double lon[] = {b.lon, b.lon, b.lon + 0.05, b.lon + 0.05, b.lon};
        for (int i = 0; i < 5; ++i) {
            std::ostringstream s;
            s.precision(17);
            s << "insert into GULF_MEXICO_LBV values (" << b.refnum << ", " << i + 1 << ", '" << (i ? 'd' : 'u')
              << "', " << lat[i] << ", " << lon[i] << ")";
            sql.push_back(s.str());
        }
    }
    Sql(sql);
}

} // namespace guitest
