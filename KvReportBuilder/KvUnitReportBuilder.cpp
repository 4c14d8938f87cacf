// Unit reports: units by name pick, id list, navigation keys, and by the
// leases of an area (and block) or of a list of blocks.
#include "KvUnitReportBuilder.h"

#include "KvDisplayItem.h"
#include "KvDispPickedItem.h"
#include "KvFirstPick.h"
#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

namespace {

const char* const REPORT_ID = "UN";

} // namespace

CKvUnitReportBuilder::CKvUnitReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

void CKvUnitReportBuilder::RunUnitList(const std::string& column, const std::string& clause)
{
    V_RunListReport("unit", S_GetDataset(L_UNITS, true, 0, 0), column, REPORT_ID, "unit0", "zvunitrep0", "Unit", nullptr,
                    clause);
}

void CKvUnitReportBuilder::RunUnitAreaReport(const std::string& clause)
{
    V_RunOracleReport("unit_sum",
                      "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " p_clause=" + clause,
                      REPORT_ID, true, "", false, true, false);
}

std::string CKvUnitReportBuilder::UnitsOfLeases(const std::string& unitDataset, const std::string& leases)
{
    return " unit_number in (select unit_number from " + unitDataset + "_unit_hdr uhd, " + unitDataset +
           "_unit_lease ule  where uhd.refnum = ule.refnum and ule.lease_number in " + leases + " )";
}

bool CKvUnitReportBuilder::V_RunReport(std::string clause)
{
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        RunUnitList("", clause);
        return true;
    }
    if (format == KVS_DEFAULT_REPORT)
        return RunOracleReport(clause, "unit_sum", "unit", "UNIT_NAME", REPORT_ID);
    return false;
}

void CKvUnitReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    if (V_GetSelectedFormat() != KVS_LIST_REPORT)
        return;
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    RunUnitList("unit_name", clause);
}

void CKvUnitReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& items)
{
    const CKvDisplayItem* item = kvrpt::FirstPickedItem(items);
    if (!item)
        return;
    const KVCulture culture = items.front()->GetCulture();
    if (culture != C_CULT_UNIT_NUMBER_TEXT && culture != C_CULT_UNIT_NAME_TEXT)
        return;
    // The formatted report wraps its value in "UNIT_NAME IN (...)": it gets
    // the quoted name alone, the list report the whole condition.
    if (V_GetSelectedFormat() == KVS_DEFAULT_REPORT)
        V_RunReport(S_QuoteForReport(item->GetID()));
    else
        V_RunReport("UNIT_NAME IN (" + kvora::QuoteLiteral(item->GetID()) + ")");
}

std::string CKvUnitReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    if (keys.empty())
        return std::string();
    const std::string text =
        AppendKeyIds(keys, "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + "&p_clause=h.refnum IN (", true) + "0)";
    return V_RunOracleReport("unit", text, REPORT_ID, true, "", false, false, false);
}

void CKvUnitReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    const std::string u = S_GetDataset(L_UNITS, true, 0, 0);
    if (!kvora::IsPlainIdentifier(u, true) || !S_IsQuotedAreaText(area))
        return;
    const bool all = block == "ALL";
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        // "in": the area text may list several codes
        std::string leases = " (select lenum from " + u + "_leh leh  where leh.areacode in " + area;
        if (!all)
            leases += " and leh.LBNUM||leh.LBEXT = " + kvora::QuoteLiteral(block);
        leases += ") ";
        RunUnitList(" ", UnitsOfLeases(u, leases));
    } else if (format == KVS_DEFAULT_REPORT) {
        // the area text as it stands: it carries its own quotes
        std::string clause = "AREACODE IN " + area;
        if (!all)
            clause += " and LBNUM||LBEXT IN (" + S_QuoteForReport(block) + ") ";
        RunUnitAreaReport(clause);
    }
}

bool CKvUnitReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                              const std::vector<std::string>& blocks)
{
    const std::string u = S_GetDataset(L_UNITS, true, 0, 0);
    const std::string l = S_GetDataset(L_LEASES, true, 0, 0);
    if (!kvora::IsPlainIdentifier(u, true) || !kvora::IsPlainIdentifier(l, true))
        return false;
    std::string codes;
    if (!BuildMultiABEString(areas, blocks, codes, false))
        return false;
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        const std::string leases =
            " (select lenum from " + l + "_leh leh  where leh.areacode||leh.LBNUM||leh.LBEXT in (" + codes + ")) ";
        RunUnitList(" ", UnitsOfLeases(u, leases));
        return true;
    }
    if (format == KVS_DEFAULT_REPORT) {
        RunUnitAreaReport("AREACODE||LBNUM||LBEXT IN (" + codes + ") ");
        return true;
    }
    return false;
}

KV_REPORT_BUILDER(L_UNITS, CKvUnitReportBuilder, L_UNITS);
