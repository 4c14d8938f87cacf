// CKvRepDbLease: the lease report ("lease"), one row per lease of the
// dataset's lease header table with its area's name and MMS code, the names
// of the fields the lease lies in, and the dataset; optionally the "Full
// NBL" blocks the requester listed in the temporary id table (report id
// "L2"); with "Include Old Leases" off only the leases plotted (plot flag Y).
#pragma once

#include "KvRepDb.h"

#include <vector>

// One row; the byte layout the report windows and the linking read.
struct KvRepLeaseRecord
{
    char plotFlag[3];
    char areaName[34];
    char mmsCode[3];
    char areaCode[6];
    int block;
    char blockExt[4];
    char leaseNumber[11];
    char saleName[5];
    char operatorName[32];
    int operatorCode;
    double presentAcreage;
    double acreageLeased;
    double totalBid;
    double bidPerAcre;
    char status[26];
    char mineral[12];
    char saleDate[11];
    char statusDate[11];
    char effectiveDate[11];
    char terminationDate[11];
    char expirationDate[11];
    char revisionDate[11];
    char district[2];
    char intersects[2];
    char order4[2];
    char planningArea[2];
    char suspensionType[2];
    char qualifyingType[2];
    int lowWaterDepth;
    int highWaterDepth;
    int meanRangeOfValue;
    int delayedMeanRangeOfValue;
    char firstProduction[11];
    int leaseYears;
    int blockCount;
    char leaseType[3];
    char acresHectares[3];
    double royaltyRate;
    char sourceCode[5];
    char fieldNames[60];
    char dataset[100];
};

class CKvRepDbLease : public CKvRepDb
{
public:
    CKvRepDbLease();
    ~CKvRepDbLease() override;

    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    bool GetIncludeOld() const { return m_bIncludeOld; }
    void SetIncludeOld(bool include) { m_bIncludeOld = include; }
    const std::string& GetNblSql() const { return m_strNblSql; }
    const std::string& GetCleanupSql() const { return m_strCleanupSql; }

    // The process-wide field-name cache is filled once; tests start over.
    static void ResetFieldNameCache();

protected:
    void AddFullNblRows();
    std::string GetFieldNames(const std::string& leaseNumber);

private:
    void FreeRows();
    void Cleanup();

    std::vector<KvRepLeaseRecord*> m_vecRows; // owned; the base gets copies
    bool m_bIncludeOld = true;
    std::string m_strNblSql;
    std::string m_strCleanupSql;
    std::string m_strQueryDataset;
};
