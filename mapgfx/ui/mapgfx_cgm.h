// The lease-map window's CGM export: dialog 133 and the writer that puts
// every visible display list on paper at a scale through KvCommon's CGM
// generator.
#pragma once

#include "mapgfx_settings.h"

#include <string>

class QWidget;

namespace mapgfx {

void grpInitCgmSettings(GuiCgmSettings& settings);

// Paper position of the view: origin (ox, oy) and size (X, Y), inches.
struct CgmPaper
{
    double ox = 0, oy = 0, width = 0, height = 0;
};
CgmPaper grpCgmExtent(const GuiCgmSettings& settings, int zoomFlag);

// The scales the dialog offers.
constexpr int kCgmScales[5] = {1000, 2000, 4000, 8000, 16000};
// The scale at which the map fits the paper width north up, Landscape
// (cgmScale and cgmPortrait of `settings`): the first of the offered ones,
// else the first whole thousand feet an inch.
void grpFitCgmScale(GuiCgmSettings& settings, int zoomFlag);
// Whether the map is narrower than the paper: its width across the paper,
// the width the dialog shows (the map's height when it is turned,
// Portrait); Save asks before a map that is not.
bool grpCgmFitsPaper(const GuiCgmSettings& settings, int zoomFlag);

// The default file name of the picked area and block ("WDEL110.cgm",
// "map.cgm").
std::string grpCgmDefaultName(const std::string& areaName, const std::string& block);
// The file to write in the work folder's CGM folder, or "" (after a
// message) when there is none.
std::string grpChooseCgmFile(QWidget* owner, const GuiCgmSettings& settings);

// Module switches "Display Dark Colors in Gray" and "Stroke Font".
void grpSetCgmSwitches(bool darkInGray, bool strokeFont);

// Writes the map; false (the old file kept) when the file cannot be made.
// A large map is made in parts on helper threads, with the same bytes.
bool grpWriteCgm(const std::string& path, const GuiCgmSettings& settings, int zoomFlag, std::string& error);

// The helper threads that make the parts of a large map: 0 (the default)
// as the machine's cores give, 1 none (the calling thread writes alone).
void grpSetCgmThreads(int threads);

// The dialog on GuiRecords().cgm: its result (IDOK, IDCANCEL).
int grpShowCgmDialog(QWidget* parent);

namespace cgm {
constexpr int Dialog = 133, Scale = 1075, Colour = 1035, BlackWhite = 1036, Landscape = 1033, Portrait = 1034,
              PaperWidth = 1080, Stroke = 1037, TrueType = 1038, DarkGray = 30004, Save = 1069, Height = 1083,
              Width = 1084;
} // namespace cgm

} // namespace mapgfx
