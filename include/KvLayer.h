// CKvLayer: the base of every layer type of a map.  The layer manager
// (KvLayerMgr.h) makes one object per layer number and gives it its number,
// item store, text name, settings, display map and project; the layer ties
// them together and owns one thing, the edit copy of its settings, which
// lives while the user edits the layer and until the edits are applied or
// dropped.
//
// A layer's settings list its posts (POST_LIST: Post#1, Post#2 ...) and each
// post's user sets (Post#1\USET_LIST: USET#0, USET#1 ...).  A user set is one
// query of the layer; a post a group of user sets with its own display
// settings.  The number of a post or user set is the decimal text after the
// five characters "Post#" or "USET#".
//
// The work on a user set is chosen by its refresh level (KVRefresh), kept in
// the settings themselves: requery it through a data set, rebuild its
// drawing from the store, restyle what is drawn, or leave it.
//
// Progress: the operations take the progress interface of the data sets
// (CKvDbProgress) instead of the GUI progress dialog, which the manager
// wraps in one (KvLayerProgress.h); the data sets need that interface and
// tests and batch runs hand in their own.
//
// Sources: KvLayer.cpp (fields, on/off, reset, data checks, folders, status),
// KvLayerLevels.cpp (refresh levels), KvLayerRefresh.cpp (refresh cycle),
// KvLayerBuild.cpp (building, posted ids), KvLayerExport.cpp (export),
// KvLayerSheet.cpp (property sheet).
#pragma once

#include "KvLayerInfo.h"

#include <functional>
#include <string>
#include <vector>

class CKvConverter;
class CKvDataPara;
class CKvDb;
class CKvDbLayerData;
class CKvDbProgress;
class CKvDispLayer;
class CKvDispMap;
class CKvLayerSheet;
class CKvLegend;
class CKvMapBounds;
class CKvProjectInfo;
class CKvSettings;

namespace kvlayers
{
class Restyle;
}

// The refresh level of a layer, post or user set; the lower one wins wherever
// two meet.
enum KVRefresh : int {
    KV_REFRESH_REQUERY = 0, // query again, then build, draw and store
    KV_REFRESH_REBUILD = 1, // build the drawing again from the store
    KV_REFRESH_MODIFY = 2,  // restyle what is drawn
    KV_REFRESH_IGNORE = 3   // nothing to do
};

class CKvLayer
{
public:
    CKvLayer();
    CKvLayer(const CKvLayer&) = delete;
    CKvLayer& operator=(const CKvLayer&) = delete;

