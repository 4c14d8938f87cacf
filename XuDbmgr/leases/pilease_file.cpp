// Lines of the PI state-lease file: classification, the quoted fields of a
// lease line and their conversions, vertex lines, and the rule that makes
// repeated lease numbers unique.
#include "pilease_file.h"

#include "XuCommon.h"
#include "xforc.h"

#include <algorithm>

namespace xudbmgr::pilease {

namespace {

constexpr std::size_t kNumberWidth = 10;
constexpr std::size_t kNameWidth = 31;
constexpr std::size_t kStatusWidth = 25;
constexpr std::size_t kStatusField = 30;
constexpr std::size_t kWorkField = 18;
constexpr std::size_t kRoyaltyField = 6;
constexpr int kMaxRepeats = 16;

std::string_view Cut(std::string_view text, std::size_t width)
{
    return text.substr(0, std::min(text.size(), width));
}

std::string TrimRight(std::string_view text)
{
    return std::string(text.substr(0, xforc::LenTrim(text)));
}

std::string LeftJustified(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The field's characters other than commas, at most 18 of them.
std::string WithoutCommas(std::string_view field)
{
    std::string work;
    for (char c : field)
        if (c != ',' && work.size() < kWorkField)
            work += c;
    return work;
}

double Real(std::string_view text, const char* format)
{
    double v = 0;
    return xforc::Read(text, format, v).IsOk() ? v : 0.0;
}

} // namespace

LineKind Classify(std::string_view line)
{
    const std::size_t n = xforc::LenTrim(Cut(line, kLineWidth));
    if (n <= 1)
        return LineKind::Skipped;
    return line[0] == '\'' ? LineKind::Lease : LineKind::Vertex;
}

std::vector<std::string> Fields(std::string_view line)
{
    const std::string_view l = Cut(line, kLineWidth);
    const std::size_t n = xforc::LenTrim(l);
    std::vector<std::size_t> separators; // positions from 0 of the apostrophes
    for (std::size_t j = 0; j + 1 < n && separators.size() < static_cast<std::size_t>(kMaxSeparators); ++j)
        if (l[j] == '\'' && l[j + 1] == ',')
            separators.push_back(j);
    std::vector<std::string> fields;
    std::size_t start = 1;
    for (std::size_t sep : separators) {
        fields.push_back(start < sep ? std::string(l.substr(start, sep - start)) : std::string());
        start = sep + 3;
    }
    return fields;
}

double Royalty(std::string_view field)
{
    const std::string text = TrimRight(field);
    if (text.empty() || text.size() > kRoyaltyField)
        return 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%')
            return Real(std::string_view(text).substr(0, i), "(f10.0)");
        if (text[i] == '/') {
            const double a = Real(std::string_view(text).substr(0, i), "(f10.0)");
            const double b = Real(std::string_view(text).substr(i + 1), "(f10.0)");
            return b == 0 ? 0.0 : a / b * 100.0;
        }
    }
    return 0;
}

std::string EffectiveDate(std::string_view field)
{
    int month = 0, day = 0, year = 0;
    if (!xforc::Read(field, "(i2,1x,i2,1x,i4)", month, day, year).IsOk())
        return {};
    if (year < 21)
        year += 2000;
    else if (year <= 99)
        year += 1900;
    // A day the month does not have is no date, not the month's last day.
    int status = 0;
    validdate(&month, &day, &year, &status);
    if (status != 0)
        return {};
    int date = year * 10000 + month * 100 + day;
    char text[9] = {};
    const int width = 8;
    fixdate(&date, text, &width);
    return TrimRight(std::string_view(text, 8));
}

LeaseValues ParseLease(std::string_view line)
{
    const std::vector<std::string> f = Fields(line);
    const auto field = [&f](std::size_t k) { return k <= f.size() ? std::string_view(f[k - 1]) : std::string_view(); };
    LeaseValues v;
    v.number = TrimRight(Cut(LeftJustified(Cut(field(1), kNameWidth)), kNumberWidth));
    v.lessee = TrimRight(LeftJustified(Cut(field(3), kNameWidth)));

    std::string status = TrimRight(Cut(LeftJustified(Cut(field(11), kStatusField)), kStatusWidth));
    const std::string producing = TrimRight(LeftJustified(field(8)));
    if (!producing.empty())
        status = status + " " + producing;
    v.status = xucommon::UpperText(TrimRight(Cut(status, kStatusWidth)));

    v.effective = EffectiveDate(field(7));
    if (v.effective.empty())
        v.unreadDate = TrimRight(field(7));
    v.acres = Real(Cut(WithoutCommas(field(5)), 10), "(f10.4)");
    v.inita = Real(Cut(WithoutCommas(field(4)), 10), "(f10.4)");
    v.bonus = Real(Cut(WithoutCommas(field(6)), 10), "(f10.4)");
    v.bonusPerAcre = v.inita == 0 ? 0.0 : v.bonus / v.inita;
    int mrov = 0;
    if (xforc::Read(Cut(WithoutCommas(field(2)), 5), "(i5)", mrov).IsOk())
        v.mrov = mrov;
    v.royalty = Royalty(field(9));
    return v;
}

bool ParseVertex(std::string_view line, double& x, double& y)
{
    const std::string_view l = Cut(line, kLineWidth);
    const std::size_t comma = l.find(',');
    if (comma == std::string_view::npos)
        return false;
    const std::string_view xs = l.substr(0, comma);
    const std::string ys = TrimRight(l.substr(comma + 1));
    if (xforc::LenTrim(xs) == 0 || ys.empty())
        return false;
    return xforc::Read(Cut(xs, 10), "(f10.4)", x).IsOk() && xforc::Read(Cut(ys, 10), "(f10.4)", y).IsOk();
}

bool LeaseNumbers::Next(const std::string& number, std::string& unique)
{
    const std::size_t n = number.size();
    int count = 0;
    for (const std::string& seen : m_seen)
        if (seen.size() >= n && seen.compare(0, n, number) == 0)
            ++count;
    if (count > kMaxRepeats)
        return false;
    std::string entry = number;
    if (count > 0)
        entry = (number + static_cast<char>('A' + count - 1)).substr(0, kNumberWidth);
    m_seen.push_back(entry);
    unique = xucommon::UpperText(TrimRight(entry));
    return true;
}

} // namespace xudbmgr::pilease
