// The reader of Landmark project files for master-grid outlines.  Only a
// few lines of such a file matter: a block starts with a non-empty name
// line (its first word names the grid), a later line holding "MASTER GRID
// COORDINATES", a later one holding "MASTER GRID 4 CORNER POINTS" (both in
// any case), one line that is skipped, and four corner lines scanned as a
// word and four numbers, of which the third and fourth are the corner's x
// and y.  A corner line that does not scan keeps the previous corner (0, 0
// before the first).
//
// Lines end at a carriage return; tabs and vertical tabs read as " , ",
// other control bytes (line feeds too) are dropped, and at the end of the
// file a non-empty last line gets a carriage return appended.  A line keeps
// at most MAX_LINE characters; the rest of it is read and dropped.
#pragma once

#include "KvDispPoint.h"

#include <cstdio>
#include <functional>
#include <string>

namespace kvdispedit {

constexpr size_t MAX_LINE = 1 << 20;

struct MasterGrid
{
    std::string name;
    CKvDispPoint corners[4]; // corner lines 1 to 4
};

// One line of the file into `line`; true when the end of the file was
// reached during this call.  A read error sets `failed` and counts as the
// end.
bool ReadProjectLine(std::FILE* file, std::string& line, bool& failed);

// Scans the corner line "%s %lf %lf %lf %lf" into `corner` (x = third
// number, y = fourth); false, `corner` unchanged, when it does not scan.
bool ScanCornerLine(const std::string& line, CKvDispPoint& corner);

// Reads every block of the file, handing each grid found to `onGrid` in
// file order.  False when a read error ended the file early (`error` holds
// the system's text).  `anyGrid` tells whether a corner marker was met.
bool ScanMasterGrids(std::FILE* file, const std::function<void(const MasterGrid&)>& onGrid, bool& anyGrid,
                     std::string& error);

} // namespace kvdispedit
