// CKvDispClipper: clips display primitives against a clip polygon (the
// bounds polygon) and answers point-in-polygon questions.  Texts, circles,
// arcs and symbols pass or fail by one reference point; polylines are cut
// where they cross the bounds and their outside stretches become pen-up;
// polygons are cut and the cut is closed along the bounds outline.
// CKv3DClipper is the variant for 3-D map items (tolerance 0.01, segments
// between inside vertices split where they leave a concave outline).  The
// map clipper (KvDispMapClipper.h) builds the bounds from the map's extent.
//
// The bounds polygon is stored clockwise (y up) and implicitly closed; edge
// i runs from vertex i to vertex i + 1, the closing edge from n - 1 to 0.
// A vertex's pen flag says whether the segment ending at it is drawn.
#pragma once

#include "KvDispPoint.h"

#include <vector>

class CKvDispText;
class CKvDispPolyLine;
class CKvDispPolygon;
class CKvDispCircle;
class CKvDispArc;
class CKvDispSymbols;

class CKvDispClipper
{
public:
    // One crossing of a segment with the bounds.
    struct T_KV_STRUC_INTERSECTIONPTS
    {
        CKvDispPoint pt;   // the crossing
        int nFirst = 0;    // index of the edge's first vertex
        int nSecond = 0;   // index of its second vertex
    };
    // Which end points of a segment join its crossings.
    enum E_CLIP
    {
        E_CLIP_BOTH = 1,
        E_CLIP_SECOND = 2,
        E_CLIP_FIRST = 3,
        E_CLIP_NONE = 4
    };

    CKvDispClipper() = default;
    CKvDispClipper(const CKvDispClipper&) = default;
    CKvDispClipper& operator=(const CKvDispClipper&) = default;

    // Virtual operations, in slot order.
    virtual ~CKvDispClipper();
    // Inside or on the bounds polygon.
    virtual bool IsInArea(const CKvDispPoint& point);
    virtual bool ClipText(CKvDispText* text);
    // Cuts the vertex list in place; true.
    virtual bool ClipPolyline(CKvDispPolyLine* line);
    // Cuts the outline in place; false (outline unchanged) when it lies
    // outside the bounds.
    virtual bool ClipPolygon(CKvDispPolygon* polygon);
    virtual bool ClipCircle(CKvDispCircle* circle);
    virtual bool ClipArc(CKvDispArc* arc);
    virtual bool ClipSymbol(CKvDispSymbols* symbol);
    // Inside or on the given polygon.
    virtual bool IsBoundInArea(const CKvDispPoint& point, std::vector<CKvDispPoint> polygon);
    // Crossing of segments a-b and c-d; z interpolated along a-b.
    virtual bool FindIntersectionOf2Lines(const CKvDispPoint& a, const CKvDispPoint& b, const CKvDispPoint& c,
                                          const CKvDispPoint& d, CKvDispPoint& out);

protected:
    // Crossing of segment a-b with the bounds, and the edge it lies on
    // (lower and upper vertex index; n - 1 and 0 for the closing edge).
    virtual bool FindIntersection(const CKvDispPoint& a, const CKvDispPoint& b, CKvDispPoint& out, int& lower,
                                  int& upper);

public:
    // Stores the outline clockwise (a counter-clockwise one reversed, with a
    // log note) and computes the enclosing box.
    void SetBoundsPolygon(const std::vector<CKvDispPoint>& outline);
    std::vector<CKvDispPoint>& GetBoundsPolygon() { return m_vecBounds; }
    double& GetSuperXMin() { return m_dSuperXMin; }
    double& GetSuperXMax() { return m_dSuperXMax; }
    double& GetSuperYMin() { return m_dSuperYMin; }
    double& GetSuperYMax() { return m_dSuperYMax; }
    void SetThreshold(double threshold) { m_dThreshold = threshold; }

protected:
    bool ISEQUALD(double a, double b) const;
    void FindSuperBounds();
    // True only for a point beside the enclosing box in both x and y.
    bool OutsideSuper(const CKvDispPoint& point) const;
    // The polygon's extent lies wholly on one side of the enclosing box.
    bool NoOverlap(CKvDispPolygon* polygon) const;
    bool XClipPolyline(CKvDispPolyLine* line);
    bool XClipOutsideToOutside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                               const CKvDispPoint& previous);
    bool XClipInsideToOutside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                              const CKvDispPoint& previous);
    bool XClipOutsideToInside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                              const CKvDispPoint& previous);
    bool XClipInsideToInside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                             const CKvDispPoint& previous);
    // Every crossing of a-b with the bounds, with the end points the kind
    // joins, ordered from b towards a.
    bool XFindIntersectionPoints(std::vector<T_KV_STRUC_INTERSECTIONPTS>& result, const CKvDispPoint& a,
                                 const CKvDispPoint& b, E_CLIP kind);
    bool SetOutToInPaddedFlg(bool padded);
    bool SetInToOutPaddedFlg(bool padded);
    bool GetOutToInPadded() const { return m_bOutToInPadded; }
    bool GetInToOutPadded() const { return m_bInToOutPadded; }
    // Bounds vertices from `from` to `to` (forwards, resp. backwards,
    // cyclic), pen up, then the entry point.
    void PadClockwisePolygonCorner(int from, int to, const CKvDispPoint& exitPt, const CKvDispPoint& entryPt,
                                   std::vector<CKvDispPoint>& list);
    void PadCounterClockPolygonCorner(int from, int to, const CKvDispPoint& exitPt, const CKvDispPoint& entryPt,
                                      std::vector<CKvDispPoint>& list);
    bool ClipPolygonOutToOut(int& exitLower, int& exitUpper, int& entryLower, int& entryUpper, CKvDispPoint& exitPt,
                             CKvDispPoint& entryPt, const CKvDispPoint& previous, const CKvDispPoint& current,
                             CKvDispPolygon* polygon, std::vector<CKvDispPoint>& list);
    // Orders points along a segment: by y when it is steeper than 45
    // degrees, else by x.
    void SortVector(const CKvDispPoint& from, const CKvDispPoint& to, std::vector<CKvDispPoint>& points);

    double m_dThreshold = 0.0; // tolerance of ISEQUALD
    bool m_b3D = false;        // 3-D polyline mode

