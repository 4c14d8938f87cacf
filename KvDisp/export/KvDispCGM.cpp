// The CGM display context: map units to inches on the picture (skew undone,
// a turned picture), the CGM palette, clipped line runs, outlines clipped
// edge by edge, circles, TrueType or stroke text, and a zoomed view framed
// by ticks of its own on a picture grown to hold them.
#include "KvDispCGM.h"

#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispMap.h"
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
// The part of that room kept between a text and the map's lines, which
// LibreOffice draws where the picture has them.
constexpr double kLineGapPart = 0.5;
// The knock-out about a text drawn over the lines reaches this many of its
// ems beyond its box.
constexpr double kKnockOutEms = 0.1;
// The table's entry the picture's background takes.
constexpr int kBackgroundColour = 0;
// A framed view's picture is grown until its frame's annotation lies this
// near inside it (inches), at most this many times.
constexpr double kFitTolerance = 0.001;
constexpr int kFitPasses = 8;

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

// The part of `outline` inside the box.
Outline ClipToBox(Outline outline, double left, double bottom, double right, double top)
{
    outline = ClipHalfPlane(outline, 0, left, false);
    outline = ClipHalfPlane(outline, 0, right, true);
    outline = ClipHalfPlane(outline, 1, bottom, false);
    return ClipHalfPlane(outline, 1, top, true);
}

