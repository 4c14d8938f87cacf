// The map program's file dialogs on Qt's file dialog.
#include "TambrinPCFileDlg.h"

#include "kvdialog.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

CTambrinPCFileDlg::Script& ScriptHook()
{
    static CTambrinPCFileDlg::Script hook;
    return hook;
}

// The extension of a filter's pattern "*.ext" (the first of a list), or
// nothing when the pattern names no single extension.
QString PatternExtension(const QString& patterns)
{
    const QString first = patterns.section(' ', 0, 0);
    const QString extension = first.mid(2);
    if (!first.startsWith("*.") || extension.isEmpty() || extension.contains('*') || extension.contains('?'))
        return {};
    return extension;
}

// Qt's file dialog that keeps itself open on a name the save cannot use,
// with the message that says why.
class SaveFileDialog : public QFileDialog
{
public:
    SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, bool pathMustExist,
                   const CTambrinPCFileDlg::ReplaceQuestion& replace)
        : QFileDialog(parent, caption, folder)
        , m_bPathMustExist(pathMustExist)
        , m_replace(replace)
    {
    }

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave) {
            const auto* edit = findChild<QLineEdit*>("fileNameEdit");
            const std::string typed = edit ? edit->text().trimmed().toStdString() : std::string();
            const std::string refused =
                CTambrinPCFileDlg::S_RefusedName(typed, directory().absolutePath().toStdString(), m_bPathMustExist);
            if (!refused.empty()) {
                kvui::ShowMessage(refused, windowTitle().toStdString(), KV_MB_OK | KV_MB_ICONWARNING);
                return;
            }
            const QStringList chosen = selectedFiles();
            const int filter = static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
            if (m_replace && !typed.empty() && !chosen.isEmpty() && !m_replace(chosen.front().toStdString(), filter))
                return;
        }
        QFileDialog::accept();
    }

private:
    bool m_bPathMustExist;
    const CTambrinPCFileDlg::ReplaceQuestion& m_replace;
};

} // namespace

std::string CTambrinPCFileDlg::S_RefusedName(const std::string& typed, const std::string& folder,
                                             bool pathMustExist)
{
    namespace fs = std::filesystem;
    if (typed.empty())
        return std::string();
    // A typed path leads to a folder of its own only when it is a whole
    // one; a name with a separator in it would make folders in the one shown.
    const bool absolute = typed[0] == '/';
    if (!absolute && typed.find_first_of("/\\") != std::string::npos)
        return "The name \"" + typed +
               "\" can't be used: a file name must not contain a folder separator (/ or \\).\nChoose its folder "
               "in the dialog.";
    const fs::path path = absolute ? fs::path(typed) : fs::path(folder) / typed;
    const std::string name = path.filename().string();
    // The characters a Windows file system refuses too: the maps are shared
    // with the system's Windows installations.
    const bool refused = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 || std::strchr(":*?\"<>|\\", c) != nullptr;
    });
    if (refused)
        return "The name \"" + name +
               "\" can't be used: a file name must not contain any of the characters : * ? \" < > | \\ or control "
               "characters.";
    if (pathMustExist && absolute) {
        // a folder the system will not look at is said with the cause
        const std::string folder = path.parent_path().string();
        struct stat st;
        const int cause = kvfs::StatOf(folder, st) == 0 ? 0 : errno;
        if (cause != 0 && cause != ENOENT && cause != ENOTDIR)
            return kvfs::NotLookedAt("folder", folder, cause);
        if (cause != 0 || !S_ISDIR(st.st_mode))
            return "The folder " + folder + " does not exist.";
    }
    return std::string();
}

CTambrinPCFileDlg::CTambrinPCFileDlg(bool open, const std::string& defaultExt, const std::string& fileName,
                                     unsigned flags, const std::string& filter, QWidget* parent)
    : m_bOpen(open)
    , m_strDefaultExt(defaultExt)
    , m_strFileName(fileName)
    , m_nFlags(flags)
    , m_strFilter(filter)
    , m_pParent(parent)
{
}

