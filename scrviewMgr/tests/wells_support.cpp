// The well kinds' test environment (see wells_env.h).
#include "wells_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvUtRegistry.h"
#include "demo_database.h"
#include "file_turn.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvschema.h"
#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "tests/ora_test_rows.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace welltest {

namespace {

namespace fs = std::filesystem;

const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

struct Installation
{
    fs::path root;   // this process's registry and work folder
    fs::path shared; // the program's databases, kept between its processes
    std::unique_ptr<CKvLogFile> log;
    bool tried[2] = {false, false};
    bool built[2] = {false, false};
    std::string error[2];
};

Installation& Install()
{
    static Installation install;
    return install;
}

int Index(Backend backend)
{
    return backend == Backend::Server ? 1 : 0;
}

const char* ServiceOf(Backend backend)
{
    return backend == Backend::Server ? "WELLS" : "WELLF";
}

void PointRegistry(const Installation& in)
{
    kvreg::SetFile((in.root / "registry.ini").string());
    kvreg::SetFile(kvreg::Root::CurrentUser, (in.root / "user-registry.ini").string());
}

class CleanUp : public ::testing::Environment
{
public:
    void TearDown() override
    {
        Installation& in = Install();
        if (in.log) {
            CKvLog::AttachLogFile(nullptr);
            in.log.reset();
        }
        if (!in.root.empty()) {
            kvreg::SetFile("");
            kvreg::SetFile(kvreg::Root::CurrentUser, "");
            std::error_code ec;
            fs::remove_all(in.root, ec);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const g_cleanUp = ::testing::AddGlobalTestEnvironment(new CleanUp);

// The databases are built once per test program (ctest runs every test in a
// process of its own) into a folder of the build tree named by the program
// and its modification time; a lock lets one process build while the others
// wait.  Folders of older builds of the program are removed.
fs::path SharedFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const auto stamp = fs::last_write_time(exe, ec).time_since_epoch().count();
    const fs::path base = fs::path(WellsEnv::Home()) / "Testing" / "wellsdb";
    const std::string name = exe.filename().string();
    const fs::path folder = base / (name + "-" + std::to_string(stamp));
    if (!fs::exists(folder, ec)) {
        for (const auto& entry : fs::directory_iterator(base, ec)) {
            const std::string other = entry.path().filename().string();
            if (other.rfind(name + "-", 0) == 0)
                fs::remove_all(entry.path(), ec);
        }
        fs::create_directories(folder, ec);
    }
    return folder;
}

std::string ServerDatabaseName(const fs::path& shared)
{
    return "wells_" + std::to_string(std::hash<std::string>()(shared.string()) % 1000000000u);
}

bool MakeInstallation(Installation& in, std::string& error)
{
    if (!in.root.empty())
        return true;
    in.shared = SharedFolder();
    std::string pattern = (fs::temp_directory_path() / "wellstestXXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "no temporary folder";
        return false;
    }
    in.root = pattern;
    fs::create_directories(in.root / "work");
    PointRegistry(in);
    kvreg::SetValue(kRegistryKey, "HOME_DIR", WellsEnv::Home());
    kvreg::SetValue(kRegistryKey, "WORK_DIR", (in.root / "work").string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetPathOnLLdrv();
    in.log = std::make_unique<CKvLogFile>("wellstest");
    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
    return true;
}

// The Oracle home of a backend's service: one for the files, one per
// server (a new test server is a new home).
fs::path OracleHomeOf(const Installation& in, Backend backend)
{
    if (backend == Backend::File)
        return in.shared / "oracle-file";
    return in.shared / ("oracle-server-" + std::to_string(std::hash<std::string>()(Env("TAMBRIN_PG_HOST")) % 1000000u));
}

void UseOracleHome(const Installation& in, Backend backend)
{
    const std::string home = OracleHomeOf(in, backend).string();
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", home);
    kvora::SetOracleHome(home);
}

bool BuildService(Installation& in, Backend backend, std::string& error)
{
    const kvtest::FileTurn lock(in.shared / "lock");
    // the Oracle home goes into the registry: ours, not the one a test of
    // another fixture left
    PointRegistry(in);
    UseOracleHome(in, backend);
    kvora::ServiceLocation location;
    kvora::Error lookup;
    // The builder names the service only when it is complete.
    if (kvora::ResolveService(ServiceOf(backend), location, lookup))
        return true;
    demodb::Options o;
    o.home = WellsEnv::Home();
    o.oracleHome = OracleHomeOf(in, backend).string();
    o.service = ServiceOf(backend);
    o.hostAlias.clear();
    o.tambrinPassword = demodb::kDefaultTambrinPassword;
    o.ownerPassword = demodb::kDefaultOwnerPassword;
    o.sizes.wells = 160;
    o.sizes.blocks = 2500;
    o.sizes.seed = 5;
    if (backend == Backend::Server) {
        o.serverDatabase = ServerDatabaseName(OracleHomeOf(in, backend));
        o.serverHost = Env("TAMBRIN_PG_HOST");
        o.serverPort = Env("TAMBRIN_PG_PORT");
        // what a build that did not finish left goes
        bool exists = false;
        std::string ignored;
        if (kvora::ServerDatabaseExists(o.serverHost, o.serverPort, o.serverDatabase, exists, ignored) && exists)
            kvora::DropServerDatabase(o.serverHost, o.serverPort, o.serverDatabase, ignored);
    }
    demodb::BuildReport report;
    const bool ok = demodb::BuildDemoDatabase(o, report, error);
    UseOracleHome(in, backend);
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------
// Fetched

Fetched::Fetched(Fetched&& other) noexcept
    : records(other.records), count(other.count), format(other.format), messages(std::move(other.messages)),
      progress(std::move(other.progress))
{
    other.records = nullptr;
    other.count = 0;
}

Fetched::~Fetched()
{
    CKvRepDb::FreeRecords(records, count);
}

int Fetched::Column(const std::string& title) const
{
    for (int c = 0; c < format.numCols; ++c) {
        if (Trim(format.colTitle[c]) == title)
            return c;
    }
    ADD_FAILURE() << "no column \"" << title << "\"";
    return -1;
}

std::string Fetched::Text(int i, const std::string& title) const
{
    const int c = Column(title);
    if (c < 0 || i < 0 || i >= count)
        return "<none>";
    const char* field = static_cast<const char*>(records[i]) + format.colOffset[c];
    switch (format.colType[c]) {
    case KV_COL_INT:
    case KV_COL_INT2:
        return std::to_string(Int(i, title));
    case KV_COL_FLOAT:
    case KV_COL_DOUBLE:
    case KV_COL_DOUBLE0:
    case KV_COL_DOUBLE2:
    case KV_COL_DOUBLE6:
    case KV_COL_PERCENT: {
        std::ostringstream out;
        out << Double(i, title);
        return out.str();
    }
    default:
        return Trim(std::string(field, strnlen(field, static_cast<std::size_t>(format.colLength[c]))));
    }
}

std::vector<int> Fetched::Matched(const Fetched& other, const std::vector<std::string>& keys) const
{
    const auto key = [&keys](const Fetched& f, int i) {
        std::vector<std::string> texts;
        for (const std::string& title : keys)
            texts.push_back(f.Text(i, title));
        return texts;
    };
    std::map<std::vector<std::string>, std::deque<int>> rows;
    for (int j = 0; j < other.count; ++j)
        rows[key(other, j)].push_back(j);
    std::vector<int> matched;
    for (int i = 0; i < count; ++i) {
        std::deque<int>& same = rows[key(*this, i)];
        matched.push_back(same.empty() ? -1 : same.front());
        if (!same.empty())
            same.pop_front();
    }
    return matched;
}

int Fetched::Int(int i, const std::string& title) const
{
    const int c = Column(title);
    if (c < 0 || i < 0 || i >= count)
        return -99999;
    int value = 0;
    std::memcpy(&value, static_cast<const char*>(records[i]) + format.colOffset[c], sizeof value);
    return value;
}

double Fetched::Double(int i, const std::string& title) const
{
    const int c = Column(title);
    if (c < 0 || i < 0 || i >= count)
        return -99999;
    const char* at = static_cast<const char*>(records[i]) + format.colOffset[c];
    if (format.colType[c] == KV_COL_FLOAT) {
        float value = 0;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    double value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// ---------------------------------------------------------------------------
// WellsTest

std::string WellsEnv::Home()
{
    const std::string dir = Env("TAMBRIN_BINARY_DIR");
    return dir.empty() ? "." : dir;
}

void WellsEnv::Start(Backend backend)
{
    m_backend = backend;
    if (backend == Backend::Server && Env("TAMBRIN_PG_HOST").empty())
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    Installation& in = Install();
    const int i = Index(backend);
    if (!in.tried[i]) {
        in.tried[i] = true;
        in.built[i] = MakeInstallation(in, in.error[i]) && BuildService(in, backend, in.error[i]);
    }
    ASSERT_TRUE(in.built[i]) << "the demo database was not built: " << in.error[i];
    PointRegistry(in);
    UseOracleHome(in, backend);
    CKvDbInfo info("TAMBRIN", demodb::kDefaultTambrinPassword, ServiceOf(backend));
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();
    // the database is shared with the program's other processes: only this
    // session's ids go
    Sql({"delete from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = '" + CKvRepDb::Db_GetComputerID() + "'"});
    m_capture = std::make_unique<kvui::MessageCapture>();
    m_db = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    m_logStart = in.log ? ReadAll(kvfs::NativePath(in.log->GetFileName())).size() : 0;
}

void WellsEnv::Stop()
{
    if (m_db && m_db->IsConnected())
        m_db->Disconnect();
    m_db.reset();
    m_capture.reset();
}

std::string WellsEnv::Service() const
{
    return ServiceOf(m_backend);
}

Rows WellsEnv::Query(const std::string& sql, bool owner)
{
    kvora::Error status;
    auto session = owner ? kvora::Session::Logon("GOMDATA", demodb::kDefaultOwnerPassword, Service(), status)
                         : kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, Service(), status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return {};
    }
    return kvora::test::QueryRows(*session, sql);
}

long WellsEnv::Count(const std::string& sql)
{
    const Rows rows = Query(sql);
    return rows.empty() || rows[0].empty() ? -1 : std::atol(rows[0][0].c_str());
}

void WellsEnv::Sql(const std::vector<std::string>& statements, bool owner)
{
    kvora::Error status;
    auto session = owner ? kvora::Session::Logon("GOMDATA", demodb::kDefaultOwnerPassword, Service(), status)
                         : kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, Service(), status);
    ASSERT_TRUE(session) << status.text;
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(sql);
            cursor.Execute();
        } catch (const kvora::OraException& e) {
            FAIL() << sql << "\n -> " << e.what();
        }
    }
    ASSERT_TRUE(session->Commit(status)) << status.text;
}

void WellsEnv::EnsureTable(const std::string& name, const std::string& columns, bool owner)
{
    kvora::Error status;
    auto session = owner ? kvora::Session::Logon("GOMDATA", demodb::kDefaultOwnerPassword, Service(), status)
                         : kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, Service(), status);
    ASSERT_TRUE(session) << status.text;
    for (const std::string& sql : {"create table " + name + " (" + columns + ")", "grant select on " + name + " to PUBLIC"}) {
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(sql);
            cursor.Execute();
        } catch (const kvora::OraException& e) {
            ASSERT_NE(std::string(e.what()).find("ORA-00955"), std::string::npos) << sql << ": " << e.what();
        }
    }
    session->Commit(status);
}

void WellsEnv::EnsureScriptTables(const std::string& script, const std::string& dataset,
                                  const std::vector<std::string>& tables, bool owner)
{
    const kvschema::Script* s = kvschema::FindScript(script);
    ASSERT_TRUE(s) << script;
    kvora::esql::Context ctx;
    if (owner)
        ctx.Connect("GOMDATA", demodb::kDefaultOwnerPassword, Service());
    else
        ctx.Connect("TAMBRIN", demodb::kDefaultTambrinPassword, Service());
    ASSERT_TRUE(ctx.IsConnected()) << ctx.ErrorMessage();
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateTables(ctx, *s, owner ? "GOMDATA" : "TAMBRIN", dataset, tables, outcome, error))
        << error;
    ctx.Commit(true);
}

