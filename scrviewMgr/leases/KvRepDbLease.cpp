// The lease report kind.
#include "KvRepDbLease.h"

#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLeaseCfgDlg.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

KV_REPDB_KIND(CKvRepDbLease);

namespace {

using kvrep::kLeaseOutOfMemory;
const char* const kRefTable = "tam2000_rpt_refnums";
const char* const kRefReport = "L2";
constexpr std::size_t kFieldNamesWidth = sizeof(KvRepLeaseRecord::fieldNames) - 1;

// The select items, in the order of the record's fields 1 to 39.
const char* const kSelect = "nvl(upper(plotflg),' '), nvl(areaname,' '), nvl(area_abbr,' '), nvl(stcode,  ' '), "
                            "nvl(lbnum, -1), nvl(lbext,   ' '), upper(lenum     ), nvl(upper(snam),' '), "
                            "nvl(upper(opn),' '), nvl(opc,-1), nvl(acr,-1), nvl(inita,-1), nvl(bon,-1), "
                            "nvl(bona,-1), nvl(upper(stat),' '), nvl(upper(miner),' '), "
                            "nvl(to_char(sdate,'mm/dd/yyyy'),' '), nvl(to_char(statdat,'mm/dd/yyyy'),' '), "
                            "nvl(to_char(efdate,'mm/dd/yyyy'),' '), nvl(to_char(tdate,'mm/dd/yyyy'),' '), "
                            "nvl(to_char(edate,'mm/dd/yyyy'),' '), nvl(to_char(revdate,'mm/dd/yyyy'),' '), "
                            "nvl(upper(dist) ,' '), nvl(upper(int)  ,' '), nvl(upper(ord4) ,' '), "
                            "nvl(upper(lplana),' '), nvl(upper(lsopac),' '), nvl(upper(lqualt),' '), "
                            "nvl(llowat,-1), nvl(lhiwat,-1), nvl(lmrov,-1), nvl(ldrov,-1), "
                            "nvl(to_char(lfprodat,'mm/dd/yyyy'),' '), nvl(lyears,-1), nvl(lnumblk,-1), "
                            "nvl(upper(leastyp),' '), nvl(upper(lahflag),' '), nvl(lroyalty,-1), "
                            "nvl(upper(lsrcode),' ')";

// The field names of every lease, shared by the lease reports of the process.
struct FieldNames
{
    std::mutex mutex; // report windows on several threads look names up at once
    bool available = true;
    bool loaded = false;
    std::multimap<std::string, std::string> byLease;
};

FieldNames& TheFieldNames()
{
    static FieldNames names;
    return names;
}

KvRepLeaseRecord* NewLeaseRecord()
{
    return static_cast<KvRepLeaseRecord*>(std::calloc(1, sizeof(KvRepLeaseRecord)));
}

} // namespace

CKvRepDbLease::CKvRepDbLease()
{
    SetRecordSize(sizeof(KvRepLeaseRecord));
}

CKvRepDbLease::~CKvRepDbLease()
{
    FreeRows();
}

void CKvRepDbLease::FreeRows()
{
    for (KvRepLeaseRecord* r : m_vecRows)
        std::free(r);
    m_vecRows.clear();
}

void CKvRepDbLease::ResetFieldNameCache()
{
    FieldNames& names = TheFieldNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    names.available = true;
    names.loaded = false;
    names.byLease.clear();
}

// ---------------------------------------------------------------------------
// Column format

