// CKvDbAbsDataMgr: connection, statements and the result table.  The
// interactive logon is in KvDbAbsDataMgrLogon.cpp.
#include "KvDbAbsDataMgr.h"

#include "KvDbStep_p.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvOciConnection.h"
#include "kvmsgbox.h"
#include "kvwait.h"
#include "ora_ident.h"

#include <atomic>
#include <mutex>

std::string CKvDbAbsDataMgr::m_strLoginUID;
std::string CKvDbAbsDataMgr::m_strLoginPWD;
std::string CKvDbAbsDataMgr::m_strLoginSVR;
bool CKvDbAbsDataMgr::m_bDB11g = false;

namespace {

// What a statement without a logged-on connection reports.
constexpr int kNotConnected = 3114;

} // namespace

CKvDbAbsDataMgr::CKvDbAbsDataMgr(enuConnectType type)
    : m_eConnectType(type)
{
}

CKvDbAbsDataMgr::CKvDbAbsDataMgr(int type)
    : m_eConnectType(static_cast<enuConnectType>(type))
{
}

namespace {

// the refusal CatchException said last, until a logon or a query succeeds
std::mutex g_refusalMutex;
std::string g_lastRefusal;
std::atomic<bool> g_refusalSaid{false};
std::atomic<long> g_refusals{0};

void ForgetRefusal()
{
    if (!g_refusalSaid.load(std::memory_order_relaxed))
        return;
    std::lock_guard<std::mutex> lock(g_refusalMutex);
    g_lastRefusal.clear();
    g_refusalSaid = false;
}

} // namespace

CKvDbAbsDataMgr::~CKvDbAbsDataMgr()
{
    if (m_pConnection && m_bDataHeld)
        m_pConnection->FreeResult(m_Result);
    m_pConnection.reset();
}

void CKvDbAbsDataMgr::Log(const std::string& text) const
{
    if (m_bLog)
        CKvLog::Output(text, KVLOG_SQL, false);
}

int CKvDbAbsDataMgr::Connect()
{
    return ConnectAs(CKvDbInfo::GetUsername(), CKvDbInfo::GetPassword(), CKvDbInfo::GetConnectType());
}

int CKvDbAbsDataMgr::ConnectAs(const std::string& user, const std::string& password, const std::string& service)
{
    FreeData();
    m_pConnection.reset();
    m_strConnectedUser = user;
    m_strConnectedService = service;
    RefuseInStep("CONNECT " + user + " TO " + service, "");
    m_pConnection = std::make_unique<CKvOciConnection>(user, password, service);
    Log("CONNECT " + user + " TO " + service);
    // a login the dialog took is saved only once it logged on
    if (m_pConnection->Logon()) {
        CKvMisc::S_LogonSucceeded(user, password, service);
        ForgetRefusal();
        return 1;
    }
    CKvMisc::S_LogonFailed(user, password, service);
    ThrowFailure(m_pConnection->GetErrorText(), "", __FILE__, __LINE__);
}

bool CKvDbAbsDataMgr::IsConnected() const
{
    return m_pConnection && m_pConnection->IsConnected();
}

void CKvDbAbsDataMgr::Disconnect()
{
    Log("DISCONNECT " + m_strConnectedUser + " FROM " + m_strConnectedService);
    if (m_pConnection)
        m_pConnection->Logoff();
}

void CKvDbAbsDataMgr::ThrowStatementError(const std::string& sql, const char* file, int line)
{
    ThrowFailure(IsConnected() ? std::string(m_pConnection->GetErrorText())
                               : CKvOciSession::OracleMessage(kNotConnected),
                 sql, file, line);
}

void CKvDbAbsDataMgr::ThrowFailure(const std::string& oracle, const std::string& sql, const char* file, int line)
{
    // a refusal of the database's files ends the step under way
    kvdbengine::StepMet(oracle);
    const std::string message = sql.empty() ? oracle : oracle + "\n" + sql;
    Log(message);
    throw CKvException(KV_EXC_DB_ERROR, file, line, message);
}

