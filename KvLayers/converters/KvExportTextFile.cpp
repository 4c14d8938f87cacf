// CKvExportTextFile: an export text file written through a temporary.
#include "KvExportTextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <locale>

CKvExportTextFile::~CKvExportTextFile()
{
    Discard();
}

bool CKvExportTextFile::Create(const std::string& path)
{
    Discard();
    m_path = path;
    m_temp = path + ".kvpart";
    m_error.clear();
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        m_error = "a folder has the name";
        return false;
    }
    m_stream.clear();
    m_stream.imbue(std::locale::classic());
    errno = 0;
    m_stream.open(m_temp, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!m_stream.is_open()) {
        m_error = errno ? std::strerror(errno) : "cannot be created";
        return false;
    }
    return true;
}

void CKvExportTextFile::Line(std::string_view text)
{
    m_stream << text << "\r\n";
}

bool CKvExportTextFile::Commit()
{
    if (!m_stream.is_open())
        return false;
    errno = 0;
    m_stream.flush();
    bool ok = m_stream.good();
    if (!ok)
        m_error = errno ? std::strerror(errno) : "a write failed";
    m_stream.close();
    if (ok && m_stream.fail()) {
        ok = false;
        m_error = errno ? std::strerror(errno) : "the close failed";
    }
    if (ok && std::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        ok = false;
        m_error = std::strerror(errno);
    }
    if (!ok)
        std::remove(m_temp.c_str());
    m_temp.clear();
    return ok;
}

void CKvExportTextFile::Discard()
{
    if (m_stream.is_open())
        m_stream.close();
    if (!m_temp.empty())
        std::remove(m_temp.c_str());
    m_temp.clear();
}
