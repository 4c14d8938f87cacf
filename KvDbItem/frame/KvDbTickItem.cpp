// CKvDbTickItem: construction, the record, the settings of a build (the
// defaults by scale or the user's values), the drivers of the two roads,
// the export lists and the pieces the builders share.
#include "KvDbTickItem.h"

#include "KvDbFrame_p.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

#include <cmath>

using kvframe::Group;

namespace {

const char* const kTag = "TICKMARK";
// Every tick setting lives under the first post, whatever post is built.
const char* const kPrefix = "Post#1";

[[maybe_unused]] const bool g_registered = CKvDataItem::S_RegisterItemKind(
    L_TICK_MARKS, [] { return static_cast<CKvDataItem*>(new CKvDbTickItem); },
    [] { return static_cast<CKvDataItem*>(new CKvDb3DTickItem); });

std::string Key(const std::string& word)
{
    return std::string(kPrefix) + "\\" + word;
}

} // namespace

CKvDbTickItem::CKvDbTickItem()
{
    SetLayerID(L_TICK_MARKS);
}

CKvDbTickItem::~CKvDbTickItem() = default;

// --- Record ----------------------------------------------------------------

bool CKvDbTickItem::V_Sleep(CKvSettings*, std::string)
{
    DataOut(std::string(kTag));
    DataOut(m_dMaxZTick);
    return true;
}

bool CKvDbTickItem::V_Wake(CKvSettings*, std::string)
{
    const long before = DataTell();
    std::string tag;
    DataIn(tag);
    if (tag.empty()) {
        DataSeek(before); // back over the length word that ends the list
        return false;
    }
    // The tag is checked: a record of another kind would be read as garbage.
    if (tag != kTag) {
        CKvLog::Output("The item data file holds no tick-mark record where one was expected (tag \"" + tag +
                           "\"); the tick marks are not read.",
                       KVLOG_SYSTEM, false);
        DataSeek(before);
        MarkRecordDamaged();
        return false;
    }
    SetItemID(tag);
    DataIn(m_dMaxZTick);
    return true;
}

// --- Settings --------------------------------------------------------------

CKvMapBounds* CKvDbTickItem::Bounds() const
{
    return GetDataPara() ? GetDataPara()->GetMapBounds() : nullptr;
}

std::vector<std::pair<const std::string*, bool*>> CKvDbTickItem::SwitchFields()
{
    return {{&KVS_XY_EDGE_TICKS, &m_bXYEdgeTicks},     {&KVS_XY_ANNOTATE_X, &m_bXYAnnotateX},
            {&KVS_XY_ANNOTATE_Y, &m_bXYAnnotateY},     {&KVS_XY_CENTER_TICKS, &m_bXYCenterTicks},
            {&KVS_LL_EDGE_TICKS, &m_bLLEdgeTicks},     {&KVS_LL_ANNOTATE_LAT, &m_bLLAnnotateLat},
            {&KVS_LL_ANNOTATE_LON, &m_bLLAnnotateLon}, {&KVS_LL_CENTER_TICKS, &m_bLLCenterTicks}};
}

std::vector<std::pair<const std::string*, std::string*>> CKvDbTickItem::StringFields()
{
    return {{&KVS_XY_ANNOTATE_X_DIRECTION, &m_strXYAnnotateXDirection},
            {&KVS_XY_ANNOTATE_X_LOCATION, &m_strXYAnnotateXLocation},
            {&KVS_XY_ANNOTATE_Y_DIRECTION, &m_strXYAnnotateYDirection},
            {&KVS_XY_ANNOTATE_Y_LOCATION, &m_strXYAnnotateYLocation},
            {&KVS_LL_ANNOTATE_LAT_DIRECTION, &m_strLLAnnotateLatDirection},
            {&KVS_LL_ANNOTATE_LAT_LOCATION, &m_strLLAnnotateLatLocation},
            {&KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON, &m_strLLAnnotateLatCornerDirection},
            {&KVS_LL_ANNOTATE_LAT_CORNER, &m_strLLAnnotateLatCorner},
            {&KVS_LL_ANNOTATE_LON_DIRECTION, &m_strLLAnnotateLonDirection},
            {&KVS_LL_ANNOTATE_LON_LOCATION, &m_strLLAnnotateLonLocation},
            {&KVS_LL_ANNOTATE_LON_CORNER_DIRECTION, &m_strLLAnnotateLonCornerDirection},
            {&KVS_LL_ANNOTATE_LON_CORNER, &m_strLLAnnotateLonCorner}};
}

