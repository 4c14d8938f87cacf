// The window's process-wide state: modes, stage, zoom levels, transform,
// picked items, the result text and the hooks.
#include "MapWindowState_p.h"
#include "mapgfx_layers.h"

#include "RapidBar.h"
#include "mapgfx_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

MapWindowState& grpState()
{
    static MapWindowState state;
    return state;
}

MapWindowHooks& grpWindowHooks()
{
    static MapWindowHooks hooks;
    return hooks;
}

int grpWindowMode() { return grpState().windowMode; }
int grpEntryKind() { return grpState().entryKind; }
int grpMapStage() { return grpState().mapStage; }
void grpSetMapStage(int stage) { grpState().mapStage = stage; }
bool grpIsDataMap() { return grpState().mapStage != kMapStageRegion && grpState().mapStage != kMapStageArea; }
int grpReportStyle() { return grpState().reportStyle; }

int grpStartupWidth() { return grpState().startWidth; }
int grpStartupHeight() { return grpState().startHeight; }
float grpScaleFactor() { return grpState().scaleFactor; }
int grpToolbarHeight() { return grpState().toolbarHeight; }
int grpQuickBarHeight() { return grpState().quickBarHeight; }

int grpZoomLevel() { return grpState().level; }
MapExtent grpLevelExtent(int level)
{
    const MapWindowState& s = grpState();
    level = std::clamp(level, 0, kMapZoomLevels - 1);
    return s.levels[level];
}
MapExtent grpCurrentExtent() { return grpLevelExtent(grpState().level); }

const char* grpAppFolder() { return grpState().appFolder.c_str(); }

bool grpAppendPick(const char* area, const char* block)
{
    GrpPickedBlocks& p = grpPickedBlocks();
    if (p.count < 0)
        p.count = 0;
    if (p.count >= kMapMaxPicks)
        return false;
    std::snprintf(p.areaCode[p.count], sizeof p.areaCode[0], "%s", area ? area : "");
    std::snprintf(p.block[p.count], sizeof p.block[0], "%s", block ? block : "");
    p.blockNumber[p.count][0] = 0;
    p.extension[p.count][0] = 0;
    ++p.count;
    return true;
}

int grpCurrentAreaCount() { return std::clamp(grpState().shownAreas, 0, kMapMaxAreas); }
const char* grpCurrentArea(int index)
{
    if (index < 0 || index >= kMapMaxAreas)
        return "";
    return grpState().currentAreas[index];
}

int grpPickRowCount() { return grpState().pickRowCount; }
const MapPickRow* grpPickRow(int index)
{
    const MapWindowState& s = grpState();
    if (index < 0 || index >= s.pickRowCount)
        return nullptr;
    return &s.pickRows[index];
}

const char* grpResultText() { return grpState().result; }

void grpBuildResultText()
{
    MapWindowState& s = grpState();
    const GrpPickedBlocks& p = grpPickedBlocks();
    const int count = std::clamp(p.count, 0, kMapMaxPicks);
    std::string text;
    if (count == 0) {
        text = "0";
    } else {
        text = std::to_string(count) + "," + std::to_string(s.reportStyle) + ",";
        if (s.reportStyle != 600) {
            for (int i = 0; i < count; ++i) {
                char code[21];
                std::snprintf(code, sizeof code, "%s", p.areaCode[i]);
                const std::string item = std::string(grpAreaNameOrNA(code)) + "," + p.block[i] + "," +
                                         p.extension[i] + ",";
                // The text is a fixed buffer: items that no longer fit are
                // left out and the count says how many were written.
                if (text.size() + item.size() >= sizeof s.result) {
                    const std::string head = std::to_string(i) + "," + std::to_string(s.reportStyle) + ",";
                    text = head + text.substr(text.find(',', text.find(',') + 1) + 1);
                    break;
                }
                text += item;
            }
        }
    }
    std::snprintf(s.result, sizeof s.result, "%s", text.c_str());
}

bool grpIsResultText(std::string_view text)
{
    if (text == "0")
        return true;
    if (text.size() >= sizeof grpState().result)
        return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t comma = text.find(',', at);
        if (comma == std::string_view::npos)
            return false;
        fields.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    const auto number = [](std::string_view field, int& value) {
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        return !field.empty() && field[0] != '-' && error == std::errc() && end == field.data() + field.size();
    };
    int count = 0, style = 0;
    if (fields.size() < 2 || !number(fields[0], count) || !number(fields[1], style) || count < 1 ||
        count > kMapMaxPicks)
        return false;
    return fields.size() == 2 + (style == 600 ? 0 : 3 * static_cast<std::size_t>(count));
}

const char* grpAreaNameOrNA(char* code)
{
    if (grpWindowHooks().areaNameForCode)
        return grpWindowHooks().areaNameForCode(code);
    return grpAreaNameForCode(code);
}

void grpAddRelatedAreas(const char* code)
{
    if (grpWindowHooks().addRelatedAreaCodes)
        grpWindowHooks().addRelatedAreaCodes(code);
    else
        grpAddRelatedAreaCodes(code);
}
