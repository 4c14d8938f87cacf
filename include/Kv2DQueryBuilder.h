// CKv2DQueryBuilder: the query builder of the 2-D shot-point layer.  Every
// criterion is the base's except the list criterion 2D_SHOT_DATE, which
// selects the lines shot within a window of months over the line header
// table (owner.dataset_HDR, columns month_shot and year_shot).
#pragma once

#include "KvQueryBuilder.h"

class CKv2DQueryBuilder : public CKvQueryBuilder
{
public:
    CKv2DQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                      std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKv2DQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;

private:
    void SelectFromShotDate(const std::string& fieldKey);
};
