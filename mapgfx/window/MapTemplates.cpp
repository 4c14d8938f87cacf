// Region and area templates, the extent of the picked areas fitted into
// the world rectangle, and the view set-up.
#include "MapTemplateFile.h"
#include "MapWindow_p.h"

#include "KvWindowMessage.h"
#include "RapidBar.h"
#include "kvfs.h"
#include "kvwaitcursor.h"
#include "mapgfx_settings.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <istream>
#include <string>

namespace {

std::string TemplatePath(const std::string& name)
{
    return kvfs::NativePath(std::string(grpTemplateFolder()) + name);
}

// Hands one template record to the drawing record (the reader's steps 2-4).
void AddTemplateRecord(const MapTemplateRecord& t)
{
    MapWindowState& s = grpState();
    GrpDrawRecord& d = grpDrawRecord();
    const int code = t.code;
    d.code = static_cast<unsigned char>(code);
    if (code != 13 && code != 14)
        d.list = 1017;
    // Only the fields the code's data line holds: the others keep what the
    // record (and the rules below) gave them.
    const bool pen = (code >= 1 && code <= 5) || code == 7 || (code >= 9 && code <= 13) || code == 15;
    const bool fill = code == 1 || code == 2 || code == 3 || code == 7 || code == 9 || code == 10;
    const bool text = code == 18 || code == 19;
    if (pen || code == 16 || text || code == 21) {
        d.kind = t.kind;
        grpSetRecordLabel(t.label);
        d.x1 = t.x[0];
        d.y1 = t.y[0];
    }
    if (pen) {
        d.lineWidth = grpTemplateLineWidth(t.lineWidth);
        d.dashed = t.dashed;
        d.colour = grpMapTemplateColour(t.colour);
        d.x2 = t.x[1], d.x3 = t.x[2], d.x4 = t.x[3];
        d.y2 = t.y[1], d.y3 = t.y[2], d.y4 = t.y[3];
        d.size = t.size;
        d.a1 = t.a1;
        d.a2 = t.a2;
    }
    if (fill)
        d.fillMode = grpTemplateFillMode(t.fill);
    if (text) {
        d.colour = grpMapTemplateColour(t.colour);
        d.horizontal = t.hAlign;
        d.vertical = t.vAlign;
        d.textAngle = t.textAngle;
        d.textHeight = t.textHeight;
    }
    if (code == 21) {
        d.colour = grpMapTemplateColour(t.colour);
        grpSetRecordSymbolName(t.symbolName);
        d.symbolNumber = t.symbolNumber;
        d.textAngle = t.textAngle;
        d.symbolScale = t.symbolScale;
    }
    if (code == 6 || code == 8 || code == 14) {
        d.x1 = t.x[0];
        d.y1 = t.y[0];
    }
    // Every record but a point takes the label counter as its pick id.
    if (code != 8 && code != 14)
        d.pickId = s.labelCounter;
    switch (code) {
    case 0:
        if (s.mapStage == kMapStageRegion) {
            d.transform.xscale = d.transform.yscale = t.scale;
            d.transform.xoffset = t.xoffset;
            d.transform.yoffset = t.yoffset;
            d.transform.angle = 0.0f;
        }
        break;
    case 13:
        d.lineWidth = 1;
        if (t.kind == 15) {
            d.colour = 6;
            d.list = 1017;
        } else if (t.kind == 17) {
            d.list = 1018;
            grpSetListOn(1018, 1);
            if (s.entryKind == kMapEntryLeaseBlk)
                d.lineWidth = 2;
        } else {
            d.list = 1017;
        }
        break;
    case 18:
        if (t.kind == 10 || t.kind == 11)
            d.colour = 7;
        if (s.mapStage == kMapStageRegion && t.kind == 18) {
            // The area names of the region overview become pick labels.
            ++s.labelCounter;
            grpSetPickLabel(s.labelCounter, t.label);
            d.pickId = s.labelCounter;
        }
        break;
    case 22:
        d.textLength = t.textLength;
        grpSetRecordText(t.text);
        d.lineWidth = 1;
        if (s.mapStage == kMapStageArea && t.kind == 18) {
            d.colour = 7;
            d.list = 1017;
        } else {
            d.list = s.areaIndex;
            grpSetListOn(s.areaIndex, 1);
            if (s.mapStage == kMapStageArea) {
                // The block numbers of an area map become pick labels.
                ++s.labelCounter;
                grpSetPickLabel(s.labelCounter, t.text);
                d.pickId = s.labelCounter;
            }
        }
        break;
    default:
        break;
    }
    d.dim = 0;
    d.background = 1;
    d.dashed = 0;
    grpAddDrawRecord();
}

} // namespace

void grpReadTemplate(const char* path)
{
    kvfs::InFile in(path ? path : "");
    if (!in) {
        char text[1200];
        std::snprintf(text, sizeof text, "Can't open template file %s", path ? path : "");
        grpWarning(text);
        return;
    }
    kvui::WaitCursor wait;
    grpSetListOn(1017, 1);
    // A file without its end record stops at its end and keeps what it added.
    grpReadTemplateStream(in, AddTemplateRecord);
    grpDrawRecord().lineWidth = 1;
    if (in.Error()) {
        char text[1200];
        std::snprintf(text, sizeof text, "Can't read template file %s: %s", path, std::strerror(in.Error()));
        grpWarning(text);
    }
}

