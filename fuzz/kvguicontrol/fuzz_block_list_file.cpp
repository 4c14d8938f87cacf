// Block list files: the input is the text of a file that the block
// dialog's import reads, read in every form: the header form with 1 to 3
// columns, the user-defined form with a few layouts, the fixed-width form
// for area names and area codes, and the neighbour section.  Rows must
// have an area; header-form areas are upper case and trimmed; user-form
// block texts hold no blanks.
#include "KvBlockSelection.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Trimmed(const std::string& text)
{
    return text.empty() || (!std::isspace(static_cast<unsigned char>(text.front())) &&
                            !std::isspace(static_cast<unsigned char>(text.back())));
}

void CheckAreas(const kvblk::ReadRows& read)
{
    for (const BlkExtPair& row : read.rows)
        if (row.first.empty() || !Trimmed(row.first) || !Trimmed(row.second))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kvblk::HeadKind(text);
    for (int columns = 1; columns <= 3; ++columns) {
        const kvblk::ReadRows read = kvblk::ReadHeaderRows(text, columns);
        CheckAreas(read);
        for (const BlkExtPair& row : read.rows)
            for (char c : row.first)
                if (c >= 'a' && c <= 'z')
                    std::abort();
    }
    for (bool blockFirst : {true, false})
        for (const char* column : {"\t", ";", "", "--"})
            for (const char* blkExt : {"", "-", "AB"}) {
                const kvblk::ReadRows read = kvblk::ReadUserRows(text, blockFirst, column, blkExt);
                CheckAreas(read);
                for (const BlkExtPair& row : read.rows)
                    if (row.second.find_first_of(" \t") != std::string::npos)
                        std::abort();
            }
    const int widths[][3] = {{33, 10, 3}, {5, 10, 3}, {5, 10, 0}, {5, 0, 0}};
    for (const auto& w : widths)
        CheckAreas(kvblk::ReadFixedRows(text, w[0], w[1], w[2]));
    NeighborRelation relation;
    kvblk::ReadNeighbors(text, relation);
    for (const auto& [key, neighbors] : relation)
        if (neighbors.empty())
            std::abort();
    return 0;
}
