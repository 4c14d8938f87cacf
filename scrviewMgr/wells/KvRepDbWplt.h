// CKvRepDbWplt ("wplt"): the platform complexes of a dataset's platform
// master table with their operator.
#pragma once

#include "KvRepDb.h"

struct KvRepWpltRecord
{
    int comIdNum;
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
    double waterDepth;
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
    int distCode;
    int craneCnt;
    char diziFg[2];
    char comglPfg[2];
    int bedCount;
    char areaAbbr[3];
    char blockExt[2];
    int blockNum;
    char mproverFg[2];
    char companyName[61];
};

class CKvRepDbWplt : public CKvRepDb
{
public:
    CKvRepDbWplt();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;
};
