// Plan reports: plans by pick, id list, the ids of a query, and by the
// surface and bottom-hole blocks of their blocks table.
#include "KvPlansReportBuilder.h"

#include "KvDbDatasetSet.h"
#include "KvDisplayItem.h"
#include "KvDispPickedItem.h"
#include "KvFirstPick.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

namespace {

const char* const REPORT_ID = "WP";
const char* const PLAN_COLUMN = " (plan_control_code || plan_control_number) ";

} // namespace

CKvPlansReportBuilder::CKvPlansReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

std::string CKvPlansReportBuilder::FourfoldDataset()
{
    const std::string p = S_GetDataset(L_PLANS, true, 0, 0);
    return p + ";" + p + ";" + p + ";" + p;
}

void CKvPlansReportBuilder::RunPlanList(const std::string& dataset, const std::string& column,
                                        const std::string& clause)
{
    V_RunListReport("plan", dataset, column, REPORT_ID, "plan0", "zvfplanrep0", "Plans", nullptr, clause);
}

void CKvPlansReportBuilder::RunPlanReport(const std::string& clause)
{
    V_RunOracleReport("plans_sum",
                      "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " p_clause=" + clause,
                      REPORT_ID, true, "", false, true, false);
}

bool CKvPlansReportBuilder::V_RunReport(std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return false;
    RunPlanList(FourfoldDataset(), PLAN_COLUMN, "");
    return true;
}

void CKvPlansReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    RunPlanList(FourfoldDataset(), " (plan_control_code||plan_control_number) ", clause);
}

void CKvPlansReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    const CKvDisplayItem* item = kvrpt::FirstPickedItem(items);
    if (!item)
        return;
    const std::string dataset = S_GetDataset(L_PLANS, true, items.front()->GetPost(), items.front()->GetUSet());
    RunPlanList(dataset, PLAN_COLUMN, " in (" + kvora::QuoteLiteral(item->GetID()) + ")");
}

void CKvPlansReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    const std::string p = S_GetDataset(L_PLANS, true, 0, 0);
    const std::string areas = S_GetOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset() + "_CONNAM2";
    if (!kvora::IsPlainIdentifier(p, true) || !kvora::IsPlainIdentifier(areas, true) || !S_IsQuotedAreaText(area))
        return;
    const bool all = block == "ALL";
    if (V_GetSelectedFormat() == KVS_LIST_REPORT) {
        const std::string b = kvora::QuoteLiteral(block);
        std::string clause = " plan_control_code||plan_control_number in (select plan_control_code||plan_control_number from " +
                             p + "_plans_blocks b ," + areas + " c1, " + areas +
                             " c2 where c1.stcode = surf_area_code and c2.stcode = bott_area_code and " + " c1.stcode in " +
                             area + " and c2.stcode in " + area + " ";
        if (!all)
            clause += " and (surf_block||surf_block_ext = " + b + " or bott_block||bott_block_ext = " + b + ") ";
        clause += ")";
        RunPlanList(FourfoldDataset(), " ", clause);
        return;
    }
    // The area text is compared as it stands and the block with its
    // extension, quoted; "ALL" leaves the area condition only.
    const std::string b = S_QuoteForReport(block);
    const std::string bott = all ? "(bott_area_code in " + area + ")"
                                 : "(bott_area_code in " + area + " and bott_block||bott_block_ext = " + b + ")";
    const std::string surf = all ? "(surf_area_code in " + area + ")"
                                 : "(surf_area_code in " + area + " and surf_block||surf_block_ext = " + b + ")";
    RunPlanReport("and (H.PLAN_CONTROL_CODE || H.PLAN_CONTROL_NUMBER) in (select (plan_control_code||plan_control_number) from " +
                  p + "_plans_blocks" + " where " + bott + " or " + surf + ")");
}

bool CKvPlansReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                               const std::vector<std::string>& blocks)
{
    const std::string p = S_GetDataset(L_PLANS, true, 0, 0);
    if (!kvora::IsPlainIdentifier(p, true))
        return false;
    std::string codes;
    if (!BuildMultiABEString(areas, blocks, codes, false))
        return false;
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        RunPlanList(FourfoldDataset(), " ",
                    " plan_control_code||plan_control_number in (select plan_control_code||plan_control_number from " + p +
                        "_plans_blocks b where surf_area_code||surf_block||surf_block_ext in (" + codes +
                        ") or bott_area_code||bott_block||bott_block_ext in ( " + codes + " ))");
        return true;
    }
    if (format == KVS_DEFAULT_REPORT) {
        RunPlanReport("and  (h.plan_control_code||h.plan_control_number) in (select (blk.plan_control_code||blk.plan_control_number) from " +
                      p + "_plans_blocks blk where ((surf_area_code||surf_block||surf_block_ext) in (" + codes +
                      ") or (bott_area_code||bott_block||bott_block_ext) in (" + codes + ")))");
        return true;
    }
    return false;
}

KV_REPORT_BUILDER(L_PLANS, CKvPlansReportBuilder, L_PLANS);
