// The completion reports: "wcmp" the completions of the wells of a request
// from the detail datasets, with a well description; "wcmp2" the
// completions that the request's clause alone selects.
#pragma once

#include "KvRepDbWellBase.h"

// The fields both records share, in column order.
struct KvRepCompletionFields
{
    char wellId[21];
    char companyName[31];
    char address1[26];
    char address2[26];
    char address3[26];
    int surfNsDistance;
    char surfNsCode[2];
    int surfEwDistance;
    char surfEwCode[2];
    char surfArea[6];
    char surfBext[2];
    int surfBlock;
    char surfBlockSuffix[2];
    int bottNsDistance;
    char bottNsCode[2];
    int bottEwDistance;
    char bottEwCode[2];
    char bottArea[6];
    char bottBext[2];
    int bottBlock;
    char bottBlockSuffix[2];
    char bottLeaseNumber[11];
    int diziTopNsDistance;
    char diziTopNsCode[2];
    int diziTopEwDistance;
    char diziTopEwCode[2];
    char diziTopArea[6];
    char diziTopBext[2];
    int diziTopBlock;
    char diziTopBlockSuffix[2];
    char diziName[7];
    char unitNum[11];
    char bottFieldCode[9];
    char wellType[2];
    char statusCode[5];
    char prodIntCode[17];
    char spudDate[11];
    char tdDate[11];
    char diziDate[11];
    double kbElevation;
    double waterDepth;
    double mdepth;
    double tvd;
    char squeezeFlag[2];
    char merResName[13];
    double topMd;
    double topTvd;
    double topOfPerf;
    double botOfPerf;
    char prodMethodCode[3];
    char wellTestDate[11];
    double wellTestTime;
    double chokeSize;
    double oilVolume;
    double gasVolume;
    double gasOilRatio;
    double flowTubingPressure;
    double casingPressure;
    double oil24hrRate;
    double gas24hrRate;
    double water24hrRate;
    double apiGravity;
    char dispositionCode[5];
    char productionPeriod[26];
    int daysProd;
    double totalOilProd;
    double totalGasProd;
    double totalWaterProd;
};

struct KvRepWcmpRecord
{
    KvRepCompletionFields c;
    char dataset[20];
    char wellNumber[11];
    char wellDescription[100];
};

struct KvRepWcmp2Record
{
    KvRepCompletionFields c;
    char dataset[100];
};

class CKvRepDbWcmp : public CKvRepDbWellBase
{
public:
    CKvRepDbWcmp();
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};

class CKvRepDbWcmp2 : public CKvRepDb
{
public:
    CKvRepDbWcmp2();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

private:
    std::string m_strQueryDataset; // the dataset of the last statement
};
