// The folder picker on Qt's file dialog: the folder check of "Open" with
// creation of missing folders and the export overwrite question.
#include "DirDialog.h"

#include "kvfs.h"
#include "kvmessagebox.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <pwd.h>
#include <string>
#include <system_error>
#include <vector>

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

// A leading "~" or "~user" as the home folder, as the desktop's own file
// dialogs read it; an unknown user leaves the text as it is.
QString HomeExpanded(const QString& text)
{
    if (!text.startsWith('~'))
        return text;
    const qsizetype slash = text.indexOf('/');
    const QString user = text.mid(1, slash < 0 ? -1 : slash - 1);
    QString home;
    if (user.isEmpty()) {
        home = QDir::homePath();
    } else {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (::getpwnam_r(user.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
            !found)
            return text;
        home = QString::fromLocal8Bit(found->pw_dir);
    }
    return slash < 0 ? home : home + text.mid(slash);
}

// Whether anything is at a path, a link followed.
bool Present(const QString& path)
{
    struct stat st;
    return kvfs::StatOf(path.toStdString(), st) == 0;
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
    connect(this, &QFileDialog::directoryEntered, this,
            [this](const QString& folder) { m_strPath = WithSeparator(QDir::cleanPath(folder)).toStdString(); });
    // The folder edit starts with the initial folder; Enter in it browses.
    // A name being typed is completed in the edit itself, the rest selected,
    // with no list popping up over the buttons (which would take the next
    // click to close it).
    if (QLineEdit* edit = FolderEdit()) {
        if (initialFolder && *initialFolder)
            edit->setText(QString::fromUtf8(initialFolder));
        edit->installEventFilter(this);
        if (QCompleter* completer = edit->completer())
            completer->setCompletionMode(QCompleter::InlineCompletion);
    }
    // The dialog disables Open for a folder that does not exist yet; Open
    // makes it, so the button stays enabled.
    if (auto* buttons = findChild<QDialogButtonBox*>("buttonBox"))
        if (QPushButton* open = buttons->button(QDialogButtonBox::Open)) {
            m_pOpen = open;
            open->installEventFilter(this);
        }
}

CDirDialog::~CDirDialog() = default;

int CDirDialog::DoModal()
{
    return exec() == QDialog::Accepted ? 1 : 2;
}

QLineEdit* CDirDialog::FolderEdit() const
{
    return findChild<QLineEdit*>("fileNameEdit");
}

QString CDirDialog::FolderText() const
{
    const QLineEdit* edit = FolderEdit();
    return edit ? edit->text() : QString();
}

QString CDirDialog::Resolve(const QString& text) const
{
    QString path = text.isEmpty() ? directory().absolutePath() : HomeExpanded(text);
    if (QDir::isRelativePath(path))
        path = directory().absoluteFilePath(path);
    return QDir::cleanPath(path);
}

bool CDirDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pOpen && event->type() == QEvent::EnabledChange && !m_pOpen->isEnabled())
        m_pOpen->setEnabled(true);
    if (event->type() == QEvent::KeyPress && watched == FolderEdit()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            GoToTyped();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void CDirDialog::GoToTyped()
{
    QLineEdit* edit = FolderEdit();
    if (!edit)
        return;
    const QString path = Resolve(edit->text().trimmed());
    std::error_code error;
    if (!Present(path) && !kvfs::MakeFolders(path.toStdString(), error)) {
        ShowMessage("You do not have permission or\notherwise cannot create this folder.");
        edit->setFocus();
        return;
    }
    // A file names no folder to browse to: nothing happens.
    if (kvfs::IsFolder(path.toStdString())) {
        setDirectory(path);
        m_strPath = WithSeparator(path).toStdString();
        // Without the dialog's completion, which would select the folder in
        // its parent's list and leave its bare name in the edit.
        const QSignalBlocker quiet(edit);
        edit->setText(WithSeparator(path));
        edit->end(false);
    }
    edit->setFocus();
}

bool CDirDialog::ValidatePath(const std::string& path)
{
    if (QLineEdit* edit = FolderEdit())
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

bool CDirDialog::S_ConfirmExportFolder(const std::string& named, const std::string& path)
{
    std::vector<std::string> names;
    std::error_code error;
    if (!kvfs::ListFolder(path, names, error) || names.empty())
        return true;
    const std::string question =
        named + "\nThis folder contains files already.\nYou could override your existing files. \nDo you still want to "
                "export files into this folder?";
    return ShowMessage(question, "", KV_MB_YESNO) == KV_IDYES;
}

bool CDirDialog::CheckFolder(const QString& typed)
{
    const QString text = typed.trimmed();
    const QString path = Resolve(text);
    auto refuse = [this, &text](const QString& why) {
        ShowMessage((text + why).toStdString());
        if (QLineEdit* edit = FolderEdit())
            edit->setFocus();
        return false;
    };
    std::error_code error;
    if (!Present(path)) {
        if (!kvfs::MakeFolders(path.toStdString(), error))
            return refuse("\nYou do not have permission\nto create this folder.");
    } else if (!kvfs::IsFolder(path.toStdString())) {
        return refuse("\nThis is a file not a directory.");
    } else if (m_bExportDir && !S_ConfirmExportFolder((text.isEmpty() ? path : text).toStdString(), path.toStdString())) {
        return false;
    }
    m_strPath = WithSeparator(path).toStdString();
    return true;
}
