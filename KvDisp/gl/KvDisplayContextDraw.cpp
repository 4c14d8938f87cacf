// CKvDisplayContext: the default drawing bodies that derived contexts share:
// a circle becomes a 0 to 360 degree arc, an arc a polygon in 5-degree
// steps, a symbol the members of its definition drawn with the symbol
// transform, a group its visible members; text is placed by its
// justification and drawn glyph by glyph with the built-in stroke font.
#include "KvDisplayContext.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvUtilGeo.h"

#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr int kArcStepDegrees = 5;

CKvDispPoint ArcPoint(const CKvDispPoint& centre, double radius, double degrees)
{
    const double a = degrees / kDegreesPerRadian;
    return CKvDispPoint(centre.GetX() + radius * std::cos(a), centre.GetY() + radius * std::sin(a), 0.0, true);
}

} // namespace

void CKvDisplayContext::DrawCircle(CKvDispCircle& circle)
{
    CKvDispArc arc(circle.GetCenter(), circle.GetRadius(), 0.0f, 360.0f);
    arc.SetInActive(circle.GetInActive());
    arc.SetFill(circle.GetFill());
    arc.SetColor(circle.GetColor(), 0);
    arc.SetLineWidth(circle.GetLineWidth(), 0);
    DrawArc(arc);
}

void CKvDisplayContext::DrawPolyLine(CKvDispPolyLine& /*polyline*/) {}

void CKvDisplayContext::DrawPolygon(CKvDispPolygon& /*polygon*/) {}

void CKvDisplayContext::DrawArc(CKvDispArc& arc)
{
    const double start = arc.GetStartAngle();
    const double end = arc.GetEndAngle();
    const int steps = static_cast<int>(std::trunc(end - start)) / kArcStepDegrees;

    std::vector<CKvDispPoint> vertices;
    vertices.push_back(ArcPoint(arc.GetCenter(), arc.GetRadius(), start));
    double last = start;
    for (int k = 0; k <= steps; ++k) {
        last = start + kArcStepDegrees * k;
        vertices.push_back(ArcPoint(arc.GetCenter(), arc.GetRadius(), last));
    }
    if (end > last)
        vertices.push_back(ArcPoint(arc.GetCenter(), arc.GetRadius(), end));

    CKvDispPolygon polygon(vertices);
    polygon.SetColor(arc.GetColor(), 0);
    polygon.SetLineWidth(arc.GetLineWidth(), 0);
    polygon.SetFill(arc.GetFill());
    polygon.SetInActive(arc.GetInActive());
    DrawPolygon(polygon);
}

void CKvDisplayContext::DrawSymbol(CKvDispSymbols& symbol)
{
    m_nRecordCode = REC_SYMBOL;
    if (!ClipSymbol(symbol))
        return;
    KvDispItemList* members = CKvDispSymbols::S_GetItemList(symbol.GetSymbolNum());
    if (!members)
        return;
    m_bSymbolExpansion = true;
    const CKvDispPoint& centre = symbol.GetCenter();
    for (CKvDisplayItem* member : *members) {
        if (!member || !member->GetVisibility())
            continue;
        m_dSymCenterX = centre.GetX();
        m_dSymCenterY = centre.GetY();
        m_dSymScale = symbol.GetScale();
        m_dSymDegree = symbol.GetDegree();
        if (m_bOpenGL) {
            glPushMatrix();
            glTranslated(centre.GetX(), centre.GetY(), centre.GetZ());
            glScaled(symbol.GetScale(), symbol.GetScale(), 1.0);
        }
        member->SetInActive(symbol.GetInActive());
        if (member->GetDispType() == KV_DISP_TEXT) {
            const double degree = member->GetDegree();
            member->SetDegree(degree + symbol.GetDegree());
            member->Draw(this);
            member->SetDegree(degree);
        } else {
            member->SetID(symbol.GetID());
            member->Draw(this);
        }
        if (m_bOpenGL)
            glPopMatrix();
        m_dSymCenterX = 0.0;
        m_dSymCenterY = 0.0;
        m_dSymScale = 1.0;
        m_dSymDegree = 0.0;
    }
    m_bSymbolExpansion = false;
}

