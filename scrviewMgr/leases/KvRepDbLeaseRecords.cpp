// The lease image index, lease comment, operating-rights, lease remark and
// lease statistics report kinds.
#include "KvRepDbLeaseKinds.h"

#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

KV_REPDB_KIND(CKvRepDbLaimg);
KV_REPDB_KIND(CKvRepDbLcmt);
KV_REPDB_KIND(CKvRepDbLopt);
KV_REPDB_KIND(CKvRepDbLrem);
KV_REPDB_KIND(CKvRepDbLstat);

namespace {

using kvrep::kLeaseOutOfMemory;
using kvrep::Padded;

bool SameWord(const std::string& word, const char* text)
{
    if (word.size() != std::strlen(text))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(word[i])) != text[i])
            return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Active lease images

CKvRepDbLaimg::CKvRepDbLaimg()
{
    SetRecordSize(sizeof(KvRepLaimgRecord));
}

bool CKvRepDbLaimg::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLaimgRecord;
    AddColumn(f, "File ID             ", KV_REP_FIELD(R, fileId), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Number of Pages     ", KV_REP_FIELD(R, pages), KV_COL_INT, 1, 1, 100, 2);
    AddColumn(f, "File Size           ", KV_REP_FIELD(R, fileSize), KV_COL_INT, 1, 1, 100, 3);
    AddColumn(f, "Lease Number        ", KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 4);
    AddColumn(f, "Area ABBR           ", KV_REP_FIELD(R, areaAbbr), KV_COL_TEXT, 0, 0, 100, 5);
    AddColumn(f, "Block               ", KV_REP_FIELD(R, block), KV_COL_TEXT, 0, 0, 100, 6);
    AddColumn(f, "Areacode            ", KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100, 7);
    AddColumn(f, "Block Number        ", KV_REP_FIELD(R, blockNumber), KV_COL_INT, 1, 1, 100, 8);
    AddColumn(f, "Extension           ", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 100, 9);
    AddColumn(f, "Lease Effective Date", KV_REP_FIELD(R, effectiveDate), KV_COL_DATE, 2, 0, 100, 10);
    AddColumn(f, "Lease Exiration Date", KV_REP_FIELD(R, expirationDate), KV_COL_DATE, 2, 0, 100, 11);
    AddColumn(f, "Bar Code ID         ", KV_REP_FIELD(R, barCodeId), KV_COL_TEXT, 0, 0, 100, 12);
    AddColumn(f, "Document Type       ", KV_REP_FIELD(R, documentType), KV_COL_TEXT, 0, 0, 100, 13);
    AddColumn(f, "Approval Date       ", KV_REP_FIELD(R, approvalDate), KV_COL_DATE, 2, 0, 100, 14);
    AddColumn(f, "Merger Con Appr Date", KV_REP_FIELD(R, mergerApprovalDate), KV_COL_DATE, 2, 0, 100, 15);
    AddColumn(f, "Imported Date       ", KV_REP_FIELD(R, importedDate), KV_COL_DATE, 2, 0, 100, 16);
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbLaimg::V_SetSqlStr(std::string, std::string owner)
{
    BuildSqlStr("nvl(FILE_ID,' '), nvl(NUM_PAGES, -1), nvl(FILE_SIZE, -1), nvl(LEASE_NUMBER,' '), "
                "nvl(AREA_ABBR,' '), nvl(BLOCK,' '), nvl(AREACODE,' '), nvl(BLOCK_NUMBER, -1), nvl(BLOCK_EXT,' '), "
                "nvl(to_char(LEASE_EFF_DATE,'mm/dd/yyyy'),' '), nvl(to_char(LEASE_EXP_DATE,'mm/dd/yyyy'),' '), "
                "nvl(BAR_CODE_ID,' '), nvl(DOCUMENT_TYPE,' '), nvl(to_char(APPROVAL_DATE,'mm/dd/yyyy'),' '), "
                "nvl(to_char(MERGER_CON_APPR_DATE,'mm/dd/yyyy'),' '), nvl(to_char(IMPORTED_DATE,'mm/dd/yyyy'),' ')",
                owner + "." + "MMS_ACT_LEASE_INDEX ", " ");
    return true;
}

bool CKvRepDbLaimg::V_OraSelect(std::string sql)
{
    using R = KvRepLaimgRecord;
    static const std::vector<KvRepField> fields = {
        KV_REP_CELL(R, fileId, 't', 0),          KV_REP_CELL(R, pages, 'i', 1),
        KV_REP_CELL(R, fileSize, 'i', 2),        KV_REP_CELL(R, leaseNumber, 't', 3),
        KV_REP_CELL(R, areaAbbr, 't', 4),        KV_REP_CELL(R, block, 't', 5),
        KV_REP_CELL(R, areaCode, 't', 6),        KV_REP_CELL(R, blockNumber, 'i', 7),
        KV_REP_CELL(R, blockExt, 't', 8),        KV_REP_CELL(R, effectiveDate, 't', 9),
        KV_REP_CELL(R, expirationDate, 't', 10), KV_REP_CELL(R, barCodeId, 't', 11),
        KV_REP_CELL(R, documentType, 't', 12),   KV_REP_CELL(R, approvalDate, 't', 13),
        KV_REP_CELL(R, mergerApprovalDate, 't', 14), KV_REP_CELL(R, importedDate, 't', 15),
    };
    m_pDb->Select(sql);
    AddRecords(*m_pDb, sizeof(R), fields, "Getting Lease Image Data[%d]", kLeaseOutOfMemory);
    return true;
}

// ---------------------------------------------------------------------------
// Lease comments

CKvRepDbLcmt::CKvRepDbLcmt()
{
    SetRecordSize(sizeof(KvRepLcmtRecord));
}

bool CKvRepDbLcmt::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLcmtRecord;
    AddColumn(f, "Lease Number ", KV_REP_FIELD(R, id), KV_COL_TEXT, 0, 0, 80, 1);
    AddColumn(f, "Rec Seq      ", KV_REP_FIELD(R, recordSequence), KV_COL_INT, 1, 1, 50, 2);
    AddColumn(f, "Revision Date   ", KV_REP_FIELD(R, revisionDate), KV_COL_TEXT, 0, 0, 100, 3);
    AddColumn(f, "User ID         ", KV_REP_FIELD(R, userId), KV_COL_TEXT, 0, 0, 50, 4);
    AddColumn(f, "Comments        ", KV_REP_FIELD(R, comments), KV_COL_TEXT, 0, 0, 250, 5);
    f->sortCols[0] = 0;
    f->sortCols[1] = 1;
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbLcmt::V_SetSqlStr(std::string dataset, std::string)
{
    BuildSqlStr("nvl(ID,' '), nvl(REC_SEQ,-1), nvl(to_char(REVISION_DATE, 'MM/DD/YYYY'),' '), nvl(USER_ID,' '), "
                "nvl(COMMENTS,' ')",
                dataset + "_LEASE_COMMENT cmt", " ");
    return true;
}

bool CKvRepDbLcmt::V_OraSelect(std::string sql)
{
    using R = KvRepLcmtRecord;
    static const std::vector<KvRepField> fields = {
        KV_REP_CELL(R, id, 't', 0),           KV_REP_CELL(R, recordSequence, 'i', 1),
        KV_REP_CELL(R, comments, 't', 4),     KV_REP_CELL(R, userId, 't', 3),
        KV_REP_CELL(R, revisionDate, 't', 2),
    };
    m_pDb->Select(sql);
    AddRecords(*m_pDb, sizeof(R), fields, "Getting Comment Data[%d]", kLeaseOutOfMemory);
    return true;
}

// ---------------------------------------------------------------------------
// Operating rights

CKvRepDbLopt::CKvRepDbLopt()
    : CKvRepDbLeaseLevel("Getting Operating Right Data[%d]")
{
    SetRecordSize(sizeof(KvRepLoptRecord));
}

bool CKvRepDbLopt::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLoptRecord;
    const std::size_t w = 17;
    AddColumn(f, Padded("Areaname", w).c_str(), KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 200, 1);
    AddColumn(f, Padded("Areacode", w).c_str(), KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 100);
    AddColumn(f, Padded("Block", w).c_str(), KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 2);
    AddColumn(f, Padded("Ext", w).c_str(), KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 100, 3);
    AddColumn(f, Padded("OCS Number", w).c_str(), KV_REP_FIELD(R, ocsNumber), KV_COL_TEXT, 0, 0, 100, 4);
    AddColumn(f, Padded("Description", w).c_str(), KV_REP_FIELD(R, description), KV_COL_TEXT, 0, 0, 250, 7);
    AddColumn(f, Padded("Execution Date", w).c_str(), KV_REP_FIELD(R, executionDate), KV_COL_DATE, 2, 1, 50, 8);
    AddColumn(f, Padded("Approval Date", w).c_str(), KV_REP_FIELD(R, approvalDate), KV_COL_DATE, 2, 1, 50, 9);
    AddColumn(f, Padded("Effective Date", w).c_str(), KV_REP_FIELD(R, effectiveDate), KV_COL_DATE, 2, 1, 150, 10);
    AddColumn(f, Padded("Designation Date", w).c_str(), KV_REP_FIELD(R, designationDate), KV_COL_DATE, 2, 1, 100,
              11);
    AddColumn(f, Padded("Operator", w).c_str(), KV_REP_FIELD(R, operatorName), KV_COL_TEXT, 0, 0, 50, 5);
    AddColumn(f, Padded("Operator Code", w).c_str(), KV_REP_FIELD(R, operatorCode), KV_COL_TEXT, 0, 1, 150, 12);
    AddColumn(f, Padded("Operating Percent", w).c_str(), KV_REP_FIELD(R, operatingPercent), KV_COL_TEXT, 0, 1, 100,
              6);
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

// ---------------------------------------------------------------------------
// The operating-level kinds

CKvRepDbLeaseLevel::CKvRepDbLeaseLevel(const char* progress)
    : m_pLevelDb(new CKvDbAbsDataMgr(KV_CONNECT_ORACLE))
    , m_progress(progress)
{
}

CKvRepDbLeaseLevel::~CKvRepDbLeaseLevel()
{
    if (m_bLevelDbConnected)
        m_pLevelDb->Disconnect();
    delete m_pLevelDb;
}

bool CKvRepDbLeaseLevel::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strQueryDataset = dataset;
    BuildSqlStr(" upper(lenum),nvl(upper(stat),' ') ", dataset + "_LEH," + owner + ".GULF_MEXICO_CONNAM2",
                dataset + "_LEH.areacode=STCODE(+) AND ");
    return true;
}

