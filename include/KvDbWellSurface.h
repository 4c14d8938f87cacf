// CKvDbWellSurface: one surface group: copies of the wells of one block
// that share one surface location, the main well that stands for the
// location, and whether the wells' OCS numbers or operators differ.  The
// groups live in the store of CKvDbWellSurfaceMap.
//
// The main well is the one with the latest spud date: a copy replaces it
// when it was spudded later, or when it has a date and the main well has
// none; with equal dates the earlier main well stays.
#pragma once

#include <string>
#include <vector>

class CKvDbWellItem;

class CKvDbWellSurface
{
public:
    CKvDbWellSurface() = default;
    CKvDbWellSurface(const CKvDbWellSurface&) = delete;
    CKvDbWellSurface& operator=(const CKvDbWellSurface&) = delete;
    // Deletes the copies.
    virtual ~CKvDbWellSurface();

    // Adds a copy of the well (without its sub-items).
    void AddWell(CKvDbWellItem* well);
    CKvDbWellItem* GetMainWell() const { return m_pMainWell; }
    int GetWellCount() const { return static_cast<int>(m_vecWells.size()); }
    // Null for an index outside the group.
    CKvDbWellItem* GetWell(int index) const;
    bool IsOCSDiffer() const { return m_bOCSDiffer; }
    bool IsOperatorDiffer() const { return m_bOperatorDiffer; }

private:
    std::vector<CKvDbWellItem*> m_vecWells; // owned copies, in the order added
    CKvDbWellItem* m_pMainWell = nullptr;   // one of the copies
    bool m_bOCSDiffer = false;
    bool m_bOperatorDiffer = false;
};
