// Settings folders and the file dialogs of the settings files.
#include "KvSettingsFileDlg.h"

#include "FilePickCtrl.h"
#include "KvFileChoice_p.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QFileDialog>

#include <string>

namespace kvgui {

std::string SettingsFolder(QWidget* parent, const std::string& layerTitle, bool chooseBase)
{
    std::string base = CKvUtRegistry::S_GetUserWorkFolder();
    if (chooseBase && !CKvImportFromDlg::IsUserFolderSameAsSysFolder()) {
        CKvImportFromDlg chooser(parent);
        chooser.DoModal();
        if (!CKvImportFromDlg::IsUserFolder())
            base = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    }
    // no folder made at the root or in the current folder: the dialog's own start
    if (base.empty() || base == CKvUtRegistry::NO_VALUE)
        return std::string();
    const std::string settings = kvfs::NativePath(kvfs::JoinPath(base, "SETTINGS"));
    const std::string folder = kvfs::NativePath(kvfs::JoinPath(settings, layerTitle));
    // a folder that cannot be made is said; the dialog still lets the user choose another
    if (std::string problem; !MakeStartFolder(folder, problem))
        kvui::ShowMessage(problem);
    return folder;
}

std::string RunFileDialog(QWidget* owner, const char* title, const std::string& folder, const char* filter,
                          bool save, bool confirmReplace)
{
    QFileDialog dialog(owner, title, QString::fromStdString(folder), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!save)
        dialog.setOption(QFileDialog::ReadOnly, true);
    if (save && !confirmReplace)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return dialog.selectedFiles().front().toStdString();
}

std::string WithExtension(std::string path, const std::string& extension)
{
    if (path.find(extension) == std::string::npos)
        path += extension;
    return path;
}

} // namespace kvgui
