// CKvDbDirectionalItem: the directional survey of one well (sub-item kind
// 60): per station the measured, true vertical and sub-sea depths (feet),
// the inclination and the azimuth as a quadrant bearing, and as vertices of
// the line item the station's offset east (x) and north (y) of the surface
// location in feet, measured in the grid of the well's area projection.
//
// Special forms: a last vertex (-1, -1) with depth entries but no angles is
// a bottom marker standing for the well's bottom-hole location; a well
// without survey (index -1) has the straight path (0, 0) to the bottom-hole
// offset, whose offset is already in map units.
//
// Record: the item id, the MD, TVD and inclination lists, the quadrants,
// the quadrant angles, the well name, DE, then the sub-item part; the
// sub-sea list is rebuilt on waking.
//
// Sources: KvDbDirectionalItem.cpp (data, record), KvDbDirectionalGeometry.cpp
// (paths, offsets, azimuths, points at a depth), KvDbDirectionalDraw.cpp
// (the path, station marks and depth labels on the map).
#pragma once

#include "KvDbWellSubItem.h"

#include <string>
#include <vector>

class CKvDbDirectionalItem : public CKvDbWellSubItem
{
public:
    // Depth kinds of GetCoorForGivenDepth and GetIndexByDepth.
    enum { DEPTH_TVD = 0, DEPTH_SUBSEA = 1, DEPTH_MD = 2 };

    CKvDbDirectionalItem(CKvDispPoint surface, CKvDispPoint bottom);
    CKvDbDirectionalItem(const CKvDbDirectionalItem&) = default;
    CKvDbDirectionalItem& operator=(const CKvDbDirectionalItem&) = default;
    ~CKvDbDirectionalItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The path (or the straight line of a well without survey), the station
    // symbols and depth labels.
    void V_AddToMap(CKvDataPara* para) override;

    void AddMD(double value) { m_vecMD.push_back(value); }
    void AddTVD(double value) { m_vecTVD.push_back(value); }
    void AddSubSea(double value) { m_vecSubseaTVD.push_back(value); }
    void AddIncAngle(double value) { m_vecIncAngle.push_back(value); }
    void AddAziQuadAngle(double value) { m_vecAziQuadAngle.push_back(value); }
    void AddDriftQuad(const std::string& quadrant) { m_vecDriftQuad.push_back(quadrant); }
    std::vector<double>* GetVecMD() { return &m_vecMD; }
    std::vector<double>* GetVecTVD() { return &m_vecTVD; }
    std::vector<double>* GetVecSubseaTVD() { return &m_vecSubseaTVD; }
    std::vector<double>* GetIncAngle() { return &m_vecIncAngle; }
    std::vector<double>* GetAziQuadAngle() { return &m_vecAziQuadAngle; }
    std::vector<std::string>* GetDriftQuad() { return &m_vecDriftQuad; }
    void SetDE(double de) { m_dDE = de; }
    double GetDE() const { return m_dDE; }
    void SetWellName(const std::string& name) { m_strWellName = name; }
    std::string GetWellName() const { return m_strWellName; }

    // Geometry; needs the build parameters (map bounds) set on the item.
    // MD - DE of every station, appended.
    void GetVecSubseaMD(std::vector<double>& out);
    // Azimuth of every station in degrees clockwise from north; -1 for an
    // unknown quadrant.
    std::vector<double> GetAzimuthDegree() const;
    // The path in latitude/longitude (latitude in X), appended.
    void GetActualLLPoints(std::vector<CKvDispPoint>* out);
    // The path in map X/Y of the projection.
    std::vector<CKvDispPoint> GetActualXYPoints(int projection);
    // The path as map X/Y offsets from the surface location.
    std::vector<CKvDispPoint> GetOffsetXYPoints(int projection);
    // The path as latitude/longitude offsets from the surface location.
    std::vector<CKvDispPoint> GetOffsetLLPoints();
    // Offsets and azimuths turned from grid north to true north, appended.
    void GetOffsetXYAzimuthInTrueNorth(std::vector<CKvDispPoint>& offsets, std::vector<double>& azimuths,
                                       int projection);
    // Azimuths moved from the grid north of one projection to that of
    // another, with their quadrant angles and quadrants, appended.
    void GetAzimuth_QuadAngle_DriftQuad_InGridNorth(std::vector<double>& azimuths, std::vector<double>& quadAngles,
                                                    std::vector<std::string>& quadrants, int fromProjection,
                                                    int toProjection);
    // A new point (the caller deletes it) on the path at the depth of the
    // kind, with the path's direction there in degrees and the side ('l' or
    // 'r') for labels.  A depth outside the stations gives the nearer end of
    // the path, angle 0.
    CKvDispPoint* GetCoorForGivenDepth(double depth, int depthType, double& angle, char& side, int projection);

    // The zone code of the well's area (from its API number).
    int GetAreaProjection();

protected:
    void V_AddAlpha(CKvDataPara* para) override;

    // First i with list[i] <= depth <= list[i + 1]; -1 when none.
    int GetIndexByDepth(double depth, int depthType, const std::vector<CKvDispPoint>& path);
    // Distance of two map points in feet.
    double DistanceBetweenSurfBott(CKvDispPoint a, CKvDispPoint b);

    // Drawing (KvDbDirectionalDraw.cpp).
    bool IsDirOffsetLargeThanThreshold(CKvDataPara* para, int threshold);
    void AddDirLine(std::vector<CKvDispPoint> path, CKvDataPara* para);
    void AddTextAndSymbols(std::vector<CKvDispPoint> path);
    void SurfBottOffset(std::vector<CKvDispPoint>& path);
    // The point 400 feet from `from` towards `towards` (in map units).
    CKvDispPoint Get400ftOffsetPt(const CKvDispPoint& from, const CKvDispPoint& towards);
    // Multiples k x interval (k >= 1) with from < k x interval <= to.
    int FindNumberOfStations(double from, double to, int interval);
    // A new point at the n-th such multiple on segment i of the path; its z
    // the TVD there.
    CKvDispPoint* GetStationPoint(double from, double to, int interval, int segment, int n, double& depth,
                                  const std::vector<CKvDispPoint>& path);
    // A new point: one text height to the left of the path's direction.
    CKvDispPoint* GetDepthTextLocOffset(const std::vector<CKvDispPoint>& path);

private:
    // The depth list of a kind.
    const std::vector<double>& DepthList(int depthType) const;
    // Offsets in feet to map units (a bottom marker stays); the straight path
    // of a well without survey is in map units already.
    void ConvertPtsFromFootToMeter(std::vector<CKvDispPoint>& points);
    bool IsMetricMap() const;
    bool IsBottomMarker(const std::vector<CKvDispPoint>& points, size_t i) const;

    std::string m_strWellName;
    double m_dDE = 0.0;                         // depth datum above sea level
    std::vector<std::string> m_vecDriftQuad;    // "NE", "SE", "SW", "NW" per station
    std::vector<double> m_vecAziQuadAngle;      // bearing within the quadrant
    std::vector<double> m_vecIncAngle;          // inclination from vertical
    std::vector<double> m_vecMD;                // per vertex
    std::vector<double> m_vecTVD;               // per vertex
    std::vector<double> m_vecSubseaTVD;         // TVD - DE, per vertex
};
