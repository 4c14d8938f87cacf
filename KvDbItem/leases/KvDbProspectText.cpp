// CKvDbProspectItem: the labels of a prospect, stacked down from the centre
// of its outline in the order of "CHOSEN_LIST_ITEMS", each lowered first by
// its own offset and then by its height; height, weight and justification
// carry over from one label to the next.  The name may instead be posted
// one word per line, turned by the grid angle of the prospect's area.
// Labels shrink to the outline's width when "FIELD_SCALETEXT" is on.
#include "KvDbProspectItem.h"

#include "KvBlockText_p.h"
#include "KvDbUtil.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

using namespace kvitem;
using kvfit::ItemKey;

namespace {

constexpr double kPi = 3.1415926535;
// Colour of a one-line label when neither it nor the post names one.
constexpr int kDefaultColour = 8;

// The name's words: runs of non-blanks; a name ending in blanks gets one
// empty line more.
std::vector<std::string> Words(const std::string& name)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && name[i] == ' ')
            ++i;
        if (i == name.size())
            break;
        const size_t end = name.find(' ', i);
        words.push_back(name.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? name.size() : end;
    }
    if (!name.empty() && name.back() == ' ')
        words.emplace_back();
    return words;
}

} // namespace

double CKvDbProspectItem::LabelHeight(double inches, const std::string& label, std::vector<CKvDispPoint> points)
{
    CKvDataPara* para = GetDataPara();
    const double height = ConvertToXY(para, inches);
    if (!ReadBool(para, PostKey(para, KVS_FIELD_SCALETEXT), false))
        return height;
    if (points.empty()) {
        ConvertVertices(points, para);
        CheckClosedPolygon(points);
    }
    double tall = 0.0, across = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(points, tall, across);
    const double length = static_cast<double>(label.size()) * height;
    return length > across ? height * across / length : height;
}

void CKvDbProspectItem::PostText(std::vector<CKvDispPoint> points)
{
    CKvDataPara* para = GetDataPara();
    CKvDispPoint anchor = CKvUtilGeo::S_FindPolylineCenter(points);
    const bool inLines = ReadBool(para, PostKey(para, KVS_POST_TEXT_MULTLINE), false);
    double height = 0.0;
    int weight = 0;
    std::string justify;
    for (const std::string& key : kvfit::ChosenLines(para)) {
        const double offset = ReadDouble(para, ItemKey(para, key, KVS_TEXT_OFFSET), 0.0);
        if (key == KVS_PROSPECT_NAME && inLines) {
            anchor.SetY(anchor.GetY() - ConvertToXY(para, offset));
            PostTextMultLine(points, anchor);
            height = ReadDouble(para, ItemKey(para, KVS_PROSPECT_NAME, KVS_TEXT_HEIGHT), height);
            anchor.SetY(anchor.GetY() - ConvertToXY(para, height));
            continue;
        }
        int colour = ReadInt(para, PostKey(para, KVS_TEXT_COLOR), kDefaultColour);
        colour = ReadInt(para, ItemKey(para, key, KVS_TEXT_COLOR), colour);
        weight = ReadInt(para, ItemKey(para, key, KVS_TEXT_WEIGHT), weight);
        height = ReadDouble(para, ItemKey(para, key, KVS_TEXT_HEIGHT), height);
        justify = ReadString(para, ItemKey(para, key, KVS_HORIZONTAL_JUSTIFICATION), justify);
        const std::string label = GetLocationText(para, key);
        const KVCulture culture = GetCulture(key);
        // "NO" is a field never set; a key outside the label table has no text.
        if (label == "NO" || culture == C_CULT_ALPHA_TEXT)
            continue;
        anchor.SetY(anchor.GetY() - ConvertToXY(para, offset));
        auto* text = new CKvDispText;
        text->SetID(V_GetItemId());
        text->SetHorzJustify(HorzJust(justify, false));
        text->SetVertJustify('o');
        text->SetLabel(label);
        text->SetDegree(0.0);
        text->SetColor(colour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetVertHeight(static_cast<float>(LabelHeight(height, label, points)));
        text->SetPoint(anchor);
        if (AddDispItem(para, text, culture, true))
            anchor.SetY(anchor.GetY() - ConvertToXY(para, height));
    }
}

void CKvDbProspectItem::PostTextMultLine(std::vector<CKvDispPoint> points, CKvDispPoint& anchor)
{
    CKvDataPara* para = GetDataPara();
    const double angle = CKvDbUtil::S_GetAngle(m_strAreacode);
    // The post's colour becomes the name's own.
    int postColour = 0;
    if (para->GetSettings() && para->GetSettings()->GetInteger(PostKey(para, KVS_TEXT_COLOR), postColour))
        para->GetSettings()->SetInteger(ItemKey(para, KVS_PROSPECT_NAME, KVS_TEXT_COLOR), postColour);
    const int colour = ReadInt(para, ItemKey(para, KVS_PROSPECT_NAME, KVS_TEXT_COLOR), 0);
    const int weight = ReadInt(para, ItemKey(para, KVS_PROSPECT_NAME, KVS_TEXT_WEIGHT), 0);
    const double height = ReadDouble(para, ItemKey(para, KVS_PROSPECT_NAME, KVS_TEXT_HEIGHT), 0.0);
    const std::string justify = ReadString(para, ItemKey(para, KVS_PROSPECT_NAME, KVS_HORIZONTAL_JUSTIFICATION), "");
    const KVCulture culture = GetCulture(KVS_PROSPECT_NAME);
    const double step = 1.5 * ConvertToXY(para, height) * std::sin((angle - 90.0) * kPi / 180.0);
    const std::vector<std::string> lines = Words(GetProspectName());
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* text = new CKvDispText;
        text->SetID(V_GetItemId());
        text->SetHorzJustify(HorzJust(justify, false));
        text->SetVertJustify('o');
        text->SetLabel(lines[i]);
        text->SetDegree(angle);
        text->SetColor(colour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetVertHeight(static_cast<float>(LabelHeight(height, lines[i], points)));
        text->SetPoint(anchor);
        if (AddDispItem(para, text, culture, true) && i + 1 < lines.size())
            anchor.SetY(anchor.GetY() + step);
    }
}
