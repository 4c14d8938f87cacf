// CKvDbTickItem: the tick marks of a map (layer 31): grid ticks at whole
// multiples of a grid step and latitude/longitude ticks at multiples of an
// angular step, along the four edges and as crosses inside the map, their
// labels, the latitude and longitude of the corners, and a box around the
// map.  A grid-bounded map has straight grid edges on which the meridians
// and parallels are searched; a lat/long-bounded map has parallels and
// meridians as edges on which the grid values are searched, and turns its
// latitude/longitude marks by the map centre angle.
//
// Two roads: V_AddToMap draws into the display map; the export road
// (PopulateMapBoundData, PopulateTicks, GetTickmarkVec, GetTickmarkTextVec)
// fills lists of geographic points (latitude in X, longitude in Y) and
// label texts for the shapefile converter.
//
// Every setting is read under the fixed prefix "Post#1\" whatever post is
// built, except the bounds box, which reads under the post of the build.
// Steps of zero or less draw and export nothing of their family.
//
// Record: the tag "TICKMARK" (string) and the maximum Z (double).
//
// CKvDb3DTickItem, the item of a 3-D project, replaces the box of a
// grid-bounded map by a box in depth.
//
// Sources: KvDbTickItem.cpp (fields, record, settings, drivers, export
// lists), KvDbTickSpacing.cpp (default steps, first ticks, searches,
// labels), KvDbTickXYMap.cpp (grid-bounded map), KvDbTickLLMap.cpp
// (lat/long-bounded map), KvDbTickCorners.cpp (corner labels and bounds
// boxes), KvDb3DTickItem.cpp (the box in depth).
#pragma once

#include "KvDbLineDataItem.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CKvDispPolyLine;
class CKvMapBounds;

class CKvDbTickItem : public CKvDbLineDataItem
{
public:
    // The export point lists.
    enum TickMarkType {
        TMV_XY_CENTER = 1,
        TMV_LL_CENTER = 2,
        TMV_XY_LEFT = 3,
        TMV_LL_LEFT = 4,
        TMV_XY_RIGHT = 5,
        TMV_LL_RIGHT = 6,
        TMV_XY_TOP = 7,
        TMV_LL_TOP = 8,
        TMV_XY_BOTTOM = 9,
        TMV_LL_BOTTOM = 10,
        TMV_LAT_CORNER = 11,
        TMV_LON_CORNER = 12
    };
    // The export text lists, entry for entry with the corner point lists.
    enum TickMarkTextType { TMT_LAT_CORNER = 0, TMT_LON_CORNER = 1 };

    CKvDbTickItem();
    CKvDbTickItem(const CKvDbTickItem&) = default;
    CKvDbTickItem& operator=(const CKvDbTickItem&) = default;
    ~CKvDbTickItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    // False at the end of the item list (an empty tag, the file left at its
    // length word) and for a record whose tag is not "TICKMARK".
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetMaxZTick(double z) { m_dMaxZTick = z; }
    double GetMaxZTick() const { return m_dMaxZTick; }

    // Export.  The map boundary as a closed ring of five geographic points
    // appended to the vertex list, clockwise from the north-west corner.
    void PopulateMapBoundData(CKvMapBounds* bounds);
    // Fills the export lists from the settings, with the build parameters
    // given by SetDataPara.
    void PopulateTicks();
    // False, out untouched, for a type outside the enumeration.
    bool GetTickmarkVec(std::vector<CKvDispPoint>& out, int type) const;
    bool GetTickmarkTextVec(std::vector<std::string>& out, int type) const;

protected:
    // The box around a grid-bounded map.
    virtual void V_BuildXYBoundsBox();

