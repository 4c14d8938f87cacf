// CKvDisplayItem: the swap-file records.  The typed output and input on the
// item's swap stream, the base record, hibernating and waking an item, and
// making a new item from the kind that opens a record.
//
// A record that ends early (a truncated or damaged swap file) never makes a
// read run past the stream: numbers read as 0, strings and vectors stop at
// what is there, and waking answers false.
#include "KvDisplayItem.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "SwapIO_p.h"

#include <algorithm>
#include <cstring>

using namespace kvswap;

namespace {

// Strings and vectors are read in pieces of this many elements, so that a
// damaged count cannot make one huge allocation.
constexpr size_t kReadChunk = 65536;

// A point's fields: x, y, z and the pen flag.
constexpr size_t kPointBytes = 3 * 8 + 1;

} // namespace

void CKvDisplayItem::DispOut(unsigned char value)
{
    WriteBytes(m_pSwap, &value, 1);
}

void CKvDisplayItem::DispOut(bool value)
{
    const unsigned char byte = value ? 1 : 0;
    WriteBytes(m_pSwap, &byte, 1);
}

void CKvDisplayItem::DispOut(int value)
{
    DispOut(static_cast<unsigned int>(value));
}

void CKvDisplayItem::DispOut(unsigned int value)
{
    unsigned char bytes[4];
    EncodeU32(value, bytes);
    WriteBytes(m_pSwap, bytes, 4);
}

void CKvDisplayItem::DispOut(double value)
{
    unsigned char bytes[8];
    EncodeDouble(value, bytes);
    WriteBytes(m_pSwap, bytes, 8);
}

void CKvDisplayItem::DispOut(const std::string& value)
{
    DispOut(static_cast<int>(value.size()));
    WriteBytes(m_pSwap, reinterpret_cast<const unsigned char*>(value.data()), value.size());
}

void CKvDisplayItem::DispOut(const std::vector<int>& values)
{
    DispOut(static_cast<int>(values.size()));
    for (int v : values)
        DispOut(v);
}

void CKvDisplayItem::DispOut(const std::vector<double>& values)
{
    DispOut(static_cast<int>(values.size()));
    DispOutArray(values.data(), static_cast<int>(values.size()));
}

void CKvDisplayItem::DispOut(const std::vector<bool>& values)
{
    DispOut(static_cast<int>(values.size()));
    for (bool v : values)
        DispOut(v);
}

void CKvDisplayItem::DispOut(const std::vector<std::string>& values)
{
    DispOut(static_cast<int>(values.size()));
    for (const std::string& v : values)
        DispOut(v);
}

void CKvDisplayItem::DispOut(const CKvDispPoint& point)
{
    FieldsOut<kPointBytes> fields;
    fields.Point3(point).WriteTo(m_pSwap);
}

void CKvDisplayItem::DispOutArray(const double* values, int count)
{
    if (count <= 0)
        return;
    const size_t size = static_cast<size_t>(count) * 8;
    if constexpr (kLittleEndian) {
        WriteBytes(m_pSwap, reinterpret_cast<const unsigned char*>(values), size);
    } else {
        std::vector<unsigned char> bytes(size);
        for (int i = 0; i < count; ++i)
            EncodeDouble(values[i], &bytes[static_cast<size_t>(i) * 8]);
        WriteBytes(m_pSwap, bytes.data(), bytes.size());
    }
}

void CKvDisplayItem::DispIn(unsigned char& value)
{
    if (!ReadBytes(m_pSwap, &value, 1)) {
        value = 0;
        m_bSwapShort = true;
    }
}

void CKvDisplayItem::DispIn(bool& value)
{
    unsigned char byte = 0;
    DispIn(byte);
    value = byte != 0;
}

void CKvDisplayItem::DispIn(unsigned int& value)
{
    unsigned char bytes[4];
    if (ReadBytes(m_pSwap, bytes, 4)) {
        value = DecodeU32(bytes);
    } else {
        value = 0;
        m_bSwapShort = true;
    }
}

void CKvDisplayItem::DispIn(int& value)
{
    unsigned int raw = 0;
    DispIn(raw);
    value = static_cast<int>(raw);
}

void CKvDisplayItem::DispIn(double& value)
{
    unsigned char bytes[8];
    if (ReadBytes(m_pSwap, bytes, 8)) {
        value = DecodeDouble(bytes);
    } else {
        value = 0.0;
        m_bSwapShort = true;
    }
}

void CKvDisplayItem::DispIn(std::string& value)
{
    if (m_pSwap && m_pSwap->InMemory()) {
        // The characters where they lie, up to the first NUL.
        std::string_view text;
        if (!TakeText(*m_pSwap, text))
            m_bSwapShort = true;
        value.assign(text);
        return;
    }
    FieldsIn<4> count;
    if (!count.ReadFrom(m_pSwap))
        m_bSwapShort = true;
    const int length = count.Int();
    value.clear();
    if (length <= 0)
        return;
    size_t remaining = static_cast<size_t>(length);
    while (remaining > 0) {
        const size_t piece = std::min(remaining, kReadChunk);
        const size_t at = value.size();
        value.resize(at + piece);
        if (!ReadBytes(m_pSwap, reinterpret_cast<unsigned char*>(&value[at]), piece)) {
            value.clear();
            m_bSwapShort = true;
            return;
        }
        remaining -= piece;
    }
    value.resize(std::min(value.size(), value.find('\0')));
}

void CKvDisplayItem::DispIn(std::vector<int>& values)
{
    int count = 0;
    DispIn(count);
    for (int i = 0; i < count && !m_bSwapShort; ++i) {
        int v = 0;
        DispIn(v);
        if (!m_bSwapShort)
            values.push_back(v);
    }
}

