// CKvPlayQueryBuilder: the query builder of the play layer.  Adds the
// criterion FIELD_NAME (plays by the fields of their pools); never carries
// an extra where-clause and ignores an area criterion.
#pragma once

#include "KvQueryBuilder.h"

class CKvPlayQueryBuilder : public CKvQueryBuilder
{
public:
    CKvPlayQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                        std::string table, std::string idColumn, std::string owner);
    ~CKvPlayQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldKey) override;

private:
    void SelectFromFieldName(const std::string& fieldKey);
};
