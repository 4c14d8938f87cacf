// Test fixtures of the console loader: a fresh demo database in a temporary
// Oracle home, the loader program run on a scripted console, and queries
// of the tables it wrote.
#pragma once

#include "ora_session.h"

#include "tests/ora_test_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;

namespace xutest {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

using kvora::test::kNull;

// A path of the test data folder.
std::string DataFile(const std::string& name);
// The source tree, the build folder.
std::string SourceDir();
std::string BinaryDir();

struct Session
{
    int exitCode = -1;
    std::string output; // standard output and error
};

// A temporary folder with a demo database (service DEMO, user TAMBRIN) and
// a registry file that names its Oracle home.
class DemoDatabase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the loader program in the folder with `answers`, one line each,
    // as its standard input.
    Session Run(const std::vector<std::string>& answers);
    // The same in steps: Start returns at once (the program's id), the
    // program runs in `folder` (default: the test's folder) and writes its
    // console to `name`.out there; Finish waits for it.
    int Start(const std::vector<std::string>& answers, const std::string& name = "console",
              const std::string& folder = "");
    Session Finish(int pid, const std::string& name = "console", const std::string& folder = "");
    // The same with the program's standard input a terminal (a
    // pseudo-terminal without echo) on which `answers` are typed, as an
    // operator types them: the program runs in the test's folder and
    // writes its console to console.out there.
    Session RunTyped(const std::vector<std::string>& answers);
    // The same with the program's standard input a pipe whose end to write
    // `answers` gets (the caller writes its answers when it will, and closes
    // it).
    int StartPiped(int& answers, const std::string& name = "console", const std::string& folder = "");
    // Waits until the console of a started program holds `text`; false
    // when it ends or `seconds` pass first.
    bool WaitForOutput(int pid, const std::string& text, double seconds, const std::string& name = "console",
                       const std::string& folder = "");
    // The logon answers: the default user, the demo password, DEMO.
    static std::vector<std::string> Logon();
    // The well load of the Halvik file `file` into `dataset`: into new
    // tables (the access mode and tablespaces by default), or into those
    // there (no drop, the source code questions by default).
    Session LoadHalvikWells(const std::string& dataset, const std::string& file, bool tablesThere);
    // How long a loader waits for another one (LOADER_WAIT of the test's
    // registry).
    void SetLoaderWait(int seconds);
    // A user of the service DEMO with `password`, who may make new
    // datasets in TAMBRIN's schema (the README's site steps; in a folder
    // every user may).
    void AddSiteUser(const std::string& user, const std::string& password);

    // Rows of a query as the database renders them; NULL as kNull.
    Rows Query(const std::string& sql);
    // The single value of a one-row, one-column query.
    std::string Value(const std::string& sql);
    long Count(const std::string& table);
    // The tables of `dataset` in the logon user's schema (DATASET_...), each
    // with its rows and, on a server, the rights it grants (as the server
    // writes them); then its sequences.
    Rows Held(const std::string& dataset);
    // Runs a statement on the service's database files directly (SQLite),
    // for what the Oracle dialect has no words for (triggers).
    void Sqlite(const std::string& schemaFile, const std::string& sql);
    // Dataset `name` of the logon user with the table families (every
    // family when empty), committed.
    void CreateDataset(const std::string& name, const std::vector<std::string_view>& families);
    // The well loader's log of `kind` ("error" or "unprocessed") for a
    // dataset, in the test's folder: its lines, each ended by a line end.
    std::string WellLog(const std::string& kind, const std::string& dataset);

    // On a PostgreSQL server: the demo database in a new database of the
    // test server ($TAMBRIN_PG_HOST, $TAMBRIN_PG_PORT), dropped at the end;
    // the test is skipped when no server is named.
    bool m_onServer = false;
    std::string m_serverDatabase;

    std::string m_folder;
    std::string m_oracleHome;
    // More variables of the programs Start and Run start ("NAME=value").
    std::vector<std::string> m_loaderEnvironment;
    std::unique_ptr<kvora::Session> m_session;
};

