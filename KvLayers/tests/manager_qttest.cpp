// The layer manager on the fixture database (permit layer), with its GUI
// progress dialog on the offscreen platform: the table, refresh and query
// results, reset, the rebuild question, export and its rebuild, the
// property sheet's refresh, and the small all-layer operations.
#include "layers_env.h"

#include "CommonFrameWork.h"
#include "KvDbLeaseItem.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvLayerPostDlg.h"
#include "KvMisc.h"
#include "KvSettingsManager.h"
#include "KvGuiProgressDlg.h"
#include "converter_env.h"
#include "kvtestapp.h"
#include "kvwait.h"
#include "ora_home.h"

#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace layertest
{
namespace
{

// The map program's main window, as far as the manager reaches it.
class FakeFrame : public CKvMainFrameAccess
{
public:
    CDocument* GetActiveDocument() override { return reinterpret_cast<CDocument*>(&document); }
    CTambrinPCDoc* GetActiveTambrinPCDoc() override { return nullptr; }
    CTambrinPCTreeView* GetFirstViewOfActiveDocument() override { return nullptr; }
    void UpdateAllViewsOfActiveDocument() override { ++updates; }

    int updates = 0;
    char document = 0;
};

// Presses OK (or Cancel) of the post dialog once it is open.
void CloseSheet(bool ok)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ok] {
        auto* dialog = dynamic_cast<CKvLayerPostDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        dialog->SendCommand(ok ? CKvLayerPostDlg::IDC_OK : kvui::IDCANCEL);
    });
    timer->start();
}

class Manager : public LayerTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        CommonFrameWork::S_SetMainFrame(&m_frame);
        CKvMisc::SetKVAppSpec("");
        CKvSettings& permits = *m_settingsMgr.GetLayerSettings(L_APDS);
        permits.DeleteAll();
        permits.SetLayerID(L_APDS);
        permits.SetBoolean("ON_OFF", true);
        permits.SetVecString("POST_LIST", {"Post#1"});
        permits.SetVecString("Post#1\\USET_LIST", {"USET#0"});
        permits.SetString(kKey + "\\DATASET", kDataset);
        permits.SetVecString("USET_REQUERY", {"DATASET"});
        permits.ResetChanged();
        m_mgr.SetSettingsManager(&m_settingsMgr);
        m_mgr.SetMap(&m_map.map);
        m_mgr.SetBounds(&m_bounds);
        m_mgr.GetQueryOrder()->AddLayer(L_APDS);
        m_mgr.SetLayerOn(L_APDS, true);
    }
    void TearDown() override
    {
        CommonFrameWork::S_SetMainFrame(nullptr);
        LayerTest::TearDown();
    }
    CKvSettings& Permits() { return *m_settingsMgr.GetLayerSettings(L_APDS); }
    // Runs step while another program holds the database file locked; the
    // user presses Cancel in the Progress window of the first statement
    // that waits, and the lock goes then, as the other program ends.
    // Whether a Progress window said the wait.
    bool CancelFirstLockWait(const std::function<void()>& step)
    {
        const std::string file = kvora::OracleHome() + "/test/tambrin.db";
        sqlite3* holder = nullptr;
        if (sqlite3_open(file.c_str(), &holder) != SQLITE_OK ||
            sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) !=
                SQLITE_OK) {
            ADD_FAILURE() << file << ": " << sqlite3_errmsg(holder);
            sqlite3_close(holder);
            return false;
        }
        bool waited = false;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = dynamic_cast<CKvGuiProgressDlg*>(widget);
                if (!progress || !progress->isVisible() || waited || progress->GetStatus() != kvora::LockWaitText(file))
                    continue;
                waited = true;
                progress->findChild<QPushButton*>()->click();
                sqlite3_close(holder);
                holder = nullptr;
            }
        });
        tick.start(20);
        step();
        tick.stop();
        if (holder)
            sqlite3_close(holder);
        return waited;
    }
    size_t Queries() const { return Statements("SELECT well_id").size(); }
    int Symbols() { return m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL); }

    FakeFrame m_frame;
    CKvSettingsManager m_settingsMgr{true};
    RecordingMap m_map{&m_bounds};
    CKvLayerMgr m_mgr;
};

