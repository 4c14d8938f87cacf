// CKvLabelLayout: the map's texts laid out for a page on which every text
// is at least a given size.  The texts of one item that lie together (the
// lines of a lease or a well label) form a label that grows as a whole, its
// lines apart as they were; a label that would lie over another, or reach
// out of the page's drawn area, moves a little, and is left out when no
// place near its own is free.  Labels are placed by rank (the grid's
// annotation, block numbers, wells, leases, the other data, base-map names),
// then in the order drawn; fixed texts (the frame's) stay as they are and
// the labels keep off them.
#pragma once

#include <string>
#include <utility>
#include <vector>

// One text as a page draws it, in the page's units (x right, y up).
struct T_KV_LABEL_TEXT
{
    std::string label;       // as drawn
    std::string id;          // the id of the item it labels; empty: none
    int layer = 0;           // E_Layer of the item
    double x = 0.0, y = 0.0; // the point it is drawn from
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
    std::vector<T_KV_LABEL_PLACE> places; // one a text, in the order given
    std::vector<std::string> labels;      // each label on the page: its lines, top down, joined by " / "
    std::vector<std::string> leftOut;     // those of the labels left out
    double smallestFixedEm = 0.0;         // of the fixed texts on the page; 0: none
};

class CKvLabelLayout
{
public:
    using Point = std::pair<double, double>;

    // Lays out `texts` with ems of at least `minimalEm` (0: as they are)
    // inside the polygon `area`, `gap` apart; the labels of the map's data
    // (all but the grid's annotation) inside the polygon `frame` as well
    // (the map's neat line; empty: the area alone).  A text whose box's
    // middle lies outside its polygons is not on the page: not drawn, not
    // counted.
    static T_KV_LABEL_LAYOUT S_LayOut(const std::vector<T_KV_LABEL_TEXT>& texts, double minimalEm,
                                      const std::vector<Point>& area, const std::vector<Point>& frame,
                                      double gap);

    // The rank of a layer's labels: lower ranks are placed first.
    static int S_Rank(int layer);
    // The first `most` labels quoted, and how many more: "A", "B / C" and 3 more.
    static std::string S_Named(const std::vector<std::string>& labels, size_t most);
};
