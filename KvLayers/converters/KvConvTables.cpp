// The readers of the installation's type tables and the text helpers they
// use (KvConvText_p.h); they depend on the standard library only.
#include "KvConvText_p.h"

#include <cctype>

namespace kvconv
{

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

namespace
{

// Every line of the stream, the last one too when it has no line end, with
// a carriage return before the line end taken off.
template <typename Each>
void ForEachLine(std::istream& in, Each each)
{
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        each(line);
    }
}

} // namespace

void ReadSymbolTypeCodes(std::istream& in, std::map<std::string, std::string>& codes)
{
    ForEachLine(in, [&](const std::string& line) {
        if (line.empty() || line[0] == 'c' || line.size() < 30)
            return;
        const std::string type = Upper(Trim(std::string_view(line).substr(0, 7)));
        const std::string code = Trim(std::string_view(line).substr(29, 3));
        if (!type.empty() && !code.empty())
            codes[type] = code;
    });
}

void ReadWellTypeTable(std::istream& in, std::map<std::string, std::string>& types)
{
    // A last line without a line end is read like the others: its entry
    // would otherwise be lost without a word.
    ForEachLine(in, [&](const std::string& line) {
        if (line.size() < 9 || line[0] == '!')
            return;
        const std::string type = Upper(Trim(std::string_view(line).substr(0, 8)));
        const std::string output = Trim(std::string_view(line).substr(8));
        if (!type.empty() && !output.empty())
            types[type] = output;
    });
}

} // namespace kvconv
