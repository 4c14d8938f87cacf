// CKvRepWorker: the database thread of one report window.  It runs with the
// window's logon (CKvDbThreadLogon), so every connection made on it logs on
// as the window's request says, and hands its message boxes to the
// application's thread.  Jobs run one after another in the order given.
#pragma once

#include <QSemaphore>
#include <QThread>

#include <functional>
#include <mutex>
#include <string>

class QObject;

class CKvRepWorker : public QThread
{
public:
    CKvRepWorker(std::string user, std::string password, std::string service);
    // Stops the thread after the jobs given so far.
    ~CKvRepWorker() override;

    // Runs `job` on the thread and returns when it is done.  The calling
    // (application) thread meanwhile handles every event but the user's
    // input to its windows, which waits (CKvGuiDbWait), so the job's message
    // boxes, the window's repaints and the Progress window of a lock the job
    // waits for go on; at once on the calling thread when that is the
    // worker itself.
    void Run(const std::function<void()>& job);

protected:
    void run() override;

private:
    void StartOnce();

    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strService;
    std::once_flag m_started;
    QSemaphore m_ready;
    QObject* m_pContext = nullptr; // lives on the thread, between start and end
};

// The route of a worker's message boxes: shown by the application's thread,
// which the worker waits for.
int KvShowMessageOnApplicationThread(const std::string& text, const std::string& caption, unsigned type);
