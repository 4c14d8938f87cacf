// CKvDb3DItem: inline and crossline track lines, clipped to the survey in
// line-number space, and the line-number labels posted along the
// outline's edges.
#include "KvDb3DItem.h"

#include "KvDispClipper.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"

#include <cmath>
#include <memory>
#include <sstream>

using namespace kvitem;

namespace {

// The label's side code: 0 left and 1 right (crossline numbers), 2 top and
// 3 bottom (inline numbers).
enum { SIDE_LEFT = 0, SIDE_RIGHT = 1, SIDE_TOP = 2, SIDE_BOTTOM = 3 };

std::string Affix(const std::string& text)
{
    return text.empty() || text == " " ? std::string() : text;
}

} // namespace

void CKvDb3DItem::BuildXLines()
{
    BuildTrackLines(true);
}

void CKvDb3DItem::BuildInLines()
{
    BuildTrackLines(false);
}

void CKvDb3DItem::BuildTrackLines(bool crosslines)
{
    CKvDataPara* para = GetDataPara();
    const std::string& colourKey = crosslines ? KVS_3D_XLINE_COLOR : KVS_3D_INLINE_COLOR;
    const std::string& widthKey = crosslines ? KVS_3D_XLINE_WIDTH : KVS_3D_INLINE_WIDTH;
    const std::string& typeKey = crosslines ? KVS_3D_XLINE_TYPE : KVS_3D_INLINE_TYPE;
    const int colour = ReadInt(para, PostKey(para, colourKey), 0);
    const int width = ReadInt(para, PostKey(para, widthKey), 0);
    const int type = ReadInt(para, PostKey(para, typeKey), 0);

    // Line-number space: X the inline, Y the crossline number, each negated
    // when its spacing is not positive.
    const double si = m_dInlineDist > 0.0 ? 1.0 : -1.0;
    const double sx = m_dXlineDist > 0.0 ? 1.0 : -1.0;
    std::vector<CKvDispPoint> region;
    // Without usable pairs the number ranges bound the survey.
    if (!m_vecLineNums.empty() && !CheckValidXInline()) {
        for (const auto& [i, x] : m_vecLineNums)
            region.emplace_back(si * i, sx * x, 0.0, true);
    } else {
        for (const auto& [i, x] : {std::make_pair(m_nStartInline, m_nStartXline),
                                   std::make_pair(m_nEndInline, m_nStartXline),
                                   std::make_pair(m_nEndInline, m_nEndXline),
                                   std::make_pair(m_nStartInline, m_nEndXline)})
            region.emplace_back(si * i, sx * x, 0.0, true);
    }
    CheckAndClosePolygon(region);
    auto clipper = std::make_unique<CKv3DClipper>();
    clipper->SetBoundsPolygon(region);

    const int start = crosslines ? m_nStartXline : m_nStartInline;
    const int end = crosslines ? m_nEndXline : m_nEndInline;
    const int increment = crosslines ? m_nXlinePtInc : m_nInlinePtInc;
    const int offset = crosslines ? m_nXlinePtOffset : m_nInlinePtOffset;
    if (end <= start || !Usable(increment, crosslines ? "crossline point" : "inline point"))
        return;
    double number = start;
    do {
        FindFirstValidLine(number, offset, increment);
        std::vector<CKvDispPoint> ends;
        if (crosslines)
            ends = {{si * m_nStartInline, sx * number, 0.0, true}, {si * m_nEndInline, sx * number, 0.0, true}};
        else
            ends = {{si * number, sx * m_nStartXline, 0.0, true}, {si * number, sx * m_nEndXline, 0.0, true}};
        auto* line = new CKvDispPolyLine(ends);
        line->SetID(V_GetItemId());
        line->SetColor(colour, 0);
        line->SetLineWidth(static_cast<unsigned char>(width), 0);
        line->SetLineType(type, 0);
        clipper->ClipPolyline(line);
        std::vector<CKvDispPoint> mapped;
        for (const CKvDispPoint& p : line->GetVertices()) {
            CKvDispPoint m = GetXYPos(si * p.GetX(), sx * p.GetY());
            m.SetDown(p.GetDown());
            mapped.push_back(m);
        }
        line->SetVertices(mapped);
        if (!AddDispItem(para, line, crosslines ? C_CULT_3D_XLINE_LINE : C_CULT_3D_INLINE_LINE, true) &&
            !crosslines) {
            std::ostringstream text;
            text << " Inline: " << number << " --> was not added correctly to the map!\n";
            CKvLog::Output(text.str(), KVLOG_SYSTEM, false);
        }
        number += increment;
    } while (number < end);
}

