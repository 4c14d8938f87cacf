// CKvDbFinalBorderItem: the projection parameters, the scale statement with
// its bar (symbol 25) and the north arrow (symbols 23 and 24), each one
// group turned with the frame.
#include "KvDbFinalBorderItem.h"

#include "KvDbFrame_p.h"
#include "KvDispGroup.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilLLdrv.h"

#include <cmath>

using kvframe::Group;

namespace {

constexpr int kNorthArrowHead = 23;
constexpr int kNorthArrowTail = 24;
constexpr int kScaleBar = 25;
// Symbol units per map unit at a paper inch: 4000 units per inch, and on a
// metric map 2000 units per centimetre.
constexpr double kSymbolPerInch = 0.00025;
constexpr double kSymbolPerCentimetre = 0.0005;
constexpr double kInchesPerCentimetre = 3.28083333 * 0.12;
// The metric tick step on paper.
constexpr double kInchesPerTwoCentimetres = 0.7874015748031495;
// A line colour of 8 draws as 0.
int LineColour(int colour)
{
    return colour == 8 ? 0 : colour;
}

// The anchor point, justification letters, text height, colour and width
// that the text elements share.
struct TextStyle
{
    char horz;
    char vert;
    double height; // inches
    int colour;
    int width;
};

TextStyle ReadTextStyle(const Group& group)
{
    TextStyle style;
    style.horz = kvitem::HorzJust(group.Str(KVS_HORIZONTAL_JUST), false);
    style.vert = kvitem::VertJust(group.Str(KVS_VERTICAL_JUST), false);
    style.height = group.Dbl(KVS_TEXT_HEIGHT, 0.1);
    style.colour = group.Int(KVS_TD_TEXT_COLOR, 8);
    style.width = group.Int(KVS_TD_TEXT_WIDTH, 0);
    return style;
}

// The largest round length (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power
// of ten) not above the length.
double RoundStep(double length)
{
    if (!(length > 0.0))
        return length;
    const double power = std::pow(10.0, std::floor(std::log10(length)));
    double step = power;
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (m * power <= length * (1.0 + 1e-12))
            step = m * power;
    return step;
}

// 101 to 4999: zones of a region ("02") or, ending in 99, Mercator.
bool IsRegionCode(int code)
{
    return code >= 101 && code <= 4999;
}

} // namespace

// --- Projection text -------------------------------------------------------

void CKvDbFinalBorderItem::AddProjText(CKvDataPara* para)
{
    const Group group = Group::Post(para).Under(KVS_PROJ_TEXT_DETAIL);
    if (!group.On())
        return;
    const CKvDispPoint origin = GetOffsetPtLoc(para, group.Str(KVS_OFFSET_FROM, KVS_LOWER_LEFT_BORDER),
                                               group.Dbl(KVS_XOFFSET, 3.0), group.Dbl(KVS_YOFFSET, 3.0));
    const TextStyle style = ReadTextStyle(group);

    CKvMapBounds* bounds = para->GetMapBounds();
    const int code = bounds->GetPrimeProj();
    std::string zone;
    bool mercator = false;
    if (IsRegionCode(code)) {
        const std::string digits = std::to_string(code);
        zone = digits.substr(digits.size() - 2);
        mercator = zone == "99";
    }
    std::string name, spheroid, meridian, xOrigin, yOrigin;
    if (!CKvUtilLLdrv::S_GetProjectionInfo(code, name, spheroid, meridian, xOrigin, yOrigin,
                                           bounds->GetFeet() ? 0 : 1))
        CKvLog::Output("Failed to load projection information (Either file is missing or projection number not "
                       "found)",
                       KVLOG_SYSTEM, false);
    const std::string prefix = code >= 0 && code <= 99 ? "LAMBERT, " : "";

    struct Line
    {
        std::string text;
        double height; // inches
        double spacing; // inches above it
    };
    const double h = style.height;
    std::vector<Line> lines = {{"PROJECTION PARAMETERS", 1.5 * h, 0.0},
                               {"MAP PROJECTION: " + prefix + kvitem::Upper(mercator ? "MERCATOR" : name), h, 2.5 * h}};
    if (!zone.empty() && !mercator)
        lines.push_back({"ZONE " + zone, h, 2.0 * h});
    lines.push_back({"SPHEROID: " + kvitem::Upper(spheroid), h, 2.0 * h});
    if (mercator) {
        // The latitude is written with N or S (the flag names a latitude).
        lines.push_back({"RECTIFYING LATITUDE : " +
                             CKvUtilLLdrv::GetDegMinSecAsString(bounds->GetRectifyingLat(), "", true),
                         h, 2.0 * h});
        lines.push_back({"RECTIFYING LONGITUDE : " +
                             CKvUtilLLdrv::GetDegMinSecAsString(bounds->GetRectifyingLon(), "", false),
                         h, 2.0 * h});
    } else {
        lines.push_back({"CENTRAL MERIDIAN: " + meridian, h, 2.0 * h});
        if (!xOrigin.empty())
            lines.push_back({"X ORIGIN = " + xOrigin, h, 2.0 * h});
        if (!yOrigin.empty())
            lines.push_back({"Y ORIGIN = " + yOrigin, h, 2.0 * h});
    }

    CKvDispGroup* block = kvframe::NewGroup(origin, KVS_PROJ_TEXT_DETAIL);
    double y = origin.GetY();
    for (const Line& line : lines) {
        y -= Paper(para, line.spacing);
        CKvDispText* text = kvframe::NewText(line.text, CKvDispPoint(origin.GetX(), y, 0.0, true), style.horz,
                                             style.vert, Paper(para, line.height), style.colour, style.width);
        text->SetID(V_GetItemId());
        block->AddPrimitive(C_CULT_FB_PROJ_TEXT, text);
    }
    Place(para, block, C_CULT_FB_PROJ_TEXT, group.Str(KVS_OFFSET_FROM, KVS_LOWER_LEFT_BORDER));
}

