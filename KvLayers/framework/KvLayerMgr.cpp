// CKvLayerMgr: the table of layers, their wiring, the walk over the query
// order and the small one-layer and all-layer operations.  Refresh, query
// and reset are in KvLayerMgrRefresh.cpp; export and the property sheets in
// KvLayerMgrExport.cpp.
#include "KvLayerMgr.h"

#include "CommonFrameWork.h"
#include "Kv2DLayer.h"
#include "Kv3DLayer.h"
#include "KvApdLayer.h"
#include "KvBoundaryLineLayers.h"
#include "KvConcessionCountyLayers.h"
#include "KvCustomLayer.h"
#include "KvExternalLayers.h"
#include "KvFieldLayers.h"
#include "KvFinalBorderLayer.h"
#include "KvLandCultureLayer.h"
#include "KvLeaseBlockLayer.h"
#include "KvLeaseLayer.h"
#include "KvDbBuff.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbLayerData.h"
#include "KvDispMap.h"
#include "KvDispOrder.h"
#include "KvLeaseTermLayer.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvMisc.h"
#include "KvPipelineLayer.h"
#include "KvPlanLayer.h"
#include "KvPlanningAreaLayer.h"
#include "KvPlatformLayer.h"
#include "KvProspectLayer.h"
#include "KvReservoirLayer.h"
#include "KvSandLayer.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvShorelineLayer.h"
#include "KvStateLineLayer.h"
#include "KvSurveyAbstractLayer.h"
#include "KvTickMarkLayer.h"
#include "KvTownshipSectionLayer.h"
#include "KvUnitLayer.h"
#include "KvWaterDepthLayer.h"
#include "KvWellLayer.h"

#include <iterator>

namespace
{

template <class T>
CKvLayer* Make()
{
    return new T;
}

struct LayerRow {
    E_Layer layer;
    const char* textId;
    CKvLayer* (*make)(); // null: the layer type joins the table with its class
};

// The layers in construction order.
const LayerRow kLayers[] = {
    {L_LEASES, "Leases", &Make<CKvLeaseLayer>},
    {L_WELLS, "Wells", &Make<CKvWellLayer>},
    {L_APDS, "APDs", &Make<CKvApdLayer>},
    {L_PLANS, "Plans", &Make<CKvPlanLayer>},
    {L_FAIRWAYS, "Fairways", &Make<CKvFairwayLayer>},
    {L_3MILE_LINES, "3 Mile Lines", &Make<CKvThreeMileLayer>},
    {L_8G_LINES, "8 G Lines", &Make<CKvEightMileLayer>},
    {L_LEASE_TERM, "Lease Term Data", &Make<CKvLeaseTermLayer>},
    {L_SHORELINES, "Shorelines", &Make<CKvShorelineLayer>},
    {L_PIPELINES, "Pipelines", &Make<CKvPipelineLayer>},
    {L_CONCESSIONS, "Concessions", &Make<CKvConcessionLayer>},
    {L_LEASE_BLOCKS, "Lease Blocks", &Make<CKvLeaseBlockLayer>},
    {L_PLATFORMS, "Platforms", &Make<CKvPlatformLayer>},
    {L_PROSPECTS, "Prospects", &Make<CKvProspectLayer>},
    {L_UNITS, "Units", &Make<CKvUnitLayer>},
    {L_TICK_MARKS, "Tick Marks", &Make<CKvTickMarkLayer>},
    {L_2D_SHOTPOINTS, "2D Shotpoints", &Make<CKv2DLayer>},
    {L_3D_SHOTPOINTS, "3D Shotpoints", &Make<CKv3DLayer>},
    {L_WATER_DEPTH, "Water Depth", &Make<CKvWaterDepthLayer>},
    {L_FIELDS, "Fields", &Make<CKvFieldLayer>},
    {L_FIELD_BLOCKS, "Fields", &Make<CKvFieldBlockLayer>}, // the same identifier as layer 28
    {L_RESERVOIRS, "Reservoirs", &Make<CKvReservoirLayer>},
    {L_SANDS, "Sands", &Make<CKvSandLayer>},
    {L_FINAL_BORDER, "Final Border", &Make<CKvFinalBorderLayer>},
    {L_KV_DRAWING, "KV Drawing", &Make<CKvExternalDataLayer>},
    {L_SHAPE, "Shape", &Make<CKvExternalShapeLayer>},
    {L_DXF, "DXF", &Make<CKvExternalDxfLayer>},
    {L_LANDMARK, "Landmark", &Make<CKvExternalLmLayer>},
    {L_COUNTY_LINES, "County Lines", &Make<CKvCountyLineLayer>},
    {L_STATE_LINES, "State Lines", &Make<CKvStateLineLayer>},
    {L_TOWNSHIP_SECTION, "Township Section", &Make<CKvTownshipSectionLayer>},
    {L_SURVEY_ABSTRACT, "Survey Abstract", &Make<CKvSurveyAbstractLayer>},
    {L_LAND_CULTURE, "Land Culture", &Make<CKvLandCultureLayer>},
    {L_PLANNING_AREA, "Planning Area", &Make<CKvPlanningAreaLayer>},
    {L_CUSTOM, "Custom", &Make<CKvCustomLayer>},
};

// The order in which the layers get their settings (layer 3 after 55).
const E_Layer kSettingsOrder[] = {
    L_LEASES, L_WELLS, L_APDS, L_PLANS, L_FAIRWAYS, L_3MILE_LINES, L_8G_LINES, L_LEASE_TERM, L_SHORELINES,
    L_PIPELINES, L_CONCESSIONS, L_PLATFORMS, L_PROSPECTS, L_UNITS, L_LEASE_BLOCKS, L_TICK_MARKS, L_2D_SHOTPOINTS,
    L_3D_SHOTPOINTS, L_WATER_DEPTH, L_FIELDS, L_FIELD_BLOCKS, L_RESERVOIRS, L_SANDS, L_FINAL_BORDER, L_KV_DRAWING,
    L_SHAPE, L_DXF, L_LANDMARK, L_COUNTY_LINES, L_STATE_LINES, L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT,
    L_LAND_CULTURE, L_PLANNING_AREA, L_CUSTOM};

} // namespace

