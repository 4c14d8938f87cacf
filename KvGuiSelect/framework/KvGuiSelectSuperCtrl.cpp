// The super-control base: the Select/Reject radios and the common keys of
// a criterion.
#include "KvGuiSelectSuperCtrl.h"

#include "KvGuiSelectDlg.h"
#include "KvSettings.h"

#include <algorithm>
#include <vector>

CKvGuiSelectSuperCtrl::CKvGuiSelectSuperCtrl(CKvGuiSelectDlg* dialog, int firstId, int selectRadioId,
                                             int rejectRadioId, std::string column, std::string table,
                                             std::string settingString)
    : m_nRejectId(rejectRadioId)
    , m_nSelectId(selectRadioId)
    , m_nFirstId(firstId)
    , m_pDialog(dialog)
    , m_strSettingString(std::move(settingString))
    , m_strColumnName(std::move(column))
    , m_strTableName(std::move(table))
{
}

CKvGuiSelectSuperCtrl::~CKvGuiSelectSuperCtrl() = default;

CKvSettings* CKvGuiSelectSuperCtrl::Settings() const
{
    return m_pDialog ? m_pDialog->GetSettingsPtr() : nullptr;
}

std::string CKvGuiSelectSuperCtrl::Prefix() const
{
    return m_pDialog ? m_pDialog->GetPrefix() : std::string();
}

std::string CKvGuiSelectSuperCtrl::Key() const
{
    return Prefix() + "\\" + m_strSettingString;
}

std::string CKvGuiSelectSuperCtrl::Key(const std::string& name) const
{
    return Key() + "\\" + name;
}

void CKvGuiSelectSuperCtrl::SetRadios(bool enable, bool select, bool reject)
{
    if (!m_pDialog)
        return;
    for (int id : {m_nSelectId, m_nRejectId})
        m_pDialog->EnableItem(id, enable);
    m_pDialog->CheckDlgButton(m_nSelectId, select);
    m_pDialog->CheckDlgButton(m_nRejectId, reject);
}

void CKvGuiSelectSuperCtrl::ReadListFile(std::string& file, bool& on) const
{
    file.clear();
    on = false;
    if (CKvSettings* s = Settings()) {
        s->GetString(Key("LIST_FILE"), file);
        s->GetBoolean(Key("LIST_FILE\\ON_OFF"), on);
    }
}

void CKvGuiSelectSuperCtrl::WriteListFile(const std::string& file, bool on)
{
    if (CKvSettings* s = Settings()) {
        s->SetString(Key("LIST_FILE"), file);
        s->SetBoolean(Key("LIST_FILE\\ON_OFF"), on);
    }
}

bool CKvGuiSelectSuperCtrl::Initialize()
{
    SetRadios(false, false, false);
    CKvSettings* s = Settings();
    bool on = false;
    if (s && s->GetBoolean(Key("ON_OFF"), on)) {
        bool select = true;
        if (on) {
            m_bOn = true;
            if (s->GetBoolean(Key("SELECT"), select))
                SetRadios(true, select, !select);
        }
    } else if (m_bOn) {
        SetRadios(true, true, false);
    }
    if (m_bStartQuery)
        UpdateSelRej();
    else if (m_pDialog) {
        m_pDialog->EnableItem(m_nSelectId, false);
        m_pDialog->EnableItem(m_nRejectId, false);
    }
    return true;
}

void CKvGuiSelectSuperCtrl::UpdateSelRej()
{
    if (!m_bOn) {
        SetRadios(false, false, false);
        return;
    }
    CKvSettings* s = Settings();
    bool select = true;
    if (!s || !s->GetBoolean(Key("SELECT"), select)) {
        select = true;
        if (s)
            s->SetBoolean(Key("SELECT"), true);
    }
    SetRadios(true, select, !select);
}

bool CKvGuiSelectSuperCtrl::ExecuteCommand(int id, int)
{
    if (!m_bOn || !m_pDialog || (id != m_nSelectId && id != m_nRejectId))
        return false;
    const bool select = id == m_nSelectId;
    m_pDialog->CheckDlgButton(m_nSelectId, select);
    m_pDialog->CheckDlgButton(m_nRejectId, !select);
    if (CKvSettings* s = Settings())
        s->SetBoolean(Key("SELECT"), select);
    return true;
}

void CKvGuiSelectSuperCtrl::RemoveUsedField()
{
    CKvSettings* s = Settings();
    if (!s)
        return;
    std::vector<std::string> fields;
    s->GetVecString(Prefix() + "\\USED_FIELDS", fields);
    auto it = std::find(fields.begin(), fields.end(), m_strSettingString);
    if (it != fields.end())
        fields.erase(it);
    s->SetVecString(Prefix() + "\\USED_FIELDS", fields);
}

bool CKvGuiSelectSuperCtrl::OnOK()
{
    CKvSettings* s = Settings();
    if (!s)
        return m_bOn;
    if (m_bOn) {
        std::vector<std::string> fields;
        s->GetVecString(Prefix() + "\\USED_FIELDS", fields);
        if (std::find(fields.begin(), fields.end(), m_strSettingString) == fields.end())
            fields.push_back(m_strSettingString);
        s->SetVecString(Prefix() + "\\USED_FIELDS", fields);
        s->SetString(Key("COLUMN_NAME"), m_strColumnName);
        s->SetBoolean(Key("ON_OFF"), true);
        const bool select = !m_pDialog || m_pDialog->IsDlgButtonChecked(m_nSelectId) ||
                            !m_pDialog->IsDlgButtonChecked(m_nRejectId);
        s->SetBoolean(Key("SELECT"), select);
        return true;
    }
    RemoveUsedField();
    s->DeleteDataset(Key());
    return false;
}

void CKvGuiSelectSuperCtrl::OnClear()
{
    SetRadios(false, false, false);
    RemoveUsedField();
    if (CKvSettings* s = Settings())
        s->DeleteDataset(Key());
    m_bOn = false;
    UpdateSelRej();
}

void CKvGuiSelectSuperCtrl::ClearUsedField()
{
    RemoveUsedField();
    m_bOn = false;
}

void CKvGuiSelectSuperCtrl::ResetDisplay()
{
    if (!m_pDialog)
        return;
    const bool enable = m_bOn && !m_bReadOnly;
    m_pDialog->EnableItem(m_nSelectId, enable);
    m_pDialog->EnableItem(m_nRejectId, enable);
}

void CKvGuiSelectSuperCtrl::SetTableName(const std::string& table)
{
    if (table == m_strTableName)
        return;
    m_strTableName = table;
    V_Update();
}
