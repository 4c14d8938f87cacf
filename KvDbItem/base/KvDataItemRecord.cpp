// CKvDataItem: the record I/O of the item data files.  SleepItem and
// WakeItem select the stream of the para and run the class's V_Sleep or
// V_Wake; DataOut and DataIn write and read one value in the file's fixed
// little-endian form, whatever the machine's byte order.
//
// Damage is seen where it happens and answered once.  A write that fails,
// or a string too long to be read back, stops the record: nothing more of it
// is written, the stream goes back to where the record began and SleepItem
// answers false (with one log line).  A read the file cannot give (a record
// cut short, a string length outside 0 to 1000, a count beyond what the file
// still holds) stops the record as well: every later value of it reads as 0,
// false or empty, and WakeItem answers false, so that the layer data store
// drops the item instead of drawing half of it.
#include "KvDataItem.h"

#include "KvItemStream.h"
#include "KvLog.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Elements of one block of a list read.
constexpr size_t kBlockElements = 4096;

// Counts whose values take no more bytes than this are read without asking
// the file's size first: the reading itself stops at the file's end.
constexpr unsigned long long kReadWithoutSizeCheck = 64 * 1024;

// On a little-endian host the file's bytes are the value's own.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// Three doubles and the pen flag byte of a vertex.
constexpr size_t kVertexBytes = 3 * 8 + 1;

