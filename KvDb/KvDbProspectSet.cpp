// CKvDbProspectSet: prospects with their outlines.
#include "KvDbProspectSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbProspectItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvPrspQueryBuilder.h"
#include "ora_ident.h"

#include <cstdlib>
#include <memory>

namespace
{

const char* const kReportId = "WR";

} // namespace

unsigned CKvDbProspectSet::V_QueryUSet(std::string key, int post, int uset)
{
    std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_PROSPECT_HDR, dataset);
    if (dataset == "GULF_NEW")
        dataset = "GULF_MEXICO";
    std::string headers, blocks, points, lbi, lbv;
    if (!TableName(owner, dataset, "_PROSPECT_HDR", headers) ||
        !TableName(owner, dataset, "_PROSPECT_BLOCKS", blocks) ||
        !TableName(owner, dataset, "_PROSPECT_BND_PTS", points) || !TableName(owner, dataset, "_LBI", lbi) ||
        !TableName(owner, dataset, "_LBV", lbv))
        return QUERY_DONE;
    const std::string machine = GetComputerID();
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND PRSP.refnum = PTS.refnum AND ((lon BETWEEN " << GetLonMin() << " AND " << GetLonMax()
           << ") AND (lat BETWEEN " << GetLatMin() << " AND " << GetLatMax() << ")) ";
    CKvPrspQueryBuilder builder(m_pSettings, key, machine, kReportId,
                                blocks + " pblk, " + headers + " prsp, " + points + " pts ", "ROWIDTOCHAR(PRSP.ROWID)",
                                owner, true, window.str());
    TempRows tempRows(*this, owner, kReportId);
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        const bool plain = builder.ExecuteQuery(true);
        tempRows.Arm(!plain);
        std::string sql = std::string("SELECT distinct PRSP.refnum, PBLK.areacode, block_number||block_ext,") +
                          " prospect_name, operator_code, field_name, water_depth," +
                          " nvl(to_char(discovery_date,'mm/dd/yyyy'),' '), production_year, projected_prod_year," +
                          " production_type,nvl(to_char(entry_date,'mm/dd/yyyy'),' '), " +
                          "nvl(to_char(revision_date,'mm/dd/yyyy'),' '), last_rev_by, status, operator FROM " +
                          headers + " PRSP, " + blocks + " PBLK";
        if (plain)
            sql += ", " + points + " PTS  WHERE rownum != 0 " + builder.GetStrWhere();
        else // the id set applied the window: the points table, unjoined, only multiplied the rows
            sql += "  WHERE ROWIDTOCHAR(PRSP.ROWID) IN " + TempIdQuery(owner, kReportId);
        m_pDb->Select(sql + " AND (PRSP.refnum = PBLK.refnum) ORDER BY PRSP.refnum");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        for (int i = 0; i < n;) {
            // The rows of one prospect (one per block) follow each other; a
            // prospect is its reference number, so two of one name stay two.
            int k = i;
            while (k + 1 < n && std::string(m_pDb->GetItem(k + 1, 0)) == m_pDb->GetItem(i, 0))
                ++k;
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(k, col)); };
            const int refnum = std::atoi(cell(0).c_str());
            auto item = std::make_unique<CKvDbProspectItem>();
            item->SetAreacode(cell(1));
            item->SetRefNum(refnum);
            item->SetItemID(cell(3) + "-" + cell(0));
            item->SetProspectName(cell(3));
            item->SetFieldName(cell(5));
            item->SetWD(std::atof(cell(6).c_str()));
            item->SetDiscoveryDate(cell(7));
            item->SetProductionYear(cell(8));
            item->SetProjectProdYear(cell(9));
            item->SetProductionType(cell(10));
            item->SetStatus(cell(14));
            item->SetOperatorName(cell(15));
            m_pDbPoints->Select("SELECT  PRSP.REFNUM,  LAT, LON, PTYPE FROM " + headers + " PRSP, " + points +
                                " pts  WHERE PRSP.refnum = pts.refnum AND PRSP.refnum = " + std::to_string(refnum) +
                                " ORDER BY PTNUM");
            if (m_pDbPoints->NumberOfRows() == 0)
                m_pDbPoints->Select(
                    "select  lbv.REFNUM,  LAT, LON, PTYPE FROM " + lbv + " lbv," + lbi +
                    " lbi where lbv.refnum = lbi.refnum and AREACODE = " + kvora::QuoteLiteral(cell(1)) +
                    " and LBNUM||LBEXT = " + kvora::QuoteLiteral(cell(2)) + " ORDER BY PTNUM");
            AddVertices(*item, *m_pDbPoints, 1, PenRule::UI);
            FileItem(post, uset, item.release());
            m_pDbPoints->FreeData();
            if (CheckCancelButton())
                return QUERY_CANCELLED;
            if ((k + 1) % step == 0)
                StepIt();
            i = k + 1;
        }
        FinishProgress(n, extra);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}