// --- Scale -----------------------------------------------------------------

void CKvDbFinalBorderItem::AddScaleText(CKvDataPara* para)
{
    if (!Group::Post(para).Under(KVS_SCALE_TEXT_DETAIL).On())
        return;
    if (para->GetMapBounds()->GetFeet())
        AddFootScaleText(para);
    else
        AddMeterScaleText(para);
}

void CKvDbFinalBorderItem::TrimScaleText(std::string& text)
{
    const size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of('0') - first + 1);
    if (text.find('.') == text.size() - 1)
        text.pop_back();
}

void CKvDbFinalBorderItem::AddFootScaleText(CKvDataPara* para)
{
    const int scale = para->GetMapBounds()->GetScale();
    std::vector<std::pair<double, std::string>> ticks;
    double barScale = Paper(para, 1.0) * kSymbolPerInch;
    if (m_dGrowth == 1.0) {
        for (int i = 0; i < 5; ++i)
            ticks.emplace_back(Paper(para, i - 2.0), kvitem::Format("%d", i * scale));
    } else {
        // Grown on a print, the ticks stand a round number of feet apart
        // rather than an inch of the map scale, so that the bar reads true.
        const double step = RoundStep(Paper(para, 1.0));
        for (int i = 0; i < 5; ++i)
            ticks.emplace_back((i - 2.0) * step, kvitem::Format("%.0f", i * step));
        barScale = step * kSymbolPerInch;
    }
    // a print states the scale of its page, not the map's
    AddScaleElement(para, barScale, ticks, kvitem::Format("SCALE : 1\" = %d'", StatedScale(para)));
}

void CKvDbFinalBorderItem::AddMeterScaleText(CKvDataPara* para)
{
    const int scale = para->GetMapBounds()->GetScale();
    // Ticks every 2 cm of paper, labelled with the ground length in km.
    std::vector<std::pair<double, std::string>> ticks = {{Paper(para, -2.0 * kInchesPerTwoCentimetres), "0"}};
    double barScale = Paper(para, kInchesPerCentimetre) * kSymbolPerCentimetre;
    if (m_dGrowth == 1.0) {
        for (int i = 1; i < 5; ++i) {
            std::string km = kvitem::Format("%3f", 2.0 * i * scale * 0.00001);
            TrimScaleText(km);
            ticks.emplace_back(Paper(para, (i - 2.0) * kInchesPerTwoCentimetres), km + "KM");
        }
    } else {
        // grown on a print: ticks a round number of metres apart (as above)
        const double step = RoundStep(Paper(para, kInchesPerTwoCentimetres));
        ticks = {{-2.0 * step, "0"}};
        for (int i = 1; i < 5; ++i) {
            std::string km = kvitem::Format("%3f", i * step * 0.001);
            TrimScaleText(km);
            ticks.emplace_back((i - 2.0) * step, km + "KM");
        }
        barScale = step * kSymbolPerInch;
    }
    AddScaleElement(para, barScale, ticks, "SCALE : 1 : " + kvframe::GroupThousands(StatedScale(para)));
}

