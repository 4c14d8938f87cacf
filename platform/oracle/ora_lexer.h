// Tokens of Oracle SQL text as the system's callers write it: blanks, tabs,
// CR LF and odd spacing between tokens, "'x'escape", ": c1" binds, one
// trailing ';', and a NUL that ends the statement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvora::sql {

enum class TokKind { End, Ident, QuotedIdent, Number, String, Bind, Op };

struct Token
{
    TokKind kind = TokKind::End;
    std::string text;     // identifiers upper case; strings without quotes
    std::size_t pos = 0;  // offset in the statement text
    std::size_t end = 0;  // one past the token
};

// Splits `sql`; throws OraException (ORA-00911, ORA-00972, ORA-01756 ...).
// The result always ends with an End token.
std::vector<Token> Tokenize(std::string_view sql);

} // namespace kvora::sql
