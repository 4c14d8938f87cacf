// The Progress window of the database waits outside any progress window.
#include "KvGuiDbWait.h"

#include "KvGuiProgressDlg.h"
#include "kvwait.h"

#include <QCoreApplication>
#include <QWidget>

#include <vector>

namespace {

// A waiting statement calls at least every kvora::kWaitPollMs: a longer
// pause is the end of its wait.
constexpr int kWaitEndedMs = 5 * kvora::kWaitPollMs;

} // namespace

CKvGuiDbWait::CKvGuiDbWait()
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(kWaitEndedMs);
    QObject::connect(&m_idle, &QTimer::timeout, [this] { End(false); });
    m_previous = kvora::SetLockWaitFallback([this] { return Poll(); });
}

CKvGuiDbWait::~CKvGuiDbWait()
{
    kvora::SetLockWaitFallback(std::move(m_previous));
    End(true);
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

bool CKvGuiDbWait::HoldsOpenWindow(const CKvGuiProgressDlg& window)
{
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            return true;
    return false;
}

void CKvGuiDbWait::End(bool now)
{
    m_idle.stop();
    if (m_pWindow && m_pWindow->IsWindow())
        m_pWindow->DestroyWindow();
    if (m_pWindow)
        m_leaving.push_back(std::move(m_pWindow));
    // a box that the failed statement's caller shows over the window is its
    // child, running in the wait's event loop: the window goes after it
    std::erase_if(m_leaving, [now](const auto& window) { return now || !HoldsOpenWindow(*window); });
    if (!m_leaving.empty())
        m_idle.start();
}
