// CKvDbPlanSet: the data set of the plan layer (layer 68, "WP"): the
// plan-block rows whose bottom area has lease-block vertices in the map
// window and that pass the plans query builder, one CKvDbPlanItem per row
// with the outline of its bottom block and its sites.  A user set that
// switches the window filter off reads every plan of the dataset.
#pragma once

#include "KvDb.h"

class CKvDbPlanSet : public CKvDb
{
public:
    CKvDbPlanSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                 CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbPlanSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
