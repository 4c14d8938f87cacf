// The log-image store, the working folder and its image-kind folders.
#include "KvLogImageDlgs.h"

#include "KvRepSelectViewer.h"

#include "KvLog.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QStorageInfo>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>
#include <system_error>

namespace fs = std::filesystem;

namespace kvlogimage {

namespace {

// The registry value as a native path, or "" when the registry names none.
std::string RegistryFolder(const std::string& path, const std::string& key, bool perUser)
{
    const std::string base = CKvUtRegistry::GetRegistry(path, key, false);
    if (base.empty() || base == CKvUtRegistry::NO_VALUE)
        return std::string();
    return kvfs::NativePath(perUser ? CKvUtRegistry::GetRegistry(path, key, true) : base);
}

// The bytes of the files below `folder`; false when a part of it cannot be
// looked at.  Links are not followed: a link back up the tree would never end.
bool AddFolderSize(const std::string& folder, std::uint64_t& total)
{
    std::vector<std::string> names;
    std::error_code ec;
    if (!kvfs::ListFolder(folder, names, ec))
        return false;
    for (const std::string& name : names) {
        const std::string path = kvfs::JoinPath(folder, name);
        struct stat st;
        if (kvfs::LinkStatOf(path, st) != 0)
            return false;
        if (S_ISREG(st.st_mode))
            total += static_cast<std::uint64_t>(st.st_size);
        else if (S_ISDIR(st.st_mode) && !AddFolderSize(path, total))
            return false;
    }
    return true;
}

// Deletes a folder and what lies below it, depth first, stopping at the
// first failure; false for a path that is no folder.  A link below it is
// removed itself: its target is not ours.
bool RemoveFolder(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    if (!kvfs::ListFolder(folder, names, ec))
        return false;
    for (const std::string& name : names)
        if (!kvfs::RemoveTree(kvfs::JoinPath(folder, name), ec))
            return false;
    return kvfs::Remove(folder) == 0;
}

} // namespace

std::string SettingsFile(const std::string& folder)
{
    return folder.empty() ? std::string() : kvfs::NativePath(kvfs::JoinPath(folder, std::string("SETTINGS/") + FILE_NAME));
}

bool KindFolderName(const std::string& kind, std::string& folder)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {"Log Images", "LogImages"},
        {"Well File Images", "WellFileImages"},
        {"Directional Images", "WellDirImages"},
        {"Active Lease Images", "ActiveLeaseImages"},
        {"Unit Image File Index", "UnitImages"},
    };
    for (const auto& [title, name] : kinds)
        if (kind == title) {
            folder = name;
            return true;
        }
    return false;
}

std::string WorkFolder()
{
    return kvfs::NativePath(CKvUtRegistry::S_GetUserWorkFolder());
}

