// Small RAII helpers over the SQLite C API used inside the stand-in.
#pragma once

#include "ora_files_p.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace kvora {

class SqlStatement
{
public:
    SqlStatement(sqlite3* db, std::string_view sql)
    {
        m_rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr);
    }
    ~SqlStatement() { sqlite3_finalize(m_stmt); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool Ok() const { return m_rc == SQLITE_OK && m_stmt; }
    sqlite3_stmt* get() const { return m_stmt; }

    SqlStatement& Bind(int index, std::string_view text)
    {
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlStatement& Bind(int index, long long value)
    {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    SqlStatement& BindBlob(int index, std::string_view bytes)
    {
        sqlite3_bind_blob(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlStatement& BindNull(int index)
    {
        sqlite3_bind_null(m_stmt, index);
        return *this;
    }
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : m_rc; }
    bool Row() { return Step() == SQLITE_ROW; }
    // Runs to the end; true on SQLITE_DONE.
    bool Run()
    {
        int rc;
        while ((rc = Step()) == SQLITE_ROW) {
        }
        return rc == SQLITE_DONE;
    }
    std::string Text(int col) const
    {
        const unsigned char* p = sqlite3_column_text(m_stmt, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, col))) : std::string();
    }
    std::string Blob(int col) const
    {
        const void* p = sqlite3_column_blob(m_stmt, col);
        return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, col))) : std::string();
    }
    long long Int(int col) const { return sqlite3_column_int64(m_stmt, col); }
    bool IsNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

// Runs statements without results; on failure fills `error` with SQLite's
// message.
inline bool ExecSql(sqlite3* db, const char* sql, std::string* error = nullptr)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error)
        *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Statement and savepoint journals stay in memory: spilled to a file, every
// later savepoint would write its pages there once more.  This is a process
// setting that SQLite takes only before it starts, so it is tried before the
// stand-in's first open; false when SQLite had started already.
inline bool StatementJournalsInMemory()
{
    static const bool inMemory = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1) == SQLITE_OK;
    return inMemory;
}

// SQLite's count of the memory it holds is read by nothing here, and while
// it is kept every allocation and release takes a process-wide lock: off,
// a process setting too, tried before the first open.
inline bool MemoryUncounted()
{
    static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    return uncounted;
}

// Opens a database of the stand-in, its files through the recording VFS.
inline int OpenSqlite(const std::string& path, sqlite3** db, int flags)
{
    StatementJournalsInMemory();
    MemoryUncounted();
    return sqlite3_open_v2(path.c_str(), db, flags, RecordingVfsName());
}

} // namespace kvora
