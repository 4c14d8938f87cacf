// CKvGuiLeasesTextLocPg ("Text Locations", dialog 1003): which texts the
// leases layer posts in every lease, in which order, and how: the lease
// id, operator, bonus, status, dates, acreage, mineral, sale name and up
// to ten "Lessee and Percentage" lines (LESSEE_&_PERCENT1 .. 10).  The
// choice and the per-text values go through a text-location control:
//   <post>\CHOSEN_LIST_ITEMS                  the chosen monikers in order
//   <post>\<moniker>\DESCRIPTIVE_NAME         the row shown
//   <post>\<moniker>\LEASE_PROP_BLOCK_HOR_LOC, _VER_LOC, HORIZONTAL_OFFSET,
//       VERTICAL_OFFSET, TEXT_HEIGHT, TEXT_COLOR, TEXT_WEIGHT
// and the page's own keys: <post>\APPLY_TO_ALL, \POST_TEXT_CENTER,
// \USE_MAPSCALE_FOR_PREVIEW, \NUM_OF_LESSEE_&_PERCENT, and the operator and
// lessee abbreviations (<moniker>\ABBREVIATE_NAME, \LEASE_OP_ABBR_SELECT,
// \STANDARD_OPABBR; <post>\LEASE_SELECT_USER_OPTABLE, \LEASE_USER_OPERATOR_
// TABLE).  A refresh converts older settings (one lessee text, page-level
// block locations and abbreviation styles); once converted, a refresh
// changes nothing.
//
// The page draws a sample lease with the chosen texts in its frame 24210,
// rebuilt after the chooser's commands and, once the handlers are done
// (queued calls), after every change of a text's options.  A GIS project
// posts the texts centred with their own heights and colours only.  The ZV
// lease text page derives from it on its own template.  Until its dialog
// exists the page reads and writes nothing.
#pragma once

#include "KvDispGL.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiTextLocCtrl.h"
#include "KvMapBounds.h"

#include <memory>
#include <set>
#include <string>

class CColorButton;
class CKvDispMap;
class CKvGLWidget;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;
class QComboBox;

class CKvGuiLeasesTextLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1003,
        IDC_SCALE = 1000,
        IDC_APPLY_TO_ALL = 1001,
        IDC_ABBREVIATE_STATUS = 1011,
        IDC_CHOSEN = 1098,
        IDC_AVAILABLE = 1099,
        IDC_ADD = 1100,
        IDC_REMOVE = 1101,
        IDC_ADD_ALL = 1102,
        IDC_REMOVE_ALL = 1103,
        IDC_MOVE_UP = 1105,
        IDC_MOVE_DOWN = 1106,
        IDC_HOR_LOC = 1107,
        IDC_VER_LOC = 1108,
        IDC_ABBR_STYLE = 1109,
        IDC_VER_OFFSET = 1111,
        IDC_VER_OFFSET_SPIN = 1112,
        IDC_HEIGHT = 1113,
        IDC_HEIGHT_SPIN = 1114,
        IDC_COLOR = 1115,
        IDC_WEIGHT = 1116,
        IDC_HOR_OFFSET = 1119,
        IDC_HOR_OFFSET_SPIN = 1120,
        IDC_VER_OFFSET_LABEL = 23184,
        IDC_PREVIEW = 24210,
        IDC_ABBREVIATE_OPERATOR = 24220,
        IDC_SELECT_OPTABLE = 24259,
        IDC_POST_AT_CENTER = 24262,
        IDC_HOR_LOC_LABEL = 24305,
        IDC_VER_LOC_LABEL = 24306,
        IDC_HOR_OFFSET_LABEL = 24307,
        IDC_WEIGHT_LABEL = 24308
    };

    // The scale of a preview without one: that of a map without one.
    static constexpr int DEFAULT_PREVIEW_SCALE = 4000;

    // Dialog 1003; null: not a GIS project.
    explicit CKvGuiLeasesTextLocPg(CKvProjectInfo* info);
    // The same page on another template (the ZV page's), no project.
    explicit CKvGuiLeasesTextLocPg(const kvui::DialogResource& resource);
    ~CKvGuiLeasesTextLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    // The lessee texts LESSEE_&_PERCENT1 to 10; those and OPERATOR.
    static bool IsLesseeText(const std::string& moniker);
    static bool IsOperatorOrLesseeText(const std::string& moniker);
    // The leading whole number of a scale text; the default scale for an
    // empty text, one that starts with no digit, or one below 1.
    static int S_PreviewScale(const std::string& text);

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }
    // The map the sample lease is drawn into, and the window it is drawn on
    // (null until the dialog exists).
    CKvDispMap* GetPreviewMap() const { return m_pPreviewMap; }
    CKvGLWidget* GetPreviewWindow() const { return m_pPreviewWindow; }
    // The scale of the last rebuild; how many rebuilds there were.
    int GetBuiltScale() const { return m_nBuiltScale; }
    int GetRebuildCount() const { return m_nRebuilds; }

