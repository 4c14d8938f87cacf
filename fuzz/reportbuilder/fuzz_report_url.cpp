// Report-server addresses: the input is a parameter text.  The address
// decodes back to the cleaned text, holds no double quote, and its opened
// form keeps the clause part as it was.
#include "KvReportUrl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string params(reinterpret_cast<const char*>(data), size);
    const std::string cleaned = kvrpturl::CleanParams(params);
    if (cleaned.find('"') != std::string::npos)
        std::abort();
    kvrpturl::Request request;
    request.server = "reports.example:8890";
    request.report = "field_sum";
    request.logon = "user@service";
    request.params = cleaned;
    const std::string address = kvrpturl::Address(request);
    const std::string prefix = "http://reports.example:8890/reports/rwservlet?report=field_sum.jsp&USERID=user@service";
    if (address.compare(0, prefix.size(), prefix) != 0 || address.find('"') != std::string::npos)
        std::abort();
    // the parameters come back as given: everything a server would read
    // otherwise ("%", "+", "#", bytes outside printable ASCII) is escaped
    const std::string tail = address.substr(address.find("&recursive_load=no&") + 19);
    if (kvrpturl::Decode(tail) != cleaned)
        std::abort();
    for (char c : tail)
        if (c == '+' || c == '#' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            std::abort();
    std::string head, clause;
    const bool split = kvrpturl::SplitClause(address, head, clause);
    const std::string opened = kvrpturl::OpenedAddress(address);
    if (split) {
        if (opened.size() < clause.size() || opened.compare(opened.size() - clause.size(), clause.size(), clause) != 0)
            std::abort();
    } else if (opened.size() != address.size()) {
        std::abort();
    }
    return 0;
}
