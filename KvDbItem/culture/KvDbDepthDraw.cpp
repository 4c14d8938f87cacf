// CKvDbDepthContour: the traced lines as polylines with their depth labels,
// and the water bottom of a 3-D project.
#include "KvDbDepthContour.h"

#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace kvitem;

namespace {

constexpr double kDegToRad = 3.1415926535 / 180.0;
const char* const kModByZero = "Error! Trying to mod by 0";

// Labels read left to right.
double Upright(double angle)
{
    return angle > 90.0 && angle < 270.0 ? angle + 180.0 : angle;
}

int PrimeProjection(const CKvDataPara* para)
{
    return para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
}

} // namespace

void CKvDbDepthContour::V_AddToMap(CKvDataPara*)
{
    WaterDepthsMarkGrids();
    CKvDataPara* para = GetDataPara();
    // The drawing's intervals are said once here when out of range; each
    // line holds them within it quietly.
    for (const std::string& range : ReadList(para, PostKey(para, KVS_WD_RANGE_LIST)))
        for (const std::string* key : {&KVS_WD_ANNOTATE_INTERVAL, &KVS_WD_HEAVY_LINE_INTERVAL})
            ReadWholeDouble(para, PostKey(para, range + "\\" + *key), 0.0);
    for (auto& entry : m_mapPolyLines) {
        std::string label = entry.first;
        DrawLineAnnotate(entry.second, label);
        PolyLineFree(entry.second);
        entry.second = nullptr;
    }
    m_mapPolyLines.clear();
}

void CKvDb3DDepthContour::V_AddToMap(CKvDataPara* para)
{
    CKvDbDepthContour::V_AddToMap(para);
    BuildWaterBottom();
}

