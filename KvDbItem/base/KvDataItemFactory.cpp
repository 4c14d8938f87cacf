// CKvDataItem::S_MakeNewItem: the item factory by layer code.  The table
// below names every layer that has an item class and the class made for it
// (and for a 3-D project where it differs).  The classes of the wells, their
// sub-items and the permits are built in; the item kinds of the leases and
// fields, the seismic, culture and external-file items and the map frame
// enter their rows through S_RegisterItemKind, called once from the file of
// each class, e.g.
//
//   static const bool registered = CKvDataItem::S_RegisterItemKind(
//       L_LEASES, [] { return static_cast<CKvDataItem*>(new CKvDbLeaseItem); }, nullptr);
//
// Every other code, and a row whose class has not registered, gives null.
#include "KvDataItem.h"

#include "KvDbAPDItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvLog.h"
#include "KvProjectInfo.h"

#include <vector>

namespace {

struct ItemKind
{
    E_Layer code;
    const char* className;    // class made for the layer
    const char* className3D;  // class made in a 3-D project, null when the same
    CKvDataItem::ItemMaker plain;
    CKvDataItem::ItemMaker threeD;
};

template <class T> CKvDataItem* Make()
{
    return new T;
}

// The well sub-items are made at the point (0, 0, 0), pen down.
template <class T> CKvDataItem* MakeSubItem()
{
    const CKvDispPoint zero(0.0, 0.0, 0.0, true);
    return new T(zero, zero);
}

CKvDataItem* MakeCustom()
{
    auto* item = new CKvDataItem;
    item->SetLayerID(L_CUSTOM);
    return item;
}

std::vector<ItemKind>& Kinds()
{
    static std::vector<ItemKind> kinds = {
        {L_FINAL_BORDER, "CKvDbFinalBorderItem", nullptr, nullptr, nullptr},
        {L_LEASE_BLOCKS, "CKvDbLeaseBlockItem", nullptr, nullptr, nullptr},
        {L_3MILE_LINES, "CKvDb3MileItem", nullptr, nullptr, nullptr},
        {L_8G_LINES, "CKvDb8MileItem", nullptr, nullptr, nullptr},
        {L_SHORELINES, "CKvDbShoreLineItem", nullptr, nullptr, nullptr},
        {L_FAIRWAYS, "CKvDbFairWayItem", nullptr, nullptr, nullptr},
        {L_CONCESSIONS, "CKvDbConcessionItem", nullptr, nullptr, nullptr},
        {L_WATER_DEPTH, "CKvDbDepthContour", "CKvDb3DDepthContour", nullptr, nullptr},
        {L_LEASES, "CKvDbLeaseItem", nullptr, nullptr, nullptr},
        {L_PIPELINES, "CKvDbPipelineItem", nullptr, nullptr, nullptr},
        {L_2D_SHOTPOINTS, "CKvDb2DItem", nullptr, nullptr, nullptr},
        {L_COUNTY_LINES, "CKvDbCountylineItem", nullptr, nullptr, nullptr},
        {L_STATE_LINES, "CKvDbStatelineItem", nullptr, nullptr, nullptr},
        {L_TOWNSHIP_SECTION, "CKvDbTwnSecItem", nullptr, nullptr, nullptr},
        {L_SURVEY_ABSTRACT, "CKvDbSrvAbsItem", nullptr, nullptr, nullptr},
        {L_LAND_CULTURE, "CKvDbLandCultureItem", nullptr, nullptr, nullptr},
        {L_WELLS, "CKvDbWellItem", "CKvDb3DWellItem", &Make<CKvDbWellItem>, &Make<CKvDb3DWellItem>},
        {L_3D_SHOTPOINTS, "CKvDb3DItem", nullptr, nullptr, nullptr},
        {L_FIELDS, "CKvDbFieldItem", nullptr, nullptr, nullptr},
        {L_TICK_MARKS, "CKvDbTickItem", "CKvDb3DTickItem", nullptr, nullptr},
        {L_PROSPECTS, "CKvDbProspectItem", nullptr, nullptr, nullptr},
        {L_UNITS, "CKvDbUnitItem", nullptr, nullptr, nullptr},
        {L_LEASE_TERM, "CKvDbLTILineItem", nullptr, nullptr, nullptr},
        {L_PLANNING_AREA, "CKvDbPlanAreaItem", nullptr, nullptr, nullptr},
        {L_WELL_DIRECTIONALS, "CKvDbDirectionalItem", nullptr, &MakeSubItem<CKvDbDirectionalItem>, nullptr},
        {L_WELL_VELOCITIES, "CKvDbWVelocityItem", nullptr, &MakeSubItem<CKvDbWVelocityItem>, nullptr},
        {L_WELL_TOPS, "CKvDbWTopsItem", nullptr, &MakeSubItem<CKvDbWTopsItem>, nullptr},
        {L_WELL_LOGS, "CKvDbWLogItem", nullptr, &MakeSubItem<CKvDbWLogItem>, nullptr},
        {L_PLATFORMS, "CKvDbPlatformItem", nullptr, nullptr, nullptr},
        {L_APDS, "CKvDbAPDItem", nullptr, &Make<CKvDbAPDItem>, nullptr},
        {L_PLANS, "CKvDbPlanItem", nullptr, nullptr, nullptr},
        {L_FIELD_BLOCKS, "CKvDbFieldBlkItem", nullptr, nullptr, nullptr},
        {L_SANDS, "CKvDbSandItem", nullptr, nullptr, nullptr},
        {L_RESERVOIRS, "CKvDbReservoirItem", nullptr, nullptr, nullptr},
        {L_CUSTOM, "CKvDataItem", nullptr, &MakeCustom, nullptr},
        {L_KV_DRAWING, "CKvDbExternalDataItem", nullptr, nullptr, nullptr},
        {L_SHAPE, "CKvDbExternalShpItem", nullptr, nullptr, nullptr},
        {L_DXF, "CKvDbExternalDxfItem", nullptr, nullptr, nullptr},
        {L_LANDMARK, "CKvDbExternalLMItem", nullptr, nullptr, nullptr},
    };
    return kinds;
}

ItemKind* FindKind(E_Layer code)
{
    for (ItemKind& kind : Kinds())
        if (kind.code == code)
            return &kind;
    return nullptr;
}

} // namespace

CKvDataItem* CKvDataItem::S_MakeNewItem(E_Layer code, CKvProjectInfo* project)
{
    const ItemKind* kind = FindKind(code);
    if (!kind)
        return nullptr;
    const bool threeD = project && project->GetIs3D() && kind->className3D;
    ItemMaker maker = threeD ? kind->threeD : kind->plain;
    if (!maker) {
        CKvLog::Output(std::string("No item class ") + (threeD ? kind->className3D : kind->className) +
                           " for layer " + std::to_string(static_cast<int>(code)) + ".",
                       KVLOG_DEBUG, false);
        return nullptr;
    }
    return maker();
}

bool CKvDataItem::S_RegisterItemKind(E_Layer code, ItemMaker plain, ItemMaker threeD)
{
    ItemKind* kind = FindKind(code);
    if (!kind)
        return false;
    kind->plain = plain;
    kind->threeD = kind->className3D ? threeD : nullptr;
    return true;
}
