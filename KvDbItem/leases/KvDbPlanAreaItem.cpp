// CKvDbPlanAreaItem: the record of a planning area and its line on the map
// (post keys "COLOR", "LINE_TYPE", "LINE_WIDTH"; culture 26).
#include "KvDbPlanAreaItem.h"

#include "KvDispPolyLine.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;

namespace {

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(
    L_PLANNING_AREA, [] { return static_cast<CKvDataItem*>(new CKvDbPlanAreaItem); }, nullptr);

// What the layer's default settings hold for the three keys.
constexpr int kDefaultColour = 6;

} // namespace

CKvDbPlanAreaItem::CKvDbPlanAreaItem()
{
    SetLayerID(L_PLANNING_AREA);
}

CKvDbPlanAreaItem::~CKvDbPlanAreaItem() = default;

void CKvDbPlanAreaItem::SetRefNum(std::string refnum)
{
    m_strRefNum = std::move(refnum);
    SetItemID(m_strRefNum);
}

std::string CKvDbPlanAreaItem::V_GetItemId()
{
    return m_strRefNum;
}

bool CKvDbPlanAreaItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(m_strRefNum);
    DataOut(m_strRefNum);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbPlanAreaItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() || !WakeStrings({&m_strRefNum}))
        return false;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbPlanAreaItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    std::vector<CKvDispPoint> vertices;
    ConvertVertices(vertices, para);
    auto* line = new CKvDispPolyLine(vertices);
    line->SetID(m_strRefNum);
    line->SetColor(ReadInt(para, PostKey(para, KVS_COLOR), kDefaultColour), 0);
    line->SetLineType(ReadInt(para, PostKey(para, KVS_LINE_TYPE), 0), 0);
    line->SetLineWidth(static_cast<unsigned char>(ReadInt(para, PostKey(para, KVS_LINE_WIDTH), 0)), 0);
    AddDispItem(para, line, C_CULT_PA_LINE, true);
}
