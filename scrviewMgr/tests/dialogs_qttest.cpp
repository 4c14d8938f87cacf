// The library's dialogs offscreen: start-up registration, the loading window
// as a fetch's sink (from a worker thread too), the production, velocity
// and lease option dialogs with OK, Cancel and their refusals.
#include "repdb_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvLeaseCfgDlg.h"
#include "KvLprdConfigDlg.h"
#include "KvRepDbOpenBlock.h"
#include "KvRepDbProduction.h"
#include "KvRepDbCownership.h"
#include "KvRepConfigDlgs.h"
#include "KvRepDbFactory.h"
#include "KvRepDbLease.h"
#include "KvRepLoadingDlg.h"
#include "KvScrviewMgr.h"
#include "kvmodalscript.h"
#include "kvresources.h"
#include "kvtestapp.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>
#include <thread>

namespace reptest {
namespace {

void Start()
{
    kvui::TestApplication();
    static const bool started = InitScrviewMgrDll();
    ASSERT_TRUE(started);
}

void Press(kvui::KvDialog& dialog, int id)
{
    dialog.Item<QAbstractButton>(id)->click();
}

// Runs the event loop until `done` holds (or ten seconds have passed).
template <class F> void RunUntil(F done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QCoreApplication::processEvents();
}

TEST(ReportDialogs, StartUpRegistersTheDialogs)
{
    Start();
    EXPECT_EQ(kvui::RegisteredDialogIds("scrviewMgr"),
              (std::vector<int>{129, 132, 133, 134, 136, 137, 145, 14900}));
    EXPECT_TRUE(InitScrviewMgrDll()) << "again changes nothing";
    EXPECT_EQ(kvui::RegisteredDialogIds("scrviewMgr").size(), 8u);
    EXPECT_EQ(kvui::FindDialogResource("scrviewMgr", 136)->caption, std::string("Lease Configuration"));
}

TEST(ReportDialogs, TheLoadingWindowShowsTheLatestTextFromAnyThread)
{
    Start();
    kvui::MessageCapture capture;
    CKvRepLoadingDlg loading;
    EXPECT_TRUE(loading.isVisible());
    EXPECT_FALSE(loading.isModal());
    EXPECT_EQ(loading.windowTitle(), "");
    EXPECT_EQ(loading.Text(), "Loading List Report Data...");
    const QSize size = loading.size();
    loading.Progress("Connecting to Database...");
    EXPECT_EQ(loading.Text(), "Connecting to Database...");
    // from a worker: every text replaces the one before, the last one stays
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i)
            loading.Progress("Getting Well Data[" + std::to_string(i) + "] and a text far longer than the window is");
        loading.Message("ORA-01031: insufficient privileges");
        done = true;
    });
    RunUntil([&] { return done.load(); });
    worker.join();
    RunUntil([&] { return loading.Text().find("[499]") != std::string::npos; });
    EXPECT_EQ(loading.Text(), "Getting Well Data[499] and a text far longer than the window is");
    EXPECT_EQ(loading.size(), size) << "the window does not grow";
    // the message was shown on the window's thread while the worker waited
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"ORA-01031: insufficient privileges"});
    loading.FetchEnd();
    EXPECT_FALSE(loading.isVisible());
    loading.FetchBegin();
    EXPECT_TRUE(loading.isVisible());
}

// --- the lease production options --------------------------------------

