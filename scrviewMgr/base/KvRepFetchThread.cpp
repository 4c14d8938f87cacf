// A report's fetch on a worker thread.
#include "KvRepFetchThread.h"

#include "KvLog.h"

#include <exception>

CKvRepFetchThread::CKvRepFetchThread(CKvRepDb* report, std::optional<std::string> clause, QObject* parent)
    : QThread(parent)
    , m_pReport(report)
    , m_clause(std::move(clause))
{
}

CKvRepFetchThread::~CKvRepFetchThread()
{
    wait();
    CKvRepDb::FreeRecords(m_pRecords, m_nCount);
}

void** CKvRepFetchThread::TakeRecords()
{
    void** records = m_pRecords;
    m_pRecords = nullptr;
    return records;
}

void CKvRepFetchThread::run()
{
    // OraGetData reports what it expects itself; anything else would end the
    // process from this thread, so it ends only the fetch.
    try {
        m_pRecords = m_clause ? m_pReport->OraGetData(*m_clause) : m_pReport->OraGetData();
        m_nCount = m_pRecords ? m_pReport->GetNumItems() : 0;
    } catch (const std::exception& e) {
        m_strFailure = e.what();
    } catch (...) {
        m_strFailure = "unknown failure";
    }
    if (!m_strFailure.empty())
        CKvLog::Output("Report " + m_pReport->GetKey() + ": fetch ended: " + m_strFailure, KVLOG_SYSTEM);
}
