// The first stage of the casing parser: a casing description cut into
// tokens (words, numbers with their fractions, thousands separators and
// ranges, quoted texts, comments in angle brackets, dividers), the tokens of
// the description's OLD part marked, and the value of a number token.
#include "TokenScan_p.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace xuparsing {

namespace {

using namespace scan;

// One number of a token: digits with their fraction, separators or
// decimals and a foot or inch mark.
struct Pass
{
    bool fraction = false;
    long whole = 0, numerator = 0, denominator = 0;
    char mark = 0; // a mark directly after the fraction's denominator
};

bool CasingDenominator(long d, bool withSixteen)
{
    return d == 2 || d == 4 || d == 8 || (withSixteen && d == 16);
}

// "9-5/8", "13 3/8", "20 - 1/2": a fraction after a blank or a hyphen.
bool SpacedFraction(const char* passStart, const char*& cursor, Pass& pass)
{
    const char* p = cursor;
    if (*p == '-') {
        p = SkipBlanks(p + 1);
    } else {
        p = SkipBlanks(p);
        if (*p == '-')
            p = SkipBlanks(p + 1);
    }
    long numerator = 0, denominator = 0;
    if (!ReadFraction(p, numerator, denominator))
        return false;
    const long whole = std::strtol(passStart, nullptr, 10);
    if (whole <= 0 || whole >= 100 || !CasingDenominator(denominator, true) || numerator <= 0 ||
        numerator >= denominator)
        return false;
    pass = Pass{true, whole, numerator, denominator, 0};
    cursor = p;
    return true;
}

// "95/8", "133/8": a fraction written without its blank.
bool RunTogetherFraction(const char* passStart, const char*& cursor, Pass& pass)
{
    const char* p = cursor;
    long denominator = 0;
    if (!ReadDenominator(p, denominator))
        return false;
    std::string digits;
    for (const char* q = passStart; q < cursor; ++q) {
        if (IsDigit(*q))
            digits += *q;
    }
    const long v = std::strtol(digits.substr(0, kDigitRunLimit).c_str(), nullptr, 10);
    if (v <= 10 || v >= 1000 || !CasingDenominator(denominator, false))
        return false;
    const long numerator = v % 10;
    if (numerator <= 0 || numerator >= denominator)
        return false;
    pass = Pass{true, v / 10, numerator, denominator, 0};
    cursor = p;
    return true;
}

Pass ReadPass(const char*& cursor, int& kind)
{
    const char* passStart = cursor;
    Pass pass;
    bool commas = false;
    for (;;) {
        const char* digits = cursor;
        cursor = SkipDigits(cursor);
        const char c = *cursor;
        if (c == ',') {
            const long run = cursor - digits;
            while (run >= 1 && run <= 3 && cursor[0] == ',' && IsDigit(cursor[1]) && IsDigit(cursor[2]) &&
                   IsDigit(cursor[3]) && !IsDigit(cursor[4])) {
                cursor += 4;
                kind |= TOKEN_TYPE_COMMAS;
                commas = true;
            }
        } else if (c == '.' && IsDigit(cursor[1])) {
            kind |= TOKEN_TYPE_DECIMAL;
            cursor = SkipDigits(cursor + 1);
        } else if ((c == ' ' || c == '-') && !pass.fraction && !commas) {
            if (SpacedFraction(passStart, cursor, pass))
                kind |= TOKEN_TYPE_FRACTION;
        } else if (c == '/' && !pass.fraction && !commas) {
            if (RunTogetherFraction(passStart, cursor, pass))
                kind |= TOKEN_TYPE_FRACTION;
        }
        if (cursor[0] == '.' && IsDigit(cursor[1])) {
            kind |= TOKEN_TYPE_DECIMAL;
            ++cursor;
            continue;
        }
        break;
    }
    if (*cursor == '\'' || *cursor == '"') {
        if (pass.fraction)
            pass.mark = *cursor;
        ++cursor;
    }
    return pass;
}

std::string ReadNumber(const char*& cursor, int& kind)
{
    const char* start = cursor;
    Pass last = ReadPass(cursor, kind);
    const char* p = SkipBlanks(cursor);
    if (*p == '-') {
        p = SkipBlanks(p + 1);
        if (IsDigit(*p)) {
            kind |= TOKEN_TYPE_RANGE;
            cursor = p;
            last = ReadPass(cursor, kind);
        }
    }
    if (last.fraction)
        return FractionText(last.whole, last.numerator, last.denominator, last.mark);
    return std::string(start, cursor);
}

struct Part
{
    std::size_t begin = 0, end = 0;
    int kind = 0;
};

// The new part before, the OLD part and the new part after.
struct Parts
{
    Part before, old, after;
};

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// The OLD part from `start` up to the next ')' (the rest is the new part
// after), or to the end.
void UpToParen(const std::string& s, std::size_t start, Parts& parts)
{
    const std::size_t close = s.find(')', start);
    if (close == std::string::npos) {
        parts.old = {start, s.size(), TOKEN_TYPE_OLD};
    } else {
        parts.old = {start, close, TOKEN_TYPE_OLD};
        parts.after = {close + 1, s.size(), 0};
    }
}

Parts SplitOld(const std::string& s)
{
    Parts parts;
    parts.before = {0, s.size(), 0};
    if (s.find("OLD") == std::string::npos)
        return parts;
    write_parsing_log("string contains OLD");
    parts.before = {0, 0, 0};
    const std::size_t n = s.size();
    if (StartsWith(s, "OLD CSG (")) {
        UpToParen(s, 9, parts);
    } else if (StartsWith(s, "OLD CSG(")) {
        write_parsing_log("string contains OLD CSG(");
        UpToParen(s, 8, parts);
    } else if (StartsWith(s, "OLD CSG.") || StartsWith(s, "OLD CSG:") || StartsWith(s, "OLD,CSG:") ||
               StartsWith(s, "OLD CSG;") || StartsWith(s, "OLD CSG,")) {
        write_parsing_log("string contains OLD CSG");
        parts.old = {8, n, TOKEN_TYPE_OLD};
    } else if (StartsWith(s, "OLD CASING:")) {
        write_parsing_log("string contains OLD CASING:");
        parts.old = {11, n, TOKEN_TYPE_OLD};
    } else if (StartsWith(s, "OLD CASING")) {
        write_parsing_log("string contains OLD CASING");
        parts.old = {10, n, TOKEN_TYPE_OLD};
    } else if (StartsWith(s, "OLD CSG") || StartsWith(s, "OLDCSG:")) {
        write_parsing_log("string contains OLD CSG");
        parts.old = {7, n, TOKEN_TYPE_OLD};
    } else if (StartsWith(s, "OLD:")) {
        write_parsing_log("string contains OLD:");
        parts.old = {4, n, TOKEN_TYPE_OLD};
    } else {
        // The marker somewhere in the text: what comes before it is new.
        for (const char* marker : {"(OLD)", "(OLD CSG)", "(OLD CSG.)"}) {
            const std::size_t at = s.find(marker);
            if (at != std::string::npos) {
                parts.before = {0, at, 0};
                parts.old = {at + std::strlen(marker), n, TOKEN_TYPE_OLD};
                return parts;
            }
        }
        for (const char* marker : {"OLD(", "(OLD", "OLD ("}) {
            const std::size_t at = s.find(marker);
            if (at != std::string::npos) {
                parts.before = {0, at, 0};
                UpToParen(s, at + std::strlen(marker), parts);
                return parts;
            }
        }
        const std::size_t at = s.find("OLD");
        parts.before = {0, at, 0};
        parts.old = {at + 3, n, TOKEN_TYPE_OLD};
    }
    return parts;
}

std::vector<CASE_TOKEN> g_caseTokens;

} // namespace

