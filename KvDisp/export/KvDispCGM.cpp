// The CGM display context: map units to inches on the picture (skew undone,
// a turned picture), the CGM palette, clipped line runs, outlines clipped
// edge by edge, circles, and TrueType or stroke text.
#include "KvDispCGM.h"

#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInchesPerMetre = 39.37;
// A screen line of width w is w + 1 pixels; a pixel is 3/300 inch.
constexpr double kWidthPerPixel = 3.0;
constexpr double kWidthUnitsPerInch = 300.0;
// The most points one element takes: longer lists would be written in
// partitions, which LibreOffice cannot read.
constexpr size_t kElementPoints = CKvCgmGenerator::PARTITION_POINTS;
// Texts turned less than this on the paper are written level.
constexpr double kLevelDegrees = 1e-6;
// The smallest em of a text on LibreOffice's page (inches: LibreOffice
// sets small texts in steps, up to a sixth smaller than their height
// says), and the room kept between a text and the rest on the picture, at
// least (inches) and of the smallest em: LibreOffice sets a text up to a
// fifth of its em lower and larger than its box says.
constexpr double kReadableEm = CKvDispCGM::READABLE_POINTS * 1.25 / 72.0;
constexpr double kLabelGap = 0.01;
constexpr double kLabelGapEms = 0.35;

struct PaperPoint
{
    double x, y;
};
using Outline = std::vector<PaperPoint>;

// The part of `outline` on one side of the line x = at (axis 0) or y = at
// (axis 1): below it when `below`, else above.  The pieces along the line
// have no area, so the part fills as the outline does there.
Outline ClipHalfPlane(const Outline& outline, int axis, double at, bool below)
{
    const auto coordinate = [axis](const PaperPoint& p) { return axis == 0 ? p.x : p.y; };
    const auto inside = [&](const PaperPoint& p) { return below ? coordinate(p) <= at : coordinate(p) >= at; };
    Outline out;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PaperPoint& a = outline[i];
        const PaperPoint& b = outline[(i + 1) % outline.size()];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b)) {
            const double t = (at - coordinate(a)) / (coordinate(b) - coordinate(a));
            const PaperPoint cut{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            out.push_back(axis == 0 ? PaperPoint{at, cut.y} : PaperPoint{cut.x, at});
        }
    }
    return out;
}

// `outline` cut into pieces of at most kElementPoints points, halved across
// its longer side until each piece fits (or cannot be cut any more).
void CutOutline(const Outline& outline, std::vector<Outline>& pieces, int depth = 0)
{
    if (outline.size() < 3)
        return;
    if (outline.size() <= kElementPoints || depth >= 32) {
        pieces.push_back(outline);
        return;
    }
    double minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const PaperPoint& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int axis = maxX - minX >= maxY - minY ? 0 : 1;
    const double at = axis == 0 ? (minX + maxX) / 2.0 : (minY + maxY) / 2.0;
    CutOutline(ClipHalfPlane(outline, axis, at, true), pieces, depth + 1);
    CutOutline(ClipHalfPlane(outline, axis, at, false), pieces, depth + 1);
}

} // namespace

CKvDispCGM::CKvDispCGM()
{
    m_eType = CTX_CGM;
}

CKvDispCGM::~CKvDispCGM()
{
    if (m_bOpen)
        m_Cgm.CgmAbortFile();
}

void CKvDispCGM::SetFontIndex(int index)
{
    m_nFontIndex = index;
}