TEST(ReportDialogs, LeaseProductionOptionsAreWrittenOnlyOnAcceptedOk)
{
    Start();
    kvui::MessageCapture capture;
    std::vector<bool> options = {true, false, true, false, true, false};
    std::vector<QDate> dates = {QDate(2001, 1, 1), QDate(2001, 12, 31)};
    float factor = 6.0f;
    using D = CKvLProdCfgDlg;
    {
        D dialog(&options, &dates, &factor);
        dialog.show();
        EXPECT_TRUE(dialog.GetOptionSelect(D::IDC_DETAIL));
        EXPECT_FALSE(dialog.GetOptionSelect(D::IDC_COMPANY_SUM));
        EXPECT_TRUE(dialog.GetOptionSelect(D::IDC_PARTNERS));
        EXPECT_EQ(dialog.GetDlgItemText(D::IDC_FACTOR), "6.0000");
        EXPECT_EQ(dialog.GetDateTime(D::IDC_FROM), QDate(2001, 1, 1));
        EXPECT_EQ(dialog.Item<QDateEdit>(D::IDC_TO)->displayFormat(), "MM/dd/yyyy");
        // without the period the pickers and their labels are hidden
        for (int id : {D::IDC_FROM, D::IDC_TO, D::IDC_FROM_LABEL, D::IDC_TO_LABEL})
            EXPECT_FALSE(dialog.GetDlgItem(id)->isVisible()) << id;
        Press(dialog, D::IDC_PERIOD);
        for (int id : {D::IDC_FROM, D::IDC_TO, D::IDC_FROM_LABEL, D::IDC_TO_LABEL})
            EXPECT_TRUE(dialog.GetDlgItem(id)->isVisible()) << id;
        // a factor that is not above 0 is refused, nothing written
        for (const char* text : {"0", "-2", "", "abc"}) {
            dialog.SetDlgItemText(D::IDC_FACTOR, text);
            Press(dialog, kvui::IDOK);
            EXPECT_TRUE(dialog.isVisible()) << text;
            EXPECT_EQ(capture.Texts().back(), "The conversion factor has to be positive!!!");
        }
        EXPECT_EQ(capture.Count(), 4u);
        EXPECT_EQ(factor, 6.0f);
        EXPECT_EQ(options[5], false);
        Press(dialog, kvui::IDCANCEL);
        EXPECT_EQ(dialog.result(), kvui::IDCANCEL);
    }
    EXPECT_EQ(options, (std::vector<bool>{true, false, true, false, true, false}));
    {
        D dialog(&options, &dates, &factor);
        dialog.show();
        Press(dialog, D::IDC_COMPANY_SUM);
        Press(dialog, D::IDC_PERIOD);
        dialog.SetDlgItemText(D::IDC_FACTOR, "5.8");
        dialog.SetDateTime(D::IDC_TO, QDate(2002, 6, 30));
        Press(dialog, kvui::IDOK);
        EXPECT_EQ(dialog.result(), kvui::IDOK);
    }
    EXPECT_EQ(options, (std::vector<bool>{true, true, true, false, true, true}));
    EXPECT_FLOAT_EQ(factor, 5.8f);
    EXPECT_EQ(dates, (std::vector<QDate>{QDate(2001, 1, 1), QDate(2002, 6, 30)}));
}

// --- the well production options ---------------------------------------

TEST(ReportDialogs, WellProductionOptionsRefuseAFactorAndAnEmptyChoice)
{
    Start();
    kvui::MessageCapture capture;
    using D = CKvWprdConfigDlg;
    D dialog(true, true, true, true, true, true, false, 6.0f, QDate(1990, 1, 1), QDate(2000, 1, 1));
    dialog.show();
    EXPECT_EQ(dialog.GetDlgItemText(D::IDC_FACTOR), "6.0000");
    EXPECT_FALSE(dialog.GetDlgItem(D::IDC_FROM)->isVisible());
    // a factor of 0 with every box on: the factor is refused first
    dialog.SetDlgItemText(D::IDC_FACTOR, "0");
    Press(dialog, kvui::IDOK);
    EXPECT_EQ(capture.Texts().back(), "The conversion factor has to be positive!!!");
    // only the period on: no setting chosen
    for (int id : {D::IDC_MONTH, D::IDC_COMPLETION, D::IDC_INTERVAL, D::IDC_YEAR, D::IDC_WELL, D::IDC_REPORT})
        Press(dialog, id);
    Press(dialog, D::IDC_DATE_RANGE);
    EXPECT_TRUE(dialog.GetDlgItem(D::IDC_FROM)->isVisible());
    dialog.SetDlgItemText(D::IDC_FACTOR, "5.5");
    Press(dialog, kvui::IDOK);
    EXPECT_EQ(capture.Texts().back(), "Please select at least one setting!!!");
    EXPECT_TRUE(dialog.isVisible());
    // the refused choices did not reach the members
    EXPECT_TRUE(dialog.m_bMonth);
    EXPECT_FALSE(dialog.m_bDateRange);
    EXPECT_EQ(dialog.m_fFactor, 6.0f);
    Press(dialog, D::IDC_YEAR);
    dialog.Item<QDateEdit>(D::IDC_TO)->setDate(QDate(2003, 3, 3));
    Press(dialog, kvui::IDOK);
    EXPECT_EQ(dialog.result(), kvui::IDOK);
    EXPECT_TRUE(dialog.m_bYear);
    EXPECT_FALSE(dialog.m_bMonth);
    EXPECT_TRUE(dialog.m_bDateRange);
    EXPECT_FLOAT_EQ(dialog.m_fFactor, 5.5f);
    EXPECT_EQ(dialog.m_dtMinDate, QDate(1990, 1, 1));
    EXPECT_EQ(dialog.m_dtMaxDate, QDate(2003, 3, 3));
    EXPECT_EQ(capture.Count(), 2u);
}

