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
#include "SwapIO_p.h"

#include <string_view>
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

void CKvDispFileIO::WriteItemHeader(CKvDisplayItem& item, int code)
{
    // A symbol outside a group carries its line width in the pick-id field.
    const bool width = item.GetDispType() == KV_DISP_SYMBOL && !m_bInGroup && m_nVersion >= 51002;
    WriteItemHeader(code,
                    {item.GetInActive(), item.GetVisibility(), item.GetColor(),
                     width ? item.GetLineWidth() : item.GetPickID()},
                    item.GetID());
}

void CKvDispFileIO::WriteItemHeader(int code, const ItemHead& head, std::string_view id)
{
    WriteInt(*m_pWriter, code);
    Block header(ItemHeaderSize(m_nVersion));
    header.PutU8(0, head.inactive ? 1 : 0);
    header.PutU8(1, head.visible ? 1 : 0);
    header.PutI32(4, FileColor(head.color));
    header.PutU32(8, head.pickId);
    WriteBlock(*m_pWriter, header);
    WriteString(*m_pWriter, id);
}

void CKvDispFileIO::DrawPolyLine(CKvDispPolyLine& polyline)
{
    if (!m_pOut)
        return;
    WriteItemHeader(polyline, C_POLYLINE_ATTR);
    WriteLineBlock(polyline.GetSmooth(), polyline.GetLineWidth(), polyline.GetLineType());
    WritePointList(*m_pWriter, polyline.GetVertices());
}

void CKvDispFileIO::WriteLineBlock(bool smooth, unsigned char width, unsigned char type)
{
    Block block(PolylineBlockSize(m_nVersion));
    block.PutI32(0, smooth ? 1 : 0);
    block.PutU8(4, width);
    block.PutU8(5, type);
    WriteBlock(*m_pWriter, block);
}

void CKvDispFileIO::DrawPolygon(CKvDispPolygon& polygon)
{
    if (!m_pOut)
        return;
    WriteItemHeader(polygon, C_POLYGON_ATTR);
    WriteAreaBlock(polygon.GetSmooth(), polygon.GetLineWidth(), polygon.GetLineType(), polygon.GetFill(),
                   polygon.GetFillStyle());
    WritePointList(*m_pWriter, polygon.GetVertices());
}

void CKvDispFileIO::WriteAreaBlock(bool smooth, unsigned char width, unsigned char type, bool fill, int style)
{
    Block block(PolygonBlockSize(m_nVersion));
    block.PutI32(0, smooth ? 1 : 0);
    block.PutU8(4, width);
    block.PutU8(5, type);
    if (m_nVersion < MAP_FILE_WEB_VERSION) {
        block.PutU8(24, fill ? 1 : 0);
        block.PutI32(28, style);
    } else {
        block.PutU8(6, fill ? 1 : 0);
        block.PutI32(8, style);
    }
    WriteBlock(*m_pWriter, block);
}

void CKvDispFileIO::DrawCircle(CKvDispCircle& circle)
{
    if (!m_pOut)
        return;
    WriteItemHeader(circle, C_CIRCLE_ATTR);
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
    WriteItemHeader(arc, C_ARC_ATTR);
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
    WriteItemHeader(symbol, C_SYMBOL_ATTR);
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
    WriteItemHeader(text, C_TEXT_ATTR);
    const TextBlock block{static_cast<unsigned char>(text.GetVertJustify()),
                          static_cast<unsigned char>(text.GetHorzJustify()),
                          text.GetPoint(),
                          text.GetVertHeight(),
                          text.GetDegree(),
                          text.GetLineWidth()};
    WriteTextRecord(block, text.GetFont(), text.GetLabel(), text.GetOffsetID());
}

