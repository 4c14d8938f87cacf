// CKvDbTwnSecSet: the data set of the township-section layer (layer 19,
// "TS"): the townships (_TRI) whose box meets the map window and that pass
// the user set's qualifiers.  A regular township becomes one item with the
// lattice of its corners (_TRV, seven to a row); an irregular one gives one
// item per polygon (_TRV2) of its outline, its sections or both, as the
// user set posts township and section lines.  The corner and polygon rows
// go on the base's shared point connection, not a class-wide one.
// Source: KvDbTwnSecSet.cpp.
#pragma once

#include "KvDb.h"

class CKvDbTwnSecSet : public CKvDb
{
public:
    CKvDbTwnSecSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                   CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbTwnSecSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

// CKvDbSrvAbsSet: the data set of the survey-abstract layer (layer 20,
// "SA"): the polygons (_SAI) with a vertex (_SAV) in the map window that
// pass the user set's qualifiers, one item each with its kind (survey,
// section, abstract, block or league), attributes and three label places.
// Not cancellable.  Source: KvDbTwnSecSet.cpp.
class CKvDbSrvAbsSet : public CKvDb
{
public:
    CKvDbSrvAbsSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                   CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbSrvAbsSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
