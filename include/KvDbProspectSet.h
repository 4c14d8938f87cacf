// CKvDbProspectSet: the data set of the prospects layer ("WR"): the
// prospects of the user set's dataset with a boundary point in the map
// window that pass the prospect query builder, one CKvDbProspectItem per
// prospect (its rows, one per prospect block, collapse into it), outlined
// by its own boundary points or, without them, by its lease block.
#pragma once

#include "KvDb.h"

class CKvDbProspectSet : public CKvDb
{
public:
    CKvDbProspectSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                     CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbProspectSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
