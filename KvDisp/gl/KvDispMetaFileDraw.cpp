// CKvDispMetaFile: pens and the line work.  Polylines are collected in runs
// of device points broken at pen-up vertices, each run drawn as a chain of
// segments (smoothed through the spline when the item asks for it); filled
// polygons are drawn with a solid brush of the pen colour and the non-zero
// winding rule.
#include "KvDispMetaFile.h"

#include "KvDispPolygon.h"
#include "KvDispSpline.h"
#include "KvLayerInfo.h"
#include "KvLog.h"

#include <QBrush>
#include <QPainter>
#include <QPolygon>

#include <vector>

namespace {

Qt::PenStyle QtPenStyle(int style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

bool IsWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

} // namespace

// ---------------------------------------------------------------------------
// Pens

int CKvDispMetaFile::SetPrintLineWidth(char width)
{
    m_nPenWidth = m_nLineWidthUnit * (static_cast<unsigned char>(width) + 1);
    return m_nPenWidth;
}

char CKvDispMetaFile::SetPrintLineMode(char style)
{
    m_nPenStyle = style;
    return style;
}

void CKvDispMetaFile::SetLineType(unsigned char type)
{
    m_nPenStyle = type >= 1 && type <= 4 ? type : 0;
}

QColor CKvDispMetaFile::SetPenColor(void* item)
{
    const auto* display = static_cast<const CKvDisplayItem*>(item);
    if (m_bPlayFailed) {
        m_PenColor = QColor(255, 255, 255);
    } else if (display->GetInActive()) {
        m_PenColor = QColor(128, 128, 128);
    } else {
        int r = 0, g = 0, b = 0;
        GetRGBColor(display->GetColor(), r, g, b);
        const QColor c(r, g, b);
        if (IsWhite(c)) {
            const bool toBlack = !display->GetFill() || CKvLayerInfo::S_CheckWhiteConvert(m_eLayer);
            m_PenColor = toBlack ? QColor(0, 0, 0) : c;
        } else {
            m_PenColor = m_bBlackWhite ? QColor(0, 0, 0) : c;
        }
    }
    return m_PenColor;
}

QColor CKvDispMetaFile::SetPenColor(float red, float green, float blue, bool grey)
{
    if (m_bPlayFailed)
        return QColor(0, 0, 0);
    if (grey) {
        m_PenColor = QColor(128, 128, 128);
    } else {
        const QColor c(static_cast<unsigned char>(red * 255), static_cast<unsigned char>(green * 255),
                       static_cast<unsigned char>(blue * 255));
        m_PenColor = IsWhite(c) ? QColor(0, 0, 0) : c;
    }
    return m_PenColor;
}

bool CKvDispMetaFile::SetPenSpec()
{
    QPainter* dc = DrawingDC();
    if (!dc)
        return true;
    const QPen pen(QBrush(m_PenColor), m_nPenWidth, QtPenStyle(m_nPenStyle), Qt::RoundCap, Qt::RoundJoin);
    if (m_nPrinting)
        m_PrevOutputPen = dc->pen();
    else
        m_PrevMetaPen = dc->pen();
    dc->setPen(pen);
    m_bPenSelected = true;
    return true;
}

bool CKvDispMetaFile::RestorePen()
{
    QPainter* dc = DrawingDC();
    if (dc && m_bPenSelected)
        dc->setPen(m_nPrinting ? m_PrevOutputPen : m_PrevMetaPen);
    m_bPenSelected = false;
    return true;
}

// ---------------------------------------------------------------------------
// Polylines

void CKvDispMetaFile::DrawSquare(CKvDispSquare&)
{
    CKvLog::Output("Print quare", KVLOG_DEBUG, false);
}

void CKvDispMetaFile::DrawPolyLine(CKvDispPolyLine& polyline)
{
    if (LeftOut())
        return;
    const std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    const size_t n = vertices.size();
    if (n < 2) {
        CKvLog::Output("Vertice < 2 ", KVLOG_DEBUG, false);
        return;
    }
    m_bSmooth = polyline.GetSmooth();
    m_strDrawnId = polyline.GetID();
    SetPrintLineWidth(static_cast<char>(polyline.GetLineWidth()));
    SetPrintLineMode(0);
    SetPenColor(&polyline);
    SetLineType(polyline.GetLineType());
    SetPenSpec();

    auto device = [this](const CKvDispPoint& p) {
        float x = 0.0f, y = 0.0f;
        GetWinPos(p.GetX(), p.GetY(), &x, &y, false);
        return QPoint(static_cast<int>(x), static_cast<int>(y));
    };
    for (size_t i = 0; i < n; ++i) {
        if (i == 0) {
            if (vertices[1].GetDown()) {
                m_vecRun.clear();
                m_vecRun.push_back(device(vertices[0]));
            }
            continue;
        }
        if (vertices[i].GetDown()) {
            m_vecRun.push_back(device(vertices[i]));
            continue;
        }
        if (!m_vecRun.empty())
            PolyLine();
        if (i + 1 < n) {
            m_vecRun.clear();
            m_vecRun.push_back(device(vertices[i]));
        }
    }
    PolyLine();
    RestorePen();
}

void CKvDispMetaFile::PolyLine()
{
    QPainter* dc = DrawingDC();
    const int n = static_cast<int>(m_vecRun.size());
    if (n < 2)
        return; // stays until the next run empties the buffer
    QPolygon chain;
    if (m_bSmooth && n >= 3) {
        std::vector<double> xs, ys;
        for (const QPoint& p : m_vecRun) {
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
        const bool closed = m_vecRun.front() == m_vecRun.back();
        std::vector<double> outX(4 * static_cast<size_t>(n) + 1), outY(4 * static_cast<size_t>(n) + 1);
        const int count = SplineSmoothPolyline(n, xs.data(), ys.data(), SMOOTH_STEPS, outX.data(), outY.data(), closed);
        for (int i = 0; i < count; ++i)
            chain << QPoint(static_cast<int>(outX[static_cast<size_t>(i)]), static_cast<int>(outY[static_cast<size_t>(i)]));
    } else {
        for (const QPoint& p : m_vecRun)
            chain << p;
    }
    if (m_bMeasuring)
        Measure(chain, false);
    if (dc && chain.size() >= 2)
        dc->drawPolyline(chain);
    m_vecRun.clear();
}

// ---------------------------------------------------------------------------
// Polygons

void CKvDispMetaFile::DrawPolygon(CKvDispPolygon& polygon)
{
    if (LeftOut())
        return;
    const std::vector<CKvDispPoint>& vertices = polygon.GetVertices();
    if (vertices.empty()) {
        CKvLog::Output("Vertice = 0 ", KVLOG_DEBUG, false);
        return;
    }
    if (!polygon.GetFill()) {
        DrawPolyLine(polygon);
        return;
    }
    SetPenColor(&polygon);
    SetPrintLineWidth(static_cast<char>(polygon.GetLineWidth()));
    SetPrintLineMode(0);
    m_strDrawnId = polygon.GetID();
    m_vecRun.clear();
    QPolygon points;
    for (const CKvDispPoint& p : vertices) {
        float x = 0.0f, y = 0.0f;
        GetWinPos(p.GetX(), p.GetY(), &x, &y, false);
        points << QPoint(static_cast<int>(x), static_cast<int>(y));
    }
    SetPenSpec();
    if (m_bMeasuring)
        Measure(points, true);
    if (QPainter* dc = DrawingDC()) {
        const QBrush previous = dc->brush();
        dc->setBrush(QBrush(m_PenColor));
        dc->setBackgroundMode(Qt::TransparentMode);
        dc->drawPolygon(points, Qt::WindingFill);
        dc->setBrush(previous);
        dc->setBackgroundMode(Qt::OpaqueMode);
    }
    RestorePen();
}