TEST(ReportDialogs, VelocityOptionTakesItsBoxOnOk)
{
    Start();
    for (int button : {kvui::IDOK, kvui::IDCANCEL}) {
        CKvWvelConfigDlg dialog(false);
        dialog.show();
        EXPECT_FALSE(dialog.IsDlgButtonChecked(CKvWvelConfigDlg::IDC_ADD_FIRST));
        Press(dialog, CKvWvelConfigDlg::IDC_ADD_FIRST);
        Press(dialog, button);
        EXPECT_EQ(dialog.GetAddFirst(), button == kvui::IDOK);
        EXPECT_EQ(dialog.windowTitle(), "Well Velocity Configuration");
    }
}

TEST(ReportDialogs, TheLeaseReportIsConfiguredThroughItsDialog)
{
    Start();
    CKvRepDbLease lease;
    ASSERT_TRUE(lease.GetIncludeOld());
    struct Case
    {
        int button;
        bool includeOld;
        bool configured;
    };
    for (const Case& c : {Case{kvui::IDCANCEL, true, false}, Case{kvui::IDOK, false, true},
                          Case{kvui::IDOK, true, true}}) {
        bool shown = false;
        kvui::ModalScript<CKvLeaseCfgDlg> script(nullptr, [&](CKvLeaseCfgDlg& dialog) {
            shown = dialog.IsDlgButtonChecked(CKvLeaseCfgDlg::IDC_INCLUDE_OLD);
            Press(dialog, CKvLeaseCfgDlg::IDC_INCLUDE_OLD);
            Press(dialog, c.button);
        });
        const bool before = lease.GetIncludeOld();
        EXPECT_EQ(lease.V_Configure(), c.configured);
        EXPECT_EQ(script.Runs(), 1);
        EXPECT_EQ(shown, before);
        EXPECT_EQ(lease.GetIncludeOld(), c.includeOld);
    }
}

TEST(ReportDialogs, CompanyOwnershipNeedsAnOptionAndCancelKeepsTheOldOnes)
{
    Start();
    kvui::MessageCapture capture;
    CKvRepDbCownership report;
    const std::vector<bool> before = report.GetOptions();
    ASSERT_EQ(before, (std::vector<bool>{false, false, false, false, true, true, false}));
    // OK with every box cleared is refused and the dialog comes back; Cancel
    // then leaves the options as they were before
    int runs = 0;
    std::vector<bool> shownSecond;
    kvui::ModalScript<CKvOwnershipCfgDlg> script(nullptr, [&](CKvOwnershipCfgDlg& dialog) {
        ++runs;
        for (int id = 1001; id <= 1007; ++id)
            dialog.CheckDlgButton(id, false);
        Press(dialog, kvui::IDOK);
    });
    kvui::ModalScript<CKvOwnershipCfgDlg> second(
        [&](CKvOwnershipCfgDlg&) { return runs == 1; },
        [&](CKvOwnershipCfgDlg& dialog) {
            for (int id = 1001; id <= 1007; ++id)
                shownSecond.push_back(dialog.IsDlgButtonChecked(id));
            Press(dialog, kvui::IDCANCEL);
        });
    EXPECT_FALSE(report.V_Configure());
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Must select at least one option"});
    EXPECT_EQ(shownSecond, std::vector<bool>(7, false)) << "shown again with the refused states";
    EXPECT_EQ(report.GetOptions(), before);
    // "Show Partners" alone is an option
    kvui::ModalScript<CKvOwnershipCfgDlg> partners(nullptr, [&](CKvOwnershipCfgDlg& dialog) {
        for (int id = 1001; id <= 1006; ++id)
            dialog.CheckDlgButton(id, false);
        dialog.CheckDlgButton(CKvOwnershipCfgDlg::IDC_PARTNERS, true);
        Press(dialog, kvui::IDOK);
    });
    EXPECT_TRUE(report.V_Configure());
    EXPECT_EQ(report.GetOptions(), (std::vector<bool>{false, false, false, false, false, false, true}));
}

// --- the lease gross production, net production and open block options ---