std::vector<std::pair<const std::string*, int*>> CKvDbTickItem::ColourFields()
{
    return {{&KVS_XY_EDGE_TICK_COLOR, &m_nXYEdgeTickColor},
            {&KVS_XY_CENTER_TICK_COLOR, &m_nXYCenterTickColor},
            {&KVS_XY_ANNOTATE_X_COLOR, &m_nXYAnnotateXColor},
            {&KVS_XY_ANNOTATE_Y_COLOR, &m_nXYAnnotateYColor},
            {&KVS_LL_EDGE_TICK_COLOR, &m_nLLEdgeTickColor},
            {&KVS_LL_CENTER_TICK_COLOR, &m_nLLCenterTickColor},
            {&KVS_LL_ANNOTATE_LAT_COLOR, &m_nLLAnnotateLatColor},
            {&KVS_LL_ANNOTATE_LON_COLOR, &m_nLLAnnotateLonColor},
            {&KVS_LL_ANNOTATE_LAT_CORNER_COLOR, &m_nLLAnnotateLatCornerColor},
            {&KVS_LL_ANNOTATE_LON_CORNER_COLOR, &m_nLLAnnotateLonCornerColor}};
}

void CKvDbTickItem::ReadFields()
{
    CKvSettings* settings = GetDataPara()->GetSettings();
    if (!settings)
        return;
    for (const auto& [key, field] : SwitchFields())
        settings->GetBoolean(Key(*key), *field);
    for (const auto& [key, field] : StringFields())
        settings->GetString(Key(*key), *field);
    for (const auto& [key, field] : ColourFields())
        settings->GetInteger(Key(*key), *field);
}

void CKvDbTickItem::ReadTextValues()
{
    CKvSettings* settings = GetDataPara()->GetSettings();
    if (!settings)
        return;
    settings->GetDouble(Key(KVS_XY_TEXT_SIZE), m_dXYTextSize);
    settings->GetInteger(Key(KVS_XY_TEXT_WEIGHT), m_nXYTextWeight);
    settings->GetDouble(Key(KVS_XY_TEXT_OFFSET), m_dXYTextOffset);
    settings->GetDouble(Key(KVS_LL_TEXT_SIZE), m_dLLTextSize);
    settings->GetInteger(Key(KVS_LL_TEXT_WEIGHT), m_nLLTextWeight);
    settings->GetDouble(Key(KVS_LL_TEXT_OFFSET), m_dLLTextOffset);
}

void CKvDbTickItem::WriteBack()
{
    CKvSettings* settings = GetDataPara()->GetSettings();
    if (!settings)
        return;
    for (const auto& [key, field] : SwitchFields())
        settings->SetBoolean(Key(*key), *field);
    settings->SetBoolean(Key(KVS_LL_ANNOTATE_LAT_CORNER_ON), m_bLLAnnotateLatCornerOn);
    settings->SetBoolean(Key(KVS_LL_ANNOTATE_LON_CORNER_ON), m_bLLAnnotateLonCornerOn);
    for (const auto& [key, field] : ColourFields())
        settings->SetInteger(Key(*key), *field);
    for (const auto& [key, field] : StringFields())
        settings->SetString(Key(*key), *field);
}

void CKvDbTickItem::ReadSteps()
{
    CKvSettings* settings = GetDataPara()->GetSettings();
    if (!settings)
        return;
    settings->GetInteger(Key(KVS_XY_X_TICK_INCREMENT), m_nXYXIncrement);
    settings->GetInteger(Key(KVS_XY_Y_TICK_INCREMENT), m_nXYYIncrement);
    const std::string lat = Key(KVS_LL_LAT_TICK_INCREMENT) + "\\";
    settings->GetInteger(lat + KVS_DEGREES, m_nLatIncrementDeg);
    settings->GetInteger(lat + KVS_MINUTES, m_nLatIncrementMin);
    settings->GetDouble(lat + KVS_SECONDS, m_dLatIncrementSec);
    CKvUtilLLdrv::GetDegDeg(m_dLatIncrement, m_nLatIncrementDeg, m_nLatIncrementMin, m_dLatIncrementSec);
    const std::string lon = Key(KVS_LL_LON_TICK_INCREMENT) + "\\";
    settings->GetInteger(lon + KVS_DEGREES, m_nLonIncrementDeg);
    settings->GetInteger(lon + KVS_MINUTES, m_nLonIncrementMin);
    settings->GetDouble(lon + KVS_SECONDS, m_dLonIncrementSec);
    CKvUtilLLdrv::GetDegDeg(m_dLonIncrement, m_nLonIncrementDeg, m_nLonIncrementMin, m_dLonIncrementSec);
    settings->GetDouble(Key(KVS_XY_TICK_SIZE), m_dXYTickSize);
    settings->GetDouble(Key(KVS_LL_TICK_SIZE), m_dLLTickSize);
}

