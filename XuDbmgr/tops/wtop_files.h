// The well-tops files and how their records make wells: source kind 1
// (fixed 80-column records, one top each), 2 (Paleo_Data.Inc comma-
// separated records, one top each), 3 (EDS comma-separated records, one
// well each, with up to 12 tops and 10 faults) and 5 (MMS paleo header
// records, each followed by its well's top records).
//
// The reader takes records from a LineSource that can give the last
// record again, so that the record that ends a well of kinds 1, 2 and 5
// starts the next one.  It reports, never prints: messages about records
// it passes over are handed back with each well.
#pragma once

#include "line_source.h"

#include "XuCommon.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::tops {

// Most tops one well holds.
inline constexpr std::size_t kMaxTops = 600;
// Most commas of an EDS record.
inline constexpr std::size_t kMaxCommas = 1000;

// A row of the tops data table, before the well's refnum.
struct Top
{
    std::string name;      // 75
    int code = 0;
    std::string type;      // GEO, FLT, PAL, ECO
    std::string ecozone;   // 6
    double topMdepth = 0, topTvd = 0, topTime = 0;
    double baseMdepth = 0, baseTvd = 0, baseTime = 0;
    double netsand = 0, faultThrow = 0, corrFactor = 0, dipDirection = 0, dipAngle = 0;
    std::string quality;   // 5
    std::string source;    // 10
    std::string company;   // 20
    std::string geologist; // 10
    std::string comment;   // 100
};

// What every top gets unless its layout supplies it.
struct Defaults
{
    std::string quality = "A";
    std::string company;
    std::string geologist;
};

struct Well
{
    std::string apiRead;        // as read: tells wells apart, named in messages
    long long line = 0;         // of its first record (kind 5: its header)
    std::string fileId;         // 9 characters
    bool headerDates = false;   // kind 5: the dates come from the header
    int revisionDate = 0;       // yyyymmdd, 0 for none
    int entryDate = 0;
    std::vector<Top> tops;
    bool tooManyTops = false;   // more records than kMaxTops: the rest were not kept
    // How its records end (xucommon::CheckRecordEnd).
    xucommon::ItemEnd end;
};

using xudbmgr::LineSource;
using xudbmgr::MemorySource;

enum class Status {
    Well,          // a well was read
    Skipped,       // a record or well the layout rejects (its refnum is used up)
    End,           // no further well
    ReadError,     // the run time could not read a record (code in ErrorCode())
    TooManyCommas, // an EDS record of more than kMaxCommas commas (record in Offending())
};

class XUDBMGR_API Reader
{
public:
    Reader(int kind, Defaults defaults) : m_kind(kind), m_defaults(std::move(defaults)) {}

    // The next well of the source.
    Status Next(LineSource& in, Well& well);

    int ErrorCode() const { return m_error; }
    // The first 80 characters of the record behind TooManyCommas.
    const std::string& Offending() const { return m_offending; }
    // Lines the reader has for the console since the last call.
    std::vector<std::string> TakeMessages();
    // The values of the records read since the last call that are not
    // stored as they stand (a number field of text that is no number, a date
    // the calendar does not have, a byte Windows-1252 leaves undefined), each
    // said with its well and line, for the console and the log.
    std::vector<std::string> TakeUnstored();

private:
    Status FixedOrPaleo(LineSource& in, Well& well);
    Status Eds(LineSource& in, Well& well);
    Status MmsPaleo(LineSource& in, Well& well);
    bool FixedTop(const std::string& record, Top& top, std::string& api);
    void PaleoTop(const std::string& record, Top& top, std::string& api, std::string& fileId);
    Top Blank() const;
    // The top into the well, its texts' bytes that Windows-1252 leaves
    // undefined said (SayUndefined) with the well `api` of its record.
    void Add(Well& well, const Top& top, const std::string& api);
    // A text of the record just read that holds such a byte: said with its
    // well and line, stored as the C1 control character of its number.
    void SayUndefined(const std::string& api, std::string_view text, const char* field);
    // A record of the source, its line kept for what is said of it.
    int NextRecord(LineSource& in, std::string& record);
    // A number field read whole (I edit for an int, else F edit without
    // implied decimals): blank and text that is no number give 0, the
    // latter said as `name`.
    template <class T>
    T Number(std::string_view text, const std::string& api, const std::string& name);
    int HeaderDate(const std::string& columns, const std::string& api, const char* name);
    // How the record just read from `in` ends, into the well it belongs to.
    void NoteEnd(LineSource& in, Well& well, std::span<const xucommon::RecordField> fields, std::size_t required);
    void NoteFieldsEnd(LineSource& in, Well& well, const std::string& record,
                       std::span<const xucommon::SeparatedField> fields, std::size_t read = std::string::npos);
    // A value said with its well: stored as `storedAs`, or without it.
    void Unstored(const std::string& api, const std::string& what, const std::string& storedAs = {});

    int m_kind;
    Defaults m_defaults;
    int m_error = 0;
    long long m_line = 0; // of the last record read
    std::string m_offending;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_unstored;
};

// The API number stored in well_id for kinds 1 to 3: without trailing
// blanks, extended to 14 characters when `api14` is set, blanks within it
// turned into zeros.  Kind 5 keeps its 12 characters.
XUDBMGR_API std::string StoredApi(int kind, std::string_view apiRead, bool api14);

// The fields of a comma-separated record, each cut to 80 characters.
XUDBMGR_API std::vector<std::string> CsvFields(std::string_view record);

} // namespace xudbmgr::tops
