// CKvDbDepthSet: the data set of the water-depth layer (layer 10).  It reads
// the depths (_WDV, positions in arc-seconds) of a regular grid over the map
// window -- 30 seconds for "WORKGUL" and "GULF_MEXICO", 15 for "GULF15" --
// fills the nodes without a value with depth 0 and files the grid as one
// contour item.  The deepest value becomes the user set's USET_DEPTH and
// deepens the map bounds.  Source: KvDbDepthSet.cpp.
#pragma once

#include "KvDb.h"

class CKvDbDepthSet : public CKvDb
{
public:
    CKvDbDepthSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                  CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbDepthSet() override = default;

    // QUERY_DONE when a grid was filed or the query failed; QUERY_CANCELLED
    // when the window holds no depth.
    unsigned V_QueryUSet(std::string key, int post, int uset) override;

    static void S_SetMaxDepth(double depth) { m_dMaxDepth = depth; }
    static double S_GetMaxDepth() { return m_dMaxDepth; }

private:
    static double m_dMaxDepth; // the deepest value of the last grid loaded
};
