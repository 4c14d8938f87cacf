// The checks of column expressions and table lists, and the closing of
// parentheses, on arbitrary text.  Whatever passes a check must be unable to
// leave its place in the statement.
#include "KvQuerySql_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool Escapes(const std::string& text)
{
    long depth = 0;
    for (const char c : text) {
        if (c == '\'' || c == ';' || c == '"' || c == '=' || c == '<' || c == '>')
            return true;
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0)
            return true;
    }
    return depth != 0 || text.find("--") != std::string::npos || text.find("/*") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (kvquery::IsColumnExpression(text, size % 2 == 0) && Escapes(text))
        std::abort();
    if (kvquery::IsTableList(text) && (Escapes(text) || text.find('(') != std::string::npos))
        std::abort();
    const std::string closed = kvquery::CloseParentheses(text);
    if (closed.compare(0, text.size(), text) != 0 || closed.find_first_not_of(')', text.size()) != std::string::npos)
        std::abort();
    return 0;
}
