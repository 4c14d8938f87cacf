// The lease-map window on a real display, driven by mouse events from
// inside its own message loop: area and block picks in window mode 1 and
// the result text, a second entry while the window runs, rubber-band zoom
// and pan, and the block selection's quota and menus.
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapwin_support.h"
#include "MapMenus_p.h"
#include "MapWindow_p.h"

#include "KvDbInfo.h"
#include "KvDispGLWidget.h"
#include "RapidBar.h"
#include "KvGuiBlkExtDlg.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <csignal>
#include <sstream>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

using mapdemo::Backend;

// The exports by their C names, as the hosts bind them.
using WinMapgfxExport = const char* (*)(const char*, const char*, const char*, int, const char*, const char*);
using WinLeaseBlkExport = const char* (*)(const char*, const char*, const char*, int, const char*, const char*,
                                          const char*);
template <class F> F WinExport(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name)); }

// A layer step the redraw test turns on: it fills the map extent in red on
// list 700 when asked to, else it adds nothing.
constexpr int kWinStepList = 700;
bool g_winStepOn = false;
bool g_winStepAdds = false;
bool g_winStepSlow = false; // the step takes longer than the spacing of the load's draws

int WinStepLoad()
{
    if (!g_winStepAdds)
        return 1;
    if (g_winStepSlow)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const MapExtent e = grpCurrentExtent();
    grpSetListOn(kWinStepList, 1);
    GrpDrawRecord& r = grpDrawRecord();
    const GrpTemplateTransform kept = r.transform;
    r.transform = GrpTemplateTransform{0, 0, 1, 1, 0};
    r.list = kWinStepList;
    r.dim = 0;
    r.colour = 5;
    r.fillMode = 2;
    r.background = 0;
    r.pickId = 0;
    const float xs[] = {e.xmin, e.xmax, e.xmax, e.xmin, e.xmin}, ys[] = {e.ymin, e.ymin, e.ymax, e.ymax, e.ymin};
    for (int i = 0; i < 5; ++i) {
        r.code = i == 0 ? 7 : 8;
        r.x1 = xs[i];
        r.y1 = ys[i];
        grpAddDrawRecord();
    }
    r.code = 20;
    grpAddDrawRecord();
    r.fillMode = 0;
    r.background = 1;
    r.list = 0;
    r.transform = kept;
    return 1;
}

const MapLoadStepRegistrar g_winStep({kMapLoadFieldBoundaries + 5, nullptr, [] { return g_winStepOn ? 1 : 0; },
                                      WinStepLoad, nullptr, false, false, nullptr, nullptr});

// The colour of the window's map at its centre, as it stands in the buffer
// the window shows.
QRgb WinCentrePixel()
{
    if (!grpMakeCurrent())
        return 0;
    unsigned char rgba[4] = {};
    glReadPixels(grpGLWidget()->GetWidth() / 2, grpGLWidget()->GetHeight() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return qRgb(rgba[0], rgba[1], rgba[2]);
}

// The block map around Eugene Island 50 with only the lease blocks on.
void WinBlockMapOfEugeneIsland50()
{
    layertest::OnlyLeaseBlocksOn();
    GrpPickedBlocks& picked = grpPickedBlocks();
    picked.count = 0;
    grpAppendPick("17709", "50");
    grpSendCommand(40008);
    grpFinishSelection();
}

class MapWindowGL : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
    }
    const char* Run(int mode)
    {
        const auto run = WinExport<WinMapgfxExport>("mapgfx");
        EXPECT_NE(run, nullptr);
        return run ? run("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", mode, "20260101", "TAMBRIN")
                   : nullptr;
    }
    kvui::MessageCapture m_boxes;
};