std::vector<CASE_TOKEN>& CaseTokens()
{
    return g_caseTokens;
}

void add_case_token(const std::string& text, int kind)
{
    if (!text.empty())
        g_caseTokens.push_back({text, kind});
}

void free_case_tokens()
{
    g_caseTokens.clear();
}

bool get_case_token(const char*& cursor, int& kind, std::string& token)
{
    write_parsing_log("Begin get_case_token (char **pcString, int *iType)");
    cursor = SkipBlanks(cursor);
    if (*cursor == '\0')
        return false;
    const char c = *cursor;
    std::string text;
    if (c == ',' || c == ':' || c == ';') {
        text.assign(1, c);
        kind |= TOKEN_TYPE_DIVIDER | TOKEN_TYPE_TEXT;
        ++cursor;
    } else if (c == '@') {
        text = "@";
        kind |= TOKEN_TYPE_TEXT;
        ++cursor;
    } else if (c == '"') {
        kind |= TOKEN_TYPE_QUOTED | TOKEN_TYPE_TEXT;
        text = Enclosed(cursor, '"');
    } else if (c == '<') {
        kind |= TOKEN_TYPE_COMMENT | TOKEN_TYPE_TEXT;
        text = Enclosed(cursor, '>');
    } else if (c == '(') {
        kind |= TOKEN_TYPE_TEXT;
        const char* close = std::strchr(cursor, ')');
        const char* end = close ? close + 1 : cursor + std::strlen(cursor);
        text.assign(cursor, end);
        cursor = end;
    } else if (IsDigit(c)) {
        kind |= TOKEN_TYPE_NUMBER;
        text = ReadNumber(cursor, kind);
        if (*cursor == '.')
            ++cursor;
    } else {
        kind |= TOKEN_TYPE_TEXT;
        const char* p = cursor;
        while (*p != '\0' && *p != ' ' && *p != '@' && *p != ',' && *p != ';' && !IsDigit(*p))
            ++p;
        text.assign(cursor, p);
        cursor = p;
    }
    if (!EndToken(cursor, text, "get_case_token", token))
        return false;
    write_parsing_log("End get_case_token (char **pcString, int *iType)");
    return true;
}

