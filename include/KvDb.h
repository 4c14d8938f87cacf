// CKvDb: the base of every layer data set.  A data set is made by the layer
// framework for one user set of one layer: DoQueryUSet builds the user-set
// key ("Post#1\USET#0"), and the override V_QueryUSet reads the user set's
// settings, builds SQL over the map bounds, runs it on the connection shared
// by all data sets and files one item per row in the layer's item store.
//
// The two shared connections (m_pDb for the main query, m_pDbPoints for
// point queries run while the main result is read) live from the first data
// set made to the last one destroyed.
//
// A database error ends the query of the user set.  It is written to the log
// with the layer and user set, the user sees one message per map build
// (S_BeginBuild starts a build), and DoQueryUSet answers false: a failed or
// partial user set never counts as loaded.  GetQueryFailed tells a failure
// from a Cancel.
//
// Values from settings and rows reach the SQL only as quoted literals
// (kvora::QuoteLiteral); dataset and owner names only after the identifier
// check (TableName).  Everything runs on the user-interface thread.
#pragma once

#include "KvLayerInfo.h"

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class CKvDataItem;
class CKvDbAbsDataMgr;
class CKvDbLineDataItem;
class CKvDbLayerData;
class CKvDbProgress;
class CKvDispMap;
class CKvDispPoint;
class CKvMapBounds;
class CKvProjectInfo;
class CKvQueryBuilder;
class CKvSettings;

class CKvDb
{
public:
    // Results of V_QueryUSet; any value other than QUERY_CANCELLED counts as
    // run to its end.
    enum : unsigned { QUERY_CANCELLED = 1, QUERY_DONE = 2 };

    // Joins the shared connections; a failing connect throws CKvException
    // and leaves the shared state as it was.
    CKvDb(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map, CKvSettings* settings);
    CKvDb();
    CKvDb(const CKvDb&) = delete;
    CKvDb& operator=(const CKvDb&) = delete;
    // The last data set destroyed disconnects and deletes both connections.
    virtual ~CKvDb();

    // The user set's query; QUERY_DONE or QUERY_CANCELLED.  The base runs no
    // query.
    virtual unsigned V_QueryUSet(std::string key, int post, int uset);

    // True: the user set was queried to the end.  False: cancelled, failed
    // (GetQueryFailed) or no connection.  Post or user set 999 runs no query
    // and answers true.
    bool DoQueryUSet(int post, int uset);
    bool GetQueryFailed() const { return m_bQueryFailed; }

    // A new map build: the next failure of a data set is shown to the user
    // again.
    static void S_BeginBuild();
    // The failures reported since the build began, one line each.
    static const std::vector<std::string>& S_GetBuildFailures();
    // True the first time `what` is asked since the build began: for what
    // is told once per map build (and only logged after).
    static bool S_FirstInBuild(const std::string& what);
    // A user set of `layer` (its key "Post#1\USET#0") that could not be
    // loaded: logged and counted with the build's failures, and shown to the
    // user when it is the build's first.
    static void S_ReportFailure(E_Layer layer, const std::string& key, const std::string& message);
    // A user set that Cancel stopped: logged with what Cancel did to its
    // query (the user's own cancel, ORA-01013, is no error to quote).
    static void S_LogStoppedByCancel(E_Layer layer, const std::string& key, const std::string& message);

    void SetProjInfo(CKvProjectInfo* info) { m_pProjInfo = info; }
    CKvProjectInfo* GetProjInfo() const { return m_pProjInfo; }
    void SetNewMap(bool on) { m_bNewMap = on; }
    bool GetNewMap() const { return m_bNewMap; }
    void SetGlobalSettings(CKvSettings* settings) { m_pGlobalSettings = settings; }
    CKvSettings* GetGlobalSettings() const { return m_pGlobalSettings; }
    void SetMapBounds(CKvMapBounds* bounds) { m_pMapBounds = bounds; }
    CKvMapBounds* GetMapBounds() const { return m_pMapBounds; }

    // Files the item: false when the store refused it (a duplicate, or a
    // spill file that could not take it); the item then stays the caller's.
    bool AddItem(int post, int uset, CKvDataItem* item);
    bool IsDataItemFound(int post, int uset, CKvDataItem* item);
    bool CheckCancelButton();
    void StepIt();
    // The layer title, " - " and the text on the status line (unless
    // cancelled or without window) and in the log with the kind.
    void SetStatus(const char* text, int kind);

    // The query window: the map bounds one arc-second wider on every side.
    double GetLatMax();
    double GetLatMin();
    double GetLonMax();
    double GetLonMin();
    int GetProjection();
    int GetScale();
    // The four grid corners of the map bounds in latitude (X) and longitude.
    void GetMapBoundsMinMax(std::vector<CKvDispPoint>& out);
    // The key of this program's rows in the temporary id tables: the
    // computer and login user, and the process, so that two sessions of one
    // user never share rows.
    std::string GetComputerID();
    // Six fixed decimals.
    static void SetStreamPrecision(std::ostringstream& stream);
    void ClearDataItemList() {}

