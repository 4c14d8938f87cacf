// CKvDb3DItem: the filled outline, the outline boundary, the survey name
// and the bin symbols with their point numbers.
#include "KvDb3DItem.h"

#include "KvDispClipper.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>
#include <memory>
#include <sstream>

using namespace kvitem;

namespace {

constexpr double kDegToRad = 3.1415926535 / 180.0;

} // namespace

bool CKvDb3DItem::AddFillPolygon(std::vector<CKvDispPoint>& outline)
{
    return AddOutline(outline, true);
}

bool CKvDb3DItem::AddPolygonBounds(std::vector<CKvDispPoint>& outline)
{
    return AddOutline(outline, false);
}

bool CKvDb3DItem::AddOutline(std::vector<CKvDispPoint>& outline, bool fill)
{
    CKvDataPara* para = GetDataPara();
    auto* polygon = new CKvDispPolygon(outline);
    polygon->SetID(V_GetItemId());
    if (fill) {
        polygon->SetFill(true);
        polygon->SetColor(ReadInt(para, USetKey(para, KVS_FILL_COLOR), 0), 0);
    } else {
        polygon->SetColor(ReadInt(para, USetKey(para, KVS_COLOR), 0), 0);
        polygon->SetLineWidth(static_cast<unsigned char>(ReadInt(para, USetKey(para, KVS_WIDTH), 0)), 0);
        polygon->SetLineType(ReadInt(para, USetKey(para, KVS_TYPE), 0), 0);
    }
    if (!AddDispItem(para, polygon, fill ? C_CULT_3D_FILL_POLYGON : C_CULT_3D_POLYGON_BOUND, true))
        return false;
    if (ReadBool(para, PostKey(para, KVS_POST_3D_SURVEYNAME), false))
        AddSurveyName(polygon);
    m_vecPolygonPts = polygon->GetVertices();
    return true;
}

bool CKvDb3DItem::AddSurveyName(CKvDispPolygon* polygon)
{
    CKvDataPara* para = GetDataPara();
    std::vector<CKvDispPoint> vertices = polygon->GetVertices();
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetLabel(m_strSurveyName);
    text->SetPoint(CKvUtilGeo::S_FindPolylineCenter(vertices));
    text->SetHorzJustify('c');
    text->SetVertJustify('b');
    text->SetColor(ReadInt(para, PostKey(para, KVS_3D_SURVEY_TEXTCOLOR), 0), 0);
    text->SetLineWidth(static_cast<unsigned char>(ReadInt(para, PostKey(para, KVS_3D_SURVEY_TEXTWEIGHT), 0)), 0);
    text->SetVertHeight(
        static_cast<float>(ConvertToXY(para, ReadDouble(para, PostKey(para, KVS_3D_SURVEY_TEXTHEIGHT), 0.0))));
    return AddDispItem(para, text, C_CULT_3D_TEXT, true);
}

void CKvDb3DItem::BuildPoints(std::vector<CKvDispPoint>& outline)
{
    BuildBoundaryPoints(outline);
    auto clipper = std::make_unique<CKv3DClipper>();
    clipper->SetBoundsPolygon(m_vecPolygonPts);
    if (!Usable(m_nInlinePtInc, "inline point") || !Usable(m_nXlinePtInc, "crossline point"))
        return;
    if (m_nStartInline >= m_nEndInline)
        return;
    // The first number is visited even when its move onto the increment
    // carries it past the end.
    double inlineNumber = m_nStartInline;
    do {
        FindFirstValidLine(inlineNumber, m_nInlinePtOffset, m_nInlinePtInc);
        if (m_nStartXline < m_nEndXline) {
            double crosslineNumber = m_nStartXline;
            do {
                FindFirstValidLine(crosslineNumber, m_nXlinePtOffset, m_nXlinePtInc);
                BuildInsidePoints(inlineNumber, crosslineNumber, clipper.get());
                crosslineNumber += m_nXlinePtInc;
            } while (crosslineNumber < m_nEndXline);
        }
        inlineNumber += m_nInlinePtInc;
    } while (inlineNumber < m_nEndInline);
}

void CKvDb3DItem::BuildBoundaryPoints(std::vector<CKvDispPoint>&)
{
    const size_t n = m_vecLineNums.size();
    for (size_t i = 0; i < n; ++i) {
        const double ii = m_vecLineNums[i].first, xi = m_vecLineNums[i].second;
        AddBoundaryPtSymbol(xi, ii, GetXYPos(ii, xi));
        const size_t k = i + 1 < n ? i + 1 : 0;
        const double ik = m_vecLineNums[k].first, xk = m_vecLineNums[k].second;
        if (xi == xk) {
            if (!Usable(m_nInlinePtInc, "inline point"))
                continue;
            double v = std::min(ii, ik);
            const double end = std::max(ii, ik);
            for (FindFirstValidLine(v, m_nInlinePtOffset, m_nInlinePtInc); v < end; v += m_nInlinePtInc)
                AddBoundaryPtSymbol(xi, v, GetXYPos(v, xi));
        } else if (ii == ik) {
            if (!Usable(m_nXlinePtInc, "crossline point"))
                continue;
            double v = std::min(xi, xk);
            const double end = std::max(xi, xk);
            for (FindFirstValidLine(v, m_nXlinePtOffset, m_nXlinePtInc); v < end; v += m_nXlinePtInc)
                AddBoundaryPtSymbol(v, ii, GetXYPos(ii, v));
        }
    }
}

