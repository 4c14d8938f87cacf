// CKvDbFinalBorderItem: the built-in title block (title, six lines, four
// labelled fields), the title block of a template symbol with its texts
// replaced from the settings, and the graphic files placed on the frame.
#include "KvDbFinalBorderItem.h"

#include "KvDbFrame_p.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvSettingKeys.h"

#include <cstdlib>

using kvframe::Group;

namespace {

// A symbol unit is 1/4000 inch of paper at a scale factor of 1.
constexpr double kSymbolPerInch = 0.00025;
// Template texts with settings of their own: positions 0 to 14.
constexpr int kTemplateTexts = 15;

// One of the six lines below the title: its text, height and space above.
struct TitleLine
{
    const std::string* text;
    const std::string* height;
    const std::string* space;
    double fallback;
};

const TitleLine kTitleLines[] = {
    {&KVS_TEXT_STRING1, &KVS_TEXT_STRING1_TS, &KVS_TEXT_STRING1_FS, 0.2},
    {&KVS_TEXT_STRING2, &KVS_TEXT_STRING2_TS, &KVS_TEXT_STRING2_FS, 0.2},
    {&KVS_COMPANY_NAME_DUP2, &KVS_COMPANY_NAME_TS, &KVS_COMPANY_NAME_FS, 0.15},
    {&KVS_ADDRESS, &KVS_ADDRESS_TS, &KVS_ADDRESS_FS, 0.15},
    {&KVS_CITY, &KVS_CITY_TS, &KVS_CITY_FS, 0.15},
    {&KVS_PHONE, &KVS_PHONE_TS, &KVS_PHONE_FS, 0.15},
};

// The bottom fields: label and the key of the value, west to east.
const std::pair<const char*, const std::string*> kBottomFields[] = {
    {"DATE", &KVS_DATE}, {"AREA", &KVS_AREA}, {"STATE/NATION", &KVS_STATE_NATION}, {"MAP NUMBER", &KVS_MAP_NUMBER}};

// "01" to "15".
std::string TwoDigits(int n)
{
    return kvitem::Format("%02d", n);
}

// The number of an entry key, 0 for a key that is not a number.
int SymbolNumber(const std::string& key)
{
    return std::atoi(key.c_str());
}

} // namespace

// --- Built-in title block --------------------------------------------------

