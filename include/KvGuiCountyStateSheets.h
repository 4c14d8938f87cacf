// The county-line (layer 17) and state-line (18) sheets: "Qualifier Sets"
// (the qualifier-sets page over the layer's county or state selection
// dialog, each set with "Plot Boundary" and its width, type and colour)
// and "Line and Text Options" (whether and how the names are posted along
// the lines, <post>\CL_... or <post>\SL_...).
//
// Settings of an earlier form kept one line style under the post
// (CL_POST_LINE, CL_LINE_COLOR, CL_LINE_TYPE, CL_LINE_WIDTH and the SL_
// four); the qualifier page moves them into the set USET#0 (PLOT_BOUNDARY,
// COLOR, TYPE, WIDTH) when it initialises, the state-line options page also
// at every refresh.
//
// Options page rules: the distance is enabled while "Post Points By
// Distance" is checked; the colour, weight, height, "Check Fit" and "Center
// All Text" while the name is posted.  A GIS project has no check fit, no
// distance and no weight.  A height or distance field without a value
// writes nothing.
#pragma once

#include "KvGuiPropertySheet.h"
#include "KvGuiQualifierPg.h"

class CColorButton;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

// The controls of an options page and its key prefix.
struct KvLineNameLayout
{
    const char* prefix; // "CL_" or "SL_"
    int postName, byDistance, checkFit, centerAll;
    int color, weight, weightLabel, initialWeight;
    int heightEdit, heightSpin;
    int distanceEdit, distanceSpin, distanceLabel;
    bool movesOldKeys; // at every refresh
};

namespace kvsheet {
// Moves <post>\<prefix>POST_LINE, LINE_COLOR, LINE_TYPE and LINE_WIDTH, when
// stored with their type, into <post>\USET#0 (PLOT_BOUNDARY, COLOR, TYPE,
// WIDTH) and deletes them.
void MoveOldLineKeys(CKvSettings& settings, const std::string& post, const std::string& prefix);
} // namespace kvsheet

class CKvGuiLineNameOptPg : public CKvGuiPropertyPage
{
public:
    ~CKvGuiLineNameOptPg() override;

    void V_SaveData() override;
    void V_RefreshData() override;

    const KvLineNameLayout& GetLayout() const { return m_layout; }

protected:
    CKvGuiLineNameOptPg(const kvui::DialogResource& resource, const KvLineNameLayout& layout, CKvProjectInfo* info);

    bool OnInitDialog() override;
    // The clicks of the two switches: their rule, then the GIS restriction.
    void OnPostByDistance();
    void OnPostName();

private:
    bool IsGIS() const;
    std::string Key(const std::string& post, const char* word) const;
    // Rule A: the distance follows "Post Points By Distance".
    void ApplyDistanceRule();
    // Rule B: the text controls follow the name switch.
    void ApplyNameRule();
    void ApplyGisRestriction();

    KvLineNameLayout m_layout;
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pColor = nullptr;
    CColorButton* m_pWeight = nullptr;
    CNumEdit* m_pHeight = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    CNumEdit* m_pDistance = nullptr;
    CNumSpinCtrl* m_pDistanceSpin = nullptr;
    bool m_bBound = false;
};

// "Line and Text Options" of the county lines (dialog 14029).
class CKvGuiCLOpt : public CKvGuiLineNameOptPg
{
public:
    enum {
        IDD = 14029,
        IDC_POST_BY_DIST = 23588,
        IDC_DIST_LABEL = 23589,
        IDC_DIST = 23590,
        IDC_DIST_SPIN = 23591,
        IDC_POST_NAME = 23592,
        IDC_WEIGHT_LABEL = 23593,
        IDC_WEIGHT = 23594,
        IDC_COLOR = 23596,
        IDC_HEIGHT = 23598,
        IDC_HEIGHT_SPIN = 23599,
        IDC_CHECKFIT = 23600,
        IDC_CENTER_ALL = 23601
    };
    // Null (as made by dynamic creation): not a GIS project.
    explicit CKvGuiCLOpt(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvLineNameLayout& PageLayout();
};

// "Line and Text Options" of the state lines (dialog 14028).
class CKvGuiSLOpt : public CKvGuiLineNameOptPg
{
public:
    enum {
        IDD = 14028,
        IDC_POST_NAME = 1001,
        IDC_POST_LINES = 1011,
        IDC_WEIGHT = 23568,
        IDC_COLOR = 23569,
        IDC_WEIGHT_LABEL = 23570,
        IDC_HEIGHT = 23572,
        IDC_HEIGHT_SPIN = 23574,
        IDC_POST_BY_DIST = 23575,
        IDC_DIST = 23576,
        IDC_DIST_LABEL = 23577,
        IDC_DIST_SPIN = 23578,
        IDC_CHECKFIT = 23579,
        IDC_CENTER_ALL = 23580
    };
    explicit CKvGuiSLOpt(CKvProjectInfo* info = nullptr);
    static const kvui::DialogResource& Resource();
    static const KvLineNameLayout& PageLayout();
};

// "Qualifier Sets" of the county lines: dataset family 26, the county
// selection dialog; no colour fill, no colour band.
class CKvGuiCLQualifierPg : public CKvGuiQualifierPg
{
public:
    explicit CKvGuiCLQualifierPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiCLQualifierPg() override;
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;

protected:
    bool OnInitDialog() override;
};

// "Qualifier Sets" of the state lines: dataset family 27, the state
// selection dialog; no colour fill, no colour band.
class CKvGuiSLQualifierPg : public CKvGuiQualifierPg
{
public:
    explicit CKvGuiSLQualifierPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiSLQualifierPg() override;
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;

protected:
    bool OnInitDialog() override;
};

// The qualifier page first, the options page second; made with a caption,
// no page.
class CKvGuiCLSheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiCLSheet(CKvProjectInfo* info = nullptr);
    CKvGuiCLSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiCLSheet() override;

    CKvGuiCLQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiCLOpt* GetOptionsPage() const { return m_pOptionsPg; }

private:
    CKvGuiCLOpt* m_pOptionsPg = nullptr;         // owned
    CKvGuiCLQualifierPg* m_pQualifierPg = nullptr; // owned
};

class CKvGuiSLSheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiSLSheet(CKvProjectInfo* info = nullptr);
    CKvGuiSLSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiSLSheet() override;

    CKvGuiSLQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiSLOpt* GetOptionsPage() const { return m_pOptionsPg; }

private:
    CKvGuiSLOpt* m_pOptionsPg = nullptr;         // owned
    CKvGuiSLQualifierPg* m_pQualifierPg = nullptr; // owned
};
