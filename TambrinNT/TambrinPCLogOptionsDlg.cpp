// The log options dialog: the options string, the control rules and the
// log files of the output folder.
#include "TambrinPCLogOptionsDlg.h"

#include "KvLog.h"
#include "KvLogFile.h"
#include "KvTempDoc.h"
#include "NumEdit.h"
#include "TambrinPCPaths.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>

using namespace kvui;

namespace {

namespace fs = std::filesystem;

bool Digit(int level, int place, bool atLeastOne)
{
    const int digit = (level / place) % 10;
    return atLeastOne ? digit >= 1 : digit == 1;
}

} // namespace

const DialogResource& CTambrinPCLogOptionsDlg::Resource()
{
    static const DialogResource r{
        IDD, "Log Options Dialog", "MS Sans Serif", 8, 312, 218, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Logs", 7, 7, 90, 70, 0},
            {IDC_SYSTEM, Kind::CheckBox, "System", 15, 20, 70, 10, 0},
            {IDC_HELP, Kind::CheckBox, "Help", 15, 34, 70, 10, 0},
            {IDC_SQL, Kind::CheckBox, "SQL", 15, 48, 70, 10, 0},
            {IDC_DEBUG, Kind::CheckBox, "Debug", 15, 62, 70, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Log View Option", 105, 7, 200, 70, 0},
            {IDC_LOG_VIEW, Kind::CheckBox, "Log View  ", 113, 20, 80, 10, 0},
            {IDC_STATIC, Kind::Static, "Maximum Lines Displayed", 113, 36, 100, 8, 0},
            {IDC_MAX_LINES, Kind::Edit, "", 220, 34, 50, 13, st::AutoHScroll},
            {IDC_LINES_SPIN, Kind::UpDown, "", 271, 34, 11, 13, 0},
            {IDC_STATIC, Kind::Static, "Maximum Buffer Percentage", 113, 54, 100, 8, 0},
            {IDC_BUFFER_PERCENT, Kind::Edit, "", 220, 52, 50, 13, st::AutoHScroll},
            {IDC_PERCENT_SPIN, Kind::UpDown, "", 271, 52, 11, 13, 0},
            {IDC_STATIC, Kind::GroupBox, "Log File Option", 7, 82, 298, 110, 0},
            {IDC_LOG_FILE, Kind::CheckBox, "Log File", 15, 95, 80, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Log File Mode", 15, 110, 80, 45, 0},
            {IDC_APPEND, Kind::RadioButton, "Append", 22, 123, 60, 10, st::Group},
            {IDC_REPLACE, Kind::RadioButton, "Replace", 22, 137, 60, 10, 0},
            {IDC_FILES, Kind::ListBox, "", 105, 95, 140, 90, st::Sort | st::MultiSel | st::VScroll},
            {IDC_VIEW, Kind::Button, "View", 250, 95, 48, 14, 0},
            {IDC_DELETE, Kind::Button, "Delete", 250, 113, 48, 14, 0},
            {IDC_STATIC, Kind::Static, "Log Level:", 15, 165, 40, 8, st::Hidden},
            {IDC_LEVEL_LIST, Kind::ListBox, "", 55, 163, 40, 20, st::Hidden},
            {IDOK, Kind::Button, "OK", 190, 198, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 250, 198, 50, 14, 0},
        }};
    return r;
}

CTambrinPCLogOptionsDlg::CTambrinPCLogOptionsDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    m_pMaxLines = new CNumEdit;
    Place(IDC_MAX_LINES, m_pMaxLines);
    m_pLinesSpin = new CNumSpinCtrl;
    Place(IDC_LINES_SPIN, m_pLinesSpin);
    m_pBufferPercent = new CNumEdit;
    Place(IDC_BUFFER_PERCENT, m_pBufferPercent);
    m_pPercentSpin = new CNumSpinCtrl;
    Place(IDC_PERCENT_SPIN, m_pPercentSpin);

    OnCommand(IDC_LOG_VIEW, [this] { OnLogViewCheck(); });
    OnCommand(IDC_LOG_FILE, [this] { OnLogFileCheck(); });
    Connect(IDC_FILES, Notify::SelChange, [this] { OnSelchangeFiles(); });
    OnCommand(IDC_VIEW, [this] { OnView(); });
    OnCommand(IDC_DELETE, [this] { OnDelete(); });

    // without a work folder (the start said so) there is no folder of log
    // files to list, and no fixed folder of another installation
    const std::string work = tambrin::UserWorkFolder();
    if (!work.empty())
        m_strOutputFolder = tambrin::NativeFolder(work + "\\output");
}

