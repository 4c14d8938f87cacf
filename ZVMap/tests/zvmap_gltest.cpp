// The 2-D map module in the ZV host on the demo database: the bar's Map
// through the host builds the block's layers as the database holds them,
// Report picks a layer and notifies the host once, Run refuses block
// counts outside 1 to 50, the templates and the express build set the
// boxes, Save As takes new names and asks before it overwrites, its CGM
// opens in LibreOffice and its DXF keeps its labels inside the map.
#include "mapview_env.h"

#include "ZVHostWindow.h"
#include "ZVMapBar.h"
#include "ZVMapDoc.h"
#include "ZVMapFrame.h"
#include "ZVMapViews.h"

#include "KvDbUtil.h"
#include "KvException.h"
#include "KvGuiSizingDlg.h"
#include "cgm_libreoffice.h"
#include "pdf_poppler.h"
#include "outside_programs.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvNewLineCtrlDlg.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempView.h"
#include "KvWindowMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace viewtest;

const char* const kZVMapArea = "17709"; // Eugene Island
const char* const kZVMapBlock = "20";

// Counts the map-run messages that reach the host.
class ZVMapRunCounter : public QObject
{
public:
    int runs = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == CKvWindowMessage::EventType() &&
            static_cast<CKvWindowMessage*>(event)->Message() == ZV_MSG_MAP_RUN)
            ++runs;
        return false;
    }
};

// Types text into a line edit as keys do (textEdited follows).
void ZVMapType(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &release);
    }
}

std::string ZVMapDegrees(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

// Answers the modal windows the edit commands open: OK to every line
// dialog, Cancel to any other (its class is kept), so that no modal run
// waits for a user the test does not have.
class ZVMapModalAnswers
{
public:
    ZVMapModalAnswers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto* line = dynamic_cast<CKvNewLineCtrlDlg*>(modal)) {
                ++lineDialogs;
                line->SendCommand(kvui::IDOK);
                return;
            }
            others.push_back(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start();
    }
    int lineDialogs = 0;
    std::vector<std::string> others;

private:
    QTimer m_timer;
};

class ZVMapHost : public ::testing::Test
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
        const std::string library = std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/lib/libZVMap.so";
        ASSERT_TRUE(host->LoadModule(library, error)) << error;
        host->resize(1000, 800);
        host->show();
        host->installEventFilter(&runs);
        frame = qobject_cast<CZVMapFrame*>(host->OpenDocument("ZVMap"));
        ASSERT_TRUE(frame);
        ASSERT_TRUE(temptest::WaitFor([this] { return frame->GetMapView()->IsGLCreated(); })) << "no OpenGL window";
        Settle();
        doc = frame->GetDocument();
        bar = frame->GetSkinBar();
    }
    void TearDown() override
    {
        CKvABESkinBar::S_SetMenuTracker(nullptr);
        CZVMapDoc::S_SetSaveDialog(nullptr);
        if (host)
            host->removeEventFilter(&runs);
        host.reset();
        log.reset();
        boxes.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void ChooseBlock(const std::string& area, const std::string& block)
    {
        bar->SetArea(area);
        bar->SetBlkExt(block);
        frame->UpdateCommandUI();
    }
    QPushButton* Button(int id) { return bar->GetControls()->Item<QPushButton>(id); }
    // The bar's Map as the user presses it; the host answers 1724.
    void PressMap()
    {
        frame->UpdateCommandUI();
        ASSERT_TRUE(Button(CKvABESkinBar::IDC_MAP_BUTTON)->isEnabled());
        Button(CKvABESkinBar::IDC_MAP_BUTTON)->click();
        Settle();
    }
    std::map<int, int> Counts(E_Layer layer) { return LayerCounts(doc->GetDispMap(), layer); }
    // The Save As dialog answers OK with this name typed and this filter
    // chosen; the name.
    static QString AnswerSaveAs(const QString& typed, int chosen)
    {
        CZVMapDoc::S_SetSaveDialog([typed, chosen](const QString&, const QString&, QString& path, int& filter) {
            path = typed;
            filter = chosen;
            return true;
        });
        return typed;
    }

    ZVMapRunCounter runs;
    std::unique_ptr<kvui::MessageCapture> boxes;
    std::unique_ptr<disptest::LogCapture> log;
    std::unique_ptr<CZVHostWindow> host;
    CZVMapFrame* frame = nullptr;
    CZVMapDoc* doc = nullptr;
    CKvABESkinBar* bar = nullptr;
};

