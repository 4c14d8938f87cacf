// The drawing record, the display-list store, the pick-label table with its
// id ranges, and the palette with the screen colour rules.
#include "mapgfx_draw.h"

#include "KvColor.h"

#include "mapgfx_settings.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

GrpDisplayList g_lists[kMapListCount];
GrpDrawRecord g_record;
char g_pickLabels[kMapPickSlots + 1][kMapPickLabelSize]; // slot 0 unused
void (*g_directionalHook)(long) = nullptr;
bool g_memoryReported = false;
void* Calloc(std::size_t count, std::size_t size)
{
    return std::calloc(count, size);
}
GrpListAllocator g_allocate = Calloc;
unsigned long g_listChanges = 0; // bumped by every change to what the lists draw

struct PickRangeInfo
{
    int first, last;
    const char* kind;
    int reportKind;
    const char* name;
};
const PickRangeInfo kPickRanges[kPickRangeCount] = {
    {1, 29999, "Well", 2, "wells"},
    {30000, 59999, "Directional", 5, "directional surveys"},
    {60000, 64999, "Pipeline", 4, "pipelines"},
    {65000, 69999, "2D Shot Point", 6, "2-D shot-point lines"},
    {70000, 74999, "3D Shot Point", 7, "3-D surveys"},
    {75000, 79999, "Platform", 8, "platforms"},
    {80000, 84999, "Field Outline", 28, "field outlines"},
    {85000, 89999, "Sand Outline", 26, "sand outlines"},
    {90000, 109999, "Res Outline", 25, "reservoir outlines"},
    {110000, 114999, "Field Boundary", 30, "field boundaries"},
    {115000, 119999, "Lease Block", 32, "lease blocks"},
    {120000, kMapPickSlots, "Lease", 3, "leases"},
};
bool g_rangeLogged[kPickRangeCount] = {};

GrpRgb g_palette[kMapPaletteSize];
bool g_paletteSet = false;

void ReportNoMemory()
{
    // No memory for a primitive: a message once, the item is left out (the
    // process goes on instead of ending).
    if (!g_memoryReported)
        grpWarning("Not enough memmory!");
    g_memoryReported = true;
}

std::size_t GeometrySize(int type)
{
    switch (type) {
    case kPrimPolyline:
    case kPrimPolygon:
        return sizeof(GrpPolyGeom);
    case kPrimCircle:
        return sizeof(GrpCircleGeom);
    case kPrimArc:
        return sizeof(GrpArcGeom);
    case kPrimText:
        return sizeof(GrpTextGeom);
    case kPrimSymbol:
        return sizeof(GrpSymbolGeom);
    default:
        return 0;
    }
}

void Unlink(GrpDisplayList& list, GrpPrimitive* p)
{
    if (p->prev)
        p->prev->next = p->next;
    else
        list.head = p->next;
    if (p->next)
        p->next->prev = p->prev;
    else
        list.tail = p->prev;
}

// Frees the primitives of list n for which `drop` holds.
template <class Pred>
void RemoveWhere(int n, Pred drop)
{
    GrpDisplayList* list = grpDisplayList(n);
    if (!list)
        return;
    for (GrpPrimitive* p = list->head; p;) {
        GrpPrimitive* next = p->next;
        if (drop(p)) {
            Unlink(*list, p);
            grpFreePrimitive(p);
            ++g_listChanges;
        }
        p = next;
    }
}

// Adds the collected polyline or polygon points as one primitive.
void AddCollected(int type, int count)
{
    GrpPrimitive* p = grpAddPrimitive(type);
    if (!p)
        return;
    if (!grpSetPrimitivePoints(p, &g_record.points[0][0], count))
        ReportNoMemory();
    // Polygons keep the flag too: dashed outlines (abandoned platforms).
    grpPolyOf(p)->dashed = g_record.lineDashed;
}

void AddPoints(int type, std::initializer_list<std::pair<float, float>> pts)
{
    GrpPrimitive* p = grpAddPrimitive(type);
    if (!p)
        return;
    float xy[8];
    int n = 0;
    for (const auto& pt : pts) {
        xy[2 * n] = pt.first;
        xy[2 * n + 1] = pt.second;
        ++n;
    }
    if (!grpSetPrimitivePoints(p, xy, n))
        ReportNoMemory();
    grpPolyOf(p)->dashed = g_record.lineDashed;
}

