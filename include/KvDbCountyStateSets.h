// CKvDbCountylineSet (layer 17, "CL") and CKvDbStatelineSet (layer 18,
// "ST"): the county and state boundary features of the culture tables
// (_SCI, told apart by subclass '30' and '10', vertices in _SCV) that meet
// the map window and pass the user set's qualifiers; one named line item
// per feature, its id the name followed by the label latitude.  The county
// set ends every user set with the marker item "LAST_COUNTY".  The vertex
// rows go on the base's shared point connection, not a class-wide one.
// Source: KvDbCountyStateSets.cpp.
#pragma once

#include "KvDb.h"

// What the two sets share: the query of one kind of boundary.
class CKvDbBoundarySet : public CKvDb
{
public:
    using CKvDb::CKvDb;

protected:
    unsigned QueryBoundaries(const std::string& key, int post, int uset, bool county);
};

class CKvDbCountylineSet : public CKvDbBoundarySet
{
public:
    using CKvDbBoundarySet::CKvDbBoundarySet;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbStatelineSet : public CKvDbBoundarySet
{
public:
    using CKvDbBoundarySet::CKvDbBoundarySet;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
