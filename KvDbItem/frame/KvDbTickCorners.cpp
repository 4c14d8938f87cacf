// CKvDbTickItem: the latitude and longitude written at the map's corners,
// their export, and the box around the map (one closed line on a grid-
// bounded map, four lines along the parallels and meridians of a
// lat/long-bounded map).
#include "KvDbTickItem.h"

#include "KvDbFrame_p.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"

namespace {

// Vertices of each edge of the lat/long box: 50 equal steps.
constexpr int kBoxSteps = 50;

bool Selects(const std::string& setting, const std::string& side)
{
    return setting == side || setting == KVS_BOTH;
}

} // namespace

std::vector<CKvDbTickItem::Corner> CKvDbTickItem::Corners(bool latitude, bool llBounded)
{
    const CKvMapBounds* b = Bounds();
    // Value, justification vertical and level, top, right; latitudes beside
    // the west then the east side, longitudes above then below.
    const std::vector<Corner> all =
        latitude ? std::vector<Corner>{{b->GetLatMin(), {}, 'l', 'r', false, false},
                                       {b->GetLatMax(), {}, 'r', 'r', true, false},
                                       {b->GetLatMin(), {}, 'l', 'l', false, true},
                                       {b->GetLatMax(), {}, 'r', 'l', true, true}}
                 : std::vector<Corner>{{b->GetLonMin(), {}, 'l', 'l', true, false},
                                       {b->GetLonMax(), {}, 'l', 'r', true, true},
                                       {b->GetLonMin(), {}, 'r', 'l', false, false},
                                       {b->GetLonMax(), {}, 'r', 'r', false, true}};
    const std::string& setting = latitude ? m_strLLAnnotateLatCorner : m_strLLAnnotateLonCorner;
    std::vector<Corner> corners;
    for (Corner corner : all) {
        const std::string& side = latitude ? (corner.right ? KVS_EAST : KVS_WEST) : (corner.top ? KVS_NORTH : KVS_SOUTH);
        if (!Selects(setting, side))
            continue;
        // Latitudes stand beside their side, longitudes above or below.
        const double dx = latitude ? (corner.right ? 1.0 : -1.0) : 0.0;
        const double dy = latitude ? 0.0 : (corner.top ? 1.0 : -1.0);
        corner.anchor = CornerAnchor(llBounded, corner.top, corner.right, dx, dy);
        corners.push_back(corner);
    }
    return corners;
}

CKvDispPoint CKvDbTickItem::CornerAnchor(bool llBounded, bool top, bool right, double dx, double dy)
{
    const CKvMapBounds* b = Bounds();
    CKvDispPoint corner(right ? b->GetXMax() : b->GetXMin(), top ? b->GetYMax() : b->GetYMin(), 0.0, true);
    if (llBounded)
        corner = Grid(top ? b->GetLatMax() : b->GetLatMin(), right ? b->GetLonMax() : b->GetLonMin());
    // Half a text height and the offset on a grid-bounded map, a whole text
    // height and the offset on a lat/long-bounded one.
    const double d = ConvertToXY(GetDataPara(), (llBounded ? 1.0 : 0.5) * m_dLLTextSize + m_dLLTextOffset);
    return CKvDispPoint(corner.GetX() + dx * d, corner.GetY() + dy * d, 0.0, true);
}

void CKvDbTickItem::BuildCorners(const std::vector<Corner>& corners, bool latitude, bool llBounded)
{
    const bool vertical =
        (latitude ? m_strLLAnnotateLatCornerDirection : m_strLLAnnotateLonCornerDirection) == KVS_VERTICAL;
    const double base = llBounded ? m_dMapCenterAngle : 0.0;
    for (const Corner& corner : corners) {
        CKvDispText* text = kvframe::NewText(
            MakeLLNotationText(corner.value, Hemisphere(corner.value, latitude)), corner.anchor,
            vertical ? corner.vertical : corner.level, 'o', ConvertToXY(GetDataPara(), m_dLLTextSize),
            latitude ? m_nLLAnnotateLatCornerColor : m_nLLAnnotateLonCornerColor,
            static_cast<unsigned char>(llBounded ? m_nLLTextWeight : m_nXYTextWeight));
        text->SetDegree(vertical ? base + 90.0 : base);
        AddDispItem(GetDataPara(), text, latitude ? C_CULT_TICK_LL_LAT_CNR : C_CULT_TICK_LL_LON_CNR, false);
    }
}

