// The loader common library: what the console loader and its loaders call
// for fixed-length text fields, console dialogue, logical units, Oracle
// logon and dictionary queries, the dataset well tables and operator table,
// dates, API numbers, area codes, zones and conversions, and well locations
// from area, block and offsets.  getblktyp is declared in blockgeom.h;
// converge_new in XuConverge.h.
//
// Conventions: plain C functions with all state static (single-threaded, not
// re-entrant).  Numbers are passed by address unless a prototype takes them
// by value.  A text field is a blank-padded character array passed with its
// width; where a routine writes a NUL after a field's text, a text filling
// the whole field gets its NUL on the character after the field, so such
// fields are declared one character longer.  Status arguments are 0 on
// success.
//
// Console: lines go to standard output and answers come from standard input,
// one line at a time (xucommon::SetConsoleStreams redirects both).  When the
// input ends while a prompt waits for an answer, the program quits as an
// operator's quit does: every unit is closed, "[Stop]" is written and
// xforc::StopRequest is thrown (the loader's xforc::RunMain ends the process).
#pragma once

#include "blockgeom.h"

#ifdef __cplusplus
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
extern "C" {
#endif

#if defined(__GNUC__)
#define XUCOMMON_API __attribute__((visibility("default")))
#else
#define XUCOMMON_API
#endif

// ---------------------------------------------------------------- logon and NUL-terminated texts

// Connects the process's embedded SQL as user/password to the service named
// by host; 1 when connected, 0 after the database's message was written as
// an "ERROR" line.
XUCOMMON_API int OraLogon(const char* user, const char* password, const char* host);

// Cuts the trailing blanks of a NUL-terminated text (a text of blanks keeps
// its first character); returns 0.
XUCOMMON_API int rm_endblank(char* text);

// ---------------------------------------------------------------- fixed-length fields

// Length of the field's text: the position of the last character that is
// neither a blank nor a NUL (0 when none); status 0.  Returns the length.
XUCOMMON_API int charcount(const char* field, const int* width, int* count, int* status);
// Writes a NUL just after the text; returns its length.
XUCOMMON_API int fixstring(char* field, const int* width);
// Blanks every position after the text (the reverse of fixstring).
XUCOMMON_API void fix_fstring(char* field, const int* width);
// Mode 1: letters to upper case; any other mode: to lower case.  Returns width.
XUCOMMON_API int case_c(char* field, const int* width, int mode);
// Moves the text to position 1 (fields of up to 257 characters).
XUCOMMON_API void ljuststr(char* field, const int* width);
// Moves the text to the end of the field, then blanks from the first NUL on.
XUCOMMON_API void rjuststr(char* field, const int* width);
// Removes every blank from the text (at most 40 characters are kept),
// left-justified and blank-padded; status 0.
XUCOMMON_API void rm_strblank(char* field, const int* width, int* status);
// Copies count characters of the field into bytes, one byte each (never more
// than the field's width); status 0.
XUCOMMON_API void chtoby(unsigned char* bytes, const char* field, const int* width, short* count, short* status);
// Pads an API number of an 18-character field with zeros to 12 characters.
XUCOMMON_API void padapi(char* api);

// ---------------------------------------------------------------- console

// Writes the NUL-terminated line and a line break, after ringing the bell
// *bells times when bells is not null; flushes.  length is not used.
XUCOMMON_API void kv_msg(const char* line, const int* length, const int* bells);
// Writes the text with no line break.
XUCOMMON_API void kv_prompt(const char* text);
// Rings the bell *count times, at least once.
XUCOMMON_API void noise(const int* count);
// Writes tag, "-" and text, no line break added.
XUCOMMON_API void print_text(const char* tag, const char* text);
// A modal message box with the text and an OK button.
XUCOMMON_API void ShowMsg(const char* text);
// A modal message box with the text "Hello".
XUCOMMON_API void Test(void);

// Answer codes of getkvan and getkvan2.
enum { XU_ANSWER_NO = 0, XU_ANSWER_YES = 1, XU_ANSWER_HIDDEN = 2, XU_ANSWER_FINISHED = 3, XU_ANSWER_HELP = 4,
       XU_ANSWER_OOPS = 5 };

// Answer-word question; with *usedef the prompt shows " [ <default word> ] "
// and an empty line takes *defans.  status is not touched.
XUCOMMON_API void getkvan(const char* prompt, const int* plen, int* answer, const int* defans, const int* usedef,
                          int* status);
// The same with the length and defaults by value; returns the code.
XUCOMMON_API int getkvan2(const char* prompt, int plen, int defans, int usedef);
// Integer question (the default goes in the caller's prompt text); stores
// and returns the value.  getkvi2 is the same routine.
XUCOMMON_API int getkvi4(const char* prompt, const int* plen, int* value, const int* defval, const int* usedef);
XUCOMMON_API int getkvi2(const char* prompt, const int* plen, int* value, const int* defval, const int* usedef);
// Real question; a default is kept to six decimals.
XUCOMMON_API void getkvr8(const char* prompt, const int* plen, double* value, const double* defval, const int* usedef);
// Text question.  A typed line replaces the answer, NUL-terminated, cut to
// *awidth - 1 characters; *typed is the count stored.  An empty line with
// *usedef copies the default's characters over the start of the answer (no
// NUL) and sets *typed to 0.
XUCOMMON_API void getkvst(const char* prompt, const int* plen, char* answer, const int* awidth, const char* deftext,
                          const int* dwidth, const int* usedef, int* typed);
// Whole number for a month (*kind 1: 1-12), a day (*kind 2: 1-31) or any
// number; *typed is the count of characters read as the number.
XUCOMMON_API void getkvmorday(const char* prompt, const int* plen, int* value, const int* defval, const int* usedef,
                              int* typed, const int* kind);
// A number typed on its own line.
XUCOMMON_API void numin(float* value);
// One line read with the terminal's echo off into buffer (size bytes, NUL
// included).
XUCOMMON_API void get_pass(char* buffer, int size);

// ---------------------------------------------------------------- logical units, files, home folder

// A free unit number of group *group (0-9, else 0): 100 g + 36 to 100 g + 99;
// status -1 when 64 are in use or the group is full.
XUCOMMON_API void getlun(int* unit, const int* group, int* status);
// Returns the number to its pool and closes the unit.
XUCOMMON_API void freelun(const int* unit);
// Asks for (unless *usegiven is 1), checks and opens a file on *unit.
// kind 1 existing, 2 new, 3 any (confirmed), 5 any, other existing (quiet);
// form 0 text ("PRINT" for new files), 2 formatted, other unformatted.
// status 0 open, 1 "xx", 2 "no", -1 refused, -34 already open, -code on a
// run-time error.
XUCOMMON_API void getfil(char* name, const int* nwidth, const int* usegiven, const int* unit, const int* retry,
                         const int* kind, const int* form, const int* unused, int* notfound, char* fullpath,
                         const int* fwidth, int* status);
// Whether the named file exists and is open, and its full name.
XUCOMMON_API void inq(const char* name, const int* nwidth, char* fullname, const int* fwidth, int* notfound,
                      int* opened, int* status);
// Measures a path; an absolute one ("/...") gets a NUL after its text and
// status 0, any other keeps its form and gets status -1.
XUCOMMON_API void set_fullpath(char* path, const int* width, int* length, int* status);
// Sets the home folder; returns its length plus one.
XUCOMMON_API unsigned SetPath(const char* path);
// The home folder, NUL-terminated, in a buffer of at least 100 characters
// (longer folders are cut at 99).
XUCOMMON_API void GetHomeDir(char* buffer);
// Makes the zone constants ll1 of the zone code ll2[0] current.
XUCOMMON_API void rd_zonecon(void);

// ---------------------------------------------------------------- dictionary queries and tablespaces

// Whether an object of the name (upper-cased, at most 30 characters) exists
// in the user's schema; status 0 or the (negative) Oracle error code.
XUCOMMON_API void kv_qtable(const char* name, const int* nlen, int* exists, int* status);
// Whether an index of the name exists in the user's schema.
XUCOMMON_API void kv_qindex(const char* name, const int* nlen, int* exists, int* status);
// Whether an object of the name is visible to the user; its owner (30) and
// type (12), blank when none.
XUCOMMON_API void kv_qobject(const char* name, const int* nlen, char* owner, const int* olen, char* type,
                             const int* tlen, int* exists, int* status);
// The user's default tablespace and the tablespaces the operator picks for
// tables (*mode 0 or 1) and indexes (*mode 0 or 2); answers are plain
// identifiers in upper case.  status 0, or -2 after an Oracle error.
XUCOMMON_API void get_tbsp(const char* user, const int* ulen, const int* mode, char* deftbsp, const int* dlen,
                           char* tabtbsp, const int* tlen, char* idxtbsp, const int* ilen, int* status);

// ---------------------------------------------------------------- dataset tables

// Creates the missing tables of the families whose flag is 1 (well,
// directional survey, tops, well history, logs, velocity) for the dataset
// prefix (12 characters), in the schema of the dataset (see DatasetTables),
// writes "PROD_INDEXES" into tbsp (30) and grants them as a load that asks
// nothing does.  Returns the status: 0, -1 after a failed existence check
// or for a prefix that is not a letter followed by letters, digits or "_"
// (at most 12) or a dataset the user may not write, or the Oracle code.
XUCOMMON_API int cora_new_welltb(const char* prefix, const int* plen, char* tbsp, const int* tlen, const int* flags,
                                 int* status);
// Creates the dataset's operator table after the access-mode and tablespace
// dialogue; the indexes' tablespace goes to idxtbsp.
XUCOMMON_API void cre_optable(const char* prefix, const int* plen, char* idxtbsp, const int* ilen, int* status);

// ---------------------------------------------------------------- dates

// *mode 1 splits a date number (yyyymmdd) into year, month and day, 2 joins
// them; status 0, or -1 for another mode.
XUCOMMON_API void kvdate(const int* mode, int* date, int* year, int* month, int* day, int* status);
// Repairs a vendor date number in place (two-digit years pivot on the current
// year) and writes it right-aligned in 8 columns of text (blank for none).
XUCOMMON_API void fixdate(int* date, char* text, const int* tlen);
// status 0 valid (or all 0), -1 bad month, -2 bad day.
XUCOMMON_API void validdate(const int* month, const int* day, const int* year, int* status);
// getdate (asks for month, day and year; *mode 1 shows today's date) is
// declared after this block: the C library's time.h declares a getdate of
// its own.
// The current local date and time; status 0.
XUCOMMON_API void gettim(int* month, int* day, int* year, int* hour, int* minute, int* second, int* status);
// The date number as a decimal year.
XUCOMMON_API void dec_date_(int* date, double* year);

// ---------------------------------------------------------------- API numbers and wildcards

// found 1 when the sorted list (entries of 14 characters) holds the first
// *ncompare characters of api.  The widths are not used.
XUCOMMON_API void matchapi(const char* list, int ewidth, const int* count, const char* api, int awidth,
                           const int* ncompare, int* found);
// result 1 when text matches pattern ("*" any run, "?" any character);
// *exact 0 ignores case.
XUCOMMON_API void vexsteq(const char* text, int tlen, const char* pattern, int plen, const int* exact, int* result);
// -1, 0 or 1 over the first max(alen, blen) characters of both texts.
XUCOMMON_API int comparapi(const char* a, int alen, const char* b, int blen);
// Sets *value to 5555 and writes a ten-character test text and a NUL.
XUCOMMON_API void TestOOSA(int* value, char* buffer);

// ---------------------------------------------------------------- area codes, flags, ages, concession names

// Location flag of a state and county code (the first five characters of an
// API number): -1 not a code, 0 offshore, 1 land, 2 Texas, 3, 4, 5.
XUCOMMON_API void set_loflag(const char* code, int clen, int* flag);
// The five-digit area code of a state or federal offshore map name, or blank.
XUCOMMON_API void mapname_new(const char* name, int nlen, char* code, int clen);
// Splits a leading geologic age off a lower-case formation name (80
// characters each).
XUCOMMON_API void blank_name(const char* name, const int* nlen, char* rem, const int* rlen, char* age, const int* alen,
                             int* found);
// Loads the concession-name file ("\template\gulconnam.tab" of the home
// folder) into the library's table under the 3-character key.
XUCOMMON_API void ldaname(const char* key, const int* klen);

// ---------------------------------------------------------------- zones and conversions

// Zone constants of the current zone (20 values).
XUCOMMON_API extern double ll1[20];
// Conversion parameters: [0] zone code, [1] a flag the convergence clears,
// [2] direction (1 load, 2 grid to geographic, 3 geographic to grid),
// [3] input units, [4] output units (1 metres or degrees, 0 feet or
// seconds), [5] quadrant (1 NW, 2 SW, 3 NE, 4 SE); [6], [7] spare.
XUCOMMON_API extern int ll2[8];
// Extra zone parameters in degrees: [0] central meridian (codes ending 61),
// [1], [2] rectifying latitude and longitude (codes ending 99).
XUCOMMON_API extern float ll3[3];

// Projection menu: zone code and central meridian (degrees).
XUCOMMON_API void getkvzone(int* zone, float* cm);
// Shows help section *section (1-8) of zonecode.txt.
XUCOMMON_API void helpzone(const int* section);
// Shows the section whose key line equals topic (lower-cased in place).
XUCOMMON_API void vexhelp(char* topic, int len);
// Completes a zone code from a longitude; status 0, 1 (meridian asked),
// 2 (zone derived), 3 (straight Mercator) or -1.
XUCOMMON_API void zoneinfo(int* zone, const double* lon, float* cm, const int* unused1, const int* unused2,
                           int* status);
// Quadrant list (*mode 0) or question (1 with heading, other without);
// returns the quadrant (0 for mode 0).
XUCOMMON_API int geoquad(const int* mode, int* quad);
// Asks for feet (0) or metres (1).
XUCOMMON_API void getunits(int* units);
// (zone mod 100) x 6 - 183 degrees.
XUCOMMON_API void getcm(const int* zone, float* cm);
// Converts one point with ll2 and ll3; status (when not null) 0.
XUCOMMON_API void lldrv2(double* x, double* y, double* lat, double* lon, int* status);
// Grid convergence (radians) at a point for the zone of ll2; returns the zone.
XUCOMMON_API int converge(double lat, double lon, double* gamma);
// Magnetic declination (degrees) by the IGRF file "\template\igrf_c.dat";
// status 888 file missing, 999 elevation out of range or bad coefficients,
// untouched on success.
XUCOMMON_API void field(double lat, double lon, double elev, double date, double* decl, int* status);

// ---------------------------------------------------------------- well locations

// Largest vertex count a block search returns; vertex arrays hold as many.
enum { XU_MAX_BLOCK_VERTICES = 50 };

// Block search by block (*kind 1: area, block, extension in) or by point
// (*kind 2: lat, lon in; area, block, extension out).  status 0 regular
// block, -1 none, -2 some true corners, -3 too few or many vertices or no
// true corner.  vlat, vlon hold XU_MAX_BLOCK_VERTICES values; corners four.
XUCOMMON_API void getwellb8_n(double* lat, double* lon, const int* kind, char* area, const int* alen, int* block,
                              char* ext, const int* elen, int* nvert, const int* unused1, const int* unused2,
                              double* vlat, double* vlon, int* corners, int* status);
// *mode 3: location from block and offsets; 1 (from lat, lon) and 2 (from
// x, y in feet): block and offsets from a location.  status 0, -1 block not
// found (or a database failure), -5 block without the corners needed.
XUCOMMON_API void compwelloc(const int* mode, const int* kind, char* area, const int* alen, int* block, char* ext,
                             const int* elen, double* lat, double* lon, double* x, double* y, int* nsdist,
                             char* nslet, const int* nslen, int* ewdist, char* ewlet, const int* ewlen, int* status);
// compwelloc for outside callers: the zone becomes ll2[0]; each search logs
// on with user, password and service.  area holds 6 characters with its NUL,
// ext 3, the letters one each; the four outputs are set empty.
XUCOMMON_API void DiziWellLocByAreaBlkExt(const int* zone, const int* mode, const int* kind, char* area, int* block,
                                          char* ext, double* lat, double* lon, double* x, double* y, int* nsdist,
                                          char* nslet, int* ewdist, char* ewlet, int* status, const char* user,
                                          const char* password, const char* service, char* out1, char* out2,
                                          char* out3, char* out4);

// ---------------------------------------------------------------- point in polygon

// inside 1 when (px, py) lies in or on the polygon pts (x, y pairs, *n
// points, closed by repeating the first) with its box; status -1 below 2
// points.
XUCOMMON_API void testinout8(double* pts, int* n, double* xmax, double* xmin, double* ymax, double* ymin, double* px,
                             double* py, int* inside, int* status);
// Intersection of the lines P1P2 and P3P4: result 0 parallel (x, y not
// written), 1 within both segments widened by tol, -1 otherwise.
XUCOMMON_API void dinter8(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double tol, double* x, double* y, int* result);

#ifdef __cplusplus
}

