// The building blocks of the binary map file: fixed-size blocks filled field
// by field in little-endian order, buffer records, strings and point lists,
// the block sizes of each file version, and a reader that never reads past
// the end of the file or trusts a stored length beyond what is left.
#pragma once

#include "KvDispPoint.h"
#include "SwapIO_p.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvmapfile {

// Sizes of the blocks by version.
inline size_t ItemHeaderSize(int version) { return version <= 7 ? 28 : 12; }
inline size_t PolylineBlockSize(int version) { return version < 52000 ? 24 : 8; }
inline size_t PolygonBlockSize(int version) { return version < 52000 ? 32 : 12; }
inline size_t CircleBlockSize(int version) { return version == 5046 ? 48 : 40; }
inline size_t SymbolBlockSize(int version) { return version <= 5 ? 56 : version < 52000 ? 64 : 72; }
inline size_t TextBlockSize(int version) { return version <= 6 ? 96 : version == 7 ? 104 : 64; }
constexpr size_t ARC_BLOCK = 48;
constexpr size_t HEADER_A = 104;
constexpr size_t HEADER_B = 112;
constexpr size_t TAG_BLOCK = 20;
constexpr size_t LEGACY_BOUNDS = 88;
constexpr size_t POINT = 32;

// Little-endian fields, encoded as the swap records' are.
using kvswap::EncodeU32;
inline void EncodeF64(double value, unsigned char* out) { kvswap::EncodeDouble(value, out); }

// 32 bytes: pen-down byte, 7 reserved, x, y, z.
inline void EncodePoint(const CKvDispPoint& point, unsigned char* out)
{
    out[0] = point.GetDown() ? 1 : 0;
    std::memset(out + 1, 0, 7);
    EncodeF64(point.GetX(), out + 8);
    EncodeF64(point.GetY(), out + 16);
    EncodeF64(point.GetZ(), out + 24);
}

// A block of reserved (zero) bytes with typed fields at given offsets.  The
// fixed blocks of the format live in the object, longer ones (texts read
// back) on the heap.
class Block
{
public:
    explicit Block(size_t size) : m_nSize(size)
    {
        if (size > INLINE)
            m_large.assign(size, 0);
        else
            std::memset(m_small, 0, size);
    }

    void PutU8(size_t at, unsigned value) { Data()[at] = static_cast<unsigned char>(value); }
    void PutI32(size_t at, int32_t value) { PutU32(at, static_cast<uint32_t>(value)); }
    void PutU32(size_t at, uint32_t value) { EncodeU32(value, Data() + at); }
    void PutF32(size_t at, float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        PutU32(at, bits);
    }
    void PutF64(size_t at, double value) { EncodeF64(value, Data() + at); }
    // 32 bytes: pen-down byte, 7 reserved, x, y, z.
    void PutPoint(size_t at, const CKvDispPoint& point) { EncodePoint(point, Data() + at); }
    void Fill(size_t at, size_t count, unsigned char value);

    unsigned GetU8(size_t at) const { return Data()[at]; }
    int32_t GetI32(size_t at) const { return static_cast<int32_t>(GetU32(at)); }
    uint32_t GetU32(size_t at) const;
    float GetF32(size_t at) const;
    double GetF64(size_t at) const;
    CKvDispPoint GetPoint(size_t at) const;
    // The 40-byte point of the legacy temporary-bounds record: pen-down byte
    // at +8, x, y and z at +16, +24 and +32.
    CKvDispPoint GetLegacyPoint(size_t at) const;

    unsigned char* Data() { return m_nSize > INLINE ? m_large.data() : m_small; }
    const unsigned char* Data() const { return m_nSize > INLINE ? m_large.data() : m_small; }
    size_t Size() const { return m_nSize; }

private:
    static constexpr size_t INLINE = 128; // the largest fixed block is 112 bytes
    size_t m_nSize;
    unsigned char m_small[INLINE]; // the first m_nSize bytes zeroed
    std::vector<unsigned char> m_large;
};

// The bytes of a map file on their way to its stream: gathered in a buffer
// of the writer's and handed to the stream in large pieces (a map file is
// written by one thread, in many small pieces).  Writing starts with Start;
// the stream has what was written after Flush.
class Writer
{
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() { Settle(); }

