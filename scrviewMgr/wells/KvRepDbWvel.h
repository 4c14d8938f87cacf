// CKvRepDbWvel ("wvel"): the velocity (check-shot) survey points of the
// wells of a request, kept aside when fetched; the shown rows may start each
// survey with a point 0 at time 0 and depth 0.
#pragma once

#include "KvRepDbWellBase.h"

#include <vector>

struct KvRepWvelRecord
{
    char wellId[21];
    char act[2];
    char fileId[10];
    int datum;
    int refVel;
    int twoWay;
    char contractor[32];
    int contractorCode;
    int survYear;
    char survType[7];
    char velType[7];
    char depthType[4];
    double maxTime;
    double maxTimeOneWay;
    double maxTimeTwoWay;
    double maxDepth;
    double waterDepth;
    char depthUnit[2];
    char entryDate[11];
    char revisionDate[11];
    char lastRevBy[11];
    char dataset[20];
    int ptnum;
    double time;
    double timeOneWay;
    double timeTwoWay;
    int depth;
    int velVal;
    char wellName[81];
};

class CKvRepDbWvel : public CKvRepDbWellBase
{
public:
    CKvRepDbWvel();
    ~CKvRepDbWvel() override;

    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_ResetData() override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;

    static std::string BuildDetailSql(std::string dataset, std::string wellId);
    // The one- and two-way times of a point and of its survey's maximum by
    // the survey's one/two way value (1 one-way, 2 two-way, else none: 0).
    static void DeriveTimes(KvRepWvelRecord& point);
    const std::vector<KvRepWvelRecord*>& KeptRows() const { return m_vecRows; }

    bool m_bAddFirst = true;

protected:
    std::vector<KvRepWvelRecord*> m_vecRows; // owned
};
