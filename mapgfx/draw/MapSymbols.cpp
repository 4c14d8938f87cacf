// Well symbols read from "welsym.tab" and the stroke font compiled into
// OpenGL display lists 1 .. 178.
#include "mapgfx_draw.h"

#include "KvStrokeFont.h"
#include "RapidBar.h"
#include "kvfs.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <istream>
#include <string>
#include <vector>

namespace {

GrpPrimitive* g_symbols[kMapSymbolCount] = {};
int g_symbolFileRead = 0;
std::string g_templateFolder;

// Points of a code-14 run after its code-13 start (the rest are dropped).
constexpr int kSymbolRunPoints = 1000;

// The glyph of a character code: KvCommon's table for 0 .. 127; 128 .. 177
// are empty.
const T_KV_STROKE_STEP* Glyph(int code)
{
    return KvStrokeGlyph(code >= 0 && code < 128 ? code : -1);
}

bool GlyphEmpty(int code)
{
    const T_KV_STROKE_STEP* g = Glyph(code);
    return !g || g[0].m_nPen == 0;
}

void FreeChain(GrpPrimitive* p)
{
    while (p) {
        GrpPrimitive* next = p->next;
        grpFreePrimitive(p);
        p = next;
    }
}

// The reader of one file: the symbol being read and its chain.
class SymbolReader
{
public:
    explicit SymbolReader(std::istream& in) : m_in(in) {}

