// CKvDispMetaFile: text.  With the stroke font a label becomes polylines
// (the base's stroke text); otherwise it is written with a TrueType face
// whose cell height makes the visible character height the label's height,
// measured once for each text height through the face's metrics.
#include "KvDispMetaFile.h"

#include "KvCodePage.h"
#include "KvDispGLFontMap_p.h"
#include "KvDispText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29578;
// Points an inch, and the size of the font that measures a face's cell.
constexpr double kPointsPerInch = 72.0;
constexpr int kMeasureSize = 1000;
// The knock-out about a text's letters: the page's colour, and the width
// of the stroke of their outline, in ems (half of it outside them).
const QColor kPageColour(255, 255, 255);
constexpr double kKnockOutEms = 0.3;

// The characters of a text as the painter writes them.
QString Written(const std::string& label)
{
    const std::u32string characters = kvcp::Characters(label);
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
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

QFont CKvDispMetaFile::DrawnFont() const
{
    QFont font = FaceFont(m_strFontName);
    font.setWeight(QFont::Thin);
    return font;
}

double CKvDispMetaFile::S_EmOfPoints(double points)
{
    return points * PRINT_UNITS / kPointsPerInch;
}

double CKvDispMetaFile::CellOfPoints(double points) const
{
    QFont font = DrawnFont();
    font.setPixelSize(kMeasureSize);
    const QFontMetricsF measure(font);
    return S_EmOfPoints(points) * (measure.ascent() + measure.descent()) / kMeasureSize;
}

void CKvDispMetaFile::RecordLabels(CKvLabelLayout* labels, bool fixed)
{
    m_pRecorded = labels;
    m_bRecordFixed = fixed;
    m_nTextIndex = 0;
}

void CKvDispMetaFile::SetLabelLayout(const T_KV_LABEL_LAYOUT* layout)
{
    DrawKnockedOut();
    m_pLabelLayout = layout;
    m_nTextIndex = 0;
}

void CKvDispMetaFile::DrawKnockedOut()
{
    QPainter* dc = DrawingDC();
    for (const KnockedOut& k : m_vecKnockedOut) {
        if (!dc)
            break;
        dc->save();
        dc->translate(k.at);
        dc->rotate(k.degree);
        dc->scale(1.0, -1.0);
        // the lines stop at the letters: their outline stroked in the
        // page's colour, the text over it
        QPainterPath letters;
        letters.addText(k.from, k.font, k.written);
        const double width = kKnockOutEms * k.font.pixelSize();
        dc->strokePath(letters, QPen(QBrush(kPageColour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        dc->setFont(k.font);
        dc->setPen(k.colour);
        dc->setBackgroundMode(Qt::TransparentMode);
        dc->drawText(k.from, k.written);
        dc->restore();
    }
    m_vecKnockedOut.clear();
}

CKvLabelLayout::Point CKvDispMetaFile::PagePoint(const CKvDispPoint& point)
{
    float x = 0.0f, y = 0.0f;
    GetWinPos(point.GetX(), point.GetY(), &x, &y, false);
    return {x, y};
}

void CKvDispMetaFile::DrawTextStandard(CKvDispText& text)
{
    const std::string label = CKvLabelLayout::S_PageText(text.GetLabel());
    // a text of the map (not of a symbol) may have its place in the layout
    const T_KV_LABEL_PLACE* place = nullptr;
    if (!m_bSymbolExpansion) {
        const size_t index = m_nTextIndex++;
        if (m_pLabelLayout && index < m_pLabelLayout->places.size() &&
            m_pLabelLayout->places[index].label == label)
            place = &m_pLabelLayout->places[index];
    }
    if (place && !place->drawn)
        return;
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
    // the face's cell (ascent and descent) for an em
    QFont font = DrawnFont();
    font.setPixelSize(kMeasureSize);
    const QFontMetricsF measure(font);
    const double cell = measure.ascent() + measure.descent();
    if (cell <= 0.0) {
        ShowError("CreateFont", ("The face " + m_strFontName + " cannot be made.").c_str());
        return;
    }
    // The minimal font size is the face's em in points (the size the print
    // settings name), not ten logical units of its cell a point.
    int cellHeight = static_cast<int>(h * PRINT_UNITS / m_dHeightRatio / m_nScale);
    if (m_nMinimalFontSize > 0)
        cellHeight = std::max(cellHeight,
                              static_cast<int>(std::ceil(S_EmOfPoints(m_nMinimalFontSize) * cell / kMeasureSize)));

    const CKvDispPoint position = GetTextPostion(text);
    float px = 0.0f, py = 0.0f;
    GetWinPos(text.GetPoint().GetX(), position.GetY(), &px, &py, false);
    QPointF at(static_cast<int>(px), static_cast<int>(py));

    int em = std::max(1, static_cast<int>(cellHeight * kMeasureSize / cell));
    if (place) {
        at = QPointF(place->x, place->y);
        em = std::max(1, static_cast<int>(std::lround(place->em)));
    }
    font.setPixelSize(em);
    const QFontMetricsF metrics(font);
    m_nLastFontHeight = place ? static_cast<int>(metrics.ascent() + metrics.descent()) : cellHeight;
    const QString written = Written(label);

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
        if (m_pRecorded) {
            // a symbol's text is part of the symbol
            T_KV_LABEL_TEXT recorded;
            recorded.label = label;
            recorded.id = text.GetID();
            recorded.layer = m_eLayer;
            recorded.culture = m_eCulture;
            recorded.x = at.x();
            recorded.y = at.y();
            const CKvLabelLayout::Point anchor = PagePoint(text.GetPoint());
            recorded.ax = anchor.first;
            recorded.ay = anchor.second;
            recorded.degree = text.GetDegree();
            recorded.em = em;
            recorded.left = x / em;
            recorded.right = (x + width) / em;
            recorded.bottom = -(y + metrics.descent()) / em;
            recorded.top = (metrics.ascent() - y) / em;
            recorded.fixed = m_bRecordFixed;
            m_pRecorded->AddText(recorded);
        }
    }
    m_nPenStyle = 0;
    SetPenSpec();
    if (place && place->knockOut && DrawingDC()) {
        m_vecKnockedOut.push_back({font, m_PenColor, at, text.GetDegree(), QPointF(x, y), written});
    } else if (QPainter* dc = DrawingDC()) {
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
