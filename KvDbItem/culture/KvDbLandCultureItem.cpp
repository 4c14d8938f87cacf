// CKvDbLandCultureItem: construction, record and drawing.
#include "KvDbLandCultureItem.h"

#include "KvCultureText_p.h"
#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_LAND_CULTURE, [] { return static_cast<CKvDataItem*>(new CKvDbLandCultureItem); }, nullptr);

// A feature class: its flag, its name, whether it fills and the fill
// culture, the line culture, the name-text class and its culture.
struct FeatureClass
{
    bool (CKvDbLandCultureItem::*get)() const;
    const char* name;
    bool fills;
    KVCulture fill, line;
    const char* textClass;
    KVCulture text;
};

const FeatureClass kClasses[] = {
    {&CKvDbLandCultureItem::GetPoliticalFlag, "LC_POLITICAL", true, C_CULT_LC_POLITICAL_COLORFILL_CULT,
     C_CULT_LC_POLITICAL_LINE_CULT, "LC_POLITICAL_SURVEY_NAME", C_CULT_LC_POLITICAL_TEXT_CULT},
    {&CKvDbLandCultureItem::GetRailroadFlag, "LC_RAILROAD", false, C_CULT_LC_RAILROAD_LINE_CULT,
     C_CULT_LC_RAILROAD_LINE_CULT, "LC_RAILROAD_SURVEY_NAME", C_CULT_LC_RAILROAD_TEXT_CULT},
    {&CKvDbLandCultureItem::GetWaterFeatureFlag, "LC_WATER", false, C_CULT_LC_WATERFEATURE_LINE_CULT,
     C_CULT_LC_WATERFEATURE_LINE_CULT, "LC_WATER_SURVEY_NAME", C_CULT_LC_WATERFEATURE_TEXT_CULT},
    {&CKvDbLandCultureItem::GetTransportationFlag, "LC_TRANSPORT", false,
     C_CULT_LC_TRANSPORTATION_LINE_CULT, C_CULT_LC_TRANSPORTATION_LINE_CULT, "LC_TRANSPORT_SURVEY_NAME",
     C_CULT_LC_TRANSPORTATION_TEXT_CULT},
    {&CKvDbLandCultureItem::GetUtilityFlag, "LC_UTILITY", false, C_CULT_LC_UTILITY_LINE_CULT,
     C_CULT_LC_UTILITY_LINE_CULT, "LC_UTILITY_SURVEY_NAME", C_CULT_LC_UTILITY_TEXT_CULT},
    {&CKvDbLandCultureItem::GetMiscFlag, "LC_MISC", true, C_CULT_LC_MISC_COLORFILL_CULT,
     C_CULT_LC_MISC_LINE_CULT, "LC_MISC_SURVEY_NAME", C_CULT_LC_MISC_TEXT_CULT},
};

const FeatureClass* ClassOfLine(KVCulture culture)
{
    for (const FeatureClass& c : kClasses)
        if (c.line == culture)
            return &c;
    return nullptr;
}

} // namespace

CKvDbLandCultureItem::CKvDbLandCultureItem()
{
    (void)registered;
    SetLayerID(L_LAND_CULTURE);
}

CKvDbLandCultureItem::~CKvDbLandCultureItem() = default;

CKvDbLandCultureItem& CKvDbLandCultureItem::operator=(const CKvDbLandCultureItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        m_strSvClass = other.m_strSvClass;
        m_strAreacode = other.m_strAreacode;
        m_strCultName = other.m_strCultName;
        m_bPolitical = other.m_bPolitical;
        m_bRailroad = other.m_bRailroad;
        m_bWaterFeature = other.m_bWaterFeature;
        m_bUtility = other.m_bUtility;
        m_bTransportation = other.m_bTransportation;
        m_bMisc = other.m_bMisc;
    }
    return *this;
}

std::string CKvDbLandCultureItem::V_GetItemId()
{
    return GetItemID();
}

bool CKvDbLandCultureItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_strSvClass);
    DataOut(m_strAreacode);
    DataOut(m_strCultName);
    for (const bool* flag : {&m_bPolitical, &m_bRailroad, &m_bWaterFeature, &m_bUtility, &m_bTransportation, &m_bMisc})
        DataOut(*flag);
    DataOut(m_nItemCount);
    DataOut(m_textInfo.first.first);
    DataOut(m_textInfo.first.second);
    DataOut(m_textInfo.second.first);
    DataOut(m_textInfo.second.second);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbLandCultureItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_strSvClass);
    DataIn(m_strAreacode);
    DataIn(m_strCultName);
    for (bool* flag : {&m_bPolitical, &m_bRailroad, &m_bWaterFeature, &m_bUtility, &m_bTransportation, &m_bMisc})
        DataIn(*flag);
    DataIn(m_nItemCount);
    DataIn(m_textInfo.first.first);
    DataIn(m_textInfo.first.second);
    DataIn(m_textInfo.second.first);
    DataIn(m_textInfo.second.second);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbLandCultureItem::V_AddToMap(CKvDataPara* para)
{
    for (const std::string& entry : ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)))
        m_setChosen.insert(entry);
    for (const FeatureClass& c : kClasses) {
        if (!(this->*c.get)())
            continue;
        const std::string name = c.name;
        if (c.fills && ReadBool(para, USetKey(para, name + "_COLORFILL_CHECK"), false))
            DoColorfill(para, name, c.fill);
        if (ReadBool(para, USetKey(para, name + "_POST_LINE"), false))
            PostLine(para, name, c.line);
    }
}

