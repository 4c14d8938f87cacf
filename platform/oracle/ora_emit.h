// Writes an analyzed statement as SQLite text, or as PostgreSQL text.  Oracle's value rules are
// made explicit here, from the types the analyzer found: text compared with
// a number becomes a number (ORA_NUM), || is ORA_CONCAT, / is ORA_DIV, date
// arithmetic goes through ORA_DATE_ADD/ORA_DATE_SUB, LIKE is ORA_LIKE, NULLs
// sort last ascending, and values stored into a column are converted,
// rounded and checked against its declared type.
#pragma once

#include "ora_ast.h"
#include "ora_store.h"

#include <string>
#include <vector>

namespace kvora::sql {

// PostgreSQL: the Oracle functions are those of the schema "kvora"
// (ora_pg_setup.cpp), placeholders are $n, and the conversions SQLite's
// dynamic types make inside the functions are written out.
enum class Dialect { Sqlite, Postgres };

// Statement kinds Select, Insert, Update, Delete.  With `stores`, a
// placeholder that is a value stored into a column is written bare and
// gets its column's rule there (indexed by placeholder, 0-based); the
// cursor applies the rule when the value is bound (ora_store.h).
std::string EmitStatement(const Statement& stmt, std::vector<StoreRule>* stores = nullptr,
                          Dialect dialect = Dialect::Sqlite);
// A query on its own.
std::string EmitQuery(const Query& query, Dialect dialect = Dialect::Sqlite);

} // namespace kvora::sql
