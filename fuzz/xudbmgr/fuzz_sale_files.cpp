// The MMS sale file records on arbitrary lines: each line read as an
// acreage record, a bid line and a company line; the bid-line table keeps
// at most 5000 lines, and every lease run it finds lies inside it and holds
// only lines of that lease.
#include "sale_files.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace xudbmgr::sale;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CompanyTable companies;
    BidLines bids;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const Tract t = ParseTract(line);
        if (t.lease.size() != 10 || t.mapName.size() != 7 || (!t.areaOk && t.areaThousandths != 0))
            std::abort();
        (void)t.Royalty(0);
        (void)ParseBid(line);
        bool tooLarge = false;
        int number = 0;
        companies.Line(line, tooLarge, number);
        if (tooLarge != (number > kMaxCompanies))
            std::abort();
        if (companies.Name31(number).size() != 31)
            std::abort();
        bids.Add(line);
        start = end + 1;
    }
    if (bids.lines.size() > static_cast<std::size_t>(kMaxBidLines))
        std::abort();
    for (const std::string& line : bids.lines) {
        if (line.size() != 80)
            std::abort();
        const auto [first, last] = bids.Run(line.substr(8, 6));
        if (first >= last || last > bids.lines.size())
            std::abort();
        for (std::size_t i = first; i < last; ++i)
            if (bids.lines[i].compare(8, 6, line, 8, 6) != 0)
                std::abort();
    }
    return 0;
}
