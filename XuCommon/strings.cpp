// The fixed-length field routines of the loaders: measuring, terminating,
// case conversion, justification, blank squeezing, byte copies and API
// padding.  A field is n characters, its text left-aligned and blank-padded;
// blanks and NULs both count as empty where a text is measured.
#include "xucommon_p.h"

#include "XuCommon.h"

#include <cstring>
#include <string>

using namespace xucommon::detail;

namespace {

// The blank squeezer keeps at most this many characters.  (The
// justification routines move fields of any width whole.)
constexpr std::size_t kSqueezeArea = 40;
constexpr std::size_t kApiField = 18;
constexpr std::size_t kApiDigits = 12;

std::size_t TextLength(const char* field, std::size_t n)
{
    while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0'))
        --n;
    return n;
}

bool AllBlank(const char* field, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (field[i] != ' ')
            return false;
    return true;
}

bool HasNul(const char* field, std::size_t n)
{
    return std::memchr(field, '\0', n) != nullptr;
}

} // namespace

extern "C" {

int rm_endblank(char* text)
{
    if (text == nullptr)
        return 0;
    std::size_t n = std::strlen(text);
    while (n > 1 && text[n - 1] == ' ')
        --n;
    text[n] = '\0';
    return 0;
}

int charcount(const char* field, const int* width, int* count, int* status)
{
    const int n = field ? static_cast<int>(TextLength(field, Width(width))) : 0;
    if (count)
        *count = n;
    if (status)
        *status = 0;
    return n;
}

int fixstring(char* field, const int* width)
{
    const std::size_t n = TextLength(field, Width(width));
    field[n] = '\0';
    return static_cast<int>(n);
}

void fix_fstring(char* field, const int* width)
{
    const std::size_t n = Width(width);
    const std::size_t len = TextLength(field, n);
    std::memset(field + len, ' ', n - len);
}

int case_c(char* field, const int* width, int mode)
{
    const std::size_t n = Width(width);
    if (mode == 1) {
        // Every letter, not A to Z alone: names beyond ASCII are stored in
        // upper case whole ("CAFÉ", not "CAFé").
        xucommon::UpperLetters(field, n);
        return width ? *width : 0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        char& c = field[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return width ? *width : 0;
}

void ljuststr(char* field, const int* width)
{
    const std::size_t n = Width(width);
    if (n == 0 || AllBlank(field, n) || field[0] != ' ')
        return;
    std::size_t first = 0;
    while (field[first] == ' ')
        ++first;
    std::memmove(field, field + first, n - first);
    std::memset(field + n - first, ' ', first);
}

void rjuststr(char* field, const int* width)
{
    const std::size_t n = Width(width);
    if (n == 0 || AllBlank(field, n))
        return;
    if (field[n - 1] == ' ') {
        // The last character that is not a blank (a NUL counts as one).
        std::size_t k = n;
        while (field[k - 1] == ' ')
            --k;
        std::memmove(field + (n - k), field, k);
        std::memset(field, ' ', n - k);
    }
    while (HasNul(field, n)) {
        const char* nul = static_cast<const char*>(std::memchr(field, '\0', n));
        const std::size_t at = static_cast<std::size_t>(nul - field);
        std::memset(field + at, ' ', n - at);
    }
}

void rm_strblank(char* field, const int* width, int* status)
{
    const std::size_t n = Width(width);
    const std::size_t len = TextLength(field, n);
    std::string area;
    for (std::size_t i = 0; i < len && area.size() < kSqueezeArea; ++i)
        if (field[i] != ' ')
            area.push_back(field[i]);
    area.resize(kSqueezeArea, ' ');
    AssignField(field, n, area);
    int count = 0;
    charcount(field, width, &count, status);
}

void chtoby(unsigned char* bytes, const char* field, const int* width, short* count, short* status)
{
    const int n = count ? *count : 0;
    const int limit = width ? *width : 0;
    for (int i = 0; i < n && i < limit; ++i)
        bytes[i] = static_cast<unsigned char>(field[i]);
    if (status)
        *status = 0;
}

void padapi(char* api)
{
    const std::size_t len = TextLength(api, kApiField);
    for (std::size_t i = len; i < kApiDigits; ++i)
        api[i] = '0';
}

} // extern "C"
