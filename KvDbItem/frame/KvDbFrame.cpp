// Helpers of the map-frame items (see KvDbFrame_p.h).
#include "KvDbFrame_p.h"

#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvSettingKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kvframe {

bool Group::On() const
{
    return Bool(KVS_CLB_ITEM_CHECK_STATUS, false);
}

std::string GroupThousands(long long value)
{
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

CKvDispText* NewText(const std::string& label, const CKvDispPoint& anchor, char horz, char vert, double height,
                     int colour, int width)
{
    auto* text = new CKvDispText;
    text->SetLabel(label);
    text->SetPoint(anchor);
    text->SetHorzJustify(horz);
    text->SetVertJustify(vert);
    text->SetDegree(0.0);
    text->SetVertHeight(static_cast<float>(height));
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(width), 0);
    return text;
}

CKvDispGroup* NewGroup(const CKvDispPoint& origin, const std::string& id)
{
    auto* group = new CKvDispGroup;
    group->SetOrigin(origin);
    group->SetID(id);
    return group;
}

CKvDispPolyLine* NewLine(const std::vector<CKvDispPoint>& points, int colour, int width, int type)
{
    auto* line = new CKvDispPolyLine(points);
    line->SetColor(colour, 0);
    line->SetLineWidth(static_cast<unsigned char>(width), 0);
    line->SetLineType(type, 0);
    return line;
}

} // namespace kvframe