    // --- virtual operations, in slot order ---------------------------------
    // Appends newly made legend entries; the caller owns them.
    virtual void AddLegendEntries(std::vector<CKvLegend*>& entries);
    // Deletes the edit copy, nothing else.
    virtual ~CKvLayer();
    // Stores the flag and ON_OFF; on an active map shows or hides the display
    // layer, or asks for a requery of every user set when there is none.
    virtual bool SetOnOff(bool on);
    // A new sheet for the layer from the sheet factory, or null (the sheet
    // library's sheets are reached through CKvLayerSheet, KvLayerSheet.h).
    virtual CKvLayerSheet* CreatePropertySheet();
    // A new data set of the layer's kind, or null; the caller deletes it.
    virtual CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) = 0;
    // The three kinds of work on one user set: true when done.
    virtual bool RebuildPosts(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds);
    virtual bool RequeryUsets(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds);
    // Change tests; the user-set key is "Post#1\USET#0".
    virtual bool IsUsetModifyChanged(std::string key);
    virtual bool IsUsetRebuildChanged(std::string key);
    virtual bool IsUsetRequeryChanged(std::string key);
    virtual bool IsPostModifyChanged(std::string post);
    virtual bool IsPostRebuildChanged(std::string post);
    virtual bool IsPostRequeryChanged(std::string post);
    // Restyles one user set; true when something must be drawn again.
    virtual bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds);
    // Builds one user set's display items from the store; false when the
    // posted-items file cannot be made.
    virtual bool Build(CKvMapBounds* bounds, int post, int uset);
    // Reports chosen ids that were not posted; the base does nothing.
    virtual bool CheckPostedIds(std::string post, std::string uset);
    // Whether a setting that Modify applies changed.
    virtual bool Refresh(std::string post, std::string uset) = 0;

    // --- what the manager calls -------------------------------------------
    void SetLayerID(E_Layer layer) { m_eLayer = layer; }
    E_Layer GetLayerID() const { return m_eLayer; }
    void SetTextID(std::string text) { m_strTextID = std::move(text); }
    std::string GetTextID() const { return m_strTextID; }
    void SetLayerData(CKvDbLayerData* store) { m_pLayerData = store; }
    CKvDbLayerData* GetLayerData() const { return m_pLayerData; }
    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    CKvSettings* GetSettings() const { return m_pSettings; }
    void SetDispMap(CKvDispMap* map) { m_pDispMap = map; }
    CKvDispMap* GetDispMap() const { return m_pDispMap; }
    void SetProjInfo(CKvProjectInfo* info) { m_pProjInfo = info; }
    CKvProjectInfo* GetProjInfo() const { return m_pProjInfo; }
    void SetGlobalSettings(CKvSettings* settings) { m_pGlobalSettings = settings; }
    CKvSettings* GetGlobalSettings() const { return m_pGlobalSettings; }
    void SetProgressDlg(CKvDbProgress* progress) { m_pProgressDlg = progress; }

    void SetActiveMap(bool on) { m_bActiveMap = on; }
    void SetNewMap(bool on) { m_bNewMap = on; }
    bool GetNewMap() const { return m_bNewMap; }
    void SetExportFlag(bool on) { m_bExport = on; }
    void SetQueryFlag(bool on) { m_bNewQuery = on; }
    bool GetQueryFlag() const { return m_bNewQuery; }
    void SetDrawMapFlag(bool on) { m_bDrawMap = on; }
    bool GetOnOff() const { return m_bOnOff; }
    CKvSettings* GetTempSettings() const { return m_pTempSettings; }

    // Let the user edit the layer; true on OK (the edits wait in the edit
    // copy for the manager).
    bool ShowPropertySheet(bool activeMap, CKvMapBounds* bounds, CKvProjectInfo* project);
    bool ShowPropertySheetGIS(bool activeMap, CKvMapBounds* bounds);

    // Applies pending edits and drops all data; every level becomes ignore.
    void Reset(bool clearDisplay);
    // Every user set of every post that is on holds queried data.
    bool HasData() const;
    // The largest USET_DEPTH of any user set.
    double ComputeMaxDepth() const;

    // Refresh levels.
    void SetRefreshLevel(KVRefresh level);
    void EstablishRefresh();
    void ApplyTempSettings();

    // Refresh cycle: progress steps counted beforehand, then the work; true
    // when the refresh failed or was cancelled.
    int GetRefreshCount() const;
    bool RunRefresh(CKvMapBounds* bounds, CKvDbProgress* progress);

    // Export: user sets of the posts that are on; true when the whole layer
    // was exported.
    int GetExportCount() const;
    bool Convert(CKvConverter* converter);

    // Level accessors (edit copy when present, else the live settings).
    int GetPostLevel(const std::string& post) const;
    bool SetPostLevel(int level, const std::string& post);
    int GetUsetLevel(const std::string& post, const std::string& uset) const;
    // "ALL" as the user set writes every user set of the post.
    bool SetUsetLevel(int level, const std::string& post, const std::string& uset);
    bool SetTempPostLevel(int level, const std::string& post);

    // The path stem of a layer data file: the layer data folder, the layer's
    // two-letter code, the first and the second name ("...\Temp\LEPost#1USET#0").
    // Empty when the folder cannot be had (logged, and put in `error` when
    // one is given).
    std::string GetDataFolder(const std::string& first, const std::string& second, E_Layer layer,
                              std::string* error = nullptr) const;
    // A user set's primitive file `path` that could not be made (`cause`,
    // empty when unknown): a failure of the map build, logged and told the
    // user once a map build; the `what` of `userSet` ("Post#1USET#0") are
    // not built.
    void ReportUnmadeFile(const std::string& path, const std::string& cause, const std::string& what,
                          const std::string& userSet) const;

    // The number after the five characters "Post#" or "USET#", read as atoi.
    static int S_KeyNumber(const std::string& key);

