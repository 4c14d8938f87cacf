// Criteria kept aside while a report format hides them (see
// KvGuiSelectStash_p.h).
#include "KvGuiSelectStash_p.h"

#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"

#include <algorithm>

namespace kvselect {

namespace {

template <class T>
bool CopyAs(const CKvSettings& from, CKvSettings& to, const std::string& key, bool (CKvSettings::*get)(const std::string&, T&) const,
            bool (CKvSettings::*set)(const std::string&, const T&))
{
    T value{};
    if (!(from.*get)(key, value))
        return false;
    (to.*set)(key, value);
    return true;
}

bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

bool CopySetting(const CKvSettings& from, CKvSettings& to, const std::string& key)
{
    int i = 0;
    double d = 0.0;
    bool b = false;
    if (from.GetInteger(key, i))
        return to.SetInteger(key, i);
    if (from.GetDouble(key, d))
        return to.SetDouble(key, d);
    if (from.GetBoolean(key, b))
        return to.SetBoolean(key, b);
    return CopyAs<std::string>(from, to, key, &CKvSettings::GetString, &CKvSettings::SetString) ||
           CopyAs<std::vector<std::string>>(from, to, key, &CKvSettings::GetVecString, &CKvSettings::SetVecString) ||
           CopyAs<std::vector<int>>(from, to, key, &CKvSettings::GetVecInteger, &CKvSettings::SetVecInteger) ||
           CopyAs<std::vector<double>>(from, to, key, &CKvSettings::GetVecDouble, &CKvSettings::SetVecDouble) ||
           CopyAs<std::vector<bool>>(from, to, key, &CKvSettings::GetVecBoolean, &CKvSettings::SetVecBoolean);
}

CriteriaStash::CriteriaStash() = default;
CriteriaStash::~CriteriaStash() = default;

void CriteriaStash::Take(const CKvSettings& settings, const std::string& prefix,
                         const std::vector<std::string>& outside)
{
    m_strPrefix = prefix;
    m_pCopy.reset(settings.GetSettingsSubset(prefix + "\\"));
    m_vecOutside = outside;
    for (const std::string& key : outside)
        CopySetting(settings, *m_pCopy, key);
}

void CriteriaStash::PutBack(CKvSettings& settings, const std::vector<std::string>& kept)
{
    if (!m_pCopy)
        return;
    const std::string p = m_strPrefix + "\\";
    std::unique_ptr<CKvSettings> result(m_pCopy->GetSettingsSubset(p));
    // the kept criteria and the data set as they stand now
    std::vector<std::string> now = kept;
    now.push_back("DATASET");
    for (const std::string& k : now) {
        result->Delete(p + k);
        CopySetting(settings, *result, p + k);
        std::unique_ptr<CKvSettings> below(settings.GetSettingsSubset(p + k + "\\"));
        result->MergeSettingsSubset(p + k, below.get());
    }
    std::vector<std::string> before, current, used;
    const bool hadUsed = m_pCopy->GetVecString(p + "USED_FIELDS", before);
    const bool hasUsed = settings.GetVecString(p + "USED_FIELDS", current);
    for (const std::string& k : before)
        if (!Contains(kept, k) && !Contains(used, k))
            used.push_back(k);
    for (const std::string& k : current)
        if (Contains(kept, k) && !Contains(used, k))
            used.push_back(k);
    result->Delete(p + "USED_FIELDS");
    if (hadUsed || hasUsed)
        result->SetVecString(p + "USED_FIELDS", used);
    settings.MergeSettingsSubset(m_strPrefix, result.get());
    for (const std::string& key : m_vecOutside)
        if (!CopySetting(*m_pCopy, settings, key))
            settings.Delete(key);
    m_pCopy.reset();
}

void CriteriaStash::PutBack(CKvGuiSelectDlg& dialog, const std::vector<std::string>& usable,
                            const CKvGuiSelectSuperCtrl* skip)
{
    CKvSettings* s = dialog.GetSettingsPtr();
    if (!m_pCopy || !s)
        return;
    std::vector<std::string> kept;
    for (CKvGuiSelectSuperCtrl* c : dialog.GetSuperCtrls())
        if (c->IsOn() && Contains(usable, c->GetSettingString()))
            kept.push_back(c->GetSettingString());
    PutBack(*s, kept);
    // controls not yet initialised read the settings when they are
    if (!dialog.IsInitialised())
        return;
    for (CKvGuiSelectSuperCtrl* c : dialog.GetSuperCtrls())
        if (c != skip && !Contains(kept, c->GetSettingString()))
            Reinitialize(c);
}

void Reinitialize(CKvGuiSelectSuperCtrl* control)
{
    if (!control)
        return;
    // a combo's list goes, so that Initialize's "Loading..." is its only entry
    if (auto* combo = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(control))
        combo->V_Update();
    control->Initialize();
}

} // namespace kvselect
