// The well-history reports: the regulator's well-history tables of the
// datasets OOSA, SCOUT and SCOUTCHECK (header with maintenance, actual
// bottom holes, proposed bottom and surface locations, drilling records,
// casing and completion remarks, scout casing and completions) and the well
// comments of any dataset.
#pragma once

#include "KvRepDbOwnMgr.h"
#include "KvRepDbWellBase.h"

#include <initializer_list>
#include <string>

struct KvRepWehHdrRecord
{
    char wellId[21];
    char wellKey[51];
    char fieldDesc[26];
    char permitNum[11];
    char tdDate[11];
    char suspDate[11];
    int propTvd;
    int atdOh;
    int atdSt[6];
    int plgbkTd;
    int propMd;
    int deepestMd;
    int presAtd;
    char horizontal[2];
    char prospectName[21];
    int prospectCode;
};

struct KvRepWehAbhlocRecord
{
    char wellId[21];
    int recSeq;
    int abhlMd;
    int abhlTvd;
    char location[50];
    char remark[123];
    char holeId[5];
};

struct KvRepWehSpbhlocRecord
{
    char wellId[21];
    int recSeq;
    char location[50];
    char areaCode[6];
    char remark[127];
};

struct KvRepWehDrlgRecord
{
    char wellId[21];
    int recSeq;
    char scoutDate[11];
    char activity[11];
    int depth;
    char holeInd[5];
    double mudWeight;
    char remark[121];
};

struct KvRepWehCasCompRecord
{
    char wellId[21];
    int recSeq;
    char remark[127];
};

struct KvRepWehCaseInfoRecord
{
    char wellId[21];
    char casingType[21];
    double sizeAtTop;
    double sizeAtBase;
    double depthAtTop;
    double depthAtBase;
    double penetrationDepth;
    double sacks;
    char comments[257];
};

struct KvRepWehDiziInfoRecord
{
    char wellId[21];
    char status[11];
    char diziDate[11];
    char diziName[11];
    char sandName[31];
    double topOfPerf;
    double baseOfPerf;
    char perfFlag[11];
    double initialProdGas;
    char gasFlag[11];
    double initialProdOil;
    double initialProdPipelineOil;
    double initialProdCond;
    double initialProdSediment;
    double initialProdWater;
    double flowingTubingPressure;
    double shutInTubingPressure;
    double casingPressure;
    double gasOilRatio;
    double gasCondensateRatio;
    double gravity;
    double chokeSize;
    char chokeType[11];
    char comments[256];
};

struct KvRepWehCmtRecord
{
    char wellId[21];
    int recSeq;
    char comments[81];
    char userId[21];
    char revisionDate[11];
};

// The nine kinds on the well base share the fetch of one well from one
// detail item: declined unless its name is one of the kind's datasets.
class CKvRepDbWehHdr : public CKvRepDbWellBase
{
public:
    CKvRepDbWehHdr();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

class CKvRepDbWehAbhloc : public CKvRepDbWellBase
{
public:
    CKvRepDbWehAbhloc();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

// Proposed bottom-hole locations (LOC_TYPE '04'); weh_psl the surface ('02').
class CKvRepDbWehPbl : public CKvRepDbWellBase
{
public:
    CKvRepDbWehPbl();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    virtual std::string V_GetDetailSql(std::string dataset, std::string wellId);

protected:
    std::string LocationSql(const std::string& dataset, const std::string& wellId, const char* locationType);
};

class CKvRepDbWehPsl : public CKvRepDbWehPbl
{
public:
    std::string V_GetDetailSql(std::string dataset, std::string wellId) override;
};

class CKvRepDbWehDrlg : public CKvRepDbWellBase
{
public:
    CKvRepDbWehDrlg();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

// Casing remarks (DATA_TYPE '06'); weh_completion the completion remarks ('07').
class CKvRepDbWehCasing : public CKvRepDbWellBase
{
public:
    CKvRepDbWehCasing();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    virtual std::string V_GetDetailSql(std::string dataset, std::string wellId);

protected:
    std::string RemarkSql(const std::string& dataset, const std::string& wellId, const char* dataType);
};

class CKvRepDbWehCompletion : public CKvRepDbWehCasing
{
public:
    std::string V_GetDetailSql(std::string dataset, std::string wellId) override;
};

class CKvRepDbWehCaseInfo : public CKvRepDbWellBase
{
public:
    CKvRepDbWehCaseInfo();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

class CKvRepDbWehDiziInfo : public CKvRepDbWellBase
{
public:
    CKvRepDbWehDiziInfo();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

// Well comments of any dataset, per row of the report windows' statement of
// well ids and datasets.
class CKvRepDbWehCmt : public CKvRepDbOwnMgr
{
public:
    CKvRepDbWehCmt();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_OraSelectDetail(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};
