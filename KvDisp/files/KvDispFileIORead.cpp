// Reading a binary map file back into the map: the header, the tag records
// that place the items, one reader per item kind, groups (nested groups
// included) and the external symbols.  Anything the reader cannot make
// sense of (a short or mis-sized record, an unknown record code) ends the
// load with the damaged-file message and a false result.
#include "KvDispFileIO.h"

#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispFileIOFormat_p.h"
#include "KvDispGroup.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <list>
#include <utility>

using namespace kvmapfile;

namespace {

constexpr int kMaxGroupDepth = 32;       // groups within groups a file may nest
constexpr int kOldColorVersion = 5066;   // older files number colours in the 40-colour table
constexpr int kCircleFillVersion = 5046; // the only version whose circles carry a fill

// The document title in a stored path: after the last separator, up to the
// last '.' that follows it.
std::string TitleOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int MapCulture(int culture, int version)
{
    if (culture == 52 && version < kCircleFillVersion)
        return 58;
    if (culture == 153)
        return 155;
    if (culture == 202)
        return 570;
    return culture;
}

} // namespace

int CKvDispFileIO::MemoryColor(int colour) const
{
    return m_nVersion < kOldColorVersion ? CKvColor::Get256CrossIndexRGB(colour) : colour;
}

bool CKvDispFileIO::LoadFile(std::string path)
{
    const std::string native = kvfs::NativePath(path);
    FILE* file = kvfs::OpenFile(native, "rb");
    if (!file) {
        // the file and the system's cause in the log beside the box's words
        CKvLog::Output("The map " + native + " cannot be opened: " + std::strerror(errno), KVLOG_SYSTEM, true);
        KvShowMessage("Problem opening the file\n", nullptr, KV_MB_OK);
        return false;
    }
    m_pFile = file;
    m_strFileName = path;
    m_nLayer = L_LEASES;
    m_nPost = m_nUSet = m_nCulture = 0;
    Reader in(file);
    const bool read = ReadHeader(in) && ReadRecords(in);
    if (m_pMap)
        m_pMap->FreeItems(static_cast<E_Layer>(m_nLayer), m_nPost, m_nUSet);
    std::fclose(m_pFile);
    m_pFile = nullptr;
    if (!read) {
        // Departs from the damaged-file words where the system refused a
        // read: the file is not damaged, the file and the cause are said.
        if (in.Refused())
            KvShowMessage(("Failed to load the file.\n" + native + ": " + std::strerror(in.Refused())).c_str(), nullptr,
                          KV_MB_OK);
        else
            KvShowMessage("Failed to load the file.\nFile may be corrupted.", nullptr, KV_MB_OK);
        return false;
    }
    return true;
}

bool CKvDispFileIO::S_CheckFile(const std::string& path, int& version, std::string& error)
{
    version = 0;
    error.clear();
    FILE* file = kvfs::OpenFile(kvfs::NativePath(path), "rb");
    if (!file) {
        error = std::string("it cannot be opened: ") + std::strerror(errno);
        return false;
    }
    CKvDispFileIO check(nullptr);
    check.m_bCheckOnly = true;
    check.m_pFile = file;
    Reader in(file);
    bool read = check.ReadHeader(in);
    const bool header = read;
    if (read && !check.ReadRecords(in))
        read = false;
    if (!read && in.Refused()) {
        error = std::string("it cannot be read: ") + std::strerror(in.Refused());
    } else if (!header) {
        error = in.Size() == 0 ? "it is empty" : "it is no map file: its header cannot be read";
    } else if (!read) {
        const std::string at = std::to_string(check.m_nRecordAt), size = std::to_string(in.Size());
        error = in.CutShort() ? "it ends inside the record at byte " + at + " (the file has " + size +
                                    " bytes): it was cut short"
                              : "the record at byte " + at + " of its " + size + " bytes cannot be read";
    }
    version = check.m_nVersion;
    std::fclose(file);
    check.m_pFile = nullptr;
    return read;
}