bool CKvDb3DItem::AddLineNumText(double inlineNumber, double crosslineNumber, int side)
{
    CKvDataPara* para = GetDataPara();
    const bool crossline = side == SIDE_LEFT || side == SIDE_RIGHT;
    const double textHeight = ReadDouble(para, PostKey(para, crossline ? KVS_3D_XLINE_TEXT_HEIGHT : KVS_3D_INLINE_TEXT_HEIGHT), 0.0);
    const int textColour = ReadInt(para, PostKey(para, crossline ? KVS_3D_XLINE_TEXT_COLOR : KVS_3D_INLINE_TEXT_COLOR), 0);
    const int textWidth = ReadInt(para, PostKey(para, crossline ? KVS_3D_XLINE_TEXT_WIDTH : KVS_3D_INLINE_TEXT_WIDTH), 0);
    const int symbolType = ReadInt(para, PostKey(para, crossline ? KVS_3D_XLINE_SYMBOL : KVS_3D_INLINE_SYMBOL), 0);
    const int symbolColour =
        ReadInt(para, PostKey(para, crossline ? KVS_3D_XLINE_SYMBOL_COLOR : KVS_3D_INLINE_SYMBOL_COLOR), 0);

    CKvDispPoint point = GetXYPos(inlineNumber, crosslineNumber);
    const long long number = static_cast<long long>(crossline ? crosslineNumber : inlineNumber);
    const std::string label = crossline ? Affix(m_strXlinePrefix) + std::to_string(number) + Affix(m_strXlineSuffix)
                                        : Affix(m_strInlinePrefix) + std::to_string(number) + Affix(m_strInlineSuffix);
    const double h = ConvertToXY(para, textHeight);
    auto* text = new CKvDispText;
    text->SetColor(textColour, 0);
    text->SetLineWidth(static_cast<unsigned char>(textWidth), 0);
    text->SetVertHeight(static_cast<float>(h));

    const CKvMapBounds* bounds = para->GetMapBounds();
    std::unique_ptr<KvDispItemList> parts(CKvDispSymbols::S_BuildLineNumberSymbol(
        symbolType, bounds ? bounds->GetScale() : 0, 400, textHeight, h, static_cast<int>(label.size()),
        m_dLastRotation, point, side, bounds && !bounds->GetFeet() ? 1 : 0));

    if (m_dLastRotation < 0.0)
        m_dLastRotation += 360.0;
    double angle = m_dLastRotation;
    if (side == SIDE_TOP)
        angle += 90.0;
    else if (side == SIDE_BOTTOM)
        angle -= 90.0;
    if (angle > 90.0 && angle < 270.0)
        angle += 180.0;
    text->SetDegree(angle);
    text->SetLabel(label);
    text->SetPoint(point);
    text->SetVisibility(true);
    text->SetHorzJustify('c');
    text->SetVertJustify('o');

    auto* group = new CKvDispGroup;
    group->SetID(V_GetItemId());
    group->AddPrimitive(crossline ? 4 : 2, text);
    // A marker type outside 1 to 8 has no parts: the group holds the text alone.
    if (parts)
        for (CKvDisplayItem* part : *parts) {
            part->SetColor(symbolColour, 0);
            group->AddPrimitive(crossline ? 3 : 1, part);
        }
    return AddDispItem(para, group, C_CULT_3D_LINENUM_GROUP, false);
}

void CKvDb3DItem::BuildInlineNumber()
{
    BuildNumbers(true);
}

void CKvDb3DItem::BuildXlineNumber()
{
    BuildNumbers(false);
}