    // Protected rather than private, so that tests can reach them.
    // Default tick sizes and steps by the map's units and scale, written to
    // the settings.
    void SetIncrements(bool feet, int scale);
    // The first multiple of the step at or beyond the value (nothing for a
    // step below 1).
    void FindFirstValidValue(double& value, int step);
    // The first multiple of the step strictly east of the west edge, north
    // of the south edge.
    double GetFirstLonTick();
    double GetFirstLatTick();
    // Bisections along one coordinate: the grid X on the line y where the
    // longitude is lon (false when it does not grow along the range or is
    // not met), the grid Y on the line x where the latitude is lat, the
    // longitude on the parallel lat where the grid X is x, the latitude on
    // the meridian lon where the grid Y is y.
    bool FindLonTickXValue(double xLo, double xHi, double y, double lon, double& x);
    bool FindLatTickYValue(double x, double yLo, double yHi, double lat, double& y);
    double FindXTickLonValue(double lonLo, double lonHi, double lat, double x, double tolerance);
    double FindYTickLatValue(double latLo, double latHi, double lon, double y, double tolerance);
    // "1,234,567"; "-5,000".
    std::string MakeXYNotationText(int value);
    // "90<tab>30'W": degrees without sign, minutes, seconds when not 0, the
    // suffix.
    std::string MakeLLNotationText(double degrees, const std::string& suffix);

    // The settings of a build: the defaults by scale (written back) or the
    // user's values.
    void SetVars(bool useDefaults, bool llBounded);
    void ReadValues();

    // Map bounds of the kept build parameters.
    CKvMapBounds* Bounds() const;
    // Grid point of a geographic point, and back.
    CKvDispPoint Grid(double lat, double lon);
    CKvDispPoint Geographic(double x, double y);
    // Hands a line to the display map under the culture.
    void AddLine(const std::vector<CKvDispPoint>& points, int colour, KVCulture culture, bool clip);

    double m_dMaxZTick = 0.0;
    double m_dMapCenterAngle = 0.0;
    int m_nXYEdgeTickColor = 8;
    int m_nXYCenterTickColor = 8;
    int m_nXYAnnotateXColor = 8;
    int m_nXYAnnotateYColor = 8;
    int m_nLLEdgeTickColor = 8;
    int m_nLLCenterTickColor = 8;
    int m_nLLAnnotateLatColor = 8;
    int m_nLLAnnotateLonColor = 8;
    int m_nLLAnnotateLatCornerColor = 8;
    int m_nLLAnnotateLonCornerColor = 8;
    std::string m_strXYAnnotateXDirection;
    std::string m_strXYAnnotateXLocation;
    std::string m_strXYAnnotateYDirection;
    std::string m_strXYAnnotateYLocation;
    std::string m_strLLAnnotateLatDirection;
    std::string m_strLLAnnotateLatLocation;
    std::string m_strLLAnnotateLatCornerDirection;
    std::string m_strLLAnnotateLatCorner;
    std::string m_strLLAnnotateLonDirection;
    std::string m_strLLAnnotateLonLocation;
    std::string m_strLLAnnotateLonCornerDirection;
    std::string m_strLLAnnotateLonCorner;
    double m_dLLTickSize = 0.0;
    double m_dXYTickSize = 0.0;
    double m_dLonIncrement = 0.0;
    double m_dLonIncrementSec = 0.0;
    int m_nLonIncrementMin = 0;
    int m_nLonIncrementDeg = 0;
    double m_dLatIncrement = 0.0;
    double m_dLatIncrementSec = 0.0;
    int m_nLatIncrementMin = 0;
    int m_nLatIncrementDeg = 0;
    int m_nXYYIncrement = 0;
    int m_nXYXIncrement = 0;
    bool m_bLLAnnotateLonCornerOn = false;
    bool m_bLLAnnotateLatCornerOn = false;
    bool m_bLLAnnotateLon = false;
    bool m_bLLAnnotateLat = false;
    bool m_bLLCenterTicks = false;
    bool m_bLLEdgeTicks = false;
    bool m_bXYAnnotateY = false;
    bool m_bXYAnnotateX = false;
    bool m_bXYCenterTicks = false;
    bool m_bXYEdgeTicks = false;
    int m_nLLTextWeight = 0;
    double m_dLLTextSize = 0.1;
    double m_dLLTextOffset = 0.05;
    int m_nXYTextWeight = 0;
    double m_dXYTextSize = 0.1;
    double m_dXYTextOffset = 0.05;
    std::array<std::vector<CKvDispPoint>, 12> m_vecTickPoints;
    std::vector<std::string> m_vecLatCornerTexts;
    std::vector<std::string> m_vecLonCornerTexts;

private:
    enum Edge { TOP, BOTTOM, LEFT, RIGHT };
    // A crossing of a tick with an edge: the tick's value (grid value,
    // latitude or longitude), the geographic point and the grid point.
    struct Crossing
    {
        double value;
        double lat;
        double lon;
        CKvDispPoint at;
    };
    // One corner label: its value, anchor and the justification of a
    // vertical and of a level label.
    struct Corner
    {
        double value;
        CKvDispPoint anchor;
        char vertical;
        char level;
        bool top;
        bool right;
    };

