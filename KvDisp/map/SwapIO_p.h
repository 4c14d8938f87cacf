// Little-endian encoding of the swap-file records' fixed-width fields.
// Records are written field by field, whatever the host's byte order.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <stdio.h>
#include <cstring>
#include <string_view>
#include <vector>

namespace kvswap {

// The stream of a running Hib or Wake: a stdio stream, a record read out of
// bytes in memory (a swap file's image), or bytes appended to a buffer (a
// record put together before it goes to its file).  Reads from memory
// behave as those of a stream over the same bytes: one that wants more than
// is left fails and leaves nothing to read.
class Stream
{
public:
    explicit Stream(FILE* file) : m_pFile(file) {}
    Stream(const unsigned char* begin, const unsigned char* end) : m_pAt(begin), m_pEnd(end) {}
    // Writes go to the front of `out`, which is grown as they need; Written
    // tells how many bytes of it they hold.
    explicit Stream(std::vector<unsigned char>& out) : m_pOut(&out) {}

    bool Write(const unsigned char* bytes, size_t count)
    {
        if (!m_pOut)
            return m_pFile && WriteFile(bytes, count);
        if (count > m_pOut->size() - m_nWritten)
            m_pOut->resize(std::max(m_pOut->size() * 2, std::max<size_t>(m_nWritten + count, 256)));
        if (count > 0)
            std::memcpy(m_pOut->data() + m_nWritten, bytes, count);
        m_nWritten += count;
        return true;
    }
    size_t Written() const { return m_nWritten; }
    bool Read(unsigned char* bytes, size_t count)
    {
        if (m_pFile)
            return ReadFile(bytes, count);
        const unsigned char* run = Take(count);
        if (!run)
            return false;
        if (count > 0)
            std::memcpy(bytes, run, count);
        return true;
    }
    // A stream in memory: the next `count` bytes where they lie, null (and
    // nothing left) when fewer are left.
    const unsigned char* Take(size_t count)
    {
        if (count > static_cast<size_t>(m_pEnd - m_pAt)) {
            m_pAt = m_pEnd;
            return nullptr;
        }
        const unsigned char* run = m_pAt;
        m_pAt += count;
        return run;
    }
    bool InMemory() const { return !m_pFile && !m_pOut; }
    // A stdio stream that has met its end.
    bool AtFileEnd() const { return m_pFile && std::feof(m_pFile); }
    // Where the next read of a stream in memory begins.
    const unsigned char* Position() const { return m_pAt; }

private:
    // A swap file is used by one thread only: its fields, a few bytes each,
    // go through stdio without taking the stream's lock for every one.  A
    // field of up to eight bytes goes byte by byte through the stream's
    // buffer (getc_unlocked and putc_unlocked are inline), longer runs
    // through fread and fwrite.
    static constexpr size_t kByteWise = 8;

    bool WriteFile(const unsigned char* bytes, size_t count)
    {
        if (count > kByteWise)
            return ::fwrite_unlocked(bytes, 1, count, m_pFile) == count;
        for (size_t i = 0; i < count; ++i)
            if (::putc_unlocked(bytes[i], m_pFile) == EOF)
                return false;
        return true;
    }
    bool ReadFile(unsigned char* bytes, size_t count)
    {
        if (count > kByteWise)
            return ::fread_unlocked(bytes, 1, count, m_pFile) == count;
        for (size_t i = 0; i < count; ++i) {
            const int c = ::getc_unlocked(m_pFile);
            if (c == EOF)
                return false;
            bytes[i] = static_cast<unsigned char>(c);
        }
        return true;
    }

