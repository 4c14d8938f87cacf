// The lease-map window: the entry exports, the window on the OpenGL map
// area with its menus, toolbar and scroll bars, the window messages and the
// command table.
#include "MapMenus_p.h"
#include "MapWindow_p.h"

#include "GlPrint.h"
#include "KvDispGLWidget.h"
#include "KvProgramStarter.h"
#include "KvReminderDate.h"
#include "KvUtRegistry.h"
#include "KvWindowMessage.h"
#include "RapidBar.h"
#include "RptConfig.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"
#include "mapgfx_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include "kvdesktop.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include <GL/gl.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include <unistd.h>

namespace {

QPointer<CMapWindow> g_window;
bool g_running = false;
// The map size kept from the previous run in the process.
int g_lastMapWidth = 0, g_lastMapHeight = 0;
int g_lastX = 0, g_lastY = 0;
// The frame of another process's lease-map window this block selection
// opens beside (empty: none).
QRect g_beside;
bool g_fontBuilt = false;

// What a map drawn into the window depends on: the lists' change count, the
// view and the window size, and the background colour.
struct DrawnPicture
{
    unsigned long changes;
    MapExtent extent;
    int width, height;
    int background;
    float brightness;
    bool operator==(const DrawnPicture& o) const
    {
        return changes == o.changes && extent.xmin == o.extent.xmin && extent.ymin == o.extent.ymin &&
               extent.xmax == o.extent.xmax && extent.ymax == o.extent.ymax && width == o.width &&
               height == o.height && background == o.background && brightness == o.brightness;
    }
};
// The picture in the window's buffer (none until one is drawn), and whether
// it was presented since.
std::optional<DrawnPicture> g_drawn;
bool g_presented = false;
long g_windowDraws = 0;
bool g_drawingSuspended = false;

DrawnPicture CurrentPicture(const CKvGLWidget* gl)
{
    return {grpDisplayChanges(), grpCurrentExtent(), gl->GetWidth(), gl->GetHeight(), grpBackgroundIndex(),
            grpBackgroundBrightness()};
}

void DrawMapInWindow(const CKvGLWidget* gl)
{
    grpApplyGLView();
    grpDrawMap();
    g_drawn = CurrentPicture(gl);
    ++g_windowDraws;
}

const char* PlacementValue(int mode)
{
    switch (mode) {
    case kMapModeBlock:
        return "BlockWinSize";
    case kMapModeQuick:
        return "QuickWinSize";
    default:
        return "LeMapWinSize";
    }
}

constexpr const char* kPlacementKey = "Software\\Korvane\\ZVApp";

// The toolbar: button id, command, tool tip (0: separator, id 40061).
struct ToolButtonDef
{
    int button;
    int command;
    const char* tip;
};
const ToolButtonDef kToolButtons[] = {
    {35704, 40001, "Western and Central Gulf"}, {35705, 40005, "Eastern Gulf"}, {0, 0, nullptr},
    {35706, 40035, "Layers"}, {0, 0, nullptr}, {35707, 40003, "Zoom In"}, {35708, 40004, "Zoom Out"},
    {35709, 40007, "Pan"}, {35710, 40150, "Clear"}, {0, 0, nullptr}, {35711, 40033, "Print"}, {0, 0, nullptr},
    {35712, 35701, "Export"}, {35714, 35715, "3D View"}, {0, 0, nullptr}, {35717, 35719, "Send FeedBack"},
    {0, 0, nullptr}, {35721, 35724, "Log Images"},
};

// Our own toolbar images: a letter on a square, as no bitmap ships.
QIcon ToolIcon(const char* tip)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(192, 192, 192));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(tip[0])));
    return QIcon(pixmap);
}

void RunTimeError(int line)
{
    char text[160];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", "grpMain", line);
    KvShowMessage(text, "Run-time Error!", KV_MB_OK | KV_MB_ICONERROR);
}

std::string RegistryText(const char* key, const char* value)
{
    char buffer[4096] = "";
    if (GrpGetRegistryKey(key, value, buffer, sizeof buffer) != 0 || !buffer[0])
        return {};
    return buffer;
}

// Start-up initialisation of a run.
void StartUp()
{
    MapWindowState& s = grpState();
    grpInitPalette();
    s.pickOne = true;
    s.pickMultiple = false;
    s.pickWindow = false;
    s.rubber = 0;
    s.tool = 3;
    s.mapStage = kMapStageRegion;
    s.level = 0;
    grpPickedBlocks().count = 0;
    s.scaleFactor = 1.0f;
    s.firstSize = true;
    s.coordCheck = s.distanceCheck = 0;
    grpClearAllDisplayLists();
    grpDrawRecord().polylinePoints = 0;
    grpDrawRecord().polygonPoints = 0;
    for (MapExtent& e : s.levels)
        e = kMapWorld;
    s.reportStyle = 200;
    s.pickRowCount = 0;
    // Settings no host has set yet (all zero, no map size) would load an
    // empty map: they get their defaults.
    if (!mapgfx::GuiCheckHeader(mapgfx::GuiRecords()))
        mapgfx::GuiSetDefaultSettings();

    // Without a work folder (the host's start said so) there is none, where
    // a "C:\Kvi" stand-in named a folder in the current one.
    const std::string work = RegistryText("SOFTWARE\\KVI", "WORK_DIR");
    s.workFolder = work;
    std::error_code ec;
    if (!work.empty() && !kvfs::MakeFolders(kvfs::NativePath(work), ec))
        grpWarning(kvfs::FolderNotMade(kvfs::NativePath(work), ec).c_str());
    const std::string home = RegistryText("SOFTWARE\\KVI", "HOME_DIR");
    // The installation's template folder is spelt "template".
    if (!home.empty()) {
        s.appFolder = kvfs::JoinPath(home, "App");
        grpSetTemplateFolder((kvfs::JoinPath(home, "template") + "/").c_str());
    } else {
        s.appFolder = "C:\\KVI\\App";
        grpSetTemplateFolder("C:\\KVI\\Template\\");
    }
}

// On an X display, asks the server to keep the window's contents while
// other windows cover it: without a compositing manager, each window going
// from over the map (the status dialog at the end of every load) would make
// Qt composite the whole OpenGL window again.
void KeepContentsWhenCovered(QWidget* window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    const uint32_t value = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window->winId()), XCB_CW_BACKING_STORE,
                                 &value);
    xcb_flush(x11->connection());
}

