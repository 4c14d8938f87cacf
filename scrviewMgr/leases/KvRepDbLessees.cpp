// The lessee, bid and designated-operator report kinds.
#include "KvRepDbLeaseKinds.h"

#include "KvRepLeases_p.h"

#include "KvRepTable_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

#include <cstring>

KV_REPDB_KIND(CKvRepDbLessee);
KV_REPDB_KIND(CKvRepDbBid);
KV_REPDB_KIND(CKvRepDbLdes);

namespace {

using kvrep::TableColumn;

// The select list of both kinds: their items joined by ", ".
const std::string kItemSeparator = ", ";

const std::vector<TableColumn>& LesseeTable()
{
    using R = KvRepLesseeRecord;
    static const std::vector<TableColumn> table = {
        {"OCS Number            ", "OCSNUM", 't', KV_REP_FIELD(R, ocsNumber), KV_COL_TEXT, 0, 0, 100, 1},
        {"Area Name             ", "AREANAME", 't', KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 100, 2},
        {"Block Number           ", "h.LBNUM", 'n', KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 3},
        {"Block Ext.            ", "h.LBEXT", 't', KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50, 4},
        {"Assignment            ", "ASSIGNMENT", 't', KV_REP_FIELD(R, assignment), KV_COL_TEXT, 0, 0, 150, 8},
        {"Depth Group           ", "DEPTHGROUP", 'n', KV_REP_FIELD(R, depthGroup), KV_COL_INT, 1, 1, 50, 9},
        {"Bid Order             ", "BIDORDER", 'n', KV_REP_FIELD(R, bidOrder), KV_COL_INT, 1, 1, 50, 10},
        {"Application Date      ", "APPDATE", 'd', KV_REP_FIELD(R, applicationDate), KV_COL_DATE, 2, 0, 150, 0},
        {"Effective Date        ", "EFFDATE", 'd', KV_REP_FIELD(R, effectiveDate), KV_COL_DATE, 2, 0, 100, 0},
        {"Lessee                ", "OWNER", 't', KV_REP_FIELD(R, lessee), KV_COL_TEXT, 0, 0, 100, 5},
        {"Lessee's Percentage   ", "OPCENT", 'n', KV_REP_FIELD(R, percentage), KV_COL_PERCENT, 1, 1, 100, 6},
        {"Date of Assignment    ", "OPDATE", 'd', KV_REP_FIELD(R, assignmentDate), KV_COL_DATE, 2, 0, 150, 0},
        {"Company Code          ", "LEOCODE", 't', KV_REP_FIELD(R, companyCode), KV_COL_TEXT, 0, 0, 50, 7},
        {"Acreage for Assignment", "LEACRES", 'n', KV_REP_FIELD(R, acreage), KV_COL_DOUBLE, 1, 1, 50, 0},
        {"Comment               ", "SCRIPT", 't', KV_REP_FIELD(R, comment), KV_COL_TEXT, 0, 0, 150, 0},
    };
    return table;
}

const std::vector<TableColumn>& BidTable()
{
    using R = KvRepBidRecord;
    static const std::vector<TableColumn> table = {
        {"Lease Number    ", "LENUM", 't', KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Area Name       ", "AREANAME", 't', KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 150, 0, 0},
        {"Area Code       ", "STCODE", 't', KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100, 2, 2},
        {"Block           ", "LBNUM", 'n', KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 3, 3},
        {"Block Ext.      ", "LBEXT", 't', KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50, 0, 4},
        {"Sale Name       ", "SNAM", 't', KV_REP_FIELD(R, saleName), KV_COL_TEXT, 0, 0, 150, 10, 5},
        {"Sale Date       ", "SDATE", 'd', KV_REP_FIELD(R, saleDate), KV_COL_DATE, 2, 0, 100, 11, 6},
        {"Lease Acreage   ", "LEACRES", 'n', KV_REP_FIELD(R, leaseAcreage), KV_COL_INT, 0, 1, 100, 0, 7},
        {"Actual Acreage  ", "ACACRES", 'n', KV_REP_FIELD(R, actualAcreage), KV_COL_INT, 1, 0, 100, 0, 8},
        {"Group Number    ", "GROUPNO", 'n', KV_REP_FIELD(R, groupNumber), KV_COL_INT, 1, 0, 150, 8, 9},
        {"Bid Order       ", "BIDORDER", 'n', KV_REP_FIELD(R, bidOrder), KV_COL_INT, 1, 1, 50, 9, 10},
        {"Bidder          ", "OWNER", 't', KV_REP_FIELD(R, bidder), KV_COL_TEXT, 0, 0, 50, 4, 11},
        {"Percentage      ", "PERCENT", 'n', KV_REP_FIELD(R, percentage), KV_COL_FLOAT, 1, 1, 150, 5, 12},
        {"Total Bid       ", "TOTALBID", 'n', KV_REP_FIELD(R, totalBid), KV_COL_INT, 1, 1, 100, 6, 13},
        {"Bid per Acre    ", "BIDPERACRE", 'n', KV_REP_FIELD(R, bidPerAcre), KV_COL_INT, 1, 1, 100, 7, 14},
        {"Dataset         ", nullptr, '-', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0},
    };
    return table;
}

const CKvRepDbTable::Layout kLessee
    = {LesseeTable, "_LEO", "Getting Lessee Data[%d]", {140, 140, 940, 540}, kvrep::kLeaseOutOfMemory};
const CKvRepDbTable::Layout kBid
    = {BidTable, "_BHI", "Getting Bid Data[%d]", {140, 140, 940, 540}, kvrep::kLeaseOutOfMemory};

} // namespace

// ---------------------------------------------------------------------------
// Lessees

CKvRepDbLessee::CKvRepDbLessee()
    : CKvRepDbTable(kLessee, sizeof(KvRepLesseeRecord))
{
}

bool CKvRepDbLessee::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    BuildTableSql(dataset + "_LEO o" + "," + dataset + "_LEH h," + owner + ".GULF_MEXICO_CONNAM2 c",
                  " h.LENUM(+) = o.OCSNUM AND h.AREACODE=c.STCODE(+) AND ", kItemSeparator);
    return true;
}