TEST_P(MapWindowGL, PickOneBlockReturnsItsText)
{
    std::string block;
    bool second = true;
    WinWhenShown([&] {
        EXPECT_EQ(grpMapStage(), kMapStageRegion);
        // A second entry while the window runs raises it and returns null.
        second = WinExport<WinLeaseBlkExport>("leaseBlk")("TAMBRIN", "x", "DEMO", 0, "", "TAMBRIN", "") == nullptr;
        const int area = WinLabelId("17709");
        ASSERT_GT(area, 0);
        const QPoint at = WinFindPick(1, area);
        ASSERT_GE(at.x(), 0) << "no pixel picks the area";
        WinClick(at);
        ASSERT_EQ(grpMapStage(), kMapStageArea);
        ASSERT_EQ(grpCurrentAreaCount(), 1);
        EXPECT_STREQ(grpCurrentArea(0), "17709");
        // The first block number of the area map.
        block = grpGetPickLabel(1);
        const QPoint b = WinFindPick(1, 1);
        ASSERT_GE(b.x(), 0) << "no pixel picks block " << block;
        WinClick(b); // pick one in mode 1 ends the run
    });
    const char* result = Run(kMapModeBlock);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(second);
    EXPECT_FALSE(block.empty());
    EXPECT_EQ(std::string(result), "1,300,EUGENE ISLAND," + block + ",,");
    EXPECT_EQ(grpMainWindow(), nullptr);
}

TEST_P(MapWindowGL, PickMultipleKeepsEachBlockOnce)
{
    std::string first, second;
    WinWhenShown([&] {
        const QPoint at = WinFindPick(1, WinLabelId("17709"));
        ASSERT_GE(at.x(), 0);
        WinClick(at);
        ASSERT_EQ(grpMapStage(), kMapStageArea);
        grpSendCommand(40009);
        first = grpGetPickLabel(1);
        second = grpGetPickLabel(2);
        const QPoint a = WinFindPick(1, 1), b = WinFindPick(1, 2);
        ASSERT_GE(a.x(), 0);
        ASSERT_GE(b.x(), 0);
        WinClick(a);
        WinClick(b);
        WinClick(a); // the same block again is dropped
        EXPECT_EQ(grpPickedBlocks().count, 2);
        WinClick(a, Qt::RightButton); // ends the selection
    });
    const char* result = Run(kMapModeBlock);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result), "2,300,EUGENE ISLAND," + first + ",,EUGENE ISLAND," + second + ",,");
}

// What Pick Multiple picks is marked as it is picked: an area's name on
// the region template, then blocks' numbers on the area map, drawn in red
// (and nothing of what is not picked).
TEST_P(MapWindowGL, PickMultipleMarksEachPickAsItIsMade)
{
    const auto colours = [](int list, int id) {
        std::set<int> found;
        for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
            if (p->pickId == id)
                found.insert(p->colour);
        return found;
    };
    // red pixels around a pick's pixel
    const auto red = [](QPoint at) {
        const QImage image = grpGLWidget()->grabFramebuffer();
        const double ratio = image.width() / static_cast<double>(grpGLWidget()->width());
        int n = 0;
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const int x = static_cast<int>((at.x() + dx) * ratio), y = static_cast<int>((at.y() + dy) * ratio);
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
                    n += image.pixel(x, y) == qRgb(255, 0, 0);
            }
        return n;
    };
    std::set<int> areaBefore, areaAfter, otherArea, blockAfter, otherBlock;
    int redBefore = -1, redAfter = -1, redBlock = -1;
    WinWhenShown([&] {
        grpSendCommand(40009);
        const int area = WinLabelId("17709"), other = WinLabelId("17707");
        ASSERT_GT(area, 0);
        ASSERT_GT(other, 0);
        const QPoint at = WinFindPick(1, area);
        ASSERT_GE(at.x(), 0);
        areaBefore = colours(1, area);
        redBefore = red(at);
        WinClick(at);
        ASSERT_EQ(grpMapStage(), kMapStageRegion) << "Pick Multiple stays on the region template";
        areaAfter = colours(1, area);
        otherArea = colours(1, other);
        redAfter = red(at);
        WinClick(at, Qt::RightButton); // the areas picked
        ASSERT_EQ(grpMapStage(), kMapStageArea);
        const QPoint b = WinFindPick(1, 1);
        ASSERT_GE(b.x(), 0);
        WinClick(b);
        blockAfter = colours(1, 1);
        otherBlock = colours(1, 2);
        redBlock = red(b);
        grpSendCommand(40021);
    });
    Run(kMapModeBlock);
    EXPECT_EQ(areaBefore.count(5), 0u) << "the area's name is not red before the pick";
    EXPECT_EQ(areaAfter, std::set<int>{5});
    EXPECT_EQ(otherArea.count(5), 0u) << "an area not picked is not marked";
    EXPECT_EQ(redBefore, 0);
    EXPECT_GT(redAfter, 0) << "the mark shows";
    EXPECT_EQ(blockAfter, std::set<int>{5});
    EXPECT_EQ(otherBlock.count(5), 0u);
    EXPECT_GT(redBlock, 0);
}