TEST_F(ZVMapHost, TheBarsMapBuildsTheBlockWithItsLayersAsTheDatabaseHoldsThem)
{
    EXPECT_EQ(frame->GetWidthCombo()->currentText(), "3");
    EXPECT_EQ(frame->GetHeightCombo()->currentText(), "3");
    // A block of the area with well bottoms in it, by SQL.
    const Rows blocks = Query("select i.lbnum, min(v.lat), max(v.lat), min(v.lon), max(v.lon) from "
                              "TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and "
                              "i.areacode = '17709' group by i.lbnum having count(distinct i.refnum) = 1 "
                              "order by i.lbnum");
    std::string block;
    double latMin = 0, latMax = 0, lonMin = 0, lonMax = 0;
    int wellCount = 0;
    for (const auto& row : blocks) {
        const Rows wells = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_WELL_LOC where bott_lat "
                                 "between " + row[1] + " and " + row[2] + " and bott_long between " + row[3] +
                                 " and " + row[4]);
        if (wells.size() == 1 && std::stoi(wells[0][0]) > 0) {
            block = row[0];
            latMin = std::stod(row[1]);
            latMax = std::stod(row[2]);
            lonMin = std::stod(row[3]);
            lonMax = std::stod(row[4]);
            wellCount = std::stoi(wells[0][0]);
            break;
        }
    }
    ASSERT_FALSE(block.empty()) << "no block with wells in the demo area";

    frame->SetComboWidthHeight(1, 1);
    ChooseBlock(kZVMapArea, block);
    PressMap();
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
    EXPECT_EQ(runs.runs, 1);
    ASSERT_EQ(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u);
    EXPECT_EQ(doc->GetAreaCode(), kZVMapArea);
    EXPECT_EQ(doc->GetBlockNum(), block);
    const std::string title = CKvDbUtil::S_GetAreaName(kZVMapArea, true) + block + doc->GetExt();
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_EQ(frame->windowTitle().trimmed().toStdString(), QString::fromStdString(title).trimmed().toStdString());
    EXPECT_EQ(QString::fromStdString(doc->GetSettingsMgr()->GetMapName()).trimmed(),
              QString::fromStdString(title).trimmed());
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    EXPECT_EQ(bounds->GetPrimeProj(), 3);
    EXPECT_TRUE(bounds->GetXYBounded());
    EXPECT_GT(bounds->GetScale(), 0);

    // Lease Blocks: the block and the neighbours that touch it, one outline each.
    const Rows touching = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_LBV where lat between " +
                                ZVMapDegrees(latMin - 0.001) + " and " + ZVMapDegrees(latMax + 0.001) +
                                " and lon between " + ZVMapDegrees(lonMin - 0.001) + " and " +
                                ZVMapDegrees(lonMax + 0.001));
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(Counts(L_LEASE_BLOCKS)[C_CULT_LB_BOUND], std::stoi(touching[0][0]));
    // Wells: a bottom symbol for every well whose bottom lies in the block.
    EXPECT_EQ(Counts(L_WELLS)[C_CULT_WELL_BOTTOM], wellCount);

    // Three by three: the map spans three blocks each way around the block.
    CMinMax2Dd_t one;
    one.m_dMinX = bounds->GetXMin();
    one.m_dMaxX = bounds->GetXMax();
    one.m_dMinY = bounds->GetYMin();
    one.m_dMaxY = bounds->GetYMax();
    frame->SetComboWidthHeight(3, 3);
    PressMap();
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 2u);
    EXPECT_NEAR(bounds->GetXMax() - bounds->GetXMin(), 3 * (one.m_dMaxX - one.m_dMinX), 1e-6);
    EXPECT_NEAR(bounds->GetYMax() - bounds->GetYMin(), 3 * (one.m_dMaxY - one.m_dMinY), 1e-6);
    EXPECT_NEAR(bounds->GetXMin() + bounds->GetXMax(), one.m_dMinX + one.m_dMaxX, 1e-6);
    EXPECT_GT(Counts(L_LEASE_BLOCKS)[C_CULT_LB_BOUND], std::stoi(touching[0][0]));
}

