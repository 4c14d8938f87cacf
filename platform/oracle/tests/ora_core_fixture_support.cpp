// Test fixture of the Oracle stand-in (see ora_core_fixture.h).
#include "ora_core_fixture.h"

#include "ora_admin.h"
#include "ora_home.h"
#include "test_server.h"

#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace kvora::test {

std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    switch (info.param) {
    case Backend::File: return "File";
    case Backend::Server: return "Server";
    case Backend::ServerInAnotherLanguage: return "ServerInAnotherLanguage";
    }
    return "?";
}

bool TestServer(std::string& host, std::string& port)
{
    const char* h = std::getenv("TAMBRIN_PG_HOST");
    const char* p = std::getenv("TAMBRIN_PG_PORT");
    if (!h || !*h)
        return false;
    host = h;
    port = p ? p : "";
    return true;
}

namespace {

// The process's server whose messages are in another language, started
// on first use and stopped as the process ends.
struct LanguageServer
{
    bool tried = false;
    std::string host, password, language;
    std::string why;        // when there is none
    std::string inEnglish;  // a message of the server's, when it still speaks English
};

LanguageServer& TheLanguageServer()
{
    static LanguageServer server;
    return server;
}

// The server, started in the first of the languages whose translations
// the system has; false with the reasons when none could be had.
bool StartLanguageServer()
{
    LanguageServer& server = TheLanguageServer();
    if (server.tried)
        return !server.host.empty();
    server.tried = true;
    for (const char* language : {"de", "fr", "es"}) {
        const tambrintest::OwnServer started = tambrintest::StartOwnServer({language});
        if (!started.host.empty()) {
            server.host = started.host;
            server.password = started.password;
            server.language = language;
            // the switch seen in a message of the server's
            const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
            const char* values[] = {server.host.c_str(), "5432", "postgres", "kvadmin", server.password.c_str(),
                                    nullptr};
            PGconn* c = PQconnectdbParams(keys, values, 0);
            PGresult* r = PQexec(c, "SELECT * FROM kvora_no_such_table");
            const char* message = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
            const std::string said = message ? message : PQerrorMessage(c);
            if (said.empty() || said == "relation \"kvora_no_such_table\" does not exist")
                server.inEnglish = language + std::string(": ") + (said.empty() ? "no message" : said);
            PQclear(r);
            PQfinish(c);
            return true;
        }
        server.why += std::string(server.why.empty() ? "" : "; ") + language + ": " + started.why;
    }
    return false;
}

// Drops a test database (the administrator's connection to "postgres").
void DropDatabase(const std::string& name)
{
    std::string host, port;
    if (name.empty() || !TestServer(host, port))
        return;
    const char* keys[] = {"host", "port", "dbname", nullptr};
    const char* values[] = {host.c_str(), port.c_str(), "postgres", nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 0);
    if (PQstatus(c) == CONNECTION_OK)
        PQclear(PQexec(c, ("DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)").c_str()));
    PQfinish(c);
}

} // namespace

void OraFixture::SetUp()
{
    if (GetParam() == Backend::ServerInAnotherLanguage) {
        if (!StartLanguageServer())
            GTEST_SKIP() << "no server whose messages are in another language: " << TheLanguageServer().why;
        // The test server's variables name that server while the test runs.
        const LanguageServer& server = TheLanguageServer();
        ASSERT_EQ(server.inEnglish, "") << "the server started in another language still speaks English";
        for (const auto& [name, value] : {std::pair<const char*, std::string>{"TAMBRIN_PG_HOST", server.host},
                                          {"TAMBRIN_PG_PORT", "5432"},
                                          {"PGUSER", "kvadmin"},
                                          {"PGPASSWORD", server.password}}) {
            const char* old = std::getenv(name);
            m_serverVariables.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, value.c_str(), 1);
        }
    }
    char pattern[] = "/tmp/kvora-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_home = pattern;
    SetOracleHome(m_home);
    std::string message;
    if (OnServer()) {
        std::string host, port;
        if (!TestServer(host, port))
            GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
        static std::atomic<int> counter{0};
        m_database = "kvtest_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        ASSERT_TRUE(CreateServerService("TEST", host, port, m_database, message)) << message;
    } else {
        ASSERT_TRUE(CreateService("TEST", "test", message)) << message;
    }
    ASSERT_TRUE(CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    ASSERT_TRUE(CreateUser("TEST", "SCOTT", "tiger", message)) << message;
    m_session = Logon();
    ASSERT_NE(m_session, nullptr);
    Prepare();
}

void OraFixture::TearDown()
{
    m_session.reset();
    DropDatabase(m_database);
    std::error_code ec;
    std::filesystem::remove_all(m_home, ec);
    for (const auto& [name, value] : m_serverVariables) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    m_serverVariables.clear();
}

std::unique_ptr<Session> OraFixture::Logon(const std::string& user, const std::string& password)
{
    Error error;
    std::unique_ptr<Session> s = Session::Logon(user, password, "TEST", error);
    EXPECT_NE(s, nullptr) << error.text;
    return s;
}

long long OraFixture::Exec(Session& s, const std::string& sql)
{
    Cursor c(s);
    try {
        c.Parse(sql);
        return c.Execute();
    } catch (const OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
        return -1;
    }
}

Error OraFixture::ErrorOf(Session& s, const std::string& sql)
{
    Cursor c(s);
    try {
        c.Parse(sql);
        c.Execute();
        if (c.IsQuery())
            while (c.Fetch()) {
            }
    } catch (const OraException& e) {
        return e.error();
    }
    return Error{};
}

Rows OraFixture::Query(Session& s, const std::string& sql)
{
    return QueryRows(s, sql);
}

int RunAdmin(const std::vector<std::string>& args, const std::string& input, std::string* output)
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    const std::string program = std::string(dir ? dir : ".") + "/bin/kvoraadm";
    int pipeFds[2];
    int outFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    if (pipe(outFds) != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[0], STDIN_FILENO);
        close(pipeFds[1]);
        close(outFds[0]);
        if (output) {
            dup2(outFds[1], STDOUT_FILENO);
            dup2(outFds[1], STDERR_FILENO);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[0]);
    close(outFds[1]);
    if (write(pipeFds[1], input.data(), input.size()) < 0) {
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(outFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(outFds[0]);
    if (output)
        *output = text;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string OraFixture::Value(Session& s, const std::string& sql)
{
    const Rows rows = Query(s, sql);
    if (rows.size() != 1 || rows[0].size() != 1) {
        ADD_FAILURE() << sql << "\n -> " << rows.size() << " rows";
        return std::string();
    }
    return rows[0][0];
}

} // namespace kvora::test
