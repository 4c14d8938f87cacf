// What a display map keeps aside while a build replaces it
// (CKvDispMap::BeginKeep): the user sets the build took off, and the map's
// own state as it was when the keep began.
#pragma once

#include "KvDispMapScale.h"
#include "KvDispOffsetTable_p.h"
#include "KvDispPoint.h"
#include "KvDispSymbolTable_p.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

class CKvDispUSet;

namespace kvdisp {

class SwapFolder;

// Layer, post and user set.
using USetKey = std::tuple<int, int, int>;

struct MapKeep
{
    MapKeep() = default;
    MapKeep(const MapKeep&) = delete;
    MapKeep& operator=(const MapKeep&) = delete;
    // Frees the user sets kept aside (their display lists are gone already).
    ~MapKeep();

    int depth = 1;          // BeginKeep calls not yet ended
    bool putBack = false;   // an EndKeep said the build failed
    std::set<USetKey> present;  // the user sets of the map at BeginKeep
    std::set<int> layers;       // the layers it had containers for
    std::map<USetKey, CKvDispUSet*> usets; // taken off by the build, owned
    unsigned pickId = 0;
    std::unique_ptr<OffsetTable> offsets; // the table itself; the map works on a copy
    CKvDispPoint mapLowerLeft, mapUpperRight, tempLowerLeft, tempUpperRight;
    CKvDispMapScale scale;
    bool finalBorder = false;
    std::shared_ptr<SwapFolder> swapFolder; // the lists made from BeginKeep on get another
    bool symbolsTaken = false;  // the external symbols below are the map's
    std::vector<CKvSymbolTable::Entry> symbols;
};

} // namespace kvdisp
