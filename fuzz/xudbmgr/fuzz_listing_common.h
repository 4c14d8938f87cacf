// The fuzz targets of the survey listings: every line of the input goes
// through one listing reader, whose values must be finite.
#pragma once

#include "wdir_listings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

inline void FuzzListingLines(const uint8_t* data, size_t size,
                             bool (*station)(std::string_view, xudbmgr::wdirlist::StationValues&))
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        xudbmgr::wdirlist::StationValues v;
        if (station(text.substr(start, end - start), v)) {
            for (float f : {v.md, v.inclination, v.azimuth, v.tvd, v.ns, v.ew})
                if (!std::isfinite(f))
                    std::abort();
        }
        start = end + 1;
    }
}
