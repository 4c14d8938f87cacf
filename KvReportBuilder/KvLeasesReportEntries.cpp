// The lease builder's entries for picked items, id lists, areas and blocks,
// and the navigation keys of a report window.
#include "KvLeasesReportBuilder.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvLeasesReportBuilder_p.h"
#include "KvLog.h"
#include "KvNavKey.h"
#include "ora_ident.h"


using namespace kvleaserpt;

namespace {

const char* const kKind = "lease";
const char* const kKey = "lease0";
const char* const kKey2 = "zvleaserep0";

// The lease number of a picked item's id: the part before a "-" that is
// not its first character.
std::string LeaseNumberOf(const std::string& id)
{
    const std::size_t dash = id.find('-');
    if (dash == std::string::npos || dash == 0)
        return id;
    return id.substr(0, dash);
}

void LogRefused(const std::string& what)
{
    CKvLog::Output("Lease report not run: " + what, 101);
}

} // namespace

void CKvLeasesReportBuilder::RunLeaseList(const std::string& dataset, const std::string& column,
                                          const std::string& title, const std::string& clause)
{
    V_RunListReport(kKind, dataset, column, REPORT_ID, kKey, kKey2, title, nullptr, clause);
}

void CKvLeasesReportBuilder::RunAreaFormatted(const std::string& report, const std::string& params)
{
    V_RunOracleReport(report, params, REPORT_ID, true, "", false, true, false);
}

void CKvLeasesReportBuilder::V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked)
{
    // nothing picked: nothing to report
    if (picked.empty() || !picked.front() || !picked.front()->GetPickedItem())
        return;
    const CKvDispPickedItem& item = *picked.front();
    const std::string id = item.GetPickedItem()->GetID();
    if (item.GetCulture() == C_CULT_LB_TEXT) {
        const std::size_t hash = id.find('#');
        std::string block;
        const std::string area = hash == std::string::npos ? id : id.substr(0, hash);
        if (hash != std::string::npos)
            for (char c : id.substr(hash))
                if (c != '#' && c != ' ')
                    block += c;
        // the area goes on in the quoted form the area entry takes
        V_RunReportForArea(S_QuoteForReport(area), block);
        return;
    }
    const std::string lease = LeaseNumberOf(id);
    const std::string format = V_GetSelectedFormat();
    if (format == "List Report") {
        std::string dataset;
        GetLeaseDataset(true, item.GetPost(), item.GetUSet(), dataset);
        RunLeaseList(dataset, "lenum", "Leases@@", " in (" + kvora::QuoteLiteral(lease) + ")");
    } else if (format == "Default Report" || format == "PDF Report") {
        const std::string ds = S_GetDataset(L_LEASES, true, item.GetPost(), item.GetUSet());
        RunAreaFormatted("lease", "p_dataset=" + ds + " p_lpro_db=" + ds + " p_clause=\" and (nvl(LENUM, ' ') = " +
                                      S_QuoteForReport(lease) + ") ");
    }
}

void CKvLeasesReportBuilder::V_RunReportForIDs(std::vector<std::string>& ids, std::string)
{
    if (V_GetSelectedFormat() != "List Report")
        return;
    // an empty list would read every lease through an empty in-list
    if (ids.empty())
        return;
    std::string clause;
    BuildMultiIDQry(ids, clause, REPORT_ID);
    std::string dataset;
    GetLeaseDataset(true, 0, 0, dataset);
    RunLeaseList(dataset, "lenum", "Leases", clause);
}

