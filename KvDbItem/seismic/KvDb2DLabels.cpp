// CKvDb2DItem: the line name at the ends of the track line as the map
// clipped it, inside a line-number marker, pushed back into the map when
// asked.
#include "KvDb2DItem.h"

#include "KvDispGroup.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>
#include <memory>

using namespace kvitem;

namespace {

constexpr double kDegToRad = 3.1415926535 / 180.0;

CKvDispPoint Moved(const CKvDispPoint& p, double distance, double degrees)
{
    return CKvDispPoint(p.GetX() + distance * std::cos(degrees * kDegToRad),
                        p.GetY() + distance * std::sin(degrees * kDegToRad), p.GetZ(), p.GetDown());
}

// Marker side and test direction of the label at the beginning of the line.
void BeginningSide(double a, int& side, double& f)
{
    if (a == 90.0) {
        side = 3;
        f = 180.0;
    } else if (a > 90.0 && a < 270.0) {
        side = 1;
        f = a + 180.0;
    } else if (a == 270.0) {
        side = 2;
        f = 540.0;
    } else {
        side = 0;
        f = 0.0;
    }
}

// The same at the end of the line.
void EndSide(double a, int& side, double& f)
{
    if (a == 90.0) {
        side = 2;
        f = 360.0;
    } else if (a == 270.0) {
        side = 3;
        f = 360.0;
    } else if (a > 90.0 && a < 270.0) {
        side = 0;
        f = a + 180.0; // back along the line, as on side 1
    } else {
        side = 1;
        f = a + 180.0;
    }
}

} // namespace

std::string CKvDb2DItem::GetLNText()
{
    CKvDataPara* para = GetDataPara();
    const bool addPrefix = ReadBool(para, PostKey(para, KVS_2D_ADD_LN_PREFIX), false);
    const std::string format = ReadString(para, PostKey(para, KVS_2D_LN_PREFIX_OPT), "");
    if (!addPrefix || m_strLnPrefix.empty())
        return m_strLineNum;
    if (format == "PRE#")
        return m_strLnPrefix + m_strLineNum;
    if (format == "PRE-#")
        return m_strLnPrefix + " - " + m_strLineNum;
    if (format == "#PRE")
        return m_strLineNum + m_strLnPrefix;
    if (format == "#-PRE")
        return m_strLineNum + " - " + m_strLnPrefix;
    return std::string();
}

