// The map a build replaces, kept until the build is over: put back whole
// when it failed, dropped when it completed.
#include "KvDispMap.h"

#include "KvDispLayer.h"
#include "KvDispMapKeep_p.h"
#include "KvDispSwapFolder_p.h"
#include "KvDispSymbols.h"
#include "KvDispUSet.h"
#include "KvLog.h"
#include "KvUvException.h"

#include <utility>

namespace kvdisp {

MapKeep::~MapKeep()
{
    for (auto& entry : usets)
        delete entry.second;
}

namespace {

// A copy with the same walk order: each key goes to the front of its
// bucket, so the entries go in from the last one walked to the first.
std::unique_ptr<OffsetTable> CopyOf(OffsetTable& table)
{
    std::vector<std::pair<std::string, CKvDispPoint>> entries;
    table.ForEach([&entries](const std::string& key, const CKvDispPoint& point) { entries.emplace_back(key, point); });
    auto copy = std::make_unique<OffsetTable>();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        copy->Set(it->first, it->second);
    return copy;
}

std::vector<CKvSymbolTable::Entry> TakeExternalSymbols()
{
    std::vector<CKvSymbolTable::Entry> taken;
    CKvSymbolTable& table = CKvSymbolTable::Get();
    for (int number = CKvDispSymbols::FIRST_EXTERNAL; number <= CKvDispSymbols::LAST_EXTERNAL; ++number)
        if (table.IsDefined(number))
            taken.push_back(table.Take(number));
    return taken;
}

} // namespace

} // namespace kvdisp

using kvdisp::USetKey;

void CKvDispMap::BeginKeep()
{
    if (m_pKeep) {
        ++m_pKeep->depth;
        return;
    }
    auto keep = std::make_unique<kvdisp::MapKeep>();
    for (const auto& [layer, container] : m_mapLayers) {
        if (!container)
            continue;
        keep->layers.insert(layer);
        std::vector<int> posts;
        container->GetPostList(posts);
        for (int post : posts)
            for (int uset : container->GetUSetList(post))
                keep->present.insert(USetKey(layer, post, uset));
    }
    keep->pickId = m_uPickID;
    keep->offsets = std::move(m_pOffsets);
    m_pOffsets = kvdisp::CopyOf(*keep->offsets);
    keep->mapLowerLeft = m_ptMapLowerLeft;
    keep->mapUpperRight = m_ptMapUpperRight;
    keep->tempLowerLeft = m_ptTempLowerLeft;
    keep->tempUpperRight = m_ptTempUpperRight;
    keep->scale = m_MapScale;
    keep->finalBorder = m_bFinalBorder;
    // Lists made from now on write their swap files in another folder: the
    // files of the lists kept aside are named alike.
    keep->swapFolder = std::move(m_pSwapFolder);
    m_pKeep = std::move(keep);
}

void CKvDispMap::KeepUSet(E_Layer layer, int post, int userSet, CKvDispUSet* uset)
{
    if (!uset)
        return;
    const USetKey key(layer, post, userSet);
    if (m_pKeep && m_pKeep->present.count(key) && !m_pKeep->usets.count(key)) {
        uset->DropDisplayLists();
        m_pKeep->usets[key] = uset;
        return;
    }
    uset->RemoveAll();
    delete uset;
}

void CKvDispMap::EndKeep(bool keepNew)
{
    if (!m_pKeep)
        return;
    if (!keepNew)
        m_pKeep->putBack = true;
    if (--m_pKeep->depth > 0)
        return;
    std::unique_ptr<kvdisp::MapKeep> keep = std::move(m_pKeep);
    if (!keep->putBack) {
        // the map's swap folder stays the one of the build's lists; the kept
        // lists and their folder go with the keep
        if (!m_pSwapFolder)
            m_pSwapFolder = std::move(keep->swapFolder);
        return;
    }
    NoteChange();

    // What the build made or replaced goes, display lists and all.
    for (auto it = m_mapLayers.begin(); it != m_mapLayers.end();) {
        CKvDispLayer* container = it->second;
        if (container) {
            std::vector<int> posts;
            container->GetPostList(posts);
            for (int post : posts) {
                for (int uset : container->GetUSetList(post)) {
                    const USetKey key(it->first, post, uset);
                    if (keep->present.count(key) && !keep->usets.count(key))
                        continue;
                    if (CKvDispUSet* made = container->TakeUSet(post, uset)) {
                        made->RemoveAll();
                        delete made;
                    }
                }
            }
        }
        if (!keep->layers.count(it->first)) {
            delete container;
            it = m_mapLayers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, uset] : keep->usets) {
        const auto layer = static_cast<E_Layer>(std::get<0>(key));
        CKvDispLayer*& container = m_mapLayers[layer];
        if (!container)
            container = new CKvDispLayer(layer);
        container->SetMapPtr(this);
        container->PutUSet(std::get<1>(key), std::get<2>(key), uset);
        uset = nullptr;
    }
    keep->usets.clear();
    m_itLayer = m_mapLayers.end();
    m_bParaStale = true;

    m_uPickID = keep->pickId;
    m_pOffsets = std::move(keep->offsets);
    m_ptMapLowerLeft = keep->mapLowerLeft;
    m_ptMapUpperRight = keep->mapUpperRight;
    m_ptTempLowerLeft = keep->tempLowerLeft;
    m_ptTempUpperRight = keep->tempUpperRight;
    m_MapScale = keep->scale;
    m_bFinalBorder = keep->finalBorder;
    // the swap files of the build that failed go with it
    if (m_pSwapFolder)
        m_pSwapFolder->Drop();
    m_pSwapFolder = std::move(keep->swapFolder);
    if (keep->symbolsTaken) {
        CKvDispSymbols::S_DeleteExternalSymbols();
        CKvSymbolTable& table = CKvSymbolTable::Get();
        for (CKvSymbolTable::Entry& entry : keep->symbols)
            table.Put(std::move(entry));
    }

    // The items put back are compiled again: their display lists went when
    // they were taken off.  A swap file that cannot be read is said; the
    // map is back all the same.
    if (m_pContext) {
        SetContext(m_pContext);
        try {
            Draw(static_cast<E_Layer>(DISP_SELECT_ALL), DISP_SELECT_ALL, DISP_SELECT_ALL,
                 static_cast<KVCulture>(DISP_ALL_CULTURES), false);
        } catch (const CKvUvException& e) {
            CKvLog::Output(e.GetErrorMessage(false, false), KVLOG_SYSTEM, true);
        }
    }
}

void CKvDispMap::KeepExternalSymbols()
{
    if (m_pKeep->symbolsTaken) {
        CKvDispSymbols::S_DeleteExternalSymbols();
        return;
    }
    m_pKeep->symbols = kvdisp::TakeExternalSymbols();
    m_pKeep->symbolsTaken = true;
}
