// Test environment of the query builders: a throw-away installation (a
// registry file, home and work folders) with an Oracle home holding the
// service TEST and the user TAMBRIN, whose schema is a small hand-made Gulf
// of Mexico data set (areas, blocks, leases with lessees, bids and
// production, wells with scout records, detail tables and production,
// fields, prospects, plans, platforms, pipelines, permits and seismic
// surveys; query_fixture.cpp lists every row).  The database is built once
// per test program; each test gets an empty settings store, empty
// temporary tables and a message capture.
#pragma once

#include "KvSettings.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CKvQueryBuilder;

namespace qtest {

namespace fs = std::filesystem;
using Ids = std::set<std::string>;

// The key of the user set every test fills: post 1, user set 0.
inline const std::string kKey = "Post#1\\USET#0";
inline const std::string kOwner = "TAMBRIN";
inline const std::string kDataset = "GULF_MEXICO";
// The data set's lease and block tables.
inline const std::string kLeases = "TAMBRIN.GULF_MEXICO_LEH";
inline const std::string kBlocks = "TAMBRIN.GULF_MEXICO_LBI";

// Builds the installation and the database (once per program); false with
// a message when that failed.
bool EnsureDatabase(std::string& error);
// Fills the fixture's tables (query_fixture.cpp).
bool FillFixture(std::string& error);
// Runs statements as TAMBRIN and commits; false with the first error.
bool Execute(const std::vector<std::string>& statements, std::string& error);
// The login user's work folder (the product's work folder and the user name).
fs::path WorkFolder();

class QueryDb : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // --- settings of the user set kKey ---------------------------------------
    // Adds the field to USED_FIELDS with its control type.
    void Field(const std::string& name, int controlType);
    // Settings below the user set: Set("OIL_PROD\\MINIMUM", 1000.0).
    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    void Set(const std::string& key, bool value);
    void Set(const std::string& key, int value);
    void Set(const std::string& key, double value);
    void Set(const std::string& key, const std::vector<std::string>& values);
    // A list field with its values, column, SELECT and control type.
    void ListField(const std::string& name, const std::vector<std::string>& values, const std::string& column,
                   bool include = true, int controlType = 1);
    // An area field: option, areas and blocks (parallel), SELECT.
    void AreaField(const std::string& name, const std::string& option, const std::vector<std::string>& areas,
                   const std::vector<std::string>& blocks, bool include = true);

    // --- results ---------------------------------------------------------------
    // Runs the builder (ExecuteQuery(plainAllowed)); the ids it selects:
    // its where-string run on its table when it answers true, the
    // temporary id rows of its report id when it answers false.
    Ids Result(CKvQueryBuilder& builder, const std::string& idColumn, const std::string& reportId,
               bool* plain = nullptr, bool plainAllowed = true);
    // The temporary id rows of this machine and a report id.
    Ids TempIds(const std::string& reportId);
    // Column 0 of every row of a query run as TAMBRIN.
    Ids Column(const std::string& query);
    // The number of rows a query returns.
    int Count(const std::string& query);
    // The SQL log written since the test began.
    std::string LogText() const;
    // Statements of the SQL log since the test began that start with `head`
    // (case-insensitive).
    std::vector<std::string> Statements(const std::string& head) const;
    // Texts of the message boxes shown so far.
    std::vector<std::string> Messages() const { return m_capture ? m_capture->Texts() : std::vector<std::string>(); }
    // Writes a file below the test's temporary folder; its path.
    std::string WriteFile(const std::string& name, const std::string& bytes);

    CKvSettings m_settings;
    std::string m_machine; // this machine's id with the login user
    std::unique_ptr<kvui::MessageCapture> m_capture;

private:
    std::size_t m_logStart = 0;
};

} // namespace qtest
