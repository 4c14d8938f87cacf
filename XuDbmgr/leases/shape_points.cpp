// Points of the shape loaders: the conversion of a vertex (grid X/Y to
// latitude and longitude, NAD83 to NAD27), bounds, the parts of a shape,
// and the host arrays of the vertex inserts.
#include "shape_loader.h"

#include "XuCommon.h"
#include "gdrv.h"

#include <cmath>

namespace xudbmgr::shape {

namespace {

constexpr int kGridToGeographic = 2;
constexpr int kDegrees = 1;
constexpr int kNorthWest = 1;

const char* UnitsName(int units)
{
    return units == 1 ? "meters" : "feet";
}

} // namespace

void Bounds::Add(double lat, double lon)
{
    maxlat = std::max(maxlat, static_cast<float>(lat));
    minlat = std::min(minlat, static_cast<float>(lat));
    maxlon = std::max(maxlon, static_cast<float>(lon));
    minlon = std::min(minlon, static_cast<float>(lon));
}

void SetConversionBlock(const Coordinates& c)
{
    // Written once per input dialogue: the units answer governs the
    // conversion (not forced to metres per record), except in the lease
    // loaders, which fix their units after it (FixGridUnits).
    ll2[0] = c.zone;
    ll2[1] = 0;
    ll2[2] = kGridToGeographic;
    ll2[3] = c.units;
    ll2[4] = kDegrees;
    ll2[5] = kNorthWest;
}

void FixGridUnits(Load& load, int units)
{
    Coordinates& c = load.coords;
    if (!c.xy)
        return;
    c.answeredUnits = c.units;
    c.units = units;
    SetConversionBlock(c);
}

void LogGridUnits(Load& load)
{
    const Coordinates& c = load.coords;
    if (c.answeredUnits < 0)
        return;
    // A line besides the input-file line, so that the answer set aside is not lost.
    LogLine(load, std::string(" Units answered : ") + UnitsName(c.answeredUnits) + "; grid X/Y are read in " +
                      UnitsName(c.units));
}

bool Converter::Convert(double x, double y, Point& p) const
{
    if (m_c.xy) {
        double gx = x, gy = y, lat = 0, lon = 0;
        int status = 0;
        lldrv2(&gx, &gy, &lat, &lon, &status);
        const bool finite = std::isfinite(lat) && std::isfinite(lon);
        if (status != 0 || !finite) {
            Msg(" ");
            Msg("LLDRV Error. Please report to Korvane.");
            if (!finite)
                return false;
        }
        p = {lat, lon};
    } else {
        p = {y, x};
        if (m_o.wrapLongitude && x >= 180.0)
            p.lon = x - 360.0;
    }
    if (m_c.xy && m_c.nad83) {
        double lon27 = 0, lat27 = 0;
        int status = 0;
        Nadcon83To27(p.lon, p.lat, &lon27, &lat27, &status);
        // A point outside the shift grids is reported in every loader and
        // kept unshifted.
        if (status != 0) {
            Msg(" ");
            Msg("NADCON83to27 Error. Please report to Korvane.");
        } else {
            p = {lat27, lon27};
        }
    }
    return true;
}

std::vector<Run> ShapeRuns(const Shape& shape)
{
    long long outside = 0;
    std::vector<Run> runs = shape.Runs(&outside);
    if (outside > 0) {
        Msg(" ");
        Msg("Internal Error. Please report to Korvane.");
    }
    return runs;
}

std::vector<Point> ConvertRun(Load& load, const Shape& shape, const Run& run, const Converter& converter,
                              Bounds* bounds, const std::string& file)
{
    const long long limit = shape.HasParts() ? kSegmentLimit : kSegmentLimit - 1;
    if (run.count > limit)
        SegmentLimit(load, file);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(run.count));
    for (int j = run.first; j < run.first + run.count; ++j) {
        Point p;
        if (!converter.Convert(shape.x[static_cast<std::size_t>(j)], shape.y[static_cast<std::size_t>(j)], p))
            Fail(load, "a point of " + file + " cannot be converted");
        if (bounds)
            bounds->Add(p.lat, p.lon);
        points.push_back(p);
    }
    return points;
}

std::vector<std::vector<Point>> ConvertRuns(Load& load, const Shape& shape, const Converter& converter,
                                            Bounds& bounds, const std::string& file, RunOptions options)
{
    std::vector<std::vector<Point>> runs;
    for (const Run& r : ShapeRuns(shape)) {
        std::vector<Point> points =
            ConvertRun(load, shape, r, converter, options.widenBounds ? &bounds : nullptr, file);
        if (options.dropClosing && IsClosed(points))
            points.pop_back();
        runs.push_back(std::move(points));
    }
    return runs;
}

bool IsClosed(const std::vector<Point>& run)
{
    return run.size() > 1 && run.back().lat == run.front().lat && run.back().lon == run.front().lon;
}

void TextColumn::Add(std::string_view text)
{
    const std::size_t n = std::min(text.size(), m_width);
    m_data.insert(m_data.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    m_data.insert(m_data.end(), m_width + 1 - n, '\0');
}

void PointRows::Clear()
{
    m_refnum.clear();
    m_ptnum.clear();
    m_ptype.Clear();
    m_lat.clear();
    m_lon.clear();
}

void PointRows::AddRun(int refnum, const std::vector<Point>& run)
{
    for (std::size_t k = 0; k < run.size(); ++k) {
        const int ptnum = Count() + 1;
        m_refnum.push_back(refnum);
        m_ptnum.push_back(ptnum);
        m_ptype.Add(k == 0 ? "u" : "d");
        m_lat.push_back(run[k].lat);
        m_lon.push_back(run[k].lon);
    }
}

kvora::esql::HostVars PointRows::Vars()
{
    using kvora::esql::HostVar;
    return {HostVar::Int32(m_refnum.data()), HostVar::Int32(m_ptnum.data()), m_ptype.Var(),
            HostVar::Double(m_lat.data()), HostVar::Double(m_lon.data())};
}

void PointRows::Insert(Load& load, std::string_view statement)
{
    Execute(load, statement, Vars(), Count());
}

void Prepare(Load& load, std::string_view name, const std::string& text)
{
    detail::Sql().Prepare(name, text);
    Check(load);
}

void Execute(Load& load, std::string_view name, const kvora::esql::HostVars& vars, int rows)
{
    if (rows <= 0)
        return;
    load.rowsWritten = true;
    detail::Sql().Execute(name, vars, rows);
    Check(load);
}

} // namespace xudbmgr::shape
