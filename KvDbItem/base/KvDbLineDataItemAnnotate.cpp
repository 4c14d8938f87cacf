// CKvDbLineDataItem: text labels along a line in map coordinates, either
// repeated at a paper spacing (AnnotateByDistance) or once at the line's
// beginning, middle or end (AnnotateByPlacement).  Labels are turned with
// their segment and never stand upside down.
//
// A label that the walk places on the last vertex, and the labels of a line
// of one vertex, take the direction of the line's last segment (none for a
// single vertex: they stand level).
#include "KvDbLineDataItem.h"

#include "KvDispText.h"
#include "KvUtilGeo.h"

#include <cmath>

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kOneOver180 = 0.005555555555555556;
constexpr double kSmallestText = 0.035; // paper inches

// The vertex after i, or past the last vertex a point that continues the
// last segment.
CKvDispPoint After(const std::vector<CKvDispPoint>& line, size_t i)
{
    if (i + 1 < line.size())
        return line[i + 1];
    const CKvDispPoint& last = line[i];
    if (i == 0)
        return CKvDispPoint(last.GetX() + 1.0, last.GetY(), last.GetZ(), true);
    const CKvDispPoint& before = line[i - 1];
    return CKvDispPoint(2.0 * last.GetX() - before.GetX(), 2.0 * last.GetY() - before.GetY(), last.GetZ(), true);
}

// Distances that differ by less than one map unit.
bool Equal(double a, double b)
{
    return std::trunc(a - b) == 0.0;
}

} // namespace

bool CKvDbLineDataItem::PlaceLabel(CKvDispText* text, double height, int lineWidth, int colour, bool below,
                                   const CKvDispPoint& from, const CKvDispPoint& to, KVCulture culture)
{
    text->SetVertHeight(static_cast<float>(height));
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(lineWidth), 0);
    double angle = CKvUtilGeo::FindAngle(from, to);
    CKvDispPoint position(from.GetX(), from.GetY() + (below ? -height : height), from.GetZ(), true);
    CKvUtilGeo::RotatePoint(position, from, angle);
    if (angle > 90.0 && angle < 270.0)
        angle += 180.0;
    text->SetPoint(position);
    text->SetDegree(angle);
    text->SetVertJustify('o');
    return AddDispItem(GetDataPara(), text, culture, false);
}

bool CKvDbLineDataItem::AnnotateTextByDistance(KVCulture culture, const std::string& label, bool fit, double spacing,
                                               int lineWidth, int colour, double textHeight, bool below,
                                               CKvDispPoint from, CKvDispPoint to)
{
    CKvDataPara* para = GetDataPara();
    if (!para)
        return false;
    auto* text = new CKvDispText;
    text->SetLabel(label);
    double height = ConvertToXY(para, textHeight);
    if (fit) {
        const double n = static_cast<double>(label.size());
        const double room = ConvertToXY(para, spacing);
        if (room < height * n && n != 0.0)
            height = room * 0.9 / n;
        const double smallest = ConvertToXY(para, kSmallestText);
        if (smallest > height)
            height = smallest;
    }
    return PlaceLabel(text, height, lineWidth, colour, below, from, to, culture);
}

