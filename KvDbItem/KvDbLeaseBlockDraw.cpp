// CKvDbLeaseBlockItem: the block on the map and its label.  The outline
// goes to the display map filled, banded or outlined (with a second,
// outlined polygon when the boundary is wanted as well); the label, one
// line placed at the outline's centre or a top corner with the offsets of
// the placement keys, is scaled or checked for fit and posted by the
// labelling rule of the layer.  State-lease blocks are turned by their
// area's reference-block angle.
#include "KvDbLeaseBlockItem.h"

#include "KvBlockText_p.h"
#include "KvBuildPass_p.h"
#include "KvDbUtil.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"
#include "KvStateLeaseAngle_p.h"
#include "KvUtilGeo.h"

#include <algorithm>

using namespace kvitem;
using kvfit::ItemKey;

namespace {

// Offset, in paper inches, of a label whose block leaves no room for the
// placement's own offset.
constexpr double kTooSmallOffset = 0.035;

CKvBuildPass& BlockPass()
{
    static CKvBuildPass pass;
    return pass;
}

// prefix\placement\name
std::string PlacementKey(const CKvDataPara* para, const std::string& name)
{
    return ItemKey(para, ReadString(para, PostKey(para, KVS_TEXT_PLACEMENT), ""), name);
}

} // namespace

void CKvDbLeaseBlockItem::CalculateTextBlock(CKvDataPara* para, std::string placement, std::string label)
{
    const double height = ReadDouble(para, PostKey(para, KVS_TEXT_HEIGHT), 0.0);
    const double horz = ReadDouble(para, ItemKey(para, placement, KVS_HORIZONTAL_OFFSET), 0.0);
    const double vert = ReadDouble(para, ItemKey(para, placement, KVS_VERTICAL_OFFSET), 0.0);
    const double width = ConvertToXY(para, static_cast<double>(label.size()) * height + horz);
    para->SetTextBlockWidth(width > 0.0 ? kvfit::TruncInt(width) : 0);
    para->SetTextBlockHeight(kvfit::TruncInt(ConvertToXY(para, height + vert)));
}

int CKvDbLeaseBlockItem::CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    if (!polygon || polygon->GetVertices().empty())
        return -1;
    std::vector<CKvDispPoint> working = kvfit::Working(polygon->GetVertices(), angle);
    if (working.size() < 4) {
        CKvLog::Output(kvfit::kFewPoints, KVLOG_SYSTEM, false);
        return -1;
    }
    double height = 0.0, width = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(working, height, width);
    const double blockHeight = para->GetTextBlockHeight(), blockWidth = para->GetTextBlockWidth();
    const int ph = blockHeight > height ? kvfit::TruncInt(height * 100.0 / blockHeight) : 100;
    const int pw = blockWidth > width ? kvfit::TruncInt(width * 100.0 / blockWidth) : 100;
    int scale = std::min(pw, ph);
    const double smallest = ReadDouble(para, PostKey(para, KVS_TEXT_HEIGHT), 0.0);
    if (scale * smallest * 0.01 < kvfit::kSmallestText)
        scale = ReadBool(para, PostKey(para, KVS_LEASEBLOCKS_CHECKFIT), true)
                    ? 0
                    : kvfit::RaisedPercent(smallest,
                                           [](const std::string& text) { BlockPass().LogOnce(text, KVLOG_SYSTEM); });

    const std::string placement = ReadString(para, PostKey(para, KVS_TEXT_PLACEMENT), "");
    const double vert = ConvertToXY(para, ReadDouble(para, PlacementKey(para, KVS_VERTICAL_OFFSET), 0.0));
    const double horz = ConvertToXY(para, ReadDouble(para, PlacementKey(para, KVS_HORIZONTAL_OFFSET), 0.0));
    const std::string justify = ReadString(para, PlacementKey(para, KVS_HORIZONTAL_JUST), "");
    double heightLeft = height - vert, widthLeft = width - horz;
    if (placement == KVS_CENTER) {
        heightLeft = height / 2.0 - vert;
        widthLeft = justify == KVS_CENTER ? width / 2.0 - horz : width - horz;
    }
    if (heightLeft < 0.0)
        m_bHeightTooSmall = true;
    if (widthLeft < 0.0)
        m_bWidthTooSmall = true;
    return scale;
}

