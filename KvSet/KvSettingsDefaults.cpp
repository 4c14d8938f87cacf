// Layer defaults and posts: the dispatch of ResetDefaults and InitializePost
// to the layers' default writers (defaults_*.cpp), the steps every writer
// shares (the target store, the post list and the layer's visibility), and
// the writers' helpers: typed writes under a key path, the change lists, the
// single user set of a layer that draws all its items, chosen texts and the
// title block's date.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

#include <utility>

namespace {

const char* const kFirstPost = "Post#1";

} // namespace

CKvSettingsManager::DefaultWriter CKvSettingsManager::WriterOf(int layer)
{
    switch (layer) {
    case 2: return &CKvSettingsManager::InitFinalBorder;
    case 3: return &CKvSettingsManager::InitLeaseBlocks;
    case 4: return &CKvSettingsManager::InitThreeMile;
    case 5: return &CKvSettingsManager::Init8Mile;
    case 6: return &CKvSettingsManager::InitShorelines;
    case 7: return &CKvSettingsManager::InitFairways;
    case 8: return &CKvSettingsManager::InitConcessions;
    case 10: return &CKvSettingsManager::InitWaterDepths;
    case 13: return &CKvSettingsManager::InitLeases;
    case 15: return &CKvSettingsManager::InitPipelines;
    case 16: return &CKvSettingsManager::Init2D;
    case 17: return &CKvSettingsManager::InitCountyline;
    case 18: return &CKvSettingsManager::InitStateline;
    case 19: return &CKvSettingsManager::InitTwnSec;
    case 20: return &CKvSettingsManager::InitSrvAbs;
    case 21: return &CKvSettingsManager::InitLandCulture;
    case 22: return &CKvSettingsManager::InitOnshoreLeases;
    case 23: return &CKvSettingsManager::InitOwnership;
    case 25: return &CKvSettingsManager::InitWells;
    case 26: return &CKvSettingsManager::Init3D;
    case 28: return &CKvSettingsManager::InitField;
    case 31: return &CKvSettingsManager::InitTickMarks;
    case 53: return &CKvSettingsManager::InitBid;
    case 54: return &CKvSettingsManager::InitPROSPECT;
    case 55: return &CKvSettingsManager::InitUnit;
    case 56: return &CKvSettingsManager::InitLTI;
    case 57: return &CKvSettingsManager::InitPlanArea;
    case 66: return &CKvSettingsManager::InitPlatforms;
    case 67: return &CKvSettingsManager::InitAPD;
    case 68: return &CKvSettingsManager::InitPLANS;
    case 69: return &CKvSettingsManager::InitScout;
    case 70: return &CKvSettingsManager::InitFieldBlk;
    case 71: return &CKvSettingsManager::InitSand;
    case 72: return &CKvSettingsManager::InitReservoir;
    case 73: return &CKvSettingsManager::InitPlay;
    case 74: return &CKvSettingsManager::InitPool;
    case 90: return &CKvSettingsManager::InitCustom;
    case 91: return &CKvSettingsManager::InitExternalData;
    case 92: return &CKvSettingsManager::InitExternalShp;
    case 93: return &CKvSettingsManager::InitExternalDXF;
    case 94: return &CKvSettingsManager::InitExternalLM;
    default: return nullptr;
    }
}

void CKvSettingsManager::ResetDefaults(E_Layer layer)
{
    const int number = static_cast<int>(layer);
    const bool all = number == 99 || number == 100;
    for (int each = all ? 0 : number; each <= (all ? 99 : number); ++each)
        if (DefaultWriter writer = WriterOf(each))
            (this->*writer)(true, nullptr, "N/A");
}

void CKvSettingsManager::InitializePost(E_Layer layer, CKvSettings* store, std::string post)
{
    const int number = static_cast<int>(layer);
    // New posts of the Bids, Plays and Pools layers get no defaults.
    if (number == 53 || number == 73 || number == 74)
        return;
    if (DefaultWriter writer = WriterOf(number))
        (this->*writer)(false, store, post);
}

CKvSettings* CKvSettingsManager::BuildSettingsPtr(bool reset, E_Layer layer, CKvSettings* store)
{
    if (!reset)
        return store;
    auto it = m_mapLayers.find(static_cast<int>(layer));
    return it == m_mapLayers.end() ? nullptr : it->second.get();
}

std::string CKvSettingsManager::BuildPost(bool reset, CKvSettings* store, std::string post,
                                          std::vector<std::string>& posts)
{
    if (reset) {
        store->DeleteAll();
        posts.clear();
        posts.push_back(kFirstPost);
        store->SetVecString(KVS_POST_LIST, posts);
        return kFirstPost;
    }
    if (post == SM_INIT_POST_VECT)
        return post;
    posts.clear();
    store->GetVecString(KVS_POST_LIST, posts);
    posts.push_back(post);
    store->SetVecString(KVS_POST_LIST, posts);
    return post;
}

void CKvSettingsManager::BuildLayerOnOff(CKvSettings* store, bool reset, bool on, int)
{
    if (reset)
        store->SetBoolean(KVS_ON_OFF, on);
}

