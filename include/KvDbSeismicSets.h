// The seismic data sets:
//  - CKvDb2DSet (layer 16, "2D"): the 2-D lines (_HDR) with an active shot
//    point (_PTS, ACTFLAG 'A') in the map window that pass the 2-D query
//    builder, one CKvDb2DItem per line with its active shot points.
//  - CKvDb3DSet (layer 26, "3D"): the 3-D surveys (_3D_HDR, box in
//    arc-seconds) that meet the window and pass the 3-D query builder, one
//    CKvDb3DItem per survey with its outline (_3D_BND), or drawn as a
//    regular grid when it has none.
// Neither polls Cancel.  The point rows go on the base's shared point
// connection, not a class-wide one.  Source: KvDbSeismicSets.cpp.
#pragma once

#include "KvDb.h"

class CKvDb2DSet : public CKvDb
{
public:
    CKvDb2DSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
               CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDb2DSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDb3DSet : public CKvDb
{
public:
    CKvDb3DSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
               CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDb3DSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
