// CKvLog: the one logging entry of the suite.  Output(text, kind) writes a
// line when the digits of the log level switch its kind on:
//   101 system  the units digit is 1 or more
//   102 SQL     the tens digit is exactly 1
//   103 debug   the hundreds digit is exactly 1
//   104 help    the thousands digit is exactly 1
// and sends it to the attached log view and log file when their switches are
// on.  Level, switches, view limits and file mode come from the options
// string "level view lines clear% file MODE" ("1001 1 500 90 1 APPEND"),
// kept as the only line of "Settings\KvLog.ini" in the per-user work folder.
#pragma once

#include <ctime>
#include <string>

class CKvLogView;
class CKvLogFile;

enum E_KVLOG_KIND { KVLOG_SYSTEM = 101, KVLOG_SQL = 102, KVLOG_DEBUG = 103, KVLOG_HELP = 104 };

class CKvLog
{
public:
    CKvLog() = default;
    virtual ~CKvLog() = default;

    // False when the kind is off or none of the four.
    static bool Output(std::string text, int kind, bool withTimeStamp = false);
    static void ClearLogView();
    // Record the sink and load and apply the options.
    static void AttachLogView(CKvLogView* const view);
    static void AttachLogFile(CKvLogFile* const file);
    // A view being destroyed removes itself.
    static void DetachLogView(const CKvLogView* view);
    // The options string, read from the options file first when not current.
    static bool GetConfigParams(std::string& options);
    // Makes `options` current, writes it to the options file and applies it.
    static bool SetConfigParams(std::string options);
    // 1000 append, 1001 replace, to the attached file.
    static void SetFileMode(int mode);
    static void SetUserName(std::string name);
    static void SetLogLevel(int level);
    // One line to a stand-alone log file in folder\LOG; `first` 1 starts it anew.
    static bool S_LogMsg(const char* folder, const char* text, int first);

    // "At:H:M:S, M/D/YYYY", numbers without leading zeros.
    static std::string FormatTimeStamp(const std::tm& local);
    // Whether a kind is written at a level; IsOn: at the level set now, so
    // that a line is put together only when it is written.
    static bool IsWritten(int level, int kind);
    static bool IsOn(int kind) { return IsWritten(m_nLevel, kind); }

    static const char* const DEFAULT_OPTIONS; // "1001 1 500 90 1 APPEND"

protected:
    static std::string GetTimeStamp();
    static void UpdateAttributes();
    static bool SetConfigSetting(std::string options);
    static bool GetConfigSetting(std::string& options);

private:
    static void AddTimeStamp();

    static int m_nLevel;
    static bool m_bViewOn;
    static bool m_bFileOn;
    static float m_fStorageSize; // most lines the view holds
    static float m_fClearSize;   // percentage of them dropped when it is passed
    static std::string m_strMode;
    static std::string m_strOptions;
    static bool m_bCurrent;      // the options file was read since the last attach
    static CKvLogView* m_pLogView;
    static CKvLogFile* m_pLogFile;
    static std::string m_strUserName;
    static std::string m_LOGFILE;
};
