// The facility families' report kinds, with their records (the byte
// layouts the report windows and the linking read):
//   "pipe" CKvRepDbPipe, "pipe_val" CKvRepDbPipeVal, "pipe_rem" CKvRepDbPipeRem
//       pipeline segments and, per segment, the points of the value and the
//       remark tables
//   "plt_str" CKvRepDbPltStr, "plt_loc" CKvRepDbPltLoc, "plt_rem" CKvRepDbPltRem
//       platform structures with their complex and its company, structure
//       locations, removal applications
//   "plan" CKvRepDbPlan, "pblocks" CKvRepDbPblocks, "psites" CKvRepDbPsites,
//   "psubs" CKvRepDbPsubs
//       plans with their operator, their blocks, sites and submissions
//   "prospects" CKvRepDbProspects, "prospectblks" CKvRepDbProspectBlks,
//   "prospectcomm" CKvRepDbProspectComm, "prospectpts" CKvRepDbProspectPts
//       prospects by block, their blocks with the operator, their comments
//       and their boundary points with grid X and Y in the projection of
//       the prospect's area
// A null number arrives as -1 (no value), a null text or date as a blank.
// Each derives from CKvRepDb through CKvRepDbTable, which lays it out from
// its table.
#pragma once

#include "KvRepDbTable.h"

#include <memory>
#include <string>

class CKvDbAbsDataMgr;

struct KvRepPipeRecord
{
    int segmentNumber;
    double maximumLongitude;
    double minimumLongitude;
    double maximumLatitude;
    double minimumLatitude;
    char baseUnit[3];
    char rightOfWayNumber[11];
    int operatorCode;
    char approvalCode[2];
    char authorizationCode[2];
    char pipeSizeCode[7];
    char productCode[5];
    char originationIdName[9];
    char originationAreaAbbreviation[3];
    int originationBlock;
    char originationBlockExtension[3];
    char originationLease[10];
    char originationSegment[8];
    char destinationIdName[8];
    char destinationAreaAbbreviation[3];
    int destinationBlock;
    char destinationBlockExtension[4];
    char destinationLease[11];
    char destinationSegment[9];
    int pipeLength;
    char approvalDate[11];
    char hydrostaticTestDate[11];
    char cathodeTypeCode[2];
    char buriedFlag[2];
    char directionCode[3];
    char designationCode[5];
    int cathodeLife;
    int minimumWaterDepth;
    int maximumWaterDepth;
    int operatingPressure;
    int maximumPressure;
    char departureCode[5];
    char status[5];
    char revisionDate[11];
    char dataSource[4];
    char operatorName[26];
    char typedOrDigitizedFlag[2];
    char originationAreaCode[6];
    char destinationAreaCode[6];
    char datasetName[100];
};

struct KvRepPipePointRecord
{
    int segmentNumber;
    char valueType[2];
    char valueCurveFlag[2];
    int sequentialPointNumber;
    double longitude;
    double latitude;
};

struct KvRepPltStrRecord
{
    int structureComIdNum;
    char abandonFl[2];
    char alocMflag[2];
    char attend8hr[2];
    char condnPfg[2];
    double dist2Sh;
    char drillFlag[2];
    char firedVess[2];
    char gasPfg[2];
    char gasFlare[2];
    int diziCode;
    char mann24hr[2];
    char majCmplx[2];
    char ocsnum[8];
    char lrevDate[11];
    char lactMtrF[2];
    char injCode[2];
    char heliportF[2];
    char woverFlag[2];
    char waterPfg[2];
    double waterdepth;
    char tankGfg[2];
    char sulfurPfg[2];
    char subdistCd[3];
    char stankFg[2];
    int rigCount;
    char qtrTypeC[2];
    char eqmtPfg[2];
    char prodFg[2];
    char psourceTp[2];
    char pgenFg[2];
    char oilPfg[2];
    char gasSmtrF[2];
    char fieldName[9];
    int complexDistCode;
    int craneCnt;
    char diziFg[2];
    char comglPfg[2];
    int bedCount;
    char complexAreaAbbr[3];
    char complexBlockExt[2];
    int complexBlockNum;
    char mproverFg[2];
    char operatorName[61];
    char comments[2001];
    int deckCount;
    char instDate[11];
    char lastRevdate[11];
    char majStrFg[2];
    char removalDate[11];
    int slantSlot;
    int slotCount;
    int slotDrill;
    char strucName[16];
    int strucNum;
    int undwtrDizi;
};

struct KvRepPltLocRecord
{
    int complexIdNumber;
    int districtCode;
    int structureNumber;
    char structureName[16];
    int surfaceNorthSouthDistance;
    char surfaceNorthSouthCode[2];
    int surfaceEastWestDistance;
    char surfaceEastWestCode[2];
    double platformX;
    double platformY;
    double longitude;
    double latitude;
};

struct KvRepPltRemRecord
{
    int complexIdNumber;
    int applicationNumber;
    char businessAssociateName[101];
    char receiveDate[11];
    char approvedDate[11];
    char removedDate[11];
    char siteClearanceDate[11];
    char leaseNumber[8];
    char areaAbbreviation[3];
    char blockExtension[2];
    char blockNumberText[6];
    char structureName[16];
    char proposedRemovalDate[11];
    char proposedRemovalType[11];
    int districtCode;
    int structureNumber;
    double waterDepth;
};

