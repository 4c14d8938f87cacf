// The database thread of a report window.
#include "KvRepWorker.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvGuiDbWait.h"
#include "KvLog.h"
#include "kvmessagebox.h"
#include "kvwait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>

#include <exception>
#include <optional>

int KvShowMessageOnApplicationThread(const std::string& text, const std::string& caption, unsigned type)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return kvui::DefaultAnswer(type);
    int answer = kvui::DefaultAnswer(type);
    // the hook itself: KvShowMessage on the worker has journalled the box
    QMetaObject::invokeMethod(
        app, [&] { answer = KvMessageBoxHook(text.c_str(), caption.c_str(), type); }, Qt::BlockingQueuedConnection);
    return answer;
}

CKvRepWorker::CKvRepWorker(std::string user, std::string password, std::string service)
    : m_strUser(std::move(user))
    , m_strPassword(std::move(password))
    , m_strService(std::move(service))
{
}

CKvRepWorker::~CKvRepWorker()
{
    if (isRunning()) {
        quit();
        wait();
    }
}

void CKvRepWorker::StartOnce()
{
    std::call_once(m_started, [this] {
        start();
        m_ready.acquire();
    });
}

void CKvRepWorker::run()
{
    CKvDbThreadLogon logon(m_strUser, m_strPassword, m_strService);
    const kvui::MessageRoute previous = kvui::SetThreadMessageRoute(KvShowMessageOnApplicationThread);
    // a lock wait of a job shows the application's Progress window
    kvora::SetLockWaitFallback(CKvGuiDbWait::PollOfAnotherThread);
    QObject context;
    m_pContext = &context;
    m_ready.release();
    exec();
    m_pContext = nullptr;
    kvui::SetThreadMessageRoute(previous);
}

void CKvRepWorker::Run(const std::function<void()>& job)
{
    auto guarded = [&job] {
        try {
            job();
        } catch (const CKvException& e) {
            // the user's Cancel of the job's wait is no failure
            const std::string message = e.GetErrorMessage(false, false);
            CKvLog::Output(e.IsCancel() ? kvui::CancelledLine("Report window: " + message)
                                        : "Report window: a database job ended: " + message,
                           KVLOG_SYSTEM);
        } catch (const std::exception& e) {
            CKvLog::Output(std::string("Report window: a database job ended: ") + e.what(), KVLOG_SYSTEM);
        } catch (...) {
            CKvLog::Output("Report window: a database job ended by an unknown failure", KVLOG_SYSTEM);
        }
    };
    if (QThread::currentThread() == this) {
        guarded();
        return;
    }
    StartOnce();
    bool done = false;
    QEventLoop loop;
    // the job is part of the caller's step, which waits for it
    CKvDbAbsDataMgr::Step* step = CKvDbAbsDataMgr::Step::S_Current();
    QMetaObject::invokeMethod(
        m_pContext,
        [&] {
            {
                std::optional<CKvDbAbsDataMgr::Step> part;
                if (step)
                    part.emplace(*step);
                guarded();
            }
            QMetaObject::invokeMethod(
                &loop,
                [&] {
                    done = true;
                    loop.quit();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    while (!done)
        CKvGuiDbWait::RunWhileAnotherThreadWorks(loop);
}
