// CKvDbPlanSet: plans on their bottom blocks, with their sites.
#include "KvDbPlanSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbPlanItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvPlansQueryBuilder.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cstdlib>
#include <memory>

namespace
{

const char* const kReportId = "WP";
const char* const kPlanJoin =
    "AND (phdr.PLAN_CONTROL_CODE||phdr.PLAN_CONTROL_NUMBER) = (pblocks.PLAN_CONTROL_CODE||pblocks.PLAN_CONTROL_NUMBER)";

} // namespace

unsigned CKvDbPlanSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_PLANS_HDR, dataset);
    std::string headers, blocks, sites, lbi, lbv;
    if (!TableName(owner, dataset, "_PLANS_HDR", headers) || !TableName(owner, dataset, "_PLANS_BLOCKS", blocks) ||
        !TableName(owner, dataset, "_PLANS_SITES", sites) || !TableName(owner, dataset, "_LBI", lbi) ||
        !TableName(owner, dataset, "_LBV", lbv))
        return QUERY_DONE;
    const std::string machine = GetComputerID();
    const std::string tables = headers + " phdr, " + blocks + " pblocks";
    bool windowed = true;
    if (m_pSettings)
        m_pSettings->GetBoolean(key + "\\QUERY_FILTER", windowed);

    std::unique_ptr<CKvPlansQueryBuilder> builder;
    TempRows tempRows(*this, owner, kReportId);
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        std::string filter;
        if (windowed) {
            std::ostringstream areas;
            SetStreamPrecision(areas);
            areas << " SELECT distinct areacode FROM " << lbi << " lbi, " << lbv << " lbv WHERE (lon BETWEEN "
                  << GetLonMin() << " AND " << GetLonMax() << ") AND (lat BETWEEN " << GetLatMin() << " AND "
                  << GetLatMax() << ") AND (lbi.refnum = lbv.refnum)";
            m_pDb->Select(areas.str());
            StepIt();
            const int count = m_pDb->NumberOfRows();
            if (count > 0) {
                // The codes are text: compared as quoted literals.
                filter = " AND pblocks.bott_area_code IN (";
                for (int a = 0; a < count; ++a)
                    filter += (a ? "," : "") + kvora::QuoteLiteral(m_pDb->GetItem(a, 0));
                filter += ")";
            }
            filter += kPlanJoin;
            m_pDb->FreeData();
            if (count == 0)
                return QUERY_DONE;
        } else {
            StepIt();
            filter = std::string(" ") + kPlanJoin;
        }
        builder = std::make_unique<CKvPlansQueryBuilder>(m_pSettings, key, machine, kReportId, tables,
                                                         "distinct (phdr.PLAN_CONTROL_CODE||phdr.PLAN_CONTROL_NUMBER)",
                                                         owner, filter);
        // Without the window the builder drops its extra clause, and with it
        // the join of headers and blocks: the join is kept as a criterion.
        if (!windowed)
            builder->AppendWhereClause(filter);
        const bool plain = builder->ExecuteQuery(true);
        tempRows.Arm(!plain);
        const std::string select =
            std::string("SELECT distinct ") +
            "nvl(phdr.PLAN_CONTROL_CODE\t\t,' '),                nvl(phdr.PLAN_TYPE_CODE, ' '),                "
            "nvl(OPERATOR_CODE          , -1),                nvl(to_char(RECEIVED_DATE\t,'mm/dd/yyyy'),' '),"
            " pblocks.surf_lease_number, pblocks.bott_lease_number, "
            " pblocks.bott_area_code, pblocks.bott_block, nvl(pblocks.bott_block_ext, ' '), "
            " nvl(phdr.PLAN_CONTROL_NUMBER, -1) FROM " +
            tables;
        // One row per plan block of every area that reaches the window, so the
        // log's record count is rows, not the plans or sites on the map.
        m_pDb->Select(plain ? select + " where (rownum != 0) " + builder->GetStrWhere()
                            : select + " WHERE (phdr.PLAN_CONTROL_CODE||phdr.PLAN_CONTROL_NUMBER) IN " +
                                  TempIdQuery(owner, kReportId) + filter);
        if (FileRows(post, uset, true, [&](int i) {
                const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
                auto item = std::make_unique<CKvDbPlanItem>();
                item->SetPlanCode(cell(0));
                item->SetPlanType(cell(1));
                item->SetOperator(cell(2));
                item->SetReceivedDate(cell(3));
                item->SetSurfLease(cell(4));
                item->SetBottLease(cell(5));
                item->SetBottArea(cell(6));
                item->SetBottBlock(cell(7));
                item->SetBottExt(cell(8));
                item->SetItemID(cell(0) + cell(9));
                item->SetPlanCtrlNum(cell(9));
                m_pDbPoints->Select(
                    "select LAT, LON, PTYPE FROM " + lbi + " lbi, " + lbv +
                    " lbv where lbi.REFNUM = lbv.REFNUM  and (lbi.AREACODE = " + kvora::QuoteLiteral(cell(6)) +
                    ") and (lbi.LBNUM = " + SqlNumber(cell(7)) +
                    ") and (nvl(lbi.LBEXT, ' ') = " + kvora::QuoteLiteral(cell(8)) + ") ORDER BY PTNUM");
                AddVertices(*item, *m_pDbPoints, 0, PenRule::UI);
                m_pDbPoints->FreeData();
                m_pDbPoints->Select(" SELECT plan_site_name, plan_site_type, "
                                    "nvl(to_char(SITE_CANCEL_DATE\t,'mm/dd/yyyy'),' '), surf_lat, surf_long  FROM " +
                                    sites + "  WHERE (plan_control_code = " + kvora::QuoteLiteral(cell(0)) +
                                    ")  AND (plan_control_number = " + SqlNumber(cell(9)) + ")");
                for (int s = 0, count = m_pDbPoints->NumberOfRows(); s < count; ++s) {
                    item->AddSitePts(std::atof(m_pDbPoints->GetItem(s, 3)), std::atof(m_pDbPoints->GetItem(s, 4)));
                    item->AddSiteName(m_pDbPoints->GetItem(s, 0));
                    item->AddSiteType(m_pDbPoints->GetItem(s, 1));
                    item->AddSiteCancelDate(m_pDbPoints->GetItem(s, 2));
                }
                m_pDbPoints->FreeData();
                return item.release();
            }) == QUERY_CANCELLED)
            return QUERY_CANCELLED;
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}
