#include "kvdesktop.h"

#include "kvfs.h"

#include <QDesktopServices>
#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cctype>

namespace kvui {

namespace {

bool IsAddress(const std::string& target)
{
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon < 2) // "C:" is no scheme
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = target[i];
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'))
            return false;
    }
    return target.compare(0, 5, "file:") != 0;
}

std::string Scheme(const std::string& target)
{
    return target.substr(0, target.find(':'));
}

// Whether the desktop entry's program is there (xdg-open passes over an
// entry whose program is not).
bool Runs(const std::string& entry)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString home = env.value("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + "/.local/share";
    QString system = env.value("XDG_DATA_DIRS");
    if (system.isEmpty())
        system = "/usr/local/share:/usr/share";
    for (const QString& dir : (home + ":" + system).split(':', Qt::SkipEmptyParts)) {
        kvfs::InFile file((dir + "/applications/").toStdString() + entry);
        if (!file.is_open())
            continue;
        for (std::string text; std::getline(file, text);) {
            const QString line = QString::fromStdString(text).trimmed();
            if (line.startsWith("Exec="))
                return !QStandardPaths::findExecutable(line.mid(5).section(' ', 0, 0, QString::SectionSkipEmpty))
                            .isEmpty();
        }
        return false;
    }
    return false;
}

// xdg-mime's answer for the type: the desktop entry, empty for none.
std::string DefaultFor(const std::string& type)
{
    const QString mime = QStandardPaths::findExecutable("xdg-mime");
    if (mime.isEmpty())
        return {};
    QProcess query;
    query.start(mime, {"query", "default", QString::fromStdString(type)});
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    const std::string entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().toStdString();
    return !entry.empty() && Runs(entry) ? entry : std::string();
}

// The browsers xdg-open tries for pages and addresses when the type has no
// default: $BROWSER, then the system's x-www-browser.
std::string FallbackBrowser()
{
    const QString browser = QProcessEnvironment::systemEnvironment().value("BROWSER");
    for (const QString& name : browser.split(':', Qt::SkipEmptyParts))
        if (!QStandardPaths::findExecutable(name.section(' ', 0, 0)).isEmpty())
            return name.toStdString();
    if (!QStandardPaths::findExecutable("x-www-browser").isEmpty())
        return "x-www-browser";
    return {};
}

} // namespace

std::string DesktopType(const std::string& target)
{
    if (IsAddress(target))
        return "x-scheme-handler/" + Scheme(target);
    std::string path = target;
    if (path.compare(0, 7, "file://") == 0)
        path.erase(0, 7);
    return QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name().toStdString();
}

std::string DesktopProgram(const std::string& target)
{
    const std::string type = DesktopType(target);
    std::string program = DefaultFor(type);
    if (program.empty() && (IsAddress(target) || type == "text/html"))
        program = FallbackBrowser();
    return program;
}

bool OpenOnDesktop(const QUrl& url)
{
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString();
    return !DesktopProgram(target.toStdString()).empty() && QDesktopServices::openUrl(url);
}

} // namespace kvui