    static CKvDbAbsDataMgr* m_pDb;
    static CKvDbAbsDataMgr* m_pDbPoints;
    static int m_nDbCount;
    static bool m_bConnected;
    static bool m_bConnectedPoints;

protected:
    // The user set's string setting, or the post's when the user set has
    // none ("" when neither).
    std::string GetUSetString(const std::string& key, const std::string& name) const;
    // The user set's DATASET setting ("" when missing).
    std::string GetDataset(const std::string& key) const;
    // owner + "." + dataset + suffix when owner and dataset are plain
    // identifiers; otherwise the failure is reported and false returned.
    bool TableName(const std::string& owner, const std::string& dataset, const std::string& suffix, std::string& table);
    // The end of a user set's query through a database error or a refused
    // name: logged with the layer and user set, shown once per build, and
    // DoQueryUSet then answers false.  With `endsQuery` false, a part of the
    // user set's data that is missing (a sub-query of its items failed):
    // logged and shown the same way, and the query goes on.
    void ReportFailure(const std::string& message, bool endsQuery = true);
    // Deletes this program's rows of a report id from the temporary id table
    // of the owner, once the main query has read them.
    void DeleteTempRows(const std::string& owner, const std::string& reportId);
    // Deletes this program's rows of a report id when it goes out of scope,
    // once armed (the ids went through the temporary id table): on every way
    // out of a query, Cancel and errors included.
    class TempRows
    {
    public:
        TempRows(CKvDb& set, std::string owner, std::string reportId)
            : m_set(set), m_owner(std::move(owner)), m_reportId(std::move(reportId))
        {
        }
        TempRows(const TempRows&) = delete;
        TempRows& operator=(const TempRows&) = delete;
        ~TempRows()
        {
            if (m_armed)
                m_set.DeleteTempRows(m_owner, m_reportId);
        }
        void Arm(bool on = true) { m_armed = on; }

    private:
        CKvDb& m_set;
        std::string m_owner, m_reportId;
        bool m_armed = false;
    };
    // This program's ids of a report id as a sub-query: " (SELECT refnum
    // FROM <owner>.tam2000_rpt_refnums WHERE report_id = '<id>' AND
    // machine_id = '<GetComputerID>')".
    std::string TempIdQuery(const std::string& owner, const std::string& reportId);
    // After the main statement on m_pDb: one step, the pace of about ten
    // steps for its rows (ProgressPlan) and the status "Retrieving <n>
    // Record(s)"; the number of rows.
    int StartRows(int& step, bool& extra);
    // The rows of m_pDb's result, one item each: StartRows, then for every
    // row the item `make` returns (null: no item and no step for the row)
    // is filed, Cancel polled when `cancellable`, the bar stepped at the
    // pace; FinishProgress.  QUERY_CANCELLED or QUERY_DONE.
    unsigned FileRows(int post, int uset, bool cancellable, const std::function<CKvDataItem*(int row)>& make);
    // The end of a query's database work: the point result freed and, when
    // the ids came through the temporary id table, this program's rows of
    // the report id deleted.
    void EndQuery(bool plain, const std::string& owner, const std::string& reportId);
    // What follows " FROM " in a main statement: the builder's table,
    // " where rownum != 0 " and its where-string when it answered with one,
    // else `table`, " WHERE ", `id`, " IN " and TempIdQuery.
    std::string QuerySource(CKvQueryBuilder& builder, bool plain, const std::string& table, const std::string& id,
                            const std::string& owner, const std::string& reportId);
    // Files the item, or deletes it when the store refuses it.
    void FileItem(int post, int uset, CKvDataItem* item);

    // Which point types of vertex rows lift the pen (start a new stroke).
    enum class PenRule { None, U, UI };
    // Pen down unless the type is "u" or "U" (and "i" or "I" for PenRule::UI).
    static bool PenDown(const char* ptype, PenRule rule);
    // Appends every row of the result as a vertex: latitude in column `lat`,
    // longitude in the next and, unless the rule is None, the point type in
    // the one after.  The number of rows.
    static int AddVertices(CKvDbLineDataItem& item, CKvDbAbsDataMgr& db, int lat, PenRule rule);
    // The outline of one feature on m_pDbPoints: "select  REFNUM,  LAT, LON,
    // PTYPE FROM <table and alias> where REFNUM = '<refnum>' ORDER BY PTNUM",
    // pen up on "u", "U", "i", "I"; the number of vertices.
    int ReadOutline(CKvDbLineDataItem& item, const std::string& table, const std::string& refnum);
    // A value of a result row written into SQL as a number when it is one,
    // else as a quoted literal.
    static std::string SqlNumber(const std::string& text);
    // The progress protocol: one step per `step` rows, about ten in all;
    // `extra` when one more step is owed at the end.
    static void ProgressPlan(int rows, int& step, bool& extra);
    // The extra step when owed, then steps until ten were made for fewer
    // than ten rows.
    void FinishProgress(int rows, bool extra);
    // Progress counted in `steps`: a step after row `row` (from 0) when the
    // pace says so; the extra step when owed, then steps until `upTo`.
    void CountStep(int row, int step, int& steps);
    void PadSteps(bool extra, int upTo, int& steps);

    CKvDispMap* m_pDispMap = nullptr;
    CKvSettings* m_pSettings = nullptr;
    E_Layer m_eLayer = L_NO_LAYER;
    CKvProjectInfo* m_pProjInfo = nullptr;
    CKvSettings* m_pGlobalSettings = nullptr;
    bool m_bNewMap = false;
    CKvMapBounds* m_pMapBounds = nullptr;
    CKvDbProgress* m_pProgress = nullptr;
    CKvDbLayerData* m_pLayerData = nullptr;

private:
    bool QueryUSet(const std::string& key, int post, int uset);
    double WindowEdge(bool latitude, bool maximum);
    static void JoinConnections();

    std::string m_strKey;        // user-set key of the running query
    bool m_bQueryFailed = false; // the running (or last) query failed
};
