// CKvDb2DItem: shot-point symbols and their numbers along the converted,
// filtered line of a build.  The lists of the build (m_vecBuildNum,
// m_vecBuildReshot) run parallel to `points`.
#include "KvDb2DItem.h"

#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>
#include <cstdint>

using namespace kvitem;

namespace {

constexpr double kDegToRad = 3.1415926535 / 180.0;

// A number held back until it is known whether the next symbol is drawn.
struct Pending
{
    CKvDispPoint point;
    std::string label;
    double angle = 0.0;
};

// Direction of the line at point i: towards the next point, at the last
// point from the one before; 0 on a line of one point.
double AngleAt(const std::vector<CKvDispPoint>& v, size_t i)
{
    if (v.size() < 2)
        return 0.0;
    return i + 1 < v.size() ? CKvUtilGeo::FindAngle(v[i], v[i + 1]) : CKvUtilGeo::FindAngle(v[i - 1], v[i]);
}

} // namespace

double CKvDb2DItem::GetAvgDist(std::vector<CKvDispPoint>& points)
{
    const std::vector<int>& num = m_vecBuildNum.size() == points.size() ? m_vecBuildNum : m_vecPointNum;
    const size_t n = std::min(points.size(), num.size());
    if (n < 2)
        return 0.0;
    // Points 1 to 6 need seven points; a shorter line is measured whole.
    const size_t first = n >= 7 ? 1 : 0;
    const size_t last = n >= 7 ? 6 : n - 1;
    double length = 0.0;
    for (size_t i = first; i < last; ++i)
        length += CKvUtilGeo::GetDistance(points[i], points[i + 1]);
    const int span = num[last] - num[first];
    return span == 0 ? 0.0 : length / span;
}

void CKvDb2DItem::BuildSymbol(std::vector<CKvDispPoint>& points)
{
    CKvDataPara* para = GetDataPara();
    const bool byDistance = ReadBool(para, PostKey(para, KVS_POST_BY_DIST), false);
    const bool byIncrement = ReadBool(para, PostKey(para, KVS_POST_BY_INC), false);
    const bool databasePoints = ReadBool(para, PostKey(para, KVS_POST_DB_PTS), false);
    m_dAvgDist = GetAvgDist(points);
    if (databasePoints)
        PostDatabasePoints(points);
    else if (byDistance)
        BuildSymbolByDist(points);
    else if (byIncrement)
        BuildSymbolByInc(points);
}

void CKvDb2DItem::GetSegment(int& segment, int number, int& hit)
{
    const std::vector<int>& num = m_vecBuildNum;
    const int n = static_cast<int>(num.size());
    for (int i = std::max(segment, 0); i <= n - 2; ++i) {
        if (num[i] <= number && number < num[i + 1]) {
            segment = i;
            if (!m_bIgnoreReshoot) {
                m_bOnDbPoint = number == num[i];
                hit = m_bOnDbPoint ? i : 0;
            }
            return;
        }
    }
}

void CKvDb2DItem::InterpolatePoint(int& segment, int& hit, int number, CKvDispPoint& out,
                                   std::vector<CKvDispPoint>& points)
{
    const int n = static_cast<int>(points.size());
    if (segment < n - 1)
        GetSegment(segment, number, hit);
    const int s = segment;
    if (s < 0 || s + 1 >= n) {
        out = points.empty() ? CKvDispPoint() : points[std::min(std::max(s, 0), n - 1)];
        return;
    }
    const CKvDispPoint& a = points[s];
    const CKvDispPoint& b = points[s + 1];
    const int span = m_vecBuildNum[s + 1] - m_vecBuildNum[s];
    const double t = span == 0 ? 0.0 : static_cast<double>(number - m_vecBuildNum[s]) / span;
    out = CKvDispPoint(a.GetX() + t * (b.GetX() - a.GetX()), a.GetY() + t * (b.GetY() - a.GetY()), a.GetZ(),
                       a.GetDown());
}

bool CKvDb2DItem::IsOnInc(int number, int increment, int origin)
{
    return increment != 0 && (static_cast<int64_t>(number) - origin) % increment == 0;
}

std::string CKvDb2DItem::NumberLabel(int number, int hit) const
{
    std::string label = std::to_string(number);
    if (m_bOnDbPoint && hit >= 0 && static_cast<size_t>(hit) < m_vecBuildReshot.size())
        label += m_vecBuildReshot[hit];
    return label;
}

