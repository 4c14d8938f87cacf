// The map-template display context: items as template records, kept until
// the drawing ends and then written behind a header that covers the map
// bound.
#include "KvDispTemplateFile.h"

#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispTemplateReader.h"
#include "KvDispText.h"
#include "kvfs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr size_t kMaxLine = 255; // a line with its CR LF
constexpr size_t kMaxName = 31;
constexpr int kClass = 1;        // a class no reading rule changes

// The page units the reader's view port spans: 40000 left of and below the
// origin, 60000 right of it and 35000 above it.
constexpr double kLeft = 40000.0, kRight = 60000.0, kBelow = 40000.0, kAbove = 35000.0;

std::string Format(const char* format, double a, double b)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string Coord(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A figure's name word: the item's id without blanks, at most 31 letters.
std::string NameWord(const std::string& id)
{
    std::string name = id.empty() ? std::string("ITEM") : id;
    for (char& c : name)
        if (std::isspace(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    return name.substr(0, kMaxName);
}

// The box of a non-empty point list.
void Extent(const std::vector<std::pair<double, double>>& points, double& minX, double& minY, double& maxX,
            double& maxY)
{
    minX = maxX = points.front().first;
    minY = maxY = points.front().second;
    for (const auto& [x, y] : points) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
}

} // namespace

CKvDispTemplateFile::CKvDispTemplateFile(std::string path) : m_strPath(std::move(path)) {}

CKvDispTemplateFile::~CKvDispTemplateFile() = default;

void CKvDispTemplateFile::SetMapBound(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight)
{
    m_ptLowerLeft = lowerLeft;
    m_ptUpperRight = upperRight;
    m_bBound = upperRight.GetX() > lowerLeft.GetX() && upperRight.GetY() > lowerLeft.GetY();
}

int CKvDispTemplateFile::ConvertColorNewToOld(int colour)
{
    for (int code = 1; code <= 7; ++code)
        if (CKvDispTemplateReader::ConvertColorOldToNew(code) == colour)
            return code;
    int r = 0, g = 0, b = 0;
    CKvColor::GetRGBColor(std::clamp(colour, 0, 255), r, g, b);
    int best = 1;
    long nearest = std::numeric_limits<long>::max();
    for (int code = 1; code <= 7; ++code) {
        int cr = 0, cg = 0, cb = 0;
        CKvColor::GetRGBColor(CKvDispTemplateReader::ConvertColorOldToNew(code), cr, cg, cb);
        const long d = long(cr - r) * (cr - r) + long(cg - g) * (cg - g) + long(cb - b) * (cb - b);
        if (d < nearest) {
            nearest = d;
            best = code;
        }
    }
    return best;
}

void CKvDispTemplateFile::V_Open()
{
    m_strBody.clear();
    m_strError.clear();
    m_bWritten = false;
    m_bAny = false;
}

bool CKvDispTemplateFile::Inside(double minX, double minY, double maxX, double maxY) const
{
    if (!m_bBound)
        return true;
    return !(maxX < m_ptLowerLeft.GetX() || minX > m_ptUpperRight.GetX() || maxY < m_ptLowerLeft.GetY() ||
             minY > m_ptUpperRight.GetY());
}

void CKvDispTemplateFile::Grow(double minX, double minY, double maxX, double maxY)
{
    m_dMinX = m_bAny ? std::min(m_dMinX, minX) : minX;
    m_dMaxX = m_bAny ? std::max(m_dMaxX, maxX) : maxX;
    m_dMinY = m_bAny ? std::min(m_dMinY, minY) : minY;
    m_dMaxY = m_bAny ? std::max(m_dMaxY, maxY) : maxY;
    m_bAny = true;
}

void CKvDispTemplateFile::Line(const std::string& text)
{
    m_strBody += text.substr(0, kMaxLine - 2);
    m_strBody += "\r\n";
}

void CKvDispTemplateFile::DrawPolyLine(CKvDispPolyLine& polyline)
{
    m_nRecordCode = REC_POLYLINE;
    const std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    const int colour = ConvertColorNewToOld(polyline.GetColor());
    const std::string name = NameWord(polyline.GetID());
    std::vector<std::pair<double, double>> run;
    auto flush = [&] {
        if (run.empty())
            return;
        double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
        Extent(run, minX, minY, maxX, maxY);
        if (run.size() >= 2 && Inside(minX, minY, maxX, maxY)) {
            Line("13");
            Line(std::to_string(kClass) + " A SOLID " + std::to_string(colour) + " " + Coord(run[0].first) + " " +
                 Coord(run[0].second) + " " + name);
            for (size_t i = 1; i < run.size(); ++i) {
                Line("14");
                Line(Coord(run[i].first) + " " + Coord(run[i].second));
            }
            Grow(minX, minY, maxX, maxY);
        }
        run.clear();
    };
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A pen-up vertex starts a new polyline.
        if (i > 0 && !vertices[i].GetDown())
            flush();
        double x = 0.0, y = 0.0;
        GetXYPos(vertices[i].GetX(), vertices[i].GetY(), &x, &y, false);
        run.emplace_back(x, y);
    }
    flush();
}

void CKvDispTemplateFile::DrawPolygon(CKvDispPolygon& polygon)
{
    m_nRecordCode = REC_POLYGON;
    std::vector<std::pair<double, double>> ring;
    for (const CKvDispPoint& v : polygon.GetVertices()) {
        double x = 0.0, y = 0.0;
        GetXYPos(v.GetX(), v.GetY(), &x, &y, false);
        ring.emplace_back(x, y);
    }
    if (ring.size() < 2)
        return;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    Extent(ring, minX, minY, maxX, maxY);
    if (!Inside(minX, minY, maxX, maxY))
        return;
    Line("7");
    Line(std::to_string(kClass) + ", A S " + std::to_string(ConvertColorNewToOld(polygon.GetColor())) +
         (polygon.GetFill() ? " t " : " f ") + Coord(ring[0].first) + " " + Coord(ring[0].second) + " " +
         NameWord(polygon.GetID()));
    for (size_t i = 1; i < ring.size(); ++i) {
        Line("8");
        Line(Coord(ring[i].first) + " " + Coord(ring[i].second));
    }
    Grow(minX, minY, maxX, maxY);
}

void CKvDispTemplateFile::DrawCircle(CKvDispCircle& circle)
{
    m_nRecordCode = REC_CIRCLE;
    double x = 0.0, y = 0.0;
    GetXYPos(circle.GetCenter().GetX(), circle.GetCenter().GetY(), &x, &y, false);
    const double r = circle.GetRadius() * m_dSymScale;
    if (!(r > 0.0) || !Inside(x - r, y - r, x + r, y + r))
        return;
    Line("2");
    Line(std::to_string(kClass) + " A S " + std::to_string(ConvertColorNewToOld(circle.GetColor())) +
         (circle.GetFill() ? " t " : " f ") + Coord(x) + " " + Coord(y) + " " + Coord(r) + " " +
         NameWord(circle.GetID()));
    Grow(x - r, y - r, x + r, y + r);
}

void CKvDispTemplateFile::DrawArc(CKvDispArc& arc)
{
    m_nRecordCode = REC_ARC;
    CKvDisplayContext::DrawArc(arc);
}

void CKvDispTemplateFile::DrawSymbol(CKvDispSymbols& symbol)
{
    CKvDisplayContext::DrawSymbol(symbol);
}

void CKvDispTemplateFile::DrawText(CKvDispText& text)
{
    m_nRecordCode = REC_TEXT;
    // A template's text string is one line and starts with its first word:
    // line ends become blanks and leading blanks go.
    std::string label = text.GetLabel();
    for (char& c : label)
        if (c == '\r' || c == '\n')
            c = ' ';
    label.erase(0, label.find_first_not_of(" \t"));
    if (label.empty() || !ClipText(text))
        return;
    double x = 0.0, y = 0.0;
    GetXYPos(text.GetPoint().GetX(), text.GetPoint().GetY(), &x, &y, false);
    if (!Inside(x, y, x, y))
        return;
    auto letter = [](char c, char fallback) {
        return std::isgraph(static_cast<unsigned char>(c)) ? c : fallback;
    };
    Line("18");
    Line(std::to_string(kClass) + " " + std::to_string(ConvertColorNewToOld(text.GetColor())) + " " +
         letter(text.GetHorzJustify(), 'l') + " " + letter(text.GetVertJustify(), 'a') + " " + Coord(x) + " " +
         Coord(y) + " " + Format("%.3f %.3f", text.GetDegree(), text.GetVertHeight() * m_dSymScale) + " " +
         NameWord(text.GetID()));
    // The count, a blank and the text fill one line.
    const size_t room = kMaxLine - 2 - 5;
    if (label.size() > room)
        label.resize(room);
    Line("22");
    Line(std::to_string(label.size()) + " " + label);
    Grow(x, y, x, y);
}

std::string CKvDispTemplateFile::Header() const
{
    double a = m_ptLowerLeft.GetX(), b = m_ptLowerLeft.GetY();
    double c = m_ptUpperRight.GetX(), d = m_ptUpperRight.GetY();
    if (!m_bBound) {
        a = m_dMinX;
        b = m_dMinY;
        c = m_dMaxX;
        d = m_dMaxY;
    }
    const double w = std::max(c - a, 1.0), h = std::max(d - b, 1.0);
    // A thousandth to spare, so the view port still covers the bound after
    // the reader's single-precision arithmetic.
    const double s = std::min((kLeft + kRight) / w, (kBelow + kAbove) / h) / 1.001;
    // The origin is read as whole map units: rounded down, the view port
    // still starts at or left of the bound.
    char text[128];
    std::snprintf(text, sizeof text, "%.10g %.0f %.0f", s, std::floor(a + kLeft / s), std::floor(b + kBelow / s));
    return text;
}

void CKvDispTemplateFile::V_Close()
{
    const std::string content = "0\r\n" + Header() + "\r\n" + m_strBody + "20\r\n";
    std::string error;
    m_bWritten = kvfs::WriteFileAtomic(m_strPath, content, &error);
    if (!m_bWritten)
        m_strError = m_strPath + ": " + error;
    m_strBody.clear();
}
