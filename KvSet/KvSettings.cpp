// The settings store: typed get and set operations, deletion, changed flags,
// deep copies, the owning layer's title and the debug log.  The text file
// and the group operations are in KvSettingsFile.cpp and
// KvSettingsSubset.cpp.
#include "KvSettings.h"
#include "KvSetItemVec_p.h"

#include "KvMisc.h"
#include "KvNames.h"

#include <atomic>

namespace {

std::uint64_t NewRevisionNumber()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// The item when it has the type T.
template <typename T>
const T* Typed(const CKvSetItem* item, int type)
{
    return item && item->GetType() == type ? static_cast<const T*>(item) : nullptr;
}

// The typed set: update an item of the same type, otherwise put a new item
// (initial value, clear flag) under the key and let SetValue decide.  The
// revision moves when the store changes: a new key, another type or value.
template <typename T, typename V>
CKvSetItem* SetTyped(CKvSettings::ItemMap& items, std::uint64_t& revision, const std::string& key, int type,
                     const V& value)
{
    auto& slot = items[key];
    bool changed = false;
    if (!slot || slot->GetType() != type) {
        slot = std::make_unique<T>();
        changed = true;
    }
    if (static_cast<T*>(slot.get())->SetValue(value) || changed)
        revision = NewRevisionNumber();
    return slot.get();
}

template <typename V>
void CopyVector(const std::vector<V>& from, std::vector<V>& to)
{
    to.clear();
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

CKvSettings::CKvSettings() = default;

CKvSettings::CKvSettings(const std::string& file, const E_Layer& layer)
    : m_strFilename(file)
    , m_eLayer(layer)
{
    ReadSettings(false);
    m_bOldFormat = false;
}

CKvSettings::CKvSettings(const CKvSettings& other)
    : m_strFilename(other.m_strFilename)
    , m_eLayer(other.m_eLayer)
    , m_dVersion(other.m_dVersion)
    , m_bOldFormat(other.m_bOldFormat)
    , m_strDamagedFile(other.m_strDamagedFile)
    , m_strDamagedStamp(other.m_strDamagedStamp)
    , m_strRefusedFile(other.m_strRefusedFile)
    , m_nRefusedError(other.m_nRefusedError)
{
    SetMap(other.m_mapItems);
}

CKvSettings& CKvSettings::operator=(const CKvSettings& other)
{
    if (this == &other)
        return *this;
    m_strFilename = other.m_strFilename;
    m_strDamagedFile = other.m_strDamagedFile;
    m_strDamagedStamp = other.m_strDamagedStamp;
    m_strRefusedFile = other.m_strRefusedFile;
    m_nRefusedError = other.m_nRefusedError;
    DeleteAll();
    SetMap(other.m_mapItems);
    m_eLayer = other.m_eLayer;
    return *this;
}

CKvSettings::~CKvSettings() = default;

CKvSetItem* CKvSettings::Find(const std::string& key) const
{
    if (m_nIndexShape != m_nShape || m_index.size() != m_mapItems.size()) {
        m_index.clear();
        m_index.reserve(m_mapItems.size());
        for (const auto& [name, item] : m_mapItems)
            m_index.emplace(name, item.get());
        m_nIndexShape = m_nShape;
    }
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : it->second;
}

void CKvSettings::Indexed(const std::string& key, CKvSetItem* item)
{
    if (m_nIndexShape == m_nShape)
        m_index.insert_or_assign(key, item);
}

bool CKvSettings::GetInteger(const std::string& key, int& value) const
{
    const auto* item = Typed<CKvSetInt>(Find(key), CKvSetItem::C_SET_INT);
    if (item)
        value = item->GetValue();
    return item != nullptr;
}

bool CKvSettings::GetDouble(const std::string& key, double& value) const
{
    const auto* item = Typed<CKvSetDbl>(Find(key), CKvSetItem::C_SET_DBL);
    if (item)
        value = item->GetValue();
    return item != nullptr;
}

bool CKvSettings::GetString(const std::string& key, std::string& value) const
{
    const auto* item = Typed<CKvSetStr>(Find(key), CKvSetItem::C_SET_STR);
    if (item)
        value = item->GetValue();
    return item != nullptr;
}

bool CKvSettings::GetBoolean(const std::string& key, bool& value) const
{
    const auto* item = Typed<CKvSetBool>(Find(key), CKvSetItem::C_SET_BOOL);
    if (item)
        value = item->GetValue();
    return item != nullptr;
}

bool CKvSettings::GetVecInteger(const std::string& key, std::vector<int>& value) const
{
    const auto* item = Typed<CKvSetVecInt>(Find(key), CKvSetItem::C_SET_VEC_INT);
    if (item)
        CopyVector(item->GetValue(), value);
    return item != nullptr;
}

bool CKvSettings::GetVecDouble(const std::string& key, std::vector<double>& value) const
{
    const auto* item = Typed<CKvSetVecDbl>(Find(key), CKvSetItem::C_SET_VEC_DBL);
    if (item)
        CopyVector(item->GetValue(), value);
    return item != nullptr;
}

bool CKvSettings::GetVecString(const std::string& key, std::vector<std::string>& value) const
{
    const auto* item = Typed<CKvSetVecString>(Find(key), CKvSetItem::C_SET_VEC_STR);
    if (item)
        CopyVector(item->GetValue(), value);
    return item != nullptr;
}

bool CKvSettings::GetVecBoolean(const std::string& key, std::vector<bool>& value) const
{
    const auto* item = Typed<CKvSetVecBool>(Find(key), CKvSetItem::C_SET_VEC_BOOL);
    if (item)
        CopyVector(item->GetValue(), value);
    return item != nullptr;
}

bool CKvSettings::SetInteger(const std::string& key, int value)
{
    Indexed(key, SetTyped<CKvSetInt>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_INT, value));
    return true;
}

bool CKvSettings::SetDouble(const std::string& key, double value)
{
    Indexed(key, SetTyped<CKvSetDbl>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_DBL, value));
    return true;
}

