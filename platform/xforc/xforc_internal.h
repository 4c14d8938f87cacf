// Internal files: reads that take their records from texts and writes that
// compose records in fields, through the same FORMATs as the units.
//
//     xforc::Read(record.Sub(186, 7), "(f7.5)", lat);     // columns 186-192
//     xforc::Write(line, "(a,i5)", "error reading input file, err =", code);
//
// A read takes the text as one record (or a list of records); reading
// beyond a record's end gives blanks, a slash beyond the last record the
// end of the file.  A write blanks each record it starts and fills it from
// column 1; output beyond the field's width is an error (kIoRecordOverflow)
// that leaves the record as far as it was written, and a slash beyond the
// last record the end of the file.
#pragma once

#include "xforc_field.h"
#include "xforc_format.h"
#include "xforc_item.h"
#include "xforc_status.h"

#include <span>
#include <string_view>

namespace xforc {

IoStatus ReadInternalList(std::span<const std::string_view> records, const Format& format, std::span<const InItem> items);
IoStatus WriteInternalList(std::span<const Field> records, const Format& format, std::span<const OutItem> items);

namespace detail {
// ReadInteger's field of w columns by the full rules.
IoStatus ReadIntegerField(std::string_view field, int& value);
}

// One number read from the record as Read(record, "(Iw)", value) or
// Read(record, "(Fw.d)", value) reads it, with the same value and status,
// without a FORMAT to interpret: the fixed-column readers read thousands of
// such fields a second (ReadInteger, inline, most of them).
IoStatus ReadReal(std::string_view record, int w, int d, double& value);
inline IoStatus ReadInteger(std::string_view record, int w, int& value)
{
    const std::string_view field = record.substr(0, w > 0 ? static_cast<std::size_t>(w) : 0);
    // The usual field, digits and blanks in at most nine columns, is in
    // range whatever its digits; any other goes through the full rules.
    if (field.size() <= 9) {
        int digits = 0;
        std::size_t i = 0;
        for (; i < field.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(field[i]) - static_cast<unsigned>('0');
            if (digit <= 9)
                digits = digits * 10 + static_cast<int>(digit);
            else if (field[i] != ' ')
                break;
        }
        if (i == field.size()) {
            value = digits;
            return IoStatus::Ok();
        }
    }
    return detail::ReadIntegerField(field, value);
}

template <class... T>
IoStatus Read(std::string_view record, const Format& format, T&&... items)
{
    int dummy = 0;
    const InItem list[] = {InItem(items)..., InItem(dummy)};
    return ReadInternalList(std::span<const std::string_view>(&record, 1), format,
                            std::span<const InItem>(list, sizeof...(T)));
}

template <class... T>
IoStatus Read(std::span<const std::string_view> records, const Format& format, T&&... items)
{
    int dummy = 0;
    const InItem list[] = {InItem(items)..., InItem(dummy)};
    return ReadInternalList(records, format, std::span<const InItem>(list, sizeof...(T)));
}

template <class... T>
IoStatus Write(Field record, const Format& format, T&&... items)
{
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    return WriteInternalList(std::span<const Field>(&record, 1), format, std::span<const OutItem>(list, sizeof...(T)));
}

template <class... T>
IoStatus Write(std::span<const Field> records, const Format& format, T&&... items)
{
    const OutItem list[] = {OutItem(items)..., OutItem(0)};
    return WriteInternalList(records, format, std::span<const OutItem>(list, sizeof...(T)));
}

} // namespace xforc
