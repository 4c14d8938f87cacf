// Test environment of the directional loading library: a throw-away
// installation (registry file, home and work folders, an Oracle home with
// the service TEST and the users TAMBRIN/tambrin and SCOTT/tiger), queries
// through the Oracle stand-in, and the small host program that loads the
// library the way the outside loader program does and calls its exports.
#pragma once

#include "tests/kvhost_test_run.h"
#include "tests/ora_test_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dmtest {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;
using kvora::test::kNull;

using kvfs::test::LoginName;
using kvfs::test::ReadAll;
using kvfs::test::WriteAll;
std::string BinaryDir();

// One message box the host saw, and what a run of the host printed.
using Box = kvfs::test::HostBox;
using HostRun = kvfs::test::HostRun;

// The registry file of the installation is in force while a test runs.
class Installation : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements as `user` (committed); a user is "NAME" on the
    // service TEST or "NAME@SERVICE".
    void Sql(const std::vector<std::string>& statements, const std::string& user = "TAMBRIN");
    Rows Query(const std::string& sql, const std::string& user = "TAMBRIN");
    std::string Value(const std::string& sql);
    long Count(const std::string& table);
    // Tables of the schema scripts for a dataset owned by TAMBRIN.
    void CreateFamilies(const std::string& dataset, const std::vector<std::string_view>& families);

    // The library, LoadDesk.ini and Loader_Spec copied into a folder of the
    // installation, as the loader program ships them.  `iniLines` are the
    // lines of LoadDesk.ini; no file when `withIni` is false.
    void InstallLibrary(const std::vector<std::string>& iniLines, bool withIni = true);
    // Runs the host: each command is a list of words ("load_dir_n" and its
    // fourteen arguments ...); `answers` answer the message boxes in turn.
    HostRun Host(const std::vector<std::vector<std::string>>& commands, const std::vector<int>& answers = {});

    // The debug log in a work folder of the installation (default: the one
    // of the TAMBRIN edition).
    fs::path DebugLog(const std::string& workFolder = "work") const;
    // The catalogue of the service (tables' columns and constraints).
    fs::path CatalogFile() const { return m_oracleHome / "test" / "system.db"; }

    fs::path m_root, m_home, m_libFolder, m_oracleHome;
    fs::path m_registry;
    std::string m_libName = "libKvDbMgr.so"; // the file the host loads
};

} // namespace dmtest
