// A post of a display layer: its table of user sets and the tags 6 and 3
// it writes while drawing them.
#include "KvDispPost.h"

#include "KvDispUSet.h"
#include "KvDisplayContext.h"

namespace {

constexpr int kAllUSets = 99;
constexpr int kAllCultures = 900;

} // namespace

CKvDispPost::CKvDispPost(E_Layer layer, int post) : m_nPost(post), m_eLayer(layer), m_itCursor(m_mapUSets.end())
{
}

CKvDispPost::~CKvDispPost()
{
    for (auto& entry : m_mapUSets)
        delete entry.second;
}

void CKvDispPost::SetPara(CKvDispFileParam& param, void* context)
{
    m_pPara = context;
    for (auto& entry : m_mapUSets)
        if (entry.second)
            entry.second->SetPara(param, context);
}

bool CKvDispPost::AddItem(int userSet, KVCulture culture, CKvDisplayItem* item, CKvDispMapClipper* clipper,
                          bool clip)
{
    CKvDispUSet*& uset = m_mapUSets[userSet];
    if (!uset) {
        uset = new CKvDispUSet(m_eLayer, m_nPost, userSet);
        CKvDispFileParam param;
        uset->SetPara(param, m_pPara);
    }
    uset->SetMapPtr(m_pMap);
    return uset->AddItem(culture, item, clipper, clip);
}

void CKvDispPost::Draw(CKvDisplayContext* context, int userSet, int culture, bool redraw)
{
    int count = static_cast<int>(m_mapUSets.size());
    if (userSet == kAllUSets) {
        for (auto& entry : m_mapUSets) {
            if (!entry.second)
                continue;
            int number = entry.first;
            context->WriteTagInfo(6, &count);
            context->WriteTagInfo(3, &number);
            entry.second->Draw(context, culture, redraw);
        }
        return;
    }
    CKvDispUSet* uset = m_mapUSets[userSet];
    if (!uset)
        return;
    count = static_cast<int>(m_mapUSets.size());
    context->WriteTagInfo(6, &count);
    context->WriteTagInfo(3, &userSet);
    uset->Draw(context, culture, redraw);
}

void CKvDispPost::Delete(int userSet, int culture)
{
    if (culture == kAllCultures) {
        DeleteUSet(userSet);
        return;
    }
    if (CKvDispUSet* uset = GetUSet(userSet))
        uset->DeleteCulture(culture);
}

void CKvDispPost::DeleteUSet(int userSet)
{
    auto found = m_mapUSets.find(userSet);
    if (found == m_mapUSets.end() || !found->second)
        return;
    found->second->RemoveAll();
    delete found->second;
    if (m_itCursor == found)
        ++m_itCursor;
    m_mapUSets.erase(found);
}

CKvDispUSet* CKvDispPost::TakeUSet(int userSet)
{
    auto found = m_mapUSets.find(userSet);
    if (found == m_mapUSets.end())
        return nullptr;
    CKvDispUSet* uset = found->second;
    if (m_itCursor == found)
        ++m_itCursor;
    m_mapUSets.erase(found);
    return uset;
}

void CKvDispPost::PutUSet(int userSet, CKvDispUSet* uset)
{
    DeleteUSet(userSet);
    if (!uset)
        return;
    CKvDispFileParam param;
    uset->SetPara(param, m_pPara);
    uset->SetMapPtr(m_pMap);
    m_mapUSets[userSet] = uset;
}

void CKvDispPost::RemoveAll()
{
    for (auto& entry : m_mapUSets) {
        if (entry.second) {
            entry.second->RemoveAll();
            delete entry.second;
        }
    }
    m_mapUSets.clear();
    m_itCursor = m_mapUSets.end();
}

bool CKvDispPost::GetUSetList(std::vector<int>& userSets) const
{
    userSets.clear();
    for (const auto& entry : m_mapUSets)
        if (entry.second)
            userSets.push_back(entry.first);
    return true;
}

bool CKvDispPost::GetCultureList(int userSet, std::vector<int>& cultures)
{
    CKvDispUSet* uset = m_mapUSets[userSet];
    if (!uset)
        return false;
    return uset->GetCultureList(cultures);
}

KvDispItemList* CKvDispPost::GetDispList(int userSet, int culture)
{
    CKvDispUSet* uset = m_mapUSets[userSet];
    return uset ? uset->GetDispList(culture) : nullptr;
}

int CKvDispPost::GetCultureCount(int userSet, int culture) const
{
    const CKvDispUSet* uset = GetUSet(userSet);
    return uset ? uset->GetCultureCount(culture) : 0;
}

CKvDispUSet* CKvDispPost::GetUSet(int userSet) const
{
    auto found = m_mapUSets.find(userSet);
    return found == m_mapUSets.end() ? nullptr : found->second;
}

CKvDispUSet* CKvDispPost::GetFirstUSet()
{
    m_itCursor = m_mapUSets.begin();
    return m_itCursor == m_mapUSets.end() ? nullptr : m_itCursor->second;
}

CKvDispUSet* CKvDispPost::GetNextUSet()
{
    if (m_itCursor == m_mapUSets.end())
        return nullptr;
    ++m_itCursor;
    return m_itCursor == m_mapUSets.end() ? nullptr : m_itCursor->second;
}

bool CKvDispPost::IsLastUSet() const
{
    return m_itCursor == m_mapUSets.end();
}

std::string CKvDispPost::GetName() const
{
    return "Post#" + std::to_string(m_nPost);
}
