// CKvBidQueryBuilder: the query builder of the bid layer (bids placed on
// lease blocks in lease sales, owner.dataset_BHV).  Bidder and bid-group
// lists select the builder's id column; the area and range criteria select
// lease numbers (lenum).  Every other criterion is the base's.
#pragma once

#include "KvQueryBuilder.h"

class CKvBidQueryBuilder : public CKvQueryBuilder
{
public:
    CKvBidQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                       std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvBidQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;
    void V_DoAreaQuery(const std::string& fieldKey) override;
    void V_BuildBoundsQuery(const std::string& fieldKey) override;

private:
    void SelectFromBidder(const std::string& fieldKey);
    void SelectFromGroupNumber(const std::string& fieldKey);
    void SelectFromBidValues(const std::string& fieldKey, const std::string& column);
};