// The screen the window opens on: its own once shown, else the caller's.
QScreen* PlacementScreen(QWidget* w)
{
    if (w->isVisible() && w->screen())
        return w->screen();
    if (QWidget* caller = QApplication::activeWindow(); caller && caller->screen())
        return caller->screen();
    return QGuiApplication::primaryScreen();
}

// The window placement (centred, or the stored one when it fits).  The
// extra width and height are what the window has around its map area: the
// bars and, once the window manager has framed it, the frame.
void PlaceWindow(CMapWindow* w, int& x, int& y, int& mapW, int& mapH)
{
    MapWindowState& s = grpState();
    QScreen* screen = PlacementScreen(w);
    QRect work = screen ? screen->availableGeometry() : QRect();
    if (work.isEmpty()) {
        grpWarning("Get System Work Area failed");
        work = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    }
    const QSize frame = w->frameGeometry().size() - w->MapArea()->size();
    const int extraW = std::max(0, frame.width());
    const int extraH = std::max(0, frame.height());
    const int availW = work.width() - extraW;
    const int availH = work.height() - extraH;
    mapH = availH;
    mapW = static_cast<int>(mapH * 1.3333333333333333);
    if (mapW > availW) {
        mapW = availW;
        mapH = static_cast<int>(mapW * 0.75);
    }
    x = work.left() + (availW - mapW) / 2;
    y = work.top() + (availH - mapH) / 2;
    if (!g_beside.isEmpty()) {
        // Beside the other window: the half of the work area away from its
        // middle, the map 4:3 in it; no stored placement.
        const int half = work.width() / 2;
        const bool right = g_beside.center().x() < work.center().x();
        const QRect side(right ? work.left() + work.width() - half : work.left(), work.top(), half, work.height());
        mapW = std::min(side.width() - extraW, static_cast<int>((side.height() - extraH) * 1.3333333333333333));
        mapH = static_cast<int>(mapW * 0.75);
        x = side.left() + (side.width() - extraW - mapW) / 2;
        y = side.top() + (side.height() - extraH - mapH) / 2;
        return;
    }
    char text[128] = "";
    if (GetRegValueGeneric(HKEY_CURRENT_USER, kPlacementKey, PlacementValue(s.windowMode), RB_REG_TEXT, text) &&
        text[0]) {
        int sx = 0, sy = 0, sw = 0, sh = 0;
        if (std::sscanf(text, "%d %d %d %d", &sx, &sy, &sw, &sh) == 4) {
            sx = std::max(sx, 0);
            sy = std::max(sy, 0);
            if (sx > x)
                x = sx;
            if (sy > y)
                y = sy;
            const int storedW = sw - extraW, storedH = sh - extraH;
            if (storedW > 0 && storedH > 0 && storedW <= availW && storedH <= availH &&
                std::abs(storedW * 0.75 - storedH) <= 1.0) {
                mapW = storedW;
                mapH = storedH;
            }
        }
    }
    // A stored position keeps the whole window on the work area (it was
    // taken as it stood, even where the window then ran off the screen).
    x = std::max(work.left(), std::min(x, work.left() + work.width() - (mapW + extraW)));
    y = std::max(work.top(), std::min(y, work.top() + work.height() - (mapH + extraH)));
}

void ApplyPlacement(CMapWindow* w)
{
    int x = 0, y = 0, mapW = 0, mapH = 0;
    PlaceWindow(w, x, y, mapW, mapH);
    w->move(x, y);
    w->SizeToMap(mapW, mapH);
}

void SavePlacement(CMapWindow* w)
{
    // A window beside another keeps the block selection's own placement.
    if (!g_beside.isEmpty())
        return;
    const QRect r = w->frameGeometry();
    char text[128];
    std::snprintf(text, sizeof text, "%d %d %d %d", r.left(), r.top(), r.width(), r.height());
    if (!SetRegValueGeneric(HKEY_CURRENT_USER, kPlacementKey, PlacementValue(grpWindowMode()), RB_REG_TEXT, text))
        grpWarning("GrpOnExit.SetRegValueGeneric failed");
}

// The map area: the OpenGL widget keeps 4:3 inside it (the window manager
// owns the frame, so the window is not forced to the map's shape).
class MapAreaWidget : public QWidget
{
public:
    explicit MapAreaWidget(QWidget* parent)
        : QWidget(parent)
    {
    }
    CKvGLWidget* gl = nullptr;
    QWidget* overlay = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        int w = width(), h = height();
        if (w <= 0 || h <= 0)
            return;
        if (std::abs(w * 0.75 - h) > 1.0) {
            if (static_cast<double>(h) / w < 0.75)
                w = static_cast<int>(h * 1.3333333333333333);
            else
                h = static_cast<int>(w * 0.75);
        }
        if (gl)
            gl->setGeometry(0, 0, w, h);
        if (overlay)
            overlay->setGeometry(0, 0, w, h);
    }
};

// The rubber band of the zoom, pan, distance and window tools, drawn over
// the map instead of with XOR on the front buffer.
class RubberOverlay : public QWidget
{
public:
    explicit RubberOverlay(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const MapWindowState& s = grpState();
        if (!s.rubberShown)
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        const QPoint a(s.firstX, s.firstY), b(s.lastX, s.lastY);
        if (s.tool == 2 || s.tool == 4)
            painter.drawLine(a, b);
        else
            painter.drawRect(QRect(a, b).normalized());
    }
};

} // namespace

void grpOpenBeside(int x, int y, int width, int height) { g_beside = QRect(x, y, width, height); }

CMapWindow* grpWindow() { return g_window; }
QWidget* grpMainWindow() { return g_window; }
CKvGLWidget* grpGLWidget() { return g_window ? g_window->GL() : nullptr; }
QWidget* grpQuickBar() { return g_window ? g_window->QuickBar() : nullptr; }
QWidget* grpHistoryBar() { return g_window ? g_window->HistoryBar() : nullptr; }
const char* grpReportStamp() { return grpState().stamp.c_str(); }

void grpInfo(const std::string& text) { KvShowMessage(text.c_str(), "Warning", KV_MB_OK | KV_MB_ICONINFORMATION); }

