// The DXF display context: the drawn items collected as entities of their
// DXF layers, symbols as blocks, and the whole file written at the close by
// dxflib's writer into memory, then through a temporary.
#include "KvDispDXF.h"

#include "KvCodePage.h"
#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLabelLayout.h"
#include "kvfs.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// dxflib's ASCII writer with its output kept in memory: the file is written
// as a whole, through a temporary, and every number is formatted the same
// way under any locale.  The base opens no file (its name is empty).
class MemoryWriter : public DL_WriterA
{
public:
    MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    void dxfReal(int gc, double value) const override
    {
        char text[64];
        auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        if (error != std::errc())
            end = text + std::snprintf(text, sizeof text, "%.6f", value);
        std::string number(text, end);
        if (number.find('.') == std::string::npos)
            number += ".0";
        dxfString(gc, number);
    }
    void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        char text[16];
        std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
        dxfString(gc, text);
    }
    void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value ? value : "")); }
    void dxfString(int gc, const std::string& value) const override
    {
        if (gc < 10)
            out += "  ";
        else if (gc < 100)
            out += " ";
        out += std::to_string(gc);
        out += '\n';
        out += value;
        out += '\n';
    }

    mutable std::string out;
};

std::string BlockName(int symbol)
{
    return "KV_SYMBOL_" + std::to_string(symbol);
}

constexpr double kPi = 3.14159265358979323846;

// The characters a DXF layer name cannot hold besides those of file names.
void CleanLayerName(std::string& name)
{
    for (char& c : name)
        if (c == '=' || c == ';' || c == '`' || c == ',' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    if (name.empty())
        name = "0";
}

} // namespace

CKvDispDXF::CKvDispDXF()
{
    m_eType = CTX_DXF;
    m_pTarget = &m_vecEntities;
}

CKvDispDXF::~CKvDispDXF() = default;

