// CKvDbWLogItem: the item record and the letter "L" that marks a well with
// log curves.
#include "KvDbWLogItem.h"

#include "KvSettingKeys.h"

CKvDbWLogItem::CKvDbWLogItem(CKvDispPoint surface, CKvDispPoint bottom) : CKvDbWellSubItem(surface, bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbWLogItem::~CKvDbWLogItem() = default;

bool CKvDbWLogItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_vecCurName);
    DataOut(m_vecCurNum);
    DataOut(m_vecCurDepthST);
    return CKvDbWellSubItem::V_Sleep(settings, key);
}

bool CKvDbWLogItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeOwnId())
        return false;
    DataIn(m_vecCurName);
    DataIn(m_vecCurNum);
    DataIn(m_vecCurDepthST);
    SetLayerID(L_WELLS);
    return CKvDbWellSubItem::V_Wake(settings, key);
}

void CKvDbWLogItem::V_AddToMap(CKvDataPara* para)
{
    PostLetter(para, KVS_LETTER_L_FOR_LOG, KVS_MUL_WELLLOG, "L", true, C_CULT_WELL_LOG_TEXT);
}

void CKvDbWLogItem::V_AddAlpha(CKvDataPara* para)
{
    AddLetterAlpha(para, -65);
}
