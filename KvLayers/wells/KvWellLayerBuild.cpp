// CKvWellLayer: building a user set of wells with its primitive files (ids
// of the wells posted and clipped, API numbers of the directional surveys
// posted: records of a 4-byte little-endian length and the text), the
// record counts of the log, the directional datasets they name, the check
// of chosen well ids and the legend of distinct well symbols.
#include "KvWellLayer.h"

#include "KvDataPara.h"
#include "KvDb.h"
#include "KvDbLayerData.h"
#include "KvDbWellItem.h"
#include "KvDbWellSubItem.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispSymbols.h"
#include "KvLayerKeys_p.h"
#include "KvLegend.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <memory>

using namespace kvlayers;

namespace
{

void LogSystem(const std::string& text)
{
    CKvLog::Output(text, KVLOG_SYSTEM, false);
}

// The record markers the well items add per drawn record.
constexpr int kDirectionalMarker = -60;
constexpr int kVelocityMarker = -63;
constexpr int kTopsMarker = -64;
constexpr int kLogMarker = -65;
constexpr int kFirstDatasetMarker = -1000; // the n-th directional user set: -1000 - n

} // namespace

bool CKvWellLayer::Build(CKvMapBounds* bounds, int post, int uset)
{
    CKvDbWellItem::S_ClearVecSurface();
    const std::string postKey = KVS_POST + std::to_string(post);
    const std::string usetKey = KVS_USET + std::to_string(uset);
    CKvDataPara para;
    para.SetStrPost(postKey);
    para.SetStrUSet(usetKey);
    para.SetPost(post);
    para.SetUSet(uset);
    para.SetSettings(m_pSettings);
    para.SetMapBounds(bounds);
    para.SetDispMap(m_pDispMap);

    // Clipped ids, posted ids, posted directional surveys: each written
    // through a temporary renamed into place once the build is done, not
    // waited for on the disk (every build writes them anew).
    const std::pair<E_Layer, const char*> names[] = {
        {L_WELLS, ".ctm"}, {L_WELLS, ".ptm"}, {L_WELL_DIRECTIONALS, ".ptm"}};
    std::unique_ptr<kvfs::AtomicFile> files[3];
    std::string paths[3];
    for (int i = 0; i < 3; ++i) {
        std::string error;
        const std::string stem = GetDataFolder(postKey, usetKey, names[i].first, &error);
        paths[i] = stem.empty() ? CKvLayerInfo::GetLayerAbbr(names[i].first) + postKey + usetKey + names[i].second
                                : stem + names[i].second;
        if (!stem.empty())
            files[i] = std::make_unique<kvfs::AtomicFile>(paths[i]);
        if (stem.empty() || !files[i]->IsOpen()) {
            ReportUnmadeFile(paths[i], files[i] ? files[i]->Error() : error, "wells", postKey + usetKey);
            return false;
        }
    }
    para.SetFileClippedItems(files[0]->Handle());
    para.SetFilePostedItems(files[1]->Handle());
    para.SetFilePostedDirItems(files[2]->Handle());

    const int count = m_pLayerData ? m_pLayerData->GetUSetSize(post, uset) : 0;
    for (int i = 1; i <= count; ++i) {
        std::unique_ptr<CKvDataItem> item(m_pLayerData->GetNextItem(post, uset));
        if (!item)
            continue;
        item->BuildItem(&para);
        // The surface and bottom symbols of all wells, in one pass with the last.
        if (i == count) {
            if (auto* well = dynamic_cast<CKvDbWellItem*>(item.get()))
                well->AddWellSurfBott(&para);
            CKvDbWellItem::S_ClearVecSurface();
        }
    }

    para.SetFileClippedItems(nullptr);
    para.SetFilePostedItems(nullptr);
    para.SetFilePostedDirItems(nullptr);
    for (int i = 0; i < 3; ++i) {
        if (!files[i]->Commit(kvfs::Keeping::Transient))
            LogSystem("Can't write the primitive file " + paths[i] + ": " + files[i]->Error());
    }
    CKvDbWellItem::S_ClearStatStrAreacode();
    if (m_pDispMap)
        m_pDispMap->CloseFiles(m_eLayer, post, uset);
    LogRecordCounts();
    return true;
}

