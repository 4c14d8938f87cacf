// CKvPoolQueryBuilder: the query builder of the pool layer.  Every criterion
// is the base's; the builder never carries an extra where-clause.
#pragma once

#include "KvQueryBuilder.h"

class CKvPoolQueryBuilder : public CKvQueryBuilder
{
public:
    CKvPoolQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                        std::string table, std::string idColumn, std::string owner);
    ~CKvPoolQueryBuilder() override;
};
