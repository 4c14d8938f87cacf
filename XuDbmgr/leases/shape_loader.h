// The shape-loader framework: the console dialogue, table handling, input
// checks, coordinate conversion, row buffers and the ways a load ends that
// every shapefile loader of the console loader shares.  Each loader (one
// source file per loader, ld_*.cpp) composes these steps with its own
// texts, tables and attribute rules.
//
// Transactions: the tables are created (or dropped) before any row is
// written, and DDL commits by itself.  The rows of a load are then written
// in one transaction that the completion commits, so a load that fails
// leaves the tables without any row of it; the failure says so and the
// program ends with a non-zero exit code (or, for the loaders that return
// to their menu, the run is marked as failed).
#pragma once

#include "XuCommon.h"
#include "shape_file.h"
#include "xudbmgr_p.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::shape {

using detail::Msg;

// Where a loader goes when it is done: it ends the process, or it returns
// to the menu that called it.
enum class Ending { Process, Menu };

// Thrown to leave a loader that returns to its caller; Guard catches it.
struct LeaveLoader
{
};

// How a failed load ended, for the loaders that go on after it.
enum class Failure
{
    None,
    Database, // the Oracle error dialogue, answered to go on
    Menu,     // back to the menu at once: a table test failed, a shape could not be read
    Other,
};

struct Table
{
    std::string suffix;   // "_SCI"
    std::string name;     // OWNER.DATASET_SCI
    bool exists = false;  // found by the existence check, and not dropped
    bool created = false; // created by this run
};

struct Coordinates
{
    bool xy = false;      // grid X/Y, converted to latitude and longitude
    bool nad83 = false;   // NAD83, shifted to NAD27
    int zone = 0;
    int units = 1;        // 0 US survey feet, 1 metres
    int answeredUnits = -1; // the units question's answer when a loader reads its own units; -1 none
};

class Load
{
public:
    explicit Load(Ending e) : ending(e) {}

    Ending ending;
    int mode = 0;
    std::string dataset;         // upper case, at most 12 characters
    std::string owner;           // first 10 characters of the logon user
    std::vector<Table> tables;   // in the loader's order
    // The dataset's tables for the one rule of the loaders: their owner,
    // the user's rights, the writers' lock and the access of those made.
    xucommon::DatasetTables dsTables;
    std::string defaultTs;       // the user's default tablespace (S5)
    std::string ts;              // tables
    std::string indexTs;         // the INDEXES answer
    std::string ix;              // indexes, as the loader takes it
    bool tablespacesAsked = false;
    int refnumBase = 0;
    Coordinates coords;
    std::vector<std::string> files; // input names, without extension
    int fileNumber = 0;          // the input file being read, from 1
    int logUnit = 0;
    int shapeUnit = 0;
    bool logOpen = false;
    bool rowsWritten = false;    // a row of this load went to the database
    bool committed = false;      // the rows of this load are committed
    std::string loaded;          // what the committed rows hold, for a later failure
    Failure failure = Failure::None;
    std::string ddlLog;          // a file of the home folder that gets each CREATE statement before it runs

    Table& T(int i) { return tables[static_cast<std::size_t>(i)]; }
};

// ---------------------------------------------------------------- ends (shape_end.cpp)

// Runs a loader body: a LeaveLoader ends it quietly.
template <class Body>
void Guard(Body&& body)
{
    try {
        body();
    } catch (const LeaveLoader&) {
    }
}

// The operator's stop: rows not yet committed are rolled back (and said
// to be), and the tables the run made dropped (said too); every unit is
// closed, "[Stop]", exit status 0.
[[noreturn]] void Stop(Load& load);
// A failed load: the rows since the start of the load are rolled back, the
// console says what failed and what the tables hold; then the process
// ends with status 1, or the loader returns to its menu with the run
// marked as failed.
[[noreturn]] void Fail(Load& load, const std::string& why);
// The Oracle error dialogue after a failed statement, then Fail.
[[noreturn]] void OracleError(Load& load);
// A mode that names no kind of data of the loader: says so and stops.
[[noreturn]] void NoSuchMode(Load& load, const std::string& loader);
// The Oracle error dialogue when the last statement failed.
void Check(Load& load);
// Reads shape `r` of the input `name`; a shape that cannot be read fails
// the load.
void ReadShape(Load& load, const ShpFile& shp, int r, const std::string& name, Shape& shape);
// The exits of an input that shapelib cannot open: the line on standard
// output, the rows of the load rolled back, the process ends with `code`.
[[noreturn]] void OpenFailure(Load& load, const std::string& line, int code);
// The commit of the load's rows; `what` says what they hold.
void CommitRows(Load& load, const std::string& what);
// Releases a unit taken with getlun (0: none).
void Release(int& unit);
// The completion of a loader that ends the process: the shape unit
// released, the rows committed, (" "), the log unit released,
// " --- Normal completion ---", (" " and " Continue ? "), "[Stop]".
[[noreturn]] void Complete(Load& load, bool blankLine = true, bool continueQuestion = false);

