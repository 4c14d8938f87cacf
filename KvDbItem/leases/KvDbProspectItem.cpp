// CKvDbProspectItem: construction, the item record, the label texts and
// cultures, and the outline, fill and band on the map.  The labels are in
// KvDbProspectText.cpp.
#include "KvDbProspectItem.h"

#include "KvAreaDraw_p.h"
#include "KvItemSettings_p.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"

using namespace kvitem;

namespace {

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(
    L_PROSPECTS, [] { return static_cast<CKvDataItem*>(new CKvDbProspectItem); }, nullptr);

// The labels' settings under their older names, moved on first use.
template <class T>
void MoveKey(CKvDataPara* para, const std::string& older, const std::string& newer,
             bool (CKvSettings::*get)(const std::string&, T&) const, bool (CKvSettings::*set)(const std::string&, T))
{
    CKvSettings* settings = para->GetSettings();
    T value{};
    if (!settings || !(settings->*get)(PostKey(para, older), value))
        return;
    (settings->*set)(PostKey(para, newer), value);
    settings->Delete(PostKey(para, older));
}

} // namespace

CKvDbProspectItem::CKvDbProspectItem()
{
    SetLayerID(L_PROSPECTS);
}

CKvDbProspectItem::~CKvDbProspectItem() = default;

bool CKvDbProspectItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_strProspectName);
    DataOut(m_strFieldName);
    DataOut(m_dWD);
    for (const std::string* text : {&m_strOperatorName, &m_strAreacode, &m_strProductionYear, &m_strProjectProdYear,
                                    &m_strProductionType, &m_strReserved1, &m_strReserved2, &m_strReserved3,
                                    &m_strStatus, &m_strDiscoveryDate})
        DataOut(*text);
    DataOut(m_nRefNum);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbProspectItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() || !WakeStrings({&m_strProspectName, &m_strFieldName}))
        return false;
    DataIn(m_dWD);
    if (!WakeStrings({&m_strOperatorName, &m_strAreacode, &m_strProductionYear, &m_strProjectProdYear,
                      &m_strProductionType, &m_strReserved1, &m_strReserved2, &m_strReserved3, &m_strStatus,
                      &m_strDiscoveryDate}))
        return false;
    DataIn(m_nRefNum);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

std::string CKvDbProspectItem::GetLocationText(CKvDataPara*, std::string key)
{
    if (key == KVS_PROSPECT_NAME)
        return m_strProspectName;
    if (key == KVS_PROSPECT_DISCOVERY_DATE)
        return m_strDiscoveryDate;
    if (key == KVS_PROSPECT_PROD_YEAR)
        return m_strProductionYear;
    if (key == KVS_PROSPECT_PROJECTED_PROD_YEAR)
        return m_strProjectProdYear;
    if (key == KVS_PROSPECT_PROD_TYPE)
        return m_strProductionType;
    if (key == KVS_PROSPECT_STATUS)
        return m_strStatus;
    if (key == KVS_PROSPECT_OPERATOR)
        return m_strOperatorName;
    return std::string();
}

KVCulture CKvDbProspectItem::GetCulture(std::string key)
{
    if (key == KVS_PROSPECT_NAME)
        return C_CULT_PROSPECT_NAME_CULT;
    if (key == KVS_PROSPECT_DISCOVERY_DATE)
        return C_CULT_PROSPECT_DISC_DATE_CULT;
    if (key == KVS_PROSPECT_PROD_YEAR)
        return C_CULT_PROSPECT_PROD_YEAR_CULT;
    if (key == KVS_PROSPECT_PROJECTED_PROD_YEAR)
        return C_CULT_PROSPECT_PROJ_PROD_YEAR_CULT;
    if (key == KVS_PROSPECT_PROD_TYPE)
        return C_CULT_PROSPECT_PROD_TYPE_CULT;
    if (key == KVS_PROSPECT_STATUS)
        return C_CULT_PROSPECT_STATUS_CULT;
    if (key == KVS_PROSPECT_OPERATOR)
        return C_CULT_PROSPECT_OPERATOR_CULT;
    return C_CULT_ALPHA_TEXT;
}

void CKvDbProspectItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    std::vector<CKvDispPoint> working;
    ConvertVertices(working, para);
    CheckClosedPolygon(working);
    if (working.empty())
        return;
    const std::string id = V_GetItemId();
    const kvarea::Drawn drawn = kvarea::DrawArea(
        para, working, id, C_CULT_PROSPECT_POLYGON_BOUND, C_CULT_PROSPECT_POLYGON,
        [this, para](CKvDisplayItem* item, KVCulture culture) { return AddDispItem(para, item, culture, true); },
        [this, para](int colour, double width) { return Colorband(para, colour, width, C_CULT_PROSPECT_POLYGON); });
    if (!drawn.kept && !drawn.banded)
        return;
    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(id, posted, nullptr);
    if (!ReadBoolOrWrite(para, PostKey(para, KVS_FIELD_POSTTEXT), true))
        return;
    MoveKey<double>(para, KVS_FIELD_TEXTHT, KVS_TEXT_HEIGHT, &CKvSettings::GetDouble, &CKvSettings::SetDouble);
    MoveKey<int>(para, KVS_FIELD_LINEWIDTH, KVS_TEXT_WEIGHT, &CKvSettings::GetInteger, &CKvSettings::SetInteger);
    MoveKey<int>(para, KVS_FIELD_COLOR, KVS_TEXT_COLOR, &CKvSettings::GetInteger, &CKvSettings::SetInteger);
    PostText(working);
}
