// Helpers of the lease-map dialog tests: acting on the next modal dialog of
// the suite while code under test runs it.
#pragma once

#include "kvdialog.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace uidlg {

// Runs `act` once on the next visible modal KvDialog that is not `notThis`,
// polling from the event loop of the modal run.
inline void OnNextModal(std::function<void(kvui::KvDialog&)> act, QWidget* notThis = nullptr)
{
    kvui::TestApplication();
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
}

// Clicks control `id` of `dlg`, first answering the picker it opens with
// colour `colour`.
inline void PickWith(kvui::KvDialog& dlg, int id, int colour)
{
    OnNextModal([colour](kvui::KvDialog& picker) { picker.SendCommand(1086 + colour); }, &dlg);
    dlg.SendCommand(id);
}

} // namespace uidlg
