// CKvDbLandCultureSet: the data set of the land-culture layer (layer 21,
// "LC"): the onshore culture features (_CUI) with a vertex (_CUV) in the
// map window that pass the user set's qualifiers, one CKvDbLandCultureItem
// each with its category by service class and its ordinal in the
// category.  Not cancellable.  The vertex rows go on the base's shared
// point connection, not a class-wide one.  Source: KvDbLandCultureSet.cpp.
#pragma once

#include "KvDb.h"

class CKvDbLandCultureSet : public CKvDb
{
public:
    CKvDbLandCultureSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                        CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbLandCultureSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
