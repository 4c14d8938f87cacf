// The load sequence without a window: registered steps run in their order
// under their status text, Cancel stops after the step and the next load
// fetches what was left; the extent of a picked block on the demo database;
// the status dialog's nesting; "Define Map Size" and the map-size entries.
#include "MapMenus_p.h"
#include "MapWindow_p.h"
#include "layers_support.h"
#include "mapdemo_support.h"

#include "RapidBar.h"
#include "gdrv.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "mapgfx_settings.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QWindow>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The test's steps run only while a test turns them on.
bool g_loadSeqOn = false;
std::vector<std::string> g_loadSeqRan;
bool g_loadSeqCancelIn = false;
int g_loadSeqReleased = 0;

std::string LoadSeqStatusText()
{
    QWidget* dialog = grpStatusDialog();
    if (!dialog)
        return "<none>";
    auto* label = dialog->findChild<QLabel*>("status1041");
    return label ? label->text().toStdString() : "<none>";
}

int LoadSeqOn() { return g_loadSeqOn ? 1 : 0; }

int LoadSeqRecord(const char* name, bool cancel)
{
    g_loadSeqRan.push_back(std::string(name) + "|" + LoadSeqStatusText());
    if (cancel && g_loadSeqCancelIn) {
        auto* button = grpStatusDialog()->findChild<QPushButton*>("cancel1161");
        button->click();
    }
    return 1;
}

// Registered out of order: the table sorts them.
const MapLoadStepRegistrar g_loadSeqShot2D({kMapLoadShot2D + 5, "Getting Test Lines ...", LoadSeqOn,
                                            [] { return LoadSeqRecord("lines", false); },
                                            [] { ++g_loadSeqReleased; }, true, true, nullptr, nullptr});
const MapLoadStepRegistrar g_loadSeqBlocks({kMapLoadLeaseBlocks + 5, "Getting Test Blocks ...", LoadSeqOn,
                                            [] { return LoadSeqRecord("blocks", false); }, nullptr, true, false,
                                            nullptr, nullptr});
const MapLoadStepRegistrar g_loadSeqWells({kMapLoadWells + 5, "Getting Test Wells ...", LoadSeqOn,
                                           [] { return LoadSeqRecord("wells", true); }, nullptr, true, true,
                                           nullptr, nullptr});
// A step without a loaded flag runs on every load (as the pipelines).
const MapLoadStepRegistrar g_loadSeqAlways({kMapLoadPipelines + 5, nullptr, LoadSeqOn,
                                            [] { return LoadSeqRecord("always", false); }, nullptr, false, false,
                                            nullptr, nullptr});

class MapLoadSequence : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        m_layers = mapgfx::GuiRecords().layers;
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        // Only the test's steps and the lease blocks, whatever layers the
        // tests before switched on.
        layertest::OnlyLeaseBlocksOn();
        grpReleaseLoadedData();
        g_loadSeqRan.clear();
        g_loadSeqReleased = 0;
        g_loadSeqCancelIn = false;
        g_loadSeqOn = true;
    }
    void TearDown() override
    {
        g_loadSeqOn = false;
        grpReleaseLoadedData();
        // The layer switches a test turned off come back on, with their lists.
        mapgfx::GuiRecords().layers = m_layers;
        grpApplyLayerSwitches();
    }
    kvui::MessageCapture m_boxes;
    mapgfx::GuiLayerSettings m_layers{};
};

TEST_P(MapLoadSequence, StepsRunInOrderUnderTheirStatus)
{
    grpShowStatus();
    EXPECT_EQ(grpLoadLayers(), 999);
    grpCloseStatus();
    EXPECT_EQ(g_loadSeqRan, (std::vector<std::string>{"blocks|Getting Test Blocks ...", "wells|Getting Test Wells ...",
                                                      "always|Getting Test Wells ...",
                                                      "lines|Getting Test Lines ..."}));
    // Loaded layers are not loaded again; the step without a flag is.
    g_loadSeqRan.clear();
    grpShowStatus();
    EXPECT_EQ(grpLoadLayers(), 999);
    grpCloseStatus();
    EXPECT_EQ(g_loadSeqRan, (std::vector<std::string>{"always|"}));
    // Releasing the data clears the flags and calls the steps' release.
    grpReleaseLoadedData();
    EXPECT_EQ(g_loadSeqReleased, 1);
    EXPECT_FALSE(grpIsStepLoaded(kMapLoadLeaseBlocks + 5));
}

