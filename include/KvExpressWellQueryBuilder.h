// CKvExpressWellQueryBuilder: the quick well search of the ZV modules.  The
// criteria it handles itself never make id sets: area and block, plain
// lists, ranges, production and detail data become conditions of one
// where-clause on the columns of the caller's well statement, in which the
// well header carries the alias WELLHDR and the columns well_id, bott_area,
// bott_block, bott_bext, surf_area, surf_block and surf_bext can be named
// without a table prefix.  GetStrWhere is the criteria clause alone.
#pragma once

#include "KvWellQueryBuilder.h"

class CKvExpressWellQueryBuilder : public CKvWellQueryBuilder
{
public:
    CKvExpressWellQueryBuilder(CKvSettings* settings, std::string key, std::string machineId,
                               std::string reportId, std::string table, std::string idColumn, std::string owner,
                               std::string extraWhere);
    std::string GetStrWhere() override;
    ~CKvExpressWellQueryBuilder() override;

protected:
    void V_DoAreaQuery(const std::string& fieldKey) override;
    void V_BuildBoundsQuery(const std::string& fieldKey) override;
    IdSetPtr V_EndAreaQuery(std::string sql, std::string fieldKey) override;
    std::string V_BuildAreaQery(std::string abeTable, std::string fieldKey, std::string idColumn, std::string table,
                                std::string areaColumn, std::string blockColumn, std::string extColumn) override;
    void V_DoListQuery(const std::string& fieldKey) override;
    void V_DoDetailQuery(const std::string& field, const std::string& subLayer, const std::string& selectPrefix,
                         const std::string& tableSuffix) override;
    void V_EndWellSubQuery(std::string sql) override;

private:
    void EndExpressWellSubQuery(const std::string& subQuery, const std::string& fieldKey);
};
