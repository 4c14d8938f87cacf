// For widget tests: waiting on the event loop for something to happen.  The
// deadline only bounds a wait that fails, so it is generous: on a loaded
// machine the browser engine, a process or a window takes many times what
// it takes on a quiet one.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace kvui {

inline constexpr int kTestPatienceMs = 60000;

// Runs the event loop until `done` holds or `ms` have passed; `done`.
template <class Done> bool WaitUntil(Done&& done, int ms = kTestPatienceMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for `ms`: for what must not happen within that time.
inline void Spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace kvui