TEST(ReportDialogs, LeaseGrossProductionRefusesAFactorAndAnEmptyChoice)
{
    Start();
    kvui::MessageCapture capture;
    using D = CKvLprdConfigDlg;
    D dialog(true, false, true, false, false, 6.0f, QDate(1999, 1, 1), QDate(2000, 12, 31));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Lease Production Configurations");
    EXPECT_TRUE(dialog.IsDlgButtonChecked(D::IDC_MONTH));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(D::IDC_LEASE));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(D::IDC_YEAR));
    EXPECT_EQ(dialog.GetDlgItemText(D::IDC_FACTOR), "6.0000");
    EXPECT_EQ(dialog.Item<QDateEdit>(D::IDC_FROM)->date(), QDate(1999, 1, 1));
    for (int id : {D::IDC_FROM, D::IDC_TO, D::IDC_FROM_LABEL, D::IDC_TO_LABEL})
        EXPECT_FALSE(dialog.GetDlgItem(id)->isVisible()) << id;
    Press(dialog, D::IDC_DATE_RANGE);
    for (int id : {D::IDC_FROM, D::IDC_TO, D::IDC_FROM_LABEL, D::IDC_TO_LABEL})
        EXPECT_TRUE(dialog.GetDlgItem(id)->isVisible()) << id;
    for (const char* text : {"0", "-1", "", "x"}) {
        dialog.SetDlgItemText(D::IDC_FACTOR, text);
        Press(dialog, kvui::IDOK);
        EXPECT_TRUE(dialog.isVisible()) << text;
        EXPECT_EQ(capture.Texts().back(), "The conversion factor has to be positive!!!");
    }
    dialog.SetDlgItemText(D::IDC_FACTOR, "5.25");
    Press(dialog, D::IDC_MONTH);
    Press(dialog, D::IDC_YEAR);
    Press(dialog, kvui::IDOK);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(capture.Texts().back(), "Please select at least one setting!!!");
    Press(dialog, D::IDC_REPORT);
    dialog.Item<QDateEdit>(D::IDC_TO)->setDate(QDate(2004, 4, 4));
    Press(dialog, kvui::IDOK);
    EXPECT_EQ(dialog.result(), kvui::IDOK);
    EXPECT_FALSE(dialog.m_bMonth);
    EXPECT_TRUE(dialog.m_bReport);
    EXPECT_TRUE(dialog.m_bDateRange);
    EXPECT_FLOAT_EQ(dialog.m_fFactor, 5.25f);
    EXPECT_EQ(dialog.m_dtMaxDate, QDate(2004, 4, 4));
    EXPECT_EQ(capture.Count(), 5u);
}

TEST(ReportDialogs, LeaseGrossProductionIsConfiguredOnOkOnly)
{
    Start();
    CKvRepDbLprd report;
    CKvRepDbLprd::Options options;
    options.minDate = QDateTime(QDate(2001, 1, 1), QTime(18, 30));
    options.maxDate = QDateTime(QDate(2001, 12, 31), QTime(7, 0));
    report.SetOptions(options);
    for (int button : {kvui::IDCANCEL, kvui::IDOK}) {
        kvui::ModalScript<CKvLprdConfigDlg> script(nullptr, [&](CKvLprdConfigDlg& dialog) {
            Press(dialog, CKvLprdConfigDlg::IDC_LEASE);
            dialog.SetDlgItemText(CKvLprdConfigDlg::IDC_FACTOR, "7");
            dialog.Item<QDateEdit>(CKvLprdConfigDlg::IDC_FROM)->setDate(QDate(2002, 2, 2));
            Press(dialog, button);
        });
        EXPECT_EQ(report.V_Configure(), button == kvui::IDOK);
        EXPECT_EQ(script.Runs(), 1);
        EXPECT_EQ(report.GetOptions().lease, button != kvui::IDOK);
        EXPECT_EQ(report.GetOptions().factor, button == kvui::IDOK ? 7.0f : 6.0f);
    }
    // the chosen day keeps the bound's time of day
    EXPECT_EQ(report.GetOptions().minDate, QDateTime(QDate(2002, 2, 2), QTime(18, 30)));
    EXPECT_EQ(report.GetOptions().maxDate, options.maxDate);
}