CKvLayerMgr::CKvLayerMgr()
{
    for (const LayerRow& row : kLayers) {
        if (!row.make)
            continue;
        CKvLayer* layer = row.make();
        auto* store = new CKvDbLayerData(row.layer);
        m_mapLayerData[row.layer] = store;
        m_mapLayers[row.layer] = layer;
        layer->SetLayerData(store);
        layer->SetLayerID(row.layer);
        layer->SetTextID(row.textId);
        WireLayer(layer);
    }
    m_pDatasetSet = new CKvDbDatasetSet;
    m_pQueryOrder = new CKvDispOrder;
    m_pQueryOrder->ClearLayerOrderMap(); // the caller fills it
}

void CKvLayerMgr::WireLayer(CKvLayer* layer)
{
    auto* border = dynamic_cast<CKvFinalBorderLayer*>(layer);
    if (!border)
        return;
    // Every source comes before the frame in the table.
    border->SetWellLayer(GetLayer(L_WELLS));
    border->SetLeaseLayer(GetLayer(L_LEASES));
    border->SetPipelineLayer(GetLayer(L_PIPELINES));
    border->SetProspectLayer(GetLayer(L_PROSPECTS));
    border->SetFieldLayer(GetLayer(L_FIELDS));
    border->SetFieldBlockLayer(GetLayer(L_FIELD_BLOCKS));
    border->SetSandLayer(GetLayer(L_SANDS));
    border->SetReservoirLayer(GetLayer(L_RESERVOIRS));
    border->SetPlatformLayer(GetLayer(L_PLATFORMS));
}

void CKvLayerMgr::WireLeaseBlockSettings()
{
    if (auto* leases = dynamic_cast<CKvLeaseLayer*>(GetLayer(L_LEASES)))
        leases->SetLeaseBlockSettings(m_pSettingsManager->GetLayerSettings(L_LEASE_BLOCKS));
}

CKvLayerMgr::~CKvLayerMgr()
{
    for (auto& [layer, store] : m_mapLayerData)
        delete store;
    for (auto& [layer, object] : m_mapLayers)
        delete object;
    delete m_pDatasetSet;
    delete m_pQueryOrder;
}

CKvLayer* CKvLayerMgr::GetLayer(E_Layer layer) const
{
    const auto it = m_mapLayers.find(layer);
    return it == m_mapLayers.end() ? nullptr : it->second;
}

void CKvLayerMgr::SetSettingsManager(CKvSettingsManager* settings)
{
    m_pSettingsManager = settings;
    InitializeObjects();
}

void CKvLayerMgr::InitializeObjects()
{
    if (!m_pSettingsManager)
        return;
    for (E_Layer number : kSettingsOrder) {
        if (CKvLayer* layer = GetLayer(number))
            layer->SetSettings(m_pSettingsManager->GetLayerSettings(number));
    }
    WireLeaseBlockSettings();
}

void CKvLayerMgr::SetMap(CKvDispMap* map)
{
    m_pDispMap = map;
    for (auto& [number, layer] : m_mapLayers)
        layer->SetDispMap(map);
}

void CKvLayerMgr::SetScale(int scale)
{
    if (m_pMapBounds)
        m_pMapBounds->SetScale(scale);
}

void CKvLayerMgr::SetProjInfo(CKvProjectInfo* info)
{
    m_pProjInfo = info;
    for (auto& [number, layer] : m_mapLayers)
        layer->SetProjInfo(info);
}

void CKvLayerMgr::QueryDatasets()
{
    std::string user, password, service;
    CKvMisc::GetParsedConnectString(user, password, service, true);
    CKvDbInfo login(user, password, service);
    CKvDbDatasetSet::Clear();
}

void CKvLayerMgr::ClearLocalBuffer()
{
    CKvDbBuff::ClearDataBuff();
}

