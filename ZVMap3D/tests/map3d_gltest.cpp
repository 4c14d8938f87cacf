// The 3-D map module in the ZV host on the demo database: a block named by
// the host and one chosen in the bar's Run built into the 3-D frame, its
// layers counted against the database, the map sizes, the navigation keys
// and commands, the status panes, zooming, the printed page, the copy and
// the recordings.
#include "map3d_env.h"
#include "mapview_env.h"

#include "ZV3DAVISheet.h"
#include "ZV3DDoc.h"
#include "ZV3DView.h"
#include "ZVHostWindow.h"
#include "ZVMap3DFrame.h"

#include "KvDbUtil.h"
#include "KvDispGL3D.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvesql.h"
#include "kvkeys.h"
#include "kvschema.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>

namespace {

using namespace viewtest;

const char* const kMap3DArea = "17709"; // Eugene Island
const char* const kMap3DBlock = "20";

class Map3DHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
        CKvDbDatasetSet::Clear();
        boxes = std::make_unique<kvui::MessageCapture>();
        log = std::make_unique<disptest::LogCapture>();
        host = std::make_unique<CZVHostWindow>();
        std::string error;
        const std::string library = std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/lib/libZVMap3D.so";
        ASSERT_TRUE(host->LoadModule(library, error)) << error;
        host->resize(1000, 800);
        host->show();
        frame = qobject_cast<CZVMap3DFrame*>(host->OpenDocument("ZVMap3D"));
        ASSERT_TRUE(frame);
        ASSERT_TRUE(temptest::WaitFor([this] { return frame->GetView()->IsGLCreated(); })) << "no OpenGL window";
        Settle();
        doc = frame->GetDocument();
        view = frame->GetView();
    }
    void TearDown() override
    {
        host.reset();
        log.reset();
        boxes.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The host hands the frame a block, as ZVMain does.
    void BuildFromHost(const std::string& text)
    {
        bool handled = false;
        host->CallFrame(frame, "OnZVMainBuildMap3D", 0, reinterpret_cast<std::intptr_t>(&text), &handled);
        ASSERT_TRUE(handled);
        Settle();
    }
    std::map<int, int> Counts(E_Layer layer) { return LayerCounts(doc->GetDispMap(), layer); }
    static std::string Degrees(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", v);
        return text;
    }
    void Key(unsigned vk, Qt::KeyboardModifiers modifiers) { view->ZV3DOnKeyDown(vk, modifiers); }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        SendMouse(view->GetGLWindow(), type, at, button, held);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }
    void ZoomDrag(QPoint from, QPoint to)
    {
        frame->RunCommand(CZV3DView::ID_ZOOM_IN);
        Press(from);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Release(to);
        Settle();
    }
    QRectF ViewPort() const
    {
        CKvDispPoint ll, ur;
        doc->GetDispMap()->GetViewPort(ll, ur);
        return QRectF(QPointF(ll.GetX(), ll.GetY()), QPointF(ur.GetX(), ur.GetY()));
    }
    // Pixels of the picture the view shows, as its framebuffer holds it
    // (not painted again), that are not black, every other row and column.
    int LitShown()
    {
        const QImage shown = Shown(view->GetGLWindow());
        int lit = 0;
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2)
                lit += (shown.pixel(x, y) & 0xffffff) != 0;
        return lit;
    }
    double Para(GL3DCUBE index) const { return view->GetGL3D()->GetGL3DCubePara(index); }

    std::unique_ptr<kvui::MessageCapture> boxes;
    std::unique_ptr<disptest::LogCapture> log;
    std::unique_ptr<CZVHostWindow> host;
    CZVMap3DFrame* frame = nullptr;
    CZV3DDoc* doc = nullptr;
    CZV3DView* view = nullptr;
};

TEST_F(Map3DHost, ABlockFromTheHostBuildsItsLayersAsTheDatabaseHoldsThem)
{
    EXPECT_EQ(doc->GetTitle(), "");
    EXPECT_TRUE(doc->IsBoundryChanged());
    EXPECT_FALSE(view->V_Compute3DBoundry()); // nothing built yet
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
    ASSERT_TRUE(doc->GetZV3DReadyFlag());
    EXPECT_FALSE(doc->IsBoundryChanged());
    EXPECT_EQ(doc->GetAreaCode(), kMap3DArea);
    EXPECT_EQ(doc->GetBlockNum(), kMap3DBlock);
    EXPECT_EQ(doc->GetTitle(), CKvDbUtil::S_GetAreaName(kMap3DArea, true) + kMap3DBlock + doc->GetExt());
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u);
    EXPECT_EQ(frame->GetABEBar()->GetAreacode(false), kMap3DArea);

    // The map is the block's grid box in the area's projection.
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    EXPECT_EQ(bounds->GetPrimeProj(), 3);
    EXPECT_TRUE(bounds->GetXYBounded());
    const Rows box = Query("select min(v.lat), max(v.lat), min(v.lon), max(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, "
                           "TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and i.areacode = '17709' and "
                           "i.lbnum = 20");
    ASSERT_EQ(box.size(), 1u);
    const double latMin = std::stod(box[0][0]), latMax = std::stod(box[0][1]);
    const double lonMin = std::stod(box[0][2]), lonMax = std::stod(box[0][3]);

    // Lease Blocks: the block and its eight neighbours, one outline each.
    const Rows touching = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_LBV where lat between " +
                                Degrees(latMin - 0.001) + " and " + Degrees(latMax + 0.001) + " and lon between " +
                                Degrees(lonMin - 0.001) + " and " + Degrees(lonMax + 0.001));
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(Counts(L_LEASE_BLOCKS)[C_CULT_LB_BOUND], std::stoi(touching[0][0]));
    // Wells: a bottom symbol for every well whose bottom lies in the block.
    const Rows wells = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_WELL_LOC where bott_lat between " +
                             Degrees(latMin) + " and " + Degrees(latMax) + " and bott_long between " +
                             Degrees(lonMin) + " and " + Degrees(lonMax));
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(Counts(L_WELLS)[C_CULT_WELL_BOTTOM], std::stoi(wells[0][0]));
    // Tick marks are on in every 3-D map.
    EXPECT_FALSE(Counts(L_TICK_MARKS).empty());

    // The view is at the 3-D default and says so.
    EXPECT_EQ(frame->GetAnglePane()->text().toStdString(), "Angle (Degree) x -70.0 y 0.0 z 30.0");
    EXPECT_EQ(frame->GetOffsetPane()->text().toStdString(), "Offset (Feet) x 0.0 y 0.0 z 0.0");
    // The cube computed for unchanged bounds is not new.
    EXPECT_GT(view->GetLastDiagonal(), 0.0);
    EXPECT_FALSE(view->V_Compute3DBoundry());
}