void CKvDbAbsDataMgr::RefuseInStep(const std::string& what, const std::string& sql)
{
    const std::string refusal = kvdbengine::StepRefusal();
    if (refusal.empty())
        return;
    Log("Not run, the step met a refusal of the database before it: " + what);
    throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__, sql.empty() ? refusal : refusal + "\n" + sql);
}

int CKvDbAbsDataMgr::Select(const std::string& sql)
{
    if (m_bDataHeld)
        FreeData();
    RefuseInStep(sql, sql);
    Log(sql);
    if (!IsConnected())
        ThrowStatementError(sql, __FILE__, __LINE__);
    const int rows = m_pConnection->Select(m_Result, sql);
    if (rows < 0)
        ThrowStatementError(sql, __FILE__, __LINE__);
    ForgetRefusal();
    m_bDataHeld = true;
    return rows;
}

const char* CKvDbAbsDataMgr::GetItem(int row, int col) const
{
    if (row < 0 || row >= NumberOfRows() || col < 0 || col >= NumberOfCols())
        throw CKvException(KV_EXC_OUT_OF_BOUNDS, __FILE__, __LINE__, "");
    return m_Result.Cell(row, col);
}

int CKvDbAbsDataMgr::NumberOfRows() const
{
    return m_Result.m_nRows;
}

int CKvDbAbsDataMgr::NumberOfCols() const
{
    return m_Result.m_nCols;
}

void CKvDbAbsDataMgr::FreeData()
{
    if (m_pConnection)
        m_pConnection->FreeResult(m_Result);
    m_bDataHeld = false;
}

int CKvDbAbsDataMgr::RunModifying(const std::string& sql)
{
    RefuseInStep(sql, sql);
    Log(sql);
    if (!IsConnected())
        ThrowStatementError(sql, __FILE__, __LINE__);
    const int rows = m_pConnection->Execute(sql);
    if (rows < 0) {
        const std::string oracle = m_pConnection->GetErrorText();
        m_pConnection->Rollback();
        ThrowFailure(oracle, sql, __FILE__, __LINE__);
    }
    CommitModification(sql);
    return rows;
}

void CKvDbAbsDataMgr::CommitModification(const std::string& sql)
{
    if (m_bHoldCommit)
        return;
    // a commit that fails leaves nothing done: report it like the statement
    if (m_pConnection->Commit() != 0) {
        const std::string oracle = m_pConnection->GetErrorText();
        m_pConnection->Rollback();
        ThrowFailure(oracle, sql, __FILE__, __LINE__);
    }
}

int CKvDbAbsDataMgr::InsertRows(const std::string& sql, const std::vector<std::vector<std::string>>& rows)
{
    RefuseInStep(sql, sql);
    Log(sql + " (" + std::to_string(rows.size()) + " rows)");
    if (!IsConnected())
        ThrowStatementError(sql, __FILE__, __LINE__);
    const int done = m_pConnection->ExecuteRows(sql, rows);
    if (done < 0) {
        const std::string oracle = m_pConnection->GetErrorText();
        m_pConnection->Rollback();
        ThrowFailure(oracle, sql, __FILE__, __LINE__);
    }
    CommitModification(sql);
    return done;
}

int CKvDbAbsDataMgr::Insert(const std::string& sql)
{
    return RunModifying(sql);
}

int CKvDbAbsDataMgr::Update(const std::string& sql)
{
    return RunModifying(sql);
}

int CKvDbAbsDataMgr::Delete(const std::string& sql)
{
    return RunModifying(sql);
}

void CKvDbAbsDataMgr::BeginTransaction()
{
    m_bHoldCommit = true;
}

bool CKvDbAbsDataMgr::EndTransaction(bool commit)
{
    m_bHoldCommit = false;
    if (!IsConnected())
        return false;
    if (commit) {
        if (m_pConnection->Commit() == 0)
            return true;
        Log(m_pConnection->GetErrorText());
        m_pConnection->Rollback();
        return false;
    }
    return m_pConnection->Rollback() == 0;
}

