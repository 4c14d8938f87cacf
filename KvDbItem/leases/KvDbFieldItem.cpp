// The field, field block, sand and reservoir items: construction, the
// record heads, the field's label without the data set's number suffix and
// the reservoir's label.  Each registers with the item factory.
#include "KvDbFieldItem.h"

#include <cctype>

namespace {

template <class T> CKvDataItem* Make()
{
    return new T;
}

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(L_FIELDS, &Make<CKvDbFieldItem>, nullptr) &&
                                         CKvDataItem::S_RegisterItemKind(L_FIELD_BLOCKS, &Make<CKvDbFieldBlkItem>, nullptr) &&
                                         CKvDataItem::S_RegisterItemKind(L_SANDS, &Make<CKvDbSandItem>, nullptr) &&
                                         CKvDataItem::S_RegisterItemKind(L_RESERVOIRS, &Make<CKvDbReservoirItem>, nullptr);

} // namespace

// --- Field -----------------------------------------------------------------

CKvDbFieldItem::CKvDbFieldItem()
{
    SetLayerID(L_FIELDS);
}

CKvDbFieldItem::~CKvDbFieldItem() = default;

std::string CKvDbFieldItem::V_GetLabel()
{
    // Only the label drops the "_%d" suffix; the item id, the posted items
    // and the item file keep the whole id.
    const std::string id = GetItemID();
    const size_t at = id.rfind('_');
    if (at == std::string::npos)
        return id;
    size_t digit = at + 1;
    if (digit < id.size() && id[digit] == '-')
        ++digit;
    if (digit == id.size())
        return id;
    for (size_t i = digit; i < id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i])))
            return id;
    return id.substr(0, at);
}

bool CKvDbFieldItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    for (const std::string* text :
         {&m_strDiscoveryDate, &m_strLastProdDate, &m_strFirstProdDate, &m_strPrimTrapType, &m_strStatus})
        DataOut(*text);
    DataOut(GetAvgDepth());
    return CKvDbZizuzUrevItem::V_Sleep(settings, key);
}

bool CKvDbFieldItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() ||
        !WakeStrings({&m_strDiscoveryDate, &m_strLastProdDate, &m_strFirstProdDate, &m_strPrimTrapType, &m_strStatus}))
        return false;
    double depth = 0.0;
    DataIn(depth);
    SetAvgDepth(depth);
    SetLayerID(L_FIELDS);
    return CKvDbZizuzUrevItem::V_Wake(settings, key);
}

// --- Field block -----------------------------------------------------------

CKvDbFieldBlkItem::CKvDbFieldBlkItem()
{
    SetLayerID(L_FIELD_BLOCKS);
}

CKvDbFieldBlkItem::~CKvDbFieldBlkItem() = default;

bool CKvDbFieldBlkItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    return CKvDbZizuzUrevItem::V_Sleep(settings, key);
}

bool CKvDbFieldBlkItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    SetLayerID(L_FIELD_BLOCKS);
    return CKvDbZizuzUrevItem::V_Wake(settings, key);
}

// --- Sand ------------------------------------------------------------------

CKvDbSandItem::CKvDbSandItem()
{
    SetLayerID(L_SANDS);
}

CKvDbSandItem::~CKvDbSandItem() = default;

bool CKvDbSandItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(GetAvgDepth());
    DataOut(m_strGeolAge);
    DataOut(m_strResDriveMech);
    return CKvDbZizuzUrevItem::V_Sleep(settings, key);
}

bool CKvDbSandItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    double depth = 0.0;
    DataIn(depth);
    SetAvgDepth(depth);
    if (!WakeStrings({&m_strGeolAge, &m_strResDriveMech}))
        return false;
    SetLayerID(L_SANDS);
    return CKvDbZizuzUrevItem::V_Wake(settings, key);
}

// --- Reservoir -------------------------------------------------------------

CKvDbReservoirItem::CKvDbReservoirItem()
{
    SetLayerID(L_RESERVOIRS);
}

CKvDbReservoirItem::~CKvDbReservoirItem() = default;

std::string CKvDbReservoirItem::V_GetLabel()
{
    return m_strResName;
}

bool CKvDbReservoirItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_strResName);
    DataOut(GetAvgDepth());
    for (const std::string* text : {&m_strDeposMode, &m_strDiscoveryYear, &m_strDriveMech, &m_strGeolAge})
        DataOut(*text);
    return CKvDbZizuzUrevItem::V_Sleep(settings, key);
}

bool CKvDbReservoirItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() || !WakeStrings({&m_strResName}))
        return false;
    double depth = 0.0;
    DataIn(depth);
    SetAvgDepth(depth);
    if (!WakeStrings({&m_strDeposMode, &m_strDiscoveryYear, &m_strDriveMech, &m_strGeolAge}))
        return false;
    SetLayerID(L_RESERVOIRS);
    return CKvDbZizuzUrevItem::V_Wake(settings, key);
}
