// The records the map-file writer makes of the primitives it is drawn:
// record code, item header (flags, colour, pick id, item id), then the
// kind's block in the size of the version being written.
#include "KvDispFileIO.h"

#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispFileIOFormat_p.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"

#include <utility>
#include <vector>

using namespace kvmapfile;

namespace {

enum RecordCode {
    C_POLYLINE_ATTR = 11,
    C_POLYGON_ATTR = 12,
    C_CIRCLE_ATTR = 13,
    C_ARC_ATTR = 14,
    C_SYMBOL_ATTR = 15,
    C_TEXT_ATTR = 16,
    C_GROUP = 18
};

constexpr int kGroupKind = 6;            // first field of a group's member-count record
constexpr unsigned char kFinishCode = 'f'; // custom code given to every member written

} // namespace

int CKvDispFileIO::FileColor(int colour) const
{
    return m_nVersion <= MAP_FILE_R5_VERSION && colour >= 0 ? CKvColor::Convert256To40(colour) : colour;
}

void CKvDispFileIO::WriteItemHeader(CKvDisplayItem& item)
{
    Block header(ItemHeaderSize(m_nVersion));
    header.PutU8(0, item.GetInActive() ? 1 : 0);
    header.PutU8(1, item.GetVisibility() ? 1 : 0);
    header.PutI32(4, FileColor(item.GetColor()));
    // A symbol outside a group carries its line width in the pick-id field.
    if (item.GetDispType() == KV_DISP_SYMBOL && !m_bInGroup && m_nVersion >= 51002)
        header.PutU8(8, item.GetLineWidth());
    else
        header.PutU32(8, item.GetPickID());
    WriteBlock(*m_pWriter, header);
    WriteString(*m_pWriter, item.GetID());
}

void CKvDispFileIO::DrawPolyLine(CKvDispPolyLine& polyline)
{
    if (!m_pOut)
        return;
    WriteInt(*m_pWriter, C_POLYLINE_ATTR);
    WriteItemHeader(polyline);
    Block block(PolylineBlockSize(m_nVersion));
    block.PutI32(0, polyline.GetSmooth() ? 1 : 0);
    block.PutU8(4, polyline.GetLineWidth());
    block.PutU8(5, polyline.GetLineType());
    WriteBlock(*m_pWriter, block);
    WritePointList(*m_pWriter, polyline.GetVertices());
}

void CKvDispFileIO::DrawPolygon(CKvDispPolygon& polygon)
{
    if (!m_pOut)
        return;
    WriteInt(*m_pWriter, C_POLYGON_ATTR);
    WriteItemHeader(polygon);
    Block block(PolygonBlockSize(m_nVersion));
    block.PutI32(0, polygon.GetSmooth() ? 1 : 0);
    block.PutU8(4, polygon.GetLineWidth());
    block.PutU8(5, polygon.GetLineType());
    if (m_nVersion < MAP_FILE_WEB_VERSION) {
        block.PutU8(24, polygon.GetFill() ? 1 : 0);
        block.PutI32(28, polygon.GetFillStyle());
    } else {
        block.PutU8(6, polygon.GetFill() ? 1 : 0);
        block.PutI32(8, polygon.GetFillStyle());
    }
    WriteBlock(*m_pWriter, block);
    WritePointList(*m_pWriter, polygon.GetVertices());
}

void CKvDispFileIO::DrawCircle(CKvDispCircle& circle)
{
    if (!m_pOut)
        return;
    WriteInt(*m_pWriter, C_CIRCLE_ATTR);
    WriteItemHeader(circle);
    Block block(CircleBlockSize(m_nVersion));
    block.PutPoint(0, circle.GetCenter());
    block.PutF64(32, circle.GetRadius());
    if (block.Size() == 48) {
        block.PutU8(40, circle.GetFill() ? 1 : 0);
        block.PutI32(44, circle.GetFillStyle());
    }
    WriteBlock(*m_pWriter, block);
}

void CKvDispFileIO::DrawArc(CKvDispArc& arc)
{
    if (!m_pOut)
        return;
    WriteInt(*m_pWriter, C_ARC_ATTR);
    WriteItemHeader(arc);
    Block block(ARC_BLOCK);
    block.PutF64(0, arc.GetRadius());
    block.PutPoint(8, arc.GetCenter());
    block.PutF32(40, arc.GetEndAngle());
    block.PutF32(44, arc.GetStartAngle());
    WriteBlock(*m_pWriter, block);
}