// ---------------------------------------------------------------- dialogue (shape_dialog.cpp)

// " ", the banner, " ", then " Continue ? " (default Yes); false for No.
bool Opening(std::string_view banner);

struct DatasetPrompt
{
    std::string lead = " Enter ORACLE DATASET : [ ";
    std::string defaultName;                                // shown and taken by an empty answer
    std::size_t width = 30;                                 // the prompt is cut there
    std::string emptyMessage = " --- MUST enter ORACLE DATASET ---";
};

// The current dataset of the logon record (at most 12 characters).
std::string LogonDataset();
void AskDataset(Load& load, const DatasetPrompt& prompt);

// The owner and the table names OWNER.DATASET<suffix>; a user name that
// cannot name a schema fails the load.
void NameTables(Load& load, std::initializer_list<const char*> suffixes);

// The existence check of the given tables (all when empty).
void CheckTables(Load& load, std::initializer_list<int> which = {});
// " ", " *** Table(s) already exist **** ", the drop question (default
// No), " "; Yes drops the given tables that exist, in order.  True for Yes.
bool OfferDrop(Load& load, const std::vector<int>& which);
// Drops one table: `prefix` + name + " dropped" on the console.
void DropTable(Load& load, Table& table, std::string_view prefix = " Table ");

// The access modes and the tablespace dialogue.
void AccessAndTablespaces(Load& load);

// The questions of the input dialogue about coordinates.
enum class CoordQuestions
{
    None,   // the points are longitude and latitude as they stand
    Grid,   // the latitude/longitude question; for X/Y: NAD83, units, zone
    Always, // both questions; units for X/Y; the zone menu always
    Alaska, // as Grid; the conversion block is written for both kinds
};

struct InputDialogue
{
    CoordQuestions coords = CoordQuestions::Grid;
    bool dashedLines = false;    // the dashed wording of the guidance lines
    bool blankAfterLines = true; // a line " " after the guidance lines
    int maxFiles = 1;            // names asked until an empty answer, at most this many
    std::vector<std::string> leadLines;     // before the guidance lines
    std::vector<std::string> noteLines;     // after the guidance lines (and the blank line)
    std::vector<std::string> fileLeadLines; // before the file-name question
    // The files of a name the pass reads, each checked at the question.
    std::vector<std::string> extensions = {".shp", ".dbf", ".shx"};
};

// The confirmation block of the input names, up to the blank line before
// " Input files ok ? ".
void Confirmation(const std::vector<std::string>& files);

// The input files, their confirmation and the repetition; an empty list
// that the operator does not want to retry stops the run.
void AskInputFiles(Load& load, const InputDialogue& dialogue);
// Whether every file of an input name (the name and each extension) can be
// read; what keeps one from it is said.
bool ReadableInput(const std::string& name, const std::vector<std::string>& extensions);

// ---------------------------------------------------------------- tables (shape_tables.cpp)

// The index OWNER.NAME `index` made by the statement text (in the making
// when one is open, else alone: DatasetTables::BuildIndex); an error runs
// the Oracle error dialogue.
void MakeIndex(Load& load, const std::string& text, const std::string& index);
// The single integer of a query (0 when no row comes back).
int SelectInt(Load& load, const std::string& text);

// "create table " + name + "(" + columns + tablespace + storage, the grant
// of the access mode and the creation line (none for an empty prefix).
// `tablespaceWord` lets the callers write "TABLESPACE "; an empty
// tablespace leaves the clause out.
void CreateTable(Load& load, Table& table, const std::string& columns, std::string_view storage,
                 std::string_view tablespaceWord = "tablespace ", std::string_view linePrefix = " Table ");
