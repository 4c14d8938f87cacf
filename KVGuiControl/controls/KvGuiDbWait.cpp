// The Progress window of the database waits outside any progress window.
#include "KvGuiDbWait.h"

#include "KvGuiProgressDlg.h"
#include "kvwait.h"

#include <QCoreApplication>

namespace {

// A waiting statement calls at least every kvora::kWaitPollMs: a longer
// pause is the end of its wait.
constexpr int kWaitEndedMs = 5 * kvora::kWaitPollMs;

} // namespace

CKvGuiDbWait::CKvGuiDbWait()
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(kWaitEndedMs);
    QObject::connect(&m_idle, &QTimer::timeout, [this] { End(); });
    m_previous = kvora::SetLockWaitFallback([this] { return Poll(); });
}

CKvGuiDbWait::~CKvGuiDbWait()
{
    kvora::SetLockWaitFallback(std::move(m_previous));
    End();
}

bool CKvGuiDbWait::Poll()
{
    if (!m_pWindow) {
        m_pWindow = std::make_unique<CKvGuiProgressDlg>(0);
        m_pWindow->SetStatus("Waiting for the database: another program holds it locked.");
        m_pWindow->CreateWithoutWaits(nullptr);
    }
    m_idle.start();
    QCoreApplication::processEvents();
    return m_pWindow && m_pWindow->CheckCancelButton() != 0;
}

void CKvGuiDbWait::End()
{
    m_idle.stop();
    if (m_pWindow && m_pWindow->IsWindow())
        m_pWindow->DestroyWindow();
    m_pWindow.reset();
}
