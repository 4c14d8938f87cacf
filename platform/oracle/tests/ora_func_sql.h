// Test helper: an in-memory SQLite connection with the Oracle functions
// registered, and a one-line rendering of an expression's value so that
// tables of cases can state the expected type and value together:
//   "NULL", "INT:12", "REAL:3.5" (printf %.15g), "TEXT:abc",
//   "ERR:ORA-01722: invalid number".
#pragma once

#include "ora_functions.h"
#include "ora_values.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace kvora::test {

class OraSql
{
public:
    OraSql()
    {
        sqlite3_open(":memory:", &m_db);
        m_rc = RegisterOracleFunctions(m_db);
    }
    ~OraSql() { sqlite3_close(m_db); }
    OraSql(const OraSql&) = delete;
    OraSql& operator=(const OraSql&) = delete;

    sqlite3* Db() const { return m_db; }
    int RegisterResult() const { return m_rc; }

    // The first column of the first row of "SELECT <expr>".
    std::string Eval(const std::string& expr) { return Query("SELECT " + expr); }

    // The first column of the first row of `sql`, rendered as above.
    std::string Query(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return std::string("PREPARE:") + sqlite3_errmsg(m_db);
        std::string out;
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            out = Render(st, 0);
        else if (rc == SQLITE_DONE)
            out = "NO ROW";
        else
            out = std::string("ERR:") + sqlite3_errmsg(m_db);
        sqlite3_finalize(st);
        return out;
    }

    // Every row's first column, joined by "|".
    std::string Column(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return std::string("PREPARE:") + sqlite3_errmsg(m_db);
        std::string out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (!out.empty())
                out += "|";
            out += Render(st, 0);
        }
        if (rc != SQLITE_DONE)
            out += std::string("|ERR:") + sqlite3_errmsg(m_db);
        sqlite3_finalize(st);
        return out;
    }

    bool Exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    static std::string Render(sqlite3_stmt* st, int col)
    {
        switch (sqlite3_column_type(st, col)) {
        case SQLITE_NULL: return "NULL";
        case SQLITE_INTEGER: return "INT:" + std::to_string(sqlite3_column_int64(st, col));
        case SQLITE_FLOAT: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "REAL:%.15g", sqlite3_column_double(st, col));
            return buf;
        }
        default:
            return std::string("TEXT:") + reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        }
    }

    sqlite3* m_db = nullptr;
    int m_rc = 0;
};

struct Case
{
    const char* expr;
    const char* expected;
};

// Runs every case of a table and reports each mismatch with its expression.
inline void ExpectCases(OraSql& sql, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(sql.Eval(c.expr), c.expected) << "SELECT " << c.expr;
}

// A fixed clock for SYSDATE and the defaults of TO_DATE: 2026-05-17 10:20:30.
inline OracleDate FixedNow() { return OracleDate{2026, 5, 17, 10, 20, 30}; }

class FixedClock
{
public:
    FixedClock() { SetOracleClock(FixedNow); }
    ~FixedClock() { SetOracleClock(nullptr); }
};

} // namespace kvora::test
