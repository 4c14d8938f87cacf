// Every call of the file back end's files failed in turn: a logon, rows
// inserted and committed, a query and a change rolled back; tables made
// and dropped.  Each call a road makes (open, read, write, sync, lock) is
// refused with each cause in turn.  What refuses is said with the database
// file and the system's words, and the rows and tables are those before
// the road or those a step of it committed.
#include "ora_core_fixture.h"

#include "ora_lock.h"

#include "kvfs_fault.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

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

    // A road of statements on a session of its own: what it was refused, or
    // "" when it ran.
    std::string RunRoad(const std::vector<std::string>& road)
    {
        Error error;
        std::unique_ptr<Session> s = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        if (!s)
            return error.text.empty() ? "no session and no error" : error.text;
        for (const std::string& sql : road) {
            const Error e = ErrorOf(*s, sql);
            if (e.code != 0)
                return sql + ": " + e.text;
        }
        return std::string();
    }

    // The road run once counting its calls, `check` given "" after it;
    // then each call of the back end's files it makes refused in turn, the
    // causes in turn: `check` given what the road was refused, which names
    // the cause and the database file that refused; `restore` after each.
    void Walk(const std::vector<std::string>& road, const std::function<void()>& restore,
              const std::function<void(const std::string& said)>& check)
    {
        kvfs::fault::Count();
        ASSERT_EQ(RunRoad(road), "");
        kvfs::fault::Off();
        long counts[kvfs::fault::kCalls];
        for (int c = 0; c < kvfs::fault::kCalls; ++c)
            counts[c] = kvfs::fault::Calls(Domain::Database, static_cast<Call>(c));
        ASSERT_GT(counts[static_cast<int>(Call::Write)], 0);
        check("");
        restore();
        const int causes[] = {ENOSPC, EACCES, EROFS, EIO};
        for (int c = 0; c < kvfs::fault::kCalls; ++c) {
            // each kind counted is met by its failed calls
            long met = 0;
            for (long n = 1; n <= counts[c]; ++n) {
                const Call call = static_cast<Call>(c);
                const int cause = causes[n % 4];
                SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(n) + " " +
                             kvfs::fault::ErrorName(cause));
                kvfs::fault::Fail(Domain::Database, call, n, cause);
                const std::string said = RunRoad(road);
                kvfs::fault::Off();
                met += kvfs::fault::Failed() && kvfs::fault::Failed()->call == call;
                check(said);
                if (!said.empty()) {
                    const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
                    ASSERT_TRUE(failed) << said;
                    // the database, whichever of its files refused
                    std::string file = failed->path;
                    for (const char* side : {"-wal", "-shm", "-journal"})
                        if (file.ends_with(side))
                            file.resize(file.size() - std::strlen(side));
                    // a database's lock refused is one another connection holds
                    const std::string words =
                        call == Call::Lock ? "is locked by another program" : std::strerror(cause);
                    EXPECT_NE(said.find(words), std::string::npos) << said;
                    EXPECT_NE(said.find(file), std::string::npos) << said << "\n(the file: " << failed->path << ")";
                }
                restore();
            }
            EXPECT_TRUE(counts[c] == 0 || met > 0) << counts[c] << " calls of database."
                                                   << kvfs::fault::CallName(static_cast<Call>(c))
                                                   << " counted, and none of them failed";
        }
    }

    // The road's tables the catalog lists, each with whether a query of it
    // runs ("PARENT:usable"); a table the catalog does not list whose file
    // still holds it is made again refused ("CHILD:in the file").
    std::string Tables()
    {
        std::unique_ptr<Session> s = Logon();
        if (!s)
            return "no logon";
        std::string tables;
        for (const std::string name : {"PARENT", "CHILD"}) {
            const bool listed =
                !Query(*s, "select table_name from user_tables where table_name = '" + name + "'").empty();
            const Error query = ErrorOf(*s, "select count(*) from " + name);
            if (listed)
                tables += name + (query.code == 0 ? ":usable " : ":unusable ");
            else if (ErrorOf(*s, "create table " + name + " (n number)").code == 0)
                Exec(*s, "drop table " + name);
            else
                tables += name + ":in the file ";
        }
        return tables;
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
    std::optional<Rows> after;
    // put back for the next run: the rows before
    const auto restore = [&] {
        std::unique_ptr<Session> s = Logon();
        ASSERT_NE(s, nullptr);
        Exec(*s, "delete from kept");
        Exec(*s, "insert into kept values (1, 'one')");
        Exec(*s, "insert into kept values (2, 'two')");
        Exec(*s, "commit");
    };
    Walk({"insert into kept values (3, 'three')", "insert into kept values (4, 'four')",
          "update kept set name = 'changed' where n = 1", "commit", "select n, name from kept order by n",
          "delete from kept", "rollback", "select count(*) from kept"},
         restore, [&](const std::string& said) {
             const Rows now = Kept();
             if (!after) {
                 after = now;
                 ASSERT_NE(before, now);
                 return;
             }
             EXPECT_TRUE(now == before || now == *after) << "the rows are neither those before nor those after";
             // a refusal the back end could go around
             if (said.empty()) {
                 EXPECT_EQ(now, *after);
             }
         });
}

