// The demo database of the lease-map tests (see mapdemo_support.h).
#include "mapdemo_support.h"

#include "KvUtRegistry.h"
#include "demo_database.h"
#include "mapgfx.h"
#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "tests/ora_test_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace mapdemo {

namespace {

namespace fs = std::filesystem;

const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct State
{
    fs::path root;
    bool tried[2] = {false, false};
    bool built[2] = {false, false};
    std::string error[2];
    std::string serverDatabase;
};

State& Get()
{
    static State state;
    return state;
}

fs::path HomeOf(Backend backend)
{
    return Get().root / (backend == Backend::File ? "oracle-file" : "oracle-server");
}

} // namespace

const char* BackendName(Backend backend)
{
    return backend == Backend::File ? "SQLite" : "PostgreSQL";
}

std::string PasswordOf(const std::string& user)
{
    return user == "TAMBRIN" ? demodb::kDefaultTambrinPassword : demodb::kDefaultOwnerPassword;
}

bool Use(Backend backend, std::string& why)
{
    State& s = Get();
    if (s.root.empty()) {
        std::string pattern = (fs::temp_directory_path() / "mapgfxdemoXXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            why = "no temporary folder";
            return false;
        }
        s.root = pattern;
        fs::create_directories(s.root / "work");
        // a suite that never reaches its tear-down (a test that uses the
        // database outside the fixture) still leaves nothing behind
        static const bool removedAtExit = std::atexit([] {
            if (!Get().root.empty())
                CleanUp();
        }) == 0;
        (void)removedAtExit;
    }
    const int i = backend == Backend::Server ? 1 : 0;
    if (backend == Backend::Server && Env("TAMBRIN_PG_HOST").empty()) {
        why = "no PostgreSQL test server (TAMBRIN_PG_HOST)";
        return false;
    }
    if (!s.tried[i]) {
        s.tried[i] = true;
        demodb::Options o;
        o.home = Env("TAMBRIN_BINARY_DIR");
        o.oracleHome = HomeOf(backend).string();
        o.hostAlias.clear();
        o.tambrinPassword = demodb::kDefaultTambrinPassword;
        o.ownerPassword = demodb::kDefaultOwnerPassword;
        o.sizes.wells = 120;
        o.sizes.blocks = 300;
        if (backend == Backend::Server) {
            o.serverDatabase = "mapgfx_" + std::to_string(::getpid());
            o.serverHost = Env("TAMBRIN_PG_HOST");
            o.serverPort = Env("TAMBRIN_PG_PORT");
            s.serverDatabase = o.serverDatabase;
        }
        demodb::BuildReport report;
        s.built[i] = demodb::BuildDemoDatabase(o, report, s.error[i]);
    }
    if (!s.built[i]) {
        why = "the demo database was not built: " + s.error[i];
        return false;
    }
    kvora::SetOracleHome(HomeOf(backend).string());
    kvreg::SetFile((s.root / "registry.ini").string());
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", HomeOf(backend).string());
    kvreg::SetValue(kRegistryKey, "HOME_DIR", Env("TAMBRIN_BINARY_DIR"));
    kvreg::SetValue(kRegistryKey, "WORK_DIR", (s.root / "work").string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    return true;
}

std::string WorkFolder()
{
    return (Get().root / "work").string();
}

Rows Query(const std::string& sql, const std::string& user)
{
    kvora::Error status;
    auto session = kvora::Session::Logon(user, PasswordOf(user), "DEMO", status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return {};
    }
    return kvora::test::QueryRows(*session, sql);
}

std::string Execute(const std::string& sql, const std::string& user)
{
    kvora::Error status;
    auto session = kvora::Session::Logon(user, PasswordOf(user), "DEMO", status);
    if (!session)
        return status.text;
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(sql);
        cursor.Execute();
        kvora::Error committed;
        if (!session->Commit(committed))
            return committed.text;
    } catch (const kvora::OraException& e) {
        return e.what();
    }
    return {};
}

void BackendTest::SetUp()
{
    std::string why;
    if (!Use(GetParam(), why)) {
        if (GetParam() == Backend::Server && Env("TAMBRIN_PG_HOST").empty())
            GTEST_SKIP() << why;
        FAIL() << why;
    }
    SetOraUID("TAMBRIN");
    SetOraPassword(PasswordOf("TAMBRIN").c_str());
    SetOraDatabase("DEMO");
    SetOraOwner("TAMBRIN");
}

void CleanUp()
{
    State& s = Get();
    kvreg::SetFile("");
    for (auto set : {CKvUtRegistry::S_SetHomePath, CKvUtRegistry::S_SetHomeKey, CKvUtRegistry::S_SetWorkPath,
                     CKvUtRegistry::S_SetWorkKey})
        set("");
    if (s.built[1] && !s.serverDatabase.empty()) {
        std::string ignored;
        kvora::DropServerDatabase(Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), s.serverDatabase, ignored);
    }
    std::error_code ec;
    if (!s.root.empty())
        fs::remove_all(s.root, ec);
    s = State();
}

} // namespace mapdemo
