// The loader's test fixtures: a demo database per test, the program run on
// a scripted console, and queries.
#include "xudbmgr_fixture.h"
#include "test_folders.h"

#include "XuCommon.h"
#include "demo_database.h"
#include "kvesql.h"
#include "kvschema.h"
#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "xforc.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace xutest {

namespace {

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

std::string DataFile(const std::string& name)
{
    return Env("TAMBRIN_TEST_DATA") + "/" + name;
}

std::string SourceDir()
{
    return Env("TAMBRIN_SOURCE_DIR");
}

std::string BinaryDir()
{
    return Env("TAMBRIN_BINARY_DIR");
}

std::string ConsoleOfCall(const std::vector<std::string>& answers, const std::function<void()>& call, bool* stopped)
{
    std::string input;
    for (const std::string& a : answers)
        input += a + "\n";
    std::FILE* in = fmemopen(input.data(), input.size() + 1, "r");
    std::FILE* out = std::tmpfile();
    xucommon::SetConsoleStreams(in, out, xucommon::ConsoleInput::AnswerFile);
    bool stop = false;
    try {
        call();
    } catch (const xforc::StopRequest&) {
        stop = true;
    }
    xucommon::SetConsoleStreams(nullptr, nullptr);
    if (stopped)
        *stopped = stop;
    std::string text;
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(out);
    std::fclose(in);
    return text;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

int Occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

void CopyWithoutLastLineEnd(const std::string& name, const std::string& path)
{
    std::string text;
    for (const std::string& line : FileLines(DataFile(name)))
        text += line + "\n";
    if (!text.empty())
        text.pop_back();
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> FileLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void DemoDatabase::SetUp()
{
    if (m_onServer && Env("TAMBRIN_PG_HOST").empty())
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    m_folder = tambrintest::MakeTempFolder("xudbmgr-test-");
    ASSERT_FALSE(m_folder.empty()) << std::strerror(errno);
    m_oracleHome = m_folder + "/oracle";
    demodb::Options options;
    options.home = BinaryDir();
    options.oracleHome = m_oracleHome;
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = 300;
    options.sizes.blocks = 500;
    options.sizes.seed = 1;
    if (m_onServer) {
        // a name of this test: the process and the folder's random part
        const std::string folder = std::filesystem::path(m_folder).filename().string();
        m_serverDatabase = "xudbmgr_" + std::to_string(getpid()) + "_" + folder.substr(folder.rfind('-') + 1);
        for (char& c : m_serverDatabase)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        options.serverDatabase = m_serverDatabase;
        options.serverHost = Env("TAMBRIN_PG_HOST");
        options.serverPort = Env("TAMBRIN_PG_PORT");
    }
    demodb::BuildReport report;
    std::string error;
    ASSERT_TRUE(demodb::BuildDemoDatabase(options, report, error)) << error;

    kvreg::SetFile(m_folder + "/registry.ini");
    ASSERT_EQ(KvRegSetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", m_oracleHome.c_str()), 1);
    kvreg::SetFile("");

    kvora::SetOracleHome(m_oracleHome);
    kvora::Error e;
    m_session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", e);
    ASSERT_TRUE(m_session) << e.text;
}

void DemoDatabase::TearDown()
{
    m_session.reset();
    if (!m_serverDatabase.empty()) {
        std::string message;
        EXPECT_TRUE(kvora::DropServerDatabase(Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), m_serverDatabase,
                                              message))
            << message;
    }
    std::error_code ec;
    if (!HasFailure())
        std::filesystem::remove_all(m_folder, ec);
}

std::vector<std::string> DemoDatabase::Logon()
{
    return {"", demodb::kDefaultTambrinPassword, "DEMO"};
}

Session DemoDatabase::LoadHalvikWells(const std::string& dataset, const std::string& file, bool tablesThere)
{
    std::vector<std::string> a = Logon();
    for (const std::string& s : {std::string("2"), std::string("1"), dataset, std::string()})
        a.push_back(s);
    if (!tablesThere)
        a.insert(a.end(), {"", "", ""});
    a.push_back(file);
    a.insert(a.end(), tablesThere ? 4 : 2, std::string());
    a.push_back("n");
    return Run(a);
}

Session DemoDatabase::Run(const std::vector<std::string>& answers)
{
    return Finish(Start(answers));
}

int DemoDatabase::Start(const std::vector<std::string>& answers, const std::string& name, const std::string& folder)
{
    const std::string where = folder.empty() ? m_folder : folder;
    const std::string input = where + "/" + name + ".in";
    {
        std::ofstream in(input, std::ios::binary);
        for (const std::string& a : answers)
            in << a << '\n';
    }
    return SpawnLoader(where, m_folder, input, where + "/" + name + ".out", -1, m_loaderEnvironment);
}

Session DemoDatabase::RunTyped(const std::vector<std::string>& answers)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
        if (master >= 0)
            ::close(master);
        return Session();
    }
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios quiet{};
    if (terminal < 0 || ::tcgetattr(terminal, &quiet) != 0) {
        ADD_FAILURE() << "the pseudo-terminal does not open: " << std::strerror(errno);
        ::close(master);
        if (terminal >= 0)
            ::close(terminal);
        return Session();
    }
    // Nothing comes back to be read: what the operator types is not echoed.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(terminal, TCSANOW, &quiet);
    const int pid = SpawnLoader(m_folder, m_folder, "", m_folder + "/console.out", terminal, m_loaderEnvironment);
    ::close(terminal);
    std::string typed;
    for (const std::string& a : answers)
        typed += a + '\n';
    // The terminal holds what is typed ahead until the program reads it
    // (its hang-up would drop it: the terminal stays open until the end).
    for (std::size_t done = 0; done < typed.size();) {
        const ssize_t n = ::write(master, typed.data() + done, typed.size() - done);
        if (n <= 0) {
            ADD_FAILURE() << "typing on the pseudo-terminal: " << std::strerror(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // A program that asks for more than was typed waits for ever: it is
    // ended after a while, and the test fails.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    siginfo_t info{};
    while (pid > 0 && std::chrono::steady_clock::now() < until &&
           !(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (pid > 0 && info.si_pid != pid) {
        ::kill(pid, SIGKILL);
        ADD_FAILURE() << "the loader still waits for an answer after all were typed";
    }
    Session s = Finish(pid);
    ::close(master);
    return s;
}

int DemoDatabase::StartPiped(int& answers, const std::string& name, const std::string& folder)
{
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        return -1;
    }
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    const std::string where = folder.empty() ? m_folder : folder;
    const int pid = SpawnLoader(where, m_folder, "", where + "/" + name + ".out", fds[0]);
    ::close(fds[0]);
    answers = fds[1];
    return pid;
}

int SpawnLoader(const std::string& folder, const std::string& registryFolder, const std::string& input,
                const std::string& output, int inputFd, const std::vector<std::string>& environment)
{
    // The program's environment: the registry file of the folder, and no
    // display (the file pickers ask on the console).
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.rfind("TAMBRIN_REGISTRY=", 0) == 0 || v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0)
            continue;
        env.emplace_back(v);
    }
    env.push_back("TAMBRIN_REGISTRY=" + registryFolder + "/registry.ini");
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string program = BinaryDir() + "/bin/XuDbmgr";
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(rc);
        return -1;
    }
    return pid;
}

void DemoDatabase::SetLoaderWait(int seconds)
{
    kvreg::SetFile(m_folder + "/registry.ini");
    ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "LOADER_WAIT", std::to_string(seconds)));
    kvreg::SetFile("");
}

