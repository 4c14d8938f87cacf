// CKvDbLeaseItem: the posting of the lease label.  The label is turned by
// the area's grid angle (plus the state-lease angle), scaled or checked for
// fit, and its lines are posted in columns: each "TOP" line of a column
// ("LEFT", "CENTER", "RIGHT") below the one before, starting at the
// column's top corner, and each "BOTTOM" line above the one after, from the
// bottom corner.  Special leases get one status label at the centre.
#include "KvDbLeaseItem.h"

#include "KvBlockText_p.h"
#include "KvDbUtil.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"
#include "KvStateLeaseAngle_p.h"
#include "KvUtilGeo.h"

using namespace kvitem;
using kvfit::ItemKey;

namespace {

// The keys of a label line that the posting reads, as the settings hold
// them (each call applies its own default).
struct LineKeys
{
    std::optional<std::string> horz, vert; // column and direction words
    std::optional<double> height, gap;     // text height, vertical offset
};

const LineKeys& Keys(const CKvDataPara* para, const std::string& line)
{
    thread_local KeptLooks<LineKeys> kept;
    return kept.Get(para, line, [&] {
        LineKeys keys;
        keys.horz = Stored<std::string>(para, ItemKey(para, line, KVS_LEASE_PROP_BLOCK_HOR_LOC));
        keys.vert = Stored<std::string>(para, ItemKey(para, line, KVS_LEASE_PROP_BLOCK_VER_LOC));
        keys.height = Stored<double>(para, ItemKey(para, line, KVS_TEXT_HEIGHT));
        keys.gap = Stored<double>(para, ItemKey(para, line, KVS_VERTICAL_OFFSET));
        return keys;
    });
}

// The layer switches of the posting.
struct PostingLook
{
    bool rotateState = true, scaled = false, special = false;
    int lesseeLines = 0;
};

const PostingLook& Look(const CKvDataPara* para)
{
    thread_local KeptLook<PostingLook> kept;
    return kept.Get(para, [para] {
        PostingLook look;
        look.rotateState = ReadBool(para, PostKey(para, KVS_ROTATE_STATE_LEASES_TEXT), true);
        look.scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
        look.special = ReadBool(para, PostKey(para, KVS_POST_SPECIAL_LEASES), false);
        look.lesseeLines = ReadInt(para, PostKey(para, KVS_NUM_OF_LESSEE_PERCENT), 0);
        return look;
    });
}

} // namespace

CKvDispPoint* CKvDbLeaseItem::ColumnStart(CKvDataPara* para, const std::string& line, const std::string& direction,
                                          CKvDispPolygon* outline, double angle, CKvDispPoint& pen,
                                          std::string& vert)
{
    pen = CKvDispPoint(0.0, 0.0, 0.0, true);
    const LineKeys& keys = Keys(para, line);
    const std::string horz = keys.horz.value_or(KVS_CENTER);
    vert = keys.vert.value_or(direction);
    if (vert != direction)
        return nullptr;
    const bool top = direction == KVS_TOP;
    CKvDispPoint* cache = nullptr;
    if (horz == KVS_LEFT)
        cache = top ? &m_ptTopLeft : &m_ptBottomLeft;
    else if (horz == KVS_CENTER)
        cache = top ? &m_ptTopCenter : &m_ptBottomCenter;
    else if (horz == KVS_RIGHT)
        cache = top ? &m_ptTopRight : &m_ptBottomRight;
    if (!cache)
        return nullptr;
    if (cache->GetX() == 0.0 && cache->GetY() == 0.0)
        GetStartingPoint(horz, vert, outline->GetVertices(), *cache, angle);
    pen = *cache;
    return cache;
}

