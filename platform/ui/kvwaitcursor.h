// The wait cursor for the lifetime of a scope, when the process has a
// widget application (nothing otherwise).
#pragma once

#include <QApplication>

namespace kvui {

class WaitCursor
{
public:
    WaitCursor()
        : m_on(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_on;
};

} // namespace kvui
