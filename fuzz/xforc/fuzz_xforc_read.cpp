// A formatted read of fuzzer records with a fuzzer format.  The input is
// one byte choosing the item kinds (two bits each, four items, plus a bit
// for an array of single characters), the FORMAT text up to the first line
// break, then the records, one a line.  The records are read both as an
// internal file and through unit 5 of a run time reading from memory.
#include "xforc.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Items
{
    int i[4] = {};
    double d[4] = {};
    float f[4] = {};
    xforc::Char<5> t[4];
    xforc::Char<3> chars;
    std::vector<xforc::InItem> list;

    explicit Items(unsigned char pick)
    {
        for (int k = 0; k < 4; ++k) {
            switch ((pick >> (2 * k)) & 3) {
            case 0: list.emplace_back(i[k]); break;
            case 1: list.emplace_back(d[k]); break;
            case 2: list.emplace_back(f[k]); break;
            default: list.emplace_back(t[k]); break;
            }
        }
        if (pick & 0x80)
            list.emplace_back(xforc::Chars(chars));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned char pick = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nl = rest.find('\n');
    const std::string format(rest.substr(0, nl));
    const std::string body(nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1));

    std::vector<std::string_view> records;
    for (std::size_t pos = 0; pos < body.size();) {
        const std::size_t end = body.find('\n', pos);
        const std::size_t stop = end == std::string::npos ? body.size() : end;
        records.push_back(std::string_view(body).substr(pos, stop - pos));
        pos = stop + 1;
    }

    Items internal(pick);
    xforc::ReadInternalList(records, format, internal.list);

    FILE* in = fmemopen(const_cast<char*>(body.data()), body.size(), "r");
    FILE* sink = std::fopen("/dev/null", "w");
    if (in && sink && !body.empty()) {
        xforc::Runtime rt(in, sink, sink);
        Items fromUnit(pick);
        for (int n = 0; n < 4; ++n) {
            const xforc::IoStatus s = rt.ReadList(5, format, fromUnit.list);
            if (s.IsEnd())
                break;
            if (n == 1)
                rt.Backspace(5);
        }
    }
    if (in)
        std::fclose(in);
    if (sink)
        std::fclose(sink);
    return 0;
}
