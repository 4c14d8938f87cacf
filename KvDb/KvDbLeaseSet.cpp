// CKvDbLeaseSet: the main lease query, its status, planning-area and
// lease-number filters, and the no-bid lease blocks.
#include "KvDbLeaseSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbBuff.h"
#include "KvDbConnection_p.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbLeaseItem.h"
#include "KvException.h"
#include "KvLeasesQueryBuilder.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <algorithm>
#include <memory>

namespace
{

const char* const kReportId = "LE";
const char* const kNoBidReportId = "L2";

// The lease header columns, in the order the item's setters take them.
const char* const kLeaseColumns =
    "SELECT refnum, areacode, lbnum, nvl(lbext,' '), nvl(lenum,' '), nvl(snam,' '), opc, bon, nvl(stat,' '), "
    "nvl(miner,' '), acr, bona, leflag, plotflg, nvl(to_char(sdate,'mm/dd/yyyy'),' '), "
    "nvl(to_char(efdate,'mm/dd/yyyy'),' '), nvl(to_char(edate,'mm/dd/yyyy'),' '), "
    "nvl(to_char(tdate,'mm/dd/yyyy'),' '), nvl(to_char(statdat,'mm/dd/yyyy'),' '), nvl(OPN,' '), INITA, "
    "nvl(to_char(REVDATE,'mm/dd/yyyy'),' '), nvl(DIST,' '), nvl(INT,' '), nvl(ORD4,' '), nvl(LPLANA,' '), "
    "nvl(LSOPAC,' '), nvl(LQUALT,' '), LLOWAT, LHIWAT, LMROV, LDROV, nvl(to_char(LFPRODAT,'mm/dd/yyyy'),' '), "
    "LYEARS, LNUMBLK, nvl(LEASTYP,' '), nvl(LAHFLAG,' '), LROYALTY, nvl(LSRCODE,' ') FROM ";

void FillLease(CKvDbLeaseItem& item, CKvDbAbsDataMgr& db, int row)
{
    const auto cell = [&](int col) { return std::string(db.GetItem(row, col)); };
    item.SetRefnum(cell(0));
    item.SetAreacode(cell(1));
    item.SetBlock(cell(2));
    item.SetExtension(cell(3));
    item.SetLeaseNum(cell(4));
    item.SetSaleName(cell(5));
    item.SetOpCode(cell(6));
    item.SetBid(cell(7));
    item.SetStatus(cell(8));
    item.SetMineral(cell(9));
    item.SetAcreage(cell(10));
    item.SetBidPerAcre(cell(11));
    item.SetRegularLease(cell(12));
    item.SetPlotFlag(cell(13));
    item.SetSaleDate(cell(14));
    item.SetEffDate(cell(15));
    item.SetExpDate(cell(16));
    item.SetTermDate(cell(17));
    item.SetStatusDate(cell(18));
    item.SetOperName(cell(19));
    item.SetInitAcre(cell(20));
    item.SetRevisionDate(cell(21));
    item.SetDistrict(cell(22));
    item.SetIntersect(cell(23));
    item.SetOrder4(cell(24));
    item.SetPlanArea(cell(25));
    item.SetSuspenCode(cell(26));
    item.SetQualifyCode(cell(27));
    item.SetLoWater(cell(28));
    item.SetHiWater(cell(29));
    item.SetMeanRange(cell(30));
    item.SetDelayRange(cell(31));
    item.SetFProdDate(cell(32));
    item.SetYears(cell(33));
    item.SetNumBlk(cell(34));
    item.SetType(cell(35));
    item.SetAcreHectaFlag(cell(36));
    item.SetRoyalty(cell(37));
    item.SetSourceCode(cell(38));
}

// "#area#block#ext#" of an "L2" row; false when it has fewer fields.
bool SplitNoBid(const std::string& refnum, std::string& area, std::string& block, std::string& ext)
{
    const std::size_t a = refnum.find('#');
    const std::size_t b = a == std::string::npos ? a : refnum.find('#', a + 1);
    const std::size_t c = b == std::string::npos ? b : refnum.find('#', b + 1);
    if (c == std::string::npos)
        return false;
    const std::size_t d = refnum.find('#', c + 1);
    area = refnum.substr(a + 1, b - a - 1);
    block = refnum.substr(b + 1, c - b - 1);
    ext = refnum.substr(c + 1, d == std::string::npos ? std::string::npos : d - c - 1);
    return true;
}

} // namespace

