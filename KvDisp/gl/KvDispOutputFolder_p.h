// The work folder's output folder, where the pictures and metafiles of a
// map window go by default.
#pragma once

#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace kvdisp
{

// The output folder of the work folder ("<work>\output"), made when missing
// (a folder that cannot be made is logged; the write into it then fails and
// says so); empty without a work folder.
inline std::string WorkOutputFolder()
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty())
        return std::string();
    const std::string folder = work + "\\output";
    const std::string native = kvfs::NativePath(folder);
    if (kvfs::MakeFolder(native) != 0 && errno != EEXIST)
        CKvLog::Output(kvfs::FolderNotMade(native, std::error_code(errno, std::generic_category())), KVLOG_SYSTEM,
                       false);
    return folder;
}

} // namespace kvdisp