bool CKvRepDbLeaseLevel::V_OraSelect(std::string sql)
{
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    for (int i = 0; i < rows; ++i) {
        AddLease(m_pDb->GetItem(i, 0));
        UpDateProgressDialog(Format(m_progress, i));
    }
    return true;
}

void CKvRepDbLopt::AddLease(const std::string& leaseNumber)
{
    using R = KvRepLoptRecord;
    static const std::vector<KvRepField> fields = kvrep::JoinedCells(
        {kvrep::LeaseLocationCells<R>(), {KV_REP_CELL(R, status, 't', 4)}, kvrep::LeaseLevelCells<R>(5),
         {KV_REP_CELL(R, operatorName, 't', 11), KV_REP_CELL(R, operatorCode, 't', 12),
          KV_REP_CELL(R, operatingPercent, 't', 13)}});
    const std::string& dataset = m_strQueryDataset;
    const std::string owner = GetOwnerFromDataset(dataset);
    const std::string lease = kvora::QuoteLiteral(leaseNumber);
    const std::string area = owner + ".GULF_MEXICO_CONNAM2";
    const std::string rights =
        std::string(kvrep::kLeaseLocationItems) + "nvl(h.stat,' '), nvl(l.ocsnum     ,' '), " +
        kvrep::kLeaseLevelItems +
        "nvl(r.operator   ,' '), nvl(to_char(r.opcode),  ' '), nvl(to_char(r.opcent,'999.99'),  ' ') FROM " +
        dataset + "_OPLEVEL l, " + dataset + "_OPRIGHT r, " + dataset + "_LEH h, " + area +
        " c WHERE l.refnum = r.refnum(+) AND l.exdate is not null AND l.OCSNUM = " + lease +
        " AND l.OCSNUM = h.LENUM(+) AND h.areacode = c.stcode(+)";
    const std::string lessee =
        std::string(kvrep::kLeaseLocationItems) + "nvl(h.stat,' '), " +
        "nvl(h.lenum,' '), 'Operating Rights are held by Lessee. Please refer to Lessee Data. ', ' ', ' ', ' ', ' ', "
        "' ', ' ', ' ' FROM " +
        dataset + "_LEH h, " + area + " c WHERE h.LENUM = " + lease + " AND h.areacode = c.stcode(+)";
    kvrep::QueryOrFallback(*m_pLevelDb, m_bLevelDbConnected, rights, lessee, [&](const CKvDbAbsDataMgr& db) {
        return AddRecords(db, sizeof(R), fields, nullptr, kLeaseOutOfMemory);
    });
}

