// CKvDbFinalBorderItem: the legends of the frame.  A legend is a grid of
// cells, 2 text heights high and one legend width wide, filled down columns
// (or along rows) of at most CONSTRAIN_SIZE entries; each cell holds a
// symbol or line sample and the entry's text.
#include "KvDbFinalBorderItem.h"

#include "KvDbFrame_p.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvMath.h"
#include "KvSettingKeys.h"

#include <algorithm>
#include <cstdlib>

using kvframe::Group;

namespace {

const char* const kTitleTail = " Legend";
const char* const kSymbolIdMark = "#####";

// The entries per column or row; 0 when the setting sets no limit.
int ConstrainSize(const Group& legend)
{
    return std::max(0, std::atoi(legend.Str(KVS_CONSTRAIN_SIZE).c_str()));
}

// The number of switched-on entries.
int ShownEntries(const Group& legend)
{
    int shown = 0;
    for (const std::string& entry : legend.List(KVS_SUB_DIR_VEC))
        shown += legend.Under(entry).On() ? 1 : 0;
    return shown;
}

// Columns and rows of the legend's grid of n entries.
void GridSize(int n, int limit, bool byColumn, int& columns, int& rows)
{
    if (n == 0) {
        columns = rows = 0; // an empty legend's box collapses onto its corner
        return;
    }
    // A size below 1 sets no limit: every entry in one column or row.
    const int k = limit < 1 ? 1 : static_cast<int>(CKvMath::S_RoundUpNumber(static_cast<double>(n) / limit, 0));
    const int along = k > 1 ? limit : n;
    columns = byColumn ? (k > 1 ? k : 1) : along;
    rows = byColumn ? along : (k > 1 ? k : 1);
}

} // namespace

double CKvDbFinalBorderItem::GetLegendWidth(CKvDataPara* para, const std::string& legendPrefix)
{
    const Group legend(para, legendPrefix);
    const double height = legend.Dbl(KVS_LEGEND_TEXT_HT, 0.05);
    size_t longest = 1;
    for (const std::string& entry : legend.List(KVS_SUB_DIR_VEC)) {
        const Group e = legend.Under(entry);
        if (e.On())
            longest = std::max(longest, e.Str(KVS_CLBITEM_DESC).size());
    }
    return (static_cast<double>(longest) + 3.0) * height * 0.75;
}

void CKvDbFinalBorderItem::GetLegendBoundaryBox(std::vector<CKvDispPoint>& box, CKvDataPara* para,
                                                const std::string& legendPrefix, const CKvDispPoint& corner)
{
    const Group legend(para, legendPrefix);
    const double height = legend.Dbl(KVS_LEGEND_TEXT_HT, 0.05);
    int columns = 0, rows = 0;
    GridSize(ShownEntries(legend), ConstrainSize(legend), legend.Bool(KVS_CONSTRAIN_ROW, true), columns, rows);
    const double h = Paper(para, rows * height * 2.0);
    const double width = Paper(para, columns * GetLegendWidth(para, legendPrefix));
    const double x = corner.GetX(), y = corner.GetY();
    for (const CKvDispPoint& p : {corner, CKvDispPoint(x, y - h, 0.0, true), CKvDispPoint(x + width, y - h, 0.0, true),
                                  CKvDispPoint(x + width, y, 0.0, true), corner})
        box.push_back(p);
}

void CKvDbFinalBorderItem::GetRidOfCountFromLegend(std::string& text)
{
    const size_t open = text.rfind('(');
    if (open != std::string::npos)
        text.erase(open);
}

