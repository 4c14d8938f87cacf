// CKvDbConcessionsSet: the data set of the concessions layer (layer 8,
// "CN"): the concession areas (_COI) whose stored box meets the map window
// and that pass the user set's qualifiers, one CKvDbConcessionItem each
// with its outline (_COV); areas without outline are left out.  Not
// cancellable.
//
// CKvDbUnitSet: the data set of the units layer (layer 55, "UN"): the units
// (_UOI) with an outline vertex (_UOV) in the window that pass the
// qualifiers (joined to _UNIT_LEASE when a criterion names lease numbers),
// one CKvDbUnitItem each, with the unit name as its id.
//
// Both use a plain query builder.  Source: KvDbConcessionsSet.cpp.
#pragma once

#include "KvDb.h"

class CKvDbConcessionsSet : public CKvDb
{
public:
    CKvDbConcessionsSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                        CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbConcessionsSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbUnitSet : public CKvDb
{
public:
    CKvDbUnitSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                 CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbUnitSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
