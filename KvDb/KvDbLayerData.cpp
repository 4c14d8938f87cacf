// CKvDbLayerData and CKvDbPostData: the layer item store and its posts, the
// duplicate test by user-set priority, read-back and hibernation.
#include "KvDbLayerData.h"

#include "KvDataItem.h"
#include "KvSettings.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace
{

constexpr int kAll = 99; // post or user set 99: all of them

const char* const kUSetPrefix = "USET#";

std::string USetName(int uset)
{
    return kUSetPrefix + std::to_string(uset);
}

// The user set a USET_LIST entry stands for: none unless the entry is the
// name USetName gives it.
std::optional<int> NamedUSet(const std::string& name)
{
    const std::size_t prefix = std::strlen(kUSetPrefix);
    if (name.compare(0, prefix, kUSetPrefix) != 0)
        return std::nullopt;
    int number = 0;
    const char* last = name.data() + name.size();
    const auto [end, failed] = std::from_chars(name.data() + prefix, last, number);
    if (failed != std::errc() || end != last || USetName(number) != name)
        return std::nullopt;
    return number;
}

} // namespace

// --- CKvDbPostData ------------------------------------------------------------

CKvDbUSetData* CKvDbPostData::Find(int uset) const
{
    const auto it = m_usets.find(uset);
    return it == m_usets.end() ? nullptr : it->second.get();
}

CKvDbUSetData* CKvDbPostData::Make(int uset)
{
    std::unique_ptr<CKvDbUSetData>& slot = m_usets[uset];
    if (!slot)
        slot = std::make_unique<CKvDbUSetData>(m_eLayer, m_nPost, uset);
    return slot.get();
}

bool CKvDbPostData::AddItem(int uset, CKvDataItem* item)
{
    CKvDbUSetData* record = Make(uset);
    record->SetNewQueryFlag(m_bNewQuery);
    record->SetLayerData(m_pLayerData);
    return record->AddItem(item);
}

const std::vector<std::optional<int>>& CKvDbPostData::USetOrder(CKvSettings* settings) const
{
    static const std::vector<std::optional<int>> kNone;
    if (!settings)
        return kNone;
    if (m_pOrderSettings == settings && m_nOrderRevision == settings->GetRevision())
        return m_order;
    std::vector<std::string> names;
    settings->GetVecString("Post#" + std::to_string(m_nPost) + "\\USET_LIST", names);
    m_order.clear();
    for (const std::string& name : names)
        m_order.push_back(NamedUSet(name));
    m_pOrderSettings = settings;
    m_nOrderRevision = settings->GetRevision();
    return m_order;
}

bool CKvDbPostData::IsItemIDFound(int uset, const std::string& id, CKvSettings* settings) const
{
    const std::vector<std::optional<int>>& order = USetOrder(settings);
    if (!order.empty() && order.front() == uset)
        return false; // the user set of highest priority takes everything
    const auto rank = [&](int u) {
        const auto it = std::find(order.begin(), order.end(), u);
        return it == order.end() ? 0 : static_cast<int>(it - order.begin());
    };
    const int own = rank(uset);
    for (const auto& [number, record] : m_usets) {
        if (!(own < rank(number)) && record->IsItemIDFound(id))
            return true;
    }
    return false;
}

std::vector<int> CKvDbPostData::USets() const
{
    std::vector<int> numbers;
    for (const auto& [number, record] : m_usets)
        if (record)
            numbers.push_back(number);
    return numbers;
}

std::unique_ptr<CKvDbUSetData> CKvDbPostData::Take(int uset)
{
    const auto it = m_usets.find(uset);
    if (it == m_usets.end())
        return nullptr;
    std::unique_ptr<CKvDbUSetData> record = std::move(it->second);
    m_usets.erase(it);
    return record;
}

void CKvDbPostData::Put(int uset, std::unique_ptr<CKvDbUSetData> record)
{
    m_usets[uset] = std::move(record);
}

void CKvDbPostData::Hibernate(int uset)
{
    for (auto& [number, record] : m_usets) {
        if (uset == kAll || uset == number) {
            record->SetNewQueryFlag(m_bNewQuery);
            record->Sleep(m_eLayer, std::string());
        }
    }
}

// --- CKvDbLayerData -----------------------------------------------------------

CKvDbLayerData::CKvDbLayerData(E_Layer layer) : m_bPrioritized(CKvLayerInfo::GetPriortized(layer)), m_eLayer(layer) {}

CKvDbLayerData::~CKvDbLayerData()
{
    DeleteAll();
}

CKvDbPostData* CKvDbLayerData::FindPost(int post) const
{
    const auto it = m_posts.find(post);
    return it == m_posts.end() ? nullptr : it->second.get();
}

CKvDbUSetData* CKvDbLayerData::FindUSet(int post, int uset) const
{
    const CKvDbPostData* p = FindPost(post);
    return p ? p->Find(uset) : nullptr;
}

