// The property sheet of the permits to drill (layer 67, "APDs"):
// "Qualifier Sets" (CKvGuiAPDQualPg, 14055: the post's user sets, the
// permit dataset and one colour a set), "Text Locations"
// (CKvGuiAPDTextLocPg, 14056) and, outside GIS projects, "Symbol Options"
// (CKvGuiAPDSymOptPg, 14057: symbol size, dark inactive permits, border).
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualSetCtrl.h"

#include <string>

class CKvGuiAPDTextLocPg;
class CKvGuiBasicColorButton;
class CKvGuiLineWidthButton;
class CKvGuiSelectDlg;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiAPDQualPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14055,
        IDC_DATASET = 23824,
        IDC_ALL = 23826,
        IDC_SELECT = 23827,
        IDC_LIST = 23828,
        IDC_NEW = 23829,
        IDC_DELETE = 23830,
        IDC_MOVE_UP = 23831,
        IDC_MOVE_DOWN = 23832,
        IDC_EDIT = 23833,
        IDC_IMPORT = 23834,
        IDC_EXPORT = 23835,
        IDC_RENAME = 23836,
        IDC_COLOR_LABEL = 23837,
        IDC_COLOR = 23838
    };

    CKvGuiAPDQualPg();
    ~CKvGuiAPDQualPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }

protected:
    bool OnInitDialog() override;
    // Every command of the set controls goes to the qualifier-set control.
    bool PreDispatch(int id, int code) override;
    // The permit selection dialog over the set under `prefix`, or null.
    virtual CKvGuiSelectDlg* CreateSelectsDlg(CKvSettings* settings, const std::string& prefix);

private:
    CKvGuiQualSetCtrl m_qualSetCtrl;
    CKvSettings* m_pSettings = nullptr; // the sheet's, kept at initialisation
    bool m_bBound = false;
    bool m_bBusy = false;
};

class CKvGuiAPDSymOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14057,
        IDC_DISPLAY_BORDER = 1011,
        IDC_SIZE = 23863,
        IDC_SIZE_SPIN = 23864,
        IDC_INACTIVE_DARK = 23865,
        IDC_BORDER_COLOR = 23873,
        IDC_BORDER_WIDTH = 23874,
        IDC_SIZE_LABEL = 23875,
        IDC_BORDER_COLOR_LABEL = 23876,
        IDC_BORDER_WIDTH_LABEL = 23877
    };

    CKvGuiAPDSymOptPg();
    ~CKvGuiAPDSymOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    // The border buttons follow "Display Symbol Border".
    void OnDisplayBorder();

private:
    // children of the page
    CNumSpinCtrl* m_pSizeSpin = nullptr;
    CNumEdit* m_pSize = nullptr;
    CKvGuiBasicColorButton* m_pBorderColor = nullptr;
    CKvGuiLineWidthButton* m_pBorderWidth = nullptr;
};

class CKvGuiAPDSheet : public CKvGuiPropertySheet
{
public:
    // The three pages; "Symbol Options" only outside GIS projects.
    explicit CKvGuiAPDSheet(CKvProjectInfo* info);
    // As the sheet base's: no pages.
    CKvGuiAPDSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiAPDSheet() override;

    CKvGuiAPDQualPg* GetQualifierPage() const { return m_pQualPage; }
    CKvGuiAPDTextLocPg* GetTextPage() const { return m_pTextPage; }
    CKvGuiAPDSymOptPg* GetSymbolPage() const { return m_pSymbolPage; }

private:
    CKvGuiAPDQualPg* m_pQualPage = nullptr;     // owned
    CKvGuiAPDTextLocPg* m_pTextPage = nullptr;  // owned
    CKvGuiAPDSymOptPg* m_pSymbolPage = nullptr; // owned; null in GIS projects
};