namespace xucommon {

// Asks for month, day and year (*mode 1 shows today's date).  Exported as
// "getdate"; the C library's getdate(const char*) stays a separate overload
// for the compiler, so a call with these arguments reaches this one.
XUCOMMON_API void getdate(const int* mode, int* month, int* day, int* year, int* status) __asm__("getdate");

} // namespace xucommon

using xucommon::getdate;

namespace kvora {
class Catalog;
class Session;
namespace esql {
class Context;
}
}

namespace xucommon {

// Where the console's answers come from: an operator typing them, or an
// answer file written beforehand, whose answers must keep step with the
// questions (see RefuseAnswer).  By default a terminal is typed on and any
// other input is an answer file.
enum class ConsoleInput { AsTheStreamIs, Typed, AnswerFile };

// Redirects the console: null restores standard input or output.  The
// streams stay the caller's; the count of the lines read starts again.
XUCOMMON_API void SetConsoleStreams(std::FILE* in, std::FILE* out,
                                    ConsoleInput kind = ConsoleInput::AsTheStreamIs);

// The lines the library writes to its console while `run` runs, kept
// rather than written (for a library or dialog whose program has no
// console, and says them its own way); the text, also when `run` throws.
XUCOMMON_API std::string ConsoleLinesOf(const std::function<void()>& run, std::string* said = nullptr);

// A question that does not take the answer just read, for its kind (a word
// that is no answer word, text where a number is asked, a name that is no
// name), calls this with the reason (in a few words) before it says so and
// asks again.  (An empty line where an answer is needed is asked again, as
// it always was, also from an answer file.)  Typed at a
// terminal, it returns.  From an answer file the question would take the
// answers meant for the next ones: the loader stops at once (what it has
// not committed is undone as the program ends) and says which question,
// which line of the answer file, and that the answers are out of step; the
// exit code is 1.
XUCOMMON_API void RefuseAnswer(std::string_view why);

// getkvi4's question, for a caller that refuses what is no number: false
// (value untouched) when the line typed starts with no integer, where
// getkvi4 reads 0.
XUCOMMON_API bool AskInteger(const char* prompt, int defaultValue, bool useDefault, int& value);

// Whether the console's answers come from an answer file, as RefuseAnswer
// tells them.
XUCOMMON_API bool AnswersFromFile();

// getkvst's question with the whole line answered, which getkvst would
// cut to 127 characters and to its field: empty only where a default is
// allowed.
XUCOMMON_API std::string AskTextLine(std::string_view prompt, bool hasDefault);
// Whether a file name answered at a question whose field takes `width`
// characters is longer, which would open another file under the name cut:
// said (" *** The file name ... is too long: the question takes 80
// characters ***"), the answer refused (RefuseAnswer).  The question asks
// again.
XUCOMMON_API bool FileNameTooLong(std::string_view name, std::size_t width);

// A step that failed where only an operator could try again (a logon the
// database refused), with `failure` naming it and its cause: typed at a
// terminal, it returns; from an answer file the loader stops at once,
// saying so, rather than take the answers meant for the next questions as
// another try; the exit code is 1.
XUCOMMON_API void StopAnswerFileAfter(std::string_view failure);

// Upper case for the texts the loaders store, every letter of them: a-z,
// and beyond ASCII each letter of a UTF-8 text, or of a text that is not
// UTF-8 (read as Windows-1252, as the loaders store such text), whose upper
// case takes as many bytes (a text keeps its length; its last character
// may be cut by the end of its field).  UpperLettersBeyondAscii leaves a-z
// to a caller that upper-cases them itself.
XUCOMMON_API void UpperLetters(char* text, std::size_t size);
XUCOMMON_API void UpperLettersBeyondAscii(char* text, std::size_t size);
XUCOMMON_API std::string UpperText(std::string_view text);

// What keeps the file a question names (relative to the current folder)
// from being read, said as the loaders say a failed open: "<file> is a
// folder, not a file", "<file> could not be opened: file not found" or the
// system's reason; empty for a file that opens for reading.  Every file
// question of the loaders checks its answer so, before anything is made.
XUCOMMON_API std::string UnreadableFile(std::string_view name);

// A file of records is read as it was when its unit opened it (xforc).
// When the reads of the item read last (a well, a survey) ran to the end of
// the file and that end is no end of the file's own (the file grew since:
// another program writes it still), why the item may be cut there, for the
// loader to refuse and name it; empty for an item whose reads did not reach
// the end, or an end that is whole.  A last line without its line end is
// read whole, unless the reader refused it as ending before the columns it
// is read for (`endsEarly`, the reader's reason): then the file is likely
// cut inside it, and the item is refused too.
XUCOMMON_API std::string CutAtEnd(int unit, std::string_view item, std::string_view endsEarly = {});
// The line a load ends with when its file grew while it was read: by how
// many bytes, which were not loaded; empty when it did not grow.
XUCOMMON_API std::string GrownFileText(int unit, std::string_view file);

// On a server, what becomes of a load's new tables (`what` "TABLES") or
// indexes ("INDEXES") in `tablespace` when the server has no tablespace of
// the name or the user may not create in it: said as the tablespace
// questions say it (they go to the database's default tablespace), once in
// an operation of a writer (TableOperation).  A folder has none: nothing.
XUCOMMON_API void SayTablespace(std::string_view what, const std::string& tablespace);

} // namespace xucommon

