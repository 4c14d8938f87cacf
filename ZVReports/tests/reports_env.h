// Helpers of the report viewer's browser tests.
#pragma once

#include <QApplication>

namespace reportstest {

// The process's application, made ready for the browser engine.
QApplication& BrowserApplication();

} // namespace reportstest