bool CKvRepDbLease::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLeaseRecord;
    AddColumn(f, "Lease Number", KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Area Name", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 150);
    AddColumn(f, "MMS Code     ", KV_REP_FIELD(R, mmsCode), KV_COL_TEXT, 0, 0, 150);
    AddColumn(f, "Area Code", KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 150, 2);
    AddColumn(f, "Block", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 3);
    AddColumn(f, "Block Ext.", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Operator", KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 150, 4);
    AddColumn(f, "Status", KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 100, 6);
    AddColumn(f, "Exp. Date", KV_REP_FIELD(R, expirationDate), KV_COL_DATE, 2, 1, 100, 7);
    AddColumn(f, "Sale Name", KV_REP_FIELD(R, saleName), KV_COL_TEXT, 0, 0, 50, 10);
    AddColumn(f, "Operator Code", KV_REP_FIELD(R, operatorCode), KV_COL_INT, 1, 1, 50, 5);
    AddColumn(f, "Present Acreage", KV_REP_FIELD(R, presentAcreage), KV_COL_DOUBLE, 1, 1, 50);
    AddColumn(f, "Acreage Leased ", KV_REP_FIELD(R, acreageLeased), KV_COL_DOUBLE, 1, 1, 50);
    AddColumn(f, "Total Bid", KV_REP_FIELD(R, totalBid), KV_COL_DOUBLE, 1, 1, 50);
    AddColumn(f, "Bid per Acre", KV_REP_FIELD(R, bidPerAcre), KV_COL_DOUBLE, 1, 1, 50);
    AddColumn(f, "Mineral", KV_REP_FIELD(R, mineral), KV_COL_TEXT, 0, 0, 100);
    AddColumn(f, "Sale Date", KV_REP_FIELD(R, saleDate), KV_COL_DATE, 2, 1, 100, 9);
    AddColumn(f, "Status Date", KV_REP_FIELD(R, statusDate), KV_COL_DATE, 2, 1, 100);
    AddColumn(f, "Effective Date", KV_REP_FIELD(R, effectiveDate), KV_COL_DATE, 2, 1, 100);
    AddColumn(f, "Termination Date", KV_REP_FIELD(R, terminationDate), KV_COL_DATE, 2, 1, 100, 8);
    AddColumn(f, "Last Revision Date", KV_REP_FIELD(R, revisionDate), KV_COL_DATE, 2, 1, 100);
    AddColumn(f, "District", KV_REP_FIELD(R, district), KV_COL_TEXT, 0, 0, 100);
    AddColumn(f, "Intersect w/ 3mi or 8g Line", KV_REP_FIELD(R, intersects), KV_COL_TEXT, 0, 0, 20);
    AddColumn(f, "Order 4 Coverage       ", KV_REP_FIELD(R, order4), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Planning Area", KV_REP_FIELD(R, planningArea), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Suspension Type", KV_REP_FIELD(R, suspensionType), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Qualifying Type Code", KV_REP_FIELD(R, qualifyingType), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Low Water Depth", KV_REP_FIELD(R, lowWaterDepth), KV_COL_INT, 1, 1, 50);
    AddColumn(f, "High Water Depth", KV_REP_FIELD(R, highWaterDepth), KV_COL_INT, 1, 1, 50);
    AddColumn(f, "Mean Range of Value", KV_REP_FIELD(R, meanRangeOfValue), KV_COL_INT, 1, 1, 50);
    AddColumn(f, "Delayed Mean Range of Value", KV_REP_FIELD(R, delayedMeanRangeOfValue), KV_COL_INT, 1, 1, 50);
    AddColumn(f, "Date of First Production", KV_REP_FIELD(R, firstProduction), KV_COL_DATE, 2, 1, 100);
    AddColumn(f, "Term of Lease", KV_REP_FIELD(R, leaseYears), KV_COL_INT, 1, 1, 50, 11);
    AddColumn(f, "Number of Blocks", KV_REP_FIELD(R, blockCount), KV_COL_INT, 1, 1, 50);
    AddColumn(f, "Lease Type", KV_REP_FIELD(R, leaseType), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Acres/Hectares Designation", KV_REP_FIELD(R, acresHectares), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Royalty Rate", KV_REP_FIELD(R, royaltyRate), KV_COL_PERCENT, 1, 1, 50, 12);
    AddColumn(f, "Source Code", KV_REP_FIELD(R, sourceCode), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Field Name", KV_REP_FIELD(R, fieldNames), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Dataset", KV_REP_FIELD(R, dataset), KV_COL_TEXT, 0, 0, 100);
    kvrep::SetWindowRect(f, 100, 100, 800, 600);
    return true;
}

// ---------------------------------------------------------------------------
// Statements and fetch

bool CKvRepDbLease::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    BuildSqlStr(kSelect, dataset + "_LEH h," + owner + ".GULF_MEXICO_CONNAM2", " STCODE(+)  = h.AREACODE AND ");
    // The session's id, under which the map layers wrote the "L2" blocks.
    const std::string machine = kvora::QuoteLiteral(Db_GetComputerID());
    m_strNblSql = "select areacode, lbnum, nvl(lbext,' ') from " + dataset +
                  "_lbi where '#'||areacode||'#'||lbnum||'#'||nvl(lbext,' ')||'#' in (SELECT REFNUM FROM TAMBRIN." +
                  kRefTable + " WHERE MACHINE_ID = " + machine + " AND REPORT_ID = '" + kRefReport + "')";
    m_strCleanupSql = std::string("delete from TAMBRIN.") + kRefTable + " where machine_ID = " + machine +
                      " and report_id = '" + kRefReport + "'";
    return true;
}

