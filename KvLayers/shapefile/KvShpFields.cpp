// CKvShpConverter: fields, field blocks, sands and reservoirs.  Each item
// is a polygon of its layer's first set and a label point at the outline's
// centre in its text set, both with the same columns and values.
#include "KvShpConverter.h"

#include "KvDbFieldItem.h"

#include "KvShpFile_p.h"

namespace
{

// The ten production and reserve columns, in their order.
void AddProduction(CKvShpConverter::Record& record, CKvDbZizuzUrevItem& item)
{
    record.insert(record.end(), {item.GetDiscoveredOil(), item.GetDiscoveredGas(), item.GetRemOil(),
                                 item.GetRemGas(), item.GetTotalOilProd(), item.GetTotalGasProd(),
                                 item.GetTotalWaterProd(), item.GetOilDailyProd(), item.GetGasDailyProd(),
                                 item.GetWaterDailyProd()});
}

} // namespace

bool CKvShpConverter::ConvertFFItem(CKvDataItem* item)
{
    const std::string dataset = UsetDataset();
    m_bWritten = true;
    auto* area = dynamic_cast<CKvDbFieldItem*>(item);
    if (!area || !LoadOutline(item))
        return false;
    Record record{area->V_GetItemId(),         area->GetHydrocarbonType(), area->GetPrimTrapType(),
                  area->GetFirstProdDate(),    area->GetLastProdDate(),    area->GetDiscoveryDate(),
                  area->GetWaterDepth()};
    AddProduction(record, *area);
    record.insert(record.end(), {dataset, std::string("FF")});
    // Fields are written from their last vertex.
    AppendOutlineAndLabel(record, true);
    return true;
}

bool CKvShpConverter::ConvertFBItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* area = dynamic_cast<CKvDbFieldBlkItem*>(item);
    if (!area || !LoadOutline(item))
        return false;
    Record record{area->GetFieldName(), area->GetHydrocarbonType(), area->GetWaterDepth()};
    AddProduction(record, *area);
    AppendOutlineAndLabel(record, false);
    return true;
}

bool CKvShpConverter::ConvertFSItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* area = dynamic_cast<CKvDbSandItem*>(item);
    if (!area || !LoadOutline(item))
        return false;
    Record record{area->GetSandName(),     area->GetGeolAge(),     area->GetHydrocarbonType(),
                  area->GetResDriveMech(), area->GetWaterDepth(), area->GetAvgDepth()};
    AddProduction(record, *area);
    AppendOutlineAndLabel(record, false);
    return true;
}

bool CKvShpConverter::ConvertFRItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* area = dynamic_cast<CKvDbReservoirItem*>(item);
    if (!area || !LoadOutline(item))
        return false;
    Record record{area->GetResName(),   area->GetGeolAge(),    area->GetHydrocarbonType(),
                  area->GetDriveMech(), area->GetDeposMode(),  area->GetWaterDepth(),
                  area->GetAvgDepth(),  kvshp::LeadingInteger(area->GetDiscoveryYear())};
    AddProduction(record, *area);
    AppendOutlineAndLabel(record, false);
    return true;
}
