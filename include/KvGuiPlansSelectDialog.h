// CKvGuiPlansSelectDialog (1016 "Detail Selection - Exploration and
// Development Plans"): the qualifier dialog of the plan layer over the
// plan tables of the user set's DATASET: area and block of the plan sites
// (surface or bottom), surface or bottom lease of the plan blocks,
// operator code and name, plan control code and number, plan type, and
// the received date, which a new set starts at the Monday of last week.
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGuiSelectDateSuperCtrl;

class CKvGuiPlansSelectDialog : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1016,
        IDC_ABE_LABEL = 2073, IDC_AREA = 2040, IDC_BLOCK = 2041, IDC_ABE_LIST = 2042, IDC_ABE_SELECT = 2043,
        IDC_ABE_REJECT = 2044,
        IDC_LEASE_LABEL = 2074, IDC_LEASE = 2045, IDC_LEASE_LIST = 2046, IDC_LEASE_SELECT = 2047,
        IDC_LEASE_REJECT = 2048,
        IDC_OPCODE_LABEL = 2049, IDC_OPCODE = 2050, IDC_OPCODE_LIST = 2051, IDC_OPCODE_SELECT = 2052,
        IDC_OPCODE_REJECT = 2053,
        IDC_OPERATOR_LABEL = 2054, IDC_OPERATOR = 2055, IDC_OPERATOR_LIST = 2056, IDC_OPERATOR_SELECT = 2057,
        IDC_OPERATOR_REJECT = 2058,
        IDC_CODE_LABEL = 2059, IDC_CODE = 2060, IDC_CODE_LIST = 2061, IDC_CODE_SELECT = 2062,
        IDC_CODE_REJECT = 2063,
        IDC_NUMBER_LABEL = 2064, IDC_NUMBER = 2065, IDC_NUMBER_LIST = 2066, IDC_NUMBER_SELECT = 2075,
        IDC_NUMBER_REJECT = 2076,
        IDC_TYPE_LABEL = 2156, IDC_TYPE = 2067, IDC_TYPE_LIST = 2077, IDC_TYPE_SELECT = 2078,
        IDC_TYPE_REJECT = 2079,
        IDC_RECEIVED_LABEL = 2068, IDC_RECEIVED_FROM = 2069, IDC_RECEIVED_TO = 2070,
        IDC_RECEIVED_SELECT = 2071, IDC_RECEIVED_REJECT = 2072,
        IDC_DATE_FORMAT = 18301
    };

    CKvGuiPlansSelectDialog(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiPlansSelectDialog() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    std::string GetHeaderTable() const { return m_strHeaderTable; }

protected:
    bool OnInitDialog() override;

private:
    std::string m_strHeaderTable;
    CKvGuiSelectDateSuperCtrl* m_pReceivedDate = nullptr;
};
