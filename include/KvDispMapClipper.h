// CKvDispMapClipper: the clipper of a display map.  Its bounds polygon is
// the rectangle of the map's grid X/Y bounds widened by 10 map units, or
// the projected outline of its latitude/longitude bounds, or an outline
// given by a caller.  It keeps the numbers of the four corner vertices and
// an inner box, an axis-parallel rectangle inside the outline that lets
// most point tests succeed with four comparisons.
//
// After a Create call: 0 = first vertex < top left < top right <
// bottom right < bottom left = last vertex; the outline runs from the
// lower-left corner up the left side, along the top, down the right side
// and back along the bottom.
#pragma once

#include "KvDispClipper.h"
#include "KvDispTypes.h"

class CKvMapBounds;

class CKvDispMapClipper : public CKvDispClipper
{
public:
    // Threshold 0, no 3-D mode; the inner box covers every coordinate
    // within +-KV_DISP_COORD_RANGE, so a clipper without bounds keeps every
    // point.
    CKvDispMapClipper();
    ~CKvDispMapClipper() override;

    // Inner box first, then the enclosing box, then the polygon test.
    bool IsInArea(const CKvDispPoint& point) override;
    bool ClipText(CKvDispText* text) override;
    bool ClipPolyline(CKvDispPolyLine* line) override;
    // False, the polygon unchanged, when it misses the enclosing box.
    bool ClipPolygon(CKvDispPolygon* polygon) override;
    bool ClipCircle(CKvDispCircle* circle) override;
    bool ClipArc(CKvDispArc* arc) override;
    bool ClipSymbol(CKvDispSymbols* symbol) override;
    bool IsBoundInArea(const CKvDispPoint& point, std::vector<CKvDispPoint> polygon) override;
    bool FindIntersectionOf2Lines(const CKvDispPoint& a, const CKvDispPoint& b, const CKvDispPoint& c,
                                  const CKvDispPoint& d, CKvDispPoint& out) override;

private:
    bool FindIntersection(const CKvDispPoint& a, const CKvDispPoint& b, CKvDispPoint& out, int& lower,
                          int& upper) override;

public:
    // The grid rectangle widened by 10 on every side, clockwise from the
    // lower-left corner and closed.
    void CreateXYBounds(CKvMapBounds& bounds);
    // The latitude/longitude box projected in steps of a fiftieth of each
    // side (about 200 vertices), not widened.
    void CreateLLBounds(CKvMapBounds& bounds);
    // A caller's five-point outline: lower left, upper left, upper right,
    // lower right, lower left again.
    void CreateClipperByPassinBound(std::vector<CKvDispPoint>& outline);

    int GetTopLeft() const { return m_nTopLeft; }
    int GetTopRight() const { return m_nTopRight; }
    int GetBottomRight() const { return m_nBottomRight; }
    int GetBottomLeft() const { return m_nBottomLeft; }
    double& GetInXMin() { return m_dInXMin; }
    double& GetInXMax() { return m_dInXMax; }
    double& GetInYMin() { return m_dInYMin; }
    double& GetInYMax() { return m_dInYMax; }
    // Whether the last polyline clip padded a crossing.
    bool GetOutToInPaddedFlg() const { return GetOutToInPadded(); }
    bool GetInToOutPaddedFlg() const { return GetInToOutPadded(); }

private:
    void SetTopLeft(const int& index) { m_nTopLeft = index; }
    void SetTopRight(const int& index) { m_nTopRight = index; }
    void SetBottomRight(const int& index) { m_nBottomRight = index; }
    void SetBottomLeft(const int& index) { m_nBottomLeft = index; }
    void SetInXMin(const double& value) { m_dInXMin = value; }
    void SetInXMax(const double& value) { m_dInXMax = value; }
    void SetInYMin(const double& value) { m_dInYMin = value; }
    void SetInYMax(const double& value) { m_dInYMax = value; }
    void FindInBounds();
    bool InsideInBounds(const CKvDispPoint& point) const;

    double m_dInXMin = -KV_DISP_COORD_RANGE;
    double m_dInXMax = KV_DISP_COORD_RANGE;
    double m_dInYMin = -KV_DISP_COORD_RANGE;
    double m_dInYMax = KV_DISP_COORD_RANGE;
    int m_nBottomRight = 0;
    int m_nBottomLeft = 0;
    int m_nTopRight = 0;
    int m_nTopLeft = 0;
};
