// CKvExpressQueryBuilder: the plain express builder offered for the quick
// search of layers other than wells; it behaves exactly as CKvQueryBuilder.
#pragma once

#include "KvQueryBuilder.h"

class CKvExpressQueryBuilder : public CKvQueryBuilder
{
public:
    CKvExpressQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                           std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvExpressQueryBuilder() override;

protected:
    void V_BuildCheckboxQuery(const std::string& fieldKey) override;
    void V_BuildListQuery(const std::string& fieldKey) override;
    void V_DoAreaQuery(const std::string& fieldKey) override;
    void V_BuildDateQuery(const std::string& fieldKey) override;
    void V_BuildBoundsQuery(const std::string& fieldKey) override;
    std::string V_StartFilterString(bool include) override;
    std::string V_EndFilterString() override;
};