TEST_P(MapLoadSequence, CancelStopsAndTheNextLoadFetchesTheRest)
{
    g_loadSeqCancelIn = true;
    grpShowStatus();
    EXPECT_EQ(grpLoadLayers(), -1);
    EXPECT_EQ(grpStatusDialog(), nullptr); // the cancelled load closed the dialog
    EXPECT_EQ(g_loadSeqRan.size(), 2u);
    EXPECT_TRUE(grpIsStepLoaded(kMapLoadLeaseBlocks + 5));
    EXPECT_FALSE(grpIsStepLoaded(kMapLoadWells + 5));
    EXPECT_FALSE(grpIsStepLoaded(kMapLoadShot2D + 5));

    g_loadSeqCancelIn = false;
    g_loadSeqRan.clear();
    grpShowStatus();
    EXPECT_FALSE(grpStatusCancelled()); // a new dialog starts uncancelled
    EXPECT_EQ(grpLoadLayers(), 999);
    grpCloseStatus();
    EXPECT_EQ(g_loadSeqRan, (std::vector<std::string>{"wells|Getting Test Wells ...", "always|Getting Test Wells ...",
                                                      "lines|Getting Test Lines ..."}));
}

TEST_P(MapLoadSequence, StatusDialogNestsAndHonoursTheCancelSwitch)
{
    grpShowStatus();
    grpShowStatus();
    grpSetStatus("one");
    grpCloseStatus();
    ASSERT_NE(grpStatusDialog(), nullptr);
    EXPECT_EQ(LoadSeqStatusText(), "one");
    grpCloseStatus();
    EXPECT_EQ(grpStatusDialog(), nullptr);
    grpCloseStatus(); // one close too many changes nothing
    grpEnableStatusCancel(0);
    grpShowStatus();
    EXPECT_FALSE(grpStatusDialog()->findChild<QPushButton*>("cancel1161")->isEnabled());
    grpCloseStatus();
    grpEnableStatusCancel(1);
}

