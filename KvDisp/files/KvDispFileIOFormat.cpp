// Little-endian fields, buffer records, strings and point lists of the
// binary map file.
#include "KvDispFileIOFormat_p.h"

#include "kvfs.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <stdio.h>
#include <system_error>

namespace kvmapfile {

namespace {

constexpr int32_t kCountOne = 1; // the element count of every buffer record written
constexpr size_t kReadAhead = 64 * 1024;

using kvswap::DecodeU32;
double DecodeF64(const unsigned char* in) { return kvswap::DecodeDouble(in); }

// 32 bytes: pen-down byte, 7 reserved, x, y, z.
CKvDispPoint DecodePoint(const unsigned char* in)
{
    return CKvDispPoint(DecodeF64(in + 8), DecodeF64(in + 16), DecodeF64(in + 24), in[0] != 0);
}

} // namespace

void Block::Fill(size_t at, size_t count, unsigned char value)
{
    std::fill(Data() + at, Data() + at + count, value);
}

uint32_t Block::GetU32(size_t at) const
{
    return DecodeU32(Data() + at);
}

float Block::GetF32(size_t at) const
{
    const uint32_t bits = GetU32(at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double Block::GetF64(size_t at) const
{
    return DecodeF64(Data() + at);
}

CKvDispPoint Block::GetPoint(size_t at) const
{
    return DecodePoint(Data() + at);
}

CKvDispPoint Block::GetLegacyPoint(size_t at) const
{
    return CKvDispPoint(GetF64(at + 16), GetF64(at + 24), GetF64(at + 32), GetU8(at + 8) != 0);
}

void Writer::Start(FILE* file, bool hash)
{
    Settle();
    m_pFile = file;
    m_nHave = 0;
    m_bHashing = hash;
    m_hash = kvfs::Fnv1a().Value();
    if (!m_buffer)
        m_buffer = std::make_unique_for_overwrite<unsigned char[]>(kSize);
    if (hash && !m_handed)
        m_handed = std::make_unique_for_overwrite<unsigned char[]>(kSize);
}

void Writer::Settle()
{
    if (m_pending.valid())
        m_hash = m_pending.get();
}

bool Writer::Hand(const unsigned char* bytes, size_t size)
{
    const bool handed = m_pFile && ::fwrite_unlocked(bytes, 1, size, m_pFile) == size;
    if (!m_bHashing)
        return handed;
    Settle();
    const auto hash = [](unsigned long long before, const unsigned char* piece, size_t count) {
        kvfs::Fnv1a fnv(before);
        fnv.Add(piece, count);
        return fnv.Value();
    };
    if (bytes == m_buffer.get()) {
        // the buffer is hashed while the other one is filled
        std::swap(m_buffer, m_handed);
        try {
            m_pending = std::async(std::launch::async, hash, m_hash, bytes, size);
            return handed;
        } catch (const std::system_error&) {
            // no thread to be had: hashed here
        }
    }
    m_hash = hash(m_hash, bytes, size);
    return handed;
}

bool Writer::Spill(const unsigned char* bytes, size_t size)
{
    const bool handed = Flush();
    if (size >= kSize)
        return Hand(bytes, size) && handed;
    std::memcpy(m_buffer.get(), bytes, size);
    m_nHave = size;
    return handed;
}

bool Writer::Flush()
{
    if (m_nHave == 0)
        return true;
    const size_t have = m_nHave;
    m_nHave = 0;
    return Hand(m_buffer.get(), have);
}

namespace {

// The head of a buffer record of `size` bytes.
unsigned char* PutHead(unsigned char* at, size_t size)
{
    EncodeU32(static_cast<uint32_t>(size), at);
    EncodeU32(static_cast<uint32_t>(kCountOne), at + 4);
    return at + 8;
}

} // namespace

// A record that fits in the writer's room (most do) is put together where
// it goes.
bool WriteBuffer(Writer& out, const unsigned char* bytes, size_t size)
{
    unsigned char* at = nullptr;
    if (size == 0) {
        const bool handed = out.Reserve(4, at);
        EncodeU32(0, at);
        return handed;
    }
    if (size > Writer::kRoom - 8) {
        unsigned char head[8];
        PutHead(head, size);
        return out.Put(head, 8) && out.Put(bytes, size);
    }
    const bool handed = out.Reserve(8 + size, at);
    std::memcpy(PutHead(at, size), bytes, size);
    return handed;
}

bool WriteBlock(Writer& out, const Block& block)
{
    return WriteBuffer(out, block.Data(), block.Size());
}

bool WriteInt(Writer& out, int32_t value)
{
    unsigned char* at = nullptr;
    const bool handed = out.Reserve(12, at);
    EncodeU32(static_cast<uint32_t>(value), PutHead(at, 4));
    return handed;
}

bool WriteString(Writer& out, std::string_view text)
{
    const size_t size = text.size();
    if (size == 0 || size > Writer::kRoom - 20)
        return WriteInt(out, static_cast<int32_t>(size)) &&
               (size == 0 || WriteBuffer(out, reinterpret_cast<const unsigned char*>(text.data()), size));
    // The length's record and the characters' record in one piece.
    unsigned char* at = nullptr;
    const bool handed = out.Reserve(20 + size, at);
    EncodeU32(static_cast<uint32_t>(size), PutHead(at, 4));
    std::memcpy(PutHead(at + 12, size), text.data(), size);
    return handed;
}

Reader::Reader(FILE* file) : m_pFile(file), m_nLeft(0)
{
    const long start = std::ftell(file);
    if (start >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        m_nLeft = end > start ? end - start : 0;
    }
    m_nSize = m_nLeft;
    std::fseek(file, start < 0 ? 0 : start, SEEK_SET);
}

const unsigned char* Reader::Refill(size_t count)
{
    if (static_cast<long>(count) > m_nLeft) {
        m_bCutShort = true;
        m_nLeft = 0;
        return nullptr;
    }
    // what is left of the buffer moves to its front, the rest is read after it
    const size_t kept = m_nHave - m_nAt;
    if (kept > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_nAt, kept);
    if (m_buffer.size() < std::max(count, kReadAhead))
        m_buffer.resize(std::max(count, kReadAhead));
    errno = 0;
    m_nHave = kept + std::fread(m_buffer.data() + kept, 1, m_buffer.size() - kept, m_pFile);
    m_nAt = 0;
    if (m_nHave < count) {
        if (std::ferror(m_pFile))
            m_nRefused = errno != 0 ? errno : EIO;
        m_bCutShort = true;
        m_nLeft = 0;
        return nullptr;
    }
    m_nAt = count;
    m_nLeft -= static_cast<long>(count);
    return m_buffer.data();
}

bool Reader::ReadU32(uint32_t& value)
{
    const unsigned char* bytes = Take(4);
    if (!bytes)
        return false;
    value = DecodeU32(bytes);
    return true;
}

bool Reader::ReadHead(size_t size)
{
    // the head as it should be, from the buffer; anything else word by word
    if (Buffered(8)) {
        const unsigned char* bytes = m_buffer.data() + m_nAt;
        if (DecodeU32(bytes) == size && DecodeU32(bytes + 4) == static_cast<uint32_t>(kCountOne) &&
            static_cast<int32_t>(size) > 0) {
            Consume(8);
            return true;
        }
    }
    uint32_t stored = 0;
    uint32_t count = 0;
    if (!ReadU32(stored) || static_cast<int32_t>(stored) <= 0 || !ReadU32(count))
        return false;
    return count == static_cast<uint32_t>(kCountOne) && stored == size;
}

bool Reader::ReadBlock(Block& block)
{
    if (!ReadHead(block.Size()))
        return false;
    const unsigned char* bytes = Take(block.Size());
    if (!bytes)
        return false;
    std::memcpy(block.Data(), bytes, block.Size());
    return true;
}

bool Reader::ReadInt(int32_t& value)
{
    if (Buffered(12)) {
        const unsigned char* bytes = m_buffer.data() + m_nAt;
        if (DecodeU32(bytes) == 4 && DecodeU32(bytes + 4) == static_cast<uint32_t>(kCountOne)) {
            value = static_cast<int32_t>(DecodeU32(bytes + 8));
            Consume(12);
            return true;
        }
    }
    uint32_t bits = 0;
    if (!ReadHead(4) || !ReadU32(bits))
        return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool Reader::ReadString(std::string& text)
{
    text.clear();
    int32_t length = 0;
    if (!ReadInt(length) || length < 0)
        return false;
    if (length == 0)
        return true;
    if (length > m_nLeft) {
        m_bCutShort = true;
        return false;
    }
    const size_t size = static_cast<size_t>(length);
    const unsigned char* bytes = ReadHead(size) ? Take(size) : nullptr;
    if (!bytes)
        return false;
    const char* characters = reinterpret_cast<const char*>(bytes);
    text.assign(characters, strnlen(characters, size));
    return true;
}

bool Reader::ReadPointList(std::vector<CKvDispPoint>& points)
{
    points.clear();
    uint32_t count = 0;
    if (!ReadU32(count) || static_cast<int32_t>(count) < 0)
        return false;
    if (count > static_cast<uint32_t>(m_nLeft) / POINT) {
        m_bCutShort = true;
        return false;
    }
    points.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* bytes = Take(POINT);
        if (!bytes)
            return false;
        points.push_back(DecodePoint(bytes));
    }
    return true;
}

bool Reader::Skip(size_t size)
{
    uint32_t stored = 0;
    uint32_t count = 0;
    if (!ReadU32(stored) || stored != size || !ReadU32(count) || count != static_cast<uint32_t>(kCountOne))
        return false;
    if (static_cast<long>(size) > m_nLeft)
        return false;
    const size_t ready = std::min(size, m_nHave - m_nAt);
    m_nAt += ready;
    if (ready < size && std::fseek(m_pFile, static_cast<long>(size - ready), SEEK_CUR) != 0)
        return false;
    m_nLeft -= static_cast<long>(size);
    return true;
}

} // namespace kvmapfile
