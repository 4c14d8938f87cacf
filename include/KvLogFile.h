// CKvLogFile: the file sink of CKvLog.  All its state is class-wide, so any
// object (and the facade's pointer to one that is gone) is the same sink.
// The default file is "KV" + year + two-digit month + ".log" in the "output"
// folder of the per-user work folder: one file per month, emptied at each
// program start in replace mode (1001), extended in append mode (1000).
#pragma once

#include <ctime>
#include <string>

class CKvLogFile
{
public:
    enum { MODE_APPEND = 1000, MODE_REPLACE = 1001 };

    // Attaches itself to CKvLog, names the month's file and prepares it.
    CKvLogFile();
    // prefix + year + month without leading zero + ".log"; attaches itself
    // only when the file could be opened.
    explicit CKvLogFile(std::string prefix);
    virtual ~CKvLogFile() = default;

    // Appends the line and a line end to the current file; false when the
    // file cannot be written (Refusal says why).
    static bool Output(std::string line);
    // The path: the output folder of the work folder and the default name
    // (the argument takes no part).  False without a work folder (nothing
    // is written then) or when the folder cannot be made.
    bool SetFileName(std::string name);
    // What the last write that failed met: "The log file <path> cannot be
    // written: <cause>."; "" while writes succeed.
    static std::string Refusal();
    // The refusal in a box, once until a line gets into the file again.
    static void SayRefusal();
    std::string GetFileName() const { return m_strLogFileName; }
    static void SetMode(int mode);
    static int GetMode() { return m_nMode; }
    static std::string GetDefaultFileName() { return m_strDefLogFileName; }

    // "KV201403.log" for March 2014.
    static std::string MonthFileName(const std::tm& local);
    // "Run20143.log" for the prefix Run in March 2014.
    static std::string PrefixFileName(const std::string& prefix, const std::tm& local);

private:
    bool Prepare(bool replace);
    // Notes the cause of a failed write ("" for a write that worked); true
    // for one that worked.
    static bool Written(const std::string& error);

    static int m_nMode;
    static std::string m_strDefLogFileName; // name without folder
    static std::string m_strLogFileName;    // full path; "" writes nothing
    static std::string m_strRefusal;        // the last failed write's cause
    static bool m_bRefusalSaid;             // ... was said in a box
};
