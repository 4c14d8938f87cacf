// CKvDbDirectionalItem: construction and the item record.  Geometry is in
// KvDbDirectionalGeometry.cpp, drawing in KvDbDirectionalDraw.cpp.
#include "KvDbDirectionalItem.h"

CKvDbDirectionalItem::CKvDbDirectionalItem(CKvDispPoint surface, CKvDispPoint bottom)
    : CKvDbWellSubItem(surface, bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbDirectionalItem::~CKvDbDirectionalItem() = default;

bool CKvDbDirectionalItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_vecMD);
    DataOut(m_vecTVD);
    DataOut(m_vecIncAngle);
    DataOut(m_vecDriftQuad);
    DataOut(m_vecAziQuadAngle);
    DataOut(m_strWellName);
    DataOut(m_dDE);
    return CKvDbWellSubItem::V_Sleep(settings, key);
}

bool CKvDbDirectionalItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeOwnId())
        return false;
    DataIn(m_vecMD);
    DataIn(m_vecTVD);
    DataIn(m_vecIncAngle);
    DataIn(m_vecDriftQuad);
    DataIn(m_vecAziQuadAngle);
    DataIn(m_strWellName);
    DataIn(m_dDE);
    m_vecSubseaTVD.clear();
    for (double tvd : m_vecTVD)
        m_vecSubseaTVD.push_back(tvd - m_dDE);
    SetLayerID(L_WELLS);
    return CKvDbWellSubItem::V_Wake(settings, key);
}
