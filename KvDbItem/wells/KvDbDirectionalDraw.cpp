// CKvDbDirectionalItem: what a directional survey adds to the well layer:
// the surveyed path (culture 240 + 100 x index) with station circles and
// depth labels every depth interval (231 + 100 x index), or for a well
// without survey the straight line from the surface to the bottom hole
// (241), and two hidden marker texts.
//
// Distances of the rules (minimum offset, 400 and 800 feet, distance from
// the locations) are in feet whatever the map's units; the ends of a line
// that stop short of a location stop 400 feet short of it in either kind of
// map.
#include "KvDbDirectionalItem.h"

#include "KvDbWellItem.h"
#include "KvDispCircle.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr double kFeetPerMetre = 3.28083333;
constexpr double kToDegrees = 57.295791;
constexpr double kToRadians = 0.017453289020828773;
constexpr double kCentreDistance = 400.0; // feet

// The settings of the drawing, with the layer's defaults for missing keys
// (the switches of the path itself read false).
struct DirSettings
{
    explicit DirSettings(const CKvDataPara* para)
    {
        using namespace kvitem;
        showDir = ReadBool(para, PostKey(para, KVS_DIR_SHOW_DIR), false);
        showStraight = ReadBool(para, PostKey(para, KVS_DIR_SHOW_STRAIGHT), false);
        minOffset = ReadInt(para, PostKey(para, KVS_DIR_MIN_OFFSET), 0);
        plotText = ReadBool(para, PostKey(para, KVS_DIR_PLOT_TEXT), true);
        surfaceCentre = ReadBool(para, PostKey(para, KVS_DIR_SURFACE_CENTER), true);
        bottomCentre = ReadBool(para, PostKey(para, KVS_DIR_BOTTOM_CENTER), true);
        lineWidth = ReadInt(para, PostKey(para, KVS_DIR_LINE_WIDTH), 0);
        lineType = ReadInt(para, PostKey(para, KVS_DIR_LINE_TYPE), 0);
        clip = ReadBool(para, PostKey(para, KVS_ADV_CLIP_WELLS), true);
        inactiveColour = ReadBool(para, PostKey(para, KVS_POST_INACTIVEWELL_DIFF_COLOR), false);
        textHeight = std::atof(ReadString(para, PostKey(para, KVS_DIR_TEXT_HEIGHT), "0.05").c_str());
        depthType = ReadInt(para, PostKey(para, KVS_DIR_DEPTH_TYPE), 0);
        interval = ReadInt(para, PostKey(para, KVS_DIR_DEPTH_INTERVAL), 1000);
        distFromLoc = ReadInt(para, PostKey(para, KVS_DIR_DIST_FROM_LOC), 500);
        plotNeg = ReadBool(para, PostKey(para, KVS_DIR_PLOT_NEG), false);
        subLayer = PostKey(para, KVS_MUL_WELLDIR);
    }

    DirSettings() = default;

    bool showDir = false, showStraight = false, plotText = true, surfaceCentre = true, bottomCentre = true,
         clip = true, inactiveColour = false, plotNeg = false;
    int minOffset = 0, lineWidth = 0, lineType = 0, depthType = 0, interval = 1000, distFromLoc = 500;
    double textHeight = 0.05; // paper inches
    std::string subLayer;
};

// The settings of the para, read once for the paras of the same stamp.
const DirSettings& Settings(const CKvDataPara* para)
{
    thread_local kvitem::KeptLook<DirSettings> kept;
    return kept.Get(para, [para] { return DirSettings(para); });
}

// Thousands of depth units with one decimal, trailing zeros and point cut.
std::string DepthLabel(double depth)
{
    std::string text = kvitem::Format("%.1f", depth * 0.001);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

double SlopeAngle(double dx, double dy)
{
    const double ratio = dy != 0.0 ? dx / dy : (dx > 0.0 ? INFINITY : -INFINITY);
    return std::atan(ratio) * kToDegrees;
}

} // namespace