TEST_F(ZVMapHost, ReportIsForABuiltMapAndItsFieldsEntryNotifiesTheHostOnce)
{
    ChooseBlock(kZVMapArea, kZVMapBlock);
    frame->UpdateCommandUI();
    EXPECT_FALSE(Button(CKvABESkinBar::IDC_REPORT_BUTTON)->isEnabled());
    EXPECT_EQ(bar->GetLayer(), 0);
    frame->SetComboWidthHeight(1, 1);
    PressMap();
    frame->UpdateCommandUI();
    ASSERT_TRUE(Button(CKvABESkinBar::IDC_REPORT_BUTTON)->isEnabled());
    runs.runs = 0;
    boxes->Clear();

    // Closing the menu without a choice leaves Report selected and sends nothing.
    std::vector<std::string> entries;
    CKvABESkinBar::S_SetMenuTracker([&entries](QMenu& menu, const QPoint&) -> QAction* {
        entries.clear();
        for (QAction* action : menu.actions())
            entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return nullptr;
    });
    Button(CKvABESkinBar::IDC_REPORT_BUTTON)->click();
    Settle();
    EXPECT_EQ(runs.runs, 0);
    EXPECT_FALSE(bar->IsMapSelected());
    EXPECT_EQ(entries, (std::vector<std::string>{"Wells", "APDs", "Plans", "Pipelines", "Platforms", "-", "Leases",
                                                 "Prospects", "Fields", "-", "2D Shotpoints", "3D Shotpoints"}));

    // "Fields" with the field layer off: the frame's Run goes to the report
    // of that layer, which says the layer is off.
    doc->GetSettingsMgr()->GetLayerSettings(L_FIELDS)->SetBoolean("ON_OFF", false);
    CKvABESkinBar::S_SetMenuTracker([](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->text() == "Fields")
                return action;
        return nullptr;
    });
    Button(CKvABESkinBar::IDC_REPORT_BUTTON)->click();
    Settle();
    EXPECT_EQ(runs.runs, 1);
    EXPECT_EQ(bar->GetLayer(), L_FIELDS);
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"The Fields layer is not turned on!"});
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);

    // Ids beyond the list, and separators, choose nothing.
    for (int id : {1550, 1554, 1557, 1573})
        EXPECT_FALSE(bar->OnCmdMsg(id)) << id;
    EXPECT_EQ(runs.runs, 1);

    // Map after Report selects Map again.
    PressMap();
    EXPECT_TRUE(bar->IsMapSelected());
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 2u);
}

TEST_F(ZVMapHost, MapNeedsAnAreaAndABlockOtherThanAll)
{
    const struct
    {
        const char* area;
        const char* block;
        bool enabled;
    } cases[] = {{kZVMapArea, kZVMapBlock, true}, {kZVMapArea, "", false}, {"", kZVMapBlock, false},
                 {kZVMapArea, "ALL", false}, {kZVMapArea, "ALLX", false}};
    for (const auto& c : cases) {
        bar->GetAreaCombo()->setEditText(c.area);
        bar->GetBlkCombo()->setEditText(c.block);
        bar->UpdateButtons();
        EXPECT_EQ(Button(CKvABESkinBar::IDC_MAP_BUTTON)->isEnabled(), c.enabled) << c.area << " " << c.block;
    }
}

TEST_F(ZVMapHost, RunRefusesBlockCountsOutsideOneToFifty)
{
    ChooseBlock(kZVMapArea, kZVMapBlock);
    bar->SetRadioState(false);
    const struct
    {
        const char* width;
        const char* height;
        const char* message;
    } cases[] = {{"0", "3", "The width is out of range (1 - 50)."},
                 {"51", "3", "The width is out of range (1 - 50)."},
                 {"x", "3", "The width is out of range (1 - 50)."},
                 {"3", "0", "The height is out of range (1 - 50)."},
                 {"3", "-2", "The height is out of range (1 - 50)."}};
    for (const auto& c : cases) {
        Settle(); // the focus-out check of the case before lands before the boxes are cleared
        boxes->Clear();
        frame->GetWidthCombo()->setEditText(c.width);
        frame->GetHeightCombo()->setEditText(c.height);
        KvSendMessage(host.get(), ZV_MSG_MAP_RUN, 0, 0);
        Settle();
        // Run refuses with the box's message; the box's own focus-out check
        // may say it once more.
        const std::vector<std::string> texts = boxes->Texts();
        ASSERT_FALSE(texts.empty()) << c.width << " x " << c.height;
        for (const std::string& text : texts)
            EXPECT_EQ(text, c.message) << c.width << " x " << c.height;
    }
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 0u);
    EXPECT_NE(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);

    // The limits themselves are numbers of blocks.
    Settle();
    boxes->Clear();
    frame->GetWidthCombo()->setEditText("1");
    frame->GetHeightCombo()->setEditText("1");
    KvSendMessage(host.get(), ZV_MSG_MAP_RUN, 0, 0);
    Settle();
    EXPECT_TRUE(boxes->Texts().empty());
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u);
}

