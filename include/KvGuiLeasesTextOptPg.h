// CKvGuiLeasesTextOptPg ("Text Options", dialog 14014): how the leases
// layer formats its texts, under the post: inactive leases in a dark
// colour (INACTIVE_LEASE_DARK_COLOR), detail text (DETAIL_TEXT), texts
// scaled to the lease (SCALE_TEXT) and checked for fit (LEASE_CHECKFIT),
// state-water texts turned (ROTATE_STATE_LEASES_TEXT), the bonus in full
// dollars or millions (LEASE_BONUS 1 or 2) with its suffix
// (LEASES_BONUS_SUFFIX), the lessees' percentage decimals
// (PERCENT_DECIMAL_PLACES), the saved custom offset (APPLY_CUSTOM_OFFSET)
// and the text of special leases (POST_SPECIAL_LEASES, NBL_HEIGHT,
// NBL_COLOR, NBL_WEIGHT).  A format list without a choice or an emptied
// number keeps what is stored.  Until its dialog exists the page reads and
// writes nothing.
#pragma once

#include "KvGuiPropertyPage.h"

class CColorButton;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiLeasesTextOptPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14014,
        IDC_DETAIL_TEXT = 1001,
        IDC_SCALE_TEXT = 1002,
        IDC_ROTATE_STATE = 1003,
        IDC_INACTIVE_DARK = 1011,
        IDC_BONUS_FORMAT = 1051,
        IDC_SPECIAL_LEASES = 1055,
        IDC_SPECIAL_WEIGHT = 1060,
        IDC_DECIMALS = 1093,
        IDC_DECIMALS_SPIN = 1094,
        IDC_SPECIAL_HEIGHT = 1095,
        IDC_SPECIAL_HEIGHT_SPIN = 1096,
        IDC_SPECIAL_COLOR = 1097,
        IDC_BONUS_SUFFIX = 23822,
        IDC_CHECK_FIT = 23988,
        IDC_APPLY_CUSTOM_OFFSET = 24259
    };

    CKvGuiLeasesTextOptPg();
    // The same page on another template.
    explicit CKvGuiLeasesTextOptPg(const kvui::DialogResource& resource);
    ~CKvGuiLeasesTextOptPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;
    void OnSpecialLeases();
    void OnBonusFormatChange();

private:
    // made by OnInitDialog: edits children of the page
    CColorButton* m_pWeight = nullptr;
    CColorButton* m_pColor = nullptr;
    CNumSpinCtrl* m_pHeightSpin = nullptr;
    CNumEdit* m_pHeightEdit = nullptr;
    CNumSpinCtrl* m_pDecimalsSpin = nullptr;
    CNumEdit* m_pDecimalsEdit = nullptr;
    bool m_bBound = false;
};
