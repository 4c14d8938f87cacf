// CKvDbWVelocityItem: the item record and the letter "V" that marks a well
// with a velocity survey.
#include "KvDbWVelocityItem.h"

#include "KvSettingKeys.h"

CKvDbWVelocityItem::CKvDbWVelocityItem(CKvDispPoint surface, CKvDispPoint bottom)
    : CKvDbWellSubItem(surface, bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbWVelocityItem::~CKvDbWVelocityItem() = default;

bool CKvDbWVelocityItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_vecDepth);
    DataOut(m_vecTime);
    DataOut(m_nDatum);
    DataOut(m_nTwoway);
    return CKvDbWellSubItem::V_Sleep(settings, key);
}

bool CKvDbWVelocityItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeOwnId())
        return false;
    DataIn(m_vecDepth);
    DataIn(m_vecTime);
    DataIn(m_nDatum);
    DataIn(m_nTwoway);
    SetLayerID(L_WELLS);
    return CKvDbWellSubItem::V_Wake(settings, key);
}

void CKvDbWVelocityItem::V_AddToMap(CKvDataPara* para)
{
    PostLetter(para, KVS_LETTER_V_FOR_VEL, KVS_MUL_WELLVEL, "V", false, C_CULT_WELL_VEL_TEXT);
}

void CKvDbWVelocityItem::V_AddAlpha(CKvDataPara* para)
{
    AddLetterAlpha(para, -63);
}