std::unique_ptr<CKvRepDb> WellsEnv::Make(const std::string& key, const std::string& datasets,
                                          const std::string& clause)
{
    KvReportInfo request;
    request.strKey = key;
    request.strUser = "TAMBRIN";
    request.strPassword = demodb::kDefaultTambrinPassword;
    request.strDatabase = Service();
    request.strDatasets = datasets;
    request.strClause = clause;
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, m_db.get()));
    EXPECT_TRUE(report) << "no report of kind " << key;
    if (report)
        report->SetFullDatasetString(datasets);
    return report;
}

Fetched WellsEnv::Fetch(CKvRepDb& report)
{
    reptest::RecordingSink sink;
    report.SetSink(&sink);
    Fetched f;
    f.format = *report.GetDataFormat();
    f.records = report.OraGetData();
    f.count = f.records ? report.GetNumItems() : 0;
    report.SetSink(nullptr);
    f.messages = sink.Texts();
    f.progress = sink.Progresses();
    return f;
}

Fetched WellsEnv::Fetch(const std::string& key, const std::string& datasets, const std::string& clause,
                         void* settings)
{
    std::unique_ptr<CKvRepDb> report = Make(key, datasets, clause);
    if (!report)
        return Fetched();
    report->V_GetSetting(settings);
    return Fetch(*report);
}

