// The smaller report kinds of the lease family, with their records (the byte
// layouts the report windows and the linking read):
//   "lessee" CKvRepDbLessee  the lessees (owners) of leases
//   "bid"    CKvRepDbBid     the bids of lease sales
//   "ldes"   CKvRepDbLdes    the designated operators of leases
//   "laimg"  CKvRepDbLaimg   the index of the active lease images
//   "lcmt"   CKvRepDbLcmt    the comments of leases
//   "lopt"   CKvRepDbLopt    the operating rights of leases
//   "lrem"   CKvRepDbLrem    the lease remarks, designations named
//   "lstat"  CKvRepDbLstat   the lease statistics
#pragma once

#include "KvRepDb.h"
#include "KvRepDbTable.h"

#include <map>

// The runs of fields the designated-operator and operating-rights records
// share, in the order of their result columns: where the lease lies, and its
// operating level.
#define KV_REP_LEASE_LOCATION_FIELDS                         \
    char areaName[34];                                       \
    char areaCode[6];                                        \
    int block;                                               \
    char blockExt[5];
#define KV_REP_LEASE_LEVEL_FIELDS                            \
    char ocsNumber[11];                                      \
    char description[2001];                                  \
    char executionDate[11];                                  \
    char approvalDate[11];                                   \
    char effectiveDate[11];                                  \
    char designationDate[11];

struct KvRepLesseeRecord
{
    char ocsNumber[11];
    char areaName[34];
    int block;
    char blockExt[4];
    char assignment[2];
    int depthGroup;
    int bidOrder;
    char applicationDate[11];
    char effectiveDate[11];
    char lessee[32];
    double percentage;
    char assignmentDate[11];
    char companyCode[6];
    double acreage;
    char comment[81];
};

struct KvRepBidRecord
{
    char areaName[34];
    char leaseNumber[11];
    char areaCode[7];
    int block;
    char blockExt[5];
    char saleName[5];
    char saleDate[11];
    int leaseAcreage;
    int actualAcreage;
    int groupNumber;
    int bidOrder;
    char bidder[32];
    float percentage;
    int totalBid;
    int bidPerAcre;
    char dataset[100];
};

struct KvRepLdesRecord
{
    KV_REP_LEASE_LOCATION_FIELDS
    KV_REP_LEASE_LEVEL_FIELDS
    char designatedOperator[75];
    char operatorCode[11];
};

struct KvRepLaimgRecord
{
    char fileId[11];
    int pages;
    int fileSize;
    char leaseNumber[11];
    char areaAbbr[3];
    char block[6];
    char areaCode[7];
    int blockNumber;
    char blockExt[8];
    char effectiveDate[11];
    char expirationDate[11];
    char barCodeId[11];
    char documentType[41];
    char approvalDate[11];
    char mergerApprovalDate[11];
    char importedDate[11];
};

struct KvRepLcmtRecord
{
    char id[21];
    int recordSequence;
    char comments[81];
    char userId[21];
    char revisionDate[11];
};

struct KvRepLoptRecord
{
    KV_REP_LEASE_LOCATION_FIELDS
    char status[26];
    KV_REP_LEASE_LEVEL_FIELDS
    char operatorName[61];
    char operatorCode[11];
    char operatingPercent[11];
};

struct KvRepLremRecord
{
    char leaseNumber[8];
    char approvalDate[11];
    int approvalTime;
    char ownerGroup[2];
    char remarkType[3];
    int sequence;
    char remark[198];
};

struct KvRepLstatRecord
{
    char leaseNumber[7];
    char wellName[6];
    char spudDate[11];
    char completionDate[11];
    char firstWellName[6];
    char firstSpudDate[11];
    int totalWells;
    int exploratoryWells;
    int developmentWells;
    char calculatedDate[11];
    char productionDate[11];
    int drilledWells;
    int completedWells;
    int pendingApplications;
    int drillActive;
    int drillInactive;
    int paBore;
    int otherBore;
    int producingOil;
    int osiCompletion;
    int gsiCompletion;
    int injectionCompletion;
    int capacityCompletion;
    int producingGas;
};

class CKvRepDbLessee : public CKvRepDbTable
{
public:
    CKvRepDbLessee();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

class CKvRepDbBid : public CKvRepDbTable
{
public:
    CKvRepDbBid();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

protected:
    // The dataset of the record.
    void FinishRecord(void* record, int row) override;
};

// The kinds of a lease's operating level (designated operators, operating
// rights): the statement selects the request's lease numbers, and the rows
// of each lease come from a statement of their own on the kind's own
// connection.
class CKvRepDbLeaseLevel : public CKvRepDb
{
public:
    ~CKvRepDbLeaseLevel() override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

protected:
    // `progress`: "Getting ... Data[%d]", shown after each lease.
    explicit CKvRepDbLeaseLevel(const char* progress);
    // The rows of one lease.
    virtual void AddLease(const std::string& leaseNumber) = 0;

    std::string m_strQueryDataset;
    CKvDbAbsDataMgr* m_pLevelDb; // owned
    bool m_bLevelDbConnected = false;

private:
    const char* m_progress;
};

class CKvRepDbLdes : public CKvRepDbLeaseLevel
{
public:
    CKvRepDbLdes();
    bool V_SetColFormat(KvDataFmt* format) override;

protected:
    // The designation rows of one lease, on the kind's own connection.
    void AddDesignations(const std::string& leaseNumber, std::string dataset);
    void AddLease(const std::string& leaseNumber) override { AddDesignations(leaseNumber, m_strQueryDataset); }
};

class CKvRepDbLaimg : public CKvRepDb
{
public:
    CKvRepDbLaimg();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;
};

class CKvRepDbLcmt : public CKvRepDb
{
public:
    CKvRepDbLcmt();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;
};

class CKvRepDbLopt : public CKvRepDbLeaseLevel
{
public:
    CKvRepDbLopt();
    bool V_SetColFormat(KvDataFmt* format) override;

private:
    // The operating-right rows of one lease.
    void AddLease(const std::string& leaseNumber) override;
};

class CKvRepDbLrem : public CKvRepDb
{
public:
    CKvRepDbLrem();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    // A remark with the codes around its last "DESIGNATES" named from the
    // code table: "<code>  (<name>) DESIGNATES <code>  (<name>) ...".
    static std::string ExpandRemark(const std::string& remark, const std::map<int, std::string>& operators);

private:
    std::string m_strOwner;
    std::map<int, std::string> m_mapOperators;
    bool m_bOperatorsLoaded = false;
};

class CKvRepDbLstat : public CKvRepDb
{
public:
    CKvRepDbLstat();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;
};