bool CKvDispCGM::OpenCGMFile(float minX, float minY, float maxX, float maxY, const std::string& path,
                             const std::string& title, bool trueType, bool colour, bool landscape, bool zoomed,
                             int unit)
{
    m_strError.clear();
    if (m_nScale <= 0) {
        m_strError = "no map scale";
        return false;
    }
    if (!(maxX > minX) || !(maxY > minY)) {
        m_strError = "the map extent is empty";
        return false;
    }
    m_dInchesPerUnit = unit == 1 ? kInchesPerMetre / m_nScale : 1.0 / m_nScale;
    const double w = (static_cast<double>(maxX) - minX) * m_dInchesPerUnit;
    const double h = (static_cast<double>(maxY) - minY) * m_dInchesPerUnit;
    m_bTurned = landscape ? h > w : w > h;
    m_dPictureW = m_bTurned ? h : w;
    m_dPictureH = m_bTurned ? w : h;
    m_fWinLeft = minX;
    m_fWinBottom = minY;
    m_fWinRight = maxX;
    m_fWinTop = maxY;
    m_bFileFlag1 = colour;
    m_bFileFlag2 = landscape;
    m_bTrueType = trueType;
    m_bStrokeFont = !trueType;
    m_bClipToBorder = zoomed;
    m_vecBorder = {CKvDispPoint(minX, minY, 0.0, true), CKvDispPoint(minX, maxY, 0.0, true),
                   CKvDispPoint(maxX, maxY, 0.0, true), CKvDispPoint(maxX, minY, 0.0, true),
                   CKvDispPoint(minX, minY, 0.0, true)};
    m_Window = {0, Grid(m_dPictureH), Grid(m_dPictureW), 0};

    float red[CKvCgmGenerator::TABLE_COLOURS], green[CKvCgmGenerator::TABLE_COLOURS],
        blue[CKvCgmGenerator::TABLE_COLOURS];
    for (int i = 0; i < CKvCgmGenerator::TABLE_COLOURS; ++i) {
        double r = 0.0, g = 0.0, b = 0.0;
        CKvColor::GetCGMColor(i, r, g, b);
        red[i] = static_cast<float>(r);
        green[i] = static_cast<float>(g);
        blue[i] = static_cast<float>(b);
    }
    if (!m_Cgm.CgmBeginFile(m_dPictureW, m_dPictureH, path, title, red, green, blue,
                            CKvCgmGenerator::TABLE_COLOURS)) {
        m_strError = m_Cgm.Error();
        return false;
    }
    m_nLineType = 1;
    m_vecTexts.clear();
    m_vecPlaces.clear();
    m_Labels = CKvLabelLayout();
    m_Layout = T_KV_LABEL_LAYOUT();
    m_bLaidOut = false;
    m_bOpen = true;
    return true;
}

void CKvDispCGM::SetNeatLine(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    m_vecNeatLine = {lowerLeft, CKvDispPoint(lowerLeft.GetX(), upperRight.GetY(), 0.0, true), upperRight,
                     CKvDispPoint(upperRight.GetX(), lowerLeft.GetY(), 0.0, true)};
}

bool CKvDispCGM::CloseCGMFile()
{
    if (!m_bOpen)
        return false;
    WriteTexts();
    m_bOpen = false;
    if (m_Cgm.CgmEndFile())
        return true;
    m_strError = m_Cgm.Error();
    return false;
}

int CKvDispCGM::Grid(double inches) const
{
    const double units = std::round(inches * UNITS_PER_INCH);
    return static_cast<int>(std::clamp(units, -2.0e9, 2.0e9));
}

void CKvDispCGM::ToPaper(double x, double y, double& px, double& py)
{
    double mx = 0.0, my = 0.0;
    GetXYPos(x, y, &mx, &my, false);
    double dx = (mx - m_fWinLeft) * m_dInchesPerUnit;
    double dy = (my - m_fWinBottom) * m_dInchesPerUnit;
    if (m_dSkewAngle != 0.0) {
        const double w = (static_cast<double>(m_fWinRight) - m_fWinLeft) * m_dInchesPerUnit;
        const double h = (static_cast<double>(m_fWinTop) - m_fWinBottom) * m_dInchesPerUnit;
        GetRotatePos(&dx, &dy, -m_dSkewAngle, CKvDispPoint(w / 2.0, h / 2.0, 0.0, true));
    }
    if (m_bTurned) {
        px = m_dPictureW - dy;
        py = dx;
    } else {
        px = dx;
        py = dy;
    }
}

