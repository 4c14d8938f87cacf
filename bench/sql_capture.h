// The statements a piece of work runs, read back from the SQL entries of the
// log: the work runs once with only SQL logged to a log file of its own;
// a statement may run over several lines (a clause holding line feeds): a
// line that opens no other log entry continues the statement before it.
// Queries and the statements that change rows (the temporary id rows) are
// both kept, in order, so that running them again reads the same rows.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "kvfs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace sqlcapture {

inline bool StartsWith(const std::string& line, const char* head)
{
    return line.rfind(head, 0) == 0;
}

// The first word of a line, upper case, after leading blanks.
inline std::string FirstWord(const std::string& line)
{
    std::string word;
    std::size_t i = line.find_first_not_of(' ');
    for (; i != std::string::npos && i < line.size() && std::isalpha(static_cast<unsigned char>(line[i])); ++i)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
    return word;
}

inline bool IsQuery(const std::string& statement)
{
    return FirstWord(statement) == "SELECT";
}

inline bool StartsStatement(const std::string& line)
{
    const std::string word = FirstWord(line);
    return word == "SELECT" || word == "INSERT" || word == "DELETE" || word == "UPDATE";
}

// The other entries of the SQL log: logons, milestones, errors.
inline bool StartsEntry(const std::string& line)
{
    for (const char* head : {"CONNECT", "DISCONNECT", "Begin ", "Finish ", "ORA-", "(", "write", "read"})
        if (StartsWith(line, head))
            return true;
    return false;
}

// Runs `work` with the SQL entries alone logged to a file named by `prefix`
// (set through the log options, which the work may read again); the
// statements it ran, in order.  The options are as before afterwards and
// no log file is attached.  A statement that failed is logged after its
// error once more: that copy is not a statement of its own.
inline std::vector<std::string> Capture(const char* prefix, const std::function<void()>& work)
{
    std::vector<std::string> statements;
    std::string options;
    CKvLog::GetConfigParams(options);
    CKvLogFile file(prefix);
    CKvLog::SetConfigParams("10 0 500 90 1 REPLACE"); // statements only, to the file alone
    work();
    CKvLog::SetConfigParams(options);
    CKvLog::AttachLogFile(nullptr);
    std::ifstream in(kvfs::NativePath(file.GetFileName()));
    std::string line;
    bool open = false, afterError = false;
    while (std::getline(in, line)) {
        if (StartsStatement(line)) {
            if (afterError && !statements.empty() && StartsWith(statements.back(), line.c_str())) {
                open = false; // the failed statement's copy after its error
                continue;
            }
            statements.push_back(line);
            open = true;
            afterError = false;
        } else if (open && !StartsEntry(line)) {
            if (line != " ")
                statements.back() += "\n" + line;
        } else {
            afterError = StartsWith(line, "ORA-");
            open = false;
        }
    }
    // the entry separator (a line of one blank) ends a statement's last line
    for (std::string& sql : statements)
        while (!sql.empty() && (sql.back() == '\n'))
            sql.pop_back();
    return statements;
}

// Runs statements (already in SQLite's dialect) on a connection, every value
// of a query read as text and copied; the cells read and rows changed.  A
// statement SQLite refuses goes to `fail` with its message.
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
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<std::string> row;
            row.reserve(static_cast<std::size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            fail(std::string(sqlite3_errmsg(db)) + " in " + sql);
        sqlite3_finalize(stmt);
        cells += cols ? rows.size() * static_cast<std::size_t>(cols) : static_cast<std::size_t>(sqlite3_changes(db));
        benchmark::DoNotOptimize(rows);
    }
    return cells;
}

// The same statements in Oracle's dialect through the stand-in's access
// object on one connection (queries read cell by cell, the others run and
// committed as the data sets run them); the cells read and rows changed.
inline std::size_t RunThroughStandIn(CKvDbAbsDataMgr& mgr, const std::vector<std::string>& statements,
                                     const std::function<void(const std::string&)>& fail)
{
    std::size_t cells = 0;
    for (const std::string& sql : statements) {
        try {
            if (!IsQuery(sql)) {
                const std::string verb = FirstWord(sql);
                cells += static_cast<std::size_t>(verb == "INSERT"   ? mgr.Insert(sql)
                                                  : verb == "DELETE" ? mgr.Delete(sql)
                                                                     : mgr.Update(sql));
                continue;
            }
            const int rows = mgr.Select(sql);
            const int cols = mgr.NumberOfCols();
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    benchmark::DoNotOptimize(std::strlen(mgr.GetItem(r, c)));
            cells += static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
            mgr.FreeData();
        } catch (const CKvException& e) {
            fail(e.GetErrorMessage(true, true) + " in " + sql);
        }
    }
    return cells;
}

} // namespace sqlcapture
