// CKvGuiPipeSelectDialog (1023 "Detail Selection - Pipelines"): the
// qualifier dialog of the pipeline layer, over owner.<dataset>_PLI (main
// column NSEGNUM): segment number, size code, length, operator (names of
// the operators whose codes occur in the table), product codes and status
// (their check-box dialogs), and the revised, approval and hydrostatic test
// dates.  No fallback data set.
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>

class CKvGuiPipeSelectDialog : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1023,
        IDC_SEGMENT = 2206, IDC_SIZE = 2213, IDC_LENGTH_MIN = 2251, IDC_LENGTH_MAX = 2252, IDC_OPERATOR = 2224,
        IDC_PRODUCT = 2229, IDC_PRODUCT_LIST = 2230, IDC_STATUS = 2234, IDC_STATUS_LIST = 2235,
        IDC_STATUS_SELECT = 2236, IDC_STATUS_REJECT = 2237, IDC_REVISED_FROM = 2220, IDC_REVISED_TO = 2238,
        IDC_APPROVAL_FROM = 2244, IDC_HYDRO_FROM = 2249, IDC_DATE_FORMAT = 18295
    };

    CKvGuiPipeSelectDialog(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiPipeSelectDialog() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    std::string GetPipeTable() const { return m_strPipeTable; }

protected:
    bool OnInitDialog() override;

private:
    std::string m_strPipeTable;
};
