// The export file names of CKvConverter: the post and user-set part of a
// name, its short form, the directional and straight-line file names of the
// well exports, and the cleaning every name passes.
#include "KvConverter.h"

#include "KvLog.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvLayerKeys_p.h"

#include <cstdlib>

using namespace kvlayers;

int kvlayers::NumberAfterHash(const std::string& key)
{
    const size_t hash = key.find('#');
    return hash == std::string::npos ? 0 : std::atoi(key.c_str() + hash + 1);
}

int CKvConverter::ValidateStringAsFileName(std::string& name)
{
    int replaced = 0;
    for (char illegal : {'/', '\\', ':', '*', '?', '"', '<', '>', '|'}) {
        for (char& c : name) {
            if (c == illegal) {
                c = '_';
                ++replaced;
            }
        }
    }
    if (replaced > 0)
        CKvLog::Output("Export - Illegal charactors found in file name and replaced with '_'.", KVLOG_SYSTEM, false);
    return replaced;
}

std::string CKvConverter::ExportPath(const std::string& name) const
{
    if (m_strExportFolder.empty())
        return name;
    const char last = m_strExportFolder.back();
    return m_strExportFolder + (last == '/' ? "" : "/") + name;
}

bool CKvConverter::UsetName(const std::string& name, std::string& value) const
{
    CKvSettings* settings = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(m_eLayer) : nullptr;
    return settings && settings->GetString(UsetKey("Post#" + std::to_string(m_nPost),
                                                   "USET#" + std::to_string(m_nUSet), name),
                                           value);
}

std::string CKvConverter::BuildExportFileMoniker()
{
    if (m_bOneFilePerLayer)
        return std::string();
    std::string moniker = m_nPostCount == 1 ? std::string() : "_Post#" + std::to_string(m_nPost);
    std::string name;
    if (UsetName(m_eLayer == L_WELLS ? "DATASET" : "QUAL_NAME", name))
        moniker += "_" + name;
    else if (m_nUSetCount > 1)
        moniker += "_Dataset#" + std::to_string(m_nUSet);
    ValidateStringAsFileName(moniker);
    return moniker;
}

std::string CKvConverter::BuildExportFileShortMoniker()
{
    std::string name;
    if (!UsetName("QUAL_NAME", name))
        return BuildExportFileMoniker();
    const size_t colour = name.find(" - Color");
    if (colour != std::string::npos)
        name.erase(colour);
    // Cleaned like every other name: a qualifier-set name comes from the
    // user or an imported post file.
    std::string moniker = "_" + name;
    ValidateStringAsFileName(moniker);
    return moniker;
}

std::string CKvConverter::DirStem(bool bare) const
{
    return bare ? std::string("wellDir") : m_strMapName + "_wellDir";
}

std::string CKvConverter::PostPart() const
{
    return m_nPostCount > 1 ? "_Post#" + std::to_string(m_nPost) : std::string();
}

bool CKvConverter::BuildExportDirectionalFileMoniker(std::string& straightLine, std::vector<std::string>& files,
                                                     std::vector<std::string>& datasets, bool bare)
{
    const std::string stem = DirStem(bare) + PostPart();
    straightLine = stem + "_StraightLine";
    ValidateStringAsFileName(straightLine);
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string post = "Post#" + std::to_string(m_nPost);
    std::vector<std::string> list;
    if (!wells || !wells->GetVecString(post + "\\MUL_WELLDIR\\USET_LIST", list))
        return false;
    for (const std::string& entry : list) {
        std::string dataset;
        const bool named = wells->GetString(post + "\\MUL_WELLDIR\\" + entry + "\\DATASET", dataset);
        std::string file = stem + (named ? "_" + dataset : std::string());
        ValidateStringAsFileName(file);
        files.push_back(file);
        datasets.push_back(dataset);
    }
    return true;
}

bool CKvConverter::BuildExportStraightlineFileMoniker(std::vector<std::string>& files,
                                                      std::vector<std::string>& datasets, std::vector<int>& usets,
                                                      bool bare)
{
    const std::string stem = DirStem(bare) + PostPart();
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string post = "Post#" + std::to_string(m_nPost);
    std::vector<std::string> list;
    if (wells)
        wells->GetVecString(post + "\\USET_LIST", list);
    for (const std::string& entry : list) {
        std::string dataset;
        const bool named = wells->GetString(UsetKey(post, entry, "DATASET"), dataset);
        std::string file = stem + (named ? "_" + dataset : std::string()) + "_StraightLine";
        ValidateStringAsFileName(file);
        files.push_back(file);
        datasets.push_back(dataset);
        usets.push_back(NumberAfterHash(entry));
    }
    return true;
}
