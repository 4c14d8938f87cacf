// The map program's start-up, message loop and exit.
#include "TambrinPCApp.h"

#include "KvColor.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDispSymbols.h"
#include "KvDispView.h"
#include "KvGuiDbWait.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCPaths.h"
#include "TambrinPCRecentFiles.h"
#include "TambrinPCSplash.h"
#include "TambrinPCStops.h"
#include "TambrinPCViews.h"
#include "kvfs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace tambrin;

namespace {

bool IsOption(const std::string& word)
{
    return word == "/s" || word == "--logon";
}

// Oracle's user and service names: the same whatever their case.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

CTambrinPCQtApp::CTambrinPCQtApp(int& argc, char** argv)
    : CKvGuiApplication(argc, argv)
{
    setApplicationName("TAMBRIN PC");
    setOrganizationName("Korvane");
}

CTambrinPCApp::CTambrinPCApp(std::vector<std::string> arguments)
    : m_arguments(std::move(arguments))
{
}

CTambrinPCApp::~CTambrinPCApp()
{
    // the frame goes before the document its views show
    m_pFrame.reset();
    m_pDoc.reset();
    CKvLog::AttachLogFile(nullptr);
    m_pDbWait.reset();
}

void CTambrinPCApp::SetRegistryPaths()
{
    CKvUtRegistry::S_SetProductPaths();
}

bool CTambrinPCApp::LogOn()
{
    // Only a saved login with its password is tried; otherwise the dialog
    // asks (with a saved user and service filled in), and its Cancel ends
    // the start-up here rather than the process elsewhere.  "--logon
    // USER@SERVICE" (the last one given) goes before a saved login of
    // another user or service: the dialog asks for it, and the saved login
    // stays as it was until a logon with the dialog's login succeeded.
    std::string user, service;
    bool given = false;
    for (size_t i = 0; i + 1 < m_arguments.size(); ++i) {
        if (m_arguments[i] != "--logon")
            continue;
        const std::string& logon = m_arguments[i + 1];
        const size_t at = logon.find('@');
        user = logon.substr(0, at);
        service = at == std::string::npos ? "" : logon.substr(at + 1);
        given = true;
    }
    bool useSaved = false;
    bool held = false;
    if (SavedLoginExists()) {
        std::string savedUser, password, savedService;
        CKvMisc::GetParsedConnectString(savedUser, password, savedService, true);
        useSaved = !password.empty() &&
                   (!given || (SameName(savedUser, user) && SameName(savedService, service)));
        // While the dialog asks, the held login stands for the saved one:
        // the dialog fills it in.
        held = given && !useSaved;
        if (held)
            CKvMisc::HoldLogin(user, "", service);
    } else if (given) {
        // the dialog fills them in; nothing is saved before a logon succeeded
        CKvMisc::SetConnectString(user, "", service);
    }
    CKvDbAbsDataMgr logon(KV_CONNECT_ORACLE);
    const bool loggedOn = logon.OnConnection(useSaved);
    if (held)
        CKvMisc::ReleaseLogin();
    // The login that logged on is the session's: the libraries that ask for
    // the saved login get it, also when it could not be saved (no work
    // folder, a full disk), where they asked again in the login dialog.
    if (loggedOn)
        CKvMisc::HoldLogin(CKvDbInfo::GetUsername(), CKvDbInfo::GetPassword(), CKvDbInfo::GetConnectType());
    return loggedOn;
}

bool CTambrinPCApp::SavedLoginExists()
{
    const std::string work = UserWorkFolder();
    const std::string home = HomeFolder();
    for (const std::string& file : {work.empty() ? work : work + "\\kvLogin.ini",
                                    home.empty() ? home : home + "\\APP\\kvLogin.ini"})
        if (!file.empty() && kvfs::IsFile(kvfs::NativePath(file)))
            return true;
    return false;
}

CTambrinPCApp::Start CTambrinPCApp::InitInstance()
{
    CTambrinPCSplashWnd::EnableSplashScreen(true);
    // from the logon on, a wait for a database file another program holds
    // locked shows the Progress window with Cancel
    m_pDbWait = std::make_unique<CKvGuiDbWait>();
    // The Windows steps of OLE, the control container and the libraries'
    // resource chains have no counterpart here: Qt needs none of them.
    SetRegistryPaths();
    CKvColor::LoadFile(HomeFolder() + "\\TAB");
    CTambrinPCRecentFiles::Instance().Load();
    CDocument::S_SetRecentFileHook([](const std::string& path) { CTambrinPCRecentFiles::Instance().Add(path); });

    if (!LogOn())
        return Start::LogonRefused;

    std::string commandLine, file;
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        commandLine += (i ? " " : "") + m_arguments[i];
        if (m_arguments[i] == "--logon")
            ++i;
        else if (!IsOption(m_arguments[i]))
            file = m_arguments[i];
    }
    m_pDoc = std::make_unique<CTambrinPCDoc>();
    m_pFrame = std::make_unique<CTambrinPC3SplitterFrame>(m_pDoc.get(), commandLine);
    if (!m_pFrame->Create())
        return Start::Failed;
    m_pDoc->OnNewDocument();
    m_pFrame->GetLogView()->OnInitialUpdate();
    m_pFrame->GetTreeView()->OnInitialUpdate();
    m_pFrame->GetMapView()->OnInitialUpdate();
    if (!file.empty() && !m_pDoc->OnOpenDocument(file))
        return Start::Failed;

