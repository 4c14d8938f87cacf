// The layer sheet factories and their installation as the layer
// framework's factory when the library loads.
#include "KvGui2DSheet.h"
#include "KvGui3DSheet.h"
#include "KvGuiAPDSheet.h"
#include "KvGuiBoundaryLinePgs.h"
#include "KvGuiCountyStateSheets.h"
#include "KvGuiConcessionSheet.h"
#include "KvGuiFieldSheets.h"
#include "KvGuiLeaseBlockSheet.h"
#include "KvGuiExternalSheets.h"
#include "KvGuiFinalBorderSheet.h"
#include "KvGuiLeasesSht.h"
#include "KvGuiOnshoreSheets.h"
#include "KvGuiPipeLineSheet.h"
#include "KvGuiPlanSheet.h"
#include "KvGuiPlatformSheet.h"
#include "KvGuiProspectSheet.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiUnitSheet.h"
#include "KvGuiTickMarksSheet.h"
#include "KvGuiWDContourSheet.h"
#include "KvGuiWellSheet.h"
#include "KvLayerSheet.h"
#include "KvProjectInfo.h"
#include "ZVGuiPropertySheet.h"

#include <algorithm>
#include <iterator>

namespace {

// The layers with a sheet of their own in the ordinary projects; all but
// 22 (onshore leases) and 23 (ownership) have one in the ZV projects too.
const E_Layer kSheetLayers[] = {
    L_FINAL_BORDER, L_LEASE_BLOCKS,  L_3MILE_LINES,     L_8G_LINES,      L_SHORELINES,     L_FAIRWAYS,
    L_CONCESSIONS,  L_WATER_DEPTH,   L_LEASES,          L_PIPELINES,     L_2D_SHOTPOINTS,  L_COUNTY_LINES,
    L_STATE_LINES,  L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_ONSHORE_LEASES, L_OWNERSHIP,
    L_WELLS,        L_3D_SHOTPOINTS, L_FIELDS,          L_TICK_MARKS,    L_PROSPECTS,      L_UNITS,
    L_LEASE_TERM,   L_PLANNING_AREA, L_PLATFORMS,       L_APDS,          L_PLANS,          L_FIELD_BLOCKS,
    L_SANDS,        L_RESERVOIRS,    L_KV_DRAWING,      L_SHAPE,         L_DXF,            L_LANDMARK};

bool HasSheet(E_Layer layer, bool zv)
{
    if (zv && (layer == L_ONSHORE_LEASES || layer == L_OWNERSHIP))
        return false;
    return std::find(std::begin(kSheetLayers), std::end(kSheetLayers), layer) != std::end(kSheetLayers);
}

CKvLayerSheet* MakeLayerSheet(E_Layer layer, CKvProjectInfo* project, bool zv)
{
    return zv ? CKvGuiPropertySheet::S_CreateZVPropSheet(layer, project)
              : CKvGuiPropertySheet::S_CreatePropSheet(layer, project);
}

// As the display library installs its pick factory: once, when loaded.
struct SheetFactoryInstaller
{
    SheetFactoryInstaller() { CKvLayerSheet::S_SetFactory(MakeLayerSheet); }
} g_installSheetFactory;

} // namespace

// Every layer with a sheet gets its own; the others none.
CKvGuiPropertySheet* CKvGuiPropertySheet::S_CreatePropSheet(E_Layer layer, CKvProjectInfo* info)
{
    switch (layer) {
    case L_FINAL_BORDER:
        return new CKvGuiFinalBorderSheet;
    case L_KV_DRAWING:
        return new CKvGuiExternalDataSheet;
    case L_SHAPE:
        return new CKvGuiExternalShpSheet;
    case L_DXF:
        return new CKvGuiExternalDxfSheet;
    case L_LANDMARK:
        return new CKvGuiExternalLMSheet;
    case L_WATER_DEPTH:
        return new CKvGuiWDContourSheet(info);
    case L_TICK_MARKS:
        return new CKvGuiTickMarksSheet(info);
    case L_WELLS:
        return new CKvGuiWellSheet(info);
    case L_APDS:
        return new CKvGuiAPDSheet(info);
    case L_2D_SHOTPOINTS:
        return new CKvGui2DSheet(info);
    case L_3D_SHOTPOINTS:
        return new CKvGui3DSheet(info);
    case L_PIPELINES:
        return new CKvGuiPipeLineSheet(info);
    case L_PLATFORMS:
        return new CKvGuiPlatformSheet(info);
    case L_PROSPECTS:
        return new CKvGuiProspectSheet(info);
    case L_PLANS:
        return new CKvGuiPlanSheet(info);
    case L_UNITS:
        return new CKvGuiUnitSheet(info);
    case L_LEASE_BLOCKS:
        return new CKvGuiLeaseBlockSheet(info);
    case L_CONCESSIONS:
        return new CKvGuiConcessionSheet(info);
    case L_FIELDS:
        return new CKvGuiFieldSheet(info);
    case L_FIELD_BLOCKS:
        return new CKvGuiFieldBlkSheet(info);
    case L_SANDS:
        return new CKvGuiSandSheet(info);
    case L_RESERVOIRS:
        return new CKvGuiReservoirSheet(info);
    case L_LEASES:
        return new CKvGuiLeasesSht(info);
    case L_ONSHORE_LEASES:
        return new CKvGuiOnshoreLeaseSht(info);
    case L_OWNERSHIP:
        return new CKvGuiOwnershipSht(info);
    case L_3MILE_LINES:
        return new CKvGui3MileSheet(info);
    case L_8G_LINES:
        return new CKvGui8MileSheet(info);
    case L_FAIRWAYS:
        return new CKvGuiFairWaySheet(info);
    case L_LEASE_TERM:
        return new CKvGuiLTISheet(info);
    case L_PLANNING_AREA:
        return new CKvGuiPlanAreaSheet(info);
    case L_SHORELINES:
        return new CKvGuiShoreSheet(info);
    case L_COUNTY_LINES:
        return new CKvGuiCLSheet(info);
    case L_STATE_LINES:
        return new CKvGuiSLSheet(info);
    case L_TOWNSHIP_SECTION:
        return new CKvGuiTwnSecSheet(info);
    case L_SURVEY_ABSTRACT:
        return new CKvGuiSrvAbsSheet(info);
    case L_LAND_CULTURE:
        return new CKvGuiLandCultureSheet(info);
    default:
        return nullptr;
    }
}

CKvGuiPropertySheet* CKvGuiPropertySheet::S_CreateZVPropSheet(E_Layer layer, CKvProjectInfo* info)
{
    if (!HasSheet(layer, true))
        return nullptr;
    auto* sheet = new CZVGuiPropertySheet(layer, info);
    const bool colourOnly = layer == L_FINAL_BORDER || layer == L_TICK_MARKS || layer == L_KV_DRAWING ||
                            layer == L_SHAPE || layer == L_DXF || layer == L_LANDMARK;
    sheet->SetDatasetFlag(!colourOnly);
    return sheet;
}
