// Shared helpers of the Oracle SQL functions (ora_functions*.cpp): reading
// arguments with Oracle's implicit conversions, setting results with
// Oracle's rules (a zero-length text is NULL), raising "ORA-nnnnn: ..."
// errors, UTF-8 characters, and the per-file registration entry points.
#pragma once

#include "ora_format.h"
#include "ora_text.h"
#include "ora_values.h"

#include <sqlite3.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kvora::detail {

// ------------------------------------------------------------- arguments

// NULL, or a zero-length text (Oracle's '' is NULL).
bool IsNull(sqlite3_value* v);
// The bytes of a TEXT or BLOB value.
std::string_view RawText(sqlite3_value* v);

enum class ValueKind { Null, Number, Date, Text };
// What an argument holds; a text in the stored date form is a DATE.
ValueKind KindOf(sqlite3_value* v);

// Result of reading an argument: no value, a value, or an error already
// set on the context.
enum class Got { Null, Value, Error };

// Text of any value: numbers by Oracle's number rule, dates as DD-MON-YY,
// texts as they are.  false for NULL.
bool TextOf(sqlite3_value* v, std::string& out);
// Number of any value: text by the text-to-number rule (ORA-01722,
// ORA-01426), a date is ORA-00932.
Got NumberOf(sqlite3_context* ctx, sqlite3_value* v, OracleNumber& out);
// NumberOf truncated toward zero (positions, lengths, counts).
Got IntegerOf(sqlite3_context* ctx, sqlite3_value* v, std::int64_t& out);
// Date of any value: the stored form, or a text read with the session
// model DD-MON-RR; a number is ORA-00932.
Got DateOf(sqlite3_context* ctx, sqlite3_value* v, OracleDate& out);

// Checks the argument count; raises ORA-00938/ORA-00939 when it is outside
// [min, max] (max < 0: no upper bound).
bool CheckArgs(sqlite3_context* ctx, int argc, int min, int max);
// CheckArgs, then NULL as the result when any argument is NULL; false when
// the result is set.
bool CheckArgsNotNull(sqlite3_context* ctx, int argc, sqlite3_value** argv, int min, int max);

// TextOf, NumberOf, IntegerOf and DateOf that set NULL as the result for a
// NULL argument; false when the result is set (NULL or an error).
bool TextArg(sqlite3_context* ctx, sqlite3_value* v, std::string& out);
bool NumberArg(sqlite3_context* ctx, sqlite3_value* v, OracleNumber& out);
bool IntegerArg(sqlite3_context* ctx, sqlite3_value* v, std::int64_t& out);
bool DateArg(sqlite3_context* ctx, sqlite3_value* v, OracleDate& out);

// --------------------------------------------------------------- results

void ResultError(sqlite3_context* ctx, int code, std::initializer_list<std::string_view> args = {});
void ResultText(sqlite3_context* ctx, std::string_view text); // '' gives NULL
void ResultNumber(sqlite3_context* ctx, const OracleNumber& n);
void ResultDecimal(sqlite3_context* ctx, const OracleDecimal& d);
void ResultDouble(sqlite3_context* ctx, double v); // ORA-01426 beyond range
void ResultDate(sqlite3_context* ctx, const OracleDate& d);
// The value as it stands, with '' as NULL.
void ResultValue(sqlite3_context* ctx, sqlite3_value* v);

// ------------------------------------------------------------ characters

// UTF-8 to characters and back: DecodeUtf8 and EncodeUtf8 of ora_text.h.

// Oracle's longest VARCHAR2 in SQL: padding functions stop there.
constexpr std::int64_t kMaxVarchar = 4000;

// ----------------------------------------------------------- format cache

// The compiled format model of a text, kept per thread: a statement run
// once per row compiles its model once (SQLite's auxiliary data would not
// outlive the reset between rows).
template <class Model>
class CachedModel
{
public:
    explicit CachedModel(std::string_view text) : m_entry(Compiled(text)) {}
    CachedModel(const CachedModel&) = delete;
    CachedModel& operator=(const CachedModel&) = delete;

    int Error() const { return m_entry->error; }
    const Model& Get() const { return m_entry->model; }

private:
    struct Holder
    {
        Model model;
        int error = 0;
    };
    using Entry = std::shared_ptr<const Holder>;

    static constexpr std::size_t kKept = 64;

    static Entry Compiled(std::string_view text)
    {
        thread_local std::unordered_map<std::string, Entry> kept;
        thread_local std::string lastText;
        thread_local Entry last;
        if (last && lastText == text)
            return last; // the common case: one statement's model row after row
        std::string key(text);
        auto it = kept.find(key);
        if (it == kept.end()) {
            auto holder = std::make_shared<Holder>();
            holder->error = holder->model.Compile(text);
            if (kept.size() >= kKept)
                kept.clear();
            it = kept.emplace(key, std::move(holder)).first;
        }
        lastText = std::move(key);
        last = it->second;
        return last;
    }

    Entry m_entry;
};

// ---------------------------------------------------------- registration

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

struct FunctionEntry
{
    const char* name;
    SqlFunction fn;
    bool deterministic = true; // pure: same arguments, same result
};

// Registers each function under its name for any number of arguments (so
// that it also replaces SQLite's function of that name); the first
// failure's code.
int Register(sqlite3* db, std::initializer_list<FunctionEntry> functions);

int RegisterChoiceFunctions(sqlite3* db); // NVL, DECODE, ||, GREATEST ...
int RegisterTextFunctions(sqlite3* db);   // SUBSTR, INSTR, LPAD ...
int RegisterMatchFunctions(sqlite3* db);  // ORA_LIKE, LESORT
int RegisterNumberFunctions(sqlite3* db); // TO_NUMBER, MOD, ORA_DIV ...
int RegisterDateFunctions(sqlite3* db);   // SYSDATE, TO_DATE, TO_CHAR ...

// Number forms of ROUND/TRUNC and of ORA_ADD/ORA_SUB, which the date
// forms hand over to.
void RoundNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool truncate);
void AddNumbers(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b, bool subtract);

} // namespace kvora::detail
