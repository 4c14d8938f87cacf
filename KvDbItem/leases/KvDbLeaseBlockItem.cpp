// CKvDbLeaseBlockItem: construction, the item record, the block number as
// text, the label text and the class-wide counters.  The drawing is in
// KvDbLeaseBlockDraw.cpp.
#include "KvDbLeaseBlockItem.h"

#include "KvSettingKeys.h"

int CKvDbLeaseBlockItem::m_nBlockCounter = 0;
int CKvDbLeaseBlockItem::m_nNumOfBlock = 0;

namespace {

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(
    L_LEASE_BLOCKS, [] { return static_cast<CKvDataItem*>(new CKvDbLeaseBlockItem); }, nullptr);

} // namespace

CKvDbLeaseBlockItem::CKvDbLeaseBlockItem()
{
    SetLayerID(L_LEASE_BLOCKS);
}

CKvDbLeaseBlockItem::~CKvDbLeaseBlockItem()
{
    m_nBlockCounter = 0;
}

const std::string CKvDbLeaseBlockItem::GetBlocknum() const
{
    return std::to_string(m_nBlock);
}

std::string CKvDbLeaseBlockItem::BuildBLkExt(std::string format)
{
    const std::string number = GetBlocknum();
    const bool noExt = m_strExt == " ";
    if (format == KVS_NUM_DASH_EXT)
        return noExt ? number : number + "-" + m_strExt;
    if (format == KVS_NUM_EXT)
        return noExt ? number : number + m_strExt;
    if (format == KVS_EXT_DASH_NUM)
        return noExt ? number : m_strExt + "-" + number;
    if (format == KVS_EXT_NUM)
        return noExt ? number : m_strExt + number;
    return std::string();
}

bool CKvDbLeaseBlockItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_nBlock);
    DataOut(m_strExt);
    DataOut(m_strAreaCode);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbLeaseBlockItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_nBlock);
    // As WakeStrings, without a list made for every block.
    for (std::string* field : {&m_strExt, &m_strAreaCode}) {
        DataIn(*field);
        if (IsRecordDamaged())
            return false;
    }
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}
