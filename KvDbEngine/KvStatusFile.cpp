// Reader of the lease-status file (see KvStatusFile_p.h).
#include "KvStatusFile_p.h"

#include <algorithm>

namespace kvdbengine {

namespace {

constexpr std::size_t kPiece = 255;      // characters read at a time
constexpr std::size_t kKeyColumn = 1;    // column 2, from 0
constexpr std::size_t kKeyWidth = 30;
constexpr std::size_t kValueColumn = 34; // column 35, from 0
constexpr std::size_t kValueWidth = 20;

void ParseLine(std::string_view line, std::map<std::string, std::string>& statuses)
{
    if (line.empty() || line[0] == 'c' || line.size() <= kValueColumn)
        return;
    std::string key(line.substr(kKeyColumn, kKeyWidth));
    const std::size_t end = key.find_last_not_of(' ');
    key.erase(end == std::string::npos ? 0 : end + 1);
    statuses[key] = std::string(line.substr(kValueColumn, kValueWidth));
}

} // namespace

void ParseStatusFile(std::string_view bytes, std::map<std::string, std::string>& statuses)
{
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        do {
            ParseLine(line.substr(0, kPiece), statuses);
            line.remove_prefix(std::min(line.size(), kPiece));
        } while (!line.empty());
    }
}

} // namespace kvdbengine
