// The three directional survey listings that carry computed stations: the
// Halliburton listing (values between commas in fixed columns), the
// Schlumberger listing (fixed columns, station lines of eleven periods, the
// well id on its "API" line) and the OpenWorks listing (fixed columns,
// station lines of seven periods).  Each reader looks at one line as the
// loader reads it (cut or blank-padded to the format's width) and takes the
// station's values exactly as listed.
#pragma once

#include "XuDbmgr.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace xudbmgr::wdirlist {

// Widths of a listing line as the loaders read it.
inline constexpr std::size_t kHalliburtonWidth = 80;
inline constexpr std::size_t kSchlumbergerWidth = 120;
inline constexpr std::size_t kOpenWorksWidth = 120;

// Most stations one survey holds.
inline constexpr std::size_t kMaxStations = 1500;

// One station as listed: depths and offsets in the listing's units, angles
// in degrees; north and east positive.
struct StationValues
{
    float md = 0, inclination = 0, azimuth = 0, tvd = 0, ns = 0, ew = 0;
    // The first of its values that does not read ("inclination 1X.30 is no
    // number"); such a value counts as 0, and the loader refuses the line.
    std::string unread;
};

// A line of six or more commas is a station line; its fields are bounded by
// the first six commas.  False (and `s` untouched) for any other line.
XUDBMGR_API bool HalliburtonStation(std::string_view line, StationValues& s);

// A line of exactly eleven periods is a station line.
XUDBMGR_API bool SchlumbergerStation(std::string_view line, StationValues& s);
// A line beginning "API" names the well in columns 28-47; true with the id
// (trailing blanks cut).
XUDBMGR_API bool SchlumbergerApi(std::string_view line, std::string& wellId);

// A line of exactly seven periods is a station line.
XUDBMGR_API bool OpenWorksStation(std::string_view line, StationValues& s);

// Whether a line that is no station line of its listing may be one cut
// short: it holds a digit and nothing but what station lines hold (digits,
// blanks, signs, points, commas and the direction letters N, S, E, W).
XUDBMGR_API bool CutStation(std::string_view line);

} // namespace xudbmgr::wdirlist
