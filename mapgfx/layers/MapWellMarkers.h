// The log, tops and velocity markers of posted wells.
#pragma once

#include "MapLayerQuery.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

struct CKvWellEntry
{
    std::string wellId;
    bool found = false;
    float x = 0.0f, y = 0.0f;
    short colour = 0;
    int pickId = 0;
    int wellDatasetIndex = 0;
    int activeFlag = 1;
};

class CKvDataDetails : public CKvMapLayerQuery
{
public:
    CKvDataDetails(int kind, int markerList, int layerCode, std::string markerText, std::string tableSuffix,
                   std::string displayName);

    void AddWell(const char* wellId, float x, float y, int pickId, int wellDatasetIndex, int activeFlag);
    void ClearWells() { m_wells.clear(); }
    bool MatchWells();
    void QueryDatabase();
    bool FindWell(int datasetCount, const char* wellId, int* index) const;

    bool V_Query() override { return MatchWells(); }
    bool V_Draw() override;

    std::vector<CKvWellEntry> m_wells;
    std::vector<std::unique_ptr<std::set<std::string>>> m_idSets;
    int m_nKind;
    std::string m_strDisplayName;
    std::string m_strTableSuffix;
    std::string m_strMarkerText;
    int m_nMarkerList;
};

// The three objects of the well posting by kind: 11 logs, 12 tops, 13
// velocities; null for another kind.
CKvDataDetails* grpWellMarkers(int kind);