int CKvDispCGM::Colour(const CKvDisplayItem& item) const
{
    if (!m_bFileFlag1)
        return 0;
    int colour = item.GetColor();
    if (item.GetInActive() && m_bDarkInGray)
        return GREY_COLOUR;
    // White items are drawn black on the paper; the table ends at 254.
    if (colour < 0 || colour == 7 || colour >= CKvCgmGenerator::TABLE_COLOURS)
        colour = 0;
    return colour;
}

double CKvDispCGM::Width(const CKvDisplayItem& item) const
{
    return (item.GetLineWidth() + 1.0) * kWidthPerPixel;
}

void CKvDispCGM::SetLineType(unsigned char type)
{
    // Solid, dash, dot, dash-dot and dash-dot-dot; other patterns dash.
    m_nLineType = type == 0 ? 1 : type <= 4 ? type + 1 : 2;
}

void CKvDispCGM::WriteRun(std::vector<double>& xs, std::vector<double>& ys)
{
    // A long run is written as several polylines, each starting where the
    // last one ended.
    for (size_t first = 0; first + 1 < xs.size(); first += kElementPoints - 1) {
        const size_t n = std::min(kElementPoints, xs.size() - first);
        m_Cgm.CgmPolyline(static_cast<int>(n), xs.data() + first, ys.data() + first);
    }
    xs.clear();
    ys.clear();
}

void CKvDispCGM::DrawPolyLine(CKvDispPolyLine& polyline)
{
    m_nRecordCode = REC_POLYLINE;
    if (!m_bOpen)
        return;
    const std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    if (vertices.size() < 2)
        return;
    AddLine(vertices, polyline, false);
    SetLineType(polyline.GetLineType());
    m_Cgm.CgmSetLineWidth(Width(polyline));
    m_Cgm.CgmSetLineType(m_nLineType);
    m_Cgm.CgmSetLineColour(Colour(polyline));
    std::vector<double> xs, ys;
    double px = 0.0, py = 0.0;
    ToPaper(vertices[0].GetX(), vertices[0].GetY(), px, py);
    int x0 = Grid(px), y0 = Grid(py);
    for (size_t i = 1; i < vertices.size(); ++i) {
        ToPaper(vertices[i].GetX(), vertices[i].GetY(), px, py);
        const int x1 = Grid(px), y1 = Grid(py);
        // A pen-up vertex starts a new line.
        if (!vertices[i].GetDown()) {
            WriteRun(xs, ys);
            x0 = x1;
            y0 = y1;
            continue;
        }
        ClipSegment out{};
        if (!ClipLineToWindow({x0, y0, x1, y1}, m_Window, out)) {
            WriteRun(xs, ys);
        } else {
            const double ax = out.x1 / double(UNITS_PER_INCH), ay = out.y1 / double(UNITS_PER_INCH);
            if (xs.empty() || xs.back() != ax || ys.back() != ay) {
                WriteRun(xs, ys);
                xs.push_back(ax);
                ys.push_back(ay);
            }
            xs.push_back(out.x2 / double(UNITS_PER_INCH));
            ys.push_back(out.y2 / double(UNITS_PER_INCH));
            // The line left the picture: the run ends at the border.
            if (out.x2 != x1 || out.y2 != y1)
                WriteRun(xs, ys);
        }
        x0 = x1;
        y0 = y1;
    }
    WriteRun(xs, ys);
}