protected:
    friend class kvlayers::Restyle; // the restyle frame of the layer types shows their status

    CKvDispLayer* GetDispLayer() const;
    // True at the first name whose key (prefix\name) changed.
    bool IsAnyKeyChanged(const std::string& prefix, const std::vector<std::string>& names) const;
    // The layer title, " - " and the text on the status line (unless
    // cancelled or without window) and in the log with the kind.
    void ShowStatus(const std::string& text, CKvDbProgress* progress, int kind) const;
    bool IsCancelled(CKvDbProgress* progress) const;
    void StepProgress(CKvDbProgress* progress) const;
    bool IsPrioritized() const;
    bool IsGisProject() const;
    // Checks the chosen ids of one qualifier field against the posted-items
    // file and the layer's table; true when the check ran to its end.
    bool ReportUnpostedIds(const std::string& post, const std::string& uset, const std::string& field,
                           const std::string& column, const std::string& suffix);

    // The layer's "ON_OFF" setting (false when missing).
    bool IsSwitchedOn() const;
    // Calls `lay` with the build parameters of each post of `layer` that
    // the display map shows and the settings have on (its first user set,
    // the bounds, `target` to draw into); how many posts it laid out.
    int LayOutShownPosts(int layer, CKvMapBounds* bounds, CKvDispMap& target,
                         const std::function<void(CKvDataPara&)>& lay) const;
    // A new data set of the kind over the layer's store, display map and
    // settings when the layer is switched on, else null.
    template <class T>
    CKvDb* MakeDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
    {
        return IsSwitchedOn() ? new T(m_pLayerData, progress, bounds, m_pDispMap, m_pSettings) : nullptr;
    }

    // True when, for a chosen item of the post (post\CHOSEN_LIST_ITEMS), a
    // key post\item\name of the names changed.
    bool IsChosenItemChanged(const std::string& post, const std::vector<std::string>& names) const;

    // The user sets a legend shows: those of each post the display layer
    // holds that is on, with the number of items drawn (one hidden text of
    // culture 0 each).
    struct LegendUset {
        std::string post, uset;
        int count = 0;
    };
    std::vector<LegendUset> LegendUsets() const;

    // Change tests over a layer-level list of names.
    bool IsListChanged(const std::string& list, const std::string& prefix) const;

    // The edit copy when present, else the live settings.
    CKvSettings* LevelSettings() const;

    std::string m_strUsetKey;                // user set being refreshed (USET#0)
    std::string m_strPostKey;                // post being refreshed (Post#1)
    CKvDispMap* m_pDispMap = nullptr;        // borrowed
    E_Layer m_eLayer = L_NO_LAYER;
    CKvSettings* m_pSettings = nullptr;      // live settings, the settings manager's
    CKvSettings* m_pTempSettings = nullptr;  // edit copy, owned; null when none
    CKvDbLayerData* m_pLayerData = nullptr;  // item store, the manager's
    CKvProjectInfo* m_pProjInfo = nullptr;   // borrowed
    std::string m_strTextID;                 // "Leases", "Wells" ...
    bool m_bNewMap = false;                  // handed to each data set
    bool m_bActiveMap = false;               // the map is built
    bool m_bOnOff = false;                   // the layer is on
    bool m_bExport = false;                  // a requery only fetches and stores
    bool m_bNewQuery = false;                // handed to the item store
    bool m_bDrawMap = false;                 // draw each user set after its requery
    CKvDbProgress* m_pProgressDlg = nullptr; // progress of an export, borrowed
    CKvSettings* m_pGlobalSettings = nullptr; // borrowed

private:
    void EstablishPostLevel(const std::string& post);
    void EstablishUsetLevel(const std::string& post, const std::string& uset);
    void ApplyPostLevel(const std::string& post, int level);
    bool RefreshUset(const std::string& post, const std::string& uset, CKvDbProgress* progress,
                     CKvMapBounds* bounds);
    bool ModifyUset(const std::string& post, const std::string& uset, CKvDbProgress* progress, CKvMapBounds* bounds);
    // The data set's query of one user set; when done the store holds the
    // new items.  Failed: the data set could not be made (said as the data
    // sets say their failures) or its query failed.
    enum class QueryEnd { Done, Cancelled, Failed };
    QueryEnd QueryUset(int post, int uset, CKvDbProgress* progress, CKvMapBounds* bounds);
    void DrawUset(int post, int uset);
    // One step of the cycle: the step taken, false when cancelled.
    bool StepDone(CKvDbProgress* progress);
    bool BuildStep(CKvMapBounds* bounds, int post, int uset, CKvDbProgress* progress);
    bool DrawStep(int post, int uset, CKvDbProgress* progress);
    bool SaveStep(int post, int uset, CKvDbProgress* progress);
    void DropTempSettings();
    // The edit copy, made when missing: the live settings without changed flags.
    void MakeTempSettings();
    // MAP_SCALE of the edit copy: the display map's scale on an active map.
    void WriteSheetScale();
    // The post dialog over the edit copy; false (and no edit copy) on Cancel.
    bool RunPostDialog(bool zvForm, CKvLayerSheet* sheet, CKvProjectInfo* project);
    // The 3-D/ZV form; on OK the layer colour goes to the culture colours.
    bool RunQualSetDialog(CKvLayerSheet* sheet);
};