void CKvDb3DItem::AddBoundaryPtSymbol(double crosslineNumber, double, CKvDispPoint position)
{
    AddBinSymbol(crosslineNumber, position, false, nullptr);
}

void CKvDb3DItem::BuildInsidePoints(double& inlineNumber, double& crosslineNumber, CKvDispClipper* clipper)
{
    AddBinSymbol(crosslineNumber, GetXYPos(inlineNumber, crosslineNumber), true, clipper);
}

bool CKvDb3DItem::AddBinSymbol(double crosslineNumber, CKvDispPoint position, bool inside, CKvDispClipper* clipper)
{
    CKvDataPara* para = GetDataPara();
    const bool alignInline = ReadBool(para, PostKey(para, KVS_3D_PT_ALIGN_INLINE), false);
    const bool alignXline = ReadBool(para, PostKey(para, KVS_3D_PT_ALIGN_XLINE), false);
    const int number = ReadInt(para, PostKey(para, KVS_3D_PT_SYMBOL), 0);
    const int colour = ReadInt(para, PostKey(para, KVS_3D_PT_SYMBOL_COLOR), 0);
    const double radius = ReadDouble(para, PostKey(para, KVS_3D_PT_SYMBOL_RADIUS), 0.0);

    auto* symbol = new CKvDispSymbols(position, number);
    symbol->SetID(V_GetItemId());
    symbol->SetScale(ConvertToXY(para, radius) * 0.005);
    symbol->SetColor(colour, 0);
    if (alignInline) {
        m_dLastRotation += m_dXlineDist > 0.0 ? 90.0 : -90.0;
        symbol->SetDegree(m_dLastRotation);
    } else if (alignXline) {
        if (m_dInlineDist <= 0.0)
            m_dLastRotation += 180.0;
        symbol->SetDegree(m_dLastRotation);
    } else if (inside) {
        symbol->SetDegree(m_dLastRotation);
    }
    bool added = false;
    if (inside) {
        if (!clipper->ClipSymbol(symbol)) {
            delete symbol;
            return false;
        }
        added = AddDispItem(para, symbol, C_CULT_3D_POINT_SYMBOL, false);
    } else {
        added = AddDispItem(para, symbol, C_CULT_3D_POINT_SYMBOL, true);
    }
    if (added && ReadBool(para, PostKey(para, KVS_3D_CHECK_ADD_PTNUM), false))
        BuildPointNumber(crosslineNumber, position);
    return added;
}

void CKvDb3DItem::BuildPointNumber(double crosslineNumber, CKvDispPoint position)
{
    CKvDataPara* para = GetDataPara();
    const int increment = ReadInt(para, PostKey(para, KVS_3D_PTNUM_INC), 0);
    const int offset = ReadInt(para, PostKey(para, KVS_3D_PTNUM_OFFSET), 0);
    const bool alongInline = ReadBool(para, PostKey(para, KVS_3D_LOC_INLINE), false);
    const bool alongXline = ReadBool(para, PostKey(para, KVS_3D_LOC_XLINE), false);
    const bool above = ReadBool(para, PostKey(para, KVS_3D_LOC_ABOVE), false);
    const double height = ReadDouble(para, PostKey(para, KVS_3D_PTNUM_TEXT_HEIGHT), 0.0);
    const double gap = ReadDouble(para, PostKey(para, KVS_3D_PTNUM_TEXT_OFFSET), 0.0);
    const int colour = ReadInt(para, PostKey(para, KVS_3D_PTNUM_COLOR), 0);
    const int weight = ReadInt(para, PostKey(para, KVS_3D_PTNUM_TEXT_WEIGHT), 0);
    const double radius = ReadDouble(para, PostKey(para, KVS_3D_PT_SYMBOL_RADIUS), 0.0);
    if (!Usable(increment, "point number") || !LinenumIsOnInc(crosslineNumber, increment, offset))
        return;

    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    std::ostringstream label;
    label << crosslineNumber;
    text->SetLabel(label.str());
    const double a = m_dLastRotation;
    const bool negative = m_dXlineDist < 0.0;
    double direction = 0.0;
    bool placed = true;
    double textAngle = 0.0;
    if (alongInline) {
        text->SetHorzJustify('l');
        text->SetVertJustify('o');
        direction = textAngle = negative ? a + 180.0 : a;
    } else if (alongXline) {
        text->SetHorzJustify('l');
        text->SetVertJustify('o');
        direction = textAngle = negative ? a + 90.0 : a - 90.0;
    } else if (above) {
        text->SetHorzJustify('c');
        text->SetVertJustify('a');
        direction = negative ? a + 180.0 : a;
        textAngle = negative ? a + 90.0 : a - 90.0;
    } else {
        placed = false;
    }
    if (placed) {
        if (textAngle > 90.0 && textAngle < 270.0)
            textAngle += 180.0;
        text->SetDegree(textAngle);
    }
    const double d = ConvertToXY(para, gap) + ConvertToXY(para, radius) * 0.5;
    text->SetPoint(CKvDispPoint(position.GetX() + d * std::cos(direction * kDegToRad),
                                position.GetY() + d * std::sin(direction * kDegToRad), 0.0, true));
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    text->SetVertHeight(static_cast<float>(ConvertToXY(para, height)));
    AddDispItem(para, text, C_CULT_3D_PTNUM_TEXT, true);
}
