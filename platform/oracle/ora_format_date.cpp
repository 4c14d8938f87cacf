// Oracle date format models: compiling, TO_CHAR(date) and TO_DATE (see
// ora_format.h).  The English names and the week conventions are those of
// Oracle's AMERICA territory: weeks of D and DAY start on Sunday.
#include "ora_format.h"

#include "ora_errors.h"

#include <cctype>
#include <cstdio>

namespace kvora {

enum class OracleDateModel::Kind : unsigned char {
    Literal, FillMode, Exact, Era, EraDots, Meridian, MeridianDots,
    Century, SignedCentury, WeekDay, DayName, Day, DayOfYear, DayAbbrev,
    Hour12, Hour24, IsoWeek, IsoYear4, IsoYear3, IsoYear2, IsoYear1, Julian,
    Minute, Month, MonthAbbrev, MonthName, Quarter, RomanMonth, RoundYear2,
    RoundYear4, Second, SecondsOfDay, WeekOfMonth, WeekOfYear, YearComma,
    Year4, SignedYear, Year3, Year2, Year1,
};

namespace {

using Kind = OracleDateModel::Kind;
using Case = OracleDateModel::Case;
using Element = OracleDateModel::Element;

struct Spelling
{
    const char* name;
    Kind kind;
};

// Longest spellings first, so that the first match is the longest.
constexpr Spelling kSpellings[] = {
    {"SYYYY", Kind::SignedYear},  {"SSSSS", Kind::SecondsOfDay}, {"Y,YYY", Kind::YearComma},
    {"MONTH", Kind::MonthName},   {"A.D.", Kind::EraDots},       {"B.C.", Kind::EraDots},
    {"A.M.", Kind::MeridianDots}, {"P.M.", Kind::MeridianDots},  {"HH24", Kind::Hour24},
    {"HH12", Kind::Hour12},       {"IYYY", Kind::IsoYear4},      {"RRRR", Kind::RoundYear4},
    {"YYYY", Kind::Year4},        {"DAY", Kind::DayName},        {"DDD", Kind::DayOfYear},
    {"IYY", Kind::IsoYear3},      {"SCC", Kind::SignedCentury},  {"YYY", Kind::Year3},
    {"MON", Kind::MonthAbbrev},   {"AD", Kind::Era},             {"BC", Kind::Era},
    {"AM", Kind::Meridian},       {"PM", Kind::Meridian},        {"CC", Kind::Century},
    {"DD", Kind::Day},            {"DY", Kind::DayAbbrev},       {"FM", Kind::FillMode},
    {"FX", Kind::Exact},          {"HH", Kind::Hour12},          {"IW", Kind::IsoWeek},
    {"IY", Kind::IsoYear2},       {"MI", Kind::Minute},          {"MM", Kind::Month},
    {"RM", Kind::RomanMonth},     {"RR", Kind::RoundYear2},      {"SS", Kind::Second},
    {"WW", Kind::WeekOfYear},     {"YY", Kind::Year2},           {"D", Kind::WeekDay},
    {"I", Kind::IsoYear1},        {"J", Kind::Julian},           {"Q", Kind::Quarter},
    {"W", Kind::WeekOfMonth},     {"Y", Kind::Year1},
};

const char* const kRoman[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

bool IsNumeric(Kind k)
{
    switch (k) {
    case Kind::Literal: case Kind::FillMode: case Kind::Exact: case Kind::Era: case Kind::EraDots:
    case Kind::Meridian: case Kind::MeridianDots: case Kind::DayName: case Kind::DayAbbrev:
    case Kind::MonthAbbrev: case Kind::MonthName: case Kind::RomanMonth:
        return false;
    default:
        return true;
    }
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Upper(text[at + i]) != Upper(word[i]))
            return false;
    return true;
}

// Case of a text element from the way it is written: "mon" lower, "Mon"
// initial capital, "MON" (and "MOn") upper.
Case CaseOf(std::string_view written)
{
    std::size_t first = 0;
    while (first < written.size() && !std::isalpha(static_cast<unsigned char>(written[first])))
        ++first;
    if (first == written.size() || std::islower(static_cast<unsigned char>(written[first])))
        return first == written.size() ? Case::Upper : Case::Lower;
    for (std::size_t i = first + 1; i < written.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(written[i])))
            return std::islower(static_cast<unsigned char>(written[i])) ? Case::Initial : Case::Upper;
    return Case::Upper;
}

std::string Cased(std::string_view upperText, Case c)
{
    std::string out(upperText);
    bool first = true;
    for (char& ch : out) {
        if (!std::isalpha(static_cast<unsigned char>(ch)))
            continue;
        if (c == Case::Lower || (c == Case::Initial && !first))
            ch = Lower(ch);
        first = false;
    }
    return out;
}

std::string Padded(std::string text, std::size_t width, bool fill)
{
    if (!fill && text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string Digits(long long value, int width, bool fill)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", fill ? 1 : width, value);
    return buf;
}

std::string OrdinalSuffix(long long value, Case c)
{
    const long long lastTwo = value % 100;
    const char* suffix = "TH";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (value % 10) {
        case 1: suffix = "ST"; break;
        case 2: suffix = "ND"; break;
        case 3: suffix = "RD"; break;
        default: break;
        }
    }
    return Cased(suffix, c == Case::Upper ? Case::Upper : Case::Lower);
}

// ISO 8601 week-numbering year and week of `d`.
void IsoWeek(const OracleDate& d, int& isoYear, int& week)
{
    const std::int64_t jd = JulianDay(d.year, d.month, d.day);
    const int weekday = static_cast<int>((jd + 1) % 7); // 0 = Sunday
    const int isoWeekday = weekday == 0 ? 7 : weekday;
    const std::int64_t thursday = jd + (4 - isoWeekday);
    int ty = 0, tm = 0, td = 0;
    CalendarFromJulianDay(thursday, ty, tm, td);
    isoYear = ty;
    week = static_cast<int>((thursday - JulianDay(ty, 1, 1)) / 7) + 1;
}

} // namespace