namespace xforc {
struct LineRead;
}

namespace xucommon {

// A field that a kind of record of a line file is read for: its columns
// (from 1) and what it holds, as the loader names it.  A text field may
// end before its last column where nothing follows it on its line (a
// writer leaves its trailing blanks out); any other field fills its
// columns.  A field the record cannot do without (`needed`) holds no value
// when it is blank.
struct RecordField
{
    int first = 0, last = 0;
    const char* what = "";
    bool text = false;
    bool needed = false;
};

// How a record ends against the fields its kind is read for (in column
// order), of which the first `required` make it a record of its kind.  A
// line that holds its line end is read padded with blanks, as a writer
// that leaves its trailing blanks out means it: the fields it does not
// reach are blank, and its reader takes them as it takes blank fields.
// Only the file's last line without its line end may be cut.
struct RecordEnd
{
    enum Kind {
        Whole,   // it holds its line end, or every field, or ends after a field it need not have
        Cut,     // the last line without its line end, which ends before a field it cannot do
                 // without, or inside a field that is no text: the file was cut there
        Blank,   // a field it cannot do without (needed) is blank: it holds no value
        Unended, // the last line without its line end, which ends where a whole line may end
                 // too (after a field, or inside a text): it may be cut there
    };
    Kind kind = Whole;
    // Cut: "line 12 ends at column 41, before the bottom-hole position: the
    // file may be cut" (the last field it cannot do without, else the field
    // it ends in).  Blank: "line 12 leaves the azimuth blank (columns
    // 20-26)".
    std::string reason;
};
// The needed fields are not looked at (none of the record's text is).
XUCOMMON_API RecordEnd CheckRecordEnd(const xforc::LineRead& line, std::span<const RecordField> fields,
                                      std::size_t required = 0);
// The record read last from `unit`.
XUCOMMON_API RecordEnd CheckRecordEnd(int unit, std::span<const RecordField> fields, std::size_t required = 0);
// The same of the record `record` (the line's text), whose needed fields
// are looked at too: the first one left blank (beyond the line's end, or
// blank within it) makes it Blank, unless the line is Cut.
XUCOMMON_API RecordEnd CheckRecordEnd(const xforc::LineRead& line, std::string_view record,
                                      std::span<const RecordField> fields, std::size_t required = 0);

// A field of a record whose fields separators part (comma-separated
// values): what it holds, as the loader names it, whether it is a number,
// and whether the record cannot do without it (`needed`).
struct SeparatedField
{
    const char* what = "";
    bool number = false;
    bool needed = false;
};
// The same for such a record: `values` are the fields the line holds, of
// the `fields` of its kind (named in order), of which the loader reads the
// first `read` (all when npos).  A line that holds its line end is whole
// (the fields it lacks are empty).  The file's last line without its line
// end may be cut inside its last field: it is Cut when fields of its kind
// follow that field, or when that field is a number that is read and holds
// a value or is needed (the line may hold its first digits alone: 146600.0
// cut to 14, or none); Unended when it is the last field of its kind, read,
// and a text, or a number left empty that the record may do without; Whole
// when it is not read.
XUCOMMON_API RecordEnd CheckFieldsEnd(const xforc::LineRead& line, std::span<const std::string> values,
                                      std::span<const SeparatedField> fields, std::size_t read = std::string::npos);
// Whether the file's last line without its line end, whose item key (an API
// number, ending in column `keyEnd`) reads `key`, is a line of the item of
// key `current` cut inside its key: the line ends before the key does, and
// `key` without its trailing blanks begins `current` and is shorter.  It
// then belongs to that item, which it leaves cut.
XUCOMMON_API bool CutInsideKey(const xforc::LineRead& line, std::string_view key, std::string_view current,
                               std::size_t keyEnd);
// What the records of one item said of how they end: why the item is not
// whole (the first of its records cut, or left blank where it holds a
// needed field), and whether its last record is the file's last line
// without its line end, which may be cut where a whole line may end.
struct ItemEnd
{
    std::string cut;
    bool unended = false;

