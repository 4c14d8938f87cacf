// The value texts of the INSERT statements of both parsing sides: a number
// that holds 0 and an empty text are written as NULL.
#include "XuParsing_p.h"

#include "ora_ident.h"

#include <cstdio>

namespace xuparsing {

std::string sql_int_value(int value)
{
    return value == 0 ? "null" : std::to_string(value);
}

std::string sql_float_value(float value)
{
    if (value == 0)
        return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

std::string sql_text_value(const std::string& text)
{
    return text.empty() ? "null" : kvora::QuoteLiteral(text);
}

} // namespace xuparsing
