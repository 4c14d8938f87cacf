// CKvDbConcessionsSet and CKvDbUnitSet: concession areas and units with
// their outlines.
#include "KvDbConcessionsSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbConcessionItem.h"
#include "KvDbDatasetSet.h"
#include "KvDbUnitItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvQueryBuilder.h"
#include "ora_ident.h"

#include <memory>

namespace
{

const char* const kConcessionReportId = "CN";
const char* const kUnitReportId = "UN";

} // namespace

unsigned CKvDbConcessionsSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string machine = GetComputerID();
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_COI, dataset);
    std::string areas, vertices;
    if (!TableName(owner, dataset, "_COI", areas) || !TableName(owner, dataset, "_COV", vertices))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND nvl(maxlon,0) >= " << GetLonMin() << " AND nvl(minlon,0) <= " << GetLonMax()
           << " AND nvl(maxlat,0) >= " << GetLatMin() << " AND nvl(minlat,0) <= " << GetLatMax();
    CKvQueryBuilder builder(m_pSettings, key, machine, kConcessionReportId, areas + " coi ", "areacode", owner,
                            window.str());
    SetStatus("Querying...", KVLOG_SYSTEM);
    bool plain = true;
    try {
        plain = builder.ExecuteQuery(true);
        const std::string select = "SELECT areacode, script FROM ";
        m_pDb->Select(select + QuerySource(builder, plain, areas, "areacode", owner, kConcessionReportId) +
                      " ORDER BY areacode");
        FileRows(post, uset, false, [&](int i) -> CKvDataItem* {
            m_pDbPoints->Select("select lat,lon, ptype FROM " + vertices + " cov  where areacode = " +
                                kvora::QuoteLiteral(m_pDb->GetItem(i, 0)) + " ORDER BY PTNUM");
            if (m_pDbPoints->NumberOfRows() == 0)
                return nullptr; // an area without outline is left out
            auto* item = new CKvDbConcessionItem;
            item->SetAreaName(m_pDb->GetItem(i, 1));
            item->SetAreaCode(m_pDb->GetItem(i, 0));
            item->SetItemID(m_pDb->GetItem(i, 0));
            AddVertices(*item, *m_pDbPoints, 0, PenRule::UI);
            m_pDbPoints->FreeData();
            return item;
        });
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, kConcessionReportId);
    return QUERY_DONE;
}

unsigned CKvDbUnitSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string machine = GetComputerID();
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_UNIT_HDR, dataset);
    std::string units, vertices, leases;
    if (!TableName(owner, dataset, "_UOI", units) || !TableName(owner, dataset, "_UOV", vertices) ||
        !TableName(owner, dataset, "_UNIT_LEASE", leases))
        return QUERY_DONE;
    const std::string tables = " FROM " + units + " i," + vertices + " v";
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND i.refnum IN (SELECT v.refnum" << tables << " WHERE (lon BETWEEN " << GetLonMin() << " AND "
           << GetLonMax() << ") AND (lat BETWEEN " << GetLatMin() << " AND " << GetLatMax()
           << ") AND i.refnum = v.refnum)";
    CKvQueryBuilder builder(m_pSettings, key, machine, kUnitReportId, units + " i ", "i.refnum", owner, window.str());
    SetStatus("Querying...", KVLOG_DEBUG);
    TempRows tempRows(*this, owner, kUnitReportId);
    try {
        const bool plain = builder.ExecuteQuery(true);
        tempRows.Arm(!plain);
        std::string sql = "SELECT distinct i.refnum, i.unit_number, i.unit_name, i.unit_aloc_suffix" + tables;
        if (plain) {
            const std::string where = builder.GetStrWhere();
            const bool byLease = where.find("LEASE_NUMBER") != std::string::npos;
            if (byLease)
                sql += "," + leases + " l";
            sql += " WHERE rownum != 0 " + where + " AND (i.refnum = v.refnum)";
            if (byLease)
                sql += " AND (l.refnum = i.refnum)";
        } else {
            sql += " WHERE i.refnum IN " + TempIdQuery(owner, kUnitReportId) + " AND (i.refnum = v.refnum)";
        }
        m_pDb->Select(sql + " ORDER BY i.refnum");
        if (FileRows(post, uset, true, [&](int i) {
                auto item = std::make_unique<CKvDbUnitItem>();
                item->SetUnitNumber(m_pDb->GetItem(i, 1));
                item->SetUnitName(m_pDb->GetItem(i, 2));
                item->SetItemID(m_pDb->GetItem(i, 2));
                m_pDbPoints->Select("select  v.REFNUM,  LAT, LON, PTYPE" + tables +
                                    " where v.refnum = i.refnum and v.REFNUM = " + SqlNumber(m_pDb->GetItem(i, 0)) +
                                    " ORDER BY PTNUM");
                AddVertices(*item, *m_pDbPoints, 1, PenRule::UI);
                m_pDbPoints->FreeData();
                return item.release();
            }) == QUERY_CANCELLED)
            return QUERY_CANCELLED;
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}
