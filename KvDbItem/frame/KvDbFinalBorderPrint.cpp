// CKvDbFinalBorderItem: the frame laid out for a printed page.  A page
// smaller than the sheet the frame was laid out for shrinks its texts with
// the map; the elements (projection text, scale, north arrow, title block,
// legends, graphic files) are then grown together, each with its offsets
// from its anchor, by the growth that brings their smallest text to the
// page's smallest cell, or by the largest growth at which they stay clear
// of one another, of the map box and of the border's sides and the sheet
// still fits the page.  The border's text-area side moves out to hold the
// grown elements.  Every trial is laid out and measured where it lands on
// the page; nothing of it reaches the display map.
#include "KvDbFinalBorderItem.h"

#include "KvDbFrame_p.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <algorithm>
#include <cmath>

using kvframe::Group;

namespace {

// The clearance kept between grown elements and the map box, inches.
constexpr double kClearance = 0.04;
// Bisection steps between a growth that fits and one that does not.
constexpr int kGrowthSteps = 24;

// A box turned so that the text-area side is at the bottom: the side's
// outward direction becomes -y.  Overlaps are the same in either frame.
T_KV_PAGE_BOX ToTextSideBottom(const T_KV_PAGE_BOX& b, const std::string& side)
{
    T_KV_PAGE_BOX t = b;
    if (side == KVS_TOP_MAP) {
        t.bottom = -b.top;
        t.top = -b.bottom;
    } else if (side == KVS_LEFT_MAP) { // (x, y) -> (y, x)
        t.left = b.bottom;
        t.right = b.top;
        t.bottom = b.left;
        t.top = b.right;
    } else if (side == KVS_RIGHT_MAP) { // (x, y) -> (y, -x)
        t.left = b.bottom;
        t.right = b.top;
        t.bottom = -b.right;
        t.top = -b.left;
    }
    return t;
}

bool Apart(const T_KV_PAGE_BOX& a, const T_KV_PAGE_BOX& b)
{
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
}

bool AcrossOverlap(const T_KV_PAGE_BOX& a, const T_KV_PAGE_BOX& b)
{
    return a.left < b.right && b.left < a.right;
}

bool Within(const T_KV_PAGE_BOX& inner, const T_KV_PAGE_BOX& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

// The border corners on the text-area side of the border carry the
// elements placed from them outward as that side moves.
bool FollowsTextSide(const std::string& anchor, const std::string& side)
{
    if (side == KVS_BOTTOM_MAP)
        return anchor == KVS_LOWER_LEFT_BORDER || anchor == KVS_LOWER_RIGHT_BORDER;
    if (side == KVS_TOP_MAP)
        return anchor == KVS_UPPER_LEFT_BORDER || anchor == KVS_UPPER_RIGHT_BORDER;
    if (side == KVS_LEFT_MAP)
        return anchor == KVS_LOWER_LEFT_BORDER || anchor == KVS_UPPER_LEFT_BORDER;
    return anchor == KVS_LOWER_RIGHT_BORDER || anchor == KVS_UPPER_RIGHT_BORDER;
}

} // namespace

// One layout of a print, measured on the page and turned so that the
// text-area side is at the bottom.
struct CKvDbFinalBorderItem::Trial
{
    struct Element
    {
        T_KV_PAGE_BOX box;
        bool follows = false; // moves with the text-area side
    };
    std::string side;
    T_KV_PAGE_BOX mapBox, border, sheet;
    std::vector<Element> elements;
    double smallestCell = 0.0; // inches; 0 when no element has a text
};

double CKvDbFinalBorderItem::BorderLineInset(CKvDataPara* para, const T_KV_FRAME_PAGE& page)
{
    const Group line = Group::Post(para).Under(KVS_BORDER_DETAIL).Under(KVS_BORDER_LINE);
    if (!line.On())
        return 0.0;
    return 0.5 * (line.Int(KVS_LINEWIDTH, 5) + 1) * page.lineUnit * page.unitsPerInch;
}

CKvDbFinalBorderItem::SheetOnPage CKvDbFinalBorderItem::MeasureSheet(CKvDataPara* para, const T_KV_FRAME_PAGE& page)
{
    // an outline measured as a line turned with the frame
    auto outline = [&](std::vector<CKvDispPoint> points) {
        CKvDispPolyLine line(points);
        RotateAboutCenter(para, &line);
        double cell = 0.0;
        return page.measure(line, cell);
    };
    SheetOnPage on;
    const CKvDispPoint ll(GetXMin(), GetYMin(), 0.0, true), ur(GetXMax(), GetYMax(), 0.0, true);
    const CKvDispPoint ul(ll.GetX(), ur.GetY(), 0.0, true), lr(ur.GetX(), ll.GetY(), 0.0, true);
    on.map = outline({ll, ul, ur, lr, ll});
    const std::vector<CKvDispPoint> c = BorderCorners(para);
    on.border = outline({c[0], c[1], c[2], c[3], c[0]});
    std::vector<CKvDispPoint> sheet;
    GetBorderBoundary(para, sheet, false);
    on.sheet = outline(sheet);
    return on;
}

void CKvDbFinalBorderItem::KeepMapRoom(CKvDataPara* para, const T_KV_FRAME_PAGE& page)
{
    m_SideRoom = T_KV_PAGE_SIDES();
    const T_KV_PAGE_SIDES& room = page.mapRoom;
    if (room.left <= 0.0 && room.bottom <= 0.0 && room.right <= 0.0 && room.top <= 0.0)
        return;
    m_dGrowth = 1.0;
    m_dTextAreaGrowth = 0.0;
    m_nPrintScale = page.printScale;
    m_dAnchorInset = 0.0;
    const SheetOnPage on = MeasureSheet(para, page);
    if (!on.map.valid || !on.border.valid || !on.sheet.valid)
        return;
    // what each side lacks between the map and the border line's inner
    // edge (the page's axes stand for the frame's: a turned frame takes
    // the room of its bounds)
    const double inset = BorderLineInset(para, page) / page.unitsPerInch;
    T_KV_PAGE_SIDES lack{std::max(0.0, room.left + inset - (on.map.left - on.border.left)),
                         std::max(0.0, room.bottom + inset - (on.map.bottom - on.border.bottom)),
                         std::max(0.0, room.right + inset - (on.border.right - on.map.right)),
                         std::max(0.0, room.top + inset - (on.border.top - on.map.top))};
    // as far as the printable part of the page holds the sheet, shared
    // between the two sides
    auto share = [](double& a, double& b, double spare) {
        if (a + b > spare) {
            const double part = spare > 0.0 ? spare / (a + b) : 0.0;
            a *= part;
            b *= part;
        }
    };
    const double width = page.pageWidth > 0.0 ? page.pageWidth : page.width;
    const double height = page.pageHeight > 0.0 ? page.pageHeight : page.height;
    share(lack.left, lack.right, width - (on.sheet.right - on.sheet.left));
    share(lack.bottom, lack.top, height - (on.sheet.top - on.sheet.bottom));
    m_SideRoom = {lack.left * page.unitsPerInch, lack.bottom * page.unitsPerInch, lack.right * page.unitsPerInch,
                  lack.top * page.unitsPerInch};
}

bool CKvDbFinalBorderItem::MeasurePrint(CKvDataPara* para, const T_KV_FRAME_PAGE& page, double growth, Trial& trial)
{
    m_dGrowth = growth;
    m_dTextAreaGrowth = 0.0;
    m_nPrintScale = page.printScale;
    m_dAnchorInset = BorderLineInset(para, page);
    std::vector<Placed> kept;
    m_pMeasured = &kept;
    AddElements(para);
    m_pMeasured = nullptr;

    trial = Trial();
    trial.side = TextAreaSide(para);
    auto measure = [&](CKvDisplayItem& item, double& cell) { return ToTextSideBottom(page.measure(item, cell), trial.side); };
    const SheetOnPage on = MeasureSheet(para, page);
    // the map with the room its grid's annotation takes about it
    T_KV_PAGE_BOX map = on.map;
    map.left -= m_MapRoom.left;
    map.bottom -= m_MapRoom.bottom;
    map.right += m_MapRoom.right;
    map.top += m_MapRoom.top;
    trial.mapBox = ToTextSideBottom(map, trial.side);
    trial.border = ToTextSideBottom(on.border, trial.side);
    trial.sheet = ToTextSideBottom(on.sheet, trial.side);
    if (!trial.mapBox.valid || !trial.border.valid || !trial.sheet.valid)
        return false;

    for (Placed& placed : kept) {
        if (placed.culture == C_CULT_FB_TRIMLINE_TEXT || placed.culture == C_CULT_FB_BDRLINE_TEXT)
            continue;
        double cell = 0.0;
        Trial::Element element;
        element.box = measure(*placed.item, cell);
        if (!element.box.valid)
            continue;
        element.follows = FollowsTextSide(placed.anchor, trial.side);
        trial.elements.push_back(element);
        if (cell > 0.0 && (trial.smallestCell == 0.0 || cell < trial.smallestCell))
            trial.smallestCell = cell;
    }
    return true;
}

bool CKvDbFinalBorderItem::FitPrint(const T_KV_FRAME_PAGE& page, const Trial& design, const Trial& trial,
                                    double& grow)
{
    // The rules hold between what the frame's own layout keeps apart: an
    // element that lies over another, over the map or across the border as
    // the settings place it stays so.
    if (design.elements.size() != trial.elements.size())
        return false;
    const size_t n = trial.elements.size();
    auto apartInDesign = [&](size_t i, size_t j) { return Apart(design.elements[i].box, design.elements[j].box); };

    grow = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Trial::Element& e = trial.elements[i];
        if (e.follows) {
            // stays below the map box and below the elements hanging above it
            if (Apart(design.elements[i].box, design.mapBox) &&
                design.elements[i].box.top <= design.mapBox.bottom)
                grow = std::max(grow, e.box.top - trial.mapBox.bottom + kClearance);
            for (size_t j = 0; j < n; ++j) {
                const Trial::Element& m = trial.elements[j];
                if (m.follows || !apartInDesign(i, j) || !AcrossOverlap(e.box, m.box) ||
                    design.elements[i].box.top > design.elements[j].box.bottom)
                    continue;
                grow = std::max(grow, e.box.top - m.box.bottom + kClearance);
            }
        } else if (Within(design.elements[i].box, design.border)) {
            // an element hanging from the map stays inside the border
            grow = std::max(grow, trial.border.bottom - e.box.bottom + kClearance);
        }
    }

