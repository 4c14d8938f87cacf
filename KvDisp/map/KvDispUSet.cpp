// A user set of a post: its table of culture lists, packed cultures
// (culture << 16 | member key) and the member-only drawing of groups.
#include "KvDispUSet.h"

#include "KvDispCult.h"
#include "KvDisplayContext.h"

namespace {

constexpr int kAllCultures = 900;

// A value of 65536 or more carries the culture in its high 16 bits and a
// group-member key in its low 16 bits.
void Unpack(int packed, int& culture, int& key)
{
    const unsigned value = static_cast<unsigned>(packed);
    if (value >= 65536u) {
        culture = static_cast<int>(value >> 16);
        key = static_cast<int>(value & 0xFFFFu);
    } else {
        culture = packed;
        key = 0;
    }
}

} // namespace

CKvDispUSet::CKvDispUSet(E_Layer layer, int post, int userSet)
    : m_nUSet(userSet), m_nPost(post), m_eLayer(layer), m_itCursor(m_mapCultures.end())
{
}

CKvDispUSet::~CKvDispUSet()
{
    for (auto& entry : m_mapCultures)
        delete entry.second;
}

void CKvDispUSet::SetPara(CKvDispFileParam& param, void* context)
{
    m_pPara = context;
    for (auto& entry : m_mapCultures)
        if (entry.second)
            entry.second->SetPara(param, context);
}

bool CKvDispUSet::AddItem(KVCulture culture, CKvDisplayItem* item, CKvDispMapClipper* clipper, bool clip)
{
    CKvDispCult*& cult = m_mapCultures[culture];
    if (!cult) {
        cult = new CKvDispCult(m_eLayer, m_nPost, m_nUSet, culture);
        CKvDispFileParam param;
        cult->SetPara(param, m_pPara);
    }
    cult->SetMapPtr(m_pMap);
    return cult->AddItem(item, clipper, clip);
}

void CKvDispUSet::Draw(CKvDisplayContext* context, int culture, bool redraw)
{
    if (culture == kAllCultures) {
        for (auto& entry : m_mapCultures) {
            if (!entry.second)
                continue;
            int tag = entry.first;
            context->WriteTagInfo(4, &tag);
            entry.second->Draw(context, redraw);
        }
        return;
    }
    int plain = 0;
    int key = 0;
    Unpack(culture, plain, key);
    CKvDispCult* cult = GetCulture(plain);
    if (!cult)
        return;
    context->WriteTagInfo(4, &plain);
    if (key <= 0) {
        cult->Draw(context, redraw);
        return;
    }
    // Groups of the list draw only the member with this key.
    T_KV_STRUC_DISP_INFO info;
    info.m_nMemberIndex = key;
    T_KV_STRUC_DISP_INFO* previous = context->GetDispInfo();
    context->SetDispInfo(&info);
    cult->Draw(context, redraw);
    context->SetDispInfo(previous);
}

CKvDispCult* CKvDispUSet::Subscript(int culture)
{
    return m_mapCultures[culture];
}

void CKvDispUSet::SetColor(int culture, KVColor color)
{
    int plain = 0;
    int key = 0;
    Unpack(culture, plain, key);
    if (CKvDispCult* cult = Subscript(plain))
        cult->SetColor(color, key);
}

void CKvDispUSet::SetLineWidth(int culture, double width)
{
    int plain = 0;
    int key = 0;
    Unpack(culture, plain, key);
    if (CKvDispCult* cult = Subscript(plain))
        cult->SetLineWidth(width, key);
}

void CKvDispUSet::SetLineType(int culture, unsigned char type)
{
    int plain = 0;
    int key = 0;
    Unpack(culture, plain, key);
    if (CKvDispCult* cult = Subscript(plain))
        cult->SetLineType(type, key);
}

int CKvDispUSet::SetVisibility(int culture, bool visible)
{
    if (CKvDispCult* cult = Subscript(culture))
        cult->SetVisibility(visible);
    return 0;
}

void CKvDispUSet::RemoveAll()
{
    for (auto& entry : m_mapCultures) {
        if (entry.second) {
            entry.second->RemoveAll();
            delete entry.second;
        }
    }
    m_mapCultures.clear();
    m_itCursor = m_mapCultures.end();
}

void CKvDispUSet::DropDisplayLists()
{
    for (auto& entry : m_mapCultures)
        if (entry.second)
            entry.second->DropDisplayLists();
}

void CKvDispUSet::DeleteCulture(int culture)
{
    auto found = m_mapCultures.find(culture);
    if (found == m_mapCultures.end() || !found->second)
        return;
    found->second->RemoveAll();
    delete found->second;
    if (m_itCursor == found)
        ++m_itCursor;
    m_mapCultures.erase(found);
}

bool CKvDispUSet::GetCultureList(std::vector<int>& cultures) const
{
    cultures.clear();
    for (const auto& entry : m_mapCultures)
        if (entry.second)
            cultures.push_back(entry.first);
    return true;
}

KvDispItemList* CKvDispUSet::GetDispList(int culture)
{
    CKvDispCult* cult = Subscript(culture);
    return cult ? cult->GetDispList() : nullptr;
}

CKvDispCult* CKvDispUSet::GetCulture(int culture) const
{
    auto found = m_mapCultures.find(culture);
    return found == m_mapCultures.end() ? nullptr : found->second;
}

int CKvDispUSet::GetCultureCount(int culture) const
{
    const CKvDispCult* cult = GetCulture(culture);
    return cult ? cult->GetCultureCount() : 0;
}

CKvDispCult* CKvDispUSet::GetFirstCulture()
{
    m_itCursor = m_mapCultures.begin();
    return m_itCursor == m_mapCultures.end() ? nullptr : m_itCursor->second;
}

CKvDispCult* CKvDispUSet::GetNextCulture()
{
    if (m_itCursor == m_mapCultures.end())
        return nullptr;
    ++m_itCursor;
    return m_itCursor == m_mapCultures.end() ? nullptr : m_itCursor->second;
}

bool CKvDispUSet::IsLastCulture() const
{
    return m_itCursor == m_mapCultures.end();
}
