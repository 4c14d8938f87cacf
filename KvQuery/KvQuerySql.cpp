// SQL text helpers of the query builders (see KvQuerySql_p.h).  The column
// expression check is a small recursive-descent parser over the tokens an
// expression of the selection dialogs can hold; anything else (a quote, a
// comment, a semicolon, a keyword that would start a new condition or
// statement) fails it.
#include "KvQuerySql_p.h"

#include "KvConvFactor.h"

#include "ora_ident.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kvquery {

std::string Quote(std::string_view text)
{
    return kvora::QuoteLiteral(text);
}

bool IsTableName(std::string_view name)
{
    return kvora::IsPlainIdentifier(name, true);
}

namespace {

// Words that may not stand as a name in an expression: they would begin a
// condition, a sub-query or a statement of their own.
constexpr std::string_view kReserved[] = {
    "ALL",    "ALTER",  "AND",     "ANY",     "AS",      "BETWEEN", "BY",     "CASE",     "CONNECT",
    "CREATE", "DELETE", "DISTINCT", "DROP",   "ELSE",    "END",     "ESCAPE", "EXISTS",   "FROM",
    "GRANT",  "GROUP",  "HAVING",  "IN",      "INSERT",  "INTERSECT", "INTO", "IS",       "JOIN",
    "LIKE",   "MINUS",  "NOT",     "NULL",    "ON",      "OR",      "ORDER",  "PRIOR",    "SELECT",
    "SET",    "SOME",   "THEN",    "UNION",   "UNIQUE",  "UPDATE",  "VALUES", "WHEN",     "WHERE"};

bool IsReserved(std::string_view word)
{
    const std::string upper = ToUpper(std::string(word));
    return std::find(std::begin(kReserved), std::end(kReserved), upper) != std::end(kReserved);
}

enum class Tok { Name, Number, Operator, Open, Close, Comma, End, Bad };

struct Token
{
    Tok kind;
    std::string text;
};

bool IsNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '#';
}

// Splits an expression into tokens; a Bad token for anything outside the
// expression alphabet.
std::vector<Token> Tokenize(std::string_view s)
{
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (IsNameStart(c)) {
            // dotted name: each part a plain identifier
            std::size_t j = i;
            while (true) {
                const std::size_t start = j;
                if (j >= s.size() || !IsNameStart(s[j]))
                    return {{Tok::Bad, ""}};
                while (j < s.size() && IsNameChar(s[j]))
                    ++j;
                const std::string_view part = s.substr(start, j - start);
                // NULL stands as a value (DECODE(x, 0, NULL, x)), not as a name
                if (start == i && ToUpper(std::string(part)) == "NULL" && (j >= s.size() || s[j] != '.'))
                    break;
                if (!kvora::IsPlainIdentifier(part) || IsReserved(part))
                    return {{Tok::Bad, ""}};
                if (j < s.size() && s[j] == '.')
                    ++j;
                else
                    break;
            }
            const std::string word(s.substr(i, j - i));
            out.push_back({ToUpper(word) == "NULL" ? Tok::Number : Tok::Name, word});
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < s.size() &&
                                                                    std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i;
            while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.'))
                ++j;
            if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < s.size() && (s[k] == '+' || s[k] == '-'))
                    ++k;
                if (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
                    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
                        ++k;
                    j = k;
                }
            }
            const std::string number(s.substr(i, j - i));
            if (std::count(number.begin(), number.end(), '.') > 1 || (j < s.size() && IsNameChar(s[j])))
                return {{Tok::Bad, ""}};
            out.push_back({Tok::Number, number});
            i = j;
        } else if (c == '|' && i + 1 < s.size() && s[i + 1] == '|') {
            out.push_back({Tok::Operator, "||"});
            i += 2;
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            // comment markers are never part of an expression
            if (i + 1 < s.size() && ((c == '-' && s[i + 1] == '-') || (c == '/' && s[i + 1] == '*')))
                return {{Tok::Bad, ""}};
            out.push_back({Tok::Operator, std::string(1, c)});
            ++i;
        } else if (c == '(') {
            out.push_back({Tok::Open, "("});
            ++i;
        } else if (c == ')') {
            out.push_back({Tok::Close, ")"});
            ++i;
        } else if (c == ',') {
            out.push_back({Tok::Comma, ","});
            ++i;
        } else {
            return {{Tok::Bad, ""}};
        }
    }
    out.push_back({Tok::End, ""});
    return out;
}

