// FORMAT texts from the fuzzer: parsed, then run by a write of a few items
// of each kind into a record and by a read of a record of digits, so the
// parser and the walk over the parsed tree both see the text.
#include "xforc.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int values[] = {3, 0, 7, -2};
    xforc::ParsedFormat parsed;
    std::string message;
    if (!xforc::ParseFormat(text, values, parsed, &message))
        return 0;

    const xforc::Format format(text, {3, 0, 7, -2});
    std::string record(256, ' ');
    xforc::Field field(record.data(), record.size());
    const int n = 42;
    const double d = -1234.5678;
    const float f = 0.1f;
    const short s = -7;
    xforc::Write(field, format, n, d, "text", f, s, xforc::kNul, n, d);

    int in = 0;
    double din = 0;
    xforc::Char<6> t;
    xforc::Read("  12 3.25E1 abcdef  -7", format, in, din, t, in, din);
    return 0;
}
