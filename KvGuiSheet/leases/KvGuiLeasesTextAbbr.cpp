// The lease text-location page: the abbreviation of the operator and the
// lessee texts ("Standard" or "Short", shared by every lessee line), of the
// status, and the user-defined operator table.
#include "KvGuiLeasesTextLocPg.h"

#include "KvGuiOperatorOptDlg.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvTextLocDualListMgr.h"
#include "kvcontrols.h"

#include <QComboBox>

namespace {

const char* const kStandard = "Standard";
const char* const kShort = "Short";

} // namespace

void CKvGuiLeasesTextLocPg::LoadAbbreviationOptions(const std::string& moniker)
{
    CKvSettings* settings = GetSettings();
    // an empty moniker would read and write the post's own keys
    if (!settings || moniker.empty())
        return;
    bool abbreviate = false;
    if (!settings->GetBoolean(TextKey(moniker, KVS_ABBREVIATE_NAME), abbreviate)) {
        abbreviate = false;
        settings->GetBoolean(TextKey(moniker, KVS_ABBREVIATE_OP), abbreviate);
        settings->SetBoolean(TextKey(moniker, KVS_ABBREVIATE_NAME), abbreviate);
        settings->Delete(TextKey(moniker, KVS_ABBREVIATE_OP));
    }
    CheckDlgButton(IDC_ABBREVIATE_OPERATOR, abbreviate);

    std::string style;
    if (!settings->GetString(TextKey(moniker, KVS_LEASE_OP_ABBR_SELECT), style)) {
        bool flag = false;
        if (!settings->GetString(PostKey(KVS_LEASE_OP_ABBR_SELECT), style)) {
            if (settings->GetBoolean(PostKey(KVS_LEASES_STANDARD_OPABBR), flag))
                style = kStandard;
            else if (settings->GetBoolean(PostKey(KVS_LEASES_SHORT_OPABBR), flag))
                style = kShort;
            else
                style = kStandard;
        }
        settings->SetString(TextKey(moniker, KVS_LEASE_OP_ABBR_SELECT), style);
    }
    if (m_pStyleCombo)
        m_pStyleCombo->setCurrentIndex(kvui::FindStringExact(m_pStyleCombo, -1, QString::fromStdString(style)));
    UpdateAbbreviationStyle(false);
}

void CKvGuiLeasesTextLocPg::SaveAbbreviationOptions(const std::string& moniker, bool flag)
{
    CKvSettings* settings = GetSettings();
    if (!settings || moniker.empty())
        return;
    std::vector<std::string> targets{moniker};
    if (IsLesseeText(moniker))
        for (const std::string& other : ChosenMonikers())
            if (other != moniker && IsLesseeText(other))
                targets.push_back(other);
    if (flag) {
        const bool abbreviate = IsDlgButtonChecked(IDC_ABBREVIATE_OPERATOR);
        for (const std::string& target : targets)
            settings->SetBoolean(TextKey(target, KVS_ABBREVIATE_NAME), abbreviate);
        return;
    }
    // a style list without a selection keeps the stored style
    if (!m_pStyleCombo || m_pStyleCombo->currentIndex() < 0)
        return;
    const std::string style = m_pStyleCombo->currentText().toStdString();
    for (const std::string& target : targets) {
        settings->SetString(TextKey(target, KVS_LEASE_OP_ABBR_SELECT), style);
        settings->SetBoolean(TextKey(target, KVS_STANDARD_OPABBR), style == kStandard);
    }
}

void CKvGuiLeasesTextLocPg::UpdateAbbreviationStyle(bool save)
{
    if (ChosenCount() == 0)
        return;
    const std::string moniker = CaretMoniker();
    if (IsOperatorOrLesseeText(moniker) && GetDlgItem(IDC_ABBREVIATE_OPERATOR)) {
        EnableItem(IDC_ABBREVIATE_OPERATOR, true);
        EnableItem(IDC_ABBR_STYLE, IsDlgButtonChecked(IDC_ABBREVIATE_OPERATOR));
        if (save)
            SaveAbbreviationOptions(moniker, true);
    } else {
        EnableItem(IDC_ABBR_STYLE, false);
    }
}

