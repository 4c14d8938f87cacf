// Test environment of the well report kinds: the demo database (tools/demodb)
// built in-process, once per test program, in a throw-away installation:
// service WELLF (SQLite files) and WELLS (a database of the PostgreSQL test
// server named by $TAMBRIN_PG_HOST and $TAMBRIN_PG_PORT, when there is one).
// The product home is the build tree's (zone constants for the grid
// conversions); the SQL log goes to a file.
//
// Expectations are counted from the tables with SQL of the tests' own, never
// from the kinds' statements.
#pragma once

#include "KvRepDb.h"
#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "kvmessagebox.h"
#include "repdb_env.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;

namespace welltest {

using reptest::Backend;
using reptest::BackendName;
using Rows = std::vector<std::vector<std::string>>;

// The demo database's main data set.
const std::string kMain = "TAMBRIN.GULF_MEXICO";

// The records of one fetch, freed with the set.
struct Fetched
{
    Fetched() = default;
    Fetched(const Fetched&) = delete;
    Fetched& operator=(const Fetched&) = delete;
    Fetched(Fetched&& other) noexcept;
    ~Fetched();

    void** records = nullptr;
    int count = 0;
    KvDataFmt format;
    std::vector<std::string> messages; // what the report showed
    std::vector<std::string> progress;

    template <class Record> const Record& At(int i) const { return *static_cast<const Record*>(records[i]); }
    // The text of column `title` (trimmed) in record i; numbers as the grid
    // reads them.
    std::string Text(int i, const std::string& title) const;
    int Int(int i, const std::string& title) const;
    double Double(int i, const std::string& title) const;
    int Column(const std::string& title) const;
    // For each row of this fetch, the row of `other` with the same texts in
    // the columns `keys` (the k-th row of a key here with the k-th there:
    // the order within a key is the statement's own), -1 where `other` has
    // none.  Two fetches of a statement without an order may give their
    // rows in different orders; rows compared across them are matched so.
    std::vector<int> Matched(const Fetched& other, const std::vector<std::string>& keys) const;
};

// The helpers of the well kinds' test fixtures.
class WellsEnv
{
public:
    // The product home (zone constants).
    static std::string Home();

protected:
    // From a fixture's SetUp: builds the database of `backend` when this
    // program has not yet and logs on to it; skips without a test server.
    void Start(Backend backend);
    void Stop();

    Backend CurrentBackend() const { return m_backend; }
    std::string Service() const;
    // Rows of a query as TAMBRIN (or the dataset owner GOMDATA), cells as
    // Oracle renders them, NULL as "<null>".
    Rows Query(const std::string& sql, bool owner = false);
    long Count(const std::string& sql);
    void Sql(const std::vector<std::string>& statements, bool owner = false);
    // A table `name` of the owner's made when it is missing, readable by
    // every user (the database is shared by the program's processes, which
    // may race to make it).
    void EnsureTable(const std::string& name, const std::string& columns, bool owner);
    // The `tables` (names without owner) of schema script `script` for
    // `dataset` of the owner's (or TAMBRIN's), made when missing.
    void EnsureScriptTables(const std::string& script, const std::string& dataset,
                            const std::vector<std::string>& tables, bool owner);

    // A report of `key` over `datasets` with `clause`, as the report windows
    // make it: factory, settings (a CKvSettings or null), fetch.
    Fetched Fetch(const std::string& key, const std::string& datasets, const std::string& clause,
                  void* settings = nullptr);
    // The same on a report made by the caller (kept for a second fetch).
    Fetched Fetch(CKvRepDb& report);
    std::unique_ptr<CKvRepDb> Make(const std::string& key, const std::string& datasets, const std::string& clause);

    // The detail clause of the report windows for the selected keys (see
    // reptest::MakeLinkClause), the ids of several written to the id table.
    std::string LinkClause(const std::string& keyColumn, const std::vector<std::string>& ids,
                           const std::string& head = "", const std::string& tail = "");
    // Well ids of GULF_MEXICO that satisfy `condition` on WELL_HDR h and
    // WELL_OFFSHORE o, in id order.
    std::vector<std::string> Wells(const std::string& condition, int most = 1000);
    // The log written since the test began.
    std::string LogText() const;
    // The message boxes shown since the test began.
    std::vector<std::string> Messages() const { return m_capture->Texts(); }

    std::unique_ptr<kvui::MessageCapture> m_capture;
    std::unique_ptr<CKvDbAbsDataMgr> m_db;

private:
    Backend m_backend = Backend::File;
    std::size_t m_logStart = 0;
};

// The fixture of tests run on both back ends.
class WellsTest : public ::testing::TestWithParam<Backend>, public WellsEnv
{
protected:
    void SetUp() override { Start(GetParam()); }
    void TearDown() override { Stop(); }
};

// A well report kind as the tests fetch it.
struct WellKindCase
{
    const char* key;
    std::string datasets;
    // wells worth asking for (the kind has rows for them)
    std::string candidates;
    // the rows the kind shows for the wells of the IN list given
    std::string (*count)(const std::string& wells);
    // compound key: the second part of every id (the dataset of weh_cmt)
    const char* second = nullptr;
};

// Every well kind but the well and the platform master.
const std::vector<WellKindCase>& WellKindCases();

// "(select ...)" of the offshore wells of GULF_MEXICO among `ids` (those
// the well list keeps).
std::string MainWells(const std::vector<std::string>& ids);

// "'a','b'" of texts (for IN lists of the tests' own SQL).
std::string Quoted(const std::vector<std::string>& texts);

// Runs a program (found on the PATH) with an argument list, `input` on its
// standard input; its standard output, or "" when it cannot be run.
std::string RunProgram(const std::vector<std::string>& args, const std::string& input);

// Grid X and Y of latitude/longitude pairs in a zone of the block maps
// (1, 2, 3, 114, 115, 116), in US survey feet, by cs2cs; empty when cs2cs
// is missing.
std::vector<std::pair<double, double>> Cs2cs(int zone, const std::vector<std::pair<double, double>>& latLon);
// Grid X and Y (US survey feet) of zone `from` in zone `to`, by cs2cs.
std::vector<std::pair<double, double>> Cs2csGrid(int from, int to, const std::vector<std::pair<double, double>>& xy);

} // namespace welltest
