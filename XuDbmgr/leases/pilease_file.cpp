// Lines of the PI state-lease file: classification, the quoted fields of a
// lease line and their conversions, vertex lines, and the rule that makes
// repeated lease numbers unique.
#include "pilease_file.h"

#include "XuCommon.h"
#include "record_values_p.h"
#include "xforc.h"

#include <algorithm>
#include <type_traits>

namespace xudbmgr::pilease {

namespace {

constexpr std::size_t kNumberWidth = 10;
constexpr std::size_t kNameWidth = 31;
constexpr std::size_t kStatusWidth = 25;
constexpr std::size_t kStatusField = 30;
constexpr int kMaxRepeats = 16;
constexpr int kDecimals = 4; // of a number written without a point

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

// The field's characters other than commas.
std::string WithoutCommas(std::string_view field)
{
    std::string work;
    for (char c : field)
        if (c != ',')
            work += c;
    return work;
}

// A number field, its commas removed, read whole (not from its first ten
// characters: a longer number would be read as another one).  Text that is
// no number gives 0, which stores no value, and is noted in `unread` under
// `name`.
template <class T>
T Number(std::string_view field, const char* name, std::vector<std::string>& unread)
{
    T v = 0;
    detail::NumberField read = detail::NumberField::Blank;
    if constexpr (std::is_integral_v<T>)
        read = detail::ReadNumberField(WithoutCommas(field), v);
    else
        read = detail::ReadNumberField(WithoutCommas(field), v, kDecimals);
    if (read == detail::NumberField::NoNumber)
        unread.push_back(std::string(name) + " (" + detail::NoNumber(field) + ")");
    return v;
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

std::span<const char* const> LeaseFields()
{
    static constexpr const char* kFields[] = {"lease number",     "LMROV",   "lessee",  "INITA",
                                              "acres",            "bonus",   "effective date",
                                              "producing status", "royalty", "field 10", "status"};
    return kFields;
}

std::size_t WholeFields(std::string_view line)
{
    const std::string_view l = Cut(line, kLineWidth);
    const std::size_t n = xforc::LenTrim(l);
    std::size_t separators = 0;
    std::size_t last = 0; // where the field after the last separator starts
    for (std::size_t j = 0; j + 1 < n; ++j)
        if (l[j] == '\'' && l[j + 1] == ',') {
            ++separators;
            last = j + 2;
        }
    // The field after the last separator: whole when the line ends with its
    // closing quote.
    const bool closed = n > last + 1 && l[n - 1] == '\'';
    return separators + (closed ? 1 : 0);
}

double Royalty(std::string_view field, bool* unread)
{
    const std::string text = TrimRight(field);
    if (unread)
        *unread = false;
    if (text.empty())
        return 0;
    // The whole text: a longer one than six characters is not cut.
    const std::size_t mark = text.find_first_of("%/");
    double a = 0, b = 1;
    bool ok = mark != std::string::npos &&
              detail::ReadNumberField(std::string_view(text).substr(0, mark), a) == detail::NumberField::Value;
    if (ok && text[mark] == '/')
        ok = detail::ReadNumberField(std::string_view(text).substr(mark + 1), b) == detail::NumberField::Value &&
             b != 0;
    else if (ok)
        ok = xforc::LenTrim(std::string_view(text).substr(mark + 1)) == 0;
    if (!ok) {
        if (unread)
            *unread = true;
        return 0;
    }
    return text[mark] == '/' ? a / b * 100.0 : a;
}

std::string EffectiveDate(std::string_view field, bool* unread, bool* repaired)
{
    bool noDate = false, mended = false;
    int month = 0, day = 0, year = 0;
    std::string date;
    if (!xforc::Read(field, "(i2,1x,i2,1x,i4)", month, day, year).IsOk()) {
        noDate = true;
    } else {
        if (year < 21)
            year += 2000;
        else if (year <= 99)
            year += 1900;
        date = detail::RepairedDate(year * 10000 + month * 100 + day, noDate, mended);
    }
    if (unread)
        *unread = noDate;
    if (repaired)
        *repaired = mended;
    return date;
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

    bool unreadDate = false, repairedDate = false;
    v.effective = EffectiveDate(field(7), &unreadDate, &repairedDate);
    if (unreadDate)
        v.unread.push_back("effective date (" + detail::NoDate(field(7)) + ")");
    if (repairedDate)
        v.repaired.push_back("effective date (" + detail::NoDate(field(7)) + ") stored as " + v.effective);
    v.acres = Number<double>(field(5), "acres", v.unread);
    v.inita = Number<double>(field(4), "INITA", v.unread);
    v.bonus = Number<double>(field(6), "bonus", v.unread);
    v.bonusPerAcre = v.inita == 0 ? 0.0 : v.bonus / v.inita;
    v.mrov = Number<int>(field(2), "LMROV", v.unread);
    bool unreadRoyalty = false;
    v.royalty = Royalty(field(9), &unreadRoyalty);
    if (unreadRoyalty)
        v.unread.push_back("royalty (" + TrimRight(LeftJustified(field(9))) + " is neither n% nor n/m)");
    return v;
}

std::vector<std::string> VertexFields(std::string_view line)
{
    const std::string_view l = Cut(line, kLineWidth);
    const std::size_t comma = l.find(',');
    if (comma == std::string_view::npos)
        return {std::string(l)};
    return {std::string(l.substr(0, comma)), TrimRight(l.substr(comma + 1))};
}

bool ParseVertex(std::string_view line, double& x, double& y)
{
    const std::vector<std::string> f = VertexFields(line);
    // Each number read whole: its first ten characters alone may be another one.
    return f.size() == 2 && detail::ReadNumberField(f[0], x, kDecimals) == detail::NumberField::Value &&
           detail::ReadNumberField(f[1], y, kDecimals) == detail::NumberField::Value;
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
