// The two parsers of the parsing library on arbitrary text: the first byte
// picks the casing parser (even) or the completion parser (odd), the rest
// is the description.  The records and error texts must keep within the
// columns and buffers they are written to, and every list must be empty
// again once it is freed.
#include "XuParsing_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void Casing(int refnum, std::string text)
{
    using namespace xuparsing;
    const int result = parse_string_casing(refnum, text);
    Check(result == 0 || result == 1);
    Check(result == 0 || CasingErrors().empty());
    for (const CASING_DATA& r : CasingRecords()) {
        Check(r.refnum == refnum);
        Check(r.casing_type.size() <= 11);
        Check(r.comments.size() <= 255);
    }
    Check(JoinErrors(CasingErrors()).size() <= kTextLimit);
    free_casing_data();
    free_casing_errors();
    Check(CasingRecords().empty() && CasingErrors().empty());
}

void Completion(int refnum, std::string text)
{
    using namespace xuparsing;
    std::string errors;
    const int result = parse_string_completion(refnum, text, errors);
    Check(result == 0 || result == 1);
    Check(errors.size() <= kTextLimit);
    for (const COMPLETION_DATA& r : CompletionRecords())
        Check(r.refnum == refnum);
    clear_completion_data();
    clear_completion_errors();
    Check(CompletionRecords().empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The parsers' console trace goes nowhere: a failed stream writes
    // nothing (a replaced buffer would be gone before the exit's flush).
    std::cout.setstate(std::ios::badbit);
    if (size == 0)
        return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    text = text.substr(0, xuparsing::kTextLimit);
    if (data[0] % 2 == 0)
        Casing(7, text);
    else
        Completion(7, text);
    return 0;
}
