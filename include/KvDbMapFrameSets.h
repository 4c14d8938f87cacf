// The data sets of the map frame, which run no query: each files one item
// that draws itself from the settings and the map bounds.
//  - CKvDbFinalBorderSet (layer 2): the final border with title block and
//    legend, item id "FINALBDR"; on a new map it writes today's date into
//    the post's TITLE_BLOCK_DETAIL\DATE.
//  - CKvDbTickSet (layer 31): the tick marks (the 3-D tick item in a 3-D
//    project), with the map's Z maximum.  Its constructor takes the display
//    map before the map bounds.
#pragma once

#include "KvDb.h"

class CKvDbFinalBorderSet : public CKvDb
{
public:
    CKvDbFinalBorderSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                        CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    CKvDbFinalBorderSet() = default;
    ~CKvDbFinalBorderSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbTickSet : public CKvDb
{
public:
    CKvDbTickSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvDispMap* map, CKvMapBounds* bounds,
                 CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    CKvDbTickSet() = default;
    ~CKvDbTickSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
