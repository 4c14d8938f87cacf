// Parser of the Oracle SQL subset: one statement text into a Statement tree.
#pragma once

#include "ora_ast.h"

#include <string_view>

namespace kvora::sql {

// Parses one statement.  Throws OraException with Oracle's syntax error
// codes (ORA-00900, 00904, 00907, 00923, 00933, 00936 ...).
std::unique_ptr<Statement> ParseStatement(std::string_view sql);

// True for Oracle's reserved words, which cannot name columns or aliases.
bool IsReservedWord(std::string_view upper);

} // namespace kvora::sql