void CKvWellLayer::LogRecordCounts()
{
    bool on = false;
    if (!m_pSettings || !m_pSettings->GetBoolean(KVS_ON_OFF, on) || !on)
        return;
    const int post = NumberAfterHash(m_strPostKey);
    const int uset = NumberAfterHash(m_strUsetKey);
    const auto count = [&](int culture) {
        return std::to_string(m_pDispMap ? m_pDispMap->GetCultureCount(L_WELLS, post, uset,
                                                                       static_cast<KVCulture>(culture))
                                         : 0);
    };
    LogSystem(count(C_CULT_ALPHA_TEXT) + " Records of Wells Displayed");
    LogSystem(count(kDirectionalMarker) + " Records of Directionals Displayed");
    const std::string path = PostKey(m_strPostKey, KVS_MUL_WELLDIR);
    const std::vector<std::string> datasets = UsetList(m_pSettings, path);
    for (size_t n = 0; n < datasets.size(); ++n) {
        const int i = static_cast<int>(n);
        LogSystem("Directional dataset - " + GetNthDataset(m_pSettings, path, DSI_WDIR_HDR, i) + " has " +
                  count(kFirstDatasetMarker - i) + " records displayed");
    }
    LogSystem(count(kLogMarker) + " Records of Logs Displayed");
    LogSystem(count(kTopsMarker) + " Records of Tops Displayed");
    LogSystem(count(kVelocityMarker) + " Records of Velocities Displayed");
}

std::string CKvWellLayer::GetNthDataset(CKvSettings* settings, const std::string& path, E_DATASET_INDEX kind, int n)
{
    // The sub-items name their datasets by the same rule.
    CKvDbWellSubItem sub{CKvDispPoint(), CKvDispPoint()};
    return sub.GetNthDataset(settings, path, kind, n);
}

bool CKvWellLayer::CheckPostedIds(std::string post, std::string uset)
{
    return ReportUnpostedIds(post, uset, KVS_WELL_ID, KVS_WELL_ID, "_well_hdr");
}

void CKvWellLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    const std::vector<std::string> posts = PostList(m_pSettings);
    if (posts.empty())
        return;
    const std::vector<std::string> usets = UsetList(m_pSettings, posts.front());
    if (usets.empty())
        return;
    int colour = 8; // the colour of a user set that holds none
    m_pSettings->GetInteger(UsetKey(posts.front(), usets.front(), KVS_COLOR), colour);
    bool on = false;
    if (!m_pSettings->GetBoolean(KVS_ON_OFF, on) || !on)
        return;
    CKvDispLayer* display = GetDispLayer();
    std::vector<int> drawn;
    if (display)
        display->GetPostList(drawn);
    for (int post : drawn) {
        if (!IsPostOn(m_pSettings, KVS_POST + std::to_string(post)))
            continue;
        for (int uset : display->GetUSetList(post)) {
            for (int culture : display->GetCultureList(post, uset)) {
                KvDispItemList* items = display->GetDispList(post, uset, culture);
                if (!items)
                    continue;
                for (CKvDisplayItem* item : *items) {
                    auto* symbol = dynamic_cast<CKvDispSymbols*>(item);
                    if (symbol && item->GetDispType() == KV_DISP_SYMBOL && item->GetVisibility()) {
                        std::string description;
                        CKvDispSymbols::S_GetSymDesc(symbol->GetSymbolNum(), description);
                        auto entry = std::make_unique<CKvLegend>(symbol->GetSymbolNum(), description, colour, 0);
                        if (std::none_of(entries.begin(), entries.end(),
                                         [&](const CKvLegend* e) { return e && *e == *entry; }))
                            entries.push_back(entry.release());
                    }
                    delete item;
                }
                items->clear();
            }
        }
    }
}