TEST_F(ZVMapHost, LeavingABoxWithAValueOutsideTheRangeSaysSoAndKeepsTheFocus)
{
    QComboBox* width = frame->GetWidthCombo();
    QComboBox* height = frame->GetHeightCombo();
    // Typing into the width box writes the height box too, not the other way.
    width->setFocus();
    width->lineEdit()->setText("");
    ZVMapType(width->lineEdit(), "12");
    EXPECT_EQ(width->currentText(), "12");
    EXPECT_EQ(height->currentText(), width->currentText());
    height->lineEdit()->setText("");
    ZVMapType(height->lineEdit(), "7");
    EXPECT_NE(width->currentText(), "7");

    width->lineEdit()->setText("51");
    EXPECT_FALSE(frame->CheckBlockBox(width));
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"The width is out of range (1 - 50)."});
    EXPECT_EQ(width->currentText(), "51");
    width->lineEdit()->setText("50");
    EXPECT_TRUE(frame->CheckBlockBox(width));
}

TEST_F(ZVMapHost, TemplatesAndTheExpressBuildSetTheBoxes)
{
    frame->SetComboWidthHeight(5, 7);
    frame->RunCommand(CZVMapDoc::ID_WEST_CENTRAL);
    EXPECT_EQ(frame->GetBlockWidth(), 3);
    EXPECT_EQ(frame->GetBlockHeight(), 3);
    frame->RunCommand(CZVMapDoc::ID_USA);
    EXPECT_EQ(frame->GetBlockWidth(), 1);
    EXPECT_EQ(frame->GetBlockHeight(), 1);
    // Onshore: the boxes and the bar's area and block are off.
    frame->UpdateCommandUI();
    Settle();
    EXPECT_FALSE(frame->GetWidthCombo()->isEnabled());
    EXPECT_FALSE(bar->GetEnableABE());
    frame->RunCommand(CZVMapDoc::ID_GULF_MEXICO);
    frame->UpdateCommandUI();
    Settle();
    EXPECT_TRUE(frame->GetWidthCombo()->isEnabled());
    EXPECT_TRUE(bar->GetEnableABE());
    EXPECT_EQ(frame->GetBlockWidth(), 3);

    // The express build: one block plus a tenth on every side, once.
    ChooseBlock(kZVMapArea, kZVMapBlock);
    host->CallFrame(frame, "OnZVMainBuildMap", 0, 0);
    Settle();
    EXPECT_EQ(frame->GetBlockWidth(), 1);
    EXPECT_EQ(frame->GetBlockHeight(), 1);
    ASSERT_EQ(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    const double expressWidth = bounds->GetXMax() - bounds->GetXMin();
    EXPECT_FALSE(doc->GetBuildExpressMap());
    bar->SetRadioState(false);
    KvSendMessage(host.get(), ZV_MSG_MAP_RUN, 0, 0);
    Settle();
    EXPECT_NEAR(expressWidth, 1.2 * (bounds->GetXMax() - bounds->GetXMin()), 1e-6);
}

TEST_F(ZVMapHost, ABlockWithoutBoundsKeepsTheMapAndItsTitle)
{
    frame->SetComboWidthHeight(1, 1);
    ChooseBlock(kZVMapArea, kZVMapBlock);
    PressMap();
    const std::string title = doc->GetTitle();
    ASSERT_EQ(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    boxes->Clear();
    ChooseBlock(kZVMapArea, "9999");
    PressMap();
    EXPECT_FALSE(boxes->Texts().empty());
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_EQ(frame->windowTitle().toStdString(), title);
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 1u);
}

TEST_F(ZVMapHost, AFailedRefreshIsNoBuiltMap)
{
    frame->SetComboWidthHeight(1, 1);
    ChooseBlock(kZVMapArea, kZVMapBlock);
    bar->SetRadioState(false);
    ASSERT_TRUE(doc->InspectMult());
    // A layer whose table is gone fails its refresh: the build is cancelled.
    // The table comes back afterwards, rows and all, for the tests after.
    doc->GetSettingsMgr()->GetLayerSettings(L_WELLS)->SetBoolean("ON_OFF", true);
    const auto sql = [](std::initializer_list<std::string> statements) {
        CKvDbAbsDataMgr db;
        db.Connect();
        bool done = true;
        for (const std::string& statement : statements) {
            try {
                db.ExecuteDDL(statement);
            } catch (const CKvException& e) {
                ADD_FAILURE() << e.GetErrorMessage(false, false);
                done = false;
            }
        }
        db.Disconnect();
        return done;
    };
    const std::string columns = " (REFNUM NUMBER NOT NULL, PRIORITY NUMBER NOT NULL, SURF_LAT NUMBER, SURF_LONG NUMBER, "
                                "BOTT_LAT NUMBER, BOTT_LONG NUMBER, LOCATION_TYPE VARCHAR2(10) NOT NULL, "
                                "SOURCE VARCHAR2(40))";
    ASSERT_TRUE(sql({"create table TAMBRIN.WELL_LOC_KEPT" + columns,
                     "insert into TAMBRIN.WELL_LOC_KEPT select * from TAMBRIN.GULF_MEXICO_WELL_LOC",
                     "drop table TAMBRIN.GULF_MEXICO_WELL_LOC"}));
    boxes->Clear();
    EXPECT_FALSE(doc->InspectMult());
    // the log says why the build ended: nobody cancelled it
    EXPECT_EQ(log->CountStarting("Map Build failed: Wells (Post#1\\USET#"), 1u);
    EXPECT_EQ(log->CountStarting("Cancelled Map Build"), 0u);
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u);
    EXPECT_TRUE(sql({"create table TAMBRIN.GULF_MEXICO_WELL_LOC" + columns,
                     "insert into TAMBRIN.GULF_MEXICO_WELL_LOC select * from TAMBRIN.WELL_LOC_KEPT",
                     "drop table TAMBRIN.WELL_LOC_KEPT"}));
}