void CKvDb2DItem::BuildSymbolByDist(std::vector<CKvDispPoint>& points)
{
    CKvDataPara* para = GetDataPara();
    const double spacing = GetAvgDist(points);
    // No spacing on the map, or no symbol distance: no increment to post by.
    int increment = 0;
    if (spacing > 0.0 && m_dPtDistance > 0.0) {
        const double steps = ConvertToXY(para, m_dPtDistance) / spacing;
        increment = steps < INT32_MAX ? static_cast<int>(steps) : 0;
    }
    m_nOffset = 0;
    m_nPtIncrement = increment;
    const double textSteps = m_dPtDistance > 0.0 ? std::trunc(m_dTextDistance / m_dPtDistance) * increment : 0.0;
    m_nTextIncrement = std::fabs(textSteps) < INT32_MAX ? static_cast<int>(textSteps) : 0;
    if (increment > 0)
        BuildSymbolByInc(points);
}

void CKvDb2DItem::BuildSymbolByInc(std::vector<CKvDispPoint>& points)
{
    CKvDataPara* para = GetDataPara();
    const int n = static_cast<int>(points.size());
    const std::vector<int>& num = m_vecBuildNum;
    if (n == 0)
        return;
    if (m_nPtIncrement < 1) {
        CKvLog::Output(m_strLineNum + ": a shot-point increment below 1 posts no shot points.", KVLOG_SYSTEM,
                       false);
        return;
    }
    const bool annotate = ReadBool(para, PostKey(para, KVS_POST_ANNOTATION_ON_OFF), false);
    const int inc = m_nPtIncrement;
    const int origin = m_nOffset;
    const int textInc = m_nTextIncrement;

    int64_t c = num[0];
    int posted[2] = {0, 0}; // first and last posted number
    int postedCount = 0;
    bool numbering = false, nothingPending = false;
    Pending pending;
    int segment = 0, hit = 0;
    bool finalPass = false;
    do {
        CKvDispPoint point;
        double angle = 0.0;
        if (c > num[n - 1]) {
            c = num[n - 1];
            point = points[n - 1];
            angle = AngleAt(points, n - 1);
            finalPass = true;
        } else {
            segment = 0;
            InterpolatePoint(segment, hit, static_cast<int>(c), point, points);
            angle = segment + 1 < n ? CKvUtilGeo::FindAngle(points[segment], points[segment + 1]) : 0.0;
        }
        const int number = static_cast<int>(c);
        if (AddSymbol(point, angle)) {
            posted[postedCount++ == 0 ? 0 : 1] = number;
            if (annotate && textInc > 0) {
                if (numbering && !IsOnInc(number, textInc, origin) && number != num[0] && number != num[n - 1]) {
                    // The label is made now, with the marker of its own shot point.
                    pending = {point, NumberLabel(number, hit), angle};
                    nothingPending = false;
                } else {
                    if (!m_bAnnotateFirstLast)
                        AddText(point, NumberLabel(number, hit), angle);
                    numbering = true;
                    nothingPending = true;
                }
            }
        } else if (annotate && numbering && !nothingPending) {
            AddText(pending.point, pending.label, pending.angle);
            numbering = false;
            nothingPending = false;
        }
        if (c == num[0]) {
            const int64_t r = (c - origin) % inc;
            c += r != 0 ? inc - r : inc;
        } else {
            c += inc;
        }
    } while (!finalPass);

    // One symbol posted: it is both the first and the last.
    if (annotate && m_bAnnotateFirstLast && postedCount > 0)
        AnnotateFirstLast(points, posted[0], postedCount > 1 ? posted[1] : posted[0], true);
}

