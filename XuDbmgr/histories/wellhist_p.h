// What the OOSA and Scout well-history readers share with their loaders:
// the control block of the run and of the current well, the lookups a
// reader makes in the database (an interface, so that the decoding of a
// well can run without one), the per-code card lists and the rows of the
// drilling-history tables built from them, the lines a reader keeps of a
// well and the frame of the readers and of the loaders.
#pragma once

#include "xudbmgr_p.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::hist {

// Line widths: OOSA lines are read with 230 columns, Scout lines and the
// kept card images with 220.
constexpr int kOosaWidth = 230;
constexpr int kCardWidth = 220;
// A well keeps at most this many lines, and a run this many deletion lines;
// further ones are dropped with a console message.
constexpr std::size_t kMaxLines = 500;
constexpr std::size_t kMaxDeletions = 500;

// The control block: run settings of the loader, the reader's run
// counters, and the flags and values of the current well.
struct Control
{
    // Set by the loader for the run.
    std::string owner;           // schema owner of the loader's tables
    std::string region;          // region dataset: names the lease-block tables
    std::string operatorsTable;  // OOSA: the dataset's operator table
    bool history = false;        // the reader keeps history entries
    int phonyCounter = 1;        // next number of a made-up API
    int today = 0;               // load date, yyyymmdd
    bool trimApi = false;        // Scout: API characters 13-14 blanked

    // Run counters of the reader.
    int madeUpCount = 0;         // wells whose API was made up
    int madeUpAtEnd = 0;         // its copy at the end of the file
    int badLocations = 0;
    int zeroedBottoms = 0;
    std::vector<std::string> deletions; // first 80 columns of "00" lines

    // The current well.
    bool trusted = true;         // the API came from the file
    bool duplicate = false;      // same API as the well before
    bool seqZero = false;        // a "09" line of sequence 000
    bool exploratory = false;
    bool noOperatorName = false;
    bool newOperator = false;
    bool notCompleted = false;   // type DRL, LOC, ??? or NEW
    bool irregular = false;      // a block without the corners its offsets need
    bool xyDiffers = false;      // the file's XY is not the computed one
    bool cannotComputeBottom = false;
    bool bottomReplaced = false; // the bottom took the surface position
    std::string surfArea, bottArea;          // area codes (6 characters)
    bool surfAreaChanged = false, bottAreaChanged = false;
    std::string apiAsRead;
    std::string baseApi;         // the API before a duplicate's mark
    std::string companyName;     // the file's company name
    std::string elevRef;         // elevation reference of the "08" line
    double scoutX = 0, scoutY = 0, calcX = 0, calcY = 0;
    std::vector<std::string> lines; // the well's lines (card images)
    std::vector<std::string> linesAsRead; // the same as the file holds them, not upper-cased
    std::vector<std::string> wellDeletions; // Scout: this well's "00" lines
};

XUDBMGR_API Control& ReaderControl();
// Clears the flags and values of the current well.
XUDBMGR_API void ResetWell(Control& c);

// The database lookups of a reader.  Failed() turns true after a database
// error; the reader then ends with status -5.
class Lookups
{
public:
    virtual ~Lookups() = default;
    // The operator table's name for the code; false when there is none.
    virtual bool OperatorName(int code, std::string& name) = 0;
    // Adds an operator of the code when the table has none; true when a
    // row was added.
    virtual bool AddOperator(int code, const std::string& name) = 0;
    // The area code of an area name pattern, of a state and county code.
    virtual std::string AreaByName(const std::string& pattern) = 0;
    virtual std::string AreaByStateCounty(const std::string& code) = 0;
    // The state and county code whose block range holds the block, or "".
    virtual std::string BlockRange(const std::string& area, int block) = 0;
    // The block of a lease; false when the lease is not known.
    virtual bool LeaseBlock(const std::string& lease, std::string& area, int& block, std::string& ext) = 0;
    // The base projection of a state and county code; false when none.
    virtual bool BaseProjection(const std::string& code, int& zone) = 0;
    // A position from block and offsets ("N"/"S", "E"/"W"), in the current
    // zone: status 0, -1 no block, -5 a block without the corners needed.
    virtual int Locate(const std::string& area, int block, const std::string& ext, int ns, char nsLetter, int ew,
                       char ewLetter, double& lat, double& lon, double& x, double& y) = 0;
    // Grid coordinates (feet) of the current zone to latitude and longitude;
    // false, with both left as they were, when the conversion failed (a
    // status of lldrv2, or no number: a zone without a projection).
    virtual bool ToGeographic(double x, double y, double& lat, double& lon) = 0;
    virtual bool Failed() const = 0;
};