    void Note(const RecordEnd& end)
    {
        if ((end.kind == RecordEnd::Cut || end.kind == RecordEnd::Blank) && cut.empty())
            cut = end.reason;
        unended = unended || end.kind == RecordEnd::Unended;
    }
    // Why the item read from `unit` is not whole: its cut, else whether the
    // end of the file may cut it (CutAtEnd); empty for a whole one.
    std::string Why(int unit, std::string_view item) const { return !cut.empty() ? cut : CutAtEnd(unit, item); }
};

// The reason of an item that the end of the file read on `unit` ends
// before the record its format closes it with (`closing`: "the well's last
// line (10)"): "the file ends at line 40, before the well's last line (10):
// the file may be cut".
XUCOMMON_API std::string EndsBeforeClosing(int unit, std::string_view closing);
// The same of a file whose last line is line `lastLine` (a reader of its
// own, not a unit).
XUCOMMON_API std::string FileEndsBefore(long long lastLine, std::string_view closing);
// The reason of a record of a line file cut before `what`, its line ending
// at column `column`, as CheckRecordEnd gives it (for records whose fields
// are not columns: "line 7 ends at field 3, before the acres" with
// `unit` "field").
XUCOMMON_API std::string EndsBefore(const xforc::LineRead& line, std::size_t column, std::string_view what,
                                    std::string_view unit = "column");
// The line a load says after it when the last line of `file` had no line
// end and the item it ended (`item`: "the well of API Number 177054000200")
// was loaded as it stands, the file being unable to tell it from a whole
// one.
XUCOMMON_API std::string UnendedText(std::string_view file, std::string_view item);

// The schema in which the tables of a new dataset of the well families
// are made (cora_new_welltb, cre_optable and the tables of the loaders
// that write well data).
inline constexpr const char* kTableOwner = "TAMBRIN";

// Where a dataset's tables are.
enum class TableSchema
{
    // The well families and the operator table: the user's own schema when
    // it holds the dataset, else the schema of kTableOwner, where the
    // tables of a new dataset are made.
    Product,
    // The lease, sale, land and shape tables: the schema of the logged-on
    // user, named by the first 10 characters of the user name.
    User,
};

// The access that the tables a load makes give the other users of the
// service: the access mode and the users named after it on the answer's
// line, asked at most once in a load.  1 - Public gives select, insert,
// update and delete, 3 - Read Only select, to every user of the service
// (the Oracle PUBLIC; on a server the service's users, not every role of
// the server) or, when users are named ("1 ALICE BOB"), to those alone;
// 2 - Private (and any other number) nothing.  Enter takes mode 1.
struct NewTableAccess
{
    bool asked = false;
    int mode = 1;
    std::vector<std::string> users; // named on the answer's line, upper case
};
// How the access-mode dialogue is laid out: as the operator table builder
// shows it, or as the lease, sale, land and shape loaders do.
enum class AccessDialogue { Tables, Leases };
// The access-mode menu and question, unless this load asked them: the
// mode and the users named on the answer's line, each a plain identifier
// (a bad name asks again).
XUCOMMON_API void AskTableAccess(NewTableAccess& access, AccessDialogue layout = AccessDialogue::Tables);

// Whose the dataset of the well families is for `user`: the user's own
// when the user's schema holds one of `keys` (its tables), else
// kTableOwner's.  The user when there is no connection.
XUCOMMON_API std::string ProductDatasetOwner(const std::string& user, const std::vector<std::string>& keys);

// ---- the writers of tables

// What a writer of tables is: a loader of the menus, a table builder of
// this library, an entry point another program calls by name, a library
// another program loads, or a dialog of the map programs.
enum class TableWriterKind { MenuLoader, TableBuilder, EntryPoint, Library, Dialog };

// A function that makes, grants or drops a dataset's tables.  Each one has
// a TableWriter of its own, a static object that enters it into
// TableWriters() as its program or library loads; the plan of its tables
// names it (DatasetTables opens no plan that writes without one), so that
// every writer goes through the same rights plan, owner, drop guard and
// lock, and is in the list.
class XUCOMMON_API TableWriter
{
public:
    TableWriter(std::string name, TableWriterKind kind);
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    const std::string& Name() const { return m_name; }
    TableWriterKind Kind() const { return m_kind; }

private:
    std::string m_name;
    TableWriterKind m_kind;
};
// Every writer of the program and the libraries it has loaded.
XUCOMMON_API std::vector<const TableWriter*> TableWriters();

// ---- writers waiting for each other (writers_lock.cpp)

// One try at a lock.
enum class LockTry { Held, Busy, Failed };
// Takes a lock through `attempt` (which tries it once, giving Held, Busy
// or Failed with the error), waiting while another loader holds it: a line
// says so, who holds it (`holder`, "" when not known) and how long the
// wait may last (LOADER_WAIT seconds of the registry, else ten minutes),
// and another one each time the lock changes hands while this one waits.
// False (said plainly) when the time passes or the lock cannot be taken.
// `what` names it in the lines: "The tables of TAMBRIN.XA are".
XUCOMMON_API bool WaitForLock(const std::function<LockTry(std::string* error)>& attempt, const std::string& what,
                              const std::function<std::string()>& holder);

// One operation of a writer (a loader's run, an entry of its menu, a table
// builder called alone): the writers' locks taken while it lives go with
// it, and a statement refused later is checked against the tables opened
// since it began.
class XUCOMMON_API TableOperation
{
public:
    TableOperation();
    ~TableOperation();
    TableOperation(const TableOperation&) = delete;
    TableOperation& operator=(const TableOperation&) = delete;
    // Whether one runs.
    static bool Running();
};

// The writers' lock of `owner`'s `dataset` for the operation that runs,
// waited for (WaitForLock) unless it is held already, on the connection of
// `context` (null: the embedded-SQL default's); let go when the operation
// ends or the program stops.
XUCOMMON_API bool LockDatasetTables(const std::string& owner, const std::string& dataset,
                                    kvora::esql::Context* context = nullptr);

// The tables of a dataset that one load writes (or reads): whose they are
// and their names, checked against the rights of the logged-on user before
// the load asks anything, the writers' lock, the drops the user may answer
// for, and the statements that make the tables and their grants.  Every
// writer of tables takes the owner, the names, the existence of a table,
// its making, its grants and its drop from here.
//
// The making: the statements that make, grant and drop a load's tables
// (Make, Drop, GrantMade), from the first of them to the next COMMIT or
// ROLLBACK.  They are one transaction (on a server, whose DDL is
// transactional, and in a folder, one SQLite transaction), which that
// COMMIT commits with every table, grant and drop of it: the drops a user
// answered for are undone with the new tables should the load end before.
// While it runs, Ctrl-C (SIGINT) and SIGTERM end the load after the
// statement that runs (or at once at a question), with a line that says
// that nothing of it stays; the exit code is 128 and the signal.  A stop
// during the COMMIT says what the commit kept.  A making the load rolls
// back, or leaves open when its operation (TableOperation) ends, is undone
// with a line that says so.
class XUCOMMON_API DatasetTables
{
public:
    struct Plan
    {
        // The writer whose load this is (none: the plan only reads).
        const TableWriter* writer = nullptr;
        std::string user;                // the logged-on user, upper case
        std::string dataset;             // upper case
        TableSchema schema = TableSchema::Product;
        std::vector<std::string> tables; // short names of the load's tables, upper case
        // Product: the tables whose presence in the user's own schema make
        // the dataset the user's (none given: the first table).
        std::vector<std::string> keys;
        bool readOnly = false;           // the load only reads the tables
        // A load that only adds and deletes rows of the tables (the parsing
        // library's detail) needs no update on them.
        bool updates = true;
        // Tables outside the dataset that the load writes (the service's
        // operator names, the parsing library's tables), with the rights
        // it uses there besides select.
        struct Shared
        {
            std::string owner, name; // upper case
            bool insert = false, update = false, remove = false;
            std::string use;         // what the load writes there
        };
        std::vector<Shared> shared;
    };

