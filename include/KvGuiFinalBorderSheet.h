// The map frame's property sheet (Final Border, layer 2): four row-list
// pages, each a check list of the frame's elements beside the controls that
// style the selected row (CKvGuiCLBControl):
//
//   "Borders" (CKvGuiFinalBorderLayoutPg, 14021): trim and border line,
//       rows under <post>\BORDER_DETAIL;
//   "Texts" (CKvGuiFinalBorderTextPg, 14024): projection text, scale text,
//       north arrow and title block, rows under the post;
//   "Legends" (CKvGuiFinalBorderLegendPg, 14031): the nine legends, rows
//       under <post>\LEGEND_DETAIL;
//   "Graphic Files" (CKvGuiFinalBorderGraFilePg, 14030): drawings loaded as
//       user symbols 600 to 699, rows under <post>\GRAPH_FILE_DETAIL.
//
// The pages open the frame's dialogs (KvGuiFBDialogs.h).  In a lease colour
// map the sheet limits the legend page to the lease legend
// (V_SetAllowLimitation(false)).  Until its dialog exists a page reads and
// writes nothing.
#pragma once

#include "KvGuiCLBControl.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"

#include <string>
#include <vector>

class CColorButton;
class QListWidget;

// The row-list page that the four pages share: the check list, its binder,
// the "Select All" box and the value controls bound to the selected row.
class CKvGuiFBRowListPage : public CKvGuiPropertyPage
{
public:
    ~CKvGuiFBRowListPage() override;

    CKvGuiCLBControl& GetBinder() { return m_binder; }
    QListWidget* GetList() const;

    // The binder's values into the selected row.
    void V_SaveData() override;
    // The rows and the selected row's values; the page's rules after.
    void V_RefreshData() override;

    // The thirteen anchors of the "Offset From" lists.
    static const std::vector<std::string>& S_Anchors();

protected:
    // `prefixKey`: the rows' group under the post (empty: the post itself).
    CKvGuiFBRowListPage(const kvui::DialogResource& resource, int listId, int allId, std::string prefixKey);

    std::string Prefix() const;
    // The binder on the page's store and prefix, with its list and box.
    void BindList();
    // Number edit on `editId` with its spin on `spinId`, bound to `key`.
    void BindNumber(int editId, int spinId, double low, double high, double step, const std::string& key);
    // A value button of `kind` on `id`, bound to `key`.
    void BindButton(CColorButton* button, int id, int kind, const std::string& key);
    // The anchors into the sorted list `id`, its fourth entry selected,
    // bound to `key`.
    void BindAnchors(int id, const std::string& key);

    int SelectedRow() const;
    bool IsRowChecked(int row) const;

    // A command of the page's controls: the binder's work, then the rules.
    bool PreDispatch(int id, int code) override;
    // The page's enabling after the binder's refresh and every command.
    virtual void ApplyRules(int /*id*/, int /*code*/) {}

    CKvGuiCLBControl m_binder;
    bool m_bBound = false;
    bool m_bBusy = false;

private:
    int m_nListId;
    int m_nAllId;
    std::string m_strPrefixKey;
};

class CKvGuiFinalBorderLayoutPg : public CKvGuiFBRowListPage
{
public:
    enum {
        IDD = 14021,
        IDC_SELECT_ALL = 1012,
        IDC_TEXT_AREA = 1015,
        IDC_LINE_TYPE = 23449,
        IDC_OFFSET_EQ = 23452,
        IDC_OFFSET_ALL = 23453,
        IDC_OFFSET_ALL_SPIN = 23454,
        IDC_OFFSET = 23455,
        IDC_TEXT_AREA_SPIN = 23460,
        IDC_TEXT_AREA_POS_LABEL = 23670,
        IDC_LIST = 23671,
        IDC_TEXT_AREA_POS = 23672,
        IDC_LINE_TYPE_LABEL = 23472,
        IDC_TEXT_AREA_LABEL = 23478,
        IDC_LINE_COLOR = 23679,
        IDC_LINE_WIDTH = 23680
    };

    CKvGuiFinalBorderLayoutPg();
    ~CKvGuiFinalBorderLayoutPg() override;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void ApplyRules(int id, int code) override;

private:
    void EnablingRule();
};

