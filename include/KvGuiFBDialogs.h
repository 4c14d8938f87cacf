// The dialogs of the map frame's sheet (KvGuiFinalBorderSheet.h).  Each is
// made with the sheet's store (not owned) and a key prefix (copied), reads
// its keys when it opens and writes them on OK; Cancel writes nothing.
//
// CKvGuiOffsetDlg (14022 "Offset"): a frame line's four offsets,
//     <prefix>\OFFSET_NORTH ... OFFSET_WEST, -10 to 10 inches.
// CKvGuiFBLegendDlg (14035 "Legends"): one legend's layout, boundary and
//     fill box, count, and its entries with their captions.
// CKvGuiGraFileManagerDlg (14032 "Graphic File Manager"): drawing files
//     added as user symbols of a number range and removed, rows under the
//     prefix; after a change the symbol file is rewritten however the
//     manager closes, and a failed write is said and keeps it open.
// CKvGuiFBTitleBlockDlg (14037 "Title Block"): the texts and sizes of the
//     built-in title block ("KV Template").
// CKvGuiFBTextDetailDlg (14025 "Text Details"): justification, line and
//     fill style, scale factor and gap to tail of one frame text.
// CKvGuiFBTemplateDlg (14065 "Title Block Template"): the built-in layout
//     or a user template (symbols 701 to 799) as <post>\TITLE_BLOCK_TEMPLATE.
// CKvGuiFBTemplatePropDlg (14066 "Title Block Template Properties"): the
//     texts of the chosen user template's placeholders, TB_TEXT01 ... 15.
//
// A number field whose text is empty, no number or out of its range, or
// that refused the stored value, writes nothing: the stored value stays.
#pragma once

#include "KvGuiCLBControl.h"
#include "kvdialog.h"

#include <string>
#include <vector>

class CKvGuiBasicColorButton;
class CKvGuiLineTypeButton;
class CKvGuiLineWidthButton;
class CKvSettings;
class CMSMask;
class CNumEdit;
class CNumSpinCtrl;

// The name of the built-in title block.
inline const char* const KV_TEMPLATE_NAME = "KV Template";

class CKvGuiOffsetDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14022,
        IDC_NORTH = 23462,
        IDC_EAST = 23463,
        IDC_WEST = 23464,
        IDC_SOUTH = 23465,
        IDC_NORTH_SPIN = 23466,
        IDC_SOUTH_SPIN = 23467,
        IDC_EAST_SPIN = 23468,
        IDC_WEST_SPIN = 23469
    };

    CKvGuiOffsetDlg(CKvSettings* settings, std::string prefix, QWidget* parent);
    ~CKvGuiOffsetDlg() override;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CKvSettings* m_pSettings; // not owned
    std::string m_strPrefix;
    CNumEdit* m_pEdits[4] = {}; // north, south, east, west; children of the dialog
};

class CKvGuiFBLegendDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14035,
        IDC_SHOW_BOUND = 1001,
        IDC_SELECT_ALL = 1011,
        IDC_ENTRIES = 23632,
        IDC_EDIT_ENTRY = 23633,
        IDC_COLUMNS = 23634,
        IDC_ROWS = 23635,
        IDC_CONSTRAIN_SIZE = 23636,
        IDC_BOUND_COLOR = 23637,
        IDC_BOUND_WIDTH = 23638,
        IDC_SHOW_COLORFILL = 23639,
        IDC_FILL_COLOR = 23640,
        IDC_ALIGN_LEFT = 23641,
        IDC_ALIGN_RIGHT = 23642,
        IDC_BOUND_GROUP = 23643,
        IDC_FILL_GROUP = 23644,
        IDC_BOUND_COLOR_LABEL = 23650,
        IDC_BOUND_WIDTH_LABEL = 23651,
        IDC_FILL_COLOR_LABEL = 23652,
        IDC_DISPLAY_COUNT = 24259
    };

    CKvGuiFBLegendDlg(std::string prefix, CKvSettings* settings, QWidget* parent);
    ~CKvGuiFBLegendDlg() override;

    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
    // "Close": every item, the entries' check marks and captions.
    void OnOK() override;
    bool PreDispatch(int id, int code) override;
    void OnEditEntry();
    void UpdateBoxControls();

private:
    std::string Key(const std::string& name) const;

    std::string m_strPrefix;
    CKvSettings* m_pSettings; // not owned
    CKvGuiCLBControl m_binder;
    CKvGuiBasicColorButton* m_pBoundColor = nullptr; // children of the dialog
    CKvGuiLineWidthButton* m_pBoundWidth = nullptr;
    CKvGuiBasicColorButton* m_pFillColor = nullptr;
    // Captions edited with "Edit..", by entry name, written on "Close".
    std::vector<std::pair<std::string, std::string>> m_captions;
    bool m_bReady = false;
};

class CKvGuiGraFileManagerDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14032, IDC_LIST = 23603, IDC_ADD = 23604, IDC_DELETE = 23605 };

    // Rows under `prefix`, symbols `first` to `last`, kept in `symbolFile`
    // (a path as the registry gives it, "\" allowed).
    CKvGuiGraFileManagerDlg(std::string prefix, CKvSettings* settings, int first, int last, std::string symbolFile,
                            QWidget* parent);
    ~CKvGuiGraFileManagerDlg() override;

    static const kvui::DialogResource& Resource();

    bool IsChanged() const { return m_bChanged; }

protected:
    bool OnInitDialog() override;
    // "Close" and every other way out rewrite the symbol file.
    void OnOK() override;
    void OnCancel() override;
    void OnAdd();
    void OnDelete();