    // On the connection of the embedded-SQL default context, or of
    // `context` (a dialog's connection of its own).
    DatasetTables();
    explicit DatasetTables(kvora::esql::Context& context);
    DatasetTables(const DatasetTables&) = default;
    DatasetTables& operator=(const DatasetTables&) = default;
    ~DatasetTables();

    // The owner of the plan's tables, and whether the user may write (or
    // read) those that exist and make those that are missing, with the
    // keys of those it makes that point at tables there (references), and
    // write the shared tables; false after the one message that says what
    // is missing and who gives it.  Without a connection the owner is the
    // user (the first statement reports it).
    bool Open(Plan plan);
    // The same check again (with the writers' lock held: another loader may
    // have made tables meanwhile).
    bool Check() { return Open(m_plan); }
    // After a statement the server refused for want of a right (ORA-01031,
    // ORA-00942): the rights of the loads that have their tables open
    // checked again; true after the message that says, as Open does, the
    // right that is missing, on which table and who gives it; false (and
    // nothing said) when none lacks one.
    static bool SayRefusedRight();
    // The tables open for writing as a mark, and those opened since it
    // forgotten (an operation's end: a later one checks only its own).
    static std::size_t OpenMark();
    static void ForgetOpenedSince(std::size_t mark);
    // Open for a load that writes: Open, then the writers' lock of the
    // dataset waited for (LockDatasetTables) and the check again with it
    // held.  Refused or Busy after the line that says what is missing or
    // that the wait ended.
    enum class Opened { Yes, Refused, Busy };
    Opened OpenForWriting(Plan plan);

