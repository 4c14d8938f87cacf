// Oracle's SQL functions on an SQLite connection.
//
// RegisterOracleFunctions gives a connection the Oracle functions the
// system's SQL calls, with Oracle's semantics (they replace SQLite's
// functions of the same names), and the helpers the statement translator
// emits for Oracle operators and conversions.  Everywhere: a zero-length
// text counts as NULL and a result that would be '' is NULL; a number turns
// into text by Oracle's number rule, a DATE (stored as 'YYYY-MM-DD
// HH24:MI:SS') as DD-MON-YY; text turns into a number by the text-to-number
// rule.  Errors come back as SQLite errors whose message is Oracle's
// "ORA-nnnnn: ..." text (see ora_errors.h).
//
// Oracle functions:
//   NVL(a,b) NVL2(a,b,c) DECODE(x,s1,r1,...[,default])  (NULL matches NULL;
//     numeric comparison when the first search value is a number; the
//     result takes the type of the first result)
//   GREATEST(a,...) LEAST(a,...)  (compared as the first argument's type)
//   CONCAT(a,b) LENGTH(s) SUBSTR(s,p[,n]) INSTR(s,t[,p[,n]]) LPAD/RPAD(s,n[,pad])
//   LTRIM/RTRIM(s[,set]) TRIM(s) REPLACE(s,a[,b]) UPPER LOWER INITCAP
//   TRANSLATE(s,from,to) CHR(n) ASCII(s)
//   TO_CHAR(x[,model]) TO_DATE(s[,model]) TO_NUMBER(s[,model])
//   ROUND(x[,d|unit]) TRUNC(x[,d|unit])  (numbers and dates)
//   SYSDATE ADD_MONTHS(d,n) MONTHS_BETWEEN(a,b) LAST_DAY(d)
//   ABS SIGN CEIL FLOOR MOD(m,n) POWER(m,n) SQRT(n)
//   LESORT(s)  sort key of lease numbers and sale names: letters in upper
//     case, each run of digits compared as a number ("G1234" < "G12345",
//     "G01234" = "G1234"), so lease lists sort as people read them.
//   owner.TAM2000_WKSCOUT_SORT(areaname)  the area's SEQ in the owner's
//     TAM2000_AREA_ORDER (NULL when it has none); the translator writes it
//     as a subquery of that table, so both back ends have it.
//
// Translator helpers:
//   ORA_CONCAT(a,b,...)    a || b || ...: NULL counts as empty; NULL only
//                          when every operand is NULL
//   ORA_TEXT(x)            implicit conversion to text
//   ORA_NUM(x)             implicit conversion to number (blanks around
//                          allowed; ORA-01722)
//   ORA_DIV(a,b)           decimal division (ORA-01476 for zero)
//   ORA_ADD(a,b) ORA_SUB(a,b)  + and - on operands of unknown type: date
//                          and days, two dates (days between), numbers
//   ORA_DATE_ADD(d,n)      date + n days (either order)
//   ORA_DATE_SUB(d1,d2)    days from d2 to d1
//   ORA_ROUND_SCALE(x,p[,s])  value for a NUMBER(p,s) column: rounded to s
//                          places, ORA-01438 beyond p digits (p NULL: no
//                          limit, s NULL: no rounding)
//   ORA_VARCHAR(x,n[,column]) value for a VARCHAR2(n) column: as text,
//                          ORA-12899 beyond n characters ('"OWNER"."T"."C"'
//                          names the column in the message)
//   ORA_LIKE(s,pattern[,escape])  case-sensitive LIKE with % and _, and an
//                          escape character (any one, '_' included)
//   TRIM(s,set)            TRIM(set FROM s): both ends
#pragma once

struct sqlite3;

namespace kvora {

// Registers every function above on `db`; SQLITE_OK or SQLite's error code.
int RegisterOracleFunctions(sqlite3* db);

} // namespace kvora
