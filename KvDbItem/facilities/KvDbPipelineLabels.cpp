// CKvDbPipelineItem: the label texts (operator names, full words of status
// and product codes), the row of segment labels along the middle segment of
// the drawn line, shrunk to the room up to the line's end on request, and
// the vertex numbers, one symbol height to the left of every k-th vertex.
#include "KvDbPipelineItem.h"

#include "KvBlockText_p.h"
#include "KvDbUtil.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

using namespace kvitem;
using kvfit::ItemKey;

namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kPi = 3.1415926535;

// atan(dy / dx) in degrees, from -90 to 90; 0 for a segment of no length.
double SlopeAngle(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    return std::atan(dy / dx) * kDegreesPerRadian;
}

struct ItemCulture
{
    const std::string* item;
    KVCulture culture;
};

const ItemCulture kCultures[] = {
    {&KVS_SEGMENT_NUMBER, C_CULT_PIPE_SEGNUM_TEXT}, {&KVS_OPERATOR, C_CULT_PIPE_OP_TEXT},
    {&KVS_PROD_CODE, C_CULT_PIPE_PRODCODE_TEXT},    {&KVS_LENGTH, C_CULT_PIPE_LEN_TEXT},
    {&KVS_SIZE, C_CULT_PIPE_SIZE_TEXT},             {&KVS_STATUS, C_CULT_PIPE_STAT_TEXT},
};

} // namespace

std::string CKvDbPipelineItem::GetLocationText(CKvDataPara* para, std::string item)
{
    const bool abbreviate = ReadMovedBool(para, ItemKey(para, KVS_OPERATOR, KVS_ABBREVIATE_OP),
                                          ItemKey(para, KVS_OPERATOR, KVS_PIPE_ABBREVIATION), true);
    const bool statusAsCode = ReadBool(para, ItemKey(para, KVS_STATUS, KVS_PIPE_ABBREVIATION), false);
    const bool productAsCode = ReadBool(para, ItemKey(para, KVS_PROD_CODE, KVS_PIPE_ABBREVIATION), false);
    if (item == KVS_SEGMENT_NUMBER)
        return m_strSegNum;
    if (item == KVS_OPERATOR)
        return abbreviate ? GetOperatorName(m_strOperator, false, m_bStandardOpAbbr ? KV_OPRNAME_MAP : KV_OPRNAME_SHORT)
                          : m_strOperator;
    if (item == KVS_PROD_CODE)
        return productAsCode ? m_strProdCode : CKvDbUtil::S_GetPPFullProdCode(m_strProdCode);
    if (item == KVS_LENGTH)
        return m_strPipeLength + " FT";
    if (item == KVS_SIZE)
        return m_strPipeSize;
    if (item == KVS_STATUS)
        return statusAsCode ? m_strPipeStatus : CKvDbUtil::S_GetPPFullStatus(m_strPipeStatus);
    return std::string();
}

KVCulture CKvDbPipelineItem::GetCulture(std::string item)
{
    for (const ItemCulture& entry : kCultures)
        if (item == *entry.item)
            return entry.culture;
    return C_CULT_PIPE_TEXT;
}

