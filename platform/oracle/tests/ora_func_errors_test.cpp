// The Oracle error catalogue: every message as Oracle's error manual words
// it, details filled in order, and the number read back from a message.
#include "ora_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace kvora {
namespace {

TEST(OracleErrors, EveryMessageReadsAsOraclePrintsIt)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {1, "ORA-00001: unique constraint () violated"},
        {54, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
        {100, "ORA-00100: no data found"},
        {372, "ORA-00372: file  cannot be modified at this time"},
        {900, "ORA-00900: invalid SQL statement"},
        {901, "ORA-00901: invalid CREATE command"},
        {902, "ORA-00902: invalid datatype"},
        {903, "ORA-00903: invalid table name"},
        {904, "ORA-00904: invalid identifier"},
        {905, "ORA-00905: missing keyword"},
        {906, "ORA-00906: missing left parenthesis"},
        {907, "ORA-00907: missing right parenthesis"},
        {908, "ORA-00908: missing NULL keyword"},
        {909, "ORA-00909: invalid number of arguments"},
        {910, "ORA-00910: specified length too long for its datatype"},
        {911, "ORA-00911: invalid character"},
        {913, "ORA-00913: too many values"},
        {917, "ORA-00917: missing comma"},
        {918, "ORA-00918: column ambiguously defined"},
        {920, "ORA-00920: invalid relational operator"},
        {921, "ORA-00921: unexpected end of SQL command"},
        {922, "ORA-00922: missing or invalid option"},
        {923, "ORA-00923: FROM keyword not found where expected"},
        {924, "ORA-00924: missing BY keyword"},
        {925, "ORA-00925: missing INTO keyword"},
        {926, "ORA-00926: missing VALUES keyword"},
        {927, "ORA-00927: missing equal sign"},
        {928, "ORA-00928: missing SELECT keyword"},
        {933, "ORA-00933: SQL command not properly ended"},
        {934, "ORA-00934: group function is not allowed here"},
        {936, "ORA-00936: missing expression"},
        {937, "ORA-00937: not a single-group group function"},
        {938, "ORA-00938: not enough arguments for function"},
        {939, "ORA-00939: too many arguments for function"},
        {942, "ORA-00942: table or view does not exist"},
        {947, "ORA-00947: not enough values"},
        {950, "ORA-00950: invalid DROP option"},
        {953, "ORA-00953: missing or invalid index name"},
        {955, "ORA-00955: name is already used by an existing object"},
        {957, "ORA-00957: duplicate column name"},
        {960, "ORA-00960: ambiguous column naming in select list"},
        {969, "ORA-00969: missing ON keyword"},
        {971, "ORA-00971: missing SET keyword"},
        {972, "ORA-00972: identifier is too long"},
        {975, "ORA-00975: date + date not allowed"},
        {979, "ORA-00979: not a GROUP BY expression"},
        {980, "ORA-00980: synonym translation is no longer valid"},
        {984, "ORA-00984: column not allowed here"},
        {987, "ORA-00987: missing or invalid username(s)"},
        {990, "ORA-00990: missing or invalid privilege"},
        {998, "ORA-00998: must name this expression with a column alias"},
        {1000, "ORA-01000: maximum open cursors exceeded"},
        {1001, "ORA-01001: invalid cursor"},
        {1002, "ORA-01002: fetch out of sequence"},
        {1003, "ORA-01003: no statement parsed"},
        {1005, "ORA-01005: null password given; logon denied"},
        {1006, "ORA-01006: bind variable does not exist"},
        {1007, "ORA-01007: variable not in select list"},
        {1008, "ORA-01008: not all variables bound"},
        {1012, "ORA-01012: not logged on"},
        {1013, "ORA-01013: user requested cancel of current operation"},
        {1017, "ORA-01017: invalid username/password; logon denied"},
        {1031, "ORA-01031: insufficient privileges"},
        {1034, "ORA-01034: ORACLE not available"},
        {1036, "ORA-01036: illegal variable name/number"},
        {1114, "ORA-01114: IO error writing block to file  (block # )"},
        {1115, "ORA-01115: IO error reading block from file  (block # )"},
        {1116, "ORA-01116: error in opening database file "},
        {1401, "ORA-01401: inserted value too large for column"},
        {1403, "ORA-01403: no data found"},
        {1405, "ORA-01405: fetched column value is NULL"},
        {1406, "ORA-01406: fetched column value was truncated"},
        {1408, "ORA-01408: such column list already indexed"},
        {1410, "ORA-01410: invalid ROWID"},
        {1416, "ORA-01416: two tables cannot be outer-joined to each other"},
        {1417, "ORA-01417: a table may be outer joined to at most one other table"},
        {1422, "ORA-01422: exact fetch returns more than requested number of rows"},
        {1424, "ORA-01424: missing or illegal character following the escape character"},
        {1425, "ORA-01425: escape character must be character string of length 1"},
        {1426, "ORA-01426: numeric overflow"},
        {1427, "ORA-01427: single-row subquery returns more than one row"},
        {1432, "ORA-01432: public synonym to be dropped does not exist"},
        {1434, "ORA-01434: private synonym to be dropped does not exist"},
        {1438, "ORA-01438: value larger than specified precision allowed for this column"},
        {1445, "ORA-01445: cannot select ROWID from, or sample, a join view without a key-preserved table"},
        {1452, "ORA-01452: cannot CREATE UNIQUE INDEX; duplicate keys found"},
        {1468, "ORA-01468: a predicate may reference only one outer-joined table"},
        {1476, "ORA-01476: divisor is equal to zero"},
        {1481, "ORA-01481: invalid number format model"},
        {1489, "ORA-01489: result of string concatenation is too long"},
        {1578, "ORA-01578: ORACLE data block corrupted"},
        {1702, "ORA-01702: a view is not appropriate here"},
        {1705, "ORA-01705: an outer join cannot be specified on a correlation column"},
        {1719, "ORA-01719: outer join operator (+) not allowed in operand of OR or IN"},
        {1722, "ORA-01722: invalid number"},
        {1724, "ORA-01724: floating point precision is out of range (1 to 126)"},
        {1727, "ORA-01727: numeric precision specifier is out of range (1 to 38)"},
        {1728, "ORA-01728: numeric scale specifier is out of range (-84 to 127)"},
        {1730, "ORA-01730: invalid number of column names specified"},
        {1731, "ORA-01731: circular view definition encountered"},
        {1732, "ORA-01732: data manipulation operation not legal on this view"},
        {1740, "ORA-01740: missing double quote in identifier"},
        {1741, "ORA-01741: illegal zero-length identifier"},
        {1747, "ORA-01747: invalid user.table.column, table.column, or column specification"},
        {1756, "ORA-01756: quoted string not properly terminated"},
        {1775, "ORA-01775: looping chain of synonyms"},
        {1785, "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"},
        {1789, "ORA-01789: query block has incorrect number of result columns"},
        {1790, "ORA-01790: expression must have same datatype as corresponding expression"},
        {1810, "ORA-01810: format code appears twice"},
        {1811, "ORA-01811: Julian date precludes use of day of year"},
        {1818, "ORA-01818: 'HH24' precludes use of meridian indicator"},
        {1820, "ORA-01820: format code cannot appear in date input format"},
        {1821, "ORA-01821: date format not recognized"},
        {1830, "ORA-01830: date format picture ends before converting entire input string"},
        {1839, "ORA-01839: date not valid for month specified"},
        {1840, "ORA-01840: input value not long enough for date format"},
        {1841, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {1843, "ORA-01843: not a valid month"},
        {1846, "ORA-01846: not a valid day of the week"},
        {1847, "ORA-01847: day of month must be between 1 and last day of month"},
        {1848, "ORA-01848: day of year must be between 1 and 365 (366 for leap year)"},
        {1849, "ORA-01849: hour must be between 1 and 12"},
        {1850, "ORA-01850: hour must be between 0 and 23"},
        {1851, "ORA-01851: minutes must be between 0 and 59"},
        {1852, "ORA-01852: seconds must be between 0 and 59"},
        {1853, "ORA-01853: seconds in day must be between 0 and 86399"},
        {1854, "ORA-01854: julian date must be between 1 and 5373484"},
        {1855, "ORA-01855: AM/A.M. or PM/P.M. required"},
        {1856, "ORA-01856: BC/B.C. or AD/A.D. required"},
        {1858, "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {1861, "ORA-01861: literal does not match format string"},
        {1862, "ORA-01862: the numeric value does not match the length of the format item"},
        {1899, "ORA-01899: bad precision specifier"},
        {2256, "ORA-02256: number of referencing columns must match referenced columns"},
        {2260, "ORA-02260: table can have only one primary key"},
        {2264, "ORA-02264: name already used by an existing constraint"},
        {2268, "ORA-02268: referenced table does not have a primary key"},
        {2270, "ORA-02270: no matching unique or primary key for this column-list"},
        {2289, "ORA-02289: sequence does not exist"},
        {2449, "ORA-02449: unique/primary keys in table referenced by foreign keys"},
        {3001, "ORA-03001: unimplemented feature"},
        {3113, "ORA-03113: end-of-file on communication channel"},
        {3114, "ORA-03114: not connected to ORACLE"},
        {3115, "ORA-03115: unsupported network datatype or representation"},
        {4002, "ORA-04002: INCREMENT must be a non-zero integer"},
        {4006, "ORA-04006: START WITH cannot be less than MINVALUE"},
        {4008, "ORA-04008: START WITH cannot be more than MAXVALUE"},
        {8177, "ORA-08177: can't serialize access for this transaction"},
        {12154, "ORA-12154: TNS:could not resolve the connect identifier specified"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OracleErrorText(c.code), c.text) << c.code;
}

TEST(OracleErrors, DetailsFillTheMessageInOrder)
{
    EXPECT_EQ(OracleErrorText(OraUniqueViolated, {"TAMBRIN.PK_DS_LEH"}),
              "ORA-00001: unique constraint (TAMBRIN.PK_DS_LEH) violated");
    EXPECT_EQ(OracleErrorText(OraInvalidIdentifier, {"\"AREACODE\""}), "ORA-00904: \"AREACODE\": invalid identifier");
    EXPECT_EQ(OracleErrorText(OraInconsistentDatatypes, {"NUMBER", "DATE"}),
              "ORA-00932: inconsistent datatypes: expected NUMBER got DATE");
    EXPECT_EQ(OracleErrorText(OraCannotInsertNull, {"\"TAMBRIN\".\"T\".\"ID\""}),
              "ORA-01400: cannot insert NULL into (\"TAMBRIN\".\"T\".\"ID\")");
    EXPECT_EQ(OracleErrorText(OraCannotUpdateToNull, {"\"T\".\"ID\""}), "ORA-01407: cannot update (\"T\".\"ID\") to NULL");
    EXPECT_EQ(OracleErrorText(OraArgumentOutOfRange, {"-1"}), "ORA-01428: argument '-1' is out of range");
    EXPECT_EQ(OracleErrorText(OraParentKeyNotFound, {"TAMBRIN.FK_X"}),
              "ORA-02291: integrity constraint (TAMBRIN.FK_X) violated - parent key not found");
    EXPECT_EQ(OracleErrorText(OraChildRecordFound, {"TAMBRIN.FK_X"}),
              "ORA-02292: integrity constraint (TAMBRIN.FK_X) violated - child record found");
    EXPECT_EQ(OracleErrorText(OraCurrvalNotDefined, {"DS_LEH_SEQ"}),
              "ORA-08002: sequence DS_LEH_SEQ.CURRVAL is not yet defined in this session");
    EXPECT_EQ(OracleErrorText(OraValueTooLarge, {"\"TAMBRIN\".\"T\".\"LBEXT\"", "4", "3"}),
              "ORA-12899: value too large for column \"TAMBRIN\".\"T\".\"LBEXT\" (actual: 4, maximum: 3)");
    EXPECT_EQ(OracleErrorText(600, {"sqlite", "disk I/O error"}),
              "ORA-00600: internal error code, arguments: [sqlite], [disk I/O error]");
    EXPECT_EQ(OracleErrorText(959, {"USERS"}), "ORA-00959: tablespace 'USERS' does not exist");
    EXPECT_EQ(OracleErrorText(1653, {"TAMBRIN.DS_LEH"}), "ORA-01653: unable to extend table TAMBRIN.DS_LEH");
    EXPECT_EQ(OracleErrorText(1918, {"SCOTT"}), "ORA-01918: user 'SCOTT' does not exist");
    EXPECT_EQ(OracleErrorText(1920, {"SCOTT"}),
              "ORA-01920: user name 'SCOTT' conflicts with another user or role name");
    EXPECT_EQ(OracleErrorText(4063, {"TAMBRIN.V"}), "ORA-04063: view \"TAMBRIN.V\" has errors");
    EXPECT_EQ(OracleErrorText(8004, {"DS_LEH_SEQ"}),
              "ORA-08004: sequence DS_LEH_SEQ.NEXTVAL exceeds MAXVALUE and cannot be instantiated");
}

TEST(OracleErrors, UnknownNumberGivesOraclesNotFoundText)
{
    EXPECT_EQ(OracleErrorText(9999), "ORA-09999: Message 9999 not found;  product=RDBMS; facility=ORA");
    EXPECT_EQ(OracleErrorTemplate(9999), nullptr);
    EXPECT_STREQ(OracleErrorTemplate(942), "table or view does not exist");
}

TEST(OracleErrors, CodeIsReadFromTheMessagePrefix)
{
    EXPECT_EQ(OracleErrorCodeFromText("ORA-00942: table or view does not exist"), 942);
    EXPECT_EQ(OracleErrorCodeFromText("ORA-01403: no data found\nselect x from y"), 1403);
    EXPECT_EQ(OracleErrorCodeFromText(OracleErrorText(OraUnknownService).c_str()), 12154);
    EXPECT_EQ(OracleErrorCodeFromText("ORA-00001: unique constraint (A.B) violated"), 1);
    // Not an Oracle message: no code.
    EXPECT_EQ(OracleErrorCodeFromText("ora-00942: table or view does not exist"), 0);
    EXPECT_EQ(OracleErrorCodeFromText("ORA-942: table or view does not exist"), 0);
    EXPECT_EQ(OracleErrorCodeFromText(" ORA-00942: table or view does not exist"), 0);
    EXPECT_EQ(OracleErrorCodeFromText("ORA-00942"), 0);
    EXPECT_EQ(OracleErrorCodeFromText("no such table: t"), 0);
    EXPECT_EQ(OracleErrorCodeFromText(""), 0);
    EXPECT_EQ(OracleErrorCodeFromText(nullptr), 0);
}

// A server's failures for another session's work at the same moment are
// errors a caller runs its work again on, told by their SQLSTATE alone: a
// server whose messages are in another language says the same states.
// An internal error is none of them, whatever its message.
TEST(OracleErrors, ServerFailuresOfConcurrentWorkAreToldByTheirStateAlone)
{
    const struct
    {
        const char* state;
        int code;
        bool concurrency;
    } cases[] = {
        {"40001", 8177, true}, // could not serialize access
        {"40P01", 60, true},   // deadlock
        {"XX000", 0, false},   // internal error ("tuple concurrently updated" among others)
        {"23505", 1, false},
        {"23503", 2291, false},
        {"55P03", 54, false},  // lock timeout
        {"08006", 3113, false}, // the connection's class
        {"28P01", 1017, false},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OracleErrorCodeFromState(c.state), c.code) << c.state;
        EXPECT_EQ(IsConcurrencyError(c.code), c.concurrency) << c.state;
    }
    EXPECT_EQ(OracleErrorCodeFromState(nullptr), 0);
}

} // namespace
} // namespace kvora