TEST_F(Manager, LayersAreFoundByNumber)
{
    EXPECT_EQ(m_mgr.GetLayerTextID(L_APDS), "APDs");
    EXPECT_EQ(m_mgr.GetLayerTextID(L_CUSTOM), "Custom");
    EXPECT_EQ(m_mgr.GetLayerTextID(L_FIELD_BLOCKS), "Fields"); // the field layer's identifier
    EXPECT_EQ(m_mgr.GetLayerTextID(L_LEASE_BLOCKS), "Lease Blocks");
    EXPECT_EQ(m_mgr.GetLayerTextID(L_BIDS), "Unknown");
    EXPECT_EQ(m_mgr.GetLayer(L_APDS)->GetSettings(), &Permits());
    EXPECT_EQ(m_mgr.GetLayer(L_APDS)->GetDispMap(), &m_map.map);

    // Numbers without a layer object.
    EXPECT_FALSE(m_mgr.SetLayerOn(L_BIDS, true));
    EXPECT_EQ(LogCount("ERROR: Attempting to turn on an uninitialized Layer" + CKvLayerInfo::GetLayerTitle(L_BIDS),
                       false),
              1);
    EXPECT_FALSE(m_mgr.GetLayerOn(L_BIDS));
    EXPECT_EQ(LogCount("ERROR: Attempting to access an uninitialized Layer" + CKvLayerInfo::GetLayerTitle(L_BIDS),
                       false),
              1);
    EXPECT_TRUE(m_mgr.IsLayerHasData(L_BIDS));
    EXPECT_FALSE(m_mgr.GetLayerQueryFlag(L_BIDS));
    EXPECT_EQ(m_mgr.GetTempSettings(L_BIDS), nullptr);
    EXPECT_FALSE(m_mgr.ExecuteQuery(L_BIDS, true, true, false));
    EXPECT_TRUE(m_mgr.CheckLayerData(L_BIDS, true));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Manager, AWholeMapQueryBuildsEveryLayerOnTheOrder)
{
    EXPECT_EQ(m_mgr.ExecuteQuery(L_ALL_LAYERS, true, true, false), CKvLayerMgr::kRefreshDone);
    EXPECT_TRUE(m_mgr.GetActiveMap());
    EXPECT_EQ(Queries(), 1u);
    EXPECT_EQ(Symbols(), 2);
    EXPECT_GE(m_map.Draws(), 1);
    EXPECT_FALSE(m_mgr.GetLayer(L_APDS)->GetNewMap());
    EXPECT_TRUE(m_mgr.IsLayerHasData(L_APDS));
    // Views updated at entry and at the end; between the layers of a quick
    // build not at all (each update repaints the whole map).
    EXPECT_EQ(m_frame.updates, 2);

    // Nothing changed: a whole-map refresh has nothing to do, and does not fail.
    EXPECT_EQ(m_mgr.Refresh(L_ALL_LAYERS, true, false), CKvLayerMgr::kRefreshDone);
    EXPECT_EQ(Queries(), 1u);
}

TEST_F(Manager, RefreshResults)
{
    // Not active: nothing at all.
    EXPECT_EQ(m_mgr.Refresh(L_APDS, true, false), CKvLayerMgr::kRefreshDone);
    EXPECT_EQ(m_mgr.Refresh(L_ALL_LAYERS, true, false), CKvLayerMgr::kRefreshDone);
    ASSERT_EQ(m_mgr.ExecuteQuery(L_ALL_LAYERS, false, true, false), CKvLayerMgr::kRefreshDone);

    // One layer with nothing to refresh counts as not refreshed ...
    EXPECT_EQ(m_mgr.Refresh(L_APDS, true, false), CKvLayerMgr::kRefreshFailed);
    // ... in silence mode too, unless an empty refresh is accepted.
    m_mgr.SetSilenceMode(true);
    EXPECT_EQ(m_mgr.Refresh(L_APDS, true, false), CKvLayerMgr::kRefreshFailed);
    EXPECT_EQ(m_mgr.Refresh(L_APDS, true, true), CKvLayerMgr::kRefreshDone);
    m_mgr.SetSilenceMode(false);

    // A layer that is off is not refreshed.
    m_mgr.SetLayerOn(L_APDS, false);
    EXPECT_EQ(m_mgr.Refresh(L_APDS, true, false), CKvLayerMgr::kRefreshDone);
    EXPECT_EQ(m_mgr.Refresh(L_ALL_LAYERS, true, false), CKvLayerMgr::kRefreshDone);
    m_mgr.SetLayerOn(L_APDS, true);

    // A requery that fails ends the refresh with the failure, and puts the
    // map it replaced back: the old permits, drawn and stored, and the
    // layer counts as complete as it was; its changed settings still wait
    // for a query.
    Permits().SetString(kKey + "\\DATASET", "NO_SUCH");
    m_mgr.EstablishRefresh(L_APDS);
    m_map.Forget();
    EXPECT_EQ(m_mgr.Refresh(L_ALL_LAYERS, true, false), CKvLayerMgr::kRefreshFailed);
    EXPECT_EQ(Symbols(), 2);
    EXPECT_EQ(m_map.Drawn(L_APDS, "symbol", 1, 0, C_CULT_APD_SYMBOL).size(), 2u) << "drawn again";
    EXPECT_TRUE(m_mgr.IsLayerHasData(L_APDS));
    EXPECT_TRUE(m_mgr.GetIncompleteLayers().empty());
    EXPECT_EQ(m_mgr.GetLayer(L_APDS)->GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_REQUERY);
    // a build of the document's that completes keeps what it made
    Permits().SetString(kKey + "\\DATASET", kDataset);
    m_mgr.BeginKeep();
    m_map.map.Clear(true);
    EXPECT_EQ(m_mgr.ExecuteQuery(L_ALL_LAYERS, false, true, false), CKvLayerMgr::kRefreshDone);
    m_mgr.EndKeep(true);
    EXPECT_EQ(Symbols(), 2);
    EXPECT_TRUE(m_mgr.IsLayerHasData(L_APDS));
}

