// CKvWapdQueryBuilder: permits by the area or block of their surface or
// bottom location, by their surface or bottom lease, and by the name of
// their company.
#include "KvWapdQueryBuilder.h"

CKvWapdQueryBuilder::CKvWapdQueryBuilder(CKvSettings* settings, std::string keyPrefix, std::string machineId,
                                         std::string reportId, std::string tableExpr, std::string idColumn,
                                         std::string owner)
    : CKvQueryBuilder(settings, std::move(keyPrefix), std::move(machineId), std::move(reportId),
                      std::move(tableExpr), std::move(idColumn), std::move(owner), std::string())
{
}

CKvWapdQueryBuilder::~CKvWapdQueryBuilder() = default;

void CKvWapdQueryBuilder::V_DoAreaQuery(const std::string& field)
{
    const bool include = ReadBool(field + "\\SELECT", true);
    std::string permits;
    if (!DatasetTable("_well_apd", permits)) {
        RejectCriterion(include);
        return;
    }
    IdSetPtr surface = AreaQuery(field, " rowidtochar(rowid) ", permits, "surf_area", "surf_block", "surf_bext");
    IdSetPtr bottom = AreaQuery(field, " rowidtochar(rowid) ", permits, "bott_area", "bott_block", "bott_bext");
    auto both = std::make_unique<IdSet>();
    SetUnion(*surface, *bottom, *both);
    MergeSets(std::move(both), include);
}

void CKvWapdQueryBuilder::V_BuildListQuery(const std::string& field)
{
    if (IsSpecialstrMoniker(field, "LEASE"))
        SelectFromLease(field);
    else if (IsSpecialstrMoniker(field, "COMPANY_NAME"))
        SelectFromOperators(field);
    else
        CKvQueryBuilder::V_BuildListQuery(field);
}

void CKvWapdQueryBuilder::SelectFromLease(const std::string& field)
{
    const bool include = ReadBool(field + "\\SELECT", true);
    const std::vector<std::string> leases = ReadList(field);
    std::string permits;
    if (!DatasetTable("_well_apd", permits)) {
        RejectCriterion(include);
        return;
    }
    IdSetPtr surface = DoLongListQuerySubSpecial("select rowidtochar(rowid) from " + permits + " where surf_lease in ",
                                                 leases, include, false);
    IdSetPtr bottom = DoLongListQuerySubSpecial("select rowidtochar(rowid) from " + permits + " where bott_lease in ",
                                                leases, include, false);
    auto both = std::make_unique<IdSet>();
    SetUnion(*surface, *bottom, *both);
    MergeSets(std::move(both), include);
}

void CKvWapdQueryBuilder::SelectFromOperators(const std::string& field)
{
    const bool include = ReadBool(field + "\\SELECT", true);
    std::string permits, operators;
    if (!DatasetTable("_well_apd", permits) || !DatasetTable("_operators", operators)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select rowidtochar(" + permits + ".rowid) from " + permits + ", " + operators +
                           " where (company_code = code and operator in ",
                       ReadList(field), include, true);
}
