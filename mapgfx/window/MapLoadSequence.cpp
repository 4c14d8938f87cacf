// The map loading sequence: the extent of the picked blocks, the logon, the
// layer steps the loaders registered, the status dialog with its Cancel
// button, and the updates after the settings changed.
#include "MapWindow_p.h"

#include "gdrv.h"
#include "kvmessagebox.h"
#include "kvwaitcursor.h"
#include "mapgfx_settings.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct RegisteredStep
{
    MapLoadStep step;
    bool loaded = false;
};

std::vector<RegisteredStep>& Steps()
{
    static std::vector<RegisteredStep> steps;
    return steps;
}

std::vector<RegisteredStep*> StepsInOrder()
{
    std::vector<RegisteredStep*> ordered;
    for (RegisteredStep& s : Steps())
        ordered.push_back(&s);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const RegisteredStep* a, const RegisteredStep* b) { return a->step.order < b->step.order; });
    return ordered;
}

// The status dialog (dialog 118).
class StatusDialog : public QDialog
{
public:
    explicit StatusDialog(QWidget* parent)
        : QDialog(parent)
    {
        setWindowTitle("Mapgfx");
        QFont f = font();
        f.setPointSize(10);
        setFont(f);
        auto* layout = new QVBoxLayout(this);
        text = new QLabel(this);
        text->setObjectName("status1041");
        text->setMinimumWidth(260);
        cancel = new QPushButton("Cancel", this);
        cancel->setObjectName("cancel1161");
        layout->addWidget(text);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        connect(cancel, &QPushButton::clicked, this, [] { grpState().statusCancelled = true; });
    }
    QLabel* text;
    QPushButton* cancel;
};

QPointer<StatusDialog> g_status;
// A dialog closed at count 0 stays up until the event loop runs again, and
// a show before that takes it back: a close followed by a show keeps one
// window, so the map under it is not uncovered and repainted in between.
// Once hidden it is kept for the next show: its window is not made again
// for every load, which costs round trips to the display.
QPointer<StatusDialog> g_closing;

// While the dialog is shown, input for any other window is dropped: the
// map window takes no commands during a load, only Cancel and the boxes
// the load shows are seen.
class StatusInputFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            break;
        default:
            return false;
        }
        // a window hands its input on to its widgets, which are judged then;
        // without the dialog on the screen nothing is held back, so that a
        // status left open by a window that went cannot take all input
        if (watched->isWindowType() || !g_status || !g_status->isVisible())
            return false;
        // a box shown over the load (a warning, a question) is answered too
        QWidget* modal = QApplication::activeModalWidget();
        for (QObject* o = watched; o; o = o->parent())
            if (o == g_status || (modal && o == modal))
                return false;
        return true;
    }
};

StatusInputFilter g_statusFilter;

// Pumps at most every kStatusPumpMs (the first after a show at once): each
// pump repaints the dialog with round trips to the display, which a load
// that sets its status hundreds of times would otherwise spend its time on.
constexpr qint64 kStatusPumpMs = 40;
QElapsedTimer g_lastPump;

void PumpStatus()
{
    if (!g_status)
        return;
    if (g_lastPump.isValid() && g_lastPump.elapsed() < kStatusPumpMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    g_lastPump.start();
}

// While the layers load, a step shows the map grown so far only when
// kProgressDrawMs have passed since the load began or last drew: a draw
// costs tens of milliseconds on a software rasteriser.
constexpr qint64 kProgressDrawMs = 150;
QElapsedTimer g_lastProgressDraw;

} // namespace

