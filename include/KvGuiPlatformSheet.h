// The property sheet of the Platforms layer (66).
//
// CKvGuiPlatformQualPg ("Qualifier Sets", dialog 14000): the platform
// dataset and the post's qualifier sets, each with its colour (COLOR).
// CKvGuiPlatformLocPg ("Text Locations", 14001): the platform texts posted
// (CHOSEN_LIST_ITEMS), each with TEXT_HEIGHT, TEXT_OFFSET, TEXT_COLOR,
// TEXT_WEIGHT and PF_ABBREVIATE_OP, and APPLY_CUSTOM_OFFSET; "More
// Options" opens the company's operator options, and the page keeps
// PLATFORM_STANDARD_OPABBR and PLATFORM_SHORT_OPABBR as it found them.
// Its dialog-id constructor makes the ZV platform text page.
// CKvGuiPlatformSymbolPg ("Symbol Options", 14002): PF_SYMBOL_SIZE,
// PF_ABANDONED_DARK, PF_REMOVED_NOFILL; not in a GIS project.
//
// A GIS project keeps no offsets, custom offsets or weights, and one
// colour applies to every posted text.  A null project description is no
// GIS project.  Every page reads and writes nothing until its dialog
// exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSetValuesPg.h"
#include "KvGuiTextLocCtrl.h"

class CKvProjectInfo;

class CKvGuiPlatformQualPg : public CKvGuiSetValuesPg
{
public:
    enum {
        IDD = 14000,
        IDC_ALL = 23000,
        IDC_SELECT = 23001,
        IDC_LIST = 23003,
        IDC_NEW = 23004,
        IDC_DELETE = 23005,
        IDC_MOVE_UP = 23006,
        IDC_MOVE_DOWN = 23007,
        IDC_EDIT = 23008,
        IDC_IMPORT = 23009,
        IDC_EXPORT = 23010,
        IDC_RENAME = 23011,
        IDC_COLOR = 23013,
        IDC_DATASET = 23726
    };

    CKvGuiPlatformQualPg();
    ~CKvGuiPlatformQualPg() override;

    static const kvui::DialogResource& Resource();
};

class CKvGuiPlatformLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14001,
        IDC_AVAILABLE = 23014,
        IDC_CHOSEN = 23015,
        IDC_ADD = 23016,
        IDC_REMOVE = 23017,
        IDC_ADD_ALL = 23018,
        IDC_REMOVE_ALL = 23019,
        IDC_MOVE_UP = 23020,
        IDC_MOVE_DOWN = 23021,
        IDC_PROPERTIES_GROUP = 23022,
        IDC_TEXT_HEIGHT = 23024,
        IDC_TEXT_HEIGHT_SPIN = 23025,
        IDC_COLOR_LABEL = 23026,
        IDC_TEXT_COLOR = 23027,
        IDC_WEIGHT_LABEL = 23028,
        IDC_TEXT_WEIGHT = 23029,
        IDC_OFFSET_LABEL = 23030,
        IDC_TEXT_OFFSET = 23031,
        IDC_TEXT_OFFSET_SPIN = 23032,
        IDC_ABBREVIATE = 23037,
        IDC_OPERATOR_GROUP = 23776,
        IDC_STANDARD = 23779,
        IDC_SHORT = 23780,
        IDC_MORE_OPTIONS = 23868,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    // Null: not a GIS project.
    explicit CKvGuiPlatformLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiPlatformLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }

protected:
    // A derived page on its own template, without project.
    explicit CKvGuiPlatformLocPg(const kvui::DialogResource& resource);

    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    void UpdateMoreOptions();
    void OnMoreOptions();
    void OnKillfocusTextEdit();

private:
    bool IsGIS() const;
    void DisableForGIS();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiTextLocCtrl m_textLoc;
    bool m_bOpAbbrStored = false; // a refresh found the layer's abbreviation keys
    bool m_bBound = false;
};

class CKvGuiPlatformSymbolPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14002,
        IDC_NO_FILL_REMOVED = 1001,
        IDC_ABANDONED_DARK = 1011,
        IDC_SIZE = 23034,
        IDC_SIZE_SPIN = 23035
    };

    CKvGuiPlatformSymbolPg();
    ~CKvGuiPlatformSymbolPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

private:
    bool m_bBound = false;
};

class CKvGuiPlatformSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiPlatformSheet(CKvProjectInfo* info);
    CKvGuiPlatformSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiPlatformSheet() override;

    CKvGuiPlatformQualPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiPlatformLocPg* GetTextLocPage() const { return m_pTextLocPg; }
    CKvGuiPlatformSymbolPg* GetSymbolPage() const { return m_pSymbolPg; }

private:
    CKvGuiPlatformQualPg* m_pQualifierPg = nullptr; // owned
    CKvGuiPlatformLocPg* m_pTextLocPg = nullptr;
    CKvGuiPlatformSymbolPg* m_pSymbolPg = nullptr; // null in a GIS project
};
