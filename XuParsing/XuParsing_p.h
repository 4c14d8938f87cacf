// Internals of the parsing library: the log, the SQL value texts, the casing
// tokens and parser, the completion tokens, grammar and value pairs, and
// the rows both sides write.
//
// The parsers keep their lists in module-wide state, as the library serves
// one call at a time; tests reach every stage through these declarations.
#pragma once

#include "XuParsingRows.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;

namespace xuparsing {

// Texts are worked on in buffers of 1,024 bytes: longer input is cut.
inline constexpr std::size_t kTextLimit = 1023;

// --- Frame (XuParsingApp.cpp, SqlValues.cpp) ---------------------------------

// The log file's path; empty until the start-up set it.
const std::string& LogPath();
void SetLogPath(const std::string& path);
// The start-up of the library (registry, log, engine); runs when loaded.
void StartUp();

// One line of the log; mode 1 starts the file afresh.
void write_parsing_log(const char* message, int mode = 0);
void write_parsing_log(const std::string& message, int mode = 0);
// One line of the console trace (standard output, flushed).
void Console(const std::string& text);

std::string sql_int_value(int value);
std::string sql_float_value(float value);
std::string sql_text_value(const std::string& text);

// --- Casing tokens (CaseTokens.cpp) --------------------------------------------

enum CaseTokenKind : int {
    TOKEN_TYPE_NUMBER = 0x001,
    TOKEN_TYPE_RANGE = 0x002,
    TOKEN_TYPE_FRACTION = 0x008,
    TOKEN_TYPE_DECIMAL = 0x010,
    TOKEN_TYPE_COMMAS = 0x020,
    TOKEN_TYPE_TEXT = 0x040,
    TOKEN_TYPE_DIVIDER = 0x080,
    TOKEN_TYPE_QUOTED = 0x100,
    TOKEN_TYPE_COMMENT = 0x200,
    TOKEN_TYPE_OLD = 0x400,
};

struct CASE_TOKEN
{
    std::string text;
    int kind = 0;
};

// The token list of the casing side.
std::vector<CASE_TOKEN>& CaseTokens();
void get_case_tokens(const char* text);
// One token at the cursor (kind bits ORed into `kind`); false for none.
bool get_case_token(const char*& cursor, int& kind, std::string& token);
void add_case_token(const std::string& text, int kind);
void free_case_tokens();
// The value of a number text, -1 for no number of the accepted forms.
float case_token_value(const char* text);

// --- Casing parser (CaseParser.cpp) ----------------------------------------------

struct CASING_DATA
{
    int refnum = 0;
    std::string casing_type = "CASING";
    float size_at_top = 0;
    float size_at_base = 0;
    float depth_at_top = 0;
    float depth_at_base = 0;
    float penetration_depth = 0;
    float sacks = 0;
    std::string comments;
};

// The record and error lists the casing parser fills.
std::vector<CASING_DATA>& CasingRecords();
std::vector<std::string>& CasingErrors();
void free_casing_data();
void free_casing_errors();
// 1 when every casing string of the text was sound, else 0; `text` is
// changed in place.
int parse_string_casing(int refnum, std::string& text);

// --- Completion tokens (DiziTokens.cpp) ------------------------------------------

enum DiziTokenKind : int {
    DIZI_TYPE_NUMBER = 0x0001,
    DIZI_TYPE_RANGE = 0x0002,
    DIZI_TYPE_RATIO = 0x0004,
    DIZI_TYPE_FRACTION = 0x0008,
    DIZI_TYPE_DECIMAL = 0x0010,
    DIZI_TYPE_COMMAS = 0x0020,
    DIZI_TYPE_PERCENT = 0x0040,
    DIZI_TYPE_DATE = 0x0080,
    DIZI_TYPE_TEXT = 0x0100,
    DIZI_TYPE_DIVIDER = 0x0200,
    DIZI_TYPE_QUOTED = 0x0400,
    DIZI_TYPE_COMMENT = 0x0800,
    DIZI_TYPE_SAND = 0x2000,
    DIZI_TYPE_NAME = 0x4000,
};

struct DIZI_TOKEN
{
    std::string text;
    int kind = 0;
};

std::vector<DIZI_TOKEN>& DiziTokens();
void get_dizi_tokens(const char* text);
bool get_dizi_token(const char*& cursor, int& kind, std::string& token);
void add_dizi_token(const std::string& text, int kind);
void free_dizi_tokens();
void mult_perf_test();
// Two-digit years of dates: this century up to the current year.
int FullYear(int twoDigitYear);

// --- Completion grammar and value pairs (DiziRecord.cpp, DiziParser.cpp, DiziPairs.cpp) --

// Field indexes of the completion values, in the order of the table.
enum DiziField : int {
    F_STATUS = 0,
    F_DATE,
    F_NAME,
    F_SAND,
    F_TOP_PERF,
    F_BASE_PERF,
    F_PERF_FLAG,
    F_GAS,
    F_GAS_FLAG,
    F_OIL,
    F_PIPELINE_OIL,
    F_COND,
    F_SEDIMENT,
    F_WATER,
    F_FTP,
    F_SITP,
    F_CASING_PRESSURE,
    F_GOR,
    F_GCR,
    F_GRAVITY,
    F_CHOKE,
    F_CHOKE_TYPE,
    F_COMMENTS,
    F_COUNT
};

struct COMPLETION_DATA
{
    int refnum = 0;
    std::string status, dizi_date, dizi_name, sand_name;
    float top_of_perf = 0, base_of_perf = 0;
    std::string perf_flag;
    float initial_prod_gas = 0;
    std::string gas_flag;
    float initial_prod_oil = 0, initial_prod_pipeline_oil = 0, initial_prod_cond = 0, initial_prod_sediment = 0,
          initial_prod_water = 0, flowing_tubing_pressure = 0, shut_in_tubing_pressure = 0, casing_pressure = 0,
          gas_oil_ratio = 0, gas_condensate_ratio = 0, gravity = 0, choke_size = 0;
    std::string choke_type;
    std::string comments;
};

// The current completion and its set flags.
struct CurrentCompletion
{
    COMPLETION_DATA data;
    bool set[F_COUNT] = {};
};
CurrentCompletion& Current();
void init_completion_record(int refnum);
int set_dizi_status(const std::string& text);
int set_dizi_date(const std::string& text);
int set_dizi_name(const std::string& text);
int set_sand_name(const std::string& text);
int set_perf_flag(const std::string& text);
int set_gas_flag(const std::string& text);
int set_choke_type(const std::string& text);
int set_dizi_comments(const std::string& text);
// A number field and its set flag.
float& NumberField(DiziField field);

std::vector<COMPLETION_DATA>& CompletionRecords();
void add_completion_data();
void clear_completion_data();
void clear_completion_errors();

// Appends one message and a line feed to the error text (within its 1,023
// characters).
void AppendError(std::string& errors, const std::string& message);

// 1, or 0 after a hard error; every error is appended to `errors`.
int parse_string_completion(int refnum, std::string& text, std::string& errors);

// A keyword and a value token (at `valueIndex` of the token list) that
// stand next to each other; `cursor` is the parser's token index.  The
// keyword may be a token of the parser's own making, outside the list.
// 1 when the pair was handled (stored, or a new completion marked).
int check_token_pair(int refnum, std::size_t& cursor, const DIZI_TOKEN& keyword, std::size_t valueIndex,
                     bool& newCompletion, std::string& errors);

// --- Rows (ParsingDb.cpp, Casing.cpp, Completion.cpp) --------------------------------

// Connects the data manager when it is not connected; false after the
// error's message box when the logon fails.
bool EnsureConnected(CKvDbAbsDataMgr* mgr);
// The message box of a database error (message with source file and line).
void ShowDbError(const std::string& message);

// The writer of the exports: their data manager, connected when needed, a
// transaction per replacement, each database error in its message box.
class DataMgrWriter : public RowWriter
{
public:
    explicit DataMgrWriter(CKvDbAbsDataMgr* mgr) : m_mgr(mgr) {}
    bool Begin() override;
    bool End(bool commit) override;
    int Select(const std::string& sql) override;
    bool Insert(const std::string& sql) override;
    bool Delete(const std::string& sql) override;

private:
    bool Run(int (CKvDbAbsDataMgr::*statement)(const std::string&), const std::string& sql);

