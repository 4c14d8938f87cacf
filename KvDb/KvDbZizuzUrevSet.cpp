// CKvDbZizuzUrevSet: the template query of the field family.
#include "KvDbZizuzUrevSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbConnection_p.h"
#include "KvDbDatasetSet.h"
#include "KvDbZizuzUrevItem.h"
#include "KvDispPoint.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvQueryBuilder.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cstdlib>

unsigned CKvDbZizuzUrevSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_FIELD_HDR, dataset);
    std::string checked;
    if (!TableName(owner, dataset, "_FIELD_HDR", checked))
        return QUERY_DONE;
    std::ostringstream filter;
    SetStreamPrecision(filter);
    filter << V_GetFilter(owner, dataset) << " AND nvl(maxlong,0) >= " << GetLonMin()
           << " AND nvl(minlong,0) <= " << GetLonMax() << " AND nvl(maxlat,0)  >= " << GetLatMin()
           << " AND nvl(minlat,0)  <= " << GetLatMax() << ")";
    const std::unique_ptr<CKvQueryBuilder> builder = V_GetQueryBuilder(key, filter.str(), dataset, owner);

    // A database error ends the user set through the failure report of the
    // data sets (shown once per build) rather than a message box of its own.
    TempRows tempRows(*this, owner, V_GetReportId());
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        const bool plain = builder->ExecuteQuery(true);
        tempRows.Arm(!plain);
        CKvDbOwnConnection ids;
        ids->Select(V_GetMainSQL(builder.get(), owner, plain));
        StepIt();
        const int n = ids->NumberOfRows();
        const int step = n / 10 == 0 ? 1 : n / 10;
        SetStatus(("Retrieving " + std::to_string(n) + " Records of " + V_GetLayerName()).c_str(), KVLOG_SYSTEM);
        SetStatus("Retrieving ", KVLOG_SYSTEM);
        m_dMaxDepth = 0.0;
        for (int i = 0; i < n; ++i) {
            m_pDb->FreeData();
            m_pDb->Select(V_GetSubSQL(owner, dataset) + " " + kvora::QuoteLiteral(ids->GetItem(i, 0)) + " " +
                          V_GetOrderBy());
            V_AddZizuzUrevItems(post, uset);
            if (CheckCancelButton()) {
                m_pDb->FreeData();
                return QUERY_CANCELLED;
            }
            if ((i + 1) % step == 0)
                StepIt();
        }
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
        return QUERY_DONE;
    }
    if (m_pSettings)
        m_pSettings->SetDouble("Post#" + std::to_string(post) + "\\USET#" + std::to_string(uset) + "\\USET_DEPTH",
                               m_dMaxDepth);
    if (m_pMapBounds && m_dMaxDepth > m_pMapBounds->GetZMax())
        m_pMapBounds->SetZMax(m_dMaxDepth);
    m_pDb->FreeData();
    return QUERY_DONE;
}

std::string CKvDbZizuzUrevSet::V_GetOrderBy()
{
    return "ORDER BY bnd.refnum, ptnum";
}

void CKvDbZizuzUrevSet::V_SetFields(CKvDbZizuzUrevItem* item, int row)
{
    const auto number = [&](int col) { return std::atof(m_pDb->GetItem(row, col)); };
    item->SetItemID(m_pDb->GetItem(row, 0));
    item->SetCenterPt(CKvDispPoint(number(4), number(5), 0.0, true));
    item->SetHydrocarbonType(m_pDb->GetItem(row, 6));
    item->SetWaterDepth(number(7));
    item->SetDiscoveredOil(number(8));
    item->SetDiscoveredGas(number(9));
    item->SetRemOil(number(10));
    item->SetRemGas(number(11));
    item->SetTotalOilProd(number(12));
    item->SetTotalGasProd(number(13));
    item->SetTotalWaterProd(number(14));
    item->SetOilDailyProd(number(15));
    item->SetGasDailyProd(number(16));
    item->SetWaterDailyProd(number(17));
}

void CKvDbZizuzUrevSet::V_AddZizuzUrevItems(int post, int uset)
{
    if (m_pDb->NumberOfRows() == 0)
        return;
    CKvDbZizuzUrevItem* item = V_CreateItem();
    V_SetFields(item, 0);
    AddVertices(*item, *m_pDb, 1, PenRule::U);
    FileItem(post, uset, item);
}

std::string CKvDbZizuzUrevSet::TempIdList(const std::string& owner)
{
    return "select refnum from " + owner +
           ".tam2000_rpt_refnums i WHERE report_id = " + kvora::QuoteLiteral(V_GetReportId()) +
           " AND machine_id = " + kvora::QuoteLiteral(GetComputerID());
}
