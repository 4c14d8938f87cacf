// A small reader of binary CGM (ISO 8632-3) for the tests: it splits a file
// into its elements by the standard's header rules (short form, long form
// with its length word, partitions with the continuation flag) and reads
// the parameter types the writers use.  It knows nothing of our writer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace cgmtest {

struct Element
{
    int cls = 0;
    int id = 0;
    std::string params;     // the parameters of every partition, pads removed
    std::vector<int> parts; // byte length of each partition (one for unpartitioned)
    size_t offset = 0;      // where the header starts in the file
    bool longForm = false;
    int headerLength = 0;   // the length field of the header word (31 for long form)

    // Parameter readers at a byte position.
    int Int16(size_t at) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(params.data()) + at;
        return static_cast<int16_t>((p[0] << 8) | p[1]);
    }
    int Byte(size_t at) const { return static_cast<unsigned char>(params[at]); }
    int32_t Raw32(size_t at) const
    {
        const auto* p = reinterpret_cast<const unsigned char*>(params.data()) + at;
        return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
    }
    // 32-bit fixed point, 16.16.
    double Fixed(size_t at) const { return Raw32(at) / 65536.0; }
    float Float(size_t at) const
    {
        const uint32_t bits = static_cast<uint32_t>(Raw32(at));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string Str(size_t at) const { return params.substr(at + 1, static_cast<size_t>(Byte(at))); }
};

// The elements of a file; `ok` false when the bytes end inside an element.
inline std::vector<Element> Decode(const std::string& bytes, bool* ok = nullptr)
{
    std::vector<Element> out;
    size_t at = 0;
    auto word = [&](size_t p) {
        return (static_cast<unsigned char>(bytes[p]) << 8) | static_cast<unsigned char>(bytes[p + 1]);
    };
    bool good = true;
    while (at + 2 <= bytes.size()) {
        Element e;
        e.offset = at;
        const int head = word(at);
        at += 2;
        e.cls = head >> 12;
        e.id = (head >> 5) & 0x7F;
        e.headerLength = head & 0x1F;
        if (e.headerLength < 31) {
            const size_t length = static_cast<size_t>(e.headerLength);
            if (at + length > bytes.size()) {
                good = false;
                break;
            }
            e.params = bytes.substr(at, length);
            e.parts.push_back(static_cast<int>(length));
            at += length + (length % 2);
        } else {
            e.longForm = true;
            bool more = true;
            while (more) {
                if (at + 2 > bytes.size()) {
                    good = false;
                    break;
                }
                const int lw = word(at);
                at += 2;
                more = (lw & 0x8000) != 0;
                const size_t length = static_cast<size_t>(lw & 0x7FFF);
                if (at + length > bytes.size()) {
                    good = false;
                    break;
                }
                e.params += bytes.substr(at, length);
                e.parts.push_back(static_cast<int>(length));
                at += length;
                if (!more)
                    at += length % 2;
            }
            if (!good)
                break;
        }
        out.push_back(e);
    }
    if (ok)
        *ok = good && at == bytes.size();
    return out;
}

// The (class, id) pairs of the elements, in order.
inline std::vector<std::pair<int, int>> Kinds(const std::vector<Element>& elements)
{
    std::vector<std::pair<int, int>> kinds;
    for (const Element& e : elements)
        kinds.emplace_back(e.cls, e.id);
    return kinds;
}

} // namespace cgmtest
