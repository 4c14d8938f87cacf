// CKvPlansQueryBuilder: the query builder of the plan layer.  Plans are
// identified by plan control code and number joined; the criteria LEASE and
// OPERATOR and the area criterion look at the surface and bottom locations
// of the plan blocks.
#pragma once

#include "KvQueryBuilder.h"

class CKvPlansQueryBuilder : public CKvQueryBuilder
{
public:
    CKvPlansQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                         std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvPlansQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;
    void V_DoAreaQuery(const std::string& fieldKey) override;

private:
    void SelectFromLease(const std::string& fieldKey);
    void SelectFromOperators(const std::string& fieldKey);
};
