// CKvDbLineDataItem: the base of every item whose geometry is a list of
// vertices (outlines of leases, blocks and fields, culture lines,
// pipelines, seismic lines, the well sub-items, the location of a permit).
// It adds the vertex list in geographic coordinates, its record in the item
// data file, the conversion to map coordinates, the clean-up and orientation
// checks that subclasses run on a converted copy before they draw, and two
// drawing services: the colour band inside an outline and the text
// annotation along a line.
//
// Vertex record: the count N (int), then all X, all Y and all Z (N doubles
// each, one block per coordinate), then N pen flags of one byte.
//
// Sources: KvDbLineDataItem.cpp (vertices, record, checks),
// KvDbLineDataItemBand.cpp (colour band), KvDbLineDataItemAnnotate.cpp
// (annotations).
#pragma once

#include "KvDataItem.h"

#include <string>
#include <vector>

class CKvDispText;

class CKvDbLineDataItem : public CKvDataItem
{
public:
    CKvDbLineDataItem() = default;
    CKvDbLineDataItem(const CKvDbLineDataItem&) = default;
    CKvDbLineDataItem& operator=(const CKvDbLineDataItem&) = default;
    ~CKvDbLineDataItem() override;

    // Writes the vertex record and empties the vertex list; true.
    bool V_Sleep(CKvSettings* settings, std::string key) override;
    // Empties the vertex list and reads a vertex record into it; true.
    bool V_Wake(CKvSettings* settings, std::string key) override;

    // Appends the vertex (x, y, 0, down); geographic: latitude, longitude.
    void AddPoint(double x, double y, bool down);
    std::vector<CKvDispPoint>& GetPointsList() { return m_vecPoints; }

protected:
    // The vertices in grid X/Y of the map's primary projection, Z 0, with
    // their pen flags; the stored list is not changed.
    void ConvertVertices(std::vector<CKvDispPoint>& out, CKvDataPara* para);
    // Of every run of consecutive vertices within 0.000001 in X and Y the
    // last stays; each dropped vertex logs a debug line.
    void CheckDuplicatePoints(std::vector<CKvDispPoint>& points);
    // Appends the first vertex (pen up) when the ends differ by 0.000001 or
    // more; false then.  An empty list counts as closed.
    bool CheckClosedPolygon(std::vector<CKvDispPoint>& points);
    // True when the outline does not run clockwise, or its direction cannot
    // be found (too few points, no area: logged).
    bool FindDirection(std::vector<CKvDispPoint> points);
    // Reverses the order of the list.
    void SortClockWise(std::vector<CKvDispPoint>& points);
    // The vertex record of any list (which is emptied), and its reading.
    void SleepVecDisppoints(std::vector<CKvDispPoint>& points);
    void WakeVecDisppoints(std::vector<CKvDispPoint>& points);

    // A filled strip `bandWidth` paper inches wide along the inside of the
    // outline, or the whole outline filled when the strip would not fit.
    // False (after a message box) for an outline of 3 vertices or fewer.
    bool Colorband(CKvDataPara* para, int colour, double bandWidth, KVCulture culture);
    // Labels along a map-coordinate line: one at its start, then one every
    // `spacing` paper inches.
    bool AnnotateByDistance(std::vector<CKvDispPoint> line, KVCulture culture, std::string label, bool fit,
                            double spacing, int lineWidth, int colour, double textHeight, bool below);
    // One label at the "BEGINNING", the "END" or (any other text) the middle.
    bool AnnotateByPlacement(std::vector<CKvDispPoint> line, KVCulture culture, std::string label, bool fit,
                             std::string placement, int lineWidth, int colour, double textHeight, bool below);

    // The inner corner of the band at vertex i: on the bisector of the two
    // edges, at distance `width` (map units) from both edge lines.
    bool FindBandPoint(const std::vector<CKvDispPoint>& points, int index, double width, CKvDispPoint& out);
    // Brings an angle in degrees into range by one turn; true when changed.
    bool NomalizeAngle(double& angle);

private:
    bool AnnotateTextByDistance(KVCulture culture, const std::string& label, bool fit, double spacing,
                                int lineWidth, int colour, double textHeight, bool below, CKvDispPoint from,
                                CKvDispPoint to);
    // Sets height, attributes, position and rotation of a label anchored at
    // `from` and turned towards `to`, and hands it to the map.
    bool PlaceLabel(CKvDispText* text, double height, int lineWidth, int colour, bool below,
                    const CKvDispPoint& from, const CKvDispPoint& to, KVCulture culture);
    void LogPoints(const std::string& title, const std::vector<CKvDispPoint>& points);

    std::vector<CKvDispPoint> m_vecPoints; // geographic vertices in delivery order
};