bool CKvDispFileIO::ReadHeader(Reader& in)
{
    Block a(HEADER_A);
    if (!in.ReadBlock(a))
        return false;
    m_nVersion = a.GetI32(0);
    if (!m_bCheckOnly)
        CKvLog::Output("The map is version " + std::to_string(m_nVersion), KVLOG_SYSTEM, false);
    std::string stored;
    if (!in.ReadString(stored))
        return false;
    m_strFileName = stored;
    if (m_pParent)
        m_pParent->SetDocumentTitle(TitleOf(stored));
    if (m_pMap)
        m_pMap->SetMapBound(a.GetPoint(16), a.GetPoint(48));
    if (m_nVersion <= 7)
        return true;
    Block b(HEADER_B);
    if (!in.ReadBlock(b))
        return false;
    if (m_pMap) {
        m_pMap->SetMapBoundTemp(b.GetPoint(0), b.GetPoint(32));
        m_pMap->SetFinalBorderOn(b.GetU8(64) != 0);
    }
    return true;
}

bool CKvDispFileIO::ReadTag(Reader& in, int& value, int& second)
{
    Block block(TAG_BLOCK);
    if (!in.ReadBlock(block))
        return false;
    value = block.GetI32(0);
    second = block.GetI32(4);
    return true;
}

