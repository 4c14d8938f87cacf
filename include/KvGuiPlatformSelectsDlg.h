// CKvGuiPlatformSelectsDlg (1022 "Detail Selection - Platforms"): the
// qualifier dialog of the platform layer, over the complexes
// owner.<dataset>_PLAT_MAS MAS (main column MAS.COM_ID_NUM) and their
// structures (_PLAT_STR STR): area and block, complex id, lease number,
// flags, company (operators whose codes occur in the table), water depth,
// distance to shore and whether removed ("Y" or "N").  The data set is the
// user set's DATASET, else GULF_MEXICO (not written to the settings).
#pragma once

#include "KvGuiSelectDlg.h"

#include <string>

class CKvGuiPlatformSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1022,
        IDC_ABE_LABEL = 2196, IDC_AREA = 2158, IDC_BLOCK = 2159, IDC_ABE_LIST = 1072, IDC_ABE_SELECT = 2161,
        IDC_ABE_REJECT = 2160,
        IDC_COMPLEX = 2165, IDC_LEASE = 2174, IDC_DRILL = 2162, IDC_COMPANY = 2168, IDC_PROD = 2171, IDC_OIL = 2177,
        IDC_ABANDON = 2181, IDC_DEPTH_MIN = 2180, IDC_DEPTH_MAX = 2182, IDC_SHORE_MIN = 2192, IDC_SHORE_MAX = 2193,
        IDC_REMOVED_LABEL = 18196, IDC_REMOVED = 2206, IDC_REMOVED_LIST = 1080, IDC_REMOVED_SELECT = 2207,
        IDC_REMOVED_REJECT = 2186
    };

    CKvGuiPlatformSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    ~CKvGuiPlatformSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    std::string GetPlatformTable() const { return m_strPlatformTable; }

protected:
    bool OnInitDialog() override;

private:
    void BuildTables();

    std::string m_strPlatformTable;
};
