// The child dialogs of the well selection dialog, each on the well dialog's
// user set (a copy that the well dialog merges back on the child's OK):
//
// CKvGuiWellMoreSelectsDlg (1025 "Well Selects", "More Selects >>"): the
// well criteria that do not fit on the main dialog (operator code, OCS
// number, source, lease and field type, field, well name and number, the
// bottom-hole latitude and longitude and the revision date).
//
// CKvGuiWellDataTypeSelectsDlg (13500 "Well Data Categories", "Select by
// Data Types>>"): whether a well has directional, log, top, velocity,
// completion, test or log image data.
//
// CKvGuiWellProdSelectsDlg (1020 "Well Production", "Production >>"): oil,
// gas, water, BOE and gas-equivalent ranges and a production date range,
// counted per day, month, year or in total (PRODUCTION_TERM), with the
// gas-to-oil conversion factor (CONV_FACTOR) and the switch that leaves out
// wells without production (PRODUCTION_EXCLUDE).
//
// The main table of each is owner.<dataset>_WELL_HDR; the date criteria
// take the layout the well dialog hands over with SetDateFormat.
#pragma once

#include "KvGuiSelectDlg.h"

class CKvGuiSelectDateSuperCtrl;

class CKvGuiWellMoreSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1025,
        IDC_OPCODE_LABEL = 2299, IDC_OPCODE = 2300, IDC_OPCODE_LIST = 2301, IDC_OPCODE_SELECT = 2302,
        IDC_OPCODE_REJECT = 2303,
        IDC_OCS_LABEL = 2294, IDC_OCS = 2360, IDC_OCS_LIST = 2296, IDC_OCS_SELECT = 2297, IDC_OCS_REJECT = 2298,
        IDC_SOURCE_LABEL = 2304, IDC_SOURCE = 2305, IDC_SOURCE_LIST = 2306, IDC_SOURCE_SELECT = 2307,
        IDC_SOURCE_REJECT = 2308,
        IDC_LTYPE_LABEL = 2309, IDC_LTYPE = 2310, IDC_LTYPE_LIST = 2311, IDC_LTYPE_SELECT = 2312,
        IDC_LTYPE_REJECT = 2313,
        IDC_FTYPE_LABEL = 2359, IDC_FTYPE = 2314, IDC_FTYPE_LIST = 2315, IDC_FTYPE_SELECT = 2316,
        IDC_FTYPE_REJECT = 2317,
        IDC_FIELD_LABEL = 2318, IDC_FIELD = 2319, IDC_FIELD_LIST = 2320, IDC_FIELD_SELECT = 2321,
        IDC_FIELD_REJECT = 2322,
        IDC_NAME_LABEL = 2323, IDC_NAME = 2324, IDC_NAME_LIST = 2325, IDC_NAME_SELECT = 2326,
        IDC_NAME_REJECT = 2327,
        IDC_NUMBER_LABEL = 2328, IDC_NUMBER = 2329, IDC_NUMBER_LIST = 2330, IDC_NUMBER_SELECT = 2331,
        IDC_NUMBER_REJECT = 2332,
        IDC_LAT_LABEL = 2333, IDC_LAT_MIN = 2334, IDC_LAT_MIN_SPIN = 2335, IDC_LAT_MAX = 2336,
        IDC_LAT_MAX_SPIN = 2337, IDC_LAT_ENTER = 1072, IDC_LAT_SELECT = 2338, IDC_LAT_REJECT = 2339,
        IDC_LON_LABEL = 2340, IDC_LON_MIN = 2341, IDC_LON_MIN_SPIN = 2342, IDC_LON_MAX = 2343,
        IDC_LON_MAX_SPIN = 2344, IDC_LON_ENTER = 18139, IDC_LON_SELECT = 2345, IDC_LON_REJECT = 2346,
        IDC_REV_LABEL = 2354, IDC_REV_FROM = 2355, IDC_REV_TO = 2356, IDC_REV_SELECT = 2357, IDC_REV_REJECT = 2358,
        IDC_DATE_FORMAT = 18297
    };

    CKvGuiWellMoreSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone,
                             bool child);
    ~CKvGuiWellMoreSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    // The layout of the revision date; before the window exists.
    void SetDateFormat(const std::string& format) { m_strDateFormat = format; }
    void V_SetDataset(const std::string& dataset) override;

protected:
    bool OnInitDialog() override;

