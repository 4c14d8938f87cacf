// Zoom, pan, scroll bars, the coordinate and distance checks, and picking
// through the OpenGL selection buffer over the display lists.
#include "MapWindow_p.h"

#include "KvDispGLWidget.h"
#include "RapidBar.h"
#include "RptConfig.h"

#include <QApplication>
#include <QScrollBar>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kSelectSize = 2000;
GLuint g_select[kSelectSize];

const char* const kQuotaText = "Maximun pickable quota reached\nMax size is %d";

void QuotaMessage()
{
    char text[80];
    std::snprintf(text, sizeof text, kQuotaText, kMapMaxPicks);
    grpWarning(text);
}

// Height of the map area in pixels (start-up height x scale factor).
int MapHeight()
{
    const MapWindowState& s = grpState();
    return static_cast<int>(s.startHeight * s.scaleFactor + 0.5f);
}

// Client y to map y, measured from the bottom of the map area.  The map
// area is its own widget here, so the bars above it are not counted.
int MapY(int y) { return MapHeight() - y; }

// A click in world units over the current level.
void ClickToWorld(int x, int y, double& wx, double& wy)
{
    const MapWindowState& s = grpState();
    const MapExtent e = grpCurrentExtent();
    wx = e.xmin + (static_cast<double>(x) / s.startWidth / s.scaleFactor) * (e.xmax - e.xmin);
    wy = e.ymin + (static_cast<double>(MapY(y)) / s.startHeight / s.scaleFactor) * (e.ymax - e.ymin);
}

void ClickToData(int x, int y, double& dx, double& dy)
{
    double wx = 0, wy = 0;
    ClickToWorld(x, y, wx, wy);
    const GrpPointF p = grpWorldToData(static_cast<float>(wx), static_cast<float>(wy), grpDrawRecord().transform);
    dx = p.x;
    dy = p.y;
}

const std::vector<int>& PickOrder()
{
    static std::vector<int> order[3];
    const int kind = grpEntryKind() == kMapEntryLeaseBlk ? 2 : 1;
    std::vector<int>& o = order[kind];
    if (o.empty()) {
        if (kind == 2) {
            for (int n = 1001; n <= 1015; ++n)
                o.push_back(n);
            o.push_back(111);
        } else {
            for (int n = 1; n <= 50; ++n)
                o.push_back(n);
            for (int n = 220; n <= 231; ++n)
                o.push_back(n);
            for (int n : {151, 400, 102, 152, 153, 154, 155, 101, 108, 107, 103, 106, 500, 105, 111})
                o.push_back(n);
            for (int n = 1001; n <= 1015; ++n)
                o.push_back(n);
        }
    }
    return o;
}

// Hit records written so far (each: name count, depths, names).
int CountRecords()
{
    int n = 0;
    for (int pos = 0; pos + 3 < kSelectSize && g_select[pos] != 0; pos += 3 + static_cast<int>(g_select[pos]))
        ++n;
    return n;
}

GLuint RecordName(int index)
{
    int pos = 0;
    for (int i = 0; i < index && pos + 3 < kSelectSize && g_select[pos] != 0; ++i)
        pos += 3 + static_cast<int>(g_select[pos]);
    return pos + 3 < kSelectSize ? g_select[pos + 3] : 0;
}

void StartRubber(int x, int y)
{
    MapWindowState& s = grpState();
    s.firstX = s.lastX = x;
    s.firstY = s.lastY = y;
    s.firstMapY = MapY(y);
    s.rubber = 2;
}

void EndRubber()
{
    MapWindowState& s = grpState();
    s.rubberShown = false;
    if (CMapWindow* w = grpWindow())
        w->Overlay()->update();
}

// After the second click of zoom, pan or distance.
void BackToTool()
{
    MapWindowState& s = grpState();
    if (s.distanceCheck) {
        s.tool = 4;
        s.rubber = 1;
    } else {
        s.tool = 3;
        s.rubber = s.pickWindow ? 1 : 0;
    }
}

void EntryKind2Extras()
{
    if (grpEntryKind() == kMapEntryLeaseBlk && grpWindowHooks().zoomExtras)
        grpWindowHooks().zoomExtras();
}