private:
    // Segment box with its vertical/horizontal flags, slope and intercept.
    struct SegmentBox
    {
        double xMin, xMax, yMin, yMax;
        bool vertical, horizontal;
        double slope, intercept;
    };

    void SetSuperXMin(const double& value) { m_dSuperXMin = value; }
    void SetSuperXMax(const double& value) { m_dSuperXMax = value; }
    void SetSuperYMin(const double& value) { m_dSuperYMin = value; }
    void SetSuperYMax(const double& value) { m_dSuperYMax = value; }
    bool SpecialClipper(CKvDispPolygon* polygon);
    bool FindDirection(const std::vector<CKvDispPoint>& outline, CKvDispPolygon* polygon);
    void CalculateIntersection(int edge, int& lower, int& upper) const;
    void GetBoundOf2Points(const CKvDispPoint& a, const CKvDispPoint& b, SegmentBox& box) const;
    void GetBoundingBox(const CKvDispPoint& a, const CKvDispPoint& b, SegmentBox& box) const;
    // Crossing of the line through a-b (its box given) with the line c-d.
    void CheckVerticalLine(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& c,
                           const CKvDispPoint& d, double& x, double& y) const;
    void CheckHorizontalLine(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& c,
                             const CKvDispPoint& d, double& x, double& y) const;
    void CheckNonVerHorLine(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& b,
                            const CKvDispPoint& c, const CKvDispPoint& d, double& x, double& y) const;
    void LineCrossing(const SegmentBox& ab, const CKvDispPoint& a, const CKvDispPoint& b, const CKvDispPoint& c,
                      const CKvDispPoint& d, double& x, double& y) const;
    bool PointInOutline(const CKvDispPoint& point, const std::vector<CKvDispPoint>& outline) const;

    bool m_bOutToInPadded = false;
    bool m_bInToOutPadded = false;
    double m_dSuperXMin = 1000000000.0;
    double m_dSuperXMax = -1000000000.0;
    double m_dSuperYMin = 1000000000.0;
    double m_dSuperYMax = -1000000000.0;
    std::vector<CKvDispPoint> m_vecBounds; // clockwise, implicitly closed
};

class CKv3DClipper : public CKvDispClipper
{
public:
    CKv3DClipper();
    ~CKv3DClipper() override;
    // The base's polyline clip, then true.
    bool ClipPolyline(CKvDispPolyLine* line) override;
};