// ---------------------------------------------------------------------------
// Lease remarks

CKvRepDbLrem::CKvRepDbLrem()
{
    SetRecordSize(sizeof(KvRepLremRecord));
}

bool CKvRepDbLrem::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLremRecord;
    const std::size_t w = 16;
    AddColumn(f, Padded("Lease Number", w).c_str(), KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, Padded("Approval Date", w).c_str(), KV_REP_FIELD(R, approvalDate), KV_COL_DATE, 2, 0, 100, 2);
    AddColumn(f, Padded("Approval Time", w).c_str(), KV_REP_FIELD(R, approvalTime), KV_COL_INT, 1, 1, 100, 3);
    AddColumn(f, Padded("Owner Group", w).c_str(), KV_REP_FIELD(R, ownerGroup), KV_COL_TEXT, 0, 0, 100, 4);
    AddColumn(f, Padded("Remark Types", w).c_str(), KV_REP_FIELD(R, remarkType), KV_COL_TEXT, 0, 0, 100, 5);
    AddColumn(f, Padded("Sequence Number", w).c_str(), KV_REP_FIELD(R, sequence), KV_COL_INT, 1, 1, 100, 6);
    AddColumn(f, Padded("Lease Remark", w).c_str(), KV_REP_FIELD(R, remark), KV_COL_TEXT, 0, 0, 100, 7);
    f->sortCols[0] = 0;
    f->sortCols[1] = 5;
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbLrem::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strOwner = owner;
    BuildSqlStr(" nvl(LESNUM         ,' ')  ,\nnvl(to_char(APP_DATE,'mm/dd/yyyy'),' '),\nnvl(APP_TIME       , -1)  ,"
                "\nnvl(OWN_GRP        ,' ')  ,\nnvl(REM_TYPE       ,' ') ,\nnvl(REM_SEQ_NUM    , -1)  ,"
                "\nnvl(LES_REM  ,' ')   ",
                dataset + "_LEREM", " ");
    return true;
}

