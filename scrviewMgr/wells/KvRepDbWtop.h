// CKvRepDbWtop ("wtop"): the formation tops of the wells of a request, from
// the tops tables of the detail datasets.
#pragma once

#include "KvRepDbWellBase.h"

struct KvRepWtopRecord
{
    char wellId[21];
    char fileId[10];
    char entryDate[11];
    char revisionDate[11];
    char lastRevBy[11];
    char depthUnit[2];
    char act[2];
    char name[76];
    int code;
    char type[6];
    char ecozone[7];
    double topMdepth;
    double topTvd;
    double topTime;
    double baseMdepth;
    double baseTvd;
    double baseTime;
    double faultThrow;
    char pickQuality[6];
    char topSource[11];
    char companySource[21];
    char geologist[11];
    char comm[101];
    char dataset[20];
};

class CKvRepDbWtop : public CKvRepDbWellBase
{
public:
    CKvRepDbWtop();
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(const std::string& dataset, const std::string& wellId) const;
};
