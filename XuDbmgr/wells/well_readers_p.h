// What the well record readers share with each other and with the well
// loader's record loop: the notes for the loader's logs, the two listings
// and the PI reader's API option, the well record line of 460 columns and
// small column helpers.
#pragma once

#include "xudbmgr_p.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::readers {

// The well loader's choice to cut PI API numbers to 12 characters.
XUDBMGR_API extern int truncateApi;

// The location listing (unit 31) and the error listing (unit 32) of a load,
// with the count of errors written to the error listing.
constexpr int kLocUnit = 31;
constexpr int kErrUnit = 32;

struct Listings
{
    bool open = false;
    int errors = 0;
};

Listings& SharedListings();

// Opens both listings with status UNKNOWN on the first call of a load (also
// when a pass that ended early closed them) and writes the location
// listing's heading; the error count starts at 0.
void OpenListings(const char* locationFile, const char* errorFile);
// Closes both listings.
XUDBMGR_API void CloseListings();

// The well record line: the record's fields in the line's order, 460
// columns.
constexpr int kWellLineWidth = 460;
XUDBMGR_API xforc::IoStatus WriteWellLine(xforc::Field line, const WellRecord& w);
XUDBMGR_API xforc::IoStatus ReadWellLine(std::string_view line, WellRecord& w);

// What a well record reader met besides the well it delivered, for the
// well loader's logs; emptied at the start of every call (StartNotes).
struct ReaderNotes
{
    int unit = 0; // the unit the call reads
    // Records that are no records of the format, with the reason: a record
    // holding control bytes, or one cut short before the columns it is read
    // for.  Nothing of them is delivered.
    struct Rejected
    {
        std::string record;
        std::string reason;
        // false: a line that is no record of the format at all (text), which
        // does not make the file one of the format
        bool ofFormat = true;
    };
    std::vector<Rejected> rejected;
    // Fields of the delivered well that did not convert: the messages.
    std::vector<std::string> fieldErrors;
    // The delivered well with the texts that the reader upper-cased as the
    // file holds them, when they hold bytes beyond ASCII: what a refusal of
    // the well names (WellAsRead).
    std::optional<WellRecord> asRead;
    // How the delivered well's records end (NoteEnd).
    xucommon::ItemEnd end;
    // The line of the well's first record NoteEnd saw (0: not known).
    long long line = 0;
};

XUDBMGR_API ReaderNotes& LastReaderNotes();
// Empties the notes for a call that reads `unit`.
void StartNotes(int unit);
// How a record of the well being read ends (xucommon::CheckRecordEnd, of
// the record read last from the unit of the call), into the notes; its kind.
xucommon::RecordEnd::Kind NoteEnd(std::span<const xucommon::RecordField> fields, std::size_t required = 0);

// The well as its file holds it (LastReaderNotes().asRead), else `w`.
inline const WellRecord& WellAsRead(const WellRecord& w)
{
    const std::optional<WellRecord>& file = LastReaderNotes().asRead;
    return file ? *file : w;
}

// The first control byte (0-31 or 127) of a text, npos when it has none.
XUDBMGR_API std::size_t FirstControlByte(std::string_view text);

// Why a delivered well cannot be stored: a control byte in one of its
// fields, or a byte above 127 in one of its codes (API number, areas,
// blocks, directions, lease number, type, well number, source, units).
// Its names (operator, lease, well, field, rig) may hold such bytes: they
// are read as Windows-1252 when stored.  Empty for a sound well.
XUDBMGR_API std::string UnsoundWell(const WellRecord& w);

// A well stored with a byte of its names (operator, lease, well, field,
// rig) that Windows-1252 leaves undefined, stored as the C1 control of its
// number: said on the console and in the error log `logUnit` (none when 0)
// with the well and the line of its first record, one error more each.
void SayUndefinedBytes(int logUnit, const WellRecord& w, int& errors);

// A record that is not loaded, into the unprocessed log `excUnit`: a rule,
// "This record was not loaded: " with the reason, a rule and the record
// (control bytes shown as "?").
void WriteUnprocessed(int excUnit, std::string record, const std::string& reason);
// The line of a refused well in the unprocessed log: its API number,
// operator, well number and lease name.
std::string RefusedWellLine(const WellRecord& w);
// Why the well just read from `inUnit` is not whole, said on the console:
// one of its records ends before a field it is read for (the notes' cut),
// or its records ran to the end of the file, and that end is no end of the
// file's (the file grew since it was met: another program writes it
// still).  Empty for a well that is whole.
XUDBMGR_API std::string CutWell(int inUnit, const WellRecord& w);
// A well that UnsoundWell refuses, or one read from `inUnit` that CutWell
// finds cut (which fails the load): into the unprocessed log `excUnit`, a
// line in the error log `logUnit` (none when 0) and one error more; false
// for a sound well, whose undefined bytes are said (SayUndefinedBytes).
bool RefusedWell(int excUnit, int logUnit, const WellRecord& w, int& errors, int inUnit);
// "the well of API Number ..." when the well just read ended with the file's
// last line without its line end, which may be cut (the notes' unended),
// for the line said after the load (xucommon::UnendedText); empty otherwise.
std::string UnendedWell(const WellRecord& w);

// Why a record is no record of its format: it holds a control byte (at
// `at` of its text without its trailing blanks).
std::string UnsoundReason(std::string_view text, std::size_t at);
// The same of a record; empty for a sound one (in line: readers ask it of
// every record).
inline std::string Unsound(std::string_view record)
{
    // The blanks after the record's text hold no control byte.
    const std::string_view text = record.substr(0, xforc::LenTrim(record));
    const std::size_t at = FirstControlByte(text);
    if (at == std::string_view::npos)
        return std::string();
    return UnsoundReason(text, at);
}
// Notes the record as no record of its format when `reason` is not empty;
// true when it did.  `ofFormat` false: the line is of no record kind of the
// format at all.
bool Reject(std::string_view record, std::string reason, bool ofFormat = true);

// Columns first..last (from 1) of a text, clipped to its length.
std::string_view Cols(std::string_view text, int first, int last);
bool Blank(std::string_view text);
// An integer or real read from the piece with the FORMAT; false (and the
// value unchanged) when it does not convert.
bool ReadInt(std::string_view piece, const char* format, int& value);
bool ReadReal(std::string_view piece, const char* format, double& value);

} // namespace xudbmgr::readers
