// The text-location chooser: the ten lessee-and-percentage labels.
#include "KvTextLocDualListMgr.h"

#include "KvSettingKeys.h"

#include <QListWidget>

#include <algorithm>

namespace {

const char* const kLNPText = "Lessee and Percentage";
constexpr int kLNPCount = 10;

} // namespace

CKvTextLocDualListMgr::CKvTextLocDualListMgr() = default;

CKvTextLocDualListMgr::~CKvTextLocDualListMgr() = default;

bool CKvTextLocDualListMgr::S_IsLNPEntry(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && text.compare(0, end + 1, kLNPText) == 0;
}

std::string CKvTextLocDualListMgr::S_LNPLabel(int k)
{
    return std::string(kLNPText) + std::string(static_cast<std::size_t>(std::clamp(k, 0, kLNPCount - 1)), ' ');
}

std::string CKvTextLocDualListMgr::S_LNPMoniker(int k)
{
    return KVS_LESSEE_PERCENT + std::to_string(std::clamp(k, 0, kLNPCount - 1) + 1);
}

void CKvTextLocDualListMgr::LoadLNPMonikers()
{
    for (int k = 0; k < kLNPCount; ++k)
        m_labels[S_LNPLabel(k)] = S_LNPMoniker(k);
}

std::vector<std::string> CKvTextLocDualListMgr::GetSelectLNP()
{
    if (!m_bLoaded) {
        LoadLNPMonikers();
        m_bLoaded = true;
    }
    std::vector<std::string> chosen;
    for (long number : ChosenSequence()) {
        const std::string& text = ItemText(number);
        if (S_IsLNPEntry(text) && m_labels.count(text))
            chosen.push_back(text);
    }
    return chosen;
}

std::pair<std::string, std::string> CKvTextLocDualListMgr::GetNextLNP()
{
    const std::vector<std::string> chosen = GetSelectLNP();
    for (int k = 0; k < kLNPCount; ++k) {
        const std::string label = S_LNPLabel(k);
        if (std::find(chosen.begin(), chosen.end(), label) == chosen.end())
            return {m_labels[label], label};
    }
    return {};
}

bool CKvTextLocDualListMgr::IsLNPAvail() const
{
    const Sequence& available = AvailableSequence();
    return std::any_of(available.begin(), available.end(),
                       [this](long number) { return S_IsLNPEntry(ItemText(number)); });
}

void CKvTextLocDualListMgr::AddItemToChoosenList(const char* text)
{
    CKvDualListManager::AddItemToChoosenList(text);
    if (!text || !S_IsLNPEntry(text) || IsLNPAvail())
        return;
    const std::pair<std::string, std::string> next = GetNextLNP();
    if (!next.second.empty())
        AddItemToAvailableList(next.second.c_str());
}

void CKvTextLocDualListMgr::MoveEntry(long number, Sequence& toSeq, int direction)
{
    const bool label = S_IsLNPEntry(ItemText(number));
    if (direction == TO_CHOSEN) {
        toSeq.push_back(number);
        if (label) {
            // the label just moved counts as chosen
            const std::string next = GetNextLNP().second;
            if (!next.empty() && next != " ")
                AddItemToAvailableList(next.c_str());
        }
    } else if (!label || !IsLNPAvail()) {
        toSeq.push_back(number);
    } // else dropped: one label on the available side is enough
}

void CKvTextLocDualListMgr::MoveAll(QListWidget* from, QListWidget* to, Sequence& fromSeq, Sequence& toSeq,
                                    int direction)
{
    int labels = IsLNPAvail() ? 1 : 0;
    if (from) {
        for (int row = 0; row < from->count(); ++row) {
            const long number = EntryNumber(from, row);
            if (direction == TO_CHOSEN || !S_IsLNPEntry(ItemText(number)))
                toSeq.push_back(number);
            else if (++labels == 1)
                toSeq.push_back(number);
        }
    }
    fromSeq.clear();
    Sequence& chosen = ChosenSequence();
    if (direction == TO_CHOSEN && !chosen.empty()) {
        bool kept = false;
        for (auto it = chosen.begin(); it != chosen.end();) {
            if (!S_IsLNPEntry(ItemText(*it))) {
                ++it;
            } else if (!kept) {
                kept = true;
                ++it;
            } else {
                it = chosen.erase(it);
            }
        }
        if (kept) {
            const std::string next = GetNextLNP().second;
            if (!next.empty())
                AddItemToAvailableList(next.c_str());
        }
    }
    FillListboxes(nullptr, TO_CHOSEN);
    SelectLBItem(to, 0);
}
