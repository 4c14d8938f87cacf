// The special-order combo (lists in LESORT order) and the planning-area
// combo (shows full names, stores codes).
#include "KvGuiSelectFullNameSuperCtrl.h"
#include "KvGuiSelectSpecialOrderSuperCtrl.h"

#include "KvComboBoxExx.h"
#include "KvDbUtil.h"
#include "KvGuiListSel.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"


CKvGuiSelectSpecialOrderSuperCtrl::~CKvGuiSelectSpecialOrderSuperCtrl() = default;

std::string CKvGuiSelectSpecialOrderSuperCtrl::V_BuildOrderBy()
{
    return " order by  LESORT(" + m_strColumnName + ") ";
}

bool CKvGuiSelectSpecialOrderSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiListSel dlg(m_strColumnName, m_strTableName, m_pCombo, m_vecItems, CKvGuiListSel::IDD, nullptr);
    dlg.SetSpecialOrderByFlag(true);
    if (dlg.DoModal() == kvui::IDOK)
        m_bOn = true;
    UpdateSelRej();
    return true;
}

CKvGuiSelectFullNameSuperCtrl::~CKvGuiSelectFullNameSuperCtrl() = default;

std::string CKvGuiSelectFullNameSuperCtrl::CodeOf(const std::string& name)
{
    // a text that is no full name (a typed code) is kept, not turned into ""
    std::vector<std::string> one{name};
    CKvDbUtil::S_GetShortNameFromFullName(one, true);
    return one.empty() || one.front().empty() ? name : one.front();
}

std::string CKvGuiSelectFullNameSuperCtrl::FullNameOf(const std::string& code)
{
    std::vector<std::string> one{code};
    CKvDbUtil::S_GetShortNameFromFullName(one, false);
    return one.empty() || one.front().empty() ? code : one.front();
}

bool CKvGuiSelectFullNameSuperCtrl::Initialize()
{
    // The value key keeps its codes while the dialog is open (not the names,
    // which a later OK without FULL_NAME would lose): the names come from
    // FULL_NAME when it matches the codes, else from the codes themselves.
    CKvSettings* s = Settings();
    std::vector<std::string> codes;
    m_vecFullNames.clear();
    if (s) {
        s->GetVecString(Key(), codes);
        s->GetVecString(Key("FULL_NAME"), m_vecFullNames);
    }
    std::vector<std::string> stored;
    for (const std::string& name : m_vecFullNames)
        stored.push_back(CodeOf(name));
    if (stored != codes) {
        m_vecFullNames.clear();
        for (const std::string& code : codes)
            m_vecFullNames.push_back(FullNameOf(code));
    }
    const bool ok = CKvGuiSelectComboSuperCtrl::Initialize();
    if (!m_vecItems.empty()) {
        m_vecItems = m_vecFullNames;
        ShowValues(TrimmedText() == LIST_TEXT);
    }
    return ok;
}

std::string CKvGuiSelectFullNameSuperCtrl::V_BuildQuery()
{
    const std::string column = m_strColumnName;
    m_strColumnName = m_strNameExpression;
    const std::string sql = CKvGuiSelectComboSuperCtrl::V_BuildQuery();
    m_strColumnName = column;
    return sql;
}

bool CKvGuiSelectFullNameSuperCtrl::OnOK()
{
    const std::string text = TrimmedText();
    if (!text.empty()) {
        m_bOn = true;
        if (text != LIST_TEXT)
            m_vecItems = {text};
        m_vecFullNames = m_vecItems;
        // the control keeps showing names; the codes go to the settings
        std::vector<std::string> codes;
        for (const std::string& name : m_vecFullNames)
            codes.push_back(CodeOf(name));
        WriteValues(codes, 1);
        if (CKvSettings* s = Settings())
            s->SetVecString(Key("FULL_NAME"), m_vecFullNames);
    } else {
        m_bOn = false;
    }
    return CKvGuiSelectSuperCtrl::OnOK();
}

bool CKvGuiSelectFullNameSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiListSel dlg(m_strNameExpression, m_strTableName, m_pCombo, m_vecItems, CKvGuiListSel::IDD, nullptr);
    if (dlg.DoModal() == kvui::IDOK)
        m_bOn = true;
    UpdateSelRej();
    return true;
}
