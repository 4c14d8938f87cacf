// The property sheet of the Plans layer (68).
//
// CKvGuiPlanQualifierPg ("Qualifier Sets", 14068): the plan sets with their
// boundary (PLOT_BOUNDARY, COLOR, WIDTH, TYPE), fill (LEASE_COLOR_FILL,
// COLOR_FILL_BAND) and surface symbol (POST_SYMBOL, SYMBOL_COLOR).
// CKvGuiPlanTextLocPg ("Block Text Locations", 14070): the texts of the
// plan's text block (CHOSEN_LIST_ITEMS, TEXT_*) and PLAN_VER_LOC,
// PLAN_HOR_LOC, PLAN_HOR_OFFSET.  CKvGuiPlanSymTextLoc ("Site Text
// Location", 14093): the texts beside the sites (SYMTXT_CHOSEN_TEXTS,
// SYMTXT_*).  CKvGuiPlanSymOpt ("Text and Symbol Options", 14069, not in a
// GIS project): SCALE_TEXT, APPLY_CUSTOM_OFFSET and the site symbol.
//
// A null project description is no GIS project.  A page reads and writes
// nothing until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSetValuesPg.h"
#include "KvGuiTextLocCtrl.h"

#include <string>
#include <utility>
#include <vector>

class CKvProjectInfo;
class CNumSpinCtrl;

class CKvGuiPlanQualifierPg : public CKvGuiSetValuesPg
{
public:
    enum {
        IDD = 14068,
        IDC_DATASET = 23911,
        IDC_ALL = 23913,
        IDC_SELECT = 23914,
        IDC_LIST = 23915,
        IDC_COLOR = 23917,
        IDC_NEW = 23918,
        IDC_DELETE = 23919,
        IDC_MOVE_UP = 23920,
        IDC_MOVE_DOWN = 23921,
        IDC_EDIT = 23922,
        IDC_IMPORT = 23923,
        IDC_EXPORT = 23924,
        IDC_RENAME = 23925,
        IDC_SYMBOL_COLOR = 23926,
        IDC_BOUNDARY = 23980,
        IDC_COLOR_FILL = 23981,
        IDC_WIDTH = 23983,
        IDC_TYPE_LABEL = 23984,
        IDC_TYPE = 23985,
        IDC_FILL_COLOR = 23986,
        IDC_SURFACE_LOCATION = 1011
    };

    // Null: not a GIS project.
    explicit CKvGuiPlanQualifierPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiPlanQualifierPg() override;

    static const kvui::DialogResource& Resource();

    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    bool HasCurrentSet() const;
    // The enabling rule of one check box; `store` writes the set's values.
    void ApplyCheckRule(int checkId, bool store);
};

// The two text pages of the sheet: texts chosen for posting, each with its
// height, offset, colour, weight and justification, and "More Options" for
// the operator text.
class CKvGuiPlanTextsPg : public CKvGuiPropertyPage
{
public:
    struct Setup
    {
        int available, chosen, add, remove, addAll, removeAll, moveUp, moveDown;
        int heightEdit, heightSpin, offsetEdit, offsetSpin, color, weight, justification, moreOptions;
        std::vector<int> gisOff; // controls a GIS project disables
        std::string chosenKey, chosenOldKey, otherChosenKey;
        std::string heightKey, offsetKey, colorKey, weightKey, justificationKey;
        std::string operatorMoniker;
        std::vector<std::pair<std::string, std::string>> texts; // moniker, display name
        int* caretRow;                                          // class-wide
    };

    ~CKvGuiPlanTextsPg() override;

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }

protected:
    CKvGuiPlanTextsPg(const kvui::DialogResource& resource, CKvProjectInfo* info, Setup setup);

    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    bool IsGIS() const;
    void ReadyControl();
    // The shown per-text values into the caret row (one selected) or each
    // selected row.
    void StoreShownValues();
    void OnMoreOptions();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiTextLocCtrl m_textLoc;
    Setup m_setup;
    bool m_bBound = false;
};