    // Writes to `file` from now on; what was gathered for another is
    // dropped.  With `hash`, the bytes handed to the stream are hashed as
    // they go (Fnv1a, off this thread while the next are gathered).
    void Start(FILE* file, bool hash = false);
    bool Hashing() const { return m_bHashing; }
    // The hash of every byte handed to the stream since Start(.., true).
    unsigned long long Hash()
    {
        Settle();
        return m_hash;
    }
    // False when the stream refused bytes handed to it.
    bool Put(const unsigned char* bytes, size_t size)
    {
        if (size <= kSize - m_nHave) {
            std::memcpy(m_buffer.get() + m_nHave, bytes, size);
            m_nHave += size;
            return true;
        }
        return Spill(bytes, size);
    }
    // The place of the next `size` bytes (at most kRoom), to be filled by
    // the caller; false when the stream refused what made room for them.
    static constexpr size_t kRoom = 4096;
    bool Reserve(size_t size, unsigned char*& at)
    {
        const bool handed = size <= kSize - m_nHave || Flush();
        at = m_buffer.get() + m_nHave;
        m_nHave += size;
        return handed;
    }
    // Hands the stream what was gathered; false when it refused it.
    bool Flush();

private:
    static constexpr size_t kSize = 1 << 20;
    bool Spill(const unsigned char* bytes, size_t size);
    bool Hand(const unsigned char* bytes, size_t size);
    // Waits for the hash of the bytes handed so far.
    void Settle();

    FILE* m_pFile = nullptr;
    std::unique_ptr<unsigned char[]> m_buffer;
    size_t m_nHave = 0;
    bool m_bHashing = false;
    unsigned long long m_hash = 0;
    // the buffer last handed, while it is hashed; the hash goes before it
    std::unique_ptr<unsigned char[]> m_handed;
    std::future<unsigned long long> m_pending;
};

// Writing; each false when the stream refused the bytes.
bool WriteBuffer(Writer& out, const unsigned char* bytes, size_t size);
bool WriteBlock(Writer& out, const Block& block);
bool WriteInt(Writer& out, int32_t value);
bool WriteString(Writer& out, std::string_view text);
// The count and `count` points, the i-th given by pointAt(i).
template <class PointAt> bool WritePoints(Writer& out, size_t count, PointAt pointAt)
{
    unsigned char* at = nullptr;
    bool handed = out.Reserve(4, at);
    EncodeU32(static_cast<uint32_t>(count), at);
    // The points go out in runs that fit in the writer's room.
    constexpr size_t kRun = Writer::kRoom / POINT;
    for (size_t first = 0; first < count; first += kRun) {
        const size_t run = std::min(kRun, count - first);
        handed = out.Reserve(run * POINT, at) && handed;
        for (size_t i = 0; i < run; ++i)
            EncodePoint(pointAt(first + i), at + i * POINT);
    }
    return handed;
}
inline bool WritePointList(Writer& out, const std::vector<CKvDispPoint>& points)
{
    return WritePoints(out, points.size(), [&points](size_t i) -> const CKvDispPoint& { return points[i]; });
}

class Reader
{
public:
    explicit Reader(FILE* file);

    // A buffer record holding one element of the block's size: true when it
    // did.  A record of another size or count, or one that the file cuts
    // short, is damage.
    bool ReadBlock(Block& block);
    bool ReadInt(int32_t& value);
    bool ReadString(std::string& text);
    bool ReadPointList(std::vector<CKvDispPoint>& points);
    // Skips a buffer record of `size` bytes.
    bool Skip(size_t size);
    // Nothing is left to read.
    bool AtEnd() const { return m_nLeft <= 0; }
    // Where the next read begins, from the reader's start, and how many
    // bytes there were to read.
    long Offset() const { return m_nSize - m_nLeft; }
    long Size() const { return m_nSize; }
    // A read wanted more bytes than the file had left.
    bool CutShort() const { return m_bCutShort; }
    // The errno of a read the system refused (0: none was), which ends
    // the reading as a file cut short does.
    int Refused() const { return m_nRefused; }

private:
    // The next `count` bytes, in the buffer until the next read; null when
    // the file has fewer left.
    const unsigned char* Take(size_t count)
    {
        if (Buffered(count)) {
            const unsigned char* bytes = m_buffer.data() + m_nAt;
            Consume(count);
            return bytes;
        }
        return Refill(count);
    }
    const unsigned char* Refill(size_t count);
    // The buffer holds the next `count` bytes of the file; they are handed out.
    bool Buffered(size_t count) const { return count <= m_nHave - m_nAt && static_cast<long>(count) <= m_nLeft; }
    void Consume(size_t count)
    {
        m_nAt += count;
        m_nLeft -= static_cast<long>(count);
    }
    bool ReadU32(uint32_t& value);
    // The head of a buffer record of one element of `size` bytes.
    bool ReadHead(size_t size);

    FILE* m_pFile;
    long m_nLeft; // bytes left in the file
    long m_nSize = 0;
    bool m_bCutShort = false;
    int m_nRefused = 0;
    // The file is read ahead in runs of this buffer (longer when a record
    // is); m_nAt..m_nHave is still to hand out.
    std::vector<unsigned char> m_buffer;
    size_t m_nAt = 0;
    size_t m_nHave = 0;
};

} // namespace kvmapfile
