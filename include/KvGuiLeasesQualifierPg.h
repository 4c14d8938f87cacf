// The lease sheets' qualifier and boundary pages.
//
// CKvGuiLeasesQualifierPg ("Qualifier Sets", dialog 1001): the lease
// dataset, the federal and state switches (<post>\FEDERAL_LEASES,
// \STATE_LEASES, one of them always on), "All Leases" (<post>\SELECT_ALL)
// and the post's qualifier sets through a qualifier-set control, each set
// with its colour (COLOR), colour fill (LEASE_COLOR_FILL), posted text
// (POST_TEXT) and colour band (COLOR_BAND, COLOR_BAND_WIDTH).  Colour fill
// and colour band exclude each other; turning the last of the three off
// asks first.  The leases, onshore-lease and ownership sheets and the ZV
// sheet use it; New and Edit open the leases' selection dialog.
//
// CKvGuiLeasesBoundaryPg ("Boundary Options", dialog 1002): whether the
// regular lease boundaries are drawn (<post>\REGULAR_LEASE_BOUNDS) and
// their width, type and colour (LEASE_BOUND_WIDTH, _TYPE, _COLOR).  A GIS
// project cannot change the switch or the type.
//
// Both read and write nothing until their dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiQualSetCtrl.h"

class CColorButton;
class CKvProjectInfo;
class CNumEdit;
class CNumSpinCtrl;

class CKvGuiLeasesQualifierPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1001,
        IDC_FEDERAL = 1011,
        IDC_STATE = 1012,
        IDC_COLOR_FILL = 1013,
        IDC_POST_TEXT = 1014,
        IDC_DATASET = 1018,
        IDC_ALL = 1019,
        IDC_SELECT = 1020,
        IDC_COLOR = 1028,
        IDC_NEW = 1029,
        IDC_DELETE = 1030,
        IDC_MOVE_UP = 1031,
        IDC_MOVE_DOWN = 1032,
        IDC_EDIT = 1033,
        IDC_IMPORT = 1035,
        IDC_EXPORT = 1036,
        IDC_LIST = 1061,
        IDC_RENAME = 1368,
        IDC_COLOR_BAND = 23394,
        IDC_BAND_WIDTH_LABEL = 23395,
        IDC_BAND_WIDTH = 23396,
        IDC_BAND_SPIN = 23397
    };

    // Null: not a GIS project.
    explicit CKvGuiLeasesQualifierPg(CKvProjectInfo* info);
    ~CKvGuiLeasesQualifierPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiQualSetCtrl& GetQualSetCtrl() { return m_qualSetCtrl; }

protected:
    bool OnInitDialog() override;
    // The set commands and value controls, for clicks and selection
    // changes only; every other notification is refused.
    bool PreDispatch(int id, int code) override;

    void OnFederal();
    void OnState();
    void OnColorBand();
    void OnColorFill();
    void OnPostText();
    void OnSelchangeDataset();

private:
    bool IsGIS() const;
    // "All Leases", or "Select" with a set selected.
    bool IsSetInForce() const;
    // The three options of the set are all off.
    bool AllOptionsOff() const;
    // The colour-band and colour-fill rules (also run by reload and save).
    void ApplyColorBandRule();
    void ApplyColorFillRule();
    // Rule step 1: no set in force.
    void DisableForNoSet();
    // Rule step 4: with neither band nor fill the colour and width go.
    void DisableUnusedValues();
    void EnableBandWidth(bool enable);

    CKvGuiQualSetCtrl m_qualSetCtrl;
    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CNumEdit* m_pBandWidth = nullptr;      // the page's child
    CNumSpinCtrl* m_pBandSpin = nullptr;   // the qualifier-set control's
    bool m_bRefreshing = false;            // no question nor warning while set
    bool m_bBound = false;                 // the controls are bound (OnInitDialog ran)
};

class CKvGuiLeasesBoundaryPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 1002,
        IDC_REGULAR_BOUNDS = 1011,
        IDC_WIDTH = 1037,
        IDC_TYPE = 1038,
        IDC_COLOR = 1039,
        IDC_TYPE_LABEL = 1041
    };

    // Null: not a GIS project.
    explicit CKvGuiLeasesBoundaryPg(CKvProjectInfo* info);
    ~CKvGuiLeasesBoundaryPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

protected:
    bool OnInitDialog() override;

private:
    bool IsGIS() const;

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    // made by OnInitDialog, children of the page
    CColorButton* m_pColor = nullptr;
    CColorButton* m_pType = nullptr;
    CColorButton* m_pWidth = nullptr;
    bool m_bBound = false;
};
