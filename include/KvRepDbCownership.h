// CKvRepDbCownership: the company ownership report ("cownership"): who owns
// the leases the request selects, as detail rows and sums per company (over
// its active, inactive and producing leases and over all) and for the
// report, over the companies of the layer settings or every owner.
#pragma once

#include "KvRepDb.h"
#include "KvRepDialog.h"

#include <set>
#include <vector>

struct KvRepOwnershipRecord
{
    char leaseId[11];
    char company[50];
    char assignment[2];
    char status[26];
    double percentage;
    double grossAcreage;
    double netAcreage;
    int leasesOwned;
    char summary[60];
};

class CKvRepDbCownership : public CKvRepDb
{
public:
    enum E_STATUS_CLASS { ACTIVE = 1, INACTIVE = 2, PRODUCING = 3, OTHER = 4 };

    CKvRepDbCownership();

    void V_GetSetting(void* settings) override;
    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    // The class of a lease status (trailing blanks off, any case).
    static int ClassifyLeaseStatus(const char* status);

    // The options in the order of the dialog: detail, active, producing,
    // inactive, company, report, partners.
    std::vector<bool> GetOptions() const;
    void SetOptions(const std::vector<bool>& options);
    const std::set<std::string>& GetCompanies() const { return m_setCompanies; }

private:
    bool m_bFetched = false;
    bool m_bDetail = false;
    bool m_bActive = false;
    bool m_bProducing = false;
    bool m_bInactive = false;
    bool m_bCompany = true;
    bool m_bReport = true;
    bool m_bShowPartners = false;
    std::vector<KvRepOwnershipRecord> m_vecRows;
    std::set<std::string> m_setCompanies;
};

// The options dialog (132, "Company Ownership Configuration"): seven check
// boxes, set from the caller's list of seven flags, which OK fills anew.
class CKvOwnershipCfgDlg : public CKvRepDialog
{
public:
    enum { IDD = 132, IDC_FIRST = 1001, IDC_PARTNERS = 1007 };

    explicit CKvOwnershipCfgDlg(std::vector<bool>* options, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<bool>* m_pOptions;
};
