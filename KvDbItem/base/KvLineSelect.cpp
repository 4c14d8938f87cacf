// Vertex selections of the culture lines (see KvLineSelect_p.h).
#include "KvLineSelect_p.h"

#include "KvLog.h"
#include "KvUtilGeo.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace kvitem {

namespace {

// Keeps vertex 0, every later vertex j for which keep(last kept, j) holds,
// and the last vertex.
template <class Keep> std::vector<CKvDispPoint> Select(const std::vector<CKvDispPoint>& points, Keep keep)
{
    std::vector<CKvDispPoint> out;
    if (points.empty())
        return out;
    out.push_back(points[0]);
    size_t last = 0;
    for (size_t j = 1; j < points.size(); ++j)
        if (keep(last, j)) {
            out.push_back(points[j]);
            last = j;
        }
    if (last + 1 != points.size())
        out.push_back(points.back());
    return out;
}

} // namespace

std::vector<CKvDispPoint> SelectByFrequency(const std::vector<CKvDispPoint>& points, int frequency)
{
    // A frequency of 0 would never step: take it as "every vertex".
    const size_t step = frequency < 1 ? 1 : static_cast<size_t>(frequency);
    return Select(points, [step](size_t, size_t j) { return j % step == 0; });
}

std::vector<CKvDispPoint> SelectByRadialDifference(const std::vector<CKvDispPoint>& points, double spacing)
{
    auto radius = [&points](size_t i) {
        return std::sqrt(points[i].GetX() * points[i].GetX() + points[i].GetY() * points[i].GetY());
    };
    return Select(points, [&](size_t last, size_t j) {
        return spacing <= std::fabs(std::trunc(radius(j) - radius(last)));
    });
}

std::vector<CKvDispPoint> SelectByAccumulatedDistance(const std::vector<CKvDispPoint>& points, double spacing)
{
    double sum = 0.0;
    return Select(points, [&](size_t last, size_t j) {
        sum += CKvUtilGeo::GetDistance(points[last], points[j]);
        if (spacing > sum)
            return false;
        sum = 0.0;
        return true;
    });
}

bool DebugLabelsOn()
{
    std::string options;
    if (!CKvLog::GetConfigParams(options))
        return false;
    int level = 0;
    if (std::sscanf(options.c_str(), "%d", &level) != 1)
        return false;
    return (level / 100) % 10 == 1;
}

} // namespace kvitem