    CKvLog::SetUserName(CKvDbInfo::GetUsername());
    m_pLogFile = std::make_unique<CKvLogFile>();
    WriteBanner();
    // the last run's stop, and the saves stopped in the map folders
    std::vector<std::string> folders = {UserWorkFolder().empty() ? "" : UserWorkFolder() + "\\Savefiles"};
    for (const std::string& path : CTambrinPCRecentFiles::Instance().Paths())
        folders.push_back(std::filesystem::path(kvfs::NativePath(path)).parent_path().string());
    SayWhatTheLastRunLeft(folders);
    if (auto* app = dynamic_cast<CKvGuiApplication*>(QCoreApplication::instance()))
        app->SetDisplayLostHandler([this] { SayStop(m_pDoc.get()); });

    m_pFrame->showMaximized();
    m_pFrame->repaint();
    // The window manager may size the maximised window after it is shown:
    // the first map is fitted again to the size the view gets.
    if (CKvDispView* view = m_pDoc->V_GetMapView())
        view->FitMapIntoViewUntilMoved();
    m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW);
    return Start::Ready;
}

void CTambrinPCApp::WriteBanner()
{
    CKvLog::Output(" ", KVLOG_SYSTEM, false);
    CKvLog::Output("********** ", KVLOG_SYSTEM, false);
    CKvLog::Output("TAMBRIN PC start...", KVLOG_SYSTEM, true);
    CKvLog::Output("********** ", KVLOG_SYSTEM, false);
    CKvLog::Output(" ", KVLOG_SYSTEM, false);
}

int CTambrinPCApp::Run()
{
    CKvLog::Output("Click on the concession name to display the concession", KVLOG_HELP, false);
    const int result = QApplication::exec();
    if (!CKvGuiApplication::StopCause().empty())
        SayStop(m_pDoc.get());
    return result;
}

int CTambrinPCApp::ExitInstance(int result)
{
    // the recent maps are in the profile already (written as they change):
    // written again here, the list of this window would undo another's
    CKvDispSymbols::S_ClearSymbolsMap();
    return result;
}

std::string CTambrinPCApp::GetRecentFilePath(int id)
{
    return CTambrinPCRecentFiles::Instance().Get(id - ID_FILE_MRU_FIRST);
}

void CTambrinPCApp::RemoveRecentFile(int id)
{
    CTambrinPCRecentFiles::Instance().Remove(id - ID_FILE_MRU_FIRST);
}