    FILE* m_pFile = nullptr;
    const unsigned char* m_pAt = nullptr;
    const unsigned char* m_pEnd = nullptr;
    std::vector<unsigned char>* m_pOut = nullptr;
    size_t m_nWritten = 0;
};

inline bool WriteBytes(Stream* stream, const unsigned char* bytes, size_t count)
{
    return stream && stream->Write(bytes, count);
}

inline bool ReadBytes(Stream* stream, unsigned char* bytes, size_t count)
{
    return stream && stream->Read(bytes, count);
}

// On a little-endian host the encoded bytes are the value's own.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

inline void EncodeU32(uint32_t value, unsigned char* out)
{
    if constexpr (kLittleEndian) {
        std::memcpy(out, &value, sizeof value);
    } else {
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

inline uint32_t DecodeU32(const unsigned char* in)
{
    uint32_t value = 0;
    if constexpr (kLittleEndian) {
        std::memcpy(&value, in, sizeof value);
    } else {
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(in[i]) << (8 * i);
    }
    return value;
}

inline void EncodeDouble(double value, unsigned char* out)
{
    if constexpr (kLittleEndian) {
        std::memcpy(out, &value, sizeof value);
    } else {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i)
            out[i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

inline double DecodeDouble(const unsigned char* in)
{
    double value = 0.0;
    if constexpr (kLittleEndian) {
        std::memcpy(&value, in, sizeof value);
    } else {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<uint64_t>(in[i]) << (8 * i);
        std::memcpy(&value, &bits, sizeof value);
    }
    return value;
}

// A run of fixed-width fields of a record (N bytes), put in the record's
// order and written in one transfer: a field at a time through stdio costs
// a call and a buffer check for every byte.
template <size_t N> class FieldsOut
{
public:
    FieldsOut& U8(unsigned char value)
    {
        Room(1);
        m_bytes[m_size++] = value;
        return *this;
    }
    FieldsOut& Bool(bool value) { return U8(value ? 1 : 0); }
    FieldsOut& U32(uint32_t value)
    {
        Room(4);
        EncodeU32(value, m_bytes + m_size);
        m_size += 4;
        return *this;
    }
    FieldsOut& Int(int value) { return U32(static_cast<uint32_t>(value)); }
    FieldsOut& Double(double value)
    {
        Room(8);
        EncodeDouble(value, m_bytes + m_size);
        m_size += 8;
        return *this;
    }
    // x, y, z and the pen flag, as a point's fields go.
    template <class Point> FieldsOut& Point3(const Point& point)
    {
        return Double(point.GetX()).Double(point.GetY()).Double(point.GetZ()).Bool(point.GetDown());
    }
    bool WriteTo(Stream* stream) const
    {
        assert(m_size == N);
        return WriteBytes(stream, m_bytes, m_size);
    }

private:
    void Room([[maybe_unused]] size_t bytes) const { assert(m_size + bytes <= N); }

    unsigned char m_bytes[N];
    size_t m_size = 0;
};

// The same run read in one transfer and taken apart in order.  A run cut
// short reads as zeros.
template <size_t N> class FieldsIn
{
public:
    bool ReadFrom(Stream* stream)
    {
        m_at = 0;
        if (ReadBytes(stream, m_bytes, N))
            return true;
        std::memset(m_bytes, 0, N);
        return false;
    }
    unsigned char U8()
    {
        Room(1);
        return m_bytes[m_at++];
    }
    bool Bool() { return U8() != 0; }
    uint32_t U32()
    {
        Room(4);
        const uint32_t value = DecodeU32(m_bytes + m_at);
        m_at += 4;
        return value;
    }
    int Int() { return static_cast<int>(U32()); }
    double Double()
    {
        Room(8);
        const double value = DecodeDouble(m_bytes + m_at);
        m_at += 8;
        return value;
    }
    template <class Point> Point Point3()
    {
        const double x = Double(), y = Double(), z = Double();
        return Point(x, y, z, Bool());
    }

private:
    void Room([[maybe_unused]] size_t bytes) const { assert(m_at + bytes <= N); }

    unsigned char m_bytes[N];
    size_t m_at = 0;
};

// The next `count` bytes: where they lie in a stream in memory, else read
// into `bytes` in pieces, so that a damaged count cannot make one huge
// allocation before the stream runs out; null when the stream ends first.
// `count` is above 0.
inline const unsigned char* ReadRun(Stream* stream, std::vector<unsigned char>& bytes, size_t count)
{
    if (!stream)
        return nullptr;
    if (stream->InMemory())
        return stream->Take(count);
    constexpr size_t kPiece = 1 << 16;
    bytes.clear();
    while (bytes.size() < count) {
        const size_t at = bytes.size();
        const size_t piece = std::min(count - at, kPiece);
        bytes.resize(at + piece);
        if (!stream->Read(bytes.data() + at, piece))
            return nullptr;
    }
    return bytes.data();
}

// A string of a record in memory: its length and characters, read up to
// the first NUL (a length of 0 or less reads as empty); false when the
// stream ends first.
inline bool TakeText(Stream& stream, std::string_view& text)
{
    text = {};
    const unsigned char* head = stream.Take(4);
    if (!head)
        return false;
    const int length = static_cast<int>(DecodeU32(head));
    if (length <= 0)
        return true;
    const auto* chars = reinterpret_cast<const char*>(stream.Take(static_cast<size_t>(length)));
    if (!chars)
        return false;
    const void* nul = std::memchr(chars, '\0', static_cast<size_t>(length));
    text = std::string_view(chars, nul ? static_cast<size_t>(static_cast<const char*>(nul) - chars)
                                       : static_cast<size_t>(length));
    return true;
}

// A record's vertices: `count` x values, then the y, the z values and the
// pen flags, each in a column of its own.
struct VertexColumns
{
    static constexpr size_t kBytes = 3 * 8 + 1; // of one vertex

    const unsigned char* at;
    size_t count;

    double X(size_t i) const { return DecodeDouble(at + i * 8); }
    double Y(size_t i) const { return DecodeDouble(at + (count + i) * 8); }
    double Z(size_t i) const { return DecodeDouble(at + (2 * count + i) * 8); }
    bool Down(size_t i) const { return at[24 * count + i] != 0; }
};

// A scratch buffer of the thread for a record's larger blocks (vertices).
inline std::vector<unsigned char>& ScratchBytes()
{
    thread_local std::vector<unsigned char> bytes;
    return bytes;
}

} // namespace kvswap
