// Helpers of the display-item tests: test data, swap streams in memory,
// byte strings written as hex, and the recording context read as the draw
// calls items make (kind and colour at the time of drawing).
#pragma once

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvDisplayContext.h"
#include "SwapIO_p.h"
#include "recording_context.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace itemtest {

inline std::string DataPath(const std::string& name)
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    return std::string(dir ? dir : ".") + "/" + name;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "02 00 00 00 ..." (blanks and line breaks ignored) to bytes.
inline std::string Hex(const std::string& text)
{
    std::string bytes, digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
        if (digits.size() == 2) {
            bytes.push_back(static_cast<char>(std::strtol(digits.c_str(), nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

// A swap stream in memory, read back from its start.
class SwapStream
{
public:
    SwapStream() : m_file(std::tmpfile()) {}
    explicit SwapStream(const std::string& bytes) : m_file(std::tmpfile())
    {
        std::fwrite(bytes.data(), 1, bytes.size(), m_file);
        std::rewind(m_file);
    }
    ~SwapStream()
    {
        if (m_file)
            std::fclose(m_file);
    }
    SwapStream(const SwapStream&) = delete;
    SwapStream& operator=(const SwapStream&) = delete;

    FILE* File() const { return m_file; }
    // The item's stream over the file.
    kvswap::Stream* Swap() { return &m_swap; }
    void Rewind() { std::rewind(m_file); }
    std::string Bytes()
    {
        std::fflush(m_file);
        const long end = std::ftell(m_file);
        std::rewind(m_file);
        std::string bytes(static_cast<size_t>(end), '\0');
        if (end > 0 && std::fread(&bytes[0], 1, bytes.size(), m_file) != bytes.size())
            bytes.clear();
        std::rewind(m_file);
        return bytes;
    }

private:
    FILE* m_file;
    kvswap::Stream m_swap{m_file};
};

// Makes and wakes an item from a record in memory, as a walk over a swap
// file's image reads it; null when none wakes.  `used` is what it read.
inline CKvDisplayItem* WakeFromMemory(const std::string& bytes, size_t* used = nullptr)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    kvswap::Stream stream(begin, begin + bytes.size());
    CKvDisplayItem* woken = CKvDisplayItem::S_MakeNewItem(stream);
    if (woken && !woken->WakeDispItem(stream)) {
        delete woken;
        return nullptr;
    }
    if (used)
        *used = static_cast<size_t>(stream.Position() - begin);
    return woken;
}

// Hibernates the item and wakes a new one from the record.
inline CKvDisplayItem* RoundTrip(CKvDisplayItem& item, std::string* bytes = nullptr)
{
    SwapStream stream;
    if (!item.HibDispItem(stream.File()))
        return nullptr;
    if (bytes)
        *bytes = stream.Bytes();
    stream.Rewind();
    CKvDisplayItem* woken = CKvDisplayItem::S_MakeNewItem(stream.File());
    if (woken && !woken->WakeDispItem(stream.File())) {
        delete woken;
        return nullptr;
    }
    return woken;
}

// One drawing call as the context received it.
struct Drawn
{
    char kind;     // 'L' polyline, 'P' polygon, 'T' text, 'A' arc, 'C' circle, 'S' symbol, 'G' group
    KVColor color; // the item's colour while it was drawn
};

// The recording context of the display-context tests, read as one entry
// per call an item made: the polygons into which the base turns circles
// and arcs are left out.
class Recorder : public CKvRecordingContext
{
public:
    std::vector<Drawn> Calls() const
    {
        std::vector<Drawn> calls;
        size_t reduced = 0; // entries the base made of the last circle or arc
        for (const T_KV_RECORDED& r : records) {
            if (reduced > 0) {
                --reduced;
                continue;
            }
            const char kind = r.kind == "polyline" ? 'L'
                              : r.kind == "polygon" ? 'P'
                              : r.kind == "text"    ? 'T'
                              : r.kind == "arc"     ? 'A'
                              : r.kind == "circle"  ? 'C'
                              : r.kind == "symbol"  ? 'S'
                              : r.kind == "group"   ? 'G'
                                                    : '?';
            reduced = kind == 'C' ? 2 : kind == 'A' ? 1 : 0;
            calls.push_back({kind, r.colour});
        }
        return calls;
    }
    std::string Summary() const
    {
        std::string kinds;
        for (const Drawn& d : Calls())
            kinds.push_back(d.kind);
        return kinds;
    }
    void Clear() { records.clear(); }
};

inline std::vector<CKvDispPoint> Points(std::initializer_list<std::pair<double, double>> xy, bool down = true)
{
    std::vector<CKvDispPoint> points;
    for (const auto& [x, y] : xy)
        points.emplace_back(x, y, 0.0, down);
    return points;
}

} // namespace itemtest
