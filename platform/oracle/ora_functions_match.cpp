// Pattern matching and sort keys: ORA_LIKE, the translator's form of
// Oracle's case-sensitive LIKE with ESCAPE, and LESORT, the schema function
// that orders lease numbers and sale names.
#include "ora_errors.h"
#include "ora_functions_p.h"

#include <algorithm>
#include <vector>

namespace kvora::detail {

namespace {

struct PatternToken
{
    enum Kind : unsigned char { Literal, One, Any } kind;
    char32_t c;
};

// Compiles a LIKE pattern; 0 or ORA-01424 (escape not followed by %, _ or
// itself).
int CompilePattern(std::u32string_view pattern, bool hasEscape, char32_t escape, std::vector<PatternToken>& out)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (hasEscape && c == escape) {
            if (i + 1 == pattern.size())
                return OraIllegalAfterEscape;
            const char32_t next = pattern[++i];
            if (next != U'%' && next != U'_' && next != escape)
                return OraIllegalAfterEscape;
            out.push_back({PatternToken::Literal, next});
        } else if (c == U'%') {
            if (out.empty() || out.back().kind != PatternToken::Any)
                out.push_back({PatternToken::Any, 0});
        } else if (c == U'_') {
            out.push_back({PatternToken::One, 0});
        } else {
            out.push_back({PatternToken::Literal, c});
        }
    }
    return 0;
}

// Wildcard match that backtracks only to the last '%' (linear in practice,
// never exponential).
bool Matches(std::u32string_view s, const std::vector<PatternToken>& p)
{
    std::size_t si = 0, pi = 0;
    std::size_t starP = std::string::npos, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi].kind == PatternToken::One || (p[pi].kind == PatternToken::Literal && p[pi].c == s[si]))) {
            ++si;
            ++pi;
        } else if (pi < p.size() && p[pi].kind == PatternToken::Any) {
            starP = pi++;
            starS = si;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == PatternToken::Any)
        ++pi;
    return pi == p.size();
}

void Like(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 3))
        return;
    std::string s, pattern, escape;
    if (!TextArg(ctx, argv[0], s) || !TextArg(ctx, argv[1], pattern) || (argc > 2 && !TextArg(ctx, argv[2], escape)))
        return;
    const std::u32string escapeChars = DecodeUtf8(escape);
    if (argc > 2 && escapeChars.size() != 1) {
        ResultError(ctx, OraEscapeLength);
        return;
    }
    std::vector<PatternToken> tokens;
    const int rc = CompilePattern(DecodeUtf8(pattern), argc > 2, argc > 2 ? escapeChars[0] : 0, tokens);
    if (rc != 0) {
        ResultError(ctx, rc);
        return;
    }
    sqlite3_result_int(ctx, Matches(DecodeUtf8(s), tokens) ? 1 : 0);
}

// LESORT(s): letters in upper case; each run of digits becomes its length
// without leading zeros (two digits, runs of up to 99 digits) followed by
// the digits, so that runs compare as numbers; every other character stays.  "G1234" < "G12345",
// "OCS-G 0099" < "OCS-G 100".
void Lesort(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string s;
    if (!CheckArgs(ctx, argc, 1, 1) || !TextArg(ctx, argv[0], s))
        return;
    std::string key;
    key.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c < '0' || c > '9') {
            key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9')
            ++end;
        while (i + 1 < end && s[i] == '0')
            ++i;
        const std::size_t len = s[i] == '0' ? 0 : end - i;
        const std::size_t shown = std::min<std::size_t>(len, 99);
        key += static_cast<char>('0' + shown / 10);
        key += static_cast<char>('0' + shown % 10);
        key.append(s, i, len);
        i = end;
    }
    ResultText(ctx, key);
}

} // namespace

int RegisterMatchFunctions(sqlite3* db)
{
    return Register(db, {{"ORA_LIKE", Like}, {"LESORT", Lesort}});
}

} // namespace kvora::detail
