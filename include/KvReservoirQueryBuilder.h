// CKvReservoirQueryBuilder: the query builder of the reservoir layer; every
// criterion is the base's.
#pragma once

#include "KvQueryBuilder.h"

class CKvReservoirQueryBuilder : public CKvQueryBuilder
{
public:
    CKvReservoirQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                             std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvReservoirQueryBuilder() override;
};
