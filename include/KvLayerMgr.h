// CKvLayerMgr: the layers of one map.  It creates one layer object for every
// layer kind of its table, each with its own item store, hands the layers
// their settings, display map and project, and drives the whole-map work the
// map document asks for: refresh (turn changed settings into work and carry
// it out layer by layer under one progress dialog), query (force a requery),
// reset (drop what the layers hold), and export through a converter.  Layer
// number 99 stands for all layers; every walk over the layers follows the
// query order, which the caller fills.
//
// Result convention: Refresh and ExecuteQuery return true when a layer
// refresh failed or was cancelled (kRefreshFailed), false when all went
// well.
//
// Sources: KvLayerMgr.cpp (table, wiring, small operations),
// KvLayerMgrRefresh.cpp (refresh, query, reset, CheckLayerData),
// KvLayerMgrExport.cpp (export, property sheets).
#pragma once

#include "KvLayer.h"
#include "KvLayerInfo.h"

#include <map>
#include <set>
#include <string>

class CKvConverter;
class CKvDbDatasetSet;
class CKvDbLayerData;
class CKvDispMap;
class CKvDispOrder;
class CKvMapBounds;
class CKvProjectInfo;
class CKvSettings;
class CKvSettingsManager;
namespace kvlayers {
class ManagerProgress;
}

class CKvLayerMgr
{
public:
    // The mode of Reset: also clear the display map, or keep what is drawn;
    // any other value acts as LM_RESET_CLEAR.
    enum E_LMRESET : int { LM_RESET_CLEAR = 0, LM_RESET_KEEP = 1 };

    // What Refresh and ExecuteQuery return.
    static constexpr bool kRefreshFailed = true;
    static constexpr bool kRefreshDone = false;

    CKvLayerMgr();
    CKvLayerMgr(const CKvLayerMgr&) = delete;
    CKvLayerMgr& operator=(const CKvLayerMgr&) = delete;
    virtual ~CKvLayerMgr();

    // kRefreshFailed when a layer refresh failed or was cancelled, or when a
    // single layer had nothing to refresh (see acceptEmpty).
    virtual bool Refresh(E_Layer layer, bool unused, bool acceptEmpty);

    // Wiring.
    void SetSettingsManager(CKvSettingsManager* settings);
    CKvSettingsManager* GetSettingsManager() const { return m_pSettingsManager; }
    void SetMap(CKvDispMap* map);
    CKvDispMap* GetDispMap() const { return m_pDispMap; }
    void SetBounds(CKvMapBounds* bounds) { m_pMapBounds = bounds; }
    CKvMapBounds* GetMapBounds() const { return m_pMapBounds; }
    void SetScale(int scale);
    void SetProjInfo(CKvProjectInfo* info);
    CKvProjectInfo* GetProjInfo() const { return m_pProjInfo; }
    void SetGlobalSettings(CKvSettings* settings) { m_pGlobalSettings = settings; }
    CKvSettings* GetGlobalSettings() const { return m_pGlobalSettings; }
    CKvDispOrder* GetQueryOrder() const { return m_pQueryOrder; }
    void SetProjection(int projection) { m_nProjection = projection; }
    void SetBoundsType(bool xyBounded) { m_bBoundsType = xyBounded; }
    // Refreshes the login from the saved connect string (or the login
    // dialog) and forgets the cached dataset lists.
    void QueryDatasets();
    void ClearLocalBuffer();

    // Flags.
    void SetActiveMap(bool on);
    bool GetActiveMap() const { return m_bActiveMap; }
    void SetAutoRefresh(bool on) { m_bAutoRefresh = on; }
    bool GetAutoRefresh() const { return m_bAutoRefresh; }
    void SetSilenceMode(bool on) { m_bSilenceMode = on; }
    bool GetSilenceMode() const { return m_bSilenceMode; }
    void SetExportFlag(bool on) { m_bExportFlag = on; }
    void SetNewQueryFlag(bool on) { m_bNewQueryFlag = on; }
    void SetDrawMapFlag(bool on) { m_bDrawMapFlag = on; }
    void SetUpdateView(bool on) { m_bUpdateView = on; }

    // One layer.
    bool SetLayerOn(E_Layer layer, bool on);
    bool GetLayerOn(E_Layer layer);
    bool IsLayerHasData(E_Layer layer);
    void SetLayerQueryFlag(E_Layer layer, bool on);
    bool GetLayerQueryFlag(E_Layer layer);
    void SetNewMap(E_Layer layer, bool on);
    bool GetNewMapFlag(E_Layer layer);
    CKvSettings* GetTempSettings(E_Layer layer);
    std::string GetLayerTextID(E_Layer layer);
    void EstablishRefresh(E_Layer layer);
    // Makes sure a layer needed for a report or an edit is built; false when
    // the user declined the rebuild.
    bool CheckLayerData(E_Layer layer, bool ask);
    // The layer's property sheet; true when the edits were taken (and, with
    // auto-refresh, applied without failure).
    bool ShowLayerDlg(E_Layer layer, CKvProjectInfo* info);
    bool ShowLayerDlgGIS(E_Layer layer);

