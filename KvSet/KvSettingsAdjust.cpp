// Settings adjustment: completing a store from a reference settings file
// (the items it lacks are added with the file's values and logged as
// "Missing moniker => " and the key), the manager's per-layer form of it, and
// the user sets of a post made to follow a list of datasets, and the file of a
// post of an outside-file layer.
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvSettingsManager_p.h"
#include "KvSettingsReader_p.h"

#include "KvSettingKeys.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstring>
#include <sstream>
#include <fstream>

namespace {

// Adds the items the store lacks, logs them, and clears the changed flag of
// every item the file names.
class CAdjustSink : public CKvSettingsSink
{
public:
    explicit CAdjustSink(CKvSettings& settings) : m_settings(settings) {}

    void OnVersion(double version) override { m_settings.SetVersion(version); }

    void OnItem(const std::string& key, const CKvSetItem& item) override
    {
        bool changed = false;
        if (!m_settings.GetChanged(key, changed)) {
            CKvSettingsStoreSink(m_settings).OnItem(key, item);
            m_settings.WriteLogMsg("Missing moniker => " + key, 0);
        }
        m_settings.SetChanged(key, false);
    }

    // Never added; one the store holds has its flag cleared like any other.
    void OnRunTimeKey(const std::string& key) override { m_settings.SetChanged(key, false); }

private:
    CKvSettings& m_settings;
};

} // namespace

bool CKvSettings::AdjustSettings(std::string folder)
{
    WriteLogMsg("CKvSettings::AdjustSettings - " + GetLayerString(), 1);
    const size_t slash = m_strFilename.find_last_of("\\/");
    const std::string path = folder + (slash == std::string::npos ? m_strFilename : m_strFilename.substr(slash + 1));
    if (path.empty())
        return false;
    std::string bytes;
    int error = 0;
    if (!kvfs::ReadFile(kvfs::NativePath(path), bytes, &error)) {
        const std::string text = KvSetOpenErrorText(path, error == ENOENT ? std::string() : std::strerror(error));
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
        return false;
    }
    std::istringstream in(bytes);
    CKvSettingsText text(in, kvfs::NativePath(path));
    CKvSettingsReader reader(text, std::string(), 0.0);
    CAdjustSink sink(*this);
    const bool read = reader.Read(sink);
    text.Say(CKvSettingsReader::HEADING);
    return read;
}

bool CKvSettingsManager::AdjustLayerSetting(std::string folder, E_Layer layer)
{
    auto it = m_mapLayers.find(static_cast<int>(layer));
    if (it == m_mapLayers.end() || !it->second)
        return false;
    return it->second->AdjustSettings(folder);
}

void CKvSettingsManager::PopulateLayerSettingsByNewDataset(std::string prefix, std::vector<std::string> datasets,
                                                           CKvSettings* settings)
{
    if (!settings)
        return;
    const std::string listKey = prefix + KVS_USET_LIST;
    std::vector<std::string> names;
    settings->GetVecString(listKey, names);
    if (names.size() == datasets.size()) {
        bool same = true;
        for (size_t i = 0; i < names.size() && same; ++i) {
            std::string dataset;
            settings->GetString(prefix + names[i] + "\\" + KVS_DATASET, dataset);
            same = dataset == datasets[i];
        }
        if (same)
            return;
    }
    static const int colors[] = {6, 5, 1, 2, 3};
    names.clear();
    for (size_t n = 1; n <= datasets.size(); ++n) {
        const std::string name = KVS_USET + std::to_string(n);
        const std::string set = prefix + name + "\\";
        settings->SetString(set + KVS_DATASET, datasets[n - 1]);
        settings->SetInteger(set + KVS_REFRESH_LEVEL, 0);
        names.push_back(name);
        settings->SetInteger(set + KVS_COLOR, colors[(n - 1) % 5]);
        settings->SetInteger(set + KVS_LINE_WIDTH, 0);
    }
    settings->SetVecString(listKey, names);
}

void CKvSettingsManager::SetImportedFile(CKvSettings* settings, const std::string& post, const std::string& path,
                                         const std::string& extension)
{
    if (!settings)
        return;
    const std::string set = post + "\\" + KVS_USET_0 + "\\";
    settings->SetVecString(post + "\\" + KVS_USET_LIST, {KVS_USET_0});
    settings->SetString(set + KVS_IMPORTED_FILES, path);
    settings->SetString(set + KVS_IMPORTED_EXT, extension);
    settings->SetInteger(set + KVS_REFRESH_LEVEL, 0);
}