// The lookups on the program's database connection, with the operator
// table of the reader.
std::unique_ptr<Lookups> DatabaseLookups(const std::string& operatorsTable);

// ---- pieces of lines

std::string_view Cols(std::string_view line, int first, int last);
bool Blank(std::string_view text);
std::string Trimmed(std::string_view text);
// A whole number of the columns; `ok` false (value 0) when it does not
// read.  Blank columns read as 0.
int Number(std::string_view piece, bool* ok = nullptr);
double Real(std::string_view piece, int decimals, bool* ok = nullptr);
// An offset in whole feet, cut towards zero; 0 when the columns do not read
// or hold no number within the range of an int.
int Feet(std::string_view piece);
// An eight-column date as yyyymmdd when it reads, is not all zero and is a
// valid date; otherwise "".
std::string DateText(std::string_view piece);
// A line blank-padded or cut to the width, upper-cased.
XUDBMGR_API std::string Normalised(std::string_view line, std::size_t width);

// ---- values of the header and the other lines, as both readers decode them

// The well type of header columns 187-192.
XUDBMGR_API std::string WellType(std::string_view header);
// The lease number of header column 23 and columns 135-149; blank for a
// lease kind other than "S" and "F".
XUDBMGR_API std::string LeaseNumber(std::string_view header);
// The well number of header columns 31-38: columns 31-32, then 33-38 from
// their first digit that is not "0".
XUDBMGR_API std::string WellNumber(std::string_view header);
// The well number without its "ST" when API characters 11-12 are not "00"
// and it ends in "ST"; otherwise "".
XUDBMGR_API std::string SideTrack(std::string_view api, const std::string& wellNumber);
// A six-column depth: above 99999 or unreadable gives 0.
int Depth6(std::string_view piece);
// The "08" line's rig, water depth and elevation into the record; the
// elevation reference ("KB" when blank) is returned.
std::string RigAndElevation(std::string_view line, WellRecord& w);
// The block of a location line: five digits from columns 77-81 when
// column 81 is a digit, else from 76-80; false when they do not read.
// `extA` tells whether an "A" lies in columns extFirst-extLast.
bool LineBlock(std::string_view line, int extFirst, int extLast, int& block, bool& extA);

// ---- the card lists of a well and the drilling-history rows

// Lines filed by record code "01" to "10" (index 1 to 10), in reading
// order; other codes are not filed.
using CardLists = std::array<std::vector<std::string>, 11>;
XUDBMGR_API CardLists FileByCode(const std::vector<std::string>& lines);

struct HeaderRow
{
    std::string wellId;
    int seqnum = 0;
    std::string wellkey, fieldDesc, permitNum;
    std::string tdDate, suspDate; // yyyymmdd or ""
    std::array<std::optional<int>, 12> depths; // prop_tvd .. pres_atd
    std::array<std::string, 4> flags;          // horizontal, subsalt, exploratry, plug
};

struct LocationRow
{
    int recSeq = 0;
    std::string locType;
    int ns = 0;
    std::string nsDir;
    int ew = 0;
    std::string ewDir, area;
    int block = 0;
    std::string ext, remark;
};

struct BottomRow
{
    int recSeq = 0, md = 0, tvd = 0, ns = 0;
    std::string nsDir;
    int ew = 0;
    std::string ewDir, remark, holeId;
};

struct CasingRow
{
    int recSeq = 0;
    std::string type, remark;
};

struct DrillingRow
{
    int recSeq = 0;
    std::string date; // yyyymmdd or ""
    std::string activity;
    std::optional<int> presdep;
    std::string holeInd;
    std::optional<int> mudWt;
    std::string remark;
};

struct MaintenanceRow
{
    std::string qtrDate, maintDate, oldSortKey, reactivDate, sortKey;
    int prospectCode = 0;
    std::string prospectName;
};

struct HistoryRows
{
    HeaderRow header;
    std::vector<LocationRow> locations;
    std::vector<BottomRow> bottoms;
    std::vector<CasingRow> casings;
    std::vector<DrillingRow> drilling;
    std::optional<MaintenanceRow> maintenance;
    std::string casingText, completionText; // the "06" and "07" texts joined
    // The values of the lines that are stored as none because they do not
    // read as what their columns hold ("td_date 20231345 is no date",
    // "abhl_md 12X4 is no number"), for the loader to say with the well.
    std::vector<std::string> unstored;
};

