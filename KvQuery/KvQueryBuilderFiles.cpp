// CKvQueryBuilder: the two files through which the builders talk to the ZV
// modules, both in the per-user work folder: output\ZVField.sql (the
// criteria string, rewritten at every ExecuteQuery) and settings\ZVField.ini
// (owner.dataset, report id, "1").  Both are written through a temporary
// that is renamed into place; the criteria file is not synced to disk.
#include "KvQueryBuilder.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

#include <filesystem>
#include <system_error>

namespace {

bool WriteWorkFile(const std::string& path, const std::string& bytes,
                   kvfs::Keeping keeping = kvfs::Keeping::Durable)
{
    return kvfs::WriteFileAtomic(kvfs::NativePath(path), bytes, nullptr, keeping);
}

} // namespace

void CKvQueryBuilder::WriteZVFieldSql()
{
    // Without a work folder there is no file to write (and no folder to make
    // at the root for the user); the build says once that it is not set.
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty())
        return;
    const std::string folder = kvfs::JoinPath(work, "output");
    const std::string path = kvfs::JoinPath(folder, "ZVField.sql");
    std::error_code ec;
    std::filesystem::create_directories(kvfs::NativePath(folder), ec);
    // Rewritten at every query and read within the session: not synced.
    if (!WriteWorkFile(path, m_strCriteria, kvfs::Keeping::Transient))
        ShowMessage("File " + kvfs::NativePath(path) + " could not be created or modified");
}

bool CKvQueryBuilder::CreateZVFieldInterfaceFile(std::string& path)
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    path = kvfs::JoinPath(kvfs::JoinPath(work, "settings"), "ZVField.ini");
    if (!work.empty() && WriteWorkFile(path, m_strOwner + "." + m_strDataset + "\n" + m_strReportId + "\n1\n"))
        return true;
    ShowMessage("File " + kvfs::NativePath(path) + " could not be created or modified");
    return false;
}
