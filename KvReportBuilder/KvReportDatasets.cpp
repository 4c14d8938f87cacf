// The datasets a user chose for a layer, per post and user set, as the
// reports name them; the sub-layers of the Leases and Wells keep theirs in
// the parent's store under a sub-key.  Priority lists of datasets.
#include "KvGenericReportBuilder.h"

#include "KvSettings.h"
#include "KvSettingsManager.h"

namespace {

CKvSettings* LayerStore(E_Layer layer)
{
    CKvSettingsManager* manager = CKvGenericReportBuilder::S_GetSettingsMgr();
    return manager ? manager->GetLayerSettings(layer) : nullptr;
}

std::string Marker(bool qualified)
{
    const std::string marker = CKvGenericReportBuilder::NO_DATASET;
    return qualified ? CKvGenericReportBuilder::S_GetOwner() + "." + marker : marker;
}

bool IsMarker(const std::string& result, bool qualified)
{
    return qualified ? result.find(CKvGenericReportBuilder::NO_DATASET) != std::string::npos
                     : result == CKvGenericReportBuilder::NO_DATASET;
}

std::string Qualify(const std::string& dataset, bool qualified)
{
    return qualified && !dataset.empty() ? CKvGenericReportBuilder::S_GetOwner() + "." + dataset : dataset;
}

std::string PostName(int post)
{
    return "Post#" + std::to_string(post);
}

// The first post of POST_LIST; false when the list is missing or empty.
bool FirstPost(const CKvSettings& store, std::string& post)
{
    std::vector<std::string> posts;
    if (!store.GetVecString("POST_LIST", posts) || posts.empty())
        return false;
    post = posts.front();
    return true;
}

// The value of a user set's DATASET into `result` when the key exists.
void ReplaceBy(const CKvSettings& store, const std::string& key, bool qualified, std::string& result)
{
    std::string value;
    if (store.GetString(key, value))
        result = Qualify(value, qualified);
}

// Every user set's dataset of the post (missing ones empty), appended.
void AppendAll(const CKvSettings& store, const std::string& prefix, const std::vector<std::string>& usets,
               bool qualified, std::string& result)
{
    for (const std::string& uset : usets) {
        std::string value;
        store.GetString(prefix + uset + "\\DATASET", value);
        value = Qualify(value, qualified);
        if (IsMarker(result, qualified))
            result = value;
        else
            result += "," + value;
    }
}

std::vector<std::string> Split(const std::string& text, const std::string& separators)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (separators.find(c) != std::string::npos)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

} // namespace

std::string CKvGenericReportBuilder::S_GetDatasetSubID(E_Layer& layer)
{
    static const struct
    {
        int layer;
        const char* subKey;
        E_Layer parent;
    } subLayers[] = {
        {50, "MUL_LESSEE\\", L_LEASES},     {51, "MUL_LEASEOPT\\", L_LEASES}, {52, "MUL_LEASEPRO\\", L_LEASES},
        {59, "MUL_WELLTEST\\", L_WELLS},    {60, "MUL_WELLDIR\\", L_WELLS},   {61, "MUL_WELLPROD\\", L_WELLS},
        {62, "MUL_WELLCOMP\\", L_WELLS},    {63, "MUL_WELLVEL\\", L_WELLS},   {64, "MUL_WELLTOP\\", L_WELLS},
        {65, "MUL_WELLLOG\\", L_WELLS},
    };
    for (const auto& s : subLayers)
        if (static_cast<int>(layer) == s.layer) {
            layer = s.parent;
            return s.subKey;
        }
    return std::string();
}

std::string CKvGenericReportBuilder::S_GetDataset(E_Layer layer, bool qualified, int post, int uset)
{
    std::string result = Marker(qualified);
    const std::string subKey = S_GetDatasetSubID(layer);
    CKvSettings* store = LayerStore(layer);
    if (!store)
        return result;
    std::vector<std::string> posts;
    if (post == 0) {
        std::string first;
        if (!FirstPost(*store, first))
            return result;
        posts.push_back(first);
    } else if (post > 0) {
        posts.push_back(PostName(post));
    } else if (post == -1) {
        store->GetVecString("POST_LIST", posts);
    }
    for (const std::string& p : posts) {
        const std::string prefix = p + "\\" + subKey;
        if (uset == -1) {
            std::vector<std::string> usets;
            store->GetVecString(prefix + "USET_LIST", usets);
            AppendAll(*store, prefix, usets, qualified, result);
        } else if (uset > 0) {
            ReplaceBy(*store, prefix + "USET#" + std::to_string(uset) + "\\DATASET", qualified, result);
        } else if (uset == 0) {
            std::vector<std::string> usets;
            if (store->GetVecString(prefix + "USET_LIST", usets) && !usets.empty())
                ReplaceBy(*store, prefix + usets.front() + "\\DATASET", qualified, result);
        }
    }
    return result;
}