bool CKvDbLeaseItem::PostText(CKvDataPara* para, CKvDispPolygon* outline)
{
    double angle = CKvDbUtil::S_GetAngle(GetAreacode());
    if (Look(para).rotateState)
        angle += GetStateLeaseTextAngle(GetDataPara(), GetAreacode(), GetBlock(), GetExtension());

    // The vertices are formatted only when debug lines are written.
    if (CKvLog::Output("Polygon\n", KVLOG_DEBUG, false)) {
        for (const CKvDispPoint& p : outline->GetVertices())
            CKvLog::Output(" X: " + Format("%f", p.GetX()) + " Y: " + Format("%f", p.GetY()) + "\n", KVLOG_DEBUG,
                           false);
        CKvLog::Output("\n", KVLOG_DEBUG, false);
    }

    int scale = 100;
    CalculateTextBlock(para);
    if (Look(para).scaled)
        scale = CalculateScale(para, outline, angle);
    else if (!CheckFit(para, outline, angle))
        return false;

    const std::string status = GetStatus();
    if (Look(para).special &&
        (status == "NO INFO" || status == "NBL" || status == "DEFERRED")) {
        MakeSpecialLeaseText(para, angle, outline);
        return true;
    }
    if (GetFullNBL())
        return true;

    bool topDown = false, bottomUp = false;
    const std::vector<std::string> lines = kvfit::ChosenLines(para);
    for (const std::string& line : lines) {
        const std::string vert = Keys(para, line).vert.value_or(KVS_TOP);
        if (vert == KVS_TOP)
            topDown = true;
        else if (vert == KVS_BOTTOM)
            bottomUp = true;
        else // logged, not shown: a map build of many leases must not stop here
            LogOnce("Got Here! Top invalid", KVLOG_SYSTEM);
    }
    if (!Contains(lines, KVS_OPERATOR))
        CKvDataPara::LeOpCodeSet.clear();
    if (!Contains(lines, KVS_LEASE_ID))
        CKvDataPara::LeOCSNameSet.clear();

    // Every posting starts its columns from the corners again.
    for (CKvDispPoint* cache :
         {&m_ptTopLeft, &m_ptTopCenter, &m_ptTopRight, &m_ptBottomLeft, &m_ptBottomCenter, &m_ptBottomRight})
        *cache = CKvDispPoint(0.0, 0.0, 0.0, true);
    CKvDispPoint pen(0.0, 0.0, 0.0, true);
    if (topDown)
        PostTextTopDown(para, outline, angle, pen, scale);
    if (bottomUp)
        PostTextBottomUp(para, outline, angle, pen, scale);
    return true;
}

bool CKvDbLeaseItem::PostTextTopDown(CKvDataPara* para, CKvDispPolygon* outline, double angle, CKvDispPoint& start,
                                     int scale)
{
    const double s = scale * 0.01;
    std::vector<std::string> lines = kvfit::ChosenLines(para);
    size_t lessee = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = lines[i];
        std::string vert;
        CKvDispPoint* cache = ColumnStart(para, line, KVS_TOP, outline, angle, start, vert);
        if (start.GetX() == 0.0 || start.GetY() == 0.0)
            continue;
        const bool lesseeLine = IsLNP(line);
        double h = 0.2, g = 0.1;
        if (lesseeLine) {
            const LineKeys& group = Keys(para, KVS_LESSEE_PERCENT);
            h = group.height.value_or(h);
            g = group.gap.value_or(g);
        }
        const LineKeys& keys = Keys(para, line);
        h = keys.height.value_or(h);
        g = keys.gap.value_or(g);
        const double half = ConvertToXY(para, h * 0.5) * s;
        const double gap = i > 0 ? ConvertToXY(para, g) * s : m_bBlockTooSmall ? 0.0 : ConvertToXY(para, g);
        if (lesseeLine) {
            if (lessee < GetOwnerCodes().size()) {
                kvfit::StepDown(start, gap + half, angle);
                MakeLesseeTextString(para, line, static_cast<int>(lessee), start, vert, scale, angle);
                // The first lessee line has made the single entry numbered
                // entries: go on along the new list.
                if (line == KVS_LESSEE_PERCENT)
                    lines = kvfit::ChosenLines(para);
                kvfit::StepDown(start, half, angle);
            }
            ++lessee;
        } else {
            kvfit::StepDown(start, gap + half, angle);
            MakeTextString(para, line, start, vert, scale, angle);
            kvfit::StepDown(start, half, angle);
        }
        if (cache)
            *cache = start;
    }
    return true;
}

