// Building a user set: every stored item adds its display items to the
// display map, and each posted item writes its id into the posted-items
// file (<stem>.ptm: records of a 4-byte little-endian length and the text).
// The check of chosen ids then tells which of a qualifier's chosen ids did
// not reach the map, and whether the layer's table holds them at all.
#include "KvLayer.h"

#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbLayerData.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvSettings.h"
#include "KvIdFile_p.h"
#include "KvLayerKeys_p.h"
#include "kvfs.h"
#include "ora_ident.h"

#include <algorithm>

using namespace kvlayers;

namespace
{

void LogSystem(const std::string& text)
{
    CKvLog::Output(text, KVLOG_SYSTEM, false);
}

// Letters, digits and underscores only: the dataset name becomes part of a
// table name.
bool IsPlainDataset(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

bool CKvLayer::Build(CKvMapBounds* bounds, int post, int uset)
{
    CKvDataPara para;
    const std::string postKey = "Post#" + std::to_string(post);
    const std::string usetKey = "USET#" + std::to_string(uset);
    para.SetStrPost(postKey);
    para.SetStrUSet(usetKey);
    para.SetPost(post);
    para.SetUSet(uset);
    para.SetSettings(m_pSettings);
    para.SetMapBounds(bounds);
    para.SetDispMap(m_pDispMap);
    const int count = m_pLayerData ? m_pLayerData->GetUSetSize(post, uset) : 0;

    std::string error;
    const std::string stem = GetDataFolder(postKey, usetKey, m_eLayer, &error);
    if (stem.empty()) {
        ReportUnmadeFile(CKvLayerInfo::GetLayerAbbr(m_eLayer) + postKey + usetKey + ".ptm", error,
                         CKvLayerInfo::GetLayerTitle(m_eLayer), postKey + usetKey);
        return false;
    }
    // Written through a temporary renamed into place: the file always holds
    // the ids of the last whole build.  Every build writes it anew: the
    // build does not wait for the disk.
    kvfs::AtomicFile posted(stem + ".ptm");
    if (!posted.IsOpen()) {
        ReportUnmadeFile(stem + ".ptm", posted.Error(), CKvLayerInfo::GetLayerTitle(m_eLayer), postKey + usetKey);
        return false;
    }
    para.SetFilePostedItems(posted.Handle());
    CKvLog::Output("Begin Building (realizing) process", KVLOG_HELP, true);
    CKvDbUtil::S_CalculateAngle(para.GetMapBounds(), CKvDbDatasetSet::S_GetGlobalDataset());
    for (int i = 0; i < count; ++i) {
        if (CKvDataItem* item = m_pLayerData->GetNextItem(post, uset)) {
            item->BuildItem(&para);
            delete item;
        }
    }
    para.SetFilePostedItems(nullptr);
    if (!posted.Commit(kvfs::Keeping::Transient))
        LogSystem("Can't write the posted-items file " + stem + ".ptm: " + posted.Error());
    if (m_pDispMap)
        m_pDispMap->CloseFiles(m_eLayer, post, uset);
    CKvLog::Output("Finish Building (realizing) process", KVLOG_HELP, true);
    return true;
}

bool CKvLayer::ReportUnpostedIds(const std::string& post, const std::string& uset, const std::string& field,
                                 const std::string& column, const std::string& suffix)
{
    if (!m_pSettings)
        return false;
    const std::string key = PostKey(post, uset);
    bool all = true;
    m_pSettings->GetBoolean(key + "\\SELECT_ALL", all);
    if (all)
        return false;
    std::vector<std::string> used;
    if (!m_pSettings->GetVecString(key + "\\USED_FIELDS", used) ||
        std::find(used.begin(), used.end(), field) == used.end())
        return false;
    const std::string fieldKey = key + "\\" + field;
    bool select = true;
    m_pSettings->GetBoolean(fieldKey + "\\SELECT", select);
    if (!select)
        return false;

    std::vector<std::string> posted;
    const std::string stem = GetDataFolder(post, uset, m_eLayer);
    if (stem.empty() || !ReadIdFile(stem + ".ptm", posted, false))
        return false;
    std::vector<std::string> chosen, missing;
    m_pSettings->GetVecString(fieldKey, chosen);
    for (const std::string& id : chosen) {
        if (std::find(posted.begin(), posted.end(), id) != posted.end())
            continue;
        if (missing.empty())
            LogSystem("For " + post + uset + ", the following chosen IDs are not posted on the map:  \n");
        LogSystem(id);
        missing.push_back(id);
    }
    if (missing.empty())
        return false;

    std::string dataset;
    m_pSettings->GetString(key + "\\DATASET", dataset);
    std::vector<std::string> found;
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        const std::string owner = CKvDbDatasetSet::GetDSOwner(CKvLayerInfo::GetDatasetIND(m_eLayer), dataset);
        if (!IsPlainDataset(dataset) || !kvora::IsPlainIdentifier(owner))
            return false;
        std::string sql = "select " + column + " from " + owner + "." + dataset + suffix + " where " + column + " in (";
        for (size_t i = 0; i < missing.size(); ++i)
            sql += (i ? ", " : "") + kvora::QuoteLiteral(missing[i]);
        sql += ")";
        db.Connect();
        db.Select(sql);
        for (int row = 0; row < db.NumberOfRows(); ++row) {
            if (found.empty())
                LogSystem("The following chosen IDs are not posted on the map, but they are in the table:  \n");
            found.emplace_back(db.GetItem(row, 0));
            LogSystem(found.back());
        }
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException&) {
        return false;
    }
    bool first = true;
    for (const std::string& id : missing) {
        if (std::find(found.begin(), found.end(), id) != found.end())
            continue;
        if (first)
            LogSystem("The following chosen IDs are not posted on the map, and they are not in the table either:  \n");
        first = false;
        LogSystem(id);
    }
    return true;
}

int CKvLayer::LayOutShownPosts(int layer, CKvMapBounds* bounds, CKvDispMap& target,
                               const std::function<void(CKvDataPara&)>& lay) const
{
    if (!m_pDispMap || !m_pSettings)
        return 0;
    std::vector<int> posts;
    m_pDispMap->GetPostList(static_cast<E_Layer>(layer), posts);
    target.SetMapBoundPtr(bounds);
    int laidOut = 0;
    for (int post : posts) {
        const std::string postKey = "Post#" + std::to_string(post);
        if (!IsPostOn(m_pSettings, postKey))
            continue;
        CKvDataPara para;
        para.SetStrPost(postKey);
        para.SetStrUSet("USET#0");
        para.SetPost(post);
        para.SetUSet(0);
        para.SetSettings(m_pSettings);
        para.SetMapBounds(bounds);
        para.SetDispMap(&target);
        lay(para);
        ++laidOut;
    }
    return laidOut;
}
