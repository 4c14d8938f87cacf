// Oracle error numbers and message texts (see ora_errors.h).  The table is
// sorted by number; each text is Oracle's wording, with "%s" where Oracle
// inserts a detail.
#include "ora_errors.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace kvora {

namespace {

struct Entry
{
    int code;
    const char* text;
};

constexpr Entry kErrors[] = {
    {1, "unique constraint (%s) violated"},
    {18, "maximum number of sessions exceeded"},
    {54, "resource busy and acquire with NOWAIT specified or timeout expired"},
    {60, "deadlock detected while waiting for resource"},
    {100, "no data found"},
    {372, "file %s cannot be modified at this time"},
    {600, "internal error code, arguments: [%s], [%s]"},
    {900, "invalid SQL statement"},
    {901, "invalid CREATE command"},
    {902, "invalid datatype"},
    {903, "invalid table name"},
    {904, "%s: invalid identifier"},
    {905, "missing keyword"},
    {906, "missing left parenthesis"},
    {907, "missing right parenthesis"},
    {908, "missing NULL keyword"},
    {909, "invalid number of arguments"},
    {910, "specified length too long for its datatype"},
    {911, "invalid character"},
    {913, "too many values"},
    {917, "missing comma"},
    {918, "column ambiguously defined"},
    {920, "invalid relational operator"},
    {921, "unexpected end of SQL command"},
    {922, "missing or invalid option"},
    {923, "FROM keyword not found where expected"},
    {924, "missing BY keyword"},
    {925, "missing INTO keyword"},
    {926, "missing VALUES keyword"},
    {927, "missing equal sign"},
    {928, "missing SELECT keyword"},
    {932, "inconsistent datatypes: expected %s got %s"},
    {933, "SQL command not properly ended"},
    {934, "group function is not allowed here"},
    {936, "missing expression"},
    {937, "not a single-group group function"},
    {938, "not enough arguments for function"},
    {939, "too many arguments for function"},
    {942, "table or view does not exist"},
    {947, "not enough values"},
    {950, "invalid DROP option"},
    {953, "missing or invalid index name"},
    {955, "name is already used by an existing object"},
    {957, "duplicate column name"},
    {959, "tablespace '%s' does not exist"},
    {960, "ambiguous column naming in select list"},
    {969, "missing ON keyword"},
    {971, "missing SET keyword"},
    {972, "identifier is too long"},
    {975, "date + date not allowed"},
    {979, "not a GROUP BY expression"},
    {980, "synonym translation is no longer valid"},
    {984, "column not allowed here"},
    {987, "missing or invalid username(s)"},
    {990, "missing or invalid privilege"},
    {998, "must name this expression with a column alias"},
    {1000, "maximum open cursors exceeded"},
    {1001, "invalid cursor"},
    {1002, "fetch out of sequence"},
    {1003, "no statement parsed"},
    {1005, "null password given; logon denied"},
    {1006, "bind variable does not exist"},
    {1007, "variable not in select list"},
    {1008, "not all variables bound"},
    {1012, "not logged on"},
    {1013, "user requested cancel of current operation"},
    {1017, "invalid username/password; logon denied"},
    {1031, "insufficient privileges"},
    {1033, "ORACLE initialization or shutdown in progress"},
    {1034, "ORACLE not available"},
    {1035, "ORACLE only available to users with RESTRICTED SESSION privilege"},
    {1036, "illegal variable name/number"},
    {1114, "IO error writing block to file %s (block # %s)"},
    {1115, "IO error reading block from file %s (block # %s)"},
    {1116, "error in opening database file %s"},
    {1400, "cannot insert NULL into (%s)"},
    {1401, "inserted value too large for column"},
    {1403, "no data found"},
    {1405, "fetched column value is NULL"},
    {1406, "fetched column value was truncated"},
    {1407, "cannot update (%s) to NULL"},
    {1408, "such column list already indexed"},
    {1410, "invalid ROWID"},
    {1416, "two tables cannot be outer-joined to each other"},
    {1417, "a table may be outer joined to at most one other table"},
    {1422, "exact fetch returns more than requested number of rows"},
    {1424, "missing or illegal character following the escape character"},
    {1425, "escape character must be character string of length 1"},
    {1426, "numeric overflow"},
    {1427, "single-row subquery returns more than one row"},
    {1428, "argument '%s' is out of range"},
    {1432, "public synonym to be dropped does not exist"},
    {1434, "private synonym to be dropped does not exist"},
    {1438, "value larger than specified precision allowed for this column"},
    {1445, "cannot select ROWID from, or sample, a join view without a key-preserved table"},
    {1452, "cannot CREATE UNIQUE INDEX; duplicate keys found"},
    {1468, "a predicate may reference only one outer-joined table"},
    {1476, "divisor is equal to zero"},
    {1481, "invalid number format model"},
    {1489, "result of string concatenation is too long"},
    {1578, "ORACLE data block corrupted"},
    {1653, "unable to extend table %s"},
    {1654, "unable to extend index %s"},
    {1702, "a view is not appropriate here"},
    {1705, "an outer join cannot be specified on a correlation column"},
    {1719, "outer join operator (+) not allowed in operand of OR or IN"},
    {1722, "invalid number"},
    {1724, "floating point precision is out of range (1 to 126)"},
    {1727, "numeric precision specifier is out of range (1 to 38)"},
    {1728, "numeric scale specifier is out of range (-84 to 127)"},
    {1730, "invalid number of column names specified"},
    {1731, "circular view definition encountered"},
    {1732, "data manipulation operation not legal on this view"},
    {1740, "missing double quote in identifier"},
    {1741, "illegal zero-length identifier"},
    {1747, "invalid user.table.column, table.column, or column specification"},
    {1756, "quoted string not properly terminated"},
    {1775, "looping chain of synonyms"},
    {1785, "ORDER BY item must be the number of a SELECT-list expression"},
    {1789, "query block has incorrect number of result columns"},
    {1790, "expression must have same datatype as corresponding expression"},
    {1810, "format code appears twice"},
    {1811, "Julian date precludes use of day of year"},
    {1818, "'HH24' precludes use of meridian indicator"},
    {1820, "format code cannot appear in date input format"},
    {1821, "date format not recognized"},
    {1830, "date format picture ends before converting entire input string"},
    {1839, "date not valid for month specified"},
    {1840, "input value not long enough for date format"},
    {1841, "(full) year must be between -4713 and +9999, and not be 0"},
    {1843, "not a valid month"},
    {1846, "not a valid day of the week"},
    {1847, "day of month must be between 1 and last day of month"},
    {1848, "day of year must be between 1 and 365 (366 for leap year)"},
    {1849, "hour must be between 1 and 12"},
    {1850, "hour must be between 0 and 23"},
    {1851, "minutes must be between 0 and 59"},
    {1852, "seconds must be between 0 and 59"},
    {1853, "seconds in day must be between 0 and 86399"},
    {1854, "julian date must be between 1 and 5373484"},
    {1855, "AM/A.M. or PM/P.M. required"},
    {1856, "BC/B.C. or AD/A.D. required"},
    {1858, "a non-numeric character was found where a numeric was expected"},
    {1861, "literal does not match format string"},
    {1862, "the numeric value does not match the length of the format item"},
    {1899, "bad precision specifier"},
    {1918, "user '%s' does not exist"},
    {1920, "user name '%s' conflicts with another user or role name"},
    {1940, "cannot drop a user that is currently connected"},
    {2256, "number of referencing columns must match referenced columns"},
    {2260, "table can have only one primary key"},
    {2264, "name already used by an existing constraint"},
    {2268, "referenced table does not have a primary key"},
    {2270, "no matching unique or primary key for this column-list"},
    {2289, "sequence does not exist"},
    {2291, "integrity constraint (%s) violated - parent key not found"},
    {2292, "integrity constraint (%s) violated - child record found"},
    {2449, "unique/primary keys in table referenced by foreign keys"},
    {3001, "unimplemented feature"},
    {3113, "end-of-file on communication channel"},
    {3114, "not connected to ORACLE"},
    {3115, "unsupported network datatype or representation"},
    {4002, "INCREMENT must be a non-zero integer"},
    {4006, "START WITH cannot be less than MINVALUE"},
    {4008, "START WITH cannot be more than MAXVALUE"},
    {4063, "view \"%s\" has errors"},
    {8002, "sequence %s.CURRVAL is not yet defined in this session"},
    {8004, "sequence %s.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
    {8177, "can't serialize access for this transaction"},
    {12154, "TNS:could not resolve the connect identifier specified"},
    {12541, "TNS:no listener"},
    {12564, "TNS:connection refused"},
    {12899, "value too large for column %s (actual: %s, maximum: %s)"},
};

std::string Prefix(int code)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", code);
    return buf;
}

} // namespace

