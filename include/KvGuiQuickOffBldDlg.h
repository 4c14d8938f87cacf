// CKvGuiQuickOffBldDlg: the quick map builder, dialog 15100 "Quick Offshore
// Map Builder" ("Quick Onshore Map Builder" for onshore templates).  A new
// map gets its extent, projection, units, scale and name here before its
// layers are queried.  The caller says how the map was picked (around one
// block, over several blocks, over a whole area, or as a window) and hands
// over the selection; the dialog computes the bounds from the database
// extents of the selected blocks (offshore) or counties (onshore), widens
// them by a number of blocks or a margin percentage, snaps grid bounds,
// shows both corners, proposes a name and returns everything in one
// CKvMapBounds.  Without a window it serves as a calculator of bounds,
// default projection and map name.
//
// Two variants open it differently: CKvGuiMapBuildingProp (map properties
// of a built map) and CKvPickBdryDlg (dialog 15108, the export's pick
// boundary).
#pragma once

#include "KvMapBounds.h"
#include "KvUtilGeo.h"
#include "kvdialog.h"

#include <string>
#include <vector>

class CKvGuiProjCtrl;

class CKvGuiQuickOffBldDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15100, IDC_MAP_NAME = 1237, IDC_XY_BOUND = 1288, IDC_LL_BOUND = 2100, IDC_WIDTH = 1280,
           IDC_HEIGHT = 1281, IDC_PERCENT = 1284, IDC_FEET = 1369, IDC_METERS = 1370, IDC_LL_LAT_D = 1500,
           IDC_LL_LON_D = 1503, IDC_XMIN = 1292, IDC_YMIN = 1233, IDC_UR_LAT_D = 1506, IDC_UR_LON_D = 1509,
           IDC_XMAX = 1236, IDC_YMAX = 1293, IDC_PROJECTION = 1234, IDC_SIZING = 1235, IDC_SNAP = 29259 };

    explicit CKvGuiQuickOffBldDlg(QWidget* parent = nullptr);
    CKvGuiQuickOffBldDlg(const kvui::DialogResource& resource, QWidget* parent);
    ~CKvGuiQuickOffBldDlg() override;
    static const kvui::DialogResource& Resource();

    void SetMode(int pickOne, int pickMultiple, int pickWindow);
    void SetTemplateType(ETemplateType type) { m_eTemplateType = type; }
    ETemplateType GetTemplateType() const { return m_eTemplateType; }
    void SetIDs(std::vector<std::string>& ids);
    void ResetABEVec();
    void SetArea(std::string area) { m_vecAreas.push_back(std::move(area)); }
    void SetBlock(std::string block) { m_vecBlocks.push_back(std::move(block)); }
    void SetExt(std::string ext) { m_vecExts.push_back(std::move(ext)); }
    static bool ParseAreaBlockExt(std::string& area, std::string& block, std::string& ext, const std::string& id);
    // In spite of its name a setter: the owner, "." and dataset of the
    // lease-block tables.
    void GetOwnerDataset(std::string prefix) { m_strOwnerDataset = std::move(prefix); }
    void SetXYBounded(bool on) { m_bXYBounded = on; }
    bool IsXYBounded() const { return m_bXYBounded; }
    void SetProj(int projection) { m_nProjection = projection; }
    int GetProjection() const { return m_nProjection; }
    void SetScale(int scale)
    {
        m_nScale = scale;
        m_bScaleChosen = true;
    }
    int GetScale() const { return m_nScale; }
    void SetBounds(CKvMapBounds& bounds) { m_Bounds = bounds; }
    CKvMapBounds& GetBounds() { return m_Bounds; }
    void SetMapName(std::string name) { m_strMapName = std::move(name); }
    std::string GetMapName() const { return m_strMapName; }
    void SetMapPropMode(bool on) { m_bMapProp = on; }
    CMinMax2Dd_t GetXYMapBounds() const;
    CMinMax2Dd_t GetLLMapBounds() const;
    // Releases the projection control; the termination flag.
    bool GetTermination();

    // Computations, also without a window.
    bool ComputeBounds(CKvMapBounds& bounds);
    bool ComputeBoundsoOffshore(CKvMapBounds& bounds);
    bool ComputeBoundsoOnshore(CKvMapBounds& bounds);
    void PopulatePojection();
    void PopulateMapName();
    void ComputeALL();
    void ComputePercentage();
    void ComputeProjection();
    void CoumputeSnapRange();
    std::string GetComboSelValue(int id) const;

    const std::vector<std::string>& GetAreas() const { return m_vecAreas; }
    const std::vector<std::string>& GetBlocks() const { return m_vecBlocks; }
    const std::vector<std::string>& GetExts() const { return m_vecExts; }
    CKvMapBounds& GetSelectionBounds() { return m_SelBounds; }
    static int m_nDefWidth;
    static int m_nDefHeight;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool ComputeWidthHeight();
    void UpdateCoordinates();
    bool EditBoxSetReadOnly();
    void OnChangePercentXYMap(int percent);
    void OnChangePercentLLMap(int percent);
    void GetOriginalXYBounds();
    void GetOriginalLLBounds();
    void OnKillFocusXYCoord();
    void OnKillFocusLLCoord();
    void OnScaleRadio();
    void OnButtonSnapBounds();

    // The selection is whole areas, or blocks picked one or several.
    bool IsWholeArea() const;
    bool IsBlockBased() const;
    bool Feet() const;
    // The projection of the first picked area that has one; -1 for none.
    int AreaProjection() const;
    int Units() const { return Feet() ? 0 : 1; }
    void RectifyingPoint();
    void GridToGeographic(CKvMapBounds& bounds);
    void GeographicToGrid(CKvMapBounds& bounds);

    int m_nPickWin = 0;
    int m_nPickMult = 0;
    int m_nPickOne = 0;
    int m_nCustom = 0;
    std::string m_strMapWidth;
    std::string m_strMapHeight;
    std::string m_strPercent;
    bool m_bPercentGiven = false;
    bool m_bWidthHeightGiven = false;
    bool m_bMapProp = false;
    std::string m_strMapName;
    bool m_bInitialising = false;
    bool m_bScaleChosen = false;
    bool m_bTermination = false;
    bool m_bXYBounded = true;
    CKvMapBounds m_Bounds;
    CKvMapBounds m_SelBounds;
    int m_nScale = 0;
    int m_nProjection = 0;
    std::vector<std::string> m_vecExts;
    std::vector<std::string> m_vecBlocks;
    std::vector<std::string> m_vecAreas;
    std::string m_strOwnerDataset;
    CKvGuiProjCtrl* m_pProjCtrl = nullptr;
    int m_nSnapRange = 0;
    ETemplateType m_eTemplateType = TEMPLATE_OFFSHORE;
    bool m_bHasWindow = false; // OnInitDialog has run