void CKvDb2DItem::PostDatabasePoints(std::vector<CKvDispPoint>& points)
{
    CKvDataPara* para = GetDataPara();
    const bool annotate = ReadBool(para, PostKey(para, KVS_POST_ANNOTATION_ON_OFF), false);
    const int n = static_cast<int>(points.size());
    bool numbering = false, lastNumbered = false;
    int posted[2] = {0, 0}; // first and last posted index
    int postedCount = 0;
    Pending pending;
    for (int i = 0; i < n; ++i) {
        const double angle = AngleAt(points, i);
        if (AddSymbol(points[i], angle)) {
            posted[postedCount++ == 0 ? 0 : 1] = i;
            if (!annotate)
                continue;
            const int k = m_vecBuildNum[i];
            const int64_t step = k > 0 ? m_nDbPosInc : m_nDbNegInc;
            std::string label = std::to_string(k);
            if (static_cast<size_t>(i) < m_vecBuildReshot.size())
                label += m_vecBuildReshot[i];
            const bool write = i == 0 || i == n - 1 || !numbering || (step != 0 && k % (2 * step) == 0) ||
                               (step != 0 && k % step != 0);
            if (write) {
                if (!m_bAnnotateFirstLast)
                    AddText(points[i], label, angle);
                numbering = true;
                lastNumbered = true;
            } else {
                pending = {points[i], label, angle};
                numbering = true;
                lastNumbered = false;
            }
        } else if (annotate && numbering && !lastNumbered) {
            AddText(pending.point, pending.label, pending.angle);
            numbering = false;
            lastNumbered = false;
        }
    }
    if (annotate && m_bAnnotateFirstLast && postedCount > 0)
        AnnotateFirstLast(points, posted[0], postedCount > 1 ? posted[1] : posted[0], false);
}

bool CKvDb2DItem::AnnotateFirstLast(std::vector<CKvDispPoint> points, int first, int last, bool byNumber)
{
    const int n = static_cast<int>(points.size());
    if (n == 0)
        return false;
    bool result = false;
    // The same shot point as first and last is numbered once.
    const std::vector<int> ends = first == last ? std::vector<int>{first} : std::vector<int>{first, last};
    if (byNumber) {
        int segment = 0, hit = 0;
        for (int number : ends) {
            CKvDispPoint point;
            InterpolatePoint(segment, hit, number, point, points);
            const double angle = segment + 1 < n ? CKvUtilGeo::FindAngle(points[segment], points[segment + 1]) : 0.0;
            result = AddText(point, NumberLabel(number, hit), angle);
        }
        return result;
    }
    for (int j : ends) {
        if (j < 0 || j >= n)
            continue;
        std::string label = std::to_string(m_vecBuildNum[j]);
        if (static_cast<size_t>(j) < m_vecBuildReshot.size())
            label += m_vecBuildReshot[j];
        result = AddText(points[j], label, AngleAt(points, j));
    }
    return result;
}

bool CKvDb2DItem::AddSymbol(CKvDispPoint point, double angle)
{
    CKvDataPara* para = GetDataPara();
    auto* symbol = new CKvDispSymbols(point, m_nSymbolType);
    symbol->SetID(V_GetItemId());
    symbol->SetScale(ConvertToXY(para, m_dSymbolSize) * 0.005);
    symbol->SetDegree(angle);
    symbol->SetLineWidth(static_cast<unsigned char>(m_nSymbolWeight), 0);
    symbol->SetColor(m_bSameSymbolColor ? m_nColor : m_nSymbolColor, 0);
    return AddDispItem(para, symbol, C_CULT_2D_SYMBOL, true);
}

bool CKvDb2DItem::AddText(CKvDispPoint point, std::string label, double angle)
{
    CKvDataPara* para = GetDataPara();
    double r = angle + 90.0;
    const double h = ConvertToXY(para, m_dTextHeight);
    const CKvDispPoint anchor(point.GetX() + h * std::cos(r * kDegToRad), point.GetY() + h * std::sin(r * kDegToRad),
                              point.GetZ(), point.GetDown());
    char justify = 'l';
    const double d = m_dLineDirection;
    const bool alongX = (d >= -10.0 && d <= 10.0) || (d >= 180.0 && d <= 190.0);
    if (!alongX && r > 90.0 && r < 270.0) {
        r += 180.0;
        justify = 'r';
    }
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetLabel(label);
    text->SetPoint(anchor);
    text->SetDegree(r);
    text->SetVertHeight(static_cast<float>(h));
    text->SetHorzJustify(justify);
    text->SetVertJustify('o');
    text->SetLineWidth(static_cast<unsigned char>(m_nTextWeight), 0);
    text->SetColor(m_bSameTextColor ? m_nColor : m_nTextColor, 0);
    return AddDispItem(para, text, C_CULT_2D_TEXT, false);
}