// Display lists each layer switch turns on.
void grpApplyLayerSwitches()
{
    using namespace mapgfx;
    const auto on = [](int code) { return GuiGetLayerOn(code) ? 1 : 0; };
    const int wells = on(11);
    for (int n : {220, 221, 227, 231})
        grpSetListOn(n, wells);
    // Well labels and indications: layer-record ints at offsets 4 .. 32
    // (company, number, OCS, MD, TVD, velocity, logs, tops).
    const int labels[] = {222, 223, 224, 226, 225, 228, 229, 230};
    for (int i = 0; i < 8; ++i) {
        std::int32_t flag = 0;
        std::memcpy(&flag, GuiRecords().layers.bytes + 4 + 4 * i, sizeof flag);
        grpSetListOn(labels[i], wells && flag ? 1 : 0);
    }
    grpSetListOn(299, on(16));
    // The lease lists 1000-1015 by the lease settings.
    if (grpEntryKind() == kMapEntryLeaseBlk)
        grpApplyLeaseLabelSettingsNoLessee();
    else
        grpApplyLeaseLabelSettings();
    grpSetListOn(110, on(4));
    grpSetListOn(111, on(4));
    const int pipelines = on(21);
    grpSetListOn(151, pipelines);
    for (int i = 0; i < 4; ++i)
        grpSetListOn(152 + i, pipelines && GuiGetPipelineOption(i) ? 1 : 0);
    grpSetListOn(280, on(5));
    grpSetListOn(116, on(6));
    grpSetListOn(113, on(7));
    grpSetListOn(114, on(8));
    grpSetListOn(115, on(9));
    grpSetListOn(109, on(10));
    grpSetListOn(400, on(25));
    grpSetListOn(102, on(26));
    grpSetListOn(101, on(27));
    const int outlines[] = {106, 107, 108, 104, 103};
    for (int i = 0; i < 5; ++i)
        grpSetListOn(outlines[i], on(28 + i));
    grpSetListOn(105, on(33));
    grpSetListOn(500, on(33));
    for (int n : {51, kPostOutlineList, 1019, 1020})
        grpSetListOn(n, 1);
    grpSetListOn(52, 0);
}

// ---------------------------------------------------------------------------
// The step table

int grpRegisterLoadStep(const MapLoadStep& step)
{
    Steps().push_back({step, false});
    return static_cast<int>(Steps().size()) - 1;
}

void grpSetStepLoaded(int order, bool loaded)
{
    for (RegisteredStep& s : Steps())
        if (s.step.order == order)
            s.loaded = loaded;
}

bool grpIsStepLoaded(int order)
{
    for (const RegisteredStep& s : Steps())
        if (s.step.order == order)
            return s.loaded;
    return false;
}

void grpReleaseLoadedData()
{
    for (RegisteredStep* s : StepsInOrder()) {
        if (s->step.release)
            s->step.release();
        s->loaded = false;
    }
    grpFreeMapData();
}

// ---------------------------------------------------------------------------
// Status dialog

void grpShowStatus()
{
    MapWindowState& s = grpState();
    if (s.statusCount++ == 0) {
        s.statusCancelled = false;
        g_lastPump.invalidate();
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            if (g_closing && g_closing->parentWidget() == grpMainWindow()) {
                g_status = g_closing;
                g_status->text->clear();
                if (!g_status->isVisible())
                    g_status->show();
            } else {
                delete g_closing.data();
                g_status = new StatusDialog(grpMainWindow());
                g_status->show();
            }
            g_closing = nullptr;
            g_status->cancel->setEnabled(s.statusCancelEnabled);
            QCoreApplication::instance()->installEventFilter(&g_statusFilter);
        }
    }
}

void grpSetStatus(const char* text)
{
    PumpStatus();
    if (g_status)
        g_status->text->setText(QString::fromUtf8(text ? text : ""));
}

int grpStatusCancelled()
{
    PumpStatus();
    // a program that stops cancels what it does
    return grpState().statusCancelled || kvui::StopRequested() ? 1 : 0;
}

void grpEndStatus()
{
    MapWindowState& s = grpState();
    if (s.statusCount > 0) {
        s.statusCount = 1;
        grpCloseStatus();
    }
}

void grpCloseStatus()
{
    MapWindowState& s = grpState();
    if (s.statusCount <= 0)
        return;
    if (--s.statusCount == 0) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(&g_statusFilter);
        if (g_status) {
            g_closing = g_status;
            g_status = nullptr;
            QTimer::singleShot(0, g_closing.data(), [] {
                if (g_closing)
                    g_closing->hide();
            });
        }
        s.statusCancelled = false;
    }
}

void grpEnableStatusCancel(int enable) { grpState().statusCancelEnabled = enable != 0; }

QWidget* grpStatusDialog() { return g_status; }

namespace {
// The drawing model reports its long steps on the status line.
const bool g_statusHook = [] {
    grpSetStatusHook(grpSetStatus);
    return true;
}();
} // namespace

// ---------------------------------------------------------------------------
// The sequence

