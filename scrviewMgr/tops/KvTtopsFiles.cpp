// The tops-correlation program's text files.
#include "KvTtopsFiles.h"

#include "kvfs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kvttops {

bool ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c >= 32 && c <= 126)
            line += static_cast<char>(c);
        else if (c == '\t' || c == '\v')
            line += " , ";
        else if (c == '\r')
            return false;
    }
    if (!line.empty())
        line += '\r';
    return true;
}

std::vector<std::string> Words(const std::string& line, std::size_t most)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \r", at);
        if (at == std::string::npos)
            break;
        const std::size_t end = line.find_first_of(" \r", at);
        std::string word = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (most && word.size() > most)
            word.resize(most);
        words.push_back(std::move(word));
        at = end;
    }
    return words;
}

double LeadingNumber(const std::string& text)
{
    // Decimal only (no hexadecimal, infinity or NaN forms).
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return 0.0;
    const std::size_t start = i;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > from;
    };
    if (text[i] == '+' || text[i] == '-')
        ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            i = mark;
    }
    const double value = std::strtod(text.substr(start, i - start).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

int LeadingInt(const std::string& text)
{
    const double value = std::trunc(LeadingNumber(text));
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

namespace {

// The i-th word or an empty text.
std::string WordAt(const std::vector<std::string>& words, std::size_t i)
{
    return i < words.size() ? words[i] : std::string();
}

} // namespace

std::size_t WellList::Counted() const
{
    return count <= 0 ? 0 : std::min(lines.size(), static_cast<std::size_t>(count));
}

WellList ReadWellList(std::istream& in, std::size_t most)
{
    WellList list;
    list.opened = true;
    std::string line;
    ReadLine(in, line);
    list.count = LeadingInt(WordAt(Words(line), 1));
    if (ReadLine(in, line)) {
        list.endAfterHeader = true;
        return list;
    }
    bool end = false;
    while (!end && list.lines.size() < most) {
        end = ReadLine(in, line);
        if (end && line.empty())
            break;
        const std::vector<std::string> words = Words(line);
        WellLine w;
        w.words = static_cast<int>(words.size());
        w.api = WordAt(words, 0).substr(0, 15);
        w.description = WordAt(words, 1).substr(0, 59);
        w.velocityApi = WordAt(words, 2).substr(0, 15);
        w.velocityDescription = WordAt(words, 3).substr(0, 59);
        w.text = line;
        list.lines.push_back(std::move(w));
    }
    return list;
}

WellList ReadWellListFile(const std::string& path, std::size_t most)
{
    kvfs::InFile in(kvfs::NativePath(path));
    if (!in)
        return {};
    WellList list = ReadWellList(in, most);
    // a file whose reading failed on the way cannot be read
    if (in.Error() != 0)
        return {};
    return list;
}

TimeDepth ReadTimeDepth(std::istream& in)
{
    TimeDepth chart;
    chart.opened = true;
    std::string line;
    for (int i = 0; i < 4; ++i)
        ReadLine(in, line);
    chart.threshold = LeadingInt(WordAt(Words(line), 1));
    bool end = ReadLine(in, line);
    while (!end) {
        TimeDepthRow row;
        row.key = LeadingInt(WordAt(Words(line), 0));
        for (int k = 0; k < 10 && !end; ++k) {
            const std::string value = WordAt(Words(line), 1);
            row.cells.push_back(value.empty() ? " " : value);
            end = ReadLine(in, line);
        }
        chart.rows.push_back(std::move(row));
    }
    return chart;
}

TimeDepth ReadTimeDepthFile(const std::string& path)
{
    kvfs::InFile in(kvfs::NativePath(path));
    if (!in)
        return {};
    TimeDepth chart = ReadTimeDepth(in);
    if (in.Error() != 0)
        return {};
    return chart;
}

} // namespace kvttops
