// CKvRepDbWprd ("wprd"): the monthly production of the wells of a request,
// kept aside when fetched, and the shown rows built from the kept rows and
// the options: the months, sums per well, completion, interval and year and
// for the report, barrels of oil equivalent and equivalent gas with the
// oil-gas factor, daily averages, a production period.
#pragma once

#include "KvRepDbWellBase.h"

#include <QDateTime>

#include <map>
#include <string>
#include <vector>

struct KvRepWprdRecord
{
    char wellId[30];
    char summary[60];
    char diziName[7];
    char prodDate[11];
    int days;
    char prodCode[4];
    double oil;
    double gas;
    double water;
    char wellStat[4];
    double injection;
    char intervalCode[4];
    double boe;
    double mcfe;
    char sortInfo[21];
    double avgOil;
    double avgGas;
    double avgWater;
    double avgBoe;
    double avgMcfe;
    char dataset[20];
};

class CKvRepDbWprd : public CKvRepDbWellBase
{
public:
    CKvRepDbWprd();
    ~CKvRepDbWprd() override;

    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_ResetData() override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;

    // From "mm/dd/yyyy" the text "yyyymm"; a text without "/" unchanged.
    static std::string MakeYearMonth(const std::string& date);
    // "mm/dd/yyyy" as that day at 18:00; invalid for another text.
    static QDateTime MakeProdDateTime(const std::string& date);
    static std::string BuildDetailSql(std::string dataset, std::string wellId);

    // The options (the dialog and the registry set them).
    bool m_bMonth = false;
    bool m_bCompletion = false;
    bool m_bInterval = false;
    bool m_bYear = true;
    bool m_bWell = true;
    bool m_bReport = true;
    bool m_bDateRange = false;
    float m_fFactor = 6.0f;
    QDateTime m_dtMinDate;
    QDateTime m_dtMaxDate;

    // The month rows of the last fetch.
    const std::vector<KvRepWprdRecord*>& KeptRows() const { return m_vecRows; }

protected:
    using Codes = std::map<std::string, std::string>;
    // Numbers the names of a well's rows by their first month: prefix and
    // two digits at least (C00, C01 ...).
    static Codes MakeCodes(const std::vector<std::pair<std::string, std::string>>& monthAndName, char prefix);

    std::vector<KvRepWprdRecord*> m_vecRows;            // owned
    std::map<std::string, Codes> m_mapCompletionCodes; // by well id as fetched
    std::map<std::string, Codes> m_mapIntervalCodes;
};
