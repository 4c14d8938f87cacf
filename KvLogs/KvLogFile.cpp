// CKvLogFile: naming, preparing and appending to the log file.
#include "KvLogFile.h"

#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

bool LocalNow(std::tm& local)
{
    std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && ::localtime_r(&now, &local);
}

bool IsFolder(const std::string& native)
{
    struct stat st;
    return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Opens the file fresh (replace) or for appending, writes one line end.
bool Prepare(const std::string& path, bool replace)
{
    if (path.empty())
        return false;
    FILE* f = std::fopen(kvfs::NativePath(path).c_str(), replace ? "w" : "a");
    if (!f)
        return false;
    std::fputc('\n', f);
    return std::fclose(f) == 0;
}

} // namespace

int CKvLogFile::m_nMode = CKvLogFile::MODE_REPLACE;
std::string CKvLogFile::m_strDefLogFileName;
std::string CKvLogFile::m_strLogFileName;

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
    if (m_nMode == MODE_REPLACE)
        Prepare(m_strLogFileName, true);
}

CKvLogFile::CKvLogFile(std::string prefix)
{
    std::tm local;
    if (LocalNow(local)) {
        m_strDefLogFileName = PrefixFileName(prefix, local);
        SetFileName(m_strDefLogFileName);
    }
    if (Prepare(m_strLogFileName, m_nMode == MODE_REPLACE))
        CKvLog::AttachLogFile(this);
    else
        KvShowMessage("Unable to create / open log file", "", KV_MB_OK);
}

void CKvLogFile::Output(std::string line)
{
    if (m_strLogFileName.empty())
        return;
    if (FILE* f = std::fopen(kvfs::NativePath(m_strLogFileName).c_str(), "a")) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
}

bool CKvLogFile::SetFileName(std::string)
{
    const std::string work =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true);
    if (work.empty()) {
        KvShowMessage("Failed accessing - SOFTWARE\\KVI\\WORK_DIR", "", KV_MB_OK);
        return false;
    }
    const std::string folder = work + "\\output";
    const std::string native = kvfs::NativePath(folder);
    if (!IsFolder(native) && ::mkdir(native.c_str(), 0777) != 0) {
        KvShowMessage(("Failed to create Folder-" + native).c_str(), "", KV_MB_OK);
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
