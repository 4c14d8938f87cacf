// The lessee, bid and designated-operator report kinds.
#include "KvRepDbLeaseKinds.h"

#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

#include <cstring>

KV_REPDB_KIND(CKvRepDbLessee);
KV_REPDB_KIND(CKvRepDbBid);
KV_REPDB_KIND(CKvRepDbLdes);

// ---------------------------------------------------------------------------
// Lessees

CKvRepDbLessee::CKvRepDbLessee()
{
    SetRecordSize(sizeof(KvRepLesseeRecord));
}

bool CKvRepDbLessee::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLesseeRecord;
    AddColumn(f, "OCS Number            ", KV_REP_FIELD(R, ocsNumber), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Area Name             ", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 100, 2);
    AddColumn(f, "Block Number           ", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 3);
    AddColumn(f, "Block Ext.            ", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50, 4);
    AddColumn(f, "Assignment            ", KV_REP_FIELD(R, assignment), KV_COL_TEXT, 0, 0, 150, 8);
    AddColumn(f, "Depth Group           ", KV_REP_FIELD(R, depthGroup), KV_COL_INT, 1, 1, 50, 9);
    AddColumn(f, "Bid Order             ", KV_REP_FIELD(R, bidOrder), KV_COL_INT, 1, 1, 50, 10);
    AddColumn(f, "Application Date      ", KV_REP_FIELD(R, applicationDate), KV_COL_DATE, 2, 0, 150);
    AddColumn(f, "Effective Date        ", KV_REP_FIELD(R, effectiveDate), KV_COL_DATE, 2, 0, 100);
    AddColumn(f, "Lessee                ", KV_REP_FIELD(R, lessee), KV_COL_TEXT, 0, 0, 100, 5);
    AddColumn(f, "Lessee's Percentage   ", KV_REP_FIELD(R, percentage), KV_COL_PERCENT, 1, 1, 100, 6);
    AddColumn(f, "Date of Assignment    ", KV_REP_FIELD(R, assignmentDate), KV_COL_DATE, 2, 0, 150);
    AddColumn(f, "Company Code          ", KV_REP_FIELD(R, companyCode), KV_COL_TEXT, 0, 0, 50, 7);
    AddColumn(f, "Acreage for Assignment", KV_REP_FIELD(R, acreage), KV_COL_DOUBLE, 1, 1, 50);
    AddColumn(f, "Comment               ", KV_REP_FIELD(R, comment), KV_COL_TEXT, 0, 0, 150);
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbLessee::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildSqlStr("nvl(OCSNUM,' '), nvl(AREANAME,' '), nvl(h.LBNUM,-1), nvl(h.LBEXT,' '), nvl(ASSIGNMENT,' '), "
                "nvl(DEPTHGROUP,-1), nvl(BIDORDER,-1), nvl(to_char(APPDATE,'mm/dd/yyyy'),' '), "
                "nvl(to_char(EFFDATE,'mm/dd/yyyy'),' '), nvl(OWNER,' '), nvl(OPCENT,-1), "
                "nvl(to_char(OPDATE,'mm/dd/yyyy'),' '), nvl(LEOCODE,' '), nvl(LEACRES,-1), nvl(SCRIPT,' ')",
                dataset + "_LEO o" + "," + dataset + "_LEH h," + owner + ".GULF_MEXICO_CONNAM2 c",
                " h.LENUM(+) = o.OCSNUM AND h.AREACODE=c.STCODE(+) AND ");
    return true;
}

bool CKvRepDbLessee::V_OraSelect(std::string sql)
{
    using R = KvRepLesseeRecord;
    static const std::vector<KvRepField> fields = {
        KV_REP_CELL(R, ocsNumber, 't', 0),        KV_REP_CELL(R, areaName, 't', 1),
        KV_REP_CELL(R, block, 'i', 2),            KV_REP_CELL(R, blockExt, 't', 3),
        KV_REP_CELL(R, assignment, 't', 4),       KV_REP_CELL(R, depthGroup, 'i', 5),
        KV_REP_CELL(R, bidOrder, 'i', 6),         KV_REP_CELL(R, applicationDate, 't', 7),
        KV_REP_CELL(R, effectiveDate, 't', 8),    KV_REP_CELL(R, lessee, 't', 9),
        KV_REP_CELL(R, percentage, 'd', 10),      KV_REP_CELL(R, assignmentDate, 't', 11),
        KV_REP_CELL(R, companyCode, 't', 12),     KV_REP_CELL(R, acreage, 'd', 13),
        KV_REP_CELL(R, comment, 't', 14),
    };
    m_pDb->Select(sql);
    AddRecords(*m_pDb, sizeof(R), fields, "Getting Lessee Data[%d]", kvrep::kLeaseOutOfMemory);
    return true;
}