// ---------------------------------------------------------------------------
// The window

CMapWindow::CMapWindow(int mode)
    : m_mode(mode)
{
    // Beside another program's lease-map window it is told apart by its title.
    setWindowTitle(g_beside.isEmpty() ? "TAMBRIN Report Mapgfx Window" : kMapBesideTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildMenus();
    BuildToolbar();
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* area = new MapAreaWidget(central);
    m_mapArea = area;
    m_gl = new CKvGLWidget(area);
    m_gl->setMouseTracking(true);
    m_gl->installEventFilter(this);
    m_overlay = new RubberOverlay(area);
    area->gl = m_gl;
    area->overlay = m_overlay;
    m_hScroll = new QScrollBar(Qt::Horizontal, central);
    m_vScroll = new QScrollBar(Qt::Vertical, central);
    m_hScroll->setEnabled(false);
    m_vScroll->setEnabled(false);
    grid->addWidget(area, 1, 0);
    grid->addWidget(m_vScroll, 1, 1);
    grid->addWidget(m_hScroll, 2, 0);
    setCentralWidget(central);
    connect(m_hScroll, &QScrollBar::actionTriggered, this, [this](int action) {
        static const int codes[] = {-1, 1, 0, 3, 2, 6, 7, 5, -1};
        const int code = action >= 0 && action < 9 ? codes[action] : -1;
        if (code >= 0)
            grpOnHScroll(code, m_hScroll->sliderPosition());
    });
    connect(m_vScroll, &QScrollBar::actionTriggered, this, [this](int action) {
        static const int codes[] = {-1, 1, 0, 3, 2, 6, 7, 5, -1};
        const int code = action >= 0 && action < 9 ? codes[action] : -1;
        if (code >= 0)
            grpOnVScroll(code, m_vScroll->sliderPosition());
    });
    connect(m_gl, &CKvGLWidget::glReady, this, [] {
        g_drawn.reset(); // a new context starts with an empty picture
        if (!g_fontBuilt) {
            grpBuildFont();
            g_fontBuilt = true;
        }
    });
    // In the widget's logical pixels, as the mouse positions are.
    connect(m_gl, &CKvGLWidget::glResized, this, [this] { grpOnMapSize(m_gl->width(), m_gl->height()); });
    connect(m_gl, &CKvGLWidget::glPaint, this, [this] {
        // A paint asked by the window system draws always, and shows it.
        DrawMapInWindow(m_gl);
        g_presented = true;
    });
}

CMapWindow::~CMapWindow()
{
    // The destroy message: the lists and the loaded data go with the window.
    if (m_gl && m_gl->context())
        m_gl->makeCurrent();
    grpClearAllDisplayLists();
    grpReleaseLoadedData();
    if (m_gl && m_gl->context())
        m_gl->doneCurrent();
    g_fontBuilt = false;
    g_drawn.reset();
}

QAction* CMapWindow::AddCommand(QMenu* menu, int id, const char* text, bool checkable)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_commands[id] = action;
    return action;
}

void CMapWindow::BuildMenus()
{
    const bool block = m_mode == kMapModeBlock;
    QMenu* file = menuBar()->addMenu("&File");
    AddCommand(file, 40034, "P&rint...");
    AddCommand(file, 40033, "&Print Black /White");
    AddCommand(file, 40157, "Print Pre&view");
    AddCommand(file, 35700, "Save Map As &EMF...");
    AddCommand(file, 40081, "Save Map As &CGM...");
    if (!block) {
        AddCommand(file, 35701, " &Export...");
        file->addSeparator();
        AddCommand(file, 40101, "Save Settings As Default...");
    }
    file->addSeparator();
    AddCommand(file, 40021, block ? "&Close" : " &Exit");

    QMenu* view = menuBar()->addMenu("&View");
    AddCommand(view, 40001, "&Western and Central Gulf");
    AddCommand(view, 40005, "&Eastern Gulf");
    view->addSeparator();
    AddCommand(view, 40003, " Zoom &In", true);
    AddCommand(view, 40004, " Zoom &Out");
    AddCommand(view, 40007, " &Pan", true);
    if (!block) {
        AddCommand(view, 40150, "&Clear");
        AddCommand(view, 35715, "&3D View");
    }

    QMenu* pick = menuBar()->addMenu("&Pick");
    auto* pickGroup = new QActionGroup(this);
    for (QAction* a : {AddCommand(pick, 40008, "Pick &One", true), AddCommand(pick, 40009, "Pick &Multiple", true),
                       AddCommand(pick, 40010, "Pick by &Window", true)})
        pickGroup->addAction(a);
    m_commands[40008]->setChecked(true);
    pick->addSeparator();
    auto* styleGroup = new QActionGroup(this);
    for (QAction* a : {AddCommand(pick, 40012, "Full &Lease Report", true),
                       AddCommand(pick, 40013, "Full &Well Report", true),
                       AddCommand(pick, 40014, "&Bid History Report", true)})
        styleGroup->addAction(a);

    m_mapMenu = menuBar()->addMenu("&Map");
    m_defineSize = AddCommand(m_mapMenu, 40043, "Define...");
    AddCommand(m_mapMenu, 35703, "Projection...");
    if (!block) {
        QMenu* settings = menuBar()->addMenu("&Settings");
        AddCommand(settings, 40091, "Se&ttings...");
        AddCommand(settings, 40137, "&Datasets");
        AddCommand(settings, 40140, "Report F&ormats");
        AddCommand(settings, 40035, "&Layers");
        QMenu* reports = menuBar()->addMenu("&Reports");
        AddCommand(reports, 40070, "Well  List Report(s) for the map");
        AddCommand(reports, 40071, "Lease List Report(s) for the map");
        AddCommand(reports, 40072, "Pipeline List Report for the map");
        AddCommand(reports, 40107, "Platform List Report for the map");
        AddCommand(reports, 40145, "2D Shotpoint List Report for the map");
        AddCommand(reports, 40146, "3D Shotpoint List Report for the map");
    }

    QMenu* tools = menuBar()->addMenu("&Tools");
    AddCommand(tools, 35702, "LatLon and XY Converter...");
    AddCommand(tools, 40153, "Check Coordinate...");
    AddCommand(tools, 40156, "Check Distance...");
    AddCommand(tools, 35713, "NAD27 and NAD83  Converter...");
    AddCommand(tools, 40152, "Check Index");
    AddCommand(tools, 35724, "Log Images...");
    AddCommand(tools, 35725, "Options...");

    QMenu* help = menuBar()->addMenu("&Help");
    AddCommand(help, 40114, "&Contents");
    AddCommand(help, 40115, "&Download Latest...");
    AddCommand(help, 35719, "Send Feedback");
    AddCommand(help, 40086, "&About TAMBRIN Report...");
    connect(help, &QMenu::aboutToShow, this, [this] { EnableCommand(40115, grpIsDownloadMenuEnabled()); });
    RebuildMapSizeMenu(true);
}

