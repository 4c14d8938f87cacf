// CKvLabelLayout: the map's texts laid out for a page on which every text
// is at least a given size.  The outputs that draw the map on a page (the
// print, the CGM, the saved picture) hand it what they draw, in the order
// drawn, in the page's units: the texts, the lines and the symbols; it
// decides which texts are the map's labels and where each goes.
//
// The texts of one item that lie together (the lines of a lease or a well
// label) form a label that grows as a whole, its lines apart as they were;
// a lone text grows about its anchor.  A label keeps off the other labels,
// the symbols and every line drawn (the blocks' outlines, pipelines,
// boundaries, the neat line, the ticks and the grid's crosses, the wells'
// paths, the frame's lines) and keeps inside the page's drawn area; where
// its own place is taken it moves a little, and is left out, whole, when
// no place near its own is free.  A label of the map's own area with no
// place clear of the lines goes over them, still inside what it names and
// clear of the other labels and symbols, drawn with a knock-out in the
// page's colour about its letters: none is left out for a line alone.
// Where its only room holds numbers of blocks (placed before it), each of
// them that has another free place in its own block moves there.
//
// A label moves only within what it names: a block's number inside its
// block as drawn, a label of an item with an outline of its own (a field)
// inside that outline, a lease's inside the block it lies in, a
// concession's name inside the blocks of its area as drawn, each to the
// nearest free place there; a label of a line (a pipeline's) beside its
// line; any other label of the map's data near its place, inside the
// block its anchor lies in (a well's or a platform's, knocked out where
// that block has no room, near its place across the blocks of its area);
// a block of the map's own the neat line cuts holds them in its part
// inside the neat line.  None is moved into a block that is not its own.  A block whose number's anchor
// lies outside its drawn part (a block the map's edge leaves a line of)
// does not have its number on the map.
//
// The labels of the map's data keep inside its neat line; the grid's
// annotation keeps on the side of it where it stands, clear of it, and is
// never left out: with no free place near its own it goes further out and
// along the line, with none there either it takes the nearest place on its
// side however crowded, and at last its own.  Where a text of the
// latitude/longitude grid's annotation meets one of the X/Y grid's beyond
// a side (within two ems along it), it stands in a row of its own beyond
// the X/Y grid's, half an em off where the page has the room.  A line's
// label stands beside its line, nearer it than any other line of its
// layer, and a line's label and a block's number keep an em apart, so that
// neither reads as the other's.  The user's own texts (the
// custom drawing's) stay where the user put them, grown about their place,
// and are never left out; the other labels keep off them.  A view framed
// by ticks of its own is the map cut at its neat line: the map's lines and
// symbols beyond it are not drawn, and labels need not keep off them
// there.  Labels are placed by rank (the user's texts; the grid's
// annotation; the block numbers, wells, leases, other data and names of
// the map's own area, inside its neat line; then those of the ring around
// it), then in the order drawn; fixed texts (the frame's) stay as they are
// and the labels keep off them.  A label is on the map when the anchor of
// one of its texts lies inside the map's extent on the page, and then it
// is drawn whole or left out whole; the others are neither drawn nor
// counted.
#pragma once

#include "KvPageBox.h"

#include <string>
#include <utility>
#include <vector>

// One text as a page draws it, in the page's units (x right, y up).
struct T_KV_LABEL_TEXT
{
    std::string label;       // as shown (UTF-8)
    std::string id;          // the id of the item it labels; empty: none
    int layer = 0;           // E_Layer of the item
    int culture = 0;         // KVCulture it is drawn under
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
    // drawn over the map's lines, a knock-out in the page's colour about it
    bool knockOut = false;
    // its box where drawn, page units
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
};

struct T_KV_LABEL_LAYOUT
{
    std::vector<T_KV_LABEL_PLACE> places; // one a text given, in the order given
    std::vector<std::string> labels;      // each label on the map: its lines, top down, joined by " / "
    std::vector<std::string> leftOut;     // those of the labels left out
    std::vector<std::string> leftOutNamed; // the same as a question names them: a well's with its API number
    std::vector<bool> leftOutOwn;          // of each left out: a label of the map's own area, not of the ring's
    double smallestFixedEm = 0.0;         // of the fixed texts on the page; 0: none
    // How far the grid's annotation placed beyond the neat line reaches
    // from each side of its box, page units; and how many of its labels
    // found no place clear of the rest, and lie over it.
    T_KV_PAGE_SIDES gridReach;
    size_t gridCrowded = 0;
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
    // The room kept between a label and anything else, page units; and
    // between a label and the map's lines (none given: the same).
    void SetGap(double gap) { m_dGap = gap; }
    void SetLineGap(double gap) { m_dLineGap = gap; }

    // A text drawn: its place's index in the layout; a text drawn while a
    // symbol is (BeginSymbol) is part of the symbol, NO_PLACE.
    size_t AddText(const T_KV_LABEL_TEXT& text);
    // A line drawn `width` wide (page units) by the item `id` of the layer
    // and culture, which labels keep off; a lease block's is its outline, a
    // closed one of another item that item's outline.  Drawn while a symbol
    // is, it is the symbol's.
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

    // Whether a layer's texts are the user's own (the custom drawing's).
    static bool S_UsersText(int layer);
    // The rank of a layer's labels, of the map's own area or of the ring
    // around it: lower ranks are placed first.
    static int S_Rank(int layer, bool own);
    // The first `most` labels quoted, and how many more: "A", "B / C" and 3 more.
    static std::string S_Named(const std::vector<std::string>& labels, size_t most);
    // Every label quoted, one a line, for the log.
    static std::string S_Listed(const std::vector<std::string>& labels);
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
        int item = -1;    // in m_vecItems; -1: drawn by no item
    };
    struct Rect
    {
        double left, bottom, right, top;
    };

    // A closed outline drawn by an item that is no lease block, by its
    // layer and id.
    struct Outline
    {
        int layer;
        std::string id;
        Polygon points;
    };

    Polygon m_Extent;
    Polygon m_GridExtent;
    std::vector<Polygon> m_vecAreas;
    Polygon m_NeatLine;
    double m_dGap = 0.0;
    double m_dLineGap = -1.0;
    std::vector<T_KV_LABEL_TEXT> m_vecTexts;
    std::vector<Segment> m_vecLines;                          // every line drawn
    std::vector<std::pair<std::string, Polygon>> m_vecBlocks; // the lease blocks' outlines (or pieces) by id
    std::vector<Outline> m_vecOutlines;                       // the other items' closed outlines
    std::vector<std::pair<int, std::string>> m_vecItems;      // the items that drew lines: layer and id
    std::vector<std::pair<std::string, std::string>> m_vecAsked;
    std::vector<Rect> m_vecSymbols;
    bool m_bInSymbol = false;
    bool m_bSymbolDrawn = false; // something of the symbol being drawn
    Rect m_Symbol{};
};