// An index of the table steps (MakeIndex): its statement written to the
// load's DDL log (when it has one), then run.
void ExecDdl(Load& load, const std::string& text, const std::string& index);
// The index tablespace of S6: the INDEXES answer, else (the dialogue was
// skipped) the user's default tablespace, asked from the database when the
// dialogue did not give it.
void DefaultIndexTablespace(Load& load);
// The load's info table (load.T(info)) made when missing, its records
// then numbered from 1, else from above its largest `refnum`; the vertex
// table made when missing (none for a negative `vertex`); then the index
// tablespace's default.
void MakeInfoAndVertex(Load& load, int info, const std::string& infoColumns, int vertex,
                       const std::string& vertexColumns, std::string_view refnum = "refnum");
// An index OWNER.<name> on the table, in `tablespace`; with `check`, only
// when no index of that name exists.  Line " CREATED INDEX OWNER.NAME".
void CreateIndex(Load& load, const std::string& name, const Table& table, std::string_view columns,
                 std::string_view storage, const std::string& tablespace, bool check = true);

// ---------------------------------------------------------------- input files and log (shape_input.cpp)

// The log unit and the log file dataset + `ending` (lower case, in the
// working folder), with " ", the loading line, " " between the two when
// the line is given.  `openText` is the console text of a log file that
// does not open (the status follows it), empty for the usual three lines.
void OpenLog(Load& load, std::string_view ending, std::string_view loadingLine, std::string_view openText = {});
// One line to the log; a failed write fails the load.
void LogLine(Load& load, const std::string& line);
// The log line " --------------------INPUT FILE # n--------------------".
void LogInputLine(Load& load);
// The "# of records in " line.
void RecordsLine(std::string_view label, int base);
// The existence checks of the input's files, in the order of `extensions`;
// each failure shows the input-error block.
void CheckInputFiles(Load& load, const std::string& name, std::initializer_list<const char*> extensions);
// Opens the .dbf and (when `shp` is given) the .shp/.shx of an input; the
// exits 1, 2 and 3 of an input that cannot be used.  The values of its
// records that are not stored are said (SayUnstored).
void OpenInput(Load& load, const std::string& name, DbfTable& dbf, ShpFile* shp);
// The values of the records of the opened input `name` that are not
// stored, each said with its record on the console and in the log:
// " *** Record      3 of <name>.dbf: ACRES 1X0 is no number: stored without it ***".
void SayUnstored(Load& load, DbfTable& dbf, const std::string& name);
// The one input of a load, file number 1: its files checked (the .dbf,
// and with `shp` the .shp and .shx; `shapeFirst` checks the .shp first),
// the log line, then the files opened.
void OpenOneInput(Load& load, DbfTable& dbf, ShpFile* shp, bool shapeFirst = false);
// The segment-limit text on the console and in the log, then Fail.
[[noreturn]] void SegmentLimit(Load& load, const std::string& file);

// ---------------------------------------------------------------- points (shape_points.cpp)

inline constexpr const char* kStorageInfo = " storage (initial 50k next 50k pctincrease 10)";
inline constexpr const char* kStorageVertex = " storage (initial 1m next 1m pctincrease 10)";
// The columns of the common vertex table.
inline constexpr const char* kVertexColumns =
    "refnum number,ptnum number,ptype varchar2(1),lat  number,lon  number ) ";
// Points a run may have before the load ends on the segment limit.
inline constexpr long long kSegmentLimit = 1000000;

struct Point
{
    double lat = 0;
    double lon = 0;
};

// Largest and smallest latitude and longitude, kept in single precision.
struct Bounds
{
    float maxlon = -1.0e9f, minlon = 1.0e9f, maxlat = -1.0e9f, minlat = 1.0e9f;
    void Reset() { *this = Bounds(); }
    void Add(double lat, double lon);
};

// Writes the shared conversion block: zone, grid X/Y to latitude and
// longitude, the units, degrees, north-west quadrant.
void SetConversionBlock(const Coordinates& c);

