// CKvLogFile: naming, preparing and appending to the log file.
#include "KvLogFile.h"

#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

namespace {

bool LocalNow(std::tm& local)
{
    std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && ::localtime_r(&now, &local);
}

// Writes `text` to the file, fresh (replace) or at its end: "" when that
// worked, else the system's cause.
std::string Write(const std::string& path, const std::string& text, bool replace)
{
    const std::string native = kvfs::NativePath(path);
    FILE* f = kvfs::OpenFile(native, replace ? "w" : "a");
    if (!f && errno == ENOENT) {
        // the work folder taken away while the program runs: its output
        // folder is made again, as a save makes the map folder again
        std::error_code made;
        if (kvfs::MakeFolders(std::filesystem::path(native).parent_path().string(), made))
            f = kvfs::OpenFile(native, replace ? "w" : "a");
        else
            errno = made.value();
    }
    if (!f)
        return std::strerror(errno);
    int error = std::fputs(text.c_str(), f) < 0 ? errno : 0;
    if (std::fclose(f) != 0 && error == 0)
        error = errno;
    return error == 0 ? std::string() : std::strerror(error);
}

// Lines come from any thread.
std::mutex g_refusalMutex;

} // namespace

int CKvLogFile::m_nMode = CKvLogFile::MODE_REPLACE;
std::string CKvLogFile::m_strDefLogFileName;
std::string CKvLogFile::m_strLogFileName;
std::string CKvLogFile::m_strRefusal;
bool CKvLogFile::m_bRefusalSaid = false;

// Opens the file fresh (replace) or for appending, writes one line end.
bool CKvLogFile::Prepare(bool replace)
{
    if (m_strLogFileName.empty()) {
        // no file to write: a refusal of a file before is not this one's
        std::lock_guard<std::mutex> lock(g_refusalMutex);
        m_strRefusal.clear();
        return false;
    }
    return Written(Write(m_strLogFileName, "\n", replace));
}

bool CKvLogFile::Written(const std::string& error)
{
    std::lock_guard<std::mutex> lock(g_refusalMutex);
    if (error.empty())
        m_bRefusalSaid = false;
    m_strRefusal = error.empty() ? std::string()
                                 : "The log file " + kvfs::NativePath(m_strLogFileName) + " cannot be written: " +
                                       error + ".";
    return error.empty();
}

std::string CKvLogFile::Refusal()
{
    std::lock_guard<std::mutex> lock(g_refusalMutex);
    return m_strRefusal;
}

void CKvLogFile::SayRefusal()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(g_refusalMutex);
        if (m_bRefusalSaid || m_strRefusal.empty())
            return;
        m_bRefusalSaid = true;
        text = m_strRefusal;
    }
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
}

std::string CKvLogFile::MonthFileName(const std::tm& t)
{
    char name[32];
    std::snprintf(name, sizeof name, "KV%04d%02d.log", t.tm_year + 1900, t.tm_mon + 1);
    return name;
}

std::string CKvLogFile::PrefixFileName(const std::string& prefix, const std::tm& t)
{
    return prefix + std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + ".log";
}

CKvLogFile::CKvLogFile()
{
    CKvLog::AttachLogFile(this);
    std::tm local;
    if (LocalNow(local)) {
        m_strDefLogFileName = MonthFileName(local);
        SetFileName(m_strDefLogFileName);
    }
    // a full or read-only output folder is said at the start, with its
    // cause (in append mode at the first line, in the log view)
    if (m_nMode == MODE_REPLACE && !m_strLogFileName.empty() && !Prepare(true))
        SayRefusal();
}

CKvLogFile::CKvLogFile(std::string prefix)
{
    std::tm local;
    if (LocalNow(local)) {
        m_strDefLogFileName = PrefixFileName(prefix, local);
        SetFileName(m_strDefLogFileName);
    }
    if (Prepare(m_nMode == MODE_REPLACE))
        CKvLog::AttachLogFile(this);
    else
        KvShowMessage(("Unable to create / open log file" + (Refusal().empty() ? "" : "\n" + Refusal())).c_str(), "",
                      KV_MB_OK);
}

bool CKvLogFile::Output(std::string line)
{
    if (m_strLogFileName.empty())
        return true;
    return Written(Write(m_strLogFileName, line + "\n", false));
}

bool CKvLogFile::SetFileName(std::string)
{
    // Without a work folder nothing is written (the program's start said
    // so, once), where a box said "Failed accessing" at every attempt.
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty()) {
        m_strLogFileName.clear();
        return false;
    }
    const std::string folder = work + "\\output";
    const std::string native = kvfs::NativePath(folder);
    if (!kvfs::IsFolder(native) && kvfs::MakeFolder(native) != 0) {
        KvShowMessage(("Failed to create Folder-" + native + ": " + std::strerror(errno)).c_str(), "", KV_MB_OK);
        // nothing is written until a usable folder is named, least of all
        // into a file that stands where the folder should be
        m_strLogFileName.clear();
        return false;
    }
    m_strLogFileName = folder + "\\" + m_strDefLogFileName;
    return true;
}

void CKvLogFile::SetMode(int mode)
{
    m_nMode = mode;
}
