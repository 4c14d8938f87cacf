// CKvMisc: static utilities of the whole suite.
//  - the login user name (the per-user work folder rests on it);
//  - the process's database login (user, password, service), its connect
//    string user/password@service, the login file "kvLogin.ini" (per user in
//    the work folder, for all users in the home folder's "APP" folder) and
//    the command-line form of a login;
//  - the machine id, MM/DD/YYYY date comparison, the two forms in which item
//    data files keep a string, the remembered import folder, the running
//    application's identifier, a folder listing and per-user debug files.
// Nothing here is guarded: call from the user-interface thread.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

class CKvMisc
{
public:
    CKvMisc() = default;
    virtual ~CKvMisc() = default;

    // The login user name; false (and "Tambrin") when the system gives none,
    // with the message "Can't get user name!" the first time in the process.
    static bool S_GetMUserName(std::string& name);

    // --- Database login ---------------------------------------------------
    // user/password@service; settles the login first (login file, else the
    // login dialog; Cancel there ends the process).
    static std::string GetConnectString();
    // Settles the login anew (from the file when `useSaved`, else by the
    // dialog) and hands out its three parts.
    static void GetParsedConnectString(std::string& user, std::string& password, std::string& service,
                                       bool useSaved);
    static void SetConnectString(const std::string& user, const std::string& password, const std::string& service);
    // The login's three parts as they stand, without settling it.
    static void GetLogin(std::string& user, std::string& password, std::string& service);
    // The login a host program holds for the libraries it loads: it becomes
    // the process login, and GetParsedConnectString with `useSaved` hands
    // out the process login instead of reading a file or asking.
    static void HoldLogin(const std::string& user, const std::string& password, const std::string& service);
    // Ends the hold: the process login stays, the saved-login calls read
    // the login files again.
    static void ReleaseLogin();
    // "user password service words": false, and nothing changed, unless all
    // three parts are present; the service may hold blanks.
    static bool S_SetConnectStringFromCmdLine(const std::string& commandLine);
    // Writes the per-user login file, first the all-users file too when
    // asked; false when the all-users file cannot be written.
    static bool SaveConnectStringToFile(bool allUsers);
    // The login as it stands is saved (as SaveConnectStringToFile does) once
    // a logon with it succeeds, never before: the login dialog's OK asks for
    // it, the database engine says how each logon went.  A failed logon with
    // that login drops it; a logon with another login leaves it waiting.
    static void S_SaveLoginOnLogon(bool allUsers);
    static void S_LogonSucceeded(const std::string& user, const std::string& password, const std::string& service);
    static void S_LogonFailed(const std::string& user, const std::string& password, const std::string& service);
    // Reads the per-user, else the all-users login file into the login.
    static bool GetConnectStringFromFile();
    void DeleteLoginFile();
    static void ErrorOpenning();
    static void ErrorReading(FILE* file);

    // --- Machine id, dates, item-data strings, folders --------------------
    // The host name ("TempID" when there is none), with "-" and the login
    // user name when asked.
    static std::string GetMachineID(bool withUser);
    // The key of this session's rows in the temporary id tables: the machine
    // id with the user, ":" and the process id, so that two sessions of one
    // user never share rows.
    static std::string GetSessionMachineID();
    // MM/DD/YYYY texts: negative when b is earlier than a, positive when
    // later, 0 when equal; an empty date counts as later than any date.
    static int S_CompareDate(const std::string& a, const std::string& b);
    // Record form (4-byte length + bytes) into `file`, text form (blanks as
    // "%", "" as "#") into `stream`; either may be null.
    static void FileDataOut(const std::string& text, FILE* file, std::ostream* stream);
    static void FileDataIn(std::string& text, FILE* file, std::istream* stream);
    static std::string S_GetImportFilePath();
    static void S_SetImportFilePath(std::string path);
    static std::string GetKVAppSpec();
    static void SetKVAppSpec(std::string spec);
    // Full names of the plain files directly in `folder`; sub-folders are
    // walked and printed only.
    static std::vector<std::string> ListDirectoryContents(const char* folder);
    // Writes `text` + CR LF to a file of the per-user work folder; mode > 0
    // rewrites an existing file, otherwise appends.
    static void WriteLogMsg(std::string fileName, std::string text, int mode);

private:
    static std::string m_strUID;    // database user
    static std::string m_strPWD;    // password (in memory only)
    static std::string m_strServer; // service
    static bool m_bConnection;      // a login is settled for this process
    static bool m_bHeld;            // a host holds the login (HoldLogin)
    static std::string m_cstrImportFilePath;
    static std::string m_strKVAppSpec;

    static void RunLoginDialog();
};