// A close followed by a show keeps the one dialog, fresh as a new one; it
// goes once the event loop runs.  Pumps come spaced out, yet a Cancel click
// waiting in the queue is seen.
TEST_P(MapLoadSequence, AClosedDialogIsTakenBackByTheNextShowAndHiddenByTheEventLoop)
{
    grpShowStatus();
    grpSetStatus("Getting Test Blocks ...");
    QPointer<QWidget> first = grpStatusDialog();
    ASSERT_NE(first, nullptr);
    first->findChild<QPushButton*>("cancel1161")->click();
    grpCloseStatus();
    EXPECT_EQ(grpStatusDialog(), nullptr);
    grpEnableStatusCancel(0);
    grpShowStatus();
    EXPECT_EQ(grpStatusDialog(), first.data());
    EXPECT_EQ(LoadSeqStatusText(), "");
    EXPECT_FALSE(grpStatusCancelled());
    EXPECT_FALSE(first->findChild<QPushButton*>("cancel1161")->isEnabled());
    grpEnableStatusCancel(1);
    grpCloseStatus();
    grpShowStatus();
    grpSetStatus("one");
    QWidget* cancel = grpStatusDialog()->findChild<QPushButton*>("cancel1161");
    const QPoint at = cancel->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(cancel, new QMouseEvent(type, QPointF(at), cancel->mapToGlobal(QPointF(at)),
                                                            Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
    QElapsedTimer waited;
    waited.start();
    while (!grpStatusCancelled() && waited.elapsed() < 5000)
        QThread::msleep(5);
    EXPECT_TRUE(grpStatusCancelled());
    grpCloseStatus();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible()); // still up until the event loop runs
    QCoreApplication::processEvents();
    ASSERT_NE(first, nullptr); // kept for the next show
    EXPECT_FALSE(first->isVisible());
    grpShowStatus();
    EXPECT_EQ(grpStatusDialog(), first.data());
    EXPECT_TRUE(first->isVisible());
    grpCloseStatus();
}

// While the status dialog is up only its own input gets through, and that
// of a box the load shows over it (a question of the lease post).
TEST_P(MapLoadSequence, OnlyTheStatusDialogTakesInputDuringALoad)
{
    struct Probe : QWidget
    {
        using QWidget::QWidget;
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } probe;
    // through the widget's window, as the window system's input comes
    auto press = [](QWidget* w, QEvent::Type type) {
        QWidget* top = w->window();
        const QPointF at = w->mapTo(top, QPointF(2, 2));
        QMouseEvent e(type, at, at, w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &e);
    };
    probe.resize(40, 40);
    probe.show();
    grpShowStatus();
    press(&probe, QEvent::MouseButtonPress);
    EXPECT_EQ(probe.presses, 0);
    auto* cancel = grpStatusDialog()->findChild<QPushButton*>("cancel1161");
    press(cancel, QEvent::MouseButtonPress);
    press(cancel, QEvent::MouseButtonRelease);
    EXPECT_TRUE(grpStatusCancelled());
    {
        QDialog box;
        box.setModal(true);
        Probe answer(&box);
        answer.resize(40, 40);
        box.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &box);
        press(&answer, QEvent::MouseButtonPress);
        press(&probe, QEvent::MouseButtonPress);
        EXPECT_EQ(answer.presses, 1);
        EXPECT_EQ(probe.presses, 0);
    }
    grpCloseStatus();
    press(&probe, QEvent::MouseButtonPress);
    EXPECT_EQ(probe.presses, 1);

    // A status shown twice and closed once, its dialog gone with the
    // window it belonged to: nothing is held back, and the window's end
    // closes it whole.
    grpShowStatus();
    grpShowStatus();
    grpCloseStatus();
    delete grpStatusDialog();
    press(&probe, QEvent::MouseButtonPress);
    EXPECT_EQ(probe.presses, 2);
    grpEndStatus();
    EXPECT_EQ(grpStatusDialog(), nullptr);
    grpShowStatus();
    ASSERT_NE(grpStatusDialog(), nullptr) << "the next show shows it again";
    press(&probe, QEvent::MouseButtonPress);
    EXPECT_EQ(probe.presses, 2);
    grpCloseStatus();
    press(&probe, QEvent::MouseButtonPress);
    EXPECT_EQ(probe.presses, 3);
}

