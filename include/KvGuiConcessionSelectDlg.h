// CKvGuiConcessionSelectDlg (1030 "Qualifier Selection - Concessions"): the
// concessions of a data set narrowed by their script ("Area Name").  The
// data set is the user set's DATASET, else GULF_MEXICO.  Its Clear button
// is 2371.
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGuiConcessionSelectDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1030,
        IDC_AREA_LABEL = 2367,
        IDC_AREA = 2365,
        IDC_AREA_LIST = 1071,
        IDC_AREA_SELECT = 2368,
        IDC_AREA_REJECT = 2369,
        IDC_CONCESSION_CLEAR = 2371
    };

    CKvGuiConcessionSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiConcessionSelectDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    bool OnCmdMsg(int id, int code) override;

protected:
    bool OnInitDialog() override;
};