// The rows of a well's card lists; the drilling rows in file order, not
// yet numbered.  A value that is not stored is said as `asRead` (the card
// lists of the lines as the file holds them, not upper-cased) holds it.
XUDBMGR_API HistoryRows BuildRows(const CardLists& cards, const std::string& api, const CardLists* asRead = nullptr);
// The lines that say the rows' values stored as none, with the well.
std::vector<std::string> UnstoredLines(const HistoryRows& rows, const std::string& api);
// Adds the carried rows, sorts the drilling rows by date (up to the first
// date that does not read) and numbers them 1 to n.
XUDBMGR_API void FinishDrilling(HistoryRows& rows, const std::vector<DrillingRow>& carried);

// The drilling-history tables of a dataset: owner-qualified names.
struct HistoryTables
{
    std::string hdr, spbhloc, abhloc, cascomp, drlg, maint;
};
HistoryTables HistoryTablesOf(const std::string& qualifiedPrefix);

// Database work on the history tables; each returns false after a
// database error (sqlca holds it).
bool WriteRows(const HistoryTables& t, int refnum, const HistoryRows& rows);
bool FindHistory(const std::string& hdrTable, const std::string& api, int& refnum, bool& found);
bool DeleteHistory(const std::string& hdrTable, const std::string& api, bool& deleted);
bool ReadCorrections(const std::string& drlgTable, int refnum, std::vector<DrillingRow>& rows);
bool MaxRefnum(const std::string& table, int& value);

// ---- wells stored in a dataset's well tables

// A well found by its API number: header, location and offshore values.
struct StoredWell
{
    int refnum = 0;
    std::string id;
    double surfLon = 0, surfLat = 0, bottLon = 0, bottLat = 0;
    int block = 0;
    std::string area;
    int surfEw = 0;
    std::string surfEwText;
    int surfNs = 0;
    std::string surfNsText;
    int bottEw = 0;
    std::string bottEwText;
    int bottNs = 0;
    std::string bottNsText;
    std::string lease, type, number;
    int mdepth = 0, revisionDate = 0, entryDate = 0;
};

// A well found at the same place (area, block, lease and well number).
struct PlaceWell
{
    std::string id;
    int block = 0;
    std::string area, lease, type, number;
    int mdepth = 0;
};

// The dataset's well tables: owner-qualified header, location and offshore.
struct WellTables
{
    std::string hdr, loc, off;
};

bool StoredByApi(const WellTables& t, const std::string& api, std::vector<StoredWell>& rows);
bool StoredByPlace(const WellTables& t, const std::string& area, int block, const std::string& lease,
                   const std::string& number, std::vector<PlaceWell>& rows);
// A well as the loading log lists it: label, identifier, block, area,
// lease number, type, well number and measured depth.
std::string WellLine(const std::string& label, const std::string& id, int block, const std::string& area,
                     const std::string& lease, const std::string& type, const std::string& number, int mdepth);

// ---- the loaders' dialogue

// The check dataset: the default on an empty answer; a name of letters,
// digits and underscores of at most 12 characters, never "SCOUT".
XUDBMGR_API std::string AskCheckDataset(const std::string& prompt, const std::string& defaultName);
// The existing-history menu; 1 to 4.
int AskExistingOption(const char* prompt, int defaultOption, bool useDefault);
// The confirmation of a replacement (after the hint line, when there is
// one): true to replace.  FIN replaces and turns the option to 2 for the
// rest of the run.
bool ConfirmReplace(const std::string& hint, const std::string& question, const char* skipped, const char* replacing,
                    int& option);
// Whether the object exists (kv_qobject on the name without owner); -1
// after a database error.
int ObjectExists(const std::string& name);
// Drops the dataset's table when its owner's schema holds it, with
// " Table <name> dropped"; false when the drop failed (the loaders go on
// with the next table).
bool DropTable(xucommon::DatasetTables& tables, const std::string& name);
// The drop question of the dataset's tables of `suffixes` (default No),
// asked whatever the user's rights (DatasetTables::AskDrop): its answer.
int AskDrop(xucommon::DatasetTables& tables, const std::string& dataset, std::initializer_list<const char*> suffixes,
            const char* question);