void CMapWindow::BuildToolbar()
{
    m_toolbar = addToolBar("Toolbar");
    m_toolbar->setObjectName("toolbar126");
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    int position = 0;
    for (const ToolButtonDef& def : kToolButtons) {
        const int here = position++;
        // Mode 1 leaves out the first separator, "Layers" and the separator
        // after "Clear".
        if (m_mode == kMapModeBlock && (here == 2 || here == 3 || here == 9))
            continue;
        if (!def.button) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* action = m_toolbar->addAction(ToolIcon(def.tip), def.tip);
        action->setToolTip(def.tip);
        // Zoom In and Pan are modes: their buttons show it while one is on.
        action->setCheckable(def.command == 40003 || def.command == 40007);
        const int command = def.command;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        m_buttons[def.button] = action;
    }
}

void CMapWindow::RunCommand(int id)
{
    // a command may close the window
    const QPointer<CMapWindow> window(this);
    grpOnCommand(id);
    if (window)
        window->UpdateCommandStates();
}

QAction* CMapWindow::Command(int id) const
{
    auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second;
}

QAction* CMapWindow::Button(int buttonId) const
{
    auto it = m_buttons.find(buttonId);
    return it == m_buttons.end() ? nullptr : it->second;
}

void CMapWindow::EnableCommand(int id, bool enable)
{
    if (QAction* a = Command(id))
        a->setEnabled(enable);
}

void CMapWindow::CheckCommand(int id, bool check)
{
    if (QAction* a = Command(id))
        a->setChecked(check);
}

void CMapWindow::EnableButton(int buttonId, bool enable)
{
    if (QAction* a = Button(buttonId))
        a->setEnabled(enable);
}

void CMapWindow::RebuildMapSizeMenu(bool checkCurrent)
{
    for (auto& [id, action] : m_sizeEntries) {
        m_commands.erase(id);
        delete action;
    }
    m_sizeEntries.clear();
    const std::int32_t* v = mapgfx::GuiRecords().sizes.value;
    const int count = std::clamp<int>(v[1], 0, 4);
    auto* group = new QActionGroup(m_mapMenu);
    for (int i = 0; i < count; ++i) {
        const int id = 10000 + i;
        char text[32];
        std::snprintf(text, sizeof text, "%d X %d", v[2 + i], v[12 + i]);
        auto* action = new QAction(text, m_mapMenu);
        action->setCheckable(true);
        group->addAction(action);
        m_mapMenu->insertAction(m_defineSize, action);
        connect(action, &QAction::triggered, this, [id] { grpOnCommand(id); });
        m_sizeEntries[id] = action;
        m_commands[id] = action;
    }
    const int checked = checkCurrent ? v[0] : count - 1;
    if (QAction* a = Command(10000 + checked))
        a->setChecked(true);
}

void CMapWindow::LayOut()
{
    // Hidden widgets are laid out only when shown: the layouts run here.
    ensurePolished();
    for (QLayout* l : {layout(), centralWidget()->layout()})
        if (l)
            l->activate();
}

void CMapWindow::SizeToMap(int width, int height)
{
    const QSize extra = size() - m_mapArea->size();
    resize(width + std::max(0, extra.width()), height + std::max(0, extra.height()));
}

void CMapWindow::SetQuickBar(QWidget* bar)
{
    m_quickBar = bar;
    if (!bar)
        return;
    // Below the toolbar, as wide as the client area.
    static_cast<QGridLayout*>(centralWidget()->layout())->addWidget(bar, 0, 0, 1, 2);
    bar->show();
    grpState().quickBarHeight = bar->sizeHint().height();
}

void CMapWindow::SetHistoryBar(QWidget* bar)
{
    m_historyBar = bar;
    if (bar)
        m_toolbar->addWidget(bar);
}

QWidget* CMapWindow::QuickBar() const { return m_quickBar; }
QWidget* CMapWindow::HistoryBar() const { return m_historyBar; }

void CMapWindow::UpdateCommandStates()
{
    // Before every message: "Export" follows the map stage, "3D View" the
    // quick bar's block and "Go" button.
    EnableCommand(35701, grpIsDataMap());
    const bool threeD = GethWndBlock() && GethWndBlock()[0] && m_quickBar;
    EnableCommand(35715, threeD);
    EnableButton(35714, threeD);
    // The tool in force: zoom (1) or pan (2) until its second click.
    const int tool = grpState().tool;
    for (const auto& [command, button, on] :
         {std::tuple{40003, 35707, tool == 1}, std::tuple{40007, 35709, tool == 2}}) {
        CheckCommand(command, on);
        if (QAction* a = Button(button))
            a->setChecked(on);
    }
}

bool CMapWindow::event(QEvent* e)
{
    if (e->type() == CKvWindowMessage::EventType()) {
        auto* m = static_cast<CKvWindowMessage*>(e);
        switch (m->Message() - WM_USER) {
        case 3:
            grpOnLayerUpdate();
            break;
        case 5:
            grpOnReloadRequest();
            break;
        case 7:
            grpOnDetailUpdate();
            break;
        case 9:
            grpOnCommand(40137);
            break;
        case 11:
            grpOnCommand(40140);
            break;
        case 13:
            grpOnCommand(40101);
            break;
        case 201:
            if (grpWindowHooks().reportWindowClosed)
                grpWindowHooks().reportWindowClosed(reinterpret_cast<const char*>(m->WParam()));
            break;
        case 203:
            if (grpWindowHooks().reportWindowMessage)
                grpWindowHooks().reportWindowMessage(reinterpret_cast<const char*>(m->WParam()),
                                                     reinterpret_cast<const char*>(m->LParam()));
            break;
        default:
            break;
        }
        return true;
    }
    if (e->type() == QEvent::WindowActivate && grpEntryKind() == kMapEntryLeaseBlk) {
        // Keep the layer block, reread the rest of the settings file.  Departs
        // from a second box, "Can't read settings file.": the read says why.
        const mapgfx::GuiLayerSettings kept = mapgfx::GuiRecords().layers;
        GuiLoadSettings(3);
        mapgfx::GuiRecords().layers = kept;
    }
    if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::MouseButtonPress)
        UpdateCommandStates();
    return QMainWindow::event(e);
}

