// CKvDxfCreationAdapter: DXF entities into display primitives.
#include "KvDxfCreationAdapter_p.h"

#include "KvColor.h"
#include "KvDbExternalDxfItem.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

using namespace kvitem;

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
constexpr double kDegToRad = 3.1415926535 / 180.0;
const std::string kOwnSymbol = "KV_SYMBOL_";
const std::string kTempId = "DXF_TEMP_ID";
constexpr size_t kMaxText = 256;

bool IsOwnSymbol(const std::string& name)
{
    return name.size() > kOwnSymbol.size() && name.compare(0, kOwnSymbol.size(), kOwnSymbol) == 0;
}

// A value of the file as a float: 0 for one the file leaves out, held
// within the range of a float.
float Float(double v)
{
    if (!std::isfinite(v))
        return 0.0f;
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

CKvDispPoint OnCircle(const CKvDispPoint& centre, double radius, double degrees)
{
    return CKvDispPoint(centre.GetX() + radius * std::cos(degrees * kDegToRad),
                        centre.GetY() + radius * std::sin(degrees * kDegToRad), 0.0, true);
}

} // namespace

CKvDxfCreationAdapter::CKvDxfCreationAdapter() = default;

CKvDxfCreationAdapter::~CKvDxfCreationAdapter()
{
    DropBlock();
}

void CKvDxfCreationAdapter::DropBlock()
{
    if (!m_pBlockItems)
        return;
    for (CKvDisplayItem* item : *m_pBlockItems)
        delete item;
    delete m_pBlockItems;
    m_pBlockItems = nullptr;
}

void CKvDxfCreationAdapter::SetItem(CKvDbExternalDxfItem* item)
{
    m_pItem = item;
    CKvDataPara* para = item ? item->GetDataPara() : nullptr;
    m_bClipAll = ReadBool(para, PostKey(para, KVS_CLIP_ALL), false);
}

void CKvDxfCreationAdapter::processCodeValuePair(unsigned int groupCode, const std::string& groupValue)
{
    if (groupCode == 0) {
        // The entity just read is complete: its callbacks come now.
        m_entity = m_reading;
        if (groupValue == "ENDSEC")
            m_reading.section.clear();
        m_bSectionName = groupValue == "SECTION";
        m_reading = EntityCodes{m_reading.section};
        return;
    }
    if (groupCode == 2 && m_bSectionName) {
        m_reading.section = groupValue;
        m_bSectionName = false;
    } else if (groupCode == 60) {
        m_reading.visibility = std::atoi(groupValue.c_str());
    } else if (groupCode == 43) {
        m_reading.width = std::atof(groupValue.c_str());
    }
}

bool CKvDxfCreationAdapter::Drawing() const
{
    return m_bInBlock || m_entity.section == "ENTITIES";
}

CKvDispPoint CKvDxfCreationAdapter::Point(double x, double y, double z) const
{
    // A coordinate the file leaves out (dxflib: not a number) is 0, as DXF has it.
    auto given = [](double v) { return std::isfinite(v) ? v : 0.0; };
    x = given(x);
    y = given(y);
    z = given(z);
    if (m_bInBlock)
        return CKvDispPoint(x - m_ptBlockBase.GetX(), y - m_ptBlockBase.GetY(), z - m_ptBlockBase.GetZ(), true);
    return CKvDispPoint(x, y, z, true);
}

void CKvDxfCreationAdapter::Place(CKvDisplayItem* item, KVCulture culture)
{
    if (m_bInBlock) {
        if (m_pBlockItems)
            m_pBlockItems->push_back(item);
        else
            delete item;
        return;
    }
    if (!m_pItem) {
        delete item;
        return;
    }
    m_pItem->AddDispItem(m_pItem->GetDataPara(), item, culture, m_bClipAll);
}

int CKvDxfCreationAdapter::GetCurrentColor()
{
    const int c = getAttributes().getColor();
    if (c == 256) {
        const auto it = m_mapLayerColors.find(getAttributes().getLayer());
        return it == m_mapLayerColors.end() ? 8 : CKvColor::GetImpColor(it->second, CKvColor::IMP_DXF);
    }
    if (c == 0)
        return 8;
    return CKvColor::GetImpColor(c, CKvColor::IMP_DXF);
}

void CKvDxfCreationAdapter::addLayer(const DL_LayerData& data)
{
    m_mapLayerColors[data.name] = getAttributes().getColor();
}

