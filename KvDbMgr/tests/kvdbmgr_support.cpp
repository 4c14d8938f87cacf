// The directional loading library's test environment (see kvdbmgr_env.h).
#include "kvdbmgr_env.h"

#include "KvUtRegistry.h"
#include "kvesql.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace dmtest {

std::string BinaryDir()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir ? dir : ".";
}

namespace {

// Registry keys of the editions and the work folder each names.
const std::pair<const char*, const char*> kEditionKeys[] = {
    {"SOFTWARE\\KORVANE\\TAMBRIN", "work"},
    {"SOFTWARE\\KORVANE\\TAMBRIN REPORT", "work_report"},
    {"SOFTWARE\\KORVANE\\TAMBRIN EXTENSION", "work_extension"},
    {"SOFTWARE\\KORVANE", "work_none"},
};

// "USER" on the service TEST, or "USER@SERVICE".
std::unique_ptr<kvora::Session> Logon(const std::string& logon)
{
    kvora::Error error;
    const std::size_t at = logon.find('@');
    const std::string user = logon.substr(0, at);
    const std::string service = at == std::string::npos ? "TEST" : logon.substr(at + 1);
    const std::string password = user == "SCOTT" ? "tiger" : "tambrin";
    auto session = kvora::Session::Logon(user, password, service, error);
    EXPECT_NE(session, nullptr) << error.text;
    return session;
}

void SetKeys(const std::string& key)
{
    CKvUtRegistry::S_SetHomePath(key);
    CKvUtRegistry::S_SetWorkPath(key);
    CKvUtRegistry::S_SetHomeKey(key.empty() ? "" : "HOME_DIR");
    CKvUtRegistry::S_SetWorkKey(key.empty() ? "" : "WORK_DIR");
}

} // namespace

void Installation::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "kvdbmgrXXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_home = m_root / "home";
    m_libFolder = m_root / "LoadDesk";
    m_oracleHome = m_root / "oracle";
    m_registry = m_root / "registry.ini";
    fs::create_directories(m_home);
    fs::create_directories(m_oracleHome);

    kvreg::SetFile(m_registry.string());
    for (const auto& [key, work] : kEditionKeys) {
        kvreg::SetValue(key, "HOME_DIR", m_home.string());
        kvreg::SetValue(key, "WORK_DIR", (m_root / work).string());
        fs::create_directories(m_root / work / LoginName() / "output");
    }
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", m_oracleHome.string());
    SetKeys(kEditionKeys[0].first);

    kvora::SetOracleHome(m_oracleHome.string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "SCOTT", "tiger", message)) << message;
}

void Installation::TearDown()
{
    SetKeys("");
    kvreg::SetFile("");
    std::error_code ec;
    if (!HasFailure())
        fs::remove_all(m_root, ec);
}

void Installation::Sql(const std::vector<std::string>& statements, const std::string& user)
{
    auto session = Logon(user);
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

Rows Installation::Query(const std::string& sql, const std::string& user)
{
    auto session = Logon(user);
    if (!session)
        return Rows();
    return kvora::test::QueryRows(*session, sql);
}

std::string Installation::Value(const std::string& sql)
{
    const Rows rows = Query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

long Installation::Count(const std::string& table)
{
    return std::stol("0" + Value("select count(*) from " + table));
}

void Installation::CreateFamilies(const std::string& dataset, const std::vector<std::string_view>& families)
{
    kvora::esql::Context ctx;
    try {
        ctx.Connect("TAMBRIN", "tambrin", "TEST");
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", dataset, families, outcome, error)) << error;
    ctx.Commit(true);
}

void Installation::InstallLibrary(const std::vector<std::string>& iniLines, bool withIni)
{
    fs::create_directories(m_libFolder);
    const fs::path lib = fs::path(BinaryDir()) / "lib";
    fs::copy_file(lib / "libKvDbMgr.so", m_libFolder / "libKvDbMgr.so", fs::copy_options::overwrite_existing);
    fs::copy(lib / "Loader_Spec", m_libFolder / "Loader_Spec",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (withIni) {
        std::string text;
        for (const std::string& line : iniLines)
            text += line + "\n";
        WriteAll(m_libFolder / "LoadDesk.ini", text);
    }
}

HostRun Installation::Host(const std::vector<std::vector<std::string>>& commands, const std::vector<int>& answers)
{
    std::vector<std::string> args = {BinaryDir() + "/tests/kvdbmgr_host", (m_libFolder / m_libName).string()};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            args.push_back("+");
        args.insert(args.end(), commands[i].begin(), commands[i].end());
    }
    return kvfs::test::RunHost(args, m_registry.string(), {"KVHOST_ANSWERS=" + kvfs::test::HostList(answers)},
                               m_root / "host.out");
}

fs::path Installation::DebugLog(const std::string& workFolder) const
{
    return m_root / workFolder / LoginName() / "output" / "DbLoaderDebug.log";
}

} // namespace dmtest
