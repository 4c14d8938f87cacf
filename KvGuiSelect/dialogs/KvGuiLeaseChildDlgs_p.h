// The child dialogs of the lease selection dialog, each on the lease
// dialog's user set (a copy of it, merged back on the child's OK).
//
// CKvGuiLeaseMoreSelectsDlg (13508 "Lease Selects", "More Selects >>"):
// mineral and order 4 coverage, bonus per acre, status and revision dates,
// bonus paid, over the lease header table.
//
// CKvGuiLeaseProdSelectsDlg (13507 "Lease Production Selects",
// "Production >>"): production ranges over the monthly lease production
// table, BOE and gas equivalent, the production date range, and the keys
// <P>\PRODUCTION_TERM ("MONTH", "YEAR" or "TOTAL"), <P>\CONV_FACTOR (a
// number of 1 or more) and <P>\PRODUCTION_EXCLUDE.
//
// Both take the user set's DATASET, else GULF_MEXICO, with the owner of its
// lease tables, and write their dates in the layout their parent hands them.
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGuiSelectDateSuperCtrl;

class CKvGuiLeaseMoreSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 13508,
        IDC_MINERAL_LABEL = 1024, IDC_MINERAL = 1046, IDC_MINERAL_LIST = 1175,
        IDC_MINERAL_SELECT = 1156, IDC_MINERAL_REJECT = 1157,
        IDC_ORDER4_LABEL = 1069, IDC_ORDER4 = 1068, IDC_ORDER4_LIST = 1114,
        IDC_ORDER4_SELECT = 1108, IDC_ORDER4_REJECT = 1109,
        IDC_BONA_LABEL = 1009, IDC_BONA_MIN = 1195, IDC_BONA_MIN_SPIN = 1073, IDC_BONA_MAX = 1212,
        IDC_BONA_MAX_SPIN = 1074, IDC_BONA_SELECT = 1215, IDC_BONA_REJECT = 1218,
        IDC_STATDATE_LABEL = 1061, IDC_STATDATE_FROM = 1213, IDC_STATDATE_TO = 1236,
        IDC_STATDATE_SELECT = 1104, IDC_STATDATE_REJECT = 1105,
        IDC_REVDATE_LABEL = 1044, IDC_REVDATE_FROM = 1200, IDC_REVDATE_TO = 1202,
        IDC_REVDATE_SELECT = 1096, IDC_REVDATE_REJECT = 1097,
        IDC_BON_LABEL = 1008, IDC_BON_MIN = 1193, IDC_BON_MIN_SPIN = 1077, IDC_BON_MAX = 1194,
        IDC_BON_MAX_SPIN = 1078, IDC_BON_SELECT = 1214, IDC_BON_REJECT = 1217
    };

    CKvGuiLeaseMoreSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone,
                              bool child);
    ~CKvGuiLeaseMoreSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    // The layout of the date criteria; before the window is created.
    void SetDateFormat(std::string format) { m_strDateFormat = std::move(format); }
    std::string GetLeaseTable() const { return m_strLeaseTable; }

protected:
    bool OnInitDialog() override;

private:
    std::string m_strDateFormat;
    std::string m_strLeaseTable;
    CKvGuiSelectDateSuperCtrl* m_pStatusDate = nullptr;
    CKvGuiSelectDateSuperCtrl* m_pRevisionDate = nullptr;
};

class CKvGuiLeaseProdSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 13507,
        IDC_GAS_LABEL = 1026, IDC_GAS_MIN = 1201, IDC_GAS_MIN_SPIN = 1079, IDC_GAS_MAX = 1224,
        IDC_GAS_MAX_SPIN = 1080, IDC_GAS_SELECT = 1225, IDC_GAS_REJECT = 1226,
        IDC_OIL_LABEL = 1021, IDC_OIL_MIN = 1197, IDC_OIL_MIN_SPIN = 1081, IDC_OIL_MAX = 1221,
        IDC_OIL_MAX_SPIN = 1082, IDC_OIL_SELECT = 1222, IDC_OIL_REJECT = 1223,
        IDC_CASING_LABEL = 1035, IDC_CASING_MIN = 1207, IDC_CASING_MIN_SPIN = 1083, IDC_CASING_MAX = 1230,
        IDC_CASING_MAX_SPIN = 1084, IDC_CASING_SELECT = 1231, IDC_CASING_REJECT = 1232,
        IDC_WATER_LABEL = 1030, IDC_WATER_MIN = 1206, IDC_WATER_MIN_SPIN = 1085, IDC_WATER_MAX = 1227,
        IDC_WATER_MAX_SPIN = 1086, IDC_WATER_SELECT = 1228, IDC_WATER_REJECT = 1229,
        IDC_CONDN_LABEL = 1039, IDC_CONDN_MIN = 1208, IDC_CONDN_MIN_SPIN = 1087, IDC_CONDN_MAX = 1233,
        IDC_CONDN_MAX_SPIN = 1092, IDC_CONDN_SELECT = 1234, IDC_CONDN_REJECT = 1235,
        IDC_BOE_LABEL = 1041, IDC_BOE_MIN = 1209, IDC_BOE_MIN_SPIN = 1088, IDC_BOE_MAX = 1236,
        IDC_BOE_MAX_SPIN = 1093, IDC_BOE_SELECT = 1237, IDC_BOE_REJECT = 1238,
        IDC_GE_LABEL = 1043, IDC_GE_MIN = 1210, IDC_GE_MIN_SPIN = 1089, IDC_GE_MAX = 1239,
        IDC_GE_MAX_SPIN = 1094, IDC_GE_SELECT = 1240, IDC_GE_REJECT = 1241,
        IDC_PRODDATE_LABEL = 1052, IDC_PRODDATE_FROM = 1203, IDC_PRODDATE_TO = 1204,
        IDC_PRODDATE_SELECT = 1098, IDC_PRODDATE_REJECT = 1099,
        IDC_MONTH = 1065, IDC_YEAR = 1066, IDC_TOTAL = 1067,
        IDC_EXCLUDE = 18204,
        IDC_CONV_FACTOR = 1211
    };

    CKvGuiLeaseProdSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone,
                              bool child);
    ~CKvGuiLeaseProdSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    int V_GetDialogIDD() override { return IDD; }
    void SetDateFormat(std::string format) { m_strDateFormat = std::move(format); }
    std::string GetProductionTable() const { return m_strProductionTable; }

    bool OnCmdMsg(int id, int code) override;
    void V_SaveData() override;

protected:
    bool OnInitDialog() override;
    // A factor that is no number of 1 or more is refused (said, and the
    // dialog stays open).
    void OnOK() override;

private:
    std::string m_strDateFormat;
    std::string m_strProductionTable;
    CKvGuiSelectDateSuperCtrl* m_pProdDate = nullptr;
};
