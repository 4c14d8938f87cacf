// A display layer: its posts, the routing of items, deletions, attributes
// and visibility down the tree, drawing with the tags 5 and 2, and the
// memory-control objects of the dense layers.
#include "KvDispLayer.h"

#include "KvDispCult.h"
#include "KvDispMap.h"
#include "KvDispMemCtrl.h"
#include "KvDispPost.h"
#include "KvDispUSet.h"
#include "KvDisplayContext.h"

#include <set>

namespace {

constexpr int kAll = 99;
constexpr int kAllCultures = 900;

struct MemCtrlSetup
{
    E_Layer layer;
    bool extended;             // a CKvDispMemCtrlExt
    std::vector<int> cultures; // controlled cultures, in list order
    int viewLimit;
};

const std::vector<MemCtrlSetup>& MemCtrlTable()
{
    static const std::vector<MemCtrlSetup> table = {
        {L_WELLS, false, {231, 222, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 233, 234, 235, 240, 241}, 10},
        {L_LEASES, false,
         {145, 141, 142, 143, 144, 146, 147, 148, 149, 150, 151, 152, 155, 156, 157, 158, 159, 160, 161, 162, 163,
          164, 154},
         20},
        {L_PIPELINES, false, {52, 51, 58, 53, 54, 55, 56, 57}, 10},
        {L_LEASE_BLOCKS, false, {C_CULT_LB_TEXT}, 20},
        {L_LEASE_BLOCKS, true, {C_CULT_LB_BOUND}, 20},
        {L_PLATFORMS, false, {401, 402, 403, 404, 405, 406, 407, 408, 409}, 10},
        {L_APDS, false, {600, 601, 602, 603, 604}, 10},
    };
    return table;
}

// Every culture list of every user set of the post.
void SetPostVisibility(CKvDispPost* post, bool visible)
{
    for (CKvDispUSet* uset = post->GetFirstUSet(); !post->IsLastUSet(); uset = post->GetNextUSet()) {
        if (!uset)
            continue;
        for (CKvDispCult* cult = uset->GetFirstCulture(); !uset->IsLastCulture(); cult = uset->GetNextCulture())
            if (cult)
                cult->SetVisibility(visible);
    }
}

} // namespace

CKvDispLayer::CKvDispLayer(E_Layer layer) : m_eLayer(layer), m_itCursor(m_mapPosts.end())
{
    InitializeMemCtrl();
}

CKvDispLayer::~CKvDispLayer()
{
    for (auto& entry : m_mapPosts)
        delete entry.second;
    delete m_pMemCtrl;
    delete m_pMemCtrlExt;
}

void CKvDispLayer::InitializeMemCtrl()
{
    for (const MemCtrlSetup& setup : MemCtrlTable()) {
        if (setup.layer != m_eLayer)
            continue;
        CKvDispMemCtrl* control = nullptr;
        if (setup.extended)
            control = m_pMemCtrlExt = new CKvDispMemCtrlExt;
        else
            control = m_pMemCtrl = new CKvDispMemCtrl;
        control->SetLayer(m_eLayer);
        control->SetCultureList(setup.cultures);
        control->SetViewLimit(setup.viewLimit);
    }
}

void CKvDispLayer::SetPara(CKvDispFileParam& param, void* context)
{
    m_pPara = context;
    for (auto& entry : m_mapPosts)
        entry.second->SetPara(param, context);
}

bool CKvDispLayer::AddItem(int post, int userSet, KVCulture culture, CKvDisplayItem* item,
                           CKvDispMapClipper* clipper, bool clip)
{
    return MakePost(post)->AddItem(userSet, culture, item, clipper, clip);
}

CKvDispPost* CKvDispLayer::MakePost(int post)
{
    CKvDispPost*& target = m_mapPosts[post];
    if (!target) {
        target = new CKvDispPost(m_eLayer, post);
        CKvDispFileParam param;
        target->SetPara(param, m_pPara);
    }
    target->SetMapPtr(m_pMap);
    return target;
}

bool CKvDispLayer::Holds(int post, int userSet, int culture) const
{
    const auto has = [culture](const CKvDispUSet* uset) {
        return uset && (culture == kAllCultures || uset->GetCulture(culture));
    };
    if (post == kAll && userSet == kAll) {
        for (const auto& entry : m_mapPosts) {
            std::vector<int> userSets;
            entry.second->GetUSetList(userSets);
            for (int number : userSets)
                if (has(entry.second->GetUSet(number)))
                    return true;
        }
        return false;
    }
    const CKvDispPost* target = post == kAll ? nullptr : GetPost(post);
    if (!target)
        return false;
    if (userSet == kAll)
        return culture == kAllCultures;
    return has(target->GetUSet(userSet));
}

