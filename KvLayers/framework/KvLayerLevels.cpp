// Refresh levels: the changed flags of a layer's settings become one pending
// level per post and per user set (REFRESH_LEVEL under the post or user
// set), through the six layer-level lists of names (POST_REQUERY ...
// USET_MODIFY) and the qualifier fields a user set uses (USED_FIELDS).
#include "KvLayer.h"

#include "KvDbLayerData.h"
#include "KvDispLayer.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"

#include <algorithm>

using namespace kvlayers;

namespace
{

void LogDebug(const std::string& text)
{
    CKvLog::Output(text, KVLOG_DEBUG, false);
}

bool Holds(const std::vector<std::string>& list, const std::string& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

} // namespace

int CKvLayer::GetPostLevel(const std::string& post) const
{
    int level = KV_REFRESH_IGNORE;
    if (CKvSettings* settings = LevelSettings())
        settings->GetInteger(PostKey(post, "REFRESH_LEVEL"), level);
    return level;
}

bool CKvLayer::SetPostLevel(int level, const std::string& post)
{
    if (CKvSettings* settings = LevelSettings())
        settings->SetInteger(PostKey(post, "REFRESH_LEVEL"), level);
    return true;
}

int CKvLayer::GetUsetLevel(const std::string& post, const std::string& uset) const
{
    int level = KV_REFRESH_IGNORE;
    if (CKvSettings* settings = LevelSettings())
        settings->GetInteger(UsetKey(post, uset, "REFRESH_LEVEL"), level);
    return level;
}

bool CKvLayer::SetUsetLevel(int level, const std::string& post, const std::string& uset)
{
    CKvSettings* settings = LevelSettings();
    if (!settings)
        return true;
    if (uset == "ALL") {
        for (const std::string& each : UsetList(settings, post))
            settings->SetInteger(UsetKey(post, each, "REFRESH_LEVEL"), level);
    } else {
        settings->SetInteger(UsetKey(post, uset, "REFRESH_LEVEL"), level);
    }
    return true;
}

bool CKvLayer::SetTempPostLevel(int level, const std::string& post)
{
    if (m_pTempSettings)
        m_pTempSettings->SetInteger(PostKey(post, "REFRESH_LEVEL"), level);
    return true;
}

bool CKvLayer::IsListChanged(const std::string& list, const std::string& prefix) const
{
    std::vector<std::string> names;
    if (!m_pSettings || !m_pSettings->GetVecString(list, names))
        return false;
    return IsAnyKeyChanged(prefix, names);
}

bool CKvLayer::IsPostModifyChanged(std::string post)
{
    return IsListChanged("POST_MODIFY", post);
}

bool CKvLayer::IsPostRebuildChanged(std::string post)
{
    return IsListChanged("POST_REBUILD", post);
}

bool CKvLayer::IsPostRequeryChanged(std::string post)
{
    return IsListChanged("POST_REQUERY", post);
}

bool CKvLayer::IsUsetModifyChanged(std::string key)
{
    return IsListChanged("USET_MODIFY", key);
}

bool CKvLayer::IsUsetRebuildChanged(std::string key)
{
    return IsListChanged("USET_REBUILD", key);
}

bool CKvLayer::IsUsetRequeryChanged(std::string key)
{
    if (IsListChanged("USET_REQUERY", key))
        return true;
    std::vector<std::string> fields;
    if (!m_pSettings || !m_pSettings->GetVecString(key + "\\USED_FIELDS", fields))
        return false;
    for (const std::string& field : fields) {
        bool changed = false;
        m_pSettings->GetSubsetChanged(key + "\\" + field, changed);
        if (changed)
            return true;
    }
    return false;
}

void CKvLayer::EstablishPostLevel(const std::string& post)
{
    const int stored = GetPostLevel(post);
    int level = KV_REFRESH_IGNORE;
    const char* word = "Ignoring ";
    if (IsPostRequeryChanged(post) || stored == KV_REFRESH_REQUERY) {
        level = KV_REFRESH_REQUERY;
        word = "ReQuerying ";
    } else if (IsPostRebuildChanged(post) || stored == KV_REFRESH_REBUILD) {
        level = KV_REFRESH_REBUILD;
        word = "ReBuilding ";
    } else if (IsPostModifyChanged(post) || stored == KV_REFRESH_MODIFY) {
        level = KV_REFRESH_MODIFY;
        word = "Modifying ";
    }
    SetPostLevel(level, post);
    LogDebug(word + post);
}

void CKvLayer::EstablishUsetLevel(const std::string& post, const std::string& uset)
{
    const std::string key = PostKey(post, uset);
    const int stored = GetUsetLevel(post, uset);
    int level = stored;
    if (IsUsetRequeryChanged(key)) {
        level = KV_REFRESH_REQUERY;
        LogDebug("ReQuerying " + post + "\\SET#" + std::to_string(S_KeyNumber(uset)));
    } else if (IsUsetRebuildChanged(key)) {
        level = std::min(stored, int(KV_REFRESH_REBUILD));
        LogDebug("ReBuilding " + key);
    } else if (IsUsetModifyChanged(key)) {
        level = std::min(stored, int(KV_REFRESH_MODIFY));
        LogDebug("Modifying " + key);
    } else {
        LogDebug("Ignoring " + key);
    }
    SetUsetLevel(level, post, uset);
}

void CKvLayer::ApplyPostLevel(const std::string& post, int postLevel)
{
    int marker = KV_REFRESH_IGNORE;
    for (const std::string& uset : UsetList(m_pSettings, post)) {
        int level = std::min(GetUsetLevel(post, uset), postLevel);
        if (IsPrioritized()) {
            // Once one user set is requeried, every one after it is too.
            if (marker == KV_REFRESH_REQUERY)
                level = KV_REFRESH_REQUERY;
            else if (level == KV_REFRESH_REQUERY)
                marker = KV_REFRESH_REQUERY;
        }
        SetUsetLevel(level, post, uset);
    }
    SetPostLevel(KV_REFRESH_IGNORE, post);
}

void CKvLayer::EstablishRefresh()
{
    const std::vector<std::string> posts = PostList(m_pSettings);
    for (const std::string& post : posts) {
        EstablishPostLevel(post);
        for (const std::string& uset : UsetList(m_pSettings, post))
            EstablishUsetLevel(post, uset);
    }
    LogDebug("Completed Establishing Refresh levels");
    for (const std::string& post : posts)
        ApplyPostLevel(post, GetPostLevel(post));
    // A user set without data cannot be rebuilt from the store: a rebuild
    // before or at it becomes a requery of the whole post.
    for (const std::string& post : posts) {
        int lowest = KV_REFRESH_IGNORE;
        for (const std::string& uset : UsetList(m_pSettings, post)) {
            lowest = std::min(lowest, GetUsetLevel(post, uset));
            if (!m_pLayerData || !m_pLayerData->GetHasData(S_KeyNumber(post), S_KeyNumber(uset))) {
                if (lowest <= KV_REFRESH_REBUILD)
                    SetUsetLevel(KV_REFRESH_REQUERY, post, "ALL");
                break;
            }
        }
    }
}

void CKvLayer::SetRefreshLevel(KVRefresh level)
{
    CKvSettings* settings = LevelSettings();
    for (const std::string& post : PostList(settings)) {
        const std::vector<std::string> usets = UsetList(settings, post);
        int postLevel = level;
        if (postLevel == KV_REFRESH_REBUILD) {
            for (const std::string& uset : usets) {
                if (!m_pLayerData || !m_pLayerData->GetHasData(S_KeyNumber(post), S_KeyNumber(uset)))
                    postLevel = KV_REFRESH_REQUERY;
            }
        }
        for (const std::string& uset : usets)
            SetUsetLevel(postLevel, post, uset);
    }
}

void CKvLayer::ApplyTempSettings()
{
    if (!m_pTempSettings)
        return;
    CKvDispLayer* display = GetDispLayer();
    const std::vector<std::string> editedPosts = PostList(m_pTempSettings);
    for (const std::string& post : editedPosts) {
        bool changed = false;
        if (!m_pTempSettings->GetChanged(PostKey(post, "USET_LIST"), changed) || !changed)
            continue;
        if (IsPrioritized())
            SetTempPostLevel(KV_REFRESH_REQUERY, post);
        const std::vector<std::string> edited = UsetList(m_pTempSettings, post);
        for (const std::string& uset : UsetList(m_pSettings, post)) {
            if (Holds(edited, uset))
                continue;
            const int p = S_KeyNumber(post), u = S_KeyNumber(uset);
            if (m_pLayerData)
                m_pLayerData->DeleteUSet(p, u);
            if (display)
                display->Delete(p, u, C_CULT_ALL_TEXT);
        }
    }
    bool postsChanged = false;
    if (m_pTempSettings->GetChanged("POST_LIST", postsChanged) && postsChanged) {
        for (const std::string& post : PostList(m_pSettings)) {
            if (Holds(editedPosts, post))
                continue;
            const int p = S_KeyNumber(post);
            if (m_pLayerData)
                m_pLayerData->DeletePost(p);
            if (display)
                display->Delete(p, kAll, C_CULT_ALL_TEXT);
        }
    }
    if (m_pSettings)
        *m_pSettings = *m_pTempSettings;
    DropTempSettings();
    if (m_pSettings)
        m_pSettings->SetBoolean("ON_OFF", m_bOnOff);
    EstablishRefresh();
}
