// The lease-number criterion (LESORT order, lease match dialog) and the
// lessee criterion with its match options and share ranges.
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectLesseeSuperCtrl_p.h"

#include "KvComboBoxExx.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"

CKvGuiSelectLeaseSuperCtrl::~CKvGuiSelectLeaseSuperCtrl() = default;

std::string CKvGuiSelectLeaseSuperCtrl::V_BuildOrderBy()
{
    return CKvGuiSelectSpecialOrderSuperCtrl::V_BuildOrderBy();
}

bool CKvGuiSelectLeaseSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiLeaseListSel dlg(m_strColumnName, m_strTableName, m_pCombo, m_vecItems, CKvGuiLeaseListSel::IDD,
                           nullptr);
    dlg.SetSpecialOrderByFlag(true);
    RunListDialog(dlg);
    return true;
}

CKvGuiSelectLesseeSuperCtrl::~CKvGuiSelectLesseeSuperCtrl() = default;

bool CKvGuiSelectLesseeSuperCtrl::Initialize()
{
    CKvGuiSelectComboSuperCtrl::Initialize();
    CKvSettings* s = Settings();
    // emptied first, so that a second Initialize does not list each lessee twice
    m_vecPercents.clear();
    for (std::size_t i = 0; i < m_vecItems.size(); ++i) {
        T_KV_LESSEE_PER_STRUCT entry;
        entry.strCompany = m_vecItems[i];
        entry.nMinPercent = 0;
        entry.nMaxPercent = 100;
        if (s) {
            s->GetInteger(Key(std::to_string(i) + "\\MINIMUM"), entry.nMinPercent);
            s->GetInteger(Key(std::to_string(i) + "\\MAXIMUM"), entry.nMaxPercent);
        }
        m_vecPercents.push_back(entry);
    }
    auto read = [&](const char* name, bool fallback) {
        bool value = fallback;
        if (s)
            s->GetBoolean(Key(name), value);
        return value;
    };
    m_bHighPercent = read("LESSEE_MATCH_HIGH_PERCENT", false);
    m_bAnyPercent = read("LESSEE_MATCH_ANY_PERCENT", true);
    m_bOr = read("LESSEE_MATCH_OR", true);
    m_bAnd = read("LESSEE_MATCH_AND", false);
    m_bSpecifyPercent = read("LESSEE_MATCH_SPECIFY_PERCENT", false);
    return true;
}

bool CKvGuiSelectLesseeSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != m_nListButtonId || !m_nListButtonId || code != 0)
        return CKvGuiSelectComboSuperCtrl::ExecuteCommand(id, code);
    CKvGuiLesseeListSel dlg(m_strColumnName, m_strTableName, m_pCombo, m_vecItems, m_bHighPercent, m_bAnyPercent,
                            m_bOr, m_bAnd, m_bSpecifyPercent, m_vecPercents, CKvGuiLesseeListSel::IDD, nullptr);
    if (dlg.DoModal() == kvui::IDOK)
        m_bOn = true;
    UpdateSelRej();
    return true;
}

bool CKvGuiSelectLesseeSuperCtrl::OnOK()
{
    if (CKvSettings* s = Settings()) {
        s->SetInteger(Key("CONTROL_TYPE"), 7);
        s->SetBoolean(Key("LESSEE_MATCH_HIGH_PERCENT"), m_bHighPercent);
        s->SetBoolean(Key("LESSEE_MATCH_ANY_PERCENT"), m_bAnyPercent);
        if (!m_bHighPercent) {
            s->SetBoolean(Key("LESSEE_MATCH_AND"), m_bAnd);
            s->SetBoolean(Key("LESSEE_MATCH_OR"), m_bOr);
            if (m_bSpecifyPercent) {
                s->SetBoolean(Key("LESSEE_MATCH_SPECIFY_PERCENT"), true);
                m_vecItems.clear();
                for (std::size_t i = 0; i < m_vecPercents.size(); ++i) {
                    m_vecItems.push_back(m_vecPercents[i].strCompany);
                    s->SetInteger(Key(std::to_string(i) + "\\MINIMUM"), m_vecPercents[i].nMinPercent);
                    s->SetInteger(Key(std::to_string(i) + "\\MAXIMUM"), m_vecPercents[i].nMaxPercent);
                }
            } else {
                s->Delete(Key("LESSEE_MATCH_SPECIFY_PERCENT"));
            }
        }
    }
    return CKvGuiSelectComboSuperCtrl::OnOK();
}
