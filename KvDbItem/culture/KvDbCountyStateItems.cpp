// County and state lines: construction, record and drawing.
#include "KvDbCountyStateItems.h"

#include "KvDbUtil.h"
#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLineSelect_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

using namespace kvitem;

namespace {

template <class T> CKvDataItem* Make()
{
    return new T;
}

const bool registered = CKvDataItem::S_RegisterItemKind(L_COUNTY_LINES, &Make<CKvDbCountylineItem>, nullptr) &&
                        CKvDataItem::S_RegisterItemKind(L_STATE_LINES, &Make<CKvDbStatelineItem>, nullptr);

// The id the county layer gives the last item of every user set.
const std::string kLastCounty = "LAST_COUNTY";

} // namespace

CKvDbBoundaryNameItem::CKvDbBoundaryNameItem(E_Layer layer, bool county) : m_bCounty(county)
{
    (void)registered;
    SetLayerID(layer);
}

CKvDbBoundaryNameItem::~CKvDbBoundaryNameItem() = default;

void CKvDbBoundaryNameItem::CopyTextInfo(const CKvDbBoundaryNameItem& other)
{
    m_dTextAngle = other.m_dTextAngle;
    m_ptText = other.m_ptText;
    m_dTextHeight = other.m_dTextHeight;
}

std::string CKvDbBoundaryNameItem::V_GetItemId()
{
    return GetItemID();
}

std::string CKvDbBoundaryNameItem::Word(const std::string& suffix) const
{
    return (m_bCounty ? "CL_" : "SL_") + suffix;
}

bool CKvDbBoundaryNameItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_strRefNum);
    DataOut(m_strName);
    if (m_bCounty)
        DataOut(m_strAreacode);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbBoundaryNameItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_strRefNum);
    DataIn(m_strName);
    if (m_bCounty)
        DataIn(m_strAreacode);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbBoundaryNameItem::V_AddToMap(CKvDataPara* para)
{
    if (m_bCounty && GetItemID() == kLastCounty) {
        CKvDataPara::CountyNameSet.clear();
        return;
    }
    std::vector<CKvDispPoint> converted;
    ConvertVertices(converted, para);

    // The post's line choices become those of the user set.
    if (CKvSettings* settings = para ? para->GetSettings() : nullptr) {
        bool plot = false;
        if (settings->GetBoolean(PostKey(para, Word("POST_LINE")), plot))
            settings->SetBoolean(USetKey(para, KVS_PLOT_BOUNDARY), plot);
        const std::pair<std::string, std::string> integers[] = {
            {"LINE_COLOR", KVS_COLOR}, {"LINE_TYPE", KVS_TYPE}, {"LINE_WIDTH", KVS_WIDTH}};
        for (const auto& pair : integers) {
            int value = 0;
            if (settings->GetInteger(PostKey(para, Word(pair.first)), value))
                settings->SetInteger(USetKey(para, pair.second), value);
        }
    }

    const bool postName = ReadBool(para, PostKey(para, Word("POST_NAME")), false);
    const bool byDistance = ReadBool(para, PostKey(para, Word("POST_BY_DIST")), false);
    const bool checkFit = ReadBool(para, PostKey(para, Word("CHECKFIT")), false);
    const bool centreAll = ReadBool(para, PostKey(para, Word("CENTER_ALL_TEXT")), false);
    const bool plotBoundary = ReadBool(para, USetKey(para, KVS_PLOT_BOUNDARY), false);
    const int colour = ReadInt(para, USetKey(para, KVS_COLOR), 0);
    const int width = ReadInt(para, USetKey(para, KVS_WIDTH), 0);
    const int type = ReadInt(para, USetKey(para, KVS_TYPE), 0);
    const int textColour = ReadInt(para, PostKey(para, Word("TEXT_COLOR")), 0);
    const int textWeight = ReadInt(para, PostKey(para, Word("TEXT_WEIGHT")), 0);
    const double textHeight = ReadDouble(para, PostKey(para, Word("TEXT_HEIGHT")), 0.0);
    const double spacing = ReadDouble(para, PostKey(para, Word("DIST")), 0.0);
    if (!plotBoundary)
        return;

    const std::vector<CKvDispPoint> drawn =
        byDistance ? SelectByAccumulatedDistance(converted, ConvertToXY(para, spacing)) : converted;
    auto* line = new CKvDispPolyLine(drawn);
    line->SetID(V_GetItemId());
    line->SetColor(colour, 0);
    line->SetLineType(type, 0);
    line->SetLineWidth(static_cast<unsigned char>(width), 0);
    if (!AddDispItem(para, line, m_bCounty ? C_CULT_COUNTY_LINE : C_CULT_STATE_LINE, true) || !postName)
        return;

    std::vector<CKvDispPoint> centreOf = line->GetVertices();
    if (m_bCounty) {
        if (!CKvDataPara::CountyNameSet.insert(GetItemID()).second)
            return;
        auto* outline = new CKvDispPolygon(drawn);
        outline->SetID(V_GetItemId());
        outline->SetVisibility(false);
        outline->SetFill(false);
        outline->SetColor(4, 0);
        if (!AddDispItem(para, outline, C_CULT_COUNTY_LINE, true) || outline->GetVertices().empty()) {
            CKvLog::Output("Db error at county" + m_strName, KVLOG_SYSTEM, false);
            return;
        }
        centreOf = outline->GetVertices();
    } else if (m_strName.empty() || m_strName == " ") {
        return;
    }

    const CKvMapBounds* bounds = para->GetMapBounds();
    const int projection = bounds ? bounds->GetPrimeProj() : 0;
    CKvDispPoint anchor;
    double angle = 0.0;
    double height = textHeight;
    // The record keeps no name position: an item read back from the item
    // file (position 0, 0) has its name centred instead of sent to 0N 0E.
    const bool noPosition = m_ptText.GetX() == 0.0 && m_ptText.GetY() == 0.0;
    if (centreAll || noPosition) {
        anchor = CKvUtilGeo::S_FindPolylineCenter(centreOf);
        angle = CKvDbUtil::S_GetProjectAngle(projection);
    } else {
        double x = 0.0, y = 0.0;
        ConvertLLDrv(para, m_ptText.GetX(), m_ptText.GetY(), &x, &y, projection);
        anchor = CKvDispPoint(x, y, 0.0, true);
        if (m_dTextHeight > 0.0)
            height = m_dTextHeight;
        angle = m_dTextAngle;
    }
    if (checkFit) {
        double extentHeight = 0.0, extentWidth = 0.0;
        std::vector<CKvDispPoint> kept = line->GetVertices();
        CKvUtilGeo::S_FindPolyHeightAndWidth(kept, extentHeight, extentWidth);
        const double length = ConvertToXY(para, static_cast<double>(m_strName.size()) * height);
        if (extentWidth < length && length > 0.0)
            height = height * extentWidth / length;
    }

    auto* text = new CKvDispText;
    text->SetPoint(anchor);
    text->SetLabel(m_strName);
    text->SetID(V_GetItemId());
    text->SetColor(textColour, 0);
    text->SetLineType(0, 0);
    text->SetLineWidth(static_cast<unsigned char>(textWeight), 0);
    text->SetDegree(angle);
    text->SetVertHeight(static_cast<float>(ConvertToXY(para, height)));
    text->SetHorzJustify('c');
    text->SetVertJustify('o');
    AddDispItem(para, text, m_bCounty ? C_CULT_COUNTY_TEXT : C_CULT_STATE_TEXT, true);
}

CKvDbCountylineItem::CKvDbCountylineItem() : CKvDbBoundaryNameItem(L_COUNTY_LINES, true) {}

CKvDbCountylineItem& CKvDbCountylineItem::operator=(const CKvDbCountylineItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        CopyTextInfo(other);
        m_strAreacode = other.m_strAreacode;
    }
    return *this;
}

CKvDbStatelineItem::CKvDbStatelineItem() : CKvDbBoundaryNameItem(L_STATE_LINES, false) {}

CKvDbStatelineItem& CKvDbStatelineItem::operator=(const CKvDbStatelineItem& other)
{
    if (this != &other)
        SetItemID(other.GetItemID());
    return *this;
}
