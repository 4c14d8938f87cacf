// Oracle's character functions: SUBSTR, INSTR, LENGTH, LPAD, RPAD, LTRIM,
// RTRIM, TRIM, REPLACE, UPPER, LOWER, INITCAP, TRANSLATE, CHR and ASCII.
// Positions and lengths count characters of the UTF-8 text; numeric
// arguments are truncated to integers; a NULL argument gives NULL (except
// where Oracle says otherwise: REPLACE); a result of length 0 is NULL.
// Case mapping is ASCII only.
#include "ora_errors.h"
#include "ora_functions_p.h"

#include <algorithm>

namespace kvora::detail {

namespace {

// Reads the text argument `v` as characters; false for NULL.
bool CharsOf(sqlite3_value* v, std::u32string& out)
{
    std::string text;
    if (!TextOf(v, text))
        return false;
    out = DecodeUtf8(text);
    return true;
}

void ResultChars(sqlite3_context* ctx, std::u32string_view chars) { ResultText(ctx, EncodeUtf8(chars)); }

void Substr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgsNotNull(ctx, argc, argv, 2, 3))
        return;
    std::u32string s;
    CharsOf(argv[0], s);
    std::int64_t position = 0, length = 0;
    if (IntegerOf(ctx, argv[1], position) != Got::Value || (argc > 2 && IntegerOf(ctx, argv[2], length) != Got::Value))
        return;
    const std::int64_t n = static_cast<std::int64_t>(s.size());
    std::int64_t start = 0;
    if (position > 0)
        start = position - 1;
    else if (position < 0)
        start = position < -n ? n : n + position; // beyond the start: nothing
    if (start >= n || (argc > 2 && length < 1)) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::int64_t count = argc > 2 ? std::min(length, n - start) : n - start;
    ResultChars(ctx, std::u32string_view(s).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

void Instr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgsNotNull(ctx, argc, argv, 2, 4))
        return;
    std::u32string s, t;
    CharsOf(argv[0], s);
    CharsOf(argv[1], t);
    std::int64_t position = 1, occurrence = 1;
    if ((argc > 2 && IntegerOf(ctx, argv[2], position) != Got::Value) ||
        (argc > 3 && IntegerOf(ctx, argv[3], occurrence) != Got::Value))
        return;
    if (occurrence < 1) {
        ResultError(ctx, OraArgumentOutOfRange, {OracleNumberText(occurrence)});
        return;
    }
    const std::int64_t n = static_cast<std::int64_t>(s.size());
    const std::int64_t m = static_cast<std::int64_t>(t.size());
    auto matchAt = [&](std::int64_t i) { return s.compare(static_cast<std::size_t>(i), t.size(), t) == 0; };
    std::int64_t found = 0;
    if (position > 0) {
        for (std::int64_t i = position - 1; i + m <= n; ++i)
            if (matchAt(i) && ++found == occurrence) {
                sqlite3_result_int64(ctx, i + 1);
                return;
            }
    } else if (position < 0 && n + position >= 0) {
        for (std::int64_t i = std::min(n + position, n - m); i >= 0; --i)
            if (matchAt(i) && ++found == occurrence) {
                sqlite3_result_int64(ctx, i + 1);
                return;
            }
    }
    sqlite3_result_int64(ctx, 0);
}

void Length(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 1, 1))
        return;
    std::u32string s;
    if (!CharsOf(argv[0], s)) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int64(ctx, static_cast<std::int64_t>(s.size()));
}

void Pad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left)
{
    if (!CheckArgsNotNull(ctx, argc, argv, 2, 3))
        return;
    std::u32string s, pad = U" ";
    CharsOf(argv[0], s);
    if (argc > 2)
        CharsOf(argv[2], pad);
    std::int64_t width = 0;
    if (IntegerOf(ctx, argv[1], width) != Got::Value)
        return;
    width = std::min(width, kMaxVarchar);
    if (width < 1) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::size_t n = static_cast<std::size_t>(width);
    if (s.size() >= n) {
        ResultChars(ctx, std::u32string_view(s).substr(0, n));
        return;
    }
    std::u32string fill;
    while (fill.size() < n - s.size())
        fill += pad;
    fill.resize(n - s.size());
    ResultChars(ctx, left ? fill + s : s + fill);
}

void Lpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Pad(ctx, argc, argv, true); }
void Rpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Pad(ctx, argc, argv, false); }

