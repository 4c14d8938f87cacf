// CKvLeasesQueryBuilder: the query builder of the lease layer.  Adds the
// criteria that only leases have, each an id set of lease numbers:
//  - area, block and extension over the lease header table;
//  - lessee match (largest share, any, all, per-lessee percent ranges) and
//    company match in up to five roles (KvLeasesLessee.cpp);
//  - the production-date window and production ranges over the monthly
//    lease production (KvLeasesProduction.cpp);
//  - the open blocks of the lease status "NBL", written to the temporary id
//    table under the report id "L2" (KvLeasesOpenBlock.cpp).
// The dataset tables are named from the table expression: its text up to
// its last "_", followed by the table's suffix.
//
// The constructor opens two connections and throws the engine's
// CKvException when one cannot be opened.
#pragma once

#include "KvQueryBuilder.h"

class CKvLeasesQueryBuilder : public CKvQueryBuilder
{
public:
    CKvLeasesQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                          std::string table, std::string idColumn, std::string owner, std::string extraWhere,
                          CKvSettings* blockSettings);
    ~CKvLeasesQueryBuilder() override;

    // The map-window clause of the open-block criterion's vertex test
    // (" WHERE lat BETWEEN ... AND lon BETWEEN ..."); set before ExecuteQuery.
    void SetBoundaryStr(std::string clause);

    void V_BuildListQuery(const std::string& fieldPath) override;
    void V_BuildDateQuery(const std::string& fieldPath) override;
    void V_BuildBoundsQuery(const std::string& fieldPath) override;

protected:
    void V_DoAreaQuery(const std::string& fieldPath) override;
    IdSetPtr SpecPercentQuery(const std::string& fieldPath, const std::vector<std::string>& lessees, bool andMode);
    void BuildCompanyMatchQuery(const std::string& fieldPath);
    std::string BasicQuery(const std::string& column, const std::string& table, const std::string& matchColumn);
    std::string ComplexQuery(const std::string& column, const std::string& table, const std::string& matchColumn,
                             const std::string& innerColumn, const std::string& innerMatchColumn,
                             const std::string& innerTable);

private:
    void BuildLesseeMatchQuery(const std::string& fieldPath);
    IdSetPtr LesseesInEveryLease(const std::vector<std::string>& lessees);
    // Runs a lease-number query on m_pDbLeases; false (after a message) on a
    // database error.
    bool SelectOnLeases(const std::string& sql, IdSet& into);

    bool ProdDataUsed(const std::string& fieldPath);
    void BuildProdDateQuery(const std::string& fieldPath);
    void BuildProductionQuery(const std::string& fieldPath);
    void GetDates(const std::string& fieldPath);
    void ConvertDates(std::string& from, std::string& to, const std::string& term);
    void GetDateRange(std::string& clause, const std::string& term);
    void GetProdRange(const std::string& fieldPath, std::string& clause);
    std::string GetColumnName(const std::string& field);
    std::string ConversionFactor();

    bool NBLUsed(const std::string& fieldPath);
    void DoNBLQuery(const std::string& fieldPath);
    std::string OpenBlockFilters(const std::string& statement);

protected:
    std::unique_ptr<CKvDbAbsDataMgr> m_pDbLeases; // lessee, company and production criteria
    std::unique_ptr<CKvDbAbsDataMgr> m_pDbBlocks; // open-block criterion
    // The lease-block layer's settings (not owned, may be null); the open
    // blocks are read from the lease dataset's own block tables.
    CKvSettings* m_pBlockSettings;
    std::string m_strMaxMonth;                    // parts of the production window dates
    std::string m_strMinMonth;
    std::string m_strMaxYear;
    std::string m_strMinYear;
    std::string m_strLproTable;    // lease production by month
    std::string m_strOpRightTable; // operating rights
    std::string m_strOpDesTable;   // designated operators
    std::string m_strOpLevelTable; // operating-rights levels per lease
    std::string m_strBhvTable;     // bid values
    std::string m_strBhiTable;     // bid index per lease
    std::string m_strLehTable;     // lease header
    std::string m_strLeoTable;     // lessees and their shares
    std::string m_strBoundary;     // vertex window of the open-block criterion
};