    // The drop guard.  A drop question, asked at its place whatever the
    // user's rights (so that an answer file keeps step for every user):
    // its answer code (getkvan), Yes only when the user may drop the tables
    // of `names` (short names; the plan's when empty) that exist and make
    // them anew.  A Yes the user may not carry out is refused with a line
    // that names whose the tables are and the right that is missing, and
    // counts as No; a Yes to another user's tables says whose they are.
    // The tables of a Yes are those Drop drops.
    int AskDrop(const std::string& question, int defaultAnswer, const std::vector<std::string>& names = {});
    // Drops a table (or, with `sequence`, a sequence) of the owner's schema
    // that the user answered to drop, as a statement of the making; false
    // after the statement failed (its error left for the caller's report).
    // A table no Yes of AskDrop covers is not dropped: false after a line.
    bool Drop(const std::string& name, bool sequence = false);

    // What a statement of the making makes.
    enum class MadeKind { Table, Sequence, Index, Drop, Grant };
    // A statement that makes one of the plan's tables, or a sequence or an
    // index of them, `qualified` (OWNER.NAME), as a statement of the
    // making; its status is left in the SQL status as ExecuteImmediate
    // leaves it.
    void Make(const std::string& sql, const std::string& qualified, MadeKind kind = MadeKind::Table);
    // An index of the dataset's tables, `qualified` (OWNER.NAME), made by
    // `sql`: in the open making, as a statement of it; else (an index
    // built after the load's rows) as a statement of its own, which
    // commits as it runs.  On a console that statement waits for a lock of
    // another session (in a folder, another program) as a making's
    // statement does: as long as LOADER_WAIT, saying so with the lock's
    // holder and, when the time passes, that it is still in use, before
    // the caller's report of the failure.  A stop (Ctrl-C, SIGTERM) while
    // it runs cancels it and ends the load (exit code 128 and the signal)
    // with a line that says whether the index was made and that what the
    // load committed before stays; a handler of the program's own for
    // that stop takes it instead (the statement then failed with ORA-01013
    // when it was cancelled).  True when it was made; else its error is
    // left for the caller's report.
    bool BuildIndex(const std::string& sql, const std::string& qualified) const;
    // The end of the making: its COMMIT, which keeps every table, grant and
    // drop of it, all at once; 0, or the Oracle code after the error report
    // (of `routine`) and a rollback.
    int CommitMaking(const char* routine);
    // The question whether to make the tables now (" Would you like to
    // create databases at this time ? "), asked as AskDrop asks: its answer
    // code.  A No after a Yes to the drop of tables there keeps the drop
    // alone: the open making committed (its error reported as CommitMaking
    // reports it, of `routine`), and a line that names the tables that stay
    // dropped.
    int AskMakeAnew(const std::string& question, int defaultAnswer, const char* routine);
    // The making that opens next takes the rows written after its
    // statements in too, up to its COMMIT (the rows of tables made anew, a
    // rewrite's wells, a sale's rows): a failure before it undoes the whole.
    static void KeepRowsInMaking();
    // Those of `names` (short names) that the owner's schema lacks, said
    // in one line as made with the load (a dataset made in part); true
    // when there are any.
    bool SayLacking(const std::vector<std::string>& names) const;

