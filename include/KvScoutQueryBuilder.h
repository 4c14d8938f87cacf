// CKvScoutQueryBuilder: the well query builder for a caller whose criteria
// live in one settings store while the well sub-layers and their user sets
// live in another (the search module hands the map layer's settings as the
// second store).  Only the detail check boxes look elsewhere: the sub-layer
// user sets and their datasets are read from the second store.
#pragma once

#include "KvWellQueryBuilder.h"

class CKvScoutQueryBuilder : public CKvWellQueryBuilder
{
public:
    CKvScoutQueryBuilder(CKvSettings* settings, CKvSettings* subLayerSettings, std::string keyPrefix,
                         std::string machineId, std::string reportId, std::string tableExpr, std::string idColumn,
                         std::string owner, std::string extraWhere);
    ~CKvScoutQueryBuilder() override;

    void V_DoDetailQuery(const std::string& field, const std::string& subLayer, const std::string& selectPrefix,
                         const std::string& tableSuffix) override;

private:
    CKvSettings* m_pSubLayerSettings; // not owned
};
