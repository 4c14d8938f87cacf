// The property sheets of the field database's area layers: Fields (28),
// Field Blocks (70), Sands (71) and Reservoirs (72).  Each has a qualifier
// page on the framework's "Qualifier Sets" page (the field family's
// datasets; the field and field-block sets are edited with the field
// selection dialog) and the field text page.
//
// CKvGuiFieldTextOptPg ("Text Options", dialog 14013): FIELD_POSTTEXT,
// FIELD_TEXTOPTION ("FIELD NAME" or "FIELD NICK NAME"),
// FIELDS_POST_PROD_DATA, FIELD_SCALETEXT, FIELD_TEXTHT (a height as typed,
// kept as text), FIELD_LINEWIDTH, FIELD_COLOR and APPLY_CUSTOM_OFFSET under
// the post of the sheet's own layer.  A GIS project cannot fit the text,
// choose its weight or apply custom offsets.  It reads and writes nothing
// until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualifierPg.h"

class CColorButton;
class CKvProjectInfo;
class CNumEdit;

class CKvGuiFieldTextOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14013,
        IDC_SCALE_TEXT = 1001,
        IDC_POST_TEXT = 1011,
        IDC_PROD_DATA = 24270,
        IDC_HEIGHT = 23300,
        IDC_WEIGHT = 23301,
        IDC_COLOR = 23302,
        IDC_HEIGHT_SPIN = 23303,
        IDC_TEXT_GROUP = 23717,
        IDC_WEIGHT_LABEL = 23718,
        IDC_COLOR_LABEL = 23719,
        IDC_HEIGHT_LABEL = 23720,
        IDC_APPLY_CUSTOM_OFFSET = 24259,
        IDC_TEXT_OPTION = 24335
    };

    // Null: not a GIS project.
    explicit CKvGuiFieldTextOptPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiFieldTextOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnPostText();

private:
    void ApplyGisRule();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pWeight = nullptr;
    CColorButton* m_pColor = nullptr;
    CNumEdit* m_pHeight = nullptr;
    bool m_bBound = false;
};

// The qualifier pages: the layer, the field family's datasets in combo
// 23189 and the layer's selection dialog.
class CKvGuiFieldQualifierPg : public CKvGuiQualifierPg
{
public:
    explicit CKvGuiFieldQualifierPg(CKvProjectInfo* info = nullptr);
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;
};

class CKvGuiFieldBlkQualifierPg : public CKvGuiQualifierPg
{
public:
    explicit CKvGuiFieldBlkQualifierPg(CKvProjectInfo* info = nullptr);
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;
};

class CKvGuiReservoirQualifierPg : public CKvGuiQualifierPg
{
public:
    explicit CKvGuiReservoirQualifierPg(CKvProjectInfo* info = nullptr);
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;
};

class CKvGuiSandQualifierPg : public CKvGuiQualifierPg
{
public:
    explicit CKvGuiSandQualifierPg(CKvProjectInfo* info = nullptr);
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;
};

// A sheet of two pages, "Qualifier Sets" and "Text Options", in every
// kind of project; it deletes both.
template <class QualifierPage> class CKvGuiFieldAreaSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiFieldAreaSheet(CKvProjectInfo* info)
        : CKvGuiPropertySheet(nullptr)
        , m_pQualifierPg(new QualifierPage(info))
        , m_pTextPg(new CKvGuiFieldTextOptPg(info))
    {
        AddPage(m_pQualifierPg);
        AddPage(m_pTextPg);
    }
    CKvGuiFieldAreaSheet(const std::string& caption, QWidget* parent, int selectPage)
        : CKvGuiPropertySheet(caption, parent, selectPage)
    {
    }
    ~CKvGuiFieldAreaSheet() override
    {
        delete m_pQualifierPg;
        delete m_pTextPg;
    }

    QualifierPage* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiFieldTextOptPg* GetTextPage() const { return m_pTextPg; }

private:
    QualifierPage* m_pQualifierPg = nullptr; // owned
    CKvGuiFieldTextOptPg* m_pTextPg = nullptr;
};

class CKvGuiFieldSheet : public CKvGuiFieldAreaSheet<CKvGuiFieldQualifierPg>
{
public:
    using CKvGuiFieldAreaSheet::CKvGuiFieldAreaSheet;
};

class CKvGuiFieldBlkSheet : public CKvGuiFieldAreaSheet<CKvGuiFieldBlkQualifierPg>
{
public:
    using CKvGuiFieldAreaSheet::CKvGuiFieldAreaSheet;
};

class CKvGuiReservoirSheet : public CKvGuiFieldAreaSheet<CKvGuiReservoirQualifierPg>
{
public:
    using CKvGuiFieldAreaSheet::CKvGuiFieldAreaSheet;
};

class CKvGuiSandSheet : public CKvGuiFieldAreaSheet<CKvGuiSandQualifierPg>
{
public:
    using CKvGuiFieldAreaSheet::CKvGuiFieldAreaSheet;
};
