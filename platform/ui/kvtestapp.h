// For widget tests: the process's QApplication, made on first use.  It is
// never deleted: at exit Qt's own statics (input devices made by synthetic
// events) may already be gone, and deleting the application then crashes.
#pragma once

#include <QApplication>

namespace kvui {

inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "tambrin-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace kvui
