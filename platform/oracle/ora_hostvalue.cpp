// Host-variable conversions (see ora_hostvalue_p.h).
#include "ora_hostvalue_p.h"

#include "ora_values.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kvora {

void WriteHostInteger(void* p, std::size_t size, long long value)
{
    switch (size) {
    case 1: {
        const auto v = static_cast<std::int8_t>(value);
        std::memcpy(p, &v, 1);
        break;
    }
    case 2: {
        const auto v = static_cast<std::int16_t>(value);
        std::memcpy(p, &v, 2);
        break;
    }
    case 4: {
        const auto v = static_cast<std::int32_t>(value);
        std::memcpy(p, &v, 4);
        break;
    }
    default: {
        const auto v = static_cast<std::int64_t>(value);
        std::memcpy(p, &v, 8);
        break;
    }
    }
}

void WriteHostFloat(void* p, std::size_t size, double value)
{
    if (size == 4) {
        const auto f = static_cast<float>(value);
        std::memcpy(p, &f, 4);
    } else {
        std::memcpy(p, &value, 8);
    }
}

namespace {

OracleNumber NumberOf(const Cursor& c, int column)
{
    switch (c.ValueType(column)) {
    case SQLITE_INTEGER: return OracleNumber::Integer(c.Integer(column));
    case SQLITE_FLOAT: return OracleNumber::Real(c.Double(column));
    default: break;
    }
    OracleNumber n;
    if (ParseOracleNumber(c.Bytes(column), n) != TextNumber::Number)
        throw OraException(1722);
    return n;
}

} // namespace

long long ColumnAsInteger(const Cursor& c, int column)
{
    const OracleNumber n = NumberOf(c, column);
    if (n.isInteger)
        return n.i;
    // The fraction is dropped, as when a NUMBER is fetched into an integer.
    const double t = std::trunc(n.d);
    if (!(t > -9.2e18 && t < 9.2e18))
        throw OraException(1426);
    return static_cast<long long>(t);
}

double ColumnAsDouble(const Cursor& c, int column)
{
    return NumberOf(c, column).AsDouble();
}

bool DateBytes(std::string_view stored, unsigned char out[7])
{
    OracleDate d;
    if (!ParseStoredDate(stored, d))
        return false;
    out[0] = static_cast<unsigned char>(d.year / 100 + 100);
    out[1] = static_cast<unsigned char>(d.year % 100 + 100);
    out[2] = static_cast<unsigned char>(d.month);
    out[3] = static_cast<unsigned char>(d.day);
    out[4] = static_cast<unsigned char>(d.hour + 1);
    out[5] = static_cast<unsigned char>(d.minute + 1);
    out[6] = static_cast<unsigned char>(d.second + 1);
    return true;
}

} // namespace kvora
