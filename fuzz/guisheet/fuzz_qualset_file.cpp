// Qualifier-set files: the input is imported as a new set of a post and over
// one of its sets.  A file that fails leaves the store exactly as it was; one
// that reads adds only its set (and the set's list entry) or replaces only
// the set it was read over.  The new set is then exported and imported
// twice over: the last two exports must be equal.
#include "KvQualSetFile.h"
#include "KvSettings.h"
#include "../fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

using fuzzscratch::ReadAll;

const std::string& Folder()
{
    return fuzzscratch::Folder("/tmp/fuzzqualsetXXXXXX");
}

std::string Dump(CKvSettings& settings)
{
    std::ostringstream out;
    settings.WriteSettingsFile(out, false);
    return out.str();
}

// The store less every key under the group.
std::string DumpWithout(const CKvSettings& settings, const std::string& group)
{
    CKvSettings copy(settings);
    copy.DeleteDataset(group);
    return Dump(copy);
}

void Fill(CKvSettings& settings)
{
    settings.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#3"});
    settings.SetString("Post#1\\USET#1\\QUAL_NAME", "West wells");
    settings.SetInteger("Post#1\\USET#1\\COLOR", 200);
    settings.SetString("Post#1\\USET#3\\QUAL_NAME", "Qualifier_Set_#3");
    settings.SetString("Post#1\\USET#30\\QUAL_NAME", "other");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = Folder() + "/input.tqf";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    CKvSettings settings;
    Fill(settings);
    const std::string before = Dump(settings);
    std::string key, name;
    if (!kvqualset::ImportNewSet(settings, "Post#1", input, key, name)) {
        if (Dump(settings) != before)
            std::abort();
        return 0;
    }
    if (key != "USET#4")
        std::abort();
    std::string stored;
    if (!settings.GetString("Post#1\\USET#4\\QUAL_NAME", stored) || stored != name)
        std::abort();
    CKvSettings expected;
    Fill(expected);
    expected.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#3", "USET#4"});
    if (DumpWithout(settings, "Post#1\\USET#4") != Dump(expected))
        std::abort();

    CKvSettings over;
    Fill(over);
    if (!kvqualset::ImportOverSet(over, "Post#1", "USET#1", input))
        std::abort(); // the same file read once already
    CKvSettings rest;
    Fill(rest);
    if (DumpWithout(over, "Post#1\\USET#1") != DumpWithout(rest, "Post#1\\USET#1"))
        std::abort();

    const std::string first = Folder() + "/first.tqf";
    const std::string second = Folder() + "/second.tqf";
    const std::string third = Folder() + "/third.tqf";
    std::remove(first.c_str());
    std::remove(second.c_str());
    std::remove(third.c_str());
    if (!kvqualset::ExportSet(settings, "Post#1", "USET#4", first))
        std::abort();
    const auto cycle = [](const std::string& from, const std::string& to) {
        CKvSettings again;
        Fill(again);
        std::string newKey, newName;
        if (!kvqualset::ImportNewSet(again, "Post#1", from, newKey, newName))
            std::abort(); // a file the export wrote reads back
        kvqualset::ExportSet(again, "Post#1", newKey, to);
    };
    cycle(first, second);
    cycle(second, third);
    if (ReadAll(second) != ReadAll(third))
        std::abort();
    return 0;
}
