// Settings-key helpers of the layer library: the post and user-set lists of
// a layer's settings and the keys made from a post key, a user-set key and a
// name, joined by backslashes.
#pragma once

#include "KvSettings.h"

#include <string>
#include <vector>

namespace kvlayers
{

inline constexpr int kAll = 99; // post or user set 99: all of them

// POST_LIST (empty when missing or without settings).
inline std::vector<std::string> PostList(const CKvSettings* settings)
{
    std::vector<std::string> posts;
    if (settings)
        settings->GetVecString("POST_LIST", posts);
    return posts;
}

// post\USET_LIST.
inline std::vector<std::string> UsetList(const CKvSettings* settings, const std::string& post)
{
    std::vector<std::string> usets;
    if (settings)
        settings->GetVecString(post + "\\USET_LIST", usets);
    return usets;
}

inline std::string PostKey(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

inline std::string UsetKey(const std::string& post, const std::string& uset, const std::string& name)
{
    return post + "\\" + uset + "\\" + name;
}

// post\ON_OFF; a missing key counts as on.
inline bool IsPostOn(const CKvSettings* settings, const std::string& post)
{
    bool on = true;
    if (settings)
        settings->GetBoolean(PostKey(post, "ON_OFF"), on);
    return on;
}

// The key exists and its changed flag is set.
inline bool IsKeyChanged(const CKvSettings* settings, const std::string& key)
{
    bool changed = false;
    return settings && settings->GetChanged(key, changed) && changed;
}

// The number after the first "#" of a key (Post#12 gives 12), read as atoi.
int NumberAfterHash(const std::string& key);

// The log line of a failed or cancelled export.
inline const char* const kExportFailed = "EXPORT PROCESS FAILED/CANCELLED";

} // namespace kvlayers