TEST_F(Map3DHost, TheBarsRunGoesThroughTheHostToTheActiveFrame)
{
    // An empty bar (its Run is disabled): the host's 1725 runs the frame,
    // which says so and builds nothing.
    KvSendMessage(host.get(), ZV_MSG_MAP3D_RUN, 0, 0);
    Settle();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"Areacode or Block number does not exist."});
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 0u);
    boxes->Clear();

    frame->GetABEBar()->SetArea(kMap3DArea);
    frame->GetABEBar()->SetBlkExt(kMap3DBlock);
    frame->GetABEBar()->UpdateCommandUI();
    frame->GetABEBar()->GetControls()->Item<QPushButton>(CKvABEBar::IDC_RUN)->click();
    Settle();
    EXPECT_TRUE(boxes->Texts().empty());
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u);
    EXPECT_EQ(doc->GetBlockNum(), kMap3DBlock);
    EXPECT_TRUE(doc->GetZV3DReadyFlag());
}

// Drops a well table of GULF_MEXICO; when it goes, the table is made again
// from the schema, with the rows it held, for the tests after this one.
class GoneWellTable
{
public:
    explicit GoneWellTable(std::string table)
        : m_table(std::move(table))
    {
        const auto session = Logon();
        if (!session)
            return;
        try {
            kvora::Cursor select(*session);
            select.Parse("select * from TAMBRIN." + m_table);
            select.Execute();
            while (select.Fetch()) {
                std::vector<Value> row;
                for (int c = 0; c < select.ColumnCount(); ++c) {
                    Value v;
                    v.type = select.ValueType(c);
                    if (v.type == SQLITE_INTEGER)
                        v.integer = select.Integer(c);
                    else if (v.type == SQLITE_FLOAT)
                        v.real = select.Double(c);
                    else if (v.type != SQLITE_NULL)
                        v.text = select.Bytes(c);
                    row.push_back(std::move(v));
                }
                m_rows.push_back(std::move(row));
            }
            kvora::Cursor drop(*session);
            drop.Parse("drop table TAMBRIN." + m_table);
            drop.Execute();
            m_dropped = true;
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << m_table << ": " << e.what();
        }
    }
    ~GoneWellTable()
    {
        if (!m_dropped)
            return;
        try {
            kvora::esql::Context ctx;
            ctx.Connect("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
            kvschema::Outcome outcome;
            std::string error;
            EXPECT_TRUE(kvschema::CreateTables(ctx, *kvschema::FindScript("wells"), "TAMBRIN", "GULF_MEXICO",
                                               {m_table}, outcome, error))
                << error;
            ctx.Commit(true);
        } catch (const std::exception& e) {
            ADD_FAILURE() << m_table << ": " << e.what();
            return;
        }
        const auto session = Logon();
        if (!session || m_rows.empty())
            return;
        std::string insert = "insert into TAMBRIN." + m_table + " values (";
        for (std::size_t c = 0; c < m_rows[0].size(); ++c)
            insert += (c ? ", :" : ":") + std::to_string(c + 1);
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(insert + ")");
            long long done = 0;
            cursor.ExecuteRows(static_cast<int>(m_rows.size()), [&](int r) {
                for (std::size_t c = 0; c < m_rows[r].size(); ++c) {
                    const Value& v = m_rows[r][c];
                    const int at = static_cast<int>(c) + 1;
                    if (v.type == SQLITE_INTEGER)
                        cursor.BindInteger(at, v.integer);
                    else if (v.type == SQLITE_FLOAT)
                        cursor.BindDouble(at, v.real);
                    else if (v.type == SQLITE_NULL)
                        cursor.BindNull(at);
                    else
                        cursor.BindText(at, v.text);
                }
            }, done);
            kvora::Error committed;
            EXPECT_TRUE(session->Commit(committed)) << committed.text;
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << m_table << ": " << e.what();
        }
    }
    GoneWellTable(const GoneWellTable&) = delete;
    GoneWellTable& operator=(const GoneWellTable&) = delete;

    bool Dropped() const { return m_dropped; }

private:
    struct Value
    {
        int type = SQLITE_NULL;
        long long integer = 0;
        double real = 0;
        std::string text;
    };
    static std::unique_ptr<kvora::Session> Logon()
    {
        kvora::Error error;
        auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
        if (!session)
            ADD_FAILURE() << error.text;
        return session;
    }

    std::string m_table;
    std::vector<std::vector<Value>> m_rows;
    bool m_dropped = false;
};

