// Parsers of the query builders' list files (see KvQueryListFile_p.h).
#include "KvQueryListFile_p.h"

#include "KvQuerySql_p.h"

namespace kvquery {

namespace {

// The next line of `text` from `at` (without its line feed); false at the end.
bool NextLine(std::string_view text, std::size_t& at, std::string_view& line, bool& hadFeed)
{
    if (at >= text.size())
        return false;
    const std::size_t feed = text.find('\n', at);
    hadFeed = feed != std::string_view::npos;
    line = text.substr(at, hadFeed ? feed - at : std::string_view::npos);
    at = hadFeed ? feed + 1 : text.size();
    return true;
}

} // namespace

std::vector<std::string> ParseListFile(std::string_view text)
{
    std::vector<std::string> values;
    std::size_t at = 0;
    std::string_view line;
    bool feed = false;
    while (NextLine(text, at, line, feed)) {
        line = line.substr(0, kListFileLineMax);
        if (line.empty() || line[0] == '#')
            continue;
        std::string value = ToUpper(Trim(line));
        if (!value.empty())
            values.push_back(std::move(value));
    }
    return values;
}

void ParseAbeListFile(std::string_view text, std::vector<std::string>& areas, std::vector<std::string>& blocks)
{
    std::size_t at = 0;
    std::string_view line;
    bool feed = false;
    if (!NextLine(text, at, line, feed)) // header
        return;
    while (NextLine(text, at, line, feed)) {
        if (line.size() + (feed ? 1 : 0) < 3)
            break;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string_view fields[3];
        std::size_t start = 0;
        for (std::string_view& field : fields) {
            if (start > line.size())
                break;
            const std::size_t tab = line.find('\t', start);
            field = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
            start = tab == std::string_view::npos ? line.size() + 1 : tab + 1;
        }
        areas.push_back(ToUpper(Trim(fields[0])));
        blocks.push_back(Trim(fields[1]) + Trim(fields[2]));
    }
}

} // namespace kvquery
