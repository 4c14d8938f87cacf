// CKvRepDbWtest ("wtest"): the production tests of the wells of a request,
// from the detail datasets, with a well description.
#pragma once

#include "KvRepDbWellBase.h"

struct KvRepWtestRecord
{
    char fieldNameCode[9];
    char operatorName[61];
    int operatorCode;
    char wellId[21];
    char prodIntCode[4];
    char leaseNumber[11];
    char diziName[7];
    char startDate[11];
    char testTypeCode[4];
    char prodMethodCode[3];
    double testTime;
    double oilTestVolume;
    double gasTestVolume;
    double waterTestVolume;
    double bswPercentage;
    double chokeSize;
    double casingPressure;
    double tubingPressure;
    double shutinPressure;
    double apiGravity;
    double gasSpecificGravity;
    char prodDisposalCode[5];
    double oil24hrRate;
    double gas24hrRate;
    double water24hrRate;
    double gasOilRatio;
    char testProdCode[2];
    char wellNumber[11];
    char areaAbbr[6];
    char bottBext[5];
    int bottBlock;
    char mapName[61];
    char wellDescription[100];
};

class CKvRepDbWtest : public CKvRepDbWellBase
{
public:
    CKvRepDbWtest();
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};