// Another program holds the database file locked; the user presses Cancel
// in the Progress window of the first statement that waits, and the lock
// goes then, as the other program ends: whatever the statement was (a
// look-up the layers need, a layer's query), the requery ends cancelled,
// with no box, no failure in the log and the map before it back.
TEST_F(Manager, CancelOfAWaitForALockedDatabaseCancelsTheRequery)
{
    ASSERT_EQ(m_mgr.ExecuteQuery(L_ALL_LAYERS, true, true, false), CKvLayerMgr::kRefreshDone);
    ASSERT_EQ(Symbols(), 2);
    m_mgr.EstablishRefresh(L_APDS);
    const size_t queries = Queries();
    const size_t lines = LogLines().size();

    bool result = CKvLayerMgr::kRefreshDone;
    ASSERT_TRUE(CancelFirstLockWait([&] { result = m_mgr.ExecuteQuery(L_ALL_LAYERS, false, true, false); }));
    EXPECT_EQ(result, CKvLayerMgr::kRefreshFailed);
    EXPECT_EQ(m_mgr.GetBuildEndText(), CKvLayerMgr::kCancelledBuild);
    EXPECT_EQ(Queries(), queries) << "the layer queried after the Cancel";
    EXPECT_EQ(Symbols(), 2);
    EXPECT_TRUE(m_mgr.GetIncompleteLayers().empty());
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> log = LogLines();
    for (size_t i = lines; i < log.size(); ++i)
        EXPECT_EQ(log[i].find("FAILED"), std::string::npos) << log[i];
}

// The rebuild an export needs, cancelled in its wait: the export stops as
// cancelled (its caller says no failure), nothing is written.
TEST_F(Manager, AnExportWhoseRebuildTheUserCancelledStopsAsCancelled)
{
    RecordingConverter converter;
    converter.SetExportFolder(WorkFolder().string());
    m_mgr.SetActiveMap(true);
    m_capture->Answer(KV_IDYES);
    bool exported = true;
    ASSERT_TRUE(CancelFirstLockWait([&] { exported = m_mgr.Convert(&converter, L_APDS, true); }));
    EXPECT_FALSE(exported);
    EXPECT_TRUE(m_mgr.ConvertCancelled());
    EXPECT_TRUE(converter.calls.empty());
    EXPECT_EQ(Messages().size(), 1u) << "only the rebuild question";

    // a failed rebuild is no cancel
    Permits().SetString(kKey + "\\DATASET", "NO_SUCH");
    m_capture->Answer(KV_IDYES);
    EXPECT_FALSE(m_mgr.Convert(&converter, L_APDS, true));
    EXPECT_FALSE(m_mgr.ConvertCancelled());
    EXPECT_NE(m_mgr.GetConvertError().find("did not complete: "), std::string::npos) << m_mgr.GetConvertError();
}