TEST_F(ZVMapHost, TheHostSetsTheBarsAreaAndBlock)
{
    const std::string text = std::string(kZVMapArea) + "#" + kZVMapBlock;
    bool handled = false;
    host->CallFrame(frame, "OnSetAreaCombo", 0, reinterpret_cast<std::intptr_t>(&text), &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(bar->GetAreacode(false), kZVMapArea);
    EXPECT_EQ(bar->GetBlk(true), CKvDbUtil::S_GetBlkWithSuffixFromAreacodeBlk(kZVMapArea, kZVMapBlock));
    // Without "#" the whole text is the block.
    const std::string blockOnly = "21";
    host->CallFrame(frame, "OnSetAreaCombo", 0, reinterpret_cast<std::intptr_t>(&blockOnly), &handled);
    EXPECT_EQ(bar->GetBlk(true), CKvDbUtil::S_GetBlkWithSuffixFromAreacodeBlk("", "21"));
}

TEST_F(ZVMapHost, EditCommandsSetTheirModesAndSnapHasItsOwnCommand)
{
    frame->SetComboWidthHeight(1, 1);
    ChooseBlock(kZVMapArea, kZVMapBlock);
    PressMap();
    CZVMapView* view = frame->GetMapView();
    // Polyline opens the line dialog first; OK there starts the polyline.
    ZVMapModalAnswers answers;
    const std::pair<int, int> modes[] = {{32969, 20}, {32970, 24}, {32963, 10}, {32968, 19}, {32964, 13}};
    for (const auto& [id, mode] : modes) {
        frame->RunCommand(id);
        EXPECT_TRUE(view->GetEditMode()) << id;
        EXPECT_EQ(static_cast<int>(view->GetEventMode()), mode) << id;
    }
    EXPECT_EQ(answers.lineDialogs, 1);
    // In the range without a mode: nothing changes.
    frame->RunCommand(32962);
    EXPECT_EQ(static_cast<int>(view->GetEventMode()), 13);

    // The Edit menu's "&Snap" is the snap command, not Polyline's.
    QMenu* edit = nullptr;
    for (QAction* action : frame->menuBar()->actions())
        if (action->text() == "&Edit")
            edit = action->menu();
    ASSERT_TRUE(edit);
    QAction* snap = nullptr;
    int snaps = 0;
    for (QAction* action : edit->actions()) {
        if (action->text() == "&Snap") {
            EXPECT_EQ(action->data().toInt(), 33005);
            snap = action;
            ++snaps;
        }
    }
    EXPECT_EQ(snaps, 1);
    ASSERT_TRUE(snap);
    // While a polyline is drawn it turns snapping on and keeps the
    // polyline: no second line dialog.
    frame->RunCommand(32970);
    EXPECT_EQ(answers.lineDialogs, 2);
    frame->UpdateCommandUI();
    EXPECT_TRUE(snap->isEnabled());
    EXPECT_FALSE(snap->isChecked());
    snap->trigger();
    EXPECT_EQ(static_cast<int>(view->GetEventMode()), 24);
    EXPECT_TRUE(snap->isChecked());
    EXPECT_EQ(answers.lineDialogs, 2);
    EXPECT_EQ(answers.others, std::vector<std::string>{});
}

TEST_F(ZVMapHost, TheTreeGroupsTheLayers)
{
    QTreeWidget* tree = frame->GetTree()->GetTreeCtrl();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* offshore = tree->topLevelItem(0);
    EXPECT_EQ(offshore->text(0), "Offshore Layers");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Onshore Layers");
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 5);
    // 13 layers, then the four sub-groups.
    ASSERT_EQ(offshore->childCount(), 17);
    EXPECT_EQ(offshore->child(0)->text(0), "Wells");
    EXPECT_EQ(offshore->child(12)->text(0), "Custom");
    EXPECT_EQ(offshore->child(13)->text(0), "Shot Points");
    EXPECT_EQ(offshore->child(16)->text(0), "Field Layers");
    EXPECT_EQ(offshore->child(16)->childCount(), frame->GetTree()->HasFieldTables() ? 4 : 0);
}

