// The status, company and filter combos.
#include "KvGuiFilterComboSuperCtrl.h"
#include "KvGuiSelectCompanySuperCtrl.h"
#include "KvGuiSelectStatSuperCtrl.h"

#include "KvComboBoxExx.h"
#include "KvGuiLeaseStatusDlg.h"
#include "KvGuiMatchListSel.h"
#include "KvGuiPipeDlgs.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"

#include <memory>

CKvGuiSelectStatSuperCtrl::~CKvGuiSelectStatSuperCtrl() = default;

bool CKvGuiSelectStatSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    std::unique_ptr<CKvGuiCodeCheckDlg> dlg;
    if (m_strSettingString == "LEASE_STATUS")
        dlg = std::make_unique<CKvGuiLeaseStatusDlg>(m_pCombo, m_vecItems, m_bReadOnly, nullptr);
    else if (m_strSettingString == "PIPE_STATUS")
        dlg = std::make_unique<CKvGuiPipeStatusDlg>(m_pCombo, m_vecItems, m_bReadOnly, nullptr);
    else if (m_strSettingString == "PIPE_NPRODCODE")
        dlg = std::make_unique<CKvGuiPipeProductDlg>(m_pCombo, m_vecItems, m_bReadOnly, nullptr);
    if (dlg && dlg->DoModal() == kvui::IDOK)
        m_bOn = !m_vecItems.empty();
    UpdateSelRej();
    if (m_bReadOnly && m_pDialog) {
        m_pDialog->EnableItem(m_nSelectId, false);
        m_pDialog->EnableItem(m_nRejectId, false);
    }
    return true;
}

bool CKvGuiSelectStatSuperCtrl::OnOK()
{
    if (CKvSettings* s = Settings())
        s->SetInteger(Key("CONTROL_TYPE"), 6);
    return CKvGuiSelectComboSuperCtrl::OnOK();
}

CKvGuiSelectCompanySuperCtrl::~CKvGuiSelectCompanySuperCtrl() = default;

bool CKvGuiSelectCompanySuperCtrl::Initialize()
{
    CKvSettings* s = Settings();
    auto read = [&](const char* name, bool fallback) {
        bool value = fallback;
        if (s)
            s->GetBoolean(Key(name), value);
        return value;
    };
    m_bOperator = read("COMPANY_MATCH_OPERATOR", true);
    m_bLessee = read("COMPANY_MATCH_LESSEE", true);
    m_bBid = read("COMPANY_MATCH_BID", false);
    m_bOperatingRights = read("COMPANY_MATCH_OPERATING_RIGHTS", true);
    m_bDesignatedOperator = read("COMPANY_MATCH_DESIGNATED_OPERATOR", true);
    return CKvGuiSelectComboSuperCtrl::Initialize();
}

bool CKvGuiSelectCompanySuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiCompanyListSel dlg(m_strColumnName, m_strTableName, m_pCombo, m_vecItems, m_bOperator, m_bLessee, m_bBid,
                             m_bOperatingRights, m_bDesignatedOperator, CKvGuiCompanyListSel::IDD, nullptr);
    if (dlg.DoModal() == kvui::IDOK)
        m_bOn = true;
    UpdateSelRej();
    return true;
}

bool CKvGuiSelectCompanySuperCtrl::OnOK()
{
    if (CKvSettings* s = Settings()) {
        s->SetInteger(Key("CONTROL_TYPE"), 8);
        s->SetBoolean(Key("COMPANY_MATCH_OPERATOR"), m_bOperator);
        s->SetBoolean(Key("COMPANY_MATCH_LESSEE"), m_bLessee);
        s->SetBoolean(Key("COMPANY_MATCH_BID"), m_bBid);
        s->SetBoolean(Key("COMPANY_MATCH_OPERATING_RIGHTS"), m_bOperatingRights);
        s->SetBoolean(Key("COMPANY_MATCH_DESIGNATED_OPERATOR"), m_bDesignatedOperator);
    }
    return CKvGuiSelectComboSuperCtrl::OnOK();
}

CKvGuiFilterComboSuperCtrl::CKvGuiFilterComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId,
                                                       int listButtonId, int selectRadioId, int rejectRadioId,
                                                       std::string column, std::string table,
                                                       std::string settingString, std::string filter)
    : CKvGuiSelectComboSuperCtrl(dialog, labelId, comboId, listButtonId, selectRadioId, rejectRadioId,
                                 std::move(column), std::move(table), std::move(settingString))
    , m_strFilter(std::move(filter))
{
}

CKvGuiFilterComboSuperCtrl::~CKvGuiFilterComboSuperCtrl() = default;

std::string CKvGuiFilterComboSuperCtrl::V_BuildQuery()
{
    // the combo's own statement, with the filter before its order-by
    const std::string sql = CKvGuiSelectComboSuperCtrl::V_BuildQuery();
    const std::string orderBy = V_BuildOrderBy();
    return sql.substr(0, sql.size() - orderBy.size()) + m_strFilter + orderBy;
}