bool CKvDbLeaseBlockItem::CheckFit(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    const bool scaled = ReadBool(para, PostKey(para, KVS_TEXT_CHECK_FIT), false);
    const bool check = ReadBool(para, PostKey(para, KVS_LEASEBLOCKS_CHECKFIT), true);
    return kvfit::FitsUnscaled(para, polygon, angle, scaled, check);
}

bool CKvDbLeaseBlockItem::GetStartingPoint(std::string placement, CKvDataPara* para, CKvDispPolygon* polygon,
                                           int angle, CKvDispPoint& start, double horzOffset, double vertOffset)
{
    if (!polygon || polygon->GetVertices().empty())
        return false;
    std::vector<CKvDispPoint> working = kvfit::Working(polygon->GetVertices(), angle);
    bool placed = true;
    if (placement == KVS_CENTER)
        start = CKvUtilGeo::S_FindPolylineCenter(working);
    else if (placement == KVS_TOP_RIGHT)
        start = CKvUtilGeo::S_FindPolyUpRight(working);
    else if (placement == KVS_TOP_LEFT)
        start = CKvUtilGeo::S_FindPolyUpLeft(working);
    else
        placed = false;
    if (placed) {
        start.SetX(start.GetX() + ConvertToXY(para, horzOffset));
        start.SetY(start.GetY() + ConvertToXY(para, vertOffset));
    }
    if (angle != 0)
        CKvUtilGeo::RotatePoint(start, polygon->GetVertices().front(), angle);
    return true;
}

bool CKvDbLeaseBlockItem::PostText(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    const std::string placement = ReadString(para, PostKey(para, KVS_TEXT_PLACEMENT), "");
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    const std::string horz = ReadString(para, PlacementKey(para, KVS_HORIZONTAL_JUST), "");
    if (horz == KVS_LEFT || horz == KVS_CENTER || horz == KVS_RIGHT)
        text->SetHorzJustify(horz == KVS_LEFT ? 'l' : horz == KVS_CENTER ? 'c' : 'r');
    const std::string vert = ReadString(para, PlacementKey(para, KVS_VERTICAL_JUSTIFICATION), "");
    if (vert == KVS_ABOVE || vert == KVS_ON || vert == KVS_BELOW)
        text->SetVertJustify(vert == KVS_ABOVE ? 'a' : vert == KVS_ON ? 'o' : 'b');
    const std::string label = BuildBLkExt(ReadString(para, PostKey(para, KVS_EXT_POSTING), ""));
    text->SetDegree(angle);
    text->SetLabel(label);
    text->SetVisibility(true);
    text->SetColor(ReadInt(para, PostKey(para, KVS_TEXT_COLOR), 8), 0);
    text->SetLineType(ReadInt(para, PostKey(para, KVS_TEXT_TYPE), 0), 0);
    text->SetLineWidth(static_cast<unsigned char>(ReadInt(para, PostKey(para, KVS_TEXT_WIDTH), 0)), 0);

    int scale = 100;
    CalculateTextBlock(para, placement, label);
    if (ReadBool(para, PostKey(para, KVS_TEXT_CHECK_FIT), false)) {
        scale = CalculateScale(para, polygon, angle);
        if (scale < 0) {
            delete text;
            return false;
        }
    } else if (!CheckFit(para, polygon, angle)) {
        delete text;
        return false;
    }
    float height = static_cast<float>(ConvertToXY(para, ReadDouble(para, PostKey(para, KVS_TEXT_HEIGHT), 0.0)));
    height *= static_cast<float>(scale * 0.01);
    text->SetVertHeight(height);
    double horzOffset = ReadDouble(para, PlacementKey(para, KVS_HORIZONTAL_OFFSET), 0.0);
    double vertOffset = ReadDouble(para, PlacementKey(para, KVS_VERTICAL_OFFSET), 0.0);
    if (m_bHeightTooSmall)
        vertOffset = kTooSmallOffset;
    if (m_bWidthTooSmall)
        horzOffset = kTooSmallOffset;
    CKvDispPoint at(0.0, 0.0, 0.0, true);
    GetStartingPoint(placement, para, polygon, static_cast<int>(angle), at, horzOffset, vertOffset);
    text->SetPoint(at);

    bool post = false;
    if (ReadBool(para, PostKey(para, KVS_ALL_BLOCKS), false)) {
        post = true;
    } else if (ReadBool(para, PostKey(para, KVS_FREQUENCY), false)) {
        const int step = ReadInt(para, PostKey(para, KVS_FREQUENCY_INC), 0);
        if (m_nBlockCounter < m_nNumOfBlock) {
            // A step of 0 labels nothing (there is no multiple of 0).
            if (step == 0)
                BlockPass().LogOnce("Lease blocks: FREQUENCY_INC is 0, no block is labelled.", KVLOG_SYSTEM);
            else
                post = m_nBlock % step == 0;
            ++m_nBlockCounter;
        }
    } else if (ReadBool(para, PostKey(para, KVS_MULTIPLE_OF), false)) {
        const int step = ReadInt(para, PostKey(para, KVS_MULTIPLE_INC), 0);
        const int offset = ReadInt(para, PostKey(para, KVS_MULTIPLE_OFFSET), 0);
        if (step == 0)
            BlockPass().LogOnce("Lease blocks: MULTIPLE_INC is 0, no block is labelled.", KVLOG_SYSTEM);
        else
            post = (static_cast<long long>(m_nBlock) - offset) % step == 0;
    }
    if (post)
        AddDispItem(para, text, C_CULT_LB_TEXT, true);
    else
        delete text;
    return true;
}

void CKvDbLeaseBlockItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    // The frequency counter and the failed lookups start again each build.
    if (BlockPass().Enter(m_nPassMark)) {
        m_nBlockCounter = 0;
        ForgetFailedReferenceBlocks();
    }
    double angle = CKvDbUtil::S_GetAngle(m_strAreaCode);
    if (ReadBool(para, PostKey(para, KVS_ROTATE_STATE_LEASES_TEXT), true))
        angle += GetStateLeaseTextAngle(GetDataPara(), m_strAreaCode, GetBlocknum(), m_strExt);
    const int colour = ReadInt(para, USetKey(para, KVS_COLOR), 8);
    const int type = ReadInt(para, USetKey(para, KVS_TYPE), 0);
    const int width = ReadInt(para, USetKey(para, KVS_WIDTH), 0);
    const bool boundary = ReadBool(para, USetKey(para, KVS_PLOT_BOUNDARY), false);
    const bool fill = ReadBool(para, USetKey(para, KVS_LEASE_COLOR_FILL), false);
    const bool band = ReadBool(para, USetKey(para, KVS_COLOR_BAND), false);
    const double bandWidth = ReadDouble(para, USetKey(para, KVS_COLOR_BAND_WIDTH), 0.0);
    const int fillColour = ReadInt(para, USetKey(para, KVS_COLOR_FILL_BAND), 8);

    std::vector<CKvDispPoint> working;
    ConvertVertices(working, para);
    CheckClosedPolygon(working);
    auto outlined = [&](CKvDispPolygon* polygon) {
        polygon->SetColor(colour, 0);
        polygon->SetLineType(type, 0);
        polygon->SetLineWidth(static_cast<unsigned char>(width), 0);
    };
    auto* main = new CKvDispPolygon(working);
    main->SetID(V_GetItemId());
    main->SetVisibility(fill || band || boundary);
    if (fill) {
        main->SetColor(fillColour, 0);
        main->SetFill(true);
    } else if (band) {
        main->SetFill(false);
        Colorband(para, fillColour, bandWidth, C_CULT_LB_POLYGON);
    } else if (boundary) {
        outlined(main);
        main->SetFill(false);
    }
    const bool outlineOnly = boundary && !fill && !band;
    const bool kept = AddDispItem(para, main, outlineOnly ? C_CULT_LB_BOUND : C_CULT_LB_POLYGON, true);
    if (boundary && (fill || band)) {
        auto* second = new CKvDispPolygon(working);
        second->SetID(V_GetItemId());
        outlined(second);
        second->SetVisibility(true);
        AddDispItem(para, second, C_CULT_LB_BOUND, true);
    }
    if (kept && !ReadBool(para, PostKey(para, KVS_NO_ANNOTATION), false) && working.size() > 2)
        PostText(para, main, angle);
}
