// Post files: the input is imported into a post of a store that holds other
// posts (which must stay untouched), then exported and imported into
// another post twice over.  The last two exports must be equal: once a file
// has been read and written, reading and writing it changes nothing (the
// first pass may drop what cannot be written back, such as a carriage
// return at the very end of the file).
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
    return fuzzscratch::Folder("/tmp/fuzzpostXXXXXX");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = Folder() + "/input.tpf";
    const std::string first = Folder() + "/first.tpf";
    const std::string second = Folder() + "/second.tpf";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CKvSettings settings;
    settings.SetInteger("Post#1\\COLOR", 3);
    settings.SetString("Post#10\\POST_DESC", "other");
    settings.SetVecString("POST_LIST", {"Post#1", "Post#10"});
    settings.ImportSubset(input, "Post#8", true);

    int colour = 0;
    std::string text;
    if (!settings.GetInteger("Post#1\\COLOR", colour) || colour != 3 ||
        !settings.GetString("Post#10\\POST_DESC", text) || text != "other")
        std::abort();

    const std::string third = Folder() + "/third.tpf";
    std::remove(first.c_str());
    std::remove(second.c_str());
    std::remove(third.c_str());
    if (!settings.ExportSubset("Post#8", first))
        return 0;
    const auto cycle = [](const std::string& from, const std::string& to) {
        CKvSettings again; // not empty: an empty store writes no file
        again.SetInteger("Post#1\\COLOR", 3);
        again.ImportSubset(from, "Post#9", true);
        again.ExportSubset("Post#9", to);
    };
    cycle(first, second);
    cycle(second, third);
    if (ReadAll(second) != ReadAll(third))
        std::abort();
    return 0;
}
