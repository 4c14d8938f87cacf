// Files, folders and addresses handed to the desktop; programs started.
#include "KvRepShell.h"

#include "kvfs.h"

#include "kvdesktop.h"
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace kvrepshell {

namespace {

OpenHook& OpenHookRef()
{
    static OpenHook hook;
    return hook;
}

StartHook& StartHookRef()
{
    static StartHook hook;
    return hook;
}

} // namespace

void SetOpenHook(OpenHook hook)
{
    OpenHookRef() = std::move(hook);
}

void SetStartHook(StartHook hook)
{
    StartHookRef() = std::move(hook);
}

bool Open(const std::string& target)
{
    if (OpenHookRef())
        return OpenHookRef()(target);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const bool address = target.find("://") != std::string::npos;
    const QUrl url = address ? QUrl(QString::fromStdString(target))
                             : QUrl::fromLocalFile(QString::fromStdString(kvfs::NativePath(target)));
    return kvui::OpenOnDesktop(url);
}

bool Start(const std::string& program, const std::vector<std::string>& arguments)
{
    if (StartHookRef())
        return StartHookRef()(program, arguments);
    QStringList args;
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(kvfs::NativePath(program)), args);
}

} // namespace kvrepshell