// Every call of the schema road refused in turn: each statement commits by
// itself, so the tables are those of a step of the road, and the catalog
// and the schema's file agree on each (a commit refused part way is put in
// step again).
TEST_P(DatabaseFaults, EveryCallOfASchemaChangeRefusedInTurnKeepsTheCatalogAndTheFilesInStep)
{
    const auto restore = [&] {
        std::unique_ptr<Session> s = Logon();
        ASSERT_NE(s, nullptr);
        for (const std::string table : {"CHILD", "PARENT"})
            if (!Query(*s, "select table_name from user_tables where table_name = '" + table + "'").empty())
                Exec(*s, "drop table " + table);
    };
    bool counted = false;
    Walk({"create table parent (id number primary key, name varchar2(20))",
          "create table child (id number, parent_id number references parent (id))", "drop table child"},
         restore, [&](const std::string& said) {
             const std::string tables = Tables();
             if (!counted) {
                 counted = true;
                 ASSERT_EQ(tables, "PARENT:usable ");
                 return;
             }
             EXPECT_TRUE(tables == "" || tables == "PARENT:usable " || tables == "PARENT:usable CHILD:usable ")
                 << "the tables are those of no step of the road: " << tables << "\n" << said;
         });
}

// Every file call of taking a folder's writers' lock refused in turn: the
// lock is taken with its holder's text in the lock file, or not taken at
// all, said with the lock file and the cause; the others may take it then.
TEST_P(DatabaseFaults, AWritersLockWhoseHolderCannotBeRecordedIsNotTaken)
{
    std::unique_ptr<Session> s = Logon();
    ASSERT_NE(s, nullptr);
    std::unique_ptr<Session> other = Logon("SCOTT", "tiger");
    ASSERT_NE(other, nullptr);
    kvfs::fault::Count();
    {
        WritersLock lock;
        ASSERT_EQ(lock.Lock(*s, "TAMBRIN", "DS"), WritersLock::Result::Held);
    }
    kvfs::fault::Off();
    std::vector<std::pair<Call, long>> calls;
    for (const Call call : {Call::Open, Call::Write, Call::Lock})
        for (long n = 1; n <= kvfs::fault::Calls(Domain::Files, call); ++n)
            calls.emplace_back(call, n);
    ASSERT_GE(calls.size(), 3u) << "the lock file's opening, its lock and its text";
    for (const auto& [call, n] : calls) {
        SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(n));
        kvfs::fault::Fail(Domain::Files, call, n, ENOSPC);
        WritersLock lock;
        std::string error;
        const WritersLock::Result r = lock.Lock(*s, "TAMBRIN", "DS", &error);
        kvfs::fault::Off();
        ASSERT_TRUE(kvfs::fault::Failed());
        EXPECT_EQ(r, WritersLock::Result::Failed);
        EXPECT_FALSE(lock.Held());
        EXPECT_NE(error.find(kvfs::fault::Failed()->path), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
        // nothing of it is held: another takes it, and is named as its holder
        WritersLock taken;
        ASSERT_EQ(taken.Lock(*other, "TAMBRIN", "DS"), WritersLock::Result::Held);
        EXPECT_EQ(WritersLock::Holder(*s, "TAMBRIN", "DS").rfind("SCOTT on ", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DatabaseFaults, ::testing::Values(Backend::File), BackendName);

} // namespace

} // namespace kvora::test