void CKvLeasesReportBuilder::V_RunReportForArea(const std::string& area, const std::string& block)
{
    std::vector<std::string> codes;
    if (!S_ParseAreaCodes(area, codes)) {
        LogRefused("the area \"" + area + "\" is not a list of area codes");
        return;
    }
    const bool allBlocks = block == "ALL";
    const std::string format = V_GetSelectedFormat();
    const std::string d = Dataset(L_LEASES);
    const std::string d52 = Dataset(L_LEASE_PRODUCTION);
    // "ALL" in the formatted reports asks for the area only, as the list
    // report does, instead of comparing the block with the text "ALL".
    const std::string blockCondition = allBlocks ? std::string() : " and lbnum||lbext = " + S_QuoteForReport(block);
    if (format == "List Report") {
        std::string clause = " stcode in " + AreaInList(codes) + " ";
        if (!allBlocks)
            clause += " and lbnum||lbext = " + kvora::QuoteLiteral(block) + " ";
        std::string dataset;
        GetLeaseDataset(true, 0, 0, dataset);
        RunLeaseList(dataset, " ", "Leases", clause);
    } else if (format == "Default Report" || format == "PDF Report") {
        // an area of several codes is compared with "in (...)" instead of "= '...'"
        RunAreaFormatted("lease", "p_dataset=" + d + " p_lpro_db=" + d52 + " p_clause=\" and plotflg='Y' and " +
                                      AreaCondition("stcode", codes) + blockCondition);
    } else if (const int flag = SummaryFlag(format, true)) {
        std::string params = "p_ldes_tbl=" + Dataset(L_LEASE_LR) + "_ldes p_flag=" + std::to_string(flag) +
                             " p_dataset=" + d + " p_leo_tbl=" + Dataset(L_LESSEES) + "_leo p_lpro_db=" + d52 +
                             " p_machineID=" + S_GetComputerID() + " p_rpt_refnum_tbl=" + S_GetOwner() +
                             ".tam2000_rpt_refnums p_clause=\" and " + AreaCondition("h.areacode", codes) +
                             blockCondition;
        if (flag != 2)
            params += " and plotflg='Y'";
        RunAreaFormatted("leh_info", params);
    }
}

bool CKvLeasesReportBuilder::V_RunReportForArea(const std::vector<std::string>& areas,
                                                const std::vector<std::string>& blocks)
{
    std::string pairs;
    if (!BuildMultiABEString(areas, blocks, pairs, false))
        return false;
    const std::string format = V_GetSelectedFormat();
    if (format == "List Report") {
        std::string dataset;
        GetLeaseDataset(true, 0, 0, dataset);
        RunLeaseList(dataset, " ", "Leases", " stcode||lbnum||lbext in (" + pairs + ") ");
        return true;
    }
    const std::string d = Dataset(L_LEASES);
    const std::string d52 = Dataset(L_LEASE_PRODUCTION);
    if (format == "Default Report") {
        RunAreaFormatted("lease", "p_dataset=" + d + " p_lpro_db=" + d52 +
                                      " p_clause=\" and plotflg='Y' and stcode||lbnum||lbext in (" + pairs +
                                      ") ");
        return true;
    }
    if (const int flag = SummaryFlag(format, true)) {
        std::string params = "p_ldes_tbl=" + Dataset(L_LEASE_LR) + "_ldes p_flag=" + std::to_string(flag) +
                             " p_dataset=" + d + " p_leo_tbl=" + Dataset(L_LESSEES) + "_leo p_lpro_db=" + d52 +
                             " p_machineID=" + S_GetComputerID() + " p_rpt_refnum_tbl=" + S_GetOwner() +
                             ".tam2000_rpt_refnums p_clause=\" and h.areacode||lbnum||lbext in (" + pairs +
                             ") ";
        if (flag != 2)
            params += " and plotflg='Y'";
        RunAreaFormatted("leh_info", params);
        return true;
    }
    return false;
}

std::string CKvLeasesReportBuilder::V_RunReportForList(std::vector<CKvNavKey>& keys, std::string)
{
    // no keys: no report (the first key names the dataset)
    if (keys.empty())
        return std::string();
    const std::string keyDataset = keys.front().GetDataset();
    const std::string ds = keyDataset.empty() ? Dataset(L_LEASES) : S_QualifiedDataset(keyDataset);
    std::string params = AppendKeyIds(keys, "p_dataset=" + ds + "&p_lpro_db=" + Dataset(L_LEASE_PRODUCTION) +
                                                "&p_clause=\" and lenum in (",
                                      true);
    params += "'0')";
    return V_RunOracleReport("lease", params, REPORT_ID, true, "", false, false, false);
}
