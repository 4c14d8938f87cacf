// The records of the 298 production format, each built by an internal
// write with its FORMAT and cut at the character of code 0 that ends it.
#include "prod298.h"

#include "xforc.h"

namespace xudbmgr::prod298 {

namespace {

using xforc::Char;
using xforc::kNul;

// The record a FORMAT writes, up to its first NUL; trailing blanks before
// the NUL stay, as they reach the file.
template <class... T>
std::string Record(const char* format, T&&... items)
{
    Char<256> line;
    xforc::Write(line.F(), format, std::forward<T>(items)...);
    const std::string_view v = line.View();
    const std::size_t nul = v.find('\0');
    return std::string(nul == std::string_view::npos ? v.substr(0, xforc::LenTrim(v)) : v.substr(0, nul));
}

std::string Trimmed(const std::string& s)
{
    return s.substr(0, xforc::LenTrim(s));
}

} // namespace

std::string FileHeader(int year, int month, int day)
{
    char y[16], m[8], d[8];
    std::snprintf(y, sizeof y, "%d", year);
    std::snprintf(m, sizeof m, "%02d", month);
    std::snprintf(d, sizeof d, "%02d", day);
    return Record("('KV INC.             US PRODUCTION DATA  298         1.1 FIXED  ',a4,'/',a2,'/',a2,a1)",
                  std::string(y), std::string(m), std::string(d), kNul);
}

std::vector<std::string> WellStart(char format, const WellValues& w, const Completion& first)
{
    const Char<20> id(w.wellId);
    if (format == 'C')
        return {Record("('\"START_US_PROD\",\"',a12,'\"',20x,a1)", id, kNul),
                Record("('++ \"',a12,'\",',a1)", id, kNul)};
    const Char<10> lease(w.lease);
    const Char<8> field(first.fieldName);
    Char<20> idCopy(w.wellId);
    return {
        Record("('START_US_PROD                 ',a12,20x,a1)", id, kNul),
        Record("('++ ',a12,28x,'KV INC.',a1)", id, kNul),
        Record("('+AO',a8,1x,i6,a1,a2,13x,'F',a1)", lease, w.bottBlock, w.bottExt, field, kNul),
        Record("('+AR',a,t14,a,t37,'F',a,a1)", Trimmed(w.lease), Trimmed(w.wellId), idCopy.Sub(6, 5), kNul),
        Record("('+B OCS ',a,t40,a,a1)", Trimmed(w.lease), Trimmed(w.operatorName), kNul),
    };
}

std::vector<std::string> CompletionRecords(char format, const WellValues& w, const Completion& c)
{
    const Char<8> field(c.fieldName);
    const int firstMonth = c.months.empty() ? 0 : c.months.front().date;
    const int lastMonth = c.months.empty() ? 0 : c.months.back().date;
    if (format == 'C') {
        const Char<12> reservoir(c.reservoir);
        return {Record("('+C \"',a8,'\",',i6,',',i6,',,',a12,a1)", field, firstMonth, lastMonth, reservoir, kNul)};
    }
    Char<20> id(w.wellId);
    return {
        Record("('+C ',a8,32x,i6,i6,a4,a,a1)", field, firstMonth, lastMonth, "    ", Trimmed(c.reservoir), kNul),
        Record("('+D ',a12,t22,a,t31,i5,t66,i5,a,a1)", id, Trimmed(w.wellNumber), w.mdepth, w.tvd, id.Sub(1, 8), kNul),
        Record("('+D!',f9.5,f10.5,2x,f9.5,f10.5,t52,i5,i5,a1)", w.surfLat, w.surfLon, w.bottLat, w.bottLon, c.topPerf,
               c.bottomPerf, kNul),
    };
}

std::vector<std::string> YearGroups(char format, const std::vector<Month>& months)
{
    std::vector<std::string> out;
    if (months.empty())
        return out;
    const auto group = [&](std::size_t first, std::size_t end, int year, int oil, int gas, int water) {
        if (format == 'C')
            out.push_back(Record("('+F ',i4,',',i8,',',i8,',',i8,',',a1)", year, oil, gas, water, kNul));
        else
            out.push_back(Record("('+F ',i4,i20,i20,i20,12x,a1)", year, oil, gas, water, kNul));
        for (std::size_t m = first; m < end; ++m) {
            const Month& p = months[m];
            const int shown = p.days == 0 ? 30 : p.days;
            if (format == 'C')
                out.push_back(Record("('+G ',i6,i2,',',i8,',',i8,',',i8,',',i5,',',i2,',',a1)", p.date, shown, p.oil,
                                     p.gas, p.water, 1, p.days, kNul));
            else
                out.push_back(Record("('+G ',i6,i2,i15,i15,i15,15x,i5,i2,a1)", p.date, shown, p.oil, p.gas, p.water,
                                     1, p.days, kNul));
        }
    };
    // Totals are 32-bit sums, as the format's readers expect them.
    const auto add = [](int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    };
    int year = months[0].date / 100;
    int oil = 0, gas = 0, water = 0;
    std::size_t first = 0;
    for (std::size_t m = 0; m < months.size(); ++m) {
        const Month& p = months[m];
        if (p.date / 100 == year) {
            oil = add(oil, p.oil);
            gas = add(gas, p.gas);
            water = add(water, p.water);
            continue;
        }
        group(first, m, year, oil, gas, water);
        oil = p.oil;
        gas = p.gas;
        water = p.water;
        first = m;
        year = p.date / 100;
    }
    group(first, months.size(), year, oil, gas, water);
    return out;
}

std::string WellEnd(char format, const WellValues& w)
{
    const Char<20> id(w.wellId);
    if (format == 'C')
        return Record("('\"END_US_PROD\",\"',a12,'\"',20x,a1)", id, kNul);
    return Record("('END_US_PROD                   ',a20,20x,a1)", id, kNul);
}

} // namespace xudbmgr::prod298