void Collect(float x, float y, int& counter)
{
    if (counter < kMapPointBuffer) {
        g_record.points[counter][0] = x;
        g_record.points[counter][1] = y;
        ++counter;
    }
}

} // namespace

// ---------------------------------------------------------------------------
GrpDisplayList* grpDisplayList(int n)
{
    return n >= 0 && n < kMapListCount ? &g_lists[n] : nullptr;
}

void grpSetListOn(int n, int on)
{
    GrpDisplayList* list = grpDisplayList(n);
    if (list && list->on != on) {
        list->on = on;
        ++g_listChanges;
    }
}

int grpListOn(int n)
{
    const GrpDisplayList* list = grpDisplayList(n);
    return list ? list->on : 0;
}

unsigned long grpDisplayChanges()
{
    return g_listChanges;
}

void grpNoteDisplayChange()
{
    ++g_listChanges;
}

GrpDrawRecord& grpDrawRecord()
{
    return g_record;
}

void grpResetDrawRecord()
{
    std::memset(&g_record, 0, sizeof g_record);
    g_record.lineWidth = 1;
    g_record.colour = 7;
    g_record.background = 1;
    g_record.transform.xscale = 1.0f;
    g_record.transform.yscale = 1.0f;
}

void grpSetRecordText(const char* text)
{
    std::snprintf(g_record.text, sizeof g_record.text, "%s", text ? text : "");
    g_record.textLength = static_cast<short>(std::strlen(g_record.text));
}

void grpSetRecordLabel(const char* text)
{
    std::snprintf(g_record.label, sizeof g_record.label, "%s", text ? text : "");
}

void grpSetRecordSymbolName(const char* text)
{
    std::snprintf(g_record.symbolName, sizeof g_record.symbolName, "%s", text ? text : "");
}

void grpSetListAllocator(GrpListAllocator allocator)
{
    g_allocate = allocator ? allocator : Calloc;
}

GrpPrimitive* grpNewPrimitive(int type)
{
    auto* p = static_cast<GrpPrimitive*>(g_allocate(1, sizeof(GrpPrimitive)));
    if (!p)
        return nullptr;
    p->type = static_cast<unsigned char>(type);
    p->marker = 110;
    if (const std::size_t size = GeometrySize(type)) {
        p->geometry = g_allocate(1, size);
        if (!p->geometry) {
            std::free(p);
            return nullptr;
        }
    }
    return p;
}

void grpFreePrimitive(GrpPrimitive* p)
{
    if (!p)
        return;
    if (p->geometry) {
        if (p->type == kPrimPolyline || p->type == kPrimPolygon)
            std::free(grpPolyOf(p)->points);
        else if (p->type == kPrimText)
            std::free(grpTextOf(p)->text);
        std::free(p->geometry);
    }
    std::free(p);
}

int grpSetPrimitivePoints(GrpPrimitive* p, const float* xy, int count)
{
    if (!p || (p->type != kPrimPolyline && p->type != kPrimPolygon) || count < 0)
        return 0;
    GrpPolyGeom* g = grpPolyOf(p);
    auto* points = static_cast<float*>(g_allocate(2 * static_cast<std::size_t>(count ? count : 1), sizeof(float)));
    if (!points)
        return 0;
    if (count)
        std::memcpy(points, xy, sizeof(float) * 2 * static_cast<std::size_t>(count));
    std::free(g->points);
    g->points = points;
    g->count = count;
    ++g_listChanges;
    return 1;
}

GrpPrimitive* grpAddPrimitive(int type)
{
    GrpDisplayList* list = grpDisplayList(g_record.lineList);
    if (!list)
        return nullptr;
    GrpPrimitive* p = grpNewPrimitive(type);
    if (!p) {
        ReportNoMemory();
        return nullptr;
    }
    p->lineWidth = g_record.linePenWidth;
    p->fillMode = g_record.lineFillMode;
    p->colour = static_cast<unsigned char>(g_record.lineColour);
    p->pickId = g_record.linePickId;
    p->dim = g_record.lineDim;
    p->background = g_record.lineBackground;
    p->prev = list->tail;
    if (list->tail)
        list->tail->next = p;
    else
        list->head = p;
    list->tail = p;
    ++g_listChanges;
    return p;
}