std::string CKvDispDXF::EscapeText(const std::string& label)
{
    std::string out;
    out.reserve(label.size());
    const auto escape = [&out](unsigned code) {
        char text[12];
        std::snprintf(text, sizeof text, "\\U+%04X", code);
        out += text;
    };
    for (const char32_t c : kvcp::Characters(label)) {
        const int byte = kvcp::Cp1252Byte(c);
        if (c == '\t') {
            out += "%%d";
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0) || byte < 0) {
            // Controls and characters ANSI_1252 lacks; those beyond the
            // 16-bit range as their two UTF-16 halves.
            if (c > 0xFFFF) {
                escape(0xD800 + ((c - 0x10000) >> 10));
                escape(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                escape(static_cast<unsigned>(c));
            }
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string CKvDispDXF::LayerName(E_Layer layer, int culture)
{
    const KVCulture id = static_cast<KVCulture>(culture);
    std::string name;
    if (m_bUserDesc) {
        name = CKvLayerInfo::S_GetUserCultTitle(id);
        if (name == "XX")
            name.clear();
    }
    if (name.empty()) {
        const std::string key = CKvLayerInfo::GetCultureTitle(id, false);
        name = CKvLayerInfo::GetLayerAbbr(layer) + "_" + (key == "XX" ? std::to_string(culture) : key);
    }
    ValidateStringAsFileName(name);
    CleanLayerName(name);
    return name;
}

std::vector<std::string> CKvDispDXF::GetDXFLayers(CKvDispMap* map, bool smart, bool userDesc,
                                                  const std::string& userFile)
{
    m_bSmart = smart;
    m_bUserDesc = userDesc;
    if (userDesc)
        CKvLayerInfo::S_LoadUserCultDesc(userFile);
    std::vector<std::string> names;
    std::set<std::string> seen;
    auto add = [&](E_Layer layer, int culture) {
        const std::string name = LayerName(layer, culture);
        if (seen.insert(name).second)
            names.push_back(name);
    };
    if (!map)
        return names;
    for (int id : map->GetLayerList()) {
        const E_Layer layer = static_cast<E_Layer>(id);
        if (!map->GetLayerOn(layer))
            continue;
        if (smart) {
            std::vector<int> posts;
            map->GetPostList(layer, posts);
            std::set<int> cultures;
            for (int post : posts)
                for (int userSet : map->GetUSetList(layer, post))
                    for (int culture : map->GetCultureList(layer, post, userSet))
                        if (map->GetCultureCount(layer, post, userSet, static_cast<KVCulture>(culture)) > 0)
                            cultures.insert(culture);
            for (int culture : cultures)
                add(layer, culture);
        } else {
            for (bool fill : {true, false})
                for (int culture : CKvLayerInfo::S_GetLayerCultures(layer, fill, true))
                    add(layer, culture);
        }
    }
    return names;
}

bool CKvDispDXF::Initialize(const std::string& path, bool userDesc, const std::string& userFile)
{
    m_strError.clear();
    if (userDesc && !m_bUserDesc)
        CKvLayerInfo::S_LoadUserCultDesc(userFile);
    m_bUserDesc = userDesc;
    // The sections are written at the close, when the layers' colours and
    // the symbols drawn are known; the file is opened here.
    m_pFile = std::make_unique<kvfs::AtomicFile>(path, true);
    if (!m_pFile->IsOpen()) {
        m_strError = m_pFile->Error();
        m_pFile.reset();
        return false;
    }
    m_vecLayerColour.assign(m_vecLayers.size(), 0);
    m_mapLayer.clear();
    m_vecEntities.clear();
    m_mapBlocks.clear();
    m_pTarget = &m_vecEntities;
    return true;
}

int CKvDispDXF::LayerIndex()
{
    const auto key = std::make_pair(static_cast<int>(m_eLayer), static_cast<int>(m_eCulture));
    const auto found = m_mapLayer.find(key);
    if (found != m_mapLayer.end())
        return found->second;
    const std::string name = LayerName(m_eLayer, m_eCulture);
    int index = -1;
    for (size_t i = 0; i < m_vecLayers.size(); ++i)
        if (m_vecLayers[i] == name)
            index = static_cast<int>(i);
    if (index < 0) {
        m_vecLayers.push_back(name);
        index = static_cast<int>(m_vecLayers.size()) - 1;
    }
    if (m_vecLayerColour.size() < m_vecLayers.size())
        m_vecLayerColour.resize(m_vecLayers.size(), 0);
    m_mapLayer[key] = index;
    return index;
}

int CKvDispDXF::EntityColour(const CKvDisplayItem& item, int layer)
{
    const int colour = std::atoi(CKvColor::GetEXPColor(std::max(0, static_cast<int>(item.GetColor())),
                                                       CKvColor::EXP_DXF)
                                     .c_str());
    const int number = colour >= 1 && colour <= 255 ? colour : 7;
    if (m_pTarget != &m_vecEntities)
        return 0; // a symbol's definition takes the colour of its insert
    if (m_bColorByEntity)
        return number;
    if (layer >= 0 && static_cast<size_t>(layer) < m_vecLayerColour.size() && m_vecLayerColour[layer] == 0)
        m_vecLayerColour[static_cast<size_t>(layer)] = number;
    return 256;
}

void CKvDispDXF::Add(Entity entity)
{
    m_pTarget->push_back(std::move(entity));
}

void CKvDispDXF::Point(double x, double y, double& ox, double& oy)
{
    GetXYPos(x, y, &ox, &oy, false);
}

void CKvDispDXF::DrawPolyLine(CKvDispPolyLine& polyline)
{
    m_nRecordCode = REC_POLYLINE;
    if (!m_pFile)
        return;
    const std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    Entity line;
    line.kind = Entity::POLYLINE;
    line.layer = LayerIndex();
    line.colour = EntityColour(polyline, line.layer);
    // The reader divides a width by 5 percent of the map scale.
    line.width = polyline.GetLineWidth() > 0 ? polyline.GetLineWidth() * m_nScale * 0.05 : 0.0;
    auto flush = [&] {
        if (line.points.size() >= 2)
            Add(line);
        line.points.clear();
    };
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0 && !vertices[i].GetDown())
            flush();
        double x = 0.0, y = 0.0;
        Point(vertices[i].GetX(), vertices[i].GetY(), x, y);
        line.points.emplace_back(x, y);
    }
    flush();
}

void CKvDispDXF::DrawPolygon(CKvDispPolygon& polygon)
{
    m_nRecordCode = REC_POLYGON;
    if (!m_pFile)
        return;
    Entity shape;
    shape.kind = polygon.GetFill() ? Entity::HATCH : Entity::POLYLINE;
    shape.closed = true;
    shape.layer = LayerIndex();
    shape.colour = EntityColour(polygon, shape.layer);
    for (const CKvDispPoint& v : polygon.GetVertices()) {
        double x = 0.0, y = 0.0;
        Point(v.GetX(), v.GetY(), x, y);
        shape.points.emplace_back(x, y);
    }
    // The ring is closed by the entity, not by a repeated point.
    if (shape.points.size() > 1 && shape.points.front() == shape.points.back())
        shape.points.pop_back();
    if (shape.points.size() >= (shape.kind == Entity::HATCH ? 3u : 2u))
        Add(std::move(shape));
}

void CKvDispDXF::DrawCircle(CKvDispCircle& circle)
{
    m_nRecordCode = REC_CIRCLE;
    if (!m_pFile)
        return;
    Entity round;
    round.kind = circle.GetFill() ? Entity::HATCH : Entity::CIRCLE;
    round.layer = LayerIndex();
    round.colour = EntityColour(circle, round.layer);
    double x = 0.0, y = 0.0;
    Point(circle.GetCenter().GetX(), circle.GetCenter().GetY(), x, y);
    round.points.emplace_back(x, y);
    round.radius = circle.GetRadius() * m_dSymScale;
    Add(std::move(round));
}

void CKvDispDXF::DrawArc(CKvDispArc& arc)
{
    m_nRecordCode = REC_ARC;
    if (!m_pFile)
        return;
    if (arc.GetFill()) {
        CKvDisplayContext::DrawArc(arc); // a filled arc is the base's polygon
        return;
    }
    Entity bow;
    bow.kind = Entity::ARC;
    bow.layer = LayerIndex();
    bow.colour = EntityColour(arc, bow.layer);
    double x = 0.0, y = 0.0;
    Point(arc.GetCenter().GetX(), arc.GetCenter().GetY(), x, y);
    bow.points.emplace_back(x, y);
    bow.radius = arc.GetRadius() * m_dSymScale;
    bow.start = arc.GetStartAngle() + (m_bSymbolExpansion ? m_dSymDegree : 0.0);
    bow.end = arc.GetEndAngle() + (m_bSymbolExpansion ? m_dSymDegree : 0.0);
    Add(std::move(bow));
}

void CKvDispDXF::SetClipOutline(const std::vector<CKvDispPoint>& outline)
{
    m_vecBorder = outline;
    m_bClipToBorder = !outline.empty();
}

bool CKvDispDXF::Keeps(bool inside) const
{
    // A symbol's definition is in its own coordinates; the frame's layers
    // are drawn around the outline.
    return inside || m_pTarget != &m_vecEntities || m_eLayer == L_FINAL_BORDER || m_eLayer == L_TICK_MARKS;
}

void CKvDispDXF::DrawText(CKvDispText& text)
{
    m_nRecordCode = REC_TEXT;
    // A text of no height (a label that did not fit its outline) is drawn as
    // nothing on the map; in a DXF file a height of 0 is the style's height.
    // the text as a page writes it: without its outer blanks
    const std::string written = CKvLabelLayout::S_TrimmedText(text.GetLabel());
    if (!m_pFile || written.empty() || text.GetVertHeight() <= 0.0f || !Keeps(ClipText(text)))
        return;
    Entity label;
    label.kind = Entity::TEXT;
    label.layer = LayerIndex();
    label.colour = EntityColour(text, label.layer);
    double x = 0.0, y = 0.0;
    Point(text.GetPoint().GetX(), text.GetPoint().GetY(), x, y);
    label.points.emplace_back(x, y);
    label.text = EscapeText(written);
    label.height = text.GetVertHeight() * m_dSymScale;
    label.angle = text.GetDegree();
    const char h = text.GetHorzJustify(), v = text.GetVertJustify();
    label.hJust = h == 'c' ? 1 : h == 'r' ? 2 : 0;
    label.vJust = v == 'o' ? 2 : v == 'b' ? 3 : 0;
    Add(std::move(label));
}

void CKvDispDXF::DrawSymbol(CKvDispSymbols& symbol)
{
    m_nRecordCode = REC_SYMBOL;
    if (!m_pFile || !Keeps(ClipSymbol(symbol)))
        return;
    const int number = symbol.GetSymbolNum();
    KvDispItemList* members = CKvDispSymbols::S_GetItemList(number);
    if (!members)
        return;
    if (m_pTarget != &m_vecEntities)
        return; // no symbols inside symbols
    if (!m_mapBlocks.count(number)) {
        std::vector<Entity>& block = m_mapBlocks[number];
        m_pTarget = &block;
        for (CKvDisplayItem* member : *members)
            if (member && member->GetVisibility())
                member->Draw(this);
        m_pTarget = &m_vecEntities;
    }
    Entity insert;
    insert.kind = Entity::INSERT;
    insert.layer = LayerIndex();
    insert.colour = EntityColour(symbol, insert.layer);
    insert.points.emplace_back(symbol.GetCenter().GetX(), symbol.GetCenter().GetY());
    insert.symbol = number;
    insert.scale = symbol.GetScale();
    insert.angle = symbol.GetDegree();
    Add(std::move(insert));
}

namespace {

void WriteEntity(DL_Dxf& dxf, MemoryWriter& dw, const CKvDispDXF::Entity& e, const std::string& layer)
{
    const DL_Attributes attributes(layer, e.colour, -1, "BYLAYER", 1.0);
    const double x = e.points.empty() ? 0.0 : e.points.front().first;
    const double y = e.points.empty() ? 0.0 : e.points.front().second;
    switch (e.kind) {
    case CKvDispDXF::Entity::POLYLINE:
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(e.points.size()), 0, 0, e.closed ? 1 : 0),
                          attributes);
        if (e.width > 0.0)
            dw.dxfReal(43, e.width);
        for (const auto& [px, py] : e.points)
            dxf.writeVertex(dw, DL_VertexData(px, py, 0.0, 0.0));
        dxf.writePolylineEnd(dw);
        break;
    case CKvDispDXF::Entity::HATCH: {
        dxf.writeHatch1(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attributes);
        if (e.radius > 0.0) {
            dxf.writeHatchLoop1(dw, DL_HatchLoopData(1));
            dxf.writeHatchEdge(dw, DL_HatchEdgeData(x, y, e.radius, 0.0, 2.0 * kPi, true));
        } else {
            const size_t n = e.points.size();
            dxf.writeHatchLoop1(dw, DL_HatchLoopData(static_cast<int>(n)));
            for (size_t i = 0; i < n; ++i) {
                const auto& a = e.points[i];
                const auto& b = e.points[(i + 1) % n];
                dxf.writeHatchEdge(dw, DL_HatchEdgeData(a.first, a.second, b.first, b.second));
            }
        }
        dxf.writeHatchLoop2(dw, DL_HatchLoopData(1));
        dxf.writeHatch2(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attributes);
        break;
    }
    case CKvDispDXF::Entity::TEXT:
        // dxflib takes the text's rotation in radians.
        dxf.writeText(dw,
                      DL_TextData(x, y, 0.0, x, y, 0.0, e.height, 1.0, 0, e.hJust, e.vJust, e.text, "Standard",
                                  e.angle * kPi / 180.0),
                      attributes);
        break;
    case CKvDispDXF::Entity::CIRCLE:
        dxf.writeCircle(dw, DL_CircleData(x, y, 0.0, e.radius), attributes);
        break;
    case CKvDispDXF::Entity::ARC:
        dxf.writeArc(dw, DL_ArcData(x, y, 0.0, e.radius, e.start, e.end), attributes);
        break;
    case CKvDispDXF::Entity::INSERT:
        dxf.writeInsert(dw, DL_InsertData(BlockName(e.symbol), x, y, 0.0, e.scale, e.scale, 1.0, e.angle, 1, 1, 0.0, 0.0),
                        attributes);
        break;
    }
}

} // namespace