void get_case_tokens(const char* text)
{
    write_parsing_log("Begin get_case_tokens (char *pcString)");
    free_case_tokens();
    const std::string s = text ? text : "";
    const Parts parts = SplitOld(s);
    for (const Part& part : {parts.before, parts.old, parts.after})
        CutTokens(s.c_str() + part.begin, s.c_str() + part.end, part.kind, get_case_token, add_case_token);
    write_parsing_log("End get_case_tokens (char *pcString)");
}

float case_token_value(const char* text)
{
    std::string t;
    for (const char* p = text ? text : ""; *p != '\0' && t.size() < kDigitRunLimit; ++p) {
        if (*p != ',')
            t += *p;
    }
    if (t.find('-') != std::string::npos && t.find('/') == std::string::npos)
        return -1;
    // White space trimmed, and each run inside reduced to its first character.
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool space = std::isspace(static_cast<unsigned char>(t[i])) != 0;
        if (space && (s.empty() || std::isspace(static_cast<unsigned char>(s.back()))))
            continue;
        s += t[i];
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    if (!s.empty() && s.find_first_not_of("0123456789") == std::string::npos)
        return static_cast<float>(std::strtod(s.c_str(), nullptr));
    const bool slash = s.find('/') != std::string::npos;
    if (s.find(' ') != std::string::npos && !slash) {
        const std::size_t n = s.size();
        if (n < 3 || !IsDigit(s[n - 3]) || (s[n - 2] != '0' && s[n - 2] != '.') || !IsDigit(s[n - 1]))
            return -1;
        s[n - 2] = '/'; // 9 5.8 and 9 508 both read as 9 5/8
    }
    if (s.find('/') == std::string::npos)
        return static_cast<float>(std::strtod(s.c_str(), nullptr));
    float whole = 0, numerator = 0, denominator = 0;
    const std::size_t bar = s.find('/');
    if (s.find_first_of(" -") == std::string::npos && s.find('.') < bar) {
        // A fraction in decimal form, such as a choke of 12.5/64, which the
        // scan below would read as having no numerator.
        std::sscanf(s.c_str(), "%f/%f", &numerator, &denominator);
    } else if (s.find('-') != std::string::npos) {
        std::sscanf(s.c_str(), "%f-%f/%f", &whole, &numerator, &denominator);
    } else {
        std::sscanf(s.c_str(), "%f %f/%f", &whole, &numerator, &denominator);
    }
    if (numerator > denominator || numerator < 1 || denominator < 1)
        return -1;
    return whole + numerator / denominator;
}

} // namespace xuparsing
