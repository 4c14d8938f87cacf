// CKvDataItem: construction, the build entry, the hand-over of primitives to
// the display map, the unit and coordinate conversions, label offsets and
// operator names.  The record I/O is in KvDataItemRecord.cpp, the factory in
// KvDataItemFactory.cpp.
#include "KvDataItem.h"

#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvUtilLLdrv.h"

namespace {

// Paper inches per metre of the map: 3.28083333 feet of 12 inches.
constexpr double kInchesPerMetre = 39.36999996;
// Scale of a map of the ZV product line.
constexpr int kZVScale = 2000;

// Units code of the geodesy driver: 0 US feet, 1 metres.
int UnitsOf(const CKvDataPara* para)
{
    const CKvMapBounds* bounds = para ? para->GetMapBounds() : nullptr;
    return bounds && !bounds->GetFeet() ? 1 : 0;
}

} // namespace

CKvDataItem::CKvDataItem() = default;

CKvDataItem::CKvDataItem(CKvDispMap*, CKvSettings*) {}

CKvDataItem::CKvDataItem(const CKvDataItem& other) = default;

CKvDataItem& CKvDataItem::operator=(const CKvDataItem& other) = default;

CKvDataItem::~CKvDataItem() = default;

bool CKvDataItem::V_Sleep(CKvSettings*, std::string)
{
    return false;
}

bool CKvDataItem::V_Wake(CKvSettings*, std::string)
{
    return false;
}