void CKvDispCGM::DrawPolygon(CKvDispPolygon& polygon)
{
    m_nRecordCode = REC_POLYGON;
    if (!polygon.GetFill()) {
        DrawPolyLine(polygon);
        return;
    }
    if (!m_bOpen)
        return;
    const std::vector<CKvDispPoint>& vertices = polygon.GetVertices();
    if (vertices.size() < 3)
        return;
    AddLine(vertices, polygon, true);
    const int colour = Colour(polygon);
    m_Cgm.CgmSetInteriorStyle(1);
    m_Cgm.CgmSetFillColour(colour);
    m_Cgm.CgmSetEdgeVisibility(true);
    m_Cgm.CgmSetEdgeColour(colour);
    m_Cgm.CgmSetEdgeWidth(Width(polygon));
    std::vector<int> gx, gy;
    gx.reserve(vertices.size());
    gy.reserve(vertices.size());
    for (const CKvDispPoint& v : vertices) {
        double px = 0.0, py = 0.0;
        ToPaper(v.GetX(), v.GetY(), px, py);
        gx.push_back(Grid(px));
        gy.push_back(Grid(py));
    }
    std::vector<double> xs, ys;
    auto add = [&](int x, int y) {
        const double ax = x / double(UNITS_PER_INCH), ay = y / double(UNITS_PER_INCH);
        if (xs.empty() || xs.back() != ax || ys.back() != ay) {
            xs.push_back(ax);
            ys.push_back(ay);
        }
    };
    const size_t n = gx.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        ClipSegment out{};
        if (ClipPolygonEdgeToWindow({gx[i], gy[i], gx[j], gy[j]}, m_Window, out) == 9)
            continue;
        add(out.x1, out.y1);
        add(out.x2, out.y2);
    }
    if (xs.size() < 3)
        return;
    if (xs.size() <= kElementPoints) {
        m_Cgm.CgmPolygon(static_cast<int>(xs.size()), xs.data(), ys.data());
        return;
    }
    // Too many points for one element: the fill in pieces without edges,
    // then the outline as lines of the edge's width and colour.
    Outline outline(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        outline[i] = {xs[i], ys[i]};
    std::vector<Outline> pieces;
    CutOutline(outline, pieces);
    m_Cgm.CgmSetEdgeVisibility(false);
    std::vector<double> px, py;
    for (const Outline& piece : pieces) {
        px.clear();
        py.clear();
        for (const PaperPoint& p : piece) {
            px.push_back(p.x);
            py.push_back(p.y);
        }
        m_Cgm.CgmPolygon(static_cast<int>(px.size()), px.data(), py.data());
    }
    m_Cgm.CgmSetLineWidth(Width(polygon));
    m_Cgm.CgmSetLineType(1);
    m_Cgm.CgmSetLineColour(colour);
    xs.push_back(xs.front());
    ys.push_back(ys.front());
    WriteRun(xs, ys);
}

void CKvDispCGM::DrawCircle(CKvDispCircle& circle)
{
    m_nRecordCode = REC_CIRCLE;
    if (!m_bOpen)
        return;
    double cx = 0.0, cy = 0.0;
    ToPaper(circle.GetCenter().GetX(), circle.GetCenter().GetY(), cx, cy);
    const int gx = Grid(cx), gy = Grid(cy);
    if (gx < m_Window.left || gx > m_Window.right || gy < m_Window.bottom || gy > m_Window.top)
        return;
    const double radius = circle.GetRadius() * m_dSymScale * m_dInchesPerUnit;
    if (m_bTrueType)
        m_Labels.AddToSymbol(cx * UNITS_PER_INCH, cy * UNITS_PER_INCH, radius * UNITS_PER_INCH);
    const int colour = Colour(circle);
    m_Cgm.CgmSetEdgeWidth(Width(circle));
    m_Cgm.CgmSetEdgeVisibility(true);
    m_Cgm.CgmSetInteriorStyle(circle.GetFill() ? 1 : 0);
    m_Cgm.CgmSetFillColour(colour);
    m_Cgm.CgmSetEdgeColour(colour);
    m_Cgm.CgmCircle(cx, cy, radius);
}

void CKvDispCGM::DrawArc(CKvDispArc& arc)
{
    m_nRecordCode = REC_ARC;
    CKvDisplayContext::DrawArc(arc);
}

