// CKvLabelLayout: the map's texts laid out for a page on which every text
// is at least a given size.  The outputs that draw the map on a page (the
// print, the CGM, the saved picture) hand it what they draw, in the order
// drawn, in the page's units: the texts, the lines and the symbols; it
// decides which texts are the map's labels and where each goes.
//
// The texts of one item that lie together (the lines of a lease or a well
// label) form a label that grows as a whole, its lines apart as they were;
// a lone text grows about its anchor.  A label that would lie over another,
// over a symbol or over a line labels keep off (the neat line, the ticks,
// the wells' paths, the frame's lines), or reach out of the page's drawn
// area, moves a little, and is left out when no place near its own is free.
// Labels keep off the neat line, the ticks and the grid's crosses, the
// wells' paths, the frame's lines and every line drawn heavier than the
// lease blocks' outlines.  The labels of the map's data keep inside its
// neat line; the grid's annotation keeps on the side of it where it
// stands, clear of it, and is never left out: with no free place near its
// own it goes further out and along the line, with none there either it
// takes the nearest place on its side however crowded, and at last its own.  A
// block's number stays inside its block as drawn: one whose block is too
// small for it is left out, one whose block is taken by other things goes
// to the nearest free place about it, and one whose anchor lies outside
// the block's drawn part (a block the map's edge leaves a line of) is not
// on the map.  A view framed by ticks of its own is the map cut at its
// neat line: the map's lines and symbols beyond it are not drawn, and
// labels need not keep off them there.  Labels are placed by rank (the grid's annotation; the block
// numbers, wells, leases, other data and names of the map's own area,
// inside its neat line; then those of the ring around it), then in the
// order drawn; fixed texts (the frame's) stay as they are and the labels
// keep off them.  A label is on the map when the anchor of one of its
// texts lies inside the map's extent on the page, and then it is drawn
// whole or left out whole; the others are neither drawn nor counted.
#pragma once

#include <string>
#include <utility>
#include <vector>

// One text as a page draws it, in the page's units (x right, y up).
struct T_KV_LABEL_TEXT
{
    std::string label;       // as shown (UTF-8)
    std::string id;          // the id of the item it labels; empty: none
    int layer = 0;           // E_Layer of the item
    double x = 0.0, y = 0.0; // the point it is drawn from
    double ax = 0.0, ay = 0.0; // its anchor (the point it is justified about)
    double degree = 0.0;     // counter-clockwise
    double em = 0.0;         // its face's em
    // its box about the point along its own axes (u along the baseline, v
    // up), in ems
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    bool fixed = false; // stays as drawn
};

// Where and how large a text is drawn.
struct T_KV_LABEL_PLACE
{
    std::string label; // the text's, to know it again
    bool drawn = true;
    double x = 0.0, y = 0.0;
    double em = 0.0;
};

struct T_KV_LABEL_LAYOUT
{
    std::vector<T_KV_LABEL_PLACE> places; // one a text given, in the order given
    std::vector<std::string> labels;      // each label on the map: its lines, top down, joined by " / "
    std::vector<std::string> leftOut;     // those of the labels left out
    double smallestFixedEm = 0.0;         // of the fixed texts on the page; 0: none
};

class CKvLabelLayout
{
public:
    using Point = std::pair<double, double>;
    using Polygon = std::vector<Point>;
    // What AddText answers for a text that is part of a symbol.
    static constexpr size_t NO_PLACE = static_cast<size_t>(-1);

    // The map's extent on the page: a text whose anchor lies outside it is
    // not on the map.  None: a text whose box's middle lies outside the
    // drawn area is not.
    void SetExtent(Polygon extent) { m_Extent = std::move(extent); }
    // The extent of the grid's annotation when it is not the map's (a
    // view framed by ticks of its own, whose annotation stands beyond it,
    // the map cut at the neat line).
    void SetGridExtent(Polygon extent) { m_GridExtent = std::move(extent); }
    // A polygon every text placed stays inside (the page, the printed
    // border); a text must lie inside all of them.
    void AddArea(Polygon area) { m_vecAreas.push_back(std::move(area)); }
    // The map's neat line; none: no frame.
    void SetNeatLine(Polygon neatLine);
    // The room kept between a label and anything else, page units.
    void SetGap(double gap) { m_dGap = gap; }

