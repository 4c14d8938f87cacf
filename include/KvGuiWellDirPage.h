// CKvGuiWellDirPage: the "Directionals" page of the well sheet (dialog 131).
// How a well's path is drawn between its surface and bottom-hole locations:
// the directional track, the straight line with its width and type, where
// the connecting line ends, the bottom-hole location and depth type of the
// track and its depth annotation.  Fourteen DIR_ keys under the post, all
// written on every save whether their controls are enabled or not;
// DIR_TEXT_HEIGHT is the edit's text as typed.
#pragma once

#include "KvGuiPropertyPage.h"

class CKvGuiLineTypeButton;
class CKvGuiLineWidthButton;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiWellDirPage : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 131,
        IDC_SHOW_STRAIGHT = 1001,
        IDC_DEPTH_INTERVAL = 1008,
        IDC_DIST_FROM_LOC = 1009,
        IDC_SHOW_DIR = 1011,
        IDC_BHL_FROM = 1031,
        IDC_DEPTH_TYPE = 1063,
        IDC_SURFACE_CENTER = 1326,
        IDC_BOTTOM_CENTER = 1327,
        IDC_LINE_WIDTH = 1332,
        IDC_LINE_TYPE = 1333,
        IDC_TEXT_HEIGHT = 1334,
        IDC_TEXT_HEIGHT_SPIN = 1336,
        IDC_DEPTH_INTERVAL_SPIN = 1337,
        IDC_DIST_FROM_LOC_SPIN = 1338,
        IDC_MIN_OFFSET_SPIN = 1339,
        IDC_MIN_OFFSET = 1340,
        IDC_PLOT_NEG = 1341,
        IDC_PLOT_TEXT = 1342,
        IDC_CONNECT_GROUP = 1343,
        IDC_LINE_WIDTH_LABEL = 1344,
        IDC_LINE_TYPE_LABEL = 1345,
        IDC_DIR_GROUP = 1346,
        IDC_BHL_FROM_LABEL = 1347,
        IDC_DEPTH_TYPE_LABEL = 1348,
        IDC_MIN_OFFSET_LABEL = 1349,
        IDC_TEXT_GROUP = 1350,
        IDC_TEXT_HEIGHT_LABEL = 1351,
        IDC_DEPTH_INTERVAL_LABEL = 1352,
        IDC_DIST_FROM_LOC_LABEL = 1353,
        IDC_STRAIGHT_GROUP = 23344
    };

    CKvGuiWellDirPage();
    ~CKvGuiWellDirPage() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

    void OnWellDirCheckPlottext();
    void OnCheckShowDir();
    void OnCheckShowStraight();
    void OnSelchangeComboWellTvdMd();

    // 1 on, 0 off.
    void EnableStraightLineGroup(int on);
    void EnableDirLineGroup(int on);
    void EnableTextGroup(int on);
    void EnableTextSubGroup(int on);
    void EnableUseSubGroup(int on);
    void EnableDepthSubGroup(int on);
    void EnablePlotNegSubGroup(int on);
    void EnableOffssetSubGroup(int on);

private:
    std::string Key(const std::string& name) const;

    // children of the page
    CKvGuiLineWidthButton* m_pLineWidth = nullptr;
    CKvGuiLineTypeButton* m_pLineType = nullptr;
    CNumSpinCtrl* m_pTextHeightSpin = nullptr;
    CNumEdit* m_pTextHeight = nullptr;
    CNumSpinCtrl* m_pDepthIntervalSpin = nullptr;
    CNumEdit* m_pDepthInterval = nullptr;
    CNumSpinCtrl* m_pDistFromLocSpin = nullptr;
    CNumEdit* m_pDistFromLoc = nullptr;
    CNumSpinCtrl* m_pMinOffsetSpin = nullptr;
    CNumEdit* m_pMinOffset = nullptr;
};