TEST_F(Manager, ResetDropsDataAndClearsTheMapUnlessAskedToKeepIt)
{
    ASSERT_EQ(m_mgr.ExecuteQuery(L_ALL_LAYERS, false, true, false), CKvLayerMgr::kRefreshDone);
    CKvDbLeaseItem::m_statMapOCSOp["G01"] = "SHELL";
    m_mgr.Reset(L_APDS, CKvLayerMgr::LM_RESET_KEEP);
    EXPECT_FALSE(m_mgr.GetActiveMap());
    EXPECT_FALSE(m_mgr.IsLayerHasData(L_APDS));
    EXPECT_EQ(Symbols(), 2);
    EXPECT_EQ(CKvDbLeaseItem::m_statMapOCSOp.size(), 1u); // only for leases or all
    EXPECT_EQ(m_mgr.GetLayer(L_APDS)->GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_IGNORE);

    m_mgr.Reset(L_ALL_LAYERS, static_cast<CKvLayerMgr::E_LMRESET>(7)); // as mode 0
    EXPECT_EQ(Symbols(), 0);
    EXPECT_TRUE(CKvDbLeaseItem::m_statMapOCSOp.empty());
    CKvDbLeaseItem::m_statMapOCSOp["G01"] = "SHELL";
    m_mgr.Reset(L_LEASES, CKvLayerMgr::LM_RESET_KEEP);
    EXPECT_TRUE(CKvDbLeaseItem::m_statMapOCSOp.empty());
}

