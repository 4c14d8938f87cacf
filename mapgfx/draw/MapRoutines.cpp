// Routines the loaders and the view share: text posting, point-list lines,
// the template transform both ways, the data map's extent and the picked
// blocks.
#include "mapgfx_draw.h"

#include "RapidBar.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct MapExtent
{
    double latMin = 0, lonMin = 0, latMax = 0, lonMax = 0;
} g_extent;

GrpPickedBlocks g_picked;

void Point(int code, double x, double y)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.code = static_cast<unsigned char>(code);
    r.x1 = static_cast<float>(x);
    r.y1 = static_cast<float>(y);
    grpAddDrawRecord();
}

void EndLine()
{
    GrpDrawRecord& r = grpDrawRecord();
    r.code = 20;
    grpAddDrawRecord();
}

} // namespace

void grpPostText(float x, float y, float size, const char* text)
{
    GrpDrawRecord& r = grpDrawRecord();
    r.code = 22;
    r.x1 = x;
    r.y1 = y;
    r.size = size;
    r.textHeight = size;
    grpSetRecordText(text);
    grpAddDrawRecord();
}

void grpPostMultiLineText(const char* text, float x, float y, float size)
{
    std::vector<std::string> lines;
    const std::string all = text ? text : "";
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = all.find("   ", from);
        lines.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 3;
    }
    const double n = static_cast<double>(lines.size());
    double lineY = y + size * ((n - 1) * 0.5 + n) * 0.5 - size;
    for (const std::string& line : lines) {
        grpPostText(x, static_cast<float>(lineY), size, line.c_str());
        lineY -= 1.5 * size;
    }
}

void grpDrawPointList(const PolyLine_t* list)
{
    if (!list || !list->head || list->count < 2)
        return;
    Point(13, list->head->x, list->head->y);
    for (const PolyLinePoint_t* p = list->head->next; p; p = p->next)
        Point(14, p->x, p->y);
    EndLine();
}

void grpDrawLabelledPointList(const PolyLine_t* list, const char* label, float labelSize)
{
    if (!list || !list->head || list->count < 10)
        return;
    if (!label || !label[0]) {
        grpDrawPointList(list);
        return;
    }
    Point(13, list->head->x, list->head->y);
    int k = 0;
    for (const PolyLinePoint_t* p = list->head->next; p; p = p->next) {
        ++k;
        Point(14, p->x, p->y);
        if (k % 5 == 0) {
            grpPostText(static_cast<float>(p->x), static_cast<float>(p->y), labelSize, label);
            Point(13, p->x, p->y);
        }
    }
    EndLine();
}

GrpPointF grpDataToWorld(float x, float y, const GrpTemplateTransform& t)
{
    const double u = t.xscale * (x - t.xoffset), v = t.yscale * (y - t.yoffset);
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    return {static_cast<float>(c * u - s * v), static_cast<float>(s * u + c * v)};
}

GrpPointF grpWorldToData(float x, float y, const GrpTemplateTransform& t)
{
    return grpWorldToData(x, y, t, std::cos(t.angle), std::sin(t.angle));
}

GrpPointF grpWorldToData(float x, float y, const GrpTemplateTransform& t, double c, double s)
{
    return {static_cast<float>((c * x + s * y) / t.xscale + t.xoffset),
            static_cast<float>((-s * x + c * y) / t.yscale + t.yoffset)};
}

void grpSetMapExtent(double latMin, double lonMin, double latMax, double lonMax)
{
    g_extent = {latMin, lonMin, latMax, lonMax};
}

void grpGetMapExtent(double* latMin, double* lonMin, double* latMax, double* lonMax)
{
    if (latMin)
        *latMin = g_extent.latMin;
    if (lonMin)
        *lonMin = g_extent.lonMin;
    if (latMax)
        *latMax = g_extent.latMax;
    if (lonMax)
        *lonMax = g_extent.lonMax;
}

GrpPickedBlocks& grpPickedBlocks()
{
    return g_picked;
}

GrpPickedBlocks& grpMapBlocks()
{
    static GrpPickedBlocks blocks;
    return blocks;
}

int grpDropRepeatedPick(int mapStage)
{
    GrpPickedBlocks& p = g_picked;
    const int last = p.count - 1;
    if (last < 1 || last >= kMapPickedMax)
        return 1;
    for (int i = 0; i < last; ++i) {
        const bool sameArea = std::strcmp(p.areaCode[i], p.areaCode[last]) == 0;
        if ((mapStage == 0 && sameArea) ||
            (mapStage == 1 && sameArea && std::strcmp(p.block[i], p.block[last]) == 0)) {
            --p.count;
            return 0;
        }
    }
    return 1;
}

void grpSplitBlocks()
{
    GrpPickedBlocks& p = g_picked;
    for (int i = 0; i < p.count && i < kMapPickedMax; ++i) {
        char number[64] = "", extension[64] = "";
        if (GetBlkAndExt(p.block[i], number, extension) && extension[0]) {
            grpCopyField(p.blockNumber[i], number);
            grpCopyField(p.extension[i], extension);
        } else {
            grpCopyField(p.blockNumber[i], p.block[i]);
            p.extension[i][0] = '\0';
        }
    }
}
