// The character scanning both tokenizers share (CaseTokens.cpp for casing,
// DiziTokens.cpp for completions): blanks, digit runs and their values, an
// enclosed text, a fraction's numerator and denominator, the text of a
// whole-and-fraction number, and the token loop's frame.
#pragma once

#include "XuParsing_p.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace xuparsing::scan {

// A digit run counts with its first 255 digits.
inline constexpr std::size_t kDigitRunLimit = 255;

inline bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

inline const char* SkipBlanks(const char* p)
{
    while (*p == ' ')
        ++p;
    return p;
}

inline const char* SkipDigits(const char* p)
{
    while (IsDigit(*p))
        ++p;
    return p;
}

inline long DigitsValue(const char* from, const char* to)
{
    std::string digits(from, std::min(static_cast<std::size_t>(to - from), kDigitRunLimit));
    return std::strtol(digits.c_str(), nullptr, 10);
}

// Text up to `close` without the opening and closing characters; the
// cursor moves past the close, or to the end when there is none.
inline std::string Enclosed(const char*& cursor, char close)
{
    const char* from = cursor + 1;
    const char* to = std::strchr(from, close);
    std::string text = to ? std::string(from, to) : std::string(from);
    cursor = to ? to + 1 : from + std::strlen(from);
    return text;
}

// The denominator after the bar at `p`, blanks allowed after the bar; true
// with `p` after its digits.
inline bool ReadDenominator(const char*& p, long& denominator)
{
    const char* q = SkipBlanks(p + 1);
    if (!IsDigit(*q))
        return false;
    const char* d = q;
    q = SkipDigits(q);
    denominator = DigitsValue(d, q);
    p = q;
    return true;
}

// "3/8", "3 / 8": numerator, bar and denominator from `p`, blanks allowed
// around the bar; true with `p` after the denominator.
inline bool ReadFraction(const char*& p, long& numerator, long& denominator)
{
    if (!IsDigit(*p))
        return false;
    const char* n = p;
    const char* q = SkipDigits(p);
    const long value = DigitsValue(n, q);
    q = SkipBlanks(q);
    if (*q != '/' || !ReadDenominator(q, denominator))
        return false;
    numerator = value;
    p = q;
    return true;
}

// "9 5/8", with the foot or inch mark that stood right after it.
inline std::string FractionText(long whole, long numerator, long denominator, char mark)
{
    char text[96];
    if (mark != 0)
        std::snprintf(text, sizeof text, "%ld %ld/%ld%c", whole, numerator, denominator, mark);
    else
        std::snprintf(text, sizeof text, "%ld %ld/%ld", whole, numerator, denominator);
    return text;
}

// The end of a token: blanks after it skipped, and its text, cut to the
// buffer, in `token`; an empty text is no token (`name` says whose).
inline bool EndToken(const char*& cursor, const std::string& text, const char* name, std::string& token)
{
    cursor = SkipBlanks(cursor);
    if (text.empty()) {
        Console(std::string("WARNING: ") + name + " returning NULL");
        return false;
    }
    token = text.substr(0, kTextLimit);
    return true;
}

// Cuts [cursor, end) into tokens with `get`, each starting with the kind
// bits `kind`, and files each with `add`, until `get` finds none.
template <class Get, class Add>
void CutTokens(const char* cursor, const char* end, int kind, Get get, Add add)
{
    while (cursor < end) {
        int tokenKind = kind;
        std::string token;
        if (!get(cursor, tokenKind, token))
            break;
        add(token, tokenKind);
    }
}

} // namespace xuparsing::scan
