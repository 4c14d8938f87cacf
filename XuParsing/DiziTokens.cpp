// The first stage of the completion parser: a completion description cut
// into tokens (words, numbers with fractions, ratios, ranges, dates,
// percentages, quoted, bracketed and braced texts, dividers), and the
// perforation keyword repeated before every further interval of a list.
// Keywords keep their case: only capitals are keywords.
#include "TokenScan_p.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace xuparsing {

namespace {

using namespace scan;

std::vector<DIZI_TOKEN> g_diziTokens;

bool FractionDenominator(long d)
{
    return d == 2 || d == 4 || d == 8 || d == 16 || d == 32 || d == 64 || d == 128;
}

bool WholeDenominator(long d)
{
    return d == 2 || d == 4 || d == 8;
}

// A number of a token and how its text is formed.
struct Number
{
    int kind = DIZI_TYPE_NUMBER;
    enum class Form { AsWritten, Fraction, DecimalFraction, Ratio } form = Form::AsWritten;
    long whole = 0, numerator = 0, denominator = 0;
    double decimal = 0;
    char mark = 0; // a mark directly after a fraction's denominator
    const char* start = nullptr;
    const char* end = nullptr;

    std::string Text() const
    {
        char text[128];
        switch (form) {
        case Form::Fraction: return FractionText(whole, numerator, denominator, mark);
        case Form::DecimalFraction:
            std::snprintf(text, sizeof text, "%.1f/%ld", decimal, denominator);
            return text;
        case Form::Ratio:
            std::snprintf(text, sizeof text, "%ld:1", whole);
            return text;
        case Form::AsWritten: break;
        }
        return std::string(start, end);
    }
};

// Month, day and year separated by two like separators, the year of two or
// four digits.  True when the text has the form; `date` tells whether its
// values make a date.
bool DateForm(const char* p, const char*& after, bool& date, std::string& text)
{
    const char* m = p;
    const char* q = SkipDigits(p);
    if (q - m < 1 || q - m > 2 || (*q != '-' && *q != '/'))
        return false;
    const char sep = *q;
    const char* d = q + 1;
    q = SkipDigits(d);
    if (q - d < 1 || q - d > 2 || *q != sep)
        return false;
    const char* y = q + 1;
    q = SkipDigits(y);
    if (q - y != 2 && q - y != 4)
        return false;
    const int month = static_cast<int>(DigitsValue(m, d - 1));
    const int day = static_cast<int>(DigitsValue(d, y - 1));
    int year = static_cast<int>(DigitsValue(y, q));
    if (q - y == 2)
        year = FullYear(year);
    after = q;
    date = month >= 1 && month <= 12 && day >= 1 && day <= 31 && year > 1900 && year < 2100;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%4d", month, day, year);
    text = buffer;
    return true;
}

// "1 1/2", "1-1/2": a fraction after a blank or a hyphen.
bool SpacedFraction(const char*& cursor, Number& n)
{
    const char* p = SkipBlanks(*cursor == '-' ? cursor + 1 : cursor);
    long numerator = 0, denominator = 0;
    if (!ReadFraction(p, numerator, denominator))
        return false;
    const long whole = std::strtol(n.start, nullptr, 10);
    if (whole <= 0 || !WholeDenominator(denominator) || numerator <= 0 || numerator >= denominator)
        return false;
    n.kind |= DIZI_TYPE_FRACTION;
    n.form = Number::Form::Fraction;
    n.whole = whole;
    n.numerator = numerator;
    n.denominator = denominator;
    cursor = p;
    return true;
}

// "20/64", "1200/1", "121/2": what a '/' right after the digits makes.
bool SlashForm(const char*& cursor, Number& n)
{
    const char* p = cursor;
    long d = 0;
    if (!ReadDenominator(p, d))
        return false;
    const long v = DigitsValue(n.start, cursor);
    if (FractionDenominator(d) && v < d) {
        n.kind |= DIZI_TYPE_FRACTION;
        n.form = Number::Form::Fraction;
        n.whole = 0;
        n.numerator = v;
        n.denominator = d;
    } else if (d == 1 && v >= 2) {
        n.kind |= DIZI_TYPE_RATIO;
        n.form = Number::Form::Ratio;
        n.whole = v;
    } else if (v > 10 && WholeDenominator(d) && v % 10 > 0 && v % 10 < d) {
        n.kind |= DIZI_TYPE_FRACTION;
        n.form = Number::Form::Fraction;
        n.whole = v / 10;
        n.numerator = v % 10;
        n.denominator = d;
    } else {
        return false;
    }
    cursor = p;
    return true;
}

// "12.5/64": a fraction in decimal form.
void DecimalPart(const char*& cursor, Number& n)
{
    n.kind |= DIZI_TYPE_DECIMAL;
    cursor = SkipDigits(cursor + 1);
    if (cursor[0] != '/' || !IsDigit(cursor[1]))
        return;
    const char* b = cursor + 1;
    const char* p = SkipDigits(b);
    const long d = DigitsValue(b, p);
    const double v = std::strtod(std::string(n.start, cursor).c_str(), nullptr);
    if (FractionDenominator(d) && v > 0 && v < d) {
        n.kind |= DIZI_TYPE_FRACTION;
        n.form = Number::Form::DecimalFraction;
        n.decimal = v;
        n.denominator = d;
        cursor = p;
    }
}

// Steps 2 and 3 of one number: digits and what follows them.
Number ReadNumber(const char*& cursor)
{
    Number n;
    n.start = cursor;
    cursor = SkipDigits(cursor);
    const char c = *cursor;
    bool ratioOrCommas = false;
    if (c == '.' && IsDigit(cursor[1])) {
        DecimalPart(cursor, n);
    } else {
        if (c == ',' && cursor - n.start <= 3) {
            while (cursor[0] == ',' && IsDigit(cursor[1]) && IsDigit(cursor[2]) && IsDigit(cursor[3]) &&
                   !IsDigit(cursor[4])) {
                cursor += 4;
                n.kind |= DIZI_TYPE_COMMAS;
                ratioOrCommas = true;
            }
            if (ratioOrCommas && cursor[0] == '.' && IsDigit(cursor[1]))
                DecimalPart(cursor, n);
        }
        if (cursor[0] == ':' && IsDigit(cursor[1])) {
            n.kind |= DIZI_TYPE_RATIO;
            cursor = SkipDigits(cursor + 1);
            ratioOrCommas = true;
        } else if (!ratioOrCommas && !(n.kind & DIZI_TYPE_DECIMAL) && (*cursor == ' ' || *cursor == '-')) {
            SpacedFraction(cursor, n);
        } else if (!ratioOrCommas && !(n.kind & DIZI_TYPE_DECIMAL) && *cursor == '/') {
            SlashForm(cursor, n);
        }
    }
    if (*cursor == '\'' || *cursor == '"' || *cursor == '#' || *cursor == '%') {
        if (*cursor == '%')
            n.kind |= DIZI_TYPE_PERCENT;
        if (n.form == Number::Form::Fraction && *cursor != '#' && *cursor != '%')
            n.mark = *cursor;
        ++cursor;
    }
    n.end = cursor;
    return n;
}

std::string NumberToken(const char*& cursor, int& kind)
{
    const char* start = cursor;
    const char* after = nullptr;
    bool date = false;
    std::string dateText;
    if (DateForm(cursor, after, date, dateText)) {
        if (date) {
            kind |= DIZI_TYPE_NUMBER | DIZI_TYPE_DATE;
            cursor = after;
            return dateText;
        }
        // Date-like text that is no date stays part of the number.
        cursor = after;
        Number rest = ReadNumber(cursor);
        kind |= rest.kind;
        return std::string(start, cursor);
    }
    Number first = ReadNumber(cursor);
    const char* p = SkipBlanks(cursor);
    if (*p == '-') {
        const char* q = SkipBlanks(p + 1);
        if (IsDigit(*q)) {
            cursor = q;
            Number second = ReadNumber(cursor);
            const double value = std::strtod(second.Text().c_str(), nullptr);
            if (second.kind == DIZI_TYPE_NUMBER && second.form == Number::Form::AsWritten && value == 1) {
                kind |= first.kind | DIZI_TYPE_RATIO;
                return first.Text() + ":" + second.Text();
            }
            kind |= first.kind | second.kind | DIZI_TYPE_RANGE;
            return first.Text() + "-" + second.Text();
        }
        if (std::isalpha(static_cast<unsigned char>(*q))) {
            // "8500-SD": a word that begins with a number.
            while (*cursor != '\0' && *cursor != ' ' && *cursor != '@' && *cursor != ',' && *cursor != ';')
                ++cursor;
            kind |= DIZI_TYPE_TEXT;
            return std::string(start, cursor);
        }
    }
    kind |= first.kind;
    return first.Text();
}

// A single-quoted text: a double-quoted piece inside, and a foot mark right
// after the digits of a word, do not close it.
std::string SingleQuoted(const char*& cursor)
{
    const char* p = cursor + 1;
    const char* word = p;
    while (*p != '\0') {
        if (*p == '"') {
            const char* close = std::strchr(p + 1, '"');
            p = close ? close + 1 : p + std::strlen(p);
            continue;
        }
        if (*p == ' ' || *p == '(') {
            word = p + 1;
        } else if (*p == '\'') {
            bool digitsOnly = p > word;
            for (const char* q = word; q < p && digitsOnly; ++q)
                digitsOnly = IsDigit(*q);
            if (!digitsOnly)
                break;
        }
        ++p;
    }
    std::string text(cursor + 1, p);
    cursor = *p == '\'' ? p + 1 : p;
    return text;
}

std::string WordToken(const char*& cursor)
{
    const char* p = cursor;
    bool hyphen = false;
    while (*p != '\0' && *p != ' ' && *p != '@' && *p != ',' && *p != ';' && (hyphen || !IsDigit(*p))) {
        hyphen = hyphen || *p == '-';
        ++p;
    }
    std::string text(cursor, p);
    cursor = p;
    return text;
}

bool IsPerforationKeyword(const std::string& text)
{
    for (const char* k : {"PF", "PFS", "PERF", "PERFS", "PERFS.", "IP/PF"}) {
        if (text == k)
            return true;
    }
    return false;
}

} // namespace