bool CKvDisplayContext::CTXDrawSymbol(CKvDispSymbols& symbol)
{
    KvDispItemList* members = CKvDispSymbols::S_GetItemList(symbol.GetSymbolNum());
    if (!members) {
        CKvLog::Output("Symbol " + std::to_string(symbol.GetSymbolNum()) + " not found. skipped.", KVLOG_SYSTEM,
                       false);
        return false;
    }
    const bool ownColours = symbol.GetUseOrigColor();
    const KVColor textColour = symbol.GetTextColor() == -1 ? symbol.GetColor() : symbol.GetTextColor();
    std::vector<KVColor> saved;
    for (CKvDisplayItem* member : *members) {
        if (!member)
            continue;
        if (member->GetDispType() == KV_DISP_TEXT) {
            if (!ownColours) {
                saved.push_back(member->GetColor());
                member->SetColor(textColour, 0);
            }
            continue;
        }
        if (!ownColours) {
            saved.push_back(member->GetColor());
            const bool useFill = member->GetFill() && symbol.GetFillColor() != -1;
            member->SetColor(useFill ? symbol.GetFillColor() : symbol.GetColor(), 0);
        }
        member->SetLineWidth(static_cast<unsigned char>(member->GetLineWidth() + symbol.GetLineWidth()), 0);
        member->SetLineType(symbol.GetLineType(), 0);
    }

    DrawSymbol(symbol);

    size_t next = 0;
    for (CKvDisplayItem* member : *members) {
        if (!member)
            continue;
        if (!ownColours && next < saved.size())
            member->SetColor(saved[next++], 0);
        if (member->GetDispType() != KV_DISP_TEXT)
            member->SetLineWidth(static_cast<unsigned char>(member->GetLineWidth() - symbol.GetLineWidth()), 0);
    }
    return true;
}

void CKvDisplayContext::CTXDrawGroup(CKvDispGroup& group)
{
    DrawGroup(group);
}

void CKvDisplayContext::DrawGroup(CKvDispGroup& group)
{
    if (!group.GetVisibility())
        return;
    const KVColor groupColour = group.GetColor();
    auto drawMember = [&](CKvDisplayItem* member) {
        if (!group.UseGroupColor()) {
            DrawDispItem(member);
            return;
        }
        const KVColor own = member->GetColor();
        member->SetColor(groupColour, 0);
        DrawDispItem(member);
        member->SetColor(own, 0);
    };

    if (m_pDispInfo && m_pDispInfo->m_nMemberIndex > 0) {
        CKvDisplayItem* member = group.GetGroupItem(m_pDispInfo->m_nMemberIndex);
        if (member && member->GetVisibility())
            drawMember(member);
        return;
    }
    for (CKvDisplayItem* member : group.GetGroupList())
        if (member && member->GetVisibility())
            drawMember(member);
}

void CKvDisplayContext::GetXYPos(double x, double y, double* outX, double* outY, bool noRotate)
{
    *outX = x;
    *outY = y;
    if (!m_bSymbolExpansion)
        return;
    if (!noRotate && m_dSymDegree != 0.0)
        GetRotatePos(outX, outY, m_dSymDegree, CKvDispPoint(0.0, 0.0, 0.0, true));
    *outX = *outX * m_dSymScale + m_dSymCenterX;
    *outY = *outY * m_dSymScale + m_dSymCenterY;
}

void CKvDisplayContext::GetRotatePos(double* x, double* y, double degrees, CKvDispPoint centre)
{
    if (degrees == 0.0)
        return;
    if (degrees < 0.0)
        degrees += 360.0;
    CKvDispPoint point(*x, *y, 0.0, true);
    CKvUtilGeo::RotatePoint(point, centre, degrees);
    *x = point.GetX();
    *y = point.GetY();
}

