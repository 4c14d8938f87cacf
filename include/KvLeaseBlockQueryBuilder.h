// CKvLeaseBlockQueryBuilder: the query builder of the lease-block layer.
// Its area criterion selects block reference numbers from the lease-block
// index (owner.dataset_LBI); every other criterion is the base's.
#pragma once

#include "KvQueryBuilder.h"

class CKvLeaseBlockQueryBuilder : public CKvQueryBuilder
{
public:
    CKvLeaseBlockQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                              std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvLeaseBlockQueryBuilder() override;

protected:
    void V_DoAreaQuery(const std::string& fieldPath) override;
};
