// For widget tests: acts once on the first visible modal window of type T
// that `match` accepts, polling every 5 ms from the event loop that the
// window's modal run spins.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace kvui {

template <class T> class ModalScript
{
public:
    ModalScript(std::function<bool(T&)> match, std::function<void(T&)> act)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, match, act] {
            auto* window = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible() || (match && !match(*window)))
                return;
            m_timer.stop();
            ++m_runs;
            act(*window);
        });
        m_timer.start();
    }
    int Runs() const { return m_runs; }

private:
    QTimer m_timer;
    int m_runs = 0;
};

} // namespace kvui
