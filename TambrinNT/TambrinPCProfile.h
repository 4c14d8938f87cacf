// The map program's profile: entries of its sections kept below the
// product's registry key ("SOFTWARE\KORVANE\TAMBRIN\<section>").
#pragma once

#include <map>
#include <string>

namespace tambrin {

// Every entry of a section, read at once; false (and `error`) when the
// profile cannot be read, which the registry says.
bool ReadProfileSection(const std::string& section, std::map<std::string, std::string>& entries,
                        std::string* error = nullptr);
// Entries of a section written at once, all or none; false with `error`.
bool WriteProfileEntries(const std::string& section, const std::map<std::string, std::string>& entries,
                         std::string* error);

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback);
int GetProfileInt(const std::string& section, const std::string& entry, int fallback);
bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

} // namespace tambrin