void CMapWindow::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    // The window manager's frame is known once it has framed the window:
    // the window is placed again with it, once, so that the frame fits too.
    if (!m_framed && isVisible() && frameGeometry().size() != size()) {
        m_framed = true;
        QTimer::singleShot(0, this, [this] {
            LayOut();
            ApplyPlacement(this);
        });
    }
}

void CMapWindow::closeEvent(QCloseEvent* e)
{
    SavePlacement(this);
    g_lastX = std::max(0, x());
    g_lastY = std::max(0, y());
    g_lastMapWidth = m_gl->width();
    g_lastMapHeight = m_gl->height();
    if (m_historyBar)
        m_historyBar->deleteLater();
    if (grpWindowHooks().closeReportWindows)
        grpWindowHooks().closeReportWindows();
    e->accept();
}

void CMapWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        MapWindowState& s = grpState();
        if (isMinimized()) {
            if (grpWindowHooks().showReportWindows)
                grpWindowHooks().showReportWindows(0);
            s.minimised = true;
        } else if (s.minimised) {
            if (grpWindowHooks().showReportWindows)
                grpWindowHooks().showReportWindows(1);
            s.minimised = false;
        }
    }
    QMainWindow::changeEvent(e);
}

bool CMapWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_gl) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPoint p = me->position().toPoint();
            UpdateCommandStates();
            if (me->button() == Qt::LeftButton) {
                const bool banding = grpBandStarted();
                grpOnLButtonDown(p.x(), p.y());
                m_bandPressed = !banding && grpBandStarted();
            } else if (me->button() == Qt::RightButton) {
                grpOnRButtonDown(p.x(), p.y());
            }
            UpdateCommandStates();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton && m_bandPressed) {
                m_bandPressed = false;
                const QPoint p = me->position().toPoint();
                grpOnLButtonUp(p.x(), p.y());
                UpdateCommandStates();
            }
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            grpOnMouseMove(p.x(), p.y());
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// Sizes, view and drawing

void grpOnMapSize(int width, int height)
{
    MapWindowState& s = grpState();
    if (width <= 0 || height <= 0)
        return;
    if (s.firstSize) {
        s.startWidth = width;
        s.startHeight = static_cast<int>(width * 0.75);
        s.firstSize = false;
    }
    s.scaleFactor = static_cast<float>(width) / static_cast<float>(std::max(1, s.startWidth));
    if (QWidget* bar = grpQuickBar(); bar && grpEntryKind() == kMapEntryMapgfx && grpWindowMode() != kMapModeBlock)
        KvSendMessage(bar, kMapWmNotify, 999, 0);
    grpSetView();
    SetPreviewAdjust(s.toolbarHeight + s.quickBarHeight);
}

bool grpMakeCurrent()
{
    CKvGLWidget* gl = grpGLWidget();
    if (!gl || !gl->context() || !gl->context()->isValid())
        return false;
    gl->makeCurrent();
    return QOpenGLContext::currentContext() == gl->context();
}