std::vector<CKvDispPoint> CKvDbLandCultureItem::Outline(CKvDataPara* para)
{
    std::vector<CKvDispPoint> points;
    ConvertVertices(points, para);
    CheckClosedPolygon(points);
    return points;
}

bool CKvDbLandCultureItem::DoColorfill(CKvDataPara* para, std::string className, KVCulture culture)
{
    auto* polygon = new CKvDispPolygon(Outline(para));
    polygon->SetID(V_GetItemId());
    polygon->SetColor(ReadInt(para, USetKey(para, className + "_COLORFILL"), 0), 0);
    polygon->SetVisibility(true);
    polygon->SetFill(true);
    return AddDispItem(para, polygon, culture, true);
}

bool CKvDbLandCultureItem::PostLine(CKvDataPara* para, std::string className, KVCulture culture)
{
    const std::vector<CKvDispPoint> converted = Outline(para);
    auto* line = new CKvDispPolyLine(converted);
    line->SetID(V_GetItemId());
    line->SetColor(ReadInt(para, USetKey(para, className + "_LINE_COLOR"), 0), 0);
    line->SetLineType(ReadInt(para, USetKey(para, className + "_LINE_TYPE"), 0), 0);
    line->SetLineWidth(static_cast<unsigned char>(ReadInt(para, USetKey(para, className + "_LINE_WIDTH"), 0)), 0);
    line->SetVisibility(true);
    if (AddDispItem(para, line, culture, true))
        if (const FeatureClass* c = ClassOfLine(culture); c && m_setChosen.count(c->textClass))
            AddText(line->GetVertices(), converted, c->textClass, c->text);
    return true;
}

bool CKvDbLandCultureItem::AddText(std::vector<CKvDispPoint> shown, std::vector<CKvDispPoint> converted,
                                   std::string textClass, KVCulture culture)
{
    CKvDataPara* para = GetDataPara();
    auto key = [&](const std::string& word) { return PostKey(para, textClass + "\\" + word); };
    const bool scaleText = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    const int weight = ReadInt(para, key(KVS_TEXT_WEIGHT), 0);
    const int colour = ReadInt(para, key(KVS_TEXT_COLOR), 0);
    const double frequency = ReadDouble(para, key(KVS_TEXT_FREQUENCY), 1.0);
    // A frequency below 1 names every feature, as 1 does.
    const long long f = std::max(1LL, static_cast<long long>(std::trunc(frequency)));
    if (m_nItemCount != 1 && m_nItemCount % f != 0)
        return false;

    const bool centred = ReadBool(para, key(KVS_CENTER_TEXT), true);
    CKvDispPoint anchor;
    double angle = 0.0;
    double height = 0.0;
    std::string horizontal, vertical;
    if (centred) {
        const double textHeight = ReadDouble(para, key(KVS_TEXT_HEIGHT), 0.0);
        const double horizontalOffset = ReadDouble(para, key(KVS_TEXT_HORIZONTAL_OFFSET), 0.0);
        const double verticalOffset = ReadDouble(para, key(KVS_TEXT_VERTICAL_OFFSET), 0.0);
        vertical = ReadString(para, key(KVS_VERTICAL_JUSTIFICATION), "");
        horizontal = ReadString(para, key(KVS_HORIZONTAL_JUSTIFICATION), "");
        height = ConvertToXY(para, textHeight);
        std::vector<CKvDispPoint>& outline = shown.empty() ? converted : shown;
        if (scaleText) {
            double extentHeight = 0.0, width = 0.0;
            CKvUtilGeo::S_FindPolyHeightAndWidth(outline, extentHeight, width);
            const double length = static_cast<double>(m_strCultName.size()) * height;
            if (length > width)
                height = height * width / length;
        }
        const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(outline);
        double y = centre.GetY() + ConvertToXY(para, verticalOffset);
        if (vertical == "ABOVE")
            y += height;
        else if (vertical == "ON")
            y += height * 0.5;
        double x = centre.GetX();
        if (horizontal == "LEFT")
            x += ConvertToXY(para, horizontalOffset);
        else if (horizontal == "RIGHT")
            x -= ConvertToXY(para, horizontalOffset);
        anchor = CKvDispPoint(x, y, 0.0, true);
    } else {
        // The stored position in the map's unit (feet or metres).
        double x = 0.0, y = 0.0;
        const int projection = para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
        ConvertLLDrv(para, m_textInfo.first.first, m_textInfo.first.second, &x, &y, projection);
        anchor = CKvDispPoint(x, y, 0.0, true);
        angle = m_textInfo.second.first;
        height = m_textInfo.second.second;
        vertical = "ON";
        horizontal = "CENTER";
    }
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetLabel(m_strCultName);
    text->SetDegree(angle);
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    text->SetPoint(anchor);
    text->SetVertHeight(static_cast<float>(height));
    SetJustification(text, horizontal, vertical);
    return AddDispItem(para, text, culture, true);
}
