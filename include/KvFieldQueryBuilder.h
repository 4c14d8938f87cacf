// CKvFieldQueryBuilder: the query builder of the field and field-block
// layers and of the search module's field search.  The area criterion goes
// through the field-block table, and the list criteria OPERATOR, PARTNER
// and LEASE from the field blocks to the lease tables; all of them select
// field names.  Every other criterion is the base's.
#pragma once

#include "KvQueryBuilder.h"

class CKvFieldQueryBuilder : public CKvQueryBuilder
{
public:
    CKvFieldQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                         std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    ~CKvFieldQueryBuilder() override;

protected:
    void V_BuildListQuery(const std::string& fieldPath) override;
    void V_DoAreaQuery(const std::string& fieldPath) override;

private:
    void SelectFromOperators(const std::string& fieldPath);
    void SelectFromPartners(const std::string& fieldPath);
    void SelectFromLease(const std::string& fieldPath);
};
