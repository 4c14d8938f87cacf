// CKvDb3DTickItem: the box in depth around a grid-bounded map of a 3-D
// project.  Level z lies at Z = -z; the floor at D = interval x levels.
// Settings under "Post#1\" whatever post is built.
#include "KvDbTickItem.h"

#include "KvDbFrame_p.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Grid Y per north-arrow size unit: the arrow grows with the map's height.
constexpr double kArrowDivisor = 15840.0;
constexpr int kArrowHead = 23;
constexpr int kArrowTail = 24;
// Length of one fading piece of a corner line.
constexpr int kPiece = 100;
// Most pieces of one corner line: a deeper box (a large maximum Z) fades in
// longer pieces.
constexpr long long kMaxPieces = 1000;

kvframe::Group Settings(const CKvDataPara* para)
{
    return kvframe::Group(para, "Post#1");
}

} // namespace

CKvDb3DTickItem::CKvDb3DTickItem() = default;

CKvDb3DTickItem::~CKvDb3DTickItem() = default;

std::vector<CKvDispPoint> CKvDb3DTickItem::AtDepth(std::vector<CKvDispPoint> outline, double z)
{
    for (CKvDispPoint& p : outline)
        p.SetZ(-z);
    return outline;
}

void CKvDb3DTickItem::V_BuildXYBoundsBox()
{
    const CKvMapBounds* b = Bounds();
    if (!b)
        return;
    const kvframe::Group g = Settings(GetDataPara());
    m_nLayerColour = g.Int(KVS_LAYER_COLOR, m_nLayerColour);
    const std::vector<CKvDispPoint> outline = {
        CKvDispPoint(b->GetXMin(), b->GetYMax(), 0.0, true), CKvDispPoint(b->GetXMax(), b->GetYMax(), 0.0, true),
        CKvDispPoint(b->GetXMax(), b->GetYMin(), 0.0, true), CKvDispPoint(b->GetXMin(), b->GetYMin(), 0.0, true),
        CKvDispPoint(b->GetXMin(), b->GetYMax(), 0.0, true)};
    AddDispItem(GetDataPara(), kvframe::NewLine(outline, m_nLayerColour, 2, 0), C_CULT_TICK_XY_EDGE, false);
    BuildNorthArrow();

    // An interval below 1 cannot step the levels; the one held stays.
    const int interval = g.Int(KVS_XY_Z_INTERVAL, m_nZInterval);
    if (interval < 1)
        CKvLog::Output("Tick marks: the Z interval " + std::to_string(interval) +
                           " must be positive; the interval " + std::to_string(m_nZInterval) + " is used.",
                       KVLOG_SYSTEM, false);
    else
        m_nZInterval = interval;
    const double levels = std::trunc(GetMaxZTick() / m_nZInterval + 1.0);
    m_nLevelCount = static_cast<int>(std::clamp(std::isnan(levels) ? 1.0 : levels, static_cast<double>(INT_MIN),
                                                static_cast<double>(INT_MAX / m_nZInterval)));

    BuildHorizontalPlolygon(outline);
    BuildVerticalWall(outline);
    BuildHorizontalPlolyline(outline);
    BuildVerticalPolyline(outline);
    BuildVerticalText(outline);
}

void CKvDb3DTickItem::BuildHorizontalPlolygon(std::vector<CKvDispPoint> outline)
{
    const kvframe::Group g = Settings(GetDataPara());
    if (!g.Bool(KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_ON, true))
        return;
    const int colour = g.Int(KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR, 1);
    const double floor = static_cast<double>(m_nZInterval) * m_nLevelCount;
    for (double z = m_nZInterval; z < floor; z += m_nZInterval) {
        auto* slab = new CKvDispPolygon(AtDepth(outline, z));
        slab->SetColor(colour, 0);
        slab->SetBrightness(1.0 - z / floor);
        slab->SetFill(true);
        slab->SetFillStyle(FILL_STYLE_BLENDED);
        AddDispItem(GetDataPara(), slab, C_CULT_TICK_XY_Z_H_POLYGON, false);
    }
}

void CKvDb3DTickItem::BuildVerticalWall(std::vector<CKvDispPoint> outline)
{
    const kvframe::Group g = Settings(GetDataPara());
    // Edge, on and colour keys; each wall goes to the culture of its own
    // side (edge 0 is the north side).
    struct Wall
    {
        int edge;
        const std::string* on;
        const std::string* colour;
        KVCulture culture;
    };
    const Wall walls[] = {
        {3, &KVS_XY_Z_VERTICAL_WEST_WALL_ON, &KVS_XY_Z_VERTICAL_WEST_WALL_COLOR, C_CULT_TICK_XY_Z_V_WEST},
        {1, &KVS_XY_Z_VERTICAL_EAST_WALL_ON, &KVS_XY_Z_VERTICAL_EAST_WALL_COLOR, C_CULT_TICK_XY_Z_V_EAST},
        {0, &KVS_XY_Z_VERTICAL_NORTH_WALL_ON, &KVS_XY_Z_VERTICAL_NORTH_WALL_COLOR, C_CULT_TICK_XY_Z_V_NORTH},
        {2, &KVS_XY_Z_VERTICAL_SOUTH_WALL_ON, &KVS_XY_Z_VERTICAL_SOUTH_WALL_COLOR, C_CULT_TICK_XY_Z_V_SOUTH},
    };
    bool on[4] = {false, false, false, false};
    int colour[4] = {6, 6, 6, 6};
    KVCulture culture[4] = {};
    for (const Wall& wall : walls) {
        on[wall.edge] = g.Bool(*wall.on, false);
        colour[wall.edge] = g.Int(*wall.colour, 6);
        culture[wall.edge] = wall.culture;
    }
    const double floor = static_cast<double>(m_nZInterval) * m_nLevelCount;
    for (int u = 0; u < 4; ++u) {
        if (!on[u])
            continue;
        CKvDispPoint a = outline[static_cast<size_t>(u)], b = outline[static_cast<size_t>(u) + 1];
        a.SetZ(0.0);
        b.SetZ(0.0);
        CKvDispPoint aDown = a, bDown = b;
        aDown.SetZ(-floor);
        bDown.SetZ(-floor);
        auto* wall = new CKvDispPolygon({a, b, bDown, aDown, a});
        wall->SetColor(colour[u], 0);
        wall->SetFill(true);
        wall->SetFillStyle(FILL_STYLE_BLENDED);
        wall->SetDifferentZPolygonFlag(true);
        AddDispItem(GetDataPara(), wall, culture[u], false);
    }
}

