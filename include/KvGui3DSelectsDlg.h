// CKvGui3DSelectsDlg (13502 "Qualifier Selection - 3D Shotpoints"): the
// qualifier dialog of the 3-D survey layer: survey name (upper case),
// contractor, shot and processed by, sort flags, status, ownership, the
// shot, processed, entry and revision dates and the survey's latitude and
// longitude range, over TAMBRIN.<dataset>_3D_HDR (main column REFNUM); the
// owner is always TAMBRIN.
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGui3DSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum { IDD = 13502, IDC_DATE_FORMAT = 18290 };

    CKvGui3DSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGui3DSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;

protected:
    bool OnInitDialog() override;
};
