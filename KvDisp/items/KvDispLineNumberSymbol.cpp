// Line-number markers of seismic lines: two end symbols (200-207) with room
// for the line number between them, optionally joined above and below by
// two rules, laid out along the x axis through the label point and turned
// to the line's direction.  With h the text height, g the unit and n the
// character count, the marker reads from the label point leftwards: the
// first symbol 0.5 (0.4 h + g) + g left of the point, the rules starting
// 0.7 g further left and running g (0.4 h + n), the second symbol
// 1.4 g + g (n + 0.4 h) left of the first; the number goes to the rules'
// middle.
#include "KvDispSymbols.h"

#include "KvDispPolyLine.h"
#include "KvUtilGeo.h"

namespace {

// Inches in a metre, as the map scale conversions use it.
constexpr double kInchesPerMetre = 39.36999996;

struct MarkerType
{
    int first;  // symbol at the label side
    int second; // symbol at the far side
    bool rules; // the two rules join them
};

// Marker types 1 to 8.
const MarkerType kMarkers[8] = {{201, 200, true}, {201, 200, false}, {205, 204, true}, {205, 204, false},
                                {203, 202, true}, {203, 202, false}, {207, 206, true}, {207, 206, false}};

} // namespace

double CKvDispSymbols::S_ConvertToXY(int mapScale, int unitsFlag, double value)
{
    switch (unitsFlag) {
    case 0:
        return value * mapScale;
    case 1:
        return mapScale * value / kInchesPerMetre;
    default:
        return value;
    }
}

void CKvDispSymbols::S_GetRotationAngle(double& angle, int rotationType)
{
    switch (rotationType) {
    case 1:
        angle += 180.0;
        break;
    case 2:
        angle += 270.0;
        break;
    case 3:
        angle += 90.0;
        break;
    default:
        break;
    }
}

KvDispItemList* CKvDispSymbols::S_BuildLineNumberSymbol(int type, int mapScale, int divisor, double height,
                                                        double unit, int count, double angle, CKvDispPoint& point,
                                                        int rotationType, int unitsFlag)
{
    const double w = 0.4 * height + unit;
    const CKvDispPoint start(point.GetX() - 0.5 * w - unit, point.GetY(), 0.0, true);
    S_GetRotationAngle(angle, rotationType);
    if (type < 1 || type > 8)
        return nullptr;
    const MarkerType& marker = kMarkers[type - 1];
    return S_BuildSymbol(height, mapScale, divisor, unitsFlag, unit, count, angle, start, point, marker.rules,
                         rotationType, marker.first, marker.second);
}

KvDispItemList* CKvDispSymbols::S_BuildSymbol(double height, int mapScale, int divisor, int unitsFlag, double unit,
                                              int count, double angle, CKvDispPoint start, CKvDispPoint& point,
                                              bool rules, int /*rotationType*/, int firstSymbol, int secondSymbol)
{
    auto* items = new KvDispItemList;
    CKvDispPoint second(start.GetX() - 1.4 * unit - unit * (count + 0.4 * height), start.GetY(), 0.0, true);
    CKvUtilGeo::RotatePoint(start, point, angle);
    const double scale = S_ConvertToXY(mapScale, unitsFlag, 1.4 * height) / divisor;

    auto* first = new CKvDispSymbols(start, firstSymbol);
    first->SetScale(scale);
    first->SetDegree(angle);
    items->push_back(first);

    S_BuildMidLine(height, unit, count, angle, start, items, rules);

    CKvUtilGeo::RotatePoint(second, point, angle);
    auto* last = new CKvDispSymbols(second, secondSymbol);
    last->SetScale(scale);
    last->SetDegree(angle);
    items->push_back(last);

    point = start;
    return items;
}

void CKvDispSymbols::S_BuildMidLine(double height, double unit, int count, double angle, CKvDispPoint& start,
                                   KvDispItemList* items, bool rules)
{
    const double gap = unit * (0.4 * height + count);
    const double half = 0.7 * unit;
    const double ax = start.GetX() - half;
    const double bx = ax - gap;
    CKvDispPoint middle((ax + bx) / 2.0, start.GetY(), 0.0, true);
    CKvUtilGeo::RotatePoint(middle, start, angle);

    for (double y : {start.GetY() + half, start.GetY() - half}) {
        std::vector<CKvDispPoint> rule = {CKvDispPoint(ax, y, 0.0, true), CKvDispPoint(bx, y, 0.0, true)};
        CKvUtilGeo::RotatePolyline(rule, start, angle);
        if (rules)
            items->push_back(new CKvDispPolyLine(rule));
    }
    start = middle;
}
