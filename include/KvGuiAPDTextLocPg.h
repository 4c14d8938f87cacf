// CKvGuiAPDTextLocPg: the "Text Locations" page of the permit-to-drill sheet
// (dialog 14056).  Which of a permit's fields are posted beside its symbol
// (company name, well number, received and approved dates, well name
// suffix), in which order, with which height, offset, colour and weight,
// through the text-location binder; "More Options" opens the operator
// options of the company name or the More Text Options of the well number,
// bringing the older APD_ option keys forward first (and back, when the
// dialog is cancelled).  <post>\APPLY_CUSTOM_OFFSET when the template has
// its check box.  A GIS project offers no offsets and no weight.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiTextLocCtrl.h"

class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiAPDTextLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14056,
        IDC_AVAILABLE = 23839,
        IDC_CHOSEN = 23840,
        IDC_ADD = 23841,
        IDC_REMOVE = 23842,
        IDC_ADD_ALL = 23843,
        IDC_REMOVE_ALL = 23844,
        IDC_MOVE_UP = 23845,
        IDC_MOVE_DOWN = 23846,
        IDC_TEXT_HEIGHT = 23849,
        IDC_TEXT_HEIGHT_SPIN = 23850,
        IDC_TEXT_OFFSET_LABEL = 23851,
        IDC_TEXT_OFFSET = 23852,
        IDC_TEXT_OFFSET_SPIN = 23853,
        IDC_TEXT_COLOR = 23855,
        IDC_TEXT_WEIGHT_LABEL = 23856,
        IDC_TEXT_WEIGHT = 23857,
        IDC_MORE_OPTIONS = 23867,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    explicit CKvGuiAPDTextLocPg(CKvProjectInfo* info);
    // The same page on another template, without project information.
    explicit CKvGuiAPDTextLocPg(const kvui::DialogResource& resource);
    ~CKvGuiAPDTextLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }

protected:
    bool OnInitDialog() override;
    // Every notification of the lists, buttons and value controls goes to
    // the binder first; the edits' focus loss stores their numbers.
    bool PreDispatch(int id, int code) override;
    void OnMoreOptions();
    void OnKillfocusEdit();

private:
    bool IsGIS() const;
    // Whether `text` is the shown name of the company name or well number.
    bool HasOptions(const std::string& text) const;
    void EnableMoreOptions(const std::string& text);
    void DisableForGIS();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page; the spins the binder's
    CNumEdit* m_pHeightEdit = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    CNumSpinCtrl* m_pOffsetSpin = nullptr;
    CNumEdit* m_pOffsetEdit = nullptr;
    CKvGuiTextLocCtrl m_textLoc;
    bool m_bBound = false;
};
