// CKvScoutQueryBuilder: the well builder whose detail check boxes read the
// well sub-layers from a second settings store.
#include "KvScoutQueryBuilder.h"

CKvScoutQueryBuilder::CKvScoutQueryBuilder(CKvSettings* settings, CKvSettings* subLayerSettings,
                                           std::string keyPrefix, std::string machineId, std::string reportId,
                                           std::string tableExpr, std::string idColumn, std::string owner,
                                           std::string extraWhere)
    : CKvWellQueryBuilder(settings, std::move(keyPrefix), std::move(machineId), std::move(reportId),
                          std::move(tableExpr), std::move(idColumn), std::move(owner), std::move(extraWhere)),
      m_pSubLayerSettings(subLayerSettings)
{
}

CKvScoutQueryBuilder::~CKvScoutQueryBuilder() = default;

void CKvScoutQueryBuilder::V_DoDetailQuery(const std::string& field, const std::string& subLayer,
                                           const std::string& selectPrefix, const std::string& tableSuffix)
{
    IdSetPtr ids = DetailIds(field, subLayer, selectPrefix, tableSuffix, m_pSubLayerSettings);
    MergeSets(std::move(ids), ReadBool(field + "\\SELECT", true));
}