void CKvDb3DItem::BuildNumbers(bool inlines)
{
    CKvDataPara* para = GetDataPara();
    const bool atBeginning =
        ReadBool(para, PostKey(para, inlines ? KVS_3D_INLINE_ADD_NUM_TO_BEG : KVS_3D_XLINE_ADD_NUM_TO_BEG), false);
    const bool atEnd =
        ReadBool(para, PostKey(para, inlines ? KVS_3D_INLINE_ADD_NUM_TO_END : KVS_3D_XLINE_ADD_NUM_TO_END), false);
    m_vecVtxInline.clear();
    m_vecVtxXline.clear();
    if (!NumbersFromPolygon())
        return;
    // Inline numbers: bottom and top by the crossline spacing; crossline
    // numbers: left and right by the inline spacing.
    const bool positive = inlines ? m_dXlineDist > 0.0 : m_dInlineDist > 0.0;
    auto first = inlines ? &CKvDb3DItem::BuildBottomInline : &CKvDb3DItem::BuildLeftXline;
    auto second = inlines ? &CKvDb3DItem::BuildTopInline : &CKvDb3DItem::BuildRightXline;
    if (atBeginning)
        (this->*(positive ? first : second))();
    if (atEnd)
        (this->*(positive ? second : first))();
}

void CKvDb3DItem::BuildLeftXline()
{
    WalkEdges(SIDE_LEFT, m_dXlineDist, true);
}

void CKvDb3DItem::BuildRightXline()
{
    WalkEdges(SIDE_RIGHT, m_dXlineDist, false);
}

void CKvDb3DItem::BuildTopInline()
{
    WalkEdges(SIDE_TOP, m_dInlineDist, true);
}

void CKvDb3DItem::BuildBottomInline()
{
    WalkEdges(SIDE_BOTTOM, m_dInlineDist, false);
}

void CKvDb3DItem::WalkEdges(int side, double spacing, bool forwardWhenClockwiseAndPositive)
{
    if (spacing == 0.0)
        return;
    const int n = static_cast<int>(std::min(m_vecVtxInline.size(), m_vecVtxXline.size()));
    if (n == 0)
        return;
    const bool clockwise = !FindDirection(m_vecLineNumOutline);
    const bool forward = ((spacing > 0.0) == clockwise) == forwardWhenClockwiseAndPositive;
    for (int i = 0; i < n; ++i) {
        const int k = forward ? (i + 1 < n ? i + 1 : 0) : (i > 0 ? i - 1 : n - 1);
        if (side == SIDE_LEFT || side == SIDE_RIGHT)
            AddXlineNumText(i, k, side);
        else
            AddInlineNumText(i, k, side);
    }
}

void CKvDb3DItem::AddInlineNumText(int i, int k, int side)
{
    LabelEdge(i, k, side, true);
}

void CKvDb3DItem::AddXlineNumText(int i, int k, int side)
{
    LabelEdge(i, k, side, false);
}

void CKvDb3DItem::LabelEdge(int i, int k, int side, bool inlines)
{
    // The running numbers and the numbers across them.
    const std::vector<double>& run = inlines ? m_vecVtxInline : m_vecVtxXline;
    const std::vector<double>& across = inlines ? m_vecVtxXline : m_vecVtxInline;
    if (std::trunc(run[i]) >= std::trunc(run[k]))
        return;
    auto label = [&](double v, double w) {
        inlines ? AddLineNumText(v, w, side) : AddLineNumText(w, v, side);
    };
    label(run[i], across[i]);
    const int increment = inlines ? m_nInlineNumInc : m_nXlineNumInc;
    const int offset = inlines ? m_nInlineNumOffset : m_nXlineNumOffset;
    if (Usable(increment, inlines ? "inline number" : "crossline number")) {
        for (double v = run[i]; v < run[k]; v += increment) {
            FindFirstValidLine(v, offset, increment);
            if (!LinenumIsOnInc(v, increment, offset) || v > run[k])
                continue;
            if (across[k] == across[i])
                label(v, across[i]);
            else
                label(v, inlines ? GetCorrespondXline(v, i, k) : GetCorrespondInline(v, i, k));
        }
    }
    label(run[k], across[k]);
}