void CKvDbDepthContour::DrawLineAnnotate(PolyLine_t* line, std::string& label)
{
    CKvDataPara* para = GetDataPara();
    const bool plotText = ReadBool(para, PostKey(para, KVS_WD_PLOT_TEXT), false);
    if (!line || line->count < 2)
        return;
    m_vecDrawPoints.clear();
    for (PolyLinePoint_t* p = line->head; p; p = p->next) {
        double x = 0.0, y = 0.0;
        ConvertLLDrv(para, p->y, p->x, &x, &y, PrimeProjection(para));
        p->x = x;
        p->y = y;
        m_vecDrawPoints.emplace_back(x, y, 0.0, true);
    }
    if (!plotText) {
        DrawLine(line, label);
        return;
    }

    const bool multiple = ReadBool(para, PostKey(para, KVS_WD_PLOT_MULT_TEXT), false);
    const double spacing = ConvertToXY(para, ReadDouble(para, PostKey(para, KVS_WD_DIST_BETWEEN_TEXT), 0.0));
    const double textHeight = ReadDouble(para, PostKey(para, KVS_WD_TEXT_HEIGHT), 0.0);
    const int textColour = ReadInt(para, PostKey(para, KVS_WD_TEXT_COLOR), 0);
    const int textWeight = ReadInt(para, PostKey(para, KVS_WD_TEXT_WEIGHT), 0);
    const std::vector<std::string> ranges = ReadList(para, PostKey(para, KVS_WD_RANGE_LIST));
    const double depth = std::atof(label.c_str());
    for (size_t k = 0; k < ranges.size(); ++k) {
        const double low = ReadDouble(para, PostKey(para, ranges[k] + "\\" + KVS_WD_RANGE_MIN), 0.0);
        const double high = ReadDouble(para, PostKey(para, ranges[k] + "\\" + KVS_WD_RANGE_MAX), 0.0);
        if (low <= depth && depth <= high) {
            m_work.range = static_cast<int>(k);
            break;
        }
    }
    double annotateInterval = 0.0, contourInterval = 0.0;
    if (m_work.range >= 0 && static_cast<size_t>(m_work.range) < ranges.size()) {
        const std::string& range = ranges[m_work.range];
        annotateInterval = ReadDouble(para, PostKey(para, range + "\\" + KVS_WD_ANNOTATE_INTERVAL), 0.0);
        contourInterval = ReadDouble(para, PostKey(para, range + "\\" + KVS_WD_CONTOUR_INTERVAL), 0.0);
    }
    const long long a = TruncToInt(annotateInterval);
    const long long c = TruncToInt(contourInterval);
    if (a == 0 || c == 0) {
        ReportError(kModByZero);
        return;
    }
    const long long n = std::atoll(label.c_str());
    const long long r = n % c;
    const long long d = r == 0 ? n : n < c ? c : n + (c - r);
    if (d % a != 0) {
        DrawLine(line, label);
        return;
    }
    label = std::to_string(d);

    const std::vector<CKvDispPoint>& v = m_vecDrawPoints;
    const int count = static_cast<int>(v.size());
    if (!multiple) {
        for (int k = 0; k + 1 < count; ++k) {
            auto* text = new CKvDispText;
            text->SetLabel(label);
            text->SetVertHeight(static_cast<float>(ConvertToXY(para, textHeight)));
            text->SetColor(textColour, 0);
            text->SetLineWidth(static_cast<unsigned char>(textWeight), 0);
            text->SetID(V_GetItemId());
            text->SetPoint(v[k]);
            const double angle = k < count - 2 || k == 0 ? CKvUtilGeo::FindAngle(v[k], v[k + 1])
                                                         : CKvUtilGeo::FindAngle(v[k - 1], v[k]);
            text->SetDegree(Upright(angle));
            if (AddDispItem(para, text, C_CULT_WD_TEXT, true))
                break;
        }
        DrawLine(line, label);
        return;
    }

    // Repeated labels, every `spacing` along the line.
    const double z = 30.0 - static_cast<double>(d);
    auto at = [&](const CKvDispPoint& p) { return CKvDispPoint(p.GetX(), p.GetY(), z, true); };
    // The point after o, or one beyond the last point along the last segment.
    auto after = [&](int o) {
        if (o + 1 < count)
            return v[o + 1];
        return CKvDispPoint(2 * v[o].GetX() - v[o - 1].GetX(), 2 * v[o].GetY() - v[o - 1].GetY(), 0.0, true);
    };
    AnnotateText(label, at(v[0]), v[1]);
    CKvDispPoint q = v[0];
    int o = 1;
    for (int step = 0; step < count - 1 && o < count - 1; ++step) {
        double dist = CKvUtilGeo::GetDistance(q, v[o]);
        double e = std::fabs(std::trunc(dist - spacing));
        if (e == 0.0) {
            AnnotateText(label, at(v[o]), after(o));
            q = v[o];
            continue;
        }
        CKvDispPoint segmentStart = q;
        while (spacing > dist && o < count - 1) {
            segmentStart = v[o];
            ++o;
            dist += CKvUtilGeo::GetDistance(v[o - 1], v[o]);
        }
        e = std::fabs(std::trunc(dist - spacing));
        if (e == 0.0) {
            AnnotateText(label, at(v[o]), after(o));
            q = v[o];
        } else if (spacing < dist) {
            const double alpha = CKvUtilGeo::FindAngle(segmentStart, v[o]) * kDegToRad;
            const CKvDispPoint p(v[o].GetX() - std::cos(alpha) * e, v[o].GetY() - std::sin(alpha) * e, z, true);
            AnnotateText(label, p, v[o]);
            q = p;
        }
    }
    DrawLine(line, label);
}

bool CKvDbDepthContour::AnnotateText(const std::string& label, CKvDispPoint at, CKvDispPoint toward)
{
    CKvDataPara* para = GetDataPara();
    const int weight = ReadInt(para, PostKey(para, KVS_WD_TEXT_WEIGHT), 0);
    const int colour = ReadInt(para, PostKey(para, KVS_WD_TEXT_COLOR), 0);
    const double height = ReadDouble(para, PostKey(para, KVS_WD_TEXT_HEIGHT), 0.0);
    const std::string suffix =
        ReadString(para, PostKey(para, m_bFeet ? KVS_WD_FEET_SUFFIX : KVS_WD_METER_SUFFIX), "");
    auto* text = new CKvDispText;
    text->SetLabel(label + " " + suffix);
    text->SetVertHeight(static_cast<float>(ConvertToXY(para, height)));
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    text->SetID(V_GetItemId());
    const double angle = Upright(CKvUtilGeo::FindAngle(at, toward));
    // Moved off the line on the upper side of the text.
    const double gap = ConvertToXY(para, 0.05);
    CKvDispPoint anchor(at.GetX(), at.GetY() + gap, at.GetZ(), true);
    CKvUtilGeo::RotatePoint(anchor, at, angle);
    anchor.SetZ(at.GetZ());
    text->SetPoint(anchor);
    text->SetDegree(angle);
    text->SetVertJustify('a');
    text->SetHorzJustify('c');
    return AddDispItem(para, text, C_CULT_WD_TEXT, true);
}

