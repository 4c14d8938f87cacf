// The builders of the facility and play layers: pipelines, plans,
// platforms and plays.  Their own criteria are id sets over the dataset's
// tables, except the platform removal state, which is where-text.
#include "KvPipeQueryBuilder.h"
#include "KvPlansQueryBuilder.h"
#include "KvPlatformQueryBuilder.h"
#include "KvPlayQueryBuilder.h"

namespace {

constexpr const char* kPlanId = "(plan_control_code || plan_control_number)";

} // namespace

// --- pipelines ----------------------------------------------------------------

CKvPipeQueryBuilder::CKvPipeQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                         std::string reportId, std::string table, std::string idColumn,
                                         std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvPipeQueryBuilder::~CKvPipeQueryBuilder() = default;

void CKvPipeQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "ID_NOPCODE"))
        SelectFromOperators(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKvPipeQueryBuilder::SelectFromOperators(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string segments, operators;
    if (!DatasetTable("_PLI", segments) || !DatasetTable("_OPERATORS", operators)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select (NSEGNUM) from " + segments + ", " + operators +
                           " where (nopcode = code and operator in ",
                       ReadList(fieldKey), include, true);
}

// --- plans --------------------------------------------------------------------

CKvPlansQueryBuilder::CKvPlansQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                           std::string reportId, std::string table, std::string idColumn,
                                           std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvPlansQueryBuilder::~CKvPlansQueryBuilder() = default;

void CKvPlansQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "LEASE"))
        SelectFromLease(fieldKey);
    else if (IsSpecialstrMoniker(fieldKey, "OPERATOR"))
        SelectFromOperators(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKvPlansQueryBuilder::SelectFromOperators(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string headers, operators;
    if (!DatasetTable("_plans_hdr", headers) || !DatasetTable("_operators", operators)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub(std::string("select ") + kPlanId + " from " + headers + ", " + operators +
                           " where (operator_code = code and operator in ",
                       ReadList(fieldKey), include, true);
}

void CKvPlansQueryBuilder::SelectFromLease(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    const std::vector<std::string> leases = ReadList(fieldKey);
    std::string blocks;
    if (!DatasetTable("_plans_blocks", blocks)) {
        RejectCriterion(include);
        return;
    }
    const std::string prefix = std::string("select ") + kPlanId + " from " + blocks + " where ";
    IdSetPtr surface = DoLongListQuerySubSpecial(prefix + "surf_lease_number in ", leases, include, false);
    IdSetPtr bottom = DoLongListQuerySubSpecial(prefix + "bott_lease_number in ", leases, include, false);
    auto both = std::make_unique<IdSet>();
    SetUnion(*surface, *bottom, *both);
    MergeSets(std::move(both), include);
}

void CKvPlansQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string blocks;
    if (!DatasetTable("_plans_blocks", blocks)) {
        RejectCriterion(include);
        return;
    }
    const std::string id = "(PLAN_CONTROL_CODE || PLAN_CONTROL_NUMBER)";
    IdSetPtr surface = AreaQuery(fieldKey, id, blocks, "surf_area_code", "surf_block", "surf_block_ext");
    IdSetPtr bottom = AreaQuery(fieldKey, id, blocks, "bott_area_code", "bott_block", "bott_block_ext");
    auto both = std::make_unique<IdSet>();
    SetUnion(*surface, *bottom, *both);
    MergeSets(std::move(both), include);
}

// --- platforms ------------------------------------------------------------------

CKvPlatformQueryBuilder::CKvPlatformQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                                 std::string reportId, std::string table, std::string idColumn,
                                                 std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvPlatformQueryBuilder::~CKvPlatformQueryBuilder() = default;

void CKvPlatformQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "ID_CODE"))
        SelectFromOperators(fieldKey);
    else if (IsSpecialstrMoniker(fieldKey, "PLATFORM_REMOVAL_DATE"))
        BuildRemovedPlatform(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKvPlatformQueryBuilder::SelectFromOperators(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string complexes, operators;
    if (!DatasetTable("_PLAT_MAS", complexes) || !DatasetTable("_OPERATORS", operators)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select (COM_ID_NUM) from " + complexes + ", " + operators +
                           " where ( dizi_code = code and operator in ",
                       ReadList(fieldKey), include, true);
}

void CKvPlatformQueryBuilder::BuildRemovedPlatform(const std::string& fieldKey)
{
    const std::vector<std::string> values = ReadList(fieldKey);
    if (values.empty())
        return;
    std::string structures;
    if (!DatasetTable("_PLAT_STR", structures)) {
        RejectCriterion(true);
        return;
    }
    std::string clause;
    if (values[0] == "Y")
        clause = std::string("AND (") + "REMOVAL_DATE" + " is not NULL)";
    else if (values[0] == "N")
        clause = std::string("AND (") + "REMOVAL_DATE" + " is NULL)";
    clause += " AND (MAS.COM_ID_NUM = STR.COM_ID_NUM)";
    m_strTable += ", " + structures + " STR";
    AppendWhereClause(clause);
}

void CKvPlatformQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string complexes;
    if (!DatasetTable("_plat_mas", complexes)) {
        RejectCriterion(include);
        return;
    }
    MergeSets(AreaQuery(fieldKey, " com_id_num ", complexes, "areacode", "block_num", "block_ext"), include);
}

// --- plays --------------------------------------------------------------------------

CKvPlayQueryBuilder::CKvPlayQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                         std::string reportId, std::string table, std::string idColumn,
                                         std::string owner)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::string())
{
}

CKvPlayQueryBuilder::~CKvPlayQueryBuilder() = default;

void CKvPlayQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    if (IsSpecialstrMoniker(fieldKey, "FIELD_NAME"))
        SelectFromFieldName(fieldKey);
    else
        CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKvPlayQueryBuilder::SelectFromFieldName(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::string pools;
    if (!DatasetTable("_pool_hdr", pools)) {
        RejectCriterion(include);
        return;
    }
    DoLongListQuerySub("select " + m_strIdColumn + " from " + pools + " where field_name in ", ReadList(fieldKey),
                       include, false);
}