bool CKvRepDbLease::V_OraSelect(std::string sql)
{
    FreeRows();
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    const std::size_t dot = m_strQueryDataset.find('.');
    const std::string dataset = dot == std::string::npos ? m_strQueryDataset : m_strQueryDataset.substr(dot + 1);
    for (int i = 0; i < rows; ++i) {
        KvRepLeaseRecord* r = NewLeaseRecord();
        if (!r)
            throw CKvRepException(kLeaseOutOfMemory);
        m_vecRows.push_back(r);
        auto cell = [&](int c) { return m_pDb->GetItem(i, c); };
        SetText(r->plotFlag, cell(0));
        SetText(r->areaName, cell(1));
        SetText(r->mmsCode, cell(2));
        SetText(r->areaCode, cell(3));
        r->block = ToInt(cell(4));
        SetText(r->blockExt, cell(5));
        SetText(r->leaseNumber, cell(6));
        SetText(r->saleName, cell(7));
        SetText(r->operatorName, cell(8));
        r->operatorCode = ToInt(cell(9));
        r->presentAcreage = ToDouble(cell(10));
        r->acreageLeased = ToDouble(cell(11));
        r->totalBid = ToDouble(cell(12));
        r->bidPerAcre = ToDouble(cell(13));
        SetText(r->status, cell(14));
        SetText(r->mineral, cell(15));
        SetText(r->saleDate, cell(16));
        SetText(r->statusDate, cell(17));
        SetText(r->effectiveDate, cell(18));
        SetText(r->terminationDate, cell(19));
        SetText(r->expirationDate, cell(20));
        SetText(r->revisionDate, cell(21));
        SetText(r->district, cell(22));
        SetText(r->intersects, cell(23));
        SetText(r->order4, cell(24));
        SetText(r->planningArea, cell(25));
        SetText(r->suspensionType, cell(26));
        SetText(r->qualifyingType, cell(27));
        r->lowWaterDepth = ToInt(cell(28));
        r->highWaterDepth = ToInt(cell(29));
        r->meanRangeOfValue = ToInt(cell(30));
        r->delayedMeanRangeOfValue = ToInt(cell(31));
        SetText(r->firstProduction, cell(32));
        r->leaseYears = ToInt(cell(33));
        r->blockCount = ToInt(cell(34));
        SetText(r->leaseType, cell(35));
        SetText(r->acresHectares, cell(36));
        r->royaltyRate = ToDouble(cell(37));
        SetText(r->sourceCode, cell(38));
        SetText(r->fieldNames, GetFieldNames(r->leaseNumber).c_str());
        SetText(r->dataset, dataset.c_str());
        UpDateProgressDialog(Format("Getting Lease Data[%d]", i));
    }
    if (m_bOption) {
        AddFullNblRows();
        // The "L2" ids go once they are read, not after every fetch: another
        // report of this session (the open blocks) may still need them.
        Cleanup();
    }
    V_BuildReport();
    return true;
}

