// CKvGuiWellTopPage: the "Tops" page of the well sheet (dialog 132).
// Whether and how formation tops are posted: where along the well, which
// kinds of top, which depth in which depth type, computed TVD values and
// whether they override the database's, the posted attributes, the text
// height (TOP_TEXTHT, the edit's text as typed) and what the annotation
// angle follows.  Seventeen TOP_ keys under the post, all written on every
// save.  "Display Tops" switches the whole page, at creation, on a click
// and on every reload.
#pragma once

#include "KvGuiPropertyPage.h"

class CNumEdit;
class CNumSpinCtrl;

class CKvGuiWellTopPage : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 132,
        IDC_PLOT_TOPS = 1000,
        IDC_POST_PALEO = 1001,
        IDC_DEPTH_TYPE = 1002,
        IDC_TEXT_ANNOTE = 1003,
        IDC_PLOT_TOPS_LABEL = 1004,
        IDC_POST_FAULT = 1005,
        IDC_POST_DEPTH_TOP = 1006,
        IDC_POST_DEPTH_BASE = 1009,
        IDC_DEPTH_TYPE_LABEL = 1010,
        IDC_POST_GEO = 1011,
        IDC_TEXT_HEIGHT_LABEL = 1012,
        IDC_OVERRIDE_DB = 1013,
        IDC_TEXT_ANNOTE_LABEL = 1014,
        IDC_TEXT_HEIGHT = 1015,
        IDC_TEXT_HEIGHT_SPIN = 1016,
        IDC_POST_TIME = 1018,
        IDC_POST_ECO = 1019,
        IDC_COMPUTE_TVD = 1020,
        IDC_PLOT_NET = 1021,
        IDC_POST_DEPTH = 23184,
        IDC_POST_NAME = 23185,
        IDC_DISPLAY_TOPS = 23186
    };

    CKvGuiWellTopPage();
    ~CKvGuiWellTopPage() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

    void OnSelchangeComboWtTvd();
    void OnCheckWtCompute();
    void OnCheckDisplayTop();
    // 1 on, 0 off.
    void EnablePlotNeg(int on);
    void EnableCompute(int on);
    void EnableOverride(int on);

private:
    // children of the page
    CNumSpinCtrl* m_pTextHeightSpin = nullptr;
    CNumEdit* m_pTextHeight = nullptr;
};
