// The settings form string on any text: a string that parses rebuilds into
// one that parses again, and the exchange settles on the same records and
// text; one that fails leaves the records as they were.
#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void FormFuzzRecords()
{
    using namespace mapgfx;
    GuiSettingsRecords& r = GuiRecords();
    std::memset(&r, 0, sizeof r);
    for (int k = 0; k < kDatasetKinds; ++k) {
        GuiDatasetLayer& d = r.datasets[k];
        d.available = 3;
        for (int i = 0; i < 3; ++i) {
            std::snprintf(d.names[i], kNameSlot, "%s", i == 0 ? "GULF_MEXICO" : i == 1 ? "A" : "B");
            std::snprintf(d.owners[i], kNameSlot, "KV");
        }
        d.selected = 1;
        std::strcpy(d.selectedNames[0], "GULF_MEXICO");
    }
    const std::int32_t formats[7] = {2, 2, 1, 4, 1, 1, 1};
    std::memcpy(r.formats.format, formats, sizeof formats);
    std::strcpy(r.checkboxes.fullLease, "11111111Y");
    std::strcpy(r.checkboxes.allReport, "1111111");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mapgfx;
    static kvui::MessageCapture boxes;
    boxes.Clear();
    FormFuzzRecords();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string before = GuiSerialize(GuiRecords());
    if (!GuiParseFormString(text.c_str())) {
        if (GuiSerialize(GuiRecords()) != before)
            std::abort();
        return 0;
    }
    // Kinds whose dataset string ignores the selected count name their first
    // slot even with none selected, so one more exchange may select it; the
    // exchange after that changes nothing.
    if (!GuiParseFormString(std::string(GuiBuildFormString()).c_str()))
        std::abort();
    const std::string second = GuiBuildFormString();
    const std::string records = GuiSerialize(GuiRecords());
    if (!GuiParseFormString(second.c_str()))
        std::abort();
    if (GuiBuildFormString() != second || GuiSerialize(GuiRecords()) != records)
        std::abort();
    return 0;
}