    const std::string& User() const { return m_plan.user; }
    const std::string& Owner() const { return m_owner; }
    const std::string& Dataset() const { return m_plan.dataset; }
    const std::vector<std::string>& Tables() const { return m_plan.tables; }
    // OWNER.NAME, upper case.
    std::string Qualified(const std::string& name) const;
    // OWNER.DATASET and the suffix, upper case.
    std::string Named(const std::string& suffix) const { return Qualified(m_plan.dataset + suffix); }
    // Whether the owner's schema holds the table (1), or the index (of its
    // tables), or not (0); -1 after a failed query.
    int Exists(const std::string& name) const;
    int IndexExists(const std::string& name) const;
    // Whether the user may make indexes on a table of the dataset (its
    // maker's rights on a server).
    bool MayIndex(const std::string& name) const;

    // The access of the tables this load makes: the answer when the load
    // asked it; else the rights every user of the service has on each of
    // the tables the dataset had when it was opened, or mode 1 for a new
    // dataset.
    NewTableAccess access;
    // Where the tables this load makes go, and their keys' indexes: the
    // answers of its tablespace questions when it asked them (every table
    // of the load goes there), else empty (each builder's own).
    struct Tablespaces
    {
        std::string tables, indexes;
    };
    Tablespaces tablespaces;

