// The layer draw order and its default: area layers at the bottom, lines
// and labels above them, the map frame on top.
#include "KvDispOrder.h"

namespace {

// Default order, position 0 upwards.
const E_Layer kDefaultOrder[] = {
    L_TICK_MARKS, L_LEASES, L_FIELD_BLOCKS, L_FIELDS, L_SANDS, L_RESERVOIRS, L_PLAYS, L_POOLS, L_3D_SHOTPOINTS,
    L_LESSEES, L_LEASE_LR, L_LEASE_PRODUCTION, L_BIDS, L_PLATFORMS, L_LEASE_BLOCKS, L_PROSPECTS, L_UNITS,
    L_WELLS, L_WELL_DIRECTIONALS, L_WELL_PRODUCTION, L_WELL_COMPLETIONS, L_WELL_VELOCITIES, L_WELL_TOPS,
    L_WELL_LOGS,
    L_PIPELINES, L_2D_SHOTPOINTS, L_3MILE_LINES, L_8G_LINES, L_SHORELINES, L_FAIRWAYS, L_CONCESSIONS,
    L_LEASE_TERM, L_PLANNING_AREA, L_WATER_DEPTH,
    L_COUNTY_LINES, L_STATE_LINES, L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE,
    L_TEMPLATE, L_APDS, L_PLANS, L_SCOUT, L_ONSHORE_LEASES, L_OWNERSHIP,
    L_KV_DRAWING, L_SHAPE, L_DXF, L_LANDMARK, L_CUSTOM, L_FINAL_BORDER};

constexpr E_Layer kNoLayer = static_cast<E_Layer>(-1);

} // namespace

CKvDispOrder::CKvDispOrder()
{
    int position = 0;
    for (E_Layer layer : kDefaultOrder)
        m_mapOrder[position++] = layer;
    m_itCursor = m_mapOrder.begin();
}

void CKvDispOrder::SetLayerOrder(int position, E_Layer layer)
{
    m_mapOrder[position] = layer;
}

E_Layer CKvDispOrder::GetLayerFromOrder(int position) const
{
    auto found = m_mapOrder.find(position);
    return found == m_mapOrder.end() ? kNoLayer : found->second;
}

void CKvDispOrder::ClearLayerOrderMap()
{
    m_mapOrder.clear();
    m_itCursor = m_mapOrder.end();
}

void CKvDispOrder::AddLayer(E_Layer layer)
{
    DeleteLayer(layer);
    const int position = m_mapOrder.empty() ? 0 : m_mapOrder.rbegin()->first + 1;
    m_mapOrder[position] = layer;
}

bool CKvDispOrder::DeleteLayer(E_Layer layer)
{
    for (auto it = m_mapOrder.begin(); it != m_mapOrder.end(); ++it) {
        if (it->second == layer) {
            if (m_itCursor == it)
                ++m_itCursor;
            m_mapOrder.erase(it);
            return true;
        }
    }
    return false;
}

E_Layer CKvDispOrder::GetFirstLayer()
{
    m_itCursor = m_mapOrder.begin();
    return m_itCursor == m_mapOrder.end() ? kNoLayer : m_itCursor->second;
}

E_Layer CKvDispOrder::GetNextLayer()
{
    if (m_itCursor == m_mapOrder.end())
        return kNoLayer;
    ++m_itCursor;
    return m_itCursor == m_mapOrder.end() ? kNoLayer : m_itCursor->second;
}

bool CKvDispOrder::IsEndOfList() const
{
    return m_itCursor == m_mapOrder.end();
}
