// CNeighborBlocks: the lease blocks that touch the blocks of a block
// selection (a shared stretch of boundary or a shared corner).
// PopulateNeighbor adds the touching blocks to the selection and records
// them per searched block in the neighbour relation; InsertMapToTable writes
// a relation to the neighbour table TAM2000_TMP_ABE2 under this machine's id,
// where the screen reports read it.
//
// The blocks come from the current dataset's block index (_LBI), outline
// vertices (_LBV) and area table (_CONNAM2) of the owner schema.  Areas are
// written as area names (type 0), area codes (1) or MMS codes (2, and any
// other value).  Block texts may carry the list suffix of the block dialog
// ("-S", "-L", "-BAY"); blocks found get the suffix of their area code.
#pragma once

#include "KvBlockSelection.h"
#include "KvDispPoint.h"

#include <map>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;

class CNeighborBlocks
{
public:
    // Keeps references to the selection and the relation, which must
    // outlive the object.  An empty owner is the table owner of the data.
    CNeighborBlocks(BlkExtSelection& selection, NeighborRelation& relation, int areaType, std::string owner);
    virtual ~CNeighborBlocks();
    CNeighborBlocks(const CNeighborBlocks&) = delete;
    CNeighborBlocks& operator=(const CNeighborBlocks&) = delete;

    // Empties the relation and searches the blocks of the selection as it
    // is now (a progress window with Cancel); false after a database error,
    // which is shown.
    bool PopulateNeighbor();
    // Replaces this machine's rows of the neighbour table by the relation,
    // in one transaction; rows between searched blocks are left out.  False
    // after an error (shown), with the table as it was.
    bool InsertMapToTable(NeighborRelation& relation);

    int GetAreaType() const { return m_nAreaType; }
    // The qualified name of "lbi", "lbv", "connam2" or "tam2000_tmp_abe2";
    // "" when the owner or the dataset is no plain name.
    std::string TableName(const std::string& base) const;

protected:
    // The candidate statement: the outline vertices (area, block text, area
    // code, refnum, lat, lon, in refnum and vertex order) of every block
    // with a vertex strictly inside the box (latitudes, then longitudes).
    std::string BuildQuery(double minLat, double maxLat, double minLon, double maxLon) const;
    // The statement of the outlines (refnum, lat, lon) of a block.
    std::string OutlineQuery(const std::string& area, const std::string& block) const;

private:
    using Outline = std::vector<CKvDispPoint>;

    // The outlines of the source block, read once.
    std::vector<Outline> ReadSourceOutlines(CKvDbAbsDataMgr& db, const std::string& area, const std::string& block);
    void SearchBlock(CKvDbAbsDataMgr& db, const std::string& area, const std::string& block);
    bool AreTheyConnected(const std::vector<Outline>& source, const Outline& other) const;
    void InsertToVectors(const std::string& area, const std::string& block);
    void InsertToMap(const std::string& area, const std::string& block, const std::string& nArea,
                     const std::string& nBlock);
    // The area column of the block statements (with its table alias).
    std::string AreaColumn() const;
    // The tables and join of the block statements.
    std::string FromAndJoin() const;

    int m_nAreaType;
    BlkExtSelection& m_rSelection;
    NeighborRelation& m_rRelation;
    std::map<std::string, std::string> m_tableNames;
};
