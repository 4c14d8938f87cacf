// The map-layer query family of the lease-map window: a base class with
// one shared database connection, the run and release protocol, the
// dataset list of a layer, the SQL trace file and the database error box.
// The kinds (outlines, 3-D surveys, well markers, pipelines, platforms,
// concessions) derive from it.  Everything runs on the window's thread.
#pragma once

#include "KvException.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kvora {
class Session;
}

// A value bound to a placeholder (:c1, :c2 ... by position).
using MapBind = std::variant<double, long long, std::string>;
using MapBinds = std::vector<MapBind>;

// The family's connection, in place of the engine's data manager, which
// takes no bound values: a select takes bound values and keeps its whole
// result as texts (NULL is ""), as the engine's data manager does.
// Failures throw CKvException (code 6) with the Oracle message; the Oracle
// error number of the last failure stays readable.
class CKvMapLayerConnection
{
public:
    CKvMapLayerConnection();
    ~CKvMapLayerConnection();
    CKvMapLayerConnection(const CKvMapLayerConnection&) = delete;
    CKvMapLayerConnection& operator=(const CKvMapLayerConnection&) = delete;

    void Connect(const std::string& user, const std::string& password, const std::string& service);
    bool IsConnected() const;
    void Disconnect();

    // Frees the held result, runs the query and keeps its rows; the row
    // count.  After a failure no rows are held.
    int Select(const std::string& sql, const MapBinds& binds = {});
    const char* GetItem(int row, int col) const;
    // The cell as a number (0 for an empty cell).
    double GetNumber(int row, int col) const;
    int NumberOfRows() const { return static_cast<int>(m_rows.size()); }
    int NumberOfCols() const { return m_cols; }
    void FreeData();
    // Positive Oracle error number of the last failure (942: no table).
    int LastErrorCode() const { return m_lastError; }

private:
    std::unique_ptr<kvora::Session> m_session;
    std::vector<std::vector<std::string>> m_rows;
    int m_cols = 0;
    int m_lastError = 0;
};

class CKvMapLayerQuery
{
public:
    CKvMapLayerQuery();
    virtual ~CKvMapLayerQuery();
    CKvMapLayerQuery(const CKvMapLayerQuery&) = delete;
    CKvMapLayerQuery& operator=(const CKvMapLayerQuery&) = delete;

    virtual bool V_Draw() { return true; }
    virtual bool V_Query();
    virtual bool V_Release() { return true; }
    // Runs `sql` with its bound values; the row count, 0 after an error
    // (shown by ShowDbError).
    virtual int V_Select(const std::string& sql, const MapBinds& binds = {});

    // Opens the shared connection with the window's logon when it is not
    // open; whether it is open.
    static bool S_Connect();
    static CKvMapLayerConnection& S_Connection();
    static bool S_IsConnected();
    // Closes the shared connection (the module's unload; tests).
    static void S_Disconnect();

    bool Run();
    void Release();
    bool RefreshDatasets();
    bool WriteSqlFile(const std::string& sql);
    void ShowDbError(const CKvException& e);
    void ShowMessage(const char* text);
    static bool IsSame(double a, double b, double tolerance);

    // Forgets that this object reported a database error (tests; a new
    // load of the module).
    void ResetErrorLatch() { m_bErrorShown = false; }

    int m_nColumns = 0;
    int m_nRows = 0;
    bool m_bQueried = false;
    bool m_bClearList = true;
    bool m_bShowMessages = true;
    std::string m_strSql;
    // Values of the SQL text's placeholders, in order.
    MapBinds m_binds;
    int m_nList = 0;
    int m_nLayerCode = 0;
    std::string m_strName;
    int m_nFirstPickId = 0;
    std::vector<std::string> m_datasetNames;
    std::vector<short> m_datasetColors;

private:
    bool m_bErrorShown = false;
};

// The trace text of a statement: the statement, then one comment line per
// bound value.
std::string grpLayerTraceText(const std::string& sql, const MapBinds& binds);
