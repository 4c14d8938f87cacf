// CKvDbLeaseBlockSet: the data set of the lease-block layer (layer 3,
// "LB"): the blocks of the user set's dataset (_LBI) with a vertex (_LBV)
// in the map window, widened for very small maps, narrowed by the
// lease-block query builder; one CKvDbLeaseBlockItem per block with its
// outline, read from the local bounds cache when it holds the block and
// stored there otherwise.  The query is not cancellable.
#pragma once

#include "KvDb.h"

class CKvDbLeaseBlockSet : public CKvDb
{
public:
    CKvDbLeaseBlockSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                       CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    CKvDbLeaseBlockSet() = default;
    ~CKvDbLeaseBlockSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;

private:
    bool m_bDataBuff = false; // outlines go through the bounds cache
};
