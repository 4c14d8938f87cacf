// The refresh cycle: each user set of each post that is on is brought up to
// date by its level (requery through a data set, rebuild from the store,
// restyle, or nothing), one progress step at a time, with Cancel polled
// between steps.  Levels are consumed only on success.
#include "KvLayer.h"

#include "KvDb.h"
#include "KvDbLayerData.h"
#include "KvDbProgress.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvException.h"
#include "KvLayerInfo.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"

#include <memory>

using namespace kvlayers;

namespace
{

// Progress steps per user set by level: requery, rebuild, modify, ignore.
constexpr int kSteps[] = {14, 4, 2, 0};

std::string SetName(const std::string& post, const std::string& uset)
{
    return post + "\\SET#" + std::to_string(CKvLayer::S_KeyNumber(uset));
}

} // namespace

int CKvLayer::GetRefreshCount() const
{
    int count = 0;
    for (const std::string& post : PostList(m_pSettings)) {
        for (const std::string& uset : UsetList(m_pSettings, post)) {
            const int level = GetUsetLevel(post, uset);
            if (level >= KV_REFRESH_REQUERY && level <= KV_REFRESH_IGNORE)
                count += kSteps[level];
        }
    }
    return count;
}

bool CKvLayer::RunRefresh(CKvMapBounds* bounds, CKvDbProgress* progress)
{
    for (const std::string& post : PostList(m_pSettings)) {
        m_strPostKey = post;
        const bool on = IsPostOn(m_pSettings, post);
        if (CKvDispLayer* display = GetDispLayer())
            display->SetVisibility(on, S_KeyNumber(post), kAll, C_CULT_ALL_TEXT);
        if (!on)
            continue;
        for (const std::string& uset : UsetList(m_pSettings, post)) {
            m_strUsetKey = uset;
            if (!RefreshUset(post, uset, progress, bounds)) {
                // the cause the build met, where it met one; the user's
                // Cancel is no failure, and its end is said by the caller
                const std::vector<std::string>& failures = CKvDb::S_GetBuildFailures();
                if (!failures.empty() || !IsCancelled(progress))
                    CKvLog::Output(failures.empty() ? std::string("REFRESH PROCESS FAILED/CANCELLED")
                                                    : "REFRESH PROCESS FAILED: " + failures.back(),
                                   KVLOG_SYSTEM, true);
                return true;
            }
            CKvLog::Output("Finished Refreshing " + SetName(post, uset), KVLOG_DEBUG, true);
            SetUsetLevel(KV_REFRESH_IGNORE, post, uset);
        }
    }
    DropTempSettings();
    return false;
}

bool CKvLayer::RefreshUset(const std::string& post, const std::string& uset, CKvDbProgress* progress,
                           CKvMapBounds* bounds)
{
    const std::string name = SetName(post, uset);
    switch (GetUsetLevel(post, uset)) {
    case KV_REFRESH_REQUERY: {
        CKvLog::Output("ReQuerying " + name, KVLOG_DEBUG, true);
        const bool done = RequeryUsets(post, uset, progress, bounds);
        if (done && m_pLayerData)
            m_pLayerData->SetHasData(S_KeyNumber(post), S_KeyNumber(uset), true);
        return done;
    }
    case KV_REFRESH_REBUILD:
        CKvLog::Output("ReBuilding " + name, KVLOG_SYSTEM, true);
        return RebuildPosts(post, uset, progress, bounds);
    case KV_REFRESH_MODIFY:
        CKvLog::Output("Modifying " + name, KVLOG_SYSTEM, true);
        return ModifyUset(post, uset, progress, bounds);
    default:
        CKvLog::Output("Ignoring " + name, KVLOG_SYSTEM, false);
        return true;
    }
}

CKvLayer::QueryEnd CKvLayer::QueryUset(int post, int uset, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    std::unique_ptr<CKvDb> dataSet;
    try {
        dataSet.reset(CreateDataSet(progress, bounds));
    } catch (const CKvException& e) {
        const std::string key = "Post#" + std::to_string(post) + "\\USET#" + std::to_string(uset);
        // Cancel during the connect's wait for a locked database cancels
        // the build, as it does in a query
        if (IsCancelled(progress)) {
            CKvDb::S_LogStoppedByCancel(m_eLayer, key, e.GetErrorMessage(true, true));
            return QueryEnd::Cancelled;
        }
        // A data set that cannot reach the database (its server gone) ends
        // this user set's refresh, and is said once per build as the data
        // sets say their failures.
        CKvDb::S_ReportFailure(m_eLayer, key, e.GetErrorMessage(true, true));
        return QueryEnd::Failed;
    }
    if (!dataSet)
        return QueryEnd::Failed;
    if (m_pLayerData) {
        m_pLayerData->SetNewQueryFlag(m_bNewQuery);
        m_pLayerData->SetProjInfo(m_pProjInfo);
    }
    dataSet->SetProjInfo(m_pProjInfo);
    dataSet->SetNewMap(m_bNewMap);
    dataSet->SetGlobalSettings(m_pGlobalSettings);
    if (dataSet->DoQueryUSet(post, uset))
        return QueryEnd::Done;
    for (int step = 0; step < 3; ++step)
        StepProgress(progress);
    return dataSet->GetQueryFailed() ? QueryEnd::Failed : QueryEnd::Cancelled;
}

