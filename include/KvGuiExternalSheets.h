// The property sheets of the layers drawn from files: drawings (91),
// shape files (92), DXF files (93) and Landmark exports (94).
//
// The file pages show the file the layer imported (USET#0\IMPORTED_FILES,
// read only) and its clipping switch.  The shape sheet shows, after its
// file page, the pages of the file's geometry (ES_TYPE, written by the
// shape-file item: 1 point, 2 polyline, 3 polygon and its text locations);
// it rebuilds them when ES_TYPE changes, not at every refresh, so that
// edits made on them survive.  The Landmark page picks its files itself.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiTextLocCtrl.h"

#include <string>
#include <vector>

class CNumEdit;
class CNumSpinCtrl;

// A read-only file name and a clipping switch.
class CKvGuiExternalFilePg : public CKvGuiPropertyPage
{
public:
    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    // `clipKey` under USET#0 when `clipPerSet`, else under the post.
    CKvGuiExternalFilePg(const kvui::DialogResource& resource, int fileId, int clipId, std::string clipKey,
                         bool clipPerSet);
    bool OnInitDialog() override;
    std::string ClipKey() const;

    bool m_bReady = false;

private:
    int m_nFileId;
    int m_nClipId;
    std::string m_strClipKey;
    bool m_bClipPerSet;
};

class CKvGuiExternalDataDrwFilePg : public CKvGuiExternalFilePg
{
public:
    enum { IDD = 14039, IDC_CLIP = 1011, IDC_FILE = 23721 };
    CKvGuiExternalDataDrwFilePg();
    static const kvui::DialogResource& Resource();
};

class CKvGuiExternalDxfFilePg : public CKvGuiExternalFilePg
{
public:
    enum { IDD = 14078, IDC_FILE = 24063, IDC_CLIP = 24064 };
    CKvGuiExternalDxfFilePg();
    static const kvui::DialogResource& Resource();
};

class CKvGuiExternalShpFilePg : public CKvGuiExternalFilePg
{
public:
    enum { IDD = 14073, IDC_CLIP = 1011, IDC_BROWSE = 23990, IDC_FILE = 23991 };
    CKvGuiExternalShpFilePg();
    static const kvui::DialogResource& Resource();

    // The file and clip, then the geometry pages when ES_TYPE changed.
    void V_RefreshData() override;
    // The clip, and a path typed into the file box, recorded as Browse
    // records a file chosen; a path that names no file is said and dropped.
    void V_SaveData() override;
    // "Browse...": the shape file of the sheet's post, chosen in an open
    // dialog, as the layer's import records it.
    void OnBrowse();

protected:
    // The file box takes typing, beside Browse.
    bool OnInitDialog() override;

private:
    int m_nShownType = -1; // the ES_TYPE the sheet's pages were made for; -1 none yet
};

// The polyline page; the point page shares its attribute-text half.
class CKvGuiExternalShpPolylinePg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14075,
        IDC_LINE_WIDTH = 23992,
        IDC_LINE_TYPE = 23993,
        IDC_LINE_COLOR = 23994,
        IDC_TEXT_WEIGHT = 24010,
        IDC_TEXT_COLOR = 24011,
        IDC_TEXT_HEIGHT = 24012,
        IDC_TEXT_HEIGHT_SPIN = 24013,
        IDC_FIELD1_LIST = 24014,
        IDC_FIELD2_LIST = 24015,
        IDC_FIELD1 = 24016,
        IDC_FIELD2 = 24017,
        IDC_SCALE_TEXT = 24018,
        IDC_PLACEMENT = 24019,
        IDC_MULTIPLE = 24034,
        IDC_DISTANCE = 24035,
        IDC_DISTANCE_SPIN = 24036
    };
    CKvGuiExternalShpPolylinePg();
    ~CKvGuiExternalShpPolylinePg() override;
    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void OnTextFieldCheck();

protected:
    bool OnInitDialog() override;

private:
    bool m_bReady = false;
};

class CKvGuiExternalShpPointPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14076,
        IDC_FIELD1 = 24020,
        IDC_FIELD1_LIST = 24021,
        IDC_FIELD2 = 24022,
        IDC_FIELD2_LIST = 24023,
        IDC_TEXT_HEIGHT = 24026,
        IDC_TEXT_HEIGHT_SPIN = 24027,
        IDC_TEXT_COLOR = 24028,
        IDC_TEXT_WEIGHT = 24029,
        IDC_SYMBOL_SIZE = 24031,
        IDC_SYMBOL_SIZE_SPIN = 24032,
        IDC_SYMBOL_COLOR = 24033,
        IDC_SYMBOL = 24034
    };
    // The symbol's bitmap id is this plus ES_POINT_TYPE.
    enum { FIRST_SYMBOL_ID = 13021 };
    CKvGuiExternalShpPointPg();
    ~CKvGuiExternalShpPointPg() override;
    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void OnTextFieldCheck();

protected:
    bool OnInitDialog() override;

private:
    bool m_bReady = false;
};

class CKvGuiExternalShpPolygonPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14074,
        IDC_PLOT_BOUNDARY = 23995,
        IDC_COLOR_FILL = 23996,
        IDC_BOUNDARY_WIDTH = 23997,
        IDC_FILL_COLOR = 23998,
        IDC_BOUNDARY_TYPE = 23999,
        IDC_BOUNDARY_COLOR = 24000
    };
    CKvGuiExternalShpPolygonPg();
    ~CKvGuiExternalShpPolygonPg() override;
    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void OnPlotBoundary();
    void OnColorFill();

protected:
    bool OnInitDialog() override;

private:
    bool m_bReady = false;
};

class CKvGuiExternalShpPolygonTexLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14077,
        IDC_SCALE_TEXT = 1013,
        IDC_VER_LOC = 24040,
        IDC_AVAILABLE = 24041,
        IDC_CHOSEN = 24042,
        IDC_ADD = 24043,
        IDC_REMOVE = 24044,
        IDC_ADD_ALL = 24045,
        IDC_REMOVE_ALL = 24046,
        IDC_MOVE_UP = 24047,
        IDC_MOVE_DOWN = 24048,
        IDC_TEXT_HEIGHT = 24052,
        IDC_TEXT_OFFSET = 24053,
        IDC_JUSTIFICATION = 24054,
        IDC_TEXT_HEIGHT_SPIN = 24055,
        IDC_TEXT_OFFSET_SPIN = 24056,
        IDC_TEXT_COLOR = 24059,
        IDC_TEXT_WEIGHT = 24060
    };
    enum { MAX_CHOSEN = 10 };
    CKvGuiExternalShpPolygonTexLocPg();
    ~CKvGuiExternalShpPolygonTexLocPg() override;
    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void FillAvailableItems();
    static int TextItemIndex(const std::string& moniker);
    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    void StoreSpinValues();

private:
    std::string PostKey(const std::string& name) const;
    void UpdateNumberControls();

    CKvGuiTextLocCtrl m_textLoc;
    CNumSpinCtrl* m_pHeightSpin = nullptr; // the text-location control's
    CNumSpinCtrl* m_pOffsetSpin = nullptr;
    bool m_bReady = false;
    bool m_bBusy = false;
};

class CKvGuiExtLMOptionPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14079,
        IDC_FILL = 1001,
        IDC_CLIP = 1011,
        IDC_BOUNDARY_WIDTH = 24065,
        IDC_BOUNDARY_TYPE = 24066,
        IDC_BOUNDARY_COLOR = 24067,
        IDC_FILL_COLOR = 24068,
        IDC_TEXT_HEIGHT = 24069,
        IDC_TEXT_WEIGHT = 24070,
        IDC_TEXT_COLOR = 24071,
        IDC_TEXT_HEIGHT_SPIN = 24073,
        IDC_FILES = 24074,
        IDC_BROWSE = 24075,
        IDC_MERGE = 24076
    };
    CKvGuiExtLMOptionPg();
    ~CKvGuiExtLMOptionPg() override;
    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;
    void OnBrowse();
    void OnFillColor();
    void ShowFileList(const std::vector<std::string>& files);

protected:
    bool OnInitDialog() override;

private:
    bool m_bReady = false;
};

class CKvGuiExternalDataSheet : public CKvGuiPropertySheet
{
public:
    CKvGuiExternalDataSheet();
    ~CKvGuiExternalDataSheet() override;
    CKvGuiExternalDataDrwFilePg* GetFilePage() const { return m_pFilePg; }

private:
    CKvGuiExternalDataDrwFilePg* m_pFilePg; // owned
};

class CKvGuiExternalDxfSheet : public CKvGuiPropertySheet
{
public:
    CKvGuiExternalDxfSheet();
    ~CKvGuiExternalDxfSheet() override;
    CKvGuiExternalDxfFilePg* GetFilePage() const { return m_pFilePg; }

private:
    CKvGuiExternalDxfFilePg* m_pFilePg; // owned
};

class CKvGuiExternalLMSheet : public CKvGuiPropertySheet
{
public:
    CKvGuiExternalLMSheet();
    ~CKvGuiExternalLMSheet() override;
    CKvGuiExtLMOptionPg* GetOptionPage() const { return m_pOptionPg; }

private:
    CKvGuiExtLMOptionPg* m_pOptionPg; // owned
};

class CKvGuiExternalShpSheet : public CKvGuiPropertySheet
{
public:
    enum { SLOT_FILE = 0, SLOT_POLYGON = 1, SLOT_TEXT_LOCATIONS = 2, SLOT_POLYLINE = 3, SLOT_POINT = 4, SLOTS = 5 };
    CKvGuiExternalShpSheet();
    ~CKvGuiExternalShpSheet() override;

    CKvGuiPropertyPage* GetPageOfType(int slot) const;
    bool IsPageInSheet(const CKvGuiPropertyPage* page) const;
    void RemovePageOfType(int slot);
    CKvGuiPropertyPage* CreatePageOfType(int slot);
    void ReplacePageOfType(int slot);

private:
    CKvGuiPropertyPage* m_pages[SLOTS] = {}; // owned, in the sheet or not
};
