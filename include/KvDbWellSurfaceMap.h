// CKvDbWellSurfaceMap: the one store of the process holding the surface
// groups (CKvDbWellSurface) of the wells of the area being drawn, by block
// ("area#block#extension"), made on first use and never destroyed.  A well
// joins the first group of its block, in the order of creation, whose main
// well lies nearer than the tolerance (0.05 inch of paper at the map's
// scale); otherwise it starts a group of its own.
#pragma once

#include "KvDbWellSurface.h"

#include <map>
#include <string>
#include <vector>

class CKvDbWellSurfaceMap
{
public:
    using Groups = std::vector<CKvDbWellSurface*>;

    static CKvDbWellSurfaceMap* S_GetInstance();

    CKvDbWellSurfaceMap(const CKvDbWellSurfaceMap&) = delete;
    CKvDbWellSurfaceMap& operator=(const CKvDbWellSurfaceMap&) = delete;
    virtual ~CKvDbWellSurfaceMap();

    // Files the well; its group, null for a null well.
    CKvDbWellSurface* StoreWell(CKvDbWellItem* well, double tolerance);
    // The groups of a block, null when it has none.
    Groups* Find(const std::string& key);
    // Deletes every group.
    void Clear();
    // The blocks in key order: the first, then each following; null after
    // the last and on an empty store.
    Groups* First();
    Groups* Next();

private:
    CKvDbWellSurfaceMap() { m_itCursor = m_mapBlocks.end(); }

    std::map<std::string, Groups*>::iterator m_itCursor; // block being walked
    std::map<std::string, Groups*> m_mapBlocks;          // owned vectors and groups
};
