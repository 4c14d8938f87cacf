// Folders of the registry and the trash.
#include "TambrinPCPaths.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <filesystem>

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

bool MoveToTrash(const std::string& path)
{
    const std::string native = kvfs::NativePath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(native, error))
        return false;
    // Qt falls back to the current folder when the data folder holding the
    // trash is missing: make it first
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return false;
    QFile file(QString::fromStdString(native));
    return file.moveToTrash();
}

} // namespace tambrin
