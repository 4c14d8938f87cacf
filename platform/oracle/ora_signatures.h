// The Oracle functions the translator accepts, with their argument counts,
// result types and the arguments that take text (a DATE given there is
// turned into its default text, as Oracle does).  The functions themselves
// are registered on every connection by RegisterOracleFunctions.
#pragma once

#include <string_view>

namespace kvora::sql {

enum class ResultRule {
    Number,
    Text,       // VARCHAR2 of the first argument's length
    Date,
    FirstArg,   // type of the first argument (NVL, GREATEST, MIN, MAX)
    SecondArg,  // NVL2
    Decode,     // type of the first result
    DateOrNumber, // TRUNC, ROUND: DATE for a DATE argument
    Substr,
    Pad,
    Concat,
    ToChar,
    RowidText
};

struct FunctionSignature
{
    const char* name;
    int minArgs;
    int maxArgs;
    ResultRule result;
    bool aggregate;
    unsigned textArgs; // bit i: argument i takes text
};

const FunctionSignature* FindFunction(std::string_view upperName);

} // namespace kvora::sql
