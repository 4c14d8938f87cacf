// CKvLayerMgr: refresh, query, reset and the rebuild question of
// CheckLayerData.  Refresh and ExecuteQuery answer kRefreshFailed (true)
// when a layer refresh failed or was cancelled.
#include "KvLayerMgr.h"

#include "KvDb.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbConnectionScope.h"
#include "KvDbDatasetSet.h"
#include "KvDbLayerData.h"
#include "KvDbLeaseItem.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvLayerInfo.h"
#include "KvManagerProgress_p.h"
#include "KvUvException.h"
#include "kvmessagebox.h"

#include <chrono>
#include <memory>
#include <optional>

using kvlayers::ManagerProgress;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kViewUpdateInterval{1000};

// A refresh's keep of the map it replaces, ended with the refresh's result
// (an exception out of it ends it as failed).
struct Keep
{
    explicit Keep(CKvLayerMgr& manager) : manager(manager) { manager.BeginKeep(); }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;
    ~Keep() { manager.EndKeep(!failed); }

    CKvLayerMgr& manager;
    bool failed = true;
};

} // namespace

void CKvLayerMgr::BeginKeep()
{
    if (m_nKeepDepth++ > 0)
        return;
    m_bKeepFailed = false;
    m_setIncompleteKept = m_setIncomplete;
    if (m_pDispMap)
        m_pDispMap->BeginKeep();
    for (auto& [layer, data] : m_mapLayerData)
        if (data)
            data->BeginKeep();
}

void CKvLayerMgr::EndKeep(bool keepNew)
{
    if (m_nKeepDepth == 0)
        return;
    m_bKeepFailed = m_bKeepFailed || !keepNew;
    if (--m_nKeepDepth > 0)
        return;
    for (auto& [layer, data] : m_mapLayerData)
        if (data)
            data->EndKeep(!m_bKeepFailed);
    if (m_pDispMap)
        m_pDispMap->EndKeep(!m_bKeepFailed);
    if (!m_bKeepFailed)
        return;
    m_setIncomplete = m_setIncompleteKept;
    UpdateViews();
}

bool CKvLayerMgr::Refresh(E_Layer layer, bool, bool acceptEmpty)
{
    CKvDbConnectionScope connections; // the layers' data sets and look-ups share a few logons
    std::optional<ManagerProgress> own;
    ManagerProgress& progress = m_pQueryProgress ? *m_pQueryProgress : own.emplace();
    UpdateViews();
    if (!m_bActiveMap)
        return kRefreshDone;
    // A new build: the data sets show their next failure to the user again.
    CKvDb::S_BeginBuild();
    m_strBuildFailure.clear();
    // what the log says of a build that fails: the first failure it met
    struct Failure
    {
        std::string& text;
        ~Failure()
        {
            if (text.empty() && !CKvDb::S_GetBuildFailures().empty())
                text = CKvDb::S_GetBuildFailures().front();
        }
    } failure{m_strBuildFailure};
    const auto prepare = [this](CKvLayer* object) {
        object->SetGlobalSettings(m_pGlobalSettings);
        object->SetProjInfo(m_pProjInfo);
        object->ApplyTempSettings();
        return object->GetRefreshCount();
    };
    // a look-up the layer needed that the database refused (said by the
    // look-up) fails it as a failed query does; one the user cancelled in
    // its wait cancels the refresh
    const auto run = [this, &progress](CKvLayer* object) {
        object->SetExportFlag(m_bExportFlag);
        object->SetQueryFlag(m_bNewQueryFlag);
        object->SetDrawMapFlag(m_bDrawMapFlag);
        const CKvDbAbsDataMgr::LookupWatch lookups;
        const bool failed = object->RunRefresh(m_pMapBounds, progress.Get());
        if (!failed && lookups.Refused() && !lookups.Cancelled() && m_strBuildFailure.empty())
            m_strBuildFailure = "a look-up of the layer " + CKvLayerInfo::GetLayerTitle(object->GetLayerID()) +
                                " was refused by the database";
        return failed || lookups.Refused() || lookups.Cancelled();
    };

    if (layer == L_ALL_LAYERS) {
        int total = 0;
        for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
            if (object->GetOnOff())
                total += prepare(object);
        }
        if (total <= 0)
            return kRefreshDone;
        progress.Create(total);
        // What the layers replace waits until they all completed.
        Keep keep(*this);
        // Each view update repaints the whole map built so far: between the
        // layers the views show the build at most once per interval.
        Clock::time_point shown = Clock::now();
        for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
            if (!object->GetOnOff())
                continue;
            if (run(object)) {
                // this layer and those the refresh does not come to
                m_setIncomplete.insert(object->GetLayerID());
                for (CKvLayer* rest = GetNextLayer(); rest; rest = GetNextLayer())
                    if (rest->GetOnOff())
                        m_setIncomplete.insert(rest->GetLayerID());
                return kRefreshFailed;
            }
            m_setIncomplete.erase(object->GetLayerID());
            if (Clock::now() - shown >= kViewUpdateInterval) {
                UpdateViews();
                shown = Clock::now();
            }
        }
        keep.failed = false;
        UpdateViews();
        return kRefreshDone;
    }

    CKvLayer* object = GetLayer(layer);
    if (!object || !object->GetOnOff())
        return kRefreshDone;
    const int count = prepare(object);
    progress.Create(count);
    Keep keep(*this);
    const bool failed = keep.failed = run(object);
    if (failed)
        m_setIncomplete.insert(layer);
    else
        m_setIncomplete.erase(layer);
    if (!m_bSilenceMode) {
        // A single layer with nothing to refresh counts as not refreshed.
        if (count == 0 || failed)
            return kRefreshFailed;
        UpdateViews();
        return kRefreshDone;
    }
    if (count == 0 && !acceptEmpty)
        return kRefreshFailed;
    return failed;
}

