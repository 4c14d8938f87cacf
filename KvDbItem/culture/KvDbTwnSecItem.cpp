// CKvDbTwnSecItem: construction, the record, the township and section
// outlines and their labels.
#include "KvDbTwnSecItem.h"

#include "KvCultureText_p.h"
#include "KvDbUtil.h"
#include "KvDispPolygon.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

#include <cmath>
#include <cstdlib>

using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_TOWNSHIP_SECTION, [] { return static_cast<CKvDataItem*>(new CKvDbTwnSecItem); }, nullptr);

const std::string kTownshipField = "TOWNSHIP_AREANAME";
const std::string kSectionField = "SECTION_AREANAME";

std::string NodeKey(int column, int row)
{
    return std::to_string(column) + "_" + std::to_string(row);
}

} // namespace

CKvDbTwnSecItem::CKvDbTwnSecItem()
{
    (void)registered;
    SetLayerID(L_TOWNSHIP_SECTION);
}

CKvDbTwnSecItem::~CKvDbTwnSecItem() = default;

CKvDbTwnSecItem& CKvDbTwnSecItem::operator=(const CKvDbTwnSecItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        m_strTrKey = other.m_strTrKey;
        m_strSvClass = other.m_strSvClass;
        m_strAreacode = other.m_strAreacode;
        m_bTownship = other.m_bTownship;
        m_strSecText = other.m_strSecText;
    }
    return *this;
}

std::string CKvDbTwnSecItem::V_GetItemId()
{
    return GetItemID();
}

std::string CKvDbTwnSecItem::GetSecText()
{
    if (m_strSecText.empty())
        m_strSecText = "NO";
    return m_strSecText;
}

double CKvDbTwnSecItem::GetLatValue(const std::string& key) const
{
    const auto it = m_mapLat.find(key);
    return it == m_mapLat.end() ? 0.0 : it->second;
}

double CKvDbTwnSecItem::GetLonValue(const std::string& key) const
{
    const auto it = m_mapLon.find(key);
    return it == m_mapLon.end() ? 0.0 : it->second;
}

bool CKvDbTwnSecItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_strSvClass);
    DataOut(m_strTrKey);
    DataOut(m_strAreacode);
    DataOut(m_bTownship);
    DataOut(m_nItemCount);
    DataOut(m_strSecNum);
    for (const std::map<std::string, double>* lookup : {&m_mapLat, &m_mapLon}) {
        std::vector<std::string> keys;
        std::vector<double> values;
        for (const auto& [k, v] : *lookup) {
            keys.push_back(k);
            values.push_back(v);
        }
        DataOut(keys);
        DataOut(values);
    }
    DataOut(m_bRegular);
    DataOut(m_strSecText);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbTwnSecItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_strSvClass);
    DataIn(m_strTrKey);
    DataIn(m_strAreacode);
    DataIn(m_bTownship);
    DataIn(m_nItemCount);
    DataIn(m_strSecNum);
    for (std::map<std::string, double>* lookup : {&m_mapLat, &m_mapLon}) {
        std::vector<std::string> keys;
        std::vector<double> values;
        DataIn(keys);
        DataIn(values);
        // Every key needs its value.
        if (values.size() != keys.size())
            MarkRecordDamaged();
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
            (*lookup)[keys[i]] = values[i];
    }
    DataIn(m_bRegular);
    DataIn(m_strSecText);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbTwnSecItem::ConvertLLtoXY(std::vector<CKvDispPoint> geographic, std::vector<CKvDispPoint>& out)
{
    CKvDataPara* para = GetDataPara();
    const CKvMapBounds* bounds = para ? para->GetMapBounds() : nullptr;
    const int projection = bounds ? bounds->GetPrimeProj() : 0;
    const int metric = bounds && !bounds->GetFeet() ? 1 : 0;
    out.clear();
    for (const CKvDispPoint& p : geographic) {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(p.GetX(), p.GetY(), &x, &y, projection, metric, 1, 100.0f, 0.0f, 0.0f);
        out.emplace_back(x, y, 0.0, p.GetDown());
    }
}

CKvDispPoint CKvDbTwnSecItem::Node(int column, int row, bool down) const
{
    const std::string key = NodeKey(column, row);
    return CKvDispPoint(GetLatValue(key), GetLonValue(key), 0.0, down);
}

