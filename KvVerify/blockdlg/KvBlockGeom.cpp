// Offsets, segment intersection, framing and the boundary statements of the
// block dialogs.
#include "KvBlockGeom.h"

#include "ora_ident.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace kvblock {

void ReadOffsetText(const std::string& text, OffsetAxis& axis)
{
    std::istringstream in(text);
    std::string items[5];
    for (std::string& item : items)
        if (!(in >> item))
            break;
    axis.direction = items[0];
    axis.line = items[1];
    axis.reference = items[2];
    axis.side = items[3];
    const long point = std::strtol(items[4].c_str(), nullptr, 10);
    axis.point = static_cast<int>(std::clamp<long>(point, INT_MIN, INT_MAX));
}

std::vector<std::pair<double, double>> ReadPointTexts(int n, const std::string& xText, const std::string& yText)
{
    std::vector<std::pair<double, double>> points;
    std::istringstream xs(xText), ys(yText);
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        if (!(xs >> x) || !(ys >> y))
            break;
        points.emplace_back(x, y);
    }
    return points;
}

namespace {

bool NoCode(const std::string& code)
{
    return code.empty() || code == " ";
}

} // namespace

std::string ValidateOffsets(const OffsetAxis& ns, const OffsetAxis& ew)
{
    if (NoCode(ns.direction))
        return "NS offset text is not correct\n Check offsets info then use VERIFY button.";
    if (NoCode(ew.direction))
        return "EW offset text is not correct\n Check offsets info then use VERIFY button.";
    if (ns.distance == 0)
        return "NS offset is not valid \n Check offsets info then use VERIFY button.";
    if (ew.distance == 0)
        return "EW offset is not valid \n Check offsets info then use VERIFY button.";
    return {};
}

void IntersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                       float& y, int& flag, float tolerance)
{
    const double a1 = double(x2) - x1, b1 = double(y1) - y2, c1 = double(y1) * x2 - double(x1) * y2;
    const double a2 = double(x4) - x3, b2 = double(y3) - y4, c2 = double(y3) * x4 - double(x3) * y4;
    const double det = b1 * a2 - b2 * a1;
    if (det == 0.0) {
        flag = 0;
        return;
    }
    x = static_cast<float>((c1 * a2 - c2 * a1) / det);
    y = static_cast<float>((c2 * b1 - c1 * b2) / det);
    const auto within = [tolerance](float v, float a, float b) {
        return v >= std::min(a, b) - tolerance && v <= std::max(a, b) + tolerance;
    };
    flag = within(x, x1, x2) && within(x, x3, x4) && within(y, y1, y2) && within(y, y3, y4) ? 1 : -1;
}

Frame FrameBlock(double minX, double maxX, double minY, double maxY)
{
    const double dx = maxX - minX, dy = maxY - minY;
    const double mx = std::fabs(0.1 * dx), my = std::fabs(0.1 * dy);
    Frame f{minX - mx, minY - my, maxX + mx, maxY + my};
    if (std::fabs(dx) - std::fabs(dy) > 2000)
        f.ury = minY + my + 10 * mx;
    f.urx += 6000;
    f.ury += 6000;
    return f;
}

std::string CallerMessage(bool set, const std::string& text)
{
    if (!set)
        return "0";
    return text.size() >= 200 ? "message too long." : text;
}

namespace {

// Letters, digits and underscores only.
bool PlainName(const std::string& name)
{
    return kvora::IsPlainIdentifier(name) && name.find_first_of("$#") == std::string::npos;
}

} // namespace

std::string ProjectionSql(const std::string& owner, const std::string& prefix, const std::string& area)
{
    if (!PlainName(owner) || !PlainName(prefix + "_lbd"))
        return {};
    return "select bproj from " + owner + "." + prefix + "_lbd where areacode = " + kvora::QuoteLiteral(area);
}

std::string VertexSql(const std::string& owner, const std::string& prefix, const std::string& area,
                      const std::string& ext, int block, bool withType)
{
    if (!PlainName(owner) || !PlainName(prefix + "_LBI"))
        return {};
    return std::string("select lon, lat") + (withType ? ", ptype" : "") + " from " + owner + "." + prefix +
           "_LBI i, " + owner + "." + prefix + "_LBV v where i.refnum = v.refnum and i.areacode = " +
           kvora::QuoteLiteral(area) + " and nvl(i.lbext, ' ') = " + kvora::QuoteLiteral(ext) +
           " and i.lbnum = " + std::to_string(block) + " order by ptnum";
}

std::string TableExistsSql(const std::string& owner, const std::string& prefix)
{
    return "select table_name from all_tables where owner = " + kvora::QuoteLiteral(owner) +
           " and table_name = " + kvora::QuoteLiteral(prefix + "_LBI");
}

} // namespace kvblock