// The test server's administrator on a database of it, through libpq
// alone: an outside view of what the programs wrote (as psql has), and a
// writer of its own; or, given a user and a password, that user's
// connection (as psql has it logged on as the user).
class ServerAdmin
{
public:
    explicit ServerAdmin(const std::string& database, const std::string& user = "",
                         const std::string& password = "");
    ~ServerAdmin();
    ServerAdmin(const ServerAdmin&) = delete;
    ServerAdmin& operator=(const ServerAdmin&) = delete;

    // Rows as text (NULL as kNull); a failure is a test failure.
    Rows Query(const std::string& sql);
    std::string Value(const std::string& sql);
    void Exec(const std::string& sql);

private:
    ::pg_conn* m_conn = nullptr;
};

// The tables of `owner` whose names begin with `prefix` and "_", by name,
// each followed by what each of `users` may do on it ("USER SIUD", a "-"
// for each of select, insert, update and delete not held).
Rows TablesWithRights(ServerAdmin& admin, const std::string& owner, const std::string& prefix,
                      const std::vector<std::string>& users);

// DemoDatabase on the test server.
class ServerDemoDatabase : public DemoDatabase
{
protected:
    void SetUp() override
    {
        m_onServer = true;
        DemoDatabase::SetUp();
    }
};

// DemoDatabase on the test server with two more users of the service
// (password "secret"), who make new datasets in TAMBRIN's schema as the
// README's site steps let them: m_alice and m_bob, names of this test
// process (roles are the whole server's) short enough to be the owner
// prefix of the lease and shape tables (10); and loaders that wait long
// enough on a loaded machine.
class SiteUsersDatabase : public ServerDemoDatabase
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A role of the server that is no user of the service (a user of
    // another service, say), password "secret": m_outside, dropped at the
    // end of the test.
    void MakeOutsideRole();
    std::string m_outside;

    // select, insert, update, delete of `user` on `owner`.`table`, as
    // "tttt" (each "t" or "f"), as the server has them.
    std::string TableRights(const std::string& user, const std::string& owner, const std::string& table);

    // The test server's administrator on the demo database.
    ServerAdmin& Admin()
    {
        if (!m_admin)
            m_admin = std::make_unique<ServerAdmin>(m_serverDatabase);
        return *m_admin;
    }

    std::string m_alice, m_bob;
    std::unique_ptr<ServerAdmin> m_admin;
};

// The name of this machine, as a holder of a writers' lock gives it.
std::string ThisMachine();

// Starts the loader program in `folder` with standard input from `input`
// (a file or a pipe, opened by the program), or the descriptor `inputFd`
// when not -1, and its console in `output`, the registry file of
// `registryFolder`, no display and the variables of `environment`
// ("NAME=value"); the program's id, or -1.
int SpawnLoader(const std::string& folder, const std::string& registryFolder, const std::string& input,
                const std::string& output, int inputFd = -1, const std::vector<std::string>& environment = {});

// Whether `text` holds `part`.
bool Contains(const std::string& text, const std::string& part);
// A loader's call in this process with `answers` as its console's input:
// what it wrote on the console; `stopped` says whether it ended with the
// program's stop (xforc::StopRequest).
std::string ConsoleOfCall(const std::vector<std::string>& answers, const std::function<void()>& call,
                          bool* stopped = nullptr);
// The case of a test's table of cases whose `field` is `name`; null when
// there is none.
template <class Case>
const Case* CaseNamed(const std::vector<Case>& cases, const std::string& name, std::string Case::*field)
{
    for (const Case& c : cases)
        if (c.*field == name)
            return &c;
    return nullptr;
}
// How often `part` occurs in `text`.
int Occurrences(const std::string& text, const std::string& part);
// A copy at `to` of a Scout or OOSA file in which column `column` of the
// first well's "01" line holds `byte`; that well's API number (columns
// 169-182), empty when the file has no such line.
std::string CopyWithByte(const std::string& from, const std::string& to, std::size_t column, char byte);
// Checks that a Scout or OOSA load refused the well `api` for `reason`:
// once in the unprocessed log file, and its line in the error log text.
void ExpectRefusedWell(const std::string& unprocessedFile, const std::string& log, const std::string& api,
                       const std::string& reason);
// The lines of a file; empty when it is missing.
std::vector<std::string> FileLines(const std::string& path);
// The sample file `name` written to `path` without the line end of its
// last line (a file that may be cut inside its last item).
void CopyWithoutLastLineEnd(const std::string& name, const std::string& path);

} // namespace xutest
