// CKvDbUnitItem: the record of a unit and its drawing: the outline
// (culture 206), the fill or colour band (205), and the name (207) and
// number (208) labels at the centre of the last polygon the map kept.
#include "KvDbUnitItem.h"

#include "KvAreaDraw_p.h"
#include "KvBlockText_p.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

using namespace kvitem;

namespace {

[[maybe_unused]] const bool registered =
    CKvDataItem::S_RegisterItemKind(L_UNITS, [] { return static_cast<CKvDataItem*>(new CKvDbUnitItem); }, nullptr);

} // namespace

CKvDbUnitItem::CKvDbUnitItem()
{
    SetLayerID(L_UNITS);
}

CKvDbUnitItem::~CKvDbUnitItem() = default;

bool CKvDbUnitItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_strUnitName);
    DataOut(m_strUnitNumber);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbUnitItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() || !WakeStrings({&m_strUnitName, &m_strUnitNumber}))
        return false;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbUnitItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    std::vector<CKvDispPoint> working;
    ConvertVertices(working, para);
    CheckClosedPolygon(working);
    if (working.empty())
        return;
    const kvarea::Drawn drawn = kvarea::DrawArea(
        para, working, V_GetItemId(), C_CULT_UNIT_POLYGON_BOUND, C_CULT_UNIT_POLYGON,
        [this, para](CKvDisplayItem* item, KVCulture culture) { return AddDispItem(para, item, culture, true); },
        [this, para](int colour, double width) { return Colorband(para, colour, width, C_CULT_UNIT_POLYGON); });
    if (!drawn.kept && !drawn.banded)
        return;
    const std::string id = V_GetItemId();
    std::vector<CKvDispPoint> labelVertices = drawn.keptVertices;
    CKvDispPoint centre;
    if (!labelVertices.empty())
        centre = CKvUtilGeo::S_FindPolylineCenter(labelVertices);
    const int textColour = ReadInt(para, PostKey(para, KVS_UNIT_TEXT_COLOR), drawn.outlineColour);
    const int lineWidth = ReadInt(para, PostKey(para, KVS_UNIT_TEXT_LINEWIDTH), 0);
    const std::string heightText = ReadString(para, PostKey(para, KVS_UNIT_TEXT_HEIGHT), "");
    const bool postName = ReadBool(para, PostKey(para, KVS_POST_UNIT_NAME), true);
    const bool postNumber = ReadBool(para, PostKey(para, KVS_POST_UNIT_NUMBER), false);
    const bool scaled = ReadBool(para, PostKey(para, KVS_UNIT_SCALE_TEXT), drawn.outlineOn);

    double height = ConvertToXY(para, kvfit::LeadingDouble(heightText));
    if (scaled) {
        std::vector<CKvDispPoint>& measured = labelVertices.empty() ? working : labelVertices;
        double tall = 0.0, across = 0.0;
        CKvUtilGeo::S_FindPolyHeightAndWidth(measured, tall, across);
        const size_t n = m_strUnitName.size() > m_strUnitNumber.size() ? m_strUnitName.size() : m_strUnitNumber.size();
        // A character is taken as wide as the text is high.
        if (n > 0 && n * height > across)
            height = across / static_cast<double>(n);
    }
    auto makeText = [&](const std::string& label, const CKvDispPoint& at, bool visible) {
        auto* text = new CKvDispText;
        text->SetID(id);
        text->SetHorzJustify('c');
        text->SetVertJustify('o');
        text->SetDegree(0.0);
        text->SetColor(textColour, 0);
        text->SetLineWidth(static_cast<unsigned char>(lineWidth), 0);
        text->SetLabel(label);
        text->SetPoint(at);
        text->SetVertHeight(static_cast<float>(height));
        text->SetVisibility(visible);
        return text;
    };
    CKvDispPoint above = centre;
    above.SetY(above.GetY() + 1.5 * height);
    AddDispItem(para, makeText(m_strUnitName, centre, postName), C_CULT_UNIT_NAME_TEXT, true);
    AddDispItem(para, makeText(m_strUnitNumber, above, postNumber), C_CULT_UNIT_NUMBER_TEXT, true);
}