// The report map's zoom shows the box dragged between the bands its
// legend takes above and below the map, not under them.
void FitBetweenLegendBands(MapExtent& box)
{
    double top = 0, bottom = 0;
    if (grpEntryKind() != kMapEntryLeaseBlk || !grpWindowHooks().legendBands)
        return;
    grpWindowHooks().legendBands(&top, &bottom);
    if (top < 0 || bottom < 0 || top + bottom >= 0.9)
        return;
    const double w = box.xmax - box.xmin, h = box.ymax - box.ymin;
    const double height = h / (1 - top - bottom), width = w * height / h, cx = (box.xmin + box.xmax) / 2.0;
    box.ymax = static_cast<float>(box.ymax + top * height);
    box.ymin = static_cast<float>(box.ymax - height);
    box.xmin = static_cast<float>(cx - width / 2);
    box.xmax = static_cast<float>(cx + width / 2);
}

// What Pick Multiple has picked shows in red as it is picked: the items of
// the pick id in the list it was picked on.
constexpr int kPickMarkColour = 5;

void MarkPick(int list, int pickId)
{
    grpRecolourByPickId(list, pickId, kPickMarkColour);
    grpRefresh();
}

void AppendArea(const char* code, bool dropRepeat)
{
    if (!grpAppendPick(code, "")) {
        QuotaMessage();
        return;
    }
    if (dropRepeat && !grpDropRepeatedPick(kMapStageRegion))
        return;
    grpAddRelatedAreas(code);
}

} // namespace

void grpZoomOut()
{
    MapWindowState& s = grpState();
    if (s.level <= 0)
        return;
    --s.level;
    grpSetView();
    EntryKind2Extras();
    grpDrawWindowMap();
}

int grpZoomClick(int x, int y)
{
    MapWindowState& s = grpState();
    if (s.rubber == 1) {
        StartRubber(x, y);
        return 0;
    }
    const int x1 = s.firstX, y1 = s.firstMapY, x2 = x, y2 = MapY(y);
    EndRubber();
    BackToTool();
    double bx1, bx2, by1, by2;
    if (x2 != x1 && y2 != y1) {
        bx1 = std::min(x1, x2);
        bx2 = std::max(x1, x2) + 15;
        by1 = std::min(y1, y2);
        by2 = std::max(y1, y2) + 14;
    } else {
        bx1 = 1, bx2 = 796, by1 = 2, by2 = 591;
    }
    double w = std::fabs(bx2 - bx1), h = std::fabs(by2 - by1);
    const double cx = (bx1 + bx2) / 2.0, cy = (by1 + by2) / 2.0;
    if (h / w > 0.75)
        w = h * 1.3333334;
    else
        h = w * 0.75;
    if (w > 5 && h > 5 && s.level < kMapZoomLevels - 1) {
        const MapExtent c = s.levels[s.level];
        const double X = c.xmax - c.xmin, Y = c.ymax - c.ymin;
        const double sw = s.startWidth * s.scaleFactor, sh = s.startHeight * s.scaleFactor;
        MapExtent& n = s.levels[s.level + 1];
        n.xmin = static_cast<float>(c.xmin + X * (cx - w / 2) / sw);
        n.xmax = static_cast<float>(c.xmin + X * (cx + w / 2) / sw);
        n.ymin = static_cast<float>(c.ymin + Y * (cy - h / 2) / sh);
        n.ymax = static_cast<float>(c.ymin + Y * (cy + h / 2) / sh);
        FitBetweenLegendBands(n);
        ++s.level;
        grpSetView();
        grpDrawWindowMap();
    }
    EntryKind2Extras();
    return 1;
}

