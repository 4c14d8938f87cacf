// The settings sheet's test installation (see zvsheet_db.h).
#include "zvsheet_db.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "kvtestapp.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

namespace zvtest {

void SheetDb::SetUp()
{
    kvui::TestApplication();
    m_install = std::make_unique<kvtest::TempInstall>();
    kvtest::fs::create_directories(m_install->home / "oracle");
    kvora::SetOracleHome((m_install->home / "oracle").string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();

    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
    ASSERT_NE(session, nullptr) << error.text;
    const char* const tables[] = {"GULF_MEXICO_LEH",      "NORTH_LEH",     "ZETA_PROSPECT_HDR",
                                  "ALPHA_PROSPECT_HDR",   "GULF_MEXICO_WELL_HDR", "TEST_WELL_HDR",
                                  "GULF_MEXICO_WDIR_HDR", "TEST_WDIR_HDR", "ALPHA_WDIR_HDR"};
    for (const char* table : tables) {
        kvora::Cursor c(*session);
        c.Parse(std::string("create table TAMBRIN.") + table + " (ID number)");
        c.Execute();
    }
    ASSERT_TRUE(session->Commit(error)) << error.text;
}

void SheetDb::TearDown()
{
    CKvDbDatasetSet::Clear();
    m_install.reset();
}

} // namespace zvtest