void CKvDbFinalBorderItem::AddTitleBlock(CKvDataPara* para)
{
    const Group g = Group::Post(para).Under(KVS_TITLE_BLOCK_DETAIL);
    if (!g.On())
        return;
    const CKvDispPoint p0 = GetOffsetPtLoc(para, g.Str(KVS_OFFSET_FROM), g.Dbl(KVS_XOFFSET, 0.0),
                                           g.Dbl(KVS_YOFFSET, 0.0));
    const double x0 = p0.GetX(), y0 = p0.GetY();
    const char hj = kvitem::HorzJust(g.Str(KVS_HORIZONTAL_JUST), false);
    const char vj = kvitem::VertJust(g.Str(KVS_VERTICAL_JUST), false);
    const int textColour = g.Int(KVS_TD_TEXT_COLOR, 8);
    const int textWidth = g.Int(KVS_TD_TEXT_WIDTH, 0);
    const int lineColour = g.Int(KVS_TD_LINE_COLOR, 8);
    const int lineType = g.Int(KVS_TD_LINE_TYPE, 0);
    const int lineWidth = g.Int(KVS_TD_LINE_WIDTH, 1);
    const std::string title = g.Str(KVS_MAP_TITLE);
    const double titleHeight = g.Dbl(KVS_MAP_TITLE_TS, 0.3);
    const double titleSpace = g.Dbl(KVS_MAP_TITLE_FS, 0.3);
    struct Present
    {
        std::string text;
        double height;
        double space;
    };
    std::vector<Present> lines;
    for (const TitleLine& line : kTitleLines) {
        const std::string text = g.Str(*line.text);
        const double height = g.Dbl(*line.height, line.fallback);
        const double space = g.Dbl(*line.space, line.fallback);
        if (!text.empty())
            lines.push_back({text, height, space});
    }
    std::string values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = g.Str(*kBottomFields[i].second);
    const double bt = g.Dbl(KVS_BOTTOM_TS, 0.1);
    const double bf = g.Dbl(KVS_BOTTOM_FS, 0.025);
    const double w = g.Dbl(KVS_TB_FS, 6.0);
    const double extra = g.Dbl(KVS_BL6_OFFSET, 0.15);

    double h = titleHeight + 2.0 * (bt + titleSpace) + 4.0 * bf + extra;
    for (const Present& line : lines)
        h += line.space + line.height;
    const double r = 2.0 * bf + bt;
    auto c = [&](double inches) { return Paper(para, inches); };
    auto at = [&](double dx, double dy) { return CKvDispPoint(x0 + dx, y0 + dy, 0.0, true); };

    CKvDispGroup* block = kvframe::NewGroup(p0, KVS_TITLE_BLOCK_DETAIL);
    const int heavy = lineWidth == 5 ? 5 : lineWidth + 1;
    auto addLine = [&](const std::vector<CKvDispPoint>& points, int width) {
        CKvDispPolyLine* line = kvframe::NewLine(points, lineColour, width, lineType);
        line->SetID(V_GetItemId());
        block->AddPrimitive(C_CULT_FB_TITLEBLK_TEXT, line);
    };
    addLine({at(0, 0), at(0, c(h)), at(-c(w), c(h)), at(-c(w), 0), at(0, 0)}, heavy);
    addLine({at(0, c(r)), at(-c(w), c(r)), at(-c(w), c(2 * r)), at(-c(0.75 * w), c(2 * r)), at(-c(0.75 * w), 0),
             at(-c(0.5 * w), 0), at(-c(0.5 * w), c(2 * r)), at(-c(0.25 * w), c(2 * r)), at(-c(0.25 * w), 0)},
            lineWidth);
    const double rule = h - 2.0 * titleSpace - titleHeight;
    addLine({at(0, c(2 * r)), at(-c(w), c(2 * r)), at(-c(w), c(rule)), at(0, c(rule))}, heavy);

    auto addText = [&](const std::string& label, double x, double y, double height) {
        CKvDispText* text = kvframe::NewText(label, CKvDispPoint(x, y, 0.0, true), hj, vj, height, textColour,
                                             textWidth);
        text->SetID(V_GetItemId());
        block->AddPrimitive(C_CULT_FB_TITLEBLK_TEXT, text);
    };
    const double middle = x0 - c(0.5 * w);
    double y = y0 + c(h);
    const double titleY = y - c(0.5 * titleHeight + titleSpace);
    addText(title, middle, titleY, c(titleHeight));
    y = titleY - c(0.5 * titleHeight + titleSpace);
    for (const Present& line : lines) {
        addText(line.text, middle, y - c(0.5 * line.height + line.space), c(line.height));
        y -= c(line.space + line.height);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = x0 - c((0.875 - 0.25 * i) * w);
        addText(kBottomFields[i].first, x, y0 + c(3.0 * bf + 1.5 * bt), c(bt));
        addText(values[i], x, y0 + c(bf + 0.5 * bt), c(bt));
    }
    Place(para, block, C_CULT_FB_TITLEBLK_TEXT, g.Str(KVS_OFFSET_FROM));
}

// --- Template title block --------------------------------------------------

void CKvDbFinalBorderItem::GetExternalTBProp(CKvDisplayItem* text, int position, std::string& label, double& height)
{
    CKvDataPara* para = GetDataPara();
    if (position < 0 || position >= kTemplateTexts || !para)
        return;
    const Group g = Group::Post(para).Under(KVS_TITLE_BLOCK_DETAIL);
    const double s = Paper(para, g.Dbl(KVS_SCALE_FACTOR, 0.0)) * kSymbolPerInch;
    const std::string nn = TwoDigits(position + 1);
    label = g.Str("TB_TEXT" + nn, label);
    const double wanted = g.Dbl("TEXT" + nn + "_TS", 0.0);
    if (wanted > 0.0)
        height = Paper(para, wanted);
    else if (const auto* own = dynamic_cast<const CKvDispText*>(text))
        height = own->GetVertHeight() * s;
}

