// The operator criteria: the combo restricted by a sub-select, the
// operator-code criterion (names shown, codes stored) and the combo over
// two columns.
#include "KvGuiSelectNotNullComboSuperCtrl_p.h"
#include "KvGuiSelectOperatorSuperCtrls.h"

#include "KvComboBoxExx.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvGuiListSel.h"
#include "KvGuiMatchListSel.h"
#include "KvGuiSelectDlg.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <algorithm>
#include <map>

namespace {

const char* const kSchemaOperatorTable = "TAMBRIN.KVI_OPERATORS";
const char* const kSchemaOperatorDataset = "TAMBRIN.KVI";

} // namespace

CKvGuiSelectOperatorComboSuperCtrl::CKvGuiSelectOperatorComboSuperCtrl(
    CKvGuiSelectDlg* dialog, int labelId, int comboId, int listButtonId, int selectRadioId, int rejectRadioId,
    std::string column, std::string restrictionColumn, std::string table, std::string restrictionSubselect,
    std::string settingString)
    : CKvGuiSelectComboSuperCtrl(dialog, labelId, comboId, listButtonId, selectRadioId, rejectRadioId,
                                 std::move(column), std::move(table), std::move(settingString))
    , m_strRestrictionColumn(std::move(restrictionColumn))
    , m_strRestrictionSubselect(std::move(restrictionSubselect))
{
}

CKvGuiSelectOperatorComboSuperCtrl::~CKvGuiSelectOperatorComboSuperCtrl() = default;

std::string CKvGuiSelectOperatorComboSuperCtrl::V_BuildQuery()
{
    // without a restriction the statement would end in "in  ORDER BY": the
    // plain list of the column instead
    if (m_strRestrictionColumn.empty() || m_strRestrictionSubselect.empty())
        return CKvGuiSelectComboSuperCtrl::V_BuildQuery();
    return "SELECT DISTINCT " + m_strColumnName + " FROM " + m_strTableName + " WHERE " + m_strRestrictionColumn +
           " in " + m_strRestrictionSubselect + " ORDER BY " + m_strColumnName;
}

bool CKvGuiSelectOperatorComboSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiOptrListSel dlg(m_strColumnName, m_strRestrictionColumn, m_strTableName, m_strRestrictionSubselect,
                          m_pCombo, m_vecItems, CKvGuiListSel::IDD, nullptr);
    RunListDialog(dlg);
    return true;
}

CKvGuiSelectOperatorCodeCtrl::CKvGuiSelectOperatorCodeCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId,
                                                           int listButtonId, int selectRadioId, int rejectRadioId,
                                                           std::string column, std::string table,
                                                           std::string dataset, std::string settingString)
    : CKvGuiSelectOperatorComboSuperCtrl(dialog, labelId, comboId, listButtonId, selectRadioId, rejectRadioId,
                                         std::move(column), std::move(table), std::move(settingString))
    , m_strDataset(std::move(dataset))
{
    // names that are no plain (owner-qualified) identifiers never reach a
    // statement: the schema-wide table is used instead
    const bool usable = kvora::IsPlainIdentifier(m_strTableName, true) && kvora::IsPlainIdentifier(m_strDataset, true);
    if (usable && CKvDbUtil::S_IsOperatorTableDatasetCurrent(m_strDataset)) {
        m_strNameColumn = "OPERATOR";
    } else {
        m_strTableName = kSchemaOperatorTable;
        m_strDataset = kSchemaOperatorDataset;
        m_strNameColumn = "DB_NAME";
    }
    CKvLog::Output(m_strTableName + " is used as operator table.", KVLOG_SYSTEM, false);
}

CKvGuiSelectOperatorCodeCtrl::~CKvGuiSelectOperatorCodeCtrl() = default;

void CKvGuiSelectOperatorCodeCtrl::OperatorCodeInitialize()
{
    CKvSettings* s = Settings();
    m_vecOperatorNames.clear();
    m_vecSavedCodes.clear();
    if (!s)
        return;
    const bool named = s->GetVecString(Key("OPERATOR_NAME"), m_vecOperatorNames);
    s->GetVecString(Key(), m_vecSavedCodes);
    // codes written without their names (elsewhere) show the names of the codes
    if (!named) {
        m_vecOperatorNames = m_vecSavedCodes;
        ConvertCodeToName(m_vecOperatorNames, true);
    }
}

bool CKvGuiSelectOperatorCodeCtrl::Initialize()
{
    OperatorCodeInitialize();
    // The value key keeps its codes while the dialog is open (the names go
    // to the control only), so that an OK without a value or a Cancel
    // loses nothing.
    const bool ok = CKvGuiSelectComboSuperCtrl::Initialize();
    if (!m_vecItems.empty() || (m_bOn && !m_vecOperatorNames.empty())) {
        m_vecItems = m_vecOperatorNames;
        bool listFile = false;
        if (CKvSettings* s = Settings())
            s->GetBoolean(Key("LIST_FILE\\ON_OFF"), listFile);
        ShowValues(listFile);
    }
    return ok;
}

