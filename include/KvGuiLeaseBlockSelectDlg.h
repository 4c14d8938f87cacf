// CKvGuiLeaseBlockSelectDlg: the qualifier dialog of the lease block layer
// (13501 "Detail Selection - Lease Block"): the area/block/extension
// criterion AREA_BLOCK_EXT and the water depth range WATER_DEPTH (column
// AVG_WDEPTH) over the lease block table owner.<dataset>_LBI, which is also
// the dialog's main table (main column REFNUM).
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>

class CKvGuiLeaseBlockSelectDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 13501,
        IDC_ABE_LABEL = 18021,
        IDC_AREA = 18024,
        IDC_BLOCK = 18025,
        IDC_ABE_LIST = 18026,
        IDC_ABE_SELECT = 18028,
        IDC_ABE_REJECT = 18029,
        IDC_DEPTH_LABEL = 18033,
        IDC_DEPTH_MIN = 18034,
        IDC_DEPTH_MIN_SPIN = 18035,
        IDC_DEPTH_MAX = 18037,
        IDC_DEPTH_MAX_SPIN = 18038,
        IDC_DEPTH_SELECT = 18039,
        IDC_DEPTH_REJECT = 18040
    };

    CKvGuiLeaseBlockSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiLeaseBlockSelectDlg() override;

    static const kvui::DialogResource& Resource();

    void V_SetDataset(const std::string& dataset) override;
    int V_GetDialogIDD() override { return IDD; }
    std::string GetBlockTable() const { return m_strBlockTable; }

protected:
    bool OnInitDialog() override;

private:
    std::string m_strBlockTable;
};
