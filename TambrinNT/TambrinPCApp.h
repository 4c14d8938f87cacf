// CTambrinPCApp: the map program.  Start-up in this order: the registry
// paths and the geodesy's home, the colour tables, the recent maps, the
// database logon (refused: the program ends at once, exit code 0), the
// document with its frame and views, the log file and the start banner,
// what the last run left (TambrinPCStops.h), the main window.  The message
// loop runs under the guard of CKvGuiApplication: an escaped exception ends
// its step, not the program; a stop by signal or a lost display is said,
// and kept for the next start.
//
// CTambrinPCQtApp is the program's Qt application.
#pragma once

#include "KvGuiApplication.h"

#include <memory>
#include <string>
#include <vector>

class CKvGuiDbWait;
class CKvLogFile;
class CTambrinPC3SplitterFrame;
class CTambrinPCDoc;

class CTambrinPCQtApp : public CKvGuiApplication
{
public:
    CTambrinPCQtApp(int& argc, char** argv);
};

class CTambrinPCApp
{
public:
    enum class Start { Ready, LogonRefused, Failed };

    // `arguments`: the program's arguments without its name.  "/s" ignores
    // the saved bar layout; "--logon USER@SERVICE" logs on as that user to
    // that service: with the saved login when it is theirs, else through
    // the login dialog, which offers them; another word names a map file
    // to open.
    explicit CTambrinPCApp(std::vector<std::string> arguments);
    ~CTambrinPCApp();
    CTambrinPCApp(const CTambrinPCApp&) = delete;
    CTambrinPCApp& operator=(const CTambrinPCApp&) = delete;

    Start InitInstance();
    // The message loop; its result (128 + the signal after a stop by
    // signal, which is said).
    int Run();
    int ExitInstance(int result);

    CTambrinPC3SplitterFrame* GetMainFrame() const { return m_pFrame.get(); }
    CTambrinPCDoc* GetDocument() const { return m_pDoc.get(); }

    // The recent-file commands 57616 and on.
    static std::string GetRecentFilePath(int id);
    static void RemoveRecentFile(int id);

    // The registry key and value names of the map program.
    static void SetRegistryPaths();

private:
    bool LogOn();
    // A login file of this user or of all users.
    static bool SavedLoginExists();
    void WriteBanner();

    std::vector<std::string> m_arguments;
    std::unique_ptr<CTambrinPCDoc> m_pDoc;
    std::unique_ptr<CTambrinPC3SplitterFrame> m_pFrame;
    std::unique_ptr<CKvLogFile> m_pLogFile;
    // the Progress window of a wait for a locked database outside any other
    std::unique_ptr<CKvGuiDbWait> m_pDbWait;
};
