// Pieces of the block dialogs that need no window: the offset description
// of one axis and its text, the offsets' validation, segment intersection
// with a tolerance, the preview framing of a block, the caller's message
// text and the statements of the block boundary.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kvblock {

// One axis of a well spot's offsets.
struct OffsetAxis
{
    int distance = 0;      // feet; 0: not given
    std::string direction; // FNL/FSL or FEL/FWL
    std::string line;      // FLN/FLS or FLE/FLW
    std::string reference; // MAY/MIY/PNS/LNS or MAX/MIX/PEW/LEW
    std::string side;      // FNO/FSO or FEO/FWO
    int point = 0;         // 1-based vertex of PNS/PEW
};

// Reads "direction line reference side point" (white-space separated) into
// the axis; a missing item leaves its code empty and the point 0.  The
// distance is kept.
void ReadOffsetText(const std::string& text, OffsetAxis& axis);

// Up to n points from two texts of white-space separated numbers, paired
// in order; the reading stops at the first text that runs out.
std::vector<std::pair<double, double>> ReadPointTexts(int n, const std::string& xText, const std::string& yText);

// The message of the first offset fault, or empty when both axes pass.
std::string ValidateOffsets(const OffsetAxis& ns, const OffsetAxis& ew);

// Intersection of the lines through (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4).
// flag 0 (parallel: x, y untouched), 1 (the point lies within both
// segments' boxes widened by the tolerance) or -1.
void IntersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                       float& y, int& flag, float tolerance);

struct Frame
{
    double llx = 0, lly = 0, urx = 0, ury = 0;
};
// The preview window around a block's bounding box.
Frame FrameBlock(double minX, double maxX, double minY, double maxY);

// The message buffer of the editor libraries: "0" without a message, the
// text when shorter than 200 characters, else "message too long.".
std::string CallerMessage(bool set, const std::string& text);

// The boundary statements; empty when the owner or the prefix is not a
// plain name.
std::string ProjectionSql(const std::string& owner, const std::string& prefix, const std::string& area);
std::string VertexSql(const std::string& owner, const std::string& prefix, const std::string& area,
                      const std::string& ext, int block, bool withType);
std::string TableExistsSql(const std::string& owner, const std::string& prefix);

inline constexpr const char* kNoProjection = "No Projection found\n Check area code info then use VERIFY button.";

} // namespace kvblock
