// The map documents' system-log lines and their number format.
#pragma once

#include "KvLog.h"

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

} // namespace kvtemplate
