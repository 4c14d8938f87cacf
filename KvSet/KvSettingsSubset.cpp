// Group operations of the settings store.  A group is the set of keys that
// begin with its name and a backslash (DeleteDataset, and through it the
// merge and replace operations); a prefix selects every key that begins with
// its text (GetSettingsSubset, GetSubsetChanged), so the prefix D1 also
// selects the keys of a group D10.
#include "KvSettings.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// The store to copy from: the other store itself, or a copy of this store
// (taken after the group's deletion) when a store is merged into itself.
class SourceCopy
{
public:
    SourceCopy(const CKvSettings* target, const CKvSettings* from)
        : m_copy(target == from ? std::make_unique<CKvSettings>(*from) : nullptr)
        , m_from(m_copy ? m_copy.get() : from)
    {
    }
    const CKvSettings* operator->() const { return m_from; }

private:
    std::unique_ptr<CKvSettings> m_copy;
    const CKvSettings* m_from;
};

} // namespace

bool CKvSettings::DeleteDataset(const std::string& name)
{
    const std::string group = name + "\\";
    auto it = m_mapItems.lower_bound(group);
    if (it != m_mapItems.end() && StartsWith(it->first, group))
        m_nRevision = NewRevision();
    while (it != m_mapItems.end() && StartsWith(it->first, group))
        it = m_mapItems.erase(it);
    ++m_nShape;
    return true;
}

CKvSettings* CKvSettings::GetSettingsSubset(const std::string& prefix) const
{
    auto* subset = new CKvSettings;
    subset->SetFilename(m_strFilename);
    subset->SetLayerID(m_eLayer);
    std::map<std::string, const CKvSetItem*> entries;
    for (auto it = m_mapItems.lower_bound(prefix); it != m_mapItems.end() && StartsWith(it->first, prefix); ++it)
        entries.emplace(it->first, it->second.get());
    subset->SetMap(entries);
    return subset;
}

void CKvSettings::MergeSettingsSubset(const std::string& prefix, const CKvSettings* from)
{
    if (!from)
        return;
    DeleteDataset(prefix);
    SourceCopy source(this, from);
    SetMap(source->GetMap());
}

void CKvSettings::ReplaceSettingsSubset(const std::string& newPrefix, const std::string& oldPrefix,
                                        const CKvSettings* from)
{
    if (!from)
        return;
    DeleteDataset(newPrefix);
    SourceCopy source(this, from);
    // A later source key wins when two give the same new key.
    std::map<std::string, const CKvSetItem*> entries;
    for (const auto& [key, item] : source->GetMap())
        entries[ReplaceAll(key, oldPrefix, newPrefix)] = item.get();
    SetMap(entries);
}

void CKvSettings::MergeUsedField(const std::string& prefix, std::vector<std::string>& fields)
{
    const std::string key = prefix + "\\USED_FIELDS";
    std::vector<std::string> used;
    GetVecString(key, used);
    for (const std::string& field : fields) {
        bool listed = false;
        for (const std::string& existing : used)
            listed = listed || existing == field;
        if (!listed)
            used.push_back(field);
    }
    fields.clear();
    SetVecString(key, used);
}

void CKvSettings::GetSubsetChanged(std::string prefix, bool& changed) const
{
    changed = false;
    for (auto it = m_mapItems.lower_bound(prefix); it != m_mapItems.end() && StartsWith(it->first, prefix); ++it) {
        if (it->second->GetChanged()) {
            changed = true;
            return;
        }
    }
}