void CKvRepDbLease::AddFullNblRows()
{
    m_pDb->Select(m_strNblSql);
    const int rows = m_pDb->NumberOfRows();
    for (int i = 0; i < rows; ++i) {
        KvRepLeaseRecord* r = NewLeaseRecord();
        if (!r)
            throw CKvRepException(kLeaseOutOfMemory);
        m_vecRows.push_back(r);
        char* const texts[] = {r->plotFlag,        r->areaName,       r->mmsCode,         r->leaseNumber,
                               r->saleName,        r->operatorName,   r->mineral,         r->saleDate,
                               r->statusDate,      r->effectiveDate,  r->terminationDate, r->expirationDate,
                               r->revisionDate,    r->district,       r->intersects,      r->order4,
                               r->planningArea,    r->suspensionType, r->qualifyingType,  r->firstProduction,
                               r->leaseType,       r->acresHectares,  r->sourceCode,      r->fieldNames,
                               r->dataset};
        for (char* text : texts)
            std::strcpy(text, " ");
        SetText(r->areaCode, m_pDb->GetItem(i, 0));
        r->block = ToInt(m_pDb->GetItem(i, 1));
        SetText(r->blockExt, m_pDb->GetItem(i, 2));
        SetText(r->status, "Full NBL");
        r->operatorCode = r->lowWaterDepth = r->highWaterDepth = r->meanRangeOfValue = -1;
        r->delayedMeanRangeOfValue = r->leaseYears = r->blockCount = -1;
        r->presentAcreage = r->acreageLeased = r->totalBid = r->bidPerAcre = r->royaltyRate = -1.0;
        UpDateProgressDialog(Format("Getting Full NBL Data[%d]", i));
    }
}

void CKvRepDbLease::Cleanup()
{
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        db.Delete(m_strCleanupSql);
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
    }
    db.FreeData();
    db.Disconnect();
}

std::string CKvRepDbLease::GetFieldNames(const std::string& leaseNumber)
{
    FieldNames& names = TheFieldNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    if (!names.available)
        return " ";
    if (!names.loaded) {
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        db.Connect();
        db.Select("select owner||'.'||object_name from all_objects where object_name='GULF_MEXICO_FIELD_BLOCKS'");
        if (db.NumberOfRows() == 0) {
            names.available = false;
            db.Disconnect();
            return " ";
        }
        const std::string table = db.GetItem(0, 0);
        if (!kvora::IsPlainIdentifier(table, true)) {
            names.available = false;
            db.Disconnect();
            return " ";
        }
        db.Select("select distinct lease_number, field_name from " + table + " where field_name is not NULL");
        for (int r = 0; r < db.NumberOfRows(); ++r)
            names.byLease.emplace(db.GetItem(r, 0), db.GetItem(r, 1));
        names.loaded = true;
        db.Disconnect();
        db.FreeData();
    }
    std::vector<std::string> shown;
    std::size_t length = 0; // of the names shown joined by ", "
    bool more = false;
    const auto range = names.byLease.equal_range(leaseNumber);
    for (auto it = range.first; it != range.second; ++it) {
        if (!shown.empty() && length + 2 + it->second.size() >= kFieldNamesWidth + 1) {
            more = true;
            break;
        }
        length += (shown.empty() ? 0 : 2) + it->second.size();
        shown.push_back(it->second);
    }
    // "..." must fit the field's 59 characters too: whole names make room.
    while (more && shown.size() > 1 && length + 3 > kFieldNamesWidth) {
        length -= shown.back().size() + 2;
        shown.pop_back();
    }
    std::string text = shown.empty() ? " " : "";
    for (std::size_t i = 0; i < shown.size(); ++i)
        text += (i ? ", " : "") + shown[i];
    if (more)
        text += "...";
    return text;
}

// ---------------------------------------------------------------------------
// Rows handed out, options

bool CKvRepDbLease::V_BuildReport()
{
    for (const KvRepLeaseRecord* r : m_vecRows) {
        if (!m_bIncludeOld && std::strcmp(r->plotFlag, "Y") != 0)
            continue;
        KvRepLeaseRecord* copy = NewLeaseRecord();
        // A copy that cannot be made ends the build with the rows so far.
        if (!copy) {
            ShowMessage(kLeaseOutOfMemory);
            return false;
        }
        std::memcpy(copy, r, sizeof *copy);
        AddRecord(copy);
    }
    return true;
}

bool CKvRepDbLease::V_Configure()
{
    CKvLeaseCfgDlg dialog(m_bIncludeOld);
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    m_bIncludeOld = dialog.GetIncludeOld();
    return true;
}

bool CKvRepDbLease::V_IsConfigurable()
{
    return true;
}

bool CKvRepDbLease::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, key))
        return true;
    int value = 1;
    const bool read = ReadRegistry(m_hKey, "bIncludeOld", value);
    m_bIncludeOld = value > 0;
    return read;
}

bool CKvRepDbLease::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, key))
        return true;
    return WriteRegistry(m_hKey, "bIncludeOld", m_bIncludeOld ? 1 : 0);
}