TEST_P(MapWindowGL, ClosingWithoutPickReturnsZero)
{
    WinWhenShown([] { grpSendCommand(40021); });
    const char* result = Run(kMapModeBlock);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "0");
}

// Rubber-band zoom and pan by mouse events; the expected extents worked
// out here from the window's own formulas of pixels and levels.
TEST_P(MapWindowGL, ZoomAndPanByMouse)
{
    WinWhenShown([&] {
        const int W = grpStartupWidth();
        const int H = grpStartupHeight();
        const float scale = grpScaleFactor();
        ASSERT_GT(W, 100);
        EXPECT_EQ(grpZoomLevel(), 0);
        // Pan at level 0 falls back to pick.
        grpSendCommand(40007);
        EXPECT_FALSE(grpWindow()->Command(40004)->isEnabled());

        // Zoom In by its button, which shows the mode on until the zoom
        CMapWindow* window = grpWindow();
        const auto checked = [window](int command, int button) {
            return window->Command(command)->isChecked() && window->Button(button)->isChecked();
        };
        window->Button(35707)->trigger();
        EXPECT_TRUE(checked(40003, 35707));
        const QPoint p1(100, 100), p2(300, 220);
        WinClick(p1);
        WinMouse(QEvent::MouseMove, Qt::NoButton, QPoint(200, 160));
        EXPECT_TRUE(checked(40003, 35707));
        WinClick(p2);
        EXPECT_FALSE(window->Command(40003)->isChecked() || window->Button(35707)->isChecked());
        ASSERT_EQ(grpZoomLevel(), 1);
        // Box x 100..315, map y (H*scale-220)..(H*scale-100)+14, made 4:3.
        const double mh = H * scale;
        double bx1 = 100, bx2 = 300 + 15, by1 = mh - 220, by2 = mh - 100 + 14;
        double w = bx2 - bx1, h = by2 - by1;
        const double cx = (bx1 + bx2) / 2, cy = (by1 + by2) / 2;
        if (h / w > 0.75)
            w = h * 1.3333334;
        else
            h = w * 0.75;
        const double sw = W * scale;
        const MapExtent e = grpCurrentExtent();
        EXPECT_NEAR(e.xmin, -40000 + 100000 * (cx - w / 2) / sw, 1.0);
        EXPECT_NEAR(e.xmax, -40000 + 100000 * (cx + w / 2) / sw, 1.0);
        EXPECT_NEAR(e.ymin, -40000 + 75000 * (cy - h / 2) / mh, 1.0);
        EXPECT_NEAR(e.ymax, -40000 + 75000 * (cy + h / 2) / mh, 1.0);
        EXPECT_TRUE(grpWindow()->Command(40004)->isEnabled());
        EXPECT_TRUE(grpWindow()->HScroll()->isEnabled());

        // Pan 50 pixels right and 20 down: the extent moves left and up.
        window->Command(40007)->trigger();
        EXPECT_TRUE(checked(40007, 35709));
        EXPECT_FALSE(window->Button(35707)->isChecked());
        WinClick(QPoint(200, 200));
        WinMouse(QEvent::MouseMove, Qt::NoButton, QPoint(230, 210));
        WinClick(QPoint(250, 220));
        EXPECT_FALSE(window->Command(40007)->isChecked() || window->Button(35709)->isChecked());
        const MapExtent p = grpCurrentExtent();
        const double X = e.xmax - e.xmin, Y = e.ymax - e.ymin;
        EXPECT_NEAR(p.xmin, e.xmin - X * 50 / sw, 1.0);
        EXPECT_NEAR(p.ymin, e.ymin + Y * 20 / mh, 1.0);
        EXPECT_NEAR(p.xmax - p.xmin, X, 1.0);

        // A pan far past the corner stops at the world's edge.
        grpSendCommand(40007);
        WinClick(QPoint(10, 10));
        WinClick(QPoint(W - 10, H - 10));
        const MapExtent c = grpCurrentExtent();
        EXPECT_FLOAT_EQ(c.xmin, -40000.0f);
        EXPECT_NEAR(c.ymax, 35000.0f, 1.0);
        EXPECT_NEAR(c.xmax - c.xmin, X, 1.0);

        // A click without drag zooms to the fixed box; zoom out returns.
        grpSendCommand(40003);
        WinClick(QPoint(100, 100));
        WinClick(QPoint(100, 100));
        EXPECT_EQ(grpZoomLevel(), 2);
        grpSendCommand(40004);
        grpSendCommand(40004);
        EXPECT_EQ(grpZoomLevel(), 0);
        EXPECT_FALSE(grpWindow()->HScroll()->isEnabled());
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeBlock), nullptr);
}

