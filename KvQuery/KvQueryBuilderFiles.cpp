// CKvQueryBuilder: the two files through which the builders talk to the ZV
// modules, both in the per-user work folder: output\ZVField.sql (the
// criteria string, rewritten at every ExecuteQuery) and settings\ZVField.ini
// (owner.dataset, report id, "1").  Both are written through a temporary
// that is renamed into place; the criteria file is not synced to disk, nor
// written again when it holds the criteria already.
#include "KvQueryBuilder.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

#include <filesystem>
#include <system_error>

namespace {

// Writes a file of the work folder; "" when it was written, else what the
// message says: the file, and the system's cause.
std::string WriteWorkFile(const std::string& path, const std::string& bytes,
                          kvfs::Keeping keeping = kvfs::Keeping::Durable)
{
    std::string error;
    if (kvfs::WriteFileAtomic(kvfs::NativePath(path), bytes, &error, keeping))
        return std::string();
    return "File " + kvfs::NativePath(path) + " could not be created or modified" +
           (error.empty() ? std::string() : ": " + error);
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
    kvfs::MakeFolders(kvfs::NativePath(folder), ec);
    // Most queries write what the file holds already (no criteria at all
    // for a layer without them): such a file is left as it is, without a
    // new file made and renamed over it at every query.
    std::string held;
    if (!ec && kvfs::ReadFile(kvfs::NativePath(path), held) && held == m_strCriteria)
        return;
    // Rewritten at every query and read within the session: not synced.  A
    // folder that could not be made is the cause.
    const std::string failed = ec ? "File " + kvfs::NativePath(path) + " could not be created or modified: " +
                                        kvfs::NativePath(folder) + ": " + ec.message()
                                  : WriteWorkFile(path, m_strCriteria, kvfs::Keeping::Transient);
    if (!failed.empty())
        ShowMessage(failed);
}

bool CKvQueryBuilder::CreateZVFieldInterfaceFile(std::string& path)
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    path = kvfs::JoinPath(kvfs::JoinPath(work, "settings"), "ZVField.ini");
    const std::string failed =
        work.empty() ? CKvUtRegistry::S_WorkFolderNotSet()
                     : WriteWorkFile(path, m_strOwner + "." + m_strDataset + "\n" + m_strReportId + "\n1\n");
    if (failed.empty())
        return true;
    ShowMessage(failed);
    return false;
}