void CKvDbFinalBorderItem::AddTitleBlockTemplate(CKvDataPara* para)
{
    const Group post = Group::Post(para);
    const Group g = post.Under(KVS_TITLE_BLOCK_DETAIL);
    if (!g.On())
        return;
    std::string name;
    if (!para->GetSettings() || !para->GetSettings()->GetString(post.Key(KVS_TITLE_BLOCK_TEMPLATE), name))
        return;
    const Group templates = post.Under(KVS_TITLE_BLOCK_TEMPLATE);
    std::string entry;
    for (const std::string& key : templates.List(KVS_SUB_DIR_VEC))
        if (templates.Under(key).Str(KVS_CLBITEM_DESC) == name) {
            entry = key;
            break;
        }
    if (entry.empty())
        return;

    const int textColour = g.Int(KVS_TD_TEXT_COLOR, 0);
    const int lineColour = g.Int(KVS_TD_LINE_COLOR, 0);
    const double s = Paper(para, g.Dbl(KVS_SCALE_FACTOR, 0.0)) * kSymbolPerInch;
    const bool ownColours = g.Bool(KVS_TD_USE_ORIGINAL_COLOR, false);
    const CKvDispPoint p0 = GetOffsetPtLoc(para, g.Str(KVS_OFFSET_FROM), g.Dbl(KVS_XOFFSET, 0.0),
                                           g.Dbl(KVS_YOFFSET, 0.0));
    const int number = SymbolNumber(entry);

    CKvDispGroup* block = kvframe::NewGroup(p0, KVS_TITLE_BLOCK_DETAIL);
    auto* symbol = new CKvDispSymbols(p0, number);
    symbol->SetID(V_GetItemId());
    symbol->SetScale(s);
    symbol->SetUseOrigColor(ownColours);
    symbol->SetColor(lineColour, 0);
    symbol->SetTextColor(textColour, 0);
    symbol->SetFillColor(0, 0);
    block->AddPrimitive(C_CULT_FB_TITLEBLK_TEXT, symbol);

    const KvDispItemList* members = CKvDispSymbols::S_GetVtxpItemList(number);
    if (!members) {
        delete block;
        return;
    }
    // Positions count every member of the list, texts or not.
    std::string label;
    double height = 0.0;
    int position = 0;
    for (CKvDisplayItem* member : *members) {
        const auto* own = dynamic_cast<const CKvDispText*>(member);
        if (own) {
            GetExternalTBProp(member, position, label, height);
            const CKvDispPoint anchor = own->GetPoint();
            CKvDispText* text = kvframe::NewText(
                label, CKvDispPoint(p0.GetX() + s * anchor.GetX(), p0.GetY() + s * anchor.GetY(),
                                    p0.GetZ() + s * anchor.GetZ(), true),
                own->GetHorzJustify(), own->GetVertJustify(), height, textColour, own->GetLineWidth());
            text->SetDegree(own->GetDegree());
            text->SetID(V_GetItemId());
            block->AddPrimitive(C_CULT_FB_TITLEBLK_TEXT, text);
        }
        ++position;
    }
    Place(para, block, C_CULT_FB_TITLEBLK_TEXT, g.Str(KVS_OFFSET_FROM));
}

// --- Graphic files ---------------------------------------------------------

void CKvDbFinalBorderItem::AddGraphicFile(CKvDataPara* para)
{
    const Group files = Group::Post(para).Under(KVS_GRAPH_FILE_DETAIL);
    for (const std::string& entry : files.List(KVS_SUB_DIR_VEC)) {
        const Group e = files.Under(entry);
        if (!e.On())
            continue;
        const int textColour = e.Int(KVS_TD_TEXT_COLOR, 0);
        const int lineColour = e.Int(KVS_TD_LINE_COLOR, 0);
        const int fillColour = e.Int(KVS_TD_FILL_COLOR, 0);
        const bool ownColours = e.Bool(KVS_USE_ORIG_COLOR, false);
        const double factor = e.Dbl(KVS_SCALE_FACTOR, 1.0);
        const CKvDispPoint p =
            GetOffsetPtLoc(para, e.Str(KVS_OFFSET_FROM), e.Dbl(KVS_XOFFSET, 0.0), e.Dbl(KVS_YOFFSET, 0.0));
        auto* symbol = new CKvDispSymbols(p, SymbolNumber(entry));
        symbol->SetID(KVS_GRAPH_FILE_DETAIL + entry);
        symbol->SetScale(Paper(para, factor) * kSymbolPerInch);
        symbol->SetUseOrigColor(ownColours);
        symbol->SetColor(lineColour, 0);
        symbol->SetTextColor(textColour, 0);
        symbol->SetFillColor(fillColour, 0);
        Place(para, symbol, C_CULT_FB_GRAFILE_TEXT, e.Str(KVS_OFFSET_FROM));
    }
}
