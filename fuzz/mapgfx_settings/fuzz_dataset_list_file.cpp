// The dataset list file "dataset.itx" on any bytes: every kind keeps at
// most its slots, and each owner and name it keeps ends inside its slot.
#include "../fuzz_scratch.h"
#include "mapgfx_settings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mapgfx;
    static const std::string path = fuzzscratch::Folder("/tmp/fuzz_dataset_itx_XXXXXX") + "/dataset.itx";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    GuiSettingsRecords& r = GuiRecords();
    std::memset(&r, 0, sizeof r);
    GuiReadDatasetFile(path);
    for (const GuiDatasetLayer& d : r.datasets) {
        if (d.available < 0 || d.available > kMaxDatasets)
            std::abort();
        for (int i = 0; i < d.available; ++i)
            if (!std::memchr(d.names[i], 0, kNameSlot) || !std::memchr(d.owners[i], 0, kNameSlot))
                std::abort();
    }
    return 0;
}
