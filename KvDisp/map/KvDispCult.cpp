// A culture list: adding and removing items, the offset and secondary
// indexes, and reading items back from the swap file.  The swap file itself
// is KvDispCultFile.cpp, drawing and attributes KvDispCultDraw.cpp.
#include "KvDispCult.h"

#include "KvDispCultIndexes_p.h"
#include "KvDispSwapFolder_p.h"
#include "KvLog.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

using kvdisp::CultIndexes;

CKvDispCult::CKvDispCult(E_Layer layer, int post, int userSet, KVCulture culture)
    : m_eCulture(culture), m_nUSet(userSet), m_nPost(post), m_eLayer(layer),
      m_pIndexes(std::make_unique<CultIndexes>())
{
}

CKvDispCult::~CKvDispCult()
{
    CloseRead();
    CloseWrite();
    DropWrite();
    RemoveGridMap();
    RemoveSecondIdxMap();
    for (CKvDisplayItem* kept : m_vecItems)
        delete kept;
    if (m_nMemoryFile >= 0)
        ::close(m_nMemoryFile);
}

void CKvDispCult::SetMapPtr(CKvDispMap* map)
{
    m_pMap = map;
}

void CKvDispCult::SetPara(CKvDispFileParam&, void* context)
{
    m_pOwnerContext = context;
}

int CKvDispCult::GetCultureCount() const
{
    return _GetItemCount();
}

bool CKvDispCult::AddItem(CKvDisplayItem* item, CKvDispMapClipper* const clipper, bool clip)
{
    if (!item)
        return false;
    if (clip && clipper && !item->Clip(clipper)) {
        delete item;
        return false;
    }
    return AddItemToList(item);
}

bool CKvDispCult::AddItemToList(CKvDisplayItem* item)
{
    try {
        OpenForWrite();
    } catch (...) {
        delete item; // the list owns it, and it goes nowhere
        throw;
    }
    const unsigned int pickId = item->GetPickID();
    const long offset = m_lWriteEnd;
    _AddItem(pickId, offset);
    if (CKvLayerInfo::S_BuildSecondaryIndex(m_eLayer))
        m_pIndexes->ids.Get(item->GetID()).push_back(pickId);
    if (!HibItem(item)) {
        // The record could not be written: the item is not in the list, and
        // the next record starts after whatever reached the file.
        const int error = errno;
        RemoveItemPickID(item);
        _RemoveKey(pickId);
        delete item;
        CloseWrite();
        m_bWriteFailed = false;
        ThrowFileError(false, error);
    }
    if (!item->GetPara()) {
        // every item comes with a pick id of its own: none is kept twice
        m_vecItems.push_back(item);
    } else {
        // A map-file item (or any item handed over with a parameter object)
        // lives only in the file from now on.
        delete item;
    }
    return true;
}

bool CKvDispCult::DeleteItemFromList(CKvDisplayItem* item)
{
    if (!item)
        return false;
    RemoveItemPickID(item);
    return _RemoveKey(item->GetPickID());
}

bool CKvDispCult::RemoveItemPickID(CKvDisplayItem* item)
{
    std::vector<unsigned int>* ids = m_pIndexes->ids.Find(item->GetID());
    if (!ids)
        return false;
    ids->erase(std::remove(ids->begin(), ids->end(), item->GetPickID()), ids->end());
    return true;
}

void CKvDispCult::RemoveAll()
{
    FreeItems();
    ClearDispList();
    _RemoveAllKeys();
    RemoveSecondIdxMap();
}

bool CKvDispCult::FreeItems()
{
    const size_t count = m_vecItems.size();
    for (CKvDisplayItem* kept : m_vecItems)
        delete kept;
    m_vecItems.clear();
    if (CKvLog::IsOn(KVLOG_DEBUG))
        CKvLog::Output(std::to_string(count) + " display items has been deleted.", KVLOG_DEBUG, false);
    return true;
}

CKvDisplayItem* CKvDispCult::GetItem(unsigned int pickId)
{
    long offset = 0;
    if (!_LookUp(pickId, offset))
        return nullptr;
    OpenForRead();
    CKvDisplayItem* item = nullptr;
    try {
        item = ReadListed(offset);
    } catch (...) {
        CloseRead();
        throw;
    }
    item->SetCultureID(m_eCulture);
    CloseRead();
    return item;
}

bool CKvDispCult::IsItemPresent(unsigned int pickId) const
{
    return m_pIndexes->offsets.Find(pickId) != nullptr;
}

CKvDisplayItem* CKvDispCult::GetFirstItem()
{
    unsigned int pickId = 0;
    long offset = 0;
    if (!_GetFirstOffset(pickId, offset))
        return nullptr;
    OpenForRead(true);
    try {
        return ReadListed(offset);
    } catch (...) {
        CloseRead();
        throw;
    }
}

CKvDisplayItem* CKvDispCult::GetNextItem()
{
    unsigned int pickId = 0;
    long offset = 0;
    if (!_GetNextOffset(pickId, offset)) {
        CloseRead();
        return nullptr;
    }
    try {
        return ReadListed(offset);
    } catch (...) {
        CloseRead();
        throw;
    }
}

KvDispItemList* CKvDispCult::GetDispList()
{
    static KvDispItemList shared;
    shared.clear();
    for (CKvDisplayItem* item = GetFirstItem(); item; item = GetNextItem())
        shared.push_back(item);
    return &shared;
}

bool CKvDispCult::OpenAndUpdateItem(CKvDisplayItem* item, bool* changed)
{
    if (!item || !IsItemPresent(item->GetPickID()))
        return false;
    OpenForRead();
    const bool updated = UpdateItem(item, changed);
    CloseRead();
    return updated;
}

bool CKvDispCult::LookUpItemPickID(const std::string& id, std::vector<unsigned int>*& pickIds)
{
    pickIds = m_pIndexes->ids.Find(id);
    return pickIds != nullptr;
}

std::vector<std::string> CKvDispCult::GetApiSndIdxVec()
{
    return m_pIndexes->ids.Keys();
}

bool CKvDispCult::_AddItem(unsigned int pickId, long offset)
{
    m_pIndexes->offsets.Set(pickId, offset);
    return true;
}

bool CKvDispCult::_LookUp(unsigned int& pickId, long& offset) const
{
    const long* found = m_pIndexes->offsets.Find(pickId);
    if (!found)
        return false;
    offset = *found;
    return true;
}

bool CKvDispCult::_RemoveKey(unsigned int pickId)
{
    return m_pIndexes->offsets.Remove(pickId);
}

void CKvDispCult::_RemoveAllKeys()
{
    m_pIndexes->offsets.Clear();
}

int CKvDispCult::_GetItemCount() const
{
    return static_cast<int>(m_pIndexes->offsets.Size());
}

bool CKvDispCult::_GetFirstOffset(unsigned int& pickId, long& offset)
{
    long* value = nullptr;
    if (!m_pIndexes->offsets.First(pickId, value))
        return false;
    offset = *value;
    return true;
}

bool CKvDispCult::_GetNextOffset(unsigned int& pickId, long& offset)
{
    long* value = nullptr;
    if (!m_pIndexes->offsets.Next(pickId, value))
        return false;
    offset = *value;
    return true;
}

void CKvDispCult::RemoveGridMap()
{
    m_pIndexes->grid.Clear();
}

void CKvDispCult::RemoveSecondIdxMap()
{
    m_pIndexes->ids.Clear();
}
