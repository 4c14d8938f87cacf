// The property sheet of the Lease Blocks layer (3).
//
// CKvGuiLeaseBlockQualPg ("Qualifier Sets", dialog 14006): the lease-block
// dataset and the post's qualifier sets, each with its outline
// (PLOT_BOUNDARY, COLOR, WIDTH, TYPE), colour fill (LEASE_COLOR_FILL) or
// colour band (COLOR_BAND, COLOR_BAND_WIDTH), both in COLOR_FILL_BAND; fill
// and band exclude each other.  The ZV sheet uses it too, without project.
// CKvGuiLeaseBlockTextPg ("Text Options", 14007): the block label (NO_
// ANNOTATION inverted, TEXT_CHECK_FIT, LEASEBLOCKS_CHECKFIT, TEXT_COLOR,
// TEXT_WIDTH, TEXT_HEIGHT, TEXT_PLACEMENT, ROTATE_STATE_LEASES_TEXT,
// APPLY_CUSTOM_OFFSET) and per placement (<post>\<placement>\...) its
// justifications and offsets; an offset is written as it changes.
// CKvGuiLeaseBlockAnnotation ("Annotation Options", 14008): the label form
// (EXT_POSTING) and which blocks get one (ALL_BLOCKS, FREQUENCY with
// FREQUENCY_INC, MULTIPLE_OF with MULTIPLE_INC and MULTIPLE_OFFSET); the
// increments and the offset are written as they change.
//
// A GIS project has no annotation page and no colour band, line type,
// offsets, justifications or label weight.  A null project description is
// no GIS project.  Every page reads and writes nothing until its dialog
// exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualSetCtrl.h"

class CColorButton;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiLeaseBlockQualPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14006,
        IDC_ALL = 23111,
        IDC_SELECT = 23112,
        IDC_LIST = 23113,
        IDC_NEW = 23114,
        IDC_DELETE = 23115,
        IDC_MOVE_UP = 23116,
        IDC_MOVE_DOWN = 23117,
        IDC_EDIT = 23118,
        IDC_IMPORT = 23119,
        IDC_EXPORT = 23120,
        IDC_RENAME = 23121,
        IDC_WIDTH = 23127,
        IDC_TYPE_LABEL = 23128,
        IDC_TYPE = 23129,
        IDC_COLOR = 23131,
        IDC_FILL_COLOR = 23132,
        IDC_COLOR_BAND = 23156,
        IDC_BAND_WIDTH_LABEL = 23157,
        IDC_BAND_WIDTH = 23158,
        IDC_BAND_SPIN = 23159,
        IDC_COLOR_FILL = 23181,
        IDC_PLOT_BOUNDARY = 23182,
        IDC_DATASET = 23729
    };

    // Null: not a GIS project.
    explicit CKvGuiLeaseBlockQualPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiLeaseBlockQualPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }

protected:
    bool OnInitDialog() override;
    // Clicks and selection changes only; every other notification is refused.
    bool PreDispatch(int id, int code) override;

    void OnPlotBoundary();
    void OnColorFill();
    void OnColorBand();

private:
    bool IsGIS() const;
    // "All Lease Blocks", or "Select" with a set selected.
    bool IsSetActive() const;
    // No set: the values cannot be edited.
    void DisableForNoSet();
    // With none of the three boxes on, the value buttons go; then the set
    // takes the controls' values.
    void ApplyAllOffRule();
    void ApplyRules();
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiQualSetCtrl m_qualSetCtrl;
    CNumEdit* m_pBandWidth = nullptr;   // the page's child
    bool m_bBound = false;
    bool m_bBusy = false;
};

class CKvGuiLeaseBlockTextPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14007,
        IDC_SCALE_TEXT = 1001,
        IDC_POST_TEXT = 1011,
        IDC_HOR_JUST = 1110,
        IDC_HOR_OFFSET = 1113,
        IDC_HOR_OFFSET_SPIN = 1114,
        IDC_HOR_OFFSET_LABEL = 23135,
        IDC_VER_OFFSET_LABEL = 23136,
        IDC_VER_OFFSET = 23137,
        IDC_VER_OFFSET_SPIN = 23138,
        IDC_WIDTH_LABEL = 23139,
        IDC_WIDTH = 23140,
        IDC_COLOR = 23144,
        IDC_VER_JUST_LABEL = 23145,
        IDC_VER_JUST = 23146,
        IDC_HOR_JUST_LABEL = 23147,
        IDC_PLACEMENT = 23148,
        IDC_HEIGHT = 23154,
        IDC_HEIGHT_SPIN = 23155,
        IDC_ROTATE = 23741,
        IDC_CHECK_FIT = 23989,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    // Null: not a GIS project.
    explicit CKvGuiLeaseBlockTextPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiLeaseBlockTextPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

    void OnPostText();
    // The justifications and offsets of the placement shown.
    void OnPlacement();
    void OnOffsetChange(bool vertical);

private:
    bool IsGIS() const;
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pColor = nullptr;
    CColorButton* m_pWidth = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    CNumSpinCtrl* m_pVerOffsetSpin = nullptr;
    CNumSpinCtrl* m_pHorOffsetSpin = nullptr;
    bool m_bBound = false;
    bool m_bBusy = false;
};

class CKvGuiLeaseBlockAnnotation : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14008,
        IDC_ALL_BLOCKS = 23168,
        IDC_FREQUENCY = 23169,
        IDC_INCREMENT = 23170,
        IDC_MULTIPLE_OF = 23171,
        IDC_OFFSET = 23172,
        IDC_INCREMENT_SPIN = 23175,
        IDC_OFFSET_SPIN = 23176,
        IDC_INCREMENT_LABEL = 23177,
        IDC_OFFSET_LABEL = 23178,
        IDC_EXT_POSTING = 23179
    };

    CKvGuiLeaseBlockAnnotation();
    ~CKvGuiLeaseBlockAnnotation() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    // The increment is written as it changes, before any handler.
    bool PreDispatch(int id, int code) override;

    void OnAllBlocks();
    void OnFrequency();
    void OnMultipleOf();
    void OnOffsetChange();

private:
    void StoreIncrement();

    // made by OnInitDialog, children of the page
    CNumEdit* m_pIncrement = nullptr;
    CNumSpinCtrl* m_pIncrementSpin = nullptr;
    CNumEdit* m_pOffset = nullptr;
    CNumSpinCtrl* m_pOffsetSpin = nullptr;
    bool m_bBound = false;
};

class CKvGuiLeaseBlockSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiLeaseBlockSheet(CKvProjectInfo* info);
    CKvGuiLeaseBlockSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiLeaseBlockSheet() override;

    CKvGuiLeaseBlockQualPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiLeaseBlockTextPg* GetTextPage() const { return m_pTextPg; }
    CKvGuiLeaseBlockAnnotation* GetAnnotationPage() const { return m_pAnnotationPg; }

private:
    CKvGuiLeaseBlockQualPg* m_pQualifierPg = nullptr; // owned
    CKvGuiLeaseBlockTextPg* m_pTextPg = nullptr;
    CKvGuiLeaseBlockAnnotation* m_pAnnotationPg = nullptr; // null in a GIS project
};