TEST_F(ZVMapHost, SaveAsTakesNewNamesAndAsksBeforeItOverwrites)
{
    frame->SetComboWidthHeight(1, 1);
    ChooseBlock(kZVMapArea, kZVMapBlock);
    PressMap();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = folder.path() + "/new  block";
    int shownFilter = 0;
    CZVMapDoc::S_SetSaveDialog([&](const QString&, const QString&, QString& path, int& filter) {
        shownFilter = filter;
        path = typed;
        filter = 3;
        return true;
    });
    const std::filesystem::path written = (folder.path() + "/new__block.dxf").toStdString();
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(log->CountStarting("The original DXF file name has blank spaces"), 1u);
    EXPECT_EQ(CZVMapDoc::S_GetLastFilterIndex(), 3);
    const auto size = std::filesystem::file_size(written);
    ASSERT_GT(size, 0u);

    // The same name again: the question; No keeps the file as it was.
    { std::ofstream(written, std::ios::trunc) << "kept"; }
    boxes->Clear();
    boxes->Answer(KV_IDNO);
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    EXPECT_EQ(shownFilter, 3);
    ASSERT_EQ(boxes->Count(), 1u);
    EXPECT_NE(boxes->Texts()[0].find("already exists"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(written), 4u);
    boxes->Answer(KV_IDYES);
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    EXPECT_EQ(std::filesystem::file_size(written), size);

    // Cancelled: nothing written, the filter stays.
    CZVMapDoc::S_SetSaveDialog([](const QString&, const QString&, QString&, int& filter) {
        filter = 1;
        return false;
    });
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    EXPECT_EQ(CZVMapDoc::S_GetLastFilterIndex(), 3);
}

// Save As "VR18s.cgm" of the 3 x 3 blocks around Eugene Island 20 while
// the DXF filter is chosen, the sizing dialog answered OK: the CGM named is
// written, no DXF, and LibreOffice draws the whole map: its PDF holds the
// number of every block inside the map (the block's box three times over,
// by sqlite3 on the demo database), and no two words on top of each other.
TEST_F(ZVMapHost, SaveAsCgmOpensInLibreOffice)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    if (QStandardPaths::findExecutable("sqlite3").isEmpty())
        GTEST_SKIP() << "sqlite3 is not installed";
    ChooseBlock(kZVMapArea, kZVMapBlock);
    PressMap();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = AnswerSaveAs(folder.path() + "/VR18s.cgm", 3);
    int sized = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CKvGuiSizingDlg*>(QApplication::activeModalWidget())) {
            ++sized;
            dialog->SendCommand(kvui::IDOK);
        }
    });
    answer.start();
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    answer.stop();
    EXPECT_EQ(sized, 1);
    const std::filesystem::path file = typed.toStdString();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(folder.path().toStdString() + "/VR18s.dxf"));
    EXPECT_EQ(CZVMapDoc::S_GetLastFilterIndex(), 1);
    std::string error;
    const std::filesystem::path pdf =
        cgmtest::LibreOfficeConvert(file, std::filesystem::path(folder.path().toStdString()) / "lo", "pdf", error);
    ASSERT_FALSE(pdf.empty()) << error;
    const pdftest::Words page = pdftest::ReadWords(pdf);
    std::set<std::string> words;
    for (const pdftest::Word& w : page.words)
        words.insert(w.text);

    // The blocks whose boxes lie inside the map's, by latitude and longitude.
    const std::filesystem::path database = ViewEnvironment::Install().home / "oracle" / "demo" / "tambrin.db";
    const std::string boxes = pdftest::Run(
        "sqlite3", {"-readonly", "-separator", " ", QString::fromStdString(database.string()),
                    "select i.areacode, i.lbnum, min(v.lat), max(v.lat), min(v.lon), max(v.lon) from "
                    "GULF_MEXICO_LBV v, GULF_MEXICO_LBI i where v.refnum = i.refnum group by v.refnum"});
    struct Box
    {
        std::string area, number;
        double lat0, lat1, lon0, lon1;
    };
    std::vector<Box> blocks;
    std::istringstream rows(boxes);
    for (Box b; rows >> b.area >> b.number >> b.lat0 >> b.lat1 >> b.lon0 >> b.lon1;)
        blocks.push_back(b);
    const auto centre = std::find_if(blocks.begin(), blocks.end(),
                                     [](const Box& b) { return b.area == kZVMapArea && b.number == kZVMapBlock; });
    ASSERT_NE(centre, blocks.end()) << "sqlite3 read no box of the block: " << boxes.substr(0, 200);
    const double dLat = centre->lat1 - centre->lat0, dLon = centre->lon1 - centre->lon0;
    std::vector<std::string> inside;
    for (const Box& b : blocks)
        if (b.lat0 > centre->lat0 - 1.01 * dLat && b.lat1 < centre->lat1 + 1.01 * dLat &&
            b.lon0 > centre->lon0 - 1.01 * dLon && b.lon1 < centre->lon1 + 1.01 * dLon)
            inside.push_back(b.number);
    EXPECT_GE(inside.size(), 5u);
    for (const std::string& number : inside)
        EXPECT_TRUE(words.count(number)) << "block " << number << " is not on LibreOffice's page";
    for (const auto& [a, b] : pdftest::OnTopOfEachOther(page.words))
        ADD_FAILURE() << a.text << " and " << b.text << " on top of each other at " << a.X() << ", " << a.Y();
}

