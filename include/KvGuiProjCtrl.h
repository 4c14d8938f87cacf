// Projection pickers.  CKvGuiProjCtrl turns a drop-down list of a dialog
// into a picker of projection codes (zone codes of the geodesy library):
// seven built-in projections, "More..." which opens the full chooser, and
// one further entry for any other code; it also keeps the process-wide map
// from codes to descriptions read from the zone-code table.
// CKvGuiProjSel (dialog 15103) is the full chooser: a projection family by
// radio button, a projection from the table's list of that family; for the
// UTM family CKvGuiUTMZoneDlg (dialog 15114) asks the zone (99: Straight
// Mercator, with its rectifying point).  CKvGuiProjectionDialog (dialog
// 13062) holds nothing but a picker.
//
// Codes: 1, 2, 3 the Texas and Louisiana state-plane zones; 100 to 4999 the
// UTM family (code - code % 100 a spheroid, code % 100 the zone, 99 the
// Straight Mercator); negative codes state-plane zones of the table; -1 no
// projection.
#pragma once

#include "kvdialog.h"

#include <map>
#include <string>
#include <vector>

class QComboBox;

class CKvGuiProjCtrl
{
public:
    static constexpr int NO_PROJECTION = -1;
    static constexpr int MORE_INDEX = 7;  // the "More..." entry
    static constexpr int EXTRA_INDEX = 8; // the entry of any other code

    CKvGuiProjCtrl() = default;
    virtual ~CKvGuiProjCtrl() = default;

    // Binds to the combo `comboId` of the dialog: fills the eight entries,
    // keeps the arguments and selects the projection (unless -1).
    void Initialize(kvui::KvDialog* dialog, int comboId, int projection, int utmZone, bool rectSpec, double rectLat,
                    double rectLon);
    // The chosen code; "More..." runs the chooser first.
    int GetProjection();
    void SetProjection(int code);
    void GetMoreProjection();
    void IsXYBounded(bool xyBounded) { m_bXYBounded = xyBounded; }
    // "Zone: n: description" for UTM codes, else the table's description.
    static std::string S_GetProjDesc(int code);
    // The text of the entry of a code outside the built-in ones.
    static std::string S_EntryText(int code);

    bool m_bRectSpec = false;      // rectifying point given by the user
    double m_dRectSpecLat = 0.0;
    double m_dRectSpecLon = 0.0;
    int m_nUTMZone = 0;            // zone of the last UTM choice (99 Straight Mercator)
    bool m_bXYBounded = false;     // Straight Mercator is refused
    int m_nComboId = 0;
    int m_nProjection = NO_PROJECTION;
    QComboBox* m_pCombo = nullptr;
    kvui::KvDialog* m_pParent = nullptr;
    int m_nExtraProjection = NO_PROJECTION;
    // The projection handed to Initialize: Cancel and a refused choice
    // return to it.  Kept per control, so that pickers open side by side
    // (converter, read-outs) do not revert to each other's projection.
    int m_nInitialProjection = NO_PROJECTION;

    // Tests and hosts that know the chooser's answer in advance: the hook
    // stands in for the modal chooser (it gets the starting projection and
    // answers like the chooser; false for Cancel).
    struct ChooserAnswer { int projection = 0; int utmZone = 0; bool rectSpec = false; double rectLat = 0, rectLon = 0; };
    using ChooserHook = bool (*)(int start, ChooserAnswer& answer);
    static void S_SetChooserHook(ChooserHook hook);
    // Reads the projections' descriptions once: false when the user
    // cancelled the read's database wait (they are read again next time).
    static bool S_ReadDescriptions();

    static std::map<int, std::string> m_tMapDesc;
    static bool m_bMapDescHasData;

private:
    static bool BuildCodeDescMap();
    QComboBox* Combo();
};

class CKvGuiProjSel : public kvui::KvDialog
{
public:
    enum { IDD = 15103, IDC_LIST = 1287 };
    explicit CKvGuiProjSel(int projection, QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

    void SetRectSpec(bool on) { m_bRectSpec = on; }
    void SetRectSpecLat(double v) { m_dRectSpecLat = v; }
    void SetRectSpecLon(double v) { m_dRectSpecLon = v; }
    void SetUTMZone(int zone) { m_nUTMZone = zone; }
    void SetStraightMercatorFlag(bool on) { m_bStraightMercator = on; }
    int GetUTMZone() const { return m_nUTMZone; }
    bool GetRectSpec() const { return m_bRectSpec; }
    double GetRectSpecLat() const { return m_dRectSpecLat; }
    double GetRectSpecLon() const { return m_dRectSpecLon; }
    bool GetStraightMercatorFlag() const { return m_bStraightMercator; }
    const std::string& GetDescription() const { return m_strDescription; }
    const std::vector<int>& GetCodes() const { return m_vecCodes; }

    int m_nProjection = 1;

protected:
    void OnOK() override;
    void PopulateListBox(const std::string& category);
    void PopulateStatePlane();

private:
    void Fill(const std::string& sql, bool negate);

    int m_nOrigProjection;
    std::string m_strDescription;
    std::string m_strCategory;
    std::vector<int> m_vecCodes;
    bool m_bRectSpec = false;
    double m_dRectSpecLat = 0.0;
    double m_dRectSpecLon = 0.0;
    int m_nUTMZone = 0;
    bool m_bStraightMercator = false;
};

class CKvGuiUTMZoneDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15114, IDC_ZONE = 29139, IDC_CENTER = 29140, IDC_USER = 29141, IDC_GROUP = 29143,
           IDC_RECT_LABEL = 29142, IDC_LAT = 29144, IDC_LON = 29145 };
    explicit CKvGuiUTMZoneDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

    void SetZone(int zone) { m_nZone = zone; }
    void SetUserSpecified(bool on) { m_bUserSpecified = on; }
    // Decimal degrees: the rectifying point keeps its fraction.
    void SetRectLatLon(double latitude, double longitude)
    {
        m_dRectLat = latitude;
        m_dRectLon = longitude;
    }
    int GetZone() const { return m_nZone; }
    bool GetUserSpecified() const { return m_bUserSpecified; }
    double GetRectLat() const { return m_dRectLat; }
    double GetRectLon() const { return m_dRectLon; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnZoneChanged();
    void OnRadio();

    int m_nZone = 0;
    double m_dRectLat = 0.0;
    double m_dRectLon = 0.0;
    bool m_bUserSpecified = false;
};

class CKvGuiProjectionDialog : public kvui::KvDialog
{
public:
    enum { IDD = 13062, IDC_COMBO = 29080 };
    explicit CKvGuiProjectionDialog(QWidget* parent = nullptr);
    ~CKvGuiProjectionDialog() override;
    static const kvui::DialogResource& Resource();
    void SetProjection(int projection) { m_nProjection = projection; }
    int GetProjection() const { return m_nProjection; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_nProjection = -1;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
};
