// The exchange-file readers on any bytes, as a list, a header and data
// lines: every count holds, every text comes out as UTF-8, every cell value
// is one the workbook can take.
#include "ScrviewExclFiles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scrviewexcl;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> names;
    std::string error;
    if (ParseList(text, names, error) != error.empty())
        std::abort();
    if (names.size() > size)
        std::abort();

    Header header;
    error.clear();
    if (ParseHeader(text, header, error)) {
        if (header.rows != 0 && header.kinds.size() != static_cast<std::size_t>(std::max(0, header.columns)))
            std::abort();
        if (header.title.find_first_of("\r\n") != std::string::npos || !IsUtf8(ToUtf8(header.title)))
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }

    // the data lines, as the line reader hands them over
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= size) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = size;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string utf8 = ToUtf8(line);
        if (!IsUtf8(utf8))
            std::abort();
        SplitLine(utf8, fields);
        std::size_t tabs = 0;
        for (char c : utf8)
            tabs += c == '\t';
        if (fields.empty() || fields.size() > tabs + 1)
            std::abort();
        for (std::size_t c = 0; c < fields.size(); ++c) {
            if (Utf8Length(Utf8Prefix(fields[c], 5)) > 5)
                std::abort();
            for (ColumnKind kind : {ColumnKind::Text, ColumnKind::General, ColumnKind::Date, KindOfColumn(header, c)}) {
                const CellValue cell = ClassifyCell(fields[c], kind);
                if (cell.kind == CellValue::Number && !std::isfinite(cell.number))
                    std::abort();
                if (cell.kind == CellValue::Date &&
                    (cell.year < 1900 || cell.year > 9999 || cell.month < 1 || cell.month > 12 || cell.day < 1 ||
                     cell.day > 31))
                    std::abort();
                if (kind == ColumnKind::Text && cell.kind != CellValue::Text && cell.kind != CellValue::Empty)
                    std::abort();
            }
        }
        if (end == size)
            break;
        start = end + 1;
    }
    return 0;
}
