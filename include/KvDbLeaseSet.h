// CKvDbLeaseSet: the data set of the lease layer (layer 13, "LE").  For one
// user set it selects the lease headers (_LEH) with an outline point, or a
// vertex of their lease block, in the map window, narrowed by the lease
// query builder; keeps the leases to be plotted (plot flag, or a lease
// number of the user set's OCS_NUMBER list); gives each its lessees, or
// splits it into one item per assignment; gives each item its outline (the
// assignment's, the lease block's through the local bounds cache, or the
// lease's own); and, when the lease-status criterion lists "NBL", adds one
// item per no-bid lease block the builder wrote under the report id "L2".
//
// Sources: KvDbLeaseSet.cpp (main query, filters, no-bid items),
// KvDbLeaseSetParts.cpp (lessees, assignments, outlines).
#pragma once

#include "KvDb.h"

#include <memory>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;
class CKvDbBuff;
class CKvDbLeaseItem;

class CKvDbLeaseSet : public CKvDb
{
public:
    // The sixth settings are those of the lease-block layer, handed to the
    // lease query builder.  Connects the outline connection; a failing
    // connect throws CKvException.
    CKvDbLeaseSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                  CKvSettings* settings, CKvSettings* blockSettings);
    CKvDbLeaseSet();
    ~CKvDbLeaseSet() override;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;

private:
    unsigned GetSomeLeases(const std::string& key, int post, int uset);
    // The lease header SELECT; `plain` tells whether the builder answered
    // with a where-clause.
    std::string BuildLeaseQry(const std::string& outline, const std::string& machine, const std::string& reportId,
                              const std::string& owner, const std::string& dataset, const std::string& key,
                              const std::string& postPart, double latMax, double lonMax, double latMin, double lonMin,
                              bool stateLeases, bool federalLeases, bool& plain);
    // The no-bid lease blocks of the "L2" rows; QUERY_CANCELLED on Cancel.
    unsigned AddNoBidLeases(const std::string& key, int post, int uset, const std::string& owner,
                            const std::string& dataset, CKvDbBuff* cache, int& steps);
    void PopulateOCSNumVector(const std::string& key);
    bool LeasePresent(const std::string& leaseNum) const;
    bool NBLUsed(const std::string& key) const;
    bool NoInfoLeaseUsed(const std::string& key) const;
    bool DeferredLeaseUsed(const std::string& key) const;
    bool StatusUsed(const std::string& key, const char* code) const;
    bool IsAllLeases() const;
    bool ReadBool(const std::string& key, bool fallback) const;

    // Lessees, assignments and outlines (KvDbLeaseSetParts.cpp).
    bool LesseesUsed(const std::string& post) const;
    // True: the lease was split into assignment items (and, for its rows
    // without an assignment, the item "<lease>-NO"), which are filed, and
    // the item deleted.  False: the item got its lessees (or has none).
    bool GetLesseeData(const std::string& owner, const std::string& dataset, int post, int uset,
                       std::unique_ptr<CKvDbLeaseItem>& item, bool plot);
    bool GetAssignment(const std::string& owner, const std::string& dataset, int post, int uset, CKvDbLeaseItem* lease,
                       bool plot, const std::string& assignment);
    void GetBounds(const std::string& owner, const std::string& dataset, CKvDbLeaseItem* item, CKvDbBuff* cache);
    void GetLBBounds(const std::string& sql, CKvDbLeaseItem* item, CKvDbBuff* cache);
    // A failed lessee or outline statement: the lease stays with what it has.
    void PartFailed(const std::string& message);

    CKvSettings* m_pBlockSettings = nullptr;
    std::unique_ptr<CKvDbAbsDataMgr> m_pDbLessee;     // made on first use
    std::unique_ptr<CKvDbAbsDataMgr> m_pDbBounds;     // outlines
    std::unique_ptr<CKvDbAbsDataMgr> m_pDbAssignment; // made on first use
    std::vector<std::string> m_vecOCSNum;             // the user set's OCS_NUMBER list
    std::string m_strPost;                            // "Post#1"
    bool m_bDataBuff = false;                         // outlines go through the bounds cache
};
