// CKvDisplayItem: construction and assignment, the base bodies of the
// virtual slots, custom codes, the editor's update, and the conversion of
// attribute numbers.  The swap-file records are in KvDisplayItemSwap.cpp,
// the drawing-file entry points in KvDisplayItemDrawing.cpp.
#include "KvDisplayItem.h"

#include "KvDispGroup.h"
#include "KvDispUpdate.h"
#include "KvDisplayContext.h"

#include <GL/gl.h>

namespace {

CKvDisplayItem::ContextStarter g_contextStarter = nullptr;

} // namespace

CKvDisplayItem::CKvDisplayItem() = default;

CKvDisplayItem::CKvDisplayItem(const CKvDisplayItem& /*other*/) : m_strID() {}

CKvDisplayItem::~CKvDisplayItem() = default;

CKvDisplayItem& CKvDisplayItem::operator=(const CKvDisplayItem& other)
{
    if (this == &other)
        return *this;
    m_bVisible = other.m_bVisible;
    m_strID = other.m_strID;
    m_ucLineWidth = other.m_ucLineWidth;
    m_eColor = other.m_eColor;
    m_dDegree = other.m_dDegree;
    m_eFillStyle = other.m_eFillStyle;
    m_bFill = other.m_bFill;
    m_bSmooth = other.m_bSmooth;
    m_uPickID = other.m_uPickID;
    m_dBrightness = other.m_dBrightness;
    m_ucCustom = other.m_ucCustom;
    m_ucFlags2 = other.m_ucFlags2;
    return *this;
}

void CKvDisplayItem::V_Rotate(const CKvDispPoint& /*centre*/, double /*degrees*/) {}

bool CKvDisplayItem::Clip(CKvDispMapClipper* const /*clipper*/)
{
    return false;
}

void CKvDisplayItem::Draw(CKvDisplayContext* const context)
{
    if (context)
        context->DrawDispItem(this);
}

void CKvDisplayItem::Erase(CKvDisplayContext* const context)
{
    if (!context)
        return;
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    context->DrawDispItem(this);
    glFlush();
    glDisable(GL_COLOR_LOGIC_OP);
}

CKvDispPoint CKvDisplayItem::GetCenterPt() const
{
    return CKvDispPoint(0.0, 0.0, 0.0, true);
}

void CKvDisplayItem::SetColor(KVColor color, int /*key*/)
{
    m_eColor = color;
}

void CKvDisplayItem::SetLineWidth(unsigned char width, int /*key*/)
{
    m_ucLineWidth = width;
}

void CKvDisplayItem::SetLineType(int type, int /*key*/)
{
    m_ucLineType = static_cast<unsigned char>(type & 0xFF);
}

void CKvDisplayItem::SetID(std::string id)
{
    m_strID = std::move(id);
}

KVDispType CKvDisplayItem::GetDispType() const
{
    return KV_DISP_NONE;
}

void CKvDisplayItem::V_ReadFromFile(CKvDispFileParam& /*param*/) {}

void CKvDisplayItem::V_WriteToFile(CKvDispFileParam& /*param*/) {}

void CKvDisplayItem::SetUseOffsetFlag(bool use)
{
    if (use)
        m_ucFlags2 |= kOffsetBit;
    else
        m_ucFlags2 &= static_cast<unsigned char>(~kOffsetBit);
}

void CKvDisplayItem::SetCustomCode(unsigned char letter)
{
    m_ucCustom &= 0xF0;
    m_ucFlags2 &= static_cast<unsigned char>(~(kOffsetBit | kGroupBit));
    switch (letter) {
    case 0:
    case 'f':
        return;
    case 'd':
        m_ucCustom |= kCustomBit | kEraseBit;
        return;
    case 'm':
        m_ucCustom |= kCustomBit | kMoveBit;
        return;
    case 'r':
        m_ucCustom |= kCustomBit | kRotateBit;
        return;
    case 'o':
        m_ucCustom |= kCustomBit;
        m_ucFlags2 |= kOffsetBit;
        return;
    case 'g':
        m_ucCustom |= kCustomBit;
        m_ucFlags2 |= kGroupBit;
        return;
    default:
        m_ucCustom |= kCustomBit;
        return;
    }
}

