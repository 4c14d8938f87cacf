// CKvPrspQueryBuilder: the query builder of the prospect layer.  With
// `joinBlocks` every where-string and id query ties the prospect header
// alias PRSP to the block alias PBLK; the area criterion selects prospects
// by the blocks they lie in, identified by the header row's row id as text.
#pragma once

#include "KvQueryBuilder.h"

class CKvPrspQueryBuilder : public CKvQueryBuilder
{
public:
    CKvPrspQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                        std::string table, std::string idColumn, std::string owner, bool joinBlocks,
                        std::string extraWhere);
    ~CKvPrspQueryBuilder() override;

protected:
    void V_DoAreaQuery(const std::string& fieldKey) override;
};
