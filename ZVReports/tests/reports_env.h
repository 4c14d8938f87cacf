// Helpers of the report viewer's browser tests.
#pragma once

#include <QApplication>

#include <functional>

namespace reportstest {

// The process's application, made ready for the browser engine.
QApplication& BrowserApplication();
// Runs the event loop until `done` holds or `ms` have passed; `done`.
bool WaitUntil(const std::function<bool()>& done, int ms = 15000);
// Runs the event loop for `ms`.
void Spin(int ms);

} // namespace reportstest
