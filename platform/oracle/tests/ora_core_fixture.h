// Test fixture of the Oracle stand-in: a fresh Oracle home in a temporary
// folder with the service TEST and the users TAMBRIN/tambrin and
// SCOTT/tiger, and helpers that run statements through a Cursor.
#pragma once

#include "ora_cursor.h"
#include "ora_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvora::test {

using Rows = std::vector<std::vector<std::string>>;

// Rendered text of NULL in Rows.
inline const std::string kNull = "<null>";

class OraFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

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
    std::unique_ptr<Session> m_session;
};

} // namespace kvora::test
