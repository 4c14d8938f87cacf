// The map frame's graphic-file page and the graphic-file manager: drawing
// files as user symbols, one row each.
#include "KvGuiFBDialogs.h"
#include "KvGuiFinalBorderSheet.h"

#include "KvColorButton.h"
#include "KvDispSymbols.h"
#include "KvGuiTextDlgs_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QListWidget>

#include <algorithm>
#include <cstdlib>

using namespace kvui;

namespace {

// The keys of a new row; the manager's rows are checked and have no fill.
void WriteNewRow(CKvSettings& settings, const std::string& row, const std::string& description, bool byManager)
{
    const auto key = [&row](const std::string& name) { return row + "\\" + name; };
    settings.SetString(key(KVS_CLBITEM_DESC), description);
    settings.SetBoolean(key(KVS_CLB_ITEM_CHECK_STATUS), byManager);
    settings.SetString(key(KVS_OFFSET_FROM), KVS_LOWER_RIGHT_BORDER);
    settings.SetDouble(key(KVS_XOFFSET), 0.0);
    settings.SetDouble(key(KVS_YOFFSET), 0.0);
    settings.SetInteger(key(KVS_TD_TEXT_COLOR), 8);
    settings.SetInteger(key(KVS_TD_LINE_COLOR), 8);
    if (!byManager)
        settings.SetInteger(key(KVS_TD_FILL_COLOR), 0);
    settings.SetDouble(key(KVS_SCALE_FACTOR), 1.0);
}

} // namespace

// --- the page -------------------------------------------------------------------------------

using GraFile = CKvGuiFinalBorderGraFilePg;

const DialogResource& CKvGuiFinalBorderGraFilePg::Resource()
{
    static const DialogResource r{
        IDD, "Graphic Files", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_SELECT_ALL, Kind::CheckBox, "Select All", 10, 8, 80, 10, st::ThreeState},
            {IDC_LIST, Kind::ListBox, "", 10, 22, 120, 176, st::Border | st::VScroll},
            {IDC_MANAGE_LIST, Kind::Button, "Manage List..", 10, 204, 60, 14, 0},
            {IDC_STATIC, Kind::Static, "Offset From", 142, 26, 60, 8, 0},
            {IDC_OFFSET_FROM, Kind::ComboBox, "", 206, 24, 110, 120, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Offset X (In.)", 142, 46, 60, 8, 0},
            {IDC_XOFFSET, Kind::Edit, "", 206, 44, 40, 12, st::AutoHScroll},
            {IDC_XOFFSET_SPIN, Kind::UpDown, "", 246, 44, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Offset Y (In.)", 142, 64, 60, 8, 0},
            {IDC_YOFFSET, Kind::Edit, "", 206, 62, 40, 12, st::AutoHScroll},
            {IDC_YOFFSET_SPIN, Kind::UpDown, "", 246, 62, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Scale Factor", 142, 82, 60, 8, 0},
            {IDC_SCALE_FACTOR, Kind::Edit, "", 206, 80, 40, 12, st::AutoHScroll},
            {IDC_SCALE_FACTOR_SPIN, Kind::UpDown, "", 246, 80, 10, 12, 0},
            {IDC_USE_ORIG_COLOR, Kind::CheckBox, "Use Original Color", 142, 100, 90, 10, 0},
            {IDC_TEXT_COLOR_LABEL, Kind::Static, "Text Color", 142, 120, 60, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 206, 118, 38, 12, 0},
            {IDC_LINE_COLOR_LABEL, Kind::Static, "Line Color", 142, 138, 60, 8, 0},
            {IDC_LINE_COLOR, Kind::Button, "CLRBTN", 206, 136, 38, 12, 0},
            {IDC_FILL_COLOR_LABEL, Kind::Static, "Fill Color", 142, 156, 60, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "CLRBTN", 206, 154, 38, 12, 0},
        }};
    return r;
}

CKvGuiFinalBorderGraFilePg::CKvGuiFinalBorderGraFilePg()
    : CKvGuiFBRowListPage(Resource(), IDC_LIST, IDC_SELECT_ALL, KVS_GRAPH_FILE_DETAIL)
{
    OnCommand(IDC_MANAGE_LIST, [this] { OnManageList(); });
}

CKvGuiFinalBorderGraFilePg::~CKvGuiFinalBorderGraFilePg() = default;

bool CKvGuiFinalBorderGraFilePg::OnInitDialog()
{
    BindList();
    BindNumber(IDC_XOFFSET, IDC_XOFFSET_SPIN, -500.0, 500.0, 0.1, KVS_XOFFSET);
    BindNumber(IDC_YOFFSET, IDC_YOFFSET_SPIN, -500.0, 500.0, 0.1, KVS_YOFFSET);
    BindNumber(IDC_SCALE_FACTOR, IDC_SCALE_FACTOR_SPIN, 0.0, 100000.0, 1.0, KVS_SCALE_FACTOR);
    BindButton(new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, KVS_TD_TEXT_COLOR);
    BindButton(new CKvGuiBasicColorButton, IDC_LINE_COLOR, DLG_BASIC_COLOR, KVS_TD_LINE_COLOR);
    BindButton(new CKvGuiBasicColorButton, IDC_FILL_COLOR, DLG_BASIC_COLOR, KVS_TD_FILL_COLOR);
    BindAnchors(IDC_OFFSET_FROM, KVS_OFFSET_FROM);
    if (auto* box = Item<QAbstractButton>(IDC_USE_ORIG_COLOR))
        m_binder.AddCheckBox(box, KVS_USE_ORIG_COLOR);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiFinalBorderGraFilePg::SyncRows()
{
    CKvSettings* settings = GetSettings();
    const std::string prefix = Prefix();
    std::vector<std::string> rows;
    settings->GetVecString(prefix + "\\" + KVS_SUB_DIR_VEC, rows);
    for (int number = FIRST_SYMBOL; number <= LAST_LISTED; ++number) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [number](const std::string& row) {
            return std::atoi(row.c_str()) == number;
        });
        std::string description;
        if (listed || !CKvDispSymbols::S_GetSymDesc(number, description))
            continue;
        rows.push_back(std::to_string(number));
        settings->SetVecString(prefix + "\\" + KVS_SUB_DIR_VEC, rows);
        WriteNewRow(*settings, prefix + "\\" + rows.back(), description, false);
    }
}

