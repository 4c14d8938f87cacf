// The lease text-location page: the catalogue of lease texts offered in
// the chooser, the ten lessee lines, and the conversion of older settings
// (one lessee text for all lessees, page-level block locations).
#include "KvGuiLeasesTextLocPg.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvTextLocDualListMgr.h"

#include <utility>

namespace {

// The texts offered first, in this order (the available list sorts them).
const std::pair<const std::string*, const char*> kCatalogue[] = {
    {&KVS_OPERATOR, "Operator"},
    {&KVS_BONUS, "Bonus"},
    {&KVS_STATUS, "Status"},
    {&KVS_TERM_DATE, "Termination Date"},
    {&KVS_LEASE_ID, "Lease ID"},
    {&KVS_BONUS_ACRES, "Bonus Per Acre"},
    {&KVS_ACRES, "Acres"},
    {&KVS_MINERAL, "Mineral"},
    {&KVS_SALE_DATE, "Sale Date"},
    {&KVS_SALE_NAME, "Sale Name"},
    {&KVS_EXPIRATION_DATE, "Expiration Date"},
    {&KVS_EFFECTIVE_DATE, "Effective Date"},
    {&KVS_STATUS_DATE, "Status Date"},
};

constexpr int kLesseeTexts = 10;

// The number n of LESSEE_&_PERCENTn (1 to 10), else 0.
int LesseeNumber(const std::string& moniker)
{
    for (int n = 1; n <= kLesseeTexts; ++n)
        if (moniker == CKvTextLocDualListMgr::S_LNPMoniker(n - 1))
            return n;
    return 0;
}

} // namespace

bool CKvGuiLeasesTextLocPg::IsLesseeText(const std::string& moniker)
{
    return LesseeNumber(moniker) > 0;
}

bool CKvGuiLeasesTextLocPg::IsOperatorOrLesseeText(const std::string& moniker)
{
    return moniker == KVS_OPERATOR || IsLesseeText(moniker);
}

void CKvGuiLeasesTextLocPg::BuildTextCatalogue()
{
    CKvSettings* settings = GetSettings();
    m_textLoc.ResetAvailableList();
    for (const auto& [moniker, name] : kCatalogue)
        m_textLoc.AddItemToAvailableList({*moniker, name});

    std::vector<std::string> old;
    settings->GetVecString(PostKey(KVS_CHOSEN_LIST_ITEMS), old);
    std::vector<std::string> chosen;
    bool lessee = false;
    const std::string first = CKvTextLocDualListMgr::S_LNPLabel(0);
    for (std::string moniker : old) {
        if (moniker == KVS_LESSEE_PERCENT) {
            moniker = KVS_LESSEE_PERCENT1;
            settings->SetString(TextKey(KVS_LESSEE_PERCENT1, KVS_DESCRIPTIVE_NAME), first);
        }
        chosen.push_back(moniker);
        if (const int n = LesseeNumber(moniker)) {
            lessee = true;
            const std::string label = CKvTextLocDualListMgr::S_LNPLabel(n - 1);
            m_textLoc.AddItemToAvailableList({moniker, label});
            settings->SetString(TextKey(moniker, KVS_DESCRIPTIVE_NAME), label);
        }
    }
    if (!lessee) {
        m_textLoc.AddItemToAvailableList({KVS_LESSEE_PERCENT1, first});
        settings->SetString(TextKey(KVS_LESSEE_PERCENT1, KVS_DESCRIPTIVE_NAME), first);
    }
    // Every lessee label resolves, offered or not.
    const std::map<std::string, std::string> offered = m_textLoc.GetAvailNameMonikerMap();
    for (int n = 1; n <= kLesseeTexts; ++n) {
        const std::string label = CKvTextLocDualListMgr::S_LNPLabel(n - 1);
        const auto it = offered.find(label);
        if (it == offered.end() || it->second.empty())
            m_textLoc.m_mapNameMoniker[label] = CKvTextLocDualListMgr::S_LNPMoniker(n - 1);
    }
    settings->SetVecString(PostKey(KVS_CHOSEN_LIST_ITEMS), chosen);
}

