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
#include "KvUtilLLdrv.h"

#include <memory>

namespace
{

// The data type of a layer's records.
std::string DataType(E_Layer layer)
{
    switch (layer) {
    case L_LEASE_BLOCKS: return "LB";
    case L_PLATFORMS: return "PF";
    case L_PIPELINES: return "PP";
    case L_3MILE_LINES: return "3M";
    case L_8G_LINES: return "8G";
    case L_SHORELINES: return "SL";
    case L_FAIRWAYS: return "AR";
    case L_CONCESSIONS: return "CN";
    case L_WATER_DEPTH: return "HD";
    case L_FINAL_BORDER: return "FB";
    default: return CKvLayerInfo::GetLayerAbbr(layer);
    }
}

} // namespace

bool CKvShpConverter::ConvertLBItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* block = dynamic_cast<CKvDbLeaseBlockItem*>(item);
    if (!block || !LoadOutline(item))
        return false;
    const std::string ext = block->GetExt() == " " ? std::string() : block->GetExt();
    const std::string name = CKvDbUtil::S_GetAreaName(block->GetAreaCode(), false) + " " + block->GetBlocknum() + ext;
    const Record record{item->GetItemID(), name, UsetDataset(), DataType(m_eLayer)};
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
                {platform->V_GetItemId(), platform->GetStrucName(), company, UsetDataset(), DataType(m_eLayer)},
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
                          {pipeline->V_GetItemId(), pipeline->GetSegNum(), opName, UsetDataset(), DataType(m_eLayer)});
}

// The three-mile line and the shoreline, the 8(g) line and the fairways.
bool CKvShpConverter::Convert3MItem(CKvDataItem* item)
{
    if (!LoadLine(item, false))
        return false;
    return AppendPolyline(m_sets[0], {item->V_GetItemId(), CKvLayerInfo::GetLayerTitle(m_eLayer), UsetDataset(),
                                      DataType(m_eLayer)});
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
    const Record record{concession->GetAreaCode(), concession->GetAreaName(), UsetDataset(), DataType(m_eLayer)};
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
        any = AppendPolyline(m_sets[0], {depth->V_GetItemId(), label, dataset, DataType(m_eLayer)}) || any;
    }
    m_vecPoints.clear();
    return any;
}

bool CKvShpConverter::ConvertFBdrItem(CKvDataItem* item)
{
    m_bWritten = true;
    CKvDataPara* para = item->GetDataPara();
    CKvDispMap* map = para ? para->GetDispMap() : nullptr;
    if (!map || !m_pMapBounds)
        return false;
    // The trim line and the border line as the map drew them.
    const KVCulture cultures[] = {C_CULT_FB_TRIMLINE_TEXT, C_CULT_FB_BDRLINE_TEXT};
    bool any = false;
    for (int k = 0; k < 2; ++k) {
        std::vector<unsigned int>* ids = nullptr;
        if (!map->LookUpItem(L_FINAL_BORDER, m_nPost, m_nUSet, cultures[k], item->V_GetItemId(), ids) || !ids ||
            ids->empty())
            continue;
        std::unique_ptr<CKvDisplayItem> drawn(map->GetItem(L_FINAL_BORDER, m_nPost, m_nUSet, cultures[k], ids->front()));
        auto* line = dynamic_cast<CKvDispPolyLine*>(drawn.get());
        if (!line)
            continue;
        const std::vector<CKvDispPoint>& outline = line->GetVertices();
        if (cultures[k] == C_CULT_FB_BDRLINE_TEXT)
            WriteFBbounds(outline);
        m_vecPoints.clear();
        for (const CKvDispPoint& p : outline) {
            double lat = 0.0, lon = 0.0;
            CKvUtilLLdrv::XYdrv(p.GetX(), p.GetY(), &lat, &lon, m_pMapBounds->GetPrimeProj(),
                                m_pMapBounds->GetFeet() ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
            m_vecPoints.emplace_back(lat, lon, 0.0, p.GetDown());
        }
        any = AppendPolyline(m_sets[k], {item->V_GetItemId(), CKvLayerInfo::GetLayerTitle(m_eLayer), UsetDataset(),
                                         DataType(m_eLayer)}) ||
              any;
    }
    m_vecPoints.clear();
    return any;
}
