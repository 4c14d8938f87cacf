// CKvDbAbsDataMgr::Step on both back ends: the first refusal of the
// database's files a step meets ends it (nothing of the step runs after it:
// no statement, no logon), it is said once, by the step's first notice
// that says it or else as the step ends (or before a question), and no
// other notice of the step is shown; a question begins the step anew; a
// nested step is one of its own, a part on another thread is of its whole;
// outside a step every statement runs and CatchException keeps its
// once-until-a-logon rule.  The refusal is one of the database's for one
// statement only (a read of the file back end's files that fails with
// EIO; the server that ends the connection): a statement after it would
// run, had the step let it.
#include "dbengine_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"
#include "ora_admin.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdlib>
#include <thread>

using namespace dbtest;

namespace {

enum class Backend { File, Server };

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class DbStep : public EngineDb, public ::testing::WithParamInterface<Backend>
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam() == Backend::Server) {
            if (Env("TAMBRIN_PG_HOST").empty())
                GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
            static std::atomic<int> counter{0};
            m_database = "kvstep_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
            std::string message;
            ASSERT_TRUE(kvora::CreateServerService("STEPS", Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"),
                                                   m_database, message))
                << message;
            ASSERT_TRUE(kvora::CreateUser("STEPS", "TAMBRIN", "tambrin", message)) << message;
            m_service = "STEPS";
            CKvDbInfo("TAMBRIN", "tambrin", "STEPS");
        }
        Sql({"create table t (n number)", "insert into t values (1)"});
        m_boxes = std::make_unique<kvui::MessageCapture>();
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        m_boxes.reset();
        if (!m_database.empty()) {
            std::string message;
            kvora::DropServerDatabase(Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), m_database, message);
        }
        EngineDb::TearDown();
    }

    // The database refuses the next statement (and then no more): the next
    // read of the file back end's files fails with EIO; the server ends
    // every connection to the test's database.
    void RefuseTheNext()
    {
        if (GetParam() == Backend::File) {
            kvfs::fault::Fail(kvfs::fault::Domain::Database, kvfs::fault::Call::Read, 1, EIO);
            return;
        }
        const std::string host = Env("TAMBRIN_PG_HOST"), port = Env("TAMBRIN_PG_PORT");
        const char* keys[] = {"host", "port", "dbname", nullptr};
        const char* values[] = {host.c_str(), port.c_str(), "postgres", nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 0);
        ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        const char* params[] = {m_database.c_str()};
        PGresult* r = PQexecParams(c,
                                   "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE datname = $1 AND pid <> pg_backend_pid()",
                                   1, nullptr, params, nullptr, nullptr, 0);
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
    }
    // The code of the refusal RefuseTheNext makes.
    std::string Code() const { return GetParam() == Backend::File ? "ORA-01115" : "ORA-03113"; }

    // The message of what `f` throws ("" when it throws nothing).
    template <class F>
    static std::string Thrown(F f)
    {
        try {
            f();
        } catch (const CKvException& e) {
            return e.GetErrorMessage(false, false);
        }
        return std::string();
    }

    // The step's first statement refused: the refused select's message.
    std::string RefusedSelect(CKvDbAbsDataMgr& mgr)
    {
        mgr.Connect();
        RefuseTheNext();
        return Thrown([&] { mgr.Select("select n from t"); });
    }

    std::string m_database;
    std::unique_ptr<kvui::MessageCapture> m_boxes;
};

