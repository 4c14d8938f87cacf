// CKvDbWellSurface: one surface group of wells and how a well joins it.
#include "KvDbWellSurface.h"

#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvItemSettings_p.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"

CKvDbWellSurface::~CKvDbWellSurface()
{
    for (CKvDbWellItem* well : m_vecWells)
        delete well;
}

CKvDbWellItem* CKvDbWellSurface::GetWell(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_vecWells.size()))
        return nullptr;
    return m_vecWells[index];
}

void CKvDbWellSurface::AddWell(CKvDbWellItem* well)
{
    if (!well)
        return;
    auto* copy = new CKvDbWellItem(*well);
    copy->ClearMapSubItem();
    m_vecWells.push_back(copy);
    if (m_vecWells.size() == 1) {
        m_pMainWell = copy;
        return;
    }
    // The dataset of the operator names: the layer's, else the user set's.
    const CKvDataPara* para = m_pMainWell->GetDataPara();
    std::string dataset;
    if (para && para->GetSettings() && !para->GetSettings()->GetString(kvitem::PostKey(para, KVS_DATASET), dataset))
        para->GetSettings()->GetString(kvitem::USetKey(para, KVS_DATASET), dataset);
    if (copy->GetOCSNum() != m_pMainWell->GetOCSNum())
        m_bOCSDiffer = true;
    const std::string mainName = CKvDbUtil::S_GetOprName(dataset, m_pMainWell->GetOpCode(), true, KV_OPRNAME_SHORT2, "");
    const std::string copyName = CKvDbUtil::S_GetOprName(dataset, copy->GetOpCode(), true, KV_OPRNAME_SHORT2, "");
    if (mainName != copyName)
        m_bOperatorDiffer = true;
    // The latest known spud stands for the group; an unknown date counts as
    // the earliest.  S_CompareDate (a, b) is positive when b is the later
    // date, and negative when a is unknown, so the unknown dates are tested
    // first.
    const std::string mainDate = m_pMainWell->GetSpudDate();
    const std::string copyDate = copy->GetSpudDate();
    if (!copyDate.empty() && (mainDate.empty() || CKvMisc::S_CompareDate(mainDate, copyDate) > 0))
        m_pMainWell = copy;
}