void grpApplyGLView()
{
    CKvGLWidget* gl = grpGLWidget();
    if (!gl)
        return;
    const MapExtent e = grpCurrentExtent();
    glViewport(0, 0, gl->GetWidth(), gl->GetHeight());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(e.xmin, e.xmax, e.ymin, e.ymax, 1.0, -1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void grpDrawWindowMap()
{
    CKvGLWidget* gl = grpGLWidget();
    if (!gl || gl->IsPainting() || g_drawingSuspended)
        return;
    // The window keeps its picture: the same one is not drawn again.
    if (g_drawn && *g_drawn == CurrentPicture(gl))
        return;
    if (!grpMakeCurrent())
        return;
    DrawMapInWindow(gl);
    g_presented = false;
    glFlush();
}

void grpRefresh()
{
    CKvGLWidget* gl = grpGLWidget();
    if (!gl || g_drawingSuspended)
        return;
    grpDrawWindowMap();
    if (!g_presented) {
        gl->SwapBuffers();
        g_presented = true;
    }
    if (grpWindow() && grpWindow()->Overlay())
        grpWindow()->Overlay()->update();
}

long grpWindowDrawCount()
{
    return g_windowDraws;
}

void grpSuspendWindowDrawing(bool suspend)
{
    g_drawingSuspended = suspend;
}

std::intptr_t grpSendWindowMessage(int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    return KvSendMessage(grpMainWindow(), message, wParam, lParam);
}

void grpSendCommand(int id) { grpOnCommand(id); }

void grpUpdateMenuStatus()
{
    CMapWindow* w = grpWindow();
    if (!w)
        return;
    const int level = grpZoomLevel();
    w->EnableCommand(40004, level > 0);
    w->EnableCommand(40007, level > 0);
    w->EnableButton(35708, level > 0);
    w->EnableButton(35709, level > 0);
    if (grpEntryKind() == kMapEntryMapgfx) {
        w->EnableCommand(40150, false);
        w->EnableButton(35710, false);
        w->EnableButton(35712, grpIsDataMap());
    } else {
        for (int id : {40091, 40001, 40005, 40043, 40137, 40141, 35701, 35715})
            w->EnableCommand(id, false);
        for (int id : {35704, 35705, 35712, 35714})
            w->EnableButton(id, false);
    }
    grpUpdateMenuEnabling();
}

// ---------------------------------------------------------------------------
// Commands

namespace {

void OpenPage(const std::string& address)
{
    kvui::WaitCursor wait;
    if (address.empty() || !kvui::OpenOnDesktop(QUrl(QString::fromStdString(address))))
        grpWarning("Can't open website! Please check your browser. ");
}

std::string InstallSetting(const char* value, const char* fallback)
{
    const std::string text = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), value, false);
    return text.empty() || text == CKvUtRegistry::NO_VALUE ? fallback : text;
}

void PrintCommand(int select, int colourMode, int printMode)
{
    const MapWindowState& s = grpState();
    SetPrintSelect(select);
    SetColorMode(colourMode);
    SetPrintMode(printMode);
    if (printMode == 100)
        SetPreviewHwnd(grpMainWindow());
    const MapExtent e = grpCurrentExtent();
    grpSetPrintView({s.scaleFactor, s.level, e.xmin, e.ymin, e.xmax, e.ymax});
    grpPrintMap();
}

void HelpFile()
{
    kvui::WaitCursor wait;
    const std::string home = RegistryText("SOFTWARE\\KVI", "HOME_DIR");
    if (home.empty()) {
        grpWarning("Can't read registry. ");
        return;
    }
    const std::string path = kvfs::JoinPath(kvfs::JoinPath(home, "Help"), "ZVhelp.chm");
    if (path.size() >= 256) {
        grpWarning("File name too long.");
        return;
    }
    if (!kvfs::IsFile(kvfs::NativePath(path)) ||
        !kvui::OpenOnDesktop(QUrl::fromLocalFile(QString::fromStdString(kvfs::NativePath(path)))))
        grpWarning("Can't open help file.");
}

// The 3-D viewer: a running one listens on a per-user local socket; else
// it is started with the logon on its standard input, as the block
// selection's window gets it, rather than among its arguments.
void ThreeDView()
{
    kvui::WaitCursor wait;
    GrpPickedBlocks& picked = grpPickedBlocks();
    const GrpPickedBlocks saved = picked;
    picked.count = 0;
    grpAppendPick(GethWndAreacode(), GethWndBlock());
    grpSplitBlocks();
    SaveNewSettings(picked.areaCode[0], picked.blockNumber[0], picked.extension[0]);
    picked = saved;

    const QString user = QString::fromLocal8Bit(qgetenv("USER"));
    QLocalSocket socket;
    socket.connectToServer("ZV3D-" + user);
    if (socket.waitForConnected(500)) {
        socket.write("1141\n");
        socket.waitForBytesWritten(500);
        socket.disconnectFromServer();
        return;
    }
    // user, password and service, each ended by a NUL
    std::string login;
    for (const char* field : {grpGetUser(), grpGetPassword(), grpGetDatabase()})
        login += std::string(field ? field : "") + '\0';
    const bool started = tambrin::StartProgramWithInput({"ZV3D", "ZV3D"}, "", login);
    std::fill(login.begin(), login.end(), '\0');
    if (!started)
        grpWarning("Can't start ZV3D.");
}

void ListReport(int kind)
{
    if (grpWindowHooks().runListReport)
        grpWindowHooks().runListReport(kind);
}

} // namespace

void grpOnCommand(int id)
{
    CMapWindow* w = grpWindow();
    MapWindowState& s = grpState();
    const MapWindowHooks& hooks = grpWindowHooks();
    auto setPick = [&](bool one, bool multiple, bool window, int rubber, int radio) {
        s.pickOne = one;
        s.pickMultiple = multiple;
        s.pickWindow = window;
        s.rubber = rubber;
        if (w)
            w->CheckCommand(radio, true);
    };
    auto setStyle = [&](int radio, int style) {
        if (w) {
            w->CheckCommand(radio, true);
            w->EnableCommand(40009, true);
            w->EnableCommand(40010, true);
        }
        s.reportStyle = style;
    };
    switch (id) {
    case 40001:
    case 40005:
        if (QWidget* bar = grpHistoryBar())
            bar->hide();
        grpLoadRegion(id == 40001 ? 2 : 3);
        grpReleaseLoadedData();
        grpRefresh();
        if (hooks.closeReportWindows)
            hooks.closeReportWindows();
        break;
    case 40003:
        s.tool = 1;
        s.rubber = 1;
        break;
    case 40004:
        grpZoomOut();
        grpRefresh();
        break;
    case 40007:
        if (s.level > 0) {
            s.tool = 2;
            s.rubber = 1;
        }
        break;
    case 40008:
        setPick(true, false, false, 0, 40008);
        break;
    case 40009:
        setPick(false, true, false, 0, 40009);
        break;
    case 40010:
        setPick(false, false, true, 1, 40010);
        break;
    case 40012:
        setStyle(40012, 300);
        break;
    case 40013:
        setStyle(40013, 400);
        break;
    case 40014:
        setStyle(40014, 500);
        break;
    case 40021:
        if (w)
            w->close();
        break;
    case 40034:
        PrintCommand(1, 103, 101);
        break;
    case 40033:
        PrintCommand(0, 104, 101);
        break;
    case 40157:
        PrintCommand(0, 103, 100);
        break;
    case 35700:
        PrintCommand(0, 103, 102);
        break;
    case 1124:
        EndPreview();
        break;
    case 40081:
        if (hooks.openCgmDialog)
            hooks.openCgmDialog();
        break;
    case 40091:
    case 40137:
        if (hooks.openSettingsSheet)
            hooks.openSettingsSheet(0);
        break;
    case 40140:
        if (hooks.openSettingsSheet)
            hooks.openSettingsSheet(1);
        break;
    case 40035:
        if (hooks.openSettingsSheet)
            hooks.openSettingsSheet(2);
        break;
    case 40101:
        grpSaveSettingsAsDefault();
        break;
    case 35701: {
        kvui::WaitCursor wait;
        const GrpPickedBlocks& p = grpPickedBlocks();
        SaveNewSettings(p.count > 0 ? p.areaCode[0] : "", p.count > 0 ? p.blockNumber[0] : "",
                        p.count > 0 ? p.extension[0] : "");
        grpRefresh();
        break;
    }
    case 35715:
        ThreeDView();
        break;
    case 40043:
        grpMapSizeCommand();
        break;
    case 35703: {
        int cancelled = 0;
        const int zone = OpenProjectionDialog(grpGetMapZone(), &cancelled);
        if (!cancelled) {
            grpWarning("new projection " + std::to_string(zone));
            if (zone != grpGetMapZone())
                grpReloadMap(1, zone);
        }
        break;
    }
    case 40150:
        if (hooks.endMultiPost)
            hooks.endMultiPost();
        grpRefresh();
        if (hooks.closeReportWindows)
            hooks.closeReportWindows();
        break;
    case 35702:
        OpenConverterDialog();
        break;
    case 40153:
        grpCheckCoordinateCommand();
        break;
    case 40156:
        grpCheckDistanceCommand();
        break;
    case 35713:
        OpenNADConverterDialog();
        break;
    case 40152:
        IndexCheck(grpGetOwner());
        break;
    case 35724:
        OpenPage(InstallSetting("LOG_IMAGES_PAGE", "https://www.korvane.com/logimages"));
        break;
    case 35725: {
        const int answer = KvShowMessage(
            "If you want to turn on the message box, press 'Yes'\nIf you do not want to see message box, press 'No'",
            "Message Box Skip Option", KV_MB_YESNOCANCEL);
        if (answer == KV_IDYES)
            SetMessageDlgFlag(1);
        else if (answer == KV_IDNO)
            SetMessageDlgFlag(0);
        break;
    }
    case 40114:
        HelpFile();
        break;
    case 40115:
        OpenPage(kvreminder::DownloadPage());
        break;
    case 35719:
        OpenPage("mailto:" + InstallSetting("FEEDBACK_ADDRESS", "support@korvane.com"));
        break;
    case 40086:
        grpAbout();
        break;
    case 9000:
    case 9001:
        if (hooks.quickReport)
            hooks.quickReport(id == 9000 ? 20 : 21);
        break;
    case 9002:
    case 40070:
        ListReport(10);
        break;
    case 9003:
    case 40071:
        ListReport(2);
        break;
    case 9004:
    case 40072:
        ListReport(30);
        break;
    case 9005:
    case 40145:
        ListReport(40);
        break;
    case 9006:
    case 40146:
        ListReport(41);
        break;
    case 9007:
        ListReport(99);
        break;
    case 9008:
        grpShowQuickArea(GethWndAreacode(), GethWndBlock());
        break;
    case 9009:
    case 40107:
        ListReport(14);
        break;
    case 40103: ListReport(7); break;
    case 40104: ListReport(11); break;
    case 40105: ListReport(12); break;
    case 40106: ListReport(13); break;
    case 40108: ListReport(3); break;
    case 40109: ListReport(4); break;
    case 40110: ListReport(6); break;
    case 40124: ListReport(5); break;
    case 40142: ListReport(22); break;
    case 40143: ListReport(23); break;
    case 40144: ListReport(24); break;
    case 9010:
    case 9011:
        break;
    default:
        if (id >= 9021 && id <= 9521)
            grpReportPickedItem(id - 9021);
        else
            grpMapSizeDefault(id);
        break;
    }
}

