// Platform reports: platform complexes in an area (and block), or in one of
// a list of blocks.
#include "KvPlatformReportBuilder.h"

#include "KvFirstPick.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "ora_ident.h"

namespace {

const CKvFacilityReportBuilder::Texts PLATFORM_TEXTS = {
    "plt_str", "PF", "plat0", "zvpltstrrep0", "Platform", "Platform@@", "s.COM_ID_NUM",
    "(s.COM_ID_NUM||'-'||s.STRUC_NUM)", "s.COM_ID_NUM||'-'||ltrim(struc_num,' ')", "platform_sum", "platform",
    "p_clause=\" and s.com_id_num||'~^@'||ltrim(struc_num,' ') in (", "'0')", true};

} // namespace

CKvPlatformReportBuilder::CKvPlatformReportBuilder(E_Layer layer)
    : CKvFacilityReportBuilder(layer, PLATFORM_TEXTS)
{
}

void CKvPlatformReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    const std::string table = AreaTable();
    if (table.empty() || !S_IsQuotedAreaText(area))
        return;
    std::string clause = " m.area_abbr = (select distinct c.area_abbr from " + table + " c where stcode in " + area + ") ";
    if (block != "ALL")
        clause += " and m.block_num||m.block_ext = " + kvora::QuoteLiteral(block) + " ";
    if (V_GetSelectedFormat() == KVS_LIST_REPORT)
        RunFacilityList(S_GetDataset(GetLayer(), true, 0, 0), " ", GetTexts().title, clause);
    else
        RunAreaReport(" and " + clause);
}

bool CKvPlatformReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                                  const std::vector<std::string>& blocks)
{
    std::string codes;
    if (!BuildMultiABEString(areas, blocks, codes, true))
        return false;
    const std::string clause = " m.area_abbr||m.block_num||m.block_ext in (" + codes + ") ";
    const std::string format = V_GetSelectedFormat();
    if (format == KVS_LIST_REPORT) {
        RunFacilityList(S_GetDataset(GetLayer(), true, 0, 0), " ", GetTexts().title, clause);
        return true;
    }
    if (format == KVS_DEFAULT_REPORT) {
        RunAreaReport(" and " + clause);
        return true;
    }
    return false;
}

KV_REPORT_BUILDER(L_PLATFORMS, CKvPlatformReportBuilder, L_PLATFORMS);
