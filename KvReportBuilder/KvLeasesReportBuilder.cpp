// The lease report builder: its options and the query-based entry, which
// runs the report of the selected format for the leases of a search.
#include "KvLeasesReportBuilder.h"

#include "KvLeasesReportBuilder_p.h"
#include "KvReportBuilderRegistry.h"
#include "kvmsgbox.h"

const char* const CKvLeasesReportBuilder::REPORT_ID = "LE";
const char* const CKvLeasesReportBuilder::DEFAULT_OPTIONS = "11111111M";

namespace kvleaserpt {

std::string Dataset(E_Layer layer, bool ownerQualified)
{
    return CKvGenericReportBuilder::S_GetDataset(layer, ownerQualified, 0, 0);
}

std::string AreaInList(const std::vector<std::string>& codes)
{
    std::string list = "(";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i)
            list += ", ";
        list += CKvGenericReportBuilder::S_QuoteForReport(codes[i]);
    }
    return list + ")";
}

std::string AreaCondition(const std::string& column, const std::vector<std::string>& codes)
{
    if (codes.size() == 1)
        return column + " = " + CKvGenericReportBuilder::S_QuoteForReport(codes.front());
    return column + " in " + AreaInList(codes);
}

int SummaryFlag(const std::string& format, bool withHistoric)
{
    static const struct
    {
        const char* format;
        int flag;
    } summaries[] = {
        {"Leh Info Report", 1},
        {"Leh Historic Report", 2},
        {"Lessee Summary Report", 3},
        {"Op Right Summary Report", 4},
        {"Des Operator Summary Report", 5},
        {"Lease Remark Summary Report", 6},
        {"Lease Stat Summary Report", 7},
        {"Lease Prod Summary Report", 8},
        {"Lease Prod Graph Summary Report", 9},
    };
    for (const auto& s : summaries)
        if (format == s.format)
            return s.flag == 2 && !withHistoric ? 0 : s.flag;
    return 0;
}

void Message(const std::string& text)
{
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

} // namespace kvleaserpt

using namespace kvleaserpt;

KV_REPORT_BUILDER(L_LEASE_BLOCKS, CKvLeasesReportBuilder, L_LEASES);
KV_REPORT_BUILDER(L_LEASES, CKvLeasesReportBuilder, L_LEASES);

namespace {

// The list reports of the query-based entry.
struct LeaseListFormat
{
    const char* format;
    const char* kind;
    const char* column;
    const char* key;
    const char* key2;
    const char* title;
    bool leaseDatasets; // the lease dataset list, else the Leases dataset
    bool options;       // the Leases settings go to the window
};

const LeaseListFormat kListFormats[] = {
    {"List Report", "lease", "lenum", "lease0", "zvleaserep0", "Leases^^", true, false},
    {"Lease Ownership Report", "cownership", "lenum", "cownership0", "zvcownership0", "Lease Ownership", false, true},
    {"Net Production Report", "cprd", "leh.lenum", "cproduction0", "zvcproduction0", "Lease Net Production", false,
     true},
    {"Gross Production Report", "lprd", "p.lenum", "cproduction0", "zvlprdrep0", "Lease Gross Production", false,
     false},
    {"Open Block Report", "openblock", "lenum", "lopenblock0", "zvfopenblock0", "Open Block", false, false},
};

const std::size_t kSizeLimit = 2200;

} // namespace

CKvLeasesReportBuilder::CKvLeasesReportBuilder(E_Layer layer)
    : CKvGenericReportBuilder(layer)
{
    SetConfString(DEFAULT_OPTIONS);
}

CKvLeasesReportBuilder::~CKvLeasesReportBuilder() = default;

bool CKvLeasesReportBuilder::V_RunReport(std::string selection)
{
    const std::string format = V_GetSelectedFormat();
    if (format == "Color Fill Lease Map")
        return false;
    const std::string clause = selection.empty() ? std::string() : " in (select lenum FROM " + selection + ")";
    if (RunListFormat(format, clause))
        return true;
    return RunFormattedFormat(format, selection);
}

