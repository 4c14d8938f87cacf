// The side-file lists of the map-document export read back: the layer
// list "layerSettings.txt" (file name, code, shape type, layer, post, user
// set) and the colour file "color.txt" (name and colour kind, red, green,
// blue, shape type, layer, post, user set), each field followed by one
// blank.  Without file access, so that any text can be read.
#pragma once

#include <string>
#include <vector>

namespace kvshp
{

// The layer list less the lines of the layer.  Each such line whose file
// name is a plain name of the folder gives its stem (the name up to its
// first "."); other names go to `refused`.  Lines of another form stay as
// they are, and so do the lines after them; lines end with CR LF.
std::string PruneLayerList(const std::string& text, int layer, std::vector<std::string>& stems,
                           std::vector<std::string>& refused);
// The colour file less the lines of the layer (for the wells layer also
// those of its directional paths, layer 60).
std::string PruneColourList(const std::string& text, int layer);

} // namespace kvshp
