// The block-geometry libraries' test environment (see editor_env.h).
#include "editor_env.h"

#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "tests/ora_test_rows.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace edtest {

std::string EditorReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string EditorLoginName()
{
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_name : "Tambrin";
}

std::string EditorBinaryDir()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir ? dir : ".";
}

std::string EditorSourceDir()
{
    const char* dir = std::getenv("TAMBRIN_SOURCE_DIR");
    return dir ? dir : ".";
}

const std::map<EditorGrid, LatLon>& EditorCs2cs()
{
    static const std::map<EditorGrid, LatLon> points = [] {
        std::map<EditorGrid, LatLon> p;
        std::ifstream in(EditorSourceDir() + "/XuCommon/tests/data/la_south_cs2cs.txt");
        for (std::string line; std::getline(in, line);) {
            std::istringstream s(line);
            double x = 0, y = 0, lat = 0, lon = 0;
            if (!line.empty() && line[0] != '#' && s >> x >> y >> lat >> lon)
                p[{x, y}] = {lat, lon};
        }
        return p;
    }();
    return points;
}

namespace {

constexpr const char* kEditorKey = "SOFTWARE\\KORVANE\\TAMBRINEditor";

std::unique_ptr<kvora::Session> EditorLogon()
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
    EXPECT_NE(session, nullptr) << error.text;
    return session;
}

} // namespace

void EditorInstallation::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "kveditorXXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_oracleHome = m_root / "oracle";
    m_registry = m_root / "registry.ini";
    fs::create_directories(m_oracleHome);
    fs::create_directories(WorkFolder() / "output");
    kvreg::SetFile(m_registry.string());
    kvreg::SetValue(kEditorKey, "HOME_DIR", EditorBinaryDir());
    kvreg::SetValue(kEditorKey, "WORK_DIR", (m_root / "work").string());
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", m_oracleHome.string());
    kvora::SetOracleHome(m_oracleHome.string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    Sql({"create table GULF_MEXICO_LBD (areacode varchar2(6), maxlon number, minlon number, maxlat number,"
         " minlat number, bproj number, bunit varchar2(2))",
         "create table GULF_MEXICO_LBI (areacode varchar2(6), lbnum number, lbext varchar2(3), refnum number)",
         "create table GULF_MEXICO_LBV (refnum number, ptnum number, ptype varchar2(1), lat number, lon number)"});
}

void EditorInstallation::TearDown()
{
    kvreg::SetFile("");
    std::error_code ec;
    if (!HasFailure())
        fs::remove_all(m_root, ec);
}

void EditorInstallation::Sql(const std::vector<std::string>& statements)
{
    auto session = EditorLogon();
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

std::vector<std::vector<std::string>> EditorInstallation::Query(const std::string& sql)
{
    auto session = EditorLogon();
    if (!session)
        return {};
    return kvora::test::QueryRows(*session, sql);
}

void EditorInstallation::AddArea(const std::string& area, int zone)
{
    Sql({"insert into GULF_MEXICO_LBD values ('" + area + "', 0, 0, 0, 0, " + std::to_string(zone) + ", 'fe')"});
}

void EditorInstallation::AddBlock(int refnum, const std::string& area, int lbnum, const std::string& ext,
                                  const std::vector<LatLon>& vertices)
{
    std::vector<std::string> sql = {"insert into GULF_MEXICO_LBI values ('" + area + "', " + std::to_string(lbnum) +
                                    ", " + (ext.empty() ? std::string("null") : "'" + ext + "'") + ", " +
                                    std::to_string(refnum) + ")"};
    int pt = 0;
    for (const LatLon& p : vertices) {
        ++pt;
        char line[300];
        std::snprintf(line, sizeof line, "insert into GULF_MEXICO_LBV values (%d, %d, '%s', %.12f, %.12f)", refnum,
                      pt, pt == 1 ? "u" : "d", p.first, p.second);
        sql.push_back(line);
    }
    Sql(sql);
}

EditorRun EditorInstallation::Host(const std::string& library, const std::vector<std::vector<std::string>>& commands,
                                   const std::vector<int>& answers, const std::vector<int>& clicks, bool qapp,
                                   const std::string& edits)
{
    return RunEditorHost(m_registry.string(), m_root / "host.out", library, commands, answers, clicks, qapp, edits);
}

EditorRun RunEditorHost(const std::string& registry, const fs::path& out, const std::string& library,
                        const std::vector<std::vector<std::string>>& commands, const std::vector<int>& answers,
                        const std::vector<int>& clicks, bool qapp, const std::string& edits)
{
    std::vector<std::string> args = {EditorBinaryDir() + "/tests/editor_host",
                                     EditorBinaryDir() + "/lib/lib" + library + ".so"};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            args.push_back("+");
        args.insert(args.end(), commands[i].begin(), commands[i].end());
    }
    using kvfs::test::HostList;
    return kvfs::test::RunHost(args, registry,
                               {"KVHOST_ANSWERS=" + HostList(answers), "KVHOST_CLICKS=" + HostList(clicks),
                                std::string("KVHOST_QAPP=") + (qapp ? "1" : "0"), "KVHOST_EDITS=" + edits,
                                "KVHOST_PICTURE=" + out.string() + ".png"},
                               out);
}

} // namespace edtest
