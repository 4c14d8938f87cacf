// The field builder: the list report "field" over eleven datasets and the
// server's field summary "field_sum" and single-field report "field".
#include "KvFieldReportBuilder.h"

#include "KvDbDatasetSet.h"
#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvNavKey.h"
#include "KvReportBuilderRegistry.h"
#include "ora_ident.h"

KV_REPORT_BUILDER(L_FIELDS, CKvFieldReportBuilder, L_FIELDS)
KV_REPORT_BUILDER(L_FIELD_BLOCKS, CKvFieldReportBuilder, L_FIELDS)

namespace {

const char* const KIND = "field";
const char* const REPORT_ID = "FF";
const char* const WINDOW = "field0";
const char* const REPORT_KEY = "zvfieldrep0";
const char* const CAPTION = "Fields";
const char* const ID_COLUMN = "field_name";
const char* const SUMMARY = "field_sum";
const char* const AREA_REPORT_ID = "WA";
const char* const LIST_REPORT = "List Report";

// Which of the list report's datasets the request reads.
enum class FieldRequest { Ids, Area, Item };

// The datasets of fields (twice), sands, reservoirs, plays, pools, leases,
// lessees, lease production, wells and completions, joined by ";".
std::string FieldDatasets(FieldRequest request, int post = 0, int uset = 0)
{
    const bool ids = request == FieldRequest::Ids;
    const int fieldPost = request == FieldRequest::Item ? post : 0;
    const int fieldUset = request == FieldRequest::Item ? uset : 0;
    const int wellUsets = ids ? 0 : -1;
    using B = CKvGenericReportBuilder;
    const std::string fields = B::S_GetDataset(L_FIELDS, true, fieldPost, fieldUset);
    return fields + ";" + fields + ";" + B::S_GetDataset(L_SANDS, true, 0, 0) + ";" +
           B::S_GetDataset(L_RESERVOIRS, true, 0, 0) + ";" + B::S_GetDataset(L_PLAYS, true, 0, 0) + ";" +
           B::S_GetDataset(L_POOLS, true, 0, 0) + ";" + B::S_GetDataset(L_LEASES, true, 0, 0) + ";" +
           B::S_GetDataset(ids ? L_LESSEES : L_LEASES, true, 0, 0) + ";" +
           B::S_GetDataset(ids ? L_LEASE_PRODUCTION : L_LEASES, true, 0, 0) + ";" +
           B::S_GetDataset(L_WELLS, true, 0, wellUsets) + ";" +
           B::S_GetDataset(L_WELL_COMPLETIONS, true, 0, wellUsets);
}

} // namespace

CKvFieldReportBuilder::CKvFieldReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvFieldReportBuilder::~CKvFieldReportBuilder() = default;

std::string CKvFieldReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    std::string params = "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + "&" + "p_clause=" + "h.FIELD_NAME IN (";
    params = AppendKeyIds(keys, params, true) + "'0')";
    return V_RunOracleReport(SUMMARY, params, REPORT_ID, true, "", false, false, false);
}

void CKvFieldReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    // an empty list would give the clause " in () ", which no database runs
    if (V_GetSelectedFormat() != LIST_REPORT || ids.empty())
        return;
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    V_RunListReport(KIND, FieldDatasets(FieldRequest::Ids), ID_COLUMN, REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr,
                    clause);
}

bool CKvFieldReportBuilder::V_RunReport(std::string text)
{
    const std::string format = V_GetSelectedFormat();
    if (format == LIST_REPORT) {
        const std::string clause = text.empty() ? std::string() : " in (select field_name FROM " + text + ")";
        V_RunListReport(KIND, FieldDatasets(FieldRequest::Ids), ID_COLUMN, REPORT_ID, WINDOW, REPORT_KEY, CAPTION,
                        nullptr, clause);
        return true;
    }
    if (format == "Default Report")
        return RunOracleReport(text, SUMMARY, "field", "h.FIELD_NAME", REPORT_ID);
    return false;
}

void CKvFieldReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked)
{
    if (V_GetSelectedFormat() != LIST_REPORT || picked.empty() || !picked.front() || !picked.front()->GetPickedItem())
        return;
    const CKvDispPickedItem& item = *picked.front();
    // A drawn field's id is its name with "_<refnum>" appended; the report selects by the name.
    std::string id = item.GetPickedItem()->GetID();
    const std::size_t underscore = id.rfind('_');
    if (underscore != std::string::npos && underscore + 1 < id.size() &&
        id.find_first_not_of("0123456789", underscore + 1) == std::string::npos)
        id.erase(underscore);
    V_RunListReport(KIND, FieldDatasets(FieldRequest::Item, item.GetPost(), item.GetUSet()), ID_COLUMN, REPORT_ID,
                    WINDOW, REPORT_KEY, std::string(CAPTION) + "@@", nullptr, " in (" + kvora::QuoteLiteral(id) + ")");
}

void CKvFieldReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    if (!S_IsQuotedAreaText(area))
        return;
    const std::string areas = S_QualifiedDataset(CKvDbDatasetSet::S_GetGlobalDataset()) + "_CONNAM2";
    const std::string fieldBlocks = S_GetDataset(L_FIELDS, true, 0, 0) + "_field_blocks";
    const bool allBlocks = block == "ALL";
    const std::string quotedBlock = kvora::QuoteLiteral(block);
    if (V_GetSelectedFormat() == LIST_REPORT) {
        std::string clause = " field_name in (select field_name from " + fieldBlocks + " b ," + areas +
                             " c where stcode = b.areacode and " + " c.stcode in " + area + " ";
        if (!allBlocks)
            clause += " and block||block_ext = " + quotedBlock + " ";
        clause += ")";
        V_RunListReport(KIND, FieldDatasets(FieldRequest::Area), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr,
                        clause);
        return;
    }
    // "ALL" tests the area only: compared as a block it would match nothing;
    // the area text goes in as written, as the clean-up keeps its quotes
    std::string clause = "h.field_name in (select field_name from " + fieldBlocks + " where (areacode = " + area;
    if (!allBlocks)
        clause += " and block||block_ext = " + quotedBlock;
    clause += "))";
    const std::string params =
        "p_dataset=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + "p_clause=" + clause;
    V_RunOracleReport(SUMMARY, params, AREA_REPORT_ID, true, "", false, true, false);
}

bool CKvFieldReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                               const std::vector<std::string>& blocks)
{
    std::string abe;
    if (!BuildMultiABEString(areas, blocks, abe, false))
        return false;
    const std::string fieldBlocks = S_GetDataset(L_FIELDS, true, 0, 0) + "_field_blocks";
    const std::string format = V_GetSelectedFormat();
    if (format == LIST_REPORT) {
        const std::string clause =
            " field_name in (select field_name from " + fieldBlocks + " where areacode||block||block_ext in (" + abe + "))";
        V_RunListReport(KIND, FieldDatasets(FieldRequest::Area), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr,
                        clause);
        return true;
    }
    if (format == "Default Report") {
        const std::string clause = "h.field_name in (select field_name from " + fieldBlocks +
                                   " where areacode ||block||block_ext in (" + abe + "))";
        const std::string params =
            "p_dataset=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + "p_clause=" + clause;
        V_RunOracleReport(SUMMARY, params, AREA_REPORT_ID, true, "", false, true, false);
        return true;
    }
    return false;
}
