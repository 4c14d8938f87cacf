// Accessors of the lease-map settings by map layer code, the dataset
// strings and the report option strings.
#include "mapgfx_settings.h"
#include "GuiSettings_p.h"

#include <cstring>

namespace mapgfx {

namespace {

GuiDatasetLayer* Kind(int code)
{
    const int index = GuiKindIndex(code);
    return index < 0 ? nullptr : &GuiRecords().datasets[index];
}

int OnOffset(int code)
{
    switch (code) {
    case 4: return 96;
    case 5: return 148;
    case 6: return 160;
    case 7: return 164;
    case 8: return 168;
    case 9: return 172;
    case 10: return 176;
    case 11:
    case 12: return 0;
    case 16: return 56;
    case 21: return 108;
    case 25: return 180;
    case 26: return 340;
    case 27: return 228;
    default: return code >= 28 && code <= 33 ? 348 + 4 * (code - 28) : -1;
    }
}

int ColorOffset(int code)
{
    switch (code) {
    case 4: return 100;
    case 5: return 152;
    case 6: return 184;
    case 7: return 186;
    case 8: return 188;
    case 9: return 190;
    case 10: return 192;
    case 16: return 76;
    case 17: return 88;
    case 21: return 112;
    case 27: return 232;
    default: return code >= 28 && code <= 33 ? 772 + 2 * (code - 28) : -1;
    }
}

int RedrawOffset(int code)
{
    switch (code) {
    case 4: return 104;
    case 5: return 156;
    case 6: return 196;
    case 7: return 200;
    case 9: return 208;
    case 10: return 212;
    case 16: return 80;
    case 17: return 92;
    case 21: return 116;
    case 27: return 224;
    default: return code >= 28 && code <= 33 ? 668 + 4 * (code - 28) : -1;
    }
}

// The kinds whose dataset strings are bounded by their selected count.
bool BoundedBySelection(int code)
{
    switch (code) {
    case 11: case 12: case 15: case 22: case 24: case 25: case 26: return true;
    default: return false;
    }
}

bool InSelection(const GuiDatasetLayer& d, int index)
{
    return index >= 0 && index < d.selected && index < kMaxDatasets;
}

char g_datasetText[100];

} // namespace

int GuiGetLayerOn(int code)
{
    const int offset = OnOffset(code);
    return offset < 0 ? -1 : LayerInt(GuiRecords().layers, offset);
}

short GuiGetLayerColor(int code, int index)
{
    const int offset = ColorOffset(code);
    if (offset >= 0)
        return LayerShort(GuiRecords().layers, offset);
    if (code == 11 || code == 12 || (code >= 22 && code <= 26)) {
        const GuiDatasetLayer& d = *Kind(code);
        return InSelection(d, index) ? d.colors[index] : -1;
    }
    return -1;
}

int GuiGetLayerRedraw(int code)
{
    const GuiLayerSettings& l = GuiRecords().layers;
    const int offset = RedrawOffset(code);
    if (offset >= 0)
        return LayerInt(l, offset);
    if (code == 11)
        return LayerInt(l, 40) || Kind(11)->colorsChanged;
    if (code >= 22 && code <= 24)
        return Kind(code)->colorsChanged;
    if (code == 25 || code == 26) {
        const GuiDatasetLayer& d = *Kind(code);
        return LayerInt(l, code == 25 ? 216 : 220) || d.colorsChanged || d.specialChanged;
    }
    return 0;
}

void GuiClearRedraw()
{
    GuiSettingsRecords& r = GuiRecords();
    for (int offset : {40, 80, 92, 104, 116, 156, 196, 200, 208, 212, 216, 220, 224})
        SetLayerInt(r.layers, offset, 0);
    for (int offset = 668; offset < 692; offset += 4)
        SetLayerInt(r.layers, offset, 0);
    if (GuiWindowMode() != 200)
        for (GuiDatasetLayer& d : r.datasets)
            d.colorsChanged = d.specialChanged = 0;
}

int GuiClearDatasetChanges()
{
    GuiClearRedraw();
    GuiSettingsRecords& r = GuiRecords();
    if (GuiWindowMode() != 200)
        for (GuiDatasetLayer& d : r.datasets)
            d.selectionChanged = 0;
    r.sizes.value[22] = 0;
    return 1;
}

int GuiGetReportFormat(int code)
{
    const std::int32_t* f = GuiRecords().formats.format;
    switch (code) {
    case 11: return f[0];
    case 16: return f[1];
    case 21: return f[2];
    case 20: return f[3];
    case 25: return f[4];
    case 26: return f[5];
    default: return -1;
    }
}

int GuiGetSelectedCount(int code)
{
    const GuiDatasetLayer* d = Kind(code);
    return d ? d->selected : -1;
}

int GuiGetAvailableCount(int code)
{
    const GuiDatasetLayer* d = Kind(code);
    return d ? d->available : -1;
}

int GuiFindSelectedDataset(int code, const char* name)
{
    const GuiDatasetLayer* d = Kind(code);
    if (!d || !name)
        return -1;
    for (int i = 0; i < 16; ++i)
        if (std::strncmp(d->selectedNames[i], name, kNameSlot) == 0)
            return i;
    return -1;
}

int GuiGetColorsChanged(int code)
{
    const GuiDatasetLayer* d = Kind(code);
    return d ? d->colorsChanged : -1;
}

int GuiGetShotpointSpecial(int code, int index)
{
    if (code != 25 && code != 26)
        return -1;
    const GuiDatasetLayer& d = *Kind(code);
    return InSelection(d, index) ? d.special[index] : -1;
}

int GuiGetOutlineFill(int code, int index)
{
    if (code == 26)
        return GuiGetShotpointSpecial(code, index);
    if (code >= 28 && code <= 33)
        return LayerInt(GuiRecords().layers, 508 + 4 * (code - 28));
    return -1;
}

int GuiGetPipelineOption(int which)
{
    const GuiLayerSettings& l = GuiRecords().layers;
    if (which >= 0 && which <= 4)
        return LayerInt(l, 120 + 4 * which);
    if (which >= 5 && which <= 7)
        return LayerShort(l, 140 + 2 * (which - 5));
    return -1;
}

int GuiComparePipelineSettings(int code)
{
    if (code != 21)
        return 4;
    const GuiLayerSettings& now = GuiRecords().layers;
    const GuiLayerSettings& then = GuiSnapshot();
    const bool changed = std::memcmp(now.bytes + 112, then.bytes + 112, 2) != 0 ||
                         std::memcmp(now.bytes + 120, then.bytes + 120, 20) != 0 ||
                         std::memcmp(now.bytes + 140, then.bytes + 140, 6) != 0;
    return changed ? 2 : 4;
}

void GuiSnapshotLayerSettings() { GuiSnapshot() = GuiRecords().layers; }

int GuiGetMapSizeX()
{
    const std::int32_t* s = GuiRecords().sizes.value;
    return s[0] >= 0 && s[0] < 10 ? s[2 + s[0]] : 0;
}

int GuiGetMapSizeY()
{
    const std::int32_t* s = GuiRecords().sizes.value;
    return s[0] >= 0 && s[0] < 10 ? s[12 + s[0]] : 0;
}

int GuiGetBackgroundColor() { return GuiRecords().sizes.value[23]; }

float GuiGetBrightness()
{
    const int index = GuiRecords().sizes.value[24];
    return index >= 0 && index <= 9 ? 1.0f - 0.1f * static_cast<float>(index) : 1.0f;
}

int GuiGetMapSizeChanged() { return GuiRecords().sizes.value[22]; }

int GuiClearMapSizeChanged()
{
    GuiRecords().sizes.value[22] = 0;
    return 1;
}

bool GuiDetectSelectionChanges(const GuiDatasetLayer (&before)[kDatasetKinds])
{
    bool any = false;
    for (int k = 0; k < kDatasetKinds; ++k) {
        GuiDatasetLayer& d = GuiRecords().datasets[k];
        bool changed = d.selected != before[k].selected;
        for (int i = 0; !changed && i < d.selected && i < kMaxDatasets; ++i)
            changed = std::strncmp(d.selectedNames[i], before[k].selectedNames[i], kNameSlot) != 0;
        if (changed) {
            d.selectionChanged = 1;
            any = true;
        }
    }
    return any;
}

bool GuiDetectColorSpecialChanges(const GuiDatasetLayer (&before)[kDatasetKinds])
{
    bool any = false;
    for (int k = 0; k < kDatasetKinds; ++k) {
        GuiDatasetLayer& d = GuiRecords().datasets[k];
        for (int i = 0; i < d.selected && i < kMaxDatasets; ++i) {
            if (d.colors[i] != before[k].colors[i]) {
                d.colorsChanged = 1;
                any = true;
            }
            if (d.special[i] != before[k].special[i]) {
                d.specialChanged = 1;
                any = true;
            }
        }
    }
    return any;
}

} // namespace mapgfx