TEST_F(Map3DHost, TheWellQuestionComesOnceAndAFailedRefreshIsNoBuiltMap)
{
    doc->GetSettingsMgr()->GetLayerSettings(L_WELLS)->SetBoolean("ON_OFF", false);
    boxes->Answer(KV_IDNO);
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    BuildFromHost(std::string(kMap3DArea) + "#21");
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"The well layer is not on. \nDo you want to turn it on?"});
    EXPECT_TRUE(Counts(L_WELLS).empty());
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 2u);

    // A layer whose table is gone fails its refresh: the build ends, the log
    // says it failed (nobody cancelled it), and the block does not count as
    // built.
    doc->GetSettingsMgr()->GetLayerSettings(L_WELLS)->SetBoolean("ON_OFF", true);
    const GoneWellTable gone("GULF_MEXICO_WELL_LOC");
    ASSERT_TRUE(gone.Dropped());
    boxes->Clear();
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    EXPECT_EQ(log->CountStarting("Map Build failed: Wells (Post#1\\USET#"), 1u);
    EXPECT_EQ(log->CountStarting("Cancelled Map Build"), 0u);
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 2u);
    EXPECT_TRUE(doc->IsBoundryChanged());
}

TEST_F(Map3DHost, TheLoginComesFromTheEnvironmentFirst)
{
    setenv(ZV_LOGIN_VARIABLE, "TAMBRIN/tambrin@DEMO", 1);
    bool handled = false;
    EXPECT_EQ(host->CallFrame(frame, "SetDbConnection", 0, 0, &handled), 1);
    unsetenv(ZV_LOGIN_VARIABLE);
    EXPECT_TRUE(handled);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "DEMO");
    for (const std::string& line : log->Lines())
        EXPECT_EQ(line.find("tambrin@"), std::string::npos) << line;
}

// "ALL" typed as the block (its list offers none: the map is one block
// with its neighbours) is refused with a message that says so, in any
// case; nothing is built.
TEST_F(Map3DHost, BlockAllIsRefusedAndSaysWhy)
{
    for (const char* all : {"ALL", "all"}) {
        frame->GetABEBar()->SetArea(kMap3DArea);
        frame->GetABEBar()->SetBlkExt(all);
        frame->GetABEBar()->UpdateCommandUI();
        frame->GetABEBar()->GetControls()->Item<QPushButton>(CKvABEBar::IDC_RUN)->click();
        Settle();
        ASSERT_EQ(boxes->Texts().size(), 1u) << all;
        EXPECT_EQ(boxes->Texts()[0].rfind("ALL (every block of the area) is not taken here: the 3D map is built "
                                          "around one block.",
                                          0),
                  0u)
            << boxes->Texts()[0];
        boxes->Clear();
    }
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 0u);
    EXPECT_FALSE(doc->GetZV3DReadyFlag());
}

TEST_F(Map3DHost, TheWindowMenuShowsTheOpenFrameElseANewOne)
{
    frame->RunCommand(36201); // "&3D Map"
    Settle();
    EXPECT_EQ(host->Frames().size(), 1u);
    EXPECT_EQ(host->ActiveFrame(), frame);
    frame->RunCommand(36200); // "&Map": no 2-D module loaded
    EXPECT_EQ(host->Frames().size(), 1u);
    qobject_cast<QMdiSubWindow*>(frame->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host->Frames().empty());
    EXPECT_EQ(KvSendMessage(host.get(), 0x0111, 36201, 0), 1);
    EXPECT_EQ(host->Frames().size(), 1u);
}

// The tool bar's Exit closes the 3-D map's window and leaves the host up;
// the File menu's Exit (the host's one menu bar) ends the host.
TEST_F(Map3DHost, TheToolBarsExitClosesTheWindowAndFileExitTheHost)
{
    QAction* exit = nullptr;
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        if (!bar->actions().isEmpty() && bar->actions().back()->text() == "Exit")
            exit = bar->actions().back();
    ASSERT_NE(exit, nullptr) << "no Exit at the tool bar's end";
    EXPECT_EQ(exit->toolTip(), "Close ZVMap3D");
    exit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    EXPECT_TRUE(host->Frames().empty());
    EXPECT_TRUE(host->isVisible()) << "the tool bar's Exit ended the host";

    frame = qobject_cast<CZVMap3DFrame*>(host->OpenDocument("ZVMap3D"));
    ASSERT_TRUE(frame);
    Settle();
    frame->RunCommand(CZVMap3DFrame::ID_APP_EXIT);
    Settle();
    EXPECT_FALSE(host->isVisible()) << "File > Exit left the host up";
}

TEST_F(Map3DHost, ABlockWithoutBoundsKeepsTheMapAndItsTitle)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    const std::string title = doc->GetTitle();
    ASSERT_FALSE(title.empty());
    boxes->Clear();
    BuildFromHost(std::string(kMap3DArea) + "#9999");
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_EQ(doc->GetBlockNum(), "9999");
    EXPECT_TRUE(doc->IsBoundryChanged());
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);
    // A text without "#": no area, the message.
    boxes->Clear();
    BuildFromHost("20");
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"Areacode or Block number does not exist."});
}

