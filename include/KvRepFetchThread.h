// CKvRepFetchThread: runs one report's fetch (CKvRepDb::OraGetData) on a
// worker thread, so that the report window stays responsive; the window
// gives the report its sink first and takes the records when the thread's
// finished() signal arrives on its own thread.
#pragma once

#include "KvRepDb.h"

#include <QThread>

#include <optional>
#include <string>

class CKvRepFetchThread : public QThread
{
public:
    // `clause`: OraGetData(clause) instead of OraGetData().  The report is
    // not owned and must not be used elsewhere until the thread finished.
    explicit CKvRepFetchThread(CKvRepDb* report, std::optional<std::string> clause = std::nullopt,
                               QObject* parent = nullptr);
    ~CKvRepFetchThread() override;

    // After finished(): the records and their number, handed over once
    // (TakeRecords gives null afterwards); records not taken are freed with
    // the thread.
    void** TakeRecords();
    int Count() const { return m_nCount; }
    // What ended the fetch when something escaped it ("" otherwise).
    const std::string& Failure() const { return m_strFailure; }

protected:
    void run() override;

private:
    CKvRepDb* m_pReport;
    std::optional<std::string> m_clause;
    void** m_pRecords = nullptr;
    int m_nCount = 0;
    std::string m_strFailure;
};