// One picked block and a 3 x 3 map: the bounds are three blocks around
// it, made 4:3 on the map and 5 % larger.
TEST_P(MapLoadSequence, PickedBlockExtentOfAThreeByThreeMap)
{
    const auto rows = mapdemo::Query("select i.areacode, to_char(i.lbnum), min(v.lon), max(v.lon), min(v.lat), "
                                     "max(v.lat) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v "
                                     "where i.refnum = v.refnum and i.areacode = '17709' and i.lbext is null "
                                     "group by i.areacode, i.lbnum order by i.lbnum");
    ASSERT_FALSE(rows.empty());
    const double lon0 = std::stod(rows[0][2]), lon1 = std::stod(rows[0][3]);
    const double lat0 = std::stod(rows[0][4]), lat1 = std::stod(rows[0][5]);
    mapgfx::GuiSetDefaultSettings(); // current size 3 x 3
    GrpPickedBlocks& picked = grpPickedBlocks();
    picked.count = 0;
    grpAppendPick(rows[0][0].c_str(), rows[0][1].c_str());
    std::snprintf(picked.blockNumber[0], sizeof picked.blockNumber[0], "%s", rows[0][1].c_str());
    grpSendCommand(40008); // pick one

    double lat = 0, lon = 0, h = 0, w = 0;
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    ASSERT_EQ(grpPickedBlocksExtent(&lat, &lon, &h, &w), 1) << (m_boxes.Count() ? m_boxes.Texts()[0] : "");
    EXPECT_NEAR(lat, (lat0 + lat1) / 2, 1e-9);
    EXPECT_NEAR(lon, (lon0 + lon1) / 2, 1e-9);
    EXPECT_NEAR(h, (lat1 - lat0) / 2 * 3, 1e-9);
    EXPECT_NEAR(w, (lon1 - lon0) / 2 * 3, 1e-9);

    // Only the lease blocks (a step without a switch) load.
    layertest::OnlyLeaseBlocksOn();
    g_loadSeqOn = false;
    grpSetMapStage(kMapModeReport);
    ASSERT_EQ(grpLoadMap(0, 0), 1);
    EXPECT_GT(grpBlockList()->count, 0); // the blocks of the map were loaded
    double eh = (lat1 - lat0) / 2 * 3, ew = (lon1 - lon0) / 2 * 3;
    if (eh / ew >= 0.650759)
        ew = eh * 1.5366671840112853;
    else
        eh = ew * 0.650759;
    const MapBounds& b = grpGetMapBounds();
    EXPECT_NEAR(b.maxLat - b.minLat, 2 * eh * 1.05, 1e-9);
    EXPECT_NEAR(b.maxLon - b.minLon, 2 * ew * 1.05, 1e-9);
    EXPECT_NEAR((b.maxLat + b.minLat) / 2, (lat0 + lat1) / 2, 1e-9);
    // The map's corners land in the world rectangle's corners (the fit
    // keeps the smaller scale, so one side fills it exactly).
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    lldrv(b.minLat, b.minLon, &x0, &y0, grpGetMapZone());
    lldrv(b.maxLat, b.maxLon, &x1, &y1, grpGetMapZone());
    const GrpPointF lo = grpDataToWorld(static_cast<float>(x0), static_cast<float>(y0), grpDrawRecord().transform);
    const GrpPointF hi = grpDataToWorld(static_cast<float>(x1), static_cast<float>(y1), grpDrawRecord().transform);
    EXPECT_TRUE(std::fabs(lo.x + 40000) < 50 || std::fabs(lo.y + 40000) < 50) << lo.x << " " << lo.y;
    EXPECT_TRUE(std::fabs(hi.x - 60000) < 50 || std::fabs(hi.y - 35145) < 50) << hi.x << " " << hi.y;
    grpSetMapStage(kMapStageRegion);
    for (const std::string& t : m_boxes.Texts())
        ADD_FAILURE() << t;
}

TEST_P(MapLoadSequence, UnknownPickedBlockSuspendsTheLoad)
{
    GrpPickedBlocks& picked = grpPickedBlocks();
    picked.count = 0;
    grpAppendPick("17709", "99999");
    std::snprintf(picked.blockNumber[0], sizeof picked.blockNumber[0], "99999");
    grpSendCommand(40008);
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    grpShowStatus();
    double lat, lon, h, w;
    EXPECT_EQ(grpPickedBlocksExtent(&lat, &lon, &h, &w), 0);
    EXPECT_EQ(grpStatusDialog(), nullptr);
    const auto texts = m_boxes.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "   Unable to retrieve picked lease block information.\n   Data retrieval suspended."),
              texts.end());
}

// A written settings file is announced (the window tells its quick bar);
// a failed write is not.
TEST_P(MapLoadSequence, SettingsSaveIsAnnounced)
{
    static int notices = 0;
    notices = 0;
    mapgfx::GuiSetSaveNotice([] { ++notices; });
    mapgfx::GuiSetUserName("TAMBRIN");
    mapgfx::GuiSetDefaultSettings();
    EXPECT_EQ(GuiSaveSettingsToFile(1), 1);
    EXPECT_EQ(notices, 1);
    mapgfx::GuiSetUserName("bad/name");
    EXPECT_EQ(GuiSaveSettingsToFile(1), 0);
    EXPECT_EQ(notices, 1);
    mapgfx::GuiSetSaveNotice(nullptr);
    mapgfx::GuiSetUserName("TAMBRIN");
}