bool CKvDbLineDataItem::AnnotateByDistance(std::vector<CKvDispPoint> line, KVCulture culture, std::string label,
                                           bool fit, double spacing, int lineWidth, int colour, double textHeight,
                                           bool below)
{
    if (line.empty())
        return false;
    CKvDataPara* para = GetDataPara();
    const size_t count = line.size();
    const double total = CKvUtilGeo::GetDistance(line.front(), line.back());
    double firstSpacing = spacing;
    if (fit && ConvertToXY(para, spacing) > total)
        firstSpacing = spacing * total / ConvertToXY(para, spacing);
    auto labelAt = [&](double gap, const CKvDispPoint& from, const CKvDispPoint& to) {
        AnnotateTextByDistance(culture, label, fit, gap, lineWidth, colour, textHeight, below, from, to);
    };
    labelAt(firstSpacing, line[0], After(line, 0));

    // The walk: from anchor A, the next label lies `step` map units further
    // along the line, measured vertex to vertex.
    const double step = ConvertToXY(para, spacing);
    CKvDispPoint anchor = line[0];
    size_t last = 0, i = 0;
    for (size_t n = 0; n < count; ++n) {
        if (!(n < count - 1 && i < count - 1))
            continue;
        i = last + 1;
        const double d = CKvUtilGeo::GetDistance(anchor, line[i]);
        if (Equal(d, step)) {
            anchor = line[i];
            labelAt(spacing, line[i], After(line, i));
            continue;
        }
        double travelled = d;
        while (step > travelled && i < count - 1) {
            last = i;
            anchor = line[i];
            ++i;
            travelled += CKvUtilGeo::GetDistance(line[i - 1], line[i]);
        }
        if (Equal(travelled, step)) {
            labelAt(spacing, line[i], After(line, i));
            anchor = line[i];
        } else if (step < travelled) {
            const double a = CKvUtilGeo::FindAngle(anchor, line[i]) * kPi * kOneOver180;
            const double back = travelled - step;
            const CKvDispPoint at(line[i].GetX() - back * std::cos(a), line[i].GetY() - back * std::sin(a), 0.0, true);
            labelAt(spacing, at, line[i]);
            anchor = at;
        }
    }
    return true;
}

bool CKvDbLineDataItem::AnnotateByPlacement(std::vector<CKvDispPoint> line, KVCulture culture, std::string label,
                                            bool fit, std::string placement, int lineWidth, int colour,
                                            double textHeight, bool below)
{
    if (line.empty())
        return false;
    CKvDataPara* para = GetDataPara();
    const size_t count = line.size();
    size_t mid = count == 2 ? 0 : count / 2;
    auto* text = new CKvDispText;
    text->SetLabel(label);
    CKvDispPoint anchor, towards;
    if (placement == "BEGINNING") {
        if (count == 2)
            mid = 1;
        anchor = line[0];
        towards = line[mid];
        const double dx = line[mid].GetX() - line[0].GetX(), dy = line[mid].GetY() - line[0].GetY();
        if (dx > 0.0 || (dx == 0.0 && dy > 0.0))
            text->SetHorzJustify('l');
        else if (dx < 0.0 || dy < 0.0)
            text->SetHorzJustify('r');
    } else if (placement == "END") {
        anchor = line.back();
        const double dx = line.back().GetX() - line[mid].GetX(), dy = line.back().GetY() - line[mid].GetY();
        if (dx > 0.0 || (dx == 0.0 && dy > 0.0))
            text->SetHorzJustify('r');
        else if (dx < 0.0 || dy < 0.0)
            text->SetHorzJustify('l');
        // The direction from the middle vertex to the end.
        const CKvDispPoint& from = line[mid];
        towards = CKvDispPoint(anchor.GetX() + (anchor.GetX() - from.GetX()),
                               anchor.GetY() + (anchor.GetY() - from.GetY()), 0.0, true);
    } else {
        anchor = count == 2 ? CKvDispPoint((line[0].GetX() + line[1].GetX()) / 2.0,
                                           (line[0].GetY() + line[1].GetY()) / 2.0, 0.0, true)
                            : line[mid];
        text->SetHorzJustify('c');
        // The direction of the segment from the middle vertex to the next.
        const CKvDispPoint next = After(line, mid);
        towards = CKvDispPoint(anchor.GetX() + next.GetX() - line[mid].GetX(),
                               anchor.GetY() + next.GetY() - line[mid].GetY(), 0.0, true);
    }
    double height = ConvertToXY(para, textHeight);
    if (fit) {
        const double n = static_cast<double>(label.size());
        const double total = CKvUtilGeo::GetDistance(line.front(), line.back());
        if (height * n > total && n != 0.0)
            height = total / n;
        const double smallest = ConvertToXY(para, kSmallestText);
        if (smallest > height)
            height = smallest;
    }
    return PlaceLabel(text, height, lineWidth, colour, below, anchor, towards, culture);
}
