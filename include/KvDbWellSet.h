// CKvDbWellSet: the data set of the well layer (layer 25).  For one user set
// it selects the wells whose surface or bottom-hole location lies in the
// map window (all of them, or those the well query builder lets through),
// makes one well item per row (the 3-D well in a 3-D project), hangs its
// directional survey (or a straight hole), logs, tops and velocity survey on
// it, fills the depth and property values the post shows, and files it.
// The per-well sub-queries run on a connection of the call's own.
//
// Sources: KvDbWellSet.cpp (main query), KvDbWellSetDir.cpp (directional
// survey), KvDbWellSetDetail.cpp (logs, tops, velocity), KvDbWellSetValues.cpp
// (mud weight, drilling depth, deepest and proposed depths, reservoir,
// prospect).
#pragma once

#include "KvDb.h"

#include <string>

class CKvDbAbsDataMgr;
class CKvDbDirectionalItem;
class CKvDbWellItem;

class CKvDbWellSet : public CKvDb
{
public:
    CKvDbWellSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                 CKvSettings* settings);
    ~CKvDbWellSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;

    static void S_SetMaxTVD(double tvd) { m_dMaxTVD = tvd; }
    static double S_GetMaxTVD() { return m_dMaxTVD; }

protected:
    // The directional sub-item of the well (a survey of the first dataset of
    // the post's list that has one, else a straight hole), filed in the well;
    // count 1 when a survey was found, and its dataset in `dataset`.
    CKvDbDirectionalItem* QueryAndAddDirItems(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                                              int& count, std::string& dataset);
    void QueryAndAddLogs(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db, int& count);
    void QueryAndAddTops(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                         CKvDbDirectionalItem* directional, int& count);
    void QueryAndAddVelocity(int post, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db, int& count);
    // The values of the scout tables (scout datasets only) and the reservoir
    // of the main dataset's completion table, whatever the user set's
    // dataset; false for a dataset that is no scout dataset.
    bool QueryAndAddDR(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db, int& count);
    bool TVD_MDQueryAndAddLDD(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                              int& count);
    bool QueryDeepestMD(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                        int& count);
    bool QueryPropMD(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db, int& count);
    bool QueryPropTVD(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db, int& count);
    bool QueryReservoir(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                        int& count);
    bool QueryProspectName(int post, int uset, CKvDbWellItem* well, CKvSettings* settings, CKvDbAbsDataMgr* db,
                           int& count);
    void GetSurfaceData() {}
    void GetBottomData() {}

private:
    struct ValueQuery;
    bool QueryValue(const ValueQuery& query, int post, int uset, CKvDbWellItem* well, CKvDbAbsDataMgr* db, int& count);
    // A database error of a sub-query, reported once per notice flag: in the
    // log, and as a failure of the user set's query.  A missing table adds
    // the hint to open the wells dataset property page.
    void SubQueryError(const std::string& message, const std::string& plain, bool& notice, const char* what);
    // Owner "." and the main dataset, whose completion table serves every
    // wells dataset of the owner ("" when the table is missing, which is
    // logged once per build).
    static std::string CompletionDataset(const std::string& owner);

    // Notice flags: a sub-query has reported its notice or error.
    bool m_bDeepestMDNotice = false;
    bool m_bLastDrillNotice = false;
    bool m_bPropMDNotice = false;
    bool m_bPropTVDNotice = false; // shared by the prospect name
    bool m_bMudWeightNotice = false;
    bool m_bDirNotice = false;
    bool m_bLogsNotice = false;
    bool m_bTopsNotice = false;
    bool m_bVelocityNotice = false;
    bool m_bReservoirNotice = false;
    int m_nSteps = 0; // progress steps given; topped up to ten

    static double m_dMaxTVD;
};
