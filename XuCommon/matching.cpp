// API numbers and wildcard matching of the well selection: the search of a
// sorted API list (matchapi), the "*" and "?" pattern test (vexsteq), the
// three-way compare (comparapi) and the test entry TestOOSA.
#include "xucommon_p.h"

#include "XuCommon.h"

#include <cstring>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kApiWidth = 14;
constexpr std::size_t kPatternMax = 200;

// Compares the first n characters of two texts by character code.
int CompareChars(const char* a, const char* b, std::size_t n)
{
    const int c = std::memcmp(a, b, n);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// text[pos..] against pattern piece p, "?" matching any character.
bool PieceMatches(std::string_view text, std::size_t pos, std::string_view p)
{
    if (pos + p.size() > text.size())
        return false;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != '?' && p[i] != text[pos + i])
            return false;
    return true;
}

// The text and pattern as compared: at most 200 characters, trailing
// blanks cut, upper-cased unless exact.
std::string Prepared(const char* text, int len, bool exact)
{
    const std::size_t n = len > 0 ? std::min(static_cast<std::size_t>(len), kPatternMax) : 0;
    const std::string s = TrimRight(std::string_view(text, n));
    return exact ? s : Upper(s);
}

bool MatchWithStars(std::string_view text, std::string_view pattern)
{
    std::size_t star = pattern.find('*');
    const std::string_view prefix = pattern.substr(0, star);
    if (!PieceMatches(text, 0, prefix))
        return false;
    std::size_t pos = prefix.size();
    for (;;) {
        if (star == pattern.size() - 1)
            return true;
        const std::size_t next = pattern.find('*', star + 1);
        if (next == std::string_view::npos) {
            const std::string_view tail = pattern.substr(star + 1);
            return tail.size() <= text.size() && PieceMatches(text, text.size() - tail.size(), tail);
        }
        std::string_view segment = pattern.substr(star + 1, next - star - 1);
        while (!segment.empty() && segment.front() == '?')
            segment.remove_prefix(1);
        if (!segment.empty()) {
            const std::string_view literal = segment.substr(0, segment.find('?'));
            const std::size_t at = text.find(literal, pos);
            if (at == std::string_view::npos || !PieceMatches(text, at, segment))
                return false;
            pos = at + segment.size();
        }
        star = next;
    }
}

bool Matches(std::string_view text, std::string_view pattern)
{
    if (pattern.find('*') != std::string_view::npos)
        return MatchWithStars(text, pattern);
    return text.size() == pattern.size() && PieceMatches(text, 0, pattern);
}

} // namespace

extern "C" {

void matchapi(const char* list, int /*ewidth*/, const int* count, const char* api, int /*awidth*/,
              const int* ncompare, int* found)
{
    *found = 0;
    const int n = *count;
    if (n < 1)
        return;
    const std::size_t k = *ncompare > 0 ? std::min(static_cast<std::size_t>(*ncompare), kApiWidth) : 0;
    const auto entry = [&](int i) { return list + static_cast<std::size_t>(i - 1) * kApiWidth; };

    // Plain binary search over entries 1..n.
    int low = 1;
    int high = n;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int order = CompareChars(entry(mid), api, k);
        if (order == 0) {
            *found = 1;
            return;
        }
        if (order > 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
}

void vexsteq(const char* text, int tlen, const char* pattern, int plen, const int* exact, int* result)
{
    const bool caseCounts = exact && *exact != 0;
    *result = Matches(Prepared(text, tlen, caseCounts), Prepared(pattern, plen, caseCounts)) ? 1 : 0;
}

int comparapi(const char* a, int alen, const char* b, int blen)
{
    const int n = std::max(alen, blen);
    return n > 0 ? CompareChars(a, b, static_cast<std::size_t>(n)) : 0;
}

void TestOOSA(int* value, char* buffer)
{
    *value = 5555;
    std::memcpy(buffer, "TestOOSA10", 11);
}

} // extern "C"
