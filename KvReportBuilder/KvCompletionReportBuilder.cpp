// The completion builder: list reports ("wcmp2") of the completions of one
// area and block or of a list of blocks; its format is kept in the
// completion part of the Wells settings.
#include "KvCompletionReportBuilder.h"

#include "KvDbDatasetSet.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettings.h"
#include "ora_ident.h"

KV_REPORT_BUILDER(L_WELL_COMPLETIONS, CKvCompletionReportBuilder, L_WELL_COMPLETIONS)

namespace {

const char* const KIND = "wcmp2";
const char* const REPORT_ID = "WC";
const char* const WINDOW = "wcmp0";
const char* const REPORT_KEY = "zvwcmp2rep0";
const char* const CAPTION = "Well Completions@@";
const char* const LIST_REPORT = "List Report";
const char* const FORMAT_KEY = "Post#1\\MUL_WELLCOMP\\RPT_FORMAT";

} // namespace

CKvCompletionReportBuilder::CKvCompletionReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvCompletionReportBuilder::~CKvCompletionReportBuilder() = default;

std::string CKvCompletionReportBuilder::V_GetSelectedFormat() const
{
    std::string format = LIST_REPORT;
    if (const CKvSettings* settings = GetSettings())
        settings->GetString(FORMAT_KEY, format);
    return format;
}

void CKvCompletionReportBuilder::V_SetSelectedFormat(const std::string& format)
{
    if (CKvSettings* settings = GetSettings())
        settings->SetString(FORMAT_KEY, format);
}

bool CKvCompletionReportBuilder::V_RunReport(std::string)
{
    return false;
}

void CKvCompletionReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    if (V_GetSelectedFormat() != LIST_REPORT || !S_IsQuotedAreaText(area))
        return;
    const std::string areas = S_QualifiedDataset(CKvDbDatasetSet::S_GetGlobalDataset()) + "_CONNAM2";
    // the completion tables hold area abbreviations: those of the codes
    const std::string abbreviation =
        "(select area_abbr from " + areas + " where " + "stcode" + " in " + area + " and rownum = 1)";
    std::string clause = "(surf_area = " + abbreviation + " or bott_area = " + abbreviation + ")";
    if (block != "ALL") {
        const std::string quoted = kvora::QuoteLiteral(block);
        clause += " and (surf_block||surf_bext = " + quoted + " or bott_block||bott_bext = " + quoted + ") ";
    }
    V_RunListReport(KIND, S_GetDataset(L_WELL_COMPLETIONS, true, 0, -1), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION,
                    nullptr, clause);
}

bool CKvCompletionReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                                    const std::vector<std::string>& blocks)
{
    if (V_GetSelectedFormat() != LIST_REPORT)
        return true;
    std::string abe;
    if (!BuildMultiABEString(areas, blocks, abe, true))
        return false;
    const std::string clause = " (surf_area||surf_block||surf_bext in (" + abe +
                               ") or bott_area||bott_block||bott_bext in (" + abe + ")) ";
    V_RunListReport(KIND, S_GetDataset(L_WELL_COMPLETIONS, true, 0, -1), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION,
                    nullptr, clause);
    return true;
}
