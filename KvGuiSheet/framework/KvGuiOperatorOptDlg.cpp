// The operator options of a text page and the choice of a user-defined
// operator table.
#include "KvGuiOperatorOptDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QComboBox>

using namespace kvui;

namespace {

struct OperatorTableKeys
{
    E_Layer layer;
    const std::string& flag;
    const std::string& table;
};

const OperatorTableKeys kTableKeys[] = {
    {L_PIPELINES, KVS_PIPE_SELECT_USER_OPTABLE, KVS_PIPE_USER_OPERATOR_TABLE},
    {L_WELLS, KVS_WELL_SELECT_USER_OPTABLE, KVS_WELL_USER_OPERATOR_TABLE},
    {L_PLATFORMS, KVS_PLATFORM_SELECT_USER_OPTABLE, KVS_PLATFORM_USER_OPERATOR_TABLE},
    {L_APDS, KVS_APD_SELECT_USER_OPTABLE, KVS_APD_USER_OPERATOR_TABLE},
    {L_PLANS, KVS_PLANS_SELECT_USER_OPTABLE, KVS_PLANS_USER_OPERATOR_TABLE},
};

} // namespace

// ---------------------------------------------------------------------------
// Operator Options

const DialogResource& CKvGuiOperatorOptDlg::Resource()
{
    static const DialogResource r{
        IDD, "Operator Options", "MS Sans Serif", 8, 186, 112, st::ModalFrame | st::SysMenu,
        {
            {IDC_ABBREVIATE_OP, Kind::CheckBox, "Abbreviate Operator Name", 12, 10, 120, 10, 0},
            {IDC_STATIC, Kind::Static, "Operator Abbreviation Option:", 12, 28, 120, 8, 0},
            {IDC_STANDARD_OPABBR, Kind::RadioButton, "Standard", 24, 42, 60, 10, st::Group},
            {IDC_SHORT_OPABBR, Kind::RadioButton, "Short", 92, 42, 60, 10, 0},
            {IDC_SELECT_OPTABLE, Kind::CheckBox, "Select Operator Table", 12, 62, 120, 16, st::Multiline},
            {IDOK, Kind::Button, "OK", 32, 90, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 104, 90, 50, 14, 0},
        }};
    return r;
}

CKvGuiOperatorOptDlg::CKvGuiOperatorOptDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_ABBREVIATE_OP, [this] { OnAbbreviateOperatorName(); });
    OnCommand(IDC_SELECT_OPTABLE, [this] { OnSelectOperatorTable(); });
}

CKvGuiOperatorOptDlg::~CKvGuiOperatorOptDlg() = default;

bool CKvGuiOperatorOptDlg::S_OperatorTableKeys(E_Layer layer, std::string& flagKey, std::string& tableKey)
{
    for (const OperatorTableKeys& keys : kTableKeys)
        if (keys.layer == layer) {
            flagKey = keys.flag;
            tableKey = keys.table;
            return true;
        }
    return false;
}

std::string CKvGuiOperatorOptDlg::ItemKey(const std::string& key) const
{
    return m_strPost + "\\" + m_strTextItem + "\\" + key;
}

std::string CKvGuiOperatorOptDlg::PostKey(const std::string& key) const
{
    return m_strPost + "\\" + key;
}

bool CKvGuiOperatorOptDlg::OnInitDialog()
{
    if (m_pSettings) {
        // missing keys show their defaults; nothing is stored before OK
        bool abbreviate = true, standard = true, table = false;
        m_pSettings->GetBoolean(ItemKey(KVS_ABBREVIATE_OP), abbreviate);
        m_pSettings->GetBoolean(ItemKey(KVS_STANDARD_OPABBR), standard);
        std::string flagKey, tableKey;
        if (S_OperatorTableKeys(m_eLayer, flagKey, tableKey))
            m_pSettings->GetBoolean(PostKey(flagKey), table);
        CheckDlgButton(IDC_ABBREVIATE_OP, abbreviate);
        CheckDlgButton(IDC_STANDARD_OPABBR, standard);
        CheckDlgButton(IDC_SHORT_OPABBR, !standard);
        CheckDlgButton(IDC_SELECT_OPTABLE, table);
    }
    m_bTableChosen = false;
    m_strTableName.clear();
    OnAbbreviateOperatorName();
    return true;
}

