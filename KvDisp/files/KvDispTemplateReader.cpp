// CKvDispTemplateReader: the map-template (.jie) reader.  Each record's data
// line is parsed with the record's scanf format into the reader's fields,
// so that fields a line fails to supply keep the values earlier records
// left; then the record is handled: a figure still collecting ends when a
// record other than its own vertex record arrives, and circles, segments
// and texts become items at once.  Coordinates, radii and heights keep
// their fractions.
#include "KvDispTemplateReader.h"

#include "KvDispCircle.h"
#include "KvDispMapScale.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvMapBounds.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kMaxLine = 255;   // a line, its line end included
constexpr size_t kMaxName = 31;
constexpr int kTemplateLayer = 30; // L_TEMPLATE

enum {
    REC_HEADER = 0,
    REC_CIRCLE = 2,
    REC_POLYGON = 7,
    REC_POLYGON_VERTEX = 8,
    REC_SEGMENT = 12,
    REC_POLYLINE = 13,
    REC_POLYLINE_VERTEX = 14,
    REC_TEXT_ATTRIBUTES = 18,
    REC_END = 20,
    REC_TEXT = 22
};

// The figure being collected, shared by every reader of the process.
struct FigureState
{
    std::vector<CKvDispPoint> vertices;
    int polygonCount = 0;
    int polylineCount = 0;
    KVColor colour = 8;
    bool fill = false;
};

FigureState& Figure()
{
    static FigureState state;
    return state;
}

// One line without its line end, cut to the longest line a template holds.
bool ReadLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (line.size() > kMaxLine)
        line.resize(kMaxLine);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return true;
}

CKvDispPoint Point(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

KVCulture FigureCulture(KVColor colour)
{
    return colour == 3 ? C_CULT_TEMPLATE_YLW_LINE : C_CULT_TEMPLATE;
}

bool IsFillLetter(char c)
{
    return c == 't' || c == 'T';
}

} // namespace

CKvDispTemplateReader::CKvDispTemplateReader(CKvDispTemplateTarget* map) : m_pMap(map) {}

CKvDispTemplateReader::~CKvDispTemplateReader() = default;

void CKvDispTemplateReader::S_ResetFigureState()
{
    Figure() = FigureState();
}

KVColor CKvDispTemplateReader::ConvertColorOldToNew(int code)
{
    static const KVColor kColours[8] = {8, 8, 4, 2, 3, 190, 5, 6};
    return code >= 1 && code <= 7 ? kColours[code] : 8;
}

int CKvDispTemplateReader::TemplateType() const
{
    CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    return bounds ? static_cast<int>(bounds->GetTemplateType()) : static_cast<int>(TEMPLATE_OFFSHORE);
}

std::string CKvDispTemplateReader::GetTemplatePath(const std::string& name) const
{
    std::string path =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true) +
        "\\template\\";
    switch (TemplateType()) {
    case TEMPLATE_ONSHORE:
        path += "onshore\\";
        break;
    case TEMPLATE_ALASKA: {
        path += "alaska\\";
        CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
        const std::string zone = bounds ? bounds->GetAlaskaPickTempZone() : std::string();
        if (!zone.empty())
            path += zone + "\\";
        break;
    }
    default:
        break;
    }
    return path + name + ".jie";
}

bool CKvDispTemplateReader::ReadTemplate(const std::string& name, CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    kvfs::InFile in(kvfs::NativePath(GetTemplatePath(name)));
    if (!in)
        return false;
    std::string line;
    for (;;) {
        if (!ReadLine(in, line)) {
            m_nRecordCode = REC_END;
            break;
        }
        m_nRecordCode = std::atoi(line.c_str());
        if (m_nRecordCode == REC_END)
            break;
        if (!ReadLine(in, line))
            line.clear();
        ParseRecord(line, lowerLeft, upperRight);
        HandleTemplateRecord(name);
    }
    in.close();
    HandleTemplateRecord(name);
    return true;
}

