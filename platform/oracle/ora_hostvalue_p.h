// Conversions between Oracle values and a program's host variables, shared
// by the OCI calls and the embedded-SQL context.
#pragma once

#include "ora_cursor.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kvora {

// Integer host variable of `size` bytes (1, 2, 4 or 8).  (The reads are
// inline: they run for every value bound.)
inline long long ReadHostInteger(const void* p, std::size_t size)
{
    switch (size) {
    case 1: return *static_cast<const std::int8_t*>(p);
    case 2: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 4: {
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default: {
        std::int64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    }
}
void WriteHostInteger(void* p, std::size_t size, long long value);

// Floating-point host variable of `size` bytes (4: float, else double).
inline double ReadHostFloat(const void* p, std::size_t size)
{
    if (size == 4) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    double d;
    std::memcpy(&d, p, 8);
    return d;
}
void WriteHostFloat(void* p, std::size_t size, double value);

// A fetched column as an integer or a floating-point number: NUMBERs
// directly, text through Oracle's text-to-number rule (ORA-01722).
long long ColumnAsInteger(const Cursor& c, int column);
double ColumnAsDouble(const Cursor& c, int column);

// Oracle's 7-byte DATE form of a stored DATE text; false when `stored` is
// not one.
bool DateBytes(std::string_view stored, unsigned char out[7]);

} // namespace kvora