class ExpressionParser
{
public:
    explicit ExpressionParser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    bool ParseAll() { return Expression(0) && Peek().kind == Tok::End; }

private:
    static constexpr int kMaxDepth = 50;

    const Token& Peek() const { return m_tokens[m_pos]; }
    void Next() { ++m_pos; }

    bool Expression(int depth)
    {
        if (!Term(depth))
            return false;
        while (Peek().kind == Tok::Operator) {
            Next();
            if (!Term(depth))
                return false;
        }
        return true;
    }

    bool Term(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        if (Peek().kind == Tok::Operator && (Peek().text == "-" || Peek().text == "+"))
            Next();
        switch (Peek().kind) {
        case Tok::Number:
            Next();
            return true;
        case Tok::Name:
            Next();
            return Peek().kind == Tok::Open ? Arguments(depth + 1) : true;
        case Tok::Open:
            Next();
            if (!Expression(depth + 1) || Peek().kind != Tok::Close)
                return false;
            Next();
            return true;
        default:
            return false;
        }
    }

    // "(" [expression {"," expression}] ")" after a function name.
    bool Arguments(int depth)
    {
        Next();
        if (Peek().kind == Tok::Close) {
            Next();
            return true;
        }
        while (true) {
            if (!Expression(depth))
                return false;
            if (Peek().kind == Tok::Comma) {
                Next();
                continue;
            }
            if (Peek().kind != Tok::Close)
                return false;
            Next();
            return true;
        }
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
};

// The text after a leading DISTINCT or UNIQUE word, or the text itself.
std::string_view SkipDistinct(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::size_t j = i;
    while (j < text.size() && IsNameChar(text[j]))
        ++j;
    const std::string word = ToUpper(std::string(text.substr(i, j - i)));
    if ((word == "DISTINCT" || word == "UNIQUE") && (j == text.size() || !IsNameChar(text[j])))
        return text.substr(j);
    return text;
}

} // namespace

bool IsColumnExpression(std::string_view text, bool allowDistinct)
{
    if (allowDistinct)
        text = SkipDistinct(text);
    std::vector<Token> tokens = Tokenize(text);
    if (tokens.empty() || tokens.front().kind == Tok::Bad || tokens.front().kind == Tok::End)
        return false;
    return ExpressionParser(std::move(tokens)).ParseAll();
}

bool IsTableList(std::string_view text)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string item = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                          : comma - start));
        const std::size_t blank = item.find_first_of(" \t\r\n");
        const std::string name = item.substr(0, blank);
        const std::string alias = blank == std::string::npos ? std::string() : Trim(item.substr(blank));
        if (!IsTableName(name))
            return false;
        if (!alias.empty() && (!kvora::IsPlainIdentifier(alias) || IsReserved(alias)))
            return false;
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

std::string FormatFixed(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

std::string FormatGeneral(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string FormatPlain(double value)
{
    return kvprod::PlainNumber(value);
}

std::string CloseParentheses(const std::string& sql)
{
    long open = 0;
    bool inLiteral = false;
    for (const char c : sql) {
        if (c == '\'')
            inLiteral = !inLiteral; // a doubled quote toggles twice
        else if (!inLiteral && c == '(')
            ++open;
        else if (!inLiteral && c == ')')
            --open;
    }
    return open > 0 ? sql + std::string(static_cast<std::size_t>(open), ')') : sql;
}

std::string ToUpper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(std::string_view text)
{
    const std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

bool IsDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string FieldName(const std::string& key)
{
    const std::size_t slash = key.rfind('\\');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

std::string PostPrefix(const std::string& key)
{
    const std::size_t slash = key.find('\\');
    return slash == std::string::npos ? std::string() : key.substr(0, slash + 1);
}

} // namespace kvquery
