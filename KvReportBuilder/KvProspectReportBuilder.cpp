// Prospect reports: prospects by pick on their texts, id list, the row ids
// of a query, and by the blocks they cover.
#include "KvProspectReportBuilder.h"

#include "KvDisplayItem.h"
#include "KvDispPickedItem.h"
#include "KvFirstPick.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

#include <algorithm>

namespace {

const char* const REPORT_ID = "WR";

bool IsProspectText(KVCulture culture)
{
    static const KVCulture texts[] = {C_CULT_PROSPECT_TEXT_CULT,          C_CULT_PROSPECT_NAME_CULT,
                                      C_CULT_PROSPECT_DISC_DATE_CULT,     C_CULT_PROSPECT_PROD_YEAR_CULT,
                                      C_CULT_PROSPECT_PROJ_PROD_YEAR_CULT, C_CULT_PROSPECT_PROD_TYPE_CULT,
                                      C_CULT_PROSPECT_STATUS_CULT,        C_CULT_PROSPECT_OPERATOR_CULT};
    return std::find(std::begin(texts), std::end(texts), culture) != std::end(texts);
}

} // namespace

CKvProspectReportBuilder::CKvProspectReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

void CKvProspectReportBuilder::RunProspectList(const std::string& column, const std::string& clause)
{
    V_RunListReport("prospects", S_GetDataset(L_PROSPECTS, true, 0, 0), column, REPORT_ID, "prospect0", "zvfprsprep0",
                    "Prospects", nullptr, clause);
}

void CKvProspectReportBuilder::RunProspectAreaReport(const std::string& clause)
{
    V_RunOracleReport("prospects_sum",
                      "p_dataset=" + S_GetDataset(GetLayer(), true, 0, 0) + " p_clause=" + clause,
                      REPORT_ID, true, "", false, true, false);
}

void CKvProspectReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    RunProspectList(" prsp.prospect_name||'-'||prsp.refnum ", clause);
}

bool CKvProspectReportBuilder::V_RunReport(std::string clause)
{
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        RunProspectList(clause.empty() ? " rowidtochar(prsp.rowid) " : "", clause);
        return true;
    }
    if (format == KVS_DEFAULT_REPORT)
        return RunOracleReport(clause, "prospects_sum", "prospects", "PROSPECT_NAME", REPORT_ID);
    return false;
}

void CKvProspectReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    const CKvDisplayItem* item = kvrpt::FirstPickedItem(items);
    if (!item || !IsProspectText(items.front()->GetCulture()))
        return;
    const std::string id = item->GetID();
    const std::size_t dash = id.find('-');
    const std::string name = dash == std::string::npos ? std::string() : id.substr(0, dash);
    // The formatted report wraps its value in "PROSPECT_NAME IN (...)": it
    // gets the quoted name alone, the list report the whole condition.
    if (V_GetSelectedFormat() == KVS_DEFAULT_REPORT)
        V_RunReport(S_QuoteForReport(name));
    else
        V_RunReport("PROSPECT_NAME IN (" + kvora::QuoteLiteral(name) + ")");
}

void CKvProspectReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    const std::string ds = S_GetDataset(L_PROSPECTS, true, 0, 0);
    if (!kvora::IsPlainIdentifier(ds, true) || !S_IsQuotedAreaText(area))
        return;
    const bool all = block == "ALL";
    if (V_GetSelectedFormat() == KVS_LIST_REPORT) {
        std::string where = " areacode in " + area + " ";
        if (!all)
            where += " and block_number||block_ext = " + kvora::QuoteLiteral(block) + " ";
        RunProspectList(" ", "prsp.REFNUM in (select pblk.REFNUM FROM " + ds + "_prospect_blocks pblk where " + where + ")");
        return;
    }
    // the area text as it stands: it carries its own quotes
    std::string clause = " h.refnum in (select b.refnum from " + ds + "_prospect_blocks b where (AREACODE IN " + area + " ";
    clause += all ? "))" : "AND (block_number||block_ext) IN " + S_QuoteForReport(block) + "))";
    RunProspectAreaReport(clause);
}

bool CKvProspectReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                                  const std::vector<std::string>& blocks)
{
    const std::string ds = S_GetDataset(L_PROSPECTS, true, 0, 0);
    if (!kvora::IsPlainIdentifier(ds, true))
        return false;
    std::string codes;
    if (!BuildMultiABEString(areas, blocks, codes, false))
        return false;
    const std::string abe = " areacode||block_number||block_ext in (" + codes + ") ";
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        RunProspectList(" ", "(prsp.REFNUM in (select pblk.REFNUM FROM " + ds + "_prospect_blocks pblk where " + abe + "))");
        return true;
    }
    if (format == KVS_DEFAULT_REPORT) {
        RunProspectAreaReport(" h.refnum in (select b.refnum from " + ds + "_prospect_blocks b where " + abe + ")");
        return true;
    }
    return false;
}

KV_REPORT_BUILDER(L_PROSPECTS, CKvProspectReportBuilder, L_PROSPECTS);