std::string CKvDispDXF::Build() const
{
    DL_Dxf dxf;
    MemoryWriter dw;
    dxf.writeHeader(dw);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, m_ptLowLeft.GetX());
    dw.dxfReal(20, m_ptLowLeft.GetY());
    dw.dxfReal(30, 0.0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, m_ptUpRight.GetX());
    dw.dxfReal(20, m_ptUpRight.GetY());
    dw.dxfReal(30, 0.0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(static_cast<int>(m_vecLayers.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    for (size_t i = 0; i < m_vecLayers.size(); ++i) {
        if (m_vecLayers[i] == "0")
            continue;
        const int colour = i < m_vecLayerColour.size() && m_vecLayerColour[i] > 0 ? m_vecLayerColour[i] : 7;
        dxf.writeLayer(dw, DL_LayerData(m_vecLayers[i], 0), DL_Attributes("", colour, -1, "CONTINUOUS", 1.0));
    }
    dw.tableEnd();
    dw.tableStyle(1);
    DL_StyleData style("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", "");
    style.bold = false;
    style.italic = false;
    dxf.writeStyle(dw, style);
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    for (const auto& block : m_mapBlocks)
        dxf.writeBlockRecord(dw, BlockName(block.first));
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, space);
    }
    for (const auto& [number, members] : m_mapBlocks) {
        dxf.writeBlock(dw, DL_BlockData(BlockName(number), 0, 0.0, 0.0, 0.0));
        for (const Entity& e : members)
            WriteEntity(dxf, dw, e, "0");
        dxf.writeEndBlock(dw, BlockName(number));
    }
    dw.sectionEnd();

    dw.sectionEntities();
    for (const Entity& e : m_vecEntities)
        WriteEntity(dxf, dw, e, m_vecLayers[static_cast<size_t>(e.layer)]);
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return std::move(dw.out);
}

bool CKvDispDXF::CloseFile()
{
    if (!m_pFile)
        return false;
    const bool written = m_pFile->Write(Build()) && m_pFile->Commit();
    if (!written)
        m_strError = m_pFile->Error();
    m_pFile.reset();
    m_vecEntities.clear();
    m_mapBlocks.clear();
    return written;
}
