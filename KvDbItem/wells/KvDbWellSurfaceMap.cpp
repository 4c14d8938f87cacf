// CKvDbWellSurfaceMap: the store of the surface groups by block.
#include "KvDbWellSurfaceMap.h"

#include "KvDbWellItem.h"
#include "KvUtilGeo.h"

CKvDbWellSurfaceMap* CKvDbWellSurfaceMap::S_GetInstance()
{
    // Made on first use and kept for the process.
    static CKvDbWellSurfaceMap* instance = new CKvDbWellSurfaceMap;
    return instance;
}

CKvDbWellSurfaceMap::~CKvDbWellSurfaceMap()
{
    Clear();
}

CKvDbWellSurfaceMap::Groups* CKvDbWellSurfaceMap::Find(const std::string& key)
{
    const auto it = m_mapBlocks.find(key);
    return it == m_mapBlocks.end() ? nullptr : it->second;
}

CKvDbWellSurface* CKvDbWellSurfaceMap::StoreWell(CKvDbWellItem* well, double tolerance)
{
    if (!well)
        return nullptr;
    const std::string key = well->GetSurfAreacode() + "#" + well->GetSurfBlock() + "#" + well->GetSurfBext();
    Groups* groups = Find(key);
    if (groups) {
        for (CKvDbWellSurface* group : *groups)
            if (CKvUtilGeo::GetDistance(well->GetSurfPointXY(), group->GetMainWell()->GetSurfPointXY()) < tolerance) {
                group->AddWell(well);
                return group;
            }
    }
    auto* group = new CKvDbWellSurface;
    group->AddWell(well);
    if (!groups) {
        groups = new Groups;
        m_mapBlocks[key] = groups;
    }
    groups->push_back(group);
    return group;
}

void CKvDbWellSurfaceMap::Clear()
{
    for (auto& block : m_mapBlocks) {
        for (CKvDbWellSurface* group : *block.second)
            delete group;
        delete block.second;
    }
    m_mapBlocks.clear();
    m_itCursor = m_mapBlocks.end();
}

CKvDbWellSurfaceMap::Groups* CKvDbWellSurfaceMap::First()
{
    m_itCursor = m_mapBlocks.begin();
    return m_itCursor == m_mapBlocks.end() ? nullptr : m_itCursor->second;
}

CKvDbWellSurfaceMap::Groups* CKvDbWellSurfaceMap::Next()
{
    if (m_itCursor == m_mapBlocks.end())
        return nullptr;
    ++m_itCursor;
    return m_itCursor == m_mapBlocks.end() ? nullptr : m_itCursor->second;
}
