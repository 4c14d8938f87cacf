// The shared lists of a rendering context and where each item is drawn from.
#include "KvDispGLExtent_p.h"

#include <GL/gl.h>

#include <algorithm>

unsigned CKvGLBatchTable::s_nStamp = 0;

const CKvGLBatchTable::Entry* CKvGLBatchTable::Find(unsigned pickId) const
{
    if (pickId >= FIRST && pickId - FIRST < m_vecDense.size())
        return &m_vecDense[pickId - FIRST];
    const auto found = m_mapOther.find(pickId);
    return found != m_mapOther.end() ? &found->second : nullptr;
}

CKvGLBatchTable::Entry& CKvGLBatchTable::At(unsigned pickId)
{
    if (pickId >= FIRST && pickId - FIRST < (1u << 26)) {
        const size_t at = pickId - FIRST;
        if (m_vecDense.size() <= at)
            m_vecDense.resize(std::max<size_t>(at + 1, m_vecDense.size() * 2));
        return m_vecDense[at];
    }
    return m_mapOther[pickId];
}

unsigned CKvGLBatchTable::Open(bool recorded)
{
    S_Changed();
    if (m_vecFree.empty()) {
        m_nOpen = static_cast<unsigned>(m_vecBatches.size());
        m_vecBatches.emplace_back();
    } else {
        m_nOpen = m_vecFree.back();
        m_vecFree.pop_back();
    }
    Batch& batch = m_vecBatches[m_nOpen];
    batch.list = LIST_BASE + m_nOpen;
    if (recorded)
        batch.geometry = std::make_unique<CKvGLGeometry>();
    return batch.list;
}

bool CKvGLBatchTable::Joins(unsigned pickId) const
{
    const std::vector<unsigned>& members = m_vecBatches[m_nOpen].members;
    return members.empty() || members.front() / SPAN == pickId / SPAN;
}

void CKvGLBatchTable::Add(unsigned pickId, const T_KV_GL_EXTENT* extent)
{
    S_Changed();
    Entry& entry = At(pickId);
    if (entry.state == kShared && entry.batch != m_nOpen)
        m_vecSuperseded.push_back(entry.batch);
    Leave(entry);
    Batch& batch = m_vecBatches[m_nOpen];
    if (!batch.members.empty())
        At(batch.members.back()).last = false;
    entry.state = kShared;
    entry.batch = m_nOpen;
    entry.position = static_cast<unsigned>(batch.members.size());
    entry.last = true;
    batch.members.push_back(pickId);
    ++batch.live;
    if (!extent)
        batch.bounded = false;
    else {
        batch.extent.Add(*extent);
        batch.extent.m_nPixels = std::max(batch.extent.m_nPixels, extent->m_nPixels);
    }
}

void CKvGLBatchTable::DropLast()
{
    S_Changed();
    Batch& batch = m_vecBatches[m_nOpen];
    if (batch.members.empty())
        return;
    Entry& entry = At(batch.members.back());
    batch.members.pop_back();
    entry.batch = kNone;
    entry.state = kNoList;
    entry.last = false;
    --batch.live;
    if (!batch.members.empty())
        At(batch.members.back()).last = true;
}

void CKvGLBatchTable::Close()
{
    if (m_nOpen == kNone)
        return;
    S_Changed();
    const unsigned open = m_nOpen;
    m_nOpen = kNone;
    if (m_vecBatches[open].live == 0)
        Free(open);
    else if (m_vecBatches[open].Recorded())
        m_vecBatches[open].geometry->Shrink();
    // the items of an old list not drawn again have left the view's lists
    std::sort(m_vecSuperseded.begin(), m_vecSuperseded.end());
    m_vecSuperseded.erase(std::unique(m_vecSuperseded.begin(), m_vecSuperseded.end()), m_vecSuperseded.end());
    for (unsigned old : m_vecSuperseded) {
        if (m_vecBatches[old].list == 0)
            continue;
        const std::vector<unsigned> members = m_vecBatches[old].members;
        for (unsigned position = 0; position < members.size(); ++position) {
            Entry& entry = At(members[position]);
            if (entry.state == kShared && entry.batch == old && entry.position == position) {
                Leave(entry);
                entry.state = kNoList;
            }
        }
    }
    m_vecSuperseded.clear();
}