// Today as yyyymmdd.
int Today();
// The SQL deletions of a well (its id) from a dataset's tables, the id's
// apostrophes doubled.
using SqlDeletionsOf = std::vector<std::string> (*)(const std::string& dataset, const std::string& id);

// The deletion lines against the history headers of the datasets: the
// deletion list and the SQL deletion list.  `datasets` pairs each history
// header with the dataset name its SQL lines use; `sql` makes them.  False
// after a database error.
bool DeletionLines(const std::vector<std::string>& lines, int seqFirst,
                   const std::vector<std::pair<std::string, std::string>>& datasets, int listUnit, int sqlUnit,
                   SqlDeletionsOf sql);

// The two lines of a deletion line found in a history header and the four
// SQL deletions of a Scout dataset ("scout" or a check dataset).
std::string RemoveLine(const std::string& id, int refnum, int seq);
std::vector<std::string> SqlDeletions(const std::string& dataset, const std::string& id);
// The SQL deletions of an OOSA dataset: its well and history headers, as
// the load deletes a completed well.
std::vector<std::string> OosaSqlDeletions(const std::string& dataset, const std::string& id);

// ---- the lines of a well as both readers keep them (history_frame.cpp)

struct CollectedLines
{
    bool open = false;                    // its "01" line was read
    std::string header;                   // "01"
    std::vector<std::string> surface;     // "02", at most 2
    std::string coordinates;              // "03"
    std::vector<std::string> bottom;      // "04", at most 3
    std::vector<std::string> directional; // "05", at most 10
    std::string rig;                      // "08": rig and elevation
    bool fullShown = false;               // the card-list message was shown
};

// A "00" line of a history run: kept in `deletions` (the first 80 columns,
// at most kMaxDeletions).  True when the line was one.
bool KeepDeletion(std::string_view code, const std::string& line, const Control& c,
                  std::vector<std::string>& deletions);
// Files a line of the open well by its record code.
void FileLine(std::string_view code, const std::string& line, CollectedLines& k);
// Adds a card image to the well's lines, or says once that they are full.
void KeepCard(const std::string& card, const std::string& asRead, CollectedLines& k, Control& c);
// The marks of a "09" line: sequence 000, an exploratory well.
void NoteRemarks(std::string_view code, const std::string& line, Control& c);
// The columns `keep` (first and last, from 1) of a line, blank-padded to
// the card width.
std::string KeptColumns(const std::string& line, const std::vector<std::pair<int, int>>& keep);

// ---- the readers' frame (history_frame.cpp)

// What a reader keeps over its run.
struct ReaderState
{
    bool setUp = false;
    std::unique_ptr<Lookups> lookups;
    std::string previousApi;
};

// Unreadable lines in a row that end the file.
constexpr int kMaxReadErrors = 1000;

// Whether the owner has the table; -1 after a database error.
int HasTable(const std::string& owner, const std::string& table);
// The lease-block tables of the run, the region's or else TAMBRIN's of
// GULF_MEXICO: 0 with their prefix (owner.region), -2 when neither has
// them, -5 after a database error (reported and rolled back).
int LeaseBlockTables(const Control& c, std::string& prefix);
// The location and error listings of a reader (units 31 and 32), the
// location listing's heading written.
void OpenListings(const char* locations, const char* errors);
// The error listing's unit, which receives the lines of a well whose API
// was made up.
constexpr int kErrorListing = 32;
// The start of a well: its flags and history entries cleared.
void StartWell(Control& c);
// How a line of the well being read ends against the fields of its record
// code (readers::NoteEnd): the line read last from the unit of the call.
void NoteLineEnd(std::string_view line, std::string_view code);