CKvDbLeaseSet::CKvDbLeaseSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                             CKvSettings* settings, CKvSettings* blockSettings)
    : CKvDb(store, progress, bounds, map, settings), m_pBlockSettings(blockSettings),
      m_pDbBounds(std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE))
{
    m_pDbBounds->Connect();
}

CKvDbLeaseSet::CKvDbLeaseSet() = default;

CKvDbLeaseSet::~CKvDbLeaseSet()
{
    for (auto* db : {m_pDbBounds.get(), m_pDbLessee.get(), m_pDbAssignment.get()}) {
        if (!db)
            continue;
        db->FreeData();
        if (db->IsConnected())
            db->Disconnect();
    }
}

unsigned CKvDbLeaseSet::V_QueryUSet(std::string key, int post, int uset)
{
    m_strPost = "Post#" + std::to_string(post);
    return GetSomeLeases(key, post, uset);
}

bool CKvDbLeaseSet::ReadBool(const std::string& key, bool fallback) const
{
    if (m_pSettings)
        m_pSettings->GetBoolean(key, fallback);
    return fallback;
}

unsigned CKvDbLeaseSet::GetSomeLeases(const std::string& key, int post, int uset)
{
    if (!m_pDbBounds)
        return QUERY_DONE;
    const double latMax = GetLatMax(), lonMax = GetLonMax(), latMin = GetLatMin(), lonMin = GetLonMin();
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_LEH, dataset);
    std::string leases, lines, blocks, vertices;
    if (!TableName(owner, dataset, "_LEH", leases) || !TableName(owner, dataset, "_LEL", lines) ||
        !TableName(owner, dataset, "_LBI", blocks) || !TableName(owner, dataset, "_LBV", vertices))
        return QUERY_DONE;

    m_bDataBuff = false;
    if (m_pGlobalSettings) {
        m_bDataBuff = true;
        m_pGlobalSettings->GetBoolean(CKvDbInfo::GetUsername() + "\\DATABUFF_ON", m_bDataBuff);
    }
    CKvDbOwnConnection check;
    check->Select(" SELECT OBJECT_NAME, nvl(to_char(CREATED,'mm/dd/yyyy'),' ') FROM ALL_OBJECTS WHERE OBJECT_NAME = " +
                  kvora::QuoteLiteral(dataset + "_LBV") + " ");
    const bool blockTable = check->NumberOfRows() > 0;
    std::unique_ptr<CKvDbBuff> cache;
    if (m_bDataBuff) {
        cache = std::make_unique<CKvDbBuff>();
        cache->SetDataset(dataset);
        if (blockTable)
            cache->SetTableDate(check->GetItem(0, 1));
    }

    // Six decimals for the outline clause; the window clause of the open
    // blocks keeps the stream's default.
    const std::string machine = GetComputerID(); // per session: the "L2" and "LE" rows are this program's
    std::ostringstream outline;
    SetStreamPrecision(outline);
    outline << " \nAND ( "
            << " refnum IN  (SELECT refnum FROM " << lines << "  WHERE lat BETWEEN " << latMin << " AND " << latMax
            << " AND lon BETWEEN " << lonMin << " AND " << lonMax << ") "
            << " ";
    if (blockTable)
        outline << " \nOR   (areacode, lbnum, nvl(lbext,' ')) IN  (SELECT areacode, lbnum, nvl(lbext,' ') FROM "
                << blocks << " a, " << vertices << " b \n WHERE lat BETWEEN " << latMin << " AND " << latMax
                << " AND lon BETWEEN " << lonMin << " AND " << lonMax << " AND a.refnum = b.refnum) "
                << " ";
    outline << ")\n ";
    // The open blocks of the status NBL are written under their own report id.
    TempRows leaseRows(*this, owner, kReportId), noBidRows(*this, owner, kNoBidReportId);
    noBidRows.Arm(NBLUsed(key));
    bool plain = true;
    const std::string sql = BuildLeaseQry(outline.str(), machine, kReportId, owner, dataset, key, m_strPost, latMax,
                                          lonMax, latMin, lonMin, false, true, plain);
    leaseRows.Arm(!plain);

    int steps = 0;
    try {
        const bool lessees = LesseesUsed(m_strPost);
        CKvLog::Output("Begin 2nd Query", KVLOG_SQL, true);
        m_pDb->Select(sql);
        CKvLog::Output("Finish 2nd Query", KVLOG_SQL, true);
        StepIt();
        const int n = m_pDb->NumberOfRows();
        SetStatus(("Retrieving " + std::to_string(n) + " Records").c_str(), KVLOG_SYSTEM);
        int step = 1;
        bool extra = false;
        ProgressPlan(n, step, extra);
        for (int i = 0; i < n; ++i) {
            auto item = std::make_unique<CKvDbLeaseItem>();
            FillLease(*item, *m_pDb, i);
            item->SetItemID(item->GetLeaseNum());
            item->SetPlotFlag(item->GetPlotFlag() || LeasePresent(item->GetLeaseNum()) ? "Y" : "N");
            if (item->GetPlotFlag()) {
                if (!lessees || !GetLesseeData(owner, dataset, post, uset, item, true)) {
                    GetBounds(owner, dataset, item.get(), cache.get());
                    FileItem(post, uset, item.release());
                }
                if (CheckCancelButton())
                    return QUERY_CANCELLED;
            }
            CountStep(i, step, steps);
        }
        PadSteps(extra, 5, steps);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    m_pDb->FreeData();
    if (NBLUsed(key) && AddNoBidLeases(key, post, uset, owner, dataset, cache.get(), steps) == QUERY_CANCELLED)
        return QUERY_CANCELLED;
    m_pDb->FreeData();
    return QUERY_DONE;
}

