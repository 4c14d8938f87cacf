// The display map: construction, the installed context, filing items under
// their layer, post, user set and culture, reading them back, and the
// structure queries.
#include "KvDispMap.h"

#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispMapClipper.h"
#include "KvDispMapKeep_p.h"
#include "KvDispOffsetTable_p.h"
#include "KvDispOrder.h"
#include "KvDispPost.h"
#include "KvDispSwapFolder_p.h"
#include "KvDispUSet.h"
#include "KvDisplayContext.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

CKvDispMap::CKvDispMap(CKvSettingsManager* settings)
    : m_pSettingsMgr(settings), m_pClipper(new CKvDispMapClipper), m_pOrder(new CKvDispOrder),
      m_pOffsets(std::make_unique<kvdisp::OffsetTable>())
{
    m_itLayer = m_mapLayers.end();
    m_pOrder->AddLayer(L_TICK_MARKS); // tick marks are drawn last
}

CKvDispMap::~CKvDispMap()
{
    m_pKeep.reset();
    for (auto& entry : m_mapLayers)
        delete entry.second;
    m_mapLayers.clear();
    delete m_pClipper;
    delete m_pOrder;
}

bool CKvDispMap::SetContext(CKvDisplayContext* context)
{
    // Every layer (and through it every culture list) redraws into the
    // context; a layer made later receives it on the next call.
    if (context != m_pParaContext || m_bParaStale) {
        CKvDispFileParam param;
        for (auto& entry : m_mapLayers)
            if (entry.second)
                entry.second->SetPara(param, context);
        m_pParaContext = context;
        m_bParaStale = false;
    }
    m_pContext = context;
    return true;
}

void CKvDispMap::SetScissors(CKvDispMapClipper* clipper)
{
    if (clipper == m_pClipper)
        return;
    delete m_pClipper;
    m_pClipper = clipper;
}

void CKvDispMap::SetDispFilePath(const std::string& folder)
{
    if (folder == m_strDispFilePath)
        return;
    m_strDispFilePath = folder;
    m_pSwapFolder.reset(); // lists made from now on use the new folder
}

bool CKvDispMap::RemakeSwapFolder()
{
    return m_pSwapFolder && m_pSwapFolder->Remake();
}

std::shared_ptr<kvdisp::SwapFolder> CKvDispMap::GetSwapFolder()
{
    if (!m_pSwapFolder) {
        if (!m_pSpareFolder)
            m_pSpareFolder = std::make_shared<kvdisp::SpareFolder>();
        m_pSwapFolder = std::make_shared<kvdisp::SwapFolder>(m_strDispFilePath, m_pSpareFolder);
    }
    return m_pSwapFolder;
}

bool CKvDispMap::LoadMap(std::string)
{
    return true;
}

bool CKvDispMap::SaveMap(std::string)
{
    return true;
}

bool CKvDispMap::AddItem(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture, bool clip)
{
    if (!item)
        return false;
    item->SetPickID(++m_uPickID);
    CKvDispLayer*& container = m_mapLayers[layer];
    if (!container) {
        container = new CKvDispLayer(layer);
        m_bParaStale = true;
    }
    container->SetMapPtr(this);
    if (m_pContext) {
        const int tagged = m_pContext->GetLayer();
        SetContext(tagged >= 1 && tagged <= 98 ? m_pContext : nullptr);
    }
    const bool added = container->AddItem(post, userSet, culture, item, m_pClipper, clip);
    if (added)
        NoteChange();
    return added;
}

bool CKvDispMap::DeleteItem(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture)
{
    if (!item)
        return false;
    if (layer == -1)
        layer = item->GetLayerID();
    if (post == -1)
        post = item->GetPost();
    if (userSet == -1)
        userSet = item->GetUSet();
    if (culture == -1)
        culture = item->GetCultureID();
    if (layer == -1 || post == -1 || userSet == -1 || culture == -1)
        return false;
    CKvDispCult* cult = FindCult(layer, post, userSet, culture);
    if (!cult || !cult->DeleteItemFromList(item))
        return false;
    NoteChange();
    return true;
}

CKvDisplayItem* CKvDispMap::GetItem(E_Layer layer, int post, int userSet, KVCulture culture, unsigned int pickId)
{
    CKvDispCult* cult = FindCult(layer, post, userSet, culture);
    CKvDisplayItem* item = cult ? cult->GetItem(pickId) : nullptr;
    if (item) {
        item->SetLayerID(layer);
        item->SetPost(post);
        item->SetUSet(userSet);
        item->SetCultureID(culture);
    }
    return item;
}

bool CKvDispMap::LookUpItem(E_Layer layer, int post, int userSet, KVCulture culture, const std::string& key,
                            std::vector<unsigned int>*& pickIds)
{
    CKvDispCult* cult = FindCult(layer, post, userSet, culture);
    if (!cult)
        return false;
    return cult->LookUpItemPickID(key, pickIds);
}

std::vector<std::string> CKvDispMap::GetApiSndIdxVec(E_Layer layer, int post, int userSet, KVCulture culture)
{
    CKvDispCult* cult = FindCult(layer, post, userSet, culture);
    return cult ? cult->GetApiSndIdxVec() : std::vector<std::string>();
}

namespace {

// Every culture list of the user set.
template <class Visit>
void ForEachCult(CKvDispUSet& uset, Visit visit)
{
    for (CKvDispCult* cult = uset.GetFirstCulture(); !uset.IsLastCulture(); cult = uset.GetNextCulture())
        if (cult)
            visit(*cult);
}

} // namespace