void CKvDbDirectionalItem::V_AddToMap(CKvDataPara* para)
{
    SetDataPara(para);
    if (!para)
        return;
    const DirSettings s = Settings(para);
    if (!s.showDir && !s.showStraight) {
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }
    const double d = DistanceBetweenSurfBott(GetSurfacePointXY(), GetBottomPointXY());
    if (d >= s.minOffset || IsDirOffsetLargeThanThreshold(para, s.minOffset)) {
        const int projection = para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
        const std::vector<CKvDispPoint> path = GetActualXYPoints(projection);
        AddDirLine(path, para);
        if (s.plotText && GetIndex() != -1)
            AddTextAndSymbols(path);
    } else {
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
    }
}

bool CKvDbDirectionalItem::IsDirOffsetLargeThanThreshold(CKvDataPara* para, int threshold)
{
    const double limit = IsMetricMap() ? threshold / kFeetPerMetre : threshold;
    const int projection = para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
    for (const CKvDispPoint& p : GetOffsetXYPoints(projection))
        if (std::hypot(p.GetX(), p.GetY()) >= limit)
            return true;
    return false;
}

CKvDispPoint CKvDbDirectionalItem::Get400ftOffsetPt(const CKvDispPoint& from, const CKvDispPoint& towards)
{
    const double dx = std::fabs(towards.GetX() - from.GetX());
    const double dy = std::fabs(towards.GetY() - from.GetY());
    if (dx == 0.0 && dy == 0.0)
        return CKvDispPoint(from.GetX(), from.GetY(), from.GetZ(), true);
    const double distance = IsMetricMap() ? kCentreDistance / kFeetPerMetre : kCentreDistance;
    const double a = std::atan(dy != 0.0 ? dx / dy : INFINITY) * kToDegrees * kToRadians;
    const double sx = towards.GetX() >= from.GetX() ? 1.0 : -1.0;
    const double sy = towards.GetY() >= from.GetY() ? 1.0 : -1.0;
    return CKvDispPoint(from.GetX() + sx * distance * std::sin(a), from.GetY() + sy * distance * std::cos(a),
                        from.GetZ(), true);
}

