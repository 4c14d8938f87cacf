// For widget tests: acts once on the first visible modal window of type T
// that `match` accepts, polling every 5 ms from the event loop that the
// window's modal run spins.  ChooseFile answers a shown file dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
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

// Puts `path` into the shown file dialog's name box and ends the dialog as
// its OK button does.  selectFile() alone leaves the box as it is while the
// box has the focus, which the dialog may or may not have given it yet.
inline void ChooseFile(QFileDialog& dialog, const QString& path)
{
    dialog.selectFile(path);
    if (auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit"))
        edit->setText(path);
    static_cast<QDialog&>(dialog).accept();
}

} // namespace kvui
