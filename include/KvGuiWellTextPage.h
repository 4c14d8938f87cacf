// CKvGuiWellTextPage: the "Text Control" page of the well sheet (dialog
// 107).  Which texts are posted beside a well (a text-location binder over
// the two lists), each text's height, weight, justification and offsets,
// the grid size and distance of the text block, the saved custom offsets,
// "More Options" for the focused text, and a preview: one sample well drawn
// with the page's settings on a small OpenGL map in frame 24237.
//
// A change of a text option asks for one rebuild of the preview, run from
// the event loop once the change is through; several requests before it
// runs make one rebuild.  The rebuild saves every page of the sheet into
// the store first.  The ZV well text page is this page on another template
// with the ZV flag set (no scout-only texts but "Deepest MD").
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiTextLocCtrl.h"
#include "KvMapBounds.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CKvDbWellItem;
class CKvGLWidget;
class CKvGuiLineWidthButton;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiWellTextPage : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 107,
        IDC_GRID_SIZE = 1015,
        IDC_AVAILABLE = 1067,
        IDC_ADD = 1068,
        IDC_REMOVE = 1069,
        IDC_HEIGHT = 1070,
        IDC_HJUST = 1071,
        IDC_VJUST = 1072,
        IDC_CHOSEN = 1073,
        IDC_MOVE_UP = 1080,
        IDC_ADD_ALL = 1081,
        IDC_MOVE_DOWN = 1082,
        IDC_REMOVE_ALL = 1083,
        IDC_HOFFSET = 23160,
        IDC_VOFFSET = 23161,
        IDC_HOFFSET_SPIN = 23162,
        IDC_VOFFSET_SPIN = 23163,
        IDC_SYMBOL_DISTANCE = 23164,
        IDC_GRID_SIZE_SPIN = 23165,
        IDC_PREVIEW_BUTTON = 23167,
        IDC_MORE_OPTIONS = 23868,
        IDC_COLOR = 24235,
        IDC_WEIGHT = 24236,
        IDC_PREVIEW = 24237,
        IDC_APPLY_CUSTOM_OFFSET = 24259,
        IDC_HEIGHT_SPIN = 24260,
        IDC_SYMBOL_DISTANCE_SPIN = 24261,
        IDC_GRID_SIZE_LABEL = 24299,
        IDC_SYMBOL_DISTANCE_LABEL = 24300,
        IDC_HJUST_LABEL = 24301,
        IDC_HOFFSET_LABEL = 24302,
        IDC_VJUST_LABEL = 24303,
        IDC_VOFFSET_LABEL = 24304,
        IDC_COLOR_LABEL = 24305,
        IDC_WEIGHT_LABEL = 24309
    };

    // Dialog 107 for a project of that kind (null: none).
    explicit CKvGuiWellTextPage(CKvProjectInfo* info);
    // Another template (the ZV page's), no project information.
    explicit CKvGuiWellTextPage(const kvui::DialogResource& resource);
    ~CKvGuiWellTextPage() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }
    CKvDispMap* GetPreviewMap() const { return m_pPreviewMap; }
    // The bounds record the preview map reads; null before the first build.
    const CKvMapBounds* GetPreviewBounds() const { return m_pBounds.get(); }
    // The preview window and its two corners in map units.
    CKvGLWidget* GetPreviewWindow() const { return m_pPreviewWindow; }
    // The preview context exists (the window has been shown).
    bool IsPreviewReady() const { return m_bPreviewReady; }
    static CKvDispPoint S_PreviewLowerLeft();
    static CKvDispPoint S_PreviewUpperRight();
    // The preview's swap folder below the work folder.
    static const char* S_PreviewFolder() { return "Preview"; }
    // How many rebuilds ran; a test counts them.
    int GetRebuildCount() const { return m_nRebuilds; }
    bool IsRebuildPending() const { return m_bRebuildPosted; }

    // The texts the page offers: (moniker, display name), scout-only ones
    // included or not.
    static std::vector<std::pair<std::string, std::string>> S_TextItems(bool scout, bool zv);

protected:
    // The ZV page sets it before its window is created.
    void SetZVFlag(bool zv) { m_bZV = zv; }

    bool OnInitDialog() override;
    // The page's command filter: the binder takes every command first.
    bool PreDispatch(int id, int code) override;
    void resizeEvent(QResizeEvent* event) override;

    // The preview (KvGuiWellTextPreview.cpp).
    void CreatePreview();
    // Asks for one rebuild from the event loop.
    void PostRebuild();
    void OnBuildMapView();
    void BuildPreview();
    bool FitMapIntoView();
    void OnPaintPreview();
    void OnButtonWeTextPreview();

private:
    void Init();
    void InitializeAvailList();
    void UpdateAbbrCheckbox();
    void EnableGIS();
    bool IsGIS() const;
    void OnUpdateView();
    void OnSelchangeComboJust();
    void OnButtonMoreOpt();
    // An edit lost the focus: its number reaches every selected text.
    void OnKillfocusEdit(int id);
    // The sample well of the preview, its sub-items filed.
    std::unique_ptr<CKvDbWellItem> SampleWell() const;
    // The post's first user set; "" when it has none.
    std::string FirstUserSet() const;
    void OnPreviewReady();
    void DrawAll();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    bool m_bZV = false;
    bool m_bScout = false;
    int m_nWeightMemory = 0;
    bool m_bInitializing = false;
    bool m_bBound = false;
    CKvGuiTextLocCtrl m_textLoc;
    // children of the page; the binder's spins and weight button are its own
    CNumEdit* m_pGridSize = nullptr;
    CNumEdit* m_pSymbolDistance = nullptr;
    CNumEdit* m_pHeight = nullptr;
    CNumEdit* m_pVOffset = nullptr;
    CNumEdit* m_pHOffset = nullptr;
    CNumSpinCtrl* m_pGridSizeSpin = nullptr;
    CNumSpinCtrl* m_pSymbolDistanceSpin = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    CKvGuiLineWidthButton* m_pWeight = nullptr;

    CKvGLWidget* m_pPreviewWindow = nullptr; // child of the page, on 24237
    bool m_bPreviewReady = false;            // the preview context exists
    std::unique_ptr<CKvMapBounds> m_pBounds; // what the preview map reads
    bool m_bRebuildPosted = false;
    int m_nRebuilds = 0;
};
