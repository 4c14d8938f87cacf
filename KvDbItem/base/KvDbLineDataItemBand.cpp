// CKvDbLineDataItem: the colour band, a filled strip of a paper width along
// the inside of an item's outline.  The outline is converted, cleaned,
// closed and turned clockwise; each edge then gets one quadrilateral from
// its two vertices to their inner band points, which lie on the bisectors
// of the corners at the band width from both edges.  A quadrilateral whose
// sides cross (a corner too sharp for the width) becomes a triangle.
#include "KvDbLineDataItem.h"

#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispPolygon.h"
#include "KvUtilGeo.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kOneOver180 = 0.005555555555555556;

bool SameXY(const CKvDispPoint& a, const CKvDispPoint& b)
{
    return a.GetX() == b.GetX() && a.GetY() == b.GetY();
}

} // namespace

bool CKvDbLineDataItem::NomalizeAngle(double& angle)
{
    bool changed = false;
    if (angle >= 360.0) {
        angle -= 360.0;
        changed = true;
    }
    if (angle < 0.0) {
        angle += 360.0;
        changed = true;
    }
    return changed;
}

bool CKvDbLineDataItem::FindBandPoint(const std::vector<CKvDispPoint>& points, int index, double width,
                                      CKvDispPoint& out)
{
    const int count = static_cast<int>(points.size());
    if (index < 0 || index >= count)
        return false;
    const bool closed = SameXY(points.front(), points.back());
    int next = index + 1;
    if (next > count - 1)
        next = closed ? 1 : 0;
    int previous = index - 1;
    if (previous < 0)
        previous = closed ? count - 2 : count - 1;
    next = std::min(next, count - 1);
    previous = std::max(previous, 0);

    const CKvDispPoint& vertex = points[index];
    const double a1 = CKvUtilGeo::FindAngle(vertex, points[previous]);
    const double a2 = CKvUtilGeo::FindAngle(vertex, points[next]);
    double d = a2 - a1;
    NomalizeAngle(d);
    const double half = d * 0.5;
    const double distance = half != 0.0 && half != 180.0 ? width / std::sin(half * kOneOver180 * kPi) : width;
    out = CKvDispPoint(vertex.GetX() + distance, vertex.GetY(), vertex.GetZ(), vertex.GetDown());
    double turn = half + a1;
    NomalizeAngle(turn);
    CKvUtilGeo::RotatePoint(out, vertex, turn);
    return true;
}

bool CKvDbLineDataItem::Colorband(CKvDataPara* para, int colour, double bandWidth, KVCulture culture)
{
    std::vector<CKvDispPoint> outline;
    ConvertVertices(outline, para);
    LogPoints("Original points", outline);
    CheckDuplicatePoints(outline);
    CheckClosedPolygon(outline);
    if (outline.size() <= 3) {
        const std::string text = "Invalid polygon with 3 or less points: " + V_GetItemId();
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
        return false;
    }
    if (FindDirection(outline)) {
        SortClockWise(outline);
        LogPoints("Sorted points", outline);
    }
    double height = 0.0, width = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(outline, height, width);
    const double band = ConvertToXY(para, bandWidth);

    if (2.0 * band > height || 2.0 * band > width) {
        auto* polygon = new CKvDispPolygon(outline);
        polygon->SetColor(colour, 0);
        polygon->SetID(V_GetItemId());
        polygon->SetFill(true);
        polygon->SetVisibility(true);
        return AddDispItem(para, polygon, culture, true);
    }

    const int count = static_cast<int>(outline.size());
    std::vector<CKvDispPoint> inner;
    for (int i = 0; i < count; ++i) {
        CKvDispPoint p;
        FindBandPoint(outline, i, band, p);
        inner.push_back(p);
    }
    CKvDispMapClipper* clipper = para && para->GetDispMap() ? para->GetDispMap()->GetScissors() : nullptr;
    const bool closed = SameXY(outline.front(), outline.back());
    const int segments = closed ? count - 1 : count;
    for (int i = 0; i < segments; ++i) {
        const int j = i + 1 == count ? 0 : i + 1;
        std::vector<CKvDispPoint> figure = {outline[i], outline[j], inner[j], inner[i], outline[i]};
        CKvDispPoint crossing;
        if (clipper && clipper->FindIntersectionOf2Lines(outline[j], inner[j], inner[i], outline[i], crossing)) {
            figure = {outline[i], outline[j], crossing, outline[i]};
            // Still twisted when the inner edge crosses the outline's edge.
            CKvDispPoint again;
            if (clipper->FindIntersectionOf2Lines(outline[i], outline[j], inner[j], inner[i], again))
                KvShowMessage("Polygon is still twisted!", nullptr, KV_MB_OK);
        }
        auto* polygon = new CKvDispPolygon(figure);
        polygon->SetColor(colour, 0);
        polygon->SetID(V_GetItemId());
        polygon->SetFill(true);
        polygon->SetVisibility(i == 0 || outline[j].GetDown());
        AddDispItem(para, polygon, culture, true);
    }
    return true;
}