    int Read()
    {
        std::string line;
        int count = 0;
        while (NextLine(line)) {
            char w1[101], w2[101];
            int number = 0;
            if (std::sscanf(line.c_str(), "%100s %100s %d", w1, w2, &number) != 3)
                break;
            // Symbols outside 0 .. 199 are read past and dropped.
            m_number = number;
            if (ReadSymbol() && number >= 0 && number < kMapSymbolCount)
                ++count;
        }
        return count;
    }

private:
    bool NextLine(std::string& line)
    {
        if (!std::getline(m_in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

    void Append(GrpPrimitive* p)
    {
        if (!p)
            return;
        if (m_tail)
            m_tail->next = p;
        else
            m_head = p;
        p->prev = m_tail;
        m_tail = p;
    }

    void FlushRun()
    {
        if (m_inRun && m_runLine)
            grpSetPrimitivePoints(m_runLine, m_run.data(), static_cast<int>(m_run.size() / 2));
        m_inRun = false;
        m_runLine = nullptr;
        m_run.clear();
    }

    void Store()
    {
        FlushRun();
        if (m_number >= 0 && m_number < kMapSymbolCount) {
            FreeChain(g_symbols[m_number]);
            g_symbols[m_number] = m_head;
            grpNoteDisplayChange();
        } else {
            FreeChain(m_head);
        }
        m_head = m_tail = nullptr;
    }

    GrpPrimitive* NewPrim(int type, int width, int colour, int fill)
    {
        GrpPrimitive* p = grpNewPrimitive(type);
        if (!p)
            return nullptr;
        p->lineWidth = static_cast<unsigned char>(width);
        p->colour = static_cast<unsigned char>(colour);
        p->fillMode = static_cast<unsigned char>(fill);
        p->background = 1;
        return p;
    }

    // Reads one symbol's records up to its code 20 (or the end of the file).
    bool ReadSymbol()
    {
        std::string line, next;
        m_head = m_tail = nullptr;
        while (NextLine(line)) {
            if (line.size() < 9) {
                continue;
            }
            // The record code is in the eighth and ninth characters.
            int code = 0;
            if (std::sscanf(line.substr(7, 2).c_str(), "%2d", &code) != 1)
                continue;
            const std::string rest = line.size() > 9 ? line.substr(9) : std::string();
            if (code != 14 && m_inRun)
                FlushRun();
            switch (code) {
            case 1:
            case 2: {
                int number = 0, width = 0, kind = 0, colour = 0;
                char w1[32], w2[32], w3[32], fillTag[8], fill[4], w4[32];
                float cx = 0;
                if (std::sscanf(rest.c_str(), "%4d%31s%3d%31s%3d%31s%3d%4s%1s%31s%f", &number, w1, &width, w2, &kind,
                                w3, &colour, fillTag, fill, w4, &cx) < 11)
                    fill[0] = '\0';
                if (!NextLine(next))
                    return Finish();
                float cy = 0, radius = 0, start = 0, sweep = 0;
                char v1[32], v2[32], v3[32], v4[32];
                GrpPrimitive* p = NewPrim(code == 1 ? kPrimArc : kPrimCircle, width, colour, fill[0] == 'T' ? 2 : 0);
                if (code == 1) {
                    std::sscanf(next.c_str(), "%31s%f%31s%f%31s%f%31s%f", v1, &cy, v2, &radius, v3, &start, v4, &sweep);
                    if (p) {
                        GrpArcGeom* a = grpArcOf(p);
                        *a = {cx, cy, radius, start * 0.017453292f, start * 0.017453292f + sweep * 0.017453292f};
                    }
                } else {
                    std::sscanf(next.c_str(), "%31s%f%31s%f", v1, &cy, v2, &radius);
                    if (p)
                        *grpCircleOf(p) = {cx, cy, radius};
                }
                Append(p);
                break;
            }
            case 12:
            case 13: {
                int number = 0, width = 0, kind = 0, colour = 0;
                char w1[32], w2[32], w3[32], w4[32];
                float x1 = 0;
                std::sscanf(rest.c_str(), "%4d%31s%3d%31s%3d%31s%3d%31s%f", &number, w1, &width, w2, &kind, w3,
                            &colour, w4, &x1);
                if (!NextLine(next))
                    return Finish();
                float y1 = 0, x2 = 0, y2 = 0;
                char v1[32], v2[32], v3[32];
                GrpPrimitive* p = NewPrim(kPrimPolyline, width, colour, 0);
                if (code == 12) {
                    std::sscanf(next.c_str(), "%31s%f%31s%f%31s%f", v1, &y1, v2, &x2, v3, &y2);
                    const float xy[4] = {x1, y1, x2, y2};
                    if (p)
                        grpSetPrimitivePoints(p, xy, 2);
                } else {
                    std::sscanf(next.c_str(), "%31s%f", v1, &y1);
                    const float xy[2] = {x1, y1};
                    if (p)
                        grpSetPrimitivePoints(p, xy, 1);
                    m_runLine = p;
                    m_run.assign(xy, xy + 2);
                    m_inRun = true;
                }
                Append(p);
                break;
            }
            case 14: {
                float x = 0, y = 0;
                char v1[32], v2[32];
                if (std::sscanf(rest.c_str(), "%31s%f%31s%f", v1, &x, v2, &y) == 4 && m_inRun &&
                    m_run.size() / 2 < kSymbolRunPoints + 1) {
                    m_run.push_back(x);
                    m_run.push_back(y);
                }
                break;
            }
            case 18: {
                int number = 0, colour = 0;
                char w1[32], w2[32], w3[32], skip1[4], skip2[4];
                float angle = 0, height = 0;
                char h = 0, v = 0;
                std::sscanf(rest.c_str(), "%4d%31s%3d%31s%f%31s%f%3c%c%3c%c", &number, w1, &colour, w2, &angle, w3,
                            &height, skip1, &h, skip2, &v);
                if (!NextLine(next))
                    return Finish();
                float x = 0, y = 0;
                char v1[32], v2[32];
                std::sscanf(next.c_str(), "%31s%f%31s%f", v1, &x, v2, &y);
                m_text = {x, y, height, angle, nullptr, h, v};
                m_textColour = colour;
                break;
            }
            case 22: {
                if (!NextLine(next))
                    return Finish();
                char word[kMapTextSize];
                if (std::sscanf(next.c_str(), "%93s", word) != 1)
                    word[0] = '\0';
                GrpPrimitive* p = NewPrim(kPrimText, 1, m_textColour, 0);
                if (p) {
                    GrpTextGeom* t = grpTextOf(p);
                    *t = m_text;
                    t->text = strdup(word);
                    if (!t->text) {
                        grpFreePrimitive(p);
                        p = nullptr;
                    }
                }
                Append(p);
                break;
            }
            case 23:
                if (!NextLine(next))
                    return Finish();
                break;
            case 20:
                Store();
                return true;
            default: {
                // A code without its own form still takes its place in the
                // chain, as an empty polyline.
                Append(NewPrim(kPrimPolyline, 1, 0, 0));
                break;
            }
            }
        }
        return Finish();
    }

    bool Finish()
    {
        Store();
        return true;
    }

    std::istream& m_in;
    int m_number = 0;
    GrpPrimitive* m_head = nullptr;
    GrpPrimitive* m_tail = nullptr;
    GrpPrimitive* m_runLine = nullptr;
    std::vector<float> m_run;
    bool m_inRun = false;
    GrpTextGeom m_text{};
    int m_textColour = 0;
};

} // namespace

void grpSetTemplateFolder(const char* folder)
{
    g_templateFolder = folder ? folder : "";
}

const char* grpTemplateFolder()
{
    if (g_templateFolder.empty()) {
        char home[4096] = "";
        if (GrpGetRegistryKey("SOFTWARE\\KVI", "HOME_DIR", home, sizeof home) == 0 && home[0])
            g_templateFolder = std::string(home) + "/template";
    }
    return g_templateFolder.c_str();
}

int grpReadWellSymbolFile(const char* path)
{
    kvfs::InFile in(path ? path : "");
    if (!in)
        return -1;
    g_symbolFileRead = 1;
    SymbolReader reader(in);
    const int count = reader.Read();
    // a file that breaks off in a read is said as one that does not open
    return in.Error() ? -1 : count;
}

void grpReadWellSymbols()
{
    const std::string path = std::string(grpTemplateFolder()) + "/welsym.tab";
    if (grpReadWellSymbolFile(path.c_str()) < 0)
        grpWarning("Could not open symbol file: symbols will not display properly.");
}

void grpFreeWellSymbols()
{
    for (GrpPrimitive*& head : g_symbols) {
        FreeChain(head);
        head = nullptr;
    }
    g_symbolFileRead = 0;
    grpNoteDisplayChange();
}

int grpSymbolFileRead()
{
    return g_symbolFileRead;
}

GrpPrimitive* grpWellSymbol(int number)
{
    return number >= 0 && number < kMapSymbolCount ? g_symbols[number] : nullptr;
}

// ---------------------------------------------------------------------------
namespace {

// The pen-down runs of a glyph, in glyph units: each run's points, x and y.
std::vector<std::vector<float>> GlyphStrips(int code)
{
    std::vector<std::vector<float>> strips;
    const T_KV_STROKE_STEP* steps = Glyph(code);
    int x = 0, y = 0;
    bool open = false;
    const auto add = [&] {
        strips.back().push_back(static_cast<float>(x));
        strips.back().push_back(static_cast<float>(y));
    };
    for (int i = 0; steps && i < KV_STROKE_GLYPH_STEPS && steps[i].m_nPen != 0; ++i) {
        if (steps[i].m_nPen == 2) {
            if (!open) {
                strips.emplace_back();
                open = true;
            }
            add();
        } else if (steps[i].m_nPen == 3 && open) {
            add();
            open = false;
        }
        x += steps[i].m_nDx;
        y += steps[i].m_nDy;
    }
    if (open)
        add();
    return strips;
}

} // namespace

void grpBuildFont()
{
    for (int c = 0; c < kMapGlyphCount; ++c) {
        glNewList(static_cast<GLuint>(c + 1), GL_COMPILE);
        for (const std::vector<float>& strip : GlyphStrips(c)) {
            glBegin(GL_LINE_STRIP);
            for (std::size_t i = 0; i + 1 < strip.size(); i += 2)
                glVertex2i(static_cast<GLint>(strip[i]), static_cast<GLint>(strip[i + 1]));
            glEnd();
        }
        glEndList();
    }
}

const std::vector<float>* grpGlyphSegments(int code)
{
    static const std::vector<std::vector<float>> segments = [] {
        std::vector<std::vector<float>> all(kMapGlyphCount);
        for (int c = 0; c < kMapGlyphCount; ++c) {
            if (GlyphEmpty(c))
                continue;
            for (const std::vector<float>& strip : GlyphStrips(c))
                for (std::size_t i = 2; i + 1 < strip.size(); i += 2)
                    all[static_cast<std::size_t>(c)].insert(all[static_cast<std::size_t>(c)].end(),
                                                            strip.begin() + static_cast<std::ptrdiff_t>(i - 2),
                                                            strip.begin() + static_cast<std::ptrdiff_t>(i + 2));
        }
        return all;
    }();
    if (code < 0 || code >= kMapGlyphCount || GlyphEmpty(code))
        return nullptr;
    return &segments[static_cast<std::size_t>(code)];
}

void grpTextOffsets(char horizontal, char vertical, int n, float* dx, float* dy)
{
    float h = 0.0f, v = 0.0f;
    if (horizontal == 'c')
        h = static_cast<float>(1 - 3 * n);
    else if (horizontal == 'r')
        h = static_cast<float>(2 - 6 * n);
    if (vertical == 'a')
        v = -2.0f;
    else if (vertical == 'b')
        v = -8.0f;
    else if (vertical == 'o')
        v = -5.0f;
    if (dx)
        *dx = h;
    if (dy)
        *dy = v;
}

void grpDrawString(const GrpTextGeom* text)
{
    if (!text || !text->text)
        return;
    const int n = static_cast<int>(std::strlen(text->text));
    float dx = 0, dy = 0;
    grpTextOffsets(text->horizontal, text->vertical, n, &dx, &dy);
    glPushMatrix();
    glTranslatef(dx, dy, 0.0f);
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text->text); *s; ++s) {
        const int code = *s;
        if (code < kMapGlyphCount && !GlyphEmpty(code)) {
            glCallList(static_cast<GLuint>(code + 1));
            glTranslatef(6.0f, 0.0f, 0.0f);
        }
    }
    glPopMatrix();
}
