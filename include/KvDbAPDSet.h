// CKvDbAPDSet: the data set of the layer of applications for permit to drill
// (layer 67, "WA"): the permits of the user set's dataset (table _WELL_APD)
// whose surface location lies in the map window, narrowed by the user
// set's qualifiers through a plain query builder, one CKvDbAPDItem each.
#pragma once

#include "KvDb.h"

class CKvDbAPDSet : public CKvDb
{
public:
    CKvDbAPDSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbAPDSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
