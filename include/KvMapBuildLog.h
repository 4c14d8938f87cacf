// The map builds' system-log lines and their number format, shared by the
// map documents.
#pragma once

#include "KvLog.h"
#include "KvMapBounds.h"

#include <sstream>
#include <string>

namespace kvtemplate {

inline void Log(const std::string& text, bool stamp = false)
{
    CKvLog::Output(text, KVLOG_SYSTEM, stamp);
}

// Standard stream formatting: six significant digits.
inline std::string Number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

inline std::string MapType(bool xyBounded)
{
    return xyBounded ? "Map Type: XY-bounded" : "Map Type: LL-bounded";
}

inline void LogBounds(const CKvMapBounds& bounds, const char* lineEnd)
{
    Log(std::string("Map bounds: ") + lineEnd);
    Log("LatMin: " + Number(bounds.GetLatMin()));
    Log("LatMax: " + Number(bounds.GetLatMax()));
    Log("LonMin: " + Number(bounds.GetLonMin()));
    Log("LonMax: " + Number(bounds.GetLonMax()));
}

} // namespace kvtemplate