// A drag ends the band where the button comes up, as a second click does;
// a press and release on the spot is one click, and the band waits.
TEST_P(MapWindowGL, ADragZoomsAndPansAsTheTwoClicksDo)
{
    MapExtent twoClicks{}, dragged{}, panned{}, clickedPan{};
    int afterOneClick = -1;
    const auto drag = [](QPoint from, QPoint to) {
        WinMouse(QEvent::MouseButtonPress, Qt::LeftButton, from);
        WinMouse(QEvent::MouseMove, Qt::NoButton, (from + to) / 2);
        WinMouse(QEvent::MouseButtonRelease, Qt::LeftButton, to);
    };
    WinWhenShown([&] {
        grpSendCommand(40003);
        WinClick(QPoint(100, 100));
        WinClick(QPoint(300, 220));
        twoClicks = grpCurrentExtent();
        grpSendCommand(40004);

        grpSendCommand(40003);
        WinMouse(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
        WinMouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(100, 100));
        afterOneClick = grpZoomLevel();
        grpSendCommand(40004);
        grpSendCommand(40003);
        drag(QPoint(100, 100), QPoint(300, 220));
        ASSERT_EQ(grpZoomLevel(), 1);
        dragged = grpCurrentExtent();

        grpSendCommand(40007);
        WinClick(QPoint(200, 200));
        WinClick(QPoint(250, 220));
        clickedPan = grpCurrentExtent();
        grpSendCommand(40007);
        drag(QPoint(250, 220), QPoint(200, 200));
        panned = grpCurrentExtent();
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeBlock), nullptr);
    EXPECT_EQ(afterOneClick, 0) << "a click without a drag waits for the second";
    for (const auto& [got, want] : {std::pair{dragged, twoClicks}, std::pair{panned, dragged}}) {
        EXPECT_FLOAT_EQ(got.xmin, want.xmin);
        EXPECT_FLOAT_EQ(got.ymin, want.ymin);
        EXPECT_FLOAT_EQ(got.xmax, want.xmax);
        EXPECT_FLOAT_EQ(got.ymax, want.ymax);
    }
    EXPECT_LT(clickedPan.xmin, dragged.xmin) << "the pan moved the view";
}