void grpPanClick(int x, int y)
{
    MapWindowState& s = grpState();
    if (s.rubber == 1) {
        StartRubber(x, y);
        return;
    }
    EndRubber();
    BackToTool();
    const double dx = x - s.firstX, dy = MapY(y) - s.firstMapY;
    MapExtent& c = s.levels[s.level];
    const MapExtent l0 = s.levels[0];
    const double X = c.xmax - c.xmin, Y = c.ymax - c.ymin;
    const float sx = static_cast<float>(X * dx / s.startWidth / s.scaleFactor);
    const float sy = static_cast<float>(Y * dy / s.startHeight / s.scaleFactor);
    c.xmin -= sx, c.xmax -= sx, c.ymin -= sy, c.ymax -= sy;
    // Inside level 0 without changing the size.
    if (c.xmin < l0.xmin) {
        c.xmax += l0.xmin - c.xmin;
        c.xmin = l0.xmin;
    }
    if (c.ymin < l0.ymin) {
        c.ymax += l0.ymin - c.ymin;
        c.ymin = l0.ymin;
    }
    if (c.xmax > l0.xmax) {
        c.xmin -= c.xmax - l0.xmax;
        c.xmax = l0.xmax;
    }
    if (c.ymax > l0.ymax) {
        c.ymin -= c.ymax - l0.ymax;
        c.ymax = l0.ymax;
    }
    grpSetView();
    EntryKind2Extras();
    grpDrawWindowMap();
}

void grpDistanceClick(int x, int y)
{
    MapWindowState& s = grpState();
    static double x1 = 0, y1 = 0;
    if (s.rubber == 1) {
        StartRubber(x, y);
        ClickToData(x, y, x1, y1);
        RptConfigUpdateDistanceDialog(x1, y1, 0, 0, grpGetMapZone());
        return;
    }
    EndRubber();
    s.rubber = 1;
    double x2 = 0, y2 = 0;
    ClickToData(x, y, x2, y2);
    RptConfigUpdateDistanceDialog(x1, y1, x2, y2, grpGetMapZone());
    grpSetView();
    if (grpEntryKind() == kMapEntryLeaseBlk && grpWindowHooks().postLegend)
        grpWindowHooks().postLegend();
    grpDrawWindowMap();
}

void grpCheckCoordinate(int x, int y)
{
    double dx = 0, dy = 0;
    ClickToData(x, y, dx, dy);
    RptConfigUpdateCoordDialog(dx, dy, grpGetMapZone());
}

// ---------------------------------------------------------------------------
// Scroll bars

void grpSetScrollBars()
{
    CMapWindow* w = grpWindow();
    if (!w)
        return;
    const MapWindowState& s = grpState();
    QScrollBar* h = w->HScroll();
    QScrollBar* v = w->VScroll();
    if (s.level <= 0) {
        h->setEnabled(false);
        v->setEnabled(false);
        return;
    }
    const MapExtent l0 = s.levels[0], c = s.levels[s.level];
    const int width = static_cast<int>((c.xmax - c.xmin) / 10), height = static_cast<int>((c.ymax - c.ymin) / 10);
    h->blockSignals(true);
    v->blockSignals(true);
    h->setEnabled(true);
    v->setEnabled(true);
    h->setRange(static_cast<int>(l0.xmin / 10), std::max(static_cast<int>(l0.xmin / 10),
                                                          static_cast<int>(l0.xmax / 10) - width));
    h->setPageStep(std::max(1, width));
    h->setSingleStep(std::max(1, width / 10));
    h->setValue(static_cast<int>(c.xmin / 10));
    v->setRange(static_cast<int>(l0.ymin / 10), std::max(static_cast<int>(l0.ymin / 10),
                                                          static_cast<int>(l0.ymax / 10) - height));
    v->setPageStep(std::max(1, height));
    v->setSingleStep(std::max(1, height / 10));
    v->setValue(static_cast<int>((l0.ymax + l0.ymin - c.ymax) / 10));
    h->blockSignals(false);
    v->blockSignals(false);
}

namespace {

// One scroll step in world units: the new position from the code.
double ScrollPosition(int code, int thumb, double position, double extent, double minimum, double maximum)
{
    const double line = std::max(1.0, extent / 10.0);
    switch (code) {
    case 0: position -= line; break;
    case 1: position += line; break;
    case 2: position -= extent; break;
    case 3: position += extent; break;
    case 4:
    case 5: position = thumb * 10.0; break;
    case 6: position = minimum; break;
    case 7: position = maximum; break;
    default: break;
    }
    return std::clamp(position, minimum, maximum);
}

void AfterScroll()
{
    grpSetView();
    EntryKind2Extras();
    grpRefresh();
}

} // namespace

