// The production reports of leases, with their records (the byte layouts
// the report windows and the linking read):
//   "lprd" CKvRepDbLprd  the monthly gross production of leases, with sums
//                        per lease, per lease and year and for the report
//   "cprd" CKvRepDbCprd  the net production of lease owners (their share,
//                        less the royalty), with totals per owner and for
//                        the report
// Both keep the monthly records of their last fetch and build the rows they
// hand out from them (V_BuildReport), so that new options apply without a
// query.  Production months are the day's date-time at 18:00:00; periods
// include both bounds.  A missing production figure (-1) adds nothing to
// BOE, MCFE or any sum.
#pragma once

#include "KvRepDb.h"

#include <QDateTime>

#include <set>
#include <string>
#include <vector>

struct KvRepLprdRecord
{
    char areaCode[7];
    char summary[60];
    int block;
    char areaName[34];
    char mmsCode[3];
    char leaseNumber[20];
    char productionDate[11];
    int months;
    double oil;
    double condensate;
    double gas;
    double casinghead;
    double water;
    double boe;
    double mcfe;
};

struct KvRepCprdRecord
{
    char owner[50];
    char leaseId[11];
    char productionDate[11];
    char assignment[2];
    char status[26];
    char summary[60];
    double leaseAcreage;
    double netAcreage;
    double oil;
    double gas;
    double water;
    double casinghead;
    double condensate;
    double boe;
    double mcfe;
    double ownership;
    double royalty;
    char areaCode[7];
    int block;
    char blockExt[4];
    char areaName[34];
    char mmsCode[3];
};

namespace kvrep {

// The date-time of a "mm/dd/yyyy" production date at 18:00:00 (not valid
// for a text that is no date).
QDateTime ProductionDateTime(const char* text);
// Adds a figure to a sum unless it is no value (-1); a sum that is no value
// becomes the figure.
void AddFigure(double& sum, double value);

} // namespace kvrep

class CKvRepDbLprd : public CKvRepDb
{
public:
    struct Options
    {
        bool month = true;
        bool year = true;
        bool lease = true;
        bool report = true;
        float factor = 6.0f;
        bool dateRange = false;
        QDateTime minDate;
        QDateTime maxDate;
    };

    CKvRepDbLprd();

    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    const Options& GetOptions() const { return m_options; }
    void SetOptions(const Options& options) { m_options = options; }
    // BOE and MCFE of one month with factor f (MCF per barrel); a figure
    // that is no value counts nothing, all four missing give -1.
    static void ComputeEquivalents(KvRepLprdRecord& record, double factor);

private:
    std::vector<KvRepLprdRecord> m_vecFetched;
    Options m_options;
};

class CKvRepDbCprd : public CKvRepDb
{
public:
    struct Options
    {
        bool detail = false;
        bool company = true;
        bool report = true;
        bool royalty = true;
        bool partners = false;
        bool period = false;
        float factor = 6.0f;
        QDateTime minDate;
        QDateTime maxDate;
    };

    CKvRepDbCprd();

    void V_GetSetting(void* settings) override;
    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    const Options& GetOptions() const { return m_options; }
    void SetOptions(const Options& options) { m_options = options; }
    const std::set<std::string>& GetCompanies() const { return m_setCompanies; }

private:
    std::vector<KvRepCprdRecord> m_vecFetched;
    std::set<std::string> m_setCompanies;
    Options m_options;
};
