// Test fixture of the Oracle stand-in: a fresh Oracle home in a temporary
// folder with the service TEST and the users TAMBRIN/tambrin and
// SCOTT/tiger, and helpers that run statements through a Cursor.  Each
// suite runs on both back ends: TEST is a folder of SQLite files, or a new
// database on the test server that $TAMBRIN_PG_HOST (its socket folder)
// and $TAMBRIN_PG_PORT name, with the administrator of $PGUSER and
// $PGPASSWORD (test.sh starts such a server).  A suite may also run on a
// server of the test's own whose messages are in another language than
// English (ServerInAnotherLanguage): nothing may lean on their words.
#pragma once

#include "ora_cursor.h"
#include "ora_session.h"
#include "tests/ora_test_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvora::test {

enum class Backend { File, Server, ServerInAnotherLanguage };

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

// The test server's socket folder and port, or false when none is named.
bool TestServer(std::string& host, std::string& port);

// Runs the kvoraadm program with `args`, `input` on its standard input;
// its exit status, and what it wrote (standard output and error) into
// `output` when that is given.
int RunAdmin(const std::vector<std::string>& args, const std::string& input, std::string* output = nullptr);

class OraFixture : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override;
    // A suite's own set-up, run once the service and logon are made (never
    // for a skipped or failed start).
    virtual void Prepare() {}
    void TearDown() override;

    bool OnServer() const { return GetParam() != Backend::File; }

    std::unique_ptr<Session> Logon(const std::string& user = "TAMBRIN", const std::string& password = "tambrin");

    // Runs a statement; fails the test on an error.
    long long Exec(Session& s, const std::string& sql);
    long long Exec(const std::string& sql) { return Exec(*m_session, sql); }
    // The error a statement gives (0 when it runs).
    Error ErrorOf(Session& s, const std::string& sql);
    Error ErrorOf(const std::string& sql) { return ErrorOf(*m_session, sql); }
    // Rows of a query as Oracle renders them; NULL as kNull.
    Rows Query(Session& s, const std::string& sql);
    Rows Query(const std::string& sql) { return Query(*m_session, sql); }
    // The single value of a one-row, one-column query.
    std::string Value(Session& s, const std::string& sql);
    std::string Value(const std::string& sql) { return Value(*m_session, sql); }

    std::string m_home;
    std::string m_database; // on the server
    std::unique_ptr<Session> m_session;

private:
    // The test server's variables while the test runs on a server of its
    // own, to be put back.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_serverVariables;
};

} // namespace kvora::test

// Runs the TEST_P tests of `suite` on a server whose messages are in another
// language (the test is skipped, saying why, where none can be had).
#define KVORA_ON_A_SERVER_IN_ANOTHER_LANGUAGE(suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(OtherLanguage, suite,                                                                   \
                             ::testing::Values(::kvora::test::Backend::ServerInAnotherLanguage),                    \
                             ::kvora::test::BackendName)

// Runs the TEST_P tests of `suite` on both back ends.
#define KVORA_ON_BOTH_BACKENDS(suite)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(Backends, suite,                                                                        \
                             ::testing::Values(::kvora::test::Backend::File, ::kvora::test::Backend::Server),        \
                             ::kvora::test::BackendName)
