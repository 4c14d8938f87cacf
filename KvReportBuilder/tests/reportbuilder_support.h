// Test support of the report builders: a demo database to report on, the
// settings the builders read, every request recorded instead of opened,
// and outside checks of what the builders produce: Python's sqlglot parses
// a clause as Oracle SQL, Python's urllib.parse splits an address, and a
// small Python HTTP server plays the report server and records what it
// was sent.  Include it first: the demo builder's model names a member
// "slots", one of Qt's keywords.
#pragma once

#include "demo_database.h"

#include "KvLayerInfo.h"
#include "KvReportRequests.h"
#include "guictl_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CKvSettings;
class CKvSettingsManager;
namespace kvui {
class MessageCapture;
}

namespace rbtest {

// A fixture with a throw-away installation, the demo database built in it
// (service DEMO; the process logged on as TAMBRIN; data set GULF_MEXICO of
// TAMBRIN, well data sets TEST and SCOUT of GOMDATA), a settings manager
// set as the builders' one, message boxes captured, the requests recorded,
// and no report server set.  Sql, Rows and LogText (guictl_db.h) work on
// the demo database.  Derive a fixture of your own from it.
class ReportDb : public guitest::GuiDb
{
protected:
    // The demo's sizes: a few hundred wells and blocks, enough for every
    // layer to have rows.
    ReportDb();
    ReportDb(int wells, int blocks);
    ~ReportDb() override;
    void SetUp() override;
    void TearDown() override;

    // The layer's store in the manager, made (empty) when it has none yet.
    CKvSettings& Store(E_Layer layer);
    // Post#1 with one user set USET#1 whose DATASET is `dataset` (plain),
    // and "Post#1\RPT_FORMAT" = `format` unless empty.
    void UseDataset(E_Layer layer, const std::string& dataset, const std::string& format = "");

    // The first cell of a query as a number.
    long Count(const std::string& query);
    // Rows of "select count(*) from <from> where <clause>".
    long CountWhere(const std::string& from, const std::string& clause);
    // This session's ids in the temporary id table under `reportId`, sorted.
    std::vector<std::string> StoredIds(const std::string& reportId);

    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const;

    kvrpt::Recorder recorder;
    std::unique_ptr<CKvSettingsManager> manager;

private:
    int m_nWells, m_nBlocks;
    std::unique_ptr<kvui::MessageCapture> m_capture;
};

// Whether `sql` (a whole statement, or a condition: put it behind
// "select 1 from dual where " yourself) parses as Oracle SQL by sqlglot;
// `error` gets sqlglot's message.
bool ParsesAsOracle(const std::string& sql, std::string& error);

// An address split by Python's urllib.parse: scheme, host with port, path
// and the query's parameters in order (parse_qsl, blanks kept, "+" and
// %XX decoded as a server decodes them).
struct UrlParts
{
    std::string scheme, netloc, path;
    std::vector<std::pair<std::string, std::string>> query;
    // The first value of a parameter (compared as written); "" when none.
    std::string Value(const std::string& name) const;
    bool Has(const std::string& name) const;
};
UrlParts SplitUrl(const std::string& url);

// The report server of the tests: Python's http.server on the loopback
// interface, answering every GET with a small HTML page ("Fixture report")
// and recording each request target as it arrived.
class FixtureServer
{
public:
    FixtureServer();
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool Started() const { return m_nPort > 0; }
    // "127.0.0.1:<port>", as a report-server setting names it.
    std::string Host() const;
    // The request targets received so far (path and query, as sent).
    std::vector<std::string> Requests() const;
    // GETs `url` as a browser would (Python's urllib; blanks and bytes
    // outside ASCII escaped); the body.
    static std::string Fetch(const std::string& url);
    static const char* const PAGE_TEXT; // "Fixture report"

private:
    struct Process;
    std::unique_ptr<Process> m_process;
    std::filesystem::path m_log;
    int m_nPort = 0;
};

// The Python with sqlglot: /usr/bin/python3 when it has it, else python3.
std::string Python();

} // namespace rbtest