void CKvDb2DItem::BuildLineNumber(std::vector<CKvDispPoint>& v)
{
    CKvDataPara* para = GetDataPara();
    bool atBeginning = ReadBool(para, PostKey(para, KVS_2D_PLOT_LN_AT_BEG), false);
    bool atEnd = ReadBool(para, PostKey(para, KVS_2D_PLOT_LN_AT_END), false);
    const double beginEndDistance = ReadDouble(para, PostKey(para, KVS_2D_PLOT_LN_BEGEND_DIST), 0.0);
    const bool forceInside = ReadBool(para, PostKey(para, KVS_2D_FORCE_LN_INSIDE), false);
    const double insideOffset = ReadDouble(para, PostKey(para, KVS_2D_FORCE_INSIDE_OFFSET), 0.0);
    const double textHeight = ReadDouble(para, PostKey(para, KVS_2D_LN_TEXT_HEIGHT), 0.0);

    const int n = static_cast<int>(v.size());
    if (n < 2)
        return;
    const double minDist = ConvertToXY(para, beginEndDistance);
    const double h = ConvertToXY(para, textHeight);
    const double length = static_cast<double>(GetLNText().size());
    const int scale = para->GetMapBounds() ? para->GetMapBounds()->GetScale() : 0;
    const double testLength = h * ((scale != 0 ? 0.4 * 400.0 / scale : 0.0) + length);

    // Equal first and last shot points count as ascending.  The direction at
    // either end runs to its neighbour on the line, also on a line whose
    // beginning is its last vertex.
    const bool ascending = m_nFirstShotPoint <= m_nLastShotPoint;
    const int b = ascending ? 0 : n - 1;
    const int e = ascending ? n - 1 : 0;
    // The clipper may repeat an end point: the neighbour is the next vertex
    // that lies elsewhere.
    auto neighbour = [&v, n](int from, int step) {
        for (int i = from + step; i >= 0 && i < n; i += step)
            if (v[i].GetX() != v[from].GetX() || v[i].GetY() != v[from].GetY())
                return i;
        return from + step;
    };
    const int afterB = neighbour(b, ascending ? 1 : -1);
    const int beforeE = neighbour(e, ascending ? -1 : 1);
    const double dist = CKvUtilGeo::GetDistance(v[0], v[n - 1]);
    if (atBeginning && atEnd && dist <= minDist)
        atEnd = false;

    CKvDispMapClipper* clipper = para->GetDispMap() ? para->GetDispMap()->GetScissors() : nullptr;
    auto outside = [&](const CKvDispPoint& p, double f) {
        CKvDispPoint test = Moved(p, testLength, f);
        return clipper && !clipper->IsInArea(test);
    };
    const double off = ConvertToXY(para, insideOffset);
    // The vertex the offset reaches in shot points; -1 when no spacing is known.
    const double steps = m_dAvgDist > 0.0 ? std::trunc(off / m_dAvgDist) : -1.0;
    const bool kUsable = steps >= 0.0 && steps < n - 1;
    const int k = kUsable ? static_cast<int>(steps) : 0;

    // One label at p, pushed inside when asked and needed.
    auto place = [&](CKvDispPoint p, double a, int side, double f, bool padded, double pushed, bool atEndOfLine) {
        double r = a;
        if (forceInside && (padded || outside(p, f))) {
            if (atEndOfLine)
                p = Moved(p, -off, pushed);
            else
                p = off >= dist ? v[e] : Moved(p, off, pushed);
            p = Moved(p, h, pushed - 90.0);
            r = pushed;
        }
        if (r > 90.0 && r < 270.0)
            r += 180.0;
        AddLnTextSymGroup(p, r, side);
    };
    int side = 0;
    double f = 0.0;
    if (atBeginning) {
        const double a = CKvUtilGeo::FindAngle(v[b], v[afterB]);
        BeginningSide(a, side, f);
        const bool entered = !v[0].GetDown() && clipper && clipper->GetOutToInPaddedFlg();
        place(v[b], a, side, f, entered, kUsable ? CKvUtilGeo::FindAngle(v[b], v[k]) : a, false);
    }
    if (atEnd) {
        const double a = CKvUtilGeo::FindAngle(v[beforeE], v[e]);
        EndSide(a, side, f);
        const bool left = v[n - 1].GetDown() && clipper && clipper->GetInToOutPaddedFlg();
        place(v[e], a, side, f, left,
              kUsable ? CKvUtilGeo::FindAngle(v[k], v[e]) : CKvUtilGeo::FindAngle(v[b], v[e]), true);
    }
}

bool CKvDb2DItem::AddLnTextSymGroup(CKvDispPoint point, double angle, int side)
{
    CKvDataPara* para = GetDataPara();
    const bool sameTextColour = ReadBool(para, PostKey(para, KVS_2D_LN_SAME_TEXT_COLOR), false);
    const int textColour = ReadInt(para, PostKey(para, KVS_2D_LN_TEXT_COLOR), 0);
    const double textHeight = ReadDouble(para, PostKey(para, KVS_2D_LN_TEXT_HEIGHT), 0.0);
    const bool sameSymbolColour = ReadBool(para, PostKey(para, KVS_2D_LN_SAME_SYM_COLOR), false);
    const int symbolColour = ReadInt(para, PostKey(para, KVS_2D_LN_SYM_COLOR), 0);
    const int symbolType = ReadInt(para, PostKey(para, KVS_2D_LN_SYM_TYPE), 0);

    const double h = ConvertToXY(para, textHeight);
    const std::string label = GetLNText();
    auto* text = new CKvDispText;
    text->SetVertHeight(static_cast<float>(h));
    text->SetHorzJustify('c');
    text->SetVertJustify('o');
    text->SetDegree(angle);
    text->SetLabel(label);
    text->SetColor(sameTextColour ? m_nColor : textColour, 0);

    const CKvMapBounds* bounds = para->GetMapBounds();
    const int metric = bounds && !bounds->GetFeet() ? 1 : 0;
    // The marker moves the point to the middle of its two end symbols, where
    // the text goes.
    std::unique_ptr<KvDispItemList> parts(CKvDispSymbols::S_BuildLineNumberSymbol(
        symbolType, bounds ? bounds->GetScale() : 0, 400, textHeight, h, static_cast<int>(label.size()), angle, point,
        side, metric));
    text->SetPoint(point);

    auto* group = new CKvDispGroup;
    group->SetID(V_GetItemId());
    group->AddPrimitive(5, text);
    // A marker type outside 1 to 8 has no parts: the group holds the text alone.
    if (parts)
        for (CKvDisplayItem* part : *parts) {
            part->SetColor(sameSymbolColour ? m_nColor : symbolColour, 0);
            group->AddPrimitive(6, part);
        }
    return AddDispItem(para, group, C_CULT_2D_LN_GROUP, false);
}