void CKvDbTickItem::PopulateCorners(bool latitude)
{
    std::vector<CKvDispPoint>& points = List(latitude ? TMV_LAT_CORNER : TMV_LON_CORNER);
    std::vector<std::string>& texts = latitude ? m_vecLatCornerTexts : m_vecLonCornerTexts;
    for (const Corner& corner : Corners(latitude, true)) {
        const std::string text = MakeLLNotationText(corner.value, Hemisphere(corner.value, latitude));
        // n characters of the offset stand in for the text's extent: top
        // latitude labels move down, right longitude labels left.
        const double w = ConvertToXY(GetDataPara(), static_cast<double>(text.size()) * m_dLLTextOffset);
        CKvDispPoint p = corner.anchor;
        if (latitude && corner.top)
            p.SetY(p.GetY() - w);
        if (!latitude && corner.right)
            p.SetX(p.GetX() - w);
        points.push_back(Geographic(p.GetX(), p.GetY()));
        texts.push_back(text);
    }
}

// --- Bounds boxes ----------------------------------------------------------

bool CKvDbTickItem::ReadBoxStyle(int& colour, int& width, int& type)
{
    const kvframe::Group post = kvframe::Group::Post(GetDataPara());
    colour = post.Int(KVS_TM_BNDS_COLOR, 8);
    width = post.Int(KVS_TM_BNDS_WT, 2);
    type = post.Int(KVS_TM_BOUNDS_TYPE, 0);
    return post.Bool(KVS_TM_BNDS_ON, true);
}

void CKvDbTickItem::V_BuildXYBoundsBox()
{
    int colour = 0, width = 0, type = 0;
    if (!ReadBoxStyle(colour, width, type))
        return;
    const CKvMapBounds* b = Bounds();
    const CKvDispPoint tl(b->GetXMin(), b->GetYMax(), 0.0, true);
    CKvDispPolyLine* box = kvframe::NewLine({tl, CKvDispPoint(b->GetXMax(), b->GetYMax(), 0.0, true),
                                             CKvDispPoint(b->GetXMax(), b->GetYMin(), 0.0, true),
                                             CKvDispPoint(b->GetXMin(), b->GetYMin(), 0.0, true), tl},
                                            colour, width, type);
    AddDispItem(GetDataPara(), box, C_CULT_TICK_BOUNDS, false);
}

void CKvDbTickItem::BuildLLBoundsBox()
{
    int colour = 0, width = 0, type = 0;
    if (!ReadBoxStyle(colour, width, type))
        return;
    const CKvMapBounds* b = Bounds();
    const double dLat = (b->GetLatMax() - b->GetLatMin()) * 0.02;
    const double dLon = (b->GetLonMax() - b->GetLonMin()) * 0.02;
    // West, south, east and north edges, in this order.
    for (int edge = 0; edge < 4; ++edge) {
        std::vector<CKvDispPoint> points;
        for (int i = 0; i <= kBoxSteps; ++i) {
            switch (edge) {
            case 0: points.push_back(Grid(b->GetLatMin() + i * dLat, b->GetLonMin())); break;
            case 1: points.push_back(Grid(b->GetLatMin(), b->GetLonMin() + i * dLon)); break;
            case 2: points.push_back(Grid(b->GetLatMin() + i * dLat, b->GetLonMax())); break;
            default: points.push_back(Grid(b->GetLatMax(), b->GetLonMin() + i * dLon)); break;
            }
        }
        AddDispItem(GetDataPara(), kvframe::NewLine(points, colour, width, type), C_CULT_TICK_BOUNDS, false);
    }
}