void CKvDbFinalBorderItem::AddLegend(CKvDataPara* para)
{
    const Group legends = Group::Post(para).Under(KVS_LEGEND_DETAIL);
    const std::vector<std::string> names = legends.List(KVS_SUB_DIR_VEC);
    for (size_t position = 0; position < names.size(); ++position) {
        const std::string& name = names[position];
        const Group legend = legends.Under(name);
        if (!legend.On())
            continue;
        const std::string title = legend.Str(KVS_CLBITEM_DESC);
        const int textColour = legend.Int(KVS_TD_TEXT_COLOR, 8);
        const int textWidth = legend.Int(KVS_TD_TEXT_WIDTH, 0);
        const double ht = legend.Dbl(KVS_LEGEND_TEXT_HT, 0.05);
        const bool alignLeft = legend.Bool(KVS_ALIGN_LEFT, true);
        const int limit = ConstrainSize(legend);
        const bool byColumn = legend.Bool(KVS_CONSTRAIN_ROW, true);
        const CKvDispPoint o = GetOffsetPtLoc(para, legend.Str(KVS_OFFSET_FROM), legend.Dbl(KVS_XOFFSET, 0.0),
                                              legend.Dbl(KVS_YOFFSET, 0.0));
        const double w = GetLegendWidth(para, legend.Prefix());
        auto c = [&](double inches) { return Paper(para, inches); };

        CKvDispGroup* group = kvframe::NewGroup(o, KVS_LEGEND_DETAIL + std::to_string(position));
        std::vector<CKvDispPoint> box;
        GetLegendBoundaryBox(box, para, legend.Prefix(), o);
        if (legend.Bool(KVS_SHOW_BOUND, false)) {
            CKvDispPolyLine* outline =
                kvframe::NewLine(box, legend.Int(KVS_TD_LINE_COLOR, 8), legend.Int(KVS_TD_LINE_WIDTH, 0), 0);
            outline->SetID(name);
            group->AddPrimitive(C_CULT_FB_LEGEND_TEXT, outline);
        }
        if (legend.Bool(KVS_SHOW_COLORFILL, false)) {
            auto* fill = new CKvDispPolygon(box);
            fill->SetFill(true);
            fill->SetColor(legend.Int(KVS_TD_FILL_COLOR, 8), 0);
            fill->SetID(name);
            group->AddPrimitive(C_CULT_FB_LEGEND_TEXT, fill);
        }

        const size_t tail = title.find(kTitleTail);
        const std::string stem = tail == std::string::npos ? title : title.substr(0, tail);
        const bool keepCount = legend.Bool(KVS_DISPLAY_COUNT, true);
        CKvDispPoint p = o;
        int shown = 0;
        for (const std::string& entry : legend.List(KVS_SUB_DIR_VEC)) {
            const Group e = legend.Under(entry);
            if (!e.On())
                continue;
            ++shown;
            if (shown > 1 && limit > 0 && (shown - 1) % limit == 0) {
                if (byColumn)
                    p = CKvDispPoint(p.GetX() + c(w), o.GetY(), 0.0, true);
                else
                    p = CKvDispPoint(o.GetX(), p.GetY() - c(2.0 * ht), 0.0, true);
            }
            const double sx = alignLeft ? p.GetX() + c(ht) : p.GetX() + c(w) - c(2.0 * ht);
            const double qx = alignLeft ? p.GetX() + c(3.0 * ht) : p.GetX() + c(w) - c(3.0 * ht);
            const double y = p.GetY() - c(ht);
            const char horz = alignLeft ? 'l' : 'r';

            std::string label = e.Str(KVS_CLBITEM_DESC);
            if (name != KVS_WELL_LEGEND) {
                if (!keepCount) {
                    GetRidOfCountFromLegend(label);
                    if (label.empty())
                        label = stem;
                } else if (label.substr(0, 2).find('(') != std::string::npos) {
                    label = stem + label;
                }
            }
            CKvDispText* text = kvframe::NewText(label, CKvDispPoint(qx + c(0.05), y, 0.0, true), horz, 'o', c(ht),
                                                 textColour, textWidth);
            text->SetID(name);
            group->AddPrimitive(C_CULT_FB_LEGEND_TEXT, text);

            const int number = e.Int(KVS_SYMBOL_NUMBER, 0);
            if (number == 0) {
                const std::vector<CKvDispPoint> sample =
                    alignLeft ? std::vector<CKvDispPoint>{CKvDispPoint(qx, y, 0.0, true),
                                                          CKvDispPoint(qx - c(0.5), y, 0.0, true)}
                              : std::vector<CKvDispPoint>{CKvDispPoint(qx + c(2.0 * ht), y, 0.0, true),
                                                          CKvDispPoint(qx + c(ht), y, 0.0, true)};
                CKvDispPolyLine* line = kvframe::NewLine(sample, e.Int(KVS_COLOR, 0), 3, 0);
                line->SetID(name);
                group->AddPrimitive(C_CULT_FB_LEGEND_TEXT, line);
            } else {
                auto* symbol = new CKvDispSymbols(CKvDispPoint(sx, y, 0.0, true), number);
                symbol->SetID(name + kSymbolIdMark + label);
                symbol->SetScale(c(ht) * 0.0025);
                const int symbolColour = e.Int(KVS_SYMBOL_COLOR_DUP2, 8);
                const int colour = e.Int(KVS_COLOR, 0);
                if (position == 0) {
                    symbol->SetColor(symbolColour, 0);
                } else {
                    symbol->SetFillColor(symbolColour, 0);
                    symbol->SetColor(colour, 0);
                    symbol->SetScale(symbol->GetScale() * 1.5);
                }
                group->AddPrimitive(C_CULT_FB_LEGEND_TEXT, symbol);
            }

            if (byColumn)
                p.SetY(p.GetY() - c(2.0 * ht));
            else
                p.SetX(p.GetX() + c(w));
        }
        Place(para, group, C_CULT_FB_LEGEND_TEXT, legend.Str(KVS_OFFSET_FROM));
    }
}
