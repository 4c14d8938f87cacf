// The lease dataset list of the list report "lease", and the production
// graph that the report windows run for a lease row.
#include "KvLeasesReportBuilder.h"

void CKvLeasesReportBuilder::GetLeaseDataset(bool ownerQualified, int post, int uset, std::string& out)
{
    const std::string owner = S_GetOwner();
    const std::string leases = S_GetDataset(L_LEASES, ownerQualified, post, uset);
    const std::string mms = ownerQualified ? owner + ".MMS" : std::string("MMS");
    const std::string gulf = owner + ".GULF_MEXICO";
    const std::string wells = S_GetDataset(L_WELLS, ownerQualified, 0, -1);
    const std::string units = S_GetDataset(L_UNITS, ownerQualified, 0, 0);
    const std::string prospects = S_GetDataset(L_PROSPECTS, ownerQualified, 0, 0);
    out.clear();
    for (int i = 0; i < 6; ++i)
        out += leases + ";";
    out += mms + ";" + gulf + ";" + gulf + ";" + leases + ";" + wells + ";" + units + ";" + prospects + ";" + leases;
}

extern "C" __attribute__((visibility("default"))) void OpenLeaseProdGraphReport(std::string params)
{
    CKvLeasesReportBuilder builder(L_LEASES);
    builder.V_RunOracleReport("les_glpr", params, CKvLeasesReportBuilder::REPORT_ID, true, "", true, true, false);
}
