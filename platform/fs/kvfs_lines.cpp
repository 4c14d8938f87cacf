// The rule for a line of a settings file that does not read (kvfs.h).
#include "kvfs.h"

#include <algorithm>

namespace kvfs {

std::size_t FirstNoTextByte(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return i;
    }
    return std::string_view::npos;
}

std::string NoTextWhat(std::string_view line, std::size_t at)
{
    return "byte " + std::to_string(static_cast<unsigned char>(line[at])) + " in column " + std::to_string(at + 1) +
           " is no text";
}

std::string QuotedValue(std::string_view value)
{
    constexpr std::size_t kShown = 40;
    std::string quoted = "\"";
    for (const char c : value.substr(0, kShown))
        quoted += FirstNoTextByte(std::string_view(&c, 1)) == 0 ? '?' : c;
    if (value.size() > kShown)
        quoted += "...";
    return quoted + "\"";
}

long LineOfOffset(std::string_view text, std::size_t offset)
{
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<long>(std::count(before.begin(), before.end(), '\n'));
}

std::string LineNotReadText(const std::string& file, long line, const std::string& what)
{
    return file + ", line " + std::to_string(line) + ": " + what;
}

std::string LinesNotReadText(const std::vector<std::string>& lines)
{
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i)
        text += (i ? "\n" : "") + lines[i];
    if (lines.size() > kShown)
        text += "\n(and " + std::to_string(lines.size() - kShown) + " more)";
    return text;
}

} // namespace kvfs
