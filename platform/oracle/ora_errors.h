// The catalogue of Oracle error numbers and message texts that the Oracle
// stand-in produces.  Messages read exactly as Oracle prints them,
// "ORA-nnnnn: text" (five digits), because callers test both the number and
// the text.  Details that Oracle inserts into a message (a constraint or
// column name, an argument) are given as arguments in the order of the
// message.  SQL functions raise their errors as such texts, and the engine
// maps them back to the number with OracleErrorCodeFromText.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kvora {

// Named Oracle error numbers used by the stand-in.
enum OracleErrorCode : int {
    OraUniqueViolated = 1,
    OraResourceBusy = 54,
    OraNoDataFoundAnsi = 100,
    OraInvalidStatement = 900,
    OraInvalidCreate = 901,
    OraInvalidDatatype = 902,
    OraInvalidTableName = 903,
    OraInvalidIdentifier = 904,
    OraMissingKeyword = 905,
    OraMissingLeftParen = 906,
    OraMissingRightParen = 907,
    OraInvalidArgumentCount = 909,
    OraInvalidCharacter = 911,
    OraTooManyValues = 913,
    OraMissingComma = 917,
    OraAmbiguousColumn = 918,
    OraInvalidRelationalOperator = 920,
    OraUnexpectedEnd = 921,
    OraInvalidOption = 922,
    OraFromNotFound = 923,
    OraMissingInto = 925,
    OraMissingValues = 926,
    OraMissingEqualSign = 927,
    OraMissingSelect = 928,
    OraInconsistentDatatypes = 932,
    OraNotProperlyEnded = 933,
    OraGroupFunctionNotAllowed = 934,
    OraMissingExpression = 936,
    OraNotSingleGroup = 937,
    OraNotEnoughArguments = 938,
    OraTooManyArguments = 939,
    OraTableNotFound = 942,
    OraNotEnoughValues = 947,
    OraNameInUse = 955,
    OraDuplicateColumn = 957,
    OraAmbiguousSelectName = 960,
    OraIdentifierTooLong = 972,
    OraDatePlusDate = 975,
    OraNotGroupByExpression = 979,
    OraMaxCursors = 1000,
    OraInvalidCursor = 1001,
    OraFetchOutOfSequence = 1002,
    OraNullPassword = 1005,
    OraBindNotFound = 1006,
    OraNotInSelectList = 1007,
    OraNotAllBound = 1008,
    OraNotLoggedOn = 1012,
    OraInvalidLogon = 1017,
    OraInsufficientPrivileges = 1031,
    OraIllegalVariable = 1036,
    OraCannotInsertNull = 1400,
    OraValueTooLargeOld = 1401,
    OraNoDataFound = 1403,
    OraFetchedNull = 1405,
    OraFetchedTruncated = 1406,
    OraCannotUpdateToNull = 1407,
    OraInvalidRowid = 1410,
    OraOuterJoinTwoTables = 1417,
    OraIllegalAfterEscape = 1424,
    OraEscapeLength = 1425,
    OraNumericOverflow = 1426,
    OraSubqueryManyRows = 1427,
    OraArgumentOutOfRange = 1428,
    OraPrecisionExceeded = 1438,
    OraDivisorZero = 1476,
    OraInvalidNumberFormat = 1481,
    OraConcatTooLong = 1489,
    OraOuterJoinInOrIn = 1719,
    OraInvalidNumber = 1722,
    OraInvalidColumnSpec = 1747,
    OraQuotedNotTerminated = 1756,
    OraResultColumnCount = 1789,
    OraFormatCodeTwice = 1810,
    OraJulianWithDayOfYear = 1811,
    OraHH24WithMeridian = 1818,
    OraFormatNotForInput = 1820,
    OraDateFormatNotRecognized = 1821,
    OraFormatEndsBeforeInput = 1830,
    OraDateNotValidForMonth = 1839,
    OraInputTooShort = 1840,
    OraYearOutOfRange = 1841,
    OraInvalidMonth = 1843,
    OraInvalidDayOfWeek = 1846,
    OraDayOfMonthRange = 1847,
    OraDayOfYearRange = 1848,
    OraHour12Range = 1849,
    OraHour24Range = 1850,
    OraMinuteRange = 1851,
    OraSecondRange = 1852,
    OraSecondsInDayRange = 1853,
    OraJulianRange = 1854,
    OraMeridianRequired = 1855,
    OraEraRequired = 1856,
    OraNonNumericCharacter = 1858,
    OraLiteralMismatch = 1861,
    OraNumericLengthMismatch = 1862,
    OraBadPrecisionSpecifier = 1899,
    OraSequenceNotFound = 2289,
    OraParentKeyNotFound = 2291,
    OraChildRecordFound = 2292,
    OraReferencedByForeignKeys = 2449,
    OraEndOfFileOnChannel = 3113,
    OraNotConnected = 3114,
    OraCurrvalNotDefined = 8002,
    OraUnknownService = 12154,
    OraValueTooLarge = 12899,
};

// The complete message of `code`: "ORA-00942: table or view does not exist".
// `args` fill the details of the message in order (a missing detail is left
// empty).  An unknown number gives Oracle's own "Message n not found" text.
std::string OracleErrorText(int code, std::initializer_list<std::string_view> args = {});

// Oracle's message text of `code` without the "ORA-nnnnn: " prefix, with a
// "%s" where Oracle inserts a detail; nullptr for a number not catalogued.
const char* OracleErrorTemplate(int code);

// The number of an "ORA-nnnnn: ..." text (its first nine characters, as
// callers test them); 0 when the text does not start that way.
int OracleErrorCodeFromText(const char* text);

// The Oracle number of a PostgreSQL SQLSTATE ("23505" gives 1); 0 when the
// state has none.  The state alone decides, never the server's message,
// which is in the language the server was set up with.
int OracleErrorCodeFromState(const char* state);

// Whether an error with this number ends a transaction that may simply be
// run again: it failed for another session's work at the same moment
// (ORA-08177 can't serialize access, ORA-00060 deadlock).
bool IsConcurrencyError(int code);

} // namespace kvora
