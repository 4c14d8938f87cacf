// The known log-image viewers of the viewer wizard, as "TAB\logimage.txt"
// in the home folder lists them: one per line, file name, "#", display
// name, "#", folder below the volume; lines that begin with "-" are comments.
#pragma once

#include <string>
#include <vector>

namespace kvviewer {

struct KnownViewer
{
    std::string file;    // program file name as the list writes it
    std::string display; // name shown
    std::string folder;  // where it is installed, below a volume
};

// The list of a list file's text (without the entry always added).
std::vector<KnownViewer> ParseViewerList(const std::string& text);

} // namespace kvviewer