void CKvDbDirectionalItem::AddDirLine(std::vector<CKvDispPoint> path, CKvDataPara* para)
{
    const DirSettings s = Settings(para);
    const std::vector<double>& tvd = *GetVecTVD();
    auto depthAt = [&](size_t i) { return i < tvd.size() ? -tvd[i] : 0.0; };
    const bool inactive = s.inactiveColour && CKvDbWellItem::S_IsInactiveWell(GetWellType());

    if (GetIndex() == -1) {
        if (!s.showStraight) {
            para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
            return;
        }
        const CKvDispPoint surface = GetSurfacePointXY(), bottom = GetBottomPointXY();
        const double d = DistanceBetweenSurfBott(surface, bottom);
        const bool visible = s.surfaceCentre && s.bottomCentre   ? true
                             : s.surfaceCentre || s.bottomCentre ? d > 400.0
                                                                  : d > 800.0;
        CKvDispPoint start = s.surfaceCentre ? surface : Get400ftOffsetPt(surface, bottom);
        CKvDispPoint end = s.bottomCentre ? bottom : Get400ftOffsetPt(bottom, surface);
        start.SetZ(depthAt(0));
        end.SetZ(depthAt(1));
        auto* line = new CKvDispPolyLine(std::vector<CKvDispPoint>{start, end});
        line->SetColor(m_snWellColor, 0);
        line->SetLineWidth(static_cast<unsigned char>(s.lineWidth), 0);
        line->SetID(V_GetItemId());
        line->SetLineType(s.lineType, 0);
        line->SetVisibility(visible);
        if (inactive)
            line->SetInActive(true);
        AddDispItem(para, line, C_CULT_WELL_DIR_DEFLINE, s.clip);
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }

    for (size_t i = 0; i < path.size(); ++i)
        path[i].SetZ(depthAt(i));
    std::vector<CKvDispPoint> trimmed = path;
    SurfBottOffset(trimmed);
    if (trimmed.empty()) {
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }
    CKvSettings* settings = para->GetSettings();
    auto* line = new CKvDispPolyLine(trimmed);
    line->SetColor(GetNthColor(settings, s.subLayer), 0);
    line->SetLineWidth(static_cast<unsigned char>(GetNthLineWidth(settings, s.subLayer)), 0);
    line->SetLineType(GetNthLineType(settings, s.subLayer), 0);
    line->SetID(V_GetItemId());
    line->SetVisibility(s.showDir);
    if (inactive)
        line->SetColor(GetNthInactiveColor(settings, s.subLayer), 0);
    const KVCulture culture = static_cast<KVCulture>(C_CULT_WELL_DIR_LINE + 100 * GetIndex());
    if (!AddDispItem(para, line, culture, s.clip))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbDirectionalItem::SurfBottOffset(std::vector<CKvDispPoint>& path)
{
    const DirSettings s = Settings(GetDataPara());
    if (!s.surfaceCentre) {
        size_t first = 0;
        while (first < path.size() && DistanceBetweenSurfBott(GetSurfacePointXY(), path[first]) <= kCentreDistance)
            ++first;
        path.erase(path.begin(), path.begin() + static_cast<long>(first));
    }
    if (!s.bottomCentre && !path.empty()) {
        size_t k = path.size() - 1;
        while (k > 0 && DistanceBetweenSurfBott(GetBottomPointXY(), path[k]) <= kCentreDistance)
            --k;
        path.erase(path.begin() + static_cast<long>(k), path.end());
    }
}

int CKvDbDirectionalItem::FindNumberOfStations(double from, double to, int interval)
{
    if (interval <= 0 || interval > to)
        return 0;
    const double first = std::max(1.0, std::floor(from / interval) + 1.0);
    const double last = std::floor(to / interval);
    return last >= first ? static_cast<int>(last - first + 1.0) : 0;
}

CKvDispPoint* CKvDbDirectionalItem::GetStationPoint(double from, double to, int interval, int segment, int n,
                                                    double& depth, const std::vector<CKvDispPoint>& path)
{
    const double first = std::max(1.0, std::floor(from / interval) + 1.0);
    depth = (first + n - 1) * interval;
    const CKvDispPoint& a = path[segment - 1];
    const CKvDispPoint& b = path[segment];
    const std::vector<double>& tvd = *GetVecTVD();
    const double t = to != from ? (depth - from) / (to - from) : 0.0;
    const double tvdA = static_cast<size_t>(segment - 1) < tvd.size() ? tvd[segment - 1] : 0.0;
    const double tvdB = static_cast<size_t>(segment) < tvd.size() ? tvd[segment] : tvdA;
    const double z = to != from ? tvdA + (tvdB - tvdA) * t : tvdA;
    const double dx = b.GetX() - a.GetX(), dy = a.GetY() - b.GetY();
    if (dx == 0.0 && dy == 0.0)
        return new CKvDispPoint(b.GetX(), b.GetY(), z, true);
    const double r = SlopeAngle(dx, dy) * kToRadians;
    const double length = std::hypot(dx, dy) * t;
    if (a.GetY() < b.GetY())
        return new CKvDispPoint(a.GetX() - length * std::sin(r), a.GetY() + length * std::cos(r), z, true);
    return new CKvDispPoint(a.GetX() + length * std::sin(r), a.GetY() - length * std::cos(r), z, true);
}

CKvDispPoint* CKvDbDirectionalItem::GetDepthTextLocOffset(const std::vector<CKvDispPoint>& path)
{
    const DirSettings s = Settings(GetDataPara());
    const double h = ConvertToXY(GetDataPara(), s.textHeight);
    double theta = 0.0;
    if (!path.empty()) {
        const double dx = path.back().GetX() - path.front().GetX();
        const double dy = path.back().GetY() - path.front().GetY();
        if (dx != 0.0 || dy != 0.0) {
            theta = std::atan(dx != 0.0 ? dy / dx : (dy > 0.0 ? INFINITY : -INFINITY)) * kToDegrees;
            if (dx < 0.0)
                theta += 180.0;
            else if (dy < 0.0)
                theta += 360.0;
        }
    }
    CKvDispPoint offset(0.0, h, 0.0, true);
    CKvUtilGeo::RotatePoint(offset, CKvDispPoint(0.0, 0.0, 0.0, true), theta);
    return new CKvDispPoint(offset);
}

void CKvDbDirectionalItem::AddTextAndSymbols(std::vector<CKvDispPoint> path)
{
    CKvDataPara* para = GetDataPara();
    const DirSettings s = Settings(para);
    // A depth interval of 0 or less marks no stations.
    if (!s.showDir || s.interval <= 0)
        return;
    CKvSettings* settings = para->GetSettings();
    const std::vector<double>& list = DepthList(s.depthType == 0 || s.depthType == 1 ? s.depthType : DEPTH_MD);
    const std::unique_ptr<CKvDispPoint> offset(GetDepthTextLocOffset(path));
    const bool inactive = s.inactiveColour && CKvDbWellItem::S_IsInactiveWell(GetWellType());
    const int colour = inactive ? GetNthInactiveColor(settings, s.subLayer) : GetNthColor(settings, s.subLayer);
    const int width = GetNthLineWidth(settings, s.subLayer);
    const double height = ConvertToXY(para, s.textHeight);
    const KVCulture culture = static_cast<KVCulture>(C_CULT_WELL_DIR_LINETEXT + 100 * GetIndex());

    for (size_t i = 1; i < list.size() && i < path.size(); ++i) {
        const int n = FindNumberOfStations(list[i - 1], list[i], s.interval);
        for (int j = 1; j <= n; ++j) {
            double depth = 0.0;
            const std::unique_ptr<CKvDispPoint> p(
                GetStationPoint(list[i - 1], list[i], s.interval, static_cast<int>(i), j, depth, path));
            if (DistanceBetweenSurfBott(GetSurfacePointXY(), *p) < s.distFromLoc ||
                DistanceBetweenSurfBott(GetBottomPointXY(), *p) < s.distFromLoc)
                continue;
            auto* circle = new CKvDispCircle(CKvDispPoint(p->GetX(), p->GetY(), 0.0, true), 10.0);
            circle->SetColor(colour, 0);
            circle->SetLineWidth(static_cast<unsigned char>(width), 0);
            circle->SetID(V_GetItemId());
            circle->SetFill(true);
            circle->SetFillStyle(FILL_STYLE_OPAQUE);
            circle->SetRadius(height * 0.25);
            circle->SetCenter(CKvDispPoint(p->GetX(), p->GetY(), -p->GetZ(), true));
            AddDispItem(para, circle, culture, s.clip);

            if (s.depthType == DEPTH_SUBSEA && s.plotNeg)
                depth = -depth;
            auto* label = new CKvDispText;
            label->SetID(V_GetItemId());
            label->SetHorzJustify('c');
            label->SetVertJustify('o');
            label->SetLabel(DepthLabel(depth));
            label->SetDegree(0.0);
            label->SetColor(colour, 0);
            label->SetLineWidth(static_cast<unsigned char>(width), 0);
            label->SetPoint(CKvDispPoint(p->GetX() + offset->GetX(), p->GetY() + offset->GetY(), -p->GetZ(), true));
            label->SetVertHeight(static_cast<float>(height));
            AddDispItem(para, label, culture, s.clip);
        }
    }
}

void CKvDbDirectionalItem::V_AddAlpha(CKvDataPara* para)
{
    if (!para || para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    for (int culture : {-60, -1000 - GetIndex()}) {
        auto* text = new CKvDispText;
        text->SetLabel("");
        text->SetVisibility(false);
        AddDispItem(para, text, static_cast<KVCulture>(culture), false);
    }
    GetNthDataset(para->GetSettings(), kvitem::PostKey(para, KVS_MUL_WELLDIR), DSI_WDIR_HDR, GetIndex());
    if (FILE* posted = para->GetFilePostedDirItems())
        CKvMisc::FileDataOut(GetAPINum(), posted, nullptr);
}
