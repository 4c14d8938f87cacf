// Text forms of the block selection (see KvBlockSelection.h).
#include "KvBlockSelection.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace kvblk {

namespace {

const char* const kBlanks = " \t\r\n\f\v";

std::string Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Replace(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string Erase(std::string text, std::string_view chars)
{
    text.erase(std::remove_if(text.begin(), text.end(),
                              [chars](char c) { return chars.find(c) != std::string_view::npos; }),
               text.end());
    return text;
}

// The lines of a rows section, each with its line feed, up to the first
// line shorter than 3 characters; `rest` is what follows that line.
std::vector<std::string_view> RowLines(std::string_view text, std::string_view& rest)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    rest = std::string_view();
    while (at < text.size()) {
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        const std::string_view line = text.substr(at, end - at);
        at = end;
        if (line.size() < 3) {
            rest = text.substr(at);
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string_view HeadOf(std::string_view text)
{
    return text.substr(0, std::min(text.size(), kHeadLength));
}

bool Contains(std::string_view text, std::string_view what)
{
    return text.find(what) != std::string_view::npos;
}

std::string Pad(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

} // namespace

bool AddRow(BlkExtSelection& selection, const std::string& area, const std::string& block)
{
    for (std::size_t i = 0; i < selection.first.size() && i < selection.second.size(); ++i)
        if (selection.second[i] == block && selection.first[i] == area)
            return false;
    selection.first.push_back(area);
    selection.second.push_back(block);
    return true;
}

std::string HeadKind(std::string_view text)
{
    const std::string head = Upper(std::string(HeadOf(text)));
    if (Contains(head, "AREA NAME"))
        return "areaname";
    if (Contains(head, "AREA CODE") || Contains(head, "AREACODE"))
        return "stcode";
    if (Contains(head, "MMS CODE"))
        return "area_abbr";
    return std::string();
}

int HeadColumns(std::string_view text)
{
    const std::string head = Upper(std::string(HeadOf(text)));
    if (!Contains(head, "BLOCK"))
        return 1;
    return Contains(head, "EXT") ? 3 : 2;
}

// A text that does not begin with its digits (or begins with zeros) keeps
// them as they stand, so that the two columns join back to the same text.
void SplitBlock(const std::string& block, std::string& number, std::string& ext)
{
    if (block.empty() || block == " ") {
        number = " ";
        ext = " ";
        return;
    }
    std::size_t digits = 0;
    while (digits < block.size() && std::isdigit(static_cast<unsigned char>(block[digits])))
        ++digits;
    if (digits == 0)
        digits = block.size();
    number = block.substr(0, digits);
    ext = digits < block.size() ? block.substr(digits) : std::string(" ");
}

std::string WriteRows(const BlkExtSelection& selection, const std::string& areaColumn)
{
    std::string out;
    if (areaColumn == "areaname")
        out = "AREA NAME\tBlock\tExt.\r\n";
    else if (areaColumn == "stcode")
        out = "AREA CODE\tBlock\tExt.\r\n";
    else if (areaColumn == "area_abbr")
        out = "MMS CODE\tBlock\tExt.\r\n";
    const std::size_t rows = std::min(selection.first.size(), selection.second.size());
    for (std::size_t i = 0; i < rows; ++i) {
        std::string number, ext;
        SplitBlock(selection.second[i], number, ext);
        out += selection.first[i] + "\t" + number + "\t" + ext + "\t\r\n";
    }
    return out;
}

std::string WriteNeighbors(const NeighborRelation& relation)
{
    if (relation.empty())
        return std::string();
    std::string out = std::string("\r\n") + kNeighborMarker + "\r\n";
    for (const auto& [key, neighbors] : relation) {
        out += "[" + Replace(key.first, ' ', '~') + "]\t" + key.second + "\r\n";
        for (const BlkExtPair& n : neighbors)
            out += Replace(n.first, ' ', '~') + "\t" + n.second + "\r\n";
    }
    return out;
}

std::string WriteFixedRows(const BlkExtSelection& selection, const std::string& areaColumn)
{
    std::size_t areaWidth = 0;
    std::string out;
    if (areaColumn == "areaname") {
        out = "Area Name\tBlock\tExt.\t\r\n";
        areaWidth = 33;
    } else if (areaColumn == "stcode") {
        out = "Area Code\tBlock\tExt.\r\n";
        areaWidth = 5;
    } else {
        return std::string();
    }
    const std::size_t rows = std::min(selection.first.size(), selection.second.size());
    for (std::size_t i = 0; i < rows; ++i) {
        std::string number, ext;
        if (selection.second[i].empty() || selection.second[i] == " ")
            number = ext = std::string();
        else
            SplitBlock(selection.second[i], number, ext);
        out += Pad(selection.first[i], areaWidth) + "\t" + Pad(number, 10) + "\t" + Pad(ext, 3) + "\t\r\n";
    }
    return out;
}

ReadRows ReadHeaderRows(std::string_view text, int columns)
{
    ReadRows result;
    std::string_view rest;
    const std::vector<std::string_view> lines = RowLines(text, rest);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        std::string fields[3];
        std::size_t start = 0;
        for (int f = 0; f < columns && f < 3 && start <= line.size(); ++f) {
            const std::size_t tab = line.find('\t', start);
            fields[f] = Trim(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            start = tab == std::string_view::npos ? line.size() + 1 : tab + 1;
        }
        const std::string area = Upper(fields[0]);
        // a row without an area names nothing and is left out
        if (!area.empty())
            result.rows.emplace_back(area, fields[1] + fields[2]);
    }
    result.neighbors = Contains(rest, kNeighborMarker);
    return result;
}

ReadRows ReadUserRows(std::string_view text, bool blockFirst, const std::string& columnDelimiter,
                      const std::string& blkExtDelimiter)
{
    ReadRows result;
    std::string_view rest;
    for (std::string_view line : RowLines(text, rest)) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        const std::size_t at = columnDelimiter.empty() ? std::string_view::npos : line.find(columnDelimiter);
        // a line without the delimiter is a whole area
        std::string area(line.substr(0, at));
        std::string block = at == std::string_view::npos ? std::string()
                                                         : std::string(line.substr(at + columnDelimiter.size()));
        if (!blkExtDelimiter.empty())
            for (std::size_t d = block.find(blkExtDelimiter); d != std::string::npos; d = block.find(blkExtDelimiter, d))
                block.erase(d, blkExtDelimiter.size());
        if (!blockFirst) {
            const auto digit = std::find_if(block.begin(), block.end(),
                                            [](unsigned char c) { return std::isdigit(c) != 0; });
            if (digit != block.end())
                std::rotate(block.begin(), digit, block.end());
        }
        area = Upper(Erase(Trim(area), "\t"));
        block = Erase(block, kBlanks);
        if (!area.empty())
            result.rows.emplace_back(area, block);
    }
    result.neighbors = Contains(rest, kNeighborMarker);
    return result;
}

ReadRows ReadFixedRows(std::string_view text, int areaWidth, int blockWidth, int extWidth)
{
    ReadRows result;
    if (areaWidth <= 0 || blockWidth < 0 || extWidth < 0)
        return result;
    const std::size_t feed = text.substr(0, std::min<std::size_t>(text.size(), 90)).find('\n');
    if (feed == std::string_view::npos)
        return result;
    std::size_t at = feed + 1;
    const std::size_t lineEnd = extWidth ? 3 : blockWidth ? 2 : 1;
    auto take = [&](std::size_t width) {
        const std::string_view field = at < text.size() ? text.substr(at, width) : std::string_view();
        at = at < text.size() ? std::min(text.size(), at + width) : at;
        return field;
    };
    while (at < text.size()) {
        const std::string_view areaField = take(static_cast<std::size_t>(areaWidth));
        if (Contains(areaField, "***")) {
            result.neighbors = Contains(text.substr(feed), kNeighborMarker);
            break;
        }
        take(1);
        const std::string block = Trim(take(static_cast<std::size_t>(blockWidth)));
        take(1);
        const std::string ext = Trim(take(static_cast<std::size_t>(extWidth)));
        take(lineEnd);
        const std::string area = Trim(areaField);
        if (!area.empty())
            result.rows.emplace_back(area, block + ext);
    }
    return result;
}

void ReadNeighbors(std::string_view text, NeighborRelation& relation)
{
    const std::size_t marker = text.find(kNeighborMarker);
    if (marker == std::string_view::npos)
        return;
    std::istringstream words(std::string(text.substr(marker + std::string_view(kNeighborMarker).size())));
    std::string first, second;
    bool haveKey = false;
    BlkExtPair current;
    while (words >> first >> second) {
        const std::size_t close = first.find(']');
        if (!first.empty() && first.front() == '[' && close == first.size() - 1) {
            current = {Replace(Erase(first, "[]"), '~', ' '), second};
            haveKey = true;
        } else if (haveKey) {
            relation[current].emplace_back(Replace(first, '~', ' '), second);
        }
    }
}

std::vector<PickedBlock> ParsePickText(std::string_view text)
{
    std::vector<PickedBlock> picked;
    std::size_t at = 0;
    auto field = [&](std::string& out) {
        const std::size_t comma = text.find(',', at);
        if (comma == std::string_view::npos)
            return false;
        out = Trim(text.substr(at, comma - at));
        at = comma + 1;
        return true;
    };
    std::string skipped;
    if (!field(skipped) || !field(skipped))
        return picked;
    while (text.size() - at > 1) {
        std::string area, number, ext;
        if (!field(area) || !field(number) || !field(ext))
            break;
        picked.push_back({area, number + ext});
    }
    return picked;
}

std::string StripSuffix(const std::string& block)
{
    const std::size_t dash = block.find('-', 1);
    return dash == std::string::npos ? block : block.substr(0, dash);
}

std::string SuffixOf(const std::string& areaCode)
{
    const std::string head = areaCode.substr(0, 3);
    if (head == "426")
        return "-S";
    if (head == "427")
        return "-L";
    if (head.size() == 3 && head.compare(0, 2, "42") == 0 && head[2] >= '0' && head[2] <= '9' && head[2] != '6' &&
        head[2] != '7')
        return "-BAY";
    return std::string();
}

} // namespace kvblk