int grpAddDrawRecord()
{
    GrpDrawRecord& r = g_record;
    g_memoryReported = false;
    const int code = r.code;
    // 1. A collected polygon ends unless this record adds to it.
    if (r.polygonPoints >= 2 && code != 8) {
        AddCollected(kPrimPolygon, r.polygonPoints);
        r.polygonPoints = 0;
    }
    // 2. A collected polyline ends, or is split when the buffer is full.
    if (r.polylinePoints >= 1 && code != 14) {
        AddCollected(kPrimPolyline, r.polylinePoints);
        r.polylinePoints = 0;
    } else if (r.polylinePoints > kMapPointBuffer - 1) {
        AddCollected(kPrimPolyline, r.polylinePoints);
        r.points[0][0] = r.points[r.polylinePoints - 1][0];
        r.points[0][1] = r.points[r.polylinePoints - 1][1];
        r.polylinePoints = 1;
    }
    // 3. The pen of this record; continuation points keep the pick id, list
    // and fill of their start.
    r.lineColour = r.colour;
    r.lineDim = r.dim;
    r.lineBackground = r.background;
    r.linePenWidth = r.lineWidth;
    r.lineDashed = r.dashed;
    if (code != 8 && code != 14) {
        r.linePickId = r.pickId;
        r.lineList = r.list;
        r.lineFillMode = r.fillMode;
    }
    if (code == 7)
        r.polygonPoints = 0;
    // 4. The template transform.
    const GrpTemplateTransform& t = r.transform;
    const float ca = std::cos(t.angle), sa = std::sin(t.angle);
    auto tx = [&](float x, float y) {
        return ca * (x - t.xoffset) * t.xscale - sa * (y - t.yoffset) * t.yscale;
    };
    auto ty = [&](float x, float y) {
        return ca * (y - t.yoffset) * t.yscale + sa * (x - t.xoffset) * t.xscale;
    };
    const float X1 = tx(r.x1, r.y1), Y1 = ty(r.x1, r.y1);
    const float X2 = tx(r.x2, r.y2), Y2 = ty(r.x2, r.y2);
    const float X3 = tx(r.x3, r.y3), Y3 = ty(r.x3, r.y3);

    switch (code) {
    case 1: {
        GrpPrimitive* p = grpAddPrimitive(kPrimArc);
        if (p) {
            GrpArcGeom* a = grpArcOf(p);
            a->x = X1;
            a->y = Y1;
            a->radius = t.xscale * r.size;
            a->start = -(r.a1 + r.a2) * 0.017453292f;
            a->end = -r.a1 * 0.017453292f;
        }
        break;
    }
    case 2:
    case 4: {
        const float radius = code == 2 ? t.xscale * r.size : t.xscale * r.symbolScale * 0.005f;
        if (code == 2 && r.size <= 0)
            break;
        GrpPrimitive* p = grpAddPrimitive(kPrimCircle);
        if (p) {
            GrpCircleGeom* c = grpCircleOf(p);
            c->x = X1;
            c->y = Y1;
            c->radius = radius;
        }
        break;
    }
    case 7:
    case 8:
        Collect(X1, Y1, r.polygonPoints);
        break;
    case 10:
        AddPoints(kPrimPolygon, {{X1, Y1}, {X2, Y2}, {X3, Y3}, {X1, Y1}});
        break;
    case 12:
        AddPoints(kPrimPolyline, {{X1, Y1}, {X2, Y2}});
        break;
    case 13:
    case 16:
        r.polylinePoints = 0;
        Collect(X1, Y1, r.polylinePoints);
        break;
    case 14:
        Collect(X1, Y1, r.polylinePoints);
        break;
    case 22: {
        GrpPrimitive* p = grpAddPrimitive(kPrimText);
        if (!p)
            break;
        GrpTextGeom* g = grpTextOf(p);
        g->x = X1;
        g->y = Y1;
        g->height = std::floor(r.textHeight * t.xscale + 0.5f);
        g->angle = t.angle * 57.29578f + r.textAngle;
        g->horizontal = r.horizontal;
        g->vertical = r.vertical;
        // The text field is fixed: the length is kept inside it.
        const std::size_t len =
            std::min<std::size_t>(strnlen(r.text, kMapTextSize - 1),
                                  r.textLength > 0 ? static_cast<std::size_t>(r.textLength) : kMapTextSize - 1);
        g->text = static_cast<char*>(g_allocate(len + 1, 1));
        if (!g->text) {
            ReportNoMemory();
            g->text = nullptr;
            break;
        }
        std::memcpy(g->text, r.text, len);
        g->text[len] = '\0';
        break;
    }
    case 50: {
        GrpPrimitive* p = grpAddPrimitive(kPrimSymbol);
        if (p) {
            GrpSymbolGeom* s = grpSymbolOf(p);
            s->x = X1;
            s->y = Y1;
            s->scale = r.symbolScale * t.xscale;
            s->number = r.symbolNumber;
        }
        break;
    }
    default:
        break;
    }
    return g_memoryReported ? 0 : 1;
}