// The window fits the work area of its screen, the map 4:3, whatever
// placement the registry kept: one larger than the screen, or beyond it.
TEST_P(MapWindowGL, TheWindowFitsItsScreen)
{
    for (const char* stored : {"", "0 0 5000 4000", "3000 2000 400 300"}) {
        SetRegValueGeneric(HKEY_CURRENT_USER, "Software\\Korvane\\ZVApp", "BlockWinSize", RB_REG_TEXT, stored);
        QRect frame, work;
        QSize map;
        WinWhenShown([&] {
            CMapWindow* w = grpWindow();
            frame = w->frameGeometry();
            work = w->screen()->availableGeometry();
            map = w->MapArea()->size();
            grpSendCommand(40021);
        });
        ASSERT_NE(Run(kMapModeBlock), nullptr);
        EXPECT_TRUE(work.contains(frame)) << stored << ": " << frame.x() << "," << frame.y() << " " << frame.width()
                                          << "x" << frame.height() << " on " << work.width() << "x" << work.height();
        EXPECT_NEAR(map.width() * 0.75, map.height(), 1.0) << stored;
        EXPECT_GT(map.width(), work.width() / 3) << stored;
    }
}

// The File menu: both roads print and save the map as a picture and as
// CGM; the block selection has no export and no settings to save.
TEST_P(MapWindowGL, TheFileMenuOfEachRoad)
{
    const auto fileMenu = [] {
        std::vector<std::string> items;
        for (QAction* a : grpWindow()->menuBar()->actions().front()->menu()->actions())
            if (!a->isSeparator())
                items.push_back(a->text().toStdString());
        return items;
    };
    std::vector<std::string> block, report;
    WinWhenShown([&] {
        block = fileMenu();
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeBlock), nullptr);
    WinWhenShown([&] {
        report = fileMenu();
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeReport), nullptr);
    EXPECT_EQ(block, (std::vector<std::string>{"P&rint...", "&Print Black /White", "Print Pre&view",
                                               "Save Map As &EMF...", "Save Map As &CGM...", "&Close"}));
    EXPECT_EQ(report, (std::vector<std::string>{"P&rint...", "&Print Black /White", "Print Pre&view",
                                                "Save Map As &EMF...", "Save Map As &CGM...", " &Export...",
                                                "Save Settings As Default...", " &Exit"}));
}

TEST_P(MapWindowGL, NothingUnderTheClickIsReported)
{
    WinWhenShown([&] {
        // The top left corner of the overview is open sea with no text.
        WinClick(QPoint(2, 2));
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeBlock), nullptr);
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "Nothing selected, try again.");
}