void CKvDb3DTickItem::BuildHorizontalPlolyline(std::vector<CKvDispPoint> outline)
{
    const kvframe::Group g = Settings(GetDataPara());
    const double floor = static_cast<double>(m_nZInterval) * m_nLevelCount;
    if (g.Bool(KVS_XY_Z_HORIZONTAL_FRAME_ON, true)) {
        for (double z = m_nZInterval; z < floor; z += m_nZInterval) {
            CKvDispPolyLine* frame = kvframe::NewLine(AtDepth(outline, z), m_nLayerColour, 0, 0);
            frame->SetBrightness(1.0 - z / floor);
            AddDispItem(GetDataPara(), frame, C_CULT_TICK_XY_EDGE, false);
        }
    }
    AddDispItem(GetDataPara(), kvframe::NewLine(AtDepth(outline, floor), m_nLayerColour, 2, 0), C_CULT_TICK_XY_EDGE,
                false);
}

void CKvDb3DTickItem::BuildVerticalPolyline(std::vector<CKvDispPoint> outline)
{
    const int step = m_nZInterval / kPiece;
    long long pieces = static_cast<long long>(m_nLevelCount) * step;
    double length = kPiece;
    if (pieces > kMaxPieces) {
        length = static_cast<double>(kPiece) * static_cast<double>(pieces) / static_cast<double>(kMaxPieces);
        CKvLog::Output("Tick marks: the corner lines of the box are drawn in " + std::to_string(kMaxPieces) +
                           " pieces of " + kvitem::Format("%.10g", length) + " instead of " + std::to_string(pieces) +
                           " pieces of " + std::to_string(kPiece) + ".",
                       KVLOG_SYSTEM, false);
        pieces = kMaxPieces;
    }
    for (const CKvDispPoint& corner : outline) {
        for (long long j = 0; j < pieces; ++j) {
            CKvDispPoint top = corner, bottom = corner;
            top.SetZ(-length * static_cast<double>(j));
            bottom.SetZ(-length * static_cast<double>(j + 1));
            CKvDispPolyLine* line = kvframe::NewLine({top, bottom}, m_nLayerColour, 0, 0);
            line->SetBrightness(1.0 - static_cast<double>(j) / static_cast<double>(pieces));
            AddDispItem(GetDataPara(), line, C_CULT_TICK_XY_EDGE, false);
        }
    }
}

void CKvDb3DTickItem::BuildVerticalText(std::vector<CKvDispPoint> outline)
{
    if (!Settings(GetDataPara()).Bool(KVS_XY_Z_HORIZONTAL_DEPTH_TEXT_ON, true))
        return;
    const double floor = static_cast<double>(m_nZInterval) * m_nLevelCount;
    const double height = ConvertToXY(GetDataPara(), 0.25);
    for (double z = m_nZInterval; z <= floor; z += m_nZInterval) {
        for (size_t corner = 0; corner < 4; ++corner) {
            CKvDispPoint at = outline[corner];
            at.SetZ(-z);
            // A new text's justification: horizontally centred, on the base line.
            CKvDispText* text = kvframe::NewText(kvitem::Format("%d", static_cast<int>(z)), at, 'c', 'a', height,
                                                 m_nLayerColour, 0);
            text->SetBrightness(1.0 - z / floor);
            AddDispItem(GetDataPara(), text, C_CULT_TICK_XY_EDGE, false);
        }
    }
}

void CKvDb3DTickItem::BuildNorthArrow()
{
    const CKvMapBounds* b = Bounds();
    m_nLayerColour = Settings(GetDataPara()).Int(KVS_LAYER_COLOR, m_nLayerColour);
    const double size = (b->GetYMax() - b->GetYMin()) / kArrowDivisor;
    const double middle = (b->GetYMin() + b->GetYMax()) / 2.0;
    const CKvDispPoint at((b->GetXMin() + b->GetXMax()) / 2.0, middle + (b->GetYMax() - middle) * 0.625, 0.0, true);
    CKvDispGroup* arrow = kvframe::NewGroup(at, "");
    for (int number : {kArrowHead, kArrowTail}) {
        auto* symbol = new CKvDispSymbols(at, number);
        symbol->SetID(V_GetItemId());
        symbol->SetScale(ConvertToXY(GetDataPara(), size) * 0.00025);
        symbol->SetColor(m_nLayerColour, 0);
        symbol->SetLineWidth(0, 0);
        symbol->SetLineType(0, 0);
        arrow->AddPrimitive(C_CULT_TICK_XY_EDGE, symbol);
    }
    AddDispItem(GetDataPara(), arrow, C_CULT_TICK_XY_EDGE, false);
}