bool CKvRepDbLrem::V_OraSelect(std::string sql)
{
    using R = KvRepLremRecord;
    if (!m_bOperatorsLoaded) {
        m_bOperatorsLoaded = true;
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        db.Connect();
        db.Select("select code, operator from " + m_strOwner + "." + "gulf_mexico_operators");
        for (int r = 0; r < db.NumberOfRows(); ++r) {
            m_mapOperators.emplace(std::atoi(db.GetItem(r, 0)), db.GetItem(r, 1));
            UpDateProgressDialog(Format("Getting Code Operator Map[%d]", r));
        }
        db.Disconnect();
        db.FreeData();
    }
    static const std::vector<KvRepField> fields = {
        KV_REP_CELL(R, leaseNumber, 't', 0), KV_REP_CELL(R, approvalDate, 't', 1),
        KV_REP_CELL(R, approvalTime, 'i', 2), KV_REP_CELL(R, ownerGroup, 't', 3),
        KV_REP_CELL(R, remarkType, 't', 4),  KV_REP_CELL(R, sequence, 'i', 5),
    };
    m_pDb->Select(sql);
    AddRecords(*m_pDb, sizeof(R), fields, "Getting Lease Remarks[%d]", kLeaseOutOfMemory,
               [this](void* record, int row) {
                   SetText(static_cast<R*>(record)->remark, ExpandRemark(m_pDb->GetItem(row, 6), m_mapOperators).c_str());
               });
    return true;
}