TEST_F(Map3DHost, ThreeByThreeWidensByABlockPerSideAndOneByOneAgainRebuildsOnce)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    const CKvMapBounds one = *doc->GetMapBoundPtr();
    const double w = one.GetXMax() - one.GetXMin(), h = one.GetYMax() - one.GetYMin();
    bool enabled = false, checked = false;
    ASSERT_TRUE(view->OnUpdateCommand(CZV3DView::ID_MAP_1X1, enabled, checked));
    EXPECT_TRUE(checked);
    view->OnCommand(CZV3DView::ID_MAP_1X1); // already 1 x 1: nothing
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);

    view->OnCommand(CZV3DView::ID_MAP_3X3);
    Settle();
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 2u);
    const CKvMapBounds* three = doc->GetMapBoundPtr();
    EXPECT_NEAR(three->GetXMin(), one.GetXMin() - w, 1e-6);
    EXPECT_NEAR(three->GetXMax(), one.GetXMax() + w, 1e-6);
    EXPECT_NEAR(three->GetYMin(), one.GetYMin() - h, 1e-6);
    EXPECT_NEAR(three->GetYMax(), one.GetYMax() + h, 1e-6);
    view->OnUpdateCommand(CZV3DView::ID_MAP_3X3, enabled, checked);
    EXPECT_TRUE(checked);
    EXPECT_EQ(doc->GetUserInt("MAP_SIZE_X", 0), 3);
    // The 3 x 3 map holds more lease-block outlines than the block's.
    EXPECT_GT(Counts(L_LEASE_BLOCKS)[C_CULT_LB_BOUND], 9);
    view->OnCommand(CZV3DView::ID_MAP_1X1);
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 3u);
    EXPECT_NEAR(doc->GetMapBoundPtr()->GetXMin(), one.GetXMin(), 1e-6);
}

TEST_F(Map3DHost, KeysTurnMoveAndLightAsTheirModifiersSay)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    struct Case { bool light; Qt::KeyboardModifiers mods; unsigned key; GL3DCUBE moved; double by; bool pending; };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const Case cases[] = {
        {false, none, VK_UP, GL3D_ROT_X, -1, true},
        {false, none, VK_DOWN, GL3D_ROT_X, 1, true},
        {false, none, VK_LEFT, GL3D_ROT_Z, -1, true},
        {false, none, VK_RIGHT, GL3D_ROT_Z, 1, true},
        {false, shift, VK_UP, GL3D_TRANS_Y, 1000, false},
        {false, shift, VK_DOWN, GL3D_TRANS_Y, -1000, false},
        {false, shift, VK_LEFT, GL3D_TRANS_X, -1000, false},
        {false, shift, VK_RIGHT, GL3D_TRANS_X, 1000, false},
        {false, ctrl, VK_UP, GL3D_ROT_X, -1, true},            // Ctrl without the light: as no Ctrl
        {false, ctrl | shift, VK_UP, GL3D_TRANS_Y, 1000, false}, // Shift wins over a Ctrl without light
    };
    for (const Case& c : cases) {
        view->OnCommand(CZV3DView::ID_RESET_3D);
        if (view->GetLightFlag() != c.light)
            view->OnCommand(CZV3DView::ID_LIGHT);
        const double before = Para(c.moved);
        Key(c.key, c.mods);
        EXPECT_DOUBLE_EQ(Para(c.moved) - before, c.by) << c.key << " " << int(c.mods);
        EXPECT_EQ(view->IsRebuildPending(), c.pending) << c.key;
        EXPECT_EQ(view->IsRebuildTimerActive(), c.pending) << c.key;
        view->OnTimer0();
    }
    // With the light on, Ctrl moves the light and nothing of the cube.
    view->OnCommand(CZV3DView::ID_RESET_3D);
    view->OnCommand(CZV3DView::ID_LIGHT);
    ASSERT_TRUE(view->GetLightFlag());
    EXPECT_TRUE(doc->GetUserBool("SHOW_LIGHT", false));
    bool enabled = false, checked = false;
    view->OnUpdateCommand(CZV3DView::ID_LIGHT_UP, enabled, checked);
    EXPECT_TRUE(enabled);
    for (unsigned key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT})
        Key(key, ctrl | shift);
    EXPECT_DOUBLE_EQ(Para(GL3D_ROT_X), -70);
    EXPECT_DOUBLE_EQ(Para(GL3D_TRANS_Y), 0);
    EXPECT_DOUBLE_EQ(Para(GL3D_TRANS_X), 0);
    view->OnCommand(CZV3DView::ID_LIGHT);
    view->OnUpdateCommand(CZV3DView::ID_LIGHT_UP, enabled, checked);
    EXPECT_FALSE(enabled);

    // The keys of the tree reach the view.
    view->OnCommand(CZV3DView::ID_RESET_3D);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->GetTree()->GetTreeCtrl(), &down);
    EXPECT_DOUBLE_EQ(Para(GL3D_ROT_X), -69);
    EXPECT_EQ(frame->GetAnglePane()->text().toStdString(), "Angle (Degree) x -69.0 y 0.0 z 30.0");
}