class CKvGuiPlanTextLocPg : public CKvGuiPlanTextsPg
{
public:
    enum {
        IDD = 14070,
        IDC_AVAILABLE = 23953,
        IDC_CHOSEN = 23954,
        IDC_ADD = 23955,
        IDC_REMOVE = 23956,
        IDC_ADD_ALL = 23957,
        IDC_REMOVE_ALL = 23958,
        IDC_MOVE_UP = 23959,
        IDC_MOVE_DOWN = 23960,
        IDC_HEIGHT_LABEL = 23962,
        IDC_TEXT_HEIGHT = 23963,
        IDC_TEXT_HEIGHT_SPIN = 23964,
        IDC_OFFSET_LABEL = 23965,
        IDC_TEXT_OFFSET = 23966,
        IDC_TEXT_OFFSET_SPIN = 23967,
        IDC_COLOR_LABEL = 23968,
        IDC_TEXT_COLOR = 23969,
        IDC_WEIGHT_LABEL = 23970,
        IDC_TEXT_WEIGHT = 23971,
        IDC_MORE_OPTIONS = 23972,
        IDC_HOR_LOC = 23974,
        IDC_HOR_OFFSET = 23975,
        IDC_HOR_OFFSET_SPIN = 23976,
        IDC_VER_LOC = 23977,
        IDC_JUSTIFICATION = 23978,
        IDC_HOR_OFFSET_LABEL = 23183,
        IDC_PROPERTIES_GROUP = 23961,
        IDC_JUSTIFICATION_LABEL = 24312
    };

    // Null: not a GIS project.
    explicit CKvGuiPlanTextLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiPlanTextLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    // A page of its own on `resource` with the same control ids, no project.
    explicit CKvGuiPlanTextLocPg(const kvui::DialogResource& resource);

    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    void OnHorizontalLocation();

    CNumSpinCtrl* m_pHorOffsetSpin = nullptr; // owned by the dialog
};

class CKvGuiPlanSymTextLoc : public CKvGuiPlanTextsPg
{
public:
    enum {
        IDD = 14093,
        IDC_AVAILABLE = 24271,
        IDC_ADD = 24272,
        IDC_REMOVE = 24273,
        IDC_ADD_ALL = 24274,
        IDC_REMOVE_ALL = 24275,
        IDC_CHOSEN = 24276,
        IDC_MOVE_UP = 24277,
        IDC_MOVE_DOWN = 24278,
        IDC_HEIGHT_LABEL = 24280,
        IDC_OFFSET_LABEL = 24281,
        IDC_TEXT_HEIGHT = 24282,
        IDC_TEXT_OFFSET = 24283,
        IDC_JUSTIFICATION = 24284,
        IDC_TEXT_HEIGHT_SPIN = 24285,
        IDC_TEXT_OFFSET_SPIN = 24286,
        IDC_COLOR_LABEL = 24287,
        IDC_WEIGHT_LABEL = 24288,
        IDC_TEXT_COLOR = 24289,
        IDC_TEXT_WEIGHT = 24290,
        IDC_MORE_OPTIONS = 24291,
        IDC_JUSTIFICATION_LABEL = 24313
    };

    // Null: not a GIS project.
    explicit CKvGuiPlanSymTextLoc(CKvProjectInfo* info = nullptr);
    ~CKvGuiPlanSymTextLoc() override;

    static const kvui::DialogResource& Resource();
};

class CKvGuiPlanSymOpt : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14069,
        IDC_SYMBOL_SIZE_LABEL = 23944,
        IDC_SYMBOL_SIZE = 23945,
        IDC_SYMBOL_SIZE_SPIN = 23946,
        IDC_DISPLAY_BORDER = 23948,
        IDC_BORDER_COLOR_LABEL = 23949,
        IDC_BORDER_COLOR = 23950,
        IDC_BORDER_WIDTH_LABEL = 23951,
        IDC_BORDER_WIDTH = 23952,
        IDC_SCALE_TEXT = 23979,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    CKvGuiPlanSymOpt();
    ~CKvGuiPlanSymOpt() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    void ApplyBorderRule();

    CNumSpinCtrl* m_pSizeSpin = nullptr; // owned by the dialog
    CColorButton* m_pBorderColor = nullptr;
    CColorButton* m_pBorderWidth = nullptr;
    bool m_bBound = false;
};

class CKvGuiPlanSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiPlanSheet(CKvProjectInfo* info);
    CKvGuiPlanSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiPlanSheet() override;

    CKvGuiPlanQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiPlanTextLocPg* GetTextLocPage() const { return m_pTextLocPg; }
    CKvGuiPlanSymTextLoc* GetSymTextLocPage() const { return m_pSymTextLocPg; }
    CKvGuiPlanSymOpt* GetSymOptPage() const { return m_pSymOptPg; }

private:
    CKvGuiPlanQualifierPg* m_pQualifierPg = nullptr; // owned
    CKvGuiPlanTextLocPg* m_pTextLocPg = nullptr;
    CKvGuiPlanSymTextLoc* m_pSymTextLocPg = nullptr;
    CKvGuiPlanSymOpt* m_pSymOptPg = nullptr; // made always, added only outside GIS projects
};