    // The grants of a table the load made (OWNER.NAME), executed (a table
    // that was there before the load keeps its grants: no load changes
    // them); 0, or the Oracle code of the grant that failed, after a line
    // that names the table and what it was not granted (the error is left
    // for the caller's report).  A sequence made with the tables (`kind`
    // Sequence) is granted select, which gives its NEXTVAL, to the users
    // the tables are granted insert.
    int GrantMade(const std::string& qualified, MadeKind kind = MadeKind::Table);

private:
    struct Grant
    {
        std::string privileges; // "SELECT,DELETE,UPDATE,INSERT"
        std::vector<std::string> users;
    };
    struct NewGrants
    {
        std::vector<Grant> grants;
        bool asTheOthers = false; // the rights of the dataset's other tables, no mode asked
        std::vector<std::string> leftOut; // users the service lists without a role
        std::map<std::string, std::string> renamed; // of those, the ones whose role the server renamed
    };
    NewGrants GrantsOfNewTables();
    int RunGrant(const std::string& table, const Grant& g);
    // The tables the dataset had that keep grants other than the access
    // mode answered gives, each named once per load.
    void SayGrantsDiffering();
    // A statement of the making; true when it ran.
    bool Run(const std::string& sql, const std::string& object, MadeKind kind, const std::string& grant = {}) const;
    // Whether the writer is a console's (a library's or a dialog's waits
    // and stops are its caller's).
    bool Console() const;

    // What a load of the plan needs besides the rights on the dataset's
    // tables (dataset_rights.cpp): references for the keys of the tables
    // it makes, the rights on the shared tables it writes.
    void NeededRights(kvora::Catalog& c, const std::vector<std::string>& toMake,
                      std::vector<std::string>& missing) const;

    kvora::esql::Context& Ctx() const { return *m_ctx; }
    kvora::Session* Server() const;

    kvora::esql::Context* m_ctx = nullptr;
    Plan m_plan;
    std::string m_owner;
    std::vector<std::string> m_existing; // the plan's tables there when it was opened
    bool m_datasetExists = false;
    bool m_recheck = false;   // Open again after a refused statement
    bool m_grantsSaid = false; // SayGrantsDiffering ran
    // The grants the dataset's tables shared, taken before the first drop.
    std::optional<std::vector<Grant>> m_shared;
    std::vector<std::string> m_dropAnswered; // the tables a Yes of AskDrop covers
    std::vector<std::string> m_madeHere;     // OWNER.NAME of the tables and sequences this plan made
};

// The dataset well tables of the families whose flag is 1 (well,
// directional survey, tops, well history, logs, velocity) that the owner's
// schema lacks, made with the grants of the load (cora_new_welltb for the
// tables of `tables`, as a part of the load's making: its caller commits
// them), in the load's tablespaces (else PROD_DATA, and the
// well family's keys in PROD_INDEXES); the indexes' tablespace goes into
// tbsp (30).  Returns the status: 0, -1 after a failed existence check, or
// the Oracle code.
XUCOMMON_API int NewWellTables(DatasetTables& tables, char* tbsp, const int* flags, int* status);

// cre_optable's questions, for a loader that makes nothing until its input
// has opened: the access mode (unless asked) and the tablespaces (a failed
// tablespace dialogue stops the program as it does there), which become
// the load's (DatasetTables::tablespaces).
struct OperatorTableAnswers
{
    std::string tables, indexes; // tablespaces
};
XUCOMMON_API OperatorTableAnswers AskOperatorTableQuestions(DatasetTables& tables);
// cre_optable with its questions answered beforehand, in the owner's
// schema, as a part of the load's making (its caller commits it); the
// indexes' tablespace is written to idxtbsp.
XUCOMMON_API void CreateOperatorTable(DatasetTables& tables, const OperatorTableAnswers& answers, char* idxtbsp,
                                      const int* ilen, int* status);

// Exit code of the quit at the end of the input typed on a terminal (an
// operator's quit), and at the end of an answer file, whose run stops
// before the questions do (a failed run).
inline constexpr int kEndOfInputExitCode = 0;
inline constexpr int kAnswerFileEndExitCode = 1;

// One entry of the concession-name file.
struct ConcessionName
{
    std::string code;  // columns 2-6
    std::string name;  // columns 10-42
    std::string code2; // columns 46-47
    std::string text;  // columns 51-59
    short number = 0;  // columns 64-67
    char flag = ' ';   // column 71
};

// Capacity of the concession-name table; later entries are skipped.
inline constexpr int kMaxConcessionNames = 1500;

struct ConcessionTable
{
    std::vector<ConcessionName> entries;
    std::string key; // blank after a failed load
};

// The table ldaname fills.
XUCOMMON_API const ConcessionTable& ConcessionNames();

} // namespace xucommon
#else
// getdate under another name in C, where time.h may declare its own.
XUCOMMON_API void xu_getdate(const int* mode, int* month, int* day, int* year, int* status) __asm__("getdate");
#endif
