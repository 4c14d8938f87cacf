// CKvDbDepthSet: the data set of the water-depth layer (layer 10).  It reads
// the depths (_WDV, positions in arc-seconds) of a regular grid over the map
// window -- 30 seconds for "WORKGUL" and "GULF_MEXICO", 15 for "GULF15" --
// fills the nodes without a value with depth 0 and files the grid as one
// contour item.  The deepest value becomes the user set's USET_DEPTH and
// deepens the map bounds.  Source: KvDbDepthSet.cpp.
#pragma once

#include "KvDb.h"

#include <cstddef>

class CKvDbDepthSet : public CKvDb
{
public:
    // The node lattice over a window, in whole arc-seconds: each edge moved
    // out to a multiple of the spacing and one spacing further.
    struct Grid {
        int spacing = 0;
        int latLow = 0, latHigh = 0, lonLow = 0, lonHigh = 0;
        int nx = 0, ny = 0; // columns (longitude), rows (latitude)

        static Grid Over(double latMin, double latMax, double lonMin, double lonMax, int spacing);
        // The node of a position in seconds; false off the lattice.
        bool Node(double latSeconds, double lonSeconds, std::size_t& index) const;
    };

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