// ---------------------------------------------------------------------------
// The run

namespace {

QApplication* EnsureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    if (QCoreApplication::instance())
        return nullptr; // a console application cannot show the window
    static int argc = 1;
    static char name[] = "mapgfx";
    static char* argv[] = {name, nullptr};
    // the library makes the application of a host without one: its
    // runtime folder is the user's own, as the programs' is
    kvfs::UseOwnRuntimeFolder();
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

void CopyLogon(const char* user, const char* password, const char* database)
{
    // Texts of 100 characters or more are reported and then cut to the
    // logon buffers.
    if (user && std::strlen(user) >= 100)
        RunTimeError(435);
    if (password && std::strlen(password) >= 100)
        RunTimeError(436);
    if (database && std::strlen(database) >= 100)
        RunTimeError(437);
    SetOraUID(user ? user : "");
    SetOraPassword(password ? password : "");
    if (database && std::strcmp(database, "no database") == 0)
        SetOraDatabase("");
    else
        SetOraDatabase(database ? database : "");
}

// The program that runs a block selection in a process of its own: in the
// home folder's bin, else beside the program running.
std::string BlockMapProgram()
{
    const std::string home = RegistryText("SOFTWARE\\KVI", "HOME_DIR");
    if (!home.empty()) {
        const std::string inHome = kvfs::NativePath(kvfs::JoinPath(home, "bin/tambrin_blockmap"));
        if (kvfs::AccessOf(inHome, X_OK) == 0)
            return inHome;
    }
    return (QCoreApplication::applicationDirPath() + "/tambrin_blockmap").toStdString();
}

// The window is one a process: its state is the library's.  A block
// selection asked for while another run's window is up (the report map)
// shows its window in a process of its own, which hands back its picks as
// the run here would; the caller waits as it waits for the window, and its
// windows take no input meanwhile.  The login goes through a pipe, each
// field ended by a NUL (no C string holds one), never on the command line
// or in the environment.  Null when it cannot run or its answer is no
// result text.
const char* RunBlockSelectionApart(const char* user, const char* password, const char* database,
                                   const char* stamp, const char* owner)
{
    static std::string result;
    const std::string program = BlockMapProgram();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* secret : tambrin::kLoginVariables)
        environment.remove(QString::fromLatin1(secret));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Where the window up here stands, for the other to open beside it.
    QStringList arguments;
    if (g_window) {
        const QRect r = g_window->frameGeometry();
        arguments << "--beside" << QString("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    process.start(QString::fromStdString(program), arguments);
    if (!process.waitForStarted(30000)) {
        grpWarning(("The block selection window cannot be started: " + program + ": " +
                    process.errorString().toStdString() + ".")
                       .c_str());
        return nullptr;
    }
    std::string login;
    for (const char* field : {user, password, database, owner, stamp})
        login += std::string(field ? field : "") + '\0';
    // and where this program's registry keeps the product's folders
    for (const std::string& field : {CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(),
                                     CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey()})
        login += field.substr(0, field.find('\0')) + '\0';
    const bool handed = process.write(login.data(), static_cast<qint64>(login.size())) ==
                        static_cast<qint64>(login.size());
    std::fill(login.begin(), login.end(), '\0');
    process.closeWriteChannel();
    QPointer<QWidget> caller = QApplication::activeModalWidget();
    if (caller)
        caller->setEnabled(false);
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (caller)
        caller->setEnabled(true);
    // The program ending (its loop left by quit) ends the window too.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return nullptr;
    }
    const bool stopped = process.exitStatus() != QProcess::NormalExit;
    if (!handed || stopped || process.exitCode() != 0) {
        // Exit code 1: the window could not be made, and its program said why.
        if (stopped || process.exitCode() != 1)
            grpWarning(("The block selection ended without a pick: its window (" + program + ") " +
                        (stopped ? std::string("was stopped")
                                 : "ended with exit code " + std::to_string(process.exitCode())) +
                        ".")
                           .c_str());
        return nullptr;
    }
    // one line: the result text and its line end
    const std::string answer = process.readAllStandardOutput().toStdString();
    const std::string_view text = std::string_view(answer).substr(0, answer.empty() ? 0 : answer.size() - 1);
    if (answer.empty() || answer.back() != '\n' || !grpIsResultText(text)) {
        grpWarning(("The block selection window's answer is no block list: " + program + ".").c_str());
        return nullptr;
    }
    result = text;
    return result.c_str();
}

} // namespace