void CKvDispLayer::Delete(int post, int userSet, int culture)
{
    if (m_pMap && Holds(post, userSet, culture))
        m_pMap->NoteChange();
    // A build replaces whole user sets: one culture goes as ever.
    if (culture == kAllCultures && m_pMap && m_pMap->IsKeeping()) {
        KeepUSets(post, userSet);
        return;
    }
    if (post == kAll && userSet == kAll) {
        if (culture == kAllCultures) {
            for (auto& entry : m_mapPosts) {
                entry.second->RemoveAll();
                delete entry.second;
            }
            m_mapPosts.clear();
            m_itCursor = m_mapPosts.end();
            return;
        }
        for (auto& entry : m_mapPosts) {
            std::vector<int> userSets;
            entry.second->GetUSetList(userSets);
            for (int number : userSets)
                if (CKvDispUSet* uset = entry.second->GetUSet(number))
                    uset->DeleteCulture(culture);
        }
        return;
    }
    if (post == kAll)
        return;
    if (userSet == kAll) {
        if (culture == kAllCultures)
            DeletePost(post);
        return;
    }
    if (CKvDispPost* target = GetPost(post))
        target->Delete(userSet, culture);
}

void CKvDispLayer::KeepUSets(int post, int userSet)
{
    if (post == kAll && userSet != kAll)
        return;
    std::vector<int> posts;
    if (post == kAll)
        GetPostList(posts);
    else if (GetPost(post))
        posts.push_back(post);
    for (int number : posts) {
        std::vector<int> userSets;
        if (userSet == kAll)
            userSets = GetUSetList(number);
        else
            userSets.push_back(userSet);
        for (int set : userSets)
            m_pMap->KeepUSet(m_eLayer, number, set, TakeUSet(number, set));
        if (userSet == kAll)
            DeletePost(number);
    }
}

CKvDispUSet* CKvDispLayer::TakeUSet(int post, int userSet)
{
    CKvDispPost* target = GetPost(post);
    return target ? target->TakeUSet(userSet) : nullptr;
}

void CKvDispLayer::PutUSet(int post, int userSet, CKvDispUSet* uset)
{
    MakePost(post)->PutUSet(userSet, uset);
}

void CKvDispLayer::DeletePost(int post)
{
    auto found = m_mapPosts.find(post);
    if (found == m_mapPosts.end())
        return;
    found->second->RemoveAll();
    delete found->second;
    if (m_itCursor == found)
        ++m_itCursor;
    m_mapPosts.erase(found);
}

void CKvDispLayer::SetColor(KVColor color, int post, int userSet, int culture)
{
    if (CKvDispPost* target = GetPost(post))
        if (CKvDispUSet* uset = target->GetUSet(userSet))
            uset->SetColor(culture, color);
}

void CKvDispLayer::SetLineType(unsigned char type, int post, int userSet, int culture)
{
    if (CKvDispPost* target = GetPost(post))
        if (CKvDispUSet* uset = target->GetUSet(userSet))
            uset->SetLineType(culture, type);
}

void CKvDispLayer::SetLineWidth(double width, int post, int userSet, int culture)
{
    if (CKvDispPost* target = GetPost(post))
        if (CKvDispUSet* uset = target->GetUSet(userSet))
            uset->SetLineWidth(culture, width);
}

// Degree, fill, fill style and smoothing stay as the items carry them.
void CKvDispLayer::SetDegree(double, int, int, int) {}
void CKvDispLayer::SetFill(bool, int, int, int) {}
void CKvDispLayer::SetFillStyle(E_FILL_STYLE, int, int, int) {}
void CKvDispLayer::SetSmooth(bool, int, int, int) {}

void CKvDispLayer::SetVisibility(bool visible, int post, int userSet, int culture)
{
    if (post == kAll) {
        for (auto& entry : m_mapPosts)
            SetPostVisibility(entry.second, visible);
        return;
    }
    CKvDispPost* target = GetPost(post);
    if (!target)
        return;
    if (userSet == kAll) {
        SetPostVisibility(target, visible);
        return;
    }
    if (CKvDispUSet* uset = target->GetUSet(userSet))
        uset->SetVisibility(culture, visible);
}