using namespace mapgfx;

extern "C" char* GuiGetDatasetStr(int code, int index)
{
    g_datasetText[0] = '\0';
    std::string text;
    if (code == 10) {
        text = GuiWaterDepthDataset();
    } else if (code >= 42 && code <= 50) {
        text = GuiTableOwner() + ".GULF_MEXICO";
    } else if (const GuiDatasetLayer* d = Kind(code)) {
        const bool inRange = BoundedBySelection(code) ? InSelection(*d, index) : index >= 0 && index < kMaxDatasets;
        const int at = inRange ? FindAvailable(*d, d->selectedNames[index]) : -1;
        if (at >= 0)
            text = std::string(d->owners[at]) + "." + d->selectedNames[index];
    }
    grpCopyField(g_datasetText, text);
    return g_datasetText;
}

extern "C" void GuiSetDatasetStr(int code, const char* ownerDotDataset, int index)
{
    GuiDatasetLayer* d = Kind(code);
    if (!d || !ownerDotDataset)
        return;
    const bool inRange = BoundedBySelection(code) ? InSelection(*d, index) : index >= 0 && index < kMaxDatasets;
    const int at = inRange ? FindAvailable(*d, d->selectedNames[index]) : -1;
    if (at < 0)
        return;
    const std::string text = ownerDotDataset;
    const std::size_t dot = text.find('.');
    const std::string owner = text.substr(0, dot);
    const std::string name = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // Parts that do not fit their 20-byte slots would be cut into other
    // names: the call changes nothing then.
    if (owner.size() >= kNameSlot || name.size() >= kNameSlot)
        return;
    grpCopyField(d->owners[at], owner);
    grpCopyField(d->selectedNames[index], name);
    if (name.empty() || name == "NO_DATASET")
        d->selected = 0;
}

extern "C" const char* GuiGetCheckboxStat(int which)
{
    const GuiCheckboxStates& c = GuiRecords().checkboxes;
    if (which == 101)
        return c.fullLease;
    if (which == 100)
        return c.allReport;
    return "";
}

extern "C" unsigned GuiSetCheckboxStat(int which, const char* states)
{
    if (!states)
        return 0;
    GuiCheckboxStates& c = GuiRecords().checkboxes;
    // Option strings longer than their 10-byte fields are cut to 9 options.
    if (which == 100) {
        grpCopyField(c.allReport, states);
        return 0;
    }
    if (which == 101) {
        grpCopyField(c.fullLease, states);
        return static_cast<unsigned>(std::strlen(c.fullLease) + 1);
    }
    return 0;
}
