// Table of Oracle function signatures (see ora_signatures.h).
#include "ora_signatures.h"

#include <algorithm>
#include <iterator>

namespace kvora::sql {

namespace {

constexpr unsigned A0 = 1u << 0;
constexpr unsigned A1 = 1u << 1;
constexpr unsigned A2 = 1u << 2;

// Sorted by name.
constexpr FunctionSignature kFunctions[] = {
    {"ABS", 1, 1, ResultRule::Number, false, 0},
    {"ADD_MONTHS", 2, 2, ResultRule::Date, false, 0},
    {"ASCII", 1, 1, ResultRule::Number, false, A0},
    {"AVG", 1, 1, ResultRule::Number, true, 0},
    {"CEIL", 1, 1, ResultRule::Number, false, 0},
    {"CHR", 1, 1, ResultRule::Text, false, 0},
    {"CONCAT", 2, 2, ResultRule::Concat, false, A0 | A1},
    {"COUNT", 1, 1, ResultRule::Number, true, 0},
    {"DECODE", 3, 255, ResultRule::Decode, false, 0},
    {"FLOOR", 1, 1, ResultRule::Number, false, 0},
    {"GREATEST", 1, 255, ResultRule::FirstArg, false, 0},
    {"INITCAP", 1, 1, ResultRule::Text, false, A0},
    {"INSTR", 2, 4, ResultRule::Number, false, A0 | A1},
    {"LAST_DAY", 1, 1, ResultRule::Date, false, 0},
    {"LEAST", 1, 255, ResultRule::FirstArg, false, 0},
    {"LENGTH", 1, 1, ResultRule::Number, false, A0},
    {"LESORT", 1, 1, ResultRule::Text, false, A0},
    {"LOWER", 1, 1, ResultRule::Text, false, A0},
    {"LPAD", 2, 3, ResultRule::Pad, false, A0 | A2},
    {"LTRIM", 1, 2, ResultRule::Text, false, A0 | A1},
    {"MAX", 1, 1, ResultRule::FirstArg, true, 0},
    {"MIN", 1, 1, ResultRule::FirstArg, true, 0},
    {"MOD", 2, 2, ResultRule::Number, false, 0},
    {"MONTHS_BETWEEN", 2, 2, ResultRule::Number, false, 0},
    {"NVL", 2, 2, ResultRule::FirstArg, false, 0},
    {"NVL2", 3, 3, ResultRule::SecondArg, false, 0},
    {"POWER", 2, 2, ResultRule::Number, false, 0},
    {"REPLACE", 2, 3, ResultRule::Text, false, A0 | A1 | A2},
    {"ROUND", 1, 2, ResultRule::DateOrNumber, false, 0},
    {"ROWIDTOCHAR", 1, 1, ResultRule::RowidText, false, 0},
    {"RPAD", 2, 3, ResultRule::Pad, false, A0 | A2},
    {"RTRIM", 1, 2, ResultRule::Text, false, A0 | A1},
    {"SIGN", 1, 1, ResultRule::Number, false, 0},
    {"SQRT", 1, 1, ResultRule::Number, false, 0},
    {"SUBSTR", 2, 3, ResultRule::Substr, false, A0},
    {"SUM", 1, 1, ResultRule::Number, true, 0},
    {"TAM2000_WKSCOUT_SORT", 1, 1, ResultRule::Number, false, A0},
    {"TO_CHAR", 1, 2, ResultRule::ToChar, false, 0},
    {"TO_DATE", 1, 2, ResultRule::Date, false, 0},
    {"TO_NUMBER", 1, 2, ResultRule::Number, false, A0},
    {"TRANSLATE", 3, 3, ResultRule::Text, false, A0 | A1 | A2},
    {"TRUNC", 1, 2, ResultRule::DateOrNumber, false, 0},
    {"UPPER", 1, 1, ResultRule::Text, false, A0},
};

} // namespace

const FunctionSignature* FindFunction(std::string_view upperName)
{
    auto it = std::lower_bound(std::begin(kFunctions), std::end(kFunctions), upperName,
                               [](const FunctionSignature& f, std::string_view n) { return std::string_view(f.name) < n; });
    if (it == std::end(kFunctions) || std::string_view(it->name) != upperName)
        return nullptr;
    return &*it;
}

} // namespace kvora::sql
