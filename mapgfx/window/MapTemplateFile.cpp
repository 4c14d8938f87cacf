// Reading of the map template files, record by record.
#include "MapTemplateFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One field of a data line: h short, c character, f float, s word.
struct TemplateField
{
    char type;
    void* target;
    std::size_t size; // of a word's buffer
};

std::vector<std::string> SplitWords(const char* line)
{
    std::vector<std::string> words;
    const char* p = line;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
            ++p;
        if (!*p)
            break;
        const char* start = p;
        while (*p && !(*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f'))
            ++p;
        words.emplace_back(start, p);
    }
    return words;
}

// Fields are taken word by word, as the scanf formats of the files read
// them; a character field takes the first character of its word (the
// shipped templates write "A SOLID" for two character fields).  A word that
// is not a number stops the line and later fields keep their values.
void ReadFields(const char* line, const std::vector<TemplateField>& fields)
{
    const std::vector<std::string> words = SplitWords(line);
    for (std::size_t i = 0; i < fields.size() && i < words.size(); ++i) {
        const TemplateField& f = fields[i];
        const char* w = words[i].c_str();
        char* end = nullptr;
        switch (f.type) {
        case 'h': {
            errno = 0;
            const long v = std::strtol(w, &end, 10);
            if (end == w)
                return;
            *static_cast<short*>(f.target) = static_cast<short>(std::clamp(v, -32768L, 32767L));
            break;
        }
        case 'c':
            *static_cast<unsigned char*>(f.target) = static_cast<unsigned char>(w[0]);
            break;
        case 'f': {
            const float v = std::strtof(w, &end);
            if (end == w)
                return;
            *static_cast<float*>(f.target) = v;
            break;
        }
        case 's': {
            char* out = static_cast<char*>(f.target);
            std::snprintf(out, f.size, "%s", w);
            break;
        }
        default:
            return;
        }
    }
}

} // namespace

short grpMapTemplateColour(short colour)
{
    static const short mapped[9] = {0, 7, 4, 2, 3, 1, 5, 6, 0};
    if (colour >= 1 && colour <= 8)
        return mapped[colour];
    return static_cast<short>(colour - 8);
}

// Departure: the character code of a letter is no fill mode or width (the
// files' "f" would fill opaquely and "A" draw 65 pixels wide); the letters
// are read as the template format defines them.
unsigned char grpTemplateFillMode(unsigned char fill)
{
    return fill == 't' || fill == 'T' ? 2 : 0;
}

unsigned char grpTemplateLineWidth(unsigned char width)
{
    return width >= '1' && width <= '9' ? static_cast<unsigned char>(width - '0') : 1;
}

void grpParseTemplateData(int code, const char* line, MapTemplateRecord& r)
{
    float ignored[3] = {0, 0, 0};
    char word[256] = {};
    auto h = [](short& v) { return TemplateField{'h', &v, 0}; };
    auto c = [](unsigned char& v) { return TemplateField{'c', &v, 0}; };
    auto cc = [](char& v) { return TemplateField{'c', &v, 0}; };
    auto f = [](float& v) { return TemplateField{'f', &v, 0}; };
    auto s = [](char* v, std::size_t n) { return TemplateField{'s', v, n}; };
    auto label = s(r.label, sizeof r.label);
    switch (code) {
    case 0:
        ReadFields(line, {f(r.scale), f(r.xoffset), f(r.yoffset)});
        break;
    case 1:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), c(r.fill), f(r.x[0]), f(r.y[0]),
                          f(r.size), f(r.a1), f(r.a2), label});
        break;
    case 2:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), c(r.fill), f(r.x[0]), f(r.y[0]),
                          f(r.size), label});
        break;
    case 3:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), c(r.fill), f(r.x[0]), f(r.y[0]),
                          f(ignored[0]), f(ignored[1]), f(ignored[2]), label});
        break;
    case 4:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), f(r.x[0]), f(r.y[0]), label});
        break;
    case 5:
    case 12:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), f(r.x[0]), f(r.y[0]), f(r.x[1]),
                          f(r.y[1]), label});
        break;
    case 6:
    case 8:
    case 14:
        // The point goes to the first position, where the drawing record
        // takes polygon and polyline points from.
        ReadFields(line, {f(r.x[0]), f(r.y[0])});
        break;
    case 7:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), c(r.fill), f(r.x[0]), f(r.y[0]),
                          label});
        break;
    case 9:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), c(r.fill), f(r.x[0]), f(r.y[0]),
                          f(r.x[1]), f(r.y[1]), label});
        break;
    case 10:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), c(r.fill), f(r.x[0]), f(r.y[0]),
                          f(r.x[1]), f(r.y[1]), f(r.x[2]), f(r.y[2]), label});
        break;
    case 11:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), f(r.x[0]), f(r.y[0]), f(r.x[1]),
                          f(r.y[1]), f(r.x[2]), f(r.y[2]), f(r.x[3]), f(r.y[3]), label});
        break;
    case 13:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), f(r.x[0]), f(r.y[0]), label});
        break;
    case 15:
        ReadFields(line, {h(r.kind), c(r.lineWidth), c(r.dashed), h(r.colour), f(r.x[0]), f(r.y[0]), f(r.size),
                          f(ignored[0]), label});
        break;
    case 16:
        ReadFields(line, {h(r.kind), f(r.x[0]), f(r.y[0]), label});
        break;
    case 18:
    case 19:
        ReadFields(line, {h(r.kind), h(r.colour), cc(r.hAlign), cc(r.vAlign), f(r.x[0]), f(r.y[0]), f(r.textAngle),
                          f(r.textHeight), label});
        break;
    case 21:
        ReadFields(line, {h(r.kind), s(r.symbolName, sizeof r.symbolName), h(r.symbolNumber), h(r.colour),
                          f(r.x[0]), f(r.y[0]), f(r.textAngle), f(r.symbolScale), label});
        break;
    case 22:
    case 23: {
        word[0] = 0;
        ReadFields(line, {h(r.textLength), s(word, sizeof word)});
        if (code == 23)
            break;
        // The text starts at the first character, after a blank, that equals
        // the first character of the first word; cut to the given length.
        r.text[0] = 0;
        if (!word[0] || r.textLength <= 0)
            break;
        for (const char* p = line + 1; *p; ++p) {
            if (p[-1] == ' ' && *p == word[0]) {
                std::size_t n = std::min<std::size_t>(std::strlen(p), static_cast<std::size_t>(r.textLength));
                n = std::min(n, sizeof r.text - 1);
                std::memcpy(r.text, p, n);
                r.text[n] = 0;
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

bool grpReadTemplateStream(std::istream& in, const std::function<void(const MapTemplateRecord&)>& sink)
{
    MapTemplateRecord r;
    std::string line;
    auto readLine = [&in, &line]() {
        if (!std::getline(in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines are up to 256 characters; the rest of a longer one is
        // dropped rather than read as the next line.
        if (line.size() > 255)
            line.resize(255);
        return true;
    };
    while (readLine()) {
        char* end = nullptr;
        const long code = std::strtol(line.c_str(), &end, 10);
        if (end == line.c_str())
            continue; // not a code line: the records are two lines each, skip to the next
        r.code = static_cast<int>(code);
        if (static_cast<unsigned char>(code) == 20)
            return true;
        if (!readLine())
            return false;
        if (code >= 0 && code <= 23)
            grpParseTemplateData(r.code, line.c_str(), r);
        sink(r);
    }
    return false;
}