void CKvDbTickItem::ReadValues()
{
    CKvSettings* settings = GetDataPara()->GetSettings();
    if (!settings)
        return;
    for (const auto& [key, field] : SwitchFields())
        settings->GetBoolean(Key(*key), *field);
    settings->GetBoolean(Key(KVS_LL_ANNOTATE_LAT_CORNER_ON), m_bLLAnnotateLatCornerOn);
    settings->GetBoolean(Key(KVS_LL_ANNOTATE_LON_CORNER_ON), m_bLLAnnotateLonCornerOn);
    ReadSteps();
    for (const auto& [key, field] : StringFields())
        settings->GetString(Key(*key), *field);
    for (const auto& [key, field] : ColourFields())
        settings->GetInteger(Key(*key), *field);
    ReadTextValues();
}

void CKvDbTickItem::SetVars(bool useDefaults, bool llBounded)
{
    CKvMapBounds* bounds = Bounds();
    if (!useDefaults) {
        ReadValues();
        return;
    }
    SetIncrements(bounds->GetFeet(), bounds->GetScale());
    // Corner labels on a lat/long-bounded map only.
    m_bLLAnnotateLatCornerOn = llBounded;
    m_bLLAnnotateLonCornerOn = llBounded;
    ReadFields();
    if (llBounded) {
        // No grid marks on a map of zone code 99.
        const bool grid = bounds->GetProjZoneCode() != 99;
        m_bXYEdgeTicks = m_bXYAnnotateX = m_bXYAnnotateY = m_bXYCenterTicks = grid;
    }
    WriteBack();
    ReadTextValues();
}

void CKvDbTickItem::ReportBadSteps()
{
    if (!XYStepsValid())
        CKvLog::Output("Tick marks: the X/Y increments " + std::to_string(m_nXYXIncrement) + " and " +
                           std::to_string(m_nXYYIncrement) + " must be positive; no X/Y ticks are drawn.",
                       KVLOG_SYSTEM, false);
    if (!LLStepsValid())
        CKvLog::Output("Tick marks: the latitude and longitude increments must be positive; no latitude/longitude "
                       "ticks are drawn.",
                       KVLOG_SYSTEM, false);
}

// --- Drivers ---------------------------------------------------------------

bool CKvDbTickItem::PrepareSettings()
{
    CKvMapBounds* bounds = Bounds();
    if (!bounds)
        return false;
    const bool useDefaults = kvitem::ReadBool(GetDataPara(), Key(KVS_USE_DEFAULTS), true);
    m_dMapCenterAngle = bounds->GetMapCenterAngle();
    SetVars(useDefaults, !bounds->GetXYBounded());
    ReportBadSteps();
    return true;
}

void CKvDbTickItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    SetDataPara(para);
    if (!PrepareSettings())
        return;
    const bool llBounded = !Bounds()->GetXYBounded();
    // Grid ticks, grid crosses, latitude/longitude ticks with the corner
    // labels, latitude/longitude crosses, each under its switch; the box.
    if (m_bXYEdgeTicks)
        for (Edge edge : {TOP, LEFT, BOTTOM, RIGHT})
            llBounded ? BuildLLEdgeX(edge) : BuildXYEdgeX(edge);
    if (m_bXYCenterTicks)
        BuildGridCrosses(llBounded);
    if (m_bLLEdgeTicks) {
        for (Edge edge : {TOP, LEFT, BOTTOM, RIGHT})
            llBounded ? BuildLLEdgeL(edge) : BuildXYEdgeL(edge);
        if (m_bLLAnnotateLatCornerOn)
            BuildCorners(Corners(true, llBounded), true, llBounded);
        if (m_bLLAnnotateLonCornerOn)
            BuildCorners(Corners(false, llBounded), false, llBounded);
    }
    if (m_bLLCenterTicks)
        BuildAngleCrosses(llBounded);
    // The box of a 3-D project replaces only that of a grid-bounded map.
    if (llBounded)
        BuildLLBoundsBox();
    else
        V_BuildXYBoundsBox();
}