    auto moved = [&](size_t i) {
        T_KV_PAGE_BOX box = trial.elements[i].box;
        if (trial.elements[i].follows) {
            box.bottom -= grow;
            box.top -= grow;
        }
        return box;
    };
    T_KV_PAGE_BOX border = trial.border, sheet = trial.sheet;
    border.bottom -= grow;
    sheet.bottom -= grow;

    for (size_t i = 0; i < n; ++i) {
        const T_KV_PAGE_BOX box = moved(i);
        if (Apart(design.elements[i].box, design.mapBox) && !Apart(box, trial.mapBox))
            return false;
        if (Within(design.elements[i].box, design.border) && !Within(box, border))
            return false;
        for (size_t j = i + 1; j < n; ++j)
            if (apartInDesign(i, j) && !Apart(box, moved(j)))
                return false;
    }
    // the sheet stays within the page, or grows no larger than the sheet the
    // print settings fitted to it (whose lines' widths may reach past it)
    const bool across = trial.side == KVS_LEFT_MAP || trial.side == KVS_RIGHT_MAP;
    const double roomWidth = std::max(across ? page.height : page.width, design.sheet.right - design.sheet.left);
    const double roomHeight = std::max(across ? page.width : page.height, design.sheet.top - design.sheet.bottom);
    return sheet.right - sheet.left <= roomWidth && sheet.top - sheet.bottom <= roomHeight;
}