CTambrinPCLogOptionsDlg::~CTambrinPCLogOptionsDlg() = default;

std::string CTambrinPCLogOptionsDlg::FormatOptions(int level, bool viewOn, double lines, double percent, bool fileOn,
                                                   const std::string& mode)
{
    char text[128];
    std::snprintf(text, sizeof text, "%d %d %.2f %.2f %d %s", level, viewOn ? 1 : 0, lines, percent, fileOn ? 1 : 0,
                  mode.c_str());
    return text;
}

bool CTambrinPCLogOptionsDlg::OnInitDialog()
{
    m_strOptions = CKvLog::DEFAULT_OPTIONS;
    std::string saved;
    if (CKvLog::GetConfigParams(saved))
        m_strOptions = saved;
    else
        CKvLog::SetConfigParams(m_strOptions);

    int view = 0, file = 0;
    float lines = 0, percent = 0;
    char mode[32] = "";
    std::sscanf(m_strOptions.c_str(), "%d %d %f %f %d %31s", &m_nLevel, &view, &lines, &percent, &file, mode);
    m_strMode = mode;
    m_bViewOn = view >= 1;
    m_bFileOn = file >= 1;

    CheckDlgButton(IDC_LOG_VIEW, m_bViewOn);
    CheckDlgButton(IDC_LOG_FILE, m_bFileOn);
    EnableItem(IDC_VIEW, false);
    EnableItem(IDC_DELETE, false);
    const bool append = QString::fromStdString(m_strMode).compare("Append", Qt::CaseInsensitive) == 0;
    CheckDlgButton(IDC_APPEND, append);
    CheckDlgButton(IDC_REPLACE, !append);

    m_pMaxLines->SetRange(100, 10000);
    m_pMaxLines->SetDelta(10);
    m_pLinesSpin->SetBuddy(m_pMaxLines);
    m_pLinesSpin->SetRange(100, 10000);
    m_pLinesSpin->SetDelta(10);
    m_pBufferPercent->SetRange(10, 90);
    m_pBufferPercent->SetDelta(1);
    m_pPercentSpin->SetBuddy(m_pBufferPercent);
    m_pPercentSpin->SetRange(10, 90);
    m_pPercentSpin->SetDelta(1);
    m_pMaxLines->SetValue(lines);
    m_pBufferPercent->SetValue(percent);

    CheckDlgButton(IDC_SYSTEM, Digit(m_nLevel, 1, true));
    CheckDlgButton(IDC_SQL, Digit(m_nLevel, 10, false));
    CheckDlgButton(IDC_DEBUG, Digit(m_nLevel, 100, false));
    CheckDlgButton(IDC_HELP, Digit(m_nLevel, 1000, false));

    auto* list = Item<QListWidget>(IDC_FILES);
    std::vector<std::string> names;
    std::error_code error;
    if (!m_strOutputFolder.empty())
        kvfs::ListFolder(m_strOutputFolder, names, error);
    for (const std::string& name : names)
        if (fs::path(name).extension() == ".log" && kvfs::IsFile(kvfs::JoinPath(m_strOutputFolder, name)))
            AddString(list, QString::fromStdString(name));

    OnLogFileCheck();
    OnLogViewCheck();
    OnSelchangeFiles();
    return true;
}