// Two-digit years up to the current one are of this century rather than
// all of 19YY, so that recent completion dates are not stored a century early.
int FullYear(int twoDigitYear)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int current = (local.tm_year + 1900) % 100;
    return twoDigitYear <= current ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::vector<DIZI_TOKEN>& DiziTokens()
{
    return g_diziTokens;
}

void add_dizi_token(const std::string& text, int kind)
{
    if (!text.empty())
        g_diziTokens.push_back({text, kind});
}

void free_dizi_tokens()
{
    g_diziTokens.clear();
}

bool get_dizi_token(const char*& cursor, int& kind, std::string& token)
{
    cursor = SkipBlanks(cursor);
    if (*cursor == '\0')
        return false;
    const char c = *cursor;
    std::string text;
    if (c == ',' || c == ';') {
        text.assign(1, c);
        kind |= DIZI_TYPE_DIVIDER | DIZI_TYPE_TEXT;
        ++cursor;
    } else if (c == '@') {
        text = "@";
        kind |= DIZI_TYPE_TEXT;
        ++cursor;
    } else if (c == '"') {
        kind |= DIZI_TYPE_QUOTED | DIZI_TYPE_TEXT;
        text = Enclosed(cursor, '"');
    } else if (c == '\'') {
        kind |= DIZI_TYPE_QUOTED | DIZI_TYPE_TEXT;
        text = SingleQuoted(cursor);
    } else if (c == '<') {
        kind |= DIZI_TYPE_COMMENT | DIZI_TYPE_TEXT;
        text = Enclosed(cursor, '>');
    } else if (c == '[') {
        kind |= DIZI_TYPE_SAND | DIZI_TYPE_TEXT;
        text = Enclosed(cursor, ']');
    } else if (c == '{') {
        kind |= DIZI_TYPE_NAME | DIZI_TYPE_TEXT;
        text = Enclosed(cursor, '}');
    } else if (c == '(') {
        kind |= DIZI_TYPE_TEXT;
        text = Enclosed(cursor, ')');
    } else if (IsDigit(c)) {
        kind |= DIZI_TYPE_NUMBER;
        text = NumberToken(cursor, kind);
        if (!(kind & DIZI_TYPE_TEXT) && *cursor == '.')
            ++cursor;
        if (kind & DIZI_TYPE_TEXT)
            kind = DIZI_TYPE_TEXT;
    } else {
        kind |= DIZI_TYPE_TEXT;
        text = WordToken(cursor);
    }
    return EndToken(cursor, text, "get_dizi_token", token);
}