void CKvGenericReportBuilder::S_SetDataset(E_Layer layer, const std::string& datasets)
{
    const bool wellSubLayer = layer >= 59 && layer <= 65;
    const std::string subKey = S_GetDatasetSubID(layer);
    CKvSettings* store = LayerStore(layer);
    if (!store)
        return;
    const std::string prefix = std::string("Post#1\\") + subKey;
    if (wellSubLayer) {
        std::vector<std::string> parts = Split(datasets, ",");
        std::vector<std::string> usets;
        for (size_t i = 0; i < parts.size(); ++i) {
            const size_t dot = parts[i].find('.');
            if (dot != std::string::npos)
                parts[i].erase(0, dot + 1);
            usets.push_back("USET#" + std::to_string(i + 1));
        }
        store->SetVecString(prefix + "USET_LIST", usets);
        for (size_t i = 0; i < parts.size(); ++i)
            store->SetString(prefix + usets[i] + "\\DATASET", parts[i]);
        return;
    }
    std::vector<std::string> usets;
    if (!store->GetVecString(prefix + "USET_LIST", usets) || usets.empty()) {
        usets.assign(1, "USET#1");
        store->SetVecString(prefix + "USET_LIST", usets);
    }
    store->SetString("Post#1\\DATASET", datasets);
    store->SetString(prefix + usets.front() + "\\DATASET", datasets);
}

int CKvGenericReportBuilder::S_GetDatasetNumber(E_Layer layer, int post)
{
    const std::string subKey = S_GetDatasetSubID(layer);
    CKvSettings* store = LayerStore(layer);
    if (!store)
        return -1;
    std::string name = PostName(post);
    if (post == 0 && !FirstPost(*store, name))
        return -1;
    std::vector<std::string> usets;
    if (!store->GetVecString(name + "\\" + subKey + "USET_LIST", usets))
        return -1;
    return static_cast<int>(usets.size());
}

std::string CKvGenericReportBuilder::S_GetDatasetByIndex(E_Layer layer, bool qualified, int post, int index)
{
    std::string result = Marker(qualified);
    const std::string subKey = S_GetDatasetSubID(layer);
    CKvSettings* store = LayerStore(layer);
    if (!store)
        return result;
    std::string name = PostName(post);
    if (post == 0 && !FirstPost(*store, name))
        return result;
    const std::string prefix = name + "\\" + subKey;
    std::vector<std::string> usets;
    store->GetVecString(prefix + "USET_LIST", usets);
    if (index == -1) {
        for (size_t i = 0; i < usets.size(); ++i) {
            std::string value;
            store->GetString(prefix + usets[i] + "\\DATASET", value);
            value = Qualify(value, qualified);
            result = i == 0 ? value : result + "," + value;
        }
    } else if (index >= 0 && static_cast<size_t>(index) < usets.size()) {
        ReplaceBy(*store, prefix + usets[static_cast<size_t>(index)] + "\\DATASET", qualified, result);
    }
    return result;
}

std::map<std::string, std::string> CKvGenericReportBuilder::S_GetMultiPrioDataset(const std::string& list,
                                                                                 const std::string& separators)
{
    std::map<std::string, std::string> before;
    const std::vector<std::string> parts = Split(list, separators);
    std::string above;
    for (size_t i = 0; i < parts.size(); ++i) {
        before[parts[i]] = above;
        above += (i == 0 ? "" : separators) + parts[i];
    }
    return before;
}

std::string CKvGenericReportBuilder::S_GetHigherPrioDataset(const std::string& chain, bool last,
                                                            const std::string& separators)
{
    const bool chained = !separators.empty() && chain.find(separators) != std::string::npos;
    if (!chained)
        return last ? chain : std::string();
    const size_t at = chain.find_last_of(separators);
    return last ? chain.substr(at + 1) : chain.substr(0, at);
}