const char* grpRunWindow(const char* user, const char* password, const char* database, int mode,
                         const char* stamp, const char* owner, int entryKind)
{
    if (g_running) {
        if (mode == kMapModeBlock && entryKind == kMapEntryMapgfx)
            return RunBlockSelectionApart(user, password, database, stamp, owner);
        // Another call while the window runs raises it and returns null.
        if (g_window) {
            g_window->raise();
            g_window->activateWindow();
        }
        return nullptr;
    }
    QApplication* app = EnsureApplication();
    if (!app) {
        grpWarning("The lease-map window needs a graphical session.");
        return nullptr;
    }
    if (!CKvGLWidget::S_DisplayHasOpenGL()) {
        KvShowMessage("The display offers no OpenGL: the lease map cannot be drawn.", "Create OpenGL Rendering Context",
                      KV_MB_OK | KV_MB_ICONERROR);
        return nullptr;
    }
    MapWindowState& s = grpState();
    s.windowMode = mode;
    s.entryKind = entryKind;
    s.toolbarHeight = 30;
    s.quickBarHeight = mode == kMapModeQuick ? 91 : 0;
    mapgfx::GuiSetEntryKind(entryKind);
    mapgfx::GuiSetWindowMode(mode);
    s.stamp = stamp ? stamp : "";
    SetOraOwner(owner ? owner : "");
    CopyLogon(user, password, database);
    mapgfx::GuiSetTableOwner(grpGetOwner());

    StartUp();
    mapgfx::GuiSetSaveNotice([] {
        if (QWidget* bar = grpQuickBar())
            KvSendMessage(bar, kMapWmNotify, 997, 0);
    });
    if (mode == kMapModeQuick)
        grpLoadDataset();
    grpReleaseLoadedData();

    g_running = true;
    auto* window = new CMapWindow(mode);
    g_window = window;
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);

    {
        kvui::WaitCursor wait;
        if (grpWindowHooks().resetReportWindows)
            grpWindowHooks().resetReportWindows();
        grpReadWellSymbols();
    }
    if (mode == kMapModeBlock) {
        window->CheckCommand(40008, true);
        window->CheckCommand(40012, true);
        s.reportStyle = 300;
        for (int id : {40012, 40013, 40014})
            window->EnableCommand(id, false);
    }
    // Created at the map size of the previous run, then placed; the layouts
    // give the map area its size before the window is shown.
    window->move(g_lastX, g_lastY);
    window->resize(800, 600);
    if (g_lastMapWidth > 0 && g_lastMapHeight > 0)
        window->SizeToMap(g_lastMapWidth, g_lastMapHeight);
    window->LayOut();
    ApplyPlacement(window);
    // Called from a modal dialog (the block dialog's "Select from Map"), the
    // window is modal over it: else the dialog's modality blocks its input.
    if (QWidget* caller = QApplication::activeModalWidget()) {
        window->setWindowModality(Qt::ApplicationModal);
        window->winId();
        if (window->windowHandle() && caller->window()->windowHandle())
            window->windowHandle()->setTransientParent(caller->window()->windowHandle());
    }
    window->show();
    KeepContentsWhenCovered(window);
    // The OpenGL context exists once the map area is shown.
    QElapsedTimer timer;
    timer.start();
    while (!(window->GL()->context() && window->GL()->context()->isValid()) && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QOpenGLContext* context = window->GL()->CreateRenderContext();
    if (!context || !window->GL()->ChoosePixelFormat(window->GL()->format())) {
        // A window without OpenGL is reported and the call returns null; the
        // host goes on.
        KvShowMessage(window->GL()->GetLastError().c_str(), "Create OpenGL Rendering Context",
                      KV_MB_OK | KV_MB_ICONERROR);
        g_running = false;
        delete window;
        return nullptr;
    }
    grpCreateHistoryBar();
    if (entryKind == kMapEntryMapgfx && mode != kMapModeBlock)
        grpCreateQuickBar();
    // Placed again with the bars (and the frame, when the window manager
    // has framed the window by now; else moveEvent places it once framed).
    window->LayOut();
    ApplyPlacement(window);

    grpOnMapSize(window->GL()->width(), window->GL()->height());
    grpSetView();
    grpLoadRegion(2);
    grpRefresh();
    SetAppMode(entryKind);
    SetDBOwner(grpGetOwner());
    if (entryKind == kMapEntryLeaseBlk) {
        // No layer load switches the report map's lists on: the posts
        // (list 51) and the legend are drawn only once the switches are set.
        grpApplyLayerSwitches();
        grpShowStatus();
        if (grpWindowHooks().startMultiPost)
            grpWindowHooks().startMultiPost();
    }
    if (mode == kMapModeQuick)
        grpCheckLatestVersion();

    if (g_window)
        loop.exec();
    g_running = false;
    // A status the window's work left open goes with the window.
    grpEndStatus();

    grpSplitBlocks();
    grpBuildResultText();
    grpFreeWellSymbols();
    // Departs from "Can't write settings file." after a failed save: the save
    // said its file and cause.  Without a work folder (the start said so)
    // the close saves nothing and says nothing.
    if (mode == kMapModeQuick && !CKvUtRegistry::S_GetUserWorkFolder().empty())
        GuiSaveSettingsToFile(1);
    return grpResultText();
}
