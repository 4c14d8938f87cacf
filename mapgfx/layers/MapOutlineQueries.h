// Outline layers (fields, sands, reservoirs, plays, pools, field legal
// boundaries) and the 3-D survey outlines as map-layer queries.
#pragma once

#include "MapLayerQuery.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct CKvOutlineItem
{
    std::string label;
    std::string pickName;
    std::string refnum;
    double labelX = 0.0, labelY = 0.0;
    float labelHeight = 0.0f;
    int pointCount = 0;
    int fill = 0;
    bool coloured = false;
    int datasetIndex = 0;
    std::vector<std::pair<double, double>> points;
};

using OutlinePoints = std::vector<std::pair<double, double>>;

class CKvOutlineQuery : public CKvMapLayerQuery
{
public:
    CKvOutlineQuery();
    CKvOutlineQuery(std::string labelColumn, std::string headerTable, std::string pointsTable, int list,
                    int layerCode, std::string name, int firstPickId, float labelHeight);

    bool V_Draw() override;
    bool V_Query() override;
    virtual bool V_BuildJoinedSql() { return true; }
    virtual void V_FetchOutlines();
    virtual void V_FetchPoints();
    virtual int V_QueryHeaders();
    virtual int V_QueryPoints(const std::string& refnum);

    void SetZone(int zone) { m_nZone = zone; }
    // Minimum latitude, maximum latitude, minimum longitude, maximum
    // longitude; the zone must be set first.
    void SetBounds(const double bounds[4]);
    void SetOwner(const char* owner) { m_strOwner = owner ? owner : ""; }
    void FreeItems();
    void SetFirstPickId(int id) { m_nFirstPickId = id; }
    int NextPickId() const { return m_nFirstPickId + 2 * static_cast<int>(m_items.size()); }
    // Label point of the visible part of `points`; sets the label height.
    bool PlaceLabel(const OutlinePoints& points, double out[2]);
    void DrawOutline(const CKvOutlineItem& item, bool fill, short colour, int list);

    double m_dMaxLat = 0.0, m_dMinLat = 0.0, m_dMaxLon = 0.0, m_dMinLon = 0.0;
    bool m_bFill = false;
    int m_nZone = 0;
    int m_nColour = 0;
    int m_nCurrentDataset = 0;
    int m_nRefnumColumn = 1, m_nFirstCoordColumn = 3, m_nSecondCoordColumn = 2, m_nLabelColumn = 0;
    float m_fLabelHeight = 1000.0f;
    int m_clip[4] = {0, 0, 0, 0}; // left, top, right, bottom
    std::vector<std::unique_ptr<CKvOutlineItem>> m_items;
    std::string m_strLabelColumn, m_strOwner, m_strHeaderTable, m_strPointsTable;

protected:
    // Stores, traces and runs a statement with its values.
    int RunStatement(const std::string& sql, const MapBinds& binds);
    int m_nHeaderRows = 0;
};

class CKvReservoirOutlineQuery : public CKvOutlineQuery
{
public:
    CKvReservoirOutlineQuery(std::string labelColumn, std::string secondLabelColumn, std::string headerTable,
                             std::string pointsTable, int list, int layerCode, std::string name, int firstPickId,
                             float labelHeight);
    int V_QueryHeaders() override;

    std::string m_strResLabelColumn, m_strSecondLabelColumn;
};

class CKv3DOutlineQuery : public CKvOutlineQuery
{
public:
    CKv3DOutlineQuery(std::string name, int list, int layerCode, int firstPickId, float labelHeight);
    bool V_Query() override;
    int V_QueryHeaders() override;
    int V_QueryPoints(const std::string& refnum) override;
};

class CKv3DBoundaryQuery : public CKvOutlineQuery
{
public:
    CKv3DBoundaryQuery(std::string name, int list, int layerCode, int firstPickId, float labelHeight);
    bool V_Query() override;
    bool V_BuildJoinedSql() override;
    // The change of a parallel's grid bearing from the map's zone to
    // `surveyZone` over the map bounds, in radians.
    double ZoneAngleDifference(int surveyZone) const;
    // One row's grid rectangle into m_corners (columns as the statement).
    void ComputeCorners(const std::vector<double>& row);

    double m_corners[5][2] = {};
    int m_nSurveyZone = 0;
    double m_dOriginLon = 0.0, m_dOriginLat = 0.0;
};

// Visible end points of the edges of `points` in the window.
OutlinePoints grpClipOutline(const OutlinePoints& points, const int rect[4]);
void grpPostOutlineLabel(float x, float y, float height, const char* text, bool fill);
// The map's layer objects.
CKvOutlineQuery& grpOutlineQuery(int layerCode); // 28 .. 33
CKv3DBoundaryQuery& grp3DBoundaryQuery();
CKv3DOutlineQuery& grp3DOutlineQuery();