int grpPickedBlocksExtent(double* centreLat, double* centreLon, double* halfLat, double* halfLon)
{
    const MapWindowState& s = grpState();
    const GrpPickedBlocks& picked = grpPickedBlocks();
    *centreLat = *centreLon = *halfLat = *halfLon = 0.0;
    int count = 0;
    if (s.pickOne)
        count = 1;
    else if (s.pickMultiple)
        count = std::clamp(picked.count, 0, kMapMaxPicks);
    if (count == 0)
        return 1;
    double minLat = 1e30, maxLat = -1e30, minLon = 1e30, maxLon = -1e30;
    for (int i = 0; i < count; ++i) {
        LeaseBlockRecord* block = grpGetBlockOutline(picked.areaCode[i], picked.blockNumber[i], picked.extension[i]);
        if (!block) {
            grpWarning("   Unable to retrieve picked lease block information.\n   Data retrieval suspended.");
            grpCloseStatus();
            return 0;
        }
        minLat = std::min(minLat, block->ymin);
        maxLat = std::max(maxLat, block->ymax);
        minLon = std::min(minLon, block->xmin);
        maxLon = std::max(maxLon, block->xmax);
        grpFreeBlock(block);
    }
    *centreLat = (minLat + maxLat) / 2.0;
    *centreLon = (minLon + maxLon) / 2.0;
    *halfLat = (maxLat - minLat) / 2.0;
    *halfLon = (maxLon - minLon) / 2.0;
    if (s.pickOne) {
        *halfLat *= mapgfx::GuiGetMapSizeY();
        *halfLon *= mapgfx::GuiGetMapSizeX();
    }
    return 1;
}

int grpLoadMap(int useZone, int zone)
{
    kvui::WaitCursor wait;
    grpState().shownAreas = 0;
    grpShowStatus();
    grpSetStatus("Connecting To Database ...");
    // A post or another window may have logged off since the last load.
    if (!OraLoggedOn() && !OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase())) {
        grpCloseStatus();
        return 0;
    }
    double lat = 0, lon = 0, h = 0, w = 0;
    if (!grpPickedBlocksExtent(&lat, &lon, &h, &w))
        return 0;
    {
        // The blocks the extent was made of, kept past the reset of the
        // picked list that follows the load.
        const MapWindowState& s = grpState();
        GrpPickedBlocks& kept = grpMapBlocks();
        kept = grpPickedBlocks();
        kept.count = s.pickOne ? 1 : s.pickMultiple ? std::clamp(kept.count, 0, kMapMaxPicks) : 0;
    }
    if (useZone)
        grpSetMapZone(zone);
    if (w > 0.0 && h / w >= 0.650759)
        w = h * 1.5366671840112853;
    else
        h = w * 0.650759;
    h *= 1.05;
    w *= 1.05;
    MapBounds bounds;
    bounds.minLat = lat - h;
    bounds.maxLat = lat + h;
    bounds.minLon = lon - w;
    bounds.maxLon = lon + w;
    grpSetMapBounds(bounds);
    grpSetMapExtent(bounds.minLat, bounds.minLon, bounds.maxLat, bounds.maxLon);
    mapgfx::GuiMapView view;
    view.latMin = bounds.minLat;
    view.lonMin = bounds.minLon;
    view.latMax = bounds.maxLat;
    view.lonMax = bounds.maxLon;
    view.projection = grpGetMapZone();
    mapgfx::GuiSetMapView(view);

    const int z = grpGetMapZone();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    lldrv(bounds.minLat, bounds.minLon, &x1, &y1, z);
    lldrv(bounds.maxLat, bounds.maxLon, &x2, &y2, z);
    grpResetView();
    double minX = std::min(x1, x2), maxX = std::max(x1, x2), minY = std::min(y1, y2), maxY = std::max(y1, y2);
    if (mapgfx::GuiGetMapSizeX() > 10 || mapgfx::GuiGetMapSizeY() > 10) {
        double x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        lldrv(bounds.minLat, bounds.maxLon, &x3, &y3, z);
        lldrv(bounds.maxLat, bounds.minLon, &x4, &y4, z);
        minX = std::min({minX, x3, x4});
        maxX = std::max({maxX, x3, x4});
        minY = std::min({minY, y3, y4});
        maxY = std::max({maxY, y3, y4});
    } else {
        minX = x1, minY = y1, maxX = x2, maxY = y2;
    }
    grpFitExtent(minX, minY, maxX, maxY);

    grpClearAllDisplayLists();
    grpDrawRecord().textAngle = 0.0f;
    grpCloseStatus();
    grpShowStatus();
    grpLoadLayers();
    grpCloseStatus();
    grpDrawWindowMap();
    return 1;
}

