// The map program's profile: entries of its sections kept below the
// product's registry key ("SOFTWARE\KORVANE\TAMBRIN\<section>").
#pragma once

#include <string>

namespace tambrin {

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback);
int GetProfileInt(const std::string& section, const std::string& entry, int fallback);
bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

} // namespace tambrin
