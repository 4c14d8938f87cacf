// The dataset list file (dataset.itx) on any bytes: the available lists
// stay inside their slots and counts, every name and owner ends inside its
// field, the kind's usual first dataset comes first, and the dataset
// strings built from the lists stay inside their buffer.
#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mapgfx;
    static kvui::MessageCapture boxes;
    // The input goes through a file of the process, removed at its end.
    static const struct ItxFile
    {
        std::string path =
            (std::filesystem::temp_directory_path() / ("fuzz_dataset_" + std::to_string(::getpid()) + ".itx")).string();
        ~ItxFile()
        {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    } file;
    const std::string& path = file.path;
    boxes.Clear();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    GuiSettingsRecords& r = GuiRecords();
    std::memset(&r, 0, sizeof r);
    const bool read = GuiReadDatasetFile(path);
    for (int k = 0; k < kDatasetKinds; ++k) {
        const GuiDatasetLayer& d = r.datasets[k];
        if (d.available < 0 || d.available > kMaxDatasets)
            std::abort();
        const char* first = k == 1 ? "UQI" : "GULF_MEXICO";
        for (int i = 0; i < d.available; ++i) {
            if (!std::memchr(d.names[i], 0, kNameSlot) || !std::memchr(d.owners[i], 0, kNameSlot))
                std::abort();
            // (a file that fails part way keeps the order it had)
            if (read && i > 0 && std::strcmp(d.names[i], first) == 0 && std::strcmp(d.names[0], first) != 0)
                std::abort();
        }
    }
    // Every available dataset selected: the strings name them.
    for (GuiDatasetLayer& d : r.datasets) {
        d.selected = d.available;
        for (int i = 0; i < d.available; ++i)
            std::memcpy(d.selectedNames[i], d.names[i], kNameSlot);
    }
    for (int code = 11; code <= 26; ++code)
        for (int index : {0, 1, kMaxDatasets - 1})
            if (std::strlen(GuiGetDatasetStr(code, index)) >= 100)
                std::abort();
    return 0;
}