class CKvGuiFinalBorderTextPg : public CKvGuiFBRowListPage
{
public:
    enum {
        IDD = 14024,
        IDC_LIST = 23655,
        IDC_OFFSET_FROM = 23656,
        IDC_XOFFSET = 23657,
        IDC_XOFFSET_SPIN = 23658,
        IDC_YOFFSET = 23659,
        IDC_YOFFSET_SPIN = 23660,
        IDC_TEXT_HEIGHT = 23661,
        IDC_TEXT_HEIGHT_SPIN = 23662,
        IDC_TEXT_COLOR = 23663,
        IDC_TEXT_WEIGHT = 23664,
        IDC_MORE_OPTIONS = 23665,
        IDC_SELECT_ALL = 23666,
        IDC_EDIT_TEXT = 23667,
        IDC_SELECT_TEMPLATE = 23880
    };
    // The rows by position.
    enum { ROW_PROJECTION = 0, ROW_SCALE = 1, ROW_NORTH_ARROW = 2, ROW_TITLE_BLOCK = 3 };

    CKvGuiFinalBorderTextPg();
    ~CKvGuiFinalBorderTextPg() override;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void ApplyRules(int id, int code) override;
    void OnMoreOptions();
    void OnEditText();
    void OnSelectTemplate();

private:
    // The weight button follows the stored title-block template.
    void TemplateRule();
};

class CKvGuiFinalBorderLegendPg : public CKvGuiFBRowListPage
{
public:
    enum {
        IDD = 14031,
        IDC_SELECT_ALL = 1011,
        IDC_LIST = 23624,
        IDC_OFFSET_FROM = 23625,
        IDC_XOFFSET = 23626,
        IDC_YOFFSET = 23627,
        IDC_TEXT_WIDTH = 23629,
        IDC_TEXT_COLOR = 23630,
        IDC_MORE_OPTIONS = 23631,
        IDC_XOFFSET_SPIN = 23646,
        IDC_YOFFSET_SPIN = 23647,
        IDC_TEXT_HEIGHT = 23648,
        IDC_TEXT_HEIGHT_SPIN = 23649
    };

    CKvGuiFinalBorderLegendPg();
    ~CKvGuiFinalBorderLegendPg() override;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void ApplyRules(int id, int code) override;
    void OnMoreOptions();
};

class CKvGuiFinalBorderGraFilePg : public CKvGuiFBRowListPage
{
public:
    enum {
        IDD = 14030,
        IDC_USE_ORIG_COLOR = 1001,
        IDC_SELECT_ALL = 1011,
        IDC_SCALE_FACTOR = 1015,
        IDC_LIST = 23602,
        IDC_MANAGE_LIST = 23610,
        IDC_OFFSET_FROM = 23611,
        IDC_XOFFSET = 23612,
        IDC_YOFFSET = 23613,
        IDC_LINE_COLOR = 23614,
        IDC_TEXT_COLOR = 23615,
        IDC_XOFFSET_SPIN = 23616,
        IDC_YOFFSET_SPIN = 23617,
        IDC_SCALE_FACTOR_SPIN = 23618,
        IDC_FILL_COLOR = 23619,
        IDC_LINE_COLOR_LABEL = 23737,
        IDC_TEXT_COLOR_LABEL = 23738,
        IDC_FILL_COLOR_LABEL = 23739
    };
    // The user symbols the page lists; the manager gives 600 to 699.
    enum { FIRST_SYMBOL = 600, LAST_LISTED = 700, LAST_GIVEN = 699 };

    CKvGuiFinalBorderGraFilePg();
    ~CKvGuiFinalBorderGraFilePg() override;

    static const kvui::DialogResource& Resource();

    // The row synchronisation, the rows, then the colour rule.
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void ApplyRules(int id, int code) override;
    void OnManageList();

private:
    // A row for each symbol 600 to 700 that the table knows and no row names.
    void SyncRows();
    void ColourRule();
};

class CKvGuiFinalBorderSheet : public CKvGuiPropertySheet
{
public:
    CKvGuiFinalBorderSheet();
    // As the sheet base's: no page.
    CKvGuiFinalBorderSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiFinalBorderSheet() override;

    // False limits the legend page to the lease legend for good.
    void V_SetAllowLimitation(bool allow) override;

    CKvGuiFinalBorderLayoutPg* GetLayoutPage() const { return m_pLayoutPg; }
    CKvGuiFinalBorderTextPg* GetTextPage() const { return m_pTextPg; }
    CKvGuiFinalBorderLegendPg* GetLegendPage() const { return m_pLegendPg; }
    CKvGuiFinalBorderGraFilePg* GetGraFilePage() const { return m_pGraFilePg; }

private:
    CKvGuiFinalBorderLayoutPg* m_pLayoutPg = nullptr; // owned, all four
    CKvGuiFinalBorderTextPg* m_pTextPg = nullptr;
    CKvGuiFinalBorderLegendPg* m_pLegendPg = nullptr;
    CKvGuiFinalBorderGraFilePg* m_pGraFilePg = nullptr;
};