bool CKvLayerMgr::ExecuteQuery(E_Layer layer, bool newMap, bool unused, bool acceptEmpty)
{
    SetActiveMap(true);
    const auto each = [this, layer](auto&& action) {
        if (layer == L_ALL_LAYERS) {
            for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer())
                action(object);
        } else if (CKvLayer* object = GetLayer(layer)) {
            action(object);
        }
    };
    CKvDbConnectionScope connections;
    // Shown before the first query rather than after the angles, so that a
    // query waiting on the server can be cancelled; Refresh goes on in it.
    ManagerProgress progress;
    progress.Create(0);
    struct Use
    {
        kvlayers::ManagerProgress*& current;
        kvlayers::ManagerProgress* before;
        ~Use() { current = before; }
    } use{m_pQueryProgress, m_pQueryProgress};
    m_pQueryProgress = &progress;
    m_strBuildFailure.clear();
    try {
        // the map's angle from a look-up the database refused would turn
        // every layer: the build fails, as the look-up said; cancelled in
        // its wait, the build is
        const CKvDbAbsDataMgr::LookupWatch lookups;
        CKvDbUtil::S_CalculateAngle(m_pMapBounds, CKvDbDatasetSet::S_GetGlobalDataset());
        if (lookups.Cancelled())
            return kRefreshFailed;
        if (lookups.Refused()) {
            m_strBuildFailure = "the map's angle could not be read from the database";
            return kRefreshFailed;
        }
        each([this, newMap](CKvLayer* object) {
            object->SetGlobalSettings(m_pGlobalSettings);
            object->SetRefreshLevel(KV_REFRESH_REQUERY);
            object->SetNewMap(newMap);
        });
        const bool result = Refresh(layer, unused, acceptEmpty);
        if (newMap)
            each([](CKvLayer* object) { object->SetNewMap(false); });
        return result;
    } catch (const CKvUvException& e) {
        m_strBuildFailure = e.GetErrorMessage(false, false);
        kvui::ShowMessage(m_strBuildFailure, "", KV_MB_OK);
        SetActiveMap(false);
        each([this](CKvLayer* object) {
            if (object->GetOnOff())
                m_setIncomplete.insert(object->GetLayerID());
        });
        return kRefreshFailed;
    }
}

std::string CKvLayerMgr::GetBuildEndText() const
{
    return m_strBuildFailure.empty() ? std::string(kCancelledBuild) : "Map Build failed: " + m_strBuildFailure;
}

void CKvLayerMgr::Reset(E_Layer layer, E_LMRESET mode)
{
    const bool clearDisplay = mode != LM_RESET_KEEP;
    SetActiveMap(false);
    if (layer == L_ALL_LAYERS)
        m_setIncomplete.clear();
    else
        m_setIncomplete.erase(layer);
    if (layer == L_ALL_LAYERS || layer == L_LEASES)
        CKvDbLeaseItem::S_ClearOCSOperMap();
    if (layer == L_ALL_LAYERS) {
        for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer())
            object->Reset(clearDisplay);
    } else if (CKvLayer* object = GetLayer(layer)) {
        object->Reset(clearDisplay);
    }
}

std::vector<std::string> CKvLayerMgr::GetIncompleteLayers()
{
    std::vector<std::string> titles;
    for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer())
        if (object->GetOnOff() && m_setIncomplete.count(object->GetLayerID()))
            titles.push_back(CKvLayerInfo::GetLayerTitle(object->GetLayerID()));
    return titles;
}

bool CKvLayerMgr::CheckLayerData(E_Layer layer, bool ask)
{
    if (layer == L_ALL_LAYERS)
        return true;
    CKvLayer* object = GetLayer(layer);
    if (!object || !object->GetOnOff() || object->HasData())
        return true;
    object->SetRefreshLevel(KV_REFRESH_REQUERY);
    if (ask) {
        const std::string text = object->GetTextID() + " - " +
                                 " layer needs to be rebuilt for reporting or editing. \n Do you want to continue?";
        if (kvui::ShowMessage(text, "", KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
            return false;
    }
    ExecuteQuery(layer, false, true, false);
    return true;
}