int CKvDbFinalBorderItem::StatedScale(CKvDataPara* para) const
{
    return m_nPrintScale > 0 ? m_nPrintScale : para->GetMapBounds()->GetScale();
}

void CKvDbFinalBorderItem::AddScaleElement(CKvDataPara* para, double barScale,
                                           const std::vector<std::pair<double, std::string>>& ticks,
                                           const std::string& statement)
{
    const Group group = Group::Post(para).Under(KVS_SCALE_TEXT_DETAIL);
    const CKvDispPoint p = GetOffsetPtLoc(para, group.Str(KVS_OFFSET_FROM, KVS_BOTTOM_MAP),
                                          group.Dbl(KVS_XOFFSET, 0.0), group.Dbl(KVS_YOFFSET, -2.5));
    const TextStyle style = ReadTextStyle(group);
    CKvDispGroup* element = kvframe::NewGroup(p, KVS_SCALE_TEXT_DETAIL);
    auto* bar = new CKvDispSymbols(p, kScaleBar);
    bar->SetID(V_GetItemId());
    bar->SetScale(barScale);
    bar->SetColor(LineColour(group.Int(KVS_TD_LINE_COLOR, 8)), 0);
    bar->SetFillColor(group.Int(KVS_TD_FILL_COLOR, 0), 0);
    bar->SetLineWidth(static_cast<unsigned char>(group.Int(KVS_TD_LINE_WIDTH, 0)), 0);
    element->AddPrimitive(C_CULT_FB_SCALE_TEXT, bar);
    auto addText = [&](const std::string& label, double dx, double dy) {
        const CKvDispPoint at(p.GetX() + dx, p.GetY() + Paper(para, dy), 0.0, true);
        CKvDispText* text = kvframe::NewText(label, at, style.horz, style.vert, Paper(para, style.height),
                                             style.colour, style.width);
        text->SetID(V_GetItemId());
        element->AddPrimitive(C_CULT_FB_SCALE_TEXT, text);
    };
    for (const auto& [dx, label] : ticks)
        addText(label, dx, 0.3);
    addText(statement, 0.0, 0.3 + 2.0 * style.height);
    Place(para, element, C_CULT_FB_SCALE_TEXT, group.Str(KVS_OFFSET_FROM, KVS_BOTTOM_MAP));
}

// --- North arrow -----------------------------------------------------------

void CKvDbFinalBorderItem::AddNorthArrow(CKvDataPara* para)
{
    const Group group = Group::Post(para).Under(KVS_NORTH_ARROW_DETAIL);
    if (!group.On())
        return;
    CKvDispPoint p = GetOffsetPtLoc(para, group.Str(KVS_OFFSET_FROM, KVS_BOTTOM_MAP), group.Dbl(KVS_XOFFSET, 0.0),
                                    group.Dbl(KVS_YOFFSET, -1.8));
    const int lineColour = LineColour(group.Int(KVS_TD_LINE_COLOR, 8));
    const int fillColour = group.Int(KVS_TD_FILL_COLOR, 0);
    const int width = group.Int(KVS_TD_LINE_WIDTH, 0);
    const int type = group.Int(KVS_TD_LINE_TYPE, 0);
    const double scale = Paper(para, group.Dbl(KVS_SCALE_FACTOR, 0.7)) * kSymbolPerInch;
    const double gap = group.Dbl(KVS_GAP_TO_TAIL, 1.0);

    CKvDispGroup* arrow = kvframe::NewGroup(p, KVS_NORTH_ARROW_DETAIL);
    for (int number : {kNorthArrowHead, kNorthArrowTail}) {
        auto* symbol = new CKvDispSymbols(p, number);
        symbol->SetID(V_GetItemId());
        symbol->SetScale(scale);
        symbol->SetColor(lineColour, 0);
        symbol->SetFillColor(fillColour, 0);
        symbol->SetLineWidth(static_cast<unsigned char>(width), 0);
        symbol->SetLineType(type, 0);
        arrow->AddPrimitive(C_CULT_FB_NORTHARW_TEXT, symbol);
        p.SetY(p.GetY() - Paper(para, gap)); // the tail stands below the head
    }
    Place(para, arrow, C_CULT_FB_NORTHARW_TEXT, group.Str(KVS_OFFSET_FROM, KVS_BOTTOM_MAP));
}