const char* OracleErrorTemplate(int code)
{
    const auto it = std::lower_bound(std::begin(kErrors), std::end(kErrors), code,
                                     [](const Entry& e, int c) { return e.code < c; });
    if (it == std::end(kErrors) || it->code != code)
        return nullptr;
    return it->text;
}

std::string OracleErrorText(int code, std::initializer_list<std::string_view> args)
{
    std::string out = Prefix(code);
    const char* tmpl = OracleErrorTemplate(code);
    if (!tmpl) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "Message %d not found;  product=RDBMS; facility=ORA", code);
        return out + buf;
    }
    auto arg = args.begin();
    for (const char* p = tmpl; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (arg != args.end()) {
                out.append(arg->data(), arg->size());
                ++arg;
            } else if (p == tmpl && p[2] == ':' && p[3] == ' ') {
                p += 3; // "%s: text" without its detail reads "text"
                continue;
            }
            ++p;
            continue;
        }
        out += *p;
    }
    return out;
}

namespace {

struct StateEntry
{
    const char* state; // a SQLSTATE, or its class ("08")
    int code;
};

// PostgreSQL's SQLSTATEs and the Oracle number each stands for; a class
// entry covers the states of its class not listed on their own.
constexpr StateEntry kStates[] = {
    {"21000", 1427}, // more than one row from a scalar subquery
    {"22001", 12899}, {"22003", 1438}, {"22012", 1476}, {"22P02", 1722}, {"2200H", 8004},
    {"23502", 1400}, {"23503", 2291}, {"23505", 1},
    {"28000", 1017}, {"28P01", 1017},
    {"3D000", 1034}, {"3F000", 1918},
    {"40001", 8177}, {"40P01", 60},
    {"42501", 1031}, {"42703", 904}, {"42883", 904}, {"42P01", 942}, {"42P07", 955}, {"42710", 955},
    {"53100", 1653},
    {"55000", 8002}, {"55P03", 54},
    {"57014", 1013}, {"57P01", 3113}, {"57P02", 3113}, {"57P03", 1034},
    {"08", 3113},
    {"53", 1653},
};

} // namespace

int OracleErrorCodeFromState(const char* state)
{
    if (!state)
        return 0;
    const std::string_view s(state);
    for (const StateEntry& e : kStates)
        if (s == e.state)
            return e.code;
    for (const StateEntry& e : kStates)
        if (std::string_view(e.state).size() == 2 && s.substr(0, 2) == e.state)
            return e.code;
    return 0;
}

bool IsConcurrencyError(int code)
{
    return code == 8177 || code == 60;
}

int OracleErrorCodeFromText(const char* text)
{
    if (!text || text[0] != 'O' || text[1] != 'R' || text[2] != 'A' || text[3] != '-')
        return 0;
    int code = 0;
    for (int i = 4; i < 9; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        code = code * 10 + (text[i] - '0');
    }
    return text[9] == ':' ? code : 0;
}

} // namespace kvora
