// Memory-control zones: the bookkeeping that keeps the compiled OpenGL
// display lists of the dense label cultures of large maps (lease blocks,
// leases, pipelines, wells, platforms, permits) to the part of the map in
// view.  The map's grid box (its grid extent widened by a tenth on each
// side) is cut into n by n zones, n one of 2, 4, 6, 10, 15 and 20; the
// zones the view port covers are drawn, and when the view moves the zones
// that leave it are erased and those that enter it are added.
//
// CKvDispMemCtrl draws its cultures only zone by zone, and not at all while
// the view is larger than its limit.  CKvDispMemCtrlExt draws its cultures
// in full first, then erases and adds zones whatever the view size.  A
// display layer owns one of each at most (KvDispLayer.h); the culture lists
// file items into a 60 by 60 cell grid over the same box (KvDispCult.h).
#pragma once

#include "KvDispPoint.h"
#include "KvLayerInfo.h"

#include <string>
#include <vector>

class CKvDispMap;

class CKvDispMemCtrl
{
public:
    static constexpr int VIEW_UNIT = 15840;          // map units per view-size unit
    static constexpr int SMALL_MAP_FEET = 576000;    // maps no larger stay out of control

    CKvDispMemCtrl() = default;
    CKvDispMemCtrl(const CKvDispMemCtrl&) = delete;
    CKvDispMemCtrl& operator=(const CKvDispMemCtrl&) = delete;
    virtual ~CKvDispMemCtrl() = default;
    virtual void V_UpdateZones();
    virtual std::string V_GetClassName() const { return "CKvDispMemCtrl"; }

    void SetDispMap(CKvDispMap* map) { m_pMap = map; }
    void SetLayer(E_Layer layer) { m_eLayer = layer; }
    void SetViewLimit(int limit) { m_nViewLimit = limit; }
    // All cultures and the active cultures become the list.
    void SetCultureList(std::vector<int> cultures);
    bool IsControlOn() const { return m_bControlOn; }
    bool IsCultureControlled(int culture) const;
    // The active cultures become all cultures but this one; true when it
    // was among them.
    bool ExcludeCulture(int culture);
    // Exempts at most one culture of the post from control.
    void SelectCulturesForPost(int post);
    void DecideMemCtrl();
    int ComputeZoneDim();
    int GetZoneDim() const { return m_nZoneDim; }
    void GetZoneGridBounds(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const;
    // Column and row of a point, -1 outside the grid box.
    void FindZoneOfPoint(const CKvDispPoint& point, int& column, int& row) const;
    void FindZonesOfPoint(const CKvDispPoint& point, std::vector<int>& zones) const;
    void ComputeViewZones();
    std::vector<int>& GetViewZones() { return m_vecViewZones; }
    std::vector<int> GetZonesToErase() const { return m_vecZonesToErase; }
    std::vector<int> GetZonesToAdd() const { return m_vecZonesToAdd; }
    bool IsViewWithinLimit() const;
    bool IsMapSmall() const;
    bool HasLargeCultureList(E_Layer layer) const;

protected:
    // The lists of the last update and the zone comparison shared with the
    // extended control.
    void ComputeZoneChanges(bool setAddedFlag);

    std::vector<int> m_vecViewZones;     // zones the view port covers
    std::vector<int> m_vecPrevZones;     // view zones of the last update
    int m_nViewLimit = 20;               // in VIEW_UNIT map units
    CKvDispMap* m_pMap = nullptr;        // not owned
    int m_nZoneDim = 2;                  // n
    bool m_bZonesAdded = false;          // zones were added since the view was last beyond the limit
    E_Layer m_eLayer = L_LEASES;
    std::vector<int> m_vecActiveCultures; // controlled cultures of the post being drawn
    std::vector<int> m_vecAllCultures;    // controlled cultures given at set-up
    std::vector<int> m_vecZonesToErase;
    std::vector<int> m_vecZonesToAdd;
    bool m_bControlOn = false;
    bool m_bViewUnchanged = false;       // the last update found the same view zones
};

class CKvDispMemCtrlExt : public CKvDispMemCtrl
{
public:
    CKvDispMemCtrlExt() = default;
    ~CKvDispMemCtrlExt() override = default;
    void V_UpdateZones() override;
    std::string V_GetClassName() const override { return "CKvDispMemCtrlExt"; }

    // Counts every zone as drawn.
    void SetAllZonesDrawn();
};
