// CKvUtRegistry: where the product keeps its registry entries and, through
// them, its home folder (installation) and per-user work folder.  The five
// key and value names are class-wide and start empty; each program sets them
// at start-up (the map program: "SOFTWARE\KORVANE\TAMBRIN" for both paths,
// "HOME_DIR", "WORK_DIR"), then calls S_SetPathOnLLdrv.  Values are read from
// the registry stand-in (platform/registry) afresh at every call.
//
// Folders come back as the registry holds them, with "\" before the user
// name; open files through kvfs::NativePath.
#pragma once

#include <string>

class CKvUtRegistry
{
public:
    CKvUtRegistry() = default;
    CKvUtRegistry(const CKvUtRegistry&) {}
    CKvUtRegistry& operator=(const CKvUtRegistry&) { return *this; }
    virtual ~CKvUtRegistry() = default;

    // What a read returns when it finds nothing.
    static const char* const NO_VALUE; // "no value from registry"

    // The named text value of `keyPath`, or NO_VALUE.  With `perUser` and
    // `valueName` equal to the work key, "\" and the login user name are
    // appended, and that folder is created when the value was found.
    static std::string GetRegistry(const std::string& keyPath, const std::string& valueName, bool perUser);
    // The same read, telling a registry that cannot be read apart from an
    // absent value: then NO_VALUE, and `refused` holds the cause (said by
    // the registry); "" when the registry reads.  A value missing from a
    // file with lines that do not read may stand on one of them: refused
    // too, with the first such line.
    static std::string GetRegistry(const std::string& keyPath, const std::string& valueName, bool perUser,
                                   std::string& refused);
    // The per-user work folder (GetRegistry of the work key, per user); ""
    // when the registry names no work folder, or an empty one.  Every
    // reader of the work folder goes through it: with "" nothing is written.
    static std::string S_GetUserWorkFolder();
    // The work folder, "\" and `relative`; "" without a work folder.
    static std::string S_GetUserWorkPath(const std::string& relative);
    // The one sentence every command that needs the work folder says
    // without one (after the start's notice): which registry value to set
    // and how (kvreg set).
    static std::string S_WorkFolderNotSet();
    // A command's check before its dialog opens: true with a work folder;
    // without one the sentence is shown and the command refused (false).
    static bool S_CommandHasWorkFolder();
    // The start's notice: which registry value to set and how (kvreg set),
    // and what a program cannot do without a work folder.
    static std::string S_WorkFolderNotice();
    // A program's start-up check: false without a work folder, and then the
    // notice is shown, once while the folder stays unset.
    static bool S_CheckUserWorkFolder();
    // Writes a text value, creating the key; a message box and false on failure.
    static bool SetRegistry(const std::string& keyPath, const std::string& valueName, std::string value);

    static std::string S_GetHomePath();
    static std::string S_GetHomeKey();
    static std::string S_GetWorkPath();
    static std::string S_GetWorkKey();
    static std::string S_GetInstallKey();
    static void S_SetHomePath(const std::string& path);
    static void S_SetHomeKey(const std::string& key);
    static void S_SetWorkPath(const std::string& path);
    static void S_SetWorkKey(const std::string& key);
    static void S_SetInstallKey(const std::string& key);

    // Hands the home folder to the geodesy library (gdrv's SetPath).
    static void S_SetPathOnLLdrv();
    // The product's names ("SOFTWARE\KORVANE\TAMBRIN" for both paths,
    // "HOME_DIR", "WORK_DIR"), the first start's folders (S_RecordFirstStart),
    // S_SetPathOnLLdrv, then S_CheckUserWorkFolder: what the programs set at
    // start-up.
    static void S_SetProductPaths();
    // A user's first start: the folders that the product's keys
    // ("SOFTWARE\KORVANE\TAMBRIN" and "SOFTWARE\KORVANE\TAMBRIN REPORT")
    // do not name yet are recorded, as the README's first start does:
    // HOME_DIR the home folder the running program belongs to (the folder
    // above its own, when that holds the product's files), WORK_DIR the
    // folder Tambrin in the user's home (made).  Values there are kept.
    static void S_RecordFirstStart();

private:
    static std::string Lookup(const std::string& keyPath, const std::string& valueName, bool perUser,
                              std::string& refused, bool unreadRefuses);
    static std::string UserName();
    // The user's folder in the work folder `work`, made when missing.
    static std::string UserFolderOf(const std::string& work);

    static std::string m_strHomePath;    // key path of the home-folder value
    static std::string m_strHomeKey;     // name of the home-folder value
    static std::string m_strWorkPath;    // key path of the work-folder value
    static std::string m_strWorkKey;     // name of the work-folder value
    static std::string m_strInstallKey;  // name of the installation-option value
};