std::string CKvRepDbLrem::ExpandRemark(const std::string& remark, const std::map<int, std::string>& operators)
{
    std::vector<std::string> words;
    std::istringstream in(remark);
    for (std::string w; in >> w;)
        words.push_back(w);
    // The last "DESIGNATES" with a code on either side; one at the first or
    // the last word has nothing to name there, and the remark stays as it is.
    std::size_t at = words.size();
    for (std::size_t i = 1; i + 1 < words.size(); ++i)
        if (SameWord(words[i], "DESIGNATES"))
            at = i;
    if (at == words.size())
        return remark;
    auto name = [&](const std::string& code) {
        auto it = operators.find(std::atoi(code.c_str()));
        return it == operators.end() ? std::string("Can't find company name") : it->second;
    };
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == at) {
            text += " (" + name(words[at - 1]) + ") " + words[at] + " " + words[at + 1] + " " + " (" +
                    name(words[at + 1]) + ") ";
            ++i;
            continue;
        }
        text += words[i] + " ";
    }
    return text;
}

// ---------------------------------------------------------------------------
// Lease statistics

CKvRepDbLstat::CKvRepDbLstat()
{
    SetRecordSize(sizeof(KvRepLstatRecord));
}

bool CKvRepDbLstat::V_SetColFormat(KvDataFmt* f)
{
    using R = KvRepLstatRecord;
    const std::size_t w = 20;
    struct Count
    {
        const char* title;
        int offset;
    };
    AddColumn(f, Padded("Lease Number", w).c_str(), KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, Padded("Well Name", w).c_str(), KV_REP_FIELD(R, wellName), KV_COL_TEXT, 0, 0, 100, 2);
    AddColumn(f, Padded("Spud Date", w).c_str(), KV_REP_FIELD(R, spudDate), KV_COL_DATE, 2, 0, 100, 3);
    AddColumn(f, Padded("Completion Date", w).c_str(), KV_REP_FIELD(R, completionDate), KV_COL_DATE, 2, 0, 100, 4);
    AddColumn(f, Padded("First Well Name", w).c_str(), KV_REP_FIELD(R, firstWellName), KV_COL_TEXT, 0, 0, 100, 5);
    AddColumn(f, Padded("First Spud Date", w).c_str(), KV_REP_FIELD(R, firstSpudDate), KV_COL_DATE, 2, 0, 100, 6);
    AddColumn(f, Padded("Total Wells", w).c_str(), KV_REP_FIELD(R, totalWells), KV_COL_INT, 1, 1, 100, 7);
    AddColumn(f, Padded("Exploratory Wells", w).c_str(), KV_REP_FIELD(R, exploratoryWells), KV_COL_INT, 1, 1, 100);
    AddColumn(f, Padded("Development Wells", w).c_str(), KV_REP_FIELD(R, developmentWells), KV_COL_INT, 1, 1, 100);
    AddColumn(f, Padded("Calculated Date", w).c_str(), KV_REP_FIELD(R, calculatedDate), KV_COL_DATE, 2, 0, 100);
    AddColumn(f, Padded("Production Date", w).c_str(), KV_REP_FIELD(R, productionDate), KV_COL_DATE, 2, 1, 100);
    const Count counts[] = {
        {"Drilled Wells", offsetof(R, drilledWells)},
        {"Completed Wells", offsetof(R, completedWells)},
        {"Pending Applications", offsetof(R, pendingApplications)},
        {"Drill Active", offsetof(R, drillActive)},
        {"Drilling Inactive", offsetof(R, drillInactive)},
        {"P&A Bore", offsetof(R, paBore)},
        {"Other Bore", offsetof(R, otherBore)},
        {"Producing Oil", offsetof(R, producingOil)},
        {"OSI Completion", offsetof(R, osiCompletion)},
        {"GSI Completion", offsetof(R, gsiCompletion)},
        {"Injection Completion", offsetof(R, injectionCompletion)},
        {"Capacity Completion", offsetof(R, capacityCompletion)},
        {"Producing Gas", offsetof(R, producingGas)},
    };
    for (const Count& c : counts)
        AddColumn(f, Padded(c.title, w).c_str(), c.offset, static_cast<int>(sizeof(int)), KV_COL_INT, 1, 1, 100);
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbLstat::V_SetSqlStr(std::string dataset, std::string)
{
    BuildSqlStr(" nvl(LEASENUMBER        ,' ')  ,\nnvl(WELLNAME           ,' ')  ,"
                "\nnvl(to_char(SPUDDATE,'mm/dd/yyyy'),' '),\nnvl(to_char(COMPDATE,'mm/dd/yyyy'),' '),"
                "\nnvl(FIRST_WELLNAME     ,' ')  ,\nnvl(to_char(FIRST_SPUDDATE,'mm/dd/yyyy'),' '),"
                "\nnvl(TOTAL_WELLS        ,-1)  ,\nnvl(EXP_WELLS          ,-1)  ,\nnvl(DEV_WELLS          ,-1)  ,"
                "\nnvl(to_char(CAL_DATE,'mm/dd/yyyy'),' '),"
                "\nnvl(to_char(to_date(PROD_DATE,'yyyymm'),'mm/dd/yyyy')  ,' '),nvl(DRILL_WELLS        ,-1)  ,"
                "\nnvl(DIZI_WELLS         ,-1)  ,\nnvl(PENDING_APD        ,-1)  ,\nnvl(DRILL_ACTIVE       ,-1)  ,"
                "\nnvl(DRILL_INACTIVE     ,-1)  ,\nnvl(PA_BORE            ,-1)  ,\nnvl(OTHER_BORE         ,-1)  ,"
                "\nnvl(PROD_OIL           ,-1)  ,\nnvl(OSI_DIZI           ,-1)  ,\nnvl(GSI_DIZI           ,-1)  ,"
                "\nnvl(INJECTION_DIZI     ,-1)  ,\nnvl(CAPACITY_DIZI      ,-1)  ,\nnvl(PROD_GAS           ,-1)  ",
                dataset + "_LESTAT", " ");
    return true;
}

bool CKvRepDbLstat::V_OraSelect(std::string sql)
{
    using R = KvRepLstatRecord;
    std::vector<KvRepField> fields = {
        KV_REP_CELL(R, leaseNumber, 't', 0),  KV_REP_CELL(R, wellName, 't', 1),
        KV_REP_CELL(R, spudDate, 't', 2),     KV_REP_CELL(R, completionDate, 't', 3),
        KV_REP_CELL(R, firstWellName, 't', 4), KV_REP_CELL(R, firstSpudDate, 't', 5),
        KV_REP_CELL(R, totalWells, 'i', 6),   KV_REP_CELL(R, exploratoryWells, 'i', 7),
        KV_REP_CELL(R, developmentWells, 'i', 8), KV_REP_CELL(R, calculatedDate, 't', 9),
        KV_REP_CELL(R, productionDate, 't', 10),
    };
    // the thirteen counts lie one after another from drilledWells on
    for (int i = 0; i < 13; ++i)
        fields.push_back(KvRepField{static_cast<int>(offsetof(R, drilledWells) + i * sizeof(int)),
                                    static_cast<int>(sizeof(int)), 'i', 11 + i});
    m_pDb->Select(sql);
    AddRecords(*m_pDb, sizeof(R), fields, "Getting Lease Statistics Information[%d]", kLeaseOutOfMemory);
    return true;
}