TEST_F(Map3DHost, CommandsMoveTheCubeAndSetThePositions)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    struct Case { int id; GL3DCUBE moved; double by; };
    const Case cases[] = {
        {CZV3DView::ID_TILT_MORE, GL3D_ROT_X, 1},     {CZV3DView::ID_TILT_LESS, GL3D_ROT_X, -1},
        {CZV3DView::ID_CLOCKWISE, GL3D_ROT_Z, -1},    {CZV3DView::ID_COUNTER_CLOCKWISE, GL3D_ROT_Z, 1},
        {CZV3DView::ID_CUBE_LEFT, GL3D_TRANS_X, -1000}, {CZV3DView::ID_CUBE_RIGHT, GL3D_TRANS_X, 1000},
        {CZV3DView::ID_CUBE_UP, GL3D_TRANS_Y, 1000},  {CZV3DView::ID_CUBE_DOWN, GL3D_TRANS_Y, -1000},
    };
    for (const Case& c : cases) {
        const double before = Para(c.moved);
        frame->RunCommand(c.id);
        EXPECT_DOUBLE_EQ(Para(c.moved) - before, c.by) << c.id;
    }
    frame->RunCommand(CZV3DView::ID_VIEW_2D);
    for (GL3DCUBE i : {GL3D_ROT_X, GL3D_ROT_Y, GL3D_ROT_Z, GL3D_TRANS_X, GL3D_TRANS_Y, GL3D_TRANS_Z})
        EXPECT_DOUBLE_EQ(Para(i), 0) << i;
    EXPECT_EQ(frame->GetAnglePane()->text().toStdString(), "Angle (Degree) x 0.0 y 0.0 z 0.0");
    frame->RunCommand(CZV3DView::ID_RESET_3D);
    EXPECT_DOUBLE_EQ(Para(GL3D_ROT_X), -70);
    EXPECT_DOUBLE_EQ(Para(GL3D_ROT_Z), 30);
    // Turning texts is a stored per-user switch.
    const bool text = view->GetRotTextFlag();
    frame->RunCommand(CZV3DView::ID_ROTATE_TEXT);
    EXPECT_EQ(doc->GetUserBool("DYN_ROT_TEXT", text), !text);
    EXPECT_EQ(view->GetGL3D()->GetDynRotTextFlag(), !text);
    // and back, as the tests after this one find it
    frame->RunCommand(CZV3DView::ID_ROTATE_TEXT);
    EXPECT_EQ(doc->GetUserBool("DYN_ROT_TEXT", !text), text);
}

TEST_F(Map3DHost, ThePrintedPageIsCentredWithTheTitleOnWhite)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("map3d.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Portrait);
    {
        QPainter painter(&printer);
        ASSERT_TRUE(view->PrintPage(painter, printer));
    }
    EXPECT_TRUE(boxes->Texts().empty());
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    // The title line names the map ("EI20" and its blank extension).
    EXPECT_TRUE(QString(text.readAllStandardOutput()).simplified().contains(
        QString::fromStdString(view->TitleLine()).simplified()));
    EXPECT_EQ(view->TitleLine(), "3D view of " + doc->GetTitle() + " provided by Korvane Inc.");

    // The off-screen picture: white behind the map when printing asks for it,
    // the screen's background otherwise.
    const QImage white = view->RenderOffscreen(true);
    ASSERT_FALSE(white.isNull());
    EXPECT_EQ(white.size(), QSize(view->GetGLWindow()->GetWidth(), view->GetGLWindow()->GetHeight()));
    EXPECT_EQ(white.pixelColor(1, 1), QColor(Qt::white));
    view->OnCommand(CZV3DView::ID_PRINT_WHITE);
    EXPECT_FALSE(doc->GetUserBool("PRINT_WHITE_BK", true));
    const QImage screen = view->RenderOffscreen(true);
    Settle();
    const QImage shown = view->GetGLWindow()->GrabImage();
    EXPECT_NE(screen.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(screen.pixelColor(1, 1).rgb(), shown.pixelColor(1, 1).rgb());
    // The screen still shows the map after the bitmaps were drawn.
    int lit = 0;
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4)
            lit += shown.pixelColor(x, y) != shown.pixelColor(1, 1);
    EXPECT_GT(lit, 20);
}

TEST_F(Map3DHost, TheCopyIsNinetySevenPercentOfTheWindow)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    frame->RunCommand(CZV3DView::ID_COPY);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.width(), static_cast<int>(0.97 * view->GetGLWindow()->width()));
    EXPECT_EQ(copied.height(), static_cast<int>(0.97 * view->GetGLWindow()->height()));
}

// ffprobe's key=value lines of one stream of a file.
// Zoom In takes a drag as well as two clicks (the view picks Unix style),
// which the status bar says while it waits, and says after its one zoom
// that it is off again; Zoom Out returns to the whole
// map, and one given while a rectangle waits for its second click gives the
// rectangle up.
TEST_F(Map3DHost, ZoomInTakesADragOrTwoClicksAndZoomOutGoesBack)
{
    BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
    const QRectF whole = ViewPort();
    const QPoint from(330, 260), to(500, 400);
    const struct
    {
        const char* name;
        std::function<void()> gesture;
    } cases[] = {
        {"drag", [&] { ZoomDrag(from, to); }},
        {"two clicks",
         [&] {
             frame->RunCommand(CZV3DView::ID_ZOOM_IN);
             EXPECT_EQ(frame->statusBar()->currentMessage(), CZV3DView::ZOOM_IN_TEXT);
             Click(from);
             Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton);
             Settle();
             EXPECT_EQ(frame->statusBar()->currentMessage(), CZV3DView::ZOOM_IN_TEXT);
             Click(to);
             Settle();
         }},
    };
    for (const auto& c : cases) {
        c.gesture();
        // the prompt goes: the line says the tool is off again
        EXPECT_EQ(frame->statusBar()->currentMessage(), CKvDispView::kZoomInEnded) << c.name;
        EXPECT_EQ(view->GetZoomIndex(), 1) << c.name;
        const QRectF zoomed = ViewPort();
        EXPECT_LT(zoomed.width(), whole.width() / 3) << c.name;
        EXPECT_TRUE(whole.contains(zoomed)) << c.name;
        frame->RunCommand(CZV3DView::ID_ZOOM_OUT);
        Settle();
        EXPECT_EQ(view->GetZoomIndex(), 0) << c.name;
        EXPECT_EQ(ViewPort(), whole) << c.name;
    }
    frame->RunCommand(CZV3DView::ID_ZOOM_IN);
    Click(from);
    frame->RunCommand(CZV3DView::ID_ZOOM_OUT);
    Click(to);
    Settle();
    EXPECT_EQ(view->GetZoomIndex(), 0);
    EXPECT_EQ(ViewPort(), whole);
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{});
}