bool CKvLayer::RequeryUsets(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    const int p = S_KeyNumber(post), u = S_KeyNumber(uset);
    // The old items wait aside, and the old drawing stays, until the new
    // items are in.  A cancelled query leaves the user set as it was (the
    // user chose to stop); a failed one leaves it empty, as the refresh
    // cycle has it, so that the map no longer shows as current what it
    // could not read again.  The refresh keeps the map it replaces
    // (CKvLayerMgr::BeginKeep) and puts it back whole when it fails: the
    // old items go to that keep, not away.
    std::unique_ptr<CKvDbUSetData> old;
    if (m_pLayerData) {
        old = m_pLayerData->TakeUSet(p, u);
        if (!old)
            m_pLayerData->DeleteUSet(p, u);
    }
    const QueryEnd end = QueryUset(p, u, progress, bounds);
    if (end != QueryEnd::Done) {
        if (m_pLayerData) {
            if (old && end == QueryEnd::Cancelled) {
                m_pLayerData->PutBackUSet(p, u, std::move(old));
            } else {
                m_pLayerData->DeleteUSet(p, u);
                m_pLayerData->Release(p, u, std::move(old));
            }
        }
        CKvDispLayer* display = GetDispLayer();
        if (end == QueryEnd::Failed && display)
            display->Delete(p, u, C_CULT_ALL_TEXT);
        return false;
    }
    if (m_pLayerData)
        m_pLayerData->Release(p, u, std::move(old));
    if (CKvDispLayer* display = GetDispLayer())
        display->Delete(p, u, C_CULT_ALL_TEXT);

    if (!m_bExport) {
        if (!BuildStep(bounds, p, u, progress))
            return false;
        if (m_bDrawMap && !DrawStep(p, u, progress))
            return false;
    }
    if (!SaveStep(p, u, progress))
        return false;
    SetUsetLevel(KV_REFRESH_IGNORE, post, uset);
    CheckPostedIds(post, uset);
    return true;
}

bool CKvLayer::RebuildPosts(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    const int p = S_KeyNumber(post), u = S_KeyNumber(uset);
    ShowStatus("Loading Data...", progress, KVLOG_DEBUG);
    if (m_pLayerData)
        m_pLayerData->Wake(m_pSettings, p, u);
    if (!StepDone(progress))
        return false;
    if (m_pDispMap)
        m_pDispMap->Clear(m_eLayer, p, u);
    // A rebuild draws whatever the draw-map flag says.
    if (!BuildStep(bounds, p, u, progress) || !DrawStep(p, u, progress) || !SaveStep(p, u, progress))
        return false;
    SetUsetLevel(KV_REFRESH_IGNORE, post, uset);
    return true;
}

bool CKvLayer::StepDone(CKvDbProgress* progress)
{
    StepProgress(progress);
    return !IsCancelled(progress);
}

bool CKvLayer::BuildStep(CKvMapBounds* bounds, int post, int uset, CKvDbProgress* progress)
{
    ShowStatus("Building Primitives...", progress, KVLOG_DEBUG);
    // A user set that could not be built (said) fails the build, where the
    // framework went on without it.
    if (!Build(bounds, post, uset))
        return false;
    // Items the spill files lost on the way (a write refused when they
    // were flushed, a record that does not read back) leave the user set
    // short: the build fails, and says so, rather than draw it without them.
    if (m_pLayerData && m_pLayerData->GetUSetFailed(post, uset)) {
        CKvDb::S_ReportFailure(m_eLayer, "Post#" + std::to_string(post) + "\\USET#" + std::to_string(uset),
                               m_pLayerData->GetUSetFailure(post, uset));
        return false;
    }
    return StepDone(progress);
}

bool CKvLayer::DrawStep(int post, int uset, CKvDbProgress* progress)
{
    ShowStatus("Drawing Map...", progress, KVLOG_DEBUG);
    DrawUset(post, uset);
    return StepDone(progress);
}

bool CKvLayer::SaveStep(int post, int uset, CKvDbProgress* progress)
{
    ShowStatus("Saving Data...", progress, KVLOG_DEBUG);
    if (m_pLayerData)
        m_pLayerData->Hibernate(m_pSettings, post, uset);
    return StepDone(progress);
}

bool CKvLayer::ModifyUset(const std::string& post, const std::string& uset, CKvDbProgress* progress,
                          CKvMapBounds* bounds)
{
    if (!Modify(post, uset, progress, bounds))
        return true;
    if (IsCancelled(progress))
        return false;
    StepProgress(progress);
    ShowStatus("Drawing Map...", progress, KVLOG_DEBUG);
    DrawUset(S_KeyNumber(post), S_KeyNumber(uset));
    StepProgress(progress);
    return true;
}

void CKvLayer::DrawUset(int post, int uset)
{
    if (m_pDispMap && !IsGisProject())
        m_pDispMap->Draw(m_eLayer, post, uset, C_CULT_ALL_TEXT, false);
}
