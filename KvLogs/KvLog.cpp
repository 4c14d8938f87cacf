// CKvLog: the level rule, the options string and file, and the dispatch of
// lines to the view and file sinks.
#include "KvLog.h"

#include "KvLogFile.h"
#include "KvLogView.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <sstream>
#include <sys/stat.h>

namespace {

const char* const kOptionsFolder = "Settings";
const char* const kOptionsFile = "KvLog.ini";
constexpr size_t kMaxOptionsLine = 199;
constexpr size_t kMaxModeWord = 39;
const char* const kLogFileBase = "KvLog.log";

// "" without a work folder: the options are then neither read nor kept
// (the program's start said so, once).
std::string WorkFolder()
{
    return CKvUtRegistry::S_GetUserWorkFolder();
}

int Digit(int level, int place) { return (level / place) % 10; }

} // namespace

const char* const CKvLog::DEFAULT_OPTIONS = "1001 1 500 90 1 APPEND";

int CKvLog::m_nLevel = 101;
bool CKvLog::m_bViewOn = false;
bool CKvLog::m_bFileOn = false;
float CKvLog::m_fStorageSize = 700;
float CKvLog::m_fClearSize = 15;
std::string CKvLog::m_strMode = "REPLACE";
std::string CKvLog::m_strOptions = DEFAULT_OPTIONS;
bool CKvLog::m_bCurrent = false;
CKvLogView* CKvLog::m_pLogView = nullptr;
CKvLogFile* CKvLog::m_pLogFile = nullptr;
std::string CKvLog::m_strUserName = "tambrin";
std::string CKvLog::m_LOGFILE = kLogFileBase;

bool CKvLog::IsWritten(int level, int kind)
{
    if (level < 0)
        return false;
    switch (kind) {
    case KVLOG_SYSTEM:
        return Digit(level, 1) >= 1;
    case KVLOG_SQL:
        return Digit(level, 10) == 1;
    case KVLOG_DEBUG:
        return Digit(level, 100) == 1;
    case KVLOG_HELP:
        return Digit(level, 1000) == 1;
    default:
        return false;
    }
}

bool CKvLog::Output(std::string text, int kind, bool withTimeStamp)
{
    if (!IsWritten(m_nLevel, kind))
        return false;
    if (withTimeStamp)
        text += " - " + GetTimeStamp();
    if (m_pLogView && m_bViewOn)
        m_pLogView->Output(text);
    if (m_pLogFile && m_bFileOn) {
        // A file that can no longer be written (a full disk) is said once in
        // the view and a box, until a line gets into the file again.
        static std::atomic<bool> refused{false};
        const bool written = CKvLogFile::Output(text) && CKvLogFile::Output(" ");
        if (written)
            refused = false;
        else if (!refused.exchange(true) && m_pLogView && m_bViewOn)
            m_pLogView->Output(CKvLogFile::Refusal());
        if (!written)
            CKvLogFile::SayRefusal();
    }
    return true;
}

std::string CKvLog::FormatTimeStamp(const std::tm& t)
{
    // Every number in plain decimal, without leading zeros (At:9:5:7).
    return "At:" + std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec) + ", " +
           std::to_string(t.tm_mon + 1) + "/" + std::to_string(t.tm_mday) + "/" + std::to_string(t.tm_year + 1900);
}

std::string CKvLog::GetTimeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm local;
    if (now == static_cast<std::time_t>(-1) || !::localtime_r(&now, &local))
        return "";
    return FormatTimeStamp(local);
}

void CKvLog::AddTimeStamp()
{
    Output(GetTimeStamp(), KVLOG_SYSTEM, false);
}

void CKvLog::ClearLogView()
{
    if (m_pLogView)
        m_pLogView->Clear();
}

void CKvLog::AttachLogView(CKvLogView* const view)
{
    m_pLogView = view;
    std::string options;
    GetConfigParams(options);
    m_bCurrent = false;
}

void CKvLog::AttachLogFile(CKvLogFile* const file)
{
    m_pLogFile = file;
    std::string options;
    GetConfigParams(options);
    m_bCurrent = false;
}

void CKvLog::DetachLogView(const CKvLogView* view)
{
    if (m_pLogView == view)
        m_pLogView = nullptr;
}