TEST_F(Manager, ALayerNeededForAReportIsRebuiltOnYes)
{
    const std::string question =
        "APDs -  layer needs to be rebuilt for reporting or editing. \n Do you want to continue?";
    m_mgr.SetActiveMap(true);
    EXPECT_TRUE(m_mgr.CheckLayerData(L_ALL_LAYERS, true));
    EXPECT_TRUE(Messages().empty());

    m_capture->Answer(KV_IDNO);
    EXPECT_FALSE(m_mgr.CheckLayerData(L_APDS, true));
    EXPECT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_EQ(Queries(), 0u);
    EXPECT_EQ(m_mgr.GetLayer(L_APDS)->GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_REQUERY);

    m_capture->Answer(KV_IDYES);
    EXPECT_TRUE(m_mgr.CheckLayerData(L_APDS, true));
    EXPECT_EQ(Queries(), 1u);
    // Built: nothing more to ask.
    EXPECT_TRUE(m_mgr.CheckLayerData(L_APDS, true));
    EXPECT_EQ(Messages().size(), 2u);

    m_mgr.Reset(L_APDS, CKvLayerMgr::LM_RESET_CLEAR);
    EXPECT_TRUE(m_mgr.CheckLayerData(L_APDS, false)); // requeries without asking
    EXPECT_EQ(Queries(), 2u);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(Manager, AnExportRunsOnlyOnABuiltMap)
{
    const std::string question = "The map needs to be rebuilt so it can be exported. \n Do you want to continue?";
    RecordingConverter converter;
    converter.SetExportFolder(WorkFolder().string());
    // Not active: no export, no question.
    EXPECT_FALSE(m_mgr.Convert(&converter, L_ALL_LAYERS, true));
    EXPECT_TRUE(Messages().empty());

    m_mgr.SetActiveMap(true);
    m_capture->Answer(KV_IDNO);
    EXPECT_FALSE(m_mgr.Convert(&converter, L_APDS, true));
    EXPECT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_TRUE(converter.calls.empty());

    // A rebuild that fails stops the export.
    Permits().SetString(kKey + "\\DATASET", "NO_SUCH");
    m_capture->Answer(KV_IDYES);
    EXPECT_FALSE(m_mgr.Convert(&converter, L_APDS, true));
    EXPECT_TRUE(converter.calls.empty());

    Permits().SetString(kKey + "\\DATASET", kDataset);
    m_capture->Answer(KV_IDYES);
    ASSERT_TRUE(m_mgr.Convert(&converter, L_APDS, true));
    EXPECT_EQ(converter.calls.front(), "open 4 67 0");
    EXPECT_EQ(converter.calls.back(), "close 4");
    EXPECT_EQ(std::count(converter.calls.begin(), converter.calls.end(), "ConvertAPDItem 177090007000"), 1);

    // Built: no question; in the GIS program never one.
    converter.calls.clear();
    const size_t asked = Messages().size();
    ASSERT_TRUE(m_mgr.Convert(&converter, L_ALL_LAYERS, true));
    EXPECT_FALSE(converter.calls.empty());
    m_mgr.Reset(L_APDS, CKvLayerMgr::LM_RESET_CLEAR);
    m_mgr.SetActiveMap(true);
    CKvMisc::SetKVAppSpec("GIS");
    EXPECT_TRUE(m_mgr.Convert(&converter, L_APDS, true));
    EXPECT_EQ(Messages().size(), asked);
    CKvMisc::SetKVAppSpec("");

    // No layer on with data: nothing written, and done.
    m_mgr.SetLayerOn(L_APDS, false);
    converter.calls.clear();
    EXPECT_TRUE(m_mgr.Convert(&converter, L_ALL_LAYERS, true));
    EXPECT_TRUE(converter.calls.empty());
}

TEST_F(Manager, TheSheetsOkRefreshesTheLayer)
{
    ASSERT_EQ(m_mgr.ExecuteQuery(L_ALL_LAYERS, false, true, false), CKvLayerMgr::kRefreshDone);
    // OK without a change: the refresh has nothing to do, which counts as
    // a failure of the single-layer refresh.
    CloseSheet(true);
    EXPECT_FALSE(m_mgr.ShowLayerDlg(L_APDS, nullptr));
    // Cancel drops the edit copy.
    CloseSheet(false);
    EXPECT_FALSE(m_mgr.ShowLayerDlg(L_APDS, nullptr));
    EXPECT_EQ(m_mgr.GetTempSettings(L_APDS), nullptr);
    // Without auto-refresh the edits wait.
    m_mgr.SetAutoRefresh(false);
    CloseSheet(true);
    EXPECT_TRUE(m_mgr.ShowLayerDlg(L_APDS, nullptr));
    EXPECT_NE(m_mgr.GetTempSettings(L_APDS), nullptr);

    // On a map that is not active the edits become the settings at once.
    m_mgr.SetActiveMap(false);
    CloseSheet(true);
    EXPECT_TRUE(m_mgr.ShowLayerDlgGIS(L_APDS));
    EXPECT_EQ(m_mgr.GetTempSettings(L_APDS), nullptr);
    EXPECT_TRUE(m_mgr.GetSilenceMode());
}

TEST_F(Manager, AllLayerFlagsAndDepths)
{
    CKvLayer* permits = m_mgr.GetLayer(L_APDS);
    m_mgr.SetNewMap(L_APDS, true);
    m_mgr.SetLayerQueryFlag(L_APDS, false);
    EXPECT_FALSE(m_mgr.GetNewMapFlag(L_APDS)); // the query flag answers
    // A layer that is off and has no data keeps a false query flag.
    m_mgr.SetLayerOn(L_APDS, false);
    m_mgr.SetLayerQueryFlag(L_ALL_LAYERS, true);
    EXPECT_FALSE(m_mgr.GetLayerQueryFlag(L_APDS));
    m_mgr.SetLayerOn(L_APDS, true);
    m_mgr.SetLayerQueryFlag(L_ALL_LAYERS, true);
    EXPECT_TRUE(m_mgr.GetLayerQueryFlag(L_APDS));

    // Synchronize takes the settings' switch.
    Permits().SetBoolean("ON_OFF", false);
    m_mgr.Synchronize();
    EXPECT_FALSE(permits->GetOnOff());
    Permits().SetBoolean("ON_OFF", true);
    m_mgr.Synchronize();
    EXPECT_TRUE(permits->GetOnOff());

    EXPECT_FALSE(m_mgr.ComputeMaxDepth()); // not active
    m_mgr.SetActiveMap(true);
    Permits().SetDouble(kKey + "\\USET_DEPTH", 12500.5);
    m_bounds.SetZMax(99999.0);
    EXPECT_TRUE(m_mgr.ComputeMaxDepth());
    EXPECT_DOUBLE_EQ(m_bounds.GetZMax(), 12500.5);

    // An empty query order touches no layer.
    m_mgr.GetQueryOrder()->ClearLayerOrderMap();
    m_mgr.SetRefreshLevel(KV_REFRESH_REQUERY);
    EXPECT_EQ(permits->GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_IGNORE);
    EXPECT_TRUE(m_mgr.ComputeMaxDepth());
    EXPECT_DOUBLE_EQ(m_bounds.GetZMax(), 0.0);
    EXPECT_EQ(m_mgr.Refresh(L_ALL_LAYERS, true, false), CKvLayerMgr::kRefreshDone);
}

} // namespace
} // namespace layertest
