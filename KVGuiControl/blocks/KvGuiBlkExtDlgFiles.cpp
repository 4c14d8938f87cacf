// Block list files of the block and extension selection dialog: Import,
// Export, the list file ("File..." and its check box) and the fixed-width
// form.  The file formats are in KvBlockSelection.cpp.
#include "KvGuiBlkExtDlg.h"

#include "KvFileChoice_p.h"
#include "KvImportConfigDlg.h"
#include "KvMisc.h"
#include "KvNeighborBlocks.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QDir>
#include <QFileInfo>

using namespace kvui;

namespace {

const char* const kTextFilter = "Text files (*.txt)";
const char* const kCannotOpen = "Cannot open file.  Please close the file if opened";
const char* const kWrongFormat = "The file is wrong format";

// The area kind a column stands for: MMS codes for any other value.
std::string KindOf(const std::string& column)
{
    return column == "areaname" || column == "stcode" ? column : std::string("area_abbr");
}

} // namespace

// Qt's file dialogs leave the process's current folder alone, so it is not
// set back to the home folder's app folder afterwards.
void CKvGuiBlkExtDlg::OnButtonImport()
{
    QString file;
    if (!kvgui::ChooseFile(this, "Open Text File", kvgui::ImportFolder(), kTextFilter, false, std::string(), file))
        return;
    CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
    ImportWithTabDelimiter(file.toStdString());
    RefreshSelectedListBox();
}

void CKvGuiBlkExtDlg::ImportWithTabDelimiter(const std::string& path)
{
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        ShowMessage(kCannotOpen);
        return;
    }
    const std::string current = KindOf(m_strField);
    auto allowed = [&](const std::string& kind) { return m_selection.first.empty() || kind == current; };
    const std::string kind = kvblk::HeadKind(text);
    kvblk::ReadRows read;
    if (!kind.empty() && allowed(kind)) {
        read = kvblk::ReadHeaderRows(text, kvblk::HeadColumns(text));
        if (kind != m_strField) {
            m_strField = kind;
            OnChangeAreatype();
        }
    } else if (kind.empty()) {
        CKvImportConfigDlg config;
        // a cancelled layout imports nothing, not the rows read by its defaults
        if (config.DoModal() != kvui::IDOK)
            return;
        const std::string userKind = config.GetAreaType();
        if (!allowed(userKind)) {
            ShowMessage(kWrongFormat);
            return;
        }
        read = kvblk::ReadUserRows(text, config.IsBlockExtOrder(), config.GetColumnDelimiter(),
                                   config.GetBlkExtDelimiter());
        m_strField = userKind;
        OnChangeAreatype();
    } else {
        ShowMessage(kWrongFormat);
        return;
    }
    for (const BlkExtPair& row : read.rows)
        AddSelectedExts(row.first, row.second);
    if (read.neighbors)
        kvblk::ReadNeighbors(text, m_relation);
}

std::string CKvGuiBlkExtDlg::ExportWithFixedSizes() const
{
    return kvblk::WriteFixedRows(m_selection, m_strField);
}

void CKvGuiBlkExtDlg::ImportWithFixedSizes(const std::string& path)
{
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        ShowMessage(kCannotOpen);
        return;
    }
    const std::string kind = kvblk::HeadKind(text);
    int areaWidth = 0;
    if (kind == "areaname" && m_strField == "areaname")
        areaWidth = 33;
    else if (kind == "stcode" && m_strField == "stcode")
        areaWidth = 5;
    if (areaWidth == 0) {
        ShowMessage(kWrongFormat);
        return;
    }
    const int columns = kvblk::HeadColumns(text);
    const kvblk::ReadRows read = kvblk::ReadFixedRows(text, areaWidth, columns > 1 ? 10 : 0, columns > 2 ? 3 : 0);
    for (const BlkExtPair& row : read.rows)
        AddSelectedExts(row.first, row.second);
    if (read.neighbors)
        kvblk::ReadNeighbors(text, m_relation);
}

void CKvGuiBlkExtDlg::OnButtonExport()
{
    const std::string folder = kvgui::ImportFolder();
    // a folder that cannot be made is said; the dialog still lets the user choose another
    if (std::string problem; !kvgui::MakeStartFolder(folder, problem))
        ShowMessage(problem);
    QString file;
    if (!kvgui::ChooseFile(this, "Save Text File", folder, kTextFilter, true, std::string(), file, false))
        return;
    CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
    QFileInfo chosen(file);
    if (chosen.suffix().isEmpty())
        chosen.setFile(file + ".txt");
    const std::string path = chosen.absoluteFilePath().toStdString();
    if (kvfs::Exists(path) &&
        ShowMessage(path + " already exists.\nDo you want to replace it?", "Save Text File",
                    KV_MB_YESNO | KV_MB_ICONQUESTION | KV_MB_DEFBUTTON2) != KV_IDYES)
        return;
    ExportToFile(path);
}

bool CKvGuiBlkExtDlg::ExportToFile(const std::string& path)
{
    const std::string text = kvblk::WriteRows(m_selection, m_strField) + kvblk::WriteNeighbors(m_relation);
    std::string error;
    if (!kvfs::WriteFileAtomic(path, text, &error)) {
        ShowMessage("Could not write to the file" + (error.empty() ? std::string() : "\n" + error));
        return false;
    }
    return true;
}

void CKvGuiBlkExtDlg::OnButtonListFile()
{
    QString file;
    if (kvgui::ChooseFile(this, "Import Tambrin PC Qualifiers", kvgui::ImportFolder(),
                          "Text File (*.txt);;All Files (*)", false, m_strListFile, file)) {
        CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
        const std::string path = file.toStdString();
        std::string text;
        if (!kvfs::ReadFile(path, text)) {
            ShowMessage(kCannotOpen);
        } else if (const std::string kind = kvblk::HeadKind(text); kind.empty()) {
            ShowMessage("Tambrin format required. Use import to convert and export user-defined format.");
        } else {
            const std::string wanted = KindOf(m_strField);
            m_bListFile = kind == wanted;
            if (!m_bListFile)
                ShowMessage(wanted == "areaname" ? "Please use area name format as set in ABE control."
                            : wanted == "stcode" ? "Please use area code format as set in ABE control."
                                                 : "Please use MMS code format as set in ABE control.");
            m_strListFile = path;
        }
    }
    // the check box always shows the option, also when the file was refused
    CheckDlgButton(IDC_LIST_FILE, m_bListFile);
}

void CKvGuiBlkExtDlg::OnCheckListFile()
{
    if (IsDlgButtonChecked(IDC_LIST_FILE))
        OnButtonListFile();
    else
        m_bListFile = false;
}
