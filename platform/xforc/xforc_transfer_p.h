// The transfer engine: runs a FORMAT over an item list against a source or
// a sink of records.  Units (xforc_unit_p.h) and internal files
// (xforc_internal.cpp) provide the records; the engine knows nothing of
// files.
#pragma once

#include "xforc_format.h"
#include "xforc_item.h"
#include "xforc_status.h"

#include <span>
#include <string>
#include <string_view>

namespace xforc::detail {

// Longest record a formatted write builds.
inline constexpr std::size_t kMaxRecordLength = 1 << 20;

class RecordSource
{
public:
    virtual ~RecordSource() = default;
    // The next record; End at the end of the data, an error status when the
    // record cannot be had.
    virtual IoStatus Next(std::string& record) = 0;
};

class RecordSink
{
public:
    virtual ~RecordSink() = default;
    // A record; `complete` is false for one cut short by an error.
    virtual IoStatus Put(std::string_view record, bool complete) = 0;
    // Longest record the sink takes.
    virtual std::size_t Limit() const { return kMaxRecordLength; }
};

// A formatted (or, for the text "*", list-directed) read of one or more
// records.  Items whose field fails to convert keep their value.
IoStatus FormattedRead(const Format& format, RecordSource& source, std::span<const InItem> items);

// A formatted write of one or more records.  A record cut short by an error
// is still handed to the sink as far as it was built.
IoStatus FormattedWrite(const Format& format, RecordSink& sink, std::span<const OutItem> items);

// List-directed input (xforc_listread.cpp).
IoStatus ListDirectedRead(RecordSource& source, std::span<const InItem> items);

} // namespace xforc::detail