// "3D View" without a running viewer starts it with an argument list and
// the logon on its standard input: the password is on no command line and
// in no environment, not even where this program's own has a login.  The
// viewer here is a script that keeps what it got.
TEST_P(MapWindowGL, ThreeDViewHandsTheViewerTheLogonOnItsStandardInput)
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/zv3d-start-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    {
        std::ofstream viewer(folder / "ZV3D");
        viewer << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$ZV3D_RECORD/arguments\"\nenv > \"$ZV3D_RECORD/environment\"\n"
                  "cat > \"$ZV3D_RECORD/input.part\"\nmv \"$ZV3D_RECORD/input.part\" \"$ZV3D_RECORD/input\"\n";
    }
    fs::permissions(folder / "ZV3D", fs::perms::owner_all);
    const std::string password = mapdemo::PasswordOf("TAMBRIN");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);
    setenv("ZV3D_RECORD", folder.c_str(), 1);
    setenv("TAMBRIN_LOGIN", ("TAMBRIN/" + password + "@DEMO").c_str(), 1);
    setenv("TAMBRIN_PASSWORD", password.c_str(), 1);
    WinWhenShown([] {
        grpSendCommand(35715);
        grpSendCommand(40021);
    });
    const bool ran = Run(kMapModeReport) != nullptr;
    setenv("PATH", path.c_str(), 1);
    unsetenv("ZV3D_RECORD");
    unsetenv("TAMBRIN_LOGIN");
    unsetenv("TAMBRIN_PASSWORD");
    ASSERT_TRUE(ran);
    // the viewer runs on its own: what it kept, once it is there
    for (int i = 0; i < 300 && !fs::exists(folder / "input"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto read = [&](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read("input"), std::string("TAMBRIN") + '\0' + password + '\0' + "DEMO" + '\0');
    EXPECT_EQ(read("arguments"), "ZV3D\n");
    const std::string environment = read("environment");
    EXPECT_NE(environment.find("ZV3D_RECORD=" + folder.string()), std::string::npos) << environment;
    EXPECT_EQ(environment.find("TAMBRIN_LOGIN="), std::string::npos) << environment;
    EXPECT_EQ(environment.find("TAMBRIN_PASSWORD="), std::string::npos) << environment;
    // (the demo password is also a word of the folders' names)
    EXPECT_EQ(environment.find("/" + password + "@"), std::string::npos) << environment;
    EXPECT_EQ(("\n" + environment).find("=" + password + "\n"), std::string::npos) << environment;
    std::error_code ec;
    fs::remove_all(folder, ec);
}

namespace {

// The pid of this process's child running the program `name` (as /proc
// shortens it), 0 while there is none.
pid_t WinChild(const std::string& name)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == ::getpid() && line.substr(open + 1, close - open - 1) == name.substr(0, 15))
            return static_cast<pid_t>(std::stol(line.substr(0, open)));
    }
    return 0;
}

} // namespace

// A block selection asked for while the window runs opens in a program of
// its own; that program killed, the selection ends without a pick, and
// the user is told so.
TEST_P(MapWindowGL, AKilledBlockSelectionApartIsReported)
{
    const char* picked = "not run";
    bool killed = false;
    WinWhenShown([&] {
        QTimer::singleShot(50, [&killed] {
            QElapsedTimer waited;
            waited.start();
            pid_t child = 0;
            while (!(child = WinChild("tambrin_blockmap")) && waited.elapsed() < kvui::kTestPatienceMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            killed = child > 0 && ::kill(child, SIGKILL) == 0;
        });
        m_boxes.Clear();
        picked = Run(kMapModeBlock);
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeReport), nullptr);
    ASSERT_TRUE(killed) << "no block selection program to kill";
    EXPECT_EQ(picked, nullptr);
    const std::vector<std::string> boxes = m_boxes.Texts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("The block selection ended without a pick: its window (", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("tambrin_blockmap) was stopped."), std::string::npos) << boxes[0];
}

// The quick map writes the dataset list first and its settings at close.
TEST_P(MapWindowGL, QuickMapWritesDatasetListAndSettings)
{
    const std::string settings = mapgfx::GuiSettingsPath(1);
    std::filesystem::remove(settings);
    bool reportMenu = false;
    WinWhenShown([&] {
        reportMenu = grpWindow()->Command(40070) != nullptr && !grpWindow()->Command(40070)->isEnabled();
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeQuick), nullptr);
    EXPECT_TRUE(reportMenu); // the list reports wait for a data map
    EXPECT_TRUE(std::filesystem::exists(mapgfx::GuiSettingsPath(1))) << mapgfx::GuiSettingsPath(1);
    bool datasets = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mapdemo::WorkFolder()))
        datasets = datasets || entry.path().filename() == "dataset.itx";
    EXPECT_TRUE(datasets) << (m_boxes.Count() ? m_boxes.Texts()[0] : std::string());
}

