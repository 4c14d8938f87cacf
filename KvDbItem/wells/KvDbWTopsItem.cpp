// CKvDbWTopsItem: construction, the item record and the TVD of the tops
// and bases along the directional survey.  Posting is in
// KvDbWTopsPosting.cpp.
//
// A computed TVD needs the survey link and two stations or more; without
// them the stored TVD is used.  A top above the first station gets the first
// station's TVD, one below the last the last station's (with two log lines),
// so that the list always holds one value per top.
#include "KvDbWTopsItem.h"

#include "KvDbDirectionalItem.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

#include <algorithm>

CKvDbWTopsItem::CKvDbWTopsItem(CKvDispPoint surface, CKvDispPoint bottom) : CKvDbWellSubItem(surface, bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbWTopsItem::~CKvDbWTopsItem() = default;

bool CKvDbWTopsItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_dDrillElev);
    DataOut(m_vecBaseMD);
    DataOut(m_vecBaseTime);
    DataOut(m_vecBaseTVD);
    DataOut(m_vecEcozone);
    DataOut(m_vecName);
    DataOut(m_vecTopMD);
    DataOut(m_vecTopTime);
    DataOut(m_vecTopTVD);
    DataOut(m_vecType);
    m_pDirItem = nullptr;
    return CKvDbWellSubItem::V_Sleep(settings, key);
}

bool CKvDbWTopsItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeOwnId())
        return false;
    DataIn(m_dDrillElev);
    DataIn(m_vecBaseMD);
    DataIn(m_vecBaseTime);
    DataIn(m_vecBaseTVD);
    DataIn(m_vecEcozone);
    DataIn(m_vecName);
    DataIn(m_vecTopMD);
    DataIn(m_vecTopTime);
    DataIn(m_vecTopTVD);
    DataIn(m_vecType);
    SetLayerID(L_WELLS);
    return CKvDbWellSubItem::V_Wake(settings, key);
}

double CKvDbWTopsItem::ComputeTVD(double md, double stored)
{
    if (!m_pDirItem)
        return stored;
    const std::vector<double>& m = *m_pDirItem->GetVecMD();
    const std::vector<double>& t = *m_pDirItem->GetVecTVD();
    const size_t n = std::min(m.size(), t.size());
    if (n < 2)
        return stored;
    for (size_t j = 0; j + 1 < n; ++j) {
        if (md == m[j])
            return t[j];
        if (m[j] < md && md <= m[j + 1])
            return t[j] + (t[j + 1] - t[j]) * (md - m[j]) / (m[j + 1] - m[j]);
        if (j + 2 == n && md > m[j + 1]) {
            CKvLog::Output(m_pDirItem->GetItemID() + " - Top MD is deeper than bottom of Drilling MD", KVLOG_SYSTEM,
                           false);
            CKvLog::Output("Possible database error.  Bottom drilling TVD is used instead", KVLOG_SYSTEM, false);
            return t[j + 1];
        }
    }
    return t[0];
}

void CKvDbWTopsItem::GetVecTVD(std::vector<double>& out, bool top)
{
    const CKvDataPara* para = GetDataPara();
    const bool overrideDb = kvitem::ReadBool(para, kvitem::PostKey(para, KVS_TOP_OVERRIDEDB), false);
    const bool computeZero = kvitem::ReadBool(para, kvitem::PostKey(para, KVS_TOP_COMPUTEDTVD), false);
    out.clear();
    const std::vector<double>& mds = top ? m_vecTopMD : m_vecBaseMD;
    const std::vector<double>& tvds = top ? m_vecTopTVD : m_vecBaseTVD;
    for (size_t i = 0; i < tvds.size(); ++i) {
        const double stored = tvds[i];
        if (!overrideDb && !(computeZero && stored == 0.0))
            out.push_back(stored);
        else
            out.push_back(i < mds.size() ? ComputeTVD(mds[i], stored) : stored);
    }
}