void Strip(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left, bool right)
{
    if (!CheckArgsNotNull(ctx, argc, argv, 1, 2))
        return;
    std::u32string s, set = U" ";
    CharsOf(argv[0], s);
    if (argc > 1)
        CharsOf(argv[1], set);
    std::size_t begin = 0, end = s.size();
    if (left)
        while (begin < end && set.find(s[begin]) != std::u32string::npos)
            ++begin;
    if (right)
        while (end > begin && set.find(s[end - 1]) != std::u32string::npos)
            --end;
    ResultChars(ctx, std::u32string_view(s).substr(begin, end - begin));
}

void Ltrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Strip(ctx, argc, argv, true, false); }
void Rtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Strip(ctx, argc, argv, false, true); }
void Trim(sqlite3_context* ctx, int argc, sqlite3_value** argv) { Strip(ctx, argc, argv, true, true); }

void Replace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 2, 3))
        return;
    std::string s, search, with;
    if (!TextArg(ctx, argv[0], s))
        return;
    if (!TextOf(argv[1], search)) {
        ResultText(ctx, s);
        return;
    }
    if (argc > 2)
        TextOf(argv[2], with);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(search, from)) != std::string::npos; from = at + search.size()) {
        out.append(s, from, at - from);
        out += with;
    }
    out.append(s, from, std::string::npos);
    ResultText(ctx, out);
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void MapCase(sqlite3_context* ctx, int argc, sqlite3_value** argv, char (*map)(char))
{
    std::string s;
    if (!CheckArgs(ctx, argc, 1, 1) || !TextArg(ctx, argv[0], s))
        return;
    for (char& c : s)
        c = map(c);
    ResultText(ctx, s);
}

void Upper(sqlite3_context* ctx, int argc, sqlite3_value** argv) { MapCase(ctx, argc, argv, AsciiUpper); }
void Lower(sqlite3_context* ctx, int argc, sqlite3_value** argv) { MapCase(ctx, argc, argv, AsciiLower); }

void Initcap(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string s;
    if (!CheckArgs(ctx, argc, 1, 1) || !TextArg(ctx, argv[0], s))
        return;
    // Words are runs of letters and digits (bytes of other scripts count
    // as word characters but keep their case).
    bool inWord = false;
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool wordChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0x80;
        if (wordChar)
            c = inWord ? AsciiLower(c) : AsciiUpper(c);
        inWord = wordChar;
    }
    ResultText(ctx, s);
}

void Translate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgsNotNull(ctx, argc, argv, 3, 3))
        return;
    std::u32string s, from, to, out;
    CharsOf(argv[0], s);
    CharsOf(argv[1], from);
    CharsOf(argv[2], to);
    for (char32_t c : s) {
        const std::size_t i = from.find(c);
        if (i == std::u32string::npos)
            out += c;
        else if (i < to.size())
            out += to[i];
    }
    ResultChars(ctx, out);
}

// CHR(n): the character whose code in the database character set is n;
// with UTF-8 that is the byte sequence n (CHR(50089) is "é").
void Chr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!CheckArgs(ctx, argc, 1, 1))
        return;
    std::int64_t n = 0;
    if (!IntegerArg(ctx, argv[0], n))
        return;
    if (n < 0 || n > 0xFFFFFFFFLL) {
        ResultError(ctx, OraArgumentOutOfRange, {OracleNumberText(n)});
        return;
    }
    std::string bytes;
    do {
        bytes.insert(bytes.begin(), static_cast<char>(n & 0xFF));
        n >>= 8;
    } while (n > 0);
    sqlite3_result_text64(ctx, bytes.data(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// ASCII(s): the code of the first character, the inverse of CHR.
void Ascii(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string s;
    if (!CheckArgs(ctx, argc, 1, 1) || !TextArg(ctx, argv[0], s))
        return;
    const std::u32string first = DecodeUtf8(s).substr(0, 1);
    const std::string bytes = EncodeUtf8(first);
    std::int64_t code = 0;
    for (char c : bytes)
        code = code * 256 + static_cast<unsigned char>(c);
    sqlite3_result_int64(ctx, code);
}

} // namespace

int RegisterTextFunctions(sqlite3* db)
{
    return Register(db, {
        {"SUBSTR", Substr},   {"INSTR", Instr}, {"LENGTH", Length}, {"LPAD", Lpad},       {"RPAD", Rpad},
        {"LTRIM", Ltrim},     {"RTRIM", Rtrim}, {"TRIM", Trim},     {"REPLACE", Replace}, {"UPPER", Upper},
        {"LOWER", Lower},     {"INITCAP", Initcap}, {"TRANSLATE", Translate}, {"CHR", Chr}, {"ASCII", Ascii},
    });
}

} // namespace kvora::detail