bool CKvDisplayItem::IsCustomCode(unsigned char letter) const
{
    switch (letter) {
    case 'c':
    case 'g':
    case 'm':
    case 'o':
        return HasCustomBit(letter);
    default:
        return false;
    }
}

void CKvDisplayItem::TakeEditorMarks(const CKvDisplayItem& other)
{
    constexpr unsigned char kCustomBits = 0x0F;
    const unsigned char flags = kOffsetBit | kGroupBit;
    m_ucCustom = static_cast<unsigned char>((m_ucCustom & ~kCustomBits) | (other.m_ucCustom & kCustomBits));
    m_ucFlags2 = static_cast<unsigned char>((m_ucFlags2 & ~flags) | (other.m_ucFlags2 & flags));
    auto* group = dynamic_cast<CKvDispGroup*>(this);
    auto* from = dynamic_cast<const CKvDispGroup*>(&other);
    if (!group || !from)
        return;
    for (const auto& [key, member] : group->GetGroupMap())
        if (const CKvDisplayItem* same = from->GetGroupItem(key); same && member)
            member->TakeEditorMarks(*same);
}

bool CKvDisplayItem::HasCustomBit(unsigned char letter) const
{
    switch (letter) {
    case 'c':
        return (m_ucCustom & kCustomBit) != 0;
    case 'd':
        return (m_ucCustom & kEraseBit) != 0;
    case 'm':
        return (m_ucCustom & kMoveBit) != 0;
    case 'r':
        return (m_ucCustom & kRotateBit) != 0;
    case 'o':
        return (m_ucFlags2 & kOffsetBit) != 0;
    case 'g':
        return (m_ucFlags2 & kGroupBit) != 0;
    default:
        return false;
    }
}

void CKvDisplayItem::S_SetContextStarter(ContextStarter starter)
{
    g_contextStarter = starter;
}

// The last step of every primitive's update: a custom item finished ('f')
// or highlighted ('v') is redrawn, in the highlight colour unless it is
// only being rotated.
void CKvDisplayItem::V_Update(const void* update)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record || (record->m_cCode != 'f' && record->m_cCode != 'v'))
        return;
    if (!m_bVisible || !HasCustomBit('c'))
        return;
    const KVColor color = m_eColor;
    if (HasCustomBit('m') || !HasCustomBit('r'))
        SetColor(KV_COLOR_HIGHLIGHT, 0);
    if (record->m_pContext)
        record->m_pContext->DrawDispItem(this);
    if (HasCustomBit('c'))
        SetColor(color, 0);
}

void CKvDisplayItem::Update(const void* update)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record)
        return;
    if (record->m_pContext && g_contextStarter)
        g_contextStarter(record->m_pContext);
    V_Update(update);
    if (!m_bVisible)
        return;
    const KVColor color = m_eColor;
    const bool custom = HasCustomBit('c');
    if (custom) {
        if (HasCustomBit('m') || !HasCustomBit('r'))
            return;
        SetColor(KV_COLOR_HIGHLIGHT, 0);
    }
    if (record->m_pContext)
        record->m_pContext->DrawDispItem(this);
    if (HasCustomBit('c'))
        SetColor(color, 0);
}

void CKvDisplayItem::ConvertAttrValues()
{
    int color = m_eColor;
    int width = m_ucLineWidth;
    int type = m_ucLineType;
    if (color <= 0)
        color = 1;
    if (width == 0)
        width = 1;
    if (type == 0)
        type = 1;
    SetColor(color - 1, 0);
    SetLineWidth(static_cast<unsigned char>(width - 1), 0);
    SetLineType(type % 100 - 1, 0);
}

std::string CKvDisplayItem::PadBlankToFront(const std::string& text, int width)
{
    if (width <= 0 || text.size() >= static_cast<size_t>(width))
        return text;
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string CKvDisplayItem::PadBlankToBack(const std::string& text, int width)
{
    if (width <= 0 || text.size() >= static_cast<size_t>(width))
        return text;
    return text + std::string(static_cast<size_t>(width) - text.size(), ' ');
}