void CKvLayerMgr::SetActiveMap(bool on)
{
    m_bActiveMap = on;
    for (auto& [number, layer] : m_mapLayers)
        layer->SetActiveMap(on);
}

// --- the walk ----------------------------------------------------------------

CKvLayer* CKvLayerMgr::NextOf(int number)
{
    while (!m_pQueryOrder->IsEndOfList()) {
        if (CKvLayer* layer = GetLayer(static_cast<E_Layer>(number)))
            return layer;
        number = m_pQueryOrder->GetNextLayer();
    }
    return nullptr;
}

CKvLayer* CKvLayerMgr::GetFirstLayer()
{
    return NextOf(m_pQueryOrder->GetFirstLayer());
}

CKvLayer* CKvLayerMgr::GetNextLayer()
{
    return NextOf(m_pQueryOrder->GetNextLayer());
}

bool CKvLayerMgr::IsEndOfList() const
{
    return m_pQueryOrder->IsEndOfList();
}

// --- one layer ---------------------------------------------------------------

bool CKvLayerMgr::SetLayerOn(E_Layer layer, bool on)
{
    CKvLayer* object = GetLayer(layer);
    if (!object) {
        CKvLog::Output("ERROR: Attempting to turn on an uninitialized Layer" + CKvLayerInfo::GetLayerTitle(layer),
                       KVLOG_DEBUG, false);
        return false;
    }
    return object->SetOnOff(on);
}

bool CKvLayerMgr::GetLayerOn(E_Layer layer)
{
    CKvLayer* object = GetLayer(layer);
    if (!object) {
        CKvLog::Output("ERROR: Attempting to access an uninitialized Layer" + CKvLayerInfo::GetLayerTitle(layer),
                       KVLOG_DEBUG, false);
        return false;
    }
    return object->GetOnOff();
}

bool CKvLayerMgr::IsLayerHasData(E_Layer layer)
{
    CKvLayer* object = GetLayer(layer);
    return !object || object->HasData();
}

void CKvLayerMgr::SetLayerQueryFlag(E_Layer layer, bool on)
{
    if (layer != L_ALL_LAYERS) {
        if (CKvLayer* object = GetLayer(layer))
            object->SetQueryFlag(on);
        return;
    }
    for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer())
        object->SetQueryFlag(object->GetOnOff() ? on : object->HasData());
}

bool CKvLayerMgr::GetLayerQueryFlag(E_Layer layer)
{
    CKvLayer* object = GetLayer(layer);
    return object && object->GetQueryFlag();
}

void CKvLayerMgr::SetNewMap(E_Layer layer, bool on)
{
    if (layer != L_ALL_LAYERS) {
        if (CKvLayer* object = GetLayer(layer))
            object->SetNewMap(on);
        return;
    }
    for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer())
        object->SetNewMap(on);
}

bool CKvLayerMgr::GetNewMapFlag(E_Layer layer)
{
    // The query flag, as the layer answers it (not the new-map flag).
    return GetLayerQueryFlag(layer);
}

CKvSettings* CKvLayerMgr::GetTempSettings(E_Layer layer)
{
    CKvLayer* object = GetLayer(layer);
    return object ? object->GetTempSettings() : nullptr;
}

std::string CKvLayerMgr::GetLayerTextID(E_Layer layer)
{
    CKvLayer* object = GetLayer(layer);
    return object ? object->GetTextID() : std::string("Unknown");
}

void CKvLayerMgr::EstablishRefresh(E_Layer layer)
{
    if (CKvLayer* object = GetLayer(layer))
        object->EstablishRefresh();
}

// --- all layers ----------------------------------------------------------------

void CKvLayerMgr::SetRefreshLevel(KVRefresh level)
{
    for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
        if (object->GetOnOff())
            object->SetRefreshLevel(level);
    }
}

void CKvLayerMgr::Synchronize()
{
    for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
        // Without an "ON_OFF" setting the layer keeps its state.
        bool on = object->GetOnOff();
        if (CKvSettings* settings = m_pSettingsManager ? m_pSettingsManager->GetLayerSettings(object->GetLayerID())
                                                       : nullptr)
            settings->GetBoolean("ON_OFF", on);
        object->SetOnOff(on);
    }
}

bool CKvLayerMgr::ComputeMaxDepth()
{
    if (!m_pMapBounds || !m_bActiveMap)
        return false;
    m_pMapBounds->SetZMax(0.0);
    for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
        if (!object->GetOnOff())
            continue;
        const double depth = object->ComputeMaxDepth();
        if (!(m_pMapBounds->GetZMax() >= depth))
            m_pMapBounds->SetZMax(depth);
    }
    return true;
}

void CKvLayerMgr::UpdateViews() const
{
    if (!m_bSilenceMode && m_bUpdateView && CommonFrameWork::GetKvActiveDocumentPtr())
        CommonFrameWork::UpdateKvActiveDocumentViews();
}

void InitLayerDll()
{
    // The library's dialogs are built from tables in code and its classes
    // need no registration: there is no resource chain to join here.
}
