// CKvRepDbWpct ("wpct"): the well tests of each well's completions with the
// completion's data and the production of the test's year, from three
// detail datasets (completions+production+tests).
#pragma once

#include "KvRepDbWellBase.h"

struct KvRepWpctRecord
{
    char fieldNameCode[72]; // the format gives 9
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
    char statusCode[4];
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
    char unitNum[11];
    char bottFieldCode[9];
    char wellType[2];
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
    char firstProdDate[11];
    char wellTestDate[11];
    double wellTestTime;
    double oilVolume;
    double gasVolume;
    double watVolume;
    double flowTubingPressure;
    char dispositionCode[5];
    char lastProdDate[11];
    int daysProd;
    double totalOilProd;
    double totalGasProd;
    double totalWaterProd;
    char nextDiziDate[11];
    char productionYear[5];
    double annualOil;
    double annualGas;
    double annualWater;
};

class CKvRepDbWpct : public CKvRepDbWellBase
{
public:
    CKvRepDbWpct();
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    // The statement of one well's rows from completion dataset `dataset`.
    std::string GetDetailSql(const std::string& dataset, const std::string& wellId) const;

    std::string m_strTestDataset;
    std::string m_strProdDataset;
};
