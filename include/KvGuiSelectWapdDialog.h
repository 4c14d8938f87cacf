// CKvGuiSelectWapdDialog (1014 "Detail Selection - Application for Permit
// to Drill"): the qualifier dialog of the APD layer, over the permit table
// owner.<dataset>_WELL_APD (main column ROWIDTOCHAR(ROWID)): the surface or
// bottom area and block, the surface or bottom lease, API number, company,
// well name ("Well Number"), water depth and the date the permit was
// received, which starts at a recent date while never saved.
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>

class CKvGuiSelectWapdDialog : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1014,
        IDC_ABE_LABEL = 1992, IDC_AREA = 2024, IDC_BLOCK = 2002, IDC_ABE_LIST = 1072, IDC_ABE_SELECT = 2004,
        IDC_ABE_REJECT = 2005,
        IDC_LEASE_LABEL = 1993, IDC_LEASE = 1986, IDC_LEASE_LIST = 1073, IDC_LEASE_SELECT = 2006,
        IDC_LEASE_REJECT = 2007,
        IDC_API_LABEL = 1994, IDC_API = 1985, IDC_API_LIST = 1074, IDC_API_SELECT = 2008, IDC_API_REJECT = 2009,
        IDC_COMPANY_LABEL = 1995, IDC_COMPANY = 1984, IDC_COMPANY_LIST = 1075, IDC_COMPANY_SELECT = 2010,
        IDC_COMPANY_REJECT = 2011,
        IDC_NAME_LABEL = 1996, IDC_NAME = 1983, IDC_NAME_LIST = 1076, IDC_NAME_SELECT = 2012, IDC_NAME_REJECT = 2013,
        IDC_WD_LABEL = 2022, IDC_WD_MIN = 2025, IDC_WD_MIN_SPIN = 2029, IDC_WD_MAX = 2026, IDC_WD_MAX_SPIN = 2030,
        IDC_WD_SELECT = 2032, IDC_WD_REJECT = 2034,
        IDC_RECEIVED_LABEL = 2023, IDC_RECEIVED_FROM = 2027, IDC_RECEIVED_TO = 2028, IDC_RECEIVED_SELECT = 2033,
        IDC_RECEIVED_REJECT = 2035,
        IDC_DATE_FORMAT = 18300
    };

    CKvGuiSelectWapdDialog(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiSelectWapdDialog() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    std::string GetApdTable() const { return m_strApdTable; }

protected:
    bool OnInitDialog() override;

private:
    std::string m_strApdTable;
};