void CKvDxfCreationAdapter::addBlock(const DL_BlockData& data)
{
    DropBlock(); // a block begun before the last one ended is not kept
    m_bInBlock = true;
    if (IsOwnSymbol(data.name)) {
        m_pBlockItems = nullptr;
        return;
    }
    m_pBlockItems = new std::list<CKvDisplayItem*>;
    m_ptBlockBase = CKvDispPoint(data.bpx, data.bpy, data.bpz, true);
    m_strBlockName = data.name;
}

void CKvDxfCreationAdapter::endBlock()
{
    m_bInBlock = false;
    if (!m_pBlockItems)
        return;
    if (m_pBlockItems->empty()) {
        DropBlock();
        return;
    }
    // The file's block keeps its number from build to build.
    const int number = CKvDbExternalDxfItem::S_BlockSymbolNumber(m_strFile, m_strBlockName);
    if (number < 0) {
        // Every number taken: no other symbol is replaced; the block's
        // references draw nothing.
        KvShowMessage("Too many blocks!", nullptr, KV_MB_OK);
        DropBlock();
        m_mapBlockSymbols[m_strBlockName] = -1;
        return;
    }
    m_mapBlockSymbols[m_strBlockName] = CKvDispSymbols::S_AddExternalSymbols(m_pBlockItems, number);
    m_pBlockItems = nullptr;
}

int CKvDxfCreationAdapter::GetSymbolNumber(const std::string& name)
{
    if (IsOwnSymbol(name))
        return std::atoi(name.c_str() + kOwnSymbol.size());
    const auto it = m_mapBlockSymbols.find(name);
    if (it != m_mapBlockSymbols.end())
        return it->second;
    if (name != "GT_TEXT_SYM")
        KvShowMessage("Symbol in the dxf file is not defined.", nullptr, KV_MB_OK);
    return -1;
}

void CKvDxfCreationAdapter::addInsert(const DL_InsertData& data)
{
    if (!Drawing())
        return;
    const int number = GetSymbolNumber(data.name);
    if (number == -1)
        return;
    auto* symbol = new CKvDispSymbols(Point(data.ipx, data.ipy, data.ipz), number);
    symbol->SetColor(GetCurrentColor(), 0);
    symbol->SetDegree(data.angle);
    symbol->SetScale(data.sx);
    Place(symbol, C_CULT_EX_DXF_DEFAULT);
}

void CKvDxfCreationAdapter::addLine(const DL_LineData& data)
{
    if (!Drawing())
        return;
    auto* line = new CKvDispPolyLine(
        std::vector<CKvDispPoint>{Point(data.x1, data.y1, data.z1), Point(data.x2, data.y2, data.z2)});
    line->SetID(kTempId);
    line->SetColor(GetCurrentColor(), 0);
    line->SetLineType(0, 0);
    line->SetLineWidth(0, 0);
    Place(line, C_CULT_EX_DXF_DEFAULT);
}

void CKvDxfCreationAdapter::addArc(const DL_ArcData& data)
{
    if (!Drawing())
        return;
    auto* arc = new CKvDispArc(Point(data.cx, data.cy, data.cz), Float(data.radius), Float(data.angle1),
                               Float(data.angle2));
    arc->SetColor(GetCurrentColor(), 0);
    Place(arc, C_CULT_EX_DXF_DEFAULT);
}

void CKvDxfCreationAdapter::addCircle(const DL_CircleData& data)
{
    if (!Drawing())
        return;
    auto* circle = new CKvDispCircle(Point(data.cx, data.cy, data.cz), Float(data.radius));
    circle->SetColor(GetCurrentColor(), 0);
    Place(circle, C_CULT_EX_DXF_DEFAULT);
}

void CKvDxfCreationAdapter::addPolyline(const DL_PolylineData& data)
{
    if (!Drawing())
        return;
    // An entity left open by the file ends here.
    endEntity();
    m_bInPolyline = true;
    m_vecVertices.clear();
    m_vecBulges.clear();
    m_dPolylineWidth = m_entity.width;
    m_nPolylineFlags = data.flags;
}

void CKvDxfCreationAdapter::addVertex(const DL_VertexData& data)
{
    if (!m_bInPolyline)
        return;
    m_vecVertices.push_back(Point(data.x, data.y, data.z));
    m_vecBulges.push_back(data.bulge);
}