void CKvGuiOperatorOptDlg::OnAbbreviateOperatorName()
{
    if (!m_pSettings)
        return;
    const bool abbreviate = IsDlgButtonChecked(IDC_ABBREVIATE_OP);
    EnableItem(IDC_STANDARD_OPABBR, abbreviate);
    EnableItem(IDC_SHORT_OPABBR, abbreviate);
}

void CKvGuiOperatorOptDlg::OnSelectOperatorTable()
{
    std::string flagKey, tableKey;
    if (!IsDlgButtonChecked(IDC_SELECT_OPTABLE) || !S_OperatorTableKeys(m_eLayer, flagKey, tableKey))
        return;
    CKvGuiSelOpTableDlg chooser(this);
    std::string name;
    if (m_bTableChosen)
        chooser.SetTableName(m_strTableName);
    else if (m_pSettings && m_pSettings->GetString(PostKey(tableKey), name))
        chooser.SetTableName(name);
    // the choice is stored with the options' OK, so that Cancel stores nothing
    if (chooser.DoModal() == IDOK) {
        m_bTableChosen = true;
        m_strTableName = chooser.GetTableName();
    }
}

void CKvGuiOperatorOptDlg::OnOK()
{
    if (m_pSettings) {
        m_pSettings->SetBoolean(ItemKey(KVS_STANDARD_OPABBR), IsDlgButtonChecked(IDC_STANDARD_OPABBR));
        m_pSettings->SetBoolean(ItemKey(KVS_ABBREVIATE_OP), IsDlgButtonChecked(IDC_ABBREVIATE_OP));
        std::string flagKey, tableKey;
        if (S_OperatorTableKeys(m_eLayer, flagKey, tableKey)) {
            m_pSettings->SetBoolean(PostKey(flagKey), IsDlgButtonChecked(IDC_SELECT_OPTABLE));
            if (m_bTableChosen)
                m_pSettings->SetString(PostKey(tableKey), m_strTableName);
        }
    }
    EndDialog(IDOK);
}

// ---------------------------------------------------------------------------
// Select User-defined Operator Table

const DialogResource& CKvGuiSelOpTableDlg::Resource()
{
    static const DialogResource r{
        IDD, "Select User-defined Operator Table", "MS Sans Serif", 8, 200, 92, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "User-defined Operator", 12, 10, 120, 8, 0},
            {IDC_STATIC, Kind::Static, "Table Name", 12, 26, 50, 8, 0},
            {IDC_OPERATOR_TABLE, Kind::ComboBox, "", 66, 24, 122, 80, st::DropDown | st::Sort | st::VScroll},
            {IDOK, Kind::Button, "OK", 38, 68, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 112, 68, 50, 14, 0},
        }};
    return r;
}

CKvGuiSelOpTableDlg::CKvGuiSelOpTableDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

CKvGuiSelOpTableDlg::~CKvGuiSelOpTableDlg() = default;

std::string CKvGuiSelOpTableDlg::S_TableNameQuery()
{
    return std::string("select distinct object_name from all_objects where object_name like ") + "'%#" +
           "_OPERATORS" + "'" + "escape '#' " + " and object_name not like 'WORK%'" +
           " and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')";
}

bool CKvGuiSelOpTableDlg::OnInitDialog()
{
    m_pTableCombo = GetDlgItem(IDC_OPERATOR_TABLE);
    if (m_pTableCombo)
        m_pTableCombo->setEnabled(true);
    LoadTableNames();
    SetDlgItemText(IDC_OPERATOR_TABLE, m_strTableName);
    return true;
}

void CKvGuiSelOpTableDlg::LoadTableNames()
{
    auto* combo = qobject_cast<QComboBox*>(m_pTableCombo);
    if (!combo)
        return;
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        const int rows = db.Select(S_TableNameQuery());
        for (int row = 0; row < rows; ++row)
            AddString(combo, QString::fromStdString(db.GetItem(row, 0)));
        db.FreeData();
    } catch (const CKvException& e) {
        CKvLog::Output(e.GetErrorMessage(true, true), KVLOG_SYSTEM);
    }
    // released on every path, failures included
    db.Disconnect();
}

void CKvGuiSelOpTableDlg::OnOK()
{
    const std::string name = GetDlgItemText(IDC_OPERATOR_TABLE);
    // the name goes into the operator texts' SQL: a plain table name only
    if (!kvora::IsPlainIdentifier(name)) {
        ShowMessage("\"" + name + "\" is not a valid table name.", "", KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    m_strTableName = name;
    EndDialog(IDOK);
}