// -------------------------------------------------------------- compiling

int OracleDateModel::Compile(std::string_view model)
{
    m_elements.clear();
    std::size_t i = 0;
    while (i < model.size()) {
        const char c = model[i];
        if (c == '"') {
            const std::size_t end = model.find('"', i + 1);
            if (end == std::string_view::npos)
                return OraDateFormatNotRecognized;
            m_elements.push_back({Kind::Literal, Case::Upper, false, Case::Upper,
                                  std::string(model.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        if (!IsAlnum(c)) {
            m_elements.push_back({Kind::Literal, Case::Upper, false, Case::Upper, std::string(1, c)});
            ++i;
            continue;
        }
        const Spelling* match = nullptr;
        for (const Spelling& s : kSpellings) {
            if (StartsWithNoCase(model, i, s.name)) {
                match = &s;
                break;
            }
        }
        if (!match)
            return OraDateFormatNotRecognized;
        const std::size_t len = std::char_traits<char>::length(match->name);
        Element e{match->kind, CaseOf(model.substr(i, len)), false, Case::Upper, std::string(model.substr(i, len))};
        i += len;
        if (IsNumeric(e.kind) && StartsWithNoCase(model, i, "TH")) {
            e.ordinal = true;
            e.ordinalCase = std::isupper(static_cast<unsigned char>(model[i])) ? Case::Upper : Case::Lower;
            i += 2;
        }
        m_elements.push_back(std::move(e));
    }
    return 0;
}

const OracleDateModel& OracleDateModel::Session()
{
    static const OracleDateModel model = [] {
        OracleDateModel m;
        m.Compile("DD-MON-RR");
        return m;
    }();
    return model;
}

// ----------------------------------------------------------------- output

std::string OracleDateModel::Format(const OracleDate& d) const
{
    std::string out;
    bool fill = false;
    for (const Element& e : m_elements) {
        long long number = 0;
        int width = 0;
        switch (e.kind) {
        case Kind::Literal: out += e.text; continue;
        case Kind::FillMode: fill = !fill; continue;
        case Kind::Exact: continue;
        case Kind::Era: out += Cased("AD", e.textCase); continue;
        case Kind::EraDots: out += Cased("A.D.", e.textCase); continue;
        case Kind::Meridian: out += Cased(d.hour < 12 ? "AM" : "PM", e.textCase); continue;
        case Kind::MeridianDots: out += Cased(d.hour < 12 ? "A.M." : "P.M.", e.textCase); continue;
        case Kind::DayName: out += Padded(Cased(kOracleDayNames[DayOfWeek(d)], e.textCase), 9, fill); continue;
        case Kind::DayAbbrev:
            out += Cased(std::string_view(kOracleDayNames[DayOfWeek(d)], 3), e.textCase);
            continue;
        case Kind::MonthName:
            out += Padded(Cased(kOracleMonthNames[d.month - 1], e.textCase), 9, fill);
            continue;
        case Kind::MonthAbbrev:
            out += Cased(std::string_view(kOracleMonthNames[d.month - 1], 3), e.textCase);
            continue;
        case Kind::RomanMonth: out += Padded(Cased(kRoman[d.month - 1], e.textCase), 4, fill); continue;
        case Kind::YearComma: {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%d,%03d", d.year / 1000, d.year % 1000);
            out += buf;
            number = d.year;
            break;
        }
        case Kind::SignedYear:
            if (!fill)
                out += ' ';
            number = d.year, width = 4;
            break;
        case Kind::SignedCentury:
            if (!fill)
                out += ' ';
            number = (d.year + 99) / 100, width = 2;
            break;
        case Kind::Century: number = (d.year + 99) / 100, width = 2; break;
        case Kind::WeekDay: number = DayOfWeek(d) + 1, width = 1; break;
        case Kind::Day: number = d.day, width = 2; break;
        case Kind::DayOfYear: number = DayOfYear(d), width = 3; break;
        case Kind::Hour12: number = d.hour % 12 == 0 ? 12 : d.hour % 12, width = 2; break;
        case Kind::Hour24: number = d.hour, width = 2; break;
        case Kind::Minute: number = d.minute, width = 2; break;
        case Kind::Second: number = d.second, width = 2; break;
        case Kind::SecondsOfDay: number = d.hour * 3600 + d.minute * 60 + d.second, width = 5; break;
        case Kind::Julian: number = JulianDay(d.year, d.month, d.day), width = 7; break;
        case Kind::Month: number = d.month, width = 2; break;
        case Kind::Quarter: number = (d.month - 1) / 3 + 1, width = 1; break;
        case Kind::WeekOfMonth: number = (d.day - 1) / 7 + 1, width = 1; break;
        case Kind::WeekOfYear: number = (DayOfYear(d) - 1) / 7 + 1, width = 2; break;
        case Kind::IsoWeek:
        case Kind::IsoYear4:
        case Kind::IsoYear3:
        case Kind::IsoYear2:
        case Kind::IsoYear1: {
            int isoYear = 0, week = 0;
            IsoWeek(d, isoYear, week);
            static const int mod[] = {1, 10, 100, 1000, 10000};
            switch (e.kind) {
            case Kind::IsoWeek: number = week, width = 2; break;
            case Kind::IsoYear4: number = isoYear, width = 4; break;
            case Kind::IsoYear3: number = isoYear % mod[3], width = 3; break;
            case Kind::IsoYear2: number = isoYear % mod[2], width = 2; break;
            default: number = isoYear % mod[1], width = 1; break;
            }
            break;
        }
        case Kind::RoundYear4:
        case Kind::Year4: number = d.year, width = 4; break;
        case Kind::Year3: number = d.year % 1000, width = 3; break;
        case Kind::RoundYear2:
        case Kind::Year2: number = d.year % 100, width = 2; break;
        case Kind::Year1: number = d.year % 10, width = 1; break;
        }
        if (width > 0)
            out += Digits(number, width, fill);
        if (e.ordinal)
            out += OrdinalSuffix(number, e.ordinalCase);
    }
    return out;
}

// ------------------------------------------------------------------ input

namespace {

// Fields read from a TO_DATE input; -1 = not given.
struct Fields
{
    enum YearForm { Full, LastOne, LastTwo, LastThree, Rounded };
    int year = -1;
    YearForm yearForm = Full;
    bool beforeChrist = false;
    int month = -1;
    int day = -1;
    int hour = -1;
    bool hour24 = false;
    int minute = -1;
    int second = -1;
    int secondsOfDay = -1;
    long long julian = -1;
    int dayOfYear = -1;
    int meridian = -1; // 0 AM, 1 PM
    unsigned seen = 0;
};

class Reader
{
public:
    Reader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    void SkipBlanks()
    {
        while (!AtEnd() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    void Advance(std::size_t n) { m_pos += n; }
    std::size_t Pos() const { return m_pos; }
    std::string_view Text() const { return m_text; }

    // Up to `maxDigits` digits; the count read goes to `count`.
    long long Number(int maxDigits, int& count)
    {
        long long v = 0;
        count = 0;
        while (count < maxDigits && !AtEnd() && IsDigit(m_text[m_pos])) {
            v = v * 10 + (m_text[m_pos++] - '0');
            ++count;
        }
        return v;
    }

    // The index of the longest of `words` at the reading position, which it
    // passes over; -1 when none is there.
    int Word(const char* const* words, int n)
    {
        int best = -1;
        std::size_t bestLen = 0;
        for (int i = 0; i < n; ++i) {
            const std::size_t len = std::char_traits<char>::length(words[i]);
            if (len > bestLen && StartsWithNoCase(m_text, m_pos, words[i])) {
                best = i;
                bestLen = len;
            }
        }
        m_pos += bestLen;
        return best;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Elements a trailing part of the input may leave out.
bool MayBeLeftOut(Kind k)
{
    switch (k) {
    case Kind::Literal: case Kind::FillMode: case Kind::Exact: case Kind::Hour12: case Kind::Hour24:
    case Kind::Minute: case Kind::Second: case Kind::SecondsOfDay: case Kind::Meridian: case Kind::MeridianDots:
        return true;
    default:
        return false;
    }
}

int MonthFromName(Reader& in)
{
    static const char* names[24];
    static char abbrevs[12][4];
    static const bool ready = [] {
        for (int m = 0; m < 12; ++m) {
            names[m] = kOracleMonthNames[m];
            std::snprintf(abbrevs[m], sizeof abbrevs[m], "%.3s", kOracleMonthNames[m]);
            names[12 + m] = abbrevs[m];
        }
        return true;
    }();
    (void)ready;
    const int i = in.Word(names, 24);
    return i < 0 ? -1 : i % 12 + 1;
}

bool DayFromName(Reader& in)
{
    static const char* names[14];
    static char abbrevs[7][4];
    static const bool ready = [] {
        for (int d = 0; d < 7; ++d) {
            names[d] = kOracleDayNames[d];
            std::snprintf(abbrevs[d], sizeof abbrevs[d], "%.3s", kOracleDayNames[d]);
            names[7 + d] = abbrevs[d];
        }
        return true;
    }();
    (void)ready;
    return in.Word(names, 14) >= 0;
}

// Records that field `bit` was given; false when it was given before.
bool Once(Fields& f, unsigned bit)
{
    if (f.seen & bit)
        return false;
    f.seen |= bit;
    return true;
}

enum FieldBit : unsigned {
    kYear = 1u << 0, kMonth = 1u << 1, kDay = 1u << 2, kHour = 1u << 3, kMinute = 1u << 4,
    kSecond = 1u << 5, kSecondsOfDay = 1u << 6, kJulian = 1u << 7, kDayOfYear = 1u << 8,
    kMeridian = 1u << 9, kEra = 1u << 10, kWeekDay = 1u << 11,
};

struct NumberDesc
{
    int digits;
    unsigned bit;
};

NumberDesc DescOf(Kind k)
{
    switch (k) {
    case Kind::SignedYear: case Kind::Year4: case Kind::RoundYear4: return {4, kYear};
    case Kind::YearComma: return {5, kYear};
    case Kind::Year3: return {3, kYear};
    case Kind::Year2: case Kind::RoundYear2: return {2, kYear};
    case Kind::Year1: return {1, kYear};
    case Kind::Month: return {2, kMonth};
    case Kind::Day: return {2, kDay};
    case Kind::DayOfYear: return {3, kDayOfYear};
    case Kind::WeekDay: return {1, kWeekDay};
    case Kind::Hour12: case Kind::Hour24: return {2, kHour};
    case Kind::Minute: return {2, kMinute};
    case Kind::Second: return {2, kSecond};
    case Kind::SecondsOfDay: return {5, kSecondsOfDay};
    case Kind::Julian: return {7, kJulian};
    default: return {0, 0};
    }
}

// Reads one numeric element into `f`; 0 or an ORA error number.
int ReadNumber(Reader& in, const Element& e, bool exact, Fields& f)
{
    const NumberDesc desc = DescOf(e.kind);
    if (desc.digits == 0)
        return OraFormatNotForInput;
    if (!Once(f, desc.bit))
        return OraFormatCodeTwice;

    if (e.kind == Kind::Month && !IsDigit(in.Peek()) && std::isalpha(static_cast<unsigned char>(in.Peek()))) {
        if (exact)
            return OraNonNumericCharacter;
        f.month = MonthFromName(in);
        return f.month < 0 ? OraInvalidMonth : 0;
    }
    bool negative = false;
    if (e.kind == Kind::SignedYear && (in.Peek() == '-' || in.Peek() == '+')) {
        negative = in.Peek() == '-';
        in.Advance(1);
    }
    int count = 0;
    long long v = 0;
    if (e.kind == Kind::YearComma) {
        int head = 0, tail = 0;
        v = in.Number(1, head);
        if (in.Peek() == ',')
            in.Advance(1);
        v = v * 1000 + in.Number(3, tail);
        count = head + tail;
    } else {
        v = in.Number(desc.digits, count);
    }
    if (count == 0)
        return OraNonNumericCharacter;
    if (exact && count != desc.digits)
        return OraNumericLengthMismatch;

    switch (e.kind) {
    case Kind::Year2:
    case Kind::RoundYear2: {
        // YY and RR also take a four-digit year.
        const std::string_view rest = in.Text().substr(in.Pos());
        const bool fourDigits = count == 2 && rest.size() >= 2 && IsDigit(rest[0]) && IsDigit(rest[1]) &&
                                (rest.size() == 2 || !IsDigit(rest[2]));
        if (fourDigits && !exact) {
            int more = 0;
            v = v * 100 + in.Number(2, more);
            f.yearForm = Fields::Full;
        } else {
            f.yearForm = e.kind == Kind::Year2 ? Fields::LastTwo : Fields::Rounded;
        }
        f.year = static_cast<int>(v);
        break;
    }
    case Kind::Year1: f.year = static_cast<int>(v), f.yearForm = Fields::LastOne; break;
    case Kind::Year3: f.year = static_cast<int>(v), f.yearForm = Fields::LastThree; break;
    case Kind::SignedYear:
    case Kind::Year4:
    case Kind::RoundYear4:
    case Kind::YearComma:
        f.year = static_cast<int>(v), f.yearForm = Fields::Full;
        f.beforeChrist = f.beforeChrist || negative;
        if (v == 0)
            return OraYearOutOfRange;
        break;
    case Kind::Month:
        if (v < 1 || v > 12)
            return OraInvalidMonth;
        f.month = static_cast<int>(v);
        break;
    case Kind::Day:
        if (v < 1 || v > 31)
            return OraDayOfMonthRange;
        f.day = static_cast<int>(v);
        break;
    case Kind::DayOfYear:
        if (v < 1 || v > 366)
            return OraDayOfYearRange;
        f.dayOfYear = static_cast<int>(v);
        break;
    case Kind::WeekDay:
        if (v < 1 || v > 7)
            return OraInvalidDayOfWeek;
        break;
    case Kind::Hour12:
        if (v < 1 || v > 12)
            return OraHour12Range;
        f.hour = static_cast<int>(v);
        break;
    case Kind::Hour24:
        if (v > 23)
            return OraHour24Range;
        f.hour = static_cast<int>(v), f.hour24 = true;
        break;
    case Kind::Minute:
        if (v > 59)
            return OraMinuteRange;
        f.minute = static_cast<int>(v);
        break;
    case Kind::Second:
        if (v > 59)
            return OraSecondRange;
        f.second = static_cast<int>(v);
        break;
    case Kind::SecondsOfDay:
        if (v > 86399)
            return OraSecondsInDayRange;
        f.secondsOfDay = static_cast<int>(v);
        break;
    case Kind::Julian:
        if (v < 1 || v > 5373484)
            return OraJulianRange;
        f.julian = v;
        break;
    default: break;
    }
    if (e.ordinal && !exact) {
        static const char* const suffixes[] = {"ST", "ND", "RD", "TH"};
        in.Word(suffixes, 4);
    }
    return 0;
}

// Reads one text element (names, indicators); 0 or an ORA error number.
int ReadText(Reader& in, const Element& e, Fields& f)
{
    switch (e.kind) {
    case Kind::MonthAbbrev:
    case Kind::MonthName:
        if (!Once(f, kMonth))
            return OraFormatCodeTwice;
        f.month = MonthFromName(in);
        return f.month < 0 ? OraInvalidMonth : 0;
    case Kind::RomanMonth: {
        if (!Once(f, kMonth))
            return OraFormatCodeTwice;
        const int i = in.Word(kRoman, 12);
        f.month = i + 1;
        return i < 0 ? OraInvalidMonth : 0;
    }
    case Kind::DayName:
    case Kind::DayAbbrev:
        if (!Once(f, kWeekDay))
            return OraFormatCodeTwice;
        return DayFromName(in) ? 0 : OraInvalidDayOfWeek;
    case Kind::Meridian:
    case Kind::MeridianDots: {
        if (!Once(f, kMeridian))
            return OraFormatCodeTwice;
        static const char* const words[] = {"AM", "A.M.", "PM", "P.M."};
        const int i = in.Word(words, 4);
        f.meridian = i < 0 ? -1 : i / 2;
        return i < 0 ? OraMeridianRequired : 0;
    }
    case Kind::Era:
    case Kind::EraDots: {
        if (!Once(f, kEra))
            return OraFormatCodeTwice;
        static const char* const words[] = {"AD", "A.D.", "BC", "B.C."};
        const int i = in.Word(words, 4);
        f.beforeChrist = f.beforeChrist || i >= 2;
        return i < 0 ? OraEraRequired : 0;
    }
    default:
        return OraFormatNotForInput;
    }
}

int ReadLiteral(Reader& in, const Element& e, bool exact)
{
    if (exact || e.text.size() != 1 || IsAlnum(e.text[0])) {
        if (!StartsWithNoCase(in.Text(), in.Pos(), e.text))
            return OraLiteralMismatch;
        in.Advance(e.text.size());
        return 0;
    }
    // Any punctuation matches punctuation; a blank only separates, and
    // punctuation may be left out before a complete numeric field.
    const char c = in.Peek();
    if (e.text[0] != ' ' && c != '\0' && !IsAlnum(c) && static_cast<unsigned char>(c) < 0x80)
        in.Advance(1);
    return 0;
}

int YearOf(const Fields& f, const OracleDate& now)
{
    switch (f.yearForm) {
    case Fields::LastOne: return now.year - now.year % 10 + f.year;
    case Fields::LastTwo: return now.year - now.year % 100 + f.year;
    case Fields::LastThree: return now.year - now.year % 1000 + f.year;
    case Fields::Rounded: {
        const int century = now.year - now.year % 100;
        if (f.year < 50)
            return now.year % 100 < 50 ? century + f.year : century + 100 + f.year;
        return now.year % 100 < 50 ? century - 100 + f.year : century + f.year;
    }
    case Fields::Full: break;
    }
    return f.year;
}

int Assemble(const Fields& f, const OracleDate& now, OracleDate& out)
{
    if (f.beforeChrist)
        return OraYearOutOfRange;
    if (f.hour24 && f.meridian >= 0)
        return OraHH24WithMeridian;
    if (f.julian >= 0 && f.dayOfYear >= 0)
        return OraJulianWithDayOfYear;
    OracleDate d;
    d.year = f.year >= 0 ? YearOf(f, now) : now.year;
    d.month = f.month >= 0 ? f.month : now.month;
    d.day = f.day >= 0 ? f.day : 1;
    if (d.year < kOracleMinYear || d.year > kOracleMaxYear)
        return OraYearOutOfRange;
    if (f.julian >= 0) {
        CalendarFromJulianDay(f.julian, d.year, d.month, d.day);
        if (d.year < kOracleMinYear || d.year > kOracleMaxYear)
            return OraYearOutOfRange;
    } else if (f.dayOfYear >= 0) {
        if (f.dayOfYear > (IsLeapYear(d.year) ? 366 : 365))
            return OraDayOfYearRange;
        CalendarFromJulianDay(JulianDay(d.year, 1, 1) + f.dayOfYear - 1, d.year, d.month, d.day);
    } else if (d.day > DaysInMonth(d.year, d.month)) {
        return OraDateNotValidForMonth;
    }
    if (f.secondsOfDay >= 0) {
        d.hour = f.secondsOfDay / 3600;
        d.minute = f.secondsOfDay / 60 % 60;
        d.second = f.secondsOfDay % 60;
    }
    if (f.hour >= 0)
        d.hour = f.meridian >= 0 ? f.hour % 12 + 12 * f.meridian : f.hour;
    if (f.minute >= 0)
        d.minute = f.minute;
    if (f.second >= 0)
        d.second = f.second;
    out = d;
    return 0;
}

} // namespace

bool OracleDateModel::IsYearMonthDay() const
{
    return m_elements.size() == 3 && m_elements[0].kind == Kind::Year4 && m_elements[1].kind == Kind::Month &&
           m_elements[2].kind == Kind::Day;
}

int OracleDateModel::Parse(std::string_view text, const OracleDate& now, OracleDate& out) const
{
    Reader in(text);
    Fields f;
    bool exact = false;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const Element& e = m_elements[i];
        if (e.kind == Kind::FillMode)
            continue;
        if (e.kind == Kind::Exact) {
            exact = !exact;
            continue;
        }
        if (!exact)
            in.SkipBlanks();
        if (in.AtEnd()) {
            for (std::size_t j = i; j < m_elements.size(); ++j)
                if (!MayBeLeftOut(m_elements[j].kind))
                    return OraInputTooShort;
            break;
        }
        int rc = 0;
        if (e.kind == Kind::Literal)
            rc = ReadLiteral(in, e, exact);
        else if (IsNumeric(e.kind))
            rc = ReadNumber(in, e, exact, f);
        else
            rc = ReadText(in, e, f);
        if (rc != 0)
            return rc;
    }
    if (!exact)
        in.SkipBlanks();
    if (!in.AtEnd())
        return OraFormatEndsBeforeInput;
    return Assemble(f, now, out);
}

} // namespace kvora