void CTambrinPCFileDlg::SetMapName(const std::string& name)
{
    if (name.size() <= 255)
        m_strFileName = name;
    else
        kvui::ShowMessage("The length of map name exceeds the maximum length allowed by file dialog");
}

void CTambrinPCFileDlg::S_SetScript(Script script)
{
    ScriptHook() = std::move(script);
}

void CTambrinPCFileDlg::SetResult(const std::vector<std::string>& paths, int filterIndex)
{
    m_vecPaths = paths;
    m_nFilterIndex = filterIndex;
}

std::vector<std::pair<std::string, std::string>> CTambrinPCFileDlg::Filters() const
{
    std::vector<std::pair<std::string, std::string>> filters;
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar = m_strFilter.find('|'); bar != std::string::npos; bar = m_strFilter.find('|', start)) {
        parts.push_back(m_strFilter.substr(start, bar - start));
        start = bar + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.emplace_back(parts[i], parts[i + 1]);
    return filters;
}

std::string CTambrinPCFileDlg::GetFileName() const
{
    return std::filesystem::path(GetPathName()).filename().string();
}

std::string CTambrinPCFileDlg::GetFileExt() const
{
    const std::string name = GetFileName();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

int CTambrinPCFileDlg::DoModal()
{
    m_vecPaths.clear();
    if (ScriptHook()) {
        if (ScriptHook()(*this) != kvui::IDOK || m_vecPaths.empty())
            return kvui::IDCANCEL;
        // a scripted answer meets the checks of the dialog's OK button
        const std::string refused =
            m_bOpen ? std::string() : S_RefusedName(GetPathName(), std::string(), m_nFlags & OFN_PATHMUSTEXIST);
        if (!refused.empty())
            kvui::ShowMessage(refused, m_strTitle, KV_MB_OK | KV_MB_ICONWARNING);
        else if (m_bOpen || !m_replaceQuestion || m_replaceQuestion(GetPathName(), m_nFilterIndex))
            return kvui::IDOK;
        m_vecPaths.clear();
        return kvui::IDCANCEL;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kvui::IDCANCEL;
    return RunQtDialog();
}

int CTambrinPCFileDlg::RunQtDialog()
{
    SaveFileDialog dialog(m_pParent, QString::fromStdString(m_strTitle),
                          QString::fromStdString(m_strInitialFolder.empty() ? std::string()
                                                                            : kvfs::NativePath(m_strInitialFolder)),
                          (m_nFlags & OFN_PATHMUSTEXIST) != 0, m_replaceQuestion);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (m_bOpen)
        dialog.setFileMode((m_nFlags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_nFlags & OFN_OVERWRITEPROMPT) || m_replaceQuestion);
    if (!m_strDefaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(m_strDefaultExt));
    if (!m_strAcceptLabel.empty())
        dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(m_strAcceptLabel));
    QStringList filters, extensions;
    for (const auto& [description, pattern] : Filters()) {
        QString patterns = QString::fromStdString(pattern);
        patterns.replace(';', ' ');
        filters << QString::fromStdString(description).section('(', 0, 0).trimmed() + " (" + patterns + ")";
        extensions << PatternExtension(patterns);
    }
    dialog.setNameFilters(filters);
    // A dialog with a default extension takes the chosen filter's, as the
    // system's dialog does: the typed name completed with another
    // extension would show files of another filter.
    const auto followFilter = [&](int index) {
        if (!m_strDefaultExt.empty() && index >= 0 && index < extensions.size() && !extensions[index].isEmpty())
            dialog.setDefaultSuffix(extensions[index]);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& filter) { followFilter(static_cast<int>(filters.indexOf(filter))); });
    if (m_nFilterIndex >= 1 && m_nFilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[m_nFilterIndex - 1]);
        followFilter(m_nFilterIndex - 1);
    }
    if (!m_strFileName.empty())
        dialog.selectFile(QString::fromStdString(m_strFileName));
    if (dialog.exec() != QDialog::Accepted)
        return kvui::IDCANCEL;
    for (const QString& file : dialog.selectedFiles())
        m_vecPaths.push_back(file.toStdString());
    m_nFilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return m_vecPaths.empty() ? kvui::IDCANCEL : kvui::IDOK;
}