// On a data map a pick lists what lies under the click with its kind by
// the pick-id range; a lease block's label names area, block and extension.
TEST_P(MapWindowGL, DetailPickOnADataMapListsTheLeaseBlock)
{
    const auto rows = mapdemo::Query("select i.areacode, to_char(i.lbnum) from TAMBRIN.GULF_MEXICO_LBI i "
                                     "where i.areacode = '17709' and i.lbext is null order by i.lbnum");
    ASSERT_FALSE(rows.empty());
    std::vector<MapMenuRow> shown;
    int blockId = 0;
    WinWhenShown([&] {
        // Only the lease blocks load.
        layertest::OnlyLeaseBlocksOn();
        GrpPickedBlocks& picked = grpPickedBlocks();
        picked.count = 0;
        grpAppendPick(rows[0][0].c_str(), rows[0][1].c_str());
        grpSendCommand(40008);
        grpFinishSelection();
        ASSERT_EQ(grpMapStage(), kMapModeQuick);
        grpRefresh();
        const GrpPrimitive* label = grpDisplayList(111)->head;
        while (label && (label->type != kPrimText || label->pickId < 115000))
            label = label->next;
        ASSERT_NE(label, nullptr) << "no block label; blocks loaded: " << grpBlockList()->count;
        blockId = label->pickId;
        const QPoint at = WinFindPick(111, blockId);
        ASSERT_GE(at.x(), 0);
        // The reports are not run here: the menu and the block report are
        // caught.
        const MapWindowHooks saved = grpWindowHooks();
        grpWindowHooks().runBlockReport = [](const char*, const char*, int) {};
        grpWindowHooks().runItemReport = [](const char*, int, int) {};
        grpSetMenuRunner([&](const std::vector<MapMenuRow>& r) {
            shown = r;
            return 0;
        });
        grpState().pickRowCount = 0;
        WinClick(at);
        grpSetMenuRunner(nullptr);
        grpWindowHooks() = saved;
        if (shown.empty() && grpPickRowCount() == 1) // one row runs its report at once
            shown.push_back({9021, std::string(grpPickRow(0)->label) + " (" + grpPickRow(0)->kind + ")"});
        grpSendCommand(40021);
    });
    ASSERT_NE(Run(kMapModeQuick), nullptr);
    ASSERT_FALSE(shown.empty());
    bool sawBlock = false;
    for (const MapMenuRow& r : shown)
        sawBlock = sawBlock || (r.text.rfind("17709#", 0) == 0 && r.text.find(" (Lease Block)") != std::string::npos);
    EXPECT_TRUE(sawBlock) << shown[0].text;
    EXPECT_GE(blockId, 115000);
    EXPECT_LT(blockId, 120000);
}

// Refreshes of an unchanged map neither draw nor present it again; a step
// that adds items draws them, clearing them draws again, and a paint of the
// window system still draws.
TEST_P(MapWindowGL, UnchangedMapIsNotDrawnAgain)
{
    long drawsOfEmptyLoad = -1, drawsOfAddingLoad = -1, drawsOfRefresh = -1, drawsOfClear = -1, drawsOfPaint = -1;
    QRgb added = 0, cleared = 0;
    WinWhenShown([&] {
        WinBlockMapOfEugeneIsland50();
        ASSERT_TRUE(grpIsDataMap());
        g_winStepOn = true;
        const auto drawsOfLoad = [] {
            const long first = grpWindowDrawCount();
            grpShowStatus();
            grpLoadLayers();
            grpCloseStatus();
            grpRefresh();
            return grpWindowDrawCount() - first;
        };
        // The loaded blocks are not loaded again: the steps add nothing.
        drawsOfEmptyLoad = drawsOfLoad();
        g_winStepAdds = true;
        drawsOfAddingLoad = drawsOfLoad();
        g_winStepAdds = false;
        g_winStepOn = false;
        added = WinCentrePixel();

        long before = grpWindowDrawCount();
        grpRefresh();
        drawsOfRefresh = grpWindowDrawCount() - before;

        before = grpWindowDrawCount();
        grpClearDisplayList(kWinStepList);
        grpSetListOn(kWinStepList, 0);
        grpRefresh();
        drawsOfClear = grpWindowDrawCount() - before;
        cleared = WinCentrePixel();

        WinSpin(50);
        before = grpWindowDrawCount();
        grpGLWidget()->repaint();
        if (grpWindowDrawCount() == before) {
            // Not exposed at that moment (a loaded machine): asked again, drawn once it shows.
            grpGLWidget()->update();
            for (int i = 0; i < 300 && grpWindowDrawCount() == before; ++i)
                WinSpin(10);
        }
        drawsOfPaint = grpWindowDrawCount() - before;
        grpSendCommand(40021);
    });
    Run(kMapModeQuick);
    g_winStepOn = g_winStepAdds = false;
    EXPECT_EQ(drawsOfEmptyLoad, 0);
    EXPECT_EQ(drawsOfAddingLoad, 1);
    EXPECT_EQ(drawsOfRefresh, 0);
    EXPECT_EQ(drawsOfClear, 1);
    EXPECT_EQ(drawsOfPaint, 1);
    EXPECT_EQ(added, qRgb(255, 0, 0));
    EXPECT_NE(cleared, qRgb(255, 0, 0));
}

