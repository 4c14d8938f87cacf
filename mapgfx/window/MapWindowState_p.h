// The window's state record, shared by the window's own files.
#pragma once

#include "mapgfx_window.h"

#include <string>
#include <string_view>

constexpr int kMapMaxAreas = 50;

struct MapWindowState
{
    int windowMode = kMapModeBlock;
    int entryKind = kMapEntryMapgfx;
    int mapStage = kMapStageRegion;
    int reportStyle = 200;

    // Sizes.
    int startWidth = 800, startHeight = 600;
    float scaleFactor = 1.0f;
    int toolbarHeight = 30, quickBarHeight = 0;
    bool firstSize = true, minimised = false;

    // Zoom levels.
    MapExtent levels[kMapZoomLevels] = {kMapWorld, kMapWorld, kMapWorld, kMapWorld,
                                        kMapWorld, kMapWorld, kMapWorld};
    int level = 0;
    int zone = 115;

    // Tools: 1 zoom, 2 pan, 3 pick, 4 distance; rubber band 0 idle,
    // 1 waiting, 2 first point set.
    int tool = 3;
    int rubber = 0;
    bool pickOne = true, pickMultiple = false, pickWindow = false;
    int coordCheck = 0, distanceCheck = 0; // cleared by the read-outs when closed
    int distanceState = 0;
    int firstX = 0, firstY = 0, firstMapY = 0;
    int lastX = 0, lastY = 0; // last rubber-band end point drawn
    bool rubberShown = false;

    // Template reading.
    int areaIndex = 1;
    int labelCounter = 0;
    int shownAreas = 1;
    char currentAreas[kMapMaxAreas][21] = {}; // the areas whose templates are shown

    // Picked items (the areas and blocks are grpPickedBlocks()).
    int hitList = 0; // the list of the last point pick's hit
    int pickedLists[kMapMaxPicks] = {};
    int pickedListCount = 0;
    MapPickRow pickRows[kMapMaxPicks] = {};
    int pickRowCount = 0;

    // Folders.
    std::string workFolder, appFolder = "C:/KVI/App";

    // Status dialog.
    int statusCount = 0;
    bool statusCancelled = false;
    bool statusCancelEnabled = true;

    std::string stamp; // the report time stamp (p_systime of the list reports)

    char result[20000] = {};
};

MapWindowState& grpState();

// Builds the result text from the picked items (after grpSplitBlocks).
void grpBuildResultText();
// Whether `text` is a result text as grpBuildResultText makes it: "0", or
// "count,style," and, but for style 600, count items of three fields each,
// every field ending in a comma, within the result's size, with no line
// break or control character.
bool grpIsResultText(std::string_view text);
// The area name for the result text: the built-in table when it is there,
// else the database; "N/A" when there is none.
const char* grpAreaNameOrNA(char* code);
// Appends the related area codes of a picked area.
void grpAddRelatedAreas(const char* code);