std::map<std::string, std::string> Map3DProbe(const std::string& file, const char* stream)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", stream, "-show_entries",
                            "stream=codec_name,nb_read_frames,r_frame_rate,sample_rate,channels,width,height",
                            "-of", "default=noprint_wrappers=1", QString::fromStdString(file)});
    std::map<std::string, std::string> values;
    if (!probe.waitForFinished(60000))
        return values;
    for (const QString& line : QString(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values[line.left(eq).toStdString()] = line.mid(eq + 1).trimmed().toStdString();
    }
    return values;
}

class Map3DRecording : public Map3DHost
{
protected:
    void SetUp() override
    {
        Map3DHost::SetUp();
        if (HasFatalFailure())
            return;
        BuildFromHost(std::string(kMap3DArea) + "#" + kMap3DBlock);
        folder = films.path().toStdString() + "/";
        Set("AVI_FILE_PATH", folder);
        Set("WAVE_FILE_PATH", folder);
        map3dtest::FinishAviWizardAtOnce();
        boxes->Clear();
    }
    void TearDown() override
    {
        CZV3DView::S_SetAviWizardRunner(nullptr);
        Map3DHost::TearDown();
    }
    void Set(const char* item, int value) { view->GetAviSettings()->SetInteger(ZV3DAviKey(item), value); }
    void Set(const char* item, const std::string& value)
    {
        view->GetAviSettings()->SetString(ZV3DAviKey(item), value);
    }
    // The recording started and its ticks run one after another; the ticks run.
    int Record(int stopAfter = -1)
    {
        view->OnCommand(CZV3DView::ID_AVI);
        int ticks = 0;
        while (view->IsRecording() && ticks < 1000) {
            if (ticks == stopAfter)
                view->OnCommand(CZV3DView::ID_AVI_STOP);
            view->ZV3DCreateAVI();
            ++ticks;
        }
        if (!view->IsRecording() && view->HasAviWriter())
            view->ZV3DCreateAVI();
        return ticks;
    }
    std::string Film() const { return folder + doc->GetTitle().substr(0, doc->GetTitle().find_last_not_of(' ') + 1) + ".avi"; }
    std::string MakeWave(const QStringList& options)
    {
        const std::string file = folder + "tone.wav";
        QProcess sox;
        sox.start("sox", QStringList{"-n"} + options + QStringList{QString::fromStdString(file), "synth", "2", "sine", "440"});
        sox.waitForFinished(30000);
        return sox.exitCode() == 0 ? file : std::string();
    }

    QTemporaryDir films;
    std::string folder;
};

TEST_F(Map3DRecording, AFullTurnInTenDegreeStepsIsThirtySevenFrames)
{
    EXPECT_EQ(Record(), 37);
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file is created successfully."});
    EXPECT_FALSE(view->HasAviWriter());
    // A full turn ends where it began.
    EXPECT_DOUBLE_EQ(Para(GL3D_ROT_Z), 30 - 360);
    auto video = Map3DProbe(Film(), "v:0");
    EXPECT_EQ(video["codec_name"], "msvideo1");
    EXPECT_EQ(video["nb_read_frames"], "37");
    EXPECT_EQ(video["r_frame_rate"], "1/1");
    EXPECT_TRUE(Map3DProbe(Film(), "a").empty());
    // The last frame's picture stays beside the film as a 32-bit bitmap.
    auto picture = Map3DProbe(folder + "avi.bmp", "v:0");
    EXPECT_EQ(picture["codec_name"], "bmp");
    EXPECT_EQ(picture["width"], std::to_string(view->GetGLWindow()->GrabImage().width()));
    EXPECT_FALSE(std::filesystem::exists(Film() + ".part"));
}