CKvDispPoint CKvDisplayContext::GetTextPostion(CKvDispText& text)
{
    const double height = text.GetVertHeight();
    const double width = m_bStrokeFont ? height : 0.75 * height;
    const double length = static_cast<double>(text.GetLabel().size());

    double horizontal = 0.0;
    switch (text.GetHorzJustify()) {
    case 'c':
        horizontal = (2.0 - 6.0 * length) / 2.0;
        break;
    case 'r':
        horizontal = 2.0 - 6.0 * length;
        break;
    default:
        break;
    }
    double vertical = 0.0;
    switch (text.GetVertJustify()) {
    case 'a':
        vertical = -2.0;
        break;
    case 'b':
        vertical = -8.0;
        break;
    case 'o':
        vertical = -5.0;
        break;
    default:
        break;
    }
    double dx = horizontal * width / 6.0;
    double dy = vertical * height / 6.0;
    if (m_bOpenGL)
        return CKvDispPoint(dx, dy, 0.0, true);

    const double degree = text.GetDegree();
    if (degree != 0.0) {
        const double a = degree / kDegreesPerRadian;
        const double rx = dx * std::cos(a) - dy * std::sin(a);
        const double ry = dx * std::sin(a) + dy * std::cos(a);
        dx = rx;
        dy = ry;
    }
    const CKvDispPoint anchor = text.GetPoint();
    return CKvDispPoint(anchor.GetX() + dx, anchor.GetY() + dy, 0.0, true);
}

void CKvDisplayContext::DrawStrokeFontText(CKvDispText& text)
{
    const double size = text.GetVertHeight() + 1.0;
    const double radians = text.GetDegree() / kDegreesPerRadian;
    const CKvDispPoint start = GetTextPostion(text);
    double x = start.GetX();
    double y = start.GetY();
    for (char letter : text.GetLabel()) {
        if (IsStrokeGlyphEmpty(static_cast<unsigned char>(letter)))
            continue;
        DrawStrokeFontLetter(letter, radians, text.GetColor(), text.GetInActive(), text.GetLineWidth(), size, size,
                             x, y);
    }
}

void CKvDisplayContext::DrawStrokeFontLetter(char letter, double radians, KVColor colour, bool inActive,
                                             unsigned char lineWidth, double xSize, double ySize, double& x,
                                             double& y)
{
    const T_KV_STROKE_STEP* glyph = GetStrokeGlyph(static_cast<unsigned char>(letter));
    std::vector<CKvDispPoint> stroke;
    bool open = false;
    for (int i = 0; i < MAX_GLYPH_STEPS && glyph[i].m_nPen != 0; ++i) {
        const T_KV_STROKE_STEP& step = glyph[i];
        if (step.m_nPen == 2) {
            if (!open) {
                open = true;
                stroke.clear();
            }
            stroke.emplace_back(x, y, 0.0, true);
        } else if (step.m_nPen == 3) {
            if (open) {
                stroke.emplace_back(x, y, 0.0, true);
                CKvDispPolyLine line(stroke);
                line.SetColor(colour, 0);
                line.SetLineWidth(lineWidth, 0);
                line.SetInActive(inActive);
                DrawDispItem(&line);
            }
            open = false;
        }
        double ox = step.m_nDx * xSize / 6.0 * m_dStrokeScaleX;
        double oy = step.m_nDy * ySize / 6.0 * m_dStrokeScaleY;
        if (!m_bOpenGL) {
            const double rx = ox * std::cos(radians) - oy * std::sin(radians);
            const double ry = ox * std::sin(radians) + oy * std::cos(radians);
            ox = rx;
            oy = ry;
        }
        x += ox;
        y += oy;
    }
}

void CKvDisplayContext::CopyTextItem(const CKvDispText* from, CKvDispText* to)
{
    if (!from || !to)
        return;
    to->SetLabel(from->GetLabel());
    to->SetHorzJustify(from->GetHorzJustify());
    to->SetVertJustify(from->GetVertJustify());
    to->SetVertHeight(from->GetVertHeight());
    to->SetOffsetPoint(from->GetOffsetPoint());

    CKvDispPoint anchor = from->GetPoint();
    double x = 0.0, y = 0.0;
    GetXYPos(anchor.GetX(), anchor.GetY(), &x, &y, false);
    CKvDispText placed;
    placed.SetPoint(CKvDispPoint(x, y, anchor.GetZ(), anchor.GetDown()));
    anchor.SetDown(ClipText(placed));
    to->SetPoint(anchor);
}
