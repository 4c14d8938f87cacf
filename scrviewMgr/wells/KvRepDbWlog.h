// The log reports: "wlog" the digital log curves of the wells of a request;
// "wlogimage" the owner's log image index.
#pragma once

#include "KvRepDbWellBase.h"

struct KvRepWlogRecord
{
    char wellId[21];
    double depthStart;
    double depthEnd;
    double depthStep;
    int numPoints;
    double nullValue;
    char lasFileName[101];
    char curveName[5];
    char curveUnit[5];
    char curveApiCode[15];
    int curveNumber;
    int curveDepthStart;
    int curveDepthEnd;
    int curvePoints;
    char curveDesc[51];
};

struct KvRepWlogImageRecord
{
    char logId[41];
    char logType[257];
    char wellId[21];
    char leaseNumber[11];
    char wellNumber[21];
    char wellSuffix[21];
    char blockNumber[11];
    char areaAbbr[3];
    int bli;
    int tli;
    char runDate[11];
    int fileSize;
    char logPkgVol[21];
    char source[21];
    char barcodeId[21];
    char qcCheckFlag[21];
    char comments[257];
    char releasable[21];
    char releaseDate[11];
};

class CKvRepDbWlog : public CKvRepDbWellBase
{
public:
    CKvRepDbWlog();
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

class CKvRepDbWlogImage : public CKvRepDbWellBase
{
public:
    CKvRepDbWlogImage();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};
