// The property sheet of the Units layer (55).
//
// CKvGuiUnitQualifierPg ("Qualifier Sets", 14009): the framework's
// qualifier page on the unit datasets, with the colour band shown.
// CKvGuiUnitTextOpt ("Unit Text Options", 14081): POST_UNIT_NAME,
// POST_UNIT_NUMBER, UNIT_SCALE_TEXT, UNIT_TEXT_HEIGHT (the height as typed,
// kept as text, written only while it is a number in range),
// UNIT_TEXT_LINEWIDTH, UNIT_TEXT_COLOR and APPLY_CUSTOM_OFFSET.
//
// A GIS project has no colour band, text fitting, text weight or custom
// offsets.  A null project description is no GIS project.  The text page
// reads and writes nothing until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualifierPg.h"

class CColorButton;
class CKvProjectInfo;
class CNumEdit;

class CKvGuiUnitQualifierPg : public CKvGuiQualifierPg
{
public:
    // Null: not a GIS project.
    explicit CKvGuiUnitQualifierPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiUnitQualifierPg() override;

    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

private:
    void DisableBandForGIS();

    CKvProjectInfo* m_pInfo = nullptr; // not owned
};

class CKvGuiUnitTextOpt : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14081,
        IDC_POST_NUMBER = 1011,
        IDC_TEXT_GROUP = 23717,
        IDC_WEIGHT_LABEL = 23718,
        IDC_COLOR_LABEL = 23719,
        IDC_HEIGHT_LABEL = 23720,
        IDC_POST_NAME = 24080,
        IDC_SCALE_TEXT = 24081,
        IDC_WEIGHT = 24082,
        IDC_HEIGHT = 24083,
        IDC_HEIGHT_SPIN = 24084,
        IDC_COLOR = 24085,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    // Null: not a GIS project.
    explicit CKvGuiUnitTextOpt(CKvProjectInfo* info = nullptr);
    ~CKvGuiUnitTextOpt() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void UpdateTextControls();

private:
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pWeight = nullptr;
    CColorButton* m_pColor = nullptr;
    CNumEdit* m_pHeight = nullptr;
    bool m_bBound = false;
};

class CKvGuiUnitSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiUnitSheet(CKvProjectInfo* info);
    CKvGuiUnitSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiUnitSheet() override;

    CKvGuiUnitQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiUnitTextOpt* GetTextPage() const { return m_pTextPg; }

private:
    CKvGuiUnitQualifierPg* m_pQualifierPg = nullptr; // owned
    CKvGuiUnitTextOpt* m_pTextPg = nullptr;
};
