// The wait cursor through Qt's override cursor; nothing without a
// QGuiApplication on the calling thread.
#include "KvDispWaitCursor_p.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace kvdisp {

WaitCursor::WaitCursor(bool show)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!show || !app || QThread::currentThread() != app->thread())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_bShown = true;
}

WaitCursor::~WaitCursor()
{
    if (m_bShown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace kvdisp
