// CKvGuiPropertyPage: the base of every page of a layer's property sheet.
// A page reads and writes the store of its sheet under the sheet's post
// (GetSettings, GetPost); it never keeps either.  V_RefreshData loads the
// controls, V_SaveData writes them; OnInitDialog loads the page, so a page
// that sets up controls of its own does so before calling the base's.
//
// The text pages draw a preview of their texts: they hold the preview
// context, the control it fills and the display map it draws.
#pragma once

#include "KvDispGL.h"
#include "kvpropsheet.h"

#include <string>

class CColorButton;
class CKvDispMap;
class CKvGLDevice;
class CKvGuiPropertySheet;
class CKvSettings;

// Whether a page or control routes a notification: clicks and the list and
// combo notifications (0, 1, 2, 3, 5, 7, 8), not edit notifications nor any
// other code.
bool IsValidAction(int notifyCode);

class CKvGuiPropertyPage : public kvui::KvPropertyPage
{
    Q_OBJECT
public:
    // The placeholder template "Property Page" (dialog 102).
    CKvGuiPropertyPage();
    explicit CKvGuiPropertyPage(const kvui::DialogResource& resource);
    ~CKvGuiPropertyPage() override;

    // Write the page's controls into the store under the post.
    virtual void V_SaveData() {}
    // Reload the page's controls from the store under the post.
    virtual void V_RefreshData() {}

    // The sheet's store and post; null and empty outside a sheet.
    CKvGuiPropertySheet* GetSheet() const;
    CKvSettings* GetSettings() const;
    std::string GetPost() const;
    // Every page of the sheet saves (a preview shows the values of all).
    void SaveSheetData();

    // With FONT_USED above 0 the weight button offers the text styles.
    void ApplyFontUsed(CColorButton* weightButton) const;

    // The control whose client area the preview fills; 0 the whole page.
    void SetPreviewCtrlId(int id) { m_nPreviewCtrlId = id; }
    int GetPreviewCtrlId() const { return m_nPreviewCtrlId; }
    // Fits the preview context to its control (nothing when the control is
    // missing) or, without one, to (0, 0, cx, cy).  A page's resize event
    // calls it; Qt passes no size type, so none is taken.
    void ResizePreview(int cx, int cy);
    // The palette of 256-colour displays belongs to Windows; Qt's OpenGL
    // surfaces are true colour, so there is nothing to set up.
    void SetupPreviewPalette() {}

protected:
    bool OnInitDialog() override;

    CKvDispGL m_previewGL;
    CKvGLDevice* m_pPreviewDevice = nullptr; // the text page's
    CKvDispMap* m_pPreviewMap = nullptr;     // created and deleted by the text pages

private:
    int m_nPreviewCtrlId = 0;
};