private:
    std::vector<std::string> Rows() const;
    // The rows' symbols into the file; false (and said) when it failed.
    bool WriteSymbolFile();
    void Close(int result);

    std::string m_strPrefix;
    CKvSettings* m_pSettings; // not owned
    bool m_bChanged = false;
    int m_nFirst;
    int m_nLast;
    std::string m_strSymbolFile;
};

class CKvGuiFBTitleBlockDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14037,
        IDC_MAP_TITLE = 23698,
        IDC_LINE1 = 23699,
        IDC_LINE2 = 23700,
        IDC_LINE3 = 23701,
        IDC_LINE4 = 23702,
        IDC_LINE6 = 23703,
        IDC_DATE = 23704,
        IDC_AREA = 23705,
        IDC_STATE_NATION = 23706,
        IDC_MAP_NUMBER = 23707,
        IDC_LINE5 = 23708,
        IDC_SIZE_OPTION = 23751,
        IDC_DATE_HEIGHT = 23756,
        IDC_FRAME_WIDTH = 23764,
        IDC_BELOW_LINE6 = 23771
    };
    // One number field: its edit, spin, key and what a missing key shows.
    struct Number
    {
        int edit;
        int spin;
        const std::string& key;
        double fallback;
    };
    static const std::vector<Number>& S_Numbers();

    CKvGuiFBTitleBlockDlg(CKvSettings* settings, std::string prefix, QWidget* parent);
    ~CKvGuiFBTitleBlockDlg() override;

    static const kvui::DialogResource& Resource();

    int GetNarrowWidth() const { return m_nNarrowWidth; }
    int GetFullWidth() const { return m_nFullWidth; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnButtonTbSizeoption();

private:
    std::string Key(const std::string& name) const;

    CKvSettings* m_pSettings; // not owned
    std::string m_strPrefix;
    int m_nFullWidth = 0;
    int m_nNarrowWidth = 0;
    std::vector<CNumEdit*> m_edits; // children of the dialog, in S_Numbers order
};

class CKvGuiFBTextDetailDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14025,
        IDC_HORIZONTAL_JUST = 23499,
        IDC_LINE_COLOR = 23500,
        IDC_LINE_TYPE = 23501,
        IDC_LINE_WEIGHT = 23502,
        IDC_FILL_COLOR = 23503,
        IDC_VERTICAL_JUST = 23504,
        IDC_SCALE_FACTOR = 23506,
        IDC_SCALE_FACTOR_SPIN = 23511,
        IDC_GAP_TO_TAIL = 23558,
        IDC_GAP_TO_TAIL_SPIN = 23560,
        IDC_USE_ORIGINAL_COLOR = 23909,
        // labels
        IDC_HORIZONTAL_LABEL = 23520,
        IDC_VERTICAL_LABEL = 23521,
        IDC_LINE_COLOR_LABEL = 23522,
        IDC_LINE_TYPE_LABEL = 23523,
        IDC_LINE_WEIGHT_LABEL = 23524,
        IDC_FILL_COLOR_LABEL = 23525,
        IDC_SCALE_FACTOR_LABEL = 23526,
        IDC_GAP_TO_TAIL_LABEL = 23527
    };
    enum class TextItem { Projection, Scale, NorthArrow, TitleBlock };

    CKvGuiFBTextDetailDlg(CKvSettings* settings, std::string prefix, QWidget* parent);
    ~CKvGuiFBTextDetailDlg() override;

    static const kvui::DialogResource& Resource();
    // The item the prefix names.
    static TextItem S_ItemOf(const std::string& prefix);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string Key(const std::string& name) const;

    CKvSettings* m_pSettings; // not owned
    std::string m_strPrefix;
    CKvGuiBasicColorButton* m_pLineColor = nullptr; // children of the dialog
    CKvGuiBasicColorButton* m_pFillColor = nullptr;
    CKvGuiLineWidthButton* m_pLineWeight = nullptr;
    CKvGuiLineTypeButton* m_pLineType = nullptr;
    CNumEdit* m_pScaleFactor = nullptr;
    CNumEdit* m_pGapToTail = nullptr;
};

class CKvGuiFBTemplateDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14065, IDC_LIST = 23881, IDC_MANAGE_LIST = 23908 };
    enum { FIRST_TEMPLATE = 701, LAST_TEMPLATE = 799 };

    CKvGuiFBTemplateDlg(CKvSettings* settings, std::string post, QWidget* parent);
    ~CKvGuiFBTemplateDlg() override;

    static const kvui::DialogResource& Resource();

    // "KV Template" and the templates' descriptions; loaded templates not
    // yet registered are registered.
    void FillTemplateList();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnButtonManageList();

private:
    std::string Key(const std::string& name) const;
    // Selects the entry that begins with `name` as the list's own search
    // does (from the second entry on, the first last).
    void SelectName(const std::string& name);

    CKvSettings* m_pSettings; // not owned
    std::string m_strPost;
};

class CKvGuiFBTemplatePropDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14066, ROWS = 15 };
    struct Row
    {
        int label;
        int text;
        int height;
        int spin;
        const std::string& textKey;
        const std::string& heightKey;
    };
    static const std::vector<Row>& S_Rows();

    CKvGuiFBTemplatePropDlg(CKvSettings* settings, std::string prefix, QWidget* parent);
    ~CKvGuiFBTemplatePropDlg() override;

    static const kvui::DialogResource& Resource();

    // Cuts the label before its first "(".
    static void StripLabelSuffix(std::string& label);
    // The chosen template's symbol number; 0 when none matches.
    int TemplateNumber() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string Key(const std::string& name) const;
    std::string Post() const;

    CKvSettings* m_pSettings; // not owned
    std::string m_strPrefix;
    std::vector<CNumEdit*> m_heights; // children of the dialog
};