bool CKvDbLayerData::AddItem(int post, int uset, CKvDataItem* item, CKvSettings* settings)
{
    if (!item)
        return false;
    if (m_bPrioritized && IsItemIDFound(post, uset, item->GetItemID(), settings))
        return false;
    std::unique_ptr<CKvDbPostData>& slot = m_posts[post];
    if (!slot)
        slot = std::make_unique<CKvDbPostData>(m_eLayer, post);
    slot->SetNewQueryFlag(m_bNewQuery);
    slot->SetLayerData(this);
    return slot->AddItem(uset, item);
}

bool CKvDbLayerData::IsItemIDFound(int post, int uset, const std::string& id, CKvSettings* settings)
{
    const CKvDbPostData* p = FindPost(post);
    return p && p->IsItemIDFound(uset, id, settings);
}

CKvDataItem* CKvDbLayerData::GetNextItem(int post, int uset)
{
    CKvDbUSetData* record = FindUSet(post, uset);
    return record ? record->GetNextItem() : nullptr;
}

int CKvDbLayerData::GetUSetSize(int post, int uset) const
{
    const CKvDbUSetData* record = FindUSet(post, uset);
    return record ? record->GetSize() : 0;
}

int CKvDbLayerData::GetPostSize(int post) const
{
    const CKvDbPostData* p = FindPost(post);
    return p ? p->GetSize() : 0;
}

void CKvDbLayerData::Hibernate(CKvSettings*, int post, int uset)
{
    for (auto& [number, p] : m_posts) {
        if (post == kAll || post == number) {
            p->SetNewQueryFlag(m_bNewQuery);
            p->Hibernate(uset);
        }
    }
}

bool CKvDbLayerData::SetHasData(int post, int uset, bool)
{
    std::unique_ptr<CKvDbPostData>& slot = m_posts[post];
    if (!slot)
        slot = std::make_unique<CKvDbPostData>(m_eLayer, post);
    if (slot->Find(uset))
        return false;
    slot->Make(uset)->SetLayerData(this);
    return true;
}

bool CKvDbLayerData::GetHasData(int post, int uset) const
{
    return FindUSet(post, uset) != nullptr;
}

bool CKvDbLayerData::GetUSetFailed(int post, int uset) const
{
    const CKvDbUSetData* record = FindUSet(post, uset);
    return record && record->GetFailed();
}

std::string CKvDbLayerData::GetUSetFailure(int post, int uset) const
{
    const CKvDbUSetData* record = FindUSet(post, uset);
    return record ? record->GetFailure() : std::string();
}

void CKvDbLayerData::DeleteUSet(int post, int uset)
{
    if (CKvDbPostData* p = FindPost(post))
        p->Delete(uset);
}

std::unique_ptr<CKvDbUSetData> CKvDbLayerData::TakeUSet(int post, int uset)
{
    CKvDbUSetData* record = FindUSet(post, uset);
    if (!record || !record->SetAside(true))
        return nullptr;
    return FindPost(post)->Take(uset);
}

void CKvDbLayerData::PutBackUSet(int post, int uset, std::unique_ptr<CKvDbUSetData> record)
{
    if (!record)
        return;
    std::unique_ptr<CKvDbPostData>& slot = m_posts[post];
    if (!slot)
        slot = std::make_unique<CKvDbPostData>(m_eLayer, post);
    // The new record's files go first, so that the old ones can take their names.
    slot->Delete(uset);
    if (!record->SetAside(false))
        return; // the old files stay aside and go with the record
    slot->Put(uset, std::move(record));
}

void CKvDbLayerData::BeginKeep()
{
    m_bKeeping = true;
    m_setPresent.clear();
    m_mapKept.clear();
    for (const auto& [number, p] : m_posts)
        for (int uset : p->USets())
            m_setPresent.insert({number, uset});
}

void CKvDbLayerData::Release(int post, int uset, std::unique_ptr<CKvDbUSetData> record)
{
    const std::pair<int, int> key(post, uset);
    if (record && m_bKeeping && m_setPresent.count(key) && !m_mapKept.count(key))
        m_mapKept[key] = std::move(record);
}

void CKvDbLayerData::EndKeep(bool keepNew)
{
    if (!m_bKeeping)
        return;
    m_bKeeping = false;
    std::map<std::pair<int, int>, std::unique_ptr<CKvDbUSetData>> kept = std::move(m_mapKept);
    m_mapKept.clear();
    if (keepNew)
        return;
    for (const auto& [number, p] : m_posts)
        for (int uset : p->USets())
            if (!m_setPresent.count({number, uset}))
                p->Delete(uset);
    for (auto& [key, record] : kept)
        PutBackUSet(key.first, key.second, std::move(record));
}

void CKvDbLayerData::DeletePost(int post)
{
    m_posts.erase(post);
}

void CKvDbLayerData::DeleteAll()
{
    m_posts.clear();
}

// --- CKvDataItemList ----------------------------------------------------------

void CKvDataItemList::ClearList()
{
    for (CKvDataItem* item : m_items)
        delete item;
    m_items.clear();
}
