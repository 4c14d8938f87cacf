// Pieces shared by the DDL of the file back end (ora_ddl.cpp) and of the
// server back end (ora_ddl_pg.cpp).
#pragma once

#include "ora_ast.h"
#include "ora_ident.h"

#include <string>
#include <vector>

namespace kvora::ddl {

// "A, B" (or "\"A\", \"B\"" quoted).
std::string Join(const std::vector<std::string>& names, const char* separator, bool quote);

// The bounds of CREATE SEQUENCE with Oracle's defaults; ORA-04006 or
// ORA-04008 for a start outside them.
struct SequenceDesc
{
    long long increment = 1;
    long long minValue = 1;
    long long maxValue = 0; // when bounded
    bool bounded = false;
    long long start = 1;
};
SequenceDesc CheckedSequence(const sql::Statement& s);

// The columns of CREATE TABLE in order; ORA-00957 for a name given twice.
std::vector<ColumnInfo> TableColumns(const sql::Statement& s);

} // namespace kvora::ddl