CKvDbTwnSecItem::OutlineStyle CKvDbTwnSecItem::ReadTownshipStyle()
{
    CKvDataPara* para = GetDataPara();
    OutlineStyle style{ReadBool(para, USetKey(para, KVS_TWN_POST_LINE), true), 8, 0, 0};
    if (style.post) {
        style.colour = ReadInt(para, USetKey(para, KVS_TWN_LINE_COLOR), 8);
        style.type = ReadInt(para, USetKey(para, KVS_TWN_LINE_TYPE), 0);
        style.width = ReadInt(para, USetKey(para, KVS_TWN_LINE_WIDTH), 0);
    }
    return style;
}

CKvDbTwnSecItem::OutlineStyle CKvDbTwnSecItem::ReadSectionStyle(const OutlineStyle& township)
{
    CKvDataPara* para = GetDataPara();
    OutlineStyle style{ReadBool(para, USetKey(para, KVS_SEC_POST_LINE), true), 8, township.type, township.width};
    if (style.post) {
        style.colour = ReadInt(para, USetKey(para, KVS_SEC_LINE_COLOR), 8);
        style.type = ReadInt(para, USetKey(para, KVS_SEC_LINE_TYPE), style.type);
        style.width = ReadInt(para, USetKey(para, KVS_SEC_LINE_WIDTH), style.width);
    }
    return style;
}

void CKvDbTwnSecItem::DrawOutline(std::vector<CKvDispPoint>& outline, const OutlineStyle& style, bool township,
                                  int number)
{
    CKvDataPara* para = GetDataPara();
    auto* polygon = new CKvDispPolygon(outline);
    polygon->SetID(V_GetItemId());
    polygon->SetColor(style.colour, 0);
    polygon->SetLineType(style.type, 0);
    polygon->SetLineWidth(static_cast<unsigned char>(style.width), 0);
    polygon->SetVisibility(style.post);
    if (!AddDispItem(para, polygon, township ? C_CULT_TWN_POLYGON : C_CULT_SEC_POLYGON, true))
        return;
    if (township)
        PostTwnText(polygon, outline);
    else
        PostSecText(polygon, outline, number, GetSecText());
}

void CKvDbTwnSecItem::V_AddToMap(CKvDataPara* para)
{
    std::vector<CKvDispPoint> outline;
    ConvertVertices(outline, para);
    std::vector<CKvDispPoint>& own = GetPointsList();
    if (!CheckClosedPolygon(outline) && !own.empty()) {
        const CKvDispPoint first = own.front();
        own.emplace_back(first.GetX(), first.GetY(), first.GetZ(), false);
    }
    if (!m_bRegular) {
        if (m_bTownship) {
            const OutlineStyle style = ReadTownshipStyle();
            if (style.post)
                DrawOutline(outline, style, true, 0);
        } else {
            const OutlineStyle style = ReadSectionStyle(OutlineStyle{false, 8, 0, 0});
            if (style.post)
                DrawOutline(outline, style, false, std::atoi(m_strSecNum.c_str()));
        }
        return;
    }

    const OutlineStyle township = ReadTownshipStyle();
    if (township.post) {
        own = {Node(1, 7, false), Node(1, 1, true), Node(7, 1, true), Node(7, 7, true), Node(1, 7, true)};
        ConvertLLtoXY(own, outline);
        DrawOutline(outline, township, true, 0);
    }
    const OutlineStyle section = ReadSectionStyle(township);
    if (!section.post)
        return;
    std::map<int, std::vector<CKvDispPoint>> sections;
    for (int row = 7; row >= 2; --row) {
        const int i = 8 - row;
        for (int a = 1; a <= 6; ++a) {
            const int number = i % 2 == 1 ? 6 * (i - 1) + a : 6 * i + 1 - a;
            own = {Node(a, row, false), Node(a, row - 1, true), Node(a + 1, row - 1, true), Node(a + 1, row, true),
                   Node(a, row, true)};
            ConvertLLtoXY(own, sections[number]);
        }
    }
    for (auto& [number, sectionOutline] : sections)
        DrawOutline(sectionOutline, section, false, number);
}

