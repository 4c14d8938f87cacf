// Records of the MMS sale files: acreage and bidder lines, the company-name
// table and the bid-line table with its lease runs.
#include "sale_files.h"

#include "record_values_p.h"
#include "xforc.h"

namespace xudbmgr::sale {

namespace {

constexpr std::size_t kNameColumns = 43; // company file columns 7-49
constexpr std::size_t kName31 = 31;

// The record padded with blanks (or cut) to 80 columns.
std::string Record(std::string_view line)
{
    std::string r(line.substr(0, std::min<std::size_t>(line.size(), kRecordWidth)));
    r.resize(kRecordWidth, ' ');
    return r;
}

// Columns first..last (from 1) of a padded record.
std::string_view Cols(const std::string& r, std::size_t first, std::size_t last)
{
    return std::string_view(r).substr(first - 1, last - first + 1);
}

bool IsBlank(std::string_view text)
{
    return xforc::LenTrim(text) == 0;
}

// An integer over the field up to its last non-blank character, so that
// trailing blanks are not read as zeros.  False when the field is blank or
// does not read as an integer.
bool LeftInteger(std::string_view field, int& value)
{
    const std::size_t n = xforc::LenTrim(field);
    if (n == 0)
        return false;
    int v = 0;
    const std::string format = "(i" + std::to_string(n) + ")";
    if (!xforc::Read(field.substr(0, n), format, v).IsOk())
        return false;
    value = v;
    return true;
}

// A number field over its columns: 0 for blanks, and for text that is no
// number, which notes "its <name> <text> is no number" in `unread` (when
// that holds nothing yet: the first such field of the line).  `blank`, when
// given, tells a blank field.
template <class T>
T NumberOr0(std::string_view field, const char* name, std::string& unread, bool* blank = nullptr)
{
    T v = 0;
    const detail::NumberField read = detail::ReadNumberField(field, v);
    if (read == detail::NumberField::NoNumber && unread.empty())
        unread = "its " + std::string(name) + " " + detail::NoNumber(field);
    if (blank)
        *blank = read == detail::NumberField::Blank;
    return v;
}

} // namespace

double Tract::Royalty(double previous) const
{
    if (royaltyText == "16 2/3")
        return 16.6667;
    if (royaltyText == "12 1/2")
        return 12.5;
    return previous;
}

Tract ParseTract(std::string_view line)
{
    const std::string r = Record(line);
    Tract t;
    t.lease = "G" + std::string(Cols(r, 1, 5));
    t.lease.resize(10, ' ');
    t.mapName = std::string(Cols(r, 7, 13));
    t.suffix = r[15];
    t.blockOk = LeftInteger(Cols(r, 17, 20), t.block);
    int area = 0;
    t.areaOk = xforc::Read(Cols(r, 25, 31), "(i7)", area).IsOk();
    t.areaThousandths = t.areaOk ? area : 0;
    t.royaltyText = std::string(Cols(r, 33, 38));
    t.royaltyBlank = IsBlank(Cols(r, 33, 43));
    t.years = NumberOr0<int>(Cols(r, 53, 54), "years", t.yearsUnread, &t.yearsBlank);
    t.bids = NumberOr0<int>(Cols(r, 63, 65), "number of bids", t.bidsUnread);
    return t;
}

Bid ParseBid(std::string_view line)
{
    const std::string r = Record(line);
    Bid b;
    b.lease = std::string(Cols(r, 9, 14));
    b.amount = NumberOr0<double>(Cols(r, 17, 26), "amount", b.unread);
    b.company = NumberOr0<int>(Cols(r, 28, 32), "company number", b.unread);
    b.share = NumberOr0<double>(Cols(r, 34, 43), "share", b.unread);
    return b;
}

void CompanyTable::Line(std::string_view line, bool& tooLarge, int& number)
{
    tooLarge = false;
    number = 0;
    const std::string r = Record(line);
    ++m_lines;
    // A blank line is passed over, where it ended the file: the companies
    // after it were nameless.
    if (IsBlank(r))
        return;
    if (r[0] == '$')
        return;
    if (!xforc::Read(Cols(r, 1, 5), "(i5)", number).IsOk()) {
        if (m_unread.empty())
            m_unread = "company line " + std::to_string(m_lines) + " (its number " + detail::NoNumber(Cols(r, 1, 5)) +
                       ")";
        number = 0;
        return;
    }
    if (number > kMaxCompanies) {
        tooLarge = true;
        return;
    }
    // A number below 1 has no entry in the table.
    if (number >= 1)
        ++m_numbered;
    if (number >= 1 && m_names[static_cast<std::size_t>(number)].empty())
        m_names[static_cast<std::size_t>(number)] = std::string(Cols(r, 7, 7 + kNameColumns - 1));
}

std::string CompanyTable::Name31(int number) const
{
    std::string name;
    if (number >= 1 && number <= kMaxCompanies)
        name = m_names[static_cast<std::size_t>(number)].substr(0, kName31);
    name.resize(kName31, ' ');
    return name;
}

void BidLines::Add(std::string_view line)
{
    if (lines.size() >= static_cast<std::size_t>(kMaxBidLines)) {
        truncated = true;
        return;
    }
    lines.push_back(Record(line));
}

std::pair<std::size_t, std::size_t> BidLines::Run(std::string_view lease6) const
{
    const std::string key = Record(lease6).substr(0, 6);
    std::size_t first = 0;
    while (first < lines.size() && lines[first].compare(8, 6, key) != 0)
        ++first;
    if (first == lines.size())
        return {first, first};
    std::size_t last = first + 1;
    while (last < lines.size() && lines[last].compare(8, 6, key) == 0)
        ++last;
    return {first, last};
}

} // namespace xudbmgr::sale