void grpOnHScroll(int code, int thumb)
{
    MapWindowState& s = grpState();
    if (s.level <= 0 || code < 0 || code > 7)
        return;
    MapExtent& c = s.levels[s.level];
    const MapExtent l0 = s.levels[0];
    const double width = c.xmax - c.xmin;
    const double pos = ScrollPosition(code, thumb, c.xmin, width, l0.xmin, l0.xmax);
    if (pos > l0.xmax - width) {
        c.xmin = static_cast<float>(l0.xmax - width);
        c.xmax = l0.xmax;
    } else {
        c.xmin = static_cast<float>(pos);
        c.xmax = static_cast<float>(pos + width);
    }
    if (CMapWindow* w = grpWindow())
        w->HScroll()->setSliderPosition(static_cast<int>(c.xmin / 10));
    AfterScroll();
}

void grpOnVScroll(int code, int thumb)
{
    MapWindowState& s = grpState();
    if (s.level <= 0 || code < 0 || code > 7)
        return;
    MapExtent& c = s.levels[s.level];
    const MapExtent l0 = s.levels[0];
    const double height = c.ymax - c.ymin;
    const double maximum = l0.ymax;
    const double pos = ScrollPosition(code, thumb, l0.ymax + l0.ymin - c.ymax, height, l0.ymin, maximum);
    if (height < maximum - pos) {
        c.ymax = static_cast<float>(maximum + l0.ymin - pos);
        c.ymin = static_cast<float>(c.ymax - height);
    } else {
        c.ymax = static_cast<float>(height + l0.ymin);
        c.ymin = l0.ymin;
    }
    if (CMapWindow* w = grpWindow())
        w->VScroll()->setSliderPosition(static_cast<int>((l0.ymax + l0.ymin - c.ymax) / 10));
    AfterScroll();
}

// ---------------------------------------------------------------------------
// Picking

