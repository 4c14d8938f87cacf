// CKvRepDbWapd ("wapd"): the applications for permit to drill of one
// dataset, with operator, locations and their area names, dates and rig.
#pragma once

#include "KvRepDb.h"

#include <string>

struct KvRepWapdRecord
{
    char wellId[21];
    int companyCode;
    char companyName[61];
    char bottArea[6];
    int bottBlock;
    char bottExt[4];
    char bottLease[11];
    char bottAreaName[34];
    int district;
    int surfNsOffset;
    char surfNsText[5];
    int surfEwOffset;
    char surfEwText[5];
    char surfArea[6];
    int surfBlock;
    char surfExt[5];
    char surfLease[11];
    char surfAreaName[34];
    double surfLat;
    double surfLong;
    char receivedDate[11];
    char approvedDate[11];
    char wellNumber[11];
    int waterDepth;
    int rigIdNumber;
    char rigName[26];
    char dataset[100];
};

class CKvRepDbWapd : public CKvRepDb
{
public:
    CKvRepDbWapd();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

private:
    std::string m_strQueryDataset; // the item of the last statement
};