    // A build that may fail keeps the map it replaces: the display map's
    // user sets (CKvDispMap::BeginKeep), the layers' queried items and the
    // incomplete layers.  EndKeep(false) puts all of it back, draws the map
    // again and updates the views; EndKeep(true) drops what waited.  Keeps
    // nest: the outermost acts, and puts the map back when any ended with
    // false.  Every refresh keeps the map from its first query on.
    void BeginKeep();
    void EndKeep(bool keepNew);

    // All layers.
    bool ExecuteQuery(E_Layer layer, bool newMap, bool unused, bool acceptEmpty);
    // What the log says of the end of a build whose ExecuteQuery answered
    // kRefreshFailed: "Cancelled Map Build" when the user cancelled it, else
    // "Map Build failed: " and the first failure it met (a data set's, or a
    // swap file that could not be written).
    std::string GetBuildEndText() const;
    // The log's line of a build the user cancelled.
    static constexpr const char* kCancelledBuild = "Cancelled Map Build";
    void Reset(E_Layer layer, E_LMRESET mode);
    void SetRefreshLevel(KVRefresh level);
    void Synchronize();
    bool ComputeMaxDepth();
    // Exports one layer or all; false when the map is not active, the user
    // declined the rebuild, the rebuild failed, or a layer's export stopped.
    bool Convert(CKvConverter* converter, E_Layer layer, bool updateView);
    // Why the last Convert returned false (empty after one that did not).
    const std::string& GetConvertError() const { return m_strConvertError; }
    // Whether the last Convert stopped at a rebuild the user cancelled.
    bool ConvertCancelled() const { return m_bConvertCancelled; }

    // The layer object of a number, or null.
    CKvLayer* GetLayer(E_Layer layer) const;
    // The titles, in query order, of the layers that are on and that the
    // map holds less of than asked: their last refresh failed or was
    // cancelled, or it did not come to them because a layer before them
    // failed.  A later refresh of the layer that completes, or a reset,
    // takes it off.
    std::vector<std::string> GetIncompleteLayers();
    // The first failure of the last build or refresh, "" for none: why the
    // layers are incomplete.
    const std::string& GetBuildFailure() const { return m_strBuildFailure; }

protected:
    // Builds what an export needs; false when the user declined the rebuild
    // or the rebuild failed.
    bool Check_Convert(E_Layer layer, bool interactive);
    void InitializeObjects();

    // The walk over the query order (layers without an object skipped).
    CKvLayer* GetFirstLayer();
    CKvLayer* GetNextLayer();
    bool IsEndOfList() const;

private:
    // Updates the views of the active document, unless in silence mode.
    void UpdateViews() const;
    CKvLayer* NextOf(int number);
    // The final-border layer gets its nine legend sources.
    void WireLayer(CKvLayer* layer);
    // The lease layer gets the lease-block layer's settings.
    void WireLeaseBlockSettings();

    CKvDbDatasetSet* m_pDatasetSet = nullptr;       // owned
    int m_nProjection = 0;                          // stored only
    bool m_bSilenceMode = false;                    // no view updates during a refresh
    CKvSettings* m_pGlobalSettings = nullptr;       // not owned
    CKvDispOrder* m_pQueryOrder = nullptr;          // owned: order of every walk
    bool m_bAutoRefresh = true;                     // refresh when a sheet closes with OK
    bool m_bActiveMap = false;                      // a map is built and live
    bool m_bBoundsType = false;                     // stored only
    CKvDispMap* m_pDispMap = nullptr;               // not owned
    CKvMapBounds* m_pMapBounds = nullptr;           // not owned
    CKvSettingsManager* m_pSettingsManager = nullptr; // not owned
    std::map<E_Layer, CKvDbLayerData*> m_mapLayerData; // owned
    std::map<E_Layer, CKvLayer*> m_mapLayers;          // owned
    bool m_bExportFlag = false;
    bool m_bNewQueryFlag = false;
    bool m_bDrawMapFlag = true;
    bool m_bUpdateView = true;
    CKvProjectInfo* m_pProjInfo = nullptr;          // not owned
    kvlayers::ManagerProgress* m_pQueryProgress = nullptr; // ExecuteQuery's, which Refresh uses
    std::set<E_Layer> m_setIncomplete;              // see GetIncompleteLayers
    std::string m_strBuildFailure;                  // the last ExecuteQuery's failure, "" for none
    int m_nKeepDepth = 0;                           // BeginKeep calls not yet ended
    bool m_bKeepFailed = false;                     // one of them ended with false
    std::set<E_Layer> m_setIncompleteKept;          // m_setIncomplete at the outermost BeginKeep
    std::string m_strConvertError;                  // see GetConvertError
    bool m_bConvertCancelled = false;               // see ConvertCancelled
};

// Initialises the layer library for a host that loads it (the external map
// interface); once per process.
void InitLayerDll();