// --- Labels ------------------------------------------------------------------

void CKvDbTwnSecItem::PostTwnText(CKvDispPolygon* polygon, std::vector<CKvDispPoint> outline)
{
    CKvDataPara* para = GetDataPara();
    if (!Contains(ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)), kTownshipField))
        return;
    const double frequency = ReadDouble(para, PostKey(para, kTownshipField + "\\" + KVS_TEXT_FREQUENCY), 1.0);
    const long long n = static_cast<long long>(std::trunc(frequency));
    std::string text = Upper(m_strTrKey);
    if (!text.empty() && std::string("CFKSU").find(text.back()) != std::string::npos) {
        text.pop_back();
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
    }
    if (n == 1 || (n > 1 && m_nItemCount % n == 0))
        AddText(polygon->GetVertices(), outline, kTownshipField, C_CULT_TWN_TEXT_CULT, text);
}

void CKvDbTwnSecItem::PostSecText(CKvDispPolygon* polygon, std::vector<CKvDispPoint> outline, int number,
                                  std::string sectionText)
{
    CKvDataPara* para = GetDataPara();
    if (!Contains(ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)), kSectionField))
        return;
    const double frequency = ReadDouble(para, PostKey(para, kSectionField + "\\" + KVS_TEXT_FREQUENCY), 0.0);
    long long n = static_cast<long long>(std::trunc(frequency));
    if (n == 0)
        n = 1;
    const std::string text = std::to_string(number) + (sectionText == "NO" ? "" : sectionText);
    if (number % n == 0)
        AddText(polygon->GetVertices(), outline, kSectionField, C_CULT_SEC_TEXT_CULT, text);
}

bool CKvDbTwnSecItem::AddText(std::vector<CKvDispPoint> vertices, std::vector<CKvDispPoint> outline,
                              std::string field, KVCulture culture, std::string label)
{
    CKvDataPara* para = GetDataPara();
    auto key = [&](const std::string& word) { return PostKey(para, field + "\\" + word); };
    const double angle = CKvDbUtil::S_GetAngle(m_strAreacode);
    const bool scaleText = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    const double textHeight = ReadDouble(para, key(KVS_TEXT_HEIGHT), 0.1);
    const int weight = ReadInt(para, key(KVS_TEXT_WEIGHT), 0);
    const int colour = ReadInt(para, key(KVS_TEXT_COLOR), 8);
    double horizontalOffset = ReadDouble(para, key(KVS_TEXT_HORIZONTAL_OFFSET), 0.0);
    double verticalOffset = ReadDouble(para, key(KVS_TEXT_VERTICAL_OFFSET), 0.0);
    std::string vertical = ReadString(para, key(KVS_VERTICAL_JUSTIFICATION), "ON");
    std::string horizontal = ReadString(para, key(KVS_HORIZONTAL_JUSTIFICATION), "CENTER");
    const bool centred = ReadBool(para, PostKey(para, KVS_CENTER_TEXT), true);
    if (!centred) {
        horizontalOffset = 0.0;
        verticalOffset = 0.01;
        vertical = "ON";
        horizontal = "CENTER";
    }
    double height = ConvertToXY(para, textHeight);
    double ratio = 1.0;
    std::vector<CKvDispPoint>& shape = vertices.empty() ? outline : vertices;
    if (centred && scaleText) {
        double extentHeight = 0.0, width = 0.0;
        CKvUtilGeo::S_FindPolyHeightAndWidth(shape, extentHeight, width);
        const double length = static_cast<double>(label.size()) * height;
        if (length > width) {
            ratio = width / length;
            height *= ratio;
        }
    }
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(shape);
    double x = centre.GetX();
    const double y = centre.GetY() + ConvertToXY(para, verticalOffset) * ratio;
    if (horizontal == "LEFT")
        x += ConvertToXY(para, horizontalOffset);
    else if (horizontal == "RIGHT")
        x -= ConvertToXY(para, horizontalOffset);
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetLabel(label);
    text->SetDegree(angle);
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    text->SetPoint(CKvDispPoint(x, y, 0.0, true));
    text->SetVertHeight(static_cast<float>(height));
    SetJustification(text, horizontal, vertical);
    return AddDispItem(para, text, culture, true);
}