// Grid X/Y of the load are read in `units` (0 feet, 1 metres) whatever the
// units question answered; the answer is kept for the log.
void FixGridUnits(Load& load, int units);
// The line of the log that gives the units answer and the units read
// (none when no units were fixed).
void LogGridUnits(Load& load);

// The conversion of one vertex: grid X/Y through lldrv2 when the input is
// X/Y, the NAD83 to NAD27 shift when declared.
class Converter
{
public:
    struct Options
    {
        bool wrapLongitude = false; // latitude/longitude input: 360 off a longitude of 180 or more
    };
    Converter(const Coordinates& c, Options o) : m_c(c), m_o(o) {}
    explicit Converter(const Coordinates& c) : m_c(c) {}
    // False after a conversion that gave no number (reported).
    bool Convert(double x, double y, Point& p) const;

private:
    Coordinates m_c;
    Options m_o;
};

// The parts of a shape as vertex ranges; a part table that names vertices
// beyond the shape gives the line "Internal Error. Please report to
// Korvane." and those vertices are not read.
std::vector<Run> ShapeRuns(const Shape& shape);

// A text host array: rows of `width` characters, each NUL-terminated.
class TextColumn
{
public:
    explicit TextColumn(std::size_t width) : m_width(width) {}
    void Clear() { m_data.clear(); }
    void Add(std::string_view text);
    kvora::esql::HostVar Var() { return kvora::esql::HostVar::Text(m_data.data(), m_width + 1); }

private:
    std::size_t m_width;
    std::vector<char> m_data;
};

// The vertex rows of the common vertex table: refnum, ptnum, ptype, lat,
// lon.  A run's first point gets ptype "u", the others "d".
class PointRows
{
public:
    void Clear();
    // A run of points; ptnum continues from the rows already held.
    void AddRun(int refnum, const std::vector<Point>& run);
    int Count() const { return static_cast<int>(m_refnum.size()); }
    // Executes the prepared insert `statement` over the rows (nothing for none).
    void Insert(Load& load, std::string_view statement);
    // The five columns as host arrays, for inserts with more columns.
    kvora::esql::HostVars Vars();

private:
    std::vector<int> m_refnum, m_ptnum;
    TextColumn m_ptype{1};
    std::vector<double> m_lat, m_lon;
};

// Prepares a statement; an error runs the Oracle error dialogue.
void Prepare(Load& load, std::string_view name, const std::string& text);
// Executes a prepared statement for `rows` rows; marks the load as having
// written rows.
void Execute(Load& load, std::string_view name, const kvora::esql::HostVars& vars, int rows = 1);

struct RunOptions
{
    bool widenBounds = true;   // every converted vertex widens the bounds
    bool dropClosing = true;   // a last point repeating the first is not kept
};

// One part of a shape converted point by point (see ConvertRuns).
std::vector<Point> ConvertRun(Load& load, const Shape& shape, const Run& run, const Converter& converter,
                              Bounds* bounds, const std::string& file);

// The runs of a shape converted point by point: the parts (or the whole
// shape without parts), each a run of points.  A run over the segment limit
// ends the load (SegmentLimit with `file`), and so does a point that
// cannot be converted.
std::vector<std::vector<Point>> ConvertRuns(Load& load, const Shape& shape, const Converter& converter,
                                            Bounds& bounds, const std::string& file, RunOptions options = {});

// A run is closed when it has more than one point and its last point has
// the first point's latitude and longitude.
bool IsClosed(const std::vector<Point>& run);

// The first `n` characters of a text, blank-padded to `n` as a field of
// that width holds them.
std::string Pad(std::string_view text, std::size_t n);
// The first `n` characters of a text without trailing blanks.
std::string Cut(std::string_view text, std::size_t n);

// Whether a field's name is one of `names`: a loader reads a number
// field only where it stores it, so that the numbers it passes over are
// not said.
bool NamedOneOf(std::string_view name, std::initializer_list<std::string_view> names);

// The integer that begins a text, as a standard text-to-integer
// conversion reads it (leading white space, a sign, digits; 0 for none),
// kept within the int range.
int LeadingInteger(std::string_view text);

// Decimal text of a number, right-aligned in `width` columns (asterisks
// when it does not fit), as an I edit descriptor writes it.
std::string Right(long long value, int width);

} // namespace xudbmgr::shape