bool CKvDispLayer::GetPostList(std::vector<int>& posts) const
{
    posts.clear();
    for (const auto& entry : m_mapPosts)
        posts.push_back(entry.first);
    return true;
}

std::vector<int> CKvDispLayer::GetUSetList(int post) const
{
    std::vector<int> userSets;
    if (const CKvDispPost* target = GetPost(post))
        target->GetUSetList(userSets);
    return userSets;
}

std::vector<int> CKvDispLayer::GetCultureList(int post, int userSet) const
{
    std::vector<int> cultures;
    if (CKvDispPost* target = GetPost(post))
        target->GetCultureList(userSet, cultures);
    return cultures;
}

KvDispItemList* CKvDispLayer::GetDispList(int post, int userSet, int culture) const
{
    CKvDispPost* target = GetPost(post);
    return target ? target->GetDispList(userSet, culture) : nullptr;
}

int CKvDispLayer::GetCultureCount(int post, int userSet, int culture) const
{
    const CKvDispPost* target = GetPost(post);
    return target ? target->GetCultureCount(userSet, culture) : 0;
}

bool CKvDispLayer::GetSubLayerList(std::vector<int>& cultures) const
{
    std::set<int> used;
    for (const auto& entry : m_mapPosts) {
        for (int userSet : GetUSetList(entry.first)) {
            for (int culture : GetCultureList(entry.first, userSet))
                used.insert(culture);
        }
    }
    cultures.assign(used.begin(), used.end());
    return true;
}

CKvDispPost* CKvDispLayer::GetPost(int post) const
{
    auto found = m_mapPosts.find(post);
    return found == m_mapPosts.end() ? nullptr : found->second;
}

CKvDispPost* CKvDispLayer::GetFirstPost()
{
    m_itCursor = m_mapPosts.begin();
    return m_itCursor == m_mapPosts.end() ? nullptr : m_itCursor->second;
}

CKvDispPost* CKvDispLayer::GetNextPost()
{
    if (m_itCursor == m_mapPosts.end())
        return nullptr;
    ++m_itCursor;
    return m_itCursor == m_mapPosts.end() ? nullptr : m_itCursor->second;
}

bool CKvDispLayer::IsLastPost() const
{
    return m_itCursor == m_mapPosts.end();
}

void CKvDispLayer::Draw(CKvDisplayContext* context, int post, int userSet, int culture, bool redraw)
{
    if (!context)
        return;
    context->SetMemCtrl(m_pMemCtrl);
    context->SetMemCtrlExt(m_pMemCtrlExt);
    if (post == kAll) {
        for (auto& entry : m_mapPosts)
            DrawPost(context, entry.first, entry.second, userSet, culture, redraw);
        return;
    }
    if (CKvDispPost* target = GetPost(post))
        DrawPost(context, post, target, userSet, culture, redraw);
}

void CKvDispLayer::DrawPost(CKvDisplayContext* context, int postNumber, CKvDispPost* post, int userSet,
                            int culture, bool redraw)
{
    if (m_pMemCtrl && m_eLayer == L_LEASES)
        m_pMemCtrl->SelectCulturesForPost(postNumber);
    int count = static_cast<int>(m_mapPosts.size());
    context->WriteTagInfo(5, &count);
    context->WriteTagInfo(2, &postNumber);
    post->Draw(context, userSet, culture, redraw);
}

void CKvDispLayer::PopulateMemCtrl(bool redraw)
{
    const CKvDisplayContext* owner = static_cast<const CKvDisplayContext*>(m_pPara);
    if (!owner || !owner->GetIsOpenGL())
        return;
    if (m_pMemCtrl) {
        m_pMemCtrl->SetDispMap(m_pMap);
        if (redraw) {
            m_pMemCtrl->V_UpdateZones();
        } else {
            m_pMemCtrl->DecideMemCtrl();
            m_pMemCtrl->ComputeZoneDim();
        }
    }
    if (m_pMemCtrlExt) {
        m_pMemCtrlExt->SetDispMap(m_pMap);
        if (redraw) {
            m_pMemCtrlExt->V_UpdateZones();
        } else {
            m_pMemCtrlExt->DecideMemCtrl();
            m_pMemCtrlExt->ComputeZoneDim();
            m_pMemCtrlExt->SetAllZonesDrawn();
        }
    }
}