bool CKvSettings::SetString(const std::string& key, const std::string& value)
{
    Indexed(key, SetTyped<CKvSetStr>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_STR, value));
    return true;
}

bool CKvSettings::SetBoolean(const std::string& key, bool value)
{
    Indexed(key, SetTyped<CKvSetBool>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_BOOL, value));
    return true;
}

bool CKvSettings::SetVecInteger(const std::string& key, const std::vector<int>& value)
{
    Indexed(key, SetTyped<CKvSetVecInt>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_VEC_INT, value));
    return true;
}

bool CKvSettings::SetVecDouble(const std::string& key, const std::vector<double>& value)
{
    Indexed(key, SetTyped<CKvSetVecDbl>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_VEC_DBL, value));
    return true;
}

bool CKvSettings::SetVecString(const std::string& key, const std::vector<std::string>& value)
{
    Indexed(key, SetTyped<CKvSetVecString>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_VEC_STR, value));
    return true;
}

bool CKvSettings::SetVecBoolean(const std::string& key, const std::vector<bool>& value)
{
    Indexed(key, SetTyped<CKvSetVecBool>(m_mapItems, m_nRevision, key, CKvSetItem::C_SET_VEC_BOOL, value));
    return true;
}

void CKvSettings::SetValueFrom(const std::string& key, const CKvSetItem& item)
{
    switch (item.GetType()) {
    case CKvSetItem::C_SET_INT:
        SetInteger(key, static_cast<const CKvSetInt&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_DBL:
        SetDouble(key, static_cast<const CKvSetDbl&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_STR:
        SetString(key, static_cast<const CKvSetStr&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_BOOL:
        SetBoolean(key, static_cast<const CKvSetBool&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_VEC_INT:
        SetVecInteger(key, static_cast<const CKvSetVecInt&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_VEC_DBL:
        SetVecDouble(key, static_cast<const CKvSetVecDbl&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_VEC_STR:
        SetVecString(key, static_cast<const CKvSetVecString&>(item).GetValue());
        break;
    case CKvSetItem::C_SET_VEC_BOOL:
        SetVecBoolean(key, static_cast<const CKvSetVecBool&>(item).GetValue());
        break;
    default:
        break;
    }
}

void CKvSettings::SetFromItem(const std::string& key, const CKvSetItem& item)
{
    SetValueFrom(key, item);
    SetChanged(key, item.GetChanged());
}

void CKvSettings::SetMap(const std::map<std::string, const CKvSetItem*>& entries)
{
    for (const auto& [key, item] : entries)
        SetFromItem(key, *item);
}

void CKvSettings::SetMap(const ItemMap& entries)
{
    for (const auto& [key, item] : entries)
        SetFromItem(key, *item);
}

bool CKvSettings::Delete(const std::string& key)
{
    if (m_mapItems.erase(key) == 0)
        return false;
    ++m_nShape;
    m_nRevision = NewRevision();
    return true;
}

void CKvSettings::DeleteAll()
{
    if (m_mapItems.empty())
        return;
    m_nRevision = NewRevision();
    m_mapItems.clear();
    ++m_nShape;
}

std::uint64_t CKvSettings::NewRevision()
{
    return NewRevisionNumber();
}

int CKvSettings::GetSettingsCount() const
{
    return static_cast<int>(m_mapItems.size());
}

int CKvSettings::MergeChangedItems(const CKvSettings& from)
{
    if (&from == this)
        return 0;
    int copied = 0;
    for (const auto& [key, item] : from.m_mapItems)
        if (item->GetChanged()) {
            SetFromItem(key, *item);
            ++copied;
        }
    return copied;
}

bool CKvSettings::GetChanged(const std::string& key, bool& changed) const
{
    const CKvSetItem* item = Find(key);
    if (item)
        changed = item->GetChanged();
    return item != nullptr;
}

bool CKvSettings::SetChanged(const std::string& key, bool changed)
{
    CKvSetItem* item = Find(key);
    if (item)
        item->SetChanged(changed);
    return item != nullptr;
}

void CKvSettings::ResetChanged()
{
    for (auto& entry : m_mapItems)
        entry.second->SetChanged(false);
}

bool CKvSettings::IsChanged() const
{
    for (const auto& entry : m_mapItems)
        if (entry.second->GetChanged())
            return true;
    return false;
}

std::string CKvSettings::GetLayerString() const
{
    switch (static_cast<int>(m_eLayer)) {
    case 2: return LAYER_NAME_FINAL_BORDER;
    case 3: return LAYER_NAME_LEASE_BLOCKS;
    case 4: return LAYER_NAME_3_MILE_LINES;
    case 5: return LAYER_NAME_8_G_LINES;
    case 6: return LAYER_NAME_SHORELINES;
    case 7: return LAYER_NAME_FAIRWAYS;
    case 8: return LAYER_NAME_CONCESSIONS;
    case 10: return LAYER_NAME_WATER_DEPTH;
    case 13: return LAYER_NAME_LEASES;
    case 15: return LAYER_NAME_PIPELINES;
    case 16: return LAYER_NAME_2D_SHOTPOINTS;
    case 17: return LAYER_NAME_COUNTY_LINES;
    case 18: return LAYER_NAME_STATE_LINES;
    case 19: return LAYER_NAME_TOWNSHIP_SECTION;
    case 20: return LAYER_NAME_SURVEY_ABSTRACT;
    case 21: return LAYER_NAME_LAND_CULTURE;
    case 22: return LAYER_NAME_ONSHORE_LEASES;
    case 23: return LAYER_NAME_OWNERSHIP;
    case 25: return LAYER_NAME_WELLS;
    case 26: return LAYER_NAME_3D_SHOTPOINTS;
    case 28: return LAYER_NAME_FIELDS;
    case 31: return LAYER_NAME_TICK_MARKS;
    case 53: return LAYER_NAME_BIDS;
    case 54: return LAYER_NAME_PROSPECTS;
    case 55: return LAYER_NAME_UNITS;
    case 56: return LAYER_NAME_LEASE_TERM_DATA;
    case 57: return LAYER_NAME_PLANNING_AREA;
    case 60: return LAYER_NAME_WELL_DIRECTIONALS;
    case 63: return LAYER_NAME_WELL_VELOCITIES;
    case 64: return LAYER_NAME_WELL_TOPS;
    case 65: return LAYER_NAME_WELL_LOGS;
    case 66: return LAYER_NAME_PLATFORMS;
    case 67: return LAYER_NAME_APDS;
    case 68: return LAYER_NAME_PLANS;
    case 69: return LAYER_NAME_SCOUT;
    case 70: return LAYER_NAME_FIELD_BLOCKS;
    case 71: return LAYER_NAME_SANDS;
    case 72: return LAYER_NAME_RESERVOIRS;
    case 73: return LAYER_NAME_PLAYS;
    case 74: return LAYER_NAME_POOLS;
    case 90: return LAYER_NAME_CUSTOM;
    case 91: return LAYER_NAME_KV_DRAWING;
    case 92: return LAYER_NAME_SHAPE;
    case 93: return LAYER_NAME_DXF;
    case 94: return LAYER_NAME_LANDMARK;
    default: return LAYER_NAME_DATASETS;
    }
}

void CKvSettings::WriteLogMsg(std::string text, int mode)
{
    CKvMisc::WriteLogMsg(GetLayerString() + ".dbg", text, mode);
}

bool CKvSettings::AddNewSetItem(std::string key, int kind)
{
    WriteLogMsg("CKvSettings::AddNewSetItem - " + GetLayerString(), 0);
    if (kind != CKvSetItem::C_SET_INT)
        return false;
    m_nRevision = NewRevision();
    m_mapItems[key] = std::make_unique<CKvSetInt>();
    ++m_nShape;
    WriteLogMsg(key + " , C_SET_INT", 0);
    return true;
}
