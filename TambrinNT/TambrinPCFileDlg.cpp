// The map program's file dialogs on Qt's file dialog.
#include "TambrinPCFileDlg.h"

#include "kvdialog.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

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

} // namespace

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
    if (ScriptHook())
        return ScriptHook()(*this) == kvui::IDOK && !m_vecPaths.empty() ? kvui::IDOK : kvui::IDCANCEL;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kvui::IDCANCEL;
    return RunQtDialog();
}

int CTambrinPCFileDlg::RunQtDialog()
{
    QFileDialog dialog(m_pParent, QString::fromStdString(m_strTitle),
                       QString::fromStdString(m_strInitialFolder.empty() ? std::string()
                                                                         : kvfs::NativePath(m_strInitialFolder)));
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (m_bOpen)
        dialog.setFileMode((m_nFlags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_nFlags & OFN_OVERWRITEPROMPT));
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
