// CKvDbWellSet: the single values a post may show beside a well: the last
// mud weight, the last drilling depth, the deepest and proposed depths and
// the prospect (from the scout tables of scout datasets), and the reservoir
// (from the main dataset's completion table, for every wells dataset).
#include "KvDbWellSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbWellItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

struct CKvDbWellSet::ValueQuery {
    bool scoutOnly;             // the member works on scout datasets only
    bool CKvDbWellSet::*notice; // its notice flag
    const char* notScout;       // the notice for another dataset
    std::string (*sql)(const std::string& d, const std::string& table, const std::string& id);
    void (*store)(CKvDbWellItem* well, CKvDbAbsDataMgr* db); // the values of row 0
};

namespace
{

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

bool CKvDbWellSet::QueryValue(const ValueQuery& q, int post, int uset, CKvDbWellItem* well, CKvDbAbsDataMgr* db,
                              int& count)
{
    count = 0;
    const std::string key = "Post#" + std::to_string(post) + "\\USET#" + std::to_string(uset);
    const std::string stored = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_WELL_HDR, stored);
    const std::string dataset = Upper(stored);
    bool& notice = this->*q.notice;
    if (q.scoutOnly && dataset != "SCOUT" && dataset != "SCOUTCHECK") {
        if (!notice) {
            CKvLog::Output(q.notScout, KVLOG_SYSTEM, false);
            notice = true;
        }
        return false;
    }
    std::string table;
    if (!q.scoutOnly) {
        table = CompletionDataset(owner);
        if (table.empty())
            return true;
        table += "_WELL_DIZI";
    } else if (!kvora::IsPlainIdentifier(owner) || !kvora::IsPlainIdentifier(stored + "_WEH_MAINT")) {
        SubQueryError("The dataset \"" + stored + "\" is not a name a query can use.", std::string(), notice, "Wells");
        return true;
    }
    try {
        db->FreeData();
        if (db->Select(q.sql(owner + "." + stored, table, kvora::QuoteLiteral(well->GetWellID()))) > 0) {
            q.store(well, db);
            count = 1;
        }
        db->FreeData();
    } catch (const CKvException& e) {
        SubQueryError(e.GetErrorMessage(true, true), e.GetErrorMessage(false, false), notice,
                      q.scoutOnly ? "Wells" : "Completions");
        db->FreeData();
    }
    return true;
}

bool CKvDbWellSet::QueryAndAddDR(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db, int& count)
{
    static const ValueQuery q = {true, &CKvDbWellSet::m_bMudWeightNotice,
                                 "Last mud weight is displayed only from Scout or Scout_check dataset",
                                 [](const std::string& d, const std::string&, const std::string& id) {
                                     return "select SCOUT_DATE, MUD_WT, REMARK from " + d + "_WEH_HDR h, " + d +
                                            "_WEH_DRLG d where well_id = " + id +
                                            " and h.refnum = d.refnum and mud_wt is not null order by rec_seq desc";
                                 },
                                 [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) {
                                     w->SetLastSD(db->GetItem(0, 0));
                                     w->SetLastMW(std::atof(db->GetItem(0, 1)) * 0.1);
                                     w->SetLastDR(db->GetItem(0, 2));
                                 }};
    return QueryValue(q, post, uset, well, db, count);
}

bool CKvDbWellSet::TVD_MDQueryAndAddLDD(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db,
                                        int& count)
{
    static const ValueQuery q = {
        true, &CKvDbWellSet::m_bLastDrillNotice,
        "Last drilling depth is displayed only from Scout or Scout_check dataset",
        [](const std::string& d, const std::string&, const std::string& id) {
            return "select PRESDEP from " + d + "_WEH_HDR h, " + d + "_WEH_DRLG d where well_id = " + id +
                   " and h.refnum = d.refnum and presdep is not null order by rec_seq desc";
        },
        [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) { w->SetLastDrillingDepth(db->GetItem(0, 0)); }};
    return QueryValue(q, post, uset, well, db, count);
}

bool CKvDbWellSet::QueryDeepestMD(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db,
                                  int& count)
{
    static const ValueQuery q = {true, &CKvDbWellSet::m_bDeepestMDNotice,
                                 "Deepest MD is displayed only from Scout or Scout_check dataset",
                                 [](const std::string& d, const std::string&, const std::string& id) {
                                     return "select DEEPEST_MD from " + d + "_WEH_HDR" + " where well_id = " + id +
                                            " and DEEPEST_MD is not null";
                                 },
                                 [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) {
                                     w->SetDeepestMD(static_cast<int>(std::trunc(std::atof(db->GetItem(0, 0)))));
                                 }};
    return QueryValue(q, post, uset, well, db, count);
}

bool CKvDbWellSet::QueryPropMD(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db, int& count)
{
    static const ValueQuery q = {
        true, &CKvDbWellSet::m_bPropMDNotice, "Proposed MD is displayed only from Scout or Scout_check dataset",
        [](const std::string& d, const std::string&, const std::string& id) {
            return "select PROP_MD from " + d + "_WEH_HDR" + " where well_id = " + id + " and PROP_MD is not null";
        },
        [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) { w->SetPropMD(std::atof(db->GetItem(0, 0))); }};
    return QueryValue(q, post, uset, well, db, count);
}

bool CKvDbWellSet::QueryPropTVD(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db, int& count)
{
    static const ValueQuery q = {
        true, &CKvDbWellSet::m_bPropTVDNotice, "Proposed TVD is displayed only from Scout or Scout_check dataset",
        [](const std::string& d, const std::string&, const std::string& id) {
            return "select PROP_TVD from " + d + "_WEH_HDR" + " where well_id = " + id + " and PROP_TVD is not null";
        },
        [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) { w->SetPropTVD(std::atof(db->GetItem(0, 0))); }};
    return QueryValue(q, post, uset, well, db, count);
}

bool CKvDbWellSet::QueryProspectName(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db,
                                     int& count)
{
    static const ValueQuery q = {true, &CKvDbWellSet::m_bPropTVDNotice,
                                 "Prospect is displayed only from Scout or Scout_check dataset",
                                 [](const std::string& d, const std::string&, const std::string& id) {
                                     return "select PROSPECT_NAME from " + d + "_WEH_HDR h," + d + "_WEH_MAINT p" +
                                            " where p.refnum = h.refnum" + " and h.well_id = " + id +
                                            " and PROSPECT_NAME is not null";
                                 },
                                 [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) { w->SetProspectName(db->GetItem(0, 0)); }};
    return QueryValue(q, post, uset, well, db, count);
}

bool CKvDbWellSet::QueryReservoir(int post, int uset, CKvDbWellItem* well, CKvSettings*, CKvDbAbsDataMgr* db,
                                  int& count)
{
    static const ValueQuery q = {false, &CKvDbWellSet::m_bReservoirNotice, "",
                                 [](const std::string&, const std::string& table, const std::string& id) {
                                     return "select MER_RES_NAME from " + table + " wc" + " where wc.well_id = " + id +
                                            " and MER_RES_NAME is not null";
                                 },
                                 [](CKvDbWellItem* w, CKvDbAbsDataMgr* db) { w->SetReservoir(db->GetItem(0, 0)); }};
    return QueryValue(q, post, uset, well, db, count);
}