// Parses a data line into the fields the record carries; a field the line
// does not supply keeps its value.
void CKvDispTemplateReader::ParseRecord(const std::string& line, CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    const char* s = line.c_str();
    char name[kMaxName + 1];
    std::snprintf(name, sizeof name, "%s", m_strName.c_str());
    char word[kMaxLine + 1] = {m_cLineType, '\0'};

    switch (m_nRecordCode) {
    case REC_HEADER: {
        float scale = 0.0f;
        double x0 = 0.0, y0 = 0.0;
        if (std::sscanf(s, "%f %lf %lf", &scale, &x0, &y0) < 3)
            return; // no usable header: the view stays as it is
        CKvDispMapScale mapScale(Point(std::trunc(x0), std::trunc(y0)), scale, scale, 0.0f);
        if (m_pMap)
            m_pMap->SetMapScale(mapScale);
        lowerLeft = mapScale.GetLowerLeft();
        upperRight = mapScale.GetUpperRight();
        return;
    }
    case REC_CIRCLE:
        std::sscanf(s, "%hd %c %c %hd %c %lf %lf %lf %31s", &m_nClass, &m_cWidth, &m_cLineType, &m_nColorCode,
                    &m_cFill, &m_dX1, &m_dY1, &m_dRadius, name);
        break;
    case REC_POLYGON:
        std::sscanf(s, "%hd, %c %c %hd %c %lf %lf %31s", &m_nClass, &m_cWidth, &m_cLineType, &m_nColorCode, &m_cFill,
                    &m_dX1, &m_dY1, name);
        break;
    case REC_POLYGON_VERTEX:
    case REC_POLYLINE_VERTEX:
        std::sscanf(s, "%lf %lf", &m_dX2, &m_dY2);
        break;
    case REC_SEGMENT:
        std::sscanf(s, "%hd %c %c %hd %lf %lf %lf %lf %31s", &m_nClass, &m_cWidth, &m_cLineType, &m_nColorCode,
                    &m_dX1, &m_dY1, &m_dX2, &m_dY2, name);
        break;
    case REC_POLYLINE:
        std::sscanf(s, "%hd %c %255s %hd %lf %lf %31s", &m_nClass, &m_cWidth, word, &m_nColorCode, &m_dX1, &m_dY1,
                    name);
        m_cLineType = word[0];
        if (m_nClass == 15)
            m_nColorCode = 7;
        break;
    case REC_TEXT_ATTRIBUTES:
        std::sscanf(s, "%hd %hd %c %c %lf %lf %lf %lf %31s", &m_nClass, &m_nColorCode, &m_cHorzJust, &m_cVertJust,
                    &m_dX1, &m_dY1, &m_dAngle, &m_dHeight, name);
        if (m_nClass == 10 || m_nClass == 11)
            m_nColorCode = 1;
        break;
    case REC_TEXT:
        ParseText(line);
        break;
    default:
        break;
    }
    m_strName = name;
}

// "%hd %s": the count and the first word; the text runs from the first
// blank-preceded character equal to the word's first one to the line's end,
// cut to the count.
void CKvDispTemplateReader::ParseText(const std::string& line)
{
    short count = m_nTextLength;
    char word[kMaxLine + 1] = "";
    const int fields = std::sscanf(line.c_str(), "%hd %255s", &count, word);
    if (fields < 1)
        return;
    m_nTextLength = count;
    if (fields < 2)
        return;
    std::string text;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == word[0] && (line[i - 1] == ' ' || line[i - 1] == '\t')) {
            text = line.substr(i);
            break;
        }
    }
    text.resize(std::min(text.size(), static_cast<size_t>(std::max<short>(count, 0))));
    m_strText = text;
}

