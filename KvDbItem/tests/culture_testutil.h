// Helpers of the culture, seismic and overlay item tests: vertices given as
// map points of the test map (zone 3, feet) and stored as the latitude and
// longitude the data sets would deliver, the map X/Y of what was drawn, and
// an item record written to and read back from a stream.
#pragma once

#include "dbitem_env.h"

#include "KvDbLineDataItem.h"
#include "KvUtilLLdrv.h"

#include <string>
#include <utility>
#include <vector>

namespace culturetest {

// Latitude and longitude of a grid point of zone 3 in feet.
inline CKvDispPoint Geographic(double x, double y)
{
    double lat = 0.0, lon = 0.0;
    CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    return CKvDispPoint(lat, lon, 0.0, true);
}

inline void AddMapPoints(CKvDbLineDataItem& item, const std::vector<std::pair<double, double>>& xy)
{
    for (const auto& [x, y] : xy) {
        const CKvDispPoint p = Geographic(x, y);
        item.AddPoint(p.GetX(), p.GetY(), true);
    }
}

// The recorded points rounded to 0.01 map units, as "(x,y)" pairs.
inline std::string XY(const std::vector<CKvDispPoint>& points)
{
    std::string text;
    char buffer[80];
    for (const CKvDispPoint& p : points) {
        std::snprintf(buffer, sizeof buffer, "(%.2f,%.2f)", p.GetX() + 0.0, p.GetY() + 0.0);
        text += buffer;
    }
    return text;
}

// The drawn text with the label (the display map draws a culture's items
// last added first); fails the test when there is none.
inline itemtest::Drawn TextOf(const std::vector<itemtest::Drawn>& drawn, const std::string& label)
{
    for (const itemtest::Drawn& d : drawn)
        if (d.record.kind == "text" && d.record.label == label)
            return d;
    ADD_FAILURE() << "no text " << label;
    itemtest::Drawn none;
    none.record.points.resize(1);
    return none;
}

// Writes the item's record and gives its bytes; the stream is rewound.
inline std::string SleepBytes(CKvDataItem& item, itemtest::TempStream& stream, CKvDataPara& para)
{
    para.SetStreamObject(stream.get(), 0);
    EXPECT_TRUE(item.SleepItem(&para, 0));
    const std::string bytes = stream.Bytes();
    stream.Rewind();
    return bytes;
}

} // namespace culturetest
