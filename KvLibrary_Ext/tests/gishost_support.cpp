// The external map library's test environment (see gishost_env.h).
// The builder's headers come before Qt's.
#include "demo_database.h"

#include "gishost_env.h"

#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "tests/kvhost_test_run.h"
#include "tests/ora_test_rows.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace gishost {

namespace {

constexpr const char* kExtensionKey = "SOFTWARE\\KORVANE\\TAMBRIN EXTENSION";

fs::path EnvFolder(const char* name)
{
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path(".");
}

// The host's values in the order it printed them (a name may come again).
void ReadValues(HostRun& run)
{
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VAL ", 0) != 0)
            continue;
        const std::size_t space = line.find(' ', 4);
        if (space != std::string::npos)
            run.values.emplace_back(line.substr(4, space - 4), kvfs::test::HostUnescape(line.substr(space + 1)));
    }
}

std::unique_ptr<kvora::Session> Logon()
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
    EXPECT_NE(session, nullptr) << error.text;
    return session;
}

// ogrinfo's output for a file, read-only and with the given options.
std::string OgrInfo(const std::vector<std::string>& options, const fs::path& file)
{
    std::string program;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; program.empty() && std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((fs::path(folder) / "ogrinfo").c_str(), X_OK) == 0)
            program = (fs::path(folder) / "ogrinfo").string();
    if (program.empty()) {
        ADD_FAILURE() << "ogrinfo (gdal-bin) is not on the path";
        return std::string();
    }
    std::vector<std::string> args = {program, "-ro"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file.string());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    return kvfs::test::RunProgram(args, env, file.string() + ".ogrinfo").output;
}

} // namespace

std::string Degrees(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

long OgrFeatureCount(const fs::path& file)
{
    std::istringstream in(OgrInfo({"-so", "-al"}, file));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Feature Count: ", 0) == 0)
            return std::stol(line.substr(15));
    return -1;
}

std::vector<std::string> OgrFieldValues(const fs::path& file, const std::string& field)
{
    std::vector<std::string> values;
    std::istringstream in(OgrInfo({"-al", "-q"}, file));
    const std::string prefix = "  " + field + " (";
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find(") = ");
        if (line.rfind(prefix, 0) == 0 && equals != std::string::npos)
            values.push_back(line.substr(equals + 4));
    }
    return values;
}

std::string HostRun::Value(const std::string& name, int nth) const
{
    for (const auto& [key, value] : values)
        if (key == name && nth-- == 0)
            return value;
    return "<none>";
}

std::vector<std::string> HostRun::Texts() const
{
    std::vector<std::string> texts;
    for (const Box& b : boxes)
        texts.push_back(b.text);
    return texts;
}

GisInstall& GisInstall::Get()
{
    static GisInstall install;
    return install;
}

GisInstall::GisInstall()
{
    std::string pattern = (fs::temp_directory_path() / "kvlibextXXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        m_error = "no temporary folder";
        return;
    }
    root = pattern;
    home = root / "home";
    work = root / "work";
    oracleHome = root / "oracle";
    registry = root / "registry.ini";
    fs::create_directories(home);
    fs::create_directories(UserWork());
    fs::create_directories(oracleHome);
    const fs::path source = EnvFolder("TAMBRIN_SOURCE_DIR") / "home";
    std::error_code copied;
    fs::copy(source / "template", home / "template", fs::copy_options::recursive, copied);
    if (!copied)
        fs::copy(source / "TAB", home / "TAB", fs::copy_options::recursive, copied);
    if (copied) {
        m_error = "the shipped home folder cannot be copied: " + copied.message();
        return;
    }

    kvreg::SetFile(registry.string());
    for (const char* key : {kExtensionKey, "SOFTWARE\\KORVANE\\TAMBRIN"}) {
        kvreg::SetValue(key, "HOME_DIR", home.string());
        kvreg::SetValue(key, "WORK_DIR", work.string());
    }
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", oracleHome.string());
    CKvUtRegistry::S_SetHomePath(kExtensionKey);
    CKvUtRegistry::S_SetWorkPath(kExtensionKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    kvora::SetOracleHome(oracleHome.string());

    demodb::Options options;
    options.home = EnvFolder("TAMBRIN_BINARY_DIR").string();
    options.oracleHome = oracleHome.string();
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = 200;
    options.sizes.blocks = 400;
    demodb::BuildReport report;
    m_built = demodb::BuildDemoDatabase(options, report, m_error);
    // The library logs on with the saved connect string.
    CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    CKvMisc::SaveConnectStringToFile(false);
}

GisInstall::~GisInstall()
{
    kvreg::SetFile("");
    std::error_code error;
    // A failed test (or KVLIBEXT_KEEP) leaves the installation to look at.
    if (!root.empty() && !::testing::UnitTest::GetInstance()->Failed() && !std::getenv("KVLIBEXT_KEEP"))
        fs::remove_all(root, error);
}

void GisInstall::CleanWork() const
{
    std::error_code error;
    const fs::path user = UserWork();
    for (const fs::path& p : {user / "Savefiles", user / "SETTINGS", user / "output", user / "MXD Files", home / "APP",
                              user / "ExternalMXD.dbg", user / "TExtension.ini"})
        fs::remove_all(p, error);
}

std::vector<std::string> GisInstall::LogEntries() const
{
    std::vector<std::string> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(UserWork() / "output", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("KV", 0) != 0 || entry.path().extension() != ".log")
            continue;
        const std::string text = ReadAll(entry.path());
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\n \n", start);
            std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? text.size() : end + 3;
            if (entries.empty() && !item.empty() && item.front() == '\n')
                item.erase(0, 1);
            const std::size_t stamp = item.find(" - At:");
            if (stamp != std::string::npos)
                item.erase(stamp);
            entries.push_back(item);
        }
    }
    return entries;
}

