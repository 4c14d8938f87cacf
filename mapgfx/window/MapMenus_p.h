// Map sizes and popup menus, with the seams the tests drive them through.
#pragma once

#include "mapgfx_settings.h"

#include <functional>
#include <string>
#include <vector>

struct MapMenuRow
{
    int command; // 0: a separator
    std::string text;
};

// Replaces the popup menus: gets the rows, returns the chosen command or 0.
using MapMenuRunner = std::function<int(const std::vector<MapMenuRow>& rows)>;
void grpSetMenuRunner(MapMenuRunner runner);
// Replaces the "Define Map Size" dialog: true for OK.
using MapSizeDialogRunner = std::function<bool()>;
void grpSetMapSizeDialogRunner(MapSizeDialogRunner runner);

// The OK step of "Define Map Size": 1 accepted (the last entry becomes
// x by y and current), 0 a standard size, -1 out of 1-50.
int grpDefineMapSize(mapgfx::GuiMapSizes& sizes, int x, int y);

void grpCreateQuickBar();
void grpCreateHistoryBar();
