// CKvDbFinalBorderItem: the record, the order of a build, the map box, the
// named anchor points of the frame, the trim and border lines and the
// border boundary handed to the display map.
#include "KvDbFinalBorderItem.h"

#include "KvDbFrame_p.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <utility>

using kvframe::Group;

namespace {

const char* const kItemId = "FINALBDR";
const char* const kBuiltInTemplate = "KV Template";

// The anchors whose box is the map box.
bool IsMapAnchor(const std::string& anchor)
{
    for (const std::string* name : {&KVS_CENTER_MAP, &KVS_LEFT_MAP, &KVS_RIGHT_MAP, &KVS_TOP_MAP, &KVS_BOTTOM_MAP,
                                    &KVS_LOWER_LEFT_MAP, &KVS_LOWER_RIGHT_MAP, &KVS_UPPER_LEFT_MAP,
                                    &KVS_UPPER_RIGHT_MAP})
        if (anchor == *name)
            return true;
    return false;
}

CKvDispPoint Point(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

std::vector<CKvDispPoint> Closed(const CKvDispPoint& ll, const CKvDispPoint& ul, const CKvDispPoint& ur,
                                 const CKvDispPoint& lr)
{
    return {ll, ul, ur, lr, ll};
}

[[maybe_unused]] const bool g_registered = CKvDataItem::S_RegisterItemKind(
    L_FINAL_BORDER, [] { return static_cast<CKvDataItem*>(new CKvDbFinalBorderItem); }, nullptr);

} // namespace

CKvDbFinalBorderItem::CKvDbFinalBorderItem()
{
    SetLayerID(L_FINAL_BORDER);
}

CKvDbFinalBorderItem::~CKvDbFinalBorderItem() = default;

std::string CKvDbFinalBorderItem::V_GetItemId()
{
    return kItemId;
}

bool CKvDbFinalBorderItem::V_Sleep(CKvSettings* settings, std::string key)
{
    // The frame's id, never empty: an empty id would read back as the end
    // of the item list.
    DataOut(V_GetItemId());
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbFinalBorderItem::V_Wake(CKvSettings* settings, std::string key)
{
    const long before = DataTell();
    std::string id;
    DataIn(id);
    if (id.empty()) {
        DataSeek(before); // back over the empty string that ends the list
        return false;
    }
    SetItemID(id);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbFinalBorderItem::V_AddToMap(CKvDataPara* para)
{
    if (!para || !para->GetMapBounds())
        return;
    SetDataPara(para);
    SetLatLonBounds();
    const CKvDispPoint centre = GetOffsetPtLoc(para, KVS_CENTER_MAP, 0.0, 0.0);
    if (CKvSettings* settings = para->GetSettings()) {
        const Group border = Group::Post(para).Under(KVS_BORDER_DETAIL);
        settings->SetDouble(border.Key(KVS_MAP_CENTER_X), centre.GetX());
        settings->SetDouble(border.Key(KVS_MAP_CENTER_Y), centre.GetY());
    }
    AddElements(para);
    HandSheetToMap(para);
}

void CKvDbFinalBorderItem::AddElements(CKvDataPara* para)
{
    AddTrimLine(para);
    AddBorderLine(para);
    AddProjText(para);
    AddScaleText(para);
    AddNorthArrow(para);
    if (Group::Post(para).Str(KVS_TITLE_BLOCK_TEMPLATE, kBuiltInTemplate) == kBuiltInTemplate)
        AddTitleBlock(para);
    else
        AddTitleBlockTemplate(para);
    AddLegend(para);
    AddGraphicFile(para);
}

void CKvDbFinalBorderItem::HandSheetToMap(CKvDataPara* para)
{
    const CKvDispPoint centre = GetOffsetPtLoc(para, KVS_CENTER_MAP, 0.0, 0.0);
    CKvDispPoint lowerLeft, upperRight;
    GetBorderBoundary(para, lowerLeft, upperRight);
    const double angle = para->GetMapBounds()->GetMapCenterAngle();
    CKvUtilGeo::RotatePoint(lowerLeft, centre, angle);
    CKvUtilGeo::RotatePoint(upperRight, centre, angle);
    if (CKvDispMap* map = para->GetDispMap())
        map->SetMapBoundTemp(lowerLeft, upperRight);
}

// --- Map box ---------------------------------------------------------------

void CKvDbFinalBorderItem::SetLatLonBounds()
{
    CKvDataPara* para = GetDataPara();
    CKvMapBounds* bounds = para ? para->GetMapBounds() : nullptr;
    if (!bounds)
        return;
    if (CKvDispMap* map = para->GetDispMap())
        map->GetLLMapBound(m_ptMapBoxMin, m_ptMapBoxMax);
    double x = 0.0, y = 0.0;
    ConvertLLDrv(para, (bounds->GetLatMin() + bounds->GetLatMax()) * 0.5,
                 (bounds->GetLonMin() + bounds->GetLonMax()) * 0.5, &x, &y, bounds->GetPrimeProj());
    const CKvDispPoint centre = Point(x, y);
    const double angle = bounds->GetMapCenterAngle();
    CKvUtilGeo::RotatePoint(m_ptMapBoxMin, centre, -angle);
    CKvUtilGeo::RotatePoint(m_ptMapBoxMax, centre, -angle);
}

// The map bounds when they were entered as grid X/Y, else null.
const CKvMapBounds* CKvDbFinalBorderItem::GridBounds() const
{
    const CKvMapBounds* bounds = GetDataPara() ? GetDataPara()->GetMapBounds() : nullptr;
    return bounds && bounds->GetXYBounded() ? bounds : nullptr;
}

double CKvDbFinalBorderItem::GetXMin()
{
    return GridBounds() ? GridBounds()->GetXMin() : m_ptMapBoxMin.GetX();
}

double CKvDbFinalBorderItem::GetXMax()
{
    return GridBounds() ? GridBounds()->GetXMax() : m_ptMapBoxMax.GetX();
}

double CKvDbFinalBorderItem::GetYMin()
{
    return GridBounds() ? GridBounds()->GetYMin() : m_ptMapBoxMin.GetY();
}

double CKvDbFinalBorderItem::GetYMax()
{
    return GridBounds() ? GridBounds()->GetYMax() : m_ptMapBoxMax.GetY();
}

// --- Anchors ---------------------------------------------------------------

CKvDispPoint CKvDbFinalBorderItem::GetOffsetPtLoc(CKvDataPara* para, const std::string& anchor, double dx,
                                                  double dy)
{
    CKvDispPoint ll = Point(GetXMin(), GetYMin());
    CKvDispPoint ur = Point(GetXMax(), GetYMax());
    if (!IsMapAnchor(anchor)) {
        const Group line = Group::Post(para).Under(KVS_BORDER_DETAIL).Under(KVS_BORDER_LINE);
        double west = 0.0, south = 0.0, east = 0.0, north = 0.0;
        if (line.Bool(KVS_OFFSET_EQ, true)) {
            const double all = ConvertToXY(para, line.Dbl(KVS_OFFSET_ALL, 0.5));
            const double area = ConvertToXY(para, line.Dbl(KVS_TEXT_AREA, 5.0));
            const std::string side = line.Str(KVS_TEXT_AREA_POS, KVS_BOTTOM_MAP);
            west = south = east = north = all;
            if (side == KVS_BOTTOM_MAP)
                south = area;
            else if (side == KVS_TOP_MAP)
                north = area;
            else if (side == KVS_LEFT_MAP)
                west = area;
            else
                east = area;
        } else {
            north = ConvertToXY(para, line.Dbl(KVS_OFFSET_NORTH, 0.5));
            south = ConvertToXY(para, line.Dbl(KVS_OFFSET_SOUTH, 5.0));
            east = ConvertToXY(para, line.Dbl(KVS_OFFSET_EAST, 0.5));
            west = ConvertToXY(para, line.Dbl(KVS_OFFSET_WEST, 0.5));
        }
        if (m_dTextAreaGrowth != 0.0) {
            const std::string side = TextAreaSide(para);
            (side == KVS_BOTTOM_MAP ? south : side == KVS_TOP_MAP ? north : side == KVS_LEFT_MAP ? west : east) +=
                m_dTextAreaGrowth;
        }
        west += m_SideRoom.left;
        south += m_SideRoom.bottom;
        east += m_SideRoom.right;
        north += m_SideRoom.top;
        ll = Point(ll.GetX() - west + m_dAnchorInset, ll.GetY() - south + m_dAnchorInset);
        ur = Point(ur.GetX() + east - m_dAnchorInset, ur.GetY() + north - m_dAnchorInset);
    }

    CKvDispPoint p;
    const double midX = (ll.GetX() + ur.GetX()) / 2.0;
    const double midY = (ll.GetY() + ur.GetY()) / 2.0;
    if (anchor == KVS_LEFT_MAP)
        p = Point(ll.GetX(), midY);
    else if (anchor == KVS_RIGHT_MAP)
        p = Point(ur.GetX(), midY);
    else if (anchor == KVS_TOP_MAP)
        p = Point(midX, ur.GetY());
    else if (anchor == KVS_BOTTOM_MAP)
        p = Point(midX, ll.GetY());
    else if (anchor == KVS_LOWER_LEFT_MAP || anchor == KVS_LOWER_LEFT_BORDER)
        p = ll;
    else if (anchor == KVS_LOWER_RIGHT_MAP || anchor == KVS_LOWER_RIGHT_BORDER)
        p = Point(ur.GetX(), ll.GetY());
    else if (anchor == KVS_UPPER_LEFT_MAP || anchor == KVS_UPPER_LEFT_BORDER)
        p = Point(ll.GetX(), ur.GetY());
    else if (anchor == KVS_UPPER_RIGHT_MAP || anchor == KVS_UPPER_RIGHT_BORDER)
        p = ur;
    else {
        // "CENTER(MAP)" and every other name: the geographic centre.
        const CKvMapBounds* bounds = para->GetMapBounds();
        double x = 0.0, y = 0.0;
        ConvertLLDrv(para, (bounds->GetLatMin() + bounds->GetLatMax()) * 0.5,
                     (bounds->GetLonMin() + bounds->GetLonMax()) * 0.5, &x, &y, bounds->GetPrimeProj());
        p = Point(x, y);
    }
    return Point(p.GetX() + Paper(para, dx), p.GetY() + Paper(para, dy));
}

void CKvDbFinalBorderItem::RotateAboutCenter(CKvDataPara* para, CKvDisplayItem* item)
{
    item->V_Rotate(GetOffsetPtLoc(para, KVS_CENTER_MAP, 0.0, 0.0), para->GetMapBounds()->GetMapCenterAngle());
}

void CKvDbFinalBorderItem::Place(CKvDataPara* para, CKvDisplayItem* item, int culture, const std::string& anchor)
{
    RotateAboutCenter(para, item);
    if (m_pMeasured) {
        m_pMeasured->push_back({std::unique_ptr<CKvDisplayItem>(item), culture, anchor});
        return;
    }
    AddDispItem(para, item, static_cast<KVCulture>(culture), false);
}

double CKvDbFinalBorderItem::Paper(CKvDataPara* para, double inches)
{
    return ConvertToXY(para, inches) * m_dGrowth;
}

std::string CKvDbFinalBorderItem::TextAreaSide(CKvDataPara* para)
{
    const Group line = Group::Post(para).Under(KVS_BORDER_DETAIL).Under(KVS_BORDER_LINE);
    if (line.Bool(KVS_OFFSET_EQ, true)) {
        const std::string side = line.Str(KVS_TEXT_AREA_POS, KVS_BOTTOM_MAP);
        return side == KVS_BOTTOM_MAP || side == KVS_TOP_MAP || side == KVS_LEFT_MAP ? side : KVS_RIGHT_MAP;
    }
    // four distances: the widest side holds the texts
    const std::pair<double, const std::string*> sides[] = {
        {line.Dbl(KVS_OFFSET_SOUTH, 5.0), &KVS_BOTTOM_MAP},
        {line.Dbl(KVS_OFFSET_NORTH, 0.5), &KVS_TOP_MAP},
        {line.Dbl(KVS_OFFSET_WEST, 0.5), &KVS_LEFT_MAP},
        {line.Dbl(KVS_OFFSET_EAST, 0.5), &KVS_RIGHT_MAP},
    };
    const auto* widest = &sides[0];
    for (const auto& side : sides)
        if (side.first > widest->first)
            widest = &side;
    return *widest->second;
}

// --- Border and trim lines -------------------------------------------------

std::vector<CKvDispPoint> CKvDbFinalBorderItem::BorderCorners(CKvDataPara* para)
{
    // the line itself, not the inner edge the elements are placed from
    const double inset = std::exchange(m_dAnchorInset, 0.0);
    std::vector<CKvDispPoint> corners = {
        GetOffsetPtLoc(para, KVS_LOWER_LEFT_BORDER, 0.0, 0.0), GetOffsetPtLoc(para, KVS_UPPER_LEFT_BORDER, 0.0, 0.0),
        GetOffsetPtLoc(para, KVS_UPPER_RIGHT_BORDER, 0.0, 0.0), GetOffsetPtLoc(para, KVS_LOWER_RIGHT_BORDER, 0.0, 0.0)};
    m_dAnchorInset = inset;
    return corners;
}

void CKvDbFinalBorderItem::AddTrimLine(CKvDataPara* para)
{
    const Group trim = Group::Post(para).Under(KVS_BORDER_DETAIL).Under(KVS_TRIM_LINE);
    if (!trim.On())
        return;
    const bool equal = trim.Bool(KVS_OFFSET_EQ, true);
    const int colour = trim.Int(KVS_LINECOLOR, 8);
    const int type = trim.Int(KVS_LINETYPE, 0);
    const int width = trim.Int(KVS_LINEWIDTH, 0);
    double north, south, east, west;
    if (equal) {
        north = south = east = west = ConvertToXY(para, trim.Dbl(KVS_OFFSET_ALL, 0.1));
    } else {
        north = ConvertToXY(para, trim.Dbl(KVS_OFFSET_NORTH, 0.1));
        south = ConvertToXY(para, trim.Dbl(KVS_OFFSET_SOUTH, 0.1));
        east = ConvertToXY(para, trim.Dbl(KVS_OFFSET_EAST, 0.1));
        west = ConvertToXY(para, trim.Dbl(KVS_OFFSET_WEST, 0.1));
    }
    const std::vector<CKvDispPoint> c = BorderCorners(para);
    CKvDispPolyLine* line = kvframe::NewLine(
        Closed(Point(c[0].GetX() - west, c[0].GetY() - south), Point(c[1].GetX() - west, c[1].GetY() + north),
               Point(c[2].GetX() + east, c[2].GetY() + north), Point(c[3].GetX() + east, c[3].GetY() - south)),
        colour, width, type);
    line->SetID(V_GetItemId());
    Place(para, line, C_CULT_FB_TRIMLINE_TEXT, std::string());
}

void CKvDbFinalBorderItem::AddBorderLine(CKvDataPara* para)
{
    const Group border = Group::Post(para).Under(KVS_BORDER_DETAIL).Under(KVS_BORDER_LINE);
    const int colour = border.Int(KVS_LINECOLOR, 8);
    const int type = border.Int(KVS_LINETYPE, 0);
    const int width = border.Int(KVS_LINEWIDTH, 5);
    if (!border.On())
        return;
    const std::vector<CKvDispPoint> c = BorderCorners(para);
    CKvDispPolyLine* line = kvframe::NewLine(Closed(c[0], c[1], c[2], c[3]), colour, width, type);
    line->SetID(V_GetItemId());
    Place(para, line, C_CULT_FB_BDRLINE_TEXT, std::string());
}

// --- Border boundary -------------------------------------------------------

void CKvDbFinalBorderItem::GetBorderBoundary(CKvDataPara* para, std::vector<CKvDispPoint>& out, bool trueBoundary)
{
    std::vector<CKvDispPoint> c = BorderCorners(para);
    const Group trim = Group::Post(para).Under(KVS_BORDER_DETAIL).Under(KVS_TRIM_LINE);
    if (trim.On()) {
        // Unlike the drawn trim line, a distance of 0 or less leaves a side
        // at the border.
        auto grow = [&](const std::string& word, double fallback) {
            return ConvertToXY(para, trim.Dbl(word, fallback));
        };
        double north = 0.0, south = 0.0, east = 0.0, west = 0.0;
        if (trim.Bool(KVS_OFFSET_EQ, true)) {
            north = south = east = west = grow(KVS_OFFSET_ALL, 0.1);
        } else {
            north = grow(KVS_OFFSET_NORTH, 0.1);
            south = grow(KVS_OFFSET_SOUTH, 0.1);
            east = grow(KVS_OFFSET_EAST, 0.1);
            west = grow(KVS_OFFSET_WEST, 0.1);
        }
        if (west > 0.0) {
            c[0].SetX(c[0].GetX() - west);
            c[1].SetX(c[1].GetX() - west);
        }
        if (east > 0.0) {
            c[2].SetX(c[2].GetX() + east);
            c[3].SetX(c[3].GetX() + east);
        }
        if (south > 0.0) {
            c[0].SetY(c[0].GetY() - south);
            c[3].SetY(c[3].GetY() - south);
        }
        if (north > 0.0) {
            c[1].SetY(c[1].GetY() + north);
            c[2].SetY(c[2].GetY() + north);
        }
    }
    for (const CKvDispPoint& p : Closed(c[0], c[1], c[2], c[3]))
        out.push_back(p);
    if (trueBoundary)
        GetTrueBoundary(para, out);
}

void CKvDbFinalBorderItem::GetBorderBoundary(CKvDataPara* para, CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    std::vector<CKvDispPoint> outline;
    GetBorderBoundary(para, outline, true);
    lowerLeft = outline[0];
    upperRight = outline[2];
}

void CKvDbFinalBorderItem::GetTrueBoundary(CKvDataPara* para, std::vector<CKvDispPoint>& points)
{
    if (points.size() < 4)
        return;
    CKvDispPoint ll = points[0], ul = points[1], ur = points[2], lr = points[3];
    bool changed = false;

    // A side that an element point lies beyond moves out to twice the
    // overhang, leaving the point midway.
    const Group post = Group::Post(para);
    for (const std::string& name : post.List(KVS_SUB_DIR_VEC)) {
        const Group element = post.Under(name);
        if (!element.On())
            continue;
        CKvDispPoint p = GetOffsetPtLoc(para, element.Str(KVS_OFFSET_FROM), 0.0, 0.0);
        p = Point(p.GetX() + Paper(para, element.Dbl(KVS_XOFFSET, 0.0)),
                  p.GetY() + Paper(para, element.Dbl(KVS_YOFFSET, 0.0)));
        if (p.GetX() < ll.GetX()) {
            ll.SetX(2.0 * p.GetX() - ll.GetX());
            ul.SetX(2.0 * p.GetX() - ul.GetX());
            changed = true;
        } else if (p.GetX() > ur.GetX()) {
            ur.SetX(2.0 * p.GetX() - ur.GetX());
            lr.SetX(2.0 * p.GetX() - lr.GetX());
            changed = true;
        }
        if (p.GetY() < ll.GetY()) {
            ll.SetY(2.0 * p.GetY() - ll.GetY());
            lr.SetY(2.0 * p.GetY() - lr.GetY());
            changed = true;
        } else if (p.GetY() > ur.GetY()) {
            ul.SetY(2.0 * p.GetY() - ul.GetY());
            ur.SetY(2.0 * p.GetY() - ur.GetY());
            changed = true;
        }
    }

    // A legend box beyond a side moves that side to the box.
    const Group legends = post.Under(KVS_LEGEND_DETAIL);
    for (const std::string& name : legends.List(KVS_SUB_DIR_VEC)) {
        const Group legend = legends.Under(name);
        if (!legend.On())
            continue;
        const CKvDispPoint corner = GetOffsetPtLoc(para, legend.Str(KVS_OFFSET_FROM),
                                                   legend.Dbl(KVS_XOFFSET, 0.0), legend.Dbl(KVS_YOFFSET, 0.0));
        std::vector<CKvDispPoint> box;
        GetLegendBoundaryBox(box, para, legend.Prefix(), corner);
        for (const CKvDispPoint& q : box) {
            if (q.GetX() < ll.GetX()) {
                ll.SetX(q.GetX());
                ul.SetX(q.GetX());
                changed = true;
            } else if (q.GetX() > ur.GetX()) {
                ur.SetX(q.GetX());
                lr.SetX(q.GetX());
                changed = true;
            }
            if (q.GetY() < ll.GetY()) {
                ll.SetY(q.GetY());
                lr.SetY(q.GetY());
                changed = true;
            } else if (q.GetY() > ur.GetY()) {
                ul.SetY(q.GetY());
                ur.SetY(q.GetY());
                changed = true;
            }
        }
    }

    if (changed)
        points = Closed(ll, ul, ur, lr);
}
