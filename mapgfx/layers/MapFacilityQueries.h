// Pipelines and platforms as map-layer queries.
#pragma once

#include "MapLayerQuery.h"

#include <string>
#include <vector>

class CKvPipelineQuery : public CKvMapLayerQuery
{
public:
    CKvPipelineQuery() = default;
    ~CKvPipelineQuery() override;

    bool V_Draw() override;
    bool V_Query() override;
    bool V_Release() override;

    bool m_bDrawn = false;
};

struct CKvPlatformRec
{
    int complexId = -1;
    double latitude = -1.0, longitude = -1.0;
    std::string removalDate = " ";
    std::string abandoned = " ";
    std::string structureName = " ";
};

class CKvPlatformQuery : public CKvMapLayerQuery
{
public:
    CKvPlatformQuery();

    bool V_Draw() override;
    bool V_Query() override;

    void SetZone(int zone) { m_nZone = zone; }
    // Minimum latitude, maximum latitude, minimum longitude, maximum
    // longitude.
    void SetBounds(const double bounds[4]);
    bool BuildSql();

    std::vector<CKvPlatformRec> m_platforms;
    int m_nZone = 0;
    CKvPlatformRec m_northEast;
    CKvPlatformRec m_southWest;
};

// The window's objects.
CKvPlatformQuery& grpPlatformQuery();
CKvPipelineQuery& grpPipelineQuery();