void CKvDispFileIO::WriteTextRecord(const TextBlock& text, std::string_view font, std::string_view label,
                                    std::string_view offsetId)
{
    Block block(TextBlockSize(m_nVersion));
    block.PutU8(0, text.vertical);
    block.PutU8(1, text.horizontal);
    block.PutPoint(8, text.anchor);
    block.PutF32(40, text.height);
    block.PutF64(48, text.degree);
    if (m_nVersion >= 8)
        block.PutU8(57, text.lineWidth);
    else if (m_nVersion == 7)
        block.PutU8(96, text.lineWidth);
    WriteBlock(*m_pWriter, block);
    WriteString(*m_pWriter, font);
    WriteString(*m_pWriter, label);
    if (m_nVersion > MAP_FILE_LATEST_VERSION)
        WriteString(*m_pWriter, offsetId);
}

void CKvDispFileIO::DrawGroup(CKvDispGroup& group)
{
    WriteGroup(group, false);
}

namespace {

// The fields of an item's swap record that its map-file record holds, read
// where they lie in the order the items write them; false when the bytes
// end first.
struct SwapRecord
{
    int kind = 0;
    const unsigned char* head = nullptr; // fill, inactive, smooth, visible, colour, degree, width, type, style
    std::string_view id;
    const unsigned char* tail = nullptr; // pick id, brightness
    const unsigned char* text = nullptr; // justifications, height, anchor
    std::string_view font, label, offsetId;
    kvswap::VertexColumns vertices{nullptr, 0};

    bool Read(kvswap::Stream& in)
    {
        const unsigned char* code = in.Take(4);
        if (!code)
            return false;
        kind = static_cast<int>(kvswap::DecodeU32(code));
        if (kind != KV_DISP_TEXT && kind != KV_DISP_POLYLINE && kind != KV_DISP_POLYGON)
            return false;
        if (!(head = in.Take(19)) || !kvswap::TakeText(in, id) || !(tail = in.Take(12)))
            return false;
        if (kind == KV_DISP_TEXT)
            return (text = in.Take(35)) && kvswap::TakeText(in, font) && kvswap::TakeText(in, label) &&
                   kvswap::TakeText(in, offsetId);
        const unsigned char* count = in.Take(4);
        if (!count)
            return false;
        const int n = static_cast<int>(kvswap::DecodeU32(count));
        if (n > 0) {
            vertices.count = static_cast<size_t>(n);
            if (!(vertices.at = in.Take(vertices.count * kvswap::VertexColumns::kBytes)))
                return false;
        }
        // an area's depths
        return kind != KV_DISP_POLYGON || in.Take(18);
    }
};

} // namespace

bool CKvDispFileIO::StoreSwapRecord(const unsigned char* record, const unsigned char* end)
{
    kvswap::Stream in(record, end);
    SwapRecord item;
    if (!m_pOut || !item.Read(in))
        return false;
    const unsigned char* head = item.head;
    const bool smooth = head[2] != 0;
    WriteItemHeader(item.kind == KV_DISP_TEXT ? C_TEXT_ATTR : item.kind == KV_DISP_POLYGON ? C_POLYGON_ATTR
                                                                                           : C_POLYLINE_ATTR,
                    {head[1] != 0, head[3] != 0, head[4], kvswap::DecodeU32(item.tail)}, item.id);
    if (item.kind == KV_DISP_TEXT) {
        const unsigned char* text = item.text;
        const CKvDispPoint anchor(kvswap::DecodeDouble(text + 10), kvswap::DecodeDouble(text + 18),
                                  kvswap::DecodeDouble(text + 26), text[34] != 0);
        WriteTextRecord({text[1], text[0], anchor, static_cast<float>(kvswap::DecodeDouble(text + 2)),
                         kvswap::DecodeDouble(head + 5), head[13]},
                        item.font, item.label, item.offsetId);
        return true;
    }
    if (item.kind == KV_DISP_POLYGON)
        WriteAreaBlock(smooth, head[13], head[14], head[0] != 0, static_cast<int>(kvswap::DecodeU32(head + 15)));
    else
        WriteLineBlock(smooth, head[13], head[14]);
    const kvswap::VertexColumns& at = item.vertices;
    WritePoints(*m_pWriter, at.count,
                [&at](size_t i) { return CKvDispPoint(at.X(i), at.Y(i), at.Z(i), at.Down(i)); });
    return true;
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
    WriteItemHeader(group, C_GROUP);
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
