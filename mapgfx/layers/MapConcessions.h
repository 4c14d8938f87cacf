// Concession outlines of the offshore areas with their labels.
#pragma once

#include "MapLayerQuery.h"
#include "mapgfx_data.h"

struct ConcessionRecord
{
    char label[100];
    PolyLine_t* outline;
    ConcessionRecord* next;
};

class CKvConcessionQuery : public CKvMapLayerQuery
{
public:
    CKvConcessionQuery() { m_strName = "Concessions"; }
    ~CKvConcessionQuery() override;

    bool V_Draw() override;
    bool V_Query() override;
    bool V_Release() override;

    void SetZone(int zone) { m_nZone = zone; }
    // Minimum latitude, maximum latitude, minimum longitude, maximum longitude.
    void SetBounds(const double bounds[4]);

    double m_dMinLat = 0.0, m_dMaxLat = 0.0, m_dMinLon = 0.0, m_dMaxLon = 0.0;
    int m_nZone = 0;
    ConcessionRecord* m_pHead = nullptr;
};

void ConcDrawAll(ConcessionRecord* first);
void ConcFreeAll(ConcessionRecord* first);
CKvConcessionQuery& grpConcessionQuery();