// A load whose step ran long shows the map grown so far before the load
// ends; the final refresh then has nothing left to draw.
TEST_P(MapWindowGL, ASlowLoadShowsTheMapAsItGrows)
{
    long drawsInLoad = -1, drawsAfter = -1;
    QRgb during = 0;
    WinWhenShown([&] {
        WinBlockMapOfEugeneIsland50();
        ASSERT_TRUE(grpIsDataMap());
        g_winStepOn = g_winStepAdds = g_winStepSlow = true;
        const long first = grpWindowDrawCount();
        grpShowStatus();
        grpLoadLayers();
        drawsInLoad = grpWindowDrawCount() - first;
        during = WinCentrePixel();
        grpCloseStatus();
        const long before = grpWindowDrawCount();
        grpRefresh();
        drawsAfter = grpWindowDrawCount() - before;
        g_winStepOn = g_winStepAdds = g_winStepSlow = false;
        grpClearDisplayList(kWinStepList);
        grpSetListOn(kWinStepList, 0);
        grpSendCommand(40021);
    });
    Run(kMapModeQuick);
    g_winStepOn = g_winStepAdds = g_winStepSlow = false;
    EXPECT_EQ(drawsInLoad, 1);
    EXPECT_EQ(during, qRgb(255, 0, 0));
    EXPECT_EQ(drawsAfter, 0);
}

// The status dialog of a load goes from over the map without the map window
// being exposed again: the display keeps what the dialog covered.
TEST_P(MapWindowGL, TheStatusDialogGoesWithoutExposingTheMap)
{
    struct ExposeCounter : QObject
    {
        int exposes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Expose)
                ++exposes;
            return false;
        }
    } counter;
    bool overlapped = false, hidden = false;
    WinWhenShown([&] {
        QWindow* map = grpWindow()->windowHandle();
        ASSERT_NE(map, nullptr);
        grpShowStatus();
        grpSetStatus("Getting Wells ...");
        QWidget* dialog = grpStatusDialog();
        ASSERT_NE(dialog, nullptr);
        WinSpin(300);
        overlapped = dialog->isVisible() && dialog->frameGeometry().intersects(grpWindow()->frameGeometry());
        map->installEventFilter(&counter);
        grpCloseStatus();
        WinSpin(500);
        map->removeEventFilter(&counter);
        hidden = !dialog->isVisible();
        grpSendCommand(40021);
    });
    Run(kMapModeQuick);
    EXPECT_TRUE(overlapped);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(counter.exposes, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, MapWindowGL, ::testing::Values(Backend::File),
                         [](const auto& info) { return mapdemo::BackendName(info.param); });

} // namespace