void CKvGuiLeasesTextLocPg::ConvertBlockLocations()
{
    CKvSettings* settings = GetSettings();
    const std::vector<std::string> chosen = ChosenMonikers();
    const struct
    {
        const std::string& key;
        std::string& last;
        const std::string& fallback;
    } locations[] = {
        {KVS_LEASE_PROP_BLOCK_HOR_LOC, m_strLastHorLoc, KVS_CENTER},
        {KVS_LEASE_PROP_BLOCK_VER_LOC, m_strLastVerLoc, KVS_TOP},
    };
    for (const auto& location : locations) {
        std::string value;
        if (settings->GetString(PostKey(location.key), value)) {
            for (const std::string& moniker : chosen)
                if (!moniker.empty())
                    settings->SetString(TextKey(moniker, location.key), value);
            location.last = value;
            settings->Delete(PostKey(location.key));
        } else if (!chosen.empty()) {
            location.last = location.fallback;
            settings->GetString(TextKey(chosen.front(), location.key), location.last);
        }
    }
}

void CKvGuiLeasesTextLocPg::ConvertOldLesseeOptions()
{
    CKvSettings* settings = GetSettings();
    const std::string old = KVS_LESSEE_PERCENT;
    for (const std::string& moniker : ChosenMonikers()) {
        if (!IsLesseeText(moniker))
            continue;
        // The label (DESCRIPTIVE_NAME) is not copied: each lessee line keeps
        // its own, or two lines would show one label and one of them be lost.
        bool flag = false;
        if (settings->GetBoolean(TextKey(old, KVS_ABBREVIATE_NAME), flag))
            settings->SetBoolean(TextKey(moniker, KVS_ABBREVIATE_NAME), flag);
        std::string text;
        if (settings->GetString(TextKey(old, KVS_VERTICAL_JUSTIFICATION), text))
            settings->SetString(TextKey(moniker, KVS_VERTICAL_JUSTIFICATION), text);
        int number = 0;
        if (settings->GetInteger(TextKey(old, KVS_TEXT_COLOR), number)) {
            settings->SetInteger(TextKey(moniker, KVS_TEXT_COLOR), number);
            m_nLastColor = number;
        }
        if (settings->GetInteger(TextKey(old, KVS_TEXT_WEIGHT), number)) {
            settings->SetInteger(TextKey(moniker, KVS_TEXT_WEIGHT), number);
            m_nLastWeight = number;
        }
        double inches = 0.0;
        if (settings->GetDouble(TextKey(old, KVS_TEXT_HEIGHT), inches)) {
            settings->SetDouble(TextKey(moniker, KVS_TEXT_HEIGHT), inches);
            m_dLastHeight = inches;
        }
        if (settings->GetDouble(TextKey(old, KVS_VERTICAL_OFFSET), inches)) {
            settings->SetDouble(TextKey(moniker, KVS_VERTICAL_OFFSET), inches);
            m_dLastVerOffset = inches;
        }
    }
}

void CKvGuiLeasesTextLocPg::DeleteOldLesseeKeys()
{
    CKvSettings* settings = GetSettings();
    const std::string old = KVS_LESSEE_PERCENT;
    std::string name;
    if (!settings->GetString(TextKey(old, KVS_DESCRIPTIVE_NAME), name))
        return;
    for (const std::string* key : {&KVS_ABBREVIATE_NAME, &KVS_DESCRIPTIVE_NAME, &KVS_HORIZONTAL_JUSTIFICATION,
                                   &KVS_VERTICAL_JUSTIFICATION, &KVS_TEXT_COLOR, &KVS_TEXT_WEIGHT, &KVS_TEXT_HEIGHT,
                                   &KVS_VERTICAL_OFFSET})
        settings->Delete(TextKey(old, *key));
}