    CKvDbAbsDataMgr* m_mgr;
};

// Runs the statements of `write` as one transaction: committed when it
// returns true, rolled back otherwise, so that a failing statement never
// leaves a refnum's old rows deleted and its new rows half written.
void InTransaction(RowWriter& writer, const std::function<bool()>& write);
// The select, then the delete (only when the select found rows, with
// `onlyWhenFound`); false after a database error.
bool DeleteRows(RowWriter& writer, const std::string& select, const std::string& del, bool onlyWhenFound);
// Runs an export's work: a database error shows its message box, any other
// failure is logged under `name`; `cleanUp` then frees the work lists.
void Guarded(const char* name, const std::function<void()>& run, const std::function<void()>& cleanUp);
// "INSERT INTO TAMBRIN.<table> (REFNUM,ERR_MESG) ..." of a refnum's error row.
std::string ErrorRowStatement(const std::string& table, int refnum, const std::string& errors);
// Replaces a refnum's error row: `deleteOld`, then the insert `sql`, as one
// transaction.
void ReplaceErrorRow(RowWriter& writer, const std::string& sql, const std::function<bool()>& deleteOld);
// The joined error texts, each followed by a line feed, within 1,023
// characters.
std::string JoinErrors(const std::vector<std::string>& errors);

void sql_commit_casing(int refnum, RowWriter& writer);
bool delete_refnum_rows(int refnum, const std::string& table, RowWriter& writer);
bool insert_casing_row(const CASING_DATA& record, RowWriter& writer);

void sql_commit_completion(int refnum, RowWriter& writer);
bool delete_dizi_refnum_rows(int refnum, const std::string& table, RowWriter& writer);
bool insert_completion_row(const COMPLETION_DATA& record, RowWriter& writer);

} // namespace xuparsing
