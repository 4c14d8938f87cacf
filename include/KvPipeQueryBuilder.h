// CKvPipeQueryBuilder: the query builder of the pipeline layer.  Adds the
// operator criterion ID_NOPCODE (operator names through the dataset's
// operator table); pipelines ignore an area criterion.
#pragma once

#include "KvQueryBuilder.h"

class CKvPipeQueryBuilder : public CKvQueryBuilder
{
public:
    CKvPipeQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                        std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvPipeQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;

private:
    void SelectFromOperators(const std::string& fieldKey);
};
