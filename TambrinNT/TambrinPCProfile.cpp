// Profile entries in the registry stand-in.
#include "TambrinPCProfile.h"

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstdlib>

namespace tambrin {

namespace {

std::string SectionKey(const std::string& section)
{
    std::string key = CKvUtRegistry::S_GetHomePath();
    if (key.empty())
        key = "SOFTWARE\\KORVANE\\TAMBRIN";
    return key + "\\" + section;
}

} // namespace

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback)
{
    std::string value;
    return kvreg::GetValue(SectionKey(section), entry, value) ? value : fallback;
}

int GetProfileInt(const std::string& section, const std::string& entry, int fallback)
{
    std::string value;
    if (!kvreg::GetValue(SectionKey(section), entry, value) || value.empty())
        return fallback;
    return std::atoi(value.c_str());
}

bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    return kvreg::SetValue(SectionKey(section), entry, value);
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    return WriteProfileString(section, entry, std::to_string(value));
}

} // namespace tambrin
