// Shapefiles through the shapefile overlay item.  The input holds the four
// files of a set: three little-endian 4-byte lengths (of the .shp, .shx and
// .dbf), then the .shp, .shx and .dbf bytes, and the rest as the .prj (none
// when empty).  Polygons are labelled with scaled text lines, stacked from
// the top, the bottom or the centre by the input's length.
#include "fuzz_overlay_env.h"

#include "KvDbExternalShpItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

uint32_t Length(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzoverlay::OverlayMap* overlay = new fuzzoverlay::OverlayMap;
    if (size < 12)
        return 0;
    size_t at = 12;
    const char* extensions[] = {"shp", "shx", "dbf"};
    std::string shp;
    for (int k = 0; k < 3; ++k) {
        const size_t length = std::min<size_t>(Length(data + 4 * k), size - at);
        const std::string path = fuzzdisp::WriteInput(std::string("input.") + extensions[k], data + at, length);
        if (k == 0)
            shp = path;
        at += length;
    }
    const std::string prj = fuzzdisp::WorkFolder() + "/input.prj";
    if (at < size)
        fuzzdisp::WriteInput("input.prj", data + at, size - at);
    else
        std::remove(prj.c_str());
    overlay->settings.SetInteger("Post#1\\ES_TEXT", 1);
    overlay->settings.SetInteger("Post#1\\ES_TEXT2", 1);
    overlay->settings.SetInteger("Post#1\\ES_TEXT_INDEX2", 1);
    overlay->settings.SetInteger("Post#1\\ES_POLYGON_COLOR_FILL", 1);
    overlay->settings.SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"ES_TEXT1", "ES_TEXT2", "ES_TEXT40", "ES_TEXT"});
    overlay->settings.SetBoolean("Post#1\\SCALE_TEXT", true);
    const char* const vertical[] = {"TOP", "BOTTOM", "CENTER"};
    overlay->settings.SetString("Post#1\\TEXT_VER_LOC", vertical[size % 3]);
    CKvDbExternalShpItem item;
    overlay->Build(item, shp);
    return 0;
}
