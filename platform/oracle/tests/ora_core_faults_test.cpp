// Every call of the file back end's files failed in turn: a logon, rows
// inserted and committed, a query and a change rolled back, each call the
// road makes (open, read, write, sync, lock) refused with each cause in
// turn.  What refuses is said with the database file and the system's
// words, and the rows are those before the road or those it committed.
#include "ora_core_fixture.h"

#include "kvfs_fault.h"

#include <cerrno>
#include <cstring>

namespace kvora::test {

namespace {

using kvfs::fault::Call;
using kvfs::fault::Domain;

class DatabaseFaults : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table kept (n number, name varchar2(20))");
        Exec("insert into kept values (1, 'one')");
        Exec("insert into kept values (2, 'two')");
        Exec("commit");
        m_session.reset();
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        OraFixture::TearDown();
    }

    // The road: what it was refused, or "" when it ran.
    std::string Road()
    {
        Error error;
        std::unique_ptr<Session> s = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        if (!s)
            return error.text.empty() ? "no session and no error" : error.text;
        for (const char* sql : {"insert into kept values (3, 'three')", "insert into kept values (4, 'four')",
                                "update kept set name = 'changed' where n = 1", "commit",
                                "select n, name from kept order by n", "delete from kept", "rollback",
                                "select count(*) from kept"}) {
            const Error e = ErrorOf(*s, sql);
            if (e.code != 0)
                return std::string(sql) + ": " + e.text;
        }
        return std::string();
    }

    // The rows the table holds now, seen by a session of its own.
    Rows Kept()
    {
        std::unique_ptr<Session> s = Logon();
        return s ? Query(*s, "select n, name from kept order by n") : Rows{};
    }
};

TEST_P(DatabaseFaults, EveryCallRefusedInTurnIsSaidWithTheFileAndTheCauseAndKeepsTheRows)
{
    const Rows before = Kept();
    kvfs::fault::Count();
    ASSERT_EQ(Road(), "");
    kvfs::fault::Off();
    long counts[kvfs::fault::kCalls];
    for (int c = 0; c < kvfs::fault::kCalls; ++c)
        counts[c] = kvfs::fault::Calls(Domain::Database, static_cast<Call>(c));
    const Rows after = Kept();
    ASSERT_NE(before, after);
    ASSERT_GT(counts[static_cast<int>(Call::Write)], 0);
    // put back for the next run: the rows before
    const auto restore = [&] {
        std::unique_ptr<Session> s = Logon();
        ASSERT_NE(s, nullptr);
        Exec(*s, "delete from kept");
        Exec(*s, "insert into kept values (1, 'one')");
        Exec(*s, "insert into kept values (2, 'two')");
        Exec(*s, "commit");
    };
    restore();
    const int causes[] = {ENOSPC, EACCES, EROFS, EIO};
    for (int c = 0; c < kvfs::fault::kCalls; ++c)
        for (long n = 1; n <= counts[c]; ++n) {
            const Call call = static_cast<Call>(c);
            const int cause = causes[n % 4];
            SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(n) + " " +
                         kvfs::fault::ErrorName(cause));
            kvfs::fault::Fail(Domain::Database, call, n, cause);
            const std::string said = Road();
            kvfs::fault::Off();
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            const Rows now = Kept();
            EXPECT_TRUE(now == before || now == after) << "the rows are neither those before nor those after";
            if (said.empty()) {
                // a refusal the back end could go around
                EXPECT_EQ(now, after);
            } else {
                ASSERT_TRUE(failed) << said;
                // the database, whichever of its files refused
                std::string file = failed->path;
                for (const char* side : {"-wal", "-shm", "-journal"})
                    if (file.ends_with(side))
                        file.resize(file.size() - std::strlen(side));
                // a database's lock refused is one another connection holds
                const std::string words = call == Call::Lock ? "is locked by another program" : std::strerror(cause);
                EXPECT_NE(said.find(words), std::string::npos) << said;
                EXPECT_NE(said.find(file), std::string::npos) << said << "\n(the file: " << failed->path << ")";
            }
            if (now != before)
                restore();
        }
}

INSTANTIATE_TEST_SUITE_P(Files, DatabaseFaults, ::testing::Values(Backend::File), BackendName);

} // namespace

} // namespace kvora::test