void CKvDbTickItem::PopulateTicks()
{
    if (!PrepareSettings())
        return;
    if (!Bounds()->GetXYBounded()) {
        PopulateLLMapTicks();
        return;
    }
    if (m_bXYEdgeTicks) {
        PopulateLeftRightXYEdgeX();
        PopulateTopBottomXYEdgeX();
    }
    if (m_bXYCenterTicks)
        PopulateGridCrosses(false);
    if (m_bLLEdgeTicks)
        for (Edge edge : {LEFT, RIGHT, TOP, BOTTOM})
            PopulateXYEdgeL(edge);
    if (m_bLLCenterTicks)
        PopulateAngleCrosses(false);
}

void CKvDbTickItem::PopulateLLMapTicks()
{
    if (m_bXYEdgeTicks)
        for (Edge edge : {TOP, BOTTOM, LEFT, RIGHT})
            PopulateLLEdgeX(edge);
    if (m_bXYCenterTicks)
        PopulateGridCrosses(true);
    if (m_bLLEdgeTicks) {
        PopulateLeftRightLLEdgeL();
        PopulateTopBottomLLEdgeL();
    }
    if (m_bLLCenterTicks)
        PopulateAngleCrosses(true);
    // The corners are exported whether the edge ticks are on or not.
    if (m_bLLAnnotateLatCornerOn)
        PopulateCorners(true);
    if (m_bLLAnnotateLonCornerOn)
        PopulateCorners(false);
}

// --- Export lists ----------------------------------------------------------

void CKvDbTickItem::PopulateMapBoundData(CKvMapBounds* bounds)
{
    if (!bounds)
        return;
    if (bounds->GetXYBounded()) {
        const int units = bounds->GetFeet() ? 0 : 1;
        const double xs[] = {bounds->GetXMin(), bounds->GetXMax(), bounds->GetXMax(), bounds->GetXMin(),
                             bounds->GetXMin()};
        const double ys[] = {bounds->GetYMax(), bounds->GetYMax(), bounds->GetYMin(), bounds->GetYMin(),
                             bounds->GetYMax()};
        for (int i = 0; i < 5; ++i) {
            double lat = 0.0, lon = 0.0;
            CKvUtilLLdrv::XYdrv(xs[i], ys[i], &lat, &lon, bounds->GetPrimeProj(), units, 1, 100.0f, 0.0f, 0.0f);
            AddPoint(lat, lon, true);
        }
        return;
    }
    const double lats[] = {bounds->GetLatMax(), bounds->GetLatMax(), bounds->GetLatMin(), bounds->GetLatMin(),
                           bounds->GetLatMax()};
    const double lons[] = {bounds->GetLonMin(), bounds->GetLonMax(), bounds->GetLonMax(), bounds->GetLonMin(),
                           bounds->GetLonMin()};
    for (int i = 0; i < 5; ++i)
        AddPoint(lats[i], lons[i], true);
}

bool CKvDbTickItem::GetTickmarkVec(std::vector<CKvDispPoint>& out, int type) const
{
    if (type < TMV_XY_CENTER || type > TMV_LON_CORNER)
        return false;
    out = m_vecTickPoints[static_cast<size_t>(type - 1)];
    return true;
}

bool CKvDbTickItem::GetTickmarkTextVec(std::vector<std::string>& out, int type) const
{
    if (type == TMT_LAT_CORNER)
        out = m_vecLatCornerTexts;
    else if (type == TMT_LON_CORNER)
        out = m_vecLonCornerTexts;
    else
        return false;
    return true;
}

// --- Shared pieces ---------------------------------------------------------

CKvDispPoint CKvDbTickItem::Grid(double lat, double lon)
{
    double x = 0.0, y = 0.0;
    ConvertLLDrv(GetDataPara(), lat, lon, &x, &y, Bounds()->GetPrimeProj());
    return CKvDispPoint(x, y, 0.0, true);
}

CKvDispPoint CKvDbTickItem::Geographic(double x, double y)
{
    double lat = 0.0, lon = 0.0;
    ConvertXYDrv(GetDataPara(), x, y, &lat, &lon, Bounds()->GetPrimeProj());
    return CKvDispPoint(lat, lon, 0.0, true);
}