void CKvGuiFinalBorderGraFilePg::V_RefreshData()
{
    if (!m_bBound || !GetSettings())
        return;
    SyncRows();
    CKvGuiFBRowListPage::V_RefreshData();
    ColourRule();
}

void CKvGuiFinalBorderGraFilePg::ColourRule()
{
    const bool original = IsDlgButtonChecked(IDC_USE_ORIG_COLOR);
    for (int id : {IDC_TEXT_COLOR, IDC_LINE_COLOR, IDC_FILL_COLOR, IDC_TEXT_COLOR_LABEL, IDC_LINE_COLOR_LABEL,
                   IDC_FILL_COLOR_LABEL})
        ShowItem(id, !original);
}

void CKvGuiFinalBorderGraFilePg::ApplyRules(int id, int code)
{
    if ((id == IDC_USE_ORIG_COLOR && code == nc::Clicked) || (id == IDC_LIST && code == nc::SelChange))
        ColourRule();
}

void CKvGuiFinalBorderGraFilePg::OnManageList()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    // the user's symbol file is kept in the work folder
    const std::string file = CKvDispSymbols::S_GetGlobalSymFilePath();
    if (file.empty()) {
        ShowMessage(CKvUtRegistry::S_WorkFolderNotSet(), "",
                    KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    V_SaveData();
    {
        CKvGuiGraFileManagerDlg manager(Prefix(), settings, FIRST_SYMBOL, LAST_GIVEN, file, nullptr);
        manager.DoModal();
    }
    V_RefreshData();
}

// --- the manager ------------------------------------------------------------------------------

const DialogResource& CKvGuiGraFileManagerDlg::Resource()
{
    static const DialogResource r{IDD,
                                  "Graphic File Manager",
                                  "MS Sans Serif",
                                  8,
                                  220,
                                  150,
                                  st::ModalFrame | st::SysMenu,
                                  {
                                      {IDC_LIST, Kind::ListBox, "", 8, 8, 140, 134, st::Border | st::VScroll},
                                      {IDC_ADD, Kind::Button, "Add", 160, 8, 50, 14, 0},
                                      {IDC_DELETE, Kind::Button, "Delete", 160, 28, 50, 14, 0},
                                      {IDOK, Kind::Button, "Close", 160, 128, 50, 14, st::Default},
                                  }};
    return r;
}

CKvGuiGraFileManagerDlg::CKvGuiGraFileManagerDlg(std::string prefix, CKvSettings* settings, int first, int last,
                                                 std::string symbolFile, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_strPrefix(std::move(prefix))
    , m_pSettings(settings)
    , m_nFirst(first)
    , m_nLast(last)
    , m_strSymbolFile(std::move(symbolFile))
{
    OnCommand(IDC_ADD, [this] { OnAdd(); });
    OnCommand(IDC_DELETE, [this] { OnDelete(); });
}

CKvGuiGraFileManagerDlg::~CKvGuiGraFileManagerDlg() = default;

std::vector<std::string> CKvGuiGraFileManagerDlg::Rows() const
{
    std::vector<std::string> rows;
    if (m_pSettings)
        m_pSettings->GetVecString(m_strPrefix + "\\" + KVS_SUB_DIR_VEC, rows);
    return rows;
}

bool CKvGuiGraFileManagerDlg::OnInitDialog()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    // one entry a row, so that an entry's index is its row's
    for (const std::string& row : Rows()) {
        std::string description;
        m_pSettings->GetString(m_strPrefix + "\\" + row + "\\" + KVS_CLBITEM_DESC, description);
        list->addItem(QString::fromStdString(description));
    }
    return true;
}

void CKvGuiGraFileManagerDlg::OnAdd()
{
    if (!m_pSettings)
        return;
    m_bChanged = true;
    // the work folder's Template folder, else the dialog's own start
    const std::string folder = CKvUtRegistry::S_GetUserWorkPath("Template");
    QFileDialog files(this, "Open Drawing File", QString::fromStdString(kvfs::NativePath(folder)),
                      "Drawing files *.drw (*.drw)");
    files.setOption(QFileDialog::DontUseNativeDialog, true);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setDefaultSuffix("DRW");
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    const std::string file = files.selectedFiles().front().toStdString();

    std::string description;
    {
        CKvGuiSymbolInfoDlg info(this, false);
        if (info.DoModal() != IDOK)
            return;
        description = info.GetDescription();
    }
    const int number = CKvDispSymbols::S_GetNextAvailableSymbolNum(m_nFirst, m_nLast);
    if (number < 0) {
        ShowMessage("Exceeded the maximum symbol number limit.\nPlease remove unused symbols and try again.", "",
                    KV_MB_OK);
        return;
    }
    if (!CKvDispSymbols::S_LoadSymbols(file, std::to_string(number), true, description, true))
        return;
    std::vector<std::string> rows = Rows();
    rows.push_back(std::to_string(number));
    m_pSettings->SetVecString(m_strPrefix + "\\" + KVS_SUB_DIR_VEC, rows);
    WriteNewRow(*m_pSettings, m_strPrefix + "\\" + rows.back(), description, true);
    Item<QListWidget>(IDC_LIST)->addItem(QString::fromStdString(description));
}

void CKvGuiGraFileManagerDlg::OnDelete()
{
    m_bChanged = true;
    auto* list = Item<QListWidget>(IDC_LIST);
    const int selected = kvsheet::CurSel(list);
    if (!m_pSettings || selected < 0)
        return;
    std::vector<std::string> rows = Rows();
    delete list->takeItem(selected);
    if (selected < static_cast<int>(rows.size())) {
        const std::string row = rows[selected];
        rows.erase(rows.begin() + selected);
        m_pSettings->DeleteDataset(m_strPrefix + "\\" + row);
        CKvDispSymbols::S_DeleteSymbol(std::atoi(row.c_str()));
    }
    m_pSettings->SetVecString(m_strPrefix + "\\" + KVS_SUB_DIR_VEC, rows);
}

bool CKvGuiGraFileManagerDlg::WriteSymbolFile()
{
    std::vector<std::string> rows = Rows();
    if (CKvDispSymbols::S_WriteSymbolsToFile(m_strSymbolFile, rows, false))
        return true;
    const std::string text = "Could not write the symbol file\n" + kvfs::NativePath(m_strSymbolFile) +
                             "\nRetry to try again, Cancel to close without saving it.";
    return ShowMessage(text, "", KV_MB_RETRYCANCEL | KV_MB_ICONWARNING) != KV_IDRETRY;
}

void CKvGuiGraFileManagerDlg::Close(int result)
{
    // Every way out rewrites the file after a change, not "Close" alone:
    // the rows and the symbol table have changed already.
    if (m_bChanged && !WriteSymbolFile())
        return;
    m_bChanged = false;
    EndDialog(result);
}

void CKvGuiGraFileManagerDlg::OnOK()
{
    Close(IDOK);
}

void CKvGuiGraFileManagerDlg::OnCancel()
{
    Close(IDCANCEL);
}