// The logon user of SetOraUID names the settings files, as a caller that
// logs the window on before it reads the settings expects.
TEST_P(MapLoadSequence, TheLogonUserNamesTheSettingsFiles)
{
    mapgfx::GuiSetDefaultSettings();
    const std::string logon = grpGetUser();
    const struct
    {
        const char* user;
        int written;
    } cases[] = {{"bad/name", 0}, {"TAMBRIN", 1}, {"", 0}, {"TAMBRIN", 1}};
    for (const auto& c : cases) {
        SetOraUID(c.user);
        EXPECT_EQ(GuiSaveSettingsToFile(1), c.written) << c.user;
        EXPECT_EQ(GuiLoadSettings(3), c.written) << c.user;
    }
    SetOraUID(logon.c_str());
    m_boxes.Clear();
}

// The quick bar's controls from the demo database, with the shipped icons;
// without the icons the set-up says so.
TEST_P(MapLoadSequence, QuickBarControlsAreSetUp)
{
    QComboBox areaName, areaCode, block, kinds;
    areaCode.setEditable(true);
    QTabBar choice;
    QPushButton go, exit;
    const MapQuickBarControls controls{&areaName, &areaCode, &block, &choice, &go, &exit, &kinds};
    const std::string saved = grpState().appFolder;
    grpState().appFolder = std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/App";
    // The bar's creation hands RapidBar the window's logon first.
    SetDBOwner("TAMBRIN");
    SetLoginDb(grpGetUser(), grpGetPassword(), grpGetDatabase());
    EXPECT_EQ(grpSetupQuickBarControls(controls), 1);
    EXPECT_GT(areaCode.count(), 0); // the area abbreviations
    EXPECT_EQ(areaCode.lineEdit()->maxLength(), 2);
    EXPECT_GT(choice.count(), 0);
    EXPECT_FALSE(go.isEnabled());
    EXPECT_FALSE(go.icon().isNull());
    EXPECT_FALSE(exit.icon().isNull());
    ASSERT_EQ(kinds.count(), 6);
    EXPECT_EQ(kinds.currentText(), "All");
    EXPECT_EQ(kinds.itemText(5), "Completions");
    EXPECT_TRUE(kinds.isHidden());
    grpState().appFolder = "/nonexistent";
    QPushButton go2, exit2;
    EXPECT_EQ(grpSetupQuickBarControls({&areaName, &areaCode, &block, &choice, &go2, &exit2, &kinds}), 0);
    EXPECT_TRUE(go2.icon().isNull());
    grpState().appFolder = saved;
}

INSTANTIATE_TEST_SUITE_P(Demo, MapLoadSequence, ::testing::Values(mapdemo::Backend::File),
                         [](const auto& info) { return mapdemo::BackendName(info.param); });

// "Define Map Size": the OK step on the size records.
struct MapSizeCase
{
    int x, y;
    int result;
    int count, current; // after the step
};

TEST(MapSizeDefine, OkStepByCase)
{
    mapgfx::GuiSetDefaultSettings();
    mapgfx::GuiMapSizes& sizes = mapgfx::GuiRecords().sizes;
    const MapSizeCase cases[] = {
        {5, 5, 0, 3, 0},  // a standard size
        {0, 5, -1, 3, 0}, // out of range
        {51, 5, -1, 3, 0},
        {5, 51, -1, 3, 0},
        {4, 6, 1, 4, 3},  // a fourth size
        {7, 7, 1, 4, 3},  // replaces the fourth
        {5, 6, 1, 4, 3},
    };
    for (const MapSizeCase& c : cases) {
        EXPECT_EQ(grpDefineMapSize(sizes, c.x, c.y), c.result) << c.x << " X " << c.y;
        EXPECT_EQ(sizes.value[1], c.count) << c.x << " X " << c.y;
        EXPECT_EQ(sizes.value[0], c.current) << c.x << " X " << c.y;
        if (c.result == 1) {
            EXPECT_EQ(mapgfx::GuiGetMapSizeX(), c.x);
            EXPECT_EQ(mapgfx::GuiGetMapSizeY(), c.y);
        }
    }
    // The standard sizes stay.
    EXPECT_EQ(sizes.value[2], 3);
    EXPECT_EQ(sizes.value[3], 5);
    EXPECT_EQ(sizes.value[4], 9);
    mapgfx::GuiSetDefaultSettings();
}