std::string WellsEnv::LinkClause(const std::string& keyColumn, const std::vector<std::string>& ids,
                                  const std::string& head, const std::string& tail)
{
    std::vector<std::string> idRows;
    const std::string clause =
        reptest::MakeLinkClause(CKvRepDb::Db_GetComputerID(), keyColumn, ids, head, tail, idRows);
    if (!idRows.empty())
        Sql(idRows);
    return clause;
}

std::vector<std::string> WellsEnv::Wells(const std::string& condition, int most)
{
    std::vector<std::string> ids;
    for (const auto& r : Query("select h.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE"
                               " o where h.refnum = o.refnum and (" + condition + ") order by h.well_id")) {
        if (static_cast<int>(ids.size()) >= most)
            break;
        ids.push_back(r[0]);
    }
    return ids;
}

std::string WellsEnv::LogText() const
{
    Installation& in = Install();
    if (!in.log)
        return "";
    const std::string all = ReadAll(kvfs::NativePath(in.log->GetFileName()));
    return all.size() > m_logStart ? all.substr(m_logStart) : "";
}

std::string Quoted(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& t : texts)
        out += (out.empty() ? "'" : ",'") + t + "'";
    return out;
}

std::string RunProgram(const std::vector<std::string>& args, const std::string& input)
{
    int in[2], out[2];
    if (::pipe(in) != 0)
        return "";
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return "";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid < 0) {
        ::close(in[1]);
        ::close(out[0]);
        return "";
    }
    // the input is small: written whole before the output is read
    std::size_t written = 0;
    while (written < input.size()) {
        const ssize_t n = ::write(in[1], input.data() + written, input.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    ::close(in[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : "";
}

namespace {

// The EPSG code of a block-map zone and the factor from its unit to US
// survey feet; empty for another zone.
std::pair<std::string, double> ZoneCrs(int zone)
{
    switch (zone) {
    case 1: return {"EPSG:32040", 1.0}; // NAD27 / Texas South Central
    case 2: return {"EPSG:32041", 1.0}; // NAD27 / Texas South
    case 3: return {"EPSG:26782", 1.0}; // NAD27 / Louisiana South
    case 114:
    case 115:
    case 116: // NAD27 / UTM zones 14N to 16N, in metres
        return {"EPSG:267" + std::to_string(zone - 100), 3937.0 / 1200.0};
    default: return {"", 0.0};
    }
}

std::vector<std::pair<double, double>> RunCs2cs(const std::string& from, double fromScale, const std::string& to,
                                                double toScale, const std::vector<std::pair<double, double>>& points)
{
    if (from.empty() || to.empty())
        return {};
    std::ostringstream input;
    input.precision(12);
    for (const auto& [a, b] : points)
        input << a / fromScale << " " << b / fromScale << "\n";
    const std::string output = RunProgram({"cs2cs", "-f", "%.6f", from, to}, input.str());
    std::vector<std::pair<double, double>> xy;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        double x = 0, y = 0;
        if (words >> x >> y)
            xy.emplace_back(x * toScale, y * toScale);
    }
    return xy.size() == points.size() ? xy : std::vector<std::pair<double, double>>{};
}

} // namespace

std::vector<std::pair<double, double>> Cs2cs(int zone, const std::vector<std::pair<double, double>>& latLon)
{
    const auto [crs, scale] = ZoneCrs(zone);
    return RunCs2cs("EPSG:4267", 1.0, crs, scale, latLon);
}

std::vector<std::pair<double, double>> Cs2csGrid(int from, int to, const std::vector<std::pair<double, double>>& xy)
{
    const auto [fromCrs, fromScale] = ZoneCrs(from);
    const auto [toCrs, toScale] = ZoneCrs(to);
    return RunCs2cs(fromCrs, fromScale, toCrs, toScale, xy);
}

} // namespace welltest