private:
    void Wire();
    void CheckRange(int id, int low, int high, const char* message);
    void CheckPercent();
};

// The map-properties variant: dialog 15100 captioned "Map Properties".
class CKvGuiMapBuildingProp : public CKvGuiQuickOffBldDlg
{
public:
    explicit CKvGuiMapBuildingProp(QWidget* parent = nullptr);
    void SetIsZV(bool on) { m_bZV = on; }
    bool IsZV() const { return m_bZV; }
    void SetMapWidth(std::string width) { m_strMapWidth = std::move(width); }
    std::string GetMapWidth() const { return m_strMapWidth; }
    void SetMapHeight(std::string height) { m_strMapHeight = std::move(height); }
    std::string GetMapHeight() const { return m_strMapHeight; }
    void SetMapPercent(std::string percent) { m_strPercent = std::move(percent); }
    std::string GetMapPercent() const { return m_strPercent; }
    void SetMapSnapRange(int range) { m_nSnapRange = range; }
    int GetMapSnapRange() const { return m_nSnapRange; }

protected:
    bool OnInitDialog() override;

private:
    bool m_bZV = false;
};

// The export's pick-boundary variant, dialog 15108.
class CKvPickBdryDlg : public CKvGuiQuickOffBldDlg
{
public:
    enum { IDD = 15108, IDC_BASICS = 7020 };
    explicit CKvPickBdryDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    void HideExtraControls();

protected:
    bool OnInitDialog() override;
};