void CKvDispCGM::DrawSymbol(CKvDispSymbols& symbol)
{
    // the layout keeps the symbol whole, its lines and texts with it
    m_Labels.BeginSymbol();
    CKvDisplayContext::DrawSymbol(symbol);
    m_Labels.EndSymbol();
}

void CKvDispCGM::AddLine(const std::vector<CKvDispPoint>& vertices, const CKvDisplayItem& item, bool closed)
{
    // only the texts of a TrueType picture are laid out
    if (!m_bTrueType ||
        (!m_Labels.InSymbol() && !CKvLabelLayout::S_KeepsLine(m_eLayer, m_eCulture, item.GetLineWidth())))
        return;
    const std::string id = item.GetID();
    const double width = Width(item) / kWidthUnitsPerInch * UNITS_PER_INCH;
    std::vector<CKvLabelLayout::Point> line;
    line.reserve(vertices.size() + 1);
    for (const CKvDispPoint& v : vertices) {
        double px = 0.0, py = 0.0;
        ToPaper(v.GetX(), v.GetY(), px, py);
        // a pen-up vertex starts a new line
        if (!v.GetDown() && !line.empty()) {
            m_Labels.AddLine(m_eLayer, m_eCulture, id, line, width);
            line.clear();
        }
        line.emplace_back(px * UNITS_PER_INCH, py * UNITS_PER_INCH);
    }
    if (closed && !line.empty())
        line.push_back(line.front());
    m_Labels.AddLine(m_eLayer, m_eCulture, id, line, width);
}

void CKvDispCGM::DrawText(CKvDispText& text)
{
    m_nRecordCode = REC_TEXT;
    if (!m_bOpen || text.GetLabel().empty())
        return;
    if (!m_bTrueType) {
        if (ClipText(text))
            DrawStrokeFontText(text);
        return;
    }
    // not clipped text by text as a zoomed map's clip flag asks: the layout
    // keeps a label one of whose texts is on the picture whole
    const double angle = text.GetDegree() - m_dSkewAngle + (m_bTurned ? 90.0 : 0.0);
    const bool turned = std::abs(std::remainder(angle, 360.0)) > kLevelDegrees;
    // a turned text is written level about its middle, a level one at its
    // anchor (on the picture, either); the layout says which are on it
    double px = 0.0, py = 0.0;
    const CKvDispPoint at = turned ? text.GetJustCenter() : text.GetPoint();
    ToPaper(at.GetX(), at.GetY(), px, py);
    double ax = 0.0, ay = 0.0;
    ToPaper(text.GetPoint().GetX(), text.GetPoint().GetY(), ax, ay);
    T_KV_CGM_TEXT record;
    record.text = CKvLabelLayout::S_PageText(text.GetLabel());
    record.font = 0;
    record.horz = turned ? 'c' : text.GetHorzJustify();
    record.vert = turned ? 'o' : text.GetVertJustify();
    record.angle = 0.0;
    record.x = px;
    record.y = py;
    record.height = text.GetVertHeight() * m_dSymScale * m_dInchesPerUnit;
    record.colour = Colour(text);
    if (!(record.height > 0.0))
        return;
    // where LibreOffice puts it: hanging from its cap point, lowered
    double cx = 0.0, cy = 0.0;
    m_Cgm.CapPoint(record, cx, cy);
    cy -= m_Cgm.LibreOfficeDrop();
    const double em = record.height * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    T_KV_LABEL_TEXT label;
    label.label = record.text;
    label.id = m_bSymbolExpansion ? std::string() : text.GetID();
    label.layer = m_eLayer;
    label.x = cx * UNITS_PER_INCH;
    label.y = cy * UNITS_PER_INCH;
    label.ax = ax * UNITS_PER_INCH;
    label.ay = ay * UNITS_PER_INCH;
    label.em = em * UNITS_PER_INCH;
    label.left = -CKvCgmGenerator::S_EmWidth(record.text) / 2.0;
    label.right = -label.left;
    label.bottom = CKvCgmGenerator::LIBREOFFICE_BOX_BOTTOM;
    label.top = CKvCgmGenerator::LIBREOFFICE_BOX_TOP;
    // the frame's texts keep the frame's layout
    label.fixed = m_eLayer == L_FINAL_BORDER;
    m_vecTexts.push_back(record);
    m_vecPlaces.push_back(m_Labels.AddText(label));
    m_bLaidOut = false;
}

