// The prepared map of the lease colour map module, written from the
// database: the Gulf of Mexico region template, every area of the region
// picked with all its blocks, the seven offshore layers of the module's
// layer tree on and every other layer off, built as the map builder builds
// it and saved as "Gulf_Of_Mexico" (.mpi, .map, .off) in the given folder.
// The home folder, the work folder and the saved connect string must be
// set (registry and login file), and a QApplication must exist.
#pragma once

#include <string>
#include <vector>

namespace leasecolormap {

// The layers the prepared map holds: the "Offshore Layers" group.
const std::vector<const char*>& OffshoreLayers();

// Builds and saves the map; false with `error` set when the build or a
// file failed (nothing is left half-written: the settings and the drawing
// are written through temporaries by their writers).
bool MakeMap(const std::string& folder, std::string& error);

} // namespace leasecolormap
