// CKvPlatformQueryBuilder: the query builder of the platform layer.  Adds
// the operator criterion ID_CODE, the removal state PLATFORM_REMOVAL_DATE
// (which joins the structure table STR to the table expression) and an area
// criterion over the platform complexes.
#pragma once

#include "KvQueryBuilder.h"

class CKvPlatformQueryBuilder : public CKvQueryBuilder
{
public:
    CKvPlatformQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                            std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvPlatformQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;
    void V_DoAreaQuery(const std::string& fieldKey) override;

private:
    void SelectFromOperators(const std::string& fieldKey);
    void BuildRemovedPlatform(const std::string& fieldKey);
};