void grpClearDisplayList(int n)
{
    GrpDisplayList* list = grpDisplayList(n);
    if (!list)
        return;
    if (list->head)
        ++g_listChanges;
    for (GrpPrimitive* p = list->head; p;) {
        GrpPrimitive* next = p->next;
        grpFreePrimitive(p);
        p = next;
    }
    list->head = list->tail = nullptr;
    if (n == 231)
        grpClearPickLabels(30000, 34999);
}

void grpClearAllDisplayLists()
{
    for (int n = 0; n < kMapListCount; ++n)
        grpClearDisplayList(n);
}

void grpRemoveByLabel(int n, const char* text)
{
    const std::string wanted = text ? text : "";
    RemoveWhere(n, [&](const GrpPrimitive* p) { return wanted == grpGetPickLabel(p->pickId); });
}

void grpRemoveByKey(int n, long key)
{
    if (n == 231 && g_directionalHook)
        g_directionalHook(key);
    RemoveWhere(n, [&](const GrpPrimitive* p) {
        long k = 0;
        if (!grpGetPickKey(p->pickId, &k) || k != key)
            return false;
        if (n == 231)
            grpClearPickLabel(p->pickId);
        return true;
    });
}

namespace {

// Gives the primitives of list n that `chosen` picks the colour.
template <class Chosen> void Recolour(int n, int colour, Chosen chosen)
{
    if (const GrpDisplayList* list = grpDisplayList(n))
        for (GrpPrimitive* p = list->head; p; p = p->next)
            if (p->colour != static_cast<unsigned char>(colour) && chosen(p)) {
                p->colour = static_cast<unsigned char>(colour);
                ++g_listChanges;
            }
}

} // namespace

void grpSetListColour(int n, int colour)
{
    Recolour(n, colour, [](const GrpPrimitive*) { return true; });
}

void grpRecolourByKey(int n, long key, int colour)
{
    Recolour(n, colour, [key](const GrpPrimitive* p) {
        long k = 0;
        return grpGetPickKey(p->pickId, &k) && k == key;
    });
}

void grpRecolourByPickId(int n, int pickId, int colour)
{
    Recolour(n, colour, [pickId](const GrpPrimitive* p) { return p->pickId == pickId; });
}

void grpSetDirectionalClearHook(void (*hook)(long key))
{
    g_directionalHook = hook;
}

// ---------------------------------------------------------------------------
char* grpPickSlot(int id)
{
    return id >= 1 && id <= kMapPickSlots ? g_pickLabels[id] : nullptr;
}

void grpSetPickLabel(int id, const char* text)
{
    if (char* slot = grpPickSlot(id)) {
        std::memset(slot, 0, kMapPickLabelSize);
        std::snprintf(slot, kMapPickLabelSize, "%s", text ? text : "");
    }
}

void grpSetPickLabelKey(int id, const char* text, long key)
{
    char* slot = grpPickSlot(id);
    if (!slot)
        return;
    grpSetPickLabel(id, text);
    // The key goes behind the end mark; a label too long to leave room for
    // it is cut so that the key still fits.
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%ld", key);
    std::size_t len = std::strlen(slot);
    if (len + 1 + static_cast<std::size_t>(n) + 1 > kMapPickLabelSize) {
        len = kMapPickLabelSize - 2 - static_cast<std::size_t>(n);
        slot[len] = '\0';
    }
    std::memcpy(slot + len + 1, digits, static_cast<std::size_t>(n) + 1);
}

const char* grpGetPickLabel(int id)
{
    const char* slot = grpPickSlot(id);
    return slot ? slot : "";
}

