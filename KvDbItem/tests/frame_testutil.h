// Maps for the tests of the map frame and the tick marks: zone 3 (NAD27
// Louisiana South, US feet; PROJ EPSG:26782) bounded in grid X/Y or in
// latitude/longitude, the layer defaults of the settings manager, files of
// the shipped home folder, and small look-ups in what a map drew.
#pragma once

#include "dbitem_env.h"

#include "KvSettingsManager.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace frametest {

using itemtest::Drawn;
using itemtest::TestMap;

// A map bounded in grid X/Y, with the latitude/longitude rectangle given
// too (the frame's geographic centre is taken from it).
inline void XYMap(TestMap& m, double xMin, double yMin, double xMax, double yMax, int scale)
{
    m.bounds.SetXYBounded(true);
    m.bounds.SetXMin(xMin);
    m.bounds.SetYMin(yMin);
    m.bounds.SetXMax(xMax);
    m.bounds.SetYMax(yMax);
    m.bounds.SetScale(scale);
    m.map.SetMapBoundPtr(&m.bounds);
}

inline void LatLon(TestMap& m, double latMin, double lonMin, double latMax, double lonMax)
{
    m.bounds.SetLatMin(latMin);
    m.bounds.SetLonMin(lonMin);
    m.bounds.SetLatMax(latMax);
    m.bounds.SetLonMax(lonMax);
}

// A map bounded in latitude/longitude; its grid corners are those of the
// rectangle's corners.
inline void LLMap(TestMap& m, double latMin, double lonMin, double latMax, double lonMax, int scale)
{
    LatLon(m, latMin, lonMin, latMax, lonMax);
    m.bounds.SetXYBounded(false);
    m.bounds.SetScale(scale);
    m.bounds.PopulateXY();
    m.map.SetMapBoundPtr(&m.bounds);
}

// The layer's default settings of post 1, as the settings manager writes
// them for a new map.
inline void WriteDefaults(TestMap& m, E_Layer layer)
{
    CKvSettingsManager manager;
    manager.InitializePost(layer, &m.settings, "Post#1");
}

// A file of the source tree's home folder copied into the test's home
// while the object lives (the home is the whole program's).
class HomeFile
{
public:
    explicit HomeFile(const std::string& relative)
        : m_path(itemtest::Root() / "home" / relative)
    {
        const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
        const std::filesystem::path from = std::filesystem::path(source ? source : ".") / "home" / relative;
        std::filesystem::create_directories(m_path.parent_path());
        std::filesystem::copy_file(from, m_path, std::filesystem::copy_options::overwrite_existing);
    }
    ~HomeFile()
    {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    HomeFile(const HomeFile&) = delete;
    HomeFile& operator=(const HomeFile&) = delete;

private:
    std::filesystem::path m_path;
};

// The frame map of the frame tests: zone 3 (feet, or metres when asked),
// grid X 1,800,000 to 1,900,000 and Y 100,000 to 160,000, 2000 map units
// per inch unless another scale is given, the rectangle 29.0 to 29.2 N,
// 92.0 to 91.7 W, the final border's layer defaults, and an item of the
// class T (a probe of CKvDbFinalBorderItem) built on it.
template <class T> struct FrameMap
{
    explicit FrameMap(bool feet = true, int scale = 2000)
    {
        m.bounds.SetFeet(feet);
        XYMap(m, 1800000, 100000, 1900000, 160000, scale);
        LatLon(m, 29.0, -92.0, 29.2, -91.7);
        WriteDefaults(m, L_FINAL_BORDER);
        frame.SetDataPara(&m.para);
    }
    std::string Key(const std::string& path) const { return m.Key(path); }

    TestMap m;
    T frame;
};

// The primitives of a culture that follow its group marker (the members
// of the groups of that culture), without the marker.
inline std::vector<Drawn> Members(TestMap& m, int culture, E_Layer layer)
{
    std::vector<Drawn> out;
    for (const Drawn& d : m.Of(culture, "", layer))
        if (d.record.kind != "group")
            out.push_back(d);
    return out;
}

inline std::vector<Drawn> OfKind(const std::vector<Drawn>& drawn, const std::string& kind)
{
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
        if (d.record.kind == kind)
            out.push_back(d);
    return out;
}

// The angle of the direction from a to b, degrees counter-clockwise from
// east.
inline double Direction(const CKvDispPoint& a, const CKvDispPoint& b)
{
    return std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX()) * 180.0 / M_PI;
}

} // namespace frametest