private:
    std::string m_strDateFormat;
    CKvGuiSelectDateSuperCtrl* m_pRevisionDate = nullptr;
};

class CKvGuiWellDataTypeSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 13500,
        IDC_DIR_LABEL = 18012, IDC_DIR = 18000, IDC_DIR_SELECT = 18004, IDC_DIR_REJECT = 18005,
        IDC_LOGS_LABEL = 18013, IDC_LOGS = 18001, IDC_LOGS_SELECT = 18006, IDC_LOGS_REJECT = 18007,
        IDC_TOPS_LABEL = 18014, IDC_TOPS = 18002, IDC_TOPS_SELECT = 18008, IDC_TOPS_REJECT = 18009,
        IDC_VEL_LABEL = 18015, IDC_VEL = 18003, IDC_VEL_SELECT = 18010, IDC_VEL_REJECT = 18011,
        IDC_DIZI_LABEL = 18017, IDC_DIZI = 18018, IDC_DIZI_SELECT = 18019, IDC_DIZI_REJECT = 18020,
        IDC_TEST_LABEL = 18220, IDC_TEST = 18214, IDC_TEST_SELECT = 18216, IDC_TEST_REJECT = 18217,
        IDC_IMAGE_LABEL = 18221, IDC_IMAGE = 18215, IDC_IMAGE_SELECT = 18218, IDC_IMAGE_REJECT = 18219
    };

    CKvGuiWellDataTypeSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone,
                                 bool child);
    ~CKvGuiWellDataTypeSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    void V_SetDataset(const std::string& dataset) override;

protected:
    bool OnInitDialog() override;
};

class CKvGuiWellProdSelectsDlg : public CKvGuiSelectDlg
{
public:
    enum {
        IDD = 1020,
        IDC_OIL_LABEL = 2268, IDC_OIL_MIN = 2269, IDC_OIL_MIN_SPIN = 2270, IDC_OIL_MAX = 2271,
        IDC_OIL_MAX_SPIN = 2272, IDC_OIL_SELECT = 2273, IDC_OIL_REJECT = 2274,
        IDC_GAS_LABEL = 2275, IDC_GAS_MIN = 2276, IDC_GAS_MIN_SPIN = 2277, IDC_GAS_MAX = 2278,
        IDC_GAS_MAX_SPIN = 2279, IDC_GAS_SELECT = 2280, IDC_GAS_REJECT = 2281,
        IDC_WATER_LABEL = 2282, IDC_WATER_MIN = 2283, IDC_WATER_MIN_SPIN = 2284, IDC_WATER_MAX = 2285,
        IDC_WATER_MAX_SPIN = 2286, IDC_WATER_SELECT = 2287, IDC_WATER_REJECT = 2288,
        IDC_BOE_LABEL = 2298, IDC_BOE_MIN = 2297, IDC_BOE_MIN_SPIN = 2299, IDC_BOE_MAX = 2296,
        IDC_BOE_MAX_SPIN = 2300, IDC_BOE_SELECT = 2294, IDC_BOE_REJECT = 2295,
        IDC_GE_LABEL = 2305, IDC_GE_MIN = 2304, IDC_GE_MIN_SPIN = 2306, IDC_GE_MAX = 2303, IDC_GE_MAX_SPIN = 2307,
        IDC_GE_SELECT = 2301, IDC_GE_REJECT = 2302,
        IDC_DATE_LABEL = 2263, IDC_DATE_FROM = 2264, IDC_DATE_TO = 2265, IDC_DATE_SELECT = 2266,
        IDC_DATE_REJECT = 2267,
        IDC_DAY = 2290, IDC_MONTH = 2291, IDC_YEAR = 2292, IDC_TOTAL = 2293,
        IDC_FACTOR = 2308, IDC_EXCLUDE = 18205, IDC_DATE_FORMAT = 18298
    };

    CKvGuiWellProdSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone,
                             bool child);
    ~CKvGuiWellProdSelectsDlg() override;

    static const kvui::DialogResource& Resource();

    // The layout of the production date; before the window exists.
    void SetDateFormat(const std::string& format) { m_strDateFormat = format; }
    void V_SetDataset(const std::string& dataset) override;
    void V_SaveData() override;
    bool OnCmdMsg(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_strDateFormat;
    CKvGuiSelectDateSuperCtrl* m_pProdDate = nullptr;
};
