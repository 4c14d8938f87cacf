// The OOSA and Scout readers' decoding of arbitrary lines (the first byte
// picks the reader), with lookups that answer from a fixed table instead
// of the database: the well's lines, history entries and deletion lines
// stay within their capacities.
#include "oosa_p.h"
#include "scout_p.h"

#include "XuCommon.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

class FixedLookups : public xudbmgr::hist::Lookups
{
public:
    bool OperatorName(int code, std::string& name) override
    {
        name = "OPERATOR " + std::to_string(code);
        return code % 2 == 0;
    }
    bool AddOperator(int code, const std::string&) override { return code % 3 == 0; }
    std::string AreaByName(const std::string& pattern) override { return pattern.size() > 5 ? "WD" : ""; }
    std::string AreaByStateCounty(const std::string& code) override { return code.substr(0, 2); }
    std::string BlockRange(const std::string& area, int block) override { return block > 0 ? area : ""; }
    bool LeaseBlock(const std::string& lease, std::string& area, int& block, std::string& ext) override
    {
        area = "17719";
        block = static_cast<int>(lease.size());
        ext = "A";
        return !lease.empty();
    }
    bool BaseProjection(const std::string&, int& zone) override
    {
        zone = 3;
        return true;
    }
    int Locate(const std::string&, int block, const std::string&, int ns, char, int ew, char, double& lat,
               double& lon, double& x, double& y) override
    {
        x = ew;
        y = ns;
        lat = ns / 1e5;
        lon = -static_cast<double>(ew) / 1e5;
        return block % 7 == 0 ? -5 : 0;
    }
    bool ToGeographic(double x, double y, double& lat, double& lon) override
    {
        lat = y / 1e5;
        lon = -x / 1e5;
        return x != 13; // now and then a conversion that fails
    }
    bool Failed() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    xucommon::SetConsoleStreams(nullptr, quiet);
    if (size == 0)
        return 0;
    const bool scout = data[0] % 2 == 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    xudbmgr::hist::Control c;
    c.history = (data[0] & 2) != 0;
    c.phonyCounter = data[0];
    FixedLookups lookups;
    xudbmgr::oosa::Collected oosa;
    xudbmgr::scout::Collected scoutWell;
    xudbmgr::wellhist.count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::size_t width = scout ? xudbmgr::hist::kCardWidth : xudbmgr::hist::kOosaWidth;
        const std::string line = xudbmgr::hist::Normalised(text.substr(start, end - start), width);
        std::string asRead(text.substr(start, std::min(end - start, width)));
        asRead.resize(width, ' ');
        oosa.open = scoutWell.open = true;
        if (scout)
            xudbmgr::scout::TakeLine(line, asRead, scoutWell, c);
        else
            xudbmgr::oosa::TakeLine(line, asRead, oosa, c);
        start = end + 1;
    }
    if (c.lines.size() > xudbmgr::hist::kMaxLines || c.deletions.size() > xudbmgr::hist::kMaxDeletions ||
        c.wellDeletions.size() > xudbmgr::hist::kMaxDeletions)
        std::abort();
    xudbmgr::WellRecord w;
    if (scout) {
        if (scoutWell.header.empty())
            scoutWell.header = std::string(xudbmgr::hist::kCardWidth, ' ');
        xudbmgr::scout::Decode(scoutWell, lookups, c, "", w);
    } else {
        if (oosa.header.empty())
            oosa.header = std::string(xudbmgr::hist::kOosaWidth, ' ');
        xudbmgr::oosa::Decode(oosa, lookups, c, "", 0, w);
    }
    if (xudbmgr::wellhist.count > xudbmgr::WellHistory::kMax)
        std::abort();
    const xudbmgr::hist::HistoryRows rows =
        xudbmgr::hist::BuildRows(xudbmgr::hist::FileByCode(c.lines), "177194000100");
    (void)rows;
    return 0;
}