void CKvDataItem::V_AddAlpha(CKvDataPara* para)
{
    if (!para || para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    auto* text = new CKvDispText;
    text->SetLabel("");
    text->SetVisibility(false);
    AddDispItem(para, text, C_CULT_ALPHA_TEXT, false);
}

std::string CKvDataItem::V_GetItemId()
{
    return m_strDbID;
}

void CKvDataItem::V_AddToMap(CKvDataPara*) {}

void CKvDataItem::SetInFileStream(std::ifstream*) {}

void CKvDataItem::SetOutFileStream(std::ofstream*) {}

void CKvDataItem::BuildItem(CKvDataPara* para)
{
    if (!para)
        return;
    CKvLog::Output("Begin BuildItem (V_AddToMap)", KVLOG_DEBUG, true);
    m_pDataPara = para;
    para->SetItemSt(CKvDataPara::KV_ITEMST_NORMAL);
    V_AddToMap(para);
    V_AddAlpha(para);
    para->SetItemSt(CKvDataPara::KV_ITEMST_NORMAL);
    if (CKvDispMap* map = para->GetDispMap())
        map->FreeItems(m_eLayer, para->GetPost(), para->GetUSet());
    CKvLog::Output("Finish BuildItem (V_AddToMap)", KVLOG_DEBUG, true);
}

bool CKvDataItem::AddDispItem(CKvDataPara* para, CKvDisplayItem* item, KVCulture culture, bool clip)
{
    if (!item)
        return false;
    CKvDispMap* map = para ? para->GetDispMap() : nullptr;
    if (!map) {
        delete item; // the primitive is never the caller's again
        return false;
    }
    if (!map->IsOffsetAllow(m_eLayer, culture, item->GetDispType()))
        return map->AddItem(item, m_eLayer, para->GetPost(), para->GetUSet(), culture, clip);
    // The offset switch comes from the para of the running build.
    bool applyOffset = true;
    if (m_pDataPara) {
        thread_local kvitem::KeptLook<bool> kept;
        applyOffset = kept.Get(m_pDataPara, [this] {
            return kvitem::ReadBool(m_pDataPara, kvitem::PostKey(m_pDataPara, KVS_APPLY_CUSTOM_OFFSET), true);
        });
    }
    return map->AddItemWithOffsetOption(item, m_eLayer, para->GetPost(), para->GetUSet(), culture, clip,
                                        applyOffset, true);
}

double CKvDataItem::ConvertToXY(CKvDataPara* para, double inches)
{
    const CKvMapBounds* bounds = para ? para->GetMapBounds() : nullptr;
    double scale = 0.0;
    if (para && para->IsPreviewMap())
        scale = para->GetPreviewScale();
    else if (m_pProjInfo && m_pProjInfo->GetIsZV())
        scale = kZVScale;
    else if (bounds)
        scale = bounds->GetScale();
    if (!bounds || bounds->GetFeet())
        return inches * scale;
    return inches / kInchesPerMetre * scale;
}

void CKvDataItem::ConvertLLDrv(CKvDataPara* para, double first, double second, double* outX, double* outY,
                               int projection)
{
    double x = 0.0, y = 0.0;
    CKvUtilLLdrv::LLdrv(first, second, &x, &y, projection, UnitsOf(para), 1, 100.0f, 0.0f, 0.0f);
    *outX = x;
    *outY = y;
}

void CKvDataItem::ConvertXYDrv(CKvDataPara* para, double x, double y, double* outFirst, double* outSecond,
                               int projection)
{
    double first = 0.0, second = 0.0;
    CKvUtilLLdrv::XYdrv(x, y, &first, &second, projection, UnitsOf(para), 1, 100.0f, 0.0f, 0.0f);
    *outFirst = first;
    *outSecond = second;
}

CKvDispPoint CKvDataItem::GetOffsetPoint(const std::string& label)
{
    CKvDataPara* para = m_pDataPara;
    if (!para)
        return CKvDispPoint(0.0, 0.0, 0.0, true);
    // The label's grid steps, the grid size and the symbol distance.
    struct Steps
    {
        double horz = 0.0, vert = 0.0, grid = 0.0, distance = 0.0;
    };
    thread_local kvitem::KeptLooks<Steps> kept;
    const Steps& read = kept.Get(para, label, [&] {
        Steps s;
        s.horz = kvitem::ReadDouble(para, kvitem::PostKey(para, label + "\\" + KVS_TEX_HOFFSET), 0.0);
        s.vert = kvitem::ReadDouble(para, kvitem::PostKey(para, label + "\\" + KVS_TEX_VOFFSET), 0.0);
        s.grid = kvitem::ReadDouble(para, kvitem::PostKey(para, KVS_TEX_GRIDSIZE), 0.0);
        s.distance = kvitem::ReadDouble(para, kvitem::PostKey(para, KVS_TEX_SYMBOLDISTANCE), 0.0);
        return s;
    });
    // One direction: grid steps times the grid size, moved further from the
    // symbol by the symbol distance unless it is 0.
    auto shift = [&](double steps) {
        double offset = read.grid * steps;
        if (offset < 0.0)
            offset -= read.distance;
        else if (offset > 0.0)
            offset += read.distance;
        return ConvertToXY(para, offset);
    };
    const double x = shift(read.horz);
    const double y = shift(read.vert);
    return CKvDispPoint(x, y, y, true);
}

std::string CKvDataItem::GetOperatorName(const std::string& code, bool byCode, E_KV_OPRNAME kind)
{
    CKvDataPara* para = m_pDataPara;
    if (!para)
        return CKvDbUtil::S_GetOprName(KVS_GULF_MEXICO, code, byCode, kind, "");
    // The data set and the layer's user operator table, if it has one.
    struct Tables
    {
        std::string dataset, userTable;
    };
    thread_local kvitem::KeptLooks<Tables> kept;
    const Tables& tables = kept.Get(para, std::to_string(m_eLayer), [&] {
        Tables t;
        t.dataset = kvitem::ReadString(para, kvitem::USetKey(para, KVS_DATASET), KVS_GULF_MEXICO);
        // The switch and table-name settings of the layers with user tables.
        const std::string* select = nullptr;
        const std::string* table = nullptr;
        switch (m_eLayer) {
        case L_WELLS: select = &KVS_WELL_SELECT_USER_OPTABLE; table = &KVS_WELL_USER_OPERATOR_TABLE; break;
        case L_PIPELINES: select = &KVS_PIPE_SELECT_USER_OPTABLE; table = &KVS_PIPE_USER_OPERATOR_TABLE; break;
        case L_LEASES: select = &KVS_LEASE_SELECT_USER_OPTABLE; table = &KVS_LEASE_USER_OPERATOR_TABLE; break;
        case L_PLANS: select = &KVS_PLANS_SELECT_USER_OPTABLE; table = &KVS_PLANS_USER_OPERATOR_TABLE; break;
        case L_APDS: select = &KVS_APD_SELECT_USER_OPTABLE; table = &KVS_APD_USER_OPERATOR_TABLE; break;
        case L_PLATFORMS:
            select = &KVS_PLATFORM_SELECT_USER_OPTABLE;
            table = &KVS_PLATFORM_USER_OPERATOR_TABLE;
            break;
        default: break;
        }
        if (select && kvitem::ReadBool(para, kvitem::PostKey(para, *select), false))
            t.userTable = kvitem::ReadString(para, kvitem::PostKey(para, *table), "");
        return t;
    });
    return CKvDbUtil::S_GetOprName(tables.dataset, code, byCode, kind, tables.userTable);
}