bool CKvDispMap::FreeItems(E_Layer layer, int post, int userSet)
{
    CKvDispLayer* container = GetDispLayer(layer);
    CKvDispPost* target = container ? container->GetPost(post) : nullptr;
    CKvDispUSet* uset = target ? target->GetUSet(userSet) : nullptr;
    if (!uset)
        return false;
    ForEachCult(*uset, [](CKvDispCult& cult) { cult.FreeItems(); });
    return true;
}

bool CKvDispMap::CloseFiles(E_Layer layer, int post, int userSet)
{
    CKvDispLayer* container = GetDispLayer(layer);
    CKvDispPost* target = container ? container->GetPost(post) : nullptr;
    CKvDispUSet* uset = target ? target->GetUSet(userSet) : nullptr;
    if (!uset)
        return false;
    ForEachCult(*uset, [](CKvDispCult& cult) { cult.CloseFiles(); });
    return true;
}

void CKvDispMap::FinishWrites(E_Layer layer)
{
    CKvDispLayer* container = GetDispLayer(layer);
    if (!container)
        return;
    for (CKvDispPost* post = container->GetFirstPost(); post; post = container->GetNextPost())
        for (CKvDispUSet* uset = post->GetFirstUSet(); !post->IsLastUSet(); uset = post->GetNextUSet())
            if (uset)
                ForEachCult(*uset, [](CKvDispCult& cult) { cult.FinishWrite(); });
}

int CKvDispMap::GetCultureCount(E_Layer layer, int post, int userSet, KVCulture culture)
{
    const CKvDispCult* cult = FindCult(layer, post, userSet, culture);
    return cult ? cult->GetCultureCount() : 0;
}

CKvDispLayer* CKvDispMap::GetDispLayer(E_Layer layer) const
{
    auto found = m_mapLayers.find(layer);
    return found == m_mapLayers.end() ? nullptr : found->second;
}

std::vector<int> CKvDispMap::GetLayerList() const
{
    std::vector<int> layers;
    for (const auto& entry : m_mapLayers)
        if (entry.second)
            layers.push_back(entry.first);
    return layers;
}

bool CKvDispMap::GetPostList(E_Layer layer, std::vector<int>& posts) const
{
    const CKvDispLayer* container = GetDispLayer(layer);
    return container && container->GetPostList(posts);
}

std::vector<int> CKvDispMap::GetUSetList(E_Layer layer, int post) const
{
    const CKvDispLayer* container = GetDispLayer(layer);
    return container ? container->GetUSetList(post) : std::vector<int>();
}

std::vector<int> CKvDispMap::GetCultureList(E_Layer layer, int post, int userSet) const
{
    const CKvDispLayer* container = GetDispLayer(layer);
    return container ? container->GetCultureList(post, userSet) : std::vector<int>();
}

bool CKvDispMap::GetLayerOn(E_Layer layer) const
{
    CKvSettings* settings = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(layer) : nullptr;
    bool on = true;
    if (settings)
        settings->GetBoolean("ON_OFF", on);
    return on;
}

bool CKvDispMap::SetLayerVisibility(E_Layer layer, bool on)
{
    CKvDispLayer* container = GetDispLayer(layer);
    if (!container)
        return false;
    container->SetVisibility(on, DISP_SELECT_ALL, DISP_SELECT_ALL, DISP_ALL_CULTURES);
    return true;
}

CKvDispCult* CKvDispMap::FindCult(E_Layer layer, int post, int userSet, KVCulture culture) const
{
    const CKvDispLayer* container = GetDispLayer(layer);
    const CKvDispPost* target = container ? container->GetPost(post) : nullptr;
    const CKvDispUSet* uset = target ? target->GetUSet(userSet) : nullptr;
    return uset ? uset->GetCulture(culture) : nullptr;
}

// Searches every culture list in table order for the pick id: the first
// list that holds it, or the last one when `lastMatch` is set.
CKvDispCult* CKvDispMap::FindCultOfPickId(unsigned int pickId, E_Layer* layer, int* post, int* userSet,
                                          KVCulture* culture, bool lastMatch) const
{
    CKvDispCult* match = nullptr;
    for (const auto& entry : m_mapLayers) {
        if (!entry.second)
            continue;
        std::vector<int> posts;
        entry.second->GetPostList(posts);
        for (int postNumber : posts) {
            const CKvDispPost* target = entry.second->GetPost(postNumber);
            std::vector<int> userSets;
            target->GetUSetList(userSets);
            for (int userSetNumber : userSets) {
                const CKvDispUSet* uset = target->GetUSet(userSetNumber);
                std::vector<int> cultures;
                uset->GetCultureList(cultures);
                for (int cultureNumber : cultures) {
                    CKvDispCult* cult = uset->GetCulture(cultureNumber);
                    if (!cult->IsItemPresent(pickId))
                        continue;
                    match = cult;
                    if (layer)
                        *layer = static_cast<E_Layer>(entry.first);
                    if (post)
                        *post = postNumber;
                    if (userSet)
                        *userSet = userSetNumber;
                    if (culture)
                        *culture = static_cast<KVCulture>(cultureNumber);
                    if (!lastMatch)
                        return match;
                }
            }
        }
    }
    return match;
}

CKvDispLayer* CKvDispMap::GetFirstLayer()
{
    m_itLayer = m_mapLayers.begin();
    return m_itLayer == m_mapLayers.end() ? nullptr : m_itLayer->second;
}

CKvDispLayer* CKvDispMap::GetNextLayer()
{
    if (m_itLayer == m_mapLayers.end())
        return nullptr;
    ++m_itLayer;
    return m_itLayer == m_mapLayers.end() ? nullptr : m_itLayer->second;
}

bool CKvDispMap::IsLastLayer() const
{
    return m_itLayer == m_mapLayers.end();
}