[[maybe_unused]] void PutLE(unsigned char* out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

[[maybe_unused]] uint64_t GetLE(const unsigned char* in, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

void Encode(unsigned char* out, int value)
{
    if constexpr (kLittleEndian)
        std::memcpy(out, &value, 4);
    else
        PutLE(out, static_cast<uint32_t>(value), 4);
}

void Encode(unsigned char* out, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if constexpr (kLittleEndian)
        std::memcpy(out, &bits, 8);
    else
        PutLE(out, bits, 8);
}

void Decode(const unsigned char* in, int& value)
{
    if constexpr (kLittleEndian)
        std::memcpy(&value, in, 4);
    else
        value = static_cast<int32_t>(static_cast<uint32_t>(GetLE(in, 4)));
}

void Decode(const unsigned char* in, double& value)
{
    uint64_t bits = 0;
    if constexpr (kLittleEndian)
        std::memcpy(&bits, in, 8);
    else
        bits = GetLE(in, 8);
    std::memcpy(&value, &bits, sizeof value);
}

// The bytes of a list put together or taken apart: on the stack while few.
class Block
{
public:
    explicit Block(size_t size) : m_size(size)
    {
        if (size > sizeof m_stack)
            m_heap.resize(size);
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    unsigned char* data() { return m_heap.empty() ? m_stack : m_heap.data(); }
    unsigned char& operator[](size_t i) { return data()[i]; }
    size_t size() const { return m_size; }

private:
    unsigned char m_stack[1024];
    std::vector<unsigned char> m_heap;
    size_t m_size;
};

// A value of N bytes read whole; nothing more is read of a record once a
// read failed.  (ReadBytes for a fixed size, which the copy then takes.)
template <size_t N> bool ReadWhole(CKvItemStream* stream, bool& failed, unsigned char (&bytes)[N])
{
    if (failed)
        return false;
    if (!stream || stream->Read(bytes, N) != N) {
        failed = true;
        return false;
    }
    return true;
}

// A value of N bytes written whole.
template <size_t N> bool WriteWhole(CKvItemStream* stream, const unsigned char (&bytes)[N])
{
    return stream && stream->Write(bytes, N);
}

} // namespace

CKvItemStream* CKvDataItem::SelectStream(CKvDataPara* para, int index)
{
    m_pDataPara = para;
    m_pStream = para ? para->GetItemStream(index == -1 ? 0 : index) : nullptr;
    return m_pStream;
}

bool CKvDataItem::SleepItem(CKvDataPara* para, int index)
{
    CKvItemStream* stream = SelectStream(para, index);
    m_eWriteState = WRITE_OK;
    if (stream)
        stream->BeginRecord();
    const long start = stream ? stream->Tell() : -1;
    bool whole = V_Sleep(nullptr, std::string()) && m_eWriteState == WRITE_OK;
    if (stream) {
        // a record not written whole leaves nothing in the file
        if (!whole)
            stream->Discard();
        if (!stream->EndRecord() && whole) {
            m_eWriteState = WRITE_FAILED;
            whole = false;
        }
    }
    if (whole)
        return true;
    if (m_eWriteState == WRITE_FAILED)
        CKvLog::Output("The item data file could not take the record of " + m_strDbID + ".", KVLOG_SYSTEM, false);
    // The next record takes the place of what was written of this one.
    if (stream)
        stream->Seek(start);
    return false;
}

bool CKvDataItem::IsRecordWritten()
{
    if (m_eWriteState == WRITE_OK && m_pStream && !m_pStream->Flush())
        m_eWriteState = WRITE_FAILED;
    return m_eWriteState == WRITE_OK;
}

bool CKvDataItem::WakeItem(CKvDataPara* para, int index)
{
    CKvItemStream* stream = SelectStream(para, index);
    if (!stream)
        return false;
    stream->BeginRecord();
    if (stream->AtEnd()) {
        stream->EndRecord();
        return false;
    }
    m_bReadFailed = false;
    const bool read = V_Wake(nullptr, std::string());
    stream->EndRecord();
    return read && !m_bReadFailed;
}

long CKvDataItem::DataTell() const
{
    return m_pStream ? m_pStream->Tell() : -1;
}

void CKvDataItem::DataSeek(long position)
{
    if (m_pStream && position >= 0 && !m_pStream->AtEnd())
        m_pStream->Seek(position);
}

bool CKvDataItem::DataAtEnd() const
{
    return !m_pStream || m_pStream->AtEnd();
}

bool CKvDataItem::DataCountFits(int count, size_t bytesEach)
{
    if (count < 0 || m_bReadFailed) {
        m_bReadFailed = true;
        return false;
    }
    if (count == 0 || !m_pStream)
        return true;
    // A short list costs no system call per item; a read past the end
    // marks the record damaged all the same.
    if (static_cast<unsigned long long>(count) * bytesEach <= kReadWithoutSizeCheck)
        return true;
    const long left = m_pStream->Left();
    if (left >= 0 && static_cast<unsigned long long>(count) * bytesEach > static_cast<unsigned long long>(left)) {
        m_bReadFailed = true;
        return false;
    }
    return true;
}

void CKvDataItem::DataRewind(int n)
{
    if (m_pStream)
        m_pStream->Seek(m_pStream->Tell() - (static_cast<long>(n) + 4));
}

bool CKvDataItem::WakeItemId()
{
    // An id is looked at where it stands before it is taken: an empty one is
    // left where it is, as the seek back below leaves it.
    const char* bytes = m_bReadFailed || !m_pStream || m_pStream->AtEnd() ? nullptr : m_pStream->Peek(4);
    int length = -1;
    if (bytes)
        Decode(reinterpret_cast<const unsigned char*>(bytes), length);
    const size_t record = 4 + static_cast<size_t>(length);
    if (length >= 0 && length <= MAX_RECORD_STRING && (bytes = m_pStream->Peek(record))) {
        const char* text = bytes + 4;
        const void* zero = std::memchr(text, 0, record - 4);
        const size_t size = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : record - 4;
        if (size == 0)
            return false;
        m_strDbID.assign(text, size);
        m_pStream->Skip(record);
        return true;
    }
    const long before = DataTell();
    std::string id;
    DataIn(id);
    if (id.empty()) {
        DataSeek(before);
        return false;
    }
    m_strDbID = std::move(id);
    return true;
}

// --- Output ----------------------------------------------------------------

void CKvDataItem::WriteBytes(const void* buffer, size_t size)
{
    if (size == 0 || m_eWriteState != WRITE_OK)
        return;
    if (!m_pStream || !m_pStream->Write(buffer, size))
        m_eWriteState = WRITE_FAILED;
}

void CKvDataItem::DataOut(const int& value)
{
    unsigned char bytes[4];
    Encode(bytes, value);
    if (m_eWriteState == WRITE_OK && !WriteWhole(m_pStream, bytes))
        m_eWriteState = WRITE_FAILED;
}

void CKvDataItem::DataOut(const double& value)
{
    unsigned char bytes[8];
    Encode(bytes, value);
    if (m_eWriteState == WRITE_OK && !WriteWhole(m_pStream, bytes))
        m_eWriteState = WRITE_FAILED;
}

void CKvDataItem::DataOut(const bool& value)
{
    const unsigned char bytes[1] = {static_cast<unsigned char>(value ? 1 : 0)};
    if (m_eWriteState == WRITE_OK && !WriteWhole(m_pStream, bytes))
        m_eWriteState = WRITE_FAILED;
}

void CKvDataItem::DataOut(const std::string& value)
{
    // A reader refuses a longer string: the record is not written.
    if (value.size() > static_cast<size_t>(MAX_RECORD_STRING)) {
        if (m_eWriteState == WRITE_OK)
            CKvLog::Output("A text of " + m_strDbID + " is longer than " + std::to_string(MAX_RECORD_STRING) +
                               " characters: its record is not written to the item data file.",
                           KVLOG_SYSTEM, false);
        m_eWriteState = WRITE_REFUSED;
        return;
    }
    DataOut(static_cast<int>(value.size()));
    WriteBytes(value.data(), value.size());
}

void CKvDataItem::DataOut(const CKvDispPoint& value)
{
    DataOut(value.GetX());
    DataOut(value.GetY());
    DataOut(value.GetZ());
    DataOut(value.GetDown());
}

void CKvDataItem::DataOut(const std::vector<int>& values)
{
    DataOut(static_cast<int>(values.size()));
    Block block(values.size() * 4);
    for (size_t i = 0; i < values.size(); ++i)
        Encode(&block[i * 4], values[i]);
    WriteBytes(block.data(), block.size());
}

void CKvDataItem::DataOut(const std::vector<double>& values)
{
    DataOut(static_cast<int>(values.size()));
    DataOutEach(values);
}

void CKvDataItem::DataOut(const std::vector<bool>& values)
{
    DataOut(static_cast<int>(values.size()));
    DataOutEach(values);
}

void CKvDataItem::DataOutEach(const std::vector<double>& values)
{
    Block block(values.size() * 8);
    for (size_t i = 0; i < values.size(); ++i)
        Encode(&block[i * 8], values[i]);
    WriteBytes(block.data(), block.size());
}

void CKvDataItem::DataOutEach(const std::vector<bool>& values)
{
    Block bytes(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        bytes[i] = values[i] ? 1 : 0;
    WriteBytes(bytes.data(), bytes.size());
}

void CKvDataItem::DataOutVertices(const std::vector<CKvDispPoint>& points)
{
    const size_t n = points.size();
    Block block(n * kVertexBytes);
    for (size_t i = 0; i < n; ++i) {
        Encode(&block[i * 8], points[i].GetX());
        Encode(&block[(n + i) * 8], points[i].GetY());
        Encode(&block[(2 * n + i) * 8], points[i].GetZ());
        block[24 * n + i] = points[i].GetDown() ? 1 : 0;
    }
    WriteBytes(block.data(), block.size());
}

void CKvDataItem::DataOut(const std::vector<std::string>& values)
{
    DataOut(static_cast<int>(values.size()));
    for (const std::string& value : values)
        DataOut(value);
}

// --- Input -----------------------------------------------------------------

bool CKvDataItem::ReadBytes(void* buffer, size_t size)
{
    if (m_bReadFailed)
        return false;
    if (size == 0)
        return true;
    if (!m_pStream || m_pStream->Read(buffer, size) != size) {
        m_bReadFailed = true;
        return false;
    }
    return true;
}

void CKvDataItem::DataIn(int& value)
{
    value = 0;
    unsigned char bytes[4];
    if (ReadWhole(m_pStream, m_bReadFailed, bytes))
        Decode(bytes, value);
}

void CKvDataItem::DataIn(double& value)
{
    value = 0.0;
    unsigned char bytes[8];
    if (ReadWhole(m_pStream, m_bReadFailed, bytes))
        Decode(bytes, value);
}

void CKvDataItem::DataIn(bool& value)
{
    unsigned char bytes[1] = {0};
    value = ReadWhole(m_pStream, m_bReadFailed, bytes) && bytes[0] != 0;
}

void CKvDataItem::DataIn(std::string& value)
{
    int length = 0;
    DataIn(length);
    if (DataAtEnd()) {
        value.clear();
        return;
    }
    if (length > MAX_RECORD_STRING || length < 0) {
        KvShowMessage("Internal error when reading data file. Please report to Korvane.", nullptr, KV_MB_OK);
        m_bReadFailed = true;
        return;
    }
    value.resize(static_cast<size_t>(length));
    if (!ReadBytes(value.data(), value.size())) {
        value.clear();
        return;
    }
    value.resize(std::min(value.size(), value.find('\0')));
}

void CKvDataItem::DataIn(CKvDispPoint& value)
{
    double x = 0.0, y = 0.0, z = 0.0;
    bool down = false;
    DataIn(x);
    DataIn(y);
    DataIn(z);
    DataIn(down);
    value.SetX(x);
    value.SetY(y);
    value.SetZ(z);
    value.SetDown(down);
}

template <class T> void CKvDataItem::ReadBlock(std::vector<T>& values, int count)
{
    constexpr size_t width = sizeof(T) == sizeof(int) ? 4 : 8;
    if (!DataCountFits(count, width))
        return;
    // A list the file cannot give whole is left as it was.
    const size_t before = values.size();
    values.reserve(before + std::min(static_cast<size_t>(count), kBlockElements));
    size_t left = static_cast<size_t>(count);
    while (left > 0) {
        const size_t elements = std::min(left, kBlockElements);
        Block block(elements * width);
        const size_t got = m_pStream ? m_pStream->Read(block.data(), block.size()) : 0;
        for (size_t i = 0; i + width <= got; i += width) {
            T value{};
            Decode(&block[i], value);
            values.push_back(value);
        }
        if (got != block.size()) {
            m_bReadFailed = true;
            values.resize(before);
            return;
        }
        left -= elements;
    }
}

void CKvDataItem::DataIn(std::vector<int>& values)
{
    int count = 0;
    DataIn(count);
    ReadBlock(values, count);
}

void CKvDataItem::DataIn(std::vector<double>& values)
{
    int count = 0;
    DataIn(count);
    ReadBlock(values, count);
}

void CKvDataItem::DataInEach(std::vector<double>& values, int count)
{
    ReadBlock(values, count);
}

void CKvDataItem::DataInEach(std::vector<bool>& values, int count)
{
    if (!DataCountFits(count, 1) || count == 0)
        return;
    Block bytes(static_cast<size_t>(count));
    if (!ReadBytes(bytes.data(), bytes.size()))
        return;
    values.reserve(values.size() + bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        values.push_back(bytes[i] != 0);
}

void CKvDataItem::DataInVertices(std::vector<CKvDispPoint>& points, int count)
{
    points.clear();
    if (!DataCountFits(count, kVertexBytes) || count == 0)
        return;
    const size_t n = static_cast<size_t>(count);
    Block block(n * kVertexBytes);
    if (!ReadBytes(block.data(), block.size()))
        return;
    points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        double x = 0.0, y = 0.0, z = 0.0;
        Decode(&block[i * 8], x);
        Decode(&block[(n + i) * 8], y);
        Decode(&block[(2 * n + i) * 8], z);
        points.emplace_back(x, y, z, block[24 * n + i] != 0);
    }
}

void CKvDataItem::DataIn(std::vector<bool>& values)
{
    int count = 0;
    DataIn(count);
    values.clear();
    DataInEach(values, count);
}

void CKvDataItem::DataIn(std::vector<std::string>& values)
{
    int count = 0;
    DataIn(count);
    values.clear();
    // Each string is its length word at least.
    if (!DataCountFits(count, 4))
        return;
    for (int i = 0; i < count && !m_bReadFailed; ++i) {
        std::string value;
        DataIn(value);
        if (m_bReadFailed)
            return;
        values.push_back(value);
    }
}