int grpGetPickKey(int id, long* key)
{
    const char* slot = grpPickSlot(id);
    if (!slot)
        return 0;
    const std::size_t len = strnlen(slot, kMapPickLabelSize);
    if (len + 1 >= kMapPickLabelSize)
        return 0;
    const char* digits = slot + len + 1;
    if (strnlen(digits, kMapPickLabelSize - len - 1) == kMapPickLabelSize - len - 1)
        return 0; // no end mark behind the key
    char* end = nullptr;
    const long value = std::strtol(digits, &end, 10);
    if (end == digits)
        return 0;
    if (key)
        *key = value;
    return 1;
}

void grpClearPickLabel(int id)
{
    if (char* slot = grpPickSlot(id))
        std::memset(slot, 0, kMapPickLabelSize);
}

void grpClearPickLabels(int first, int last)
{
    for (int id = std::max(first, 1); id <= std::min(last, kMapPickSlots); ++id)
        std::memset(g_pickLabels[id], 0, kMapPickLabelSize);
}

int grpPickRangeFirst(int range)
{
    return range >= 0 && range < kPickRangeCount ? kPickRanges[range].first : 0;
}

int grpPickRangeLast(int range)
{
    return range >= 0 && range < kPickRangeCount ? kPickRanges[range].last : 0;
}

int grpPickId(int range, long k)
{
    if (range < 0 || range >= kPickRangeCount || k < 0)
        return 0;
    const PickRangeInfo& info = kPickRanges[range];
    if (k > static_cast<long>(info.last - info.first)) {
        // Ids stop at their range end instead of running into the next
        // layer's or past the label table.
        if (!g_rangeLogged[range])
            qWarning("mapgfx: pick ids of %s used up at %d; further items cannot be picked", info.name, info.last);
        g_rangeLogged[range] = true;
        return 0;
    }
    return info.first + static_cast<int>(k);
}

int grpPickRangeOf(int id)
{
    if (id < 1 || id > kMapPickSlots)
        return -1;
    for (int r = 0; r < kPickRangeCount; ++r)
        if (id >= kPickRanges[r].first && id <= kPickRanges[r].last)
            return r;
    return -1;
}

const char* grpPickKindText(int id, int* reportKind)
{
    // Id 0 counts with the wells, as the pick menu's table has it.
    const int r = id == 0 ? kPickWell : grpPickRangeOf(id);
    if (r < 0) {
        if (reportKind)
            *reportKind = 0;
        return "";
    }
    if (reportKind)
        *reportKind = kPickRanges[r].reportKind;
    return kPickRanges[r].kind;
}

void grpResetPickRange(int range)
{
    if (range >= 0 && range < kPickRangeCount)
        g_rangeLogged[range] = false;
}

void grpResetPickRanges()
{
    for (bool& logged : g_rangeLogged)
        logged = false;
}

// ---------------------------------------------------------------------------
void grpInitPalette()
{
    // The palette is the suite's built-in CGM colours.
    static_assert(kMapPaletteSize == CKvColor::BUILT_IN_COLORS);
    for (int i = 0; i < kMapPaletteSize; ++i)
        CKvColor::GetBuiltInCGMColor(i, g_palette[i].r, g_palette[i].g, g_palette[i].b);
    g_paletteSet = true;
    ++g_listChanges;
}

const GrpRgb& grpPaletteEntry(int index)
{
    if (!g_paletteSet)
        grpInitPalette();
    if (index < 0)
        index = 0;
    return g_palette[index % kMapPaletteSize];
}

int grpBackgroundIndex()
{
    const int b = mapgfx::GuiGetBackgroundColor();
    return b >= 0 && b < kMapPaletteSize ? b : 0;
}

float grpBackgroundBrightness()
{
    return mapgfx::GuiGetBrightness();
}

int grpResolveColourIndex(int c, int backgroundFlag, int b)
{
    if (backgroundFlag != 1)
        return c;
    if (b == 7 && (c == 7 || c == 15))
        return 0;
    if (b == 7 && (c == 3 || c == 11))
        return 4;
    if (b == 0 && (c == 0 || c == 8))
        return 7;
    if (c == b || c == b + 8)
        return c + 1;
    return c;
}

int grpResolveColour(const GrpPrimitive* p)
{
    return p ? grpResolveColourIndex(p->colour, p->background, grpBackgroundIndex()) : 0;
}
