// The side-file lists read back (KvShpSideLists_p.h).
#include "KvShpSideLists_p.h"

#include <sstream>

namespace kvshp
{
namespace
{

constexpr int kWells = 25;
constexpr int kWellDirectionals = 60;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A whole number of at most nine digits, a minus sign allowed.
bool Number(const std::string& field, int& value)
{
    const size_t start = !field.empty() && field[0] == '-' ? 1 : 0;
    if (start == field.size() || field.size() - start > 9 ||
        field.find_first_not_of("0123456789", start) != std::string::npos)
        return false;
    value = std::stoi(field);
    return true;
}

// The fields of a line; false unless there are `count` and the one at
// `layerField` is a whole number (`layer`).
bool Fields(const std::string& line, size_t count, size_t layerField, std::vector<std::string>& fields, int& layer)
{
    fields.clear();
    std::istringstream in(line);
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields.size() == count && Number(fields[layerField], layer);
}

} // namespace

std::string PruneLayerList(const std::string& text, int layer, std::vector<std::string>& stems,
                           std::vector<std::string>& refused)
{
    std::string kept;
    std::vector<std::string> fields;
    for (const std::string& line : Lines(text)) {
        int owner = 0;
        if (!Fields(line, 6, 3, fields, owner) || owner != layer) {
            kept += line + "\r\n";
            continue;
        }
        const std::string& name = fields[0];
        const std::string stem = name.substr(0, name.find('.'));
        // Only a file of the folder itself is named for removal.
        if (stem.empty() || name.find_first_of("/\\") != std::string::npos)
            refused.push_back(name);
        else
            stems.push_back(stem);
    }
    return kept;
}

std::string PruneColourList(const std::string& text, int layer)
{
    std::string kept;
    std::vector<std::string> fields;
    for (const std::string& line : Lines(text)) {
        int owner = 0;
        if (Fields(line, 8, 5, fields, owner) &&
            (owner == layer || (layer == kWells && owner == kWellDirectionals)))
            continue;
        kept += line + "\r\n";
    }
    return kept;
}

} // namespace kvshp
