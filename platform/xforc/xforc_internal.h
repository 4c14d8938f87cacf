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

#include <cstdint>
#include <span>
#include <string_view>

namespace xforc {

IoStatus ReadInternalList(std::span<const std::string_view> records, const Format& format, std::span<const InItem> items);
IoStatus WriteInternalList(std::span<const Field> records, const Format& format, std::span<const OutItem> items);

namespace detail {
// ReadInteger's and ReadReal's fields by the full rules.
IoStatus ReadIntegerField(std::string_view field, int& value);
IoStatus ReadRealField(std::string_view field, int d, double& value);

// The powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The usual numeric field, digits and blanks (which read as nothing): true
// with the value of its digits, false for any other field.  The caller
// keeps the field short enough for the value not to overflow.
inline bool PlainDigits(std::string_view field, std::uint64_t& value)
{
    std::uint64_t digits = 0;
    // Unrolled: a field of known width takes no loop at all.
#pragma GCC unroll 16
    for (const char c : field) {
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit <= 9)
            digits = digits * 10 + digit;
        else if (c != ' ')
            return false;
    }
    value = digits;
    return true;
}
} // namespace detail

// One number read from the record as Read(record, "(Iw)", value) or
// Read(record, "(Fw.d)", value) reads it, with the same value and status,
// without a FORMAT to interpret: the fixed-column readers read thousands of
// such fields a second (inline, most of them).
inline IoStatus ReadInteger(std::string_view record, int w, int& value)
{
    const std::string_view field = record.substr(0, w > 0 ? static_cast<std::size_t>(w) : 0);
    // Digits and blanks in at most nine columns are in range whatever the
    // digits.
    std::uint64_t digits = 0;
    if (field.size() <= 9 && detail::PlainDigits(field, digits)) {
        value = static_cast<int>(digits);
        return IoStatus::Ok();
    }
    return detail::ReadIntegerField(field, value);
}
inline IoStatus ReadReal(std::string_view record, int w, int d, double& value)
{
    const std::string_view field = record.substr(0, w > 0 ? static_cast<std::size_t>(w) : 0);
    // Digits and blanks in at most fifteen columns are exact in a double,
    // and so is a scale of up to 22 places: one division rounds the value
    // as the full rules do.
    std::uint64_t digits = 0;
    if (field.size() <= 15 && d >= 0 && d <= 22 && detail::PlainDigits(field, digits)) {
        value = static_cast<double>(digits) / detail::kExactPowersOfTen[d];
        return IoStatus::Ok();
    }
    return detail::ReadRealField(field, d, value);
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
