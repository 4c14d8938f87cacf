// The property sheet of the Concessions layer (8).
//
// CKvGuiConcessionQualPg ("Qualifier Sets", dialog 1018): the concession
// dataset and the post's qualifier sets, each with its outline colour,
// width and line type (COLOR, WIDTH, TYPE); the ZV sheet uses it too,
// without project.  CKvGuiConcessionTextOptPg ("Text Options", 1021): the
// concession name text (PLOT_TEXT, SCALE_TEXT, TEXT_HEIGHT, TEXT_COLOR,
// TEXT_WEIGHT) and APPLY_CUSTOM_OFFSET.  A GIS project cannot choose the
// line type, the text's fitting or weight, or the custom offsets.  Both
// pages read and write nothing until their dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiSetValuesPg.h"

class CColorButton;
class CKvProjectInfo;
class CNumSpinCtrl;

class CKvGuiConcessionQualPg : public CKvGuiSetValuesPg
{
public:
    enum {
        IDD = 1018,
        IDC_ALL = 1234,
        IDC_SELECT = 1235,
        IDC_LIST = 1236,
        IDC_TYPE_LABEL = 1238,
        IDC_WIDTH = 1240,
        IDC_TYPE = 1241,
        IDC_COLOR = 1242,
        IDC_NEW = 1243,
        IDC_DELETE = 1244,
        IDC_MOVE_UP = 1245,
        IDC_MOVE_DOWN = 1246,
        IDC_EDIT = 1247,
        IDC_IMPORT = 1248,
        IDC_EXPORT = 1249,
        IDC_RENAME = 1250,
        IDC_DATASET = 23730
    };

    // Null: not a GIS project.
    explicit CKvGuiConcessionQualPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiConcessionQualPg() override;

    static const kvui::DialogResource& Resource();
};

class CKvGuiConcessionTextOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1021,
        IDC_PLOT_TEXT = 1250,
        IDC_SCALE_TEXT = 1251,
        IDC_WEIGHT = 1253,
        IDC_COLOR = 1254,
        IDC_HEIGHT = 1255,
        IDC_HEIGHT_SPIN = 1256,
        IDC_WEIGHT_LABEL = 1258,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    // Null: not a GIS project.
    explicit CKvGuiConcessionTextOptPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiConcessionTextOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnPlotText();

private:
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pColor = nullptr;
    CColorButton* m_pWeight = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    bool m_bBound = false;
};

class CKvGuiConcessionSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiConcessionSheet(CKvProjectInfo* info);
    CKvGuiConcessionSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiConcessionSheet() override;

    CKvGuiConcessionQualPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiConcessionTextOptPg* GetTextPage() const { return m_pTextPg; }

private:
    CKvGuiConcessionQualPg* m_pQualifierPg = nullptr; // owned
    CKvGuiConcessionTextOptPg* m_pTextPg = nullptr;
};