std::string CKvDbLeaseSet::BuildLeaseQry(const std::string& outline, const std::string& machine,
                                         const std::string& reportId, const std::string& owner,
                                         const std::string& dataset, const std::string& key,
                                         const std::string& postPart, double latMax, double lonMax, double latMin,
                                         double lonMin, bool stateLeases, bool federalLeases, bool& plain)
{
    std::ostringstream window;
    window << " WHERE lat BETWEEN " << latMin << " AND " << latMax << " AND lon BETWEEN " << lonMin << " AND " << lonMax
           << " ";
    federalLeases = ReadBool(postPart + "\\FEDERAL_LEASES", federalLeases);
    stateLeases = ReadBool(postPart + "\\STATE_LEASES", stateLeases);
    PopulateOCSNumVector(key);

    const std::string leases = owner + "." + dataset + "_LEH";
    CKvLeasesQueryBuilder builder(m_pSettings, key, machine, reportId, leases, "LENUM", owner, outline,
                                  m_pBlockSettings);
    builder.SetBoundaryStr(window.str());
    CKvLog::Output("Begin 1st Query", KVLOG_SQL, true);
    plain = builder.ExecuteQuery(true);
    CKvLog::Output("Finish 1st Query", KVLOG_SQL, true);

    std::string sql = kLeaseColumns;
    if (plain)
        sql += builder.GetStrTable() + " where rownum != 0 " + builder.GetStrWhere();
    else
        sql += leases + "  WHERE rownum != 0  AND lenum IN (SELECT refnum FROM " + owner +
               ".tam2000_rpt_refnums WHERE report_id = " + kvora::QuoteLiteral(reportId) +
               " AND machine_id = " + kvora::QuoteLiteral(machine) + ")";
    if (federalLeases && !stateLeases)
        sql += " AND lplana IN ('W','C','E') ";
    else if (stateLeases && !federalLeases)
        sql += " AND NVL(lplana,' ') NOT IN ('W','C','E') ";
    if (!NBLUsed(key))
        sql += " AND stat != 'NBL'";
    if (!NoInfoLeaseUsed(key))
        sql += " AND stat != 'NO INFO'";
    if (!IsAllLeases() && !DeferredLeaseUsed(key))
        sql += " AND stat != 'DEFERRED'";
    return sql;
}