bool CKvDispFileIO::ReadRecords(Reader& in)
{
    while (!in.AtEnd()) {
        m_nRecordAt = in.Offset();
        int32_t code = 0;
        int value = 0;
        int second = 0;
        if (!in.ReadInt(code))
            return false;
        if (code >= 1 && code <= 6) {
            if (!ReadTag(in, value, second))
                return false;
            if (code == 1)
                m_nLayer = value;
            else if (code == 2)
                m_nPost = value;
            else if (code == 3)
                m_nUSet = value;
            else if (code == 4) {
                m_nCulture = MapCulture(value, m_nVersion);
                if (m_pMap)
                    m_pMap->FreeItems(static_cast<E_Layer>(m_nLayer), m_nPost, m_nUSet);
            }
        } else if ((code >= 11 && code <= 16) || code == 18) {
            if (code == 18 && m_nLayer == EXTERNAL_SYMBOL_LAYER) {
                if (!ReadExternalSymbol(in))
                    return false;
                continue;
            }
            CKvDisplayItem* item = ReadItem(in, code, 0);
            if (!item)
                return false;
            AddToMap(item);
        } else if (code == 19) {
            Block bounds(LEGACY_BOUNDS);
            if (!ReadTag(in, value, second) || !in.ReadBlock(bounds))
                return false;
            if (m_pMap) {
                m_pMap->SetMapBoundTemp(bounds.GetLegacyPoint(0), bounds.GetLegacyPoint(40));
                m_pMap->SetFinalBorderOn(bounds.GetI32(80) != 0);
            }
        } else if (code >= 100 && code <= 109) {
            if (!ReadTag(in, value, second) || (second > 0 && !in.Skip(static_cast<size_t>(second))))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

CKvDisplayItem* CKvDispFileIO::ReadItem(Reader& in, int code, int depth)
{
    CKvDisplayItem* item = nullptr;
    switch (code) {
    case 11: item = new CKvDispPolyLine; break;
    case 12: item = new CKvDispPolygon; break;
    case 13: item = new CKvDispCircle; break;
    case 14: item = new CKvDispArc; break;
    case 15: item = new CKvDispSymbols; break;
    case 16: item = new CKvDispText; break;
    case 18: item = new CKvDispGroup; break;
    default: return nullptr;
    }
    bool read = ReadItemHeader(in, *item);
    if (read) {
        switch (code) {
        case 11: read = ReadPolyline(in, *item, false); break;
        case 12: read = ReadPolyline(in, *item, true); break;
        case 13: read = ReadCircle(in, *item); break;
        case 14: read = ReadArc(in, *item); break;
        case 15: read = ReadSymbol(in, *item); break;
        case 16: read = ReadText(in, *item); break;
        default: read = ReadGroup(in, *item, depth); break;
        }
    }
    if (!read) {
        delete item;
        return nullptr;
    }
    return item;
}

bool CKvDispFileIO::ReadItemHeader(Reader& in, CKvDisplayItem& item)
{
    Block header(ItemHeaderSize(m_nVersion));
    std::string id;
    if (!in.ReadBlock(header) || !in.ReadString(id))
        return false;
    item.SetID(std::move(id));
    item.SetVisibility(header.GetU8(1) != 0);
    item.SetInActive(header.GetU8(0) != 0);
    // A symbol outside a group (except in 51003) keeps its width here.
    const bool widthField = item.GetDispType() == KV_DISP_SYMBOL && !m_bInGroup && m_nVersion >= 51002;
    if (widthField && m_nVersion != 51003)
        item.SetLineWidth(static_cast<unsigned char>(header.GetU8(8)), 0);
    else
        item.SetPickID(header.GetU32(8));
    item.SetColor(MemoryColor(header.GetI32(4)), 0);
    return true;
}

bool CKvDispFileIO::ReadPolyline(Reader& in, CKvDisplayItem& item, bool polygon)
{
    Block block(polygon ? PolygonBlockSize(m_nVersion) : PolylineBlockSize(m_nVersion));
    auto& line = static_cast<CKvDispPolyLine&>(item);
    if (!in.ReadBlock(block) || !in.ReadPointList(line.GetVertices()))
        return false;
    line.SetLineWidth(static_cast<unsigned char>(block.GetU8(4)), 0);
    line.SetLineType(static_cast<int>(block.GetU8(5)), 0);
    line.SetSmooth(block.GetI32(0) != 0);
    if (polygon) {
        const bool web = m_nVersion >= MAP_FILE_WEB_VERSION;
        line.SetFill(block.GetU8(web ? 6 : 24) != 0);
        line.SetFillStyle(static_cast<E_FILL_STYLE>(block.GetI32(web ? 8 : 28)));
    }
    return true;
}

bool CKvDispFileIO::ReadCircle(Reader& in, CKvDisplayItem& item)
{
    Block block(CircleBlockSize(m_nVersion));
    if (!in.ReadBlock(block))
        return false;
    auto& circle = static_cast<CKvDispCircle&>(item);
    circle.SetRadius(block.GetF64(32));
    circle.SetCenter(block.GetPoint(0));
    if (block.Size() == 48) {
        const unsigned fill = block.GetU8(40);
        if (fill == 0 || fill == 1)
            circle.SetFill(fill == 1);
        if (block.GetI32(44) >= 0)
            circle.SetFillStyle(static_cast<E_FILL_STYLE>(block.GetI32(44)));
    }
    return true;
}

bool CKvDispFileIO::ReadArc(Reader& in, CKvDisplayItem& item)
{
    Block block(ARC_BLOCK);
    if (!in.ReadBlock(block))
        return false;
    auto& arc = static_cast<CKvDispArc&>(item);
    arc.SetRadius(block.GetF64(0));
    arc.SetEndAngle(block.GetF32(40));
    arc.SetStartAngle(block.GetF32(44));
    arc.SetCenter(block.GetPoint(8));
    return true;
}

bool CKvDispFileIO::ReadSymbol(Reader& in, CKvDisplayItem& item)
{
    Block block(SymbolBlockSize(m_nVersion));
    if (!in.ReadBlock(block))
        return false;
    auto& symbol = static_cast<CKvDispSymbols&>(item);
    symbol.SetScale(block.GetF64(0));
    symbol.SetSymbolNum(static_cast<int>(block.GetI32(40)));
    symbol.SetDegree(block.GetF64(48));
    symbol.SetCenter(block.GetPoint(8));
    if (block.Size() >= 64) {
        KVColor text = block.GetI32(56);
        KVColor fill = block.GetI32(60);
        if (m_nVersion < kOldColorVersion) {
            text = text >= 0 ? CKvColor::Get256CrossIndexRGB(text) : text;
            fill = fill >= 0 ? CKvColor::Get256CrossIndexRGB(fill) : fill;
        }
        symbol.SetTextColor(text, 0);
        symbol.SetFillColor(fill, 0);
    }
    if (m_nVersion == 51003) {
        Block width(1);
        if (!in.ReadBlock(width))
            return false;
        symbol.SetLineWidth(static_cast<unsigned char>(width.GetU8(0)), 0);
    }
    return true;
}

bool CKvDispFileIO::ReadText(Reader& in, CKvDisplayItem& item)
{
    Block block(TextBlockSize(m_nVersion));
    std::string font;
    std::string label;
    std::string offsetId;
    if (!in.ReadBlock(block) || !in.ReadString(font) || !in.ReadString(label))
        return false;
    if (m_nVersion > MAP_FILE_LATEST_VERSION && !in.ReadString(offsetId))
        return false;
    auto& text = static_cast<CKvDispText&>(item);
    text.SetFont(std::move(font));
    text.SetLabel(std::move(label));
    text.SetVertJustify(static_cast<char>(block.GetU8(0)));
    text.SetHorzJustify(static_cast<char>(block.GetU8(1)));
    text.SetVertHeight(block.GetF32(40));
    text.SetDegree(block.GetF64(48));
    if (m_nVersion >= 8)
        text.SetLineWidth(static_cast<unsigned char>(block.GetU8(57)), 0);
    else if (m_nVersion == 7)
        text.SetLineWidth(static_cast<unsigned char>(block.GetU8(96)), 0);
    text.SetPoint(block.GetPoint(8));
    if (m_nVersion > MAP_FILE_LATEST_VERSION)
        text.SetOffsetID(std::move(offsetId));
    return true;
}

// The member-count record, then per member its key and its complete
// record; a member may itself be a group.
bool CKvDispFileIO::ReadGroup(Reader& in, CKvDisplayItem& item, int depth)
{
    Block count(8);
    if (!in.ReadBlock(count) || count.GetI32(4) < 0)
        return false;
    auto& group = static_cast<CKvDispGroup&>(item);
    const bool outer = m_bInGroup;
    m_bInGroup = true;
    bool read = true;
    for (int32_t i = 0; read && i < count.GetI32(4); ++i) {
        int32_t key = 0;
        int32_t code = 0;
        read = in.ReadInt(key) && in.ReadInt(code) && ((code >= 11 && code <= 16) || code == 18) &&
               (code != 18 || depth < kMaxGroupDepth);
        CKvDisplayItem* member = read ? ReadItem(in, code, depth + 1) : nullptr;
        if (member)
            group.AddPrimitive(key, member);
        else
            read = false;
    }
    m_bInGroup = outer;
    return read;
}

// A group whose first member is a symbol item naming an external symbol
// (1000-1999) and whose other members become its definition.
bool CKvDispFileIO::ReadExternalSymbol(Reader& in)
{
    CKvDisplayItem* item = ReadItem(in, 18, 0);
    if (!item)
        return false;
    auto* group = static_cast<CKvDispGroup*>(item);
    std::list<CKvDisplayItem*>& members = group->GetGroupList();
    if (members.empty()) {
        delete group;
        return true;
    }
    auto* symbol = dynamic_cast<CKvDispSymbols*>(members.front());
    const int number = symbol ? symbol->GetSymbolNum() : 0;
    if (number < CKvDispSymbols::FIRST_EXTERNAL || number > CKvDispSymbols::LAST_EXTERNAL) {
        delete group;
        return false;
    }
    auto* definition = new KvDispItemList(std::next(members.begin()), members.end());
    group->SetDeleteListFlag(false);
    delete symbol;
    delete group;
    if (m_bCheckOnly) {
        for (CKvDisplayItem* member : *definition)
            delete member;
        definition->clear();
    }
    if (definition->empty())
        delete definition;
    else
        CKvDispSymbols::S_AddExternalSymbols(definition, number);
    return true;
}

void CKvDispFileIO::AddToMap(CKvDisplayItem* item)
{
    if (!m_pMap) {
        delete item;
        return;
    }
    // Marks the item to live only in its list's swap file once filed.
    CKvDisplayItemPara para;
    para.SetSymbol(true);
    item->SetPara(&para);
    const E_Layer layer = static_cast<E_Layer>(m_nLayer);
    const KVCulture culture = static_cast<KVCulture>(m_nCulture);
    if (m_pMap->IsOffsetAllow(layer, culture, item->GetDispType()))
        m_pMap->AddItemWithOffsetOption(item, layer, m_nPost, m_nUSet, culture, false, false, false);
    else
        m_pMap->AddItem(item, layer, m_nPost, m_nUSet, culture, false);
}