int grpLoadLayers()
{
    if (!OraLoggedOn())
        OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase());
    grpApplyLayerSwitches();
    g_lastProgressDraw.start();
    GrpDrawRecord& d = grpDrawRecord();
    d.lineWidth = 1;
    d.dim = 0;
    d.background = 1;
    d.dashed = 0;
    for (RegisteredStep* r : StepsInOrder()) {
        const MapLoadStep& step = r->step;
        if (step.isOn && !step.isOn())
            continue;
        if (step.hasLoadedFlag && r->loaded)
            continue;
        if (step.statusText)
            grpSetStatus(step.statusText);
        if (step.load)
            step.load();
        // A layer cancelled while it loaded is fetched again by the next load.
        if (step.cancelCheck && grpStatusCancelled()) {
            grpRefresh();
            grpCloseStatus();
            return -1;
        }
        r->loaded = true;
        // The map is drawn as it grows at most every kProgressDrawMs, not
        // after every step; the caller draws it whole at the end.
        grpRefreshProgress();
    }
    d.code = 20;
    grpAddDrawRecord();
    return 999;
}

void grpRefreshProgress()
{
    if (g_lastProgressDraw.isValid() && g_lastProgressDraw.elapsed() < kProgressDrawMs)
        return;
    grpRefresh();
    g_lastProgressDraw.start();
}

int grpReloadMap(int useZone, int zone)
{
    if (!grpIsDataMap())
        return 0;
    grpReleaseLoadedData();
    grpLoadMap(useZone, zone);
    grpRefresh();
    return 1;
}

// ---------------------------------------------------------------------------
// Updates after the settings changed

void grpRecolourLayers()
{
    using namespace mapgfx;
    const auto redraw = [](int code) { return GuiGetLayerRedraw(code) > 0; };
    const auto colour = [](int code) { return static_cast<int>(GuiGetLayerColor(code, 0)); };
    if (redraw(16) || redraw(17)) {
        for (int n = 1000; n <= 1014; ++n)
            if (n != 1005 && n != 1010)
                grpSetListColour(n, colour(16));
        grpSetListColour(299, colour(16));
        for (int n : {1005, 1010, 1015})
            grpSetListColour(n, colour(17));
    }
    const std::pair<int, std::vector<int>> simple[] = {
        {4, {110, 111}}, {5, {281, 280}}, {6, {116}}, {7, {113}}, {9, {115}}, {10, {109}}, {27, {101}},
    };
    for (const auto& [code, lists] : simple)
        if (redraw(code))
            for (int n : lists)
                grpSetListColour(n, colour(code));
}

void grpOnLayerUpdate()
{
    grpShowStatus();
    grpSetStatus("Updating Mapgfx ...");
    grpRecolourLayers();
    // Wells by dataset, 2-D lines and well markers redraw through their steps.
    for (RegisteredStep* r : StepsInOrder())
        if (r->step.recolour)
            r->step.recolour();
    grpCloseStatus();
    grpDrawRecord().code = 20;
    grpAddDrawRecord();
    grpDrawWindowMap();
    grpRefresh();
    mapgfx::GuiClearRedraw();
}

void grpOnDetailUpdate()
{
    if (!grpIsDataMap())
        return;
    grpShowStatus();
    grpSetStatus("Updating Mapgfx ...");
    {
        kvui::WaitCursor wait;
        for (RegisteredStep* r : StepsInOrder())
            if (r->step.detailUpdate)
                r->step.detailUpdate();
        grpDrawRecord().code = 20;
        grpAddDrawRecord();
        grpCloseStatus();
        grpDrawWindowMap();
        mapgfx::GuiClearDatasetChanges();
        grpRefresh();
    }
}

void grpOnReloadRequest()
{
    if (mapgfx::GuiGetMapSizeChanged()) {
        grpReloadMap(0, 0);
        mapgfx::GuiClearMapSizeChanged();
    }
}