// The map-size command: a new size sets the changed flag for the reload;
// choosing a size entry makes it current.
TEST(MapSizeDefine, CommandAndEntries)
{
    kvui::TestApplication();
    kvui::MessageCapture boxes;
    mapgfx::GuiSetDefaultSettings();
    mapgfx::GuiMapSizes& sizes = mapgfx::GuiRecords().sizes;
    grpSetMapSizeDialogRunner([&] { return grpDefineMapSize(sizes, 4, 6) == 1; });
    grpMapSizeCommand();
    EXPECT_EQ(mapgfx::GuiGetMapSizeChanged(), 1);
    EXPECT_EQ(mapgfx::GuiGetMapSizeX(), 4);
    mapgfx::GuiClearMapSizeChanged();
    // Entry 10001 (5 X 5) becomes current; the same entry again changes nothing.
    EXPECT_TRUE(grpMapSizeDefault(10001));
    EXPECT_EQ(mapgfx::GuiGetMapSizeX(), 5);
    EXPECT_EQ(mapgfx::GuiGetMapSizeChanged(), 1);
    mapgfx::GuiClearMapSizeChanged();
    EXPECT_TRUE(grpMapSizeDefault(10001));
    EXPECT_EQ(mapgfx::GuiGetMapSizeChanged(), 0);
    EXPECT_FALSE(grpMapSizeDefault(10004)); // no fifth entry
    grpSetMapSizeDialogRunner(nullptr);
    mapgfx::GuiSetDefaultSettings();
}

// A picked lease block's report splits its label "code#block#ext".
TEST(MapPickedItems, LeaseBlockLabelRunsTheBlockReport)
{
    static std::string area, block;
    static int mode = 0, items = 0;
    MapWindowHooks& hooks = grpWindowHooks();
    const MapWindowHooks saved = hooks;
    hooks.areaNameForCode = [](const char* code) { return std::string(code) == "17709" ? "EUGENE ISLAND" : "N/A"; };
    hooks.runBlockReport = [](const char* a, const char* b, int m) {
        area = a;
        block = b;
        mode = m;
    };
    hooks.runItemReport = [](const char*, int, int) { ++items; };
    MapWindowState& s = grpState();
    s.pickRowCount = 1;
    std::snprintf(s.pickRows[0].label, sizeof s.pickRows[0].label, "17709#123#A");
    s.pickRows[0].reportKind = 32;
    grpPickedItemsMenu(0, 0, 1); // one item: its report at once
    EXPECT_EQ(area, "EUGENE ISLAND");
    EXPECT_EQ(block, "123A");
    EXPECT_EQ(mode, 3);
    // Several items: the menu lists "label (kind)" with 9021 + i.
    s.pickRowCount = 2;
    std::snprintf(s.pickRows[1].label, sizeof s.pickRows[1].label, "W-1");
    std::snprintf(s.pickRows[1].kind, sizeof s.pickRows[1].kind, "Well");
    s.pickRows[1].reportKind = 2;
    std::vector<MapMenuRow> shown;
    grpSetMenuRunner([&](const std::vector<MapMenuRow>& rows) {
        shown = rows;
        return 9022;
    });
    grpPickedItemsMenu(0, 0, 2);
    grpSetMenuRunner(nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "W-1 (Well)");
    EXPECT_EQ(shown[1].command, 9022);
    EXPECT_EQ(items, 1);
    hooks = saved;
    s.pickRowCount = 0;
}

} // namespace