// A closed rectangle of map points.
std::vector<CKvDispPoint> Rectangle(double minX, double minY, double maxX, double maxY)
{
    return {CKvDispPoint(minX, minY, 0.0, true), CKvDispPoint(minX, maxY, 0.0, true),
            CKvDispPoint(maxX, maxY, 0.0, true), CKvDispPoint(maxX, minY, 0.0, true),
            CKvDispPoint(minX, minY, 0.0, true)};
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

void CKvDispCGM::SizePicture(double minX, double minY, double maxX, double maxY, bool landscape, int unit)
{
    m_dInchesPerUnit = unit == 1 ? kInchesPerMetre / m_nScale : 1.0 / m_nScale;
    const double w = (maxX - minX) * m_dInchesPerUnit;
    const double h = (maxY - minY) * m_dInchesPerUnit;
    m_bTurned = landscape ? h > w : w > h;
    m_dPictureW = m_bTurned ? h : w;
    m_dPictureH = m_bTurned ? w : h;
    m_fWinLeft = static_cast<float>(minX);
    m_fWinBottom = static_cast<float>(minY);
    m_fWinRight = static_cast<float>(maxX);
    m_fWinTop = static_cast<float>(maxY);
    m_vecBorder = Rectangle(minX, minY, maxX, maxY);
    m_Window = {0, Grid(m_dPictureH), Grid(m_dPictureW), 0};
    m_Cgm.CgmSizePicture(m_dPictureW, m_dPictureH);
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
    SizePicture(minX, minY, maxX, maxY, landscape, unit);
    m_bFileFlag1 = colour;
    m_bFileFlag2 = landscape;
    m_bTrueType = trueType;
    m_bStrokeFont = !trueType;
    m_bClipToBorder = zoomed;
    m_bClipView = false;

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
    ForgetTexts();
    m_bOpen = true;
    return true;
}

void CKvDispCGM::SetNeatLine(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    m_vecNeatLine = {lowerLeft, CKvDispPoint(lowerLeft.GetX(), upperRight.GetY(), 0.0, true), upperRight,
                     CKvDispPoint(upperRight.GetX(), lowerLeft.GetY(), 0.0, true)};
}

void CKvDispCGM::SetFramedView(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    SetNeatLine(lowerLeft, upperRight);
    m_vecView = {lowerLeft, upperRight};
    m_bFramedView = true;
}

void CKvDispCGM::SetClipToView(bool on)
{
    m_bClipView = on && m_bFramedView;
    if (!m_bClipView) {
        m_vecBorder = Rectangle(m_fWinLeft, m_fWinBottom, m_fWinRight, m_fWinTop);
        return;
    }
    const double x0 = m_vecView[0].GetX(), y0 = m_vecView[0].GetY();
    const double x1 = m_vecView[1].GetX(), y1 = m_vecView[1].GetY();
    ToSheet(x0, y0, m_dViewLeft, m_dViewBottom);
    ToSheet(x1, y1, m_dViewRight, m_dViewTop);
    m_ViewWindow = {Grid(m_dViewLeft), Grid(m_dViewTop), Grid(m_dViewRight), Grid(m_dViewBottom)};
    // the stroke texts and symbols of the map kept when their place lies in
    // the view (a zoomed map's clip)
    m_vecBorder = Rectangle(x0, y0, x1, y1);
}

bool CKvDispCGM::FitFrame(CKvDispMap& frame, bool trueType, bool landscape, int unit, CKvDispPoint& lowerLeft,
                          CKvDispPoint& upperRight)
{
    if (!m_bFramedView || m_nScale <= 0 || m_bOpen)
        return false;
    double x0 = m_vecView[0].GetX(), y0 = m_vecView[0].GetY();
    double x1 = m_vecView[1].GetX(), y1 = m_vecView[1].GetY();
    if (!(x1 > x0) || !(y1 > y0))
        return false;
    const bool trueTypeBefore = m_bTrueType;
    m_bTrueType = trueType;
    // The frame drawn alone and laid out on a page with room about the
    // picture, the picture grown to hold where its texts go, until they fit:
    // its texts grow with the page LibreOffice fits the picture to.  The
    // generator has no file: what the drawing writes is dropped.
    for (int pass = 0; pass < kFitPasses; ++pass) {
        SizePicture(x0, y0, x1, y1, landscape, unit);
        ForgetTexts();
        m_bMeasuring = true;
        frame.SetContext(this);
        frame.Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                   static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        frame.SetContext(nullptr);
        m_bMeasuring = false;
        // TrueType texts where the layout puts them, stroke texts where
        // they are drawn; and their anchors, which are to lie on the picture
        const T_KV_LABEL_LAYOUT layout = trueType ? LayOut(std::max(m_dPictureW, m_dPictureH)) : T_KV_LABEL_LAYOUT();
        const std::vector<T_KV_LABEL_TEXT>& texts = m_Labels.Texts();
        double left = 0.0, bottom = 0.0, right = m_dPictureW * UNITS_PER_INCH, top = m_dPictureH * UNITS_PER_INCH;
        const double w = right, h = top;
        for (size_t i = 0; i < texts.size(); ++i) {
            const T_KV_LABEL_TEXT& t = texts[i];
            if (trueType && !layout.places[i].drawn)
                continue;
            const double x = trueType ? layout.places[i].x : t.x, y = trueType ? layout.places[i].y : t.y;
            const double em = trueType ? layout.places[i].em : t.em;
            left = std::min({left, x + em * t.left, t.ax});
            right = std::max({right, x + em * t.right, t.ax});
            bottom = std::min({bottom, y + em * t.bottom, t.ay});
            top = std::max({top, y + em * t.top, t.ay});
        }
        const double gap = Gap(MinimalEm());
        // what each side of the picture lacks, then the extent's sides
        // that become those of the picture
        const double toLeft = left < 0.0 ? gap - left : 0.0, toRight = right > w ? right + gap - w : 0.0;
        const double toBottom = bottom < 0.0 ? gap - bottom : 0.0, toTop = top > h ? top + gap - h : 0.0;
        if (std::max({toLeft, toRight, toBottom, toTop}) <= kFitTolerance * UNITS_PER_INCH)
            break;
        const double units = 1.0 / UNITS_PER_INCH / m_dInchesPerUnit;
        if (m_bTurned) {
            y1 += toLeft * units;
            y0 -= toRight * units;
            x0 -= toBottom * units;
            x1 += toTop * units;
        } else {
            x0 -= toLeft * units;
            x1 += toRight * units;
            y0 -= toBottom * units;
            y1 += toTop * units;
        }
    }
    ForgetTexts();
    m_bTrueType = trueTypeBefore;
    lowerLeft = CKvDispPoint(x0, y0, 0.0, true);
    upperRight = CKvDispPoint(x1, y1, 0.0, true);
    return true;
}

std::string CKvDispCGM::CentreOnDrawing(float minX, float minY, float maxX, float maxY, bool trueType,
                                        bool landscape, bool zoomed, int unit, const std::function<std::string()>& draw)
{
    if (m_nScale <= 0 || m_bOpen || !(maxX > minX) || !(maxY > minY))
        return {};
    SizePicture(minX, minY, maxX, maxY, landscape, unit);
    m_bTrueType = trueType;
    m_bStrokeFont = !trueType;
    m_bClipToBorder = zoomed;
    // Drawn as OpenCGMFile and CloseCGMFile write it, into the generator
    // without a file, the extent laid about what it drew, until that holds
    // still: the extent's size changes the texts' room and size.
    struct Dry
    {
        bool& on;
        explicit Dry(bool& flag) : on(flag) { on = true; }
        ~Dry() { on = false; }
    };
    std::string refused;
    double last[4] = {};
    bool centred = false;
    for (int pass = 0; pass < kFitPasses && refused.empty(); ++pass) {
        ForgetTexts();
        m_Cgm.CgmForgetDrawn();
        {
            Dry dry(m_bDry);
            refused = draw();
            if (refused.empty())
                WriteTexts();
        }
        double box[4] = {};
        if (!refused.empty() || !m_Cgm.CgmDrawn(box[0], box[1], box[2], box[3]))
            break;
        const bool still = centred && std::abs(box[0] - last[0]) <= kFitTolerance &&
                           std::abs(box[1] - last[1]) <= kFitTolerance &&
                           std::abs(box[2] - last[2]) <= kFitTolerance && std::abs(box[3] - last[3]) <= kFitTolerance;
        if (still)
            break;
        m_Cgm.CgmCentreOn(box[0], box[1], box[2], box[3]);
        std::copy(std::begin(box), std::end(box), std::begin(last));
        centred = true;
    }
    ForgetTexts();
    m_Cgm.CgmForgetDrawn();
    return refused;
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

void CKvDispCGM::ToSheet(double x, double y, double& sx, double& sy)
{
    double mx = 0.0, my = 0.0;
    GetXYPos(x, y, &mx, &my, false);
    sx = (mx - m_fWinLeft) * m_dInchesPerUnit;
    sy = (my - m_fWinBottom) * m_dInchesPerUnit;
}

void CKvDispCGM::SheetToPaper(double sx, double sy, double& px, double& py)
{
    if (m_dSkewAngle != 0.0) {
        const double w = (static_cast<double>(m_fWinRight) - m_fWinLeft) * m_dInchesPerUnit;
        const double h = (static_cast<double>(m_fWinTop) - m_fWinBottom) * m_dInchesPerUnit;
        GetRotatePos(&sx, &sy, -m_dSkewAngle, CKvDispPoint(w / 2.0, h / 2.0, 0.0, true));
    }
    if (m_bTurned) {
        px = m_dPictureW - sy;
        py = sx;
    } else {
        px = sx;
        py = sy;
    }
}

void CKvDispCGM::ToPaper(double x, double y, double& px, double& py)
{
    double sx = 0.0, sy = 0.0;
    ToSheet(x, y, sx, sy);
    SheetToPaper(sx, sy, px, py);
}

CKvDispCGM::GridPoint CKvDispCGM::PaperGrid(double sx, double sy, bool down)
{
    double px = 0.0, py = 0.0;
    SheetToPaper(sx, sy, px, py);
    return {Grid(px), Grid(py), down};
}

std::vector<std::vector<CKvDispCGM::GridPoint>> CKvDispCGM::CutRuns(const std::vector<GridPoint>& points,
                                                                   const ClipWindow& window)
{
    std::vector<std::vector<GridPoint>> runs(1);
    auto end = [&runs] {
        if (!runs.back().empty())
            runs.emplace_back();
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const GridPoint& a = points[i - 1];
        const GridPoint& b = points[i];
        ClipSegment out{};
        if (!b.down || !ClipLineToWindow({a.x, a.y, b.x, b.y}, window, out)) {
            end();
            continue;
        }
        if (runs.back().empty() || runs.back().back().x != out.x1 || runs.back().back().y != out.y1) {
            end();
            runs.back().push_back({out.x1, out.y1, false});
        }
        runs.back().push_back({out.x2, out.y2, true});
        // the line left the window: the run ends at its edge
        if (out.x2 != b.x || out.y2 != b.y)
            end();
    }
    if (runs.back().empty())
        runs.pop_back();
    return runs;
}

std::vector<CKvDispCGM::GridPoint> CKvDispCGM::OnPaper(const std::vector<CKvDispPoint>& vertices)
{
    std::vector<GridPoint> points;
    points.reserve(vertices.size());
    if (!m_bClipView) {
        for (const CKvDispPoint& v : vertices) {
            double px = 0.0, py = 0.0;
            ToPaper(v.GetX(), v.GetY(), px, py);
            points.push_back({Grid(px), Grid(py), v.GetDown()});
        }
        return points;
    }
    // cut on the sheet, where the view is a rectangle of the grid
    std::vector<GridPoint> sheet;
    sheet.reserve(vertices.size());
    for (const CKvDispPoint& v : vertices) {
        double sx = 0.0, sy = 0.0;
        ToSheet(v.GetX(), v.GetY(), sx, sy);
        sheet.push_back({Grid(sx), Grid(sy), v.GetDown()});
    }
    for (const std::vector<GridPoint>& run : CutRuns(sheet, m_ViewWindow))
        for (const GridPoint& p : run)
            points.push_back(PaperGrid(p.x / double(UNITS_PER_INCH), p.y / double(UNITS_PER_INCH), p.down));
    return points;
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

void CKvDispCGM::WriteRuns(const std::vector<GridPoint>& points)
{
    std::vector<double> xs, ys;
    for (const std::vector<GridPoint>& run : CutRuns(points, m_Window)) {
        for (const GridPoint& p : run) {
            xs.push_back(p.x / double(UNITS_PER_INCH));
            ys.push_back(p.y / double(UNITS_PER_INCH));
        }
        WriteRun(xs, ys);
    }
}

void CKvDispCGM::DrawPolyLine(CKvDispPolyLine& polyline)
{
    m_nRecordCode = REC_POLYLINE;
    if (!Drawing() || LeftOut())
        return;
    const std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    if (vertices.size() < 2)
        return;
    const std::vector<GridPoint> drawn = OnPaper(vertices);
    if (drawn.size() < 2)
        return;
    AddLine(drawn, polyline, false);
    SetLineType(polyline.GetLineType());
    m_Cgm.CgmSetLineWidth(Width(polyline));
    m_Cgm.CgmSetLineType(m_nLineType);
    m_Cgm.CgmSetLineColour(Colour(polyline));
    WriteRuns(drawn);
}

void CKvDispCGM::DrawPolygon(CKvDispPolygon& polygon)
{
    m_nRecordCode = REC_POLYGON;
    if (!polygon.GetFill()) {
        DrawPolyLine(polygon);
        return;
    }
    if (!Drawing() || LeftOut())
        return;
    const std::vector<CKvDispPoint>& vertices = polygon.GetVertices();
    if (vertices.size() < 3)
        return;
    // cut to the framed view on the sheet: the part of the fill inside it
    Outline sheet(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        ToSheet(vertices[i].GetX(), vertices[i].GetY(), sheet[i].x, sheet[i].y);
    const bool cut = m_bClipView && std::any_of(sheet.begin(), sheet.end(), [this](const PaperPoint& p) {
                         return p.x < m_dViewLeft || p.x > m_dViewRight || p.y < m_dViewBottom || p.y > m_dViewTop;
                     });
    if (cut)
        sheet = ClipToBox(sheet, m_dViewLeft, m_dViewBottom, m_dViewRight, m_dViewTop);
    if (sheet.size() < 3)
        return;
    std::vector<GridPoint> drawn;
    drawn.reserve(sheet.size());
    for (const PaperPoint& p : sheet)
        drawn.push_back(PaperGrid(p.x, p.y, true));
    AddLine(drawn, polygon, true);
    const int colour = Colour(polygon);
    m_Cgm.CgmSetInteriorStyle(1);
    m_Cgm.CgmSetFillColour(colour);
    m_Cgm.CgmSetEdgeVisibility(true);
    m_Cgm.CgmSetEdgeColour(colour);
    m_Cgm.CgmSetEdgeWidth(Width(polygon));
    std::vector<double> xs, ys;
    auto add = [&](int x, int y) {
        const double ax = x / double(UNITS_PER_INCH), ay = y / double(UNITS_PER_INCH);
        if (xs.empty() || xs.back() != ax || ys.back() != ay) {
            xs.push_back(ax);
            ys.push_back(ay);
        }
    };
    const size_t n = drawn.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        ClipSegment out{};
        if (ClipPolygonEdgeToWindow({drawn[i].x, drawn[i].y, drawn[j].x, drawn[j].y}, m_Window, out) == 9)
            continue;
        add(out.x1, out.y1);
        add(out.x2, out.y2);
    }
    if (xs.size() < 3)
        return;
    if (!cut && xs.size() <= kElementPoints) {
        m_Cgm.CgmPolygon(static_cast<int>(xs.size()), xs.data(), ys.data());
        return;
    }
    // Too many points for one element, or cut by the view (whose edge is
    // not the outline's): the fill in pieces without edges, then the
    // outline as lines of the edge's width and colour.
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
    if (!cut) {
        xs.push_back(xs.front());
        ys.push_back(ys.front());
        WriteRun(xs, ys);
        return;
    }
    std::vector<CKvDispPoint> edge = vertices;
    edge.push_back(edge.front());
    for (CKvDispPoint& v : edge)
        v.SetDown(true);
    WriteRuns(OnPaper(edge));
}

void CKvDispCGM::DrawCircle(CKvDispCircle& circle)
{
    m_nRecordCode = REC_CIRCLE;
    if (!Drawing() || LeftOut())
        return;
    double sx = 0.0, sy = 0.0;
    ToSheet(circle.GetCenter().GetX(), circle.GetCenter().GetY(), sx, sy);
    if (m_bClipView && (sx < m_dViewLeft || sx > m_dViewRight || sy < m_dViewBottom || sy > m_dViewTop))
        return;
    double cx = 0.0, cy = 0.0;
    SheetToPaper(sx, sy, cx, cy);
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
    if (LeftOut())
        return;
    // the layout keeps the symbol whole, its lines and texts with it
    m_Labels.BeginSymbol();
    CKvDisplayContext::DrawSymbol(symbol);
    m_Labels.EndSymbol();
}

void CKvDispCGM::AddLine(const std::vector<GridPoint>& points, const CKvDisplayItem& item, bool closed)
{
    // only the texts of a TrueType picture are laid out
    if (!m_bTrueType)
        return;
    const std::string id = item.GetID();
    const double width = Width(item) / kWidthUnitsPerInch * UNITS_PER_INCH;
    std::vector<CKvLabelLayout::Point> line;
    line.reserve(points.size() + 1);
    for (const GridPoint& p : points) {
        // a pen-up point starts a new line
        if (!p.down && !line.empty()) {
            m_Labels.AddLine(m_eLayer, m_eCulture, id, line, width);
            line.clear();
        }
        line.emplace_back(p.x, p.y);
    }
    if (closed && !line.empty())
        line.push_back(line.front());
    m_Labels.AddLine(m_eLayer, m_eCulture, id, line, width);
}

void CKvDispCGM::DrawText(CKvDispText& text)
{
    m_nRecordCode = REC_TEXT;
    if (!Drawing() || LeftOut() || text.GetLabel().empty())
        return;
    // a measure takes the stroke texts' places as TrueType texts'
    if (!m_bTrueType && !m_bMeasuring) {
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
    // where it belongs: hanging from its cap point (WriteTexts writes it
    // higher by the drop LibreOffice lowers it by)
    double cx = 0.0, cy = 0.0;
    m_Cgm.CapPoint(record, cx, cy);
    const double em = record.height * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
    T_KV_LABEL_TEXT label;
    label.label = record.text;
    label.id = m_bSymbolExpansion ? std::string() : text.GetID();
    label.layer = m_eLayer;
    label.culture = m_eCulture;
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

double CKvDispCGM::MinimalEm() const
{
    // LibreOffice draws the extent across its page
    const double extent = m_Cgm.ExtentWidth();
    return extent > 0.0 ? kReadableEm * extent / CKvCgmGenerator::LIBREOFFICE_PAGE_INCHES * UNITS_PER_INCH : 0.0;
}

double CKvDispCGM::Gap(double minimalEm) const
{
    return std::max(kLabelGap * UNITS_PER_INCH, kLabelGapEms * minimalEm);
}

const T_KV_LABEL_LAYOUT& CKvDispCGM::LayOutTexts()
{
    if (m_bLaidOut)
        return m_Layout;
    m_Layout = LayOut(0.0);
    m_bLaidOut = true;
    return m_Layout;
}

T_KV_LABEL_LAYOUT CKvDispCGM::LayOut(double room)
{
    const double minimalEm = MinimalEm();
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
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    m_Cgm.ExtentBox(left, bottom, right, top);
    left = (left - room) * UNITS_PER_INCH;
    bottom = (bottom - room) * UNITS_PER_INCH;
    right = (right + room) * UNITS_PER_INCH;
    top = (top + room) * UNITS_PER_INCH;
    const CKvLabelLayout::Polygon drawn = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    CKvLabelLayout labels = m_Labels;
    // a framed view's data are on the map inside it, its ticks' annotation
    // anywhere on the page
    labels.SetExtent(m_bFramedView ? neatLine : picture);
    if (m_bFramedView)
        labels.SetGridExtent(drawn);
    labels.AddArea(drawn);
    labels.SetNeatLine(neatLine);
    labels.SetAskedBlocks(m_vecAsked);
    labels.SetGap(Gap(minimalEm));
    labels.SetLineGap(Gap(minimalEm) * kLineGapPart);
    return labels.LayOut(minimalEm);
}

void CKvDispCGM::ForgetTexts()
{
    m_vecTexts.clear();
    m_vecPlaces.clear();
    m_Labels = CKvLabelLayout();
    m_Layout = T_KV_LABEL_LAYOUT();
    m_bLaidOut = false;
}

void CKvDispCGM::WriteKnockOut(const T_KV_LABEL_PLACE& place)
{
    // The format has no halo: a shape of the page's colour (the picture's
    // background, the table's first entry as the format takes it when the
    // file names none) hugging the text's box, written before it and after
    // every line, which it hides there.
    const double by = kKnockOutEms * place.em;
    const double x0 = (place.left - by) / UNITS_PER_INCH, x1 = (place.right + by) / UNITS_PER_INCH;
    const double y0 = (place.bottom - by) / UNITS_PER_INCH, y1 = (place.top + by) / UNITS_PER_INCH;
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    m_Cgm.CgmSetInteriorStyle(1);
    m_Cgm.CgmSetFillColour(kBackgroundColour);
    m_Cgm.CgmSetEdgeVisibility(false);
    m_Cgm.CgmPolygon(4, xs, ys);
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
        if (place.knockOut)
            WriteKnockOut(place);
        m_Cgm.CgmText(record);
    }
    m_vecTexts.clear();
    m_vecPlaces.clear();
    m_Labels = CKvLabelLayout();
}