void SiteUsersDatabase::SetUp()
{
    ServerDemoDatabase::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_alice = "A" + std::to_string(getpid());
    m_bob = "B" + std::to_string(getpid());
    for (const std::string& u : {m_alice, m_bob})
        AddSiteUser(u, "secret");
    SetLoaderWait(300);
}

void SiteUsersDatabase::TearDown()
{
    m_admin.reset();
    ServerDemoDatabase::TearDown();
    if (!m_outside.empty())
        ServerAdmin("postgres").Exec("DROP ROLE IF EXISTS \"" + m_outside + "\"");
}

void SiteUsersDatabase::MakeOutsideRole()
{
    m_outside = "O" + std::to_string(getpid());
    Admin().Exec("CREATE ROLE \"" + m_outside + "\" LOGIN PASSWORD 'secret'");
}

std::string SiteUsersDatabase::TableRights(const std::string& user, const std::string& owner, const std::string& table)
{
    const std::string t = "'\"" + owner + "\".\"" + table + "\"'";
    std::string r;
    for (const char* p : {"SELECT", "INSERT", "UPDATE", "DELETE"})
        r += Admin().Value("SELECT has_table_privilege('" + user + "', " + t + ", '" + p + "')") == "t" ? "t" : "f";
    return r;
}

std::string ThisMachine()
{
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

void DemoDatabase::AddSiteUser(const std::string& user, const std::string& password)
{
    kvora::SetOracleHome(m_oracleHome);
    std::string message;
    ASSERT_TRUE(kvora::CreateUser("DEMO", user, password, message)) << message;
    // (a folder keeps no rights: every user writes every schema)
    if (m_onServer)
        ServerAdmin(m_serverDatabase).Exec("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + user + "\"");
}

Session DemoDatabase::Finish(int pid, const std::string& name, const std::string& folder)
{
    Session s;
    if (pid <= 0)
        return s;
    int status = 0;
    waitpid(pid, &status, 0);
    s.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    s.output = ReadAll((folder.empty() ? m_folder : folder) + "/" + name + ".out");
    // The program's writes are committed in its own connection.
    m_session->Refresh();
    return s;
}

bool DemoDatabase::WaitForOutput(int pid, const std::string& text, double seconds, const std::string& name,
                                 const std::string& folder)
{
    const std::string output = (folder.empty() ? m_folder : folder) + "/" + name + ".out";
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Whether it has ended, asked before the output is read (left to
        // Finish to collect).
        siginfo_t info{};
        const bool ended =
            waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
        if (ReadAll(output).find(text) != std::string::npos)
            return true;
        if (ended)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

Rows DemoDatabase::Query(const std::string& sql)
{
    return kvora::test::QueryRows(*m_session, sql);
}

std::string DemoDatabase::Value(const std::string& sql)
{
    const Rows rows = Query(sql);
    if (rows.size() != 1 || rows[0].size() != 1) {
        ADD_FAILURE() << sql << " gave " << rows.size() << " rows";
        return std::string();
    }
    return rows[0][0];
}

long DemoDatabase::Count(const std::string& table)
{
    return std::atol(Value("select count(*) from " + table).c_str());
}

Rows DemoDatabase::Held(const std::string& dataset)
{
    m_session->Refresh();
    Rows held = Query("select table_name from user_tables where table_name like '" + dataset + "_%' order by 1");
    for (Row& t : held) {
        t.push_back(std::to_string(Count(t[0])));
        if (m_onServer)
            t.push_back(ServerAdmin(m_serverDatabase)
                            .Value("SELECT coalesce(c.relacl::text, '') FROM pg_class c JOIN pg_namespace n ON "
                                   "n.oid = c.relnamespace WHERE n.nspname = '" + m_session->User() +
                                   "' AND c.relname = '" + t[0] + "'"));
    }
    for (const Row& q : Query("select sequence_name from user_sequences where sequence_name like '" + dataset +
                              "_%' order by 1"))
        held.push_back(q);
    return held;
}

std::string DemoDatabase::WellLog(const std::string& kind, const std::string& dataset)
{
    std::string lower = dataset;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string text;
    for (const std::string& line : FileLines(m_folder + "/" + kind + "_" + lower + "_wel.log"))
        text += line + "\n";
    return text;
}

std::string CopyWithByte(const std::string& from, const std::string& to, std::size_t column, char byte)
{
    std::vector<std::string> lines = FileLines(from);
    std::string api;
    for (std::string& l : lines) {
        if (l.size() >= std::max<std::size_t>(column, 182) && l.substr(45, 2) == "01") {
            api = l.substr(168, 14);
            api.erase(api.find_last_not_of(' ') + 1);
            l[column - 1] = byte;
            break;
        }
    }
    std::ofstream out(to, std::ios::binary);
    for (const std::string& l : lines)
        out << l << "\n";
    return api;
}

void ExpectRefusedWell(const std::string& unprocessedFile, const std::string& log, const std::string& api,
                       const std::string& reason)
{
    const std::vector<std::string> lines = FileLines(unprocessedFile);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "This record was not loaded: " + reason), 1) << unprocessedFile;
    EXPECT_TRUE(Contains(log, " Record not loaded (" + reason + "): see the unprocessed log, API : " + api)) << log;
}

void DemoDatabase::CreateDataset(const std::string& name, const std::vector<std::string_view>& families)
{
    {
        kvora::esql::Context ctx;
        ctx.Connect("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
        kvschema::Outcome outcome;
        std::string error;
        ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", name, families, outcome, error)) << error;
        ctx.Commit(true);
    }
    m_session->Refresh();
}

void DemoDatabase::Sqlite(const std::string& schemaFile, const std::string& sql)
{
    sqlite3* db = nullptr;
    const std::string path = m_oracleHome + "/demo/" + schemaFile;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK) << path;
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << sql;
    sqlite3_free(message);
    sqlite3_close(db);
}

ServerAdmin::ServerAdmin(const std::string& database, const std::string& user, const std::string& password)
{
    const std::string host = Env("TAMBRIN_PG_HOST"), port = Env("TAMBRIN_PG_PORT");
    const char* keys[] = {"host", "port", "dbname", user.empty() ? nullptr : "user", "password", nullptr};
    const char* values[] = {host.c_str(), port.c_str(), database.c_str(), user.c_str(), password.c_str(), nullptr};
    m_conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(m_conn) != CONNECTION_OK)
        ADD_FAILURE() << "the administrator cannot connect to " << database << ": " << PQerrorMessage(m_conn);
}