protected:
    bool OnInitDialog() override;
    // The page's command processing first, then the handlers, then the GIS
    // lock-down.
    bool PreDispatch(int id, int code) override;

    // Text catalogue and conversions of older settings.
    void BuildTextCatalogue();
    void ConvertBlockLocations();
    void ConvertOldLesseeOptions();
    void DeleteOldLesseeKeys();

    // Command processing (also run by the preview's update for 1098, 1).
    void ProcessPageCommand(int id, int code);
    void ApplyToAll();
    void LockForGisProject();

    // Handlers.
    void OnHorizontalLocationChange();
    void OnVerticalLocationChange();
    void OnOffsetKillFocus();
    void OnColorOrWeight();
    void OnPostTextAtCenter();
    void OnPreviewScaleChange();

    // Abbreviation options.
    void LoadAbbreviationOptions(const std::string& moniker);
    void SaveAbbreviationOptions(const std::string& moniker, bool flag);
    void UpdateAbbreviationStyle(bool save);
    void UpdateAbbreviationControls();
    void ShareLesseeOptions(const std::string& displayName);
    void OnAbbreviateOperator();
    void OnAbbreviationStyleChange();
    void OnSelectOperatorTable();

    // Preview.
    void SetUpPreview();
    void RebuildPreview();
    void RedrawPreview();
    // The update and its follow-up, run after the handlers (queued).
    void PostPreviewUpdate();
    void OnPreviewUpdate(int wParam);
    void OnPreviewFollowUp(int controlId);

private:
    void Connect();
    bool IsGIS() const;
    std::string PostKey(const std::string& key) const;
    std::string TextKey(const std::string& moniker, const std::string& key) const;
    QComboBox* Combo(int id) const;
    // The chosen list's caret row while a row is selected, else -1; its
    // text and moniker ("" without one).
    int CaretRow() const;
    std::string CaretText() const;
    std::string CaretMoniker();
    std::string RowMoniker(int row);
    std::vector<std::string> ChosenMonikers() const;
    int ChosenCount() const;
    // The chosen rows that are lessee lines.
    int CountLesseeRows() const;
    bool IsShown(int id) const;
    // The preview scale shown in combo 1000.
    int ShownScale() const;
    void OnGLReady();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned; null on another template
    QComboBox* m_pStyleCombo = nullptr;    // the dialog's
    QComboBox* m_pScaleCombo = nullptr;    // the dialog's
    // made by OnInitDialog: edits children of the page, spins and buttons
    // the text-location control's
    CNumEdit* m_pHeightEdit = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    CNumEdit* m_pVerOffsetEdit = nullptr;
    CNumSpinCtrl* m_pVerOffsetSpin = nullptr;
    CNumEdit* m_pHorOffsetEdit = nullptr;
    CNumSpinCtrl* m_pHorOffsetSpin = nullptr;
    CKvGuiTextLocCtrl m_textLoc;
    std::set<std::string> m_chosenMonikers;
    CColorButton* m_pColor = nullptr;
    CColorButton* m_pWeight = nullptr;
    CKvGLWidget* m_pPreviewWindow = nullptr; // a child of the page
    std::unique_ptr<CKvMapBounds> m_pPreviewBounds;
    bool m_bGLCreated = false;
    bool m_bInitialising = false;
    bool m_bBound = false;
    bool m_bBusy = false; // the page's own loading or command: its notifications are not the user's
    int m_nLastChosenCount = 0;
    int m_nLastColor = 0;
    int m_nLastWeight = 0;
    int m_nLastPreviewScale = 0;
    double m_dLastHeight = 0.0;
    double m_dLastHorOffset = 0.0;
    double m_dLastVerOffset = 0.0;
    std::string m_strLastHorLoc = "CENTER";
    std::string m_strLastVerLoc = "TOP";
    bool m_bLastApplyToAll = false;
    int m_nLastCmdId = 0;
    int m_nLastCmdCode = 0;
    int m_nBuiltScale = 0;
    int m_nRebuilds = 0;
};