// ---------------------------------------------------------------------------
// Bids

CKvRepDbBid::CKvRepDbBid()
{
    SetRecordSize(sizeof(KvRepBidRecord));
}

bool CKvRepDbBid::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepBidRecord;
    AddColumn(f, "Lease Number    ", KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Area Name       ", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 150);
    AddColumn(f, "Area Code       ", KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100, 2);
    AddColumn(f, "Block           ", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 3);
    AddColumn(f, "Block Ext.      ", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Sale Name       ", KV_REP_FIELD(R, saleName), KV_COL_TEXT, 0, 0, 150, 10);
    AddColumn(f, "Sale Date       ", KV_REP_FIELD(R, saleDate), KV_COL_DATE, 2, 0, 100, 11);
    AddColumn(f, "Lease Acreage   ", KV_REP_FIELD(R, leaseAcreage), KV_COL_INT, 0, 1, 100);
    AddColumn(f, "Actual Acreage  ", KV_REP_FIELD(R, actualAcreage), KV_COL_INT, 1, 0, 100);
    AddColumn(f, "Group Number    ", KV_REP_FIELD(R, groupNumber), KV_COL_INT, 1, 0, 150, 8);
    AddColumn(f, "Bid Order       ", KV_REP_FIELD(R, bidOrder), KV_COL_INT, 1, 1, 50, 9);
    AddColumn(f, "Bidder          ", KV_REP_FIELD(R, bidder), KV_COL_TEXT, 0, 0, 50, 4);
    AddColumn(f, "Percentage      ", KV_REP_FIELD(R, percentage), KV_COL_FLOAT, 1, 1, 150, 5);
    AddColumn(f, "Total Bid       ", KV_REP_FIELD(R, totalBid), KV_COL_INT, 1, 1, 100, 6);
    AddColumn(f, "Bid per Acre    ", KV_REP_FIELD(R, bidPerAcre), KV_COL_INT, 1, 1, 100, 7);
    AddColumn(f, "Dataset         ", KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100);
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbBid::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    const std::string bhi = dataset + "_BHI", bhv = dataset + "_BHV";
    BuildSqlStr("nvl(AREANAME,' '), nvl(LENUM,' '), nvl(STCODE,' '), nvl(LBNUM,-1), nvl(LBEXT,' '), "
                "nvl(SNAM,' '), nvl(to_char(SDATE,'mm/dd/yyyy'),' '), nvl(LEACRES,-1), nvl(ACACRES,-1), "
                "nvl(GROUPNO,-1), nvl(BIDORDER,-1), nvl(OWNER,' '), nvl(PERCENT,-1), nvl(TOTALBID,-1), "
                "nvl(BIDPERACRE,-1)",
                bhi + "," + bhv + "," + owner + ".GULF_MEXICO_CONNAM2",
                bhi + ".refnum= " + bhv + ".refnum AND STCODE(+)=" + bhi + ".AREACODE AND ");
    return true;
}

bool CKvRepDbBid::V_OraSelect(std::string sql)
{
    using R = KvRepBidRecord;
    static const std::vector<KvRepField> fields = {
        KV_REP_CELL(R, areaName, 't', 0),      KV_REP_CELL(R, leaseNumber, 't', 1),
        KV_REP_CELL(R, areaCode, 't', 2),      KV_REP_CELL(R, block, 'i', 3),
        KV_REP_CELL(R, blockExt, 't', 4),      KV_REP_CELL(R, saleName, 't', 5),
        KV_REP_CELL(R, saleDate, 't', 6),      KV_REP_CELL(R, leaseAcreage, 'i', 7),
        KV_REP_CELL(R, actualAcreage, 'i', 8), KV_REP_CELL(R, groupNumber, 'i', 9),
        KV_REP_CELL(R, bidOrder, 'i', 10),     KV_REP_CELL(R, bidder, 't', 11),
        KV_REP_CELL(R, percentage, 'f', 12),   KV_REP_CELL(R, totalBid, 'i', 13),
        KV_REP_CELL(R, bidPerAcre, 'i', 14),
    };
    const std::string dataset = GetDatasetWithoutOwner(m_strQueryDataset);
    m_pDb->Select(sql);
    AddRecords(*m_pDb, sizeof(R), fields, "Getting Bid Data[%d]", kvrep::kLeaseOutOfMemory,
               [&](void* record, int) { SetText(static_cast<R*>(record)->dataset, dataset.c_str()); });
    return true;
}

// ---------------------------------------------------------------------------
// Designated operators

CKvRepDbLdes::CKvRepDbLdes()
    : m_pDesDb(new CKvDbAbsDataMgr(KV_CONNECT_ORACLE))
{
    SetRecordSize(sizeof(KvRepLdesRecord));
}

CKvRepDbLdes::~CKvRepDbLdes()
{
    if (m_bDesDbConnected)
        m_pDesDb->Disconnect();
    delete m_pDesDb;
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

bool CKvRepDbLdes::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    BuildSqlStr(" upper(lenum),nvl(upper(stat),' ') ", dataset + "_LEH," + owner + ".GULF_MEXICO_CONNAM2",
                dataset + "_LEH.areacode=STCODE(+) AND ");
    return true;
}

bool CKvRepDbLdes::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    for (int i = 0; i < rows; ++i) {
        AddDesignations(m_pDb->GetItem(i, 0), m_strQueryDataset);
        UpDateProgressDialog(Format("Getting Designated Operator Data[%d]", i));
    }
    return true;
}