void CKvGuiSelectOperatorCodeCtrl::ConvertWildCardToFullName(std::vector<std::string>& values)
{
    std::vector<std::string> expanded;
    for (const std::string& name : values) {
        if (name.find('*') == std::string::npos) {
            expanded.push_back(name);
            continue;
        }
        std::string pattern = name;
        std::replace(pattern.begin(), pattern.end(), '*', '%');
        const std::string sql = "select " + m_strNameColumn + " from " + m_strTableName + " where " +
                                m_strNameColumn + " like " + kvora::QuoteLiteral(pattern);
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        try {
            mgr.Connect();
            mgr.Select(sql);
            for (int r = 0; r < mgr.NumberOfRows(); ++r)
                expanded.emplace_back(mgr.GetItem(r, 0));
            mgr.FreeData();
            mgr.Disconnect();
        } catch (const CKvException& e) {
            kvui::ShowMessage(e.GetErrorMessage(true, true), m_pDialog ? m_pDialog->windowTitle().toStdString() : "",
                              KV_MB_OK);
            // the data manager releases the connection when it goes
        }
    }
    values = std::move(expanded);
}

void CKvGuiSelectOperatorCodeCtrl::ConvertCodeToName(std::vector<std::string>& values, bool byCode)
{
    // Names and codes pair through the column the list shows: a data set's
    // table lists OPERATOR, which a lookup by DB_NAME (S_GetOprName) would
    // not find, leaving names where the builders read codes.
    if (values.empty())
        return;
    std::map<std::string, std::string> other;
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select("select CODE, " + m_strNameColumn + " from " + m_strTableName);
        for (int r = 0; r < mgr.NumberOfRows(); ++r) {
            const std::string code = mgr.GetItem(r, 0), name = mgr.GetItem(r, 1);
            other.emplace(byCode ? code : name, byCode ? name : code);
        }
        mgr.FreeData();
        mgr.Disconnect();
    } catch (const CKvException& e) {
        CKvLog::Output("The operators of " + m_strTableName + " could not be read: " + e.GetErrorMessage(false, false),
                       KVLOG_SYSTEM, false);
    }
    for (std::string& value : values) {
        const auto it = other.find(value);
        if (it != other.end())
            value = it->second;
        else
            CKvLog::Output("Operator code " + value + " can not be found", KVLOG_DEBUG, false);
    }
}

void CKvGuiSelectOperatorCodeCtrl::OperatorCodeOnOK()
{
    const std::string text = TrimmedText();
    if (text.empty()) {
        m_bOn = false;
        return;
    }
    m_bOn = true;
    if (text != LIST_TEXT)
        m_vecItems = {text};
    m_vecOperatorNames = m_vecItems;
    // the control keeps the names; the codes are worked out on a copy
    std::vector<std::string> codes = m_vecOperatorNames;
    ConvertWildCardToFullName(codes);
    ConvertCodeToName(codes, false);
    WriteValues(codes, 11);
    if (CKvSettings* s = Settings())
        s->SetVecString(Key("OPERATOR_NAME"), m_vecOperatorNames);
}

bool CKvGuiSelectOperatorCodeCtrl::OnOK()
{
    OperatorCodeOnOK();
    return CKvGuiSelectSuperCtrl::OnOK();
}

bool CKvGuiSelectOperatorCodeCtrl::OnCancel()
{
    // The value key keeps its codes while the dialog is open, so Cancel has
    // nothing to put back (putting back the codes of Initialize would undo
    // an embedded dialog's save).
    return true;
}

bool CKvGuiSelectOperatorCodeCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiListSel dlg(m_strNameColumn, m_strTableName, m_pCombo, m_vecItems, CKvGuiListSel::IDD, nullptr);
    RunListDialog(dlg);
    return true;
}

std::string CKvGuiSelectOperatorCodeCtrl::V_BuildQuery()
{
    const std::string column = m_strColumnName;
    m_strColumnName = m_strNameColumn;
    const std::string sql = CKvGuiSelectComboSuperCtrl::V_BuildQuery();
    m_strColumnName = column;
    return sql;
}

CKvGuiSelectNotNullComboSuperCtrl::CKvGuiSelectNotNullComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId,
                                                                     int comboId, int listButtonId,
                                                                     int selectRadioId, int rejectRadioId,
                                                                     std::string column, std::string secondColumn,
                                                                     std::string table, std::string settingString)
    : CKvGuiSelectComboSuperCtrl(dialog, labelId, comboId, listButtonId, selectRadioId, rejectRadioId,
                                 std::move(column), std::move(table), std::move(settingString))
    , m_strSecondColumn(std::move(secondColumn))
{
}

CKvGuiSelectNotNullComboSuperCtrl::~CKvGuiSelectNotNullComboSuperCtrl() = default;

std::string CKvGuiSelectNotNullComboSuperCtrl::V_BuildQuery()
{
    return "((SELECT DISTINCT " + m_strColumnName + " FROM " + m_strTableName + " WHERE " + m_strColumnName +
           " IS NOT NULL) " + " UNION " + "(SELECT DISTINCT " + m_strSecondColumn + " FROM " + m_strTableName +
           " WHERE " + m_strSecondColumn + " IS NOT NULL))" + " ORDER BY " + m_strColumnName;
}

bool CKvGuiSelectNotNullComboSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiListSel dlg(m_strColumnName, m_strSecondColumn, m_strTableName, true, m_pCombo, m_vecItems,
                      CKvGuiListSel::IDD, nullptr);
    if (dlg.DoModal() == kvui::IDOK)
        m_bOn = !m_vecItems.empty();
    UpdateSelRej();
    return true;
}