bool CKvLeasesReportBuilder::RunListFormat(const std::string& format, const std::string& clause)
{
    for (const LeaseListFormat& f : kListFormats) {
        if (format != f.format)
            continue;
        std::string dataset;
        if (f.leaseDatasets)
            GetLeaseDataset(true, 0, 0, dataset);
        else
            dataset = Dataset(L_LEASES);
        V_RunListReport(f.kind, dataset, f.column, REPORT_ID, f.key, f.key2, f.title,
                        f.options ? GetSettings() : nullptr, clause);
        return true;
    }
    return false;
}

bool CKvLeasesReportBuilder::RunFormattedFormat(const std::string& format, const std::string& selection)
{
    const std::string d = Dataset(L_LEASES);
    const std::string d50 = Dataset(L_LESSEES);
    const std::string d51 = Dataset(L_LEASE_LR);
    const std::string d52 = Dataset(L_LEASE_PRODUCTION);
    const std::string owner = S_GetOwner();
    const std::string machine = S_GetComputerID();
    const std::string refTable = "p_rpt_refnum_tbl=" + owner + ".tam2000_rpt_refnums ";
    // The clean-up keeps doubled apostrophes, so the selection goes on as
    // given in every format and reaches the server unchanged.
    const std::string& s = selection;
    const bool empty = selection.empty();

    std::string report;
    std::string params;
    bool complete = true;
    bool sizeCheck = false;
    // With the ids in the temporary id table an in-list gets the table's
    // subquery, instead of an empty "in ()" that selects nothing.
    auto inList = [&](const std::string& head) {
        if (empty) {
            params += head;
            complete = false;
        } else {
            params += head + " (" + s + ")";
        }
    };
    auto subquery = [&]() {
        if (empty) {
            complete = false;
        } else {
            params += " (select lenum from " + s + ")\"";
            sizeCheck = true;
        }
    };
    const std::string defaultParams = "p_dataset=" + d + " p_lpro_db=" + d + " p_clause=\" and lenum in ";

    if (format == "Default Report" || format == "PDF Report") {
        report = "lease";
        params = defaultParams;
        subquery();
    } else if (format == "Lease Header Report") {
        report = "leh_info";
        params = "p_machineID=" + machine + " " + refTable + defaultParams;
        subquery();
    } else if (format == "Full Lease Report") {
        report = "leh_ful";
        params = "p_dbname=" + d + " p_dbleh=" + d + " p_dbopr=" + d + " p_dbbid=" + d + " p_dbleo=" + d +
                 " p_full=" + GetConfString() + " p_clause1=\"";
        subquery();
    } else if (format == "Lessee Report") {
        report = "les_info";
        params = "p_dbname=" + d50 + " p_ldes_tbl=" + d51 + "_ldes p_leo_tbl=" + d50 + "_leo ";
        inList("p_clause=" + d50 + "_leo.ocsnum in");
    } else if (format == "Operating Right Report" || format == "Designated Operator Report") {
        report = format == "Operating Right Report" ? "leh_oprt" : "leh_des";
        params = "p_ds=" + d + " p_leh_tbl=" + d + "_leh ";
        inList("p_wclause=\" lenum in");
    } else if (format == "Lease Statistics") {
        report = "lestat";
        params = "p_table=" + d + "_lestat p_clause=" + s;
    } else if (format == "Lease Remarks") {
        report = "leremark";
        params = "p_table=" + d + "_lerem p_clause=" + s;
    } else if (format == "Lease Production Report" || format == "Lease Production Graph Report") {
        report = format == "Lease Production Report" ? "les_lpro" : "les_glpr";
        params = "paramform=yes p_ds=" + d52 + " p_leh_hdr_ds=" + Dataset(L_LEASES, false) + " p_clause=lenum=" + s;
    } else if (const int flag = SummaryFlag(format, false)) {
        report = "leh_info";
        params = "p_ldes_tbl=" + d51 + "_ldes p_flag=" + std::to_string(flag) + " p_dataset=" + d + " p_leo_tbl=" +
                 d50 + "_leo p_lpro_db=" + d52 + " p_machineID=" + machine + " " + refTable;
        inList("p_clause=\" and lenum in");
    } else {
        return false;
    }
    if (sizeCheck && params.size() >= kSizeLimit)
        Message("Size exceeded the limit\nContact Korvane");
    V_RunOracleReport(report, params, REPORT_ID, complete, "", false, true, false);
    return true;
}
