// Well data markers: which posted wells have logs, tops or velocities in
// the selected datasets' control tables, and their "L", "T", "V" texts.
#include "MapWellMarkers.h"

#include "kvmsgbox.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "ora_ident.h"

#include <string>

CKvDataDetails::CKvDataDetails(int kind, int markerList, int layerCode, std::string markerText,
                               std::string tableSuffix, std::string displayName)
    : m_nKind(kind), m_strDisplayName(std::move(displayName)), m_strTableSuffix(std::move(tableSuffix)),
      m_strMarkerText(std::move(markerText)), m_nMarkerList(markerList)
{
    m_nLayerCode = layerCode;
    m_strName = m_strDisplayName;
}

void CKvDataDetails::AddWell(const char* wellId, float x, float y, int pickId, int wellDatasetIndex, int activeFlag)
{
    CKvWellEntry e;
    e.wellId = wellId ? wellId : "";
    e.x = x;
    e.y = y;
    e.pickId = pickId;
    e.wellDatasetIndex = wellDatasetIndex;
    e.activeFlag = activeFlag;
    m_wells.push_back(std::move(e));
}

void CKvDataDetails::QueryDatabase()
{
    if (!RefreshDatasets())
        return;
    S_Connect();
    if (!S_IsConnected()) {
        KvShowMessage("CKvDataDetails::QueryDatabase - connect to DB failed", "Warning", KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    m_idSets.clear();
    CKvMapLayerConnection& c = S_Connection();
    try {
        for (const std::string& dataset : m_datasetNames) {
            auto ids = std::make_unique<std::set<std::string>>();
            // A name that is not plain names no table: its set stays empty.
            if (kvora::IsPlainIdentifier(dataset, true)) {
                const int rows = c.Select("SELECT WELL_ID FROM " + dataset + m_strTableSuffix);
                for (int r = 0; r < rows; ++r)
                    ids->insert(c.GetItem(r, 0));
            }
            m_idSets.push_back(std::move(ids));
        }
    } catch (const CKvException& e) {
        KvShowMessage(e.GetErrorMessage(true, true).c_str(), "Warning", KV_MB_OK | KV_MB_ICONWARNING);
    }
    c.FreeData();
}

bool CKvDataDetails::FindWell(int datasetCount, const char* wellId, int* index) const
{
    const std::string id = wellId ? wellId : "";
    for (int i = 0; i < datasetCount && i < static_cast<int>(m_idSets.size()); ++i) {
        if (m_idSets[static_cast<std::size_t>(i)]->count(id)) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

bool CKvDataDetails::MatchWells()
{
    QueryDatabase();
    if (m_wells.empty())
        return false;
    for (CKvWellEntry& w : m_wells) {
        w.found = false;
        w.colour = 0;
        int i = 0;
        if (FindWell(static_cast<int>(m_idSets.size()), w.wellId.c_str(), &i)) {
            w.found = true;
            w.colour = i < static_cast<int>(m_datasetColors.size()) ? m_datasetColors[static_cast<std::size_t>(i)] : 0;
        }
    }
    return true;
}

bool CKvDataDetails::V_Draw()
{
    V_Query();
    if (m_wells.empty())
        return false;
    grpClearDisplayList(m_nMarkerList);
    grpShowStatus();
    const std::string prefix = "Getting " + m_strDisplayName + "... [received:";
    GrpDrawRecord& d = grpDrawRecord();
    int n = 0;
    for (const CKvWellEntry& w : m_wells) {
        if (!w.found)
            continue;
        d.list = m_nMarkerList;
        d.colour = w.colour;
        d.pickId = w.pickId;
        d.dashed = w.activeFlag != 1 ? 1 : 0;
        d.x1 = w.x;
        d.y1 = w.y;
        d.textHeight = 140.0f;
        grpSetRecordText(m_strMarkerText.c_str());
        d.code = 22;
        grpAddDrawRecord();
        ++n;
        grpSetStatus((prefix + std::to_string(n) + "]").c_str());
    }
    d.dashed = 0;
    grpCloseStatus();
    return true;
}

CKvDataDetails* grpWellMarkers(int kind)
{
    // Kept until the process ends, as the other layer objects.
    static CKvDataDetails* logs = new CKvDataDetails(11, 229, 22, "L", "_WLOG_CNTL", "Well Logs");
    static CKvDataDetails* tops = new CKvDataDetails(12, 230, 23, "T", "_WTOP_CNTL", "Well Tops");
    static CKvDataDetails* velocities = new CKvDataDetails(13, 228, 24, "V", "_WVEL_CNTL", "Well Velocities");
    switch (kind) {
    case 11: return logs;
    case 12: return tops;
    case 13: return velocities;
    default: return nullptr;
    }
}