void CKvDispFileIO::DrawSymbol(CKvDispSymbols& symbol)
{
    if (!m_pOut)
        return;
    WriteInt(*m_pWriter, C_SYMBOL_ATTR);
    WriteItemHeader(symbol);
    Block block(SymbolBlockSize(m_nVersion));
    block.PutF64(0, symbol.GetScale());
    block.PutPoint(8, symbol.GetCenter());
    block.PutI32(40, symbol.GetSymbolNum());
    block.PutF64(48, symbol.GetDegree());
    if (block.Size() >= 64) {
        KVColor text = symbol.GetTextColor();
        KVColor fill = symbol.GetFillColor();
        if (m_nVersion <= MAP_FILE_R5_VERSION) {
            text = text >= 0 ? CKvColor::Convert256To40(text) : 0;
            fill = fill >= 0 ? CKvColor::Convert256To40(fill) : 0;
        }
        block.PutI32(56, text);
        block.PutI32(60, fill);
    }
    WriteBlock(*m_pWriter, block);
    if (m_nVersion == 51003) {
        const unsigned char width = symbol.GetLineWidth();
        WriteBuffer(*m_pWriter, &width, 1);
    }
}

void CKvDispFileIO::DrawText(CKvDispText& text)
{
    if (!m_pOut)
        return;
    WriteInt(*m_pWriter, C_TEXT_ATTR);
    WriteItemHeader(text);
    Block block(TextBlockSize(m_nVersion));
    block.PutU8(0, static_cast<unsigned char>(text.GetVertJustify()));
    block.PutU8(1, static_cast<unsigned char>(text.GetHorzJustify()));
    block.PutPoint(8, text.GetPoint());
    block.PutF32(40, text.GetVertHeight());
    block.PutF64(48, text.GetDegree());
    if (m_nVersion >= 8)
        block.PutU8(57, text.GetLineWidth());
    else if (m_nVersion == 7)
        block.PutU8(96, text.GetLineWidth());
    WriteBlock(*m_pWriter, block);
    WriteString(*m_pWriter, text.GetFont());
    WriteString(*m_pWriter, text.GetLabel());
    if (m_nVersion > MAP_FILE_LATEST_VERSION)
        WriteString(*m_pWriter, text.GetOffsetID());
}

void CKvDispFileIO::DrawGroup(CKvDispGroup& group)
{
    WriteGroup(group, false);
}

void CKvDispFileIO::StoreDispItem(CKvDisplayItem* item)
{
    if (!item)
        return;
    if (item->GetDispType() == KV_DISP_GROUP)
        WriteGroup(static_cast<CKvDispGroup&>(*item), false);
    else if (item->GetDispType() >= KV_DISP_TEXT && item->GetDispType() <= KV_DISP_ARC)
        WriteItem(item);
}

// A group without members is written only inside another group, where its
// member key must be followed by a record.  Members of no known kind are
// left out of the count and the records.
void CKvDispFileIO::WriteGroup(CKvDispGroup& group, bool evenEmpty)
{
    std::vector<std::pair<int, CKvDisplayItem*>> members;
    for (auto& member : group.GetGroupMap())
        if (member.second && member.second->GetDispType() >= KV_DISP_TEXT &&
            member.second->GetDispType() <= KV_DISP_ARC)
            members.emplace_back(member.first, member.second);
    if (!m_pOut || (members.empty() && !evenEmpty))
        return;
    WriteInt(*m_pWriter, C_GROUP);
    WriteItemHeader(group);
    Block count(8);
    count.PutI32(0, kGroupKind);
    count.PutI32(4, static_cast<int32_t>(members.size()));
    WriteBlock(*m_pWriter, count);
    const bool outer = m_bInGroup;
    m_bInGroup = true;
    for (auto& member : members) {
        WriteInt(*m_pWriter, member.first);
        WriteMember(member.second);
    }
    m_bInGroup = outer;
}

// Exactly one record per member: the writers are called directly, not
// through the dispatch, which skips one-point lines and undefined symbols
// and would leave a key without its record.
void CKvDispFileIO::WriteMember(CKvDisplayItem* member)
{
    member->SetCustomCode(kFinishCode);
    if (member->GetDispType() == KV_DISP_GROUP)
        WriteGroup(static_cast<CKvDispGroup&>(*member), true);
    else
        WriteItem(member);
}

// The record of an item of kinds 1-5 and 7.
void CKvDispFileIO::WriteItem(CKvDisplayItem* member)
{
    switch (member->GetDispType()) {
    case KV_DISP_TEXT:
        DrawText(static_cast<CKvDispText&>(*member));
        break;
    case KV_DISP_POLYLINE:
        DrawPolyLine(static_cast<CKvDispPolyLine&>(*member));
        break;
    case KV_DISP_POLYGON:
        DrawPolygon(static_cast<CKvDispPolygon&>(*member));
        break;
    case KV_DISP_SYMBOL:
        DrawSymbol(static_cast<CKvDispSymbols&>(*member));
        break;
    case KV_DISP_CIRCLE:
        DrawCircle(static_cast<CKvDispCircle&>(*member));
        break;
    default:
        DrawArc(static_cast<CKvDispArc&>(*member));
        break;
    }
}
