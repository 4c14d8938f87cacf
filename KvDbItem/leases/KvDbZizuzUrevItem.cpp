// CKvDbZizuzUrevItem: the base record part of the field-layer areas and
// their drawing: outline, fill, label and production lines.  Settings are
// read in a fixed order into shared values (one flag, one colour, one
// width), so that a missing key keeps what the key before it left.
#include "KvDbZizuzUrevItem.h"

#include "KvBlockText_p.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <locale>
#include <sstream>

using namespace kvitem;

namespace {

const std::string kFieldName = "FIELD NAME";
const std::string kFieldNickName = "FIELD NICK NAME";
constexpr double kMillion = 1000000.0;
constexpr double kThousand = 1000.0;

} // namespace

CKvDbZizuzUrevItem::~CKvDbZizuzUrevItem() = default;

std::string CKvDbZizuzUrevItem::V_GetLabel()
{
    return GetItemID();
}

bool CKvDbZizuzUrevItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(m_ptCenter);
    for (const double* value : {&m_dDiscoveredGas, &m_dDiscoveredOil, &m_dGasDailyProd, &m_dOilDailyProd, &m_dRemGas,
                                &m_dRemOil, &m_dTotalGasProd, &m_dTotalOilProd, &m_dTotalWaterProd,
                                &m_dWaterDailyProd, &m_dWaterDepth})
        DataOut(*value);
    DataOut(m_strHydrocarbonType);
    DataOut(m_strFieldNickName);
    return CKvDbLineDataItem::V_Sleep(settings, key);
}

bool CKvDbZizuzUrevItem::V_Wake(CKvSettings* settings, std::string key)
{
    DataIn(m_ptCenter);
    for (double* value : {&m_dDiscoveredGas, &m_dDiscoveredOil, &m_dGasDailyProd, &m_dOilDailyProd, &m_dRemGas,
                          &m_dRemOil, &m_dTotalGasProd, &m_dTotalOilProd, &m_dTotalWaterProd, &m_dWaterDailyProd,
                          &m_dWaterDepth})
        DataIn(*value);
    if (!WakeStrings({&m_strHydrocarbonType, &m_strFieldNickName}))
        return false;
    return CKvDbLineDataItem::V_Wake(settings, key);
}

std::string CKvDbZizuzUrevItem::GetTotalGasString()
{
    if (m_dTotalGasProd > kMillion)
        return Format("%.1f", m_dTotalGasProd * 0.000001) + " BCF";
    return std::string();
}

std::string CKvDbZizuzUrevItem::GetTotalOilString()
{
    if (m_dTotalOilProd > kMillion)
        return Format("%.1f", m_dTotalOilProd * 0.000001) + " MMBO";
    if (m_dTotalOilProd > kThousand)
        return Format("%.1f", m_dTotalOilProd * 0.001) + " MBO";
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << m_dTotalOilProd << " BO";
    return text.str();
}

double CKvDbZizuzUrevItem::FittedHeight(double inches, bool fit, const std::vector<CKvDispPoint>& converted,
                                        const std::vector<CKvDispPoint>& kept)
{
    const double height = ConvertToXY(GetDataPara(), inches);
    if (!fit)
        return height;
    std::vector<CKvDispPoint> area = kept.empty() ? converted : kept;
    double tall = 0.0, across = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(area, tall, across);
    const double length = static_cast<double>(V_GetLabel().size()) * height;
    return length > across ? height * across / length : height;
}

void CKvDbZizuzUrevItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    const int projection = para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
    double x = 0.0, y = 0.0;
    ConvertLLDrv(para, m_ptCenter.GetX(), m_ptCenter.GetY(), &x, &y, projection);
    CKvDispPoint label(x, y, 0.0, true);
    std::vector<CKvDispPoint> converted, kept;
    for (const CKvDispPoint& vertex : GetPointsList()) {
        ConvertLLDrv(para, vertex.GetX(), vertex.GetY(), &x, &y, projection);
        converted.emplace_back(x, y, -m_dAvgDepth, true);
    }

    bool flag = true;
    int colour = 0, width = 0;
    bool taken = false, outlineRan = false;
    flag = ReadBool(para, USetKey(para, KVS_PLOT_BOUNDARY), flag);
    if (flag) {
        colour = ReadInt(para, USetKey(para, KVS_COLOR), colour);
        width = ReadInt(para, USetKey(para, KVS_WIDTH), width);
        const int type = ReadInt(para, USetKey(para, KVS_TYPE), 0);
        auto* line = new CKvDispPolyLine(converted);
        line->SetColor(colour, 0);
        line->SetLineWidth(static_cast<unsigned char>(width), 0);
        line->SetLineType(type, 0);
        line->SetID(V_GetItemId());
        if (AddDispItem(para, line, V_GetLineBoundaryCulture(), true)) {
            taken = true;
            kept = line->GetVertices();
            label = CKvUtilGeo::S_FindPolylineCenter(kept);
        }
        outlineRan = true;
    }
    flag = ReadBool(para, USetKey(para, KVS_LEASE_COLOR_FILL), flag);
    if (flag) {
        colour = ReadInt(para, USetKey(para, KVS_FILL_COLOR), colour);
        auto* fill = new CKvDispPolygon(converted);
        fill->SetColor(colour, 0);
        fill->SetID(V_GetItemId());
        fill->SetFill(true);
        if (AddDispItem(para, fill, V_GetColorFillCulture(), true)) {
            taken = true;
            if (!outlineRan) {
                kept = fill->GetVertices();
                label = CKvUtilGeo::S_FindPolylineCenter(kept);
            }
        }
    }
    if (taken && !kept.empty())
        if (FILE* posted = para->GetFilePostedItems())
            CKvMisc::FileDataOut(V_GetItemId(), posted, nullptr);

    colour = ReadInt(para, PostKey(para, KVS_FIELD_COLOR), colour);
    width = ReadInt(para, PostKey(para, KVS_FIELD_LINEWIDTH), width);
    const std::string heightText = ReadString(para, PostKey(para, KVS_FIELD_TEXTHT), "");
    const std::string option = ReadString(para, PostKey(para, KVS_FIELD_TEXTOPTION), kFieldName);
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetHorzJustify('c');
    text->SetVertJustify('o');
    if (option == kFieldName)
        text->SetLabel(V_GetLabel());
    else if (option == kFieldNickName)
        text->SetLabel(m_strFieldNickName.empty() ? V_GetLabel() : m_strFieldNickName);
    else
        text->SetLabel("");
    text->SetDegree(0.0);
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(width), 0);
    text->SetPoint(label);
    flag = ReadBool(para, PostKey(para, KVS_FIELD_SCALETEXT), flag);
    text->SetVertHeight(static_cast<float>(FittedHeight(kvfit::LeadingDouble(heightText), flag, converted, kept)));
    flag = ReadBool(para, PostKey(para, KVS_FIELD_POSTTEXT), flag);
    if (!flag)
        text->SetVisibility(false);
    label.SetZ(static_cast<double>(text->GetVertHeight() * 0.6f) - m_dAvgDepth);
    text->SetPoint(label);
    AddDispItem(para, text, V_GetTextCulture(), true);
    if (ReadBool(para, PostKey(para, KVS_FIELDS_POST_PROD_DATA), false))
        PostProdData(label, converted, kept);
}

void CKvDbZizuzUrevItem::PostProdData(CKvDispPoint centre, std::vector<CKvDispPoint> converted,
                                      std::vector<CKvDispPoint> kept)
{
    CKvDataPara* para = GetDataPara();
    const int colour = ReadInt(para, PostKey(para, KVS_FIELD_COLOR), 0);
    const int width = ReadInt(para, PostKey(para, KVS_FIELD_LINEWIDTH), 0);
    const double inches = kvfit::LeadingDouble(ReadString(para, PostKey(para, KVS_FIELD_TEXTHT), ""));
    bool flag = false;
    CKvDispPoint at = centre;
    for (const std::string& line : {GetTotalGasString(), GetTotalOilString()}) {
        auto* text = new CKvDispText;
        text->SetID(V_GetItemId());
        text->SetHorzJustify('c');
        text->SetVertJustify('o');
        text->SetLabel(line);
        text->SetDegree(0.0);
        text->SetColor(colour, 0);
        text->SetLineWidth(static_cast<unsigned char>(width), 0);
        flag = ReadBool(para, PostKey(para, KVS_FIELD_SCALETEXT), flag);
        text->SetVertHeight(static_cast<float>(FittedHeight(inches, flag, converted, kept)));
        flag = ReadBool(para, PostKey(para, KVS_FIELD_POSTTEXT), flag);
        if (!flag)
            text->SetVisibility(false);
        at.SetY(at.GetY() - 1.5 * text->GetVertHeight());
        at.SetZ(static_cast<double>(text->GetVertHeight() * 0.6f) - m_dAvgDepth);
        text->SetPoint(at);
        AddDispItem(para, text, V_GetTextCulture(), true);
    }
}
