// The list file of the known log-image viewers.
#include "KvRepViewerList.h"

#include "KvRepText.h"

#include <algorithm>

namespace kvviewer {

namespace {

// A line of the list file holds at most this many characters.
constexpr size_t kMaxLine = 511;

} // namespace

std::vector<KnownViewer> ParseViewerList(const std::string& text)
{
    std::vector<KnownViewer> viewers;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, std::min(end - at, kMaxLine));
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '-')
            continue;
        const size_t first = line.find('#');
        if (first == std::string::npos)
            continue;
        const size_t second = line.find('#', first + 1);
        KnownViewer v;
        v.file = kvreptext::TrimBlanks(line.substr(0, first));
        v.display = kvreptext::TrimBlanks(line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
        if (second != std::string::npos)
            v.folder = kvreptext::TrimBlanks(line.substr(second + 1));
        viewers.push_back(v);
    }
    return viewers;
}

} // namespace kvviewer