bool CKvLog::GetConfigParams(std::string& options)
{
    bool ok = true;
    if (!m_bCurrent) {
        std::string line;
        ok = GetConfigSetting(line);
        if (ok)
            m_strOptions = line;
        m_bCurrent = true;
        UpdateAttributes();
    }
    options = m_strOptions;
    return ok;
}

bool CKvLog::SetConfigParams(std::string options)
{
    m_strOptions = std::move(options);
    SetConfigSetting(m_strOptions);
    UpdateAttributes();
    return true;
}

void CKvLog::UpdateAttributes()
{
    std::istringstream in(m_strOptions);
    int level = 0, view = 0, file = 0;
    float lines = 0, clear = 0;
    std::string mode;
    int fields = 0;
    if (in >> level) {
        m_nLevel = level;
        ++fields;
        if (in >> view) {
            ++fields;
            if (in >> lines) {
                m_fStorageSize = lines;
                ++fields;
                if (in >> clear) {
                    m_fClearSize = clear;
                    ++fields;
                    if (in >> file) {
                        ++fields;
                        if (in >> mode)
                            ++fields;
                    }
                }
            }
        }
    }
    // switches that were not read are off; an unread mode word changes nothing
    if (fields == 6 && m_pLogFile) {
        m_strMode = mode.substr(0, kMaxModeWord);
        CKvLogFile::SetMode(m_strMode == "REPLACE" ? CKvLogFile::MODE_REPLACE : CKvLogFile::MODE_APPEND);
    }
    m_bViewOn = fields >= 2 && view == 1;
    m_bFileOn = fields >= 5 && file == 1;
    if (m_pLogView) {
        m_pLogView->SetBufferViewSize(m_fStorageSize);
        m_pLogView->SetBufferClearSize(m_fClearSize);
    }
}

bool CKvLog::SetConfigSetting(std::string options)
{
    const std::string work = WorkFolder();
    if (work.empty())
        return false;
    const std::string folder = kvfs::NativePath(work + "\\" + kOptionsFolder);
    const int made = kvfs::MakeFolder(folder) == 0 || errno == EEXIST ? 0 : errno;
    const std::string path = kvfs::NativePath(work + "\\" + kOptionsFolder + "\\" + kOptionsFile);
    std::string error;
    if (!kvfs::WriteFileAtomic(path, options + "\n", &error)) {
        // a folder that could not be made is the cause, not the file it was to hold
        if (made != 0)
            error = "cannot make the folder " + folder + ": " + std::strerror(made);
        KvShowMessage(("Can't Open " + path + (error.empty() ? "" : ": " + error)).c_str(), "", KV_MB_OK);
        return false;
    }
    return true;
}

bool CKvLog::GetConfigSetting(std::string& options)
{
    const std::string work = WorkFolder();
    if (work.empty())
        return false;
    kvfs::InFile in(kvfs::NativePath(work + "\\" + kOptionsFolder + "\\" + kOptionsFile));
    if (!in)
        return false;
    std::string line;
    std::getline(in, line);
    if (in.Error())
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    options = line.substr(0, kMaxOptionsLine);
    return true;
}

void CKvLog::SetFileMode(int mode)
{
    if (m_pLogFile)
        CKvLogFile::SetMode(mode);
}

void CKvLog::SetUserName(std::string name)
{
    m_strUserName = std::move(name);
}

void CKvLog::SetLogLevel(int level)
{
    m_nLevel = level;
}

bool CKvLog::S_LogMsg(const char* folder, const char* text, int first)
{
    const std::string base = folder ? folder : "";
    if (first == 1) {
        // (a folder that cannot be made fails the line's write below)
        kvfs::MakeFolder(kvfs::NativePath(base + "\\LOG"));
        // the folder goes in front of the plain name, once
        m_LOGFILE = base + "\\LOG\\" + kLogFileBase;
    }
    // false when the line could not be written
    const std::string line = std::string(text ? text : "") + '\n';
    const std::string path = kvfs::NativePath(m_LOGFILE);
    FILE* out = kvfs::OpenFile(path, first == 1 ? "w" : "a");
    if (!out)
        return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    return std::fclose(out) == 0 && written;
}
