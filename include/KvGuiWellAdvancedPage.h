// The last two pages of the well sheet.
//
// CKvGuiWellAdvancedPage ("Advanced", dialog 1005): the OCS number and
// operator name at the bottom hole, the surface and bottom-hole symbols, the
// depth type at the bottom hole, the well symbol size and a symbol of the
// user's choice in place of the standard one (ADV_SPECIAL_SYM, its number
// minus 13021, written only while "Replace standard symbol" is checked).
// Two hidden options (points per directional survey, darker inactive
// wells) are loaded and saved with the rest.
//
// CKvGuiWellRptFormatPage ("Report Format", dialog 14051): the kind of
// report of the layer's items, one per layer: always "Post#1\RPT_FORMAT",
// "HTML Report" stored as "Default Report".  The leases sheet closes with
// the same page.
#pragma once

#include "KvGuiPropertyPage.h"

class CKvGuiPointSymbolButton;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiWellAdvancedPage : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1005,
        IDC_PLOT_OPER = 1001,
        IDC_PLOT_NEG = 1002,
        IDC_PLOT_OCS = 1011,
        IDC_SURF_LOC = 1012,
        IDC_BOTTOM_LOC = 1013,
        IDC_TVD = 1074,
        IDC_SUB_SEA = 1075,
        IDC_ALL_DIR_PTS = 1076,
        IDC_LIMITED_DIR_PTS = 1077,
        IDC_MAX_DIR = 1078,
        IDC_MAX_DIR_SPIN = 1336,
        IDC_SYMBOL_SIZE = 23096,
        IDC_SYMBOL_SIZE_SPIN = 23097,
        IDC_INACTIVE_WELLS = 23669,
        IDC_REPLACE_STD_SYM = 24259,
        IDC_SYMBOL_TYPE_LABEL = 24263,
        IDC_SYMBOL = 24264
    };
    // Stored symbols are positions: the symbol number minus this.
    static constexpr unsigned SYMBOL_BASE = 13021;
    static constexpr unsigned DEFAULT_SYMBOL = 13040;

    CKvGuiWellAdvancedPage();
    ~CKvGuiWellAdvancedPage() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    // Refuses what IsValidAction refuses; a click on a radio button sets
    // the control it governs.
    bool PreDispatch(int id, int code) override;
    void OnCheckReplaceSymbol();

private:
    // children of the page
    CNumSpinCtrl* m_pMaxDirSpin = nullptr;
    CNumEdit* m_pMaxDir = nullptr;
    CNumSpinCtrl* m_pSymbolSizeSpin = nullptr;
    CNumEdit* m_pSymbolSize = nullptr;
    CKvGuiPointSymbolButton* m_pSymbol = nullptr;
};

class CKvGuiWellRptFormatPage : public CKvGuiPropertyPage
{
public:
    enum { IDD = 14051, IDC_RPT_FORMAT = 23773 };

    CKvGuiWellRptFormatPage();
    ~CKvGuiWellRptFormatPage() override;

    static const kvui::DialogResource& Resource();
    // The one post the format is kept under.
    static const std::string& S_FormatKey();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    // The same page on another template.
    explicit CKvGuiWellRptFormatPage(const kvui::DialogResource& resource);
    bool OnInitDialog() override;
};