// Reads the lines of one well from `unit`: each line, normalised to `Width`
// columns, to `take` with its record code and the line as the file holds
// it (not upper-cased), until the next "01" line (put back), `take`
// answering false, or the end of the file.  True at the end of the file.
template <std::size_t Width, class Take>
bool ReadWell(int unit, CollectedLines& k, Take take)
{
    for (int errors = 0;;) {
        xforc::Char<Width> rec;
        const xforc::IoStatus s = xforc::Read(unit, "(a)", rec);
        if (s.IsError() && ++errors <= kMaxReadErrors)
            continue;
        if (s.IsError() || s.IsEnd())
            return true;
        errors = 0;
        const std::string line = Normalised(rec.View(), Width);
        // A blank line is passed over: no card of the well.
        if (Trimmed(line).empty())
            continue;
        const std::string code(Cols(line, 46, 47));
        if (code == "01") {
            if (k.open) {
                xforc::Backspace(unit);
                return false;
            }
            k.open = true;
        }
        NoteLineEnd(line, code);
        if (!take(line, code, std::string(rec.View())))
            return false;
    }
}
// The end of the file: the count of made-up API numbers, the commit.
void EndOfFile(Control& c);
// After the decoding of a well: false for -5 (reported and rolled back);
// otherwise the well's API is kept as the previous one, and the lines of a
// made-up API go to the error listing.
bool AfterDecode(int rc, ReaderState& r, const Control& c, const std::vector<std::string>& lines);

// ---- the loaders' frame (history_frame.cpp)

[[noreturn]] void StopNow();
// " Input Functions to Well History File " and " Continue ? ": No stops.
void Opening();
// The units of a load; one that cannot be had stops the load with its
// message.
void TakeUnits(std::initializer_list<std::pair<int*, const char*>> units);
// The tables of a well-history load of `datasets` opened (OpenDataset):
// their owner, the user's rights and the writers' lock; a load that cannot
// go on stops.  `shared`: the tables outside the datasets the load writes
// (checked with the first dataset's).  `addsOnly`: the tables of the plans
// from that one on get rows added and deleted, never updated.
void OpenTables(std::vector<xucommon::DatasetTables*> tables, const std::vector<std::string>& datasets,
                const std::vector<std::vector<std::string>>& names,
                std::vector<xucommon::DatasetTables::Plan::Shared> shared = {},
                std::size_t addsOnly = std::size_t(-1));
// The load option menu of `kind` ("OOSA", "SCOUT"): 1 check run, 3 quit,
// anything else 2.
int LoadOption(const char* kind, const char* prompt, int defaultOption, bool useDefault);
// The input file, asked with `prompt` until one opens on `unit`; a fatal
// error of the open stops the load.
void OpenInput(int unit, const char* prompt, std::string& file);
// Whether the file open on `unit` holds a character that is no blank or
// line end (its unit is not read).
bool HoldsText(int unit);
// At the end of a history file whose reader gave no well: the file holds
// no item (`what`: "Scout records") unless it gave deletion lines, and the
// load then fails.
void SayNoWells(const std::string& file, const char* what, bool deletions);
// The line said of an input file `file` (as OpenInput gave it: the whole
// path the picker makes) whose last line has no line end, the item it ends
// being `item`: the file named by its name, as the other loaders name it.
std::string UnendedInputText(const std::string& file, const std::string& item);
// The deletion lists (`ds`_00.dat and .del) and the logs of the load
// (`ds` in lower case with their endings, on their units): announced, then
// opened.  A file that cannot be opened stops the load.
void OpenLoadFiles(const std::string& ds, const std::vector<std::pair<int, std::string>>& logs, int datUnit,
                   int delUnit);
// The well exception file (default unprocessed_`ds`_wel.log), on `unit`,
// taken first when `take`; a file that cannot be opened stops the load.
void OpenExceptionFile(const std::string& ds, int& unit, bool take);
// A line of a loading log; nothing without a unit.
void LogLine(int unit, const std::string& text);
// The line after a database error: nothing committed, or the number of
// wells committed and the last one.
void CommittedLine(int committed, const std::string& last);
// The commit of a well: counted with its API; false when it failed.
bool CommitWell(int& committed, std::string& last, const WellRecord& w);
// The lines of the completed wells a load removes at its start: one a well,
// then the total.
std::string CompletedLine(const std::string& id, const std::string& type, int entry);
std::string CompletedTotalLine(int wells);
// Runs the deletes of a well (bound to its id) under the statement name;
// false after a database error.
bool DeleteWellRows(const std::string& name, const std::vector<std::string>& statements, const std::string& id);
// The area and block holding a position; false when none does.
bool BlockAt(double lat, double lon, std::string& area, int& block);
// The checks of a well's information before it is written: zeroed and bad
// locations, the bottom's block, area and offset texts taken from the
// surface, dates that are no dates cleared.  Each problem is a line of
// `log` and counted.
void CheckWell(WellRecord& w, int& zeroed, int& errors, const std::function<void(const std::string&)>& log);

} // namespace xudbmgr::hist
