// The property sheet of the Pipelines layer (15).
//
// CKvGuiPipeLineQualPg ("Qualifier Sets", dialog 14003): the pipeline
// dataset and the post's qualifier sets, each with its line colour, width
// and type (COLOR, WIDTH, TYPE).  CKvGuiPipeTextLocPg ("Text Locations",
// 1027): the segment texts posted (CHOSEN_LIST_ITEMS), each with
// TEXT_HEIGHT, TEXT_OFFSET, TEXT_COLOR, TEXT_WEIGHT and PIPE_ABBREVIATION;
// "More Options" opens the operator options, and the page keeps
// PIPELINE_STANDARD_OPABBR and PIPELINE_SHORT_OPABBR as it found them.
// Its dialog-id constructor makes the ZV pipeline text page.
// CKvGuiPipeTextOptPg ("Text and Symbol Options", 1026): the symbols along
// a pipeline and their numbers (POST_SYMBOL, SYMBOL_INCREMENT,
// POST_SYMBOL_TEXT, SYMBOL_TEXT_INCREMENT, SYMBOL_HEIGHT, SYMBOL_COLOR,
// SYMBOL_WEIGHT) and TEXT_CHECK_FIT, POST_INACTIVE_DARK, COMBINE_TEXT,
// APPLY_CUSTOM_OFFSET; not in a GIS project.
//
// A GIS project cannot choose the line type or a text's weight, and one
// colour or height applies to every posted text.  A null project
// description is no GIS project.  Every page reads and writes nothing
// until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSetValuesPg.h"
#include "KvGuiTextLocCtrl.h"

class CKvProjectInfo;

class CKvGuiPipeLineQualPg : public CKvGuiSetValuesPg
{
public:
    enum {
        IDD = 14003,
        IDC_ALL = 1261,
        IDC_SELECT = 1262,
        IDC_LIST = 1263,
        IDC_NEW = 1264,
        IDC_DELETE = 1265,
        IDC_MOVE_UP = 1266,
        IDC_MOVE_DOWN = 1267,
        IDC_EDIT = 1268,
        IDC_IMPORT = 1269,
        IDC_EXPORT = 1270,
        IDC_RENAME = 1271,
        IDC_WIDTH = 1273,
        IDC_TYPE_LABEL = 1274,
        IDC_TYPE = 1275,
        IDC_COLOR = 1277,
        IDC_DATASET = 23725
    };

    // Null: not a GIS project.
    explicit CKvGuiPipeLineQualPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiPipeLineQualPg() override;

    static const kvui::DialogResource& Resource();
};

class CKvGuiPipeTextLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1027,
        IDC_ABBREVIATION = 1001,
        IDC_HEIGHT_LABEL = 1290,
        IDC_TEXT_HEIGHT = 1291,
        IDC_TEXT_HEIGHT_SPIN = 1292,
        IDC_COLOR_LABEL = 1293,
        IDC_TEXT_COLOR = 1294,
        IDC_WEIGHT_LABEL = 1295,
        IDC_TEXT_WEIGHT = 1296,
        IDC_PROPERTIES_GROUP = 1297,
        IDC_AVAILABLE = 1298,
        IDC_ADD = 1299,
        IDC_REMOVE = 1300,
        IDC_ADD_ALL = 1301,
        IDC_REMOVE_ALL = 1302,
        IDC_CHOSEN = 1303,
        IDC_MOVE_UP = 1304,
        IDC_MOVE_DOWN = 1305,
        IDC_OFFSET_LABEL = 1306,
        IDC_TEXT_OFFSET = 1307,
        IDC_TEXT_OFFSET_SPIN = 1308,
        IDC_STANDARD = 23777,
        IDC_SHORT = 23778,
        IDC_MORE_OPTIONS = 23868
    };

    // Null: not a GIS project.
    explicit CKvGuiPipeTextLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiPipeTextLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }

protected:
    // A derived page on its own template, without project.
    explicit CKvGuiPipeTextLocPg(const kvui::DialogResource& resource);

    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    void FillAvailableItems();
    void UpdateOptionButtons();
    void OnMoreOptions();
    void StoreSpinValues();

private:
    bool IsGIS() const;

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiTextLocCtrl m_textLoc;
    bool m_bOpAbbrStored = false; // a refresh found the layer's abbreviation keys
    bool m_bBound = false;
};

class CKvGuiPipeTextOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1026,
        IDC_POST_POINT_SYMBOL = 1001,
        IDC_INACTIVE_DARK = 1011,
        IDC_SYMBOL_INCREMENT = 1280,
        IDC_CHECK_FIT = 1284,
        IDC_SYMBOL_INCREMENT_SPIN = 1285,
        IDC_POST_SYMBOL_TEXT = 1286,
        IDC_TEXT_HEIGHT = 1360,
        IDC_TEXT_HEIGHT_SPIN = 1361,
        IDC_TEXT_COLOR = 1363,
        IDC_TEXT_WEIGHT = 1365,
        IDC_TEXT_INCREMENT = 1366,
        IDC_TEXT_INCREMENT_SPIN = 1367,
        IDC_APPLY_CUSTOM_OFFSET = 24259,
        IDC_COMBINE_TEXT = 24334
    };

    CKvGuiPipeTextOptPg();
    ~CKvGuiPipeTextOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnPostPointSymbol();
    void OnPostSymbolText();

private:
    bool m_bBound = false;
};

class CKvGuiPipeLineSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiPipeLineSheet(CKvProjectInfo* info);
    CKvGuiPipeLineSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiPipeLineSheet() override;

    CKvGuiPipeLineQualPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiPipeTextLocPg* GetTextLocPage() const { return m_pTextLocPg; }
    CKvGuiPipeTextOptPg* GetTextOptPage() const { return m_pTextOptPg; }

private:
    CKvGuiPipeLineQualPg* m_pQualifierPg = nullptr; // owned
    CKvGuiPipeTextLocPg* m_pTextLocPg = nullptr;
    CKvGuiPipeTextOptPg* m_pTextOptPg = nullptr; // made always, added only outside GIS projects
};