void CTambrinPCLogOptionsDlg::OnLogViewCheck()
{
    const bool on = IsDlgButtonChecked(IDC_LOG_VIEW);
    for (int id : {IDC_MAX_LINES, IDC_LINES_SPIN, IDC_BUFFER_PERCENT, IDC_PERCENT_SPIN})
        EnableItem(id, on);
}

void CTambrinPCLogOptionsDlg::OnLogFileCheck()
{
    const bool on = IsDlgButtonChecked(IDC_LOG_FILE);
    for (int id : {IDC_FILES, IDC_REPLACE, IDC_APPEND, IDC_DELETE, IDC_VIEW})
        EnableItem(id, on);
}

void CTambrinPCLogOptionsDlg::OnSelchangeFiles()
{
    auto* list = Item<QListWidget>(IDC_FILES);
    const int selected = static_cast<int>(list->selectedItems().size());
    if (selected == 0) {
        EnableItem(IDC_VIEW, false);
        EnableItem(IDC_DELETE, false);
        return;
    }
    if (QListWidgetItem* focus = list->currentItem())
        m_strCurrentFile = focus->text().toStdString();
    if (selected == 1) {
        EnableItem(IDC_VIEW, true);
        EnableItem(IDC_DELETE, true);
    } else {
        EnableItem(IDC_VIEW, false);
    }
}

void CTambrinPCLogOptionsDlg::OnView()
{
    if (!m_strOutputFolder.empty() && !m_strCurrentFile.empty())
        CKvTempDoc::S_ShellOpen(m_strOutputFolder + m_strCurrentFile);
}

void CTambrinPCLogOptionsDlg::OnDelete()
{
    const std::string current = CKvLogFile::GetDefaultFileName();
    auto* list = Item<QListWidget>(IDC_FILES);
    // the entries to handle, taken once: removing one does not skip the next
    std::vector<QListWidgetItem*> selected;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            selected.push_back(list->item(row));
    for (QListWidgetItem* item : selected) {
        const std::string name = item->text().toStdString();
        if (name == current) {
            const std::string message = "delete current log file is prohibited";
            CKvLog::Output(message, KVLOG_SYSTEM, false);
            ShowMessage(message);
            continue;
        }
        m_strCurrentFile = name;
        if (ShowMessage("Are you sure you want to delete " + name + "?", "", KV_MB_YESNO) != KV_IDYES)
            continue;
        delete list->takeItem(list->row(item));
        // to the trash, not unlinked: a deleted log can be taken back
        tambrin::MoveToTrash(m_strOutputFolder + name);
    }
}

void CTambrinPCLogOptionsDlg::OnOK()
{
    m_bViewOn = IsDlgButtonChecked(IDC_LOG_VIEW);
    m_bFileOn = IsDlgButtonChecked(IDC_LOG_FILE);
    const bool append = IsDlgButtonChecked(IDC_APPEND);
    m_strMode = append ? "APPEND" : "REPLACE";
    CKvLog::SetFileMode(append ? CKvLogFile::MODE_APPEND : CKvLogFile::MODE_REPLACE);
    m_nLevel = (IsDlgButtonChecked(IDC_SYSTEM) ? 1 : 0) + 10 * (IsDlgButtonChecked(IDC_SQL) ? 1 : 0) +
               100 * (IsDlgButtonChecked(IDC_DEBUG) ? 1 : 0) + 1000 * (IsDlgButtonChecked(IDC_HELP) ? 1 : 0);
    m_strOptions = FormatOptions(m_nLevel, m_bViewOn, m_pMaxLines->GetValue(), m_pBufferPercent->GetValue(),
                                 m_bFileOn, m_strMode);
    CKvLog::SetConfigParams(m_strOptions);
    EndDialog(IDOK);
}