void CKvGLBatchTable::Leave(Entry& entry)
{
    if (entry.state != kShared)
        return;
    S_Changed();
    const unsigned batch = entry.batch;
    entry.batch = kNone;
    entry.state = kNoList;
    if (--m_vecBatches[batch].live == 0 && batch != m_nOpen)
        Free(batch);
}

void CKvGLBatchTable::Free(unsigned batch)
{
    S_Changed();
    Batch& slot = m_vecBatches[batch];
    if (slot.list != 0 && !slot.Recorded())
        glDeleteLists(slot.list, 1);
    slot = Batch();
    m_vecFree.push_back(batch);
}

void CKvGLBatchTable::SetOwn(unsigned pickId)
{
    S_Changed();
    Entry& entry = At(pickId);
    Leave(entry);
    entry.state = kOwnList;
}

void CKvGLBatchTable::SetNone(unsigned pickId)
{
    const Entry* found = Find(pickId);
    if (!found || found->state == kNoList)
        return;
    S_Changed();
    Entry& entry = At(pickId);
    Leave(entry);
    entry.state = kNoList;
}

bool CKvGLBatchTable::IsShared(unsigned pickId) const
{
    const Entry* entry = Find(pickId);
    return entry && entry->state == kShared;
}

const CKvGLBatchTable::Batch* CKvGLBatchTable::HeadOf(unsigned pickId, bool& own) const
{
    const Entry* entry = Find(pickId);
    own = !entry || entry->state != kShared;
    if (own || entry->position != 0)
        return nullptr;
    return &m_vecBatches[entry->batch];
}

bool CKvGLBatchTable::Matches(const std::vector<unsigned>& pickIds) const
{
    unsigned pending = kNone; // the shared list being walked
    unsigned next = 0;        // its item expected next
    for (unsigned pickId : pickIds) {
        const Entry* entry = Find(pickId);
        if (!entry || entry->state == kNoList)
            continue; // draws nothing
        if (entry->state == kOwnList) {
            if (pending != kNone)
                return false;
            continue;
        }
        if (pending == kNone ? entry->position != 0 : entry->batch != pending || entry->position != next)
            return false;
        pending = entry->last ? kNone : entry->batch;
        next = entry->position + 1;
    }
    return pending == kNone;
}

const CKvGLPlan* CKvGLBatchTable::StandingPlan(const std::vector<unsigned>& pickIds) const
{
    if (m_nPlansStamp != s_nStamp)
        return nullptr;
    const auto found = m_mapPlans.find(&pickIds);
    return found != m_mapPlans.end() && found->second->pickIds == pickIds ? found->second.get() : nullptr;
}

const CKvGLPlan& CKvGLBatchTable::PlanFor(const std::vector<unsigned>& pickIds)
{
    if (const CKvGLPlan* standing = StandingPlan(pickIds))
        return *standing;
    if (m_nPlansStamp != s_nStamp) {
        m_mapPlans.clear();
        m_nPlansStamp = s_nStamp;
    }
    auto plan = std::make_unique<CKvGLPlan>();
    plan->pickIds = pickIds;
    plan->stamp = s_nStamp;
    plan->matched = Matches(pickIds);
    bool merging = false; // the last step is arrays that go on
    for (unsigned pickId : pickIds) {
        bool own = true;
        if (const Batch* batch = HeadOf(pickId, own)) {
            if (batch->Recorded()) {
                if (!merging) {
                    plan->steps.push_back({CKvGLPlan::kArrays, 0, static_cast<uint32_t>(plan->geometries.size())});
                    plan->geometries.emplace_back();
                    merging = true;
                }
                plan->geometries.back().Append(*batch->geometry);
                continue;
            }
            plan->steps.push_back({CKvGLPlan::kSharedList, batch->list, 0});
        } else if (own && glIsList(pickId)) {
            plan->steps.push_back({CKvGLPlan::kOwnList, pickId, 0});
        } else {
            continue; // draws nothing: the arrays go on past it
        }
        merging = false;
    }
    for (CKvGLGeometry& geometry : plan->geometries)
        geometry.Shrink();
    std::unique_ptr<CKvGLPlan>& slot = m_mapPlans[&pickIds];
    slot = std::move(plan);
    return *slot;
}
