// CKvLayer: construction, on/off, reset, the data checks, the layer data
// folder, the status line and the small helpers of the layer types.  The
// refresh levels, the refresh cycle, building, export and the property
// sheet live in their own files (KvLayer.h lists them).
#include "KvLayer.h"

#include "KvDb.h"
#include "KvDbLayerData.h"
#include "KvDbProgress.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"
#include "kvmsgbox.h"

#include <cstdlib>

using namespace kvlayers;

CKvLayer::CKvLayer() = default;

CKvLayer::~CKvLayer()
{
    DropTempSettings();
}

void CKvLayer::DropTempSettings()
{
    if (!m_pTempSettings)
        return;
    m_pTempSettings->DeleteAll();
    delete m_pTempSettings;
    m_pTempSettings = nullptr;
}

void CKvLayer::AddLegendEntries(std::vector<CKvLegend*>&) {}

bool CKvLayer::SetOnOff(bool on)
{
    m_bOnOff = on;
    if (m_pSettings)
        m_pSettings->SetBoolean("ON_OFF", on);
    if (!m_bActiveMap)
        return false;
    CKvDispLayer* display = GetDispLayer();
    if (display)
        display->SetVisibility(on, kAll, kAll, C_CULT_ALL_TEXT);
    else if (on)
        SetRefreshLevel(KV_REFRESH_REQUERY);
    return false;
}

bool CKvLayer::IsSwitchedOn() const
{
    bool on = false;
    return m_pSettings && m_pSettings->GetBoolean("ON_OFF", on) && on;
}

bool CKvLayer::Modify(std::string, std::string, CKvDbProgress*, CKvMapBounds*)
{
    return false;
}

bool CKvLayer::CheckPostedIds(std::string, std::string)
{
    return true;
}

void CKvLayer::Reset(bool clearDisplay)
{
    if (m_pTempSettings) {
        if (m_pSettings)
            *m_pSettings = *m_pTempSettings;
        DropTempSettings();
    }
    if (m_pLayerData)
        m_pLayerData->DeleteAll();
    if (clearDisplay && m_pDispMap)
        m_pDispMap->Clear(m_eLayer);
    for (const std::string& post : PostList(LevelSettings())) {
        SetPostLevel(KV_REFRESH_IGNORE, post);
        for (const std::string& uset : UsetList(LevelSettings(), post))
            SetUsetLevel(KV_REFRESH_IGNORE, post, uset);
    }
    if (m_eLayer == L_TICK_MARKS && m_pSettings)
        m_pSettings->SetBoolean("Post#1\\USE_DEFAULTS", true);
}

bool CKvLayer::HasData() const
{
    CKvSettings* settings = LevelSettings();
    for (const std::string& post : PostList(settings)) {
        if (!IsPostOn(m_pSettings, post))
            continue;
        for (const std::string& uset : UsetList(settings, post)) {
            if (!m_pLayerData || !m_pLayerData->GetHasData(S_KeyNumber(post), S_KeyNumber(uset)))
                return false;
        }
    }
    return true;
}

double CKvLayer::ComputeMaxDepth() const
{
    double deepest = 0.0;
    for (const std::string& post : PostList(m_pSettings)) {
        for (const std::string& uset : UsetList(m_pSettings, post)) {
            double depth = 0.0;
            m_pSettings->GetDouble(UsetKey(post, uset, "USET_DEPTH"), depth);
            if (depth > deepest)
                deepest = depth;
        }
    }
    return deepest;
}

std::string CKvLayer::GetDataFolder(const std::string& first, const std::string& second, E_Layer layer,
                                    std::string* error) const
{
    std::string folder, why;
    if (!CKvDbLayerData::S_DataFolder(m_pProjInfo, folder, why)) {
        CKvLog::Output(why, KVLOG_SYSTEM, false);
        if (error)
            *error = why;
        return std::string();
    }
    return folder + CKvLayerInfo::GetLayerAbbr(layer) + first + second;
}

void CKvLayer::ReportUnmadeFile(const std::string& path, const std::string& cause, const std::string& what,
                                const std::string& userSet) const
{
    // A failure of the build (the map before it is kept whole), where the
    // refresh went on without the user set and the map was saved without
    // it: the user is told once a map build, the other failures are logged.
    CKvDb::S_ReportFailure(m_eLayer, userSet,
                           "Can't open the primitive file " + path + (cause.empty() ? "" : ": " + cause) + "; the " +
                               what + " of " + userSet + " are not built.");
}

int CKvLayer::S_KeyNumber(const std::string& key)
{
    return key.size() > 5 ? std::atoi(key.c_str() + 5) : 0;
}

bool CKvLayer::IsChosenItemChanged(const std::string& post, const std::vector<std::string>& names) const
{
    std::vector<std::string> items;
    if (m_pSettings)
        m_pSettings->GetVecString(PostKey(post, "CHOSEN_LIST_ITEMS"), items);
    for (const std::string& item : items) {
        if (IsAnyKeyChanged(PostKey(post, item), names))
            return true;
    }
    return false;
}

std::vector<CKvLayer::LegendUset> CKvLayer::LegendUsets() const
{
    std::vector<LegendUset> shown;
    std::vector<int> posts;
    if (CKvDispLayer* display = GetDispLayer())
        display->GetPostList(posts);
    for (int number : posts) {
        const std::string post = "Post#" + std::to_string(number);
        if (!IsPostOn(m_pSettings, post))
            continue;
        for (const std::string& uset : UsetList(m_pSettings, post))
            shown.push_back({post, uset,
                             m_pDispMap->GetCultureCount(m_eLayer, number, NumberAfterHash(uset), C_CULT_ALPHA_TEXT)});
    }
    return shown;
}

CKvDispLayer* CKvLayer::GetDispLayer() const
{
    return m_pDispMap ? m_pDispMap->GetDispLayer(m_eLayer) : nullptr;
}

bool CKvLayer::IsAnyKeyChanged(const std::string& prefix, const std::vector<std::string>& names) const
{
    for (const std::string& name : names) {
        if (IsKeyChanged(m_pSettings, prefix + "\\" + name))
            return true;
    }
    return false;
}

void CKvLayer::ShowStatus(const std::string& text, CKvDbProgress* progress, int kind) const
{
    const std::string line = CKvLayerInfo::GetLayerTitle(m_eLayer) + " - " + text;
    if (progress && !IsCancelled(progress) && progress->IsWindow())
        progress->SetStatus(line.c_str());
    CKvLog::Output(line, kind, false);
}

bool CKvLayer::IsCancelled(CKvDbProgress* progress) const
{
    return progress && progress->CheckCancelButton() != 0;
}

void CKvLayer::StepProgress(CKvDbProgress* progress) const
{
    if (progress && !IsCancelled(progress) && progress->IsWindow())
        progress->StepIt();
}

bool CKvLayer::IsPrioritized() const
{
    return CKvLayerInfo::GetPriortized(m_eLayer);
}

bool CKvLayer::IsGisProject() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

CKvSettings* CKvLayer::LevelSettings() const
{
    return m_pTempSettings ? m_pTempSettings : m_pSettings;
}
