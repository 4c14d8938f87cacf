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

// The layer settings that the drawing and label of a block read: the same
// for every block of a post and user set, so read once for them and again
// only when the settings change.
struct BlockLook
{
    std::string placement, horzJust, vertJust, extPosting;
    double textHeight = 0.0, horzOffset = 0.0, vertOffset = 0.0; // offsets of the placement
    bool blockCheckFit = true, textCheckFit = false, rotateStateText = true, noAnnotation = false;
    bool allBlocks = false, frequency = false, multipleOf = false;
    int textColour = 8, textType = 0, textWidth = 0, frequencyInc = 0, multipleInc = 0, multipleOffset = 0;
    int colour = 8, type = 0, width = 0, fillColour = 8;
    bool boundary = false, fill = false, band = false;
    double bandWidth = 0.0;
};

BlockLook ReadLook(const CKvDataPara* para)
{
    BlockLook look;
    const auto post = [para](const std::string& path) { return PostKey(para, path); };
    const auto uset = [para](const std::string& path) { return USetKey(para, path); };
    look.placement = ReadString(para, post(KVS_TEXT_PLACEMENT), "");
    look.horzJust = ReadString(para, ItemKey(para, look.placement, KVS_HORIZONTAL_JUST), "");
    look.vertJust = ReadString(para, ItemKey(para, look.placement, KVS_VERTICAL_JUSTIFICATION), "");
    look.horzOffset = ReadDouble(para, ItemKey(para, look.placement, KVS_HORIZONTAL_OFFSET), 0.0);
    look.vertOffset = ReadDouble(para, ItemKey(para, look.placement, KVS_VERTICAL_OFFSET), 0.0);
    look.extPosting = ReadString(para, post(KVS_EXT_POSTING), "");
    look.textHeight = ReadDouble(para, post(KVS_TEXT_HEIGHT), 0.0);
    look.blockCheckFit = ReadBool(para, post(KVS_LEASEBLOCKS_CHECKFIT), true);
    look.textCheckFit = ReadBool(para, post(KVS_TEXT_CHECK_FIT), false);
    look.rotateStateText = ReadBool(para, post(KVS_ROTATE_STATE_LEASES_TEXT), true);
    look.noAnnotation = ReadBool(para, post(KVS_NO_ANNOTATION), false);
    look.allBlocks = ReadBool(para, post(KVS_ALL_BLOCKS), false);
    look.frequency = ReadBool(para, post(KVS_FREQUENCY), false);
    look.frequencyInc = ReadInt(para, post(KVS_FREQUENCY_INC), 0);
    look.multipleOf = ReadBool(para, post(KVS_MULTIPLE_OF), false);
    look.multipleInc = ReadInt(para, post(KVS_MULTIPLE_INC), 0);
    look.multipleOffset = ReadInt(para, post(KVS_MULTIPLE_OFFSET), 0);
    look.textColour = ReadInt(para, post(KVS_TEXT_COLOR), 8);
    look.textType = ReadInt(para, post(KVS_TEXT_TYPE), 0);
    look.textWidth = ReadInt(para, post(KVS_TEXT_WIDTH), 0);
    look.colour = ReadInt(para, uset(KVS_COLOR), 8);
    look.type = ReadInt(para, uset(KVS_TYPE), 0);
    look.width = ReadInt(para, uset(KVS_WIDTH), 0);
    look.boundary = ReadBool(para, uset(KVS_PLOT_BOUNDARY), false);
    look.fill = ReadBool(para, uset(KVS_LEASE_COLOR_FILL), false);
    look.band = ReadBool(para, uset(KVS_COLOR_BAND), false);
    look.bandWidth = ReadDouble(para, uset(KVS_COLOR_BAND_WIDTH), 0.0);
    look.fillColour = ReadInt(para, uset(KVS_COLOR_FILL_BAND), 8);
    return look;
}

// The look of the para's post and user set, read again when the para names
// other settings, another post or user set, or the settings have changed.
const BlockLook& Look(const CKvDataPara* para)
{
    thread_local KeptLook<BlockLook> kept;
    return kept.Get(para, [para] { return ReadLook(para); });
}

} // namespace

