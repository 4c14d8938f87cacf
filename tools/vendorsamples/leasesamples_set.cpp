// The lease, sale and land sample set and its malformed variants.
#include "leasesamples.h"
#include "vendorsamples.h"

#include "kvfs.h"

namespace leasesamples {

namespace {

struct Output
{
    const std::string& folder;
    std::vector<std::string>& written;
    std::string& error;

    bool Write(const std::string& name, const std::vector<std::string>& lines)
    {
        if (!vendorsamples::WriteLines(kvfs::JoinPath(folder, name), lines, error))
            return false;
        written.push_back(name);
        return true;
    }
};

// The acreage lines with columns first.. of tract `tract` replaced.
std::vector<std::string> PatchedAcreage(const Sale& s, std::size_t tract, std::size_t first, const std::string& text)
{
    std::vector<std::string> lines = AcreageLines(s);
    std::string& line = lines[tract];
    line.resize(std::max(line.size(), first - 1 + text.size()), ' ');
    line.replace(first - 1, text.size(), text);
    return lines;
}

bool WriteSale(Output& out, const Sale& sale)
{
    Sale missing = sale;
    const std::string last = "G" + sale.tracts.back().digits;
    std::erase_if(missing.bids, [&last](const SaleBid& b) { return b.lease == last; });
    Sale tooLarge = sale;
    tooLarge.companies.push_back({6000, "Company Number Out Of Range"});
    std::vector<std::string> shortLines = AcreageLines(sale);
    for (std::string& line : shortLines)
        line = line.substr(0, 31);
    std::vector<std::string> groups = AcreageLines(sale);
    groups[2].replace(62, 3, "  2");
    return out.Write("sale_company2.dat", CompanyLines(sale)) && out.Write("sale_bid.dat", BidLines(sale)) &&
           out.Write("sale_prebid.dat", AcreageLines(sale)) &&
           out.Write("sale_prebid_unknown_area.dat", PatchedAcreage(sale, 2, 7, "ZZ99   ")) &&
           out.Write("sale_prebid_bad_block.dat", PatchedAcreage(sale, 1, 17, "1B3 ")) &&
           out.Write("sale_prebid_bad_acres.dat", PatchedAcreage(sale, 3, 25, "57X0000")) &&
           out.Write("sale_prebid_short_records.dat", shortLines) &&
           out.Write("sale_prebid_group_mismatch.dat", groups) &&
           out.Write("sale_bid_missing_lease.dat", BidLines(missing)) &&
           out.Write("sale_company_too_large.dat", CompanyLines(tooLarge));
}

bool WritePi(Output& out)
{
    const std::vector<PiLease> leases = PiSampleLeases();
    std::vector<std::string> lines = {"2199000.0,139000.0", ""};
    const std::vector<std::string> body = PiLines(leases);
    lines.insert(lines.end(), body.begin(), body.end());
    // A blank line and a line of one character between vertex lines.
    lines.insert(lines.begin() + 4, "");
    lines.insert(lines.begin() + 6, "'");
    std::vector<std::string> badVertex = PiLines({leases[0], leases[4]});
    badVertex[3] = "2205280.0;140000.0";
    std::vector<std::string> shortLines = PiLines({leases[0]});
    shortLines[0] = "'55555','10','SHORT LINE LESSEE','40.0000'";
    return out.Write("pi_leases.dat", lines) && out.Write("pi_bad_vertex.dat", badVertex) &&
           out.Write("pi_short_lines.dat", shortLines);
}

bool WriteLand(Output& out)
{
    const std::vector<std::string> lines = LandSampleLines();
    std::vector<std::string> badLatitude = lines;
    for (std::string& line : badLatitude) {
        // The survey's first point record: its point A at 30.14 degrees.
        if (line.rfind("33014000", 0) == 0) {
            line.replace(1, 7, "30A4000");
            break;
        }
    }
    std::vector<std::string> shortRecords = lines;
    for (std::string& line : shortRecords)
        line = line.substr(0, std::min<std::size_t>(line.size(), 51));
    const std::vector<std::string> noItems = {
        LandHeader("250", "17055", 30.0, 92.8, 30.3, 92.5).text.substr(0, 69),
        LandHeader("310", "17055", 30.0, 92.8, 30.3, 92.5).text.substr(0, 69),
        LandPoint(30.1, 92.7, 30.2, 92.6, false).text.substr(0, 51)};
    return out.Write("land_halvik.dat", lines) && out.Write("land_bad_latitude.dat", badLatitude) &&
           out.Write("land_short_records.dat", shortRecords) && out.Write("land_no_items.dat", noItems);
}

} // namespace

bool WriteLeaseSampleSet(kvora::esql::Context& ctx, const std::string& folder, std::vector<std::string>& written,
                         std::string& error)
{
    Sale sale;
    if (!ReadSale(ctx, "GULF_MEXICO", sale, error))
        return false;
    Output out{folder, written, error};
    return WriteSale(out, sale) && WritePi(out) && WriteLand(out);
}

} // namespace leasesamples