int grpGLSelect(int x, int y, int width, int height)
{
    MapWindowState& s = grpState();
    if (!grpMakeCurrent())
        return 0;
    std::memset(g_select, 0, sizeof g_select);
    GLint viewport[4];
    glViewport(0, 0, grpGLWidget()->GetWidth(), grpGLWidget()->GetHeight());
    glGetIntegerv(GL_VIEWPORT, viewport);
    glSelectBuffer(kSelectSize, g_select);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The box in the viewport's own pixels, from the bottom of the widget as
    // it is drawn (not the 4:3 map y, which the layout may miss by a pixel),
    // and in device pixels, as clicks come in logical ones.
    const double ratio = grpGLWidget()->devicePixelRatioF();
    gluPickMatrix((x + 0.5) * ratio, viewport[3] - (y + 0.5) * ratio, width * ratio, height * ratio, viewport);
    const MapExtent e = grpCurrentExtent();
    glOrtho(e.xmin, e.xmax, e.ymin, e.ymax, 1.0, -1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    s.pickedListCount = 0;
    int records = 0;
    bool stop = false;
    for (int n : PickOrder()) {
        if (stop)
            break;
        const GrpDisplayList* list = grpDisplayList(n);
        if (!list || list->on != 1)
            continue;
        GLuint previous = 0;
        bool first = true;
        for (const GrpPrimitive* p = list->head; p && !stop; p = p->next) {
            const GLuint id = static_cast<GLuint>(std::max(0, p->pickId));
            if (first || id != previous)
                glLoadName(id);
            first = false;
            previous = id;
            grpDrawPrimitive(p);
            glFlush();
            // Loading the name again writes the hit record of the primitive.
            glLoadName(id);
            const int now = CountRecords();
            for (; records < now; ++records) {
                if (!s.pickWindow) {
                    s.hitList = n;
                    stop = true;
                    break;
                }
                if (s.pickedListCount < kMapMaxPicks)
                    s.pickedLists[s.pickedListCount++] = n;
                if (records + 1 >= kMapMaxPicks) {
                    QuotaMessage();
                    stop = true;
                    break;
                }
            }
        }
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glFlush();
    const int hits = glRenderMode(GL_RENDER);
    grpApplyGLView();
    return hits < 0 ? CountRecords() : std::min(hits, CountRecords());
}

int grpPickAt(int x, int y)
{
    const int hits = grpGLSelect(x, y, 16, 16);
    return hits > 0 ? static_cast<int>(RecordName(0)) : 0;
}

void grpPickWindow(int x, int y)
{
    MapWindowState& s = grpState();
    if (s.rubber == 1) {
        StartRubber(x, y);
        return;
    }
    EndRubber();
    grpSetView();
    s.rubber = 1;
    s.tool = 3;
    const int cx = (s.firstX + x) / 2, cy = (s.firstY + y) / 2;
    const int w = std::max(1, std::abs(x - s.firstX)), h = std::max(1, std::abs(y - s.firstY));
    const int hits = grpGLSelect(cx, cy, w, h);
    if (hits <= 0) {
        grpWarning("Nothing picked, Please try again.");
        grpDrawWindowMap();
        return;
    }
    if (s.mapStage == kMapStageArea) {
        for (int i = 0; i < hits && i < s.pickedListCount; ++i) {
            const int list = s.pickedLists[i];
            const char* area = list >= 1 && list <= kMapMaxAreas ? s.currentAreas[list - 1] : "";
            if (!grpAppendPick(area, grpGetPickLabel(static_cast<int>(RecordName(i))))) {
                QuotaMessage();
                break;
            }
        }
        s.mapStage = kMapStageSelected;
    } else if (s.mapStage == kMapStageRegion) {
        std::string last;
        for (int i = 0; i < hits; ++i) {
            const int id = static_cast<int>(RecordName(i));
            if (!id)
                continue;
            const std::string code = grpGetPickLabel(id);
            if (code == last)
                continue;
            last = code;
            AppendArea(code.c_str(), false);
        }
        grpSetView();
        grpLoadAreaTemplates();
    }
}

int grpPickDetails(int x, int y)
{
    MapWindowState& s = grpState();
    const bool window = s.pickWindow;
    s.pickWindow = true;
    const int hits = grpGLSelect(x, y, 10, 10);
    s.pickWindow = window;
    s.pickRowCount = 0;
    if (hits <= 0) {
        grpWarning("Nothing picked, Please try again.");
        return 0;
    }
    for (int i = 0; i < hits; ++i) {
        const int id = static_cast<int>(RecordName(i));
        if (id > kMapPickSlots) {
            grpWarning("Pick ID is too large - Please Report to Korvane Inc.");
            s.pickRowCount = 0;
            return 0;
        }
        const char* label = grpGetPickLabel(id);
        bool known = false;
        for (int r = 0; r < s.pickRowCount && !known; ++r)
            known = std::strcmp(s.pickRows[r].label, label) == 0;
        if (known)
            continue;
        if (s.pickRowCount >= kMapMaxPicks)
            break;
        MapPickRow& row = s.pickRows[s.pickRowCount];
        std::snprintf(row.label, sizeof row.label, "%s", label);
        int kind = 0;
        std::snprintf(row.kind, sizeof row.kind, "%s", grpPickKindText(id, &kind));
        row.reportKind = kind;
        long key = 0;
        row.key = (kind == 2 || kind == 5 || kind == 6 || kind == 7) && grpGetPickKey(id, &key)
                      ? static_cast<int>(key)
                      : 0;
        row.command = 9021 + s.pickRowCount;
        ++s.pickRowCount;
    }
    if (s.pickRowCount >= kMapMaxPicks) {
        QuotaMessage();
        return s.pickRowCount;
    }
    grpPickedItemsMenu(x, y, s.pickRowCount);
    return s.pickRowCount;
}

void grpFinishSelection()
{
    MapWindowState& s = grpState();
    if (s.windowMode == kMapModeBlock) {
        if (CMapWindow* w = grpWindow())
            w->close();
        return;
    }
    grpSplitBlocks();
    const int former = s.mapStage;
    s.mapStage = s.windowMode;
    if (grpLoadMap(0, 0)) {
        grpPickedBlocks().count = 0;
        grpRefresh();
        grpUpdateMenuEnabling();
    } else {
        s.mapStage = former;
    }
}

// ---------------------------------------------------------------------------
// Mouse

void grpOnLButtonDown(int x, int y)
{
    MapWindowState& s = grpState();
    switch (s.tool) {
    case 1:
        if (s.rubber != 0 && s.level < kMapZoomLevels - 1 && grpZoomClick(x, y))
            grpRefresh();
        return;
    case 2:
        if (s.rubber != 0) {
            if (s.level <= 0) {
                s.tool = 3;
                s.rubber = 0;
            } else {
                grpPanClick(x, y);
            }
            grpRefresh();
        }
        return;
    case 4:
        if (s.distanceCheck)
            grpDistanceClick(x, y);
        return;
    default:
        break;
    }
    if (s.coordCheck) {
        grpRefresh();
        grpCheckCoordinate(x, y);
        return;
    }
    if (s.entryKind == kMapEntryLeaseBlk) {
        grpPickDetails(x, y);
        return;
    }
    if (s.pickWindow && s.rubber != 0) {
        grpPickWindow(x, y);
        if (s.mapStage == kMapStageSelected)
            grpFinishSelection();
        return;
    }
    if (s.mapStage == kMapStageRegion || s.mapStage == kMapStageArea) {
        const int p = grpPickAt(x, y);
        if (!p) {
            grpWarning("Nothing selected, try again.");
            return;
        }
        if (s.mapStage == kMapStageRegion) {
            const std::string code = grpGetPickLabel(p);
            if (s.pickOne) {
                GrpPickedBlocks& picked = grpPickedBlocks();
                picked.count = 0;
                AppendArea(code.c_str(), false);
                grpLoadAreaTemplates();
                grpRefresh();
            } else if (s.pickMultiple) {
                AppendArea(code.c_str(), true);
                MarkPick(s.hitList, p);
            }
            return;
        }
        GrpPickedBlocks& picked = grpPickedBlocks();
        if (picked.count >= kMapMaxPicks) {
            QuotaMessage();
            return;
        }
        const int list = s.hitList;
        const char* area = list >= 1 && list <= kMapMaxAreas ? s.currentAreas[list - 1] : "";
        grpAppendPick(area, grpGetPickLabel(p));
        if (s.pickOne) {
            if (s.windowMode == kMapModeBlock) {
                grpFinishSelection();
            } else {
                if (SetAreaSelect(area) == 1)
                    SetBlockSelect(grpGetPickLabel(p));
                picked.count = 0;
            }
        } else if (s.pickMultiple) {
            grpDropRepeatedPick(kMapStageArea);
            MarkPick(list, p);
        }
        return;
    }
    if (s.mapStage == 2 || s.mapStage == 3 || s.mapStage == 4 || s.mapStage == 99)
        grpPickDetails(x, y);
}

void grpOnRButtonDown(int /*x*/, int /*y*/)
{
    MapWindowState& s = grpState();
    if (s.tool != 3 || !s.pickMultiple)
        return;
    if (s.mapStage == kMapStageRegion) {
        grpLoadAreaTemplates();
        grpRefresh();
    } else if (s.mapStage == kMapStageArea) {
        if (grpPickedBlocks().count > 0)
            grpFinishSelection();
        else
            grpWarning("Nothing selected, try again.");
    }
}

bool grpBandStarted()
{
    const MapWindowState& s = grpState();
    return s.rubber == 2 && (s.tool == 1 || s.tool == 2 || s.tool == 4 || (s.tool == 3 && s.pickWindow));
}

void grpOnLButtonUp(int x, int y)
{
    // A release where the press was is a click: the band waits for the
    // second one.  Dragged, the release ends the band (the tools otherwise
    // take two clicks only).
    const MapWindowState& s = grpState();
    const int distance = QApplication::startDragDistance();
    if (!grpBandStarted() || (std::abs(x - s.firstX) < distance && std::abs(y - s.firstY) < distance))
        return;
    grpOnLButtonDown(x, y);
}

void grpOnMouseMove(int x, int y)
{
    MapWindowState& s = grpState();
    CMapWindow* w = grpWindow();
    if (w && (s.coordCheck || s.distanceCheck) && (s.tool == 3 || s.tool == 4))
        w->GL()->setCursor(Qt::CrossCursor);
    else if (w)
        w->GL()->unsetCursor();
    if (!grpBandStarted())
        return;
    s.lastX = x;
    s.lastY = y;
    s.rubberShown = true;
    if (w)
        w->Overlay()->update();
}
