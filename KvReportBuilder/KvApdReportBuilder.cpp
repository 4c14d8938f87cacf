// The permit builder: list reports of permits ("wapd") and the server's
// permit summary "apd_sum".
#include "KvApdReportBuilder.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvReportBuilderRegistry.h"
#include "ora_ident.h"

KV_REPORT_BUILDER(L_APDS, CKvApdReportBuilder, L_APDS)

namespace {

const char* const KIND = "wapd";
const char* const REPORT_ID = "WA";
const char* const WINDOW = "apd0";
const char* const REPORT_KEY = "zvfwapdrep0";
const char* const CAPTION = "Apds";
const char* const SUMMARY = "apd_sum";
const char* const LIST_REPORT = "List Report";

} // namespace

CKvApdReportBuilder::CKvApdReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvApdReportBuilder::~CKvApdReportBuilder() = default;

bool CKvApdReportBuilder::V_RunReport(std::string)
{
    if (V_GetSelectedFormat() != LIST_REPORT)
        return false;
    V_RunListReport(KIND, S_GetDataset(L_APDS, true, 0, 0), " rowidtochar(a.rowid) ", REPORT_ID, WINDOW, REPORT_KEY,
                    CAPTION, nullptr, "");
    return true;
}

void CKvApdReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    if (!S_IsQuotedAreaText(area))
        return;
    const bool allBlocks = block == "ALL";
    const std::string quotedBlock = kvora::QuoteLiteral(block);
    if (V_GetSelectedFormat() == LIST_REPORT) {
        std::string clause = " c1.stcode in " + area + " and c2.stcode in " + area;
        if (!allBlocks)
            clause += " and (surf_block||surf_bext = " + quotedBlock + " or bott_block||bott_bext = " + quotedBlock +
                      ") ";
        V_RunListReport(KIND, S_GetDataset(L_APDS, true, 0, 0), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr,
                        clause);
        return;
    }
    // "ALL" tests the areas only: compared as a block it would match nothing;
    // the area text goes in as written, as the clean-up keeps its quotes
    std::string clause;
    if (allBlocks)
        clause = "((bott_area = " + area + ") or (surf_area = " + area + "))";
    else
        clause = "((bott_area = " + area + " and bott_block||bott_bext = " + quotedBlock + ") or (surf_area = " + area +
                 " and surf_block||surf_bext = " + quotedBlock + "))";
    const std::string params =
        "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + "p_clause=" + clause;
    V_RunOracleReport(SUMMARY, params, REPORT_ID, true, "", false, true, false);
}

bool CKvApdReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                             const std::vector<std::string>& blocks)
{
    std::string abe;
    if (!BuildMultiABEString(areas, blocks, abe, false))
        return false;
    const std::string clause = " (surf_area||surf_block||surf_bext in (" + abe +
                               ") or bott_area||bott_block||bott_bext in (" + abe + "))";
    const std::string format = V_GetSelectedFormat();
    if (format == LIST_REPORT) {
        V_RunListReport(KIND, S_GetDataset(L_APDS, true, 0, 0), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr,
                        clause);
        return true;
    }
    if (format == "Default Report") {
        const std::string params =
            "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + "p_clause=" + clause;
        V_RunOracleReport(SUMMARY, params, REPORT_ID, true, "", false, true, false);
        return true;
    }
    return false;
}

void CKvApdReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked)
{
    if (V_GetSelectedFormat() != LIST_REPORT || picked.empty() || !picked.front() || !picked.front()->GetPickedItem())
        return;
    const CKvDispPickedItem& item = *picked.front();
    V_RunListReport(KIND, S_GetDataset(L_APDS, true, item.GetPost(), item.GetUSet()), "well_id ", REPORT_ID, WINDOW,
                    REPORT_KEY, CAPTION, nullptr, " in (" + kvora::QuoteLiteral(item.GetPickedItem()->GetID()) + ")");
}

void CKvApdReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    // an empty list would give the clause " in () ", which no database runs
    if (V_GetSelectedFormat() != LIST_REPORT || ids.empty())
        return;
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    V_RunListReport(KIND, S_GetDataset(L_APDS, true, 0, 0), " well_id ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION,
                    nullptr, clause);
}
