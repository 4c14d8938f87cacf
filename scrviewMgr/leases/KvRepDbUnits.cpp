// The unit report kinds.
#include "KvRepDbUnits.h"

#include "KvRepTable_p.h"

#include "KvRepDbFactory.h"

KV_REPDB_KIND(CKvRepDbUnit);
KV_REPDB_KIND(CKvRepDbUnitCmt);
KV_REPDB_KIND(CKvRepDbUnitFile);
KV_REPDB_KIND(CKvRepDbUnitLease);

namespace {

using kvrep::TableColumn;

const char* const kOutOfMemory = "Can't allocate memory, close some applications, try again.";

const std::vector<TableColumn>& UnitTable()
{
    using R = KvRepUnitRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number", "REFNUM", 'n', KV_REP_FIELD(R, referenceNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Unit Number", "UNIT_NUMBER", 't', KV_REP_FIELD(R, unitNumber), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Unit Name", "UNIT_NAME", 't', KV_REP_FIELD(R, unitName), KV_COL_TEXT, 2, 0, 100, 2, 2},
        {"Entry Date", "ENTRY_DATE", 'd', KV_REP_FIELD(R, entryDate), KV_COL_DATE, 2, 0, 100, 3, 3},
        {"Revision Date", "REVISION_DATE", 'd', KV_REP_FIELD(R, revisionDate), KV_COL_DATE, 2, 0, 100, 4, 4},
        {"Last Revised By", "LAST_REVISED_BY", 't', KV_REP_FIELD(R, lastRevisedBy), KV_COL_TEXT, 0, 0, 100, 5, 5},
        {"Dataset     ", nullptr, '-', KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100, 0},
    };
    return table;
}

const std::vector<TableColumn>& UnitCommentTable()
{
    using R = KvRepUnitCommentRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number", "REFNUM", 'n', KV_REP_FIELD(R, referenceNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Comments", "COMM", 't', KV_REP_FIELD(R, comments), KV_COL_TEXT, 0, 0, 100, 1, 1},
    };
    return table;
}

const std::vector<TableColumn>& UnitFileTable()
{
    using R = KvRepUnitFileRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number", "f.REFNUM", 'n', KV_REP_FIELD(R, referenceNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"File ID", "f.FILE_ID", 't', KV_REP_FIELD(R, fileId), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Number of Pages", "f.NUM_PAGES", 'n', KV_REP_FIELD(R, numberOfPages), KV_COL_INT, 1, 1, 100, 2, 2},
        {"Full Size", "f.FILE_SIZE", 'n', KV_REP_FIELD(R, fullSize), KV_COL_INT, 1, 1, 100, 3, 3},
        {"Reservoir Name", "f.RESERVOIR_NAME", 't', KV_REP_FIELD(R, reservoirName), KV_COL_TEXT, 0, 0, 100, 4, 4},
        {"Imported Date", "f.IMPORTED_DATE", 'd', KV_REP_FIELD(R, importedDate), KV_COL_DATE, 2, 0, 100, 5, 5},
        {"Comments", "f.COMM", 't', KV_REP_FIELD(R, comments), KV_COL_TEXT, 0, 0, 100, 6, 6},
        {"Unit Number", "h.UNIT_NUMBER", 't', KV_REP_FIELD(R, unitNumber), KV_COL_TEXT, 0, 0, 100, 7, 7},
    };
    return table;
}

const std::vector<TableColumn>& UnitLeaseTable()
{
    using R = KvRepUnitLeaseRecord;
    static const std::vector<TableColumn> table = {
        {"Ref Number", "REFNUM", 'n', KV_REP_FIELD(R, referenceNumber), KV_COL_INT, 1, 1, 100, 0, 0},
        {"Lease Number", "LEASE_NUMBER", 't', KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1, 1},
        {"Comments", "COMM", 't', KV_REP_FIELD(R, comments), KV_COL_TEXT, 0, 0, 100, 2, 2},
    };
    return table;
}

const CKvRepDbTable::Layout kUnit
    = {UnitTable, "_unit_hdr ", "Getting Unit Data[%d]", {140, 140, 940, 540}, kOutOfMemory};
const CKvRepDbTable::Layout kUnitCmt
    = {UnitCommentTable, "_unit_comm ", "Getting Unit Comment Data[%d]", {140, 140, 940, 540}, kOutOfMemory};
const CKvRepDbTable::Layout kUnitFile
    = {UnitFileTable, "_unit_files f", "Getting Unit File Data[%d]", {140, 140, 940, 540}, kOutOfMemory};
const CKvRepDbTable::Layout kUnitLease
    = {UnitLeaseTable, "_unit_lease ", "Getting Unit Lease Data[%d]", {140, 140, 940, 540}, kOutOfMemory};

} // namespace

CKvRepDbUnit::CKvRepDbUnit()
    : CKvRepDbTable(kUnit, sizeof(KvRepUnitRecord))
{
}

bool CKvRepDbUnit::V_SetSqlStr(std::string dataset, std::string)
{
    // the schema's unit header table serves every dataset
    BuildDatasetSql(dataset, "TAMBRIN.GULF_MEXICO_unit_hdr ", " ");
    return true;
}

void CKvRepDbUnit::FinishRecord(void* record, int)
{
    FillDataset(static_cast<KvRepUnitRecord*>(record)->dataset);
}

CKvRepDbUnitCmt::CKvRepDbUnitCmt()
    : CKvRepDbTable(kUnitCmt, sizeof(KvRepUnitCommentRecord))
{
}

CKvRepDbUnitFile::CKvRepDbUnitFile()
    : CKvRepDbTable(kUnitFile, sizeof(KvRepUnitFileRecord))
{
}

bool CKvRepDbUnitFile::V_SetSqlStr(std::string dataset, std::string)
{
    BuildDatasetSql(dataset, dataset + "_unit_files f, " + dataset + "_unit_hdr h ", " f.refnum = h.refnum and");
    return true;
}

CKvRepDbUnitLease::CKvRepDbUnitLease()
    : CKvRepDbTable(kUnitLease, sizeof(KvRepUnitLeaseRecord))
{
}
