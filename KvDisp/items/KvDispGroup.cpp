// CKvDispGroup: members, drawing, colours and styles by key, clipping,
// rotation, the editor's update and the swap-file record (kind, base
// record, origin, member keys, then one complete record per member).
#include "KvDispGroup.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispMapClipper.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvDispUpdate.h"
#include "KvDisplayContext.h"
#include "KvLog.h"
#include "SwapIO_p.h"

#include <vector>

namespace {

// Groups nest; a damaged swap file must not nest them without end.
constexpr int kMaxWakeDepth = 64;
thread_local int g_wakeDepth = 0;

struct WakeDepthGuard
{
    WakeDepthGuard() { ++g_wakeDepth; }
    ~WakeDepthGuard() { --g_wakeDepth; }
};

} // namespace

CKvDispGroup::CKvDispGroup()
{
    CKvDisplayItem::SetColor(255, 0);
}

CKvDispGroup::~CKvDispGroup()
{
    if (m_bDeleteList) {
        for (CKvDisplayItem* member : m_listMembers)
            delete member;
    }
}

void CKvDispGroup::AddPrimitive(int key, CKvDisplayItem* item)
{
    if (!item)
        return;
    m_mapMembers.emplace(key, item);
    m_listMembers.push_back(item);
    item->SetCustomCode('g');
}

CKvDisplayItem* CKvDispGroup::GetGroupItem(int key) const
{
    const auto found = m_mapMembers.find(key);
    return found == m_mapMembers.end() ? nullptr : found->second;
}

void CKvDispGroup::V_Rotate(const CKvDispPoint& centre, double degrees)
{
    if (degrees == 0.0)
        return;
    for (CKvDisplayItem* member : m_listMembers)
        member->V_Rotate(centre, degrees);
}

bool CKvDispGroup::Clip(CKvDispMapClipper* const clipper)
{
    if (!clipper)
        return true;
    bool kept = false;
    for (const auto& [key, member] : m_mapMembers) {
        if (!member)
            continue;
        bool inside = false;
        switch (member->GetDispType()) {
        case KV_DISP_TEXT:
            inside = clipper->ClipText(static_cast<CKvDispText*>(member));
            break;
        case KV_DISP_POLYLINE:
            inside = clipper->ClipPolyline(static_cast<CKvDispPolyLine*>(member));
            break;
        case KV_DISP_POLYGON:
            inside = clipper->ClipPolygon(static_cast<CKvDispPolygon*>(member));
            break;
        case KV_DISP_SYMBOL:
            inside = clipper->ClipSymbol(static_cast<CKvDispSymbols*>(member));
            break;
        case KV_DISP_CIRCLE:
            inside = clipper->ClipCircle(static_cast<CKvDispCircle*>(member));
            break;
        case KV_DISP_ARC:
            inside = clipper->ClipArc(static_cast<CKvDispArc*>(member));
            break;
        default:
            return false;
        }
        kept = kept || inside;
    }
    return kept;
}

void CKvDispGroup::Draw(CKvDisplayContext* const context)
{
    if (context)
        context->DrawGroup(*this);
}

void CKvDispGroup::SetColor(KVColor color, int key)
{
    for (const auto& [memberKey, member] : m_mapMembers) {
        if (member && (memberKey == key || memberKey == 0))
            member->SetColor(color, 0);
    }
    if (key == 0)
        CKvDisplayItem::SetColor(color, 0);
}

void CKvDispGroup::SetLineWidth(unsigned char width, int key)
{
    for (const auto& [memberKey, member] : m_mapMembers) {
        if (member && (memberKey == key || memberKey == 0))
            member->SetLineWidth(width, 0);
    }
}

void CKvDispGroup::SetLineType(int type, int key)
{
    for (const auto& [memberKey, member] : m_mapMembers) {
        if (member && (memberKey == key || memberKey == 0))
            member->SetLineType(type, 0);
    }
}

void CKvDispGroup::V_Update(const void* update)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record)
        return;
    const auto code = static_cast<unsigned char>(record->m_cCode);
    SetCustomCode(code);
    for (const auto& entry : m_mapMembers)
        entry.second->SetCustomCode(code);
    switch (code) {
    case 'd':
        Erase(record->m_pContext);
        break;
    case 'm':
        m_ptOrigin.SetX(m_ptOrigin.GetX() + record->m_dX);
        m_ptOrigin.SetY(m_ptOrigin.GetY() + record->m_dY);
        m_bUseGroupColor = true;
        break;
    case 'v':
        m_bUseGroupColor = true;
        break;
    case 'f':
    case 'r':
        break;
    default:
        return;
    }
    for (const auto& entry : m_mapMembers)
        CallUpdate(entry.second, update);
    CKvDisplayItem::V_Update(update);
    if (code == 'm' || code == 'v')
        m_bUseGroupColor = false;
}

bool CKvDispGroup::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<int>(KV_DISP_GROUP));
    CKvDisplayItem::V_DispHib(param);
    DispOut(m_ptOrigin);
    std::vector<int> keys;
    for (const auto& entry : m_mapMembers)
        keys.push_back(entry.first);
    DispOut(keys);
    kvswap::Stream* stream = GetSwapStream();
    bool written = true;
    for (const auto& entry : m_mapMembers)
        written = entry.second->HibDispItem(*stream) && written;
    SetSwapStream(stream);
    return written;
}

// A member record that cannot be read (an unknown kind, a record cut short,
// groups nested without end) makes the whole group unreadable.
bool CKvDispGroup::V_DispWake(CKvDispFileParam& param)
{
    WakeDepthGuard depth;
    CKvDisplayItem::V_DispWake(param);
    DispIn(m_ptOrigin);
    std::vector<int> keys;
    DispIn(keys);
    if (IsSwapShort())
        return false;
    if (g_wakeDepth > kMaxWakeDepth) {
        CKvLog::Output("Swap record: groups nested too deeply in " + GetID(), 103, false);
        return false;
    }
    kvswap::Stream* stream = GetSwapStream();
    for (int key : keys) {
        CKvDisplayItem* member = S_MakeNewItem(*stream);
        if (!member)
            return false;
        if (!member->WakeDispItem(*stream)) {
            delete member;
            return false;
        }
        AddPrimitive(key, member);
    }
    SetSwapStream(stream);
    return true;
}