TEST_P(DbStep, NothingOfTheStepRunsAfterItsRefusal)
{
    std::string refusal;
    {
        const CKvDbAbsDataMgr::Step step;
        CKvDbAbsDataMgr mgr;
        const std::string refused = RefusedSelect(mgr);
        ASSERT_EQ(refused.rfind(Code(), 0), 0u) << refused;
        refusal = step.Refusal();
        EXPECT_EQ(refusal, refused.substr(0, refused.find('\n')));
        EXPECT_NE(refusal.find(GetParam() == Backend::File ? m_oracleHome.string() : "end-of-file"),
                  std::string::npos)
            << refusal;
        // each call after it throws the refusal, unrun
        const std::string insert = "insert into t values (2)";
        EXPECT_EQ(Thrown([&] { mgr.Insert(insert); }), refusal + "\n" + insert);
        EXPECT_EQ(Thrown([&] { mgr.Select("select n from t"); }), refusal + "\nselect n from t");
        EXPECT_EQ(Thrown([&] { mgr.ExecuteDDL("create table u (x number)"); }),
                  refusal + "\ncreate table u (x number)");
        EXPECT_EQ(Thrown([&] { mgr.InsertRows("insert into t values (:1)", {{"3"}}); }),
                  refusal + "\ninsert into t values (:1)");
        CKvDbAbsDataMgr other;
        EXPECT_EQ(Thrown([&] { other.Connect(); }), refusal);
        EXPECT_FALSE(other.IsObjectExist("T"));
        EXPECT_TRUE(m_boxes->Texts().empty()) << "said before the step ended";
    }
    // the step that ended without a notice of it says it as it ends
    EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"The database refused a look-up: " + refusal});
    EXPECT_EQ(Value("select count(*) from t"), "1") << "a statement after the refusal ran";
    EXPECT_EQ(Value("select count(*) from user_tables where table_name = 'U'"), "0");
    EXPECT_NE(LogText().find("Not run, the step met a refusal of the database before it: insert into t values (2)"),
              std::string::npos)
        << LogText();
    // outside a step the statement after a refusal runs: it was one statement's
    CKvDbAbsDataMgr mgr;
    EXPECT_EQ(RefusedSelect(mgr).rfind(Code(), 0), 0u);
    mgr.Connect();
    EXPECT_EQ(mgr.Insert("insert into t values (2)"), 1);
    EXPECT_EQ(Value("select count(*) from t"), "2");
}

TEST_P(DbStep, ItsFirstNoticeOfTheRefusalIsItsOneBox)
{
    std::string first;
    {
        const CKvDbAbsDataMgr::Step step;
        CKvDbAbsDataMgr mgr;
        // a notice that comes before the refusal is shown
        kvui::ShowMessage("No Leases Found in EUGENE ISLAND 25.");
        first = RefusedSelect(mgr);
        // the callers say what they met: each refused statement in a box
        // of its own, a look-up's through CatchException, a notice of what
        // came of it
        kvui::ShowMessage(first, "Detail Selection - Leases", KV_MB_OK | KV_MB_ICONWARNING);
        for (const char* sql : {"delete from t", "select n from t"}) {
            const std::string message = Thrown([&] { mgr.Delete(sql); });
            kvui::ShowMessage(message, "", KV_MB_OK);
            CKvDbAbsDataMgr::CatchException(message);
        }
        kvui::ShowMessage("The query is not correct.\nPlease check your qualifiers or\ncontact Korvane, Inc.");
        EXPECT_EQ(step.Refusal(), first.substr(0, first.find('\n')));
    }
    EXPECT_EQ(m_boxes->Texts(), (std::vector<std::string>{"No Leases Found in EUGENE ISLAND 25.", first}));
    EXPECT_EQ(Value("select count(*) from t"), "1");
    EXPECT_NE(LogText().find("Not shown, the step said the database's refusal before: The query is not correct."),
              std::string::npos);
}

TEST_P(DbStep, AQuestionBeginsTheStepAnew)
{
    {
        const CKvDbAbsDataMgr::Step step;
        CKvDbAbsDataMgr mgr;
        const std::string refused = RefusedSelect(mgr);
        kvui::ShowMessage(refused);
        // Retry: the user's answer, after which the step tries again
        m_boxes->Answer(KV_IDRETRY);
        ASSERT_EQ(kvui::ShowMessage("The list could not be loaded:\n" + refused, "", KV_MB_RETRYCANCEL), KV_IDRETRY);
        EXPECT_FALSE(step.Refused());
        mgr.Connect();
        EXPECT_EQ(mgr.Insert("insert into t values (2)"), 1);
        // refused again: said again, once
        const std::string again = RefusedSelect(mgr);
        EXPECT_EQ(again.rfind(Code(), 0), 0u) << again;
        CKvDbAbsDataMgr::CatchException(again);
        CKvDbAbsDataMgr::CatchException(again);
    }
    const std::vector<std::string> boxes = m_boxes->Texts();
    ASSERT_EQ(boxes.size(), 3u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[1].rfind("The list could not be loaded:", 0), 0u);
    EXPECT_EQ(boxes[2].rfind("The database refused a look-up: " + Code(), 0), 0u) << boxes[2];
    EXPECT_EQ(Value("select count(*) from t"), "2");
}

