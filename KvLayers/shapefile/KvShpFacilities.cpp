// CKvShpConverter: the layers whose sets carry this suite's own columns
// (README.md of this folder): lease blocks with their labels, platforms,
// pipelines, the offshore lines, concessions with their labels, water-depth
// contours and the final border's trim and border lines with the bounds
// file "FileFbdrBounds.txt".
#include "KvShpConverter.h"

#include "KvDataPara.h"
#include "KvDbConcessionItem.h"
#include "KvDbDepthContour.h"
#include "KvDbLeaseBlockItem.h"
#include "KvDbPipelineItem.h"
#include "KvDbPlatformItem.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvMapBounds.h"
#include "KvShpKinds_p.h"
#include "KvUtilLLdrv.h"


bool CKvShpConverter::ConvertLBItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* block = dynamic_cast<CKvDbLeaseBlockItem*>(item);
    if (!block || !LoadOutline(item))
        return false;
    const std::string ext = block->GetExt() == " " ? std::string() : block->GetExt();
    const std::string name = CKvDbUtil::S_GetAreaName(block->GetAreaCode(), false) + " " + block->GetBlocknum() + ext;
    const Record record{item->GetItemID(), name, UsetDataset(), kvshp::DataType(m_eLayer)};
    AppendPolygon(m_sets[0], record);
    double x = 0.0, y = 0.0, z = 0.0, m = 0.0;
    GetTextPosition(CalculateLeaseBlockTextPosition(), x, y, z, m);
    AppendPoint(m_sets[1], record, x, y);
    return true;
}

bool CKvShpConverter::ConvertPFItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* platform = dynamic_cast<CKvDbPlatformItem*>(item);
    LoadPoints(item);
    if (!platform || m_vecPoints.empty() || !ShpClipPoint(m_vecPoints.front()))
        return false;
    std::string company = platform->GetCompany();
    ShpGetOperatorName(company, false);
    const CKvDispPoint& at = m_vecPoints.front();
    AppendPoint(m_sets[0],
                {platform->V_GetItemId(), platform->GetStrucName(), company, UsetDataset(), kvshp::DataType(m_eLayer)},
                at.GetY(), at.GetX());
    return true;
}

bool CKvShpConverter::ConvertPPItem(CKvDataItem* item)
{
    auto* pipeline = dynamic_cast<CKvDbPipelineItem*>(item);
    if (!LoadLine(item, false) || !pipeline)
        return false;
    std::string opName = pipeline->GetOperator();
    ShpGetOperatorName(opName, false);
    return AppendPolyline(m_sets[0],
                          {pipeline->V_GetItemId(), pipeline->GetSegNum(), opName, UsetDataset(), kvshp::DataType(m_eLayer)});
}

// The three-mile line and the shoreline, the 8(g) line and the fairways.
bool CKvShpConverter::Convert3MItem(CKvDataItem* item)
{
    if (!LoadLine(item, false))
        return false;
    return AppendPolyline(m_sets[0], {item->V_GetItemId(), CKvLayerInfo::GetLayerTitle(m_eLayer), UsetDataset(),
                                      kvshp::DataType(m_eLayer)});
}

bool CKvShpConverter::ConvertSLItem(CKvDataItem* item)
{
    return Convert3MItem(item);
}

bool CKvShpConverter::Convert8GItem(CKvDataItem* item)
{
    return Convert3MItem(item);
}

bool CKvShpConverter::ConvertARItem(CKvDataItem* item)
{
    return Convert8GItem(item);
}

bool CKvShpConverter::ConvertCNItem(CKvDataItem* item)
{
    auto* concession = dynamic_cast<CKvDbConcessionItem*>(item);
    if (!LoadLine(item, false) || !concession)
        return false;
    const Record record{concession->GetAreaCode(), concession->GetAreaName(), UsetDataset(), kvshp::DataType(m_eLayer)};
    if (!AppendLineAndLabel(0, 1, record, record))
        return false;
    m_bSet1Written = true;
    return true;
}

bool CKvShpConverter::ConvertHDItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* depth = dynamic_cast<CKvDbDepthContour*>(item);
    if (!depth)
        return false;
    // The contours are traced as the map traces them, without drawing.
    depth->WaterDepthsMarkGrids();
    const std::string dataset = UsetDataset();
    bool any = false;
    for (int n = 1; n <= depth->GetPolyLineMapSize(); ++n) {
        std::string label;
        depth->GetWDLines(n, label, m_vecPoints);
        if (m_vecPoints.size() < 2 || !ShpClipPolyline())
            continue;
        any = AppendPolyline(m_sets[0], {depth->V_GetItemId(), label, dataset, kvshp::DataType(m_eLayer)}) || any;
    }
    m_vecPoints.clear();
    return any;
}

