// CKvGuiWellSelectsDlg (173 "Detail Selection - Wells" or "- Scout"): the
// qualifier dialog of the well and scout layers.  Wells are chosen by area
// and block (with the bottom-hole option), API number, operator name,
// well type, measured, vertical and water depth, spud and completion
// dates, proposed depth, mud weight, prospect and reservoir; the scout
// family (37) adds a search string, the well class and the reporting
// status, kept by the dialog itself.  "More Selects >>", "Production >>"
// and "Select by Data Types>>" open the child dialogs on the same user set.
//
// Without the PC flag the main table lists the well header of every data
// set of the post's user sets (o1.A_WELL_HDR;o2.B_WELL_HDR), read from the
// caller's settings; with it, the header of the dialog's own data set.
// The check boxes 18136, 18137 and 18203 are read by the hosting window.
#pragma once

#include "KvGuiSelectExDlg.h"

#include <string>

class CKvGuiSelectSuperCtrl;
class CKvGuiSelectDateSuperCtrl;

class CKvGuiWellSelectsDlg : public CKvGuiSelectExDlg
{
public:
    enum {
        IDD = 173,
        IDC_ABE_LABEL = 1108, IDC_AREA = 1042, IDC_BLOCK = 1064, IDC_ABE_LIST = 1171, IDC_ABE_SELECT = 1148,
        IDC_ABE_REJECT = 1149, IDC_BOTTOM_ONLY = 18287,
        IDC_API_LABEL = 2077, IDC_API = 1045, IDC_API_LIST = 1170, IDC_API_SELECT = 1146, IDC_API_REJECT = 1147,
        IDC_OPERATOR_LABEL = 2079, IDC_OPERATOR = 1044, IDC_OPERATOR_LIST = 1173, IDC_OPERATOR_SELECT = 1152,
        IDC_OPERATOR_REJECT = 1153,
        IDC_TYPE_LABEL = 1109, IDC_TYPE = 1047, IDC_TYPE_LIST = 1116, IDC_TYPE_SELECT = 1158, IDC_TYPE_REJECT = 1159,
        IDC_MD_LABEL = 2347, IDC_MD_MIN = 2348, IDC_MD_MIN_SPIN = 2349, IDC_MD_MAX = 2350, IDC_MD_MAX_SPIN = 2351,
        IDC_MD_SELECT = 2352, IDC_MD_REJECT = 2353,
        IDC_TVD_LABEL = 2085, IDC_TVD_MIN = 1191, IDC_TVD_MIN_SPIN = 2096, IDC_TVD_MAX = 1192,
        IDC_TVD_MAX_SPIN = 2108, IDC_TVD_SELECT = 1168, IDC_TVD_REJECT = 1169,
        IDC_WD_LABEL = 2086, IDC_WD_MIN = 1196, IDC_WD_MIN_SPIN = 2102, IDC_WD_MAX = 1197, IDC_WD_MAX_SPIN = 2100,
        IDC_WD_SELECT = 1086, IDC_WD_REJECT = 1087,
        IDC_SPUD_LABEL = 2090, IDC_SPUD_FROM = 1198, IDC_SPUD_TO = 1199, IDC_SPUD_SELECT = 1094,
        IDC_SPUD_REJECT = 1095,
        IDC_COMPL_LABEL = 2091, IDC_COMPL_FROM = 1200, IDC_COMPL_TO = 1213, IDC_COMPL_SELECT = 1096,
        IDC_COMPL_REJECT = 1097,
        IDC_PTVD_LABEL = 18209, IDC_PTVD_MIN = 51049, IDC_PTVD_MIN_SPIN = 2360, IDC_PTVD_MAX = 51050,
        IDC_PTVD_MAX_SPIN = 2361, IDC_PTVD_SELECT = 51051, IDC_PTVD_REJECT = 51052, IDC_PTVD_UNIT = 18206,
        IDC_MUD_LABEL = 18213, IDC_MUD_MIN = 51085, IDC_MUD_MIN_SPIN = 2362, IDC_MUD_MAX = 51086,
        IDC_MUD_MAX_SPIN = 2363, IDC_MUD_SELECT = 51091, IDC_MUD_REJECT = 51092, IDC_MUD_UNIT = 18207,
        IDC_PROSPECT_LABEL = 1110, IDC_PROSPECT = 1048, IDC_PROSPECT_LIST = 1117, IDC_PROSPECT_SELECT = 1160,
        IDC_PROSPECT_REJECT = 1161,
        IDC_RES_LABEL = 18348, IDC_RES = 18347, IDC_RES_LIST = 1118, IDC_RES_SELECT = 1162, IDC_RES_REJECT = 1163,
        IDC_SEARCH_LABEL = 18212, IDC_SEARCH = 51080, IDC_SEARCH_SELECT = 51097, IDC_SEARCH_REJECT = 51098,
        IDC_CLASS_LABEL = 18210, IDC_CLASS_ALL = 51054, IDC_CLASS_WILDCAT = 51055, IDC_CLASS_FIELD = 51056,
        IDC_STATUS_LABEL = 18211, IDC_STATUS_ALL = 51078, IDC_STATUS_ACTIVE = 51077, IDC_STATUS_INACTIVE = 51079,
        IDC_DATE_FORMAT = 18299,
        IDC_COMMENTS = 18136, IDC_WHITE_SPACE = 18137, IDC_BLANK_HOLES = 18203,
        IDC_MORE = 1072, IDC_PRODUCTION = 2256, IDC_DATA_TYPES = 18016
    };
    // The child dialogs' templates.
    enum { IDD_MORE = 1025, IDD_PRODUCTION = 1020, IDD_DATA_TYPES = 13500 };
    // The scout family.
    static constexpr E_DATASET_INDEX SCOUT_FAMILY = static_cast<E_DATASET_INDEX>(37);

    CKvGuiWellSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone);
    CKvGuiWellSelectsDlg(CKvSettings* settings, std::string prefix, E_DATASET_INDEX family, QWidget* parent,
                         bool standAlone);
    ~CKvGuiWellSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    void SetPCFlag(bool on) { m_bPCFlag = on; }
    int V_GetDialogIDD() override { return IDD; }
    void V_SetDataset(const std::string& dataset) override;
    void V_SaveData() override;
    void V_ClearData() override;
    bool V_IsAnyQualifierFilled() override;
    bool V_UpdateSelDlg(std::string format) override;
    CKvGuiSelectDlg* V_CreateAndGetChildDlg(int buttonId, CKvSettings* settings) override;

protected:
    bool OnInitDialog() override;
    // Sets the scout-only controls from the settings; shows them for the
    // scout family only.
    void RefreshNonSuperCtrlFlds();

private:
    void OnChangeEditWeSstr();
    void OnComboSelchangeDateFormat();
    // The post's user-set list and data sets: the caller's, with this user
    // set's data set as the dialog holds it.
    std::unique_ptr<CKvSettings> PostView() const;
    bool IsScoutDataset() const;

    CKvGuiSelectSuperCtrl* m_pProspect = nullptr;
    CKvGuiSelectSuperCtrl* m_pOperatorCode = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pSpudDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pComplDate = nullptr;
    bool m_bPCFlag = false;
    // The data set the scout controls were last refreshed for.
    std::string m_strLastDataset;
};