TEST(ReportDialogs, NetProductionNeedsAnOptionAndCancelKeepsTheOldOnes)
{
    Start();
    kvui::MessageCapture capture;
    CKvRepDbCprd report;
    const CKvRepDbCprd::Options before = report.GetOptions();
    int runs = 0;
    std::vector<bool> shownSecond;
    kvui::ModalScript<CKvLProdCfgDlg> script(nullptr, [&](CKvLProdCfgDlg& dialog) {
        ++runs;
        for (int id : {1008, 1009, 1010, 32001, 1012})
            dialog.CheckDlgButton(id, false);
        dialog.CheckDlgButton(1013, true);
        dialog.SetDlgItemText(CKvLProdCfgDlg::IDC_FACTOR, "9");
        Press(dialog, kvui::IDOK);
    });
    kvui::ModalScript<CKvLProdCfgDlg> second([&](CKvLProdCfgDlg&) { return runs == 1; },
                                             [&](CKvLProdCfgDlg& dialog) {
                                                 for (int id : {1008, 1009, 1010, 32001, 1012, 1013})
                                                     shownSecond.push_back(dialog.IsDlgButtonChecked(id));
                                                 Press(dialog, kvui::IDCANCEL);
                                             });
    EXPECT_FALSE(report.V_Configure());
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Must select at least one option"});
    EXPECT_EQ(shownSecond, (std::vector<bool>{false, false, false, false, false, true}))
        << "shown again with the refused states";
    // Cancel after the refusal: every option, the factor too, as before
    const CKvRepDbCprd::Options& now = report.GetOptions();
    EXPECT_EQ(now.detail, before.detail);
    EXPECT_EQ(now.company, before.company);
    EXPECT_EQ(now.period, before.period);
    EXPECT_EQ(now.factor, before.factor);
    // partners alone is an option
    kvui::ModalScript<CKvLProdCfgDlg> partners(nullptr, [&](CKvLProdCfgDlg& dialog) {
        for (int id : {1008, 1009, 1010, 32001})
            dialog.CheckDlgButton(id, false);
        dialog.CheckDlgButton(1012, true);
        Press(dialog, kvui::IDOK);
    });
    EXPECT_TRUE(report.V_Configure());
    EXPECT_TRUE(report.GetOptions().partners);
    EXPECT_FALSE(report.GetOptions().company);
}

TEST(ReportDialogs, OpenBlocksAreConfiguredThroughTheirDialog)
{
    Start();
    CKvRepDbOpenBlock report;
    ASSERT_TRUE(report.V_IsConfigurable());
    for (int button : {kvui::IDCANCEL, kvui::IDOK, kvui::IDOK}) {
        bool shown = false;
        kvui::ModalScript<CKvOpenBlockConfigDlg> script(nullptr, [&](CKvOpenBlockConfigDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Open Block Configuration");
            shown = dialog.IsDlgButtonChecked(CKvOpenBlockConfigDlg::IDC_INCLUDE_EAST);
            Press(dialog, CKvOpenBlockConfigDlg::IDC_INCLUDE_EAST);
            Press(dialog, button);
        });
        const bool before = report.GetIncludeEast();
        EXPECT_EQ(report.V_Configure(), button == kvui::IDOK);
        EXPECT_EQ(shown, before);
        EXPECT_EQ(report.GetIncludeEast(), button == kvui::IDOK ? !before : before);
    }
}

// --- a fetch on a worker thread, shown by the loading window --------------

class LoadingFetch : public RepDbTest
{
};

TEST_P(LoadingFetch, TheLoadingWindowFollowsAFetchOnAWorkerThread)
{
    Start();
    CKvRepDbLease::ResetFieldNameCache();
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    KvReportInfo request;
    request.strKey = "lease";
    request.strDatasets = "TAMBRIN.GULF_MEXICO";
    request.strClause = "h.lenum like 'G%'";
    std::unique_ptr<CKvRepDb> lease(CKvRepDbFactory::CreateDb(request, &db));
    ASSERT_NE(lease, nullptr);
    CKvRepLoadingDlg loading;
    lease->SetSink(&loading);
    std::atomic<bool> finished = false;
    void** records = nullptr;
    int count = 0;
    std::thread fetch([&] {
        records = lease->OraGetData();
        count = records ? lease->GetNumItems() : 0;
        finished = true;
    });
    RunUntil([&] { return finished.load(); });
    fetch.join();
    EXPECT_EQ(count, Count("select count(*) from GULF_MEXICO_LEH where lenum like 'G%'"));
    CKvRepDb::FreeRecords(records, count);
    EXPECT_EQ(loading.Text(), "Getting Lease Data[4]");
    EXPECT_FALSE(loading.isVisible());
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LoadingFetch, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace reptest
