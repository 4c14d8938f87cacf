// Folders of the registry and the trash.
#include "TambrinPCPaths.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tambrin {

bool HasValue(const std::string& value)
{
    return !value.empty() && value != CKvUtRegistry::NO_VALUE;
}

std::string HomeFolder()
{
    std::string home = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    return HasValue(home) ? home : std::string();
}

std::string UserWorkFolder()
{
    return CKvUtRegistry::S_GetUserWorkFolder();
}

std::string NativeFolder(const std::string& folder)
{
    if (folder.empty())
        return std::string();
    std::string native = kvfs::NativePath(folder);
    if (native.back() != '/')
        native += '/';
    return native;
}

namespace {

// A folder of a trash, made the user's alone when missing: true when a
// folder (no link) stands there.
bool TrashFolder(const std::string& folder)
{
    if (kvfs::MakeFolder(folder, 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    return kvfs::LinkStatOf(folder, st) == 0 && S_ISDIR(st.st_mode);
}

// The trash of the volume whose top folder is `top`, as the desktop's trash
// is kept there: <top>/.Trash/<uid> when <top>/.Trash is a folder with its
// sticky bit, else <top>/.Trash-<uid>; "" when neither can be used.
std::string VolumeTrash(const std::string& top)
{
    const std::string uid = std::to_string(::getuid());
    struct stat st;
    const std::string shared = kvfs::JoinPath(top, ".Trash");
    if (kvfs::LinkStatOf(shared, st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const std::string own = kvfs::JoinPath(shared, uid);
        if (TrashFolder(own) && kvfs::AccessOf(own, W_OK) == 0)
            return own;
    }
    const std::string own = kvfs::JoinPath(top, ".Trash-" + uid);
    if (TrashFolder(own) && kvfs::LinkStatOf(own, st) == 0 && st.st_uid == ::getuid() &&
        kvfs::AccessOf(own, W_OK) == 0)
        return own;
    return std::string();
}

// The top folder of the volume (device `device`) that holds `file`.
std::filesystem::path VolumeTop(const std::filesystem::path& file, dev_t device)
{
    std::filesystem::path at = file.parent_path();
    for (std::filesystem::path up = at.parent_path(); up != at; at = up, up = at.parent_path()) {
        struct stat st;
        if (kvfs::StatOf(up.string(), st) != 0 || st.st_dev != device)
            break;
    }
    return at;
}

} // namespace

bool MoveToTrash(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path native = fs::absolute(kvfs::NativePath(path)).lexically_normal();
    struct stat source;
    if (kvfs::StatOf(native.string(), source) != 0 || !S_ISREG(source.st_mode))
        return false;
    // The desktop's trash: the user's own for a file of the home folder's
    // volume, else the trash of the file's volume when it has one.
    std::string trash;
    std::string named = native.string();
    struct stat home;
    if (kvfs::StatOf(QDir::homePath().toStdString(), home) == 0 && home.st_dev != source.st_dev) {
        const fs::path top = VolumeTop(native, source.st_dev);
        trash = VolumeTrash(top.string());
        if (!trash.empty() && top != top.root_path())
            named = native.lexically_relative(top).string();
    }
    if (trash.empty()) {
        named = native.string();
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        std::error_code error;
        if (data.isEmpty() || !kvfs::MakeFolders(data.toStdString(), error))
            return false;
        trash = kvfs::JoinPath(data.toStdString(), "Trash");
        if (!TrashFolder(trash))
            return false;
    }
    const std::string files = kvfs::JoinPath(trash, "files");
    const std::string infos = kvfs::JoinPath(trash, "info");
    if (!TrashFolder(files) || !TrashFolder(infos))
        return false;
    // a name free in both: the file's own, else with "-0001", "-0002" ... after it
    const std::string own = native.filename().string();
    std::string name = own;
    std::string info;
    int fd = -1;
    for (int counter = 1;; ++counter) {
        if (!kvfs::Exists(kvfs::JoinPath(files, name))) {
            info = kvfs::JoinPath(infos, name + ".trashinfo");
            fd = kvfs::OpenFd(info, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0)
                break;
            if (errno != EEXIST)
                return false;
        }
        if (counter > 9999)
            return false;
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "-%04d", counter);
        name = own + suffix;
    }
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QString::fromStdString(named), "/") +
                            "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n";
    const bool written = kvfs::WriteFd(fd, text.constData(), static_cast<size_t>(text.size()));
    const bool closed = kvfs::CloseFd(fd) == 0;
    if (!written || !closed || kvfs::Rename(native.string(), kvfs::JoinPath(files, name)) != 0) {
        kvfs::Remove(info);
        return false;
    }
    return true;
}

} // namespace tambrin
