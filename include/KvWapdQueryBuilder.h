// CKvWapdQueryBuilder: the query builder of applications for permit to
// drill.  Area, lease and company criteria on the permit table
// (owner.dataset_well_apd), permits identified by the text of their row id,
// so the creator gives an id column that yields the same text.  Never
// carries an extra where-clause.
#pragma once

#include "KvQueryBuilder.h"

class CKvWapdQueryBuilder : public CKvQueryBuilder
{
public:
    CKvWapdQueryBuilder(CKvSettings* settings, std::string keyPrefix, std::string machineId, std::string reportId,
                        std::string tableExpr, std::string idColumn, std::string owner);
    ~CKvWapdQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& field) override;
    void V_DoAreaQuery(const std::string& field) override;

private:
    void SelectFromLease(const std::string& field);
    void SelectFromOperators(const std::string& field);
};
