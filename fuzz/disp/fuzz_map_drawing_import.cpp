// Drawing files imported into a display map: the input is read with
// CKvDispMap::Read, which files each record under the layer, post, user
// set and culture it names.  The map is then exported, and the export read
// into a second map and exported again must give the same lines (a culture
// list writes its items in the walk order of its index, so the order of the
// items of one list may change).
#include "KvDispMap.h"
#include "fuzz_disp_env.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SortedLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool Export(CKvDispMap& map, const std::string& path)
{
    return map.Write(path, static_cast<E_Layer>(99), 99, 99, static_cast<KVCulture>(900));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzzdisp::WriteInput("input.drw", data, size);
    const std::string first = fuzzdisp::WorkFolder() + "/first.drw";
    const std::string second = fuzzdisp::WorkFolder() + "/second.drw";
    CKvDispMap map(nullptr);
    map.SetUseWaitCursor(false);
    map.Read(input);
    if (!Export(map, first))
        std::abort();
    CKvDispMap again(nullptr);
    again.SetUseWaitCursor(false);
    again.Read(first);
    if (!Export(again, second) || SortedLines(first) != SortedLines(second))
        std::abort();
    return 0;
}
