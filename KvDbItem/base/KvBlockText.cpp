// The shared block-text fitting (see KvBlockText_p.h).
#include "KvBlockText_p.h"

#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <deque>
#include <utility>

using namespace kvitem;

namespace kvfit {

namespace {

// Smallest line height before any line is read.
constexpr double kNoLineYet = 99999999.999;
// Line height of a missing key, and the start of a carried one.
constexpr double kLineHeight = 0.2;

char HorzLetter(const std::string& word)
{
    return word == KVS_CENTER ? 'c' : word == KVS_LEFT ? 'l' : word == KVS_RIGHT ? 'r' : 0;
}

char VertLetter(const std::string& word)
{
    return word == KVS_ABOVE ? 'a' : word == KVS_BELOW ? 'b' : word == KVS_ON ? 'o' : 0;
}

// The height and the gap of a line as the settings hold them.
struct LineSizes
{
    std::optional<double> height, gap;
};

const LineSizes& Sizes(const CKvDataPara* para, const std::string& line, const std::string& gapKey)
{
    // The lines' sizes by gap key (a class of items has one).
    thread_local std::deque<std::pair<std::string, KeptLooks<LineSizes>>> byGapKey;
    auto found = std::find_if(byGapKey.begin(), byGapKey.end(), [&](const auto& e) { return e.first == gapKey; });
    if (found == byGapKey.end())
        found = byGapKey.emplace(byGapKey.end(), gapKey, KeptLooks<LineSizes>());
    return found->second.Get(para, line, [&] {
        LineSizes sizes;
        sizes.height = Stored<double>(para, ItemKey(para, line, KVS_TEXT_HEIGHT));
        sizes.gap = Stored<double>(para, ItemKey(para, line, gapKey));
        return sizes;
    });
}

// The carried settings of the line at hand.
struct LineState
{
    std::string vert = KVS_ON;
    std::string horz = KVS_CENTER;
    double height = kLineHeight;
    double gap = 0.0;

    void Read(const CKvDataPara* para, const std::string& line)
    {
        vert = ReadString(para, ItemKey(para, line, KVS_VERTICAL_JUSTIFICATION), vert);
        height = ReadDouble(para, ItemKey(para, line, KVS_TEXT_HEIGHT), height);
        gap = ReadDouble(para, ItemKey(para, line, KVS_TEXT_OFFSET), gap);
    }
};

// One line of a block or plan label as a display text at the pen.
void PostLine(const Posting& posting, LineState& state, int index, const std::string& line, double angle,
              const CKvDispPoint& pen, double lineHeight)
{
    CKvDataPara* para = posting.para;
    const int weight = ReadInt(para, ItemKey(para, line, KVS_TEXT_WEIGHT), 0);
    const int type = ReadInt(para, ItemKey(para, line, KVS_TEXT_TYPE), 0);
    const int colour = ReadInt(para, ItemKey(para, line, KVS_TEXT_COLOR), 0);
    state.horz = ReadString(para, ItemKey(para, line, KVS_HORIZONTAL_JUSTIFICATION), state.horz);
    const double shift = posting.cxy(ReadDouble(para, PostKey(para, posting.horzOffsetKey), 0.0));
    CKvDispPoint anchor = pen;
    if (state.horz == KVS_LEFT)
        anchor.SetX(anchor.GetX() + shift);
    else if (state.horz == KVS_RIGHT)
        anchor.SetX(anchor.GetX() - shift);

    auto* text = new CKvDispText;
    text->SetDegree(angle);
    text->SetLabel(posting.text(line));
    text->SetVisibility(true);
    text->SetColor(colour, 0);
    text->SetLineType(type, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    text->SetVertHeight(static_cast<float>(lineHeight));
    text->SetPoint(anchor);
    text->SetID(posting.id);
    if (const char h = HorzLetter(state.horz))
        text->SetHorzJustify(h);
    if (const char v = VertLetter(state.vert))
        text->SetVertJustify(v);
    posting.add(text, posting.culture(index, line), posting.clip);
}

} // namespace

std::string ItemKey(const CKvDataPara* para, const std::string& line, const std::string& name)
{
    const std::string& post = para->GetStrPost();
    std::string key;
    key.reserve(post.size() + line.size() + name.size() + 2);
    key += post;
    key += '\\';
    key += line;
    key += '\\';
    key += name;
    return key;
}

std::vector<std::string> ChosenLines(const CKvDataPara* para)
{
    if (!para)
        return {};
    thread_local KeptLook<std::vector<std::string>> kept;
    return kept.Get(para, [para] { return ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)); });
}

