// CKvSandQueryBuilder: the query builder of the sand layer; every criterion
// is the base's.
#pragma once

#include "KvQueryBuilder.h"

class CKvSandQueryBuilder : public CKvQueryBuilder
{
public:
    CKvSandQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                        std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvSandQueryBuilder() override;
};