bool CKvDbAbsDataMgr::RunAndCommit(const std::string& sql)
{
    RefuseInStep(sql, sql);
    if (!m_pConnection)
        ThrowStatementError(sql, __FILE__, __LINE__);
    if (!m_pConnection->ExecuteAndCommit(sql))
        ThrowFailure(m_pConnection->GetErrorText(), sql, __FILE__, __LINE__);
    return true;
}

bool CKvDbAbsDataMgr::ExecuteDDL(std::string sql)
{
    return RunAndCommit(sql);
}

bool CKvDbAbsDataMgr::ExecuteDML(std::string sql)
{
    return RunAndCommit(sql);
}

bool CKvDbAbsDataMgr::IsObjectExist(std::string name)
{
    FreeData();
    if (!IsConnected() || !kvdbengine::StepRefusal().empty())
        return false;
    const std::string sql = "select object_name from user_objects where object_name = " + kvora::QuoteLiteral(name);
    if (m_pConnection->Select(m_Result, sql) < 0)
        return false;
    m_bDataHeld = true;
    return m_Result.m_nRows > 0;
}

void CKvDbAbsDataMgr::Set11gDB(bool flag)
{
    m_bDB11g = flag;
    CKvDbInfo info;
    info.Set11gDB(flag);
}

int CKvDbAbsDataMgr::SetLog(bool on)
{
    m_bLog = on;
    return m_bLog ? 1 : 0;
}

const CKvDbInfo& CKvDbAbsDataMgr::GetDbInfo() const
{
    static const CKvDbInfo info;
    return info;
}

void CKvDbAbsDataMgr::SetDbInfo(CKvDbInfo&)
{
}

long CKvDbAbsDataMgr::S_RefusalCount()
{
    return g_refusals.load();
}

long CKvDbAbsDataMgr::S_CancelCount()
{
    // the waits' own count: a Cancel is the wait handler's answer
    return static_cast<long>(kvora::CancelledWaits());
}

bool CKvDbAbsDataMgr::S_IsRefusal(const std::string& message)
{
    return !kvdbengine::RefusalLine(message).empty();
}

std::string kvdbengine::RefusalLine(const std::string& message)
{
    // the code and the rest of its line
    const auto line = [&message](size_t at) { return message.substr(at, message.find_first_of("\r\n", at) - at); };
    // the stand-in's words for the files of a database the system refused
    for (const char* code : {"ORA-01114", "ORA-01115", "ORA-01116", "ORA-00372", "ORA-01653", "ORA-03113",
                             "ORA-00054", "ORA-01578"})
        if (const size_t at = message.find(code); at != std::string::npos)
            return line(at);
    const size_t at = message.find("ORA-12154");
    return at != std::string::npos && message.find("cannot be read") != std::string::npos ? line(at) : std::string();
}

// Silent for what a look-up may meet (a missing table of an optional one,
// say); a refusal of the database's files is said: once in the step under
// way (its notices decide), outside a step once until a logon succeeds
// again.
void CKvDbAbsDataMgr::CatchException(std::string message)
{
    if (CKvException::S_IsCancel(message))
        return;
    if (!S_IsRefusal(message))
        return;
    ++g_refusals;
    // the thrower's source place is for the log
    if (const size_t at = message.find(" File:"); at != std::string::npos)
        message.resize(at);
    // in a step the step's rule stands for the once-until-a-logon one
    if (!kvdbengine::InStep()) {
        std::lock_guard<std::mutex> lock(g_refusalMutex);
        if (message == g_lastRefusal)
            return;
        g_lastRefusal = message;
        g_refusalSaid = true;
    }
    kvdbengine::ShowRefusal(message);
}

void CKvDbAbsDataMgr::PostProgressMessage()
{
}