    // Logs the steps of zero or less once per build.
    void ReportBadSteps();
    bool XYStepsValid() const { return m_nXYXIncrement > 0 && m_nXYYIncrement > 0; }
    bool LLStepsValid() const { return m_dLatIncrement > 0.0 && m_dLonIncrement > 0.0; }
    // The settings: the eight switches (not the corner switches), the twelve
    // directions, locations and corner sides, the ten colours, each key with
    // its field; the six text values.
    std::vector<std::pair<const std::string*, bool*>> SwitchFields();
    std::vector<std::pair<const std::string*, std::string*>> StringFields();
    std::vector<std::pair<const std::string*, int*>> ColourFields();
    void ReadFields();
    void ReadTextValues();
    // The steps and tick sizes (ReadValues).
    void ReadSteps();
    // The switches, corner switches, colours and strings into the settings.
    void WriteBack();

    // Walks.  Grid values from the first multiple of the step at or beyond
    // `from` while below `to`; nothing for a step below 1.  Angles from
    // `first` by the step while strictly between lo and hi; nothing for a
    // step that does not advance.
    void WalkGrid(double from, double to, int step, const std::function<void(double)>& visit);
    static void WalkAngle(double first, double lo, double hi, double step, const std::function<void(double)>& visit);
    // Half the tick length in whole map units, from a paper length.
    double HalfTick(double inches);
    // The tick of an edge point reaching h into the map: P, inner point, P.
    static std::vector<CKvDispPoint> EdgeTick(Edge edge, const CKvDispPoint& at, double h);
    // A tick cross of five vertices about the point, arms of h.
    static std::vector<CKvDispPoint> Cross(const CKvDispPoint& at, double h);
    // "N" or "S" for a latitude, "E" or "W" for a longitude; 0 is north, east.
    static std::string Hemisphere(double value, bool latitude);
    // Whether the labels of an edge's grid ticks (or latitude/longitude
    // ticks) are on and whether they stand vertical.
    void EdgeLabelStyle(Edge edge, bool grid, bool& labelled, bool& vertical) const;
    // Whether a location setting ("NORTH", "SOUTH", "WEST", "EAST",
    // "BOTH") labels the edge; exact words.
    static bool Labels(Edge edge, const std::string& location);
    // The label of a tick at an edge point, outside the edge: vertical (a
    // quarter turn more than `angle`) or level; size and offset in inches;
    // grid labels cut their anchor to whole units when asked.
    void AddEdgeLabel(Edge edge, const CKvDispPoint& at, bool vertical, double size, double offset, bool truncate,
                      double angle, int weight, int colour, KVCulture culture, const std::string& text);
    // The grid intersections from the first steps at or beyond the minima,
    // whole map units from them.
    void WalkGridCrosses(bool llBounded, const std::function<void(double, double)>& visit);
    // The intersections of the meridians and parallels of the steps, with
    // their grid points; only those strictly inside the grid rectangle of
    // the bounds when asked.
    void WalkAngleCrosses(bool insideOnly,
                          const std::function<void(double, double, const CKvDispPoint&)>& visit);
    std::vector<CKvDispPoint>& List(TickMarkType type) { return m_vecTickPoints[type - 1]; }
    // The crossings' geographic points appended to the list.
    void Append(TickMarkType type, const std::vector<Crossing>& crossings);
    // Crosses of the grid and of the meridians and parallels, and their
    // export twins (which empty their lists first).
    void BuildGridCrosses(bool llBounded);
    void BuildAngleCrosses(bool llBounded);
    void PopulateGridCrosses(bool llBounded);
    void PopulateAngleCrosses(bool llBounded);

