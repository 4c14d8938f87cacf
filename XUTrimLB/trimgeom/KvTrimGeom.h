// Pieces of the trimming and prospect dialogs that need no window: the
// point-list and ranges texts, the walk of a culture line through a
// block's grid box with its entry and exit points, the joining of point
// runs into one outline, the prospect boundary from vertex numbers, and the
// statements of the outline, line, prospect and exchange tables.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvtrim {

struct Pt
{
    float x = 0, y = 0;
};

struct Box
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool Contains(double x, double y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }
};

// ---- Prospect point list ----------------------------------------------

struct PointListRead
{
    std::vector<int> list;  // the vertex numbers kept
    std::vector<int> reads; // every value read, the one that ended the list too
};
// Up to 20 integers; 0, a negative value, 99 or more, or a failed read ends
// the list.
PointListRead ReadPointList(const std::string& text);

// The list closed (its first number appended when the last differs).
std::vector<int> CloseList(std::vector<int> list);

// The first number of `list` that names no vertex of 1..total, or 0.
int FirstStrayNumber(const std::vector<int>& list, int total);

// The label offset of drawn vertex i (1-based) of a prospect's blocks.
Pt ProspectLabelOffset(int i);

// Whether (x, y) lies within 5 in X and Y of one of the first n points.
bool NearEarlier(const std::vector<Pt>& points, std::size_t n, float x, float y);

// ---- Ranges -------------------------------------------------------------

struct Run
{
    int first = 0, last = 0, interval = 1;
};
using Ranges = std::array<Run, 5>;

// Fifteen integers (first, last, interval for each run); values that
// cannot be read keep 0, 0 and 1.
Ranges ReadRanges(const std::string& text);
std::string FormatRanges(const Ranges& ranges);

// How point numbers name points.  FromHundred: block vertices 1..count,
// line points 101, 102, ...  AfterBlock: block vertices 1..count, line point
// k (from 1) for k above count + 1.
enum class Numbering { FromHundred, AfterBlock };

struct MergeResult
{
    std::vector<Pt> polygon;
    int strayNumber = 0; // a number of a run that names no loaded point
};
// Joins the runs with first and last both above 0, in order; a descending
// run walks down and gets the interval -1.  A number naming no point stops
// the merge with an empty polygon.
MergeResult MergeRuns(Ranges& ranges, const std::vector<Pt>& block, const std::vector<Pt>& line, Numbering numbering);

// The point number of line point index i (from 0).
int LineNumber(std::size_t i, Numbering numbering);

// ---- Walk of the line through the box -------------------------------------

struct TrimResult
{
    std::vector<std::size_t> inside; // line indices of the inside points, in line order
    int entryIndex = -1;             // line index replaced by the entry point
    int exitIndex = -1;              // line index replaced by the exit point
};
// Walks the line (outside before, inside, done) and replaces the last
// outside point before the first entry by the crossing of the entering
// segment with the side of the box it crosses, and the first outside point
// after it by the crossing of the leaving segment with the side it crosses.
// A line that starts inside has no entry point; a segment that crosses no
// side within the tolerance gives none.
TrimResult TrimLine(std::vector<Pt>& line, const Box& box, float tolerance);

// The crossing of segment a-b with the side of the box it crosses (flag 1
// of the segment intersection), sides tried left, top, right, bottom; false
// when it crosses none.
bool CrossBoxSide(const Pt& a, const Pt& b, const Box& box, float tolerance, Pt& out);

// The preview box of a loaded outline: 10 % margins, and a block much
// wider than tall gets a view about as tall as it is wide.
Box WidenedBox(const Box& box);

// ---- Statements ----------------------------------------------------------

// Outline of a lease: source "Y" `_LEL`, "O" `_LEL2` by reference number,
// else the block's `_LBI`/`_LBV` rows; columns lon, lat.  Empty when the
// owner or the prefix is not a plain name.
std::string OutlineSql(const std::string& owner, const std::string& prefix, const std::string& source, int refnum,
                       const std::string& area, const std::string& ext, int block);
// Index and vertex table suffixes of a trim option; false for another one.
bool LineTables(const std::string& option, std::string& index, std::string& vertices);
// The line pieces whose box touches the latitude/longitude box; columns
// refnum, lat, lon, ptype.  Empty for a bad name or option.
std::string LineSql(const std::string& owner, const std::string& prefix, const std::string& option, double minLon,
                    double maxLon, double minLat, double maxLat);
// The message when no line point falls into the box.
std::string NoIntersectionMessage(const std::string& option);

std::string ProspectBlocksSql(const std::string& owner, const std::string& prefix, int refnum);
std::string BoundaryPointsSql(const std::string& prefix, int refnum);

// The exchange rows of an outline: reference number, sequence from 1, and
// latitude and longitude to 6 decimals, as bind texts of :1 .. :4.
std::vector<std::vector<std::string>> ExchangeRows(int refnum, const std::vector<std::pair<double, double>>& latLon);

inline constexpr const char* kNoOption =
    "  \n  Please select option to trim Lease Block with: TML,8GL or Shore Line.";

} // namespace kvtrim