void grpLoadRegion(int region)
{
    MapWindowState& s = grpState();
    s.levels[0] = kMapWorld;
    s.mapStage = kMapStageRegion;
    s.areaIndex = 1;
    s.labelCounter = 0;
    s.shownAreas = 1;
    grpClearAllDisplayLists();
    std::string path = grpTemplateFolder();
    if (region == 1 || region == 2) {
        path += "w_c_gulf.jie";
        grpSetMapZone(115);
    } else if (region == 3) {
        path += "eastgulf.jie";
        grpSetMapZone(116);
    }
    grpResetView();
    grpReadTemplate(kvfs::NativePath(path).c_str());
    grpDrawWindowMap();
}

void grpLoadAreaTemplates()
{
    MapWindowState& s = grpState();
    GrpPickedBlocks& picked = grpPickedBlocks();
    grpSetMapZone(115);
    s.mapStage = kMapStageArea;
    grpClearAllDisplayLists();
    grpResetView();
    s.shownAreas = std::min(picked.count, kMapMaxAreas);
    for (int i = 0; i < s.shownAreas; ++i)
        std::snprintf(s.currentAreas[i], sizeof s.currentAreas[i], "%s", picked.areaCode[i]);
    s.labelCounter = 0;
    grpTemplateExtent();
    if (QWidget* bar = grpQuickBar())
        KvSendMessage(bar, kMapWmNotify, 998, 0);
    std::string codes = "(";
    for (int i = 0; i < s.shownAreas; ++i) {
        s.areaIndex = i + 1;
        grpReadTemplate(TemplatePath(std::string(s.currentAreas[i]) + ".jie").c_str());
        if (i > 0)
            codes += ",";
        codes += "'" + std::string(s.currentAreas[i]) + "'";
    }
    grpDrawWindowMap();
    picked.count = 0;
    if (s.windowMode != kMapModeBlock) {
        codes += ")";
        UpdateMMSFieldByStcode(codes.c_str());
    }
}

void grpShowQuickArea(const char* areaCode, const char* block)
{
    MapWindowState& s = grpState();
    GrpPickedBlocks& picked = grpPickedBlocks();
    grpClearAllDisplayLists();
    grpResetView();
    grpReleaseLoadedData();
    picked.count = 0;
    grpAppendPick(areaCode, block);
    std::snprintf(s.currentAreas[0], sizeof s.currentAreas[0], "%s", areaCode ? areaCode : "");
    grpSplitBlocks();
    s.mapStage = kMapStageArea;
    s.shownAreas = 1;
    s.labelCounter = 0;
    grpTemplateExtent();
    s.areaIndex = 1;
    grpDrawWindowMap();
    const GrpPickedBlocks kept = picked;
    picked.count = 0;
    grpRefresh();
    picked = kept; // the finish step loads the picked block
    grpFinishSelection();
}

void grpTemplateExtent()
{
    const MapWindowState& s = grpState();
    double minX = 100000000.0, minY = 100000000.0, maxX = 0.0, maxY = 0.0;
    for (int i = 0; i < std::clamp(s.shownAreas, 0, kMapMaxAreas); ++i) {
        std::FILE* f = kvfs::OpenFile(TemplatePath(std::string(s.currentAreas[i]) + ".jie"), "r");
        if (!f)
            continue;
        int first = 0;
        float scale = 0, xo = 0, yo = 0;
        const bool read = std::fscanf(f, "%d", &first) == 1 && std::fscanf(f, "%f%f%f", &scale, &xo, &yo) == 3;
        std::fclose(f);
        // A transform without a usable scale says nothing of the extent.
        if (!read || !(std::fabs(scale) > 0.0f) || !std::isfinite(scale))
            continue;
        minX = std::min(minX, -40000.0 / scale + xo);
        minY = std::min(minY, -40000.0 / scale + yo);
        maxX = std::max(maxX, 60000.0 / scale + xo);
        maxY = std::max(maxY, 35000.0 / scale + yo);
    }
    grpFitExtent(minX, minY, maxX, maxY);
}

void grpFitExtent(double a, double b, double c, double d)
{
    const double W = c - a, H = d - b;
    // An empty extent keeps the transform as it was.
    if (!(W > 0.0) || !(H > 0.0))
        return;
    const double sx = 100000.0 / W, sy = 75145.0 / H;
    double scale;
    if (mapgfx::GuiGetMapSizeX() <= 10 && mapgfx::GuiGetMapSizeY() <= 10) {
        scale = std::min(sx, sy);
        if (sx > sy)
            a -= (sx / sy - 1.0) * 0.5 * W;
        else
            b -= (sy / sx - 1.0) * 0.5 * H;
    } else {
        scale = std::max(sx, sy);
        if (sx > sy)
            b += (sx / sy - 1.0) * 0.5 * H;
        else
            a += (sy / sx - 1.0) * 0.5 * W;
    }
    GrpTemplateTransform& t = grpDrawRecord().transform;
    t.xscale = t.yscale = static_cast<float>(scale);
    t.xoffset = static_cast<float>(a + 40000.0 / scale);
    t.yoffset = static_cast<float>(b + 40000.0 / scale);
}

void grpSetView()
{
    CKvGLWidget* gl = grpGLWidget();
    if (gl && grpMakeCurrent())
        grpApplyGLView();
    grpSetScrollBars();
    grpUpdateMenuStatus();
}

void grpResetView()
{
    grpState().level = 0;
    grpSetView();
}
