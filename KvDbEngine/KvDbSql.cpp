// Statement and cell helpers of the engine's lookups (see KvDbSql_p.h).
#include "KvDbSql_p.h"

#include "KvException.h"
#include "ora_ident.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace kvdbengine {

std::string TableName(const std::string& dataset, const std::string& suffix)
{
    std::string name = dataset + suffix;
    if (!kvora::IsPlainIdentifier(name, true))
        throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__, "ORA-00903: invalid table name: " + name);
    return name;
}

std::string NumberLiteral(double value)
{
    if (!std::isfinite(value))
        return "NULL";
    // the shortest fixed-point text that converts back to the same double
    char text[400];
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, r.ptr);
}

namespace {

std::string_view SkipSpace(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return text.substr(i);
}

} // namespace

int LeadingInt(std::string_view text)
{
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

double LeadingDouble(std::string_view text)
{
    text = SkipSpace(text);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() ? value : 0.0;
}

std::string ToUpper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string AreaCode5(const std::string& area)
{
    return area.size() >= 6 ? area.substr(0, 5) : area;
}

} // namespace kvdbengine
