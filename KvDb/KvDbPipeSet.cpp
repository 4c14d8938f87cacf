// CKvDbPipeSet: pipeline segments with their vertices.
#include "KvDbPipeSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbPipelineItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvPipeQueryBuilder.h"
#include "ora_ident.h"

namespace
{

const char* const kReportId = "PP";

} // namespace

unsigned CKvDbPipeSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_PLI, dataset);
    std::string segments, vertices;
    if (!TableName(owner, dataset, "_PLI", segments) || !TableName(owner, dataset, "_PLV", vertices))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND nvl(nmaxlong,0) >= " << GetLonMin() << " AND nvl(nminlong,0) <= " << GetLonMax()
           << " AND nvl(nmaxlat,0) >= " << GetLatMin() << " AND nvl(nminlat,0) <= " << GetLatMax();
    CKvPipeQueryBuilder builder(m_pSettings, key, GetComputerID(), kReportId, segments + " pli", "nsegnum", owner,
                                window.str());
    bool plain = true;
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        plain = builder.ExecuteQuery(true);
        const std::string select = "SELECT nsegnum, noperator, nprodcode, npipelength, npipesize, nstatus FROM ";
        m_pDb->Select(select + QuerySource(builder, plain, segments + " pli ", "nsegnum", owner, kReportId) +
                      " ORDER BY nsegnum");
        FileRows(post, uset, false, [&](int i) -> CKvDataItem* {
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
            m_pDbPoints->Select("select  REFNUM, VLAT, VLONG, VTYPE FROM " + vertices +
                                " plv where REFNUM = " + kvora::QuoteLiteral(cell(0)) + " ORDER BY PTNUM");
            if (m_pDbPoints->NumberOfRows() == 0)
                return nullptr; // a segment without vertices is left out
            auto* item = new CKvDbPipelineItem;
            item->SetRefNum(cell(0));
            item->SetItemID(cell(0));
            item->SetSegNum(cell(0));
            item->SetOperator(cell(1));
            item->SetProdCode(cell(2));
            item->SetPipeLength(cell(3));
            item->SetPipeSize(cell(4));
            item->SetPipeStatus(cell(5));
            AddVertices(*item, *m_pDbPoints, 1, PenRule::U);
            m_pDbPoints->FreeData();
            return item;
        });
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, kReportId);
    return QUERY_DONE;
}
