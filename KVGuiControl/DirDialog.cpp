// The folder picker on Qt's file dialog: the folder check of "Open" with
// creation of missing folders and the export overwrite question.
#include "DirDialog.h"

#include "kvmessagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using kvui::ShowMessage;

namespace {

// "desc|pattern|desc|pattern||" as Qt filter entries "desc (pattern)".
QStringList Filters(const char* extra)
{
    QStringList filters = {"Show Folders Only (.)"};
    const QStringList parts = QString::fromUtf8(extra && *extra ? extra : "All Files (*.*)|*.*||").split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        const QString description = parts[i].trimmed();
        filters << (description.contains('(') ? description : description + " (" + parts[i + 1] + ")");
    }
    return filters;
}

QString WithSeparator(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

} // namespace

CDirDialog::CDirDialog(const char* initialFolder, const char* extraFilter, QWidget* parent, bool exportFolder)
    : QFileDialog(parent, "Choose Folder", QString::fromUtf8(initialFolder ? initialFolder : ""))
    , m_strPath(initialFolder ? initialFolder : "")
    , m_bExportDir(exportFolder)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ShowDirsOnly, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(Filters(extraFilter));
    setLabelText(QFileDialog::FileName, "Folder:");
    setLabelText(QFileDialog::Accept, "Open");
    if (initialFolder && *initialFolder)
        selectFile(QString::fromUtf8(initialFolder));
    connect(this, &QFileDialog::directoryEntered, this,
            [this](const QString& folder) { m_strPath = WithSeparator(QDir::cleanPath(folder)).toStdString(); });
}

CDirDialog::~CDirDialog() = default;

int CDirDialog::DoModal()
{
    return exec() == QDialog::Accepted ? 1 : 2;
}

QString CDirDialog::FolderText() const
{
    const auto* edit = findChild<QLineEdit*>("fileNameEdit");
    return edit ? edit->text() : QString();
}

bool CDirDialog::ValidatePath(const std::string& path)
{
    if (auto* edit = findChild<QLineEdit*>("fileNameEdit"))
        edit->setText(QString::fromStdString(path));
    if (!CheckFolder(QString::fromStdString(path)))
        return false;
    QDialog::accept();
    return true;
}

void CDirDialog::accept()
{
    if (CheckFolder(FolderText()))
        QDialog::accept();
}

bool CDirDialog::CheckFolder(const QString& typed)
{
    const QString text = typed.trimmed();
    QString path = text.isEmpty() ? directory().absolutePath() : text;
    if (QDir::isRelativePath(path))
        path = directory().absoluteFilePath(path);
    path = QDir::cleanPath(path);
    auto refuse = [this, &text](const QString& why) {
        ShowMessage((text + why).toStdString());
        if (auto* edit = findChild<QLineEdit*>("fileNameEdit"))
            edit->setFocus();
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!QDir().mkpath(path))
            return refuse("\nYou do not have permission\nto create this folder.");
    } else if (!info.isDir()) {
        return refuse("\nThis is a file not a directory.");
    } else if (m_bExportDir && !QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const std::string question =
            (text.isEmpty() ? path : text).toStdString() +
            "\nThis folder contains files already.\nYou could override your existing files. \nDo you still want to "
            "export files into this folder?";
        if (ShowMessage(question, "", KV_MB_YESNO) != KV_IDYES)
            return false;
    }
    m_strPath = WithSeparator(path).toStdString();
    return true;
}
