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

bool ReadProfileSection(const std::string& section, std::map<std::string, std::string>& entries,
                        std::string* error)
{
    entries.clear();
    std::vector<kvreg::Value> values;
    std::string refused;
    if (!kvreg::ListValues(SectionKey(section), values, &refused)) {
        if (error)
            *error = refused;
        // a section not there yet is an empty one
        return refused.empty();
    }
    for (const kvreg::Value& value : values)
        if (!value.isDword)
            entries[value.name] = value.data;
    return true;
}

bool WriteProfileEntries(const std::string& section, const std::map<std::string, std::string>& entries,
                         std::string* error)
{
    std::vector<kvreg::Value> values;
    for (const auto& [name, data] : entries)
        values.push_back({name, data, false});
    return kvreg::SetValues(kvreg::Root::LocalMachine, SectionKey(section), values, error);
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
