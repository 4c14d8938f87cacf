// Landmark project files: the input is read as a project file and every
// master grid found is checked for finite-or-not corners without crashing;
// the lines read never exceed their limit.
#include "KvDispMasterGrid_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file)
        return 0;
    size_t grids = 0;
    bool anyGrid = false;
    std::string error;
    kvdispedit::ScanMasterGrids(
        file,
        [&grids](const kvdispedit::MasterGrid& grid) {
            if (grid.name.size() > kvdispedit::MAX_LINE)
                std::abort();
            ++grids;
        },
        anyGrid, error);
    std::fclose(file);
    if (grids > 0 && !anyGrid)
        std::abort();

    // line by line: no line is longer than the limit plus its end mark
    file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file)
        return 0;
    std::string line;
    bool failed = false;
    while (!kvdispedit::ReadProjectLine(file, line, failed))
        if (line.size() > kvdispedit::MAX_LINE + 1)
            std::abort();
    std::fclose(file);
    return 0;
}
