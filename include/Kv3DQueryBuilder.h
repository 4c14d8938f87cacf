// CKv3DQueryBuilder: the query builder of the 3-D shot-point layer.  Every
// criterion is the base's except the list criteria POINT_LAT and POINT_LON,
// which select the surveys whose stored latitude or longitude range (in
// seconds of arc, owner.dataset_3D_HDR) covers the whole given range.
#pragma once

#include "KvQueryBuilder.h"

class CKv3DQueryBuilder : public CKvQueryBuilder
{
public:
    CKv3DQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                      std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKv3DQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;

private:
    void SelectFromLat(const std::string& fieldKey);
    void SelectFromLon(const std::string& fieldKey);
    void SelectFromWindow(const std::string& fieldKey, const std::string& name, const std::string& column);
};
