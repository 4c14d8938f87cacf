#include "kvdesktop.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace kvui {

namespace {

// The desktop file xdg-mime names for a type, empty when none.
QString DefaultProgram(const QString& xdgMime, const QString& type)
{
    QProcess query;
    query.start(xdgMime, {"query", "default", type});
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// A browser xdg-open would try when the desktop names none.
bool BrowserOnPath()
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    for (const char* name : {"x-www-browser", "www-browser", "firefox", "chromium", "chromium-browser",
                             "google-chrome", "epiphany", "konqueror"})
        if (!QStandardPaths::findExecutable(name).isEmpty())
            return true;
    return false;
}

} // namespace

bool DesktopHandles(const QUrl& url)
{
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    if (xdgMime.isEmpty())
        return true;
    if (url.isLocalFile())
        return !DefaultProgram(xdgMime, QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()).isEmpty();
    if (!DefaultProgram(xdgMime, "x-scheme-handler/" + url.scheme()).isEmpty())
        return true;
    return (url.scheme() == "http" || url.scheme() == "https") && BrowserOnPath();
}

bool OpenOnDesktop(const QUrl& url)
{
    return DesktopHandles(url) && QDesktopServices::openUrl(url);
}

} // namespace kvui
