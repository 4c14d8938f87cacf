// Test database of the control library: a throw-away installation (registry
// file, home and work folders, an Oracle home with the service TEST, a file
// database or one of the PostgreSQL test server, and the user
// TAMBRIN/tambrin as the process logon) with the lease-block tables of
// GULF_MEXICO made by the schema scripts and filled with a few areas and
// blocks, and the SQL log written to a file.  Tables are filled through the
// Oracle stand-in directly, not through the code under test.
//
// Areas (stcode, areaname, area_abbr):
//   17707 EUGENE ISLAND EI         blocks 100, 100A, 101 (box at 28.5 N, 91.3 W)
//   17708 SOUTH MARSH ISLAND SM    block 200
//   42601 EUGENE ISLAND STATE SOUND EI   block 100 (suffix -S)
//   42701 EUGENE ISLAND STATE LEASE EI   blocks 100 (-L), 12
//   42201 VERMILION BAY EI         block 100 (-BAY)
//   60701 O'BRIEN AREA (no abbr)   block 7
// Every block's outline is a 0.05 degree square; see guictl_db_support.cpp.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CKvLogFile;
namespace kvtest {
class TempInstall;
}

namespace guitest {

namespace fs = std::filesystem;

class GuiDb : public ::testing::Test
{
protected:
    GuiDb();
    // `onServer`: the service TEST is a database of the PostgreSQL test
    // server named by $TAMBRIN_PG_HOST (and $TAMBRIN_PG_PORT); the test is
    // skipped without one.
    explicit GuiDb(bool onServer);
    ~GuiDb() override;
    void SetUp() override;
    void TearDown() override;

    // Sql and Rows log on to another service of the Oracle home (such as a
    // demo database built there) as TAMBRIN with this password.
    void UseService(const std::string& service, const std::string& password);
    // Runs statements as TAMBRIN, committed.
    void Sql(const std::vector<std::string>& statements);
    // The rows of a query run as TAMBRIN, each cell as text.
    std::vector<std::vector<std::string>> Rows(const std::string& query);
    // The fixed tables of the product schema.
    void CreateOwnerTables();
    // The lease-block family of GULF_MEXICO with the areas above.
    void CreateLeaseBlocks();
    // The SQL and system log written so far.
    std::string LogText() const;

    fs::path m_home, m_work;

private:
    std::unique_ptr<kvtest::TempInstall> m_install;
    std::unique_ptr<CKvLogFile> m_logFile;
    bool m_bOnServer = false;
    std::string m_strServerDatabase; // made on the server, dropped at the end
    std::string m_strService = "TEST";
    std::string m_strPassword = "tambrin";
};

} // namespace guitest
