// CKvGuiLeaseSelectsDlg (1000 "Detail Selection - Leases"): the qualifier
// dialog of the lease layer over owner.<dataset>_LEH (the user set's
// DATASET, else GULF_MEXICO): area and block, lease status, company,
// lessee, lease number, sale name, term, planning area, average water depth
// and four dates, with the child dialogs "More Selects >>" and
// "Production >>".  Embedded, it also keeps the presentation of the set for
// a colour-fill lease map: DESCRIPTION (upper case), COLOR and COLOR_TEXT,
// stored without the prefix; the two colours are the lease-map window's
// (palette indexes it draws the leases and their texts in), offered and
// shown as the window draws them.
//
// UpdateSelDlg switches configurations by report format: "Color Fill Lease
// Map" shows the presentation; "Open Block Report" clears the criteria,
// locks the status criterion to the inactive statuses and leaves only the
// area, planning-area and water-depth criteria usable; any other shows all
// criteria without the presentation.  Leaving "Open Block Report" puts back
// what it cleared.
#pragma once

#include "KvGuiSelectExDlg.h"

#include <memory>
#include <string>
#include <vector>

class CKvGuiMapColorButton;
class CKvGuiSelectComboSuperCtrl;
class CKvGuiSelectDateSuperCtrl;
namespace kvselect {
class CriteriaStash;
}

class CKvGuiLeaseSelectsDlg : public CKvGuiSelectExDlg
{
public:
    enum {
        IDD = 1000,
        IDC_ABE_LABEL = 1001, IDC_AREA = 1042, IDC_BLOCK = 1064, IDC_ABE_LIST = 1171,
        IDC_ABE_SELECT = 1148, IDC_ABE_REJECT = 1149,
        IDC_STATUS_LABEL = 1004, IDC_STATUS = 1049, IDC_STATUS_LIST = 1178,
        IDC_STATUS_SELECT = 1162, IDC_STATUS_REJECT = 1163,
        IDC_COMPANY_LABEL = 1007, IDC_COMPANY = 1054, IDC_COMPANY_LIST = 1111,
        IDC_COMPANY_SELECT = 1088, IDC_COMPANY_REJECT = 1089,
        IDC_LESSEE_LABEL = 1011, IDC_LESSEE = 1056, IDC_LESSEE_LIST = 1113,
        IDC_LESSEE_SELECT = 1093, IDC_LESSEE_REJECT = 1886,
        IDC_LEASE_LABEL = 1003, IDC_LEASE = 1070, IDC_LEASE_LIST = 1174,
        IDC_LEASE_SELECT = 1154, IDC_LEASE_REJECT = 1155,
        IDC_SALE_LABEL = 1005, IDC_SALE = 1050, IDC_SALE_LIST = 1179,
        IDC_SALE_SELECT = 1164, IDC_SALE_REJECT = 1165,
        IDC_TERM_LABEL = 18280, IDC_TERM = 18281, IDC_TERM_LIST = 18282,
        IDC_TERM_SELECT = 18283, IDC_TERM_REJECT = 18284,
        IDC_PLAN_LABEL = 1033, IDC_PLAN = 1055, IDC_PLAN_LIST = 1112,
        IDC_PLAN_SELECT = 1090, IDC_PLAN_REJECT = 1091,
        IDC_DEPTH_LABEL = 1010, IDC_DEPTH_MIN = 1196, IDC_DEPTH_MIN_SPIN = 1075, IDC_DEPTH_TO = 1017,
        IDC_DEPTH_MAX = 1216, IDC_DEPTH_MAX_SPIN = 1076, IDC_DEPTH_SELECT = 1219, IDC_DEPTH_REJECT = 1220,
        IDC_SDATE_LABEL = 1043, IDC_SDATE_FROM = 1198, IDC_SDATE_TO = 1199,
        IDC_SDATE_SELECT = 1094, IDC_SDATE_REJECT = 1095,
        IDC_EFDATE_LABEL = 1057, IDC_EFDATE_FROM = 1205, IDC_EFDATE_TO = 1209,
        IDC_EFDATE_SELECT = 1100, IDC_EFDATE_REJECT = 1101,
        IDC_EDATE_LABEL = 1059, IDC_EDATE_FROM = 1210, IDC_EDATE_TO = 1211,
        IDC_EDATE_SELECT = 1102, IDC_EDATE_REJECT = 1103,
        IDC_TDATE_LABEL = 1063, IDC_TDATE_FROM = 1237, IDC_TDATE_TO = 1238,
        IDC_TDATE_SELECT = 1106, IDC_TDATE_REJECT = 1107,
        IDC_DATE_FORMAT = 18288,
        IDC_SELECT_REJECT = 2373,
        IDC_MORE_SELECTS = 18138,
        IDC_PRODUCTION = 1072,
        IDC_DESCRIPTION_LABEL = 1027, IDC_DESCRIPTION = 1028,
        IDC_COLOR_LABEL = 1045, IDC_COLOR = 1040,
        IDC_TEXT_COLOR_LABEL = 18286, IDC_TEXT_COLOR = 18285,
        IDD_MORE_SELECTS = 13508,
        IDD_PRODUCTION = 13507
    };

