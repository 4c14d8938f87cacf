// The express builders of the ZV quick search.  CKvExpressQueryBuilder is
// the base builder under another name; CKvExpressWellQueryBuilder writes
// every criterion of its own as text: the area criterion as IN conditions
// on the area table, detail data as EXISTS sub-queries correlated with the
// caller's WELLHDR, production as a well_id IN sub-query.
#include "KvExpressQueryBuilder.h"
#include "KvExpressWellQueryBuilder.h"

#include "KvQuerySql_p.h"

using namespace kvquery;

CKvExpressQueryBuilder::CKvExpressQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                               std::string reportId, std::string table, std::string idColumn,
                                               std::string owner, std::string extraWhere)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvExpressQueryBuilder::~CKvExpressQueryBuilder() = default;

void CKvExpressQueryBuilder::V_BuildCheckboxQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_BuildCheckboxQuery(fieldKey);
}

void CKvExpressQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_BuildListQuery(fieldKey);
}

void CKvExpressQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_DoAreaQuery(fieldKey);
}

void CKvExpressQueryBuilder::V_BuildDateQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_BuildDateQuery(fieldKey);
}

void CKvExpressQueryBuilder::V_BuildBoundsQuery(const std::string& fieldKey)
{
    CKvQueryBuilder::V_BuildBoundsQuery(fieldKey);
}

std::string CKvExpressQueryBuilder::V_StartFilterString(bool include)
{
    return CKvQueryBuilder::V_StartFilterString(include);
}

std::string CKvExpressQueryBuilder::V_EndFilterString()
{
    return CKvQueryBuilder::V_EndFilterString();
}

CKvExpressWellQueryBuilder::CKvExpressWellQueryBuilder(CKvSettings* settings, std::string key,
                                                       std::string machineId, std::string reportId,
                                                       std::string table, std::string idColumn, std::string owner,
                                                       std::string extraWhere)
    : CKvWellQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                          std::move(idColumn), std::move(owner), std::move(extraWhere))
{
}

CKvExpressWellQueryBuilder::~CKvExpressWellQueryBuilder() = default;

std::string CKvExpressWellQueryBuilder::GetStrWhere()
{
    return m_strCriteria;
}

void CKvExpressWellQueryBuilder::V_DoAreaQuery(const std::string& fieldKey)
{
    const bool bottomOnly = ReadBool(fieldKey + "\\ABE_WE_BOTT_ONLY", false);
    m_strCriteria += " and ( ";
    AreaQuery(fieldKey, "well_id", m_strTable, "bott_area", "bott_block", "bott_bext");
    if (!bottomOnly) {
        // a rejected list may hold neither location, a selected one either
        m_strCriteria += ReadBool(fieldKey + "\\SELECT", true) ? " or " : " and ";
        AreaQuery(fieldKey, "well_id", m_strTable, "surf_area", "surf_block", "surf_bext");
    }
    m_strCriteria += " ) ";
}

std::string CKvExpressWellQueryBuilder::V_BuildAreaQery(std::string abeTable, std::string fieldKey, std::string,
                                                        std::string, std::string areaColumn,
                                                        std::string blockColumn, std::string extColumn)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    const std::string negation = include ? "" : " not ";
    const std::string joiner = include ? " or " : " and ";
    const std::string machine = Quote(m_strMachineId);
    return " ((" + areaColumn + "," + blockColumn + "||" + extColumn + ") " + negation +
           " in (SELECT area,blockext FROM " + abeTable + " WHERE machine_id=" + machine +
           " and blockext is not null) " + joiner + areaColumn + negation + " in (SELECT area FROM " + abeTable +
           " WHERE machine_id=" + machine + " and blockext is null)" + joiner + blockColumn + "||" + extColumn +
           negation + " in (SELECT blockext FROM " + abeTable + " WHERE machine_id=" + machine +
           " and area is null))";
}

CKvQueryBuilder::IdSetPtr CKvExpressWellQueryBuilder::V_EndAreaQuery(std::string sql, std::string)
{
    m_strCriteria += sql;
    return nullptr;
}

void CKvExpressWellQueryBuilder::V_BuildBoundsQuery(const std::string& fieldKey)
{
    if (IsProductionField(FieldName(fieldKey)))
        SelectFromProduction(fieldKey);
    else
        CKvQueryBuilder::V_BuildBoundsQuery(fieldKey);
}

void CKvExpressWellQueryBuilder::V_DoListQuery(const std::string& fieldKey)
{
    BuildShortListQuery(fieldKey);
}

void CKvExpressWellQueryBuilder::V_DoDetailQuery(const std::string& field, const std::string& subLayer,
                                                 const std::string& selectPrefix, const std::string& tableSuffix)
{
    const std::string post = PostPrefix(field);
    const std::vector<std::string> usets = SubLayerUsets(m_pSettings, post, subLayer);
    std::string subQuery, table;
    // Each part is tied to the caller's well: an uncorrelated part would be
    // true for every well as soon as its table holds a row.
    auto part = [&](const std::string& detailTable) {
        return selectPrefix + " from " + detailTable + " where " + detailTable + ".well_id  = WELLHDR.WELL_ID ";
    };
    if (subLayer == "MUL_LOGIMAGE") {
        if (!TableOf(m_strOwner, "MMS", tableSuffix, table))
            return;
        subQuery = part(table);
    } else {
        for (const std::string& uset : usets) {
            if (!TableOf(m_strOwner, SubLayerDataset(m_pSettings, post, subLayer, uset), tableSuffix, table))
                continue;
            subQuery += (subQuery.empty() ? "" : " UNION ") + part(table);
        }
    }
    if (!subQuery.empty())
        EndExpressWellSubQuery(subQuery, field);
}

void CKvExpressWellQueryBuilder::EndExpressWellSubQuery(const std::string& subQuery, const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    m_strCriteria += std::string(" and ") + (include ? "" : " not ") + " exists ( " + subQuery + " )";
}

void CKvExpressWellQueryBuilder::V_EndWellSubQuery(std::string sql)
{
    m_strCriteria += " and well_id in ( " + sql + " )";
}
