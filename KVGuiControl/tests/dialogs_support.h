// Helpers of the dialog tests: running a dialog modally while a scripted
// action works on it, and typing into a control with key events.
#pragma once

#include "kvdialog.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

// Readable Qt strings in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace dlgtest {

// The process's application exists before any test makes a widget.
class AppEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { kvui::TestApplication(); }
};

inline ::testing::Environment* const s_appEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

// Runs `dlg` modally; `act` runs once it is open.  The result code.
template <class Dialog>
int Run(Dialog& dlg, std::function<void(Dialog&)> act)
{
    kvui::TestApplication();
    QTimer::singleShot(0, &dlg, [&dlg, act] { act(dlg); });
    return dlg.DoModal();
}

// Runs `act` on the next modal dialog that opens (a dialog opened by
// another one), polling until it is there.  Deleting the returned timer
// stops the polling.
inline QTimer* OnNextModal(std::function<void(kvui::KvDialog&)> act, QWidget* notThis = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, notThis] {
        auto* dlg = qobject_cast<kvui::KvDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg == notThis || !dlg->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(*dlg);
    });
    timer->start();
    return timer;
}

// The entries of a list box, and its selected entries.
inline QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QStringList Chosen(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            texts << list->item(i)->text();
    return texts;
}

// Answers the next file dialog with `path`.
inline void NextFile(const QString& path)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        kvui::ChooseFile(*dialog, path);
    });
    timer->start();
}

inline void Click(kvui::KvDialog& dlg, int id)
{
    dlg.Item<QPushButton>(id)->click();
}

// Types `text` into `w` with key events (so that edit-time filters run).
inline void Type(QWidget* w, const QString& text)
{
    w->setFocus();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

} // namespace dlgtest
