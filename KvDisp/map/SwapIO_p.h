// Little-endian encoding of the swap-file records' fixed-width fields.
// Records are written field by field, whatever the host's byte order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdio.h>
#include <cstring>

namespace kvswap {

// A swap file is used by one thread only: its fields, a few bytes each,
// go through stdio without taking the stream's lock for every one.  A field
// of up to eight bytes goes byte by byte through the stream's buffer
// (getc_unlocked and putc_unlocked are inline), longer runs through fread
// and fwrite.
constexpr size_t kByteWise = 8;

inline bool WriteBytes(FILE* stream, const unsigned char* bytes, size_t count)
{
    if (!stream)
        return false;
    if (count > kByteWise)
        return ::fwrite_unlocked(bytes, 1, count, stream) == count;
    for (size_t i = 0; i < count; ++i)
        if (::putc_unlocked(bytes[i], stream) == EOF)
            return false;
    return true;
}

inline bool ReadBytes(FILE* stream, unsigned char* bytes, size_t count)
{
    if (!stream)
        return false;
    if (count > kByteWise)
        return ::fread_unlocked(bytes, 1, count, stream) == count;
    for (size_t i = 0; i < count; ++i) {
        const int c = ::getc_unlocked(stream);
        if (c == EOF)
            return false;
        bytes[i] = static_cast<unsigned char>(c);
    }
    return true;
}

inline void EncodeU32(uint32_t value, unsigned char* out)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline uint32_t DecodeU32(const unsigned char* in)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(in[i]) << (8 * i);
    return value;
}

inline void EncodeDouble(double value, unsigned char* out)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

inline double DecodeDouble(const unsigned char* in)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(in[i]) << (8 * i);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace kvswap