ServerAdmin::~ServerAdmin()
{
    PQfinish(m_conn);
}

Rows TablesWithRights(ServerAdmin& admin, const std::string& owner, const std::string& prefix,
                      const std::vector<std::string>& users)
{
    Rows tables = admin.Query("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                              " WHERE c.relkind = 'r' AND n.nspname = '" + owner + "' AND c.relname LIKE '" + prefix +
                              "\\_%' ORDER BY 1");
    for (Row& t : tables)
        for (const std::string& u : users) {
            std::string r;
            for (const char* p : {"SELECT", "INSERT", "UPDATE", "DELETE"})
                r += admin.Value("SELECT has_table_privilege('" + u + "', '\"" + owner + "\".\"" + t[0] + "\"', '" + p +
                                 "')") == "t"
                         ? p[0]
                         : '-';
            t.push_back(u + " " + r);
        }
    return tables;
}

Rows ServerAdmin::Query(const std::string& sql)
{
    Rows rows;
    PGresult* r = PQexec(m_conn, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
        ADD_FAILURE() << sql << ": " << PQerrorMessage(m_conn);
    for (int i = 0; i < PQntuples(r); ++i) {
        Row row;
        for (int j = 0; j < PQnfields(r); ++j)
            row.push_back(PQgetisnull(r, i, j) ? std::string(kNull) : std::string(PQgetvalue(r, i, j)));
        rows.push_back(std::move(row));
    }
    PQclear(r);
    return rows;
}

std::string ServerAdmin::Value(const std::string& sql)
{
    const Rows rows = Query(sql);
    if (rows.size() != 1 || rows[0].size() != 1) {
        ADD_FAILURE() << sql << " gave " << rows.size() << " rows";
        return std::string();
    }
    return rows[0][0];
}

void ServerAdmin::Exec(const std::string& sql)
{
    Query(sql);
}

} // namespace xutest
