// CKvDbInfo (the process-wide logon and the 11g password rule) and
// CKvException (registered messages and the thrower's text).
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"

#include <gtest/gtest.h>

namespace {

class DbInfo : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CKvDbInfo info("", "", "");
        info.Set11gDB(false);
    }
};

TEST_F(DbInfo, ConstructingWithDataSetsTheLogonOfTheProcess)
{
    {
        CKvDbInfo info("Scott", "Tiger", "DEMO");
    }
    EXPECT_EQ(CKvDbInfo::GetUsername(), "Scott");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "Tiger");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "DEMO");
    CKvDbInfo none;
    CKvDbInfo copy(none);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "Scott");
    copy.SetUsername(std::string("Adams"));
    copy.SetPassword("Pw");
    copy.SetConnectType(std::string(""));
    EXPECT_EQ(CKvDbInfo::GetUsername(), "Adams");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "Pw");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "");
    CKvDbInfo nulls(static_cast<const char*>(nullptr), nullptr, nullptr);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "");
}

TEST_F(DbInfo, ElevenGivesLowerCasePasswordsAndKeepsTheCapitals)
{
    CKvDbInfo info("Scott", "TiGer9", "DEMO");
    info.Set11gDB(true);
    // a password set before the flag, and one set after it, read lower case
    EXPECT_EQ(CKvDbInfo::GetPassword(), "tiger9");
    info.SetPassword("NewPass");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "newpass");
    EXPECT_EQ(CKvDbInfo::GetUsername(), "Scott");
    // clearing the flag gives the password back as it was entered
    info.Set11gDB(false);
    EXPECT_EQ(CKvDbInfo::GetPassword(), "NewPass");
    // the data manager's switch does the same
    CKvDbAbsDataMgr mgr;
    mgr.Set11gDB(true);
    EXPECT_TRUE(CKvDbAbsDataMgr::m_bDB11g);
    EXPECT_EQ(CKvDbInfo::GetPassword(), "newpass");
    mgr.Set11gDB(false);
    EXPECT_EQ(CKvDbInfo::GetPassword(), "NewPass");
}

TEST(KvException, MessagesByCode)
{
    struct Case { E_KV_EXCPTION code; const char* text; } cases[] = {
        {KV_EXC_CONNECT_DB, "Can't connect to database."},
        {KV_EXC_SQL_SYNTAX, "SQL statement syntex error."},
        {KV_EXC_OPENGL_INIT, "Open GL failed to initialize."},
        {KV_EXC_LOAD_DLL, "Can't load DLL."},
        {KV_EXC_OUT_OF_BOUNDS, "Index Out of bounds."},
        {KV_EXC_DB_ERROR, "ORA-00942: table or view does not exist\nselect * from x"},
        {static_cast<E_KV_EXCPTION>(9), ""},
    };
    for (const Case& c : cases) {
        const CKvException e(c.code, "file.cpp", 12, "ORA-00942: table or view does not exist\nselect * from x");
        EXPECT_EQ(e.GetErrorMessage(true, true), c.text) << c.code;
        EXPECT_EQ(e.GetErrorMessage(false, false), c.text) << c.code;
        const CKvException copy(e);
        EXPECT_EQ(copy.GetErrorMessage(true, false), c.text) << c.code;
    }
}

} // namespace
