// ZVHost: the host program of the ZV product modules.
//   ZVHost [--logon user@service] [--open TYPE]...   (--help, --version)
// The login comes from TAMBRIN_LOGIN ("user/password@service"); without it
// the login dialog asks, offering --logon's user and service.
#include "ZVHostWindow.h"
#include "kvfs.h"

#include "KvColor.h"
#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvGuiApplication.h"
#include "KvGuiDbWait.h"
#include "KvMisc.h"
#include "KvProgramErrors.h"
#include "KvUtRegistry.h"
#include "kvbrowserengine.h"
#include "kvmessagebox.h"
#include "kvprogram_display.h"
#include "kvwait.h"

#include <QApplication>
#include <QDir>

#include <iostream>

namespace {

const char* const kProductKey = "SOFTWARE\\KORVANE\\TAMBRIN";

enum class Logon { Done, Refused, Cancelled };

Logon LogOn(const std::string& logon)
{
    std::string user, password, service;
    if (ZVLoginFromEnvironment(user, password, service)) {
        CKvMisc::SetConnectString(user, password, service);
        CKvDbInfo info(user, password, service);
        // A database another program holds locked is waited for, the
        // Progress window saying so, until it is free or the user cancels.
        for (;;) {
            try {
                CKvDbAbsDataMgr check;
                check.Connect();
                check.Disconnect();
                return Logon::Done;
            } catch (const CKvException& e) {
                const std::string message = e.GetErrorMessage(false, false);
                if (e.IsCancel()) {
                    std::cerr << "ZVHost: the logon was cancelled.\n";
                    return Logon::Cancelled;
                }
                if (message.rfind("ORA-00054:", 0) == 0)
                    continue;
                std::cerr << "ZVHost: the login of " << ZV_LOGIN_VARIABLE << " was refused: " << message << "\n";
                return Logon::Refused;
            }
        }
    }
    if (!logon.empty()) {
        const size_t at = logon.rfind('@');
        CKvMisc::SetConnectString(logon.substr(0, at), "", at == std::string::npos ? "" : logon.substr(at + 1));
    }
    CKvDbAbsDataMgr dialog(KV_CONNECT_ORACLE);
    return dialog.OnConnection(false) ? Logon::Done : Logon::Refused;
}

const char* const kProgram = "ZVHost";

int Run(int argc, char** argv)
{
    std::string logon;
    std::vector<std::string> opens;
    kvprogram::Options options(
        kProgram, "ZVHost [--logon USER@SERVICE] [--open TYPE]...",
        std::string("The host of the ZV product modules: a main window whose Window menu opens the modules'\n"
                    "windows (the module libraries of the program's ../lib folder).  The login is ") +
            ZV_LOGIN_VARIABLE +
            "\n(user/password@service) of the environment when set, else the login dialog asks.  The home\n"
            "and work folders are the registry's (~/.config/Tambrin/registry.ini).  It needs a display.");
    options.Value("--logon", "USER@SERVICE", "the user and service the login dialog offers", logon)
        .Values("--open", "TYPE", "a module window opened at start (ZVMap, ZVMap3D...); more than one may be given",
                opens);
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // the report viewer's browser is in a module loaded after the application
    kvui::PrepareBrowserEngine();
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    // no event ends the program; a stop by signal ends it in order
    CKvGuiApplication qt(argc, argv);
    kvprogram::DisplayOpened();
    // from the logon on, a wait for a database file another program holds
    // locked shows the Progress window with Cancel
    CKvGuiDbWait waits;
    // the map program's names and first start; a work folder that is not
    // set is said here, once
    CKvUtRegistry::S_SetProductPaths();
    const std::string home = CKvUtRegistry::GetRegistry(kProductKey, "HOME_DIR", false);
    if (home != CKvUtRegistry::NO_VALUE)
        CKvColor::LoadFile(home + "\\TAB");
    switch (LogOn(logon)) {
    case Logon::Refused:
        return 1;
    case Logon::Cancelled:
        return 0;
    case Logon::Done:
        break;
    }
    // one login for the host and every module it loads
    CKvMisc::HoldLogin(CKvDbInfo::GetUsername(), CKvDbInfo::GetPassword(), CKvDbInfo::GetConnectType());

    CZVHostWindow host;
    host.SetLogin(CKvDbInfo::GetUsername(), CKvDbInfo::GetPassword(), CKvDbInfo::GetConnectType());
    std::vector<std::string> errors;
    const QString libraries = QDir(QCoreApplication::applicationDirPath()).filePath("../lib");
    host.LoadModulesFrom(libraries.toStdString(), errors);
    for (const std::string& error : errors)
        std::cerr << "ZVHost: " << error << "\n";
    host.show();
    host.TakeCloseRequestsOverModalWindows();
    for (const std::string& type : opens) {
        const unsigned long cancelled = kvora::CancelledWaits();
        // a window whose opening the user cancelled is no failure to say
        if (host.OpenDocument(type) || kvora::CancelledWaits() != cancelled)
            continue;
        // said in the window too: a host started from a menu has no terminal
        const std::string text = (host.FindDocType(type) ? "The module window " + type + " could not be opened."
                                                         : "No module " + type + " to open.") +
                                 "\nThe modules are: " + host.DocTypeList().toStdString() + ".";
        std::cerr << "ZVHost: " << text << "\n";
        kvui::ShowMessage(text, "ZV", KV_MB_OK | KV_MB_ICONWARNING);
    }
    return qt.exec();
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); }, KvOwnExceptionText);
}
