// File dialogs of the control library's list files (see KvFileChoice_p.h).
#include "KvFileChoice_p.h"

#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kvgui {

bool ChooseFile(QWidget* owner, const char* title, const std::string& folder, const char* filter, bool save,
                const std::string& initial, QString& chosen, bool confirmOverwrite)
{
    QFileDialog dialog(owner, title, QString::fromStdString(folder), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!initial.empty())
        dialog.selectFile(QString::fromStdString(initial));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosen = dialog.selectedFiles().front();
    return true;
}

std::string FolderOf(const QString& file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absolutePath()).toStdString() + "/";
}

std::string ImportFolder()
{
    std::string folder = CKvMisc::S_GetImportFilePath();
    // the work folder's Report folder; without a work folder the dialog's own start
    const std::string work = folder.empty() ? CKvUtRegistry::S_GetUserWorkFolder() : std::string();
    if (!work.empty()) {
        folder = kvfs::NativePath(kvfs::JoinPath(work, "Report")) + "/";
        CKvMisc::S_SetImportFilePath(folder);
    }
    return folder;
}

bool MakeStartFolder(const std::string& folder, std::string& problem)
{
    std::error_code error;
    if (folder.empty() || kvfs::MakeFolders(folder, error))
        return true;
    problem = kvfs::FolderNotMade(folder, error);
    return false;
}

} // namespace kvgui