std::string HomeFolder()
{
    return RegistryFolder(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
}

std::string Root(const CKvSettings* store)
{
    std::string folder;
    if (store && store->GetString(FOLDER, folder) && !folder.empty())
        return folder;
    const std::string work = WorkFolder();
    return work.empty() ? std::string() : work + "/";
}

std::string SafePathPart(const std::string& text)
{
    std::string part = text;
    for (char& c : part)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    if (part == "." || part == "..")
        part.assign(part.size(), '_');
    return part;
}

CKvSettings* LoadLogImageSettings()
{
    auto store = std::make_unique<CKvSettings>();
    const std::string work = WorkFolder();
    const std::string user = SettingsFile(work);
    const std::string system = SettingsFile(HomeFolder());
    bool read = false;
    for (const std::string& file : {user, system}) {
        if (file.empty())
            continue;
        store->SetFilename(file);
        if ((read = store->ReadSettings(false)))
            break;
    }
    if (!read) {
        store->DeleteAll();
        store->SetFilename(system);
        store->SetString(FOLDER, work.empty() ? std::string() : work + "/");
        // the folder tree the viewer search walks by default, where a Linux
        // desktop keeps its programs (not "C:\\Program Files\\")
        store->SetString(PROGRAM_FOLDER, kvviewer::DEFAULT_PROGRAM_FOLDER);
        store->SetBoolean(SRC_DEFAULT, true);
        store->SetBoolean(BUFF_ON, true);
        store->SetInteger(BUFF_SIZE, 200);
    }
    // what a save writes is what the window changes from now on
    store->ResetChanged();
    return store.release();
}

std::uint64_t FolderSize(const std::string& folder)
{
    std::uint64_t total = 0;
    return AddFolderSize(kvfs::NativePath(folder), total) ? total : 0;
}

bool DeleteImageFolder(const std::string& folder)
{
    const std::string path = kvfs::NativePath(folder);
    struct stat st;
    if (kvfs::LinkStatOf(path, st) != 0) {
        kvui::ShowMessage("Log Image Folder does not exist.");
        return true;
    }
    if (!RemoveFolder(path)) {
        kvui::ShowMessage("Fail to delete. Some files or folders may be used by other programs. \n"
                          "You must close the files or folders before proceeding.");
        return false;
    }
    kvui::ShowMessage("Log Image Folder is deleted.");
    return true;
}

bool IsNetworkFileSystem(const std::string& type)
{
    static const char* const network[] = {"nfs",   "nfs4",       "cifs",           "smb3",  "smbfs",
                                          "ncpfs", "afs",        "coda",           "ceph",  "9p",
                                          "lustre", "glusterfs", "fuse.glusterfs", "gpfs",  "fuse.sshfs",
                                          "sshfs", "davfs",      "fuse.davfs2",    "fuse.rclone"};
    return std::find(std::begin(network), std::end(network), type) != std::end(network);
}

bool IsLocalFixedFolder(const std::string& folder)
{
    if (folder.empty() || folder.rfind("\\\\", 0) == 0 || folder.rfind("//", 0) == 0)
        return false; // a share named by its server
    // the nearest folder that exists tells the disk
    fs::path path = fs::absolute(kvfs::NativePath(folder));
    struct stat st;
    while (kvfs::StatOf(path.string(), st) != 0 && path.has_relative_path())
        path = path.parent_path();
    const QStorageInfo storage(QString::fromStdString(path.string()));
    if (!storage.isValid())
        return false;
    return !IsNetworkFileSystem(storage.fileSystemType().toStdString());
}

} // namespace kvlogimage

bool IsHomeOnFixedDrive()
{
    return kvlogimage::IsLocalFixedFolder(kvlogimage::HomeFolder());
}

bool SaveLogImageSettings(CKvSettings* store, bool toWorkFolder)
{
    return SaveSettingsFile(store, kvlogimage::FILE_NAME, toWorkFolder);
}

bool SaveSettingsFile(CKvSettings* store, const std::string& fileName, bool toWorkFolder)
{
    if (!store)
        return false;
    const std::string folder = toWorkFolder ? kvlogimage::WorkFolder() : kvlogimage::HomeFolder();
    if (folder.empty())
        return false;
    const std::string file = kvfs::NativePath(kvfs::JoinPath(folder, "SETTINGS/" + fileName));
    // a folder that cannot be made is said by the write, which names the cause
    std::error_code ec;
    kvfs::MakeFolders(fs::path(file).parent_path().string(), ec);
    store->SetFilename(file);

    // Other report windows save to the same file: the keys this window
    // changed go into what the file holds now, under a lock (writing the
    // whole store would put back values they changed since).
    kvfs::FileLock lock;
    std::string refused;
    if (lock.Lock(kvfs::NativePath(file) + ".lock", true, &refused) == kvfs::FileLock::Result::Failed)
        CKvLog::Output("The settings are saved without their lock: " + refused, KVLOG_SYSTEM, false);
    CKvSettings current;
    current.SetFilename(file);
    if (!current.ReadSettings(false))
        return store->WriteSettings(); // no file yet: nothing to keep
    current.MergeChangedItems(*store);
    return current.WriteSettings();
}