void CKvDisplayItem::DispIn(std::vector<double>& values)
{
    int count = 0;
    DispIn(count);
    std::vector<double> read;
    if (count > 0 && DispInArray(read, count))
        values.insert(values.end(), read.begin(), read.end());
}

void CKvDisplayItem::DispIn(std::vector<bool>& values)
{
    values.clear();
    int count = 0;
    DispIn(count);
    for (int i = 0; i < count && !m_bSwapShort; ++i) {
        bool v = false;
        DispIn(v);
        if (!m_bSwapShort)
            values.push_back(v);
    }
}

void CKvDisplayItem::DispIn(std::vector<std::string>& values)
{
    values.clear();
    int count = 0;
    DispIn(count);
    for (int i = 0; i < count && !m_bSwapShort; ++i) {
        std::string v;
        DispIn(v);
        if (!m_bSwapShort)
            values.push_back(v);
    }
}

void CKvDisplayItem::DispIn(CKvDispPoint& point)
{
    FieldsIn<kPointBytes> fields;
    if (!fields.ReadFrom(m_pSwap))
        m_bSwapShort = true;
    point = fields.Point3<CKvDispPoint>();
}

bool CKvDisplayItem::DispInArray(std::vector<double>& values, int count)
{
    values.clear();
    if (count <= 0)
        return true;
    // Grown piece by piece as the values arrive.
    constexpr size_t kPiece = 8 * 1024;
    for (size_t remaining = static_cast<size_t>(count); remaining > 0;) {
        const size_t piece = std::min(remaining, kPiece);
        const size_t at = values.size();
        values.resize(at + piece);
        unsigned char* bytes = reinterpret_cast<unsigned char*>(values.data() + at);
        if (!ReadBytes(m_pSwap, bytes, piece * 8)) {
            m_bSwapShort = true;
            values.clear();
            return false;
        }
        if constexpr (!kLittleEndian)
            for (size_t i = 0; i < piece; ++i)
                values[at + i] = DecodeDouble(bytes + i * 8);
        remaining -= piece;
    }
    return true;
}

// The base record: 35 bytes and the id's characters, written and read as
// its two runs of fixed fields around the id.
bool CKvDisplayItem::V_DispHib(CKvDispFileParam& /*param*/)
{
    FieldsOut<19> head;
    head.Bool(m_bFill).Bool(m_bInActive).Bool(m_bSmooth).Bool(m_bVisible);
    head.U8(static_cast<unsigned char>(m_eColor & 0xFF)).Double(m_dDegree);
    head.U8(m_ucLineWidth).U8(m_ucLineType).Int(static_cast<int>(m_eFillStyle));
    head.WriteTo(m_pSwap);
    DispOut(m_strID);
    FieldsOut<12> tail;
    tail.U32(m_uPickID).Double(m_dBrightness);
    tail.WriteTo(m_pSwap);
    return true;
}

bool CKvDisplayItem::V_DispWake(CKvDispFileParam& /*param*/)
{
    FieldsIn<19> head;
    if (!head.ReadFrom(m_pSwap))
        m_bSwapShort = true;
    m_bFill = head.Bool();
    m_bInActive = head.Bool();
    m_bSmooth = head.Bool();
    m_bVisible = head.Bool();
    m_eColor = head.U8();
    m_dDegree = head.Double();
    m_ucLineWidth = head.U8();
    m_ucLineType = head.U8();
    m_eFillStyle = static_cast<E_FILL_STYLE>(head.Int());
    DispIn(m_strID);
    FieldsIn<12> tail;
    if (!tail.ReadFrom(m_pSwap))
        m_bSwapShort = true;
    m_uPickID = tail.U32();
    m_dBrightness = tail.Double();
    return !m_bSwapShort;
}

bool CKvDisplayItem::HibDispItem(FILE* stream)
{
    if (!stream)
        return false;
    Stream swap(stream);
    return HibDispItem(swap);
}

bool CKvDisplayItem::WakeDispItem(FILE* stream)
{
    if (!stream)
        return false;
    Stream swap(stream);
    return WakeDispItem(swap);
}

CKvDisplayItem* CKvDisplayItem::S_MakeNewItem(FILE* stream)
{
    if (!stream)
        return nullptr;
    Stream swap(stream);
    return S_MakeNewItem(swap);
}

bool CKvDisplayItem::HibDispItem(Stream& stream)
{
    m_pSwap = &stream;
    CKvDispFileParam param;
    const bool written = V_DispHib(param);
    m_pSwap = nullptr;
    return written;
}

bool CKvDisplayItem::WakeDispItem(Stream& stream)
{
    m_pSwap = &stream;
    m_bSwapShort = false;
    CKvDispFileParam param;
    const bool woken = V_DispWake(param) && !m_bSwapShort;
    m_pSwap = nullptr;
    return woken;
}

CKvDisplayItem* CKvDisplayItem::S_MakeNewItem(Stream& stream)
{
    if (stream.AtFileEnd())
        return nullptr;
    unsigned char bytes[4];
    if (!stream.Read(bytes, 4))
        return nullptr;
    switch (static_cast<int>(DecodeU32(bytes))) {
    case KV_DISP_TEXT:
        return new CKvDispText;
    case KV_DISP_POLYLINE:
        return new CKvDispPolyLine;
    case KV_DISP_POLYGON:
        return new CKvDispPolygon;
    case KV_DISP_SYMBOL:
        return new CKvDispSymbols;
    case KV_DISP_CIRCLE:
        return new CKvDispCircle;
    case KV_DISP_GROUP:
        return new CKvDispGroup;
    case KV_DISP_ARC:
        return new CKvDispArc;
    default:
        return nullptr;
    }
}