    // Reads the settings of a build or an export; false without bounds.
    bool PrepareSettings();

    // Grid-bounded map.
    void BuildXYEdgeX(Edge edge);
    void BuildXYEdgeL(Edge edge);
    // The meridians (top, bottom) or parallels (left, right) met on an edge.
    std::vector<Crossing> XYEdgeCrossings(Edge edge);
    void PopulateLeftRightXYEdgeX();
    void PopulateTopBottomXYEdgeX();
    // The latitude/longitude edge twins, one per edge.
    void PopulateXYEdgeL(Edge edge);

    // Lat/long-bounded map.
    void BuildLLEdgeX(Edge edge);
    void BuildLLEdgeL(Edge edge);
    // The grid values met on an edge, each searched on that edge.
    std::vector<Crossing> LLEdgeCrossings(Edge edge);
    void PopulateLLMapTicks();
    // The grid edge twin of one edge.
    void PopulateLLEdgeX(Edge edge);
    void PopulateLeftRightLLEdgeL();
    void PopulateTopBottomLLEdgeL();

    // Corner labels and boxes.
    // The labels of the selected sides, each side's two corners in turn.
    std::vector<Corner> Corners(bool latitude, bool llBounded);
    // A corner of the map (grid or projected geographic) moved by dx, dy
    // times the label gap.
    CKvDispPoint CornerAnchor(bool llBounded, bool top, bool right, double dx, double dy);
    void BuildCorners(const std::vector<Corner>& corners, bool latitude, bool llBounded);
    void BuildLLBoundsBox();
    void PopulateCorners(bool latitude);
    // Reads the box settings of the post being built; false when it is off.
    bool ReadBoxStyle(int& colour, int& width, int& type);
};

// The tick-mark item of a 3-D project: the outline at the surface,
// horizontal frames and filled slabs every Z interval down to the floor,
// fading corner lines, side walls, depth numbers and a north arrow.
class CKvDb3DTickItem : public CKvDbTickItem
{
public:
    CKvDb3DTickItem();
    CKvDb3DTickItem(const CKvDb3DTickItem&) = default;
    CKvDb3DTickItem& operator=(const CKvDb3DTickItem&) = default;
    ~CKvDb3DTickItem() override;

    int GetZInterval() const { return m_nZInterval; }
    int GetLevelCount() const { return m_nLevelCount; }

protected:
    void V_BuildXYBoundsBox() override;

private:
    void BuildNorthArrow();
    void BuildHorizontalPlolygon(std::vector<CKvDispPoint> outline);
    void BuildVerticalWall(std::vector<CKvDispPoint> outline);
    void BuildHorizontalPlolyline(std::vector<CKvDispPoint> outline);
    void BuildVerticalPolyline(std::vector<CKvDispPoint> outline);
    void BuildVerticalText(std::vector<CKvDispPoint> outline);
    // The outline at depth z (Z = -z).
    static std::vector<CKvDispPoint> AtDepth(std::vector<CKvDispPoint> outline, double z);

    int m_nZInterval = 4000; // depth step between levels
    int m_nLevelCount = 1;   // depth steps of the box
    int m_nLayerColour = 8;  // colour of the lines, numbers and arrow
};
