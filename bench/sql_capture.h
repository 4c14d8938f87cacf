// The statements a piece of work runs, read back from the SQL entries of the
// log: the work runs once with only SQL logged to a log file of its own;
// a statement may run over several lines (a clause holding line feeds): a
// line that opens no other log entry continues the statement before it.
#pragma once

#include "KvLog.h"
#include "KvLogFile.h"
#include "kvfs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace sqlcapture {

inline bool StartsWith(const std::string& line, const char* head)
{
    return line.rfind(head, 0) == 0;
}

inline bool StartsStatement(const std::string& line)
{
    return StartsWith(line, "SELECT") || StartsWith(line, "select") || StartsWith(line, " SELECT") ||
           StartsWith(line, " select");
}

// The other entries of the SQL log: statements, logons, milestones, errors.
inline bool StartsEntry(const std::string& line)
{
    for (const char* head : {"INSERT", "insert", "DELETE", "delete", "CONNECT", "DISCONNECT", "Begin ", "Finish ",
                             "ORA-", "(", "write", "read"})
        if (StartsWith(line, head))
            return true;
    return false;
}

// Runs `work` with the SQL entries logged to a file named by `prefix`; the
// queries it ran, in order.  The log level is 0 afterwards.
inline std::vector<std::string> Capture(const char* prefix, const std::function<void()>& work)
{
    std::vector<std::string> statements;
    CKvLogFile file(prefix);
    CKvLog::SetLogLevel(10); // statements only
    work();
    CKvLog::SetLogLevel(0);
    CKvLog::AttachLogFile(nullptr);
    std::ifstream in(kvfs::NativePath(file.GetFileName()));
    std::string line;
    bool open = false;
    while (std::getline(in, line)) {
        if (StartsStatement(line)) {
            statements.push_back(line);
            open = true;
        } else if (open && !StartsEntry(line)) {
            statements.back() += "\n" + line;
        } else {
            open = false;
        }
    }
    return statements;
}

// Runs statements (already in SQLite's dialect) on a connection, every value
// read as text and copied; the cells read.  A statement SQLite refuses goes
// to `fail` with its message.
inline std::size_t RunRawSqlite(sqlite3* db, const std::vector<std::string>& statements,
                                const std::function<void(const std::string&)>& fail)
{
    std::size_t cells = 0;
    for (const std::string& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            fail(std::string(sqlite3_errmsg(db)) + " in " + sql);
            continue;
        }
        std::vector<std::vector<std::string>> rows;
        const int cols = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            row.reserve(static_cast<std::size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        cells += rows.size() * static_cast<std::size_t>(cols);
        benchmark::DoNotOptimize(rows);
    }
    return cells;
}

} // namespace sqlcapture
