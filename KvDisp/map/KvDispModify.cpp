// Search and replace of drawn text labels.
#include "KvDispModify.h"

#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvUvException.h"

namespace {

// A new text with every attribute of `from`.
CKvDispText* CopyText(const CKvDispText& from)
{
    auto* copy = new CKvDispText;
    *copy = from;
    copy->SetLineType(from.GetLineType(), 0);
    copy->SetInActive(from.GetInActive());
    copy->SetLayerID(from.GetLayerID());
    copy->SetPost(from.GetPost());
    copy->SetUSet(from.GetUSet());
    copy->SetCultureID(from.GetCultureID());
    return copy;
}

} // namespace

CKvDispModify::CKvDispModify(E_Layer layer, std::string search, std::string replacement)
    : m_eSearchLayer(layer)
    , m_strSearch(std::move(search))
    , m_strReplace(std::move(replacement))
{
}

CKvDispModify::~CKvDispModify()
{
    for (CKvDisplayItem* item : m_listFound)
        delete item;
}

void CKvDispModify::SetMapRef(CKvDispMap* map)
{
    if (map)
        m_pMap = map;
}

bool CKvDispModify::IsSearchedLayer(int layer) const
{
    if (layer == m_eSearchLayer)
        return true;
    if (m_eSearchLayer == L_LEASES)
        return layer >= 50 && layer <= 52;
    if (m_eSearchLayer == L_WELLS)
        return layer >= 60 && layer <= 65;
    return false;
}

bool CKvDispModify::WriteTagInfo(int tag, const void* value)
{
    CKvDisplayContext::WriteTagInfo(tag, value);
    m_bMatch = IsSearchedLayer(m_eLayer);
    return true;
}

void CKvDispModify::DrawText(CKvDispText& text)
{
    if (!m_bMatch || text.GetLabel() != m_strSearch)
        return;
    ++m_nFound;
    UpdateItem(&text);
}

bool CKvDispModify::UpdateItem(CKvDisplayItem* text)
{
    CKvDispText* copy = CopyText(*static_cast<CKvDispText*>(text));
    copy->SetLayerID(m_eLayer);
    copy->SetPost(m_nPost);
    copy->SetUSet(m_nUSet);
    copy->SetCultureID(m_eCulture);
    m_listFound.push_back(copy);
    return true;
}

void CKvDispModify::V_Close()
{
    CKvDisplayContext::V_Close();
    CKvLog::Output("Found " + std::to_string(m_nFound) + " items of(" + m_strSearch + ") and replace with (" +
                       m_strReplace + ")",
                   101, false);
}

// The new text is filed first and the old one removed only when the map
// took it, so a refused text leaves the map as it was.
int CKvDispModify::DoModifyItems()
{
    const int n = static_cast<int>(m_listFound.size());
    if (n <= 0 || !m_pMap)
        return n;
    for (CKvDisplayItem* item : m_listFound) {
        const auto* found = static_cast<CKvDispText*>(item);
        CKvDispText* replaced = CopyText(*found);
        replaced->SetVisibility(true);
        replaced->SetLabel(m_strReplace);
        const E_Layer layer = found->GetLayerID();
        const int post = found->GetPost();
        const int uset = found->GetUSet();
        const KVCulture culture = found->GetCultureID();
        bool added = false;
        try {
            added = m_pMap->AddItem(replaced, layer, post, uset, culture, false);
        } catch (const CKvUvException&) {
            added = false; // the culture list freed the text
        }
        if (added)
            m_pMap->DeleteItem(item, layer, post, uset, culture);
        m_pMap->CloseFiles(layer, post, uset);
        if (!added)
            CKvLog::Output("Error! Can't modify the Item!", 101, false);
    }
    for (CKvDisplayItem* item : m_listFound)
        delete item;
    m_listFound.clear();
    return n;
}