double CKvDbTickItem::HalfTick(double inches)
{
    return std::trunc(std::trunc(ConvertToXY(GetDataPara(), inches)) / 2.0);
}

std::vector<CKvDispPoint> CKvDbTickItem::Cross(const CKvDispPoint& at, double h)
{
    const double x = at.GetX(), y = at.GetY();
    return {CKvDispPoint(x - h, y, 0.0, true), CKvDispPoint(x + h, y, 0.0, true), CKvDispPoint(x, y, 0.0, true),
            CKvDispPoint(x, y - h, 0.0, true), CKvDispPoint(x, y + h, 0.0, true)};
}

void CKvDbTickItem::AddLine(const std::vector<CKvDispPoint>& points, int colour, KVCulture culture, bool clip)
{
    auto* line = new CKvDispPolyLine(points);
    line->SetColor(colour, 0);
    AddDispItem(GetDataPara(), line, culture, clip);
}

void CKvDbTickItem::WalkGrid(double from, double to, int step, const std::function<void(double)>& visit)
{
    if (step < 1)
        return;
    double v = from;
    FindFirstValidValue(v, step);
    for (; v < to; v += step)
        visit(v);
}

void CKvDbTickItem::WalkAngle(double first, double lo, double hi, double step,
                              const std::function<void(double)>& visit)
{
    for (double v = first; lo < v && v < hi;) {
        visit(v);
        const double next = v + step;
        if (!(next > v))
            return;
        v = next;
    }
}

void CKvDbTickItem::WalkGridCrosses(bool llBounded, const std::function<void(double, double)>& visit)
{
    if (!XYStepsValid())
        return;
    const CKvMapBounds* b = Bounds();
    // A grid-bounded map: inside its rectangle.  A lat/long-bounded map: up
    // to the X of the lower-right and the Y of the upper-left corner, both
    // included; the display clips what lies outside the map.
    double xEnd = b->GetXMax(), yEnd = b->GetYMax();
    if (llBounded) {
        xEnd = Grid(b->GetLatMin(), b->GetLonMax()).GetX();
        yEnd = Grid(b->GetLatMax(), b->GetLonMin()).GetY();
    }
    auto within = [llBounded](double v, double end) { return llBounded ? v <= end : v < end; };
    // The crosses stand at the minima plus whole map units.
    double x0 = b->GetXMin(), y0 = b->GetYMin();
    FindFirstValidValue(x0, m_nXYXIncrement);
    FindFirstValidValue(y0, m_nXYYIncrement);
    for (double i = std::trunc(x0 - b->GetXMin()); within(b->GetXMin() + i, xEnd); i += m_nXYXIncrement)
        for (double j = std::trunc(y0 - b->GetYMin()); within(b->GetYMin() + j, yEnd); j += m_nXYYIncrement)
            visit(b->GetXMin() + i, b->GetYMin() + j);
}

void CKvDbTickItem::WalkAngleCrosses(bool insideOnly,
                                     const std::function<void(double, double, const CKvDispPoint&)>& visit)
{
    if (!LLStepsValid())
        return;
    const CKvMapBounds* b = Bounds();
    WalkAngle(GetFirstLatTick(), b->GetLatMin(), b->GetLatMax(), m_dLatIncrement, [&](double lat) {
        WalkAngle(GetFirstLonTick(), b->GetLonMin(), b->GetLonMax(), m_dLonIncrement, [&](double lon) {
            const CKvDispPoint p = Grid(lat, lon);
            if (!insideOnly || (b->GetXMin() < p.GetX() && p.GetX() < b->GetXMax() && b->GetYMin() < p.GetY() &&
                                p.GetY() < b->GetYMax()))
                visit(lat, lon, p);
        });
    });
}

void CKvDbTickItem::BuildGridCrosses(bool llBounded)
{
    const double h = HalfTick(m_dXYTickSize);
    WalkGridCrosses(llBounded, [&](double x, double y) {
        AddLine(Cross(CKvDispPoint(x, y, 0.0, true), h), m_nXYCenterTickColor, C_CULT_TICK_XY_CENTER, true);
    });
}

void CKvDbTickItem::BuildAngleCrosses(bool llBounded)
{
    // On a grid-bounded map only the intersections inside it, unturned.
    const double h = HalfTick(m_dLLTickSize);
    WalkAngleCrosses(!llBounded, [&](double, double, const CKvDispPoint& p) {
        std::vector<CKvDispPoint> cross = Cross(p, h);
        if (llBounded)
            CKvUtilGeo::RotatePolyline(cross, p, m_dMapCenterAngle);
        AddLine(cross, m_nLLCenterTickColor, C_CULT_TICK_LL_CENTER, true);
    });
}

