// CKvRepDbWbhp ("wbhp"): the bottom-hole pressure tests of the wells of a
// request, from the detail datasets, with a well description.
#pragma once

#include "KvRepDbWellBase.h"

struct KvRepWbhpRecord
{
    char wellId[21];
    char fieldName[11];
    char leaseNumber[11];
    char diziName[61];
    char reservoirName[31];
    char testDate[11];
    int testTime;
    int testTemp;
    int shutInPres;
    int testMd;
    int testTvd;
    int bhPres;
    char remarks[256];
    char dataset[100];
    char wellNumber[11];
    char wellDescription[100];
    char areaAbbr[6];
    char bottBext[3];
    int bottBlock;
    char company[61];
};

class CKvRepDbWbhp : public CKvRepDbWellBase
{
public:
    CKvRepDbWbhp();
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};
