// The in-out test's point texts: the first line is the X text, the second
// the Y text, the rest the point tested; the count is the X text's length.
#include "KvBlockGeom.h"
#include "KvDispClipper.h"
#include "KvDispPoint.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string xs, ys, rest;
    std::getline(in, xs);
    std::getline(in, ys);
    std::getline(in, rest);
    double x = 0, y = 0;
    std::istringstream(rest) >> x >> y;
    std::vector<CKvDispPoint> points;
    for (const auto& [px, py] : kvblock::ReadPointTexts(static_cast<int>(xs.size()), xs, ys))
        points.emplace_back(px, py, 0.0, true);
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(points);
    if (!points.empty())
        (void)clipper.IsInArea(CKvDispPoint(x, y, 0.0, true));
    return 0;
}
