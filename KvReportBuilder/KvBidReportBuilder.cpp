// The bid builder: the list report "bid" and the server's bid reports over
// the dataset's _BHI and _BHV tables.
#include "KvBidReportBuilder.h"

#include "KvReportBuilderRegistry.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

KV_REPORT_BUILDER(L_BIDS, CKvBidReportBuilder, L_BIDS)

namespace {

const char* const KIND = "bid";
const char* const REPORT_ID = "BI";
const char* const WINDOW = "bid0";
const char* const REPORT_KEY = "zvbidrep0";
const char* const CAPTION = "Bids";
const char* const AREA_SUMMARY = "bid_sum";
const char* const LIST_REPORT = "List Report";
// Longest parameter text that passes without a warning.
const std::size_t PARAMS_WARN = 2199;

} // namespace

CKvBidReportBuilder::CKvBidReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
}

CKvBidReportBuilder::~CKvBidReportBuilder() = default;

bool CKvBidReportBuilder::V_RunReport(std::string from)
{
    const std::string format = V_GetSelectedFormat();
    const std::string bids = S_GetDataset(L_BIDS, true, 0, 0);
    if (format == LIST_REPORT) {
        const std::string clause = from.empty() ? std::string() : " in (select lenum FROM " + from + ")";
        V_RunListReport(KIND, bids, " lenum ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr, clause);
        return true;
    }
    const std::string dataset = S_GetDataset(GetLayer(), true, 0, 0);
    std::string report, params;
    if (format == "Default Report") {
        report = "newbh";
        params = "p_ds=" + S_GetDataset(GetLayer(), false, 0, 0) + " " + "p_bhitbl=" + bids + "_BHI " +
                 "p_bhvtbl=" + bids + "_BHV " + "p_connam=" + S_GetOwner() + "." + "GULF_MEXICO" + "_CONNAM " +
                 "p_clause=" + "\"" + " lenum in ";
    } else if (format == "High Bidder") {
        report = "hbidder";
        params = "p_maintitle=\"High Bidder\" p_dbname=" + dataset + " " + "p_clause=" + "\"" +
                 " groupno=1 and lenum in ";
    } else if (format == "Lost Bids") {
        report = "hbidder";
        params = "p_maintitle=\"Lost Bidder\" p_dbname=" + dataset + " " + "p_clause=" + "\"" +
                 " groupno>1 and lenum in ";
    } else if (format == "Sale Summary" || format == "Top Bidders") {
        report = format == "Sale Summary" ? "sum" : "top";
        params = "p_dbname=" + dataset + " " + "p_clause=" + "\"" + " lenum in ";
    } else {
        return false;
    }
    if (!from.empty()) {
        // the clean-up keeps doubled quotes, so the text goes as written
        params += " (select lenum from " + from + ")" + "\"";
        if (params.size() > PARAMS_WARN)
            KvShowMessage("Size exceeded the limit\nContact Korvane", "", KV_MB_OK);
    }
    V_RunOracleReport(report, params, REPORT_ID, !from.empty(), "", false, true, false);
    return true;
}

void CKvBidReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    if (!S_IsQuotedAreaText(area))
        return;
    const bool allBlocks = block == "ALL";
    if (V_GetSelectedFormat() == LIST_REPORT) {
        std::string clause = " ((" + S_GetDataset(L_BIDS, true, 0, 0) + "_BHI" + ".AREACODE = " + area + ") ";
        if (!allBlocks)
            clause += " and LBNUM||LBEXT = " + kvora::QuoteLiteral(block);
        clause += " ) ";
        V_RunListReport(KIND, S_GetDataset(L_BIDS, true, 0, 0), " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr,
                        clause);
        return;
    }
    // the area text goes in as written, as the clean-up keeps its quotes
    std::string clause = "AREACODE IN " + area;
    if (!allBlocks)
        clause += " and LBNUM||LBEXT IN (" + kvora::QuoteLiteral(block) + ") ";
    const std::string params =
        "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + "p_clause=" + clause;
    V_RunOracleReport(AREA_SUMMARY, params, REPORT_ID, true, "", false, true, false);
}

bool CKvBidReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                             const std::vector<std::string>& blocks)
{
    const std::string bids = S_GetDataset(L_BIDS, true, 0, 0);
    std::string abe;
    if (!BuildMultiABEString(areas, blocks, abe, false))
        return false;
    const std::string clause = " (" + bids + "_BHI" + ".AREACODE||LBNUM||LBEXT in (" + abe + ")) ";
    if (V_GetSelectedFormat() == LIST_REPORT)
        V_RunListReport(KIND, bids, " ", REPORT_ID, WINDOW, REPORT_KEY, CAPTION, nullptr, clause);
    else
        V_RunOracleReport(AREA_SUMMARY,
                          "p_dbname=" + S_GetDataset(GetLayer(), true, 0, 0) + " " + "p_clause=" +
                              clause,
                          REPORT_ID, true, "", false, true, false);
    return true;
}
