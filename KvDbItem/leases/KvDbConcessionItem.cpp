// CKvDbConcessionItem: the record, the densified outline of a straight-line
// projection, the outline on the map and the name label: its lines, the
// ring it is posted in, and its size (a set height, or shrunk into the
// ring's height and its width across the centre).
#include "KvDbConcessionItem.h"

#include "KvBlockText_p.h"
#include "KvDbUtil.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

#include <algorithm>
#include <cmath>

using namespace kvitem;

namespace {

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(
    L_CONCESSIONS, [] { return static_cast<CKvDataItem*>(new CKvDbConcessionItem); }, nullptr);

constexpr double kPi = 3.1415926535;
// An edge longer than this, in degrees of latitude or longitude, is densified.
constexpr double kLongEdge = 0.1;
constexpr int kPieces = 20;
const std::string kSeparator = "   ";
// Where the settings lack them: the outline colour and width and the label
// height (paper inches) of the layer's default settings, for every read.
constexpr int kDefaultColour = 8;
constexpr int kDefaultWidth = 3;
constexpr double kDefaultTextHeight = 0.1;

} // namespace

CKvDbConcessionItem::CKvDbConcessionItem()
{
    SetLayerID(L_CONCESSIONS);
}

CKvDbConcessionItem::~CKvDbConcessionItem() = default;

void CKvDbConcessionItem::SetAreaCode(std::string code)
{
    m_strAreaCode = std::move(code);
    SetItemID(m_strAreaCode);
}

std::string CKvDbConcessionItem::V_GetItemId()
{
    return m_strAreaCode;
}

bool CKvDbConcessionItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_strAreaName);
    DataOut(m_strAreaCode);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbConcessionItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() || !WakeStrings({&m_strAreaName, &m_strAreaCode}))
        return false;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbConcessionItem::InterpolateForStraightMercator(CKvDataPara* para, std::vector<CKvDispPoint>& out)
{
    const std::vector<CKvDispPoint>& source = GetPointsList();
    out = source;
    const CKvMapBounds* bounds = para ? para->GetMapBounds() : nullptr;
    if (!bounds || bounds->GetXYBounded() || bounds->GetPrimeProj() % 100 != 99)
        return;
    // The UTM zone of the map's central meridian, on the 100 spheroid.
    const double centre = bounds->GetLonMin() + (bounds->GetLonMax() - bounds->GetLonMin()) * 0.5;
    const int zone = static_cast<int>((centre + 180.0) * (1.0 / 6.0) + 1.0) + 100;
    const int units = bounds->GetFeet() ? 0 : 1;
    out.clear();
    CKvDispPoint previous(0.0, 0.0, 0.0, true);
    for (size_t i = 0; i < source.size(); ++i) {
        const CKvDispPoint& vertex = source[i];
        const bool longEdge = std::fabs(vertex.GetX() - previous.GetX()) > kLongEdge ||
                              std::fabs(vertex.GetY() - previous.GetY()) > kLongEdge;
        if (i == 0 || !vertex.GetDown() || !longEdge) {
            out.push_back(vertex);
            previous = vertex;
            continue;
        }
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        CKvUtilLLdrv::LLdrv(previous.GetX(), previous.GetY(), &x0, &y0, zone, units, 1, 100.0f, 0.0f, 0.0f);
        CKvUtilLLdrv::LLdrv(vertex.GetX(), vertex.GetY(), &x1, &y1, zone, units, 1, 100.0f, 0.0f, 0.0f);
        for (int k = 1; k < kPieces; ++k) {
            const double f = k * (1.0 / kPieces);
            double first = 0.0, second = 0.0;
            CKvUtilLLdrv::XYdrv(x0 + f * (x1 - x0), y0 + f * (y1 - y0), &first, &second, zone, units, 1, 100.0f,
                                0.0f, 0.0f);
            out.emplace_back(first, second, 0.0, true);
        }
        out.emplace_back(vertex.GetX(), vertex.GetY(), 0.0, true);
        previous = vertex;
    }
}

void CKvDbConcessionItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    // The densified outline is drawn; the item keeps its own vertices.
    std::vector<CKvDispPoint> densified;
    InterpolateForStraightMercator(para, densified);
    std::vector<CKvDispPoint> source = std::move(GetPointsList());
    GetPointsList() = std::move(densified);
    std::vector<CKvDispPoint> working;
    ConvertVertices(working, para);
    GetPointsList() = std::move(source);
    CheckClosedPolygon(working);

    auto* line = new CKvDispPolyLine(working);
    line->SetID(m_strAreaCode);
    line->SetColor(ReadInt(para, USetKey(para, KVS_COLOR), kDefaultColour), 0);
    line->SetLineType(ReadInt(para, USetKey(para, KVS_TYPE), 0), 0);
    line->SetLineWidth(static_cast<unsigned char>(ReadInt(para, USetKey(para, KVS_WIDTH), kDefaultWidth)), 0);
    if (AddDispItem(para, line, C_CULT_CONCESSION_LINE, true) && ReadBool(para, PostKey(para, KVS_PLOT_TEXT), false))
        PostText(working);
}