void CKvGuiLeasesTextLocPg::UpdateAbbreviationControls()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string caret = CaretText();
    const auto nameOf = [&](const std::string& moniker) {
        std::string name;
        settings->GetString(TextKey(moniker, KVS_DESCRIPTIVE_NAME), name);
        return name;
    };
    bool operatorRow = !caret.empty() && caret == nameOf(KVS_OPERATOR);
    for (int k = 0; k < 10 && !operatorRow && !caret.empty(); ++k)
        operatorRow = caret == nameOf(CKvTextLocDualListMgr::S_LNPMoniker(k));
    const bool statusRow = !caret.empty() && caret == nameOf(KVS_STATUS);

    const bool hasOperator = GetDlgItem(IDC_ABBREVIATE_OPERATOR) != nullptr;
    const bool hasStatus = GetDlgItem(IDC_ABBREVIATE_STATUS) != nullptr;
    if ((ChosenCount() > 0 && hasOperator) || hasStatus) {
        if (operatorRow) {
            if (IsShown(IDC_ABBREVIATE_OPERATOR)) {
                EnableItem(IDC_ABBREVIATE_OPERATOR, true);
                EnableItem(IDC_SELECT_OPTABLE, true);
                UpdateAbbreviationStyle(false);
                EnableItem(IDC_ABBREVIATE_STATUS, false);
            }
        } else if (statusRow) {
            EnableItem(IDC_ABBREVIATE_STATUS, true);
            EnableItem(IDC_ABBREVIATE_OPERATOR, false);
            EnableItem(IDC_SELECT_OPTABLE, false);
        } else {
            EnableItem(IDC_ABBREVIATE_OPERATOR, false);
            EnableItem(IDC_SELECT_OPTABLE, false);
            EnableItem(IDC_ABBREVIATE_STATUS, false);
            UpdateAbbreviationStyle(false);
        }
    } else {
        EnableItem(IDC_ABBREVIATE_OPERATOR, false);
        EnableItem(IDC_SELECT_OPTABLE, false);
        EnableItem(IDC_ABBREVIATE_STATUS, false);
    }
}

void CKvGuiLeasesTextLocPg::ShareLesseeOptions(const std::string& displayName)
{
    CKvSettings* settings = GetSettings();
    const std::string moniker = m_textLoc.MonikerLookup(displayName);
    if (!settings || !IsLesseeText(moniker))
        return;
    for (const std::string& other : ChosenMonikers()) {
        if (other == moniker || !IsLesseeText(other))
            continue;
        bool abbreviate = false;
        settings->GetBoolean(TextKey(other, KVS_ABBREVIATE_NAME), abbreviate);
        settings->SetBoolean(TextKey(moniker, KVS_ABBREVIATE_NAME), abbreviate);
        // A line without a style gives none: an empty one would select
        // nothing and be saved as the style.
        std::string style;
        if (settings->GetString(TextKey(other, KVS_LEASE_OP_ABBR_SELECT), style) && !style.empty()) {
            settings->SetString(TextKey(moniker, KVS_LEASE_OP_ABBR_SELECT), style);
            settings->SetBoolean(TextKey(moniker, KVS_STANDARD_OPABBR), style == kStandard);
        }
    }
    LoadAbbreviationOptions(moniker);
}

void CKvGuiLeasesTextLocPg::OnAbbreviateOperator()
{
    UpdateAbbreviationStyle(true);
}

void CKvGuiLeasesTextLocPg::OnAbbreviationStyleChange()
{
    if (m_bInitialising || ChosenCount() == 0)
        return;
    SaveAbbreviationOptions(CaretMoniker(), false);
}

void CKvGuiLeasesTextLocPg::OnSelectOperatorTable()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !GetDlgItem(IDC_SELECT_OPTABLE) || !IsDlgButtonChecked(IDC_SELECT_OPTABLE))
        return;
    CKvGuiSelOpTableDlg dialog(nullptr);
    std::string table;
    if (settings->GetString(PostKey(KVS_LEASE_USER_OPERATOR_TABLE), table))
        dialog.SetTableName(table);
    if (dialog.DoModal() == kvui::IDOK)
        settings->SetString(PostKey(KVS_LEASE_USER_OPERATOR_TABLE), dialog.GetTableName());
}
