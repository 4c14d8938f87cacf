// Helpers of the culture-list, layer, memory-control, display-map and
// map-file tests: an OpenGL-like recording context that also keeps display
// lists (start, replay and delete are recorded), item builders, and small
// byte helpers for golden files.
#pragma once

#include "KvDispListContext.h"
#include "disp_testenv.h"
#include "recording_context.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

// Records like CKvRecordingContext and, as an OpenGL context would, keeps
// display lists: "start", "replay" (value = pick id) and "deletelist"
// (value = pick id) entries join the record.
class CKvListRecordingContext : public CKvRecordingContext, public CKvDispListContext
{
public:
    explicit CKvListRecordingContext(CTX_TYPE type = CTX_OPENGL) : CKvRecordingContext(type) { m_bOpenGL = true; }

    void Start() override { records.push_back(Marker("start", 0)); }
    void Redraw(unsigned list) override { records.push_back(Marker("replay", static_cast<int>(list))); }
    bool DeleteDispItem(CKvDisplayItem* item) override
    {
        records.push_back(Marker("deletelist", static_cast<int>(item->GetPickID())));
        return true;
    }

    // The values of one kind of entry, in order.
    std::vector<int> Values(const std::string& kind) const
    {
        std::vector<int> values;
        for (const T_KV_RECORDED& r : records)
            if (r.kind == kind)
                values.push_back(r.value);
        return values;
    }

private:
    T_KV_RECORDED Marker(const std::string& kind, int value) const
    {
        T_KV_RECORDED r;
        r.kind = kind;
        r.value = value;
        r.layer = GetLayer();
        return r;
    }
};

inline CKvDispText* Text(const std::string& label, double x, double y, const std::string& id = "UNDEFINED")
{
    auto* text = new CKvDispText;
    text->SetLabel(label);
    text->SetPoint(CKvDispPoint(x, y, 0.0, true));
    text->SetID(id);
    return text;
}

inline CKvDispPolyLine* Line(std::initializer_list<std::pair<double, double>> xy, KVColor colour = 4)
{
    auto* line = new CKvDispPolyLine;
    for (const auto& [x, y] : xy)
        line->AddPoint(CKvDispPoint(x, y, 0.0, true));
    line->SetColor(colour, 0);
    return line;
}

inline CKvDispPolygon* Polygon(std::initializer_list<std::pair<double, double>> xy, bool fill = true)
{
    auto* polygon = new CKvDispPolygon;
    for (const auto& [x, y] : xy)
        polygon->AddPoint(CKvDispPoint(x, y, 0.0, true));
    polygon->SetFill(fill);
    return polygon;
}

inline CKvDispCircle* Circle(double x, double y, double radius)
{
    return new CKvDispCircle(CKvDispPoint(x, y, 0.0, true), radius);
}

// "02 00 00 00 ..." (anything but hex digits ignored, "#" starts a comment
// that runs to the end of the line) to bytes.
inline std::string FromHex(const std::string& text)
{
    std::string bytes, digits;
    bool comment = false;
    for (char c : text) {
        if (c == '#')
            comment = true;
        if (c == '\n')
            comment = false;
        if (comment || !std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        digits.push_back(c);
        if (digits.size() == 2) {
            bytes.push_back(static_cast<char>(std::strtol(digits.c_str(), nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

// Little-endian pieces for expected bytes that depend on the test (paths).
inline std::string I32(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
}

// A buffer record of a string: (4, 1, length) and (length, 1, characters).
inline std::string StringRecord(const std::string& text)
{
    std::string bytes = I32(4) + I32(1) + I32(static_cast<int32_t>(text.size()));
    if (!text.empty())
        bytes += I32(static_cast<int32_t>(text.size())) + I32(1) + text;
    return bytes;
}

inline std::string Labels(const std::vector<T_KV_RECORDED>& records)
{
    std::string labels;
    for (const T_KV_RECORDED& r : records)
        labels += (labels.empty() ? "" : ",") + r.label;
    return labels;
}

} // namespace maptest
