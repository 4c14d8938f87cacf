// The base of the map-layer queries: shared connection, run and release,
// dataset refresh, SQL trace files and the database error box.
#include "MapLayerQuery.h"

#include "KvUtRegistry.h"
#include "RapidBar.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

std::string OraText(const kvora::Error& e)
{
    return e.text.empty() ? "ORA-" + std::to_string(e.code) : e.text;
}

// The exception the engine would throw: code 6, the Oracle text and, for a
// statement, a line end and the statement.
[[noreturn]] void ThrowDb(const std::string& message, const char* file, int line)
{
    throw CKvException(KV_EXC_DB_ERROR, file, line, message);
}

struct LayerFamily
{
    CKvMapLayerConnection connection;
    bool connected = false;
};

// Kept until the process ends: the window's objects outlive every static
// the database layer needs at exit.
LayerFamily& Family()
{
    static LayerFamily* family = new LayerFamily;
    return *family;
}

} // namespace

// ---- the connection ---------------------------------------------------------

CKvMapLayerConnection::CKvMapLayerConnection() = default;
CKvMapLayerConnection::~CKvMapLayerConnection() = default;

void CKvMapLayerConnection::Connect(const std::string& user, const std::string& password, const std::string& service)
{
    Disconnect();
    kvora::Error error;
    m_session = kvora::Session::Logon(user, password, service, error);
    if (!m_session) {
        m_lastError = error.code;
        ThrowDb(OraText(error), __FILE__, __LINE__);
    }
    m_lastError = 0;
}

bool CKvMapLayerConnection::IsConnected() const
{
    return m_session != nullptr;
}

void CKvMapLayerConnection::Disconnect()
{
    FreeData();
    if (m_session) {
        kvora::Error ignored;
        m_session->Rollback(ignored);
    }
    m_session.reset();
}

int CKvMapLayerConnection::Select(const std::string& sql, const MapBinds& binds)
{
    FreeData();
    if (!m_session) {
        m_lastError = 3114;
        ThrowDb(OraText(kvora::MakeError(3114)) + "\n" + sql, __FILE__, __LINE__);
    }
    try {
        kvora::Cursor cursor(*m_session);
        cursor.Parse(sql);
        for (std::size_t i = 0; i < binds.size(); ++i) {
            const int position = static_cast<int>(i) + 1;
            if (position > cursor.BindCount())
                break;
            if (const double* d = std::get_if<double>(&binds[i]))
                cursor.BindDouble(position, *d);
            else if (const long long* n = std::get_if<long long>(&binds[i]))
                cursor.BindInteger(position, *n);
            else
                cursor.BindText(position, std::get<std::string>(binds[i]));
        }
        cursor.Execute();
        m_cols = cursor.ColumnCount();
        std::string cell;
        while (cursor.Fetch()) {
            std::vector<std::string> row(static_cast<std::size_t>(m_cols));
            for (int c = 0; c < m_cols; ++c) {
                if (cursor.RenderText(c, cell))
                    row[static_cast<std::size_t>(c)] = cell;
            }
            m_rows.push_back(std::move(row));
        }
    } catch (const kvora::OraException& e) {
        FreeData();
        m_lastError = e.error().code;
        ThrowDb(OraText(e.error()) + "\n" + sql, __FILE__, __LINE__);
    }
    m_lastError = 0;
    return NumberOfRows();
}

const char* CKvMapLayerConnection::GetItem(int row, int col) const
{
    if (row < 0 || row >= NumberOfRows() || col < 0 || col >= m_cols)
        throw CKvException(KV_EXC_OUT_OF_BOUNDS, __FILE__, __LINE__, "");
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].c_str();
}

double CKvMapLayerConnection::GetNumber(int row, int col) const
{
    return std::strtod(GetItem(row, col), nullptr);
}

void CKvMapLayerConnection::FreeData()
{
    m_rows.clear();
    m_cols = 0;
}

// ---- the base class ------------------------------------------------------------

CKvMapLayerQuery::CKvMapLayerQuery() = default;

CKvMapLayerQuery::~CKvMapLayerQuery()
{
    // The family's connection ends with the first object destroyed (the
    // module's unload).
    S_Disconnect();
}

CKvMapLayerConnection& CKvMapLayerQuery::S_Connection()
{
    return Family().connection;
}

bool CKvMapLayerQuery::S_IsConnected()
{
    return Family().connected;
}

void CKvMapLayerQuery::S_Disconnect()
{
    LayerFamily& f = Family();
    if (f.connection.IsConnected())
        f.connection.Disconnect();
    f.connected = false;
}

bool CKvMapLayerQuery::S_Connect()
{
    LayerFamily& f = Family();
    f.connected = f.connection.IsConnected();
    if (!f.connected) {
        try {
            f.connection.Connect(grpGetUser(), grpGetPassword(), grpGetDatabase());
            f.connected = f.connection.IsConnected();
        } catch (const CKvException& e) {
            const std::string text =
                std::string(grpGetUser()) + "@" + grpGetDatabase() + "\n" + e.GetErrorMessage(true, true);
            KvShowMessage(text.c_str(), "Warning", KV_MB_OKCANCEL | KV_MB_ICONWARNING);
        }
    }
    return f.connection.IsConnected();
}

