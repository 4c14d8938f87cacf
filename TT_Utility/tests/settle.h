// For the utility controls' tests: lets posted events and deferred deletes
// run, as the event loop would between two user actions.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace ttutiltest {

inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace ttutiltest