bool CKvDbConcessionItem::PostText(std::vector<CKvDispPoint> points)
{
    CKvDataPara* para = GetDataPara();
    const bool scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    const double height = ReadDouble(para, PostKey(para, KVS_TEXT_HEIGHT), kDefaultTextHeight);
    // The first closed ring that lies on the map.
    CKvDispPolygon* ring = nullptr;
    std::vector<CKvDispPoint> candidate;
    for (size_t i = 0; i + 1 < points.size();) {
        const CKvDispPoint& next = points[i + 1];
        if (next.GetX() != points[0].GetX() || next.GetY() != points[0].GetY()) {
            if (next.GetDown())
                candidate.push_back(points[i]);
            ++i;
            continue;
        }
        candidate.push_back(points[i]);
        candidate.push_back(next);
        if (candidate.size() < 4) {
            CKvLog::Output("This polygon has less than 4 points - not valid!", KVLOG_DEBUG, false);
            candidate.clear();
            i += 2;
            continue;
        }
        auto* polygon = new CKvDispPolygon(candidate);
        polygon->SetID(m_strAreaCode);
        polygon->SetVisibility(false);
        polygon->SetFill(false);
        polygon->SetColor(4, 0);
        if (AddDispItem(para, polygon, C_CULT_CONCESSION_LINE, true)) {
            ring = polygon;
            break;
        }
        candidate.clear();
        ++i;
    }
    if (!ring)
        return true;
    CKvLog::Output("Clipped Polygon\n", KVLOG_DEBUG, false);
    CKvLog::Output(m_strAreaName, KVLOG_DEBUG, false);
    for (const CKvDispPoint& p : ring->GetVertices())
        CKvLog::Output(" X: " + Format("%f", p.GetX()) + " Y: " + Format("%f", p.GetY()) + "\n", KVLOG_DEBUG, false);
    CKvLog::Output("\n", KVLOG_DEBUG, false);
    SplitName();
    if (scaled) {
        ShrinkText(ring);
    } else {
        std::vector<CKvDispPoint> vertices = ring->GetVertices();
        AddConcessionText(CKvUtilGeo::S_FindPolylineCenter(vertices), ConvertToXY(para, height), 100);
    }
    return true;
}

void CKvDbConcessionItem::SplitName()
{
    m_vecTextLines.clear();
    if (m_strAreaName.empty())
        return;
    std::string rest = m_strAreaName;
    for (;;) {
        while (rest.compare(0, kSeparator.size(), kSeparator) == 0)
            rest.erase(0, kSeparator.size());
        const size_t at = rest.find(kSeparator);
        if (at == std::string::npos) {
            m_vecTextLines.push_back(rest);
            return;
        }
        m_vecTextLines.push_back(rest.substr(0, at));
        rest.erase(0, at);
    }
}

void CKvDbConcessionItem::CalculateTextBlock(CKvDataPara* para)
{
    const double height = ReadDouble(para, PostKey(para, KVS_TEXT_HEIGHT), kDefaultTextHeight);
    size_t longest = 0;
    for (const std::string& line : m_vecTextLines)
        longest = std::max(longest, line.size());
    const double width = ConvertToXY(para, static_cast<double>(longest) * height);
    para->SetTextBlockWidth(width > 0.0 ? kvfit::TruncInt(width) : 0);
    para->SetTextBlockHeight(kvfit::TruncInt(ConvertToXY(para, height)));
}

double CKvDbConcessionItem::GetTotalTextBlockHeight()
{
    const double height = GetDataPara() ? GetDataPara()->GetTextBlockHeight() : 0.0;
    m_nLineCount = static_cast<int>(m_vecTextLines.size());
    if (m_nLineCount <= 1)
        return height;
    return 1.5 * m_nLineCount * height - 0.5 * height;
}

void CKvDbConcessionItem::ShrinkText(CKvDispPolygon* polygon)
{
    CKvDataPara* para = GetDataPara();
    const double height = ReadDouble(para, PostKey(para, KVS_TEXT_HEIGHT), kDefaultTextHeight);
    std::vector<CKvDispPoint> vertices = polygon->GetVertices();
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(vertices);
    CalculateTextBlock(para);
    double across = 0.0, tall = 0.0;
    CKvUtilGeo::S_FindSpecialPolyHeightAndWidth(vertices, centre, tall, across);
    const double block = GetTotalTextBlockHeight();
    const double blockWidth = para->GetTextBlockWidth();
    int percent = 100;
    if (blockWidth > across) {
        const int hp = block > tall ? kvfit::TruncInt(tall * 100.0 / block) : 100;
        percent = std::min(hp, kvfit::TruncInt(across * 100.0 / blockWidth));
    } else if (block >= tall) {
        percent = kvfit::TruncInt(tall * 100.0 / block);
    }
    AddConcessionText(centre, ConvertToXY(para, height) * percent * 0.01, percent);
}

bool CKvDbConcessionItem::AddConcessionText(CKvDispPoint point, double textHeight, int percent)
{
    CKvDataPara* para = GetDataPara();
    const double angle = CKvDbUtil::S_GetAngle(m_strAreaCode);
    const int colour = ReadInt(para, PostKey(para, KVS_TEXT_COLOR), 0);
    const int weight = ReadInt(para, PostKey(para, KVS_TEXT_WEIGHT), 0);
    CalculateTextBlock(para);
    const double block = GetTotalTextBlockHeight() * percent * 0.01;
    const double d = std::sin((angle - 90.0) * kPi / 180.0);
    if (m_nLineCount > 1)
        point.SetY(point.GetY() - d * block * 0.5);
    for (const std::string& line : m_vecTextLines) {
        auto* text = new CKvDispText;
        text->SetVertHeight(static_cast<float>(textHeight));
        text->SetID(m_strAreaCode);
        text->SetHorzJustify('c');
        text->SetVertJustify('o');
        text->SetDegree(angle);
        text->SetColor(colour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetLabel(line);
        text->SetPoint(point);
        if (AddDispItem(para, text, C_CULT_CONCESSION_TEXT, true))
            point.SetY(point.GetY() + d * textHeight * 1.5);
    }
    return true;
}
