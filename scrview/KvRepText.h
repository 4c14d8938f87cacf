// Small text helpers of the report windows.
#pragma once

#include <string>

namespace kvreptext {

// Without the blanks at both ends.
inline std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace kvreptext
