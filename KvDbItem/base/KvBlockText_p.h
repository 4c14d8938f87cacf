// The block-text fitting shared by the generic block, lease, lease-block
// and plan items: the text block of the chosen label lines, the reduced
// extent of the outline, the scale percent at which the lines fit, the
// start point of the first line, and the top-down and bottom-up stacking of
// the lines of a block or plan label.  Each class keeps its own members of
// the same names, which hand their keys, texts and cultures to these
// functions; the lease's column posting and the lease block's one-line
// label are in their own files.
//
// Heights, gaps and offsets in the settings are paper inches; `cxy` turns
// them into map units at the scale of the build.  A label at an angle is
// fitted in a copy of its outline turned back by the angle about the
// outline's first vertex.
#pragma once

#include "KvDataPara.h"
#include "KvDispPoint.h"
#include "KvLayerInfo.h"

#include <functional>
#include <string>
#include <vector>

class CKvDispPolygon;
class CKvDispText;

namespace kvfit {

using ToMap = std::function<double(double)>;
using LineText = std::function<std::string(const std::string&)>;
using Log = std::function<void(const std::string&)>;

// Text of the smallest readable line, in paper inches.
constexpr double kSmallestText = 0.035;
// Logged for a lease or lease-block outline of fewer than 4 vertices.
inline const char* const kFewPoints = "Error in the databse: The polygon contains less than 4 points.\n";

// How a class keys and defaults the lines of its label.
struct LineRules
{
    std::string vertKey;      // layer key of the block's vertical word
    std::string vertMissing;  // that word when the key is missing
    std::string gapKey;       // item key of the gap before a line
    bool carry = false;       // a missing line key keeps the previous line's value
    double gapMissing = 0.0;  // the gap of a missing key; when carried, the start value
    bool centreAsTop = false; // "CENTER" is sized like "TOP" (block)
};

// prefix\line\name
std::string ItemKey(const CKvDataPara* para, const std::string& line, const std::string& name);
// The chosen lines, layer key "CHOSEN_LIST_ITEMS".
std::vector<std::string> ChosenLines(const CKvDataPara* para);

// The number at the start of a text as atoi and atof read it (leading
// blanks and a sign; 0 without digits), whatever the process locale; atoi's
// value saturates at the ends of int's range.
int LeadingInt(const std::string& text);
long long LeadingLong(const std::string& text);
double LeadingDouble(const std::string& text);

// Truncation toward zero into an int: out-of-range values give the nearest
// end of the range, NaN gives 0.
int TruncInt(double value);

// The outline turned by -angle about its first vertex, or a plain copy at
// angle 0.
std::vector<CKvDispPoint> Working(const std::vector<CKvDispPoint>& outline, double angle);

// Steps the pen by d along the label's own vertical.
void StepDown(CKvDispPoint& pen, double d, double angle);
void StepUp(CKvDispPoint& pen, double d, double angle);

// Width and height of the chosen lines into the para (whole map units).
// `extraLines` gives the further lines one line stands for (may be empty).
void TextBlock(CKvDataPara* para, const LineRules& rules, const ToMap& cxy, const LineText& text,
               const std::function<int(const std::string&)>& extraLines);

// The extent reduced to 90 %, the height less the gap of the first (TOP) or
// last (BOTTOM) line.
void ReduceExtent(const CKvDataPara* para, const LineRules& rules, const ToMap& cxy, double& width, double& height);

// The percent at which the text block of the para fits the outline; -1 for
// an outline without vertices.  `smallBlock` is set when the reduced extent
// comes out negative; `zeroWhenTooSmall` gives 0 instead of the raised
// percent when the smallest line would fall under 0.035 inch.
int Scale(const CKvDataPara* para, const LineRules& rules, const ToMap& cxy, CKvDispPolygon* polygon, double angle,
          bool& smallBlock, bool zeroWhenTooSmall, const Log& log);

// The percent at which a line `smallest` inches high is 0.035 inch high; 0
// (and a log line) for a line without height.
int RaisedPercent(double smallest, const Log& log);

// Whether a label may be posted unscaled (lease and lease block): always
// when it is scaled or the check is off, else when the para's text block
// fits the outline's extent.  False, with a log line, for an outline of
// fewer than 4 vertices; false without vertices.
bool FitsUnscaled(const CKvDataPara* para, CKvDispPolygon* polygon, double angle, bool scaled, bool check);

// How StartPoint finds the height of the text block when it hangs the
// block from the outline's centre: the text block, then the scale.
struct StartRules
{
    bool scaled = false;      // layer "SCALE_TEXT"
    bool blockCentre = false; // the block's word "CENTER"
    bool leaseCentre = false; // the lease's "POST_TEXT_CENTER"
    std::function<void()> textBlock;
    std::function<int(CKvDispPolygon*)> scale;
    const CKvDataPara* para = nullptr;
};

// Moves start to the point from which the lines are posted.
void StartPoint(const StartRules& rules, const std::string& horzWord, const std::string& vertWord,
                const std::vector<CKvDispPoint>& vertices, CKvDispPoint& start, double angle);

// One block or plan label stacked line by line.
struct Posting
{
    CKvDataPara* para = nullptr;
    ToMap cxy;
    std::string horzOffsetKey;     // layer key of the shift of "LEFT" and "RIGHT" lines
    bool clip = true;
    bool smallBlock = false;       // the first line gets no gap
    bool firstLineOnStart = false; // the first "ON" line is centred on the start (top-down)
    std::string id;
    LineText text;
    std::function<KVCulture(int, const std::string&)> culture;
    std::function<void(CKvDispText*, KVCulture, bool)> add;
};

void PostTopDown(const Posting& posting, double angle, CKvDispPoint& pen, int scale);
void PostBottomUp(const Posting& posting, double angle, CKvDispPoint& pen, int scale);

} // namespace kvfit
