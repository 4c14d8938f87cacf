// CKvGuiUnitSelectsDlg (13510 "Detail Selection - Unit"): units narrowed by
// unit name and number (from _UOI) and by lease (from _UNIT_LEASE) of the
// user set's DATASET; no fallback data set.  The template has no Clear.
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGuiUnitSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 13510,
        IDC_NAME_LABEL = 18222,
        IDC_NUMBER_LABEL = 18223,
        IDC_LEASE_LABEL = 18224,
        IDC_NAME = 18225,
        IDC_LEASE = 18226,
        IDC_NUMBER = 18227,
        IDC_NAME_LIST = 1072,
        IDC_NUMBER_LIST = 1073,
        IDC_LEASE_LIST = 1074,
        IDC_NAME_SELECT = 18229,
        IDC_NUMBER_SELECT = 18230,
        IDC_LEASE_SELECT = 18231,
        IDC_NAME_REJECT = 18232,
        IDC_NUMBER_REJECT = 18233,
        IDC_LEASE_REJECT = 18234
    };

    CKvGuiUnitSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiUnitSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;

protected:
    bool OnInitDialog() override;

private:
    std::string m_strUnitTable;
};
