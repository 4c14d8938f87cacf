// CKvDbAPDSet: the permits to drill of a user set.
#include "KvDbAPDSet.h"

#include "KvDbAPDItem.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvQueryBuilder.h"

#include <cstdlib>
#include <memory>

namespace
{

const char* const kReportId = "WA";

} // namespace

unsigned CKvDbAPDSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_WELL_APD, dataset);
    std::string table;
    if (!TableName(owner, dataset, "_WELL_APD", table))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND (surf_long between " << GetLonMin() << " AND " << GetLonMax() << ")"
           << " AND (surf_lat between " << GetLatMin() << " AND " << GetLatMax() << ")";
    const std::string machine = GetComputerID();
    const auto builder = std::make_unique<CKvQueryBuilder>(m_pSettings, key, machine, kReportId, table + " wapd ",
                                                           "well_id", owner, window.str());
    TempRows tempRows(*this, owner, kReportId);
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        const bool plain = builder->ExecuteQuery(true);
        tempRows.Arm(!plain);
        const std::string select = std::string("SELECT well_id, company_code, to_char(apd_received_date),") +
                                   " to_char(apd_approved_date), well_name_suffix, surf_lat, surf_long, " +
                                   " bott_area, bott_block, bott_bext, well_name, " +
                                   " surf_area, surf_block, surf_bext, bott_lease ";
        m_pDb->Select(select + " FROM " + QuerySource(*builder, plain, table, "well_id", owner, kReportId) +
                      " ORDER BY well_id");
        if (FileRows(post, uset, true, [&](int i) {
                const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
                auto item = std::make_unique<CKvDbAPDItem>();
                item->SetItemID(cell(0));
                item->SetWellID(cell(0));
                item->SetWellName(cell(10));
                item->SetCompanyCode(cell(1));
                item->SetReceivedDate(cell(2));
                item->SetApprovedDate(cell(3));
                item->SetWellNameSuffix(cell(4));
                item->AddPoint(std::atof(m_pDb->GetItem(i, 5)), std::atof(m_pDb->GetItem(i, 6)), true);
                item->SetBottArea(CKvDbUtil::S_GetAreaName(cell(7), true));
                item->SetBottBlock(cell(8));
                item->SetBottExt(cell(9));
                item->SetSurfArea(CKvDbUtil::S_GetAreaName(cell(11), true));
                item->SetSurfBlock(cell(12));
                item->SetSurfExt(cell(13));
                item->SetBottLease(cell(14));
                return item.release();
            }) == QUERY_CANCELLED)
            return QUERY_CANCELLED;
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}