void get_dizi_tokens(const char* text)
{
    free_dizi_tokens();
    const std::string s = text ? text : "";
    Console("get_dizi_tokens (" + s + ")");
    CutTokens(s.c_str(), s.c_str() + s.size(), 0, get_dizi_token, add_dizi_token);
}

void mult_perf_test()
{
    std::vector<DIZI_TOKEN>& t = g_diziTokens;
    std::size_t k = 0;
    while (k < t.size()) {
        if (!IsPerforationKeyword(t[k].text)) {
            ++k;
            continue;
        }
        const DIZI_TOKEN keyword = t[k];
        std::size_t b = k;
        for (;;) {
            const std::size_t r = b + 1;
            if (r >= t.size() || !(t[r].kind & DIZI_TYPE_RANGE)) {
                k = b + 1;
                break;
            }
            const std::size_t x = r + 1;
            if (x < t.size() && (t[x].kind & DIZI_TYPE_DIVIDER) && x + 1 < t.size() &&
                (t[x + 1].kind & DIZI_TYPE_RANGE)) {
                Console("Divider separated multiple");
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(x + 1), keyword);
                Console("Inserted PF token... Parent " + t[x].text + "->New " + keyword.text + "->Token" +
                        t[x + 2].text);
                b = x + 1;
            } else if (x < t.size() && (t[x].kind & DIZI_TYPE_RANGE)) {
                Console("Non-Divider separated Multiple");
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(x), keyword);
                Console("Inserted PF token... Parent " + t[r].text + "->New " + keyword.text + "->Token" +
                        t[x + 1].text);
                b = x;
            } else {
                k = r + 1;
                break;
            }
        }
    }
}

} // namespace xuparsing
