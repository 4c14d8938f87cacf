// CKvDispMetaFile: text.  With the stroke font a label becomes polylines
// (the base's stroke text); otherwise it is written with a TrueType face
// whose cell height makes the visible character height the label's height,
// measured once for each text height through the face's metrics.
#include "KvDispMetaFile.h"

#include "KvDispGLFontMap_p.h"
#include "KvDispText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr char kDegreeSign = static_cast<char>(0xB0);
// Points an inch, and the size of the font that measures a face's cell.
constexpr double kPointsPerInch = 72.0;
constexpr int kMeasureSize = 1000;

// Trailing blanks, then trailing line feeds, then leading blanks go; the
// first tab (not leading) becomes the degree sign; the first line feed (not
// leading) goes.
std::string EditLabel(std::string label)
{
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    while (!label.empty() && label.back() == '\n')
        label.pop_back();
    const size_t first = label.find_first_not_of(' ');
    label.erase(0, first == std::string::npos ? label.size() : first);
    const size_t tab = label.find('\t');
    if (tab != std::string::npos && tab != 0)
        label[tab] = kDegreeSign;
    const size_t feed = label.find('\n');
    if (feed != std::string::npos && feed != 0)
        label.erase(feed, 1);
    return label;
}

QFont FaceFont(const std::string& face)
{
    const T_KV_FONT_FACE drawn = CKvDispFontMap::S_Resolve(face);
    QFont font(QString::fromStdString(drawn.m_strFamily));
    font.setBold(drawn.m_bBold);
    font.setItalic(drawn.m_bItalic);
    return font;
}

} // namespace

void CKvDispMetaFile::SetFontIndex(int index)
{
    m_strFontName = index == 0 ? std::string("Times New Roman") : GetFontName(index);
    m_nFontIndex = index;
}

CKvDispPoint CKvDispMetaFile::GetTextPostion(CKvDispText& text)
{
    const double h = text.GetVertHeight();
    const double cell = m_bStrokeFont ? 6.0 : 8.0;
    double v = 0.0;
    switch (text.GetVertJustify()) {
    case 'a': v = -2.0; break;
    case 'b': v = -(cell + 2.0); break;
    case 'o': v = -5.0; break;
    default: break;
    }
    const double d = v * h / cell;
    if (m_bOpenGL)
        return CKvDispPoint(0.0, d, 0.0, true);
    double dx = 0.0, dy = d;
    if (text.GetDegree() != 0.0) {
        const double a = text.GetDegree() / kDegreesPerRadian;
        dx = -d * std::sin(a);
        dy = d * std::cos(a);
    }
    const CKvDispPoint anchor = text.GetPoint();
    return CKvDispPoint(anchor.GetX() + dx, anchor.GetY() + dy, 0.0, true);
}

void CKvDispMetaFile::DrawText(CKvDispText& text)
{
    if (LeftOut() || !text.GetPoint().GetDown())
        return;
    const double degree = text.GetDegree();
    text.SetDegree(degree - m_dSkewAngle);
    if (m_bStrokeFont)
        DrawTextStrokeFont(text);
    else
        DrawTextStandard(text);
    text.SetDegree(degree);
}

void CKvDispMetaFile::DrawTextStrokeFont(CKvDispText& text)
{
    DrawStrokeFontText(text);
}

double CKvDispMetaFile::GetTMHeightRatio(QPaintDevice* device, const std::string& face, int size)
{
    QFont font = FaceFont(face);
    font.setPointSizeF(size > 0 ? size / 10.0 : 10.0);
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const double height = metrics.ascent() + metrics.descent();
    if (height <= 0.0) {
        ShowError("CreateFont-Failed", ("The face " + face + " cannot be measured.").c_str());
        return DEFAULT_HEIGHT_RATIO;
    }
    const double dpi = device ? device->logicalDpiY() : metrics.fontDpi();
    const double em = font.pointSizeF() * dpi / kPointsPerInch;
    return (em - metrics.leading() - metrics.descent()) / height;
}

void CKvDispMetaFile::DrawTextStandard(CKvDispText& text)
{
    const std::string label = EditLabel(text.GetLabel());
    SetPrintLineWidth(static_cast<char>(text.GetLineWidth()));
    SetPrintLineMode(0);
    SetPenColor(&text);

    double h = text.GetVertHeight();
    if (m_bSymbolExpansion)
        h *= m_dSymScale;
    if (m_dLastTextHeight < 0.0 || h != m_dLastTextHeight) {
        const int inches = static_cast<int>(h / m_nScale);
        m_dHeightRatio = GetTMHeightRatio(RefDevice(), m_strFontName, inches * 600);
        m_dLastTextHeight = h;
    }
    int cellHeight = static_cast<int>(h * PRINT_UNITS / m_dHeightRatio / m_nScale);
    cellHeight = std::max(cellHeight, m_nMinimalFontSize * 10);
    m_nLastFontHeight = cellHeight;

    const CKvDispPoint position = GetTextPostion(text);
    float px = 0.0f, py = 0.0f;
    GetWinPos(text.GetPoint().GetX(), position.GetY(), &px, &py, false);
    const QPointF at(static_cast<int>(px), static_cast<int>(py));

    // the face's em for that cell height (ascent and descent make the cell)
    QFont font = FaceFont(m_strFontName);
    font.setWeight(QFont::Thin);
    font.setPixelSize(kMeasureSize);
    const QFontMetricsF measure(font);
    const double cell = measure.ascent() + measure.descent();
    if (cell <= 0.0) {
        ShowError("CreateFont", ("The face " + m_strFontName + " cannot be made.").c_str());
        return;
    }
    font.setPixelSize(std::max(1, static_cast<int>(cellHeight * kMeasureSize / cell)));
    const QFontMetricsF metrics(font);
    const QString written = QString::fromLatin1(label.data(), static_cast<int>(label.size()));

    double x = 0.0;
    switch (text.GetHorzJustify()) {
    case 'l': x = 0.0; break;
    case 'r': x = -metrics.horizontalAdvance(written); break;
    default: x = -metrics.horizontalAdvance(written) / 2.0; break;
    }
    double y = 0.0; // text axes: y down from the baseline
    switch (text.GetVertJustify()) {
    case 'a': y = -metrics.descent(); break; // the cell's bottom on the point
    case 'b': y = metrics.ascent(); break;   // its top on the point
    default: break;                          // its baseline
    }

    if (m_bMeasuring) {
        // the cell's corners as the painter below places them
        const double a = text.GetDegree() / kDegreesPerRadian;
        const double c = std::cos(a), s = std::sin(a);
        const double width = metrics.horizontalAdvance(written);
        for (double u : {x, x + width})
            for (double v : {y - metrics.ascent(), y + metrics.descent()})
                Measure(at.x() + u * c + v * s, at.y() + u * s - v * c, 0.0);
        if (m_nSmallestCell == 0 || cellHeight < m_nSmallestCell)
            m_nSmallestCell = cellHeight;
    }
    m_nPenStyle = 0;
    SetPenSpec();
    if (QPainter* dc = DrawingDC()) {
        dc->save();
        dc->setFont(font);
        dc->setPen(m_PenColor);
        dc->setBackgroundMode(Qt::TransparentMode);
        dc->translate(at);
        dc->rotate(text.GetDegree()); // counter-clockwise on the page: y grows upward
        dc->scale(1.0, -1.0);
        dc->drawText(QPointF(x, y), written);
        dc->restore();
    }
    RestorePen();
}
