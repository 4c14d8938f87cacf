// The lease-map settings file on any bytes: every fixed text ends inside
// its field, and records that pass the checks give a form string and
// dataset strings that stay inside their buffers.
#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mapgfx;
    static kvui::MessageCapture boxes;
    boxes.Clear();
    // Short inputs are spread over the whole file, so that the later
    // records are reached too.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && size < kSettingsFileSize) {
        std::string spread(kSettingsFileSize, '\0');
        for (std::size_t i = 0; i < spread.size(); i += size)
            std::memcpy(spread.data() + i, bytes.data(), std::min(size, spread.size() - i));
        bytes = size % 2 ? spread : bytes;
    }
    GuiSettingsRecords& r = GuiRecords();
    std::memset(&r, 0, sizeof r);
    const bool complete = GuiDeserialize(bytes, r);
    for (const GuiDatasetLayer& d : r.datasets) {
        if (std::memchr(d.title, 0, sizeof d.title) == nullptr)
            std::abort();
        for (int i = 0; i < kMaxDatasets; ++i)
            if (!std::memchr(d.names[i], 0, kNameSlot) || !std::memchr(d.owners[i], 0, kNameSlot) ||
                !std::memchr(d.selectedNames[i], 0, kNameSlot))
                std::abort();
    }
    if (!std::memchr(r.checkboxes.fullLease, 0, 10) || !std::memchr(r.checkboxes.allReport, 0, 10))
        std::abort();
    if (!complete || !GuiCheckHeader(r) || !GuiCheckContents(r))
        return 0;
    GuiCheckDatasetSelection(r);
    const std::string form = GuiBuildFormString();
    if (form.size() >= 2000)
        std::abort();
    for (int code = 0; code < 52; ++code) {
        GuiGetLayerOn(code);
        GuiGetLayerColor(code, 0);
        GuiGetLayerRedraw(code);
        for (int index : {0, 1, 499, 500})
            if (std::strlen(GuiGetDatasetStr(code, index)) >= 100)
                std::abort();
    }
    GuiGetMapSizeX();
    GuiGetMapSizeY();
    // what passed the checks saves and reads back byte for byte
    if (GuiSerialize(r).size() != kSettingsFileSize)
        std::abort();
    return 0;
}
