// Error values (see ora_status.h).  Messages come from the catalogue of
// ora_errors.h; the few numbers the translator and the schema layer raise
// that it does not hold have their Oracle wording here.
#include "ora_status.h"

#include "ora_errors.h"

#include <cstdio>

namespace kvora {

namespace {

struct Extra
{
    int code;
    const char* text; // "%s" where Oracle inserts a detail
};

const Extra kExtraMessages[] = {
    {600, "internal error code, arguments: [%s], [%s]"},
    {908, "missing NULL keyword"},
    {910, "specified length too long for its datatype"},
    {924, "missing BY keyword"},
    {950, "invalid DROP option"},
    {953, "missing or invalid index name"},
    {959, "tablespace '%s' does not exist"},
    {969, "missing ON keyword"},
    {971, "missing SET keyword"},
    {980, "synonym translation is no longer valid"},
    {984, "column not allowed here"},
    {987, "missing or invalid username(s)"},
    {990, "missing or invalid privilege"},
    {998, "must name this expression with a column alias"},
    {1003, "no statement parsed"},
    {1013, "user requested cancel of current operation"},
    {1034, "ORACLE not available"},
    {1408, "such column list already indexed"},
    {1416, "two tables cannot be outer-joined to each other"},
    {1422, "exact fetch returns more than requested number of rows"},
    {1445, "cannot select ROWID from, or sample, a join view without a key-preserved table"},
    {1432, "public synonym to be dropped does not exist"},
    {1434, "private synonym to be dropped does not exist"},
    {1452, "cannot CREATE UNIQUE INDEX; duplicate keys found"},
    {1468, "a predicate may reference only one outer-joined table"},
    {1578, "ORACLE data block corrupted"},
    {1653, "unable to extend table %s"},
    {1702, "a view is not appropriate here"},
    {1705, "an outer join cannot be specified on a correlation column"},
    {1724, "floating point precision is out of range (1 to 126)"},
    {1727, "numeric precision specifier is out of range (1 to 38)"},
    {1728, "numeric scale specifier is out of range (-84 to 127)"},
    {1730, "invalid number of column names specified"},
    {1731, "circular view definition encountered"},
    {1732, "data manipulation operation not legal on this view"},
    {1740, "missing double quote in identifier"},
    {1741, "illegal zero-length identifier"},
    {1775, "looping chain of synonyms"},
    {1785, "ORDER BY item must be the number of a SELECT-list expression"},
    {1790, "expression must have same datatype as corresponding expression"},
    {1918, "user '%s' does not exist"},
    {1920, "user name '%s' conflicts with another user or role name"},
    {2256, "number of referencing columns must match referenced columns"},
    {2260, "table can have only one primary key"},
    {2268, "referenced table does not have a primary key"},
    {2264, "name already used by an existing constraint"},
    {2270, "no matching unique or primary key for this column-list"},
    {3001, "unimplemented feature"},
    {3115, "unsupported network datatype or representation"},
    {4002, "INCREMENT must be a non-zero integer"},
    {4006, "START WITH cannot be less than MINVALUE"},
    {4008, "START WITH cannot be more than MAXVALUE"},
    {4063, "view \"%s\" has errors"},
    {8004, "sequence %s.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
    {8177, "can't serialize access for this transaction"},
};

std::string Fill(const char* text, std::initializer_list<std::string_view> args)
{
    std::string out;
    auto arg = args.begin();
    for (const char* p = text; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (arg != args.end())
                out += *arg++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace

Error MakeError(int code, std::initializer_list<std::string_view> args)
{
    Error e;
    e.code = code;
    if (!OracleErrorTemplate(code)) {
        for (const Extra& x : kExtraMessages) {
            if (x.code == code) {
                char prefix[16];
                std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
                e.text = prefix + Fill(x.text, args);
                return e;
            }
        }
    }
    e.text = OracleErrorText(code, args);
    return e;
}

std::string QuotedName(std::string_view owner, std::string_view name)
{
    std::string out;
    if (!owner.empty()) {
        out += '"';
        out += owner;
        out += "\".";
    }
    out += '"';
    out += name;
    out += '"';
    return out;
}

} // namespace kvora