bool CKvSettingsManager::GisRuleShown() const
{
    if (m_pProjectInfo && m_pProjectInfo->GetIsGIS())
        return m_strInstallKind == "FULL";
    return true;
}

bool CKvSettingsManager::BeginDefaults(bool reset, E_Layer layer, CKvSettings* given, const std::string& name,
                                       std::optional<bool> shown, CKvSettings*& store, std::string& post)
{
    store = BuildSettingsPtr(reset, layer, given);
    if (!store)
        return false;
    std::vector<std::string> posts;
    post = BuildPost(reset, store, name, posts);
    if (!reset && name == SM_INIT_POST_VECT)
        return false;
    if (shown)
        BuildLayerOnOff(store, reset, *shown, 0);
    return true;
}

void CKvSettingsManager::WriteLayerDefaults(bool reset, E_Layer layer, CKvSettings* given, const std::string& name,
                                            std::optional<bool> shown, const PostItems& items,
                                            const KvChangeLists& lists)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool posted = BeginDefaults(reset, layer, given, name, shown, store, post);
    if (!store)
        return;
    if (posted)
        items(CKvDefaultsPath(store, post));
    KvSetWriteChangeLists(store, lists);
}

bool CKvSettingsManager::IsGisProject() const
{
    return m_pProjectInfo && m_pProjectInfo->GetIsGIS();
}

std::string KvSetJoin(const std::string& first, const std::string& second)
{
    return first + "\\" + second;
}

CKvDefaultsPath::CKvDefaultsPath(CKvSettings* store, std::string path)
    : m_pStore(store)
    , m_strPath(std::move(path))
{
}

CKvDefaultsPath CKvDefaultsPath::Under(const std::string& part) const
{
    return CKvDefaultsPath(m_pStore, Key(part));
}

std::string CKvDefaultsPath::Key(const std::string& key) const
{
    return m_strPath.empty() ? key : KvSetJoin(m_strPath, key);
}

void CKvDefaultsPath::Int(const std::string& key, int value) const
{
    m_pStore->SetInteger(Key(key), value);
}

void CKvDefaultsPath::Dbl(const std::string& key, double value) const
{
    m_pStore->SetDouble(Key(key), value);
}

void CKvDefaultsPath::Str(const std::string& key, const std::string& value) const
{
    m_pStore->SetString(Key(key), value);
}

void CKvDefaultsPath::Bool(const std::string& key, bool value) const
{
    m_pStore->SetBoolean(Key(key), value);
}

void CKvDefaultsPath::List(const std::string& key, const KvStringList& value) const
{
    m_pStore->SetVecString(Key(key), value);
}

void KvSetWriteChangeLists(CKvSettings* store, const KvChangeLists& lists)
{
    const std::pair<const std::string&, const std::optional<KvStringList>&> entries[] = {
        {KVS_POST_REQUERY, lists.postRequery}, {KVS_POST_REBUILD, lists.postRebuild},
        {KVS_POST_MODIFY, lists.postModify},   {KVS_USET_REQUERY, lists.usetRequery},
        {KVS_USET_REBUILD, lists.usetRebuild}, {KVS_USET_MODIFY, lists.usetModify},
    };
    for (const auto& [key, list] : entries)
        if (list)
            store->SetVecString(key, *list);
}

CKvDefaultsPath KvSetWriteAllItemsSet(const CKvDefaultsPath& post)
{
    post.Bool(KVS_ALL_QUALIFIERS, true);
    post.Bool(KVS_SELECT_QUALIFIER, false);
    post.List(KVS_USET_LIST, {KVS_USET_0});
    const CKvDefaultsPath uset = post.Under(KVS_USET_0);
    uset.Str(KVS_DATASET, KVS_GULF_MEXICO);
    return uset;
}

void KvSetWriteBoundary(const CKvDefaultsPath& uset, int color)
{
    uset.Bool(KVS_PLOT_BOUNDARY, true);
    uset.Int(KVS_COLOR, color);
    uset.Int(KVS_WIDTH, 0);
    uset.Int(KVS_TYPE, 0);
}

void KvSetSetQualifierRequery(KvChangeLists& lists)
{
    lists.postRequery = KvStringList{KVS_ALL_QUALIFIERS, KVS_SELECT_QUALIFIER};
    lists.usetRequery = KvStringList{KVS_DATASET};
}

std::vector<CKvDefaultsPath> KvSetWriteChosenTexts(const CKvDefaultsPath& post, const std::string& listKey,
                                                   const std::vector<KvPostedText>& texts)
{
    KvStringList chosen;
    std::vector<CKvDefaultsPath> paths;
    for (const KvPostedText& text : texts) {
        chosen.push_back(text.moniker);
        paths.push_back(post.Under(text.moniker));
        paths.back().Str(KVS_DESCRIPTIVE_NAME, text.caption);
    }
    post.List(listKey, chosen);
    return paths;
}

std::string KvSetTitleDate(const std::tm& date)
{
    return std::to_string(date.tm_mon + 1) + "-" + std::to_string(date.tm_mday) + "-"
        + std::to_string(date.tm_year + 1900);
}