void CKvDbTickItem::PopulateGridCrosses(bool llBounded)
{
    std::vector<CKvDispPoint>& list = List(TMV_XY_CENTER);
    list.clear();
    WalkGridCrosses(llBounded, [&](double x, double y) { list.push_back(Geographic(x, y)); });
}

void CKvDbTickItem::PopulateAngleCrosses(bool llBounded)
{
    std::vector<CKvDispPoint>& list = List(TMV_LL_CENTER);
    list.clear();
    WalkAngleCrosses(!llBounded, [&](double lat, double lon, const CKvDispPoint&) {
        list.push_back(CKvDispPoint(lat, lon, 0.0, true));
    });
}

void CKvDbTickItem::Append(TickMarkType type, const std::vector<Crossing>& crossings)
{
    for (const Crossing& c : crossings)
        List(type).push_back(CKvDispPoint(c.lat, c.lon, 0.0, true));
}

std::vector<CKvDispPoint> CKvDbTickItem::EdgeTick(Edge edge, const CKvDispPoint& at, double h)
{
    CKvDispPoint inner = at;
    switch (edge) {
    case TOP: inner.SetY(at.GetY() - h); break;
    case BOTTOM: inner.SetY(at.GetY() + h); break;
    case LEFT: inner.SetX(at.GetX() + h); break;
    case RIGHT: inner.SetX(at.GetX() - h); break;
    }
    return {at, inner, at};
}

std::string CKvDbTickItem::Hemisphere(double value, bool latitude)
{
    if (latitude)
        return value < 0.0 ? "S" : "N";
    return value < 0.0 ? "W" : "E";
}

void CKvDbTickItem::EdgeLabelStyle(Edge edge, bool grid, bool& labelled, bool& vertical) const
{
    const bool across = edge == TOP || edge == BOTTOM;
    if (grid) {
        labelled = across ? m_bXYAnnotateX && Labels(edge, m_strXYAnnotateXLocation)
                          : m_bXYAnnotateY && Labels(edge, m_strXYAnnotateYLocation);
        vertical = (across ? m_strXYAnnotateXDirection : m_strXYAnnotateYDirection) == KVS_VERTICAL;
    } else {
        labelled = across ? m_bLLAnnotateLon && Labels(edge, m_strLLAnnotateLonLocation)
                          : m_bLLAnnotateLat && Labels(edge, m_strLLAnnotateLatLocation);
        vertical = (across ? m_strLLAnnotateLonDirection : m_strLLAnnotateLatDirection) == KVS_VERTICAL;
    }
}

bool CKvDbTickItem::Labels(Edge edge, const std::string& location)
{
    static const std::string* const words[] = {&KVS_NORTH, &KVS_SOUTH, &KVS_WEST, &KVS_EAST};
    return location == KVS_BOTH || location == *words[edge];
}

void CKvDbTickItem::AddEdgeLabel(Edge edge, const CKvDispPoint& at, bool vertical, double size, double offset,
                                 bool truncate, double angle, int weight, int colour, KVCulture culture,
                                 const std::string& text)
{
    // A label along its tick (top and bottom vertical, left and right level)
    // stands off by the offset and starts or ends there; a label across it
    // is centred half its height further out.
    const bool alongTick = (edge == TOP || edge == BOTTOM) == vertical;
    const double gap = ConvertToXY(GetDataPara(), alongTick ? offset : 0.5 * size + offset);
    static const char alongJust[] = {'l', 'r', 'r', 'l'};
    double x = at.GetX(), y = at.GetY();
    switch (edge) {
    case TOP: y += gap; break;
    case BOTTOM: y -= gap; break;
    case LEFT: x -= gap; break;
    case RIGHT: x += gap; break;
    }
    if (truncate) {
        x = std::trunc(x);
        y = std::trunc(y);
    }
    CKvDispText* label = kvframe::NewText(text, CKvDispPoint(x, y, 0.0, true), alongTick ? alongJust[edge] : 'c', 'o',
                                          ConvertToXY(GetDataPara(), size), colour, static_cast<unsigned char>(weight));
    label->SetDegree(vertical ? angle + 90.0 : angle);
    AddDispItem(GetDataPara(), label, culture, false);
}