// A film of the name the wizard ends on is replaced only after a Yes to
// the question: No keeps it as it was and records nothing.
TEST_F(Map3DRecording, AFilmOfThatNameIsReplacedOnlyAfterYes)
{
    Set("AVI_ROTATE_ANGLE", 15);
    Set("AVI_ROTATE_INTERVAL", 30);
    Record();
    ASSERT_TRUE(std::filesystem::exists(Film()));
    std::ofstream(Film(), std::ios::binary) << "an earlier film";
    const std::string asked =
        "The AVI file " + Film() + " already exists.\nDo you want to replace it?";
    boxes->Clear();
    boxes->Answer(KV_IDNO);
    Record();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{asked});
    EXPECT_FALSE(view->IsRecording());
    std::ifstream kept(Film(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier film");
    boxes->Clear();
    boxes->Answer(KV_IDYES);
    Record();
    EXPECT_EQ(boxes->Texts(), (std::vector<std::string>{asked, "AVI file is created successfully."}));
    EXPECT_EQ(Map3DProbe(Film(), "v:0")["nb_read_frames"], "1");
}

TEST_F(Map3DRecording, SettingsGiveTheFramesTheRateAndTheCodec)
{
    struct Case { int angle, interval, period, compress, direct; int frames; const char* rate; const char* codec; double turn; };
    const Case cases[] = {
        {15, 30, 1000, 1, 1, 1, "1/1", "msvideo1", 0},       // less than a step: one frame
        {45, 30, 200, 0, 1, 2, "5/1", "rawvideo", -30},      // 5 frames a second, full frames
        {30, 10, 10000, 1, 0, 4, "1/10", "msvideo1", 30},    // counter-clockwise turns add
    };
    for (const Case& c : cases) {
        frame->RunCommand(CZV3DView::ID_RESET_3D);
        Set("AVI_ROTATE_ANGLE", c.angle);
        Set("AVI_ROTATE_INTERVAL", c.interval);
        Set("AVI_FRAME_TIME", c.period);
        Set("AVI_FILE_COMPRE", c.compress);
        Set("AVI_ROTATE_DIRECT", c.direct);
        std::filesystem::remove(Film()); // a film of that name asks first
        boxes->Clear();
        Record();
        EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file is created successfully."}) << c.angle;
        auto video = Map3DProbe(Film(), "v:0");
        EXPECT_EQ(video["nb_read_frames"], std::to_string(c.frames)) << c.angle;
        EXPECT_EQ(video["r_frame_rate"], c.rate) << c.angle;
        EXPECT_EQ(video["codec_name"], c.codec) << c.angle;
        EXPECT_DOUBLE_EQ(Para(GL3D_ROT_Z), 30 + c.turn) << c.angle;
    }
}

TEST_F(Map3DRecording, AWaveLiesUnderThePictures)
{
    const std::string wave = MakeWave({"-r", "22050", "-c", "2", "-b", "16"});
    ASSERT_FALSE(wave.empty()) << "sox";
    Set("AVI_ROTATE_ANGLE", 30);
    Set("WAVE_FILE_ON", 1);
    Set("WAVE_FILE_NAME", std::string("tone.wav"));
    Record();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file is created successfully."});
    auto audio = Map3DProbe(Film(), "a:0");
    EXPECT_EQ(audio["codec_name"], "pcm_s16le");
    EXPECT_EQ(audio["sample_rate"], "22050");
    EXPECT_EQ(audio["channels"], "2");
    EXPECT_EQ(Map3DProbe(Film(), "v:0")["nb_read_frames"], "4");
}

TEST_F(Map3DRecording, FailuresEndTheRecordingWithTheirMessage)
{
    // A folder that cannot be made: a file stands in its place.
    std::ofstream(folder + "taken") << "a file";
    Set("AVI_FILE_PATH", folder + "taken/");
    Record();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"The AVI file may be opened in another application.\nIf so, "
                                                       "you need close the AVI file in that application and restart "
                                                       "AVI wizard."});
    EXPECT_FALSE(view->IsRecording());
    Set("AVI_FILE_PATH", folder);

    // A compressed wave.
    const std::string wave = MakeWave({"-r", "8000", "-c", "1", "-e", "u-law"});
    ASSERT_FALSE(wave.empty()) << "sox";
    Set("WAVE_FILE_ON", 1);
    Set("WAVE_FILE_NAME", std::string("tone.wav"));
    boxes->Clear();
    Record();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"We don't support wave file with compressed format."});
    EXPECT_FALSE(std::filesystem::exists(Film()));
    // A wave that cannot be read fails the writer: that is said, no film is
    // made and no success reported.
    boxes->Clear();
    view->OnCommand(CZV3DView::ID_AVI);
    ASSERT_TRUE(view->IsRecording());
    std::filesystem::remove(wave);
    for (int i = 0; i < 10 && view->IsRecording(); ++i)
        view->ZV3DCreateAVI();
    EXPECT_EQ(boxes->Texts(),
              std::vector<std::string>{"The AVI file could not be written.\nAVI file creating process is stopped."});
    EXPECT_FALSE(std::filesystem::exists(Film()));
    Set("WAVE_FILE_ON", 0);

    // Stop after three frames: the film keeps them.
    boxes->Clear();
    Record(3);
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file creating process is stopped."});
    EXPECT_EQ(Map3DProbe(Film(), "v:0")["nb_read_frames"], "3");
    std::filesystem::remove(Film());

    // A resize while recording stops it at the next tick.
    boxes->Clear();
    view->OnCommand(CZV3DView::ID_AVI);
    view->ZV3DCreateAVI();
    view->ZV3DCreateAVI();
    ASSERT_TRUE(view->IsRecording());
    host->resize(host->width() - 60, host->height() - 40);
    ASSERT_TRUE(temptest::WaitFor([this] { return !view->IsRecording(); }));
    view->ZV3DCreateAVI();
    EXPECT_EQ(boxes->Texts(),
              std::vector<std::string>{"If you resize window during the process, AVI file will not be created "
                                       "correctly.\nAVI file creating process is stopped."});
    EXPECT_EQ(Map3DProbe(Film(), "v:0")["nb_read_frames"], "2");
}

TEST_F(Map3DRecording, AFailedCaptureEndsTheWriterWithItsMessageAndNoFilm)
{
    // The picture cannot be written where it goes: a folder stands in its
    // place.  On the first frame and after three frames.
    const std::string picture = folder + "avi.bmp";
    for (const int framesBefore : {0, 3}) {
        boxes->Clear();
        view->OnCommand(CZV3DView::ID_AVI);
        ASSERT_TRUE(view->IsRecording());
        for (int i = 0; i < framesBefore; ++i)
            view->ZV3DCreateAVI();
        ASSERT_TRUE(view->IsRecording()) << framesBefore;
        EXPECT_EQ(view->HasAviWriter(), framesBefore > 0) << framesBefore;
        std::filesystem::remove(picture);
        std::filesystem::create_directory(picture);
        view->ZV3DCreateAVI();
        EXPECT_FALSE(view->IsRecording()) << framesBefore;
        EXPECT_FALSE(view->HasAviWriter()) << framesBefore;
        // the picture's file and why it could not be written
        ASSERT_EQ(boxes->Texts().size(), 1u) << framesBefore;
        const std::string text = boxes->Texts()[0];
        EXPECT_EQ(text.rfind("The view's picture could not be written to " + kvfs::NativePath(picture) + ": ", 0), 0u)
            << text;
        EXPECT_NE(text.find(std::strerror(EISDIR)), std::string::npos) << text;
        EXPECT_NE(text.find(".\nAVI file creating process is stopped."), std::string::npos) << text;
        EXPECT_FALSE(std::filesystem::exists(Film())) << framesBefore;
        EXPECT_FALSE(std::filesystem::exists(Film() + ".part")) << framesBefore;
        std::filesystem::remove(picture);
    }
    // The next recording starts afresh and finishes its film.
    Set("AVI_ROTATE_ANGLE", 30);
    boxes->Clear();
    Record();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file is created successfully."});
    EXPECT_EQ(Map3DProbe(Film(), "v:0")["nb_read_frames"], "4");
}

