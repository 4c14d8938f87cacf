// CKvLeasesQueryBuilder: construction (the dataset's table names and the
// two connections), the dispatch of the lease criteria and the area
// criterion over the lease header.
#include "KvLeasesQueryBuilder.h"

#include "KvDbAbsDataMgr.h"
#include "KvQuerySql_p.h"

using namespace kvquery;

namespace {

// The table expression up to its last "_": owner and dataset.
std::string TablePrefix(const std::string& table)
{
    const std::size_t underscore = table.rfind('_');
    return underscore == std::string::npos ? table : table.substr(0, underscore);
}

bool IsLeaseProductionField(const std::string& name)
{
    return name == "OIL_PROD" || name == "GAS_PROD" || name == "WATER_PROD" || name == "CASINGHEAD_PROD" ||
           name == "CONDENSATE_PROD" || name == "BOE" || name == "GE";
}

void Close(CKvDbAbsDataMgr* db)
{
    if (!db)
        return;
    db->FreeData();
    if (db->IsConnected())
        db->Disconnect();
}

} // namespace

CKvLeasesQueryBuilder::CKvLeasesQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                                             std::string reportId, std::string table, std::string idColumn,
                                             std::string owner, std::string extraWhere, CKvSettings* blockSettings)
    : CKvQueryBuilder(settings, std::move(key), std::move(machineId), std::move(reportId), std::move(table),
                      std::move(idColumn), std::move(owner), std::move(extraWhere)),
      m_pBlockSettings(blockSettings)
{
    const std::string prefix = TablePrefix(m_strTable);
    m_strLehTable = prefix + "_LEH";
    m_strLeoTable = prefix + "_LEO";
    m_strBhiTable = prefix + "_BHI";
    m_strBhvTable = prefix + "_BHV";
    m_strOpLevelTable = prefix + "_OPLEVEL";
    m_strOpDesTable = prefix + "_OPDES";
    m_strOpRightTable = prefix + "_OPRIGHT";
    m_strLproTable = prefix + "_LPRO";
    m_pDbBlocks = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    m_pDbBlocks->Connect();
    m_pDbLeases = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    m_pDbLeases->Connect();
}

CKvLeasesQueryBuilder::~CKvLeasesQueryBuilder()
{
    Close(m_pDbBlocks.get());
    Close(m_pDbLeases.get());
}

void CKvLeasesQueryBuilder::SetBoundaryStr(std::string clause)
{
    m_strBoundary = std::move(clause);
}

void CKvLeasesQueryBuilder::V_BuildListQuery(const std::string& fieldPath)
{
    const std::string name = FieldName(fieldPath);
    if (name == "LESSEE_NAME") {
        BuildLesseeMatchQuery(fieldPath);
    } else if (name == "COMPANY_NAME") {
        BuildCompanyMatchQuery(fieldPath);
    } else {
        if (name == "LEASE_STATUS" && NBLUsed(fieldPath))
            DoNBLQuery(fieldPath);
        CKvQueryBuilder::V_BuildListQuery(fieldPath);
    }
}

void CKvLeasesQueryBuilder::V_BuildDateQuery(const std::string& fieldPath)
{
    if (FieldName(fieldPath) != "PROD_DATE")
        CKvQueryBuilder::V_BuildDateQuery(fieldPath);
    else if (!ProdDataUsed(fieldPath))
        BuildProdDateQuery(fieldPath);
    // with a production range in the user set, the window belongs to it
}

void CKvLeasesQueryBuilder::V_BuildBoundsQuery(const std::string& fieldPath)
{
    if (IsLeaseProductionField(FieldName(fieldPath)))
        BuildProductionQuery(fieldPath);
    else
        CKvQueryBuilder::V_BuildBoundsQuery(fieldPath);
}

void CKvLeasesQueryBuilder::V_DoAreaQuery(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", true);
    if (!CheckTable(m_strLehTable)) {
        RejectCriterion(include);
        return;
    }
    MergeSets(AreaQuery(fieldPath, "lenum", m_strLehTable, "areacode", "lbnum", "lbext"), include);
}

bool CKvLeasesQueryBuilder::SelectOnLeases(const std::string& sql, IdSet& into)
{
    try {
        SelectIds(*m_pDbLeases, sql, into);
        return true;
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
        m_pDbLeases->FreeData();
        return false;
    }
}