long long LeadingLong(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Digits beyond what a long long holds are dropped.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < LLONG_MAX / 10 - 1; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

int LeadingInt(const std::string& text)
{
    const long long value = LeadingLong(text);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

double LeadingDouble(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0.0;
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

int TruncInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

std::vector<CKvDispPoint> Working(const std::vector<CKvDispPoint>& outline, double angle)
{
    std::vector<CKvDispPoint> working = outline;
    if (angle != 0.0 && !working.empty()) {
        const CKvDispPoint first = outline.front();
        CKvUtilGeo::RotatePolyline(working, first, -angle);
    }
    return working;
}

void StepDown(CKvDispPoint& pen, double d, double angle)
{
    const CKvDispPoint from = pen;
    pen.SetY(pen.GetY() - d);
    CKvUtilGeo::RotatePoint(pen, from, angle);
}

void StepUp(CKvDispPoint& pen, double d, double angle)
{
    StepDown(pen, -d, angle);
}

void TextBlock(CKvDataPara* para, const LineRules& rules, const ToMap& cxy, const LineText& text,
               const std::function<int(const std::string&)>& extraLines)
{
    const std::vector<std::string> lines = ChosenLines(para);
    std::string vert = ReadString(para, PostKey(para, rules.vertKey), rules.vertMissing);
    if (rules.centreAsTop && vert == KVS_CENTER)
        vert = KVS_TOP;
    double height = 0.0; // inches
    int width = 0;       // map units
    double h = kLineHeight, g = rules.gapMissing;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!rules.carry) {
            h = kLineHeight;
            g = rules.gapMissing;
        }
        const LineSizes& sizes = Sizes(para, line, rules.gapKey);
        h = sizes.height.value_or(h);
        g = sizes.gap.value_or(g);
        if (vert == KVS_TOP)
            height += i == 0 ? h : g + h;
        else if (vert == KVS_BOTTOM)
            height += i + 1 < lines.size() ? g + h : h;
        const std::string lineText = text(line);
        width = std::max(width, TruncInt(cxy(static_cast<double>(lineText.size()) * h)));
        const int extra = extraLines ? extraLines(line) : 0;
        for (int j = 0; j < extra; ++j)
            height += g + h;
    }
    para->SetTextBlockHeight(TruncInt(cxy(height)));
    para->SetTextBlockWidth(width);
}

void ReduceExtent(const CKvDataPara* para, const LineRules& rules, const ToMap& cxy, double& width, double& height)
{
    const std::vector<std::string> lines = ChosenLines(para);
    const std::string vert = ReadString(para, PostKey(para, rules.vertKey), "");
    double gap = 0.0;
    if (!lines.empty()) {
        if (vert == KVS_TOP || (rules.centreAsTop && vert == KVS_CENTER))
            gap = Sizes(para, lines.front(), rules.gapKey).gap.value_or(0.0);
        else if (vert == KVS_BOTTOM)
            gap = Sizes(para, lines.back(), rules.gapKey).gap.value_or(0.0);
    }
    width *= 0.9;
    height = height * 0.9 - cxy(gap);
}

int RaisedPercent(double smallest, const Log& log)
{
    // A line of no height cannot be raised to a readable size: no label.
    if (smallest <= 0.0) {
        if (log)
            log("A label line has a text height of 0: the label is posted at scale 0.");
        return 0;
    }
    return TruncInt(kSmallestText * 100.0 / smallest);
}

int Scale(const CKvDataPara* para, const LineRules& rules, const ToMap& cxy, CKvDispPolygon* polygon, double angle,
          bool& smallBlock, bool zeroWhenTooSmall, const Log& log)
{
    double smallest = kNoLineYet, h = kLineHeight;
    for (const std::string& line : ChosenLines(para)) {
        if (!rules.carry)
            h = kLineHeight;
        h = Sizes(para, line, rules.gapKey).height.value_or(h);
        smallest = std::min(smallest, h);
    }
    if (!polygon || polygon->GetVertices().empty())
        return -1;
    std::vector<CKvDispPoint> working = Working(polygon->GetVertices(), angle);
    double height = 0.0, width = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(working, height, width);
    ReduceExtent(para, rules, cxy, width, height);
    const double blockHeight = para->GetTextBlockHeight(), blockWidth = para->GetTextBlockWidth();
    int ph = blockHeight > height ? TruncInt(height * 100.0 / blockHeight) : 100;
    int pw = blockWidth > width ? TruncInt(width * 100.0 / blockWidth) : 100;
    if (width < 0.0 || height < 0.0) {
        smallBlock = true;
        const int raised = RaisedPercent(smallest, log);
        if (width < 0.0)
            pw = raised;
        if (height < 0.0)
            ph = raised;
    }
    int scale = std::min(pw, ph);
    if (scale * smallest * 0.01 < kSmallestText)
        scale = zeroWhenTooSmall ? 0 : RaisedPercent(smallest, log);
    return scale;
}

bool FitsUnscaled(const CKvDataPara* para, CKvDispPolygon* polygon, double angle, bool scaled, bool check)
{
    if (!polygon || polygon->GetVertices().empty())
        return false;
    std::vector<CKvDispPoint> working = Working(polygon->GetVertices(), angle);
    if (working.size() < 4) {
        CKvLog::Output(kFewPoints, KVLOG_SYSTEM, false);
        return false;
    }
    double height = 0.0, width = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(working, height, width);
    if (scaled || !check)
        return true;
    return !(para->GetTextBlockHeight() > height || para->GetTextBlockWidth() > width);
}

void StartPoint(const StartRules& rules, const std::string& horzWord, const std::string& vertWord,
                const std::vector<CKvDispPoint>& vertices, CKvDispPoint& start, double angle)
{
    if (vertices.empty())
        return;
    std::vector<CKvDispPoint> working = Working(vertices, angle);
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(working);
    // The height of the text block, which then hangs from the centre.
    auto blockHeight = [&]() {
        rules.textBlock();
        double b = rules.para->GetTextBlockHeight();
        if (rules.scaled) {
            CKvDispPolygon polygon(vertices);
            b = b * 0.01 * rules.scale(&polygon);
        }
        return b;
    };
    if (vertWord == KVS_TOP) {
        if (horzWord == KVS_LEFT)
            start = CKvUtilGeo::S_FindPolyUpLeft(working);
        else if (horzWord == KVS_RIGHT)
            start = CKvUtilGeo::S_FindPolyUpRight(working);
        else if (horzWord == KVS_CENTER)
            start = CKvUtilGeo::S_FindPolyUpCenter(working);
        if (centre.GetY() > start.GetY()) {
            start = centre;
            start.SetY(start.GetY() + blockHeight() / 2.0);
        }
    } else if (vertWord == KVS_BOTTOM) {
        if (horzWord == KVS_LEFT)
            start = CKvUtilGeo::S_FindPolyDownLeft(working);
        else if (horzWord == KVS_RIGHT)
            start = CKvUtilGeo::S_FindPolyDownRight(working);
        else if (horzWord == KVS_CENTER)
            start = CKvUtilGeo::S_FindPolyDownCenter(working);
        if (centre.GetY() < start.GetY()) {
            start = centre;
            start.SetY(start.GetY() - blockHeight() / 2.0);
        }
    } else if (rules.blockCentre && vertWord == KVS_CENTER) {
        start = centre;
        start.SetY(start.GetY() + blockHeight() / 2.0);
    }
    if (rules.leaseCentre)
        start = centre;
    if (angle != 0.0)
        CKvUtilGeo::RotatePoint(start, vertices.front(), angle);
}

void PostTopDown(const Posting& posting, double angle, CKvDispPoint& pen, int scale)
{
    const std::vector<std::string> lines = ChosenLines(posting.para);
    const double s = scale * 0.01;
    LineState state;
    for (size_t i = 0; i < lines.size(); ++i) {
        state.Read(posting.para, lines[i]);
        const double full = posting.cxy(state.height) * s;
        const double half = posting.cxy(state.height * 0.5) * s;
        const double gap = i > 0 ? posting.cxy(state.gap) * s : posting.smallBlock ? 0.0 : posting.cxy(state.gap);
        if (state.vert == KVS_ABOVE)
            StepDown(pen, gap + full, angle);
        else if (state.vert == KVS_ON)
            StepDown(pen, (i == 0 && posting.firstLineOnStart ? 0.0 : gap) + half, angle);
        PostLine(posting, state, static_cast<int>(i), lines[i], angle, pen, full);
        if (state.vert == KVS_BELOW)
            StepDown(pen, full, angle);
        else if (state.vert == KVS_ON)
            StepDown(pen, half, angle);
    }
}

void PostBottomUp(const Posting& posting, double angle, CKvDispPoint& pen, int scale)
{
    const std::vector<std::string> lines = ChosenLines(posting.para);
    const double s = scale * 0.01;
    LineState state;
    for (size_t i = lines.size(); i-- > 0;) {
        state.Read(posting.para, lines[i]);
        const double full = posting.cxy(state.height) * s;
        const double half = posting.cxy(state.height * 0.5) * s;
        const double gap =
            i + 1 < lines.size() ? posting.cxy(state.gap) * s : posting.smallBlock ? 0.0 : posting.cxy(state.gap);
        if (state.vert == KVS_BELOW)
            StepUp(pen, full + gap, angle);
        else if (state.vert == KVS_ON)
            StepUp(pen, half + gap, angle);
        PostLine(posting, state, static_cast<int>(i), lines[i], angle, pen, full);
        if (state.vert == KVS_ABOVE)
            StepUp(pen, full, angle);
        else if (state.vert == KVS_ON)
            StepUp(pen, half, angle);
    }
}

} // namespace kvfit
