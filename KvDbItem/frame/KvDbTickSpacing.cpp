// CKvDbTickItem: the default tick sizes and steps by scale, the first tick
// at or beyond an edge, the bisections that find where a tick of one family
// meets an edge of the other, and the two label formats.
#include "KvDbTickItem.h"

#include "KvDbFrame_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilLLdrv.h"

#include <cmath>
#include <functional>

namespace {

const char* const kPrefix = "Post#1\\";

// Halvings of a search before it gives up; far more than a double needs.
constexpr int kMaxHalvings = 200;
// A longitude or latitude is met within this many degrees.
constexpr double kAngleTolerance = 1e-8;

// One row of a table of default steps: the scale it applies below, the
// grid step, the degrees and minutes of the angular step.
struct StepRow
{
    int below;
    int grid;
    int degrees;
    int minutes;
};

// Feet per inch of paper; the last row applies from 32000 on.
const StepRow kFeetSteps[] = {{2000, 5000, 0, 2},    {4000, 10000, 0, 5},  {8000, 20000, 0, 10},
                              {16000, 40000, 0, 20}, {32000, 80000, 0, 30}, {0, 200000, 2, 0}};
// The denominator of a metric map's scale.
const StepRow kMetricSteps[] = {{25000, 2000, 0, 2},    {50000, 5000, 0, 5},   {100000, 10000, 0, 10},
                                {200000, 20000, 0, 20}, {400000, 50000, 0, 30}, {0, 100000, 2, 0}};

// Halves [lo, hi] toward the argument whose value lies within the tolerance
// of the target.  Checked: the value must grow toward the end searched, and
// a range that stops shrinking or holds no such argument gives false.
// Unchecked: the last middle is the answer (the callers ask only for values
// between those at the ends).  Bounded either way.
bool Bisect(double lo, double hi, double target, double tolerance, bool checked,
            const std::function<double(double)>& valueAt, double& found)
{
    double mid = (lo + hi) * 0.5;
    for (int i = 0; i < kMaxHalvings; ++i) {
        mid = (lo + hi) * 0.5;
        const double v = valueAt(mid);
        if (target - tolerance < v && v < target + tolerance) {
            found = mid;
            return true;
        }
        if (v > target) {
            if (checked && !(v < valueAt(hi)))
                return false;
            hi = mid;
        } else if (v < target) {
            if (checked && !(v > valueAt(lo)))
                return false;
            lo = mid;
        } else {
            break; // not a number
        }
    }
    found = mid;
    return !checked;
}

} // namespace

void CKvDbTickItem::SetIncrements(bool feet, int scale)
{
    CKvSettings* settings = GetDataPara() ? GetDataPara()->GetSettings() : nullptr;
    const std::string prefix = kPrefix;
    m_dXYTickSize = 0.25;
    m_dLLTickSize = 0.5;
    if (settings) {
        settings->SetDouble(prefix + KVS_XY_TICK_SIZE, m_dXYTickSize);
        settings->SetDouble(prefix + KVS_LL_TICK_SIZE, m_dLLTickSize);
    }

    const StepRow* table = feet ? kFeetSteps : kMetricSteps;
    const StepRow* row = table;
    while (row->below != 0 && scale >= row->below)
        ++row;
    m_nXYXIncrement = m_nXYYIncrement = row->grid;
    m_nLatIncrementDeg = m_nLonIncrementDeg = row->degrees;
    m_nLatIncrementMin = m_nLonIncrementMin = row->minutes;
    m_dLatIncrementSec = m_dLonIncrementSec = 0.0;
    CKvUtilLLdrv::GetDegDeg(m_dLatIncrement, m_nLatIncrementDeg, m_nLatIncrementMin, m_dLatIncrementSec);
    CKvUtilLLdrv::GetDegDeg(m_dLonIncrement, m_nLonIncrementDeg, m_nLonIncrementMin, m_dLonIncrementSec);
    if (!settings)
        return;
    settings->SetInteger(prefix + KVS_XY_X_TICK_INCREMENT, m_nXYXIncrement);
    settings->SetInteger(prefix + KVS_XY_Y_TICK_INCREMENT, m_nXYYIncrement);
    for (const std::string* step : {&KVS_LL_LAT_TICK_INCREMENT, &KVS_LL_LON_TICK_INCREMENT}) {
        const bool lat = step == &KVS_LL_LAT_TICK_INCREMENT;
        const std::string group = prefix + *step + "\\";
        settings->SetInteger(group + KVS_DEGREES, lat ? m_nLatIncrementDeg : m_nLonIncrementDeg);
        settings->SetInteger(group + KVS_MINUTES, lat ? m_nLatIncrementMin : m_nLonIncrementMin);
        settings->SetDouble(group + KVS_SECONDS, lat ? m_dLatIncrementSec : m_dLonIncrementSec);
    }
}

void CKvDbTickItem::FindFirstValidValue(double& value, int step)
{
    if (step < 1)
        return;
    const double whole = std::trunc(value);
    const double r = std::fmod(whole, static_cast<double>(step));
    if (r == 0.0 || value == 0.0)
        return;
    value = value > 0.0 ? whole - r + step : whole - r;
}

double CKvDbTickItem::GetFirstLonTick()
{
    const double w = Bounds()->GetLonMin();
    const double s = m_dLonIncrement;
    const double t = std::trunc((w + s) / s) * s;
    if (w > 0.0)
        return t;
    return w < t - s ? t - s : t;
}

double CKvDbTickItem::GetFirstLatTick()
{
    const double s = m_dLatIncrement;
    const double c = Bounds()->GetLatMin() + s;
    // Rounded down also south of the equator, where rounding to the nearest
    // whole quotient would skip the first tick (south edge -10.1, step 0.5).
    return std::floor(c / s) * s;
}

bool CKvDbTickItem::FindLonTickXValue(double xLo, double xHi, double y, double lon, double& x)
{
    return Bisect(xLo, xHi, lon, kAngleTolerance, true, [&](double gx) { return Geographic(gx, y).GetY(); }, x);
}

bool CKvDbTickItem::FindLatTickYValue(double x, double yLo, double yHi, double lat, double& y)
{
    return Bisect(yLo, yHi, lat, kAngleTolerance, true, [&](double gy) { return Geographic(x, gy).GetX(); }, y);
}

double CKvDbTickItem::FindXTickLonValue(double lonLo, double lonHi, double lat, double x, double tolerance)
{
    double lon = 0.0;
    Bisect(lonLo, lonHi, x, tolerance, false, [&](double l) { return Grid(lat, l).GetX(); }, lon);
    return lon;
}

double CKvDbTickItem::FindYTickLatValue(double latLo, double latHi, double lon, double y, double tolerance)
{
    double lat = 0.0;
    Bisect(latLo, latHi, y, tolerance, false, [&](double l) { return Grid(l, lon).GetY(); }, lat);
    return lat;
}

std::string CKvDbTickItem::MakeXYNotationText(int value)
{
    return kvframe::GroupThousands(value);
}

std::string CKvDbTickItem::MakeLLNotationText(double degrees, const std::string& suffix)
{
    return CKvUtilLLdrv::GetDegMinSecAsString(degrees, suffix, true);
}