double CKvDbFinalBorderItem::LayOutForPrint(CKvDataPara* para, const T_KV_FRAME_PAGE& page)
{
    m_dGrowth = 1.0;
    m_dTextAreaGrowth = 0.0;
    m_nPrintScale = page.printScale;
    m_dAnchorInset = 0.0;
    m_MapRoom = T_KV_PAGE_SIDES();
    m_SideRoom = T_KV_PAGE_SIDES();
    if (!para || !para->GetMapBounds())
        return m_dGrowth;
    SetDataPara(para);
    SetLatLonBounds();
    // the grid's annotation about the map: the border's sides keep its
    // room, the elements keep off it
    if (page.measure && page.unitsPerInch > 0.0) {
        KeepMapRoom(para, page);
        m_MapRoom = page.mapRoom;
    }

    double growth = 1.0, grow = 0.0;
    Trial design;
    if (page.measure && page.unitsPerInch > 0.0 && MeasurePrint(para, page, 1.0, design)) {
        double wanted = 1.0;
        if (page.minimalCell > 0.0 && design.smallestCell > 0.0)
            wanted = std::max(1.0, page.minimalCell / design.smallestCell);
        auto fits = [&](double g, double& e) {
            Trial trial;
            return MeasurePrint(para, page, g, trial) && FitPrint(page, design, trial, e);
        };
        // the frame as the settings lay it out, its text area grown when it must
        const bool designFits = fits(1.0, grow);
        double e = 0.0;
        if (wanted > 1.0 && designFits) {
            if (fits(wanted, e)) {
                growth = wanted;
                grow = e;
            } else {
                double lo = 1.0, hi = wanted;
                for (int step = 0; step < kGrowthSteps; ++step) {
                    const double mid = 0.5 * (lo + hi);
                    if (fits(mid, e)) {
                        lo = mid;
                        grow = e;
                    } else {
                        hi = mid;
                    }
                }
                growth = lo;
            }
        }
    }
    m_dGrowth = growth;
    m_dTextAreaGrowth = grow * page.unitsPerInch;
    m_nPrintScale = page.printScale;
    m_dAnchorInset = BorderLineInset(para, page);
    AddElements(para);
    HandSheetToMap(para);
    const std::vector<CKvDispPoint> c = BorderCorners(para);
    CKvDispPolyLine border({c[0], c[1], c[2], c[3], c[0]});
    RotateAboutCenter(para, &border);
    m_vecPrintBorder = border.GetVertices();
    return m_dGrowth;
}