// Save As DXF of Eugene Island 20 alone: the lease whose outline the
// frame cuts has its labels outside the map, and they are left out as its
// outline is clipped; the tick marks' notes around the frame stay.
TEST_F(ZVMapHost, SaveAsDxfClipsTheLabelsToTheMap)
{
    if (!exporttest::HaveProgram("ogrinfo"))
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    frame->SetComboWidthHeight(1, 1);
    ChooseBlock(kZVMapArea, kZVMapBlock);
    PressMap();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = AnswerSaveAs(folder.path() + "/EI20.dxf", 3);
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    ASSERT_TRUE(std::filesystem::exists(typed.toStdString()));
    const CKvMapBounds* bounds = doc->GetDispMap()->GetMapBoundPtr();
    const double widen = 10.0; // the clipper's margin around the grid rectangle
    int inside = 0, notes = 0;
    std::vector<std::string> outside;
    for (const auto& f : exporttest::OgrFeatures(typed.toStdString())) {
        if (!f.count("Text") || !f.count("geometry"))
            continue;
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(f.at("geometry").c_str(), "POINT Z (%lf %lf", &x, &y), 2) << f.at("geometry");
        if (f.at("Layer").rfind("TM_", 0) == 0) {
            ++notes;
            continue;
        }
        if (x < bounds->GetXMin() - widen || x > bounds->GetXMax() + widen || y < bounds->GetYMin() - widen ||
            y > bounds->GetYMax() + widen)
            outside.push_back(f.at("Layer") + " " + f.at("Text"));
        else
            ++inside;
    }
    EXPECT_EQ(outside, std::vector<std::string>{});
    EXPECT_GT(inside, 0);
    EXPECT_GT(notes, 0);
}

// Save As DXF of Eugene Island 25 with the blocks round it, as ogrinfo
// reads it: the block numbers are those of the map's nine blocks, each once
// and of a height; the neighbours' blocks, whose strips in the map's margin
// get their numbers at no height (so the map draws none), bring none, where
// a DXF reader would draw them at its own height over the map's numbers.
TEST_F(ZVMapHost, SaveAsDxfHoldsTheBlockNumbersTheMapDraws)
{
    if (!exporttest::HaveProgram("ogrinfo"))
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    frame->SetComboWidthHeight(3, 3);
    ChooseBlock(kZVMapArea, "25");
    PressMap();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = AnswerSaveAs(folder.path() + "/EI25.dxf", 3);
    frame->RunCommand(CZVMapDoc::ID_FILE_SAVE_AS);
    ASSERT_TRUE(std::filesystem::exists(typed.toStdString()));
    std::vector<std::string> numbers;
    for (const auto& f : exporttest::OgrFeatures(typed.toStdString())) {
        if (!f.count("Text") || f.at("Layer") != "LB_TEXT")
            continue;
        numbers.push_back(f.at("Text"));
        // the style's size: LABEL(f:"txt",t:"25",s:...): ogrinfo gives none for no height
        const std::string style = f.count("Style") ? f.at("Style") : std::string();
        EXPECT_NE(style.find(",s:"), std::string::npos) << f.at("Text") << " " << style;
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"17", "18", "19", "24", "25", "26", "33", "34", "35"}));
}

} // namespace

