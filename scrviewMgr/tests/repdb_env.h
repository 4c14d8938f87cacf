// Test environment of the screen-report databases: a throw-away installation
// (registry files of both roots, home and work folders, an Oracle home) with
// the user TAMBRIN on two services, FILE (SQLite files) and SERVER (a
// database of the PostgreSQL test server named by $TAMBRIN_PG_HOST and
// $TAMBRIN_PG_PORT, when there is one).  Each service gets, once per test
// program, the product's fixed tables and the dataset GULF_MEXICO with the
// families areas, leases, fields and operators made by the schema scripts,
// filled with the rows listed in repdb_support.cpp; a test fixture can add
// tables of its own with Sql.  The SQL log goes to a file.
#pragma once

#include "KvRepDb.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace reptest {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

enum class Backend { File, Server };

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

// The rows every service starts with (and that CleanTemporaryRows restores).
void FixtureRows(std::vector<std::string>& sql);

class RepDbTest : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Statements as TAMBRIN on the test's service, committed.
    void Sql(const std::vector<std::string>& statements);
    // The rows of a query as TAMBRIN, cells as Oracle renders them.
    Rows Query(const std::string& sql);
    // The first cell of a query as a number (an independent count).
    long Count(const std::string& sql);
    // Families of a further dataset of TAMBRIN, made once per service; true
    // when this call made them (its rows are then to be filled).
    bool CreateDataset(const std::string& dataset, const std::vector<std::string>& families);
    // The log written since the test began.
    std::string LogText() const;
    std::vector<std::string> Messages() const { return m_capture->Texts(); }
    std::string Service() const;
    // The detail clause of the report windows for the selected master keys:
    // one id in the clause, several through the temporary id table (this
    // session's rows of report "kk", written here), compound keys (parts
    // joined by "~^@") split with SUBSTR and INSTR; inside the sub-select
    // head and tail when given.
    std::string LinkClause(const std::string& keyColumn, const std::vector<std::string>& ids,
                           const std::string& head = "", const std::string& tail = "");

    std::unique_ptr<kvui::MessageCapture> m_capture;

private:
    std::size_t m_logStart = 0;
};

// The detail clause of RepDbTest::LinkClause for the session's `machine`
// id; `idRows` gets the statements that write the ids to the temporary id
// table (none for one id).
std::string MakeLinkClause(const std::string& machine, const std::string& keyColumn,
                           const std::vector<std::string>& ids, const std::string& head, const std::string& tail,
                           std::vector<std::string>& idRows);

// A sink that records what a report shows, from any thread.
class RecordingSink : public CKvRepSink
{
public:
    void FetchBegin() override { Add(begins); }
    void FetchEnd() override { Add(ends); }
    void Progress(const std::string& text) override { Add(progress, text); }
    void Message(const std::string& text) override { Add(messages, text); }

    std::vector<std::string> Progresses() const { return Copy(progress); }
    std::vector<std::string> Texts() const { return Copy(messages); }
    int Begins() const { return static_cast<int>(Copy(begins).size()); }
    int Ends() const { return static_cast<int>(Copy(ends).size()); }

private:
    void Add(std::vector<std::string>& list, const std::string& text = "")
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        list.push_back(text);
    }
    std::vector<std::string> Copy(const std::vector<std::string>& list) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return list;
    }
    mutable std::mutex m_mutex;
    std::vector<std::string> begins, ends, progress, messages;
};

} // namespace reptest