    // A text drawn: its place's index in the layout; a text drawn while a
    // symbol is (BeginSymbol) is part of the symbol, NO_PLACE.
    size_t AddText(const T_KV_LABEL_TEXT& text);
    // A line drawn `width` wide (page units) by the item `id` of the layer
    // and culture: kept when labels keep off such lines or it may be drawn
    // heavier than the lease blocks' outlines, a lease block's as its
    // outline.  Drawn while a symbol is, it is the symbol's.
    void AddLine(int layer, int culture, const std::string& id, const std::vector<Point>& points,
                 double width = 0.0);
    // The areas and blocks the map was asked for (an empty block: all of
    // the area's).  The map's own area is theirs and that of every block
    // drawn whole inside the neat line; the blocks drawn cut by it are the
    // ring around it.  A label of the map's own area is a block number of
    // it, or one whose anchor lies in it (with no block drawn: inside the
    // neat line).
    void SetAskedBlocks(std::vector<std::pair<std::string, std::string>> blocks)
    {
        m_vecAsked = std::move(blocks);
    }
    // A point drawn `reach` about (x, y): grows the symbol being drawn.
    void AddToSymbol(double x, double y, double reach);
    // What is drawn between the two is one symbol, which labels keep off.
    void BeginSymbol();
    void EndSymbol();
    bool InSymbol() const { return m_bInSymbol; }

    // The texts given laid out with ems of at least `minimalEm` (0: as
    // they are).
    T_KV_LABEL_LAYOUT LayOut(double minimalEm) const;

    const std::vector<T_KV_LABEL_TEXT>& Texts() const { return m_vecTexts; }

    // Whether labels keep off every line of a layer and culture, however
    // wide it is drawn.
    static bool S_KeepsOff(int layer, int culture);
    // Whether AddLine keeps a line of the layer and culture drawn outside
    // a symbol by an item of that line width (what it does not keep a page
    // need not hand it): a line of width 0 is never heavier than a block's.
    static bool S_KeepsLine(int layer, int culture, int itemWidth);
    // The rank of a layer's labels, of the map's own area or of the ring
    // around it: lower ranks are placed first.
    static int S_Rank(int layer, bool own);
    // The first `most` labels quoted, and how many more: "A", "B / C" and 3 more.
    static std::string S_Named(const std::vector<std::string>& labels, size_t most);
    // A map text as shown: the first tab (not leading) becomes the degree
    // sign, the first line feed (not leading) goes.  UTF-8.
    static std::string S_ShownText(std::string label);
    // A map text without its outer blanks: trailing blanks, then trailing
    // line feeds, then leading blanks gone.
    static std::string S_TrimmedText(std::string label);
    // A map text as a page writes it: trimmed, and then as shown.
    static std::string S_PageText(std::string label);

private:
    // Whether a lease block (by its id) was asked for.
    bool Asked(const std::string& id) const;

    struct Segment
    {
        double x0, y0, x1, y1;
        double reach;     // half the line's width
        bool map = false; // the map's, not its ticks' or frame's
    };
    struct Rect
    {
        double left, bottom, right, top;
    };

    Polygon m_Extent;
    Polygon m_GridExtent;
    std::vector<Polygon> m_vecAreas;
    Polygon m_NeatLine;
    double m_dGap = 0.0;
    std::vector<T_KV_LABEL_TEXT> m_vecTexts;
    std::vector<Segment> m_vecLines;      // kept off
    // kept off when heavier than the blocks'
    struct Wide
    {
        double width;
        Segment segment;
    };
    std::vector<Wide> m_vecWide;
    std::vector<std::pair<std::string, Polygon>> m_vecBlocks; // the lease blocks' outlines by id
    std::vector<double> m_vecBlockWidths; // the widths the outlines are drawn
    std::vector<std::pair<std::string, std::string>> m_vecAsked;
    std::vector<Rect> m_vecSymbols;
    bool m_bInSymbol = false;
    bool m_bSymbolDrawn = false; // something of the symbol being drawn
    Rect m_Symbol{};
};