void CKvDxfCreationAdapter::AddBulgeArc(std::vector<CKvDispPoint>& points, const CKvDispPoint& start,
                                        const CKvDispPoint& end, double bulge)
{
    if (!std::isfinite(bulge))
        return;
    const double dx = start.GetX() - end.GetX();
    const double dy = start.GetY() - end.GetY();
    const double chord = std::sqrt(dx * dx + dy * dy);
    const CKvDispPoint middle(end.GetX() + dx / 2.0, end.GetY() + dy / 2.0, 0.0, true);
    CKvDispPoint centre = middle;
    double radius = chord / 2.0;
    if (bulge != 1.0) {
        const double half = 2.0 * std::atan(std::fabs(bulge));
        if (std::sin(half) == 0.0 || std::tan(half) == 0.0)
            return;
        radius = (chord / 2.0) / std::sin(half);
        const double d = (chord / 2.0) / std::tan(half);
        const double a = CKvUtilGeo::FindAngle(start, end);
        CKvUtilGeo::RotatePoint(centre, end, -a);
        centre.SetY(centre.GetY() + (bulge >= 0.0 ? d : -d));
        CKvUtilGeo::RotatePoint(centre, end, a);
    }
    double s = CKvUtilGeo::FindAngle(centre, start);
    double e = CKvUtilGeo::FindAngle(centre, end);
    if (!std::isfinite(s) || !std::isfinite(e) || !std::isfinite(radius))
        return;
    if (bulge >= 0.0) {
        if (e < s)
            s -= 360.0;
        for (int k = static_cast<int>(s); k <= static_cast<int>(e); k += 5)
            points.push_back(OnCircle(centre, radius, k));
    } else {
        if (e > s)
            e -= 360.0;
        for (int k = static_cast<int>(s); k >= static_cast<int>(e); k -= 5)
            points.push_back(OnCircle(centre, radius, k));
    }
}

void CKvDxfCreationAdapter::FlushPolyline()
{
    std::vector<CKvDispPoint> points;
    const size_t n = m_vecVertices.size();
    for (size_t i = 0; i < n; ++i) {
        if (i < m_vecBulges.size() && m_vecBulges[i] != 0.0 && i + 1 < n)
            AddBulgeArc(points, m_vecVertices[i], m_vecVertices[i + 1], m_vecBulges[i]);
        else
            points.push_back(m_vecVertices[i]);
    }
    if (m_nPolylineFlags == 1 && n > 0)
        points.push_back(m_vecVertices[0]);
    CKvDataPara* para = m_pItem ? m_pItem->GetDataPara() : nullptr;
    const int scale = para && para->GetMapBounds() ? para->GetMapBounds()->GetScale() : 0;
    // The width in line-width steps of 0.05 inch, held in one byte.
    const double value = std::isfinite(m_dPolylineWidth) ? std::trunc(std::min(std::max(m_dPolylineWidth, 0.0), 1e9)) : 0.0;
    const double steps = scale > 0 ? value / (scale * 0.05) : 0.0;
    const int width = static_cast<int>(std::min(255.0, steps));
    auto* line = new CKvDispPolyLine(points);
    line->SetID(kTempId);
    line->SetColor(GetCurrentColor(), 0);
    line->SetLineType(0, 0);
    line->SetLineWidth(static_cast<unsigned char>(width), 0);
    Place(line, C_CULT_EX_DXF_DEFAULT);
    m_bInPolyline = false;
    m_dPolylineWidth = 0.0;
    m_nPolylineFlags = 0;
    m_vecVertices.clear();
    m_vecBulges.clear();
}

CKvDispText* CKvDxfCreationAdapter::NewText(const std::string& label, double height, double degrees)
{
    auto* text = new CKvDispText;
    text->SetID(kTempId);
    text->SetLabel(label);
    text->SetVertHeight(Float(height));
    text->SetLineWidth(0, 0);
    text->SetColor(GetCurrentColor(), 0);
    text->SetDegree(degrees);
    return text;
}

void CKvDxfCreationAdapter::addText(const DL_TextData& data)
{
    if (Drawing() && m_entity.visibility == 0) {
        // dxflib gives a missing alignment point as not-a-number.
        const bool aligned = std::isfinite(data.apx) && std::isfinite(data.apy) && (data.apx != 0.0 || data.apy != 0.0);
        CKvDispPoint point = aligned ? Point(data.apx, data.apy, std::isfinite(data.apz) ? data.apz : 0.0)
                                     : Point(data.ipx, data.ipy, data.ipz);
        std::string label = data.text;
        const size_t degree = label.find("%%d");
        if (degree != std::string::npos)
            label = label.substr(0, degree) + '\x09' + label.substr(degree + 3);
        CKvDispText* text = NewText(label, data.height, data.angle * kRadToDeg);
        text->SetHorzJustify(data.hJustification == 0 ? 'l' : data.hJustification == 2 ? 'r' : 'c');
        switch (data.vJustification) {
        case 1:
            text->SetVertJustify('a');
            point.SetY(point.GetY() + 0.2 * data.height);
            break;
        case 2: text->SetVertJustify('o'); break;
        case 3: text->SetVertJustify('b'); break;
        default: text->SetVertJustify('a'); break;
        }
        text->SetPoint(point);
        Place(text, C_CULT_EX_DXF_DEFAULT);
    }
    m_strText.clear();
}