// The area box left with its area unchanged, by the focus going elsewhere or
// its list opened and closed again, keeps the block list and the block.
TEST_F(ZVMapHost, LeavingTheAreaBoxUnchangedKeepsTheBlock)
{
    QApplication::setActiveWindow(host.get());
    bar->GetAreaCombo()->setFocus();
    ChooseBlock(kZVMapArea, kZVMapBlock);
    Settle();
    const std::string area = bar->GetArea();
    const std::string block = bar->GetBlk(false);
    const int blocks = bar->GetBlkCombo()->count();
    ASSERT_FALSE(block.empty());
    ASSERT_GT(blocks, 1);
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(bar->GetAreaCombo(), &out);
        Settle();
        EXPECT_EQ(bar->GetArea(), area) << reason;
        EXPECT_EQ(bar->GetBlk(false), block) << reason;
        EXPECT_EQ(bar->GetBlkCombo()->count(), blocks) << reason;
    }
    QComboBox* areaBox = bar->GetAreaCombo();
    areaBox->showPopup();
    Settle();
    areaBox->hidePopup();
    Settle();
    EXPECT_EQ(bar->GetArea(), area);
    EXPECT_EQ(bar->GetBlk(false), block) << "after the list opened and closed";
    frame->UpdateCommandUI();
    EXPECT_TRUE(Button(CKvABESkinBar::IDC_MAP_BUTTON)->isEnabled());
}

// Over the template: the status bar says "Ready" and, once the pointer has
// moved over the map, its X= and Y= in map feet, as the view converts the
// pixel; every tool bar button shows a name, its tip where the menus give it
// no text.
TEST_F(ZVMapHost, TheStatusBarSaysReadyAndThePointersPositionAndEachButtonItsName)
{
    QStatusBar* status = frame->statusBar();
    QLabel* ready = nullptr;
    std::vector<QLabel*> panes;
    for (QLabel* label : status->findChildren<QLabel*>()) {
        if (label->text() == "Ready")
            ready = label;
        else
            panes.push_back(label);
    }
    ASSERT_NE(ready, nullptr) << "no Ready in the status bar";
    // The display may be shared: another program's pointer resting on a
    // button here shows its prompt in place of Ready, and moving over the
    // map moves the panes; each is read before events are handled again.
    status->clearMessage();
    EXPECT_TRUE(ready->isVisibleTo(frame));
    ASSERT_EQ(panes.size(), 2u);
    std::sort(panes.begin(), panes.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    CZVMapView* view = frame->GetMapView();
    QWidget* gl = view->GetGLWindow();
    for (const QPoint at : {QPoint(gl->width() / 3, gl->height() / 3), QPoint(gl->width() / 2, gl->height() / 2)}) {
        Settle();
        SendMouse(gl, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        const auto [x, y] = CKvTempView::S_PositionTexts(view->GetMapPosition(at));
        EXPECT_EQ(panes[0]->text().toStdString(), x);
        EXPECT_EQ(panes[1]->text().toStdString(), y);
    }
    EXPECT_NE(panes[0]->text(), "X=0.00") << "the position of no map";

    for (QAction* action : frame->GetToolBar()->actions()) {
        QWidget* button = frame->GetToolBar()->widgetForAction(action);
        if (action->isSeparator() || !qobject_cast<QToolButton*>(button))
            continue;
        const QString shown = static_cast<QToolButton*>(button)->text();
        EXPECT_FALSE(shown.isEmpty()) << "a blank button, command " << action->data().toInt();
        if (action->text().isEmpty()) {
            EXPECT_EQ(shown, action->toolTip());
        }
    }
}

// A window of the module opened under the pointer says no button's prompt
// (its United States button's, over the Gulf template) until the pointer
// has moved: the button it rests over was not pointed at.
TEST_F(ZVMapHost, AWindowOpenedUnderThePointerSaysNoButtonsPrompt)
{
    const QString prompt = "Display United States Lower 48 States Template";
    QCursor::setPos(QPoint(5, 5));
    ASSERT_TRUE(temptest::WaitFor([] { return QCursor::pos() == QPoint(5, 5); })) << "the display moves no pointer";
    auto* second = qobject_cast<CZVMapFrame*>(host->OpenDocument("ZVMap"));
    ASSERT_TRUE(second);
    ASSERT_TRUE(temptest::WaitFor([second] { return second->GetMapView()->IsGLCreated(); }));
    Settle();
    QWidget* button = nullptr;
    for (QToolBar* tools : second->findChildren<QToolBar*>())
        for (QAction* action : tools->actions())
            if (action->statusTip() == prompt)
                button = tools->widgetForAction(action);
    ASSERT_NE(button, nullptr);
    second->statusBar()->clearMessage();
    QStatusTipEvent resting(prompt);
    QApplication::sendEvent(button, &resting);
    EXPECT_TRUE(second->statusBar()->currentMessage().isEmpty()) << second->statusBar()->currentMessage().toStdString();

    QCursor::setPos(QPoint(25, 25));
    ASSERT_TRUE(temptest::WaitFor([] { return QCursor::pos() == QPoint(25, 25); }));
    QStatusTipEvent moved(prompt);
    QApplication::sendEvent(button, &moved);
    EXPECT_EQ(second->statusBar()->currentMessage(), prompt);
}
