// What the browser engine (Qt WebEngine) needs of a program before its
// QApplication is made, when a library the program loads later shows a
// browser: the application's OpenGL contexts shared, and, run as root, no
// sandbox (the engine does not start as root with one).
#pragma once

#include <QCoreApplication>

#include <unistd.h>

namespace kvui {

// Call before the QApplication exists; after, the attribute is too late.
inline void PrepareBrowserEngine()
{
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace kvui
