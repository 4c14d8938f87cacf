// The MMS lease-sale sample: tracts on blocks of a dataset's leases, bids
// by the database's operators and two new companies, and the 80-column
// lines of the company-name, bidder and sale acreage files.
#include "leasesamples.h"

#include "kvesql.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace leasesamples {

namespace {

using kvora::esql::HostVar;

// An 80-column line with texts at their columns (from 1).
struct Line80
{
    std::string text = std::string(80, ' ');
    Line80& At(std::size_t column, const std::string& value)
    {
        text.replace(column - 1, value.size(), value);
        return *this;
    }
    std::string Trimmed() const
    {
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    }
};

std::string Printf(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Int(int width, long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*ld", width, value);
    return buffer;
}

// A block of the dataset and how many leases without extension it holds.
struct BlockRow
{
    std::string area;
    int block = 0;
    int leases = 0;
    double acres = 0;
};

bool ReadBlocks(kvora::esql::Context& ctx, const std::string& dataset, std::vector<BlockRow>& blocks,
                std::string& error)
{
    ctx.Prepare("LS_BLOCKS", "select areacode, lbnum, count(*), max(acr) from " + dataset +
                                 "_LEH where lbext is null group by areacode, lbnum order by areacode, lbnum");
    ctx.DeclareCursor("LS_BLOCKS_C", "LS_BLOCKS");
    ctx.Open("LS_BLOCKS_C");
    for (;;) {
        char area[7] = {};
        int block = 0, count = 0;
        double acres = 0;
        short ind = 0;
        ctx.Fetch("LS_BLOCKS_C", {HostVar::Text(area, sizeof area), HostVar::Int32(&block), HostVar::Int32(&count),
                                  HostVar::Double(&acres, &ind)});
        if (ctx.sqlca().sqlcode < 0) {
            error = ctx.ErrorMessage();
            return false;
        }
        if (ctx.sqlca().sqlcode == 1403)
            break;
        std::string a(area);
        a = a.substr(0, a.find_last_not_of(' ') + 1);
        blocks.push_back({a, block, count, ind < 0 ? 0.0 : acres});
    }
    ctx.Close("LS_BLOCKS_C");
    return true;
}

bool ReadOperators(kvora::esql::Context& ctx, std::vector<SaleCompany>& companies, std::string& error)
{
    ctx.Prepare("LS_OPS", "select code, operator from TAMBRIN.KVI_OPERATORS order by code");
    ctx.DeclareCursor("LS_OPS_C", "LS_OPS");
    ctx.Open("LS_OPS_C");
    for (;;) {
        int code = 0;
        char name[61] = {};
        short ind = 0;
        ctx.Fetch("LS_OPS_C", {HostVar::Int32(&code), HostVar::Text(name, sizeof name, &ind)});
        if (ctx.sqlca().sqlcode < 0) {
            error = ctx.ErrorMessage();
            return false;
        }
        if (ctx.sqlca().sqlcode == 1403)
            break;
        std::string n(name);
        n = n.substr(0, n.find_last_not_of(' ') + 1);
        if (code >= 1 && code <= 5000)
            companies.push_back({code, n.substr(0, 43)});
    }
    ctx.Close("LS_OPS_C");
    return true;
}

} // namespace

std::string MapName(const std::string& areaCode)
{
    static const std::map<std::string, std::string> names = {
        {"42700", "TX1"},   {"42701", "TX2"},  {"42702", "TX3"},  {"42703", "TX4"},   {"42704", "TX5"},
        {"42706", "TX6"},   {"42708", "TX7"},  {"17700", "LA1"},  {"17702", "LA1B"},  {"17703", "LA2"},
        {"17704", "LA2A"},  {"17705", "LA3"},  {"17706", "LA3B"}, {"17707", "LA3A"},  {"17708", "LA3C"},
        {"17709", "LA4"},   {"17710", "LA4A"}, {"17711", "LA5"},  {"17712", "LA5A"},  {"17715", "LA6"},
        {"17716", "LA6A"},  {"17717", "LA7"},  {"17718", "LA7A"}, {"17719", "LA8"},   {"17720", "LA8A"},
        {"17721", "LA9"},   {"17725", "LA10"}, {"60810", "NH15-12"}, {"60816", "NH16-07"}, {"60817", "NH16-10"},
    };
    const auto it = names.find(areaCode);
    return it == names.end() ? std::string() : it->second;
}

std::vector<std::string> CompanyLines(const Sale& s)
{
    std::vector<std::string> lines = {"$ MMS company names of the sale"};
    for (const SaleCompany& c : s.companies)
        lines.push_back(Line80().At(1, Int(5, c.code)).At(7, c.name.substr(0, 43)).Trimmed());
    return lines;
}

std::vector<std::string> BidLines(const Sale& s)
{
    std::vector<std::string> lines;
    for (const SaleBid& b : s.bids) {
        const std::string amount = Printf(b.amount == std::floor(b.amount) ? "%10.0f" : "%10.2f", b.amount);
        lines.push_back(
            Line80().At(9, b.lease).At(17, amount).At(28, Int(5, b.company)).At(34, Printf("%10.4f", b.share)).Trimmed());
    }
    return lines;
}

std::vector<std::string> AcreageLines(const Sale& s)
{
    std::vector<std::string> lines;
    for (const SaleTract& t : s.tracts) {
        std::string block = std::to_string(t.block);
        block.resize(4, ' ');
        std::string map = t.mapName;
        map.resize(7, ' ');
        lines.push_back(Line80()
                            .At(1, t.digits)
                            .At(7, map)
                            .At(16, std::string(1, t.suffix))
                            .At(17, block)
                            .At(25, Int(7, t.acresThousandths))
                            .At(33, t.royalty)
                            .At(53, Int(2, t.years))
                            .At(63, Int(3, t.bids))
                            .Trimmed());
    }
    return lines;
}

bool ReadSale(kvora::esql::Context& ctx, const std::string& dataset, Sale& sale, std::string& error)
{
    std::vector<BlockRow> blocks;
    std::vector<SaleCompany> operators;
    if (!ReadBlocks(ctx, dataset, blocks, error) || !ReadOperators(ctx, operators, error))
        return false;
    // Four blocks held by one whole-block lease, two divided into halves.
    std::vector<BlockRow> whole, halves;
    for (const BlockRow& b : blocks) {
        if (MapName(b.area).empty())
            continue;
        if (b.leases == 1 && b.acres >= 5000 && whole.size() < 4)
            whole.push_back(b);
        else if (b.leases == 2 && b.acres < 5000 && halves.size() < 2)
            halves.push_back(b);
    }
    if (whole.size() < 4 || halves.size() < 2 || operators.size() < 5) {
        error = "the dataset holds too few leased blocks or operators for the sale sample";
        return false;
    }
    const std::vector<BlockRow> chosen = {whole[0], halves[0], whole[1], whole[2], halves[1], whole[3]};
    const char* const royalties[] = {"16 2/3", "12 1/2", "18 3/4", "16 2/3%", "12 1/2", "16 2/3"};
    const int groups[] = {2, 1, 3, 1, 2, 1};
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        SaleTract t;
        t.digits = std::to_string(90001 + static_cast<int>(i));
        t.areaCode = chosen[i].area;
        t.mapName = MapName(chosen[i].area);
        t.block = chosen[i].block;
        t.acresThousandths = chosen[i].leases == 1 ? 5760000 : 2880000;
        t.royalty = royalties[i];
        t.years = i % 2 == 0 ? 5 : 8;
        t.bids = groups[i];
        sale.tracts.push_back(t);
    }
    const int a = operators[0].code, b = operators[1].code, c = operators[2].code, d = operators[3].code,
              e = operators[4].code;
    const int newA = 4001, newB = 4002;
    const auto lease = [&sale](std::size_t i) { return "G" + sale.tracts[i].digits; };
    sale.bids = {
        {lease(0), 1500000, a, 60}, {lease(0), 1500000, newA, 40}, {lease(0), 900000, b, 100},
        {lease(1), 250000, b, 100},
        {lease(2), 800000, c, 100}, {lease(2), 1200000, a, 50},    {lease(2), 1200000, d, 50},
        {lease(2), 800000, e, 100},
        {lease(3), 4350000, newB, 75}, {lease(3), 4350000, c, 25},
        {lease(4), 600000, d, 100}, {lease(4), 450000, a, 100},
        {lease(5), 75500.5, e, 100},
    };
    sale.companies = {operators[0], operators[1], operators[2], operators[3], operators[4],
                      {newA, "New Horizon Energy"}, {newB, "Delta Shelf Partners"},
                      {a, "A later name that the loader does not take"}};
    return true;
}

} // namespace leasesamples