void CKvDbLeaseBlockItem::CalculateTextBlock(CKvDataPara* para, std::string placement, std::string label)
{
    const BlockLook& look = Look(para);
    const bool own = placement == look.placement;
    const double height = look.textHeight;
    const double horz = own ? look.horzOffset : ReadDouble(para, ItemKey(para, placement, KVS_HORIZONTAL_OFFSET), 0.0);
    const double vert = own ? look.vertOffset : ReadDouble(para, ItemKey(para, placement, KVS_VERTICAL_OFFSET), 0.0);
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
    const BlockLook& look = Look(para);
    const double smallest = look.textHeight;
    if (scale * smallest * 0.01 < kvfit::kSmallestText)
        scale = look.blockCheckFit
                    ? 0
                    : kvfit::RaisedPercent(smallest,
                                           [](const std::string& text) { BlockPass().LogOnce(text, KVLOG_SYSTEM); });

    const std::string& placement = look.placement;
    const double vert = ConvertToXY(para, look.vertOffset);
    const double horz = ConvertToXY(para, look.horzOffset);
    const std::string& justify = look.horzJust;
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
    const BlockLook& look = Look(para);
    return kvfit::FitsUnscaled(para, polygon, angle, look.textCheckFit, look.blockCheckFit);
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
    const BlockLook& look = Look(para);
    const std::string& placement = look.placement;
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    const std::string& horz = look.horzJust;
    if (horz == KVS_LEFT || horz == KVS_CENTER || horz == KVS_RIGHT)
        text->SetHorzJustify(horz == KVS_LEFT ? 'l' : horz == KVS_CENTER ? 'c' : 'r');
    const std::string& vert = look.vertJust;
    if (vert == KVS_ABOVE || vert == KVS_ON || vert == KVS_BELOW)
        text->SetVertJustify(vert == KVS_ABOVE ? 'a' : vert == KVS_ON ? 'o' : 'b');
    const std::string label = BuildBLkExt(look.extPosting);
    text->SetDegree(angle);
    text->SetLabel(label);
    text->SetVisibility(true);
    text->SetColor(look.textColour, 0);
    text->SetLineType(look.textType, 0);
    text->SetLineWidth(static_cast<unsigned char>(look.textWidth), 0);

    int scale = 100;
    CalculateTextBlock(para, placement, label);
    if (look.textCheckFit) {
        scale = CalculateScale(para, polygon, angle);
        if (scale < 0) {
            delete text;
            return false;
        }
    } else if (!CheckFit(para, polygon, angle)) {
        delete text;
        return false;
    }
    float height = static_cast<float>(ConvertToXY(para, look.textHeight));
    height *= static_cast<float>(scale * 0.01);
    text->SetVertHeight(height);
    double horzOffset = look.horzOffset;
    double vertOffset = look.vertOffset;
    if (m_bHeightTooSmall)
        vertOffset = kTooSmallOffset;
    if (m_bWidthTooSmall)
        horzOffset = kTooSmallOffset;
    CKvDispPoint at(0.0, 0.0, 0.0, true);
    GetStartingPoint(placement, para, polygon, static_cast<int>(angle), at, horzOffset, vertOffset);
    text->SetPoint(at);

    bool post = false;
    if (look.allBlocks) {
        post = true;
    } else if (look.frequency) {
        const int step = look.frequencyInc;
        if (m_nBlockCounter < m_nNumOfBlock) {
            // A step of 0 labels nothing (there is no multiple of 0).
            if (step == 0)
                BlockPass().LogOnce("Lease blocks: FREQUENCY_INC is 0, no block is labelled.", KVLOG_SYSTEM);
            else
                post = m_nBlock % step == 0;
            ++m_nBlockCounter;
        }
    } else if (look.multipleOf) {
        const int step = look.multipleInc;
        const int offset = look.multipleOffset;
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
    const BlockLook& look = Look(para);
    double angle = CKvDbUtil::S_GetAngle(m_strAreaCode);
    if (look.rotateStateText)
        angle += GetStateLeaseTextAngle(GetDataPara(), m_strAreaCode, GetBlocknum(), m_strExt);
    const int colour = look.colour, type = look.type, width = look.width, fillColour = look.fillColour;
    const bool boundary = look.boundary, fill = look.fill, band = look.band;
    const double bandWidth = look.bandWidth;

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
    if (kept && !look.noAnnotation && working.size() > 2)
        PostText(para, main, angle);
}