bool CKvDbLeaseItem::PostTextBottomUp(CKvDataPara* para, CKvDispPolygon* outline, double angle, CKvDispPoint& start,
                                      int scale)
{
    const double s = scale * 0.01;
    const std::vector<std::string> lines = kvfit::ChosenLines(para);
    int counter = Look(para).lesseeLines;
    for (size_t i = lines.size(); i-- > 0;) {
        const std::string& line = lines[i];
        std::string vert;
        CKvDispPoint* cache = ColumnStart(para, line, KVS_BOTTOM, outline, angle, start, vert);
        if (start.GetX() == 0.0 || start.GetY() == 0.0)
            continue;
        const LineKeys& keys = Keys(para, line);
        const double h = keys.height.value_or(0.2);
        const double g = keys.gap.value_or(0.1);
        const double half = ConvertToXY(para, h * 0.5) * s;
        const double gap =
            i + 1 < lines.size() ? ConvertToXY(para, g) * s : m_bBlockTooSmall ? 0.0 : ConvertToXY(para, g);
        kvfit::StepUp(start, half + gap, angle);
        if (IsLNP(line)) {
            if (counter <= 0) {
                --counter;
            } else if (static_cast<int>(GetOwnerCodes().size()) < counter) {
                --counter;
                kvfit::StepUp(start, half, angle);
            } else {
                --counter;
                MakeLesseeTextString(para, line, counter, start, vert, scale, angle);
                kvfit::StepUp(start, half, angle);
            }
        } else {
            MakeTextString(para, line, start, vert, scale, angle);
            kvfit::StepUp(start, half, angle);
        }
        if (cache)
            *cache = start;
    }
    return true;
}

void CKvDbLeaseItem::MakeSpecialLeaseText(CKvDataPara* para, double angle, CKvDispPolygon* outline)
{
    std::vector<CKvDispPoint> vertices = outline->GetVertices();
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(vertices);
    auto* text = new CKvDispText;
    const double height = ReadDouble(para, PostKey(para, KVS_NBL_HEIGHT), 1.0);
    const int colour = ReadInt(para, PostKey(para, KVS_NBL_COLOR), 0);
    const int weight = ReadInt(para, PostKey(para, KVS_NBL_WEIGHT), 1);
    const bool dark = ReadBool(para, PostKey(para, KVS_INACTIVE_LEASE_DARK_COLOR), false);
    const bool scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    if (dark && IsInactiveLease())
        text->SetInActive(true);
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    text->SetDegree(angle);
    text->SetHorzJustify('c');
    text->SetVertJustify('o');
    std::string label;
    const std::string status = GetStatus();
    if (status == "NO INFO")
        label = m_bAllQualifiers ? "" : "NO INFO";
    else if (status == "NBL")
        label = "NBL";
    else if (status == "DEFERRED")
        label = "DEF";
    text->SetLabel(label);
    para->SetTextBlockWidth(kvfit::TruncInt(ConvertToXY(para, static_cast<double>(label.size()) * height)));
    para->SetTextBlockHeight(kvfit::TruncInt(ConvertToXY(para, height)));
    int scale = 100;
    if (scaled) {
        CalculateTextBlock(para);
        scale = CalculateScale(para, outline, angle);
    }
    text->SetVertHeight(static_cast<float>(ConvertToXY(para, height) * scale / 100.0));
    text->SetPoint(centre);
    StoreTextItem(para, KVS_STATUS, text);
}
