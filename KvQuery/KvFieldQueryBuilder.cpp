// The field and lease-block builders: criteria that look through other
// tables than the one the layer queries.  Fields are found through their
// blocks (owner.dataset_field_blocks) and, for operators, partners and
// leases, through the lease tables; lease blocks through the block index.
#include "KvFieldQueryBuilder.h"
#include "KvLeaseBlockQueryBuilder.h"

CKvFieldQueryBuilder::CKvFieldQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                           std::string reportId, std::string table, std::string idColumn,
                                           std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvFieldQueryBuilder::~CKvFieldQueryBuilder() = default;

void CKvFieldQueryBuilder::V_DoAreaQuery(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    std::string blocks;
    if (!DatasetTable("_field_blocks", blocks)) {
        RejectCriterion(include);
        return;
    }
    MergeSets(AreaQuery(fieldPath, " field_name ", blocks, "areacode", "block", "block_ext"), include);
}

void CKvFieldQueryBuilder::V_BuildListQuery(const std::string& fieldPath)
{
    if (IsSpecialstrMoniker(fieldPath, "OPERATOR"))
        SelectFromOperators(fieldPath);
    else if (IsSpecialstrMoniker(fieldPath, "PARTNER"))
        SelectFromPartners(fieldPath);
    else if (IsSpecialstrMoniker(fieldPath, "LEASE"))
        SelectFromLease(fieldPath);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldPath);
}

void CKvFieldQueryBuilder::SelectFromOperators(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    std::string blocks, leases, operators;
    if (!DatasetTable("_field_blocks", blocks) || !DatasetTable("_leh", leases) ||
        !DatasetTable("_operators", operators)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select " + m_strIdColumn + " from " + blocks + " where lease_number in (select lenum from " +
                           leases + ", " + operators + " where opc=code and operator in ",
                       ReadList(fieldPath), include, true);
}

void CKvFieldQueryBuilder::SelectFromPartners(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    std::string blocks, lessees;
    if (!DatasetTable("_field_blocks", blocks) || !DatasetTable("_leo", lessees)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select " + m_strIdColumn + " from " + blocks +
                           " where lease_number in (select ocsnum from " + lessees + " o where owner in ",
                       ReadList(fieldPath), include, true);
}

void CKvFieldQueryBuilder::SelectFromLease(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    std::string blocks;
    if (!DatasetTable("_field_blocks", blocks)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select " + m_strIdColumn + " from " + blocks + " where lease_number in ", ReadList(fieldPath),
                       include, false);
}

CKvLeaseBlockQueryBuilder::CKvLeaseBlockQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                                     std::string reportId, std::string table, std::string idColumn,
                                                     std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvLeaseBlockQueryBuilder::~CKvLeaseBlockQueryBuilder() = default;

void CKvLeaseBlockQueryBuilder::V_DoAreaQuery(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    std::string index;
    if (!DatasetTable("_LBI", index)) {
        RejectCriterion(include);
        return;
    }
    MergeSets(AreaQuery(fieldPath, " refnum ", index, "areacode", "lbnum", "lbext"), include);
}
