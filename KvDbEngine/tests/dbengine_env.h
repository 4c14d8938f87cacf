// Test environment of the database engine: a throw-away installation (a
// registry file, home and work folders) whose home folder holds an Oracle
// home with the service TEST and the users TAMBRIN/tambrin and SCOTT/tiger,
// the process logon set to TAMBRIN, and the SQL log written to a file of
// the work folder.  Tables are made through the Oracle stand-in directly,
// so the engine under test is not used to set up its own data.
#pragma once

#include "KvLogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace dbtest {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p);
void WriteAll(const fs::path& p, const std::string& bytes);

// Grid coordinates by PROJ's cs2cs (data/cs2cs_nad27.txt): easting and
// northing by zone, latitude and longitude.
struct GridPoint
{
    double x, y;
};
using Cs2csTable = std::map<std::tuple<int, double, double>, GridPoint>;
Cs2csTable Cs2cs();

class EngineDb : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements as `user` (committed), on the service m_service.
    void Sql(const std::vector<std::string>& statements, const std::string& user = "TAMBRIN");
    // One value of a query run as TAMBRIN through the stand-in.
    std::string Value(const std::string& query);

    // Tables through the schema scripts: the product schema's fixed tables
    // (empty dataset) or the families of a dataset, owned by TAMBRIN.
    void CreateSchema(const std::string& dataset, const std::vector<std::string_view>& families);
    // The lease-block family of a dataset (_LBD, _LBI, _LBV, _CONNAM2) with
    // the areas, boxes and blocks the lookup tests use.
    void CreateLeaseBlocks(const std::string& dataset = "GULF_MEXICO");
    // The fixed tables (WORLD, KVI_OPERATORS ...), GULF_MEXICO_OPERATORS
    // (current) and OLD_OPERATORS (not), with a few operators.
    void CreateOperators();

    // Everything the SQL log holds so far.
    std::string LogText() const;

    fs::path m_root, m_home, m_work, m_oracleHome;
    // The service Sql, Value and the schema scripts run on.
    std::string m_service = "TEST";

private:
    std::unique_ptr<CKvLogFile> m_logFile;
};

} // namespace dbtest