TEST_F(Map3DRecording, ClosingTheViewFinishesTheFilm)
{
    view->OnCommand(CZV3DView::ID_AVI);
    bool enabled = true, checked = false;
    view->OnUpdateCommand(CZV3DView::ID_AVI, enabled, checked);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), CZV3DView::AVI_BUSY_TEXT);
    for (int i = 0; i < 5; ++i)
        view->ZV3DCreateAVI();
    const std::string film = Film();
    qobject_cast<QMdiSubWindow*>(frame->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    EXPECT_EQ(Map3DProbe(film, "v:0")["nb_read_frames"], "5");
    EXPECT_FALSE(std::filesystem::exists(film + ".part"));
}

// A recording of the zoomed view, its paints let run after each tick: the
// view keeps showing the turning map, and each film's first frame, decoded
// by ffmpeg, is the zoomed picture upright with the title line on white at
// its top.
TEST_F(Map3DRecording, TheFilmShowsTheZoomedViewUprightAndTheScreenFollows)
{
    ZoomDrag(QPoint(330, 260), QPoint(500, 400));
    ASSERT_EQ(view->GetZoomIndex(), 1);
    const QImage zoomed = view->GetGLWindow()->GrabImage().convertToFormat(QImage::Format_RGB32);
    Set("AVI_ROTATE_ANGLE", 30);
    Set("AVI_FRAME_TIME", 200);
    for (const int compress : {0, 1}) {
        frame->RunCommand(CZV3DView::ID_RESET_3D);
        ZoomDrag(QPoint(330, 260), QPoint(500, 400));
        Set("AVI_FILE_COMPRE", compress);
        std::filesystem::remove(Film()); // a film of that name asks first
        boxes->Clear();
        view->OnCommand(CZV3DView::ID_AVI);
        int darkest = -1;
        for (int ticks = 0; view->IsRecording() && ticks < 100; ++ticks) {
            view->ZV3DCreateAVI();
            // the paints the tick asked for, which a loaded machine may
            // take a while to run
            QElapsedTimer waited;
            waited.start();
            int lit = 0;
            do {
                Settle();
                lit = LitShown();
            } while (lit <= 100 && waited.elapsed() < 3000);
            darkest = darkest < 0 ? lit : std::min(darkest, lit);
        }
        EXPECT_GT(darkest, 100) << "the view went black while recording, compress " << compress;
        EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file is created successfully."});
        EXPECT_EQ(view->GetZoomIndex(), 1);

        const QString first = QString::fromStdString(folder + "first.png");
        QFile::remove(first);
        QProcess decode;
        decode.start("ffmpeg", {"-v", "error", "-y", "-i", QString::fromStdString(Film()), "-frames:v", "1", first});
        ASSERT_TRUE(decode.waitForFinished(60000));
        const QImage picture = QImage(first).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << "compress " << compress;
        ASSERT_GE(picture.height(), zoomed.height());
        auto whites = [&](int top, int bottom) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    n += qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) > 200 &&
                         qBlue(picture.pixel(x, y)) > 200;
            return n;
        };
        const int band = zoomed.height() / 20;
        EXPECT_GT(whites(0, band), 100) << "the title's ground at the top, compress " << compress;
        EXPECT_EQ(whites(zoomed.height() - band, zoomed.height()), 0) << "compress " << compress;
        // Full frames keep every pixel: below the title the frame is the
        // zoomed picture.
        if (compress == 0) {
            int same = 0, all = 0;
            for (int y = 2 * band; y < zoomed.height(); ++y)
                for (int x = 0; x < zoomed.width(); ++x, ++all)
                    same += picture.pixel(x, y) == zoomed.pixel(x, y);
            EXPECT_GT(same, all * 99 / 100);
        }
    }
}

} // namespace

// The 3-D bar's area box left with its area unchanged, by the focus going
// elsewhere or its list opened and closed, keeps the block list and the block.
TEST_F(Map3DHost, LeavingTheAreaBoxUnchangedKeepsTheBlock)
{
    CKvABEBar* bar = frame->GetABEBar();
    ASSERT_TRUE(bar);
    QApplication::setActiveWindow(host.get());
    bar->GetAreaCombo()->setFocus();
    bar->SetArea("17709");
    bar->SetBlkExt("20");
    Settle();
    const std::string area = bar->GetArea();
    const int blocks = bar->GetBlkCombo()->count();
    ASSERT_EQ(bar->GetBlk(false), "20");
    ASSERT_GT(blocks, 1);
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(bar->GetAreaCombo(), &out);
        Settle();
        EXPECT_EQ(bar->GetArea(), area) << reason;
        EXPECT_EQ(bar->GetBlk(false), "20") << reason;
        EXPECT_EQ(bar->GetBlkCombo()->count(), blocks) << reason;
    }
    QComboBox* areaBox = bar->GetAreaCombo();
    areaBox->showPopup();
    Settle();
    areaBox->hidePopup();
    Settle();
    EXPECT_EQ(bar->GetBlk(false), "20") << "after the list opened and closed";
}
