// CKvDbConnectionScope: inside a scope a connection logged off waits for the
// next logon of the same user, password, service and Oracle home on the
// thread; its uncommitted work is rolled back first; other logons, other
// threads and everything after the last scope log on and off for real.
#include "dbengine_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbConnectionScope.h"
#include "ora_admin.h"

#include <thread>

using namespace dbtest;

namespace {

class ConnectionScope : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        Sql({"create table t (n number)", "insert into t values (1)"});
    }

    static std::string Count(CKvDbAbsDataMgr& mgr)
    {
        mgr.Select("select count(*) from t");
        return mgr.GetItem(0, 0);
    }
};

TEST_F(ConnectionScope, LogonsWaitForTheNextConnectUntilTheLastScopeEnds)
{
    {
        CKvDbConnectionScope outer;
        {
            CKvDbConnectionScope inner;
            CKvDbAbsDataMgr a, b;
            a.Connect();
            b.Connect();
            a.Disconnect();
            b.Disconnect();
            EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 2);
            CKvDbAbsDataMgr c;
            c.Connect();
            EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 1);
            EXPECT_EQ(Count(c), "1");
            c.Disconnect();
        }
        EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 2) << "the outer scope still keeps them";
    }
    EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 0);
    CKvDbAbsDataMgr d;
    d.Connect();
    d.Disconnect();
    EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 0) << "no scope: a real log-off";
}

TEST_F(ConnectionScope, WorkNotCommittedIsRolledBackBeforeTheLogonWaits)
{
    CKvDbConnectionScope scope;
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    mgr.BeginTransaction();
    mgr.Insert("insert into t values (2)");
    mgr.Disconnect();
    mgr.Connect(); // the same logon again
    EXPECT_EQ(Count(mgr), "1");
    EXPECT_EQ(Value("select count(*) from t"), "1");
}

TEST_F(ConnectionScope, OnlyTheSameCredentialsTakeAKeptLogon)
{
    std::string error;
    ASSERT_TRUE(kvora::SetUserPassword("TEST", "TAMBRIN", "Second2Pw", error)) << error;
    CKvDbConnectionScope scope;
    CKvDbInfo("TAMBRIN", "Second2Pw", "TEST");
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    mgr.Disconnect();
    ASSERT_EQ(CKvDbConnectionScope::S_KeptCount(), 1);

    // a wrong password is refused by the database, not handed the logon
    CKvDbInfo("TAMBRIN", "wrong", "TEST");
    EXPECT_THROW(mgr.Connect(), CKvException);
    EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 1);
    // another user logs on for real and reads as that user
    Sql({"create table only_scott (x number)"}, "SCOTT");
    CKvDbInfo("SCOTT", "tiger", "TEST");
    mgr.Connect();
    EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 1);
    EXPECT_TRUE(mgr.IsObjectExist("ONLY_SCOTT"));
    mgr.Disconnect();
    EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 2);
}

TEST_F(ConnectionScope, AnotherThreadLogsOnAndOffForReal)
{
    CKvDbConnectionScope scope;
    CKvDbAbsDataMgr mine;
    mine.Connect();
    mine.Disconnect();
    int keptThere = -1;
    std::thread worker([&] {
        CKvDbAbsDataMgr theirs;
        theirs.Connect();
        theirs.Disconnect();
        keptThere = CKvDbConnectionScope::S_KeptCount();
    });
    worker.join();
    EXPECT_EQ(keptThere, 0);
    EXPECT_EQ(CKvDbConnectionScope::S_KeptCount(), 1);
}

} // namespace