void CKvRepDbLdes::AddDesignations(const std::string& leaseNumber, std::string dataset)
{
    using R = KvRepLdesRecord;
    static const std::vector<KvRepField> fields = {
        KV_REP_CELL(R, areaName, 't', 0),         KV_REP_CELL(R, areaCode, 't', 1),
        KV_REP_CELL(R, block, 'i', 2),            KV_REP_CELL(R, blockExt, 't', 3),
        KV_REP_CELL(R, ocsNumber, 't', 4),        KV_REP_CELL(R, description, 't', 5),
        KV_REP_CELL(R, executionDate, 't', 6),    KV_REP_CELL(R, approvalDate, 't', 7),
        KV_REP_CELL(R, effectiveDate, 't', 8),    KV_REP_CELL(R, designationDate, 't', 9),
        KV_REP_CELL(R, designatedOperator, 't', 10), KV_REP_CELL(R, operatorCode, 't', 11),
    };
    const std::string owner = GetOwnerFromDataset(dataset);
    const std::string header = dataset + "_LEH", area = owner + ".GULF_MEXICO_CONNAM2";
    const std::string lease = kvora::QuoteLiteral(leaseNumber);
    const std::string designations =
        " SELECT  nvl(c.areaname,' '), nvl(h.areacode,' '), nvl(h.lbnum,-1), nvl(h.lbext,' '), nvl(l.ocsnum,' '), "
        "nvl(l.description,' '), nvl(to_char(l.exdate ,'mm/dd/yyyy'),' '), nvl(to_char(l.appdate,'mm/dd/yyyy'),' '), "
        "nvl(to_char(l.efdate ,'mm/dd/yyyy'),' '), nvl(to_char(l.desdate,'mm/dd/yyyy'),' '), nvl(d.desoper   ,' '), "
        "nvl(to_char(d.descode),' ') FROM " +
        dataset + "_OPLEVEL l, " + dataset + "_OPDES d," + header + " h," + area +
        " c  WHERE l.refnum = d.refnum(+)  AND l.desdate is not null  AND h.LENUM = " + lease +
        " AND h.LENUM = l.OCSNUM AND h.areacode = c.stcode(+)";
    const std::string fallback =
        " SELECT  nvl(c.areaname,' '), nvl(h.areacode,' '), nvl(h.lbnum,-1), nvl(h.lbext,' '), nvl(h.lenum,' '), "
        "' ', ' ', ' ', ' ', ' ', 'Designated Operator matches Operator of Lease. Please refer to Lease Data', ' ' "
        "FROM " +
        header + " h," + area + " c  WHERE  h.LENUM = " + lease + " AND h.areacode = c.stcode(+)";
    kvrep::QueryOrFallback(*m_pDesDb, m_bDesDbConnected, designations, fallback, [&](const CKvDbAbsDataMgr& db) {
        return AddRecords(db, sizeof(R), fields, nullptr, kvrep::kLeaseOutOfMemory);
    });
}