    static const char* const COLOR_FILL_LEASE_MAP; // "Color Fill Lease Map"
    static const char* const OPEN_BLOCK_REPORT;    // "Open Block Report"

    CKvGuiLeaseSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiLeaseSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    // Whether the dialog opens for a new qualifier set (the ten active
    // statuses preset); before the window is created.
    void SetNewQual(bool isNew) { m_bNewQual = isNew; }
    // The statuses in force before "Open Block Report", back into the status
    // criterion, each once.
    void RestoreLeStatus();

    void V_SetDataset(const std::string& dataset) override;
    int V_GetDialogIDD() override { return IDD; }
    void V_SaveData() override;
    void V_ClearData() override;
    bool V_UpdateSelDlg(std::string format) override;
    CKvGuiSelectDlg* V_CreateAndGetChildDlg(int buttonId, CKvSettings* settings) override;
    bool OnCmdMsg(int id, int code) override;

    virtual void V_EnableConfiguration();
    virtual void V_DisableConfiguration(std::string name);

    std::string GetConfiguration() const { return m_strConfiguration; }
    CKvGuiSelectComboSuperCtrl* GetStatusCtrl() const { return m_pStatus; }
    CKvGuiMapColorButton* GetFillButton() const { return m_pFillButton; }
    CKvGuiMapColorButton* GetTextButton() const { return m_pTextButton; }

protected:
    bool OnInitDialog() override;

private:
    void OnComboSelchangeDateFormat();
    // Shows or hides the presentation controls.
    void ShowPresentation(bool show);
    void SetButtonValue(CKvGuiMapColorButton* button, int value);
    // The criteria, the child dialogs' and the presentation emptied.
    void ClearCriteria();
    // Before "Open Block Report" clears them: the criteria and the
    // presentation; on leaving it: back into the settings and the controls.
    void StashCriteria();
    void RestoreCriteria();

    QWidget* m_pDateFormatCombo = nullptr;
    CKvGuiMapColorButton* m_pFillButton = nullptr; // children of the dialog
    CKvGuiMapColorButton* m_pTextButton = nullptr;
    CKvGuiSelectComboSuperCtrl* m_pStatus = nullptr;
    std::vector<std::string> m_vecSavedStatuses;
    CKvGuiSelectComboSuperCtrl* m_pCompany = nullptr;
    CKvGuiSelectComboSuperCtrl* m_pLessee = nullptr;
    std::string m_strConfiguration = "Color Fill Lease Map";
    bool m_bNewQual = true;
    CKvGuiSelectDateSuperCtrl* m_pSaleDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pEffectiveDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pExpirationDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pTerminationDate = nullptr;
    // The last format UpdateSelDlg was given, this dialog's own.
    std::string m_strRememberedFormat;
    std::unique_ptr<kvselect::CriteriaStash> m_pStash;
};
