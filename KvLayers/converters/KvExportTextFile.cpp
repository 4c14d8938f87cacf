// CKvExportTextFile: an export text file written through a temporary.
#include "KvExportTextFile.h"

#include "kvfs.h"

#include <cerrno>
#include <cstring>
#include <locale>

CKvExportTextFile::CKvExportTextFile() = default;

CKvExportTextFile::~CKvExportTextFile()
{
    Discard();
}

bool CKvExportTextFile::Create(const std::string& path)
{
    Discard();
    m_path = path;
    m_error.clear();
    if (kvfs::IsFolder(path)) {
        m_error = "a folder has the name";
        return false;
    }
    errno = 0;
    auto file = std::make_unique<kvfs::AtomicFile>(path);
    if (!file->IsOpen()) {
        m_error = errno ? std::strerror(errno) : "cannot be created";
        return false;
    }
    m_file = std::move(file);
    m_stream.str(std::string());
    m_stream.clear();
    m_stream.imbue(std::locale::classic());
    return true;
}

void CKvExportTextFile::Line(std::string_view text)
{
    m_stream << text << "\r\n";
}

bool CKvExportTextFile::Commit()
{
    if (!m_file)
        return false;
    bool ok = m_stream.good();
    if (!ok)
        m_error = "a write failed";
    if (ok && !(m_file->Write(m_stream.view()) && m_file->Commit())) {
        ok = false;
        m_error = m_file->Error().empty() ? std::string("a write failed") : m_file->Error();
    }
    Discard();
    return ok;
}

void CKvExportTextFile::Discard()
{
    // an AtomicFile not committed removes its temporary
    m_file.reset();
    m_stream.str(std::string());
}