void CKvDispTemplateReader::HandleTemplateRecord(const std::string& name)
{
    EndPendingFigures();
    FigureState& figure = Figure();

    switch (m_nRecordCode) {
    case REC_CIRCLE: {
        if (!(m_dRadius > 0.0))
            break;
        auto* circle = new CKvDispCircle(Point(m_dX1, m_dY1), m_dRadius);
        const KVColor colour = ConvertColorOldToNew(m_nColorCode);
        circle->SetColor(colour, 0);
        circle->SetFill(IsFillLetter(m_cFill));
        circle->SetFillStyle(static_cast<E_FILL_STYLE>(0));
        File(circle, FigureCulture(colour));
        break;
    }
    case REC_POLYGON:
        figure.colour = ConvertColorOldToNew(m_nColorCode);
        figure.fill = IsFillLetter(m_cFill);
        figure.vertices.clear();
        figure.vertices.push_back(Point(m_dX1, m_dY1));
        figure.polygonCount = 1;
        break;
    case REC_POLYGON_VERTEX:
        figure.vertices.push_back(Point(m_dX2, m_dY2));
        ++figure.polygonCount;
        break;
    case REC_SEGMENT: {
        figure.vertices.push_back(Point(m_dX1, m_dY1));
        figure.vertices.push_back(Point(m_dX2, m_dY2));
        auto* line = new CKvDispPolyLine(figure.vertices);
        const KVColor colour = ConvertColorOldToNew(m_nColorCode);
        line->SetColor(colour, 0);
        line->SetLineWidth(0, 0);
        figure.vertices.clear();
        File(line, FigureCulture(colour));
        break;
    }
    case REC_POLYLINE:
        figure.colour = ConvertColorOldToNew(m_nColorCode);
        figure.polylineCount = 0;
        figure.vertices.push_back(Point(m_dX1, m_dY1));
        figure.polylineCount = 1;
        break;
    case REC_POLYLINE_VERTEX:
        figure.vertices.push_back(Point(m_dX2, m_dY2));
        ++figure.polylineCount;
        break;
    case REC_TEXT:
        AddText(name);
        break;
    default: // 18 waits for its text; 20 and others add nothing
        break;
    }
}

// A polygon ends at any record but its vertex record, a polyline at any
// record but its own.  A polygon start that no vertex followed is dropped
// with its lone point.
void CKvDispTemplateReader::EndPendingFigures()
{
    FigureState& figure = Figure();
    if (m_nRecordCode != REC_POLYGON_VERTEX) {
        if (figure.polygonCount > 1) {
            auto* polygon = new CKvDispPolygon(figure.vertices);
            polygon->SetColor(figure.colour, 0);
            polygon->SetLineWidth(0, 0);
            polygon->SetFill(figure.fill);
            figure.vertices.clear();
            figure.polygonCount = 0;
            File(polygon, FigureCulture(figure.colour));
        } else if (figure.polygonCount == 1) {
            figure.vertices.clear();
            figure.polygonCount = 0;
        }
    }
    if (m_nRecordCode != REC_POLYLINE_VERTEX && figure.polylineCount >= 1) {
        auto* line = new CKvDispPolyLine(figure.vertices);
        line->SetColor(figure.colour, 0);
        line->SetLineWidth(0, 0);
        figure.vertices.clear();
        figure.polylineCount = 0;
        File(line, FigureCulture(figure.colour));
    }
}

void CKvDispTemplateReader::AddText(const std::string& name)
{
    auto* text = new CKvDispText;
    text->SetPoint(Point(m_dX1, m_dY1));
    text->SetColor(ConvertColorOldToNew(m_nColorCode), 0);
    text->SetLineWidth(0, 0);
    text->SetVertJustify(m_cVertJust);
    text->SetHorzJustify(m_cHorzJust);
    text->SetDegree(m_dAngle);
    text->SetVertHeight(static_cast<float>(m_dHeight));
    text->SetLabel(m_strText);

    const std::string prefix = m_bSingleFile ? std::string() : name;
    KVCulture culture = C_CULT_TEMPLATE;
    if (TemplateType() == TEMPLATE_ONSHORE) {
        if (m_bSingleFile && m_nClass == 9)
            text->SetID(m_strName);
        else if (!m_bSingleFile && (m_nClass == 9 || m_nClass == 187 || m_nClass == 911))
            text->SetID(prefix + "#" + m_strName);
    } else if (m_bSingleFile) {
        if (m_nClass == 18)
            text->SetID(m_strName);
    } else if (m_nClass == 18) {
        text->SetID(prefix + "#ALL");
        culture = C_CULT_TEMPLATE_YLW_TEXT;
    } else {
        text->SetID(prefix + "#" + m_strText);
    }
    File(text, culture);
}

void CKvDispTemplateReader::File(CKvDisplayItem* item, KVCulture culture)
{
    if (m_pMap)
        m_pMap->AddItem(item, static_cast<E_Layer>(kTemplateLayer), 0, 0, culture, false);
    else
        delete item;
}