void CKvDbPipelineItem::PostSegmentLabels(CKvDataPara* para, CKvDispPolyLine* line,
                                          const std::vector<std::string>& items, bool checkFit)
{
    const std::vector<CKvDispPoint> v = line->GetVertices();
    const size_t n = v.size();
    if (n < 2) // a single vertex has no segment to follow
        return;
    const size_t m = n == 2 ? 0 : n / 2;
    // The labels start at the vertex, drawn: a pen-up first vertex (a line of
    // two) would leave them out of the print and the CGM.
    CKvDispPoint anchor = v[m];
    anchor.SetDown(true);
    const double angle = SlopeAngle(v[m + 1].GetX() - v[m].GetX(), v[m + 1].GetY() - v[m].GetY());
    const double room = CKvUtilGeo::GetDistance(v[m], v[n - 1]);
    const bool combine = ReadBool(para, PostKey(para, KVS_COMBINE_TEXT), false);

    double height = 0.0, length = 0.0;
    std::string combined;
    for (size_t i = 0; i < items.size(); ++i) {
        height = ReadDouble(para, ItemKey(para, items[i], KVS_TEXT_HEIGHT), height);
        const std::string text = GetLocationText(para, items[i]);
        combined += (i == 0 ? "" : " ") + text;
        length += ConvertToXY(para, (static_cast<double>(text.size()) + 1.0) * height);
    }
    height = 0.0;
    int weight = 0, colour = 0;
    const double radians = angle * kPi * (1.0 / 180.0);
    for (const std::string& item : items) {
        height = ReadDouble(para, ItemKey(para, item, KVS_TEXT_HEIGHT), height);
        weight = ReadInt(para, ItemKey(para, item, KVS_TEXT_WEIGHT), weight);
        colour = ReadInt(para, ItemKey(para, item, KVS_TEXT_COLOR), colour);
        const std::string label = GetLocationText(para, item);
        const double fitted = checkFit && room < length ? height * room / length : height;
        auto* text = new CKvDispText;
        text->SetHorzJustify('l');
        text->SetVertJustify('b');
        text->SetLabel(combine ? combined : label);
        text->SetDegree(angle);
        text->SetColor(colour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetPoint(anchor);
        text->SetVertHeight(static_cast<float>(ConvertToXY(para, fitted)));
        text->SetID(V_GetItemId());
        const double advance = text->GetTextLength(1);
        ApplyInActive(text);
        AddDispItem(para, text, GetCulture(item), true);
        anchor.SetX(anchor.GetX() + advance * std::cos(radians));
        anchor.SetY(anchor.GetY() + advance * std::sin(radians));
        if (combine)
            break;
    }
}

void CKvDbPipelineItem::PostVertexNumbers(CKvDataPara* para, const std::vector<CKvDispPoint>& vertices,
                                          double symbolHeight)
{
    if (!ReadBool(para, PostKey(para, KVS_POST_SYMBOL_TEXT), false))
        return;
    int increment = ReadInt(para, PostKey(para, KVS_SYMBOL_TEXT_INCREMENT), 0);
    const int weight = ReadInt(para, PostKey(para, KVS_SYMBOL_WEIGHT), 0);
    const int colour = ReadInt(para, PostKey(para, KVS_SYMBOL_COLOR), 0);
    const double size = ConvertToXY(para, symbolHeight);
    if (increment == 0) { // no step: every vertex gets its number
        LogOnce("Pipelines: SYMBOL_TEXT_INCREMENT is 0, every vertex gets a number.");
        increment = 1;
    }
    // The index runs unsigned: a negative increment numbers vertex 0 only.
    const size_t step = static_cast<size_t>(static_cast<long long>(increment));
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; i = step > n ? n : i + step) {
        double dx = 0.0, dy = 0.0;
        if (i + 1 < n) {
            dx = vertices[i + 1].GetX() - vertices[i].GetX();
            dy = vertices[i + 1].GetY() - vertices[i].GetY();
        } else if (i > 0) {
            dx = vertices[i].GetX() - vertices[i - 1].GetX();
            dy = vertices[i].GetY() - vertices[i - 1].GetY();
        }
        const double angle = SlopeAngle(dx, dy);
        double turn = 0.0;
        if (dx > 0.0 && dy > 0.0)
            turn = angle + 90.0;
        else if (dx < 0.0 && dy > 0.0)
            turn = angle + 270.0;
        else if (dx < 0.0 && dy < 0.0)
            turn = angle - 90.0;
        else if (dx > 0.0 && dy < 0.0)
            turn = angle + 90.0;
        CKvDispPoint anchor(vertices[i].GetX() + size, vertices[i].GetY(), 0.0, true);
        CKvUtilGeo::RotatePoint(anchor, vertices[i], turn);
        auto* text = new CKvDispText;
        text->SetHorzJustify('c');
        text->SetVertJustify('o');
        text->SetPoint(anchor);
        text->SetDegree(angle);
        text->SetColor(colour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetVertHeight(static_cast<float>(size));
        text->SetLabel(std::to_string(i + 1));
        text->SetID(V_GetItemId());
        ApplyInActive(text);
        AddDispItem(para, text, C_CULT_PIPE_TEXT, true);
    }
}
