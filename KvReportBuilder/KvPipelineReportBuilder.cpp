// Pipeline reports: segments whose origin or destination lies in an area
// (and block), or in one of a list of blocks.
#include "KvPipelineReportBuilder.h"

#include "KvFirstPick.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

namespace {

const CKvFacilityReportBuilder::Texts PIPELINE_TEXTS = {
    "pipe", "PP", "cpipe0", "zvpiperep0", "Pipelines", "Pipelines@@", "NSEGNUM", "NSEGNUM", "NSEGNUM",
    "pipe_sum", "pipe", "p_clause=\" nsegnum in (", "-1)", false};

} // namespace

CKvPipelineReportBuilder::CKvPipelineReportBuilder(E_Layer layer)
    : CKvFacilityReportBuilder(layer, PIPELINE_TEXTS)
{
}

void CKvPipelineReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    const std::string table = AreaTable();
    if (table.empty() || !S_IsQuotedAreaText(area))
        return;
    const std::string t = table + " c where stcode in " + area;
    const bool all = block == "ALL";
    const std::string abbr = "(select distinct c.area_abbr from " + t + ")";
    if (V_GetSelectedFormat() == KVS_LIST_REPORT) {
        std::string clause = " ((NORIGACOD = " + abbr + " ";
        clause += all ? ") " : " and NORIGBLOCK||NORIGEXT = " + kvora::QuoteLiteral(block) + " ) ";
        clause += "or (NDESTACOD = " + abbr + ") ";
        clause += all ? ") " : " and NDESTBLOCK||NDESTEXT = " + kvora::QuoteLiteral(block) + " ) ";
        RunFacilityList(S_GetDataset(GetLayer(), true, 0, 0), " ", GetTexts().title, clause);
        return;
    }
    std::string clause = "(NORIGACOD in " + abbr + " or NDESTACOD in " + abbr + ") ";
    if (!all) {
        const std::string b = S_QuoteForReport(block);
        clause += "and (NORIGBLOCK||NORIGEXT = " + b + " or NDESTBLOCK||NDESTEXT = " + b + ") ";
    }
    RunAreaReport(clause);
}

bool CKvPipelineReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                                  const std::vector<std::string>& blocks)
{
    std::string codes;
    if (!BuildMultiABEString(areas, blocks, codes, true))
        return false;
    const std::string clause =
        " (NORIGACOD||NORIGBLOCK||NORIGEXT  in  (" + codes + ") or NDESTACOD||NDESTBLOCK||NDESTEXT in (" + codes + ")) ";
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        RunFacilityList(S_GetDataset(GetLayer(), true, 0, 0), " ", GetTexts().title, clause);
        return true;
    }
    if (format == KVS_DEFAULT_REPORT) {
        RunAreaReport(clause);
        return true;
    }
    return false;
}

KV_REPORT_BUILDER(L_PIPELINES, CKvPipelineReportBuilder, L_PIPELINES);