bool CKvMapLayerQuery::V_Query()
{
    if (!S_IsConnected())
        return false;
    V_Select(m_strSql, m_binds);
    return true;
}

int CKvMapLayerQuery::V_Select(const std::string& sql, const MapBinds& binds)
{
    m_nRows = 0;
    m_nColumns = 0;
    CKvMapLayerConnection& c = S_Connection();
    try {
        c.Select(sql, binds);
        m_nRows = c.NumberOfRows();
        m_nColumns = c.NumberOfCols();
    } catch (const CKvException& e) {
        ShowDbError(e);
        return 0;
    }
    return m_nRows;
}

bool CKvMapLayerQuery::Run()
{
    S_Connect();
    if (!S_IsConnected())
        return false;
    V_Query();
    m_bQueried = true;
    return true;
}

void CKvMapLayerQuery::Release()
{
    m_bQueried = false;
    grpClearDisplayList(m_nList);
    V_Release();
}

bool CKvMapLayerQuery::RefreshDatasets()
{
    const int n = mapgfx::GuiGetSelectedCount(m_nLayerCode);
    if (n < 1)
        return false;
    bool changed = n != static_cast<int>(m_datasetNames.size());
    for (int i = 0; !changed && i < n; ++i)
        changed = m_datasetNames[static_cast<std::size_t>(i)] != GuiGetDatasetStr(m_nLayerCode, i);
    if (changed) {
        m_datasetNames.clear();
        for (int i = 0; i < n; ++i)
            m_datasetNames.emplace_back(GuiGetDatasetStr(m_nLayerCode, i));
    }
    if (!m_datasetNames.empty()) {
        m_datasetColors.resize(m_datasetNames.size(), 0);
        for (std::size_t i = 0; i < m_datasetNames.size(); ++i)
            m_datasetColors[i] = mapgfx::GuiGetLayerColor(m_nLayerCode, static_cast<int>(i));
    }
    return changed;
}

std::string grpLayerTraceText(const std::string& sql, const MapBinds& binds)
{
    std::string text = sql;
    // The map bounds and other values are bound, not part of the text: the
    // trace lists them so that the statement can be run again by hand.
    for (std::size_t i = 0; i < binds.size(); ++i) {
        char value[64];
        if (const double* d = std::get_if<double>(&binds[i]))
            std::snprintf(value, sizeof value, "%.17g", *d);
        else if (const long long* n = std::get_if<long long>(&binds[i]))
            std::snprintf(value, sizeof value, "%lld", *n);
        text += "\n-- :c" + std::to_string(i + 1) + " = " +
                (std::holds_alternative<std::string>(binds[i]) ? "'" + std::get<std::string>(binds[i]) + "'"
                                                               : std::string(value));
    }
    return text;
}

bool CKvMapLayerQuery::WriteSqlFile(const std::string& sql)
{
    char folder[4096] = "";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder) != 0 || !folder[0]) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), "Warning", KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
    const std::string output = kvfs::NativePath(kvfs::JoinPath(folder, "Output"));
    const std::string path = kvfs::NativePath(kvfs::JoinPath(output, m_strName + ".sql"));
    // The folder is not created; the file goes in through a temporary.
    if (folder[0] == '\0' || !kvfs::IsFolder(output) ||
        !kvfs::WriteFileAtomic(path, grpLayerTraceText(sql, m_binds))) {
        const std::string text = " Unable to Create " + path;
        KvShowMessage(text.c_str(), "Warning", KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
    return true;
}

void CKvMapLayerQuery::ShowDbError(const CKvException& e)
{
    // One box per object while the module is loaded, as every loader
    // reports its database error once.
    if (m_bErrorShown)
        return;
    m_bErrorShown = true;
    std::string text = "DATABASE for ";
    if (m_nLayerCode == 26)
        text += "3D Survey \r\nnot available.\r\n";
    else if (m_nLayerCode >= 28 && m_nLayerCode <= 33)
        text += "ZizuzUrev \r\nnot available.\r\n";
    else
        text += m_strName + "\r\n";
    text += "Please contact Korvane Inc.";
    // The Oracle message is shown too, so that a real error is not hidden.
    text += "\r\n\r\n" + e.GetErrorMessage(true, true);
    KvShowMessage(text.c_str(), "Warning", KV_MB_OKCANCEL | KV_MB_ICONWARNING);
}

void CKvMapLayerQuery::ShowMessage(const char* text)
{
    if (m_bShowMessages)
        KvShowMessage(text ? text : "", "Warning", KV_MB_OK | KV_MB_ICONWARNING);
}

bool CKvMapLayerQuery::IsSame(double a, double b, double tolerance)
{
    return std::fabs(b - a) <= tolerance;
}
