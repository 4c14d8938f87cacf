// CKvDbWellItem: construction, copying, the sub-item map, the map X/Y
// points, the true-north offset of the bottom hole, the in-active types and
// the statics.
#include "KvDbWellItem.h"

#include "KvDbUtil.h"
#include "KvDbWellSubItem.h"
#include "KvDbWellSurfaceMap.h"
#include "KvUtilLLdrv.h"

#include <cmath>

std::string CKvDbWellItem::m_statStrArea;
bool CKvDbWellItem::m_bStandardOpAbbr = false;

CKvDbWellItem::CKvDbWellItem()
{
    SetLayerID(L_WELLS);
}

CKvDbWellItem::CKvDbWellItem(const CKvDbWellItem& other) : CKvDbLineDataItem(other)
{
    *this = other;
}

CKvDbWellItem& CKvDbWellItem::operator=(const CKvDbWellItem& other)
{
    if (this == &other)
        return *this;
    CKvDbLineDataItem::operator=(other);
    m_nDeepestMD = other.m_nDeepestMD;
    m_strReservoir = other.m_strReservoir;
    m_dPropMD = other.m_dPropMD;
    m_dPropTVD = other.m_dPropTVD;
    m_strLastDrillingDepth = other.m_strLastDrillingDepth;
    m_strLastSD = other.m_strLastSD;
    m_strLastDR = other.m_strLastDR;
    m_dLastMW = other.m_dLastMW;
    m_bWellDisplayed = other.m_bWellDisplayed;
    m_strBottBext = other.m_strBottBext;
    m_strSurfBext = other.m_strSurfBext;
    m_strBottBlock = other.m_strBottBlock;
    m_strSurfBlock = other.m_strSurfBlock;
    m_strBottAreacode = other.m_strBottAreacode;
    m_strSurfAreacode = other.m_strSurfAreacode;
    m_strSpudDate = other.m_strSpudDate;
    m_strDiziDate = other.m_strDiziDate;
    m_strOpCode = other.m_strOpCode;
    m_strWellName = other.m_strWellName;
    m_strWellNum = other.m_strWellNum;
    m_strOCSNum = other.m_strOCSNum;
    m_strWellID = other.m_strWellID;
    m_strWellType = other.m_strWellType;
    m_strRefNum = other.m_strRefNum;
    m_strFieldName = other.m_strFieldName;
    m_strWaterDepth = other.m_strWaterDepth;
    m_strProspectName = other.m_strProspectName;
    m_dDE = other.m_dDE;
    m_dTVD = other.m_dTVD;
    m_dMD = other.m_dMD;
    m_strElevationDatum = other.m_strElevationDatum;
    m_strSpudReformat = other.m_strSpudReformat;
    // The sub-items stay with the well that owns them: sharing them would
    // delete them twice.
    for (auto& entry : m_mapSubItem)
        delete entry.second;
    m_mapSubItem.clear();
    m_ptBottLL = other.m_ptBottLL;
    m_ptSurfLL = other.m_ptSurfLL;
    m_ptSurfXY = other.m_ptSurfXY;
    m_ptBottXY = other.m_ptBottXY;
    return *this;
}

CKvDbWellItem::~CKvDbWellItem()
{
    for (auto& entry : m_mapSubItem)
        delete entry.second;
    m_mapSubItem.clear();
}

CKvDb3DWellItem::~CKvDb3DWellItem() = default;

std::string CKvDbWellItem::GetSurfAreaname(bool shortName)
{
    return CKvDbUtil::S_GetAreaName(m_strSurfAreacode, shortName);
}

std::string CKvDbWellItem::GetBottAreaname(bool shortName)
{
    return CKvDbUtil::S_GetAreaName(m_strBottAreacode, shortName);
}

std::string CKvDbWellItem::GetOpName(bool abbreviated)
{
    const E_KV_OPRNAME kind = !abbreviated        ? KV_OPRNAME_OTHER_KEY
                              : m_bStandardOpAbbr ? KV_OPRNAME_MAP
                                                  : KV_OPRNAME_SHORT;
    return GetOperatorName(m_strOpCode, true, kind);
}

void CKvDbWellItem::AddSubItem(CKvDbWellSubItem* item, int key)
{
    CKvDbWellSubItem*& slot = m_mapSubItem[key];
    if (slot && slot != item)
        delete slot;
    slot = item;
}

CKvDbWellSubItem* CKvDbWellItem::GetSubItem(int key)
{
    const auto it = m_mapSubItem.find(key);
    if (it == m_mapSubItem.end() || !it->second)
        return nullptr;
    it->second->SetDataPara(GetDataPara());
    return it->second;
}

void CKvDbWellItem::PopulateData(int projection)
{
    CKvDataPara* para = GetDataPara();
    auto toMap = [&](const CKvDispPoint& geographic, CKvDispPoint& xy) {
        double x = 0.0, y = 0.0;
        ConvertLLDrv(para, geographic.GetX(), geographic.GetY(), &x, &y, projection);
        xy.SetX(x);
        xy.SetY(y);
    };
    toMap(m_ptSurfLL, m_ptSurfXY);
    toMap(m_ptBottLL, m_ptBottXY);
    for (auto& entry : m_mapSubItem) {
        CKvDbWellSubItem* sub = entry.second;
        if (!sub)
            continue;
        CKvDispPoint surface(0.0, 0.0, 0.0, true), bottom(0.0, 0.0, 0.0, true);
        toMap(sub->GetSurfacePointLL(), surface);
        toMap(sub->GetBottomPointLL(), bottom);
        sub->SetSurfacePointXY(surface);
        sub->SetBottomPointXY(bottom);
    }
}

void CKvDbWellItem::GetBottOffXYinTrueNorth(double& dx, double& dy, int zone)
{
    const double gx = m_ptBottXY.GetX() - m_ptSurfXY.GetX();
    const double gy = m_ptBottXY.GetY() - m_ptSurfXY.GetY();
    double a = 0.0;
    CKvUtilLLdrv::Converge(m_ptBottLL.GetX(), m_ptBottLL.GetY(), &a, zone);
    dx = std::sin(a) * gy + std::cos(a) * gx;
    dy = std::cos(a) * gy - std::sin(a) * gx;
}

bool CKvDbWellItem::S_IsInactiveWell(const std::string& wellType)
{
    static const char* const inactive[] = {"P&A",  "PA",   "D&A", "J&A",  "ABDN",  "PAOS",  "PAGS",
                                           "PAOW", "AOW",  "PAGW", "AGW", "PAOGW", "PAOGS"};
    for (const char* type : inactive)
        if (wellType == type)
            return true;
    return wellType.find("LH") != std::string::npos;
}

void CKvDbWellItem::S_ClearVecSurface()
{
    CKvDbWellSurfaceMap::S_GetInstance()->Clear();
}

void CKvDbWellItem::S_ClearStatStrAreacode()
{
    m_statStrArea.clear();
}