void CKvDbDepthContour::DrawLine(PolyLine_t* line, const std::string& label)
{
    CKvDataPara* para = GetDataPara();
    if (!line || line->count < 2)
        return;
    const int colour = ReadInt(para, PostKey(para, KVS_WD_LINECOLOR), 0);
    const int type = ReadInt(para, PostKey(para, KVS_WD_LINETYPE), 0);
    const int width = ReadInt(para, PostKey(para, KVS_WD_LINEWIDTH), 0);
    const bool heavy = ReadBool(para, PostKey(para, KVS_WD_PLOT_HEAVYLINES), false);
    const int heavyWidth = ReadInt(para, PostKey(para, KVS_WD_HEAVY_LINEWIDTH), 0);
    double heavyInterval = 0.0;
    const std::vector<std::string> ranges = ReadList(para, PostKey(para, KVS_WD_RANGE_LIST));
    if (m_work.range >= 0 && static_cast<size_t>(m_work.range) < ranges.size())
        heavyInterval = ReadDouble(para, PostKey(para, ranges[m_work.range] + "\\" + KVS_WD_HEAVY_LINE_INTERVAL), 0.0);

    const double depth = std::atof(label.c_str());
    m_vecDrawPoints.clear();
    std::vector<CKvDispPoint> points;
    for (const PolyLinePoint_t* p = line->head; p; p = p->next) {
        m_vecDrawPoints.emplace_back(p->x, p->y, 0.0, true);
        points.emplace_back(p->x, p->y, -depth, true);
    }
    m_work.level = depth;
    int lineWidth = width;
    if (heavy) {
        const long long interval = TruncToInt(heavyInterval);
        if (interval == 0) {
            ReportError(kModByZero);
            return;
        }
        if (TruncToInt(depth) % interval == 0)
            lineWidth = heavyWidth;
    }
    auto* polyline = new CKvDispPolyLine(points);
    polyline->SetColor(colour, 0);
    polyline->SetLineType(type, 0);
    polyline->SetID(V_GetItemId());
    polyline->SetLineWidth(static_cast<unsigned char>(lineWidth), 0);
    AddDispItem(para, polyline, C_CULT_WD_LINE, true);
}

void CKvDbDepthContour::BuildWaterBottom()
{
    CKvDataPara* para = GetDataPara();
    const int nx = GetXDim(), ny = GetYDim();
    const double* depths = GetDepths();
    const double* lats = GetLats();
    const double* lons = GetLons();
    if (!depths || !lats || !lons || nx < 2 || ny < 2)
        return;
    const int colour = ReadInt(para, PostKey(para, KVS_WD_POLYGONCOLOR), 0);
    const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny);
    const double low = *std::min_element(depths, depths + cells);
    const double high = *std::max_element(depths, depths + cells);
    const int prime = PrimeProjection(para);
    auto vertex = [&](int i, int j) {
        const int k = j * nx + i;
        double x = 0.0, y = 0.0;
        ConvertLLDrv(para, lats[k], lons[k], &x, &y, prime);
        return CKvDispPoint(x, y, -static_cast<float>(depths[k]), true);
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i) {
                const CKvDispPoint p0 = vertex(i, j);
                const std::vector<CKvDispPoint> triangle =
                    pass == 0 ? std::vector<CKvDispPoint>{p0, vertex(i, j + 1), vertex(i + 1, j + 1), p0}
                              : std::vector<CKvDispPoint>{p0, vertex(i + 1, j + 1), vertex(i + 1, j), p0};
                auto* polygon = new CKvDispPolygon;
                polygon->SetSpecialPolygonFlag(true);
                polygon->SetMinDepth(low);
                polygon->SetMaxDepth(high);
                polygon->SetColor(colour, 0);
                polygon->SetFill(true);
                polygon->SetVertices(triangle);
                polygon->SetFillStyle(FILL_STYLE_BLENDED);
                AddDispItem(para, polygon, C_CULT_WD_POLYGON, true);
            }
}
