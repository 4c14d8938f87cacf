// The block-list import configuration dialog.
#include "KvImportConfigDlg.h"

using namespace kvui;

const DialogResource& CKvImportConfigDlg::Resource()
{
    static const DialogResource r{
        IDD, "Import Configuration", "MS Sans Serif", 8, 250, 150, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Area Type", 7, 5, 236, 28, 0},
            {IDC_AREANAME, Kind::RadioButton, "Areaname", 15, 17, 60, 10, st::Group},
            {IDC_AREACODE, Kind::RadioButton, "Areacode", 90, 17, 60, 10, 0},
            {IDC_MMS_CODE, Kind::RadioButton, "MMS code", 165, 17, 60, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Block/Ext", 7, 37, 236, 44, 0},
            {IDC_STATIC, Kind::Static, "Order", 15, 50, 30, 8, 0},
            {IDC_BLOCK_EXT, Kind::RadioButton, "Block+Ext", 60, 49, 55, 10, st::Group},
            {IDC_EXT_BLOCK, Kind::RadioButton, "Ext+Block", 125, 49, 55, 10, 0},
            {IDC_STATIC, Kind::Static, "Delimiter", 15, 65, 35, 8, 0},
            {IDC_YES_DELIMITER, Kind::RadioButton, "Yes", 60, 64, 30, 10, st::Group},
            {IDC_NO_DELIMITER, Kind::RadioButton, "No", 95, 64, 30, 10, 0},
            {IDC_BLKEXT_DELIMITER, Kind::Edit, "", 130, 63, 30, 12, st::Border | st::AutoHScroll},
            {IDC_STATIC, Kind::GroupBox, "Column Delimiter", 7, 85, 236, 40, 0},
            {IDC_TAB, Kind::CheckBox, "Use tab as a delimiter", 15, 97, 100, 10, 0},
            {IDC_COLUMN_LABEL, Kind::Static, "Use user specified delimiter", 15, 111, 100, 8, 0},
            {IDC_COLUMN_DELIMITER, Kind::Edit, "", 120, 109, 30, 12, st::Border | st::AutoHScroll},
            {IDOK, Kind::Button, "Close", 100, 130, 50, 14, st::Default},
        }};
    return r;
}

CKvImportConfigDlg::CKvImportConfigDlg(QWidget* parent)
    : CKvReusableDialog(Resource(), parent)
{
    OnCommand(IDC_TAB, [this] { OnTab(); });
    OnCommand(IDC_YES_DELIMITER, [this] { OnDelimiterChoice(); });
    OnCommand(IDC_NO_DELIMITER, [this] { OnDelimiterChoice(); });
}

CKvImportConfigDlg::~CKvImportConfigDlg() = default;

bool CKvImportConfigDlg::OnInitDialog()
{
    SetDlgItemText(IDC_COLUMN_DELIMITER, m_strColumnDelimiter);
    SetDlgItemText(IDC_BLKEXT_DELIMITER, m_strBlkExtDelimiter);
    CheckDlgButton(m_bBlockExt ? IDC_BLOCK_EXT : IDC_EXT_BLOCK, true);
    CheckDlgButton(m_bBlkExtDelimiter ? IDC_YES_DELIMITER : IDC_NO_DELIMITER, true);
    OnDelimiterChoice();
    CheckDlgButton(IDC_TAB, m_bTab);
    OnTab();
    if (m_strAreaType == "areaname")
        CheckDlgButton(IDC_AREANAME, true);
    else if (m_strAreaType == "stcode")
        CheckDlgButton(IDC_AREACODE, true);
    else
        CheckDlgButton(IDC_MMS_CODE, true);
    return true;
}

void CKvImportConfigDlg::OnTab()
{
    const bool user = !IsDlgButtonChecked(IDC_TAB);
    EnableItem(IDC_COLUMN_LABEL, user);
    EnableItem(IDC_COLUMN_DELIMITER, user);
}

void CKvImportConfigDlg::OnDelimiterChoice()
{
    EnableItem(IDC_BLKEXT_DELIMITER, IsDlgButtonChecked(IDC_YES_DELIMITER));
}

void CKvImportConfigDlg::OnOK()
{
    m_strColumnDelimiter = GetDlgItemText(IDC_COLUMN_DELIMITER);
    m_strBlkExtDelimiter = GetDlgItemText(IDC_BLKEXT_DELIMITER);
    m_bBlkExtDelimiter = IsDlgButtonChecked(IDC_YES_DELIMITER);
    m_bBlockExt = IsDlgButtonChecked(IDC_BLOCK_EXT);
    m_bTab = IsDlgButtonChecked(IDC_TAB);
    if (IsDlgButtonChecked(IDC_AREANAME))
        m_strAreaType = "areaname";
    else if (IsDlgButtonChecked(IDC_AREACODE))
        m_strAreaType = "stcode";
    else
        m_strAreaType = "area_abbr";
    EndDialog(IDOK);
}