unsigned CKvDbLeaseSet::AddNoBidLeases(const std::string& key, int post, int uset, const std::string& owner,
                                       const std::string& dataset, CKvDbBuff* cache, int& steps)
{
    bool federal = true;
    if (m_pSettings && !m_pSettings->GetBoolean(m_strPost + "\\FEDERAL_LEASES", federal)) {
        federal = true;
        m_pSettings->SetBoolean(m_strPost + "\\FEDERAL_LEASES", true);
    }
    const bool wanted = ReadBool(key + "\\LEASE_STATUS\\SELECT", true);
    try {
        if (federal && wanted) {
            m_pDb->Select("SELECT refnum FROM " + owner +
                          ".tam2000_rpt_refnums WHERE report_id = " + kvora::QuoteLiteral(kNoBidReportId) +
                          " AND machine_id = " + kvora::QuoteLiteral(GetComputerID()));
            for (int i = 0, n = m_pDb->NumberOfRows(); i < n; ++i) {
                std::string area, block, ext;
                if (!SplitNoBid(m_pDb->GetItem(i, 0), area, block, ext))
                    continue;
                const std::string lease = "#" + area + "#" + block + "#" + (ext == " " ? "_#" : ext + "#");
                auto item = std::make_unique<CKvDbLeaseItem>();
                item->SetRefnum(lease);
                item->SetAreacode(area);
                item->SetBlock(block);
                item->SetExtension(ext);
                item->SetLeaseNum(lease);
                item->SetFullNBL(true);
                item->SetStatus("NBL");
                item->SetRegularLease("0");
                item->SetPlotFlag("Y");
                item->SetItemID(lease);
                GetBounds(owner, dataset, item.get(), cache);
                FileItem(post, uset, item.release());
                if (CheckCancelButton())
                    return QUERY_CANCELLED;
            }
        }
        PadSteps(false, 10, steps);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}

void CKvDbLeaseSet::PopulateOCSNumVector(const std::string& key)
{
    if (!m_pSettings || !m_pSettings->GetVecString(key + "\\OCS_NUMBER", m_vecOCSNum))
        m_vecOCSNum.clear();
}

bool CKvDbLeaseSet::LeasePresent(const std::string& leaseNum) const
{
    for (const std::string& entry : m_vecOCSNum) {
        if (entry == leaseNum)
            return true;
        const std::size_t star = entry.find('*');
        if (star == std::string::npos)
            continue;
        const std::string prefix = entry.substr(0, star), suffix = entry.substr(star + 1);
        if (!prefix.empty() && suffix.empty() && leaseNum.compare(0, prefix.size(), prefix) == 0)
            return true;
        if (prefix.empty() && !suffix.empty() && leaseNum.size() >= suffix.size() &&
            leaseNum.compare(leaseNum.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    }
    return false;
}

bool CKvDbLeaseSet::StatusUsed(const std::string& key, const char* code) const
{
    if (!ReadBool(key + "\\LEASE_STATUS\\ON_OFF", false))
        return false;
    std::vector<std::string> statuses;
    if (m_pSettings)
        m_pSettings->GetVecString(key + "\\LEASE_STATUS", statuses);
    return std::find(statuses.begin(), statuses.end(), code) != statuses.end();
}

bool CKvDbLeaseSet::NBLUsed(const std::string& key) const
{
    return StatusUsed(key, "NBL");
}

bool CKvDbLeaseSet::NoInfoLeaseUsed(const std::string& key) const
{
    return StatusUsed(key, "NO INFO");
}

bool CKvDbLeaseSet::DeferredLeaseUsed(const std::string& key) const
{
    return StatusUsed(key, "DEFERRED");
}

bool CKvDbLeaseSet::IsAllLeases() const
{
    return ReadBool(m_strPost + "\\ALL_QUALIFIERS", false);
}