void CKvDxfCreationAdapter::addMTextChunk(const std::string& text)
{
    m_strText += text;
}

void CKvDxfCreationAdapter::addMText(const DL_MTextData& data)
{
    m_strText += data.text;
    if (Drawing()) {
        // The first 256 characters, every paragraph break a blank.
        const std::string head = m_strText.substr(0, kMaxText);
        std::string label;
        for (size_t i = 0; i < head.size(); ++i) {
            if (head[i] == '\\' && i + 1 < head.size() && head[i + 1] == 'P') {
                label.push_back(' ');
                ++i;
            } else {
                label.push_back(head[i]);
            }
        }
        const bool paragraphs = m_strText.find("\\P") != std::string::npos;
        const bool wider = data.height > 0.0 && static_cast<double>(m_strText.size()) > data.width / data.height;
        if ((wider || m_strText.size() > kMaxText || paragraphs) && !m_bLongTextWarned) {
            KvShowMessage("Multiple line of text will be displayed as single line text \nwith 256 characters maximally.",
                          nullptr, KV_MB_OK);
            m_bLongTextWarned = true;
        }
        // The angle is stored in radians in the file; dxflib hands it over unchanged.
        CKvDispText* text = NewText(label, data.height, data.angle * kRadToDeg);
        text->SetPoint(Point(data.ipx, data.ipy, data.ipz));
        const int a = data.attachmentPoint;
        text->SetHorzJustify(a == 2 || a == 5 || a == 8 ? 'c' : a == 3 || a == 6 || a == 9 ? 'r' : 'l');
        text->SetVertJustify('o');
        Place(text, C_CULT_EX_DXF_DEFAULT);
    }
    m_strText.clear();
}

void CKvDxfCreationAdapter::addHatch(const DL_HatchData&)
{
    if (!Drawing())
        return;
    endEntity();
    m_bInHatch = true;
    m_bFirstHatchLoop = true;
    m_vecVertices.clear();
}

void CKvDxfCreationAdapter::addHatchLoop(const DL_HatchLoopData& data)
{
    if (!m_bInHatch)
        return;
    if (!m_vecVertices.empty())
        FlushHatchLoop();
    m_vecVertices.clear();
    m_nLoopEdges = data.numEdges;
    m_nLineEdges = 0;
}

void CKvDxfCreationAdapter::addHatchEdge(const DL_HatchEdgeData& data)
{
    if (!m_bInHatch)
        return;
    if (data.type == 1) {
        ++m_nLineEdges;
        m_vecVertices.push_back(Point(data.x1, data.y1, 0.0));
        if (m_nLineEdges == m_nLoopEdges)
            m_vecVertices.push_back(Point(data.x2, data.y2, 0.0));
    } else if (data.type == 2) {
        const CKvDispPoint centre = Point(data.cx, data.cy, 0.0);
        const double start = data.angle1 * kRadToDeg, end = data.angle2 * kRadToDeg;
        // An arc goes round once at the most.
        if (!std::isfinite(start) || !std::isfinite(end) || std::fabs(start) > 720.0 || end - start > 360.0)
            return;
        for (int k = static_cast<int>(start); k <= static_cast<int>(end); k += 5)
            m_vecVertices.push_back(OnCircle(centre, data.radius, k));
    }
}

void CKvDxfCreationAdapter::FlushHatchLoop()
{
    if (m_vecVertices.empty())
        return;
    const CKvDispPoint first = m_vecVertices.front();
    const CKvDispPoint& last = m_vecVertices.back();
    if (first.GetX() != last.GetX() || first.GetY() != last.GetY())
        m_vecVertices.push_back(first);
    auto* polygon = new CKvDispPolygon(m_vecVertices);
    polygon->SetID(kTempId);
    polygon->SetFill(true);
    if (m_bFirstHatchLoop) {
        polygon->SetColor(GetCurrentColor(), 0);
        m_bFirstHatchLoop = false;
        Place(polygon, C_CULT_EX_DXF_COLORFILL);
    } else {
        polygon->SetColor(0, 0);
        Place(polygon, C_CULT_EX_DXF_IT_COLORFILL);
    }
    m_vecVertices.clear();
}

void CKvDxfCreationAdapter::endEntity()
{
    if (m_bInPolyline) {
        FlushPolyline();
    } else if (m_bInHatch) {
        if (!m_vecVertices.empty())
            FlushHatchLoop();
        m_bInHatch = false;
    }
}