const T_KV_LABEL_LAYOUT& CKvDispCGM::LayOutTexts()
{
    if (m_bLaidOut)
        return m_Layout;
    // LibreOffice draws the extent across its page
    const double page = CKvCgmGenerator::LIBREOFFICE_PAGE_INCHES;
    const double extent = m_Cgm.ExtentWidth();
    const double minimalEm = extent > 0.0 ? kReadableEm * extent / page * UNITS_PER_INCH : 0.0;
    // the picture is the map's extent
    const CKvLabelLayout::Polygon picture = {
        {0.0, 0.0}, {m_dPictureW * UNITS_PER_INCH, 0.0}, {m_dPictureW * UNITS_PER_INCH, m_dPictureH * UNITS_PER_INCH},
        {0.0, m_dPictureH * UNITS_PER_INCH}};
    CKvLabelLayout::Polygon neatLine;
    for (const CKvDispPoint& p : m_vecNeatLine) {
        double x = 0.0, y = 0.0;
        ToPaper(p.GetX(), p.GetY(), x, y);
        neatLine.emplace_back(x * UNITS_PER_INCH, y * UNITS_PER_INCH);
    }
    // the texts may reach into the extent's margins about the picture
    const double across = m_Cgm.ExtentMarginAcross() * UNITS_PER_INCH, down = m_Cgm.ExtentMarginDown() * UNITS_PER_INCH;
    const double w = m_dPictureW * UNITS_PER_INCH, h = m_dPictureH * UNITS_PER_INCH;
    const CKvLabelLayout::Polygon drawn = {
        {-across, -down}, {w + across, -down}, {w + across, h + down}, {-across, h + down}};
    CKvLabelLayout labels = m_Labels;
    labels.SetExtent(picture);
    labels.AddArea(drawn);
    labels.SetNeatLine(neatLine);
    labels.SetAskedBlocks(m_vecAsked);
    labels.SetGap(std::max(kLabelGap * UNITS_PER_INCH, kLabelGapEms * minimalEm));
    m_Layout = labels.LayOut(minimalEm);
    m_bLaidOut = true;
    return m_Layout;
}

void CKvDispCGM::WriteTexts()
{
    LayOutTexts();
    for (size_t i = 0; i < m_vecTexts.size(); ++i) {
        T_KV_CGM_TEXT record = m_vecTexts[i];
        // a symbol's text is written as the symbol has it
        if (m_vecPlaces[i] == CKvLabelLayout::NO_PLACE) {
            const int gx = Grid(record.x), gy = Grid(record.y);
            if (gx >= m_Window.left && gx <= m_Window.right && gy >= m_Window.bottom && gy <= m_Window.top)
                m_Cgm.CgmText(record);
            continue;
        }
        const T_KV_LABEL_PLACE& place = m_Layout.places[m_vecPlaces[i]];
        if (!place.drawn)
            continue;
        record.x = place.x / UNITS_PER_INCH;
        record.y = place.y / UNITS_PER_INCH + m_Cgm.LibreOfficeDrop();
        record.horz = 'c';
        record.vert = 'b';
        record.height = place.em / UNITS_PER_INCH / CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
        m_Cgm.CgmText(record);
    }
    m_vecTexts.clear();
    m_vecPlaces.clear();
    m_Labels = CKvLabelLayout();
}