// ---------------------------------------------------------------------------
// Bids

CKvRepDbBid::CKvRepDbBid()
    : CKvRepDbTable(kBid, sizeof(KvRepBidRecord))
{
}

bool CKvRepDbBid::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    const std::string bhi = dataset + "_BHI", bhv = dataset + "_BHV";
    BuildTableSql(bhi + "," + bhv + "," + owner + ".GULF_MEXICO_CONNAM2",
                  bhi + ".refnum= " + bhv + ".refnum AND STCODE(+)=" + bhi + ".AREACODE AND ", kItemSeparator);
    return true;
}

void CKvRepDbBid::FinishRecord(void* record, int)
{
    SetText(static_cast<KvRepBidRecord*>(record)->dataset, QueryDatasetName().c_str());
}

// ---------------------------------------------------------------------------
// Designated operators

CKvRepDbLdes::CKvRepDbLdes()
    : CKvRepDbLeaseLevel("Getting Designated Operator Data[%d]")
{
    SetRecordSize(sizeof(KvRepLdesRecord));
}

bool CKvRepDbLdes::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLdesRecord;
    AddColumn(f, "Areaname            ", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 200, 1);
    AddColumn(f, "Areacode            ", KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100);
    AddColumn(f, "Block               ", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 2);
    AddColumn(f, "Ext                 ", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 100, 3);
    AddColumn(f, "OCS Number          ", KV_REP_FIELD(R, ocsNumber), KV_COL_TEXT, 0, 0, 100, 4);
    AddColumn(f, "Description         ", KV_REP_FIELD(R, description), KV_COL_TEXT, 0, 0, 250, 6);
    AddColumn(f, "Execution Date      ", KV_REP_FIELD(R, executionDate), KV_COL_DATE, 2, 1, 50, 7);
    AddColumn(f, "Approval Date       ", KV_REP_FIELD(R, approvalDate), KV_COL_DATE, 2, 1, 50, 8);
    AddColumn(f, "Effective Date      ", KV_REP_FIELD(R, effectiveDate), KV_COL_DATE, 2, 1, 150, 9);
    AddColumn(f, "Designation Date    ", KV_REP_FIELD(R, designationDate), KV_COL_DATE, 2, 1, 100, 10);
    AddColumn(f, "Designated Operator ", KV_REP_FIELD(R, designatedOperator), KV_COL_TEXT, 0, 0, 150, 5);
    AddColumn(f, "Operator Code       ", KV_REP_FIELD(R, operatorCode), KV_COL_TEXT, 0, 1, 50, 11);
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

void CKvRepDbLdes::AddDesignations(const std::string& leaseNumber, std::string dataset)
{
    using R = KvRepLdesRecord;
    static const std::vector<KvRepField> fields =
        kvrep::JoinedCells({kvrep::LeaseLocationCells<R>(), kvrep::LeaseLevelCells<R>(4),
                            {KV_REP_CELL(R, designatedOperator, 't', 10), KV_REP_CELL(R, operatorCode, 't', 11)}});
    const std::string owner = GetOwnerFromDataset(dataset);
    const std::string header = dataset + "_LEH", area = owner + ".GULF_MEXICO_CONNAM2";
    const std::string lease = kvora::QuoteLiteral(leaseNumber);
    const std::string designations =
        std::string(kvrep::kLeaseLocationItems) + "nvl(l.ocsnum,' '), " + kvrep::kLeaseLevelItems +
        "nvl(d.desoper   ,' '), nvl(to_char(d.descode),' ') FROM " +
        dataset + "_OPLEVEL l, " + dataset + "_OPDES d," + header + " h," + area +
        " c  WHERE l.refnum = d.refnum(+)  AND l.desdate is not null  AND h.LENUM = " + lease +
        " AND h.LENUM = l.OCSNUM AND h.areacode = c.stcode(+)";
    const std::string fallback =
        std::string(kvrep::kLeaseLocationItems) + "nvl(h.lenum,' '), " +
        "' ', ' ', ' ', ' ', ' ', 'Designated Operator matches Operator of Lease. Please refer to Lease Data', ' ' "
        "FROM " +
        header + " h," + area + " c  WHERE  h.LENUM = " + lease + " AND h.areacode = c.stcode(+)";
    kvrep::QueryOrFallback(*m_pLevelDb, m_bLevelDbConnected, designations, fallback, [&](const CKvDbAbsDataMgr& db) {
        return AddRecords(db, sizeof(R), fields, nullptr, kvrep::kLeaseOutOfMemory);
    });
}