std::vector<std::string> GisInstall::BuildLog(const std::vector<std::string>& picks) const
{
    static const char* const prefixes[] = {"Pick By Window: ", "Pick Custom: ", "Add Layer To External Map: ",
                                           "Beginning Map Build", "Map ", "Picked Area(s): ", "LatM", "LonM",
                                           "Cancelled Map Build", "Ending Map Build", "Right click on the left"};
    std::vector<std::string> lines;
    for (const std::string& entry : LogEntries()) {
        bool keep = std::find(picks.begin(), picks.end(), entry) != picks.end();
        for (const char* prefix : prefixes)
            keep = keep || entry.rfind(prefix, 0) == 0;
        if (keep)
            lines.push_back(entry);
    }
    return lines;
}

fs::path GisInstall::ShapeFolder(const std::string& mapName) const
{
    return UserWork() / "MXD Files" / ("Shapefiles_" + mapName);
}

MapBox GisInstall::SavedBox(const std::string& mapName) const
{
    MapBox box;
    std::istringstream in(ReadAll(Savefiles() / (mapName + ".mpi")));
    const std::pair<const char*, double MapBox::*> keys[] = {{"MIN_LAT", &MapBox::latMin},
                                                             {"MAX_LAT", &MapBox::latMax},
                                                             {"MIN_LON", &MapBox::lonMin},
                                                             {"MAX_LON", &MapBox::lonMax}};
    // The bounds block runs up to the first layer.
    for (std::string key, value; in >> key && std::getline(in, value) && value.rfind(" LAYER", 0) != 0;)
        for (const auto& [name, member] : keys)
            if (key == name)
                box.*member = std::stod(value);
    return box;
}

long GisInstall::BlocksOn(const MapBox& b, bool latLonMap) const
{
    if (latLonMap)
        return std::stol(Value("select count(*) from (select refnum, min(lat) a, max(lat) b, min(lon) c, max(lon) d "
                               "from TAMBRIN.GULF_MEXICO_LBV group by refnum) where b > " + Degrees(b.latMin) +
                               " and a < " + Degrees(b.latMax) + " and d > " + Degrees(b.lonMin) + " and c < " +
                               Degrees(b.lonMax)));
    return std::stol(Value("select count(*) from (select refnum, avg(lat) a, avg(lon) c from TAMBRIN.GULF_MEXICO_LBV "
                           "group by refnum) where a between " + Degrees(b.latMin) + " and " + Degrees(b.latMax) +
                           " and c between " + Degrees(b.lonMin) + " and " + Degrees(b.lonMax)));
}

long GisInstall::ShapeRecords(const std::string& mapName, const std::string& layerFile) const
{
    // The index file: a 100-byte header, then 8 bytes a record.
    const fs::path index = ShapeFolder(mapName) / (layerFile + ".shx");
    std::error_code error;
    const auto size = fs::file_size(index, error);
    return error ? -1 : static_cast<long>((size - 100) / 8);
}

HostRun GisInstall::Host(const std::vector<std::vector<std::string>>& commands, const HostOptions& options)
{
    std::vector<std::string> args = {(EnvFolder("TAMBRIN_BINARY_DIR") / "tests" / "gis_host").string(),
                                     (EnvFolder("TAMBRIN_BINARY_DIR") / "lib" / "libKvLibrary_Ext.so").string()};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            args.push_back("+");
        args.insert(args.end(), commands[i].begin(), commands[i].end());
    }
    std::string actions;
    for (const std::string& a : options.actions)
        actions += (actions.empty() ? "" : "|") + a;
    const kvfs::test::HostRun host = kvfs::test::RunHost(
        args, registry.string(),
        {std::string("QT_QPA_PLATFORM=") + (options.display ? "xcb" : "offscreen"), "KVHOST_ANSWERS=" + kvfs::test::HostList(options.answers),
         "KVHOST_ACTIONS=" + actions, std::string("KVHOST_QAPP=") + (options.ownApplication ? "1" : "0")},
        root / "host.out");
    HostRun run;
    run.exitCode = host.exitCode;
    run.output = host.output;
    for (const kvfs::test::HostBox& b : host.boxes)
        run.boxes.push_back(b);
    ReadValues(run);
    return run;
}

Rows GisInstall::Query(const std::string& sql) const
{
    auto session = Logon();
    if (!session)
        return Rows();
    return kvora::test::QueryRows(*session, sql);
}

std::string GisInstall::Value(const std::string& sql) const
{
    const Rows rows = Query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

void GisInstall::Sql(const std::vector<std::string>& statements) const
{
    auto session = Logon();
    ASSERT_NE(session, nullptr);
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        } catch (const std::exception& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
    }
    kvora::Error error;
    ASSERT_TRUE(session->Commit(error)) << error.text;
}

} // namespace gishost