struct KvRepPlanRecord
{
    char planControlCode[2];
    char planControlNumber[11];
    int operatorCode;
    char operatorName[61];
    char planTypeCode[5];
    char receivedDate[11];
    char planCoordinator[3];
    char dueDate[11];
    char entryDate[11];
    char revisionDate[11];
    char lastRevisedBy[11];
    char remark[256];
    char dataset[100];
};

struct KvRepPlanBlockRecord
{
    char planControlCode[2];
    char planControlNumber[11];
    char bottLeaseNumber[11];
    char bottAreaCode[7];
    int bottBlock;
    char bottBlockExt[4];
    char bottAreaName[34];
    char surfLeaseNumber[11];
    char surfAreaCode[7];
    int surfBlock;
    char surfBlockExt[4];
    char surfAreaName[34];
};

struct KvRepPlanSiteRecord
{
    char planControlCode[2];
    char planControlNumber[11];
    char planSiteType[11];
    char planSiteName[11];
    int surfNsOffset;
    char surfNsCode[5];
    int surfEwOffset;
    char surfEwCode[5];
    char surfAreaCode[7];
    int surfBlock;
    char surfBlockExt[4];
    char surfProtNumber[8];
    char surfLeaseNumber[11];
    double surfLat;
    double surfLong;
    char bottAreaCode[7];
    int bottBlock;
    char bottBlockExt[4];
    int waterDepth;
    char siteCancelDate[11];
    char bottAreaName[34];
    char surfAreaName[34];
};

struct KvRepPlanSubRecord
{
    char planControlCode[2];
    char planControlNumber[11];
    char submissionType[2];
    char submissionDate[11];
    char deemedSubmittedDate[11];
    char nepaDetType[5];
    char finalActionCode[2];
    char finalActionDate[11];
};

struct KvRepProspectRecord
{
    int refNumber;
    char prospectName[31];
    char discoveryDate[11];
    int productionYear;
    int projectedProdYear;
    char productionType[11];
    char entryDate[11];
    char revisionDate[11];
    char lastRevBy[11];
    char operatorName[26];
    char areaCode[7];
    char areaName[34];
    char areaAbbr[3];
    int blockNumber;
    char blockExt[4];
    char leaseNumber[11];
    char fieldName[31];
    int waterDepth;
    char dataset[100];
    char status[2];
};

struct KvRepProspectBlockRecord
{
    int refNumber;
    char prospectName[31];
    char areaCode[7];
    char areaName[34];
    char areaAbbr[3];
    int blockNumber;
    char blockExt[4];
    char leaseNumber[11];
    int operatorCode;
    char operatorName[61];
    char fieldName[31];
    int waterDepth;
    char source[16];
};

struct KvRepProspectCommentRecord
{
    int refNumber;
    char prospectName[31];
    char comment[81];
    int recSeq;
    char commDate[11];
};

struct KvRepProspectPointRecord
{
    int refNumber;
    char prospectName[31];
    int ptnum;
    char ptype[2];
    double lat;
    double lon;
    double x;
    double y;
};

// --- pipelines -------------------------------------------------------------

class CKvRepDbPipe : public CKvRepDbTable
{
public:
    CKvRepDbPipe();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

protected:
    void FinishRecord(void* record, int row) override;
};

class CKvRepDbPipeVal : public CKvRepDbTable
{
public:
    CKvRepDbPipeVal();
};

class CKvRepDbPipeRem : public CKvRepDbTable
{
public:
    CKvRepDbPipeRem();
};

// --- platforms -------------------------------------------------------------

class CKvRepDbPltStr : public CKvRepDbTable
{
public:
    CKvRepDbPltStr();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

class CKvRepDbPltLoc : public CKvRepDbTable
{
public:
    CKvRepDbPltLoc();
};

class CKvRepDbPltRem : public CKvRepDbTable
{
public:
    CKvRepDbPltRem();
};

// --- plans -----------------------------------------------------------------

class CKvRepDbPlan : public CKvRepDbTable
{
public:
    CKvRepDbPlan();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

protected:
    void FinishRecord(void* record, int row) override;
};

class CKvRepDbPblocks : public CKvRepDbTable
{
public:
    CKvRepDbPblocks();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

class CKvRepDbPsites : public CKvRepDbTable
{
public:
    CKvRepDbPsites();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

class CKvRepDbPsubs : public CKvRepDbTable
{
public:
    CKvRepDbPsubs();
};

// --- prospects -------------------------------------------------------------

class CKvRepDbProspects : public CKvRepDbTable
{
public:
    CKvRepDbProspects();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

protected:
    void FinishRecord(void* record, int row) override;
};

class CKvRepDbProspectBlks : public CKvRepDbTable
{
public:
    CKvRepDbProspectBlks();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

class CKvRepDbProspectComm : public CKvRepDbTable
{
public:
    CKvRepDbProspectComm();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

// The points' X and Y are the grid coordinates of their latitude and
// longitude in the projection of the area of the prospect's first block
// (the report's area lookup, once per area code); without a projection or
// without both coordinates they are -1.
class CKvRepDbProspectPts : public CKvRepDbTable
{
public:
    CKvRepDbProspectPts();
    ~CKvRepDbProspectPts() override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

    const std::string& GetBlockSql() const { return m_strBlockSql; }

protected:
    void FinishRecord(void* record, int row) override;

private:
    int ProspectProjection(int refNumber);

    std::string m_strBlockSql;
    std::unique_ptr<CKvDbAbsDataMgr> m_pBlockDb;
    bool m_bBlockDbConnected = false;
    int m_nLastRef = -1;
    int m_nProjection = -1;
};
