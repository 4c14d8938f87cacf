// CKvGui2DSelectsDlg (13506 "Qualifier Selection - 2D Shotpoints"): the
// qualifier dialog of the 2-D shot-point layer: line number and prefix,
// contractor, identifier, sort flags, the line's latitude and longitude
// range and direction, increments, flags, source and revision type, and the
// entry, revision and shot dates, all over the line header table
// owner.<dataset>_HDR (main column REFNUM).
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGui2DSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum { IDD = 13506, IDC_DATE_FORMAT = 18289 };

    CKvGui2DSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGui2DSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;

protected:
    bool OnInitDialog() override;
};