TEST_P(DbStep, AQuestionAfterARefusalNoNoticeSaidComesAfterIt)
{
    std::string refusal;
    {
        const CKvDbAbsDataMgr::Step step;
        CKvDbAbsDataMgr mgr;
        RefusedSelect(mgr);
        refusal = step.Refusal();
        // the post's own words, which name neither file nor cause, then its question
        kvui::ShowMessage("The query is not correct.\nPlease check your qualifiers or\ncontact Korvane, Inc.");
        m_boxes->Answer(KV_IDNO);
        kvui::ShowMessage("Do you want to go back to lease select GUI to add next qualifier?", "Info",
                          KV_MB_YESNO | KV_MB_ICONQUESTION);
    }
    EXPECT_EQ(m_boxes->Texts(),
              (std::vector<std::string>{"The database refused a look-up: " + refusal,
                                        "Do you want to go back to lease select GUI to add next qualifier?"}));
}

TEST_P(DbStep, EachStepSaysItsRefusalAndOutsideOneTheSameIsSaidOnce)
{
    for (int i = 0; i < 2; ++i) {
        const CKvDbAbsDataMgr::Step step;
        CKvDbAbsDataMgr mgr;
        const std::string refused = RefusedSelect(mgr);
        CKvDbAbsDataMgr::CatchException(refused);
        CKvDbAbsDataMgr::CatchException(refused);
    }
    EXPECT_EQ(m_boxes->Count(), 2u) << ::testing::PrintToString(m_boxes->Texts());
    m_boxes->Clear();
    // outside a step the same refusal is said once until a logon succeeds
    const std::string message = "ORA-01578: ORACLE data block corrupted: " + m_oracleHome.string() + "/x.db\nselect 1";
    CKvDbAbsDataMgr::CatchException(message);
    CKvDbAbsDataMgr::CatchException(message);
    EXPECT_EQ(m_boxes->Count(), 1u);
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    CKvDbAbsDataMgr::CatchException(message);
    EXPECT_EQ(m_boxes->Count(), 2u);
}

TEST_P(DbStep, ANestedStepIsOneOfItsOwn)
{
    const CKvDbAbsDataMgr::Step outer;
    CKvDbAbsDataMgr mgr;
    const std::string refused = RefusedSelect(mgr);
    kvui::ShowMessage(refused);
    {
        // a dialog's step within it: its statements run, its refusal is its own
        const CKvDbAbsDataMgr::Step inner;
        EXPECT_EQ(CKvDbAbsDataMgr::Step::S_Current(), &inner);
        CKvDbAbsDataMgr dialog;
        dialog.Connect();
        EXPECT_EQ(dialog.Insert("insert into t values (2)"), 1);
        EXPECT_EQ(RefusedSelect(dialog).rfind(Code(), 0), 0u);
        EXPECT_TRUE(inner.Refused());
    }
    EXPECT_EQ(CKvDbAbsDataMgr::Step::S_Current(), &outer);
    EXPECT_EQ(Thrown([&] { mgr.Insert("insert into t values (3)"); }).rfind(Code(), 0), 0u);
    // the inner one said its own as it ended
    ASSERT_EQ(m_boxes->Count(), 2u) << ::testing::PrintToString(m_boxes->Texts());
    EXPECT_EQ(m_boxes->Texts()[1].rfind("The database refused a look-up: " + Code(), 0), 0u);
    EXPECT_EQ(Value("select count(*) from t"), "2");
}

TEST_P(DbStep, APartOnAnotherThreadIsOfItsWhole)
{
    {
        CKvDbAbsDataMgr::Step whole;
        std::string met;
        std::thread([&] {
            const CKvDbAbsDataMgr::Step part(whole);
            CKvDbInfo("TAMBRIN", "tambrin", m_service);
            CKvDbAbsDataMgr mgr;
            met = RefusedSelect(mgr);
            kvui::ShowMessage(met);
        }).join();
        EXPECT_EQ(whole.Refusal(), met.substr(0, met.find('\n')));
        CKvDbAbsDataMgr mgr;
        EXPECT_EQ(Thrown([&] { mgr.Connect(); }), whole.Refusal());
        kvui::ShowMessage(met);
    }
    // the part's notice was the whole's one box
    EXPECT_EQ(m_boxes->Count(), 1u) << ::testing::PrintToString(m_boxes->Texts());
    EXPECT_EQ(CKvDbAbsDataMgr::Step::S_Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, DbStep, ::testing::Values(Backend::File, Backend::Server),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return std::string(info.param == Backend::File ? "SQLite" : "Server");
                         });

} // namespace
